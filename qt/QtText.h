#pragma once
// Between the bytes the files hold and the texts Qt shows: names show as UTF-8 when valid, else as Windows-1252;
// paths go to and from the file system by its own encoding.
#include <QString>

#include <string>

namespace QtText
{
QString Shown(const std::string& bytes);
// What to store for a text the user may have edited; `original` comes back unchanged when the text was not.
std::string Stored(const QString& shown, const std::string& original = std::string());
// A menu or button text that shows '&' as itself instead of marking an access key.
QString Literal(const std::string& bytes);
QString FromPath(const std::string& path);
std::string ToPath(const QString& path);
} // namespace QtText
