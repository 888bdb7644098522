#pragma once
// "Select picture": the chosen picture of the strip drawn unscaled at (10, 10), stepped with "<-" and "->".
#include "qt/FieldForm.h"

#include <QImage>

class CSelectPictureDlg;
class QLineEdit;
class QPushButton;

class QtSelectPictureView : public QtFieldForm
{
    Q_OBJECT

public:
    QtSelectPictureView(CSelectPictureDlg& dialog, QWidget* parent);
    void ShowFields() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CSelectPictureDlg& dlg;
    QImage strip;
    QWidget* pictureArea = nullptr;
    QPushButton* accept = nullptr;
    QPushButton* previous = nullptr;
    QPushButton* next = nullptr;
};
