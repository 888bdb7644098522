#pragma once
// A read-only field that shows a file's path: a long path shows its end (the file name), the whole path is the
// field's tool tip.
#include <QString>

class QLineEdit;

void ShowPathField(QLineEdit* edit, const QString& path);
