/*
 * Points the user-scope path of QSettings, for the native and INI formats alike, at the given
 * folder.
 */
#include "qt/QtSettingsPlace.h"

#include "qt/QtText.h"

#include <QSettings>

void KeepQtSettingsIn(const std::string& dataFolder)
{
    const QString folder = QtText::FromPath(dataFolder);
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder);
}
