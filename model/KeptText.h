#pragma once
// Texts an item keeps only for the rare line that names entries the catalogue lacks, so that the line writes back
// unchanged. While they are all empty they cost one pointer in every item of a large order of battle, however
// many the item has room for.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

template <std::size_t N>
class CKeptTexts
{
public:
    CKeptTexts() = default;
    CKeptTexts(const CKeptTexts& other) { *this = other; }
    CKeptTexts& operator=(const CKeptTexts& other)
    {
        if (this != &other)
            texts = other.texts ? std::make_unique<std::array<std::string, N>>(*other.texts) : nullptr;
        return *this;
    }
    CKeptTexts(CKeptTexts&&) noexcept = default;
    CKeptTexts& operator=(CKeptTexts&&) noexcept = default;

    const std::string& Text(std::size_t i) const { return texts ? (*texts)[i] : EmptyText(); }
    void Set(std::size_t i, std::string_view value)
    {
        if (!texts) {
            if (value.empty())
                return;
            texts = std::make_unique<std::array<std::string, N>>();
        }
        (*texts)[i].assign(value);
        for (const std::string& t : *texts)
            if (!t.empty())
                return;
        texts.reset();
    }
    bool IsEmpty() const { return !texts; }

private:
    static const std::string& EmptyText()
    {
        static const std::string empty;
        return empty;
    }

    std::unique_ptr<std::array<std::string, N>> texts;
};

// One kept text, used like a string.
class CKeptText : private CKeptTexts<1>
{
public:
    CKeptText& operator=(std::string_view value)
    {
        Set(0, value);
        return *this;
    }
    const std::string& Text() const { return CKeptTexts<1>::Text(0); }
    using CKeptTexts<1>::IsEmpty;
    bool operator==(std::string_view value) const { return std::string_view(Text()) == value; }
};
