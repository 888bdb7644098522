#pragma once
// Reads a text file a line at a time: "\r" before a line end is dropped, and a line longer than
// MaxLine characters is cut there with the rest of that line dropped. The file is read in blocks as the lines
// are taken, so a large file is never held in memory whole.
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

class CLineReader
{
public:
    static constexpr std::size_t MaxLine = 254;

    // Opens the file; false when it cannot be opened (the reader is then empty).
    bool Open(const std::string& path);
    // Reads from text held in memory.
    void SetText(std::string text);

    bool IsOpen() const { return opened; }
    // The next line without its line end; false at the end of the file.
    bool ReadLine(std::string& line)
    {
        std::string_view view;
        const bool read = ReadLineView(view);
        line.assign(view);
        return read;
    }
    // The same as a view into the reader's buffer, valid until the next read: for a reader that copies the line
    // anyway (into a field parser), so it is not copied twice.
    bool ReadLineView(std::string_view& line);
    bool AtEnd() const;
    // Whether the line just read was ended by a line end (the last line of a file may lack one).
    bool LineHadEnd() const { return hadEnd; }

private:
    // Reads the next block after what is buffered; false when the file has no more.
    bool Fill() const;

    static constexpr std::size_t BlockSize = 1 << 16;

    mutable std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, &std::fclose};
    mutable std::string text; // the unread part of the file, from offset
    mutable std::size_t offset = 0;
    bool opened = false;
    bool hadEnd = false;
};
