#pragma once
// What the item editors' views and the picture chooser's share: edit fields that write their text into the
// logic at once and report leaving them, the control with the focus kept in the logic, the focus moved where
// the logic asks, and Enter sent to the hidden default button "+" (Enter on another push button presses it).
#include "qt/DialogView.h"

#include <functional>
#include <map>
#include <string>

class QLineEdit;
class QPushButton;

class QtFieldForm : public QtDialogView
{
    Q_OBJECT

public:
    // The hidden default button "+".
    QPushButton* PlusButton() const { return plus; }

protected:
    struct QtFormHooks
    {
        int* focus;       // the logic's Focus
        int* moveFocusTo; // the logic's MoveFocusTo
        int noControl;
        std::function<bool(int)> leave; // an edit field lost the focus; false when its text was refused
        std::function<void()> enter;    // the hidden "+"
    };
    QtFieldForm(CDialog& logic, QWidget* parent, QtFormHooks hooks);

    // An edit field for `field`: a text of at most maxLength characters, or digits only.
    QLineEdit* AddEdit(int control, std::string& field, int maxLength, bool digits);
    // Reports the focus of a control other than an edit field (lists, check boxes, buttons).
    void Track(QWidget* widget, int control);
    // A control the logic has no number for ("Cancel", "Reset", a "..." button).
    void TrackOther(QWidget* widget) { Track(widget, hooks.noControl); }
    // "Accept": Enter on it goes to the hidden "+", which presses it.
    void SetAcceptButton(QPushButton* button) { accept = button; }
    // Copies the edit fields' values into their controls and moves the focus when the logic asks.
    void ShowEdits();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void MoveFocus(int control);

    struct QtFormEdit
    {
        QLineEdit* edit;
        std::string* field;
        std::string shown; // the bytes last shown, kept when the text is not edited
    };
    QtFormHooks hooks;
    std::map<int, QtFormEdit> edits;
    std::map<QWidget*, int> controls;
    QPushButton* plus = nullptr;
    QPushButton* accept = nullptr;
    bool moving = false;
    bool leaving = false;
};
