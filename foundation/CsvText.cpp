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
    std::vector<std::string_view> views;
    if (!Next(views))
        return false;
    fields.resize(views.size());
    for (std::size_t i = 0; i < views.size(); ++i)
        fields[i].assign(views[i]);
    return true;
}

bool CCsvReader::Next(std::vector<std::string_view>& fields)
{
    if (at >= text.size())
        return false;
    ++record;
    fields.clear();
    unquoted.clear();
    // A field in the buffer is kept as its place there until the record ends: the buffer may move as it grows.
    struct CPlace
    {
        std::size_t field, start, length;
    };
    std::vector<CPlace> places;
    while (true) {
        std::string_view field;
        if (at < text.size() && text[at] == '"') {
            // A quoted field runs to the quote that is not doubled; text after it up to the separator is kept.
            std::size_t start = ++at;
            bool doubled = false;
            std::size_t bufferStart = unquoted.size();
            while (at < text.size()) {
                const std::size_t quote = text.find('"', at);
                if (quote == std::string_view::npos) {
                    if (doubled)
                        unquoted.append(text.data() + at, text.size() - at);
                    at = text.size();
                    break;
                }
                if (quote + 1 < text.size() && text[quote + 1] == '"') {
                    if (!doubled)
                        unquoted.append(text.data() + start, quote - start);
                    else
                        unquoted.append(text.data() + at, quote - at);
                    unquoted += '"';
                    doubled = true;
                    at = quote + 2;
                    continue;
                }
                if (doubled)
                    unquoted.append(text.data() + at, quote - at);
                at = quote + 1;
                break;
            }
            const std::size_t closing = at;
            std::size_t stop = at;
            while (stop < text.size() && text[stop] != ',' && text[stop] != '\r' && text[stop] != '\n')
                ++stop;
            if (doubled || stop > closing) {
                // Unquoted into the buffer: a doubled quote, or text after the closing quote.
                if (!doubled)
                    unquoted.append(text.data() + start, closing - 1 - start);
                unquoted.append(text.data() + closing, stop - closing);
                places.push_back({fields.size(), bufferStart, unquoted.size() - bufferStart});
            } else {
                const std::size_t end = closing > start && text[closing - 1] == '"' ? closing - 1 : closing;
                field = text.substr(start, end - start);
            }
            at = stop;
        } else {
            // A plain loop: a search for any of three characters costs a call for each byte.
            std::size_t stop = at;
            while (stop < text.size() && text[stop] != ',' && text[stop] != '\r' && text[stop] != '\n')
                ++stop;
            field = text.substr(at, stop - at);
            at = stop;
        }
        fields.push_back(field);
        if (at >= text.size())
            break;
        if (text[at] == ',') {
            ++at;
            continue;
        }
        at += text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
        break;
    }
    for (const CPlace& p : places)
        fields[p.field] = std::string_view(unquoted).substr(p.start, p.length);
    return true;
}
