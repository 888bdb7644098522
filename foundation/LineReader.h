#pragma once
// Reads a text file a line at a time: "\r" before a line end is dropped, and a line longer than
// MaxLine characters is cut there with the rest of that line dropped.
#include <cstddef>
#include <string>

class CLineReader
{
public:
    static constexpr std::size_t MaxLine = 254;

    // Reads the whole file; false when it cannot be opened (the reader is then empty).
    bool Open(const std::string& path);
    // Reads from text held in memory.
    void SetText(std::string text);

    bool IsOpen() const { return opened; }
    // The next line without its line end; false at the end of the file.
    bool ReadLine(std::string& line);
    bool AtEnd() const { return offset >= text.size(); }
    // Whether the line just read was ended by a line end (the last line of a file may lack one).
    bool LineHadEnd() const { return hadEnd; }
    const std::string& Text() const { return text; }

private:
    std::string text;
    std::size_t offset = 0;
    bool opened = false;
    bool hadEnd = false;
};
