#pragma once
// A text an item keeps only for the rare line that names an entry the catalogue lacks, so that the line writes
// back unchanged. Empty, it costs one pointer instead of a whole string in every item of a large order of battle.
#include <memory>
#include <string>
#include <string_view>

class CKeptText
{
public:
    CKeptText() = default;
    CKeptText(const CKeptText& other) { *this = other; }
    CKeptText& operator=(const CKeptText& other)
    {
        if (this != &other)
            *this = std::string_view(other.Text());
        return *this;
    }
    CKeptText(CKeptText&&) noexcept = default;
    CKeptText& operator=(CKeptText&&) noexcept = default;

    CKeptText& operator=(std::string_view value)
    {
        if (value.empty())
            text.reset();
        else if (text)
            text->assign(value);
        else
            text = std::make_unique<std::string>(value);
        return *this;
    }

    const std::string& Text() const { return text ? *text : EmptyText(); }
    bool IsEmpty() const { return !text; }
    bool operator==(std::string_view value) const { return std::string_view(Text()) == value; }

private:
    static const std::string& EmptyText()
    {
        static const std::string empty;
        return empty;
    }

    std::unique_ptr<std::string> text;
};
