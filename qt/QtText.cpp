/*
 * Converts between the core's byte strings and QString: labels through DisplayText and StoredText,
 * paths through QFile's file name encoding.
 */
#include "qt/QtText.h"

#include "foundation/DisplayText.h"

#include <QFile>

namespace QtText
{
QString Shown(const std::string& bytes)
{
    return QString::fromStdString(DisplayText(bytes));
}

std::string Stored(const QString& shown, const std::string& original)
{
    return StoredText(shown.toStdString(), original);
}

QString Literal(const std::string& bytes)
{
    QString text = Shown(bytes);
    // Qt widgets take a single & as a shortcut mark; "A&B" becomes "A&&B" and shows as A&B.
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    return text;
}

QString FromPath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string ToPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}
} // namespace QtText
