#pragma once
// Reads a text file a line at a time. A line ends at "\n", "\r\n", "\r\r\n" or a lone "\r", so files made on
// other systems (or converted twice) read the same, and a "\r" never stays in a line to be lost at the next
// save. A line longer than MaxLine characters is cut there and the rest of that line dropped. The file is read
// in blocks as the lines are taken, and the part of a line past MaxLine is never kept, so memory stays bounded
// whatever the length of the file or of its lines.
#include "foundation/ContentDigest.h"
#include "foundation/ReadableFile.h"

#include <cstddef>
#include <string>
#include <string_view>

class CLineReader
{
public:
    static constexpr std::size_t MaxLine = 254;

    CLineReader() = default;
    CLineReader(const CLineReader&) = delete;
    CLineReader& operator=(const CLineReader&) = delete;
    ~CLineReader() { Close(); }

    // Opens the file; false when it is missing, cannot be opened or is not a regular file (Failure tells which;
    // the reader is then empty). Never blocks.
    bool Open(const std::string& path);
    // Reads from text held in memory.
    void SetText(std::string text);

    bool IsOpen() const { return opened; }
    // The next line without its line end; false at the end of the file, or at a read error (a line the error cut
    // short is not handed out).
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
    // Why Open failed, or ReadError once a read failed part way: the lines read are then not the whole file,
    // and a loader must not take them as its content.
    ReadFailure Failure() const { return failure; }
    bool ReadFailed() const { return failure == ReadFailure::ReadError; }

private:
    // Appends the next block to the unread text, which it first moves to the front of the buffer (so offsets
    // counted from the unread text stay valid); false when the file has no more or a read failed.
    bool Fill() const;
    // The length of the line end whose first character is at unread offset at.
    std::size_t EndLength(std::size_t at) const;
    // The offset, from the unread text, of the first "\r" or "\n" at or after from; npos when there is none.
    std::size_t FindEnd(std::size_t from) const;
    std::size_t Unread() const { return text.size() - offset; }
    void Close() const;

    static constexpr std::size_t BlockSize = 1 << 16;

    mutable int fd = -1;
    mutable std::string text; // the buffered part of the file; the unread part starts at offset
    mutable std::size_t offset = 0;
    mutable ReadFailure failure = ReadFailure::None;
    mutable CContentDigest digest; // of the bytes read so far
    CFileStatus openedAs;
    std::string cut; // the kept part of a line longer than the buffer holds
    bool opened = false;
    bool hadEnd = false;
};
