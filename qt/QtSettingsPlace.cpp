/*
 * Points Qt's per-user settings, native and INI alike, at the given folder and records that they
 * have a home there.
 */
#include "qt/QtSettingsPlace.h"

#include "qt/QtText.h"

#include <QSettings>

namespace
{
bool kept = false;
} // namespace

bool QtSettingsKept()
{
    return kept;
}

void KeepQtSettingsIn(const std::string& dataFolder)
{
    kept = true;
    const QString folder = QtText::FromPath(dataFolder);
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder);
}
