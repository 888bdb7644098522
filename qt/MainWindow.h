#pragma once
// The main window: menu bar, tool buttons, the order-of-battle tree, the marker and the two status texts. It
// forwards every command to CMainDlg and redraws from it; the tree view follows the core tree through the model.
#include "qt/DialogView.h"
#include "qt/MainMenu.h"

#include <vector>
#include <optional>

#include <QPoint>
#include <functional>

class CMainDlg;
struct CCommand;
class QLabel;
class QPushButton;
class QStatusBar;
class QToolButton;
class QtClickableLabel;
class QtIdleTimer;
class QtOobTreeModel;
class QtOobTreeView;

class QtMainWindow : public QtDialogView
{
    Q_OBJECT

public:
    // run carries out a row of the command table chosen in a menu or by a tool button; by default main.Run.
    explicit QtMainWindow(CMainDlg& main, QWidget* parent = nullptr,
                          std::function<void(const CCommand&)> run = {});
    ~QtMainWindow() override;

    void ShowFields() override;

    // For tests and for the commands of later features.
    QtMainMenu& Menu() { return menu; }
    QToolButton* ToolButton(int index) const { return tools.at(static_cast<std::size_t>(index)); }
    QtOobTreeView* TreeView() const { return tree; }
    QtOobTreeModel* TreeModel() const { return model; }
    QLabel* MarkerCaption() const { return markerCaption; }
    QLabel* MarkerName() const { return markerName; }
    QtClickableLabel* OobStatus() const { return oobStatus; }
    QtClickableLabel* BackupStatus() const { return backupStatus; }
    QPushButton* DefaultButton() const { return enterButton; }
    // Runs the main window's idle time (the recovery copy) and tells it of the user's input.
    QtIdleTimer* IdleTimer() const { return idle; }
    // Below the window's controls: the selected item's worth, and the status tip of what the pointer is on.
    QStatusBar* StatusBar() const { return statusBar; }
    // Where the tree's right-click menu opens: 20 pixels right of the selected node's label, level with its
    // bottom edge, in screen coordinates; none without a selected node.
    std::optional<QPoint> ContextMenuPoint() const;
    // The Edit menu as the tree's right-click menu (while a workspace is open).
    void ShowContextMenu(const QPoint& clicked);

protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildControls(QWidget* area);
    void ConnectCommands();
    void RunCommand(const CCommand& command);
    void ConnectTree();
    // Enter in the window, with or without Shift.
    void PressEnter(bool shift);

    CMainDlg& main;
    std::function<void(const CCommand&)> run;
    QtMainMenu menu;
    // One per command with a tool button, in their places.
    std::vector<QToolButton*> tools;
    QtOobTreeView* tree = nullptr;
    QtOobTreeModel* model = nullptr;
    QLabel* markerCaption = nullptr;
    QLabel* markerName = nullptr;
    QtClickableLabel* oobStatus = nullptr;
    QtClickableLabel* backupStatus = nullptr;
    QPushButton* enterButton = nullptr;
    QtIdleTimer* idle = nullptr;
    QStatusBar* statusBar = nullptr;
};
