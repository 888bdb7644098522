#include "foundation/CsvText.h"

void AppendCsvField(std::string& out, std::string_view field)
{
    // A plain loop: a search for any of four characters costs a pass over the field for each of them.
    bool quote = false;
    for (char c : field)
        if (c == ',' || c == '"' || c == '\r' || c == '\n') {
            quote = true;
            break;
        }
    if (!quote) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

CCsvReader::CCsvReader(std::string_view t) : text(t)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        at = 3;
}

bool CCsvReader::Next(std::vector<std::string>& fields)
{
    if (at >= text.size())
        return false;
    ++record;
    std::size_t count = 0;
    auto field = [&]() -> std::string& {
        if (count == fields.size())
            fields.emplace_back();
        std::string& f = fields[count++];
        f.clear();
        return f;
    };
    std::string* current = &field();
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"' && current->empty()) {
            // A quoted field runs to the quote that is not doubled.
            ++at;
            while (at < text.size()) {
                const std::size_t quote = text.find('"', at);
                if (quote == std::string_view::npos) {
                    current->append(text.substr(at));
                    at = text.size();
                    break;
                }
                current->append(text.substr(at, quote - at));
                at = quote + 1;
                if (at < text.size() && text[at] == '"') {
                    *current += '"';
                    ++at;
                } else {
                    break;
                }
            }
        } else if (c == ',') {
            ++at;
            current = &field();
        } else if (c == '\r' || c == '\n') {
            at += c == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
            break;
        } else {
            // A plain loop: a search for any of three characters costs a call for each byte.
            std::size_t stop = at;
            while (stop < text.size() && text[stop] != ',' && text[stop] != '\r' && text[stop] != '\n')
                ++stop;
            current->append(text.data() + at, stop - at);
            at = stop;
        }
    }
    fields.resize(count);
    return true;
}
