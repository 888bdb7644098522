/*
 * Finds, strips and assigns '&' marks in captions. Assignment collects the taken keys and those
 * the captions already carry before it places a new one, so an unmarked caption cannot grab the
 * key of a later one. Keys are compared in lower case throughout.
 */
#include "ui/AccessKeys.h"

#include <cctype>

namespace
{
bool KeyCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

char Lower(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Where the mark would go: the position in `caption` of a free character, preferring word starts; npos for none.
std::size_t FreePlace(const std::string& caption, const std::string& used)
{
    // The first pass accepts word starts only, the second any position. With 's' used, "Save as"
    // gives 5, the 'a' of "as", not the 'a' at 1.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < caption.size(); ++i) {
            if (caption[i] == '&') {
                ++i; // a literal '&' and what follows it stay unmarked
                continue;
            }
            const bool wordStart = i == 0 || !KeyCharacter(caption[i - 1]);
            if (KeyCharacter(caption[i]) && (pass == 1 || wordStart) && used.find(Lower(caption[i])) == std::string::npos)
                return i;
        }
    return std::string::npos;
}
} // namespace

char AccessKeyOf(const std::string& caption)
{
    // Stopping one short leaves a lone '&' at the end without a key, since no letter follows it.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return Lower(caption[i + 1]);
    }
    return 0;
}

std::string WithoutAccessKey(const std::string& caption)
{
    std::string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

std::vector<std::string> WithAccessKeys(const std::vector<std::string>& captions, const std::string& taken)
{
    std::string used;
    for (char c : taken)
        used += Lower(c);
    for (const std::string& c : captions)
        if (char key = AccessKeyOf(c))
            used += key;
    std::vector<std::string> out = captions;
    for (std::string& c : out) {
        if (AccessKeyOf(c))
            continue;
        const std::size_t at = FreePlace(c, used);
        if (at == std::string::npos)
            continue;
        // The key is read before the insertion, which moves its letter to at + 1.
        used += Lower(c[at]);
        c.insert(at, 1, '&');
    }
    return out;
}
