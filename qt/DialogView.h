#pragma once
// The common part of every window of the program: a QDialog that shows one dialog logic object. Esc and the close
// box go to the logic's OnClose; the window closes only when the logic ends the dialog.
#include "ui/Dialog.h"

#include <QDialog>

class QtDialogView : public QDialog, public CDialogView
{
    Q_OBJECT

public:
    QtDialogView(CDialog& logic, QWidget* parent);

    void EndDialog(int result) override;
    CDialog& Logic() const { return logic; }

    // Dialog units of the layouts to pixels.
    static int Px(int dialogUnits);

protected:
    // Set by a window that is not a dialog (the main window): its captions take no access keys (the menu bar's
    // are the window's), and it shrinks to the screen without scrolling.
    bool isMainWindow = false;

    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CDialog& logic;
    bool madeUsable = false;
};
