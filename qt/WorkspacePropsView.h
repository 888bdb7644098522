/*
 * Declares the form of the workspace properties: it keeps pointers to its widgets and a reference
 * to the dialog it was made for, and lends the widgets out through plain accessors. The pointers
 * start as null, so an accessor gives a usable widget only once its member has been set.
 */
#pragma once
// The view of "Workspace Properties".
#include "qt/DialogView.h"
#include "session/Workspace.h"

#include <array>
#include <string>

class CWorkspacePropsDlg;
class QCheckBox;
class QLineEdit;
class QPushButton;

class QtWorkspacePropsView : public QtDialogView
{
    Q_OBJECT

public:
    QtWorkspacePropsView(CWorkspacePropsDlg& dialog, QWidget* parent);
    void ShowFields() override;

    QLineEdit* TitleEdit() const { return title; }
    QLineEdit* OobEdit() const { return oob; }
    QLineEdit* TargetEdit() const { return target; }
    QPushButton* OobBrowse() const { return oobBrowse; }
    QPushButton* BackupBrowse() const { return backupBrowse; }
    QPushButton* TargetBrowse() const { return targetBrowse; }
    // Slots run from 0 to BitmapCount - 1. A negative slot turns into a huge index in the cast, so
    // at() throws std::out_of_range for it just as for one too large.
    QCheckBox* SlotBox(int slot) const { return boxes.at(static_cast<std::size_t>(slot)); }
    QLineEdit* SlotEdit(int slot) const { return slotFiles.at(static_cast<std::size_t>(slot)); }
    QPushButton* AcceptButton() const { return accept; }
    QPushButton* ResetButton() const { return reset; }
    QPushButton* CancelButton() const { return cancel; }

private:
    // Held by reference, so the dialog must outlive this view.
    CWorkspacePropsDlg& dlg;
    // The title as last shown, so an untouched title keeps its bytes.
    std::string shownTitle;
    QLineEdit* title = nullptr;
    QLineEdit* oob = nullptr;
    QLineEdit* backup = nullptr;
    QLineEdit* target = nullptr;
    QPushButton* oobBrowse = nullptr;
    QPushButton* backupBrowse = nullptr;
    QPushButton* targetBrowse = nullptr;
    std::array<QCheckBox*, CWorkspace::BitmapCount> boxes{};
    std::array<QLineEdit*, CWorkspace::BitmapCount> slotFiles{};
    QPushButton* accept = nullptr;
    QPushButton* reset = nullptr;
    QPushButton* cancel = nullptr;
};
