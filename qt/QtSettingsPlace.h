#pragma once
// Qt's own widgets keep state between runs (the file dialog its last folder, history and column widths) in the
// user's settings. The program remembers nothing outside its DATA/ folder, so those settings are kept there.
#include <string>

// dataFolder ends in '/'. Call before the first QSettings is made.
void KeepQtSettingsIn(const std::string& dataFolder);
// Whether the settings have a place in a DATA/ folder: without one (a test), nothing is remembered.
bool QtSettingsKept();
