#include "qt/PathField.h"

#include <QLineEdit>

void ShowPathField(QLineEdit* edit, const QString& path)
{
    edit->setText(path);
    // The field scrolls to keep the cursor in view, so a cursor at the end shows the file name.
    edit->setCursorPosition(static_cast<int>(path.size()));
    edit->setToolTip(path);
}
