#include "qt/MainWindow.h"

#include "qt/ClickableLabel.h"
#include "qt/IdleTimer.h"
#include "qt/OobTreeModel.h"
#include "qt/OobTreeView.h"
#include "qt/Pictures.h"
#include "qt/QtSettingsPlace.h"
#include "qt/QtText.h"
#include "editing/DropCommands.h"
#include "editing/TreeCommands.h"
#include "model/Item.h"
#include "shell/CommandTable.h"
#include "shell/MainDlg.h"
#include "shell/SelectionSummary.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QSettings>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
QSize Dlu(int w, int h)
{
    return {QtDialogView::Px(w), QtDialogView::Px(h)};
}

// The marker's texts: their designed width, or a quarter of a screen too small for it.
QLabel* SunkenText(QWidget* parent, QSize size, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    int width = size.width();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width() / 4);
    label->setFixedSize(width, size.height());
    return label;
}

QtClickableLabel* StatusText(QWidget* parent, const char* toolTip)
{
    auto* label = new QtClickableLabel(parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setMinimumSize(Dlu(20, 14));
    label->setCursor(Qt::PointingHandCursor);
    label->setToolTip(QString::fromLatin1(toolTip));
    return label;
}

QLabel* StatusLabel(QWidget* parent, const char* text)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setMinimumHeight(Dlu(40, 14).height());
    return label;
}
} // namespace

QtMainWindow::QtMainWindow(CMainDlg& m, QWidget* parent, std::function<void(const CCommand&)> r)
    : QtDialogView(m, parent), main(m), run(std::move(r)),
      menu(this, [this](const CCommand& command) { RunCommand(command); })
{
    isMainWindow = true;
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QtPictures::ProgramIcon());
    setWindowTitle(QString::fromLatin1(CMainDlg::ProgramCaption));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menu.Bar());
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("Area"));
    layout->addWidget(area);
    statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("StatusBar"));
    statusBar->setAccessibleName(QStringLiteral("Status"));
    statusBar->setSizeGripEnabled(false);
    layout->addWidget(statusBar);
    BuildControls(area);
    ConnectCommands();
    ConnectTree();
    // Opens at 420 x 270 dialog units; the tree takes whatever the window gains or loses. Nothing of the window's
    // size or place is kept between runs.
    resize(Px(420), Px(270) + menu.Bar()->sizeHint().height());
    // Where the user left it last time (kept beside the working files), shrunk to the screen if that is smaller.
    if (QtSettingsKept())
        restoreGeometry(QSettings().value(QStringLiteral("MainWindow/Geometry")).toByteArray());
    // The escape that leaves a menu bar's keyboard mode (after Escape closed one of its menus) is Exit.
    menu.Bar()->installEventFilter(this);
    idle = new QtIdleTimer([this] { return main.WindowIdle(); }, [this] { main.WindowInput(); }, this);
#if QT_CONFIG(sessionmanager)
    // A logout closes no window: without this the changes would end with the session unasked.
    connect(
        qApp, &QGuiApplication::commitDataRequest, this,
        [this](QSessionManager& manager) {
            if (!main.SessionEnding(manager.allowsInteraction()))
                manager.cancel();
            manager.release();
        },
        Qt::DirectConnection);
#endif
}

QtMainWindow::~QtMainWindow() = default;

void QtMainWindow::BuildControls(QWidget* area)
{
    // Tool buttons above the tree at the left, the marker at the top right and the status
    // texts at the bottom right, 7 units from the edges.
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(Px(7), Px(7), Px(7), Px(7));
    grid->setHorizontalSpacing(Px(2));
    grid->setVerticalSpacing(Px(1));

    // A tool bar: the buttons that do not fit a narrow window are behind its extension button.
    auto* buttons = new QToolBar(area);
    buttons->setObjectName(QStringLiteral("ToolBar"));
    buttons->setAccessibleName(QStringLiteral("Tools"));
    buttons->setIconSize(QSize(15, 15));
    buttons->setMovable(false);
    tools.resize(static_cast<std::size_t>(ToolButtonCount()));
    for (int i = 0; i < ToolButtonCount(); ++i) {
        auto* b = new QToolButton(area);
        b->setObjectName(QString::fromLatin1(CMainDlg::ToolButtonName(i)));
        b->setText(QString::fromLatin1(CMainDlg::ToolButtonName(i)));
        // Read out as the menu entry it runs ("File, Properties"), not as its short name ("Wks").
        const QString tip = QString::fromLatin1(CMainDlg::ToolTipText(i));
        b->setAccessibleName(QString(tip).replace(QStringLiteral(" -> "), QStringLiteral(", ")));
        // The tool tip is the menu path alone, as it always read; a reader also hears the shortcut.
        const CCommand* command = ToolButtonCommand(i);
        b->setAccessibleDescription(
            command && command->shortcut
                ? tip + QStringLiteral(" (") +
                      QKeySequence::fromString(QString::fromLatin1(command->shortcut).section(QLatin1Char(';'), 0, 0),
                                               QKeySequence::PortableText)
                          .toString(QKeySequence::NativeText) +
                      QLatin1Char(')')
                : tip);
        b->setIcon(QtPictures::CrispIcon(QtPictures::ToolPicture(i)));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setToolTip(tip);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(false);
        buttons->addWidget(b);
        tools[static_cast<std::size_t>(i)] = b;
    }
    grid->addWidget(buttons, 0, 0);

    model = new QtOobTreeModel(main.Session().View(), this);
    tree = new QtOobTreeView(model, area);
    tree->setObjectName(QStringLiteral("Tree"));
    tree->setAccessibleName(QStringLiteral("Order of battle"));
    tree->setMinimumSize(Dlu(100, 60));
    grid->addWidget(tree, 1, 0, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(2, 1);

    auto* marker = new QVBoxLayout;
    marker->setSpacing(Px(2));
    markerCaption = SunkenText(area, Dlu(144, 14), Qt::AlignHCenter);
    markerCaption->setObjectName(QStringLiteral("MarkerCaption"));
    markerName = SunkenText(area, Dlu(144, 14), Qt::AlignLeft);
    markerName->setObjectName(QStringLiteral("MarkerName"));
    markerCaption->setAccessibleDescription(QStringLiteral("What Copy or Cut marked"));
    marker->addWidget(markerCaption);
    marker->addWidget(markerName);
    grid->addLayout(marker, 0, 1, 2, 1, Qt::AlignTop);

    auto* status = new QGridLayout;
    status->setHorizontalSpacing(Px(2));
    status->setVerticalSpacing(Px(2));
    auto* oobLabel = StatusLabel(area, "OOB file");
    oobLabel->setObjectName(QStringLiteral("OobStatusLabel"));
    oobStatus = StatusText(area, "Click to save the order of battle and the workspace (File -> Save)");
    oobStatus->setObjectName(QStringLiteral("OobStatus"));
    auto* backupLabel = StatusLabel(area, "Backup");
    backupLabel->setObjectName(QStringLiteral("BackupStatusLabel"));
    backupStatus =
        StatusText(area, "Click to save the order of battle to the backup file (Options -> Backup -> Save OOB)");
    backupStatus->setObjectName(QStringLiteral("BackupStatus"));
    status->addWidget(oobLabel, 0, 0);
    status->addWidget(oobStatus, 0, 1);
    status->addWidget(backupLabel, 1, 0);
    status->addWidget(backupStatus, 1, 1);
    grid->addLayout(status, 2, 1, Qt::AlignRight | Qt::AlignBottom);

    // Never shown: Enter in the window reaches it through keyPressEvent.
    enterButton = new QPushButton(QStringLiteral("+"), area);
    enterButton->setObjectName(QStringLiteral("EnterButton"));
    enterButton->setDefault(true);
    enterButton->hide();
    connect(enterButton, &QPushButton::clicked, this, [this] { PressEnter(main.Port().ShiftKeyDown()); });
}

void QtMainWindow::ConnectCommands()
{
    CMainDlg& m = main;
    for (const CCommand& command : MainCommands())
        if (command.tool.place >= 0 && command.tool.place < ToolButtonCount())
            connect(tools[static_cast<std::size_t>(command.tool.place)], &QToolButton::clicked, this,
                    [this, &command] { RunCommand(command); });
    // The view has made the clicked node the selected one before the double click arrives.
    connect(tree, &QTreeView::doubleClicked, this, [&m] {
        m.TreeDoubleClicked();
        m.UpdateControls();
    });
    connect(oobStatus, &QtClickableLabel::clicked, this, [&m] {
        m.OobStatusClicked();
        m.UpdateControls();
    });
    connect(backupStatus, &QtClickableLabel::clicked, this, [&m] {
        m.BackupStatusClicked();
        m.UpdateControls();
    });
}

void QtMainWindow::ConnectTree()
{
    connect(model, &QtOobTreeModel::LabelEdited, this, [this](const COobNode* node, const QString& text) {
        if (!node || !node->Item())
            return;
        RenameItem(main.Session(), main.Port(), node, QtText::Stored(text, node->Item()->name));
        main.UpdateControls();
    });
    // A formation opens or closes; other items are for their editor (TreeDoubleClicked).
    connect(tree, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        if (ToggleFormation(main.Session(), model->NodeAt(index)))
            main.UpdateControls();
    });
    connect(tree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { ShowContextMenu(at); });
    CSession& session = main.Session();
    tree->SetDropRules({[&session](const COobNode* node) { return CanDrag(session, node); },
                        [&session](const COobNode* node, const COobNode* target, DropPlace place) {
                            return CanDrop(session, node, target, place);
                        },
                        [this, &session](const COobNode* node, const COobNode* target, DropPlace place, bool copy) {
                            DropNode(session, node, target, place, copy);
                            main.UpdateControls();
                        }});
    // Which Edit entries would act depends on the selected node.
    connect(model, &QtOobTreeModel::CoreSelectionChanged, this, [this] { ShowFields(); });
}

std::optional<QPoint> QtMainWindow::ContextMenuPoint() const
{
    const COobNode* node = main.Session().Tree().Selected();
    if (!node)
        return std::nullopt;
    const QRect label = tree->LabelRect(model->IndexOf(node));
    if (!label.isValid())
        return std::nullopt;
    return tree->viewport()->mapToGlobal(QPoint(label.right() + 20, label.bottom()));
}

void QtMainWindow::ShowContextMenu(const QPoint& clicked)
{
    if (!main.Session().IsOpen() || !menu.EditMenu())
        return;
    // The selection stays where it is; the menu opens beside it (or where the click was, with none).
    const QPoint at = ContextMenuPoint().value_or(tree->viewport()->mapToGlobal(clicked));
    ShowFields();
    menu.EditMenu()->popup(at);
}

void QtMainWindow::RunCommand(const CCommand& command)
{
    if (run)
        run(command);
    else
        main.Run(command);
    // The tree is where the next key goes, also after a dialog or a reload took the focus away.
    if (!focusWidget())
        tree->setFocus(Qt::OtherFocusReason);
}

void QtMainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // The Menu key anywhere in the window opens the Edit menu beside the selected label (a dialog's own menu
    // would offer only "What's This?").
    ShowContextMenu(tree->viewport()->mapFromGlobal(event->globalPos()));
    event->accept();
}

namespace
{
// A changing text keeps the access key its path gives ("&Undo" shown as "&Undo Paste").
QString WithAccessKey(QString text, const char* path)
{
    const QString last = QString::fromLatin1(path).section(QLatin1Char('/'), -1);
    int mark = last.indexOf(QLatin1Char('&'));
    while (mark >= 0 && mark + 1 < last.size() && last[mark + 1] == QLatin1Char('&'))
        mark = last.indexOf(QLatin1Char('&'), mark + 2);
    if (mark < 0 || mark + 1 >= last.size())
        return text;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (text[i].toLower() == last[mark + 1].toLower()) {
            text.insert(i, QLatin1Char('&'));
            break;
        }
    }
    return text;
}
QString StatusMeaning(const std::string& status)
{
    if (status == "*")
        return QStringLiteral("changed since it was saved");
    if (status == " ")
        return QStringLiteral("saved");
    return QStringLiteral("no workspace open");
}
} // namespace

void QtMainWindow::ShowFields()
{
    setWindowTitle(QtText::Shown(main.Caption()));
    for (const auto& [command, action] : menu.Entries()) {
        if (command->text)
            action->setText(command->recentSlot >= 0 ? QtText::Literal(command->text(main))
                                                     : WithAccessKey(QtText::Literal(command->text(main)),
                                                                     command->path));
        action->setEnabled(main.Enabled(*command));
        if (command->recentSlot >= 0) {
            // The menu shows a file name; which file it is, the full path says.
            const CRecentEntry* entry = main.Recent.EntryAt(static_cast<std::uint32_t>(command->recentSlot));
            const QString path = entry && main.RecentMenuEnabled(command->recentSlot) ? QtText::Shown(entry->Path)
                                                                                       : QString();
            action->setStatusTip(path);
            action->setToolTip(path.isEmpty() ? action->text() : path);
        }
    }
    for (const CCommand& command : MainCommands())
        if (command.tool.place >= 0 && command.tool.place < ToolButtonCount())
            tools[static_cast<std::size_t>(command.tool.place)]->setEnabled(main.Enabled(command));
    oobStatus->setText(QtText::Shown(main.OobStatus()));
    backupStatus->setText(QtText::Shown(main.BackupStatus()));
    // A reader says what the mark means.
    oobStatus->setAccessibleName(QStringLiteral("OOB file: ") + StatusMeaning(main.OobStatus()));
    backupStatus->setAccessibleName(QStringLiteral("Backup: ") + StatusMeaning(main.BackupStatus()));
    markerCaption->setText(QtText::Shown(main.Session().MarkerCaption()));
    markerName->setText(QtText::Shown(main.Session().MarkerName()));
    const QString summary = QtText::Shown(SelectionSummary(main.Session()));
    if (statusBar->property("summary").toString() != summary) {
        statusBar->setProperty("summary", summary);
        statusBar->showMessage(summary);
    }
}

bool QtMainWindow::event(QEvent* event)
{
    // A menu entry's status tip while the pointer is on it (a recent entry's full path); then the summary again.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        statusBar->showMessage(tip.isEmpty() ? statusBar->property("summary").toString() : tip);
        return true;
    }
    // Back in the window (from another program, or from one of ours): the files may have changed on disk. Asked
    // once the activation is done, and never over a dialog or menu of ours that is still up.
    if (event->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(
            this,
            [this] {
                const QWidget* modal = QApplication::activeModalWidget();
                // Closed meanwhile (File > Exit): nothing is open to load again.
                if (!isVisible() || (modal && modal != this) || QApplication::activePopupWidget())
                    return;
                main.WindowActivated();
            },
            Qt::QueuedConnection);
    return QtDialogView::event(event);
}

void QtMainWindow::hideEvent(QHideEvent* event)
{
    if (QtSettingsKept() && !isMinimized())
        QSettings().setValue(QStringLiteral("MainWindow/Geometry"), saveGeometry());
    QtDialogView::hideEvent(event);
}

void QtMainWindow::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == 0) {
        // The Shift of this press, not the key's state now: after a quick Shift+Enter it may be up already.
        PressEnter(event->modifiers().testFlag(Qt::ShiftModifier));
        return;
    }
    QtDialogView::keyPressEvent(event);
}

void QtMainWindow::PressEnter(bool shift)
{
    main.DefaultButtonPressed(shift);
    main.UpdateControls();
}

bool QtMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A menu closed by Escape leaves the bar in keyboard mode, where the next Escape only leaves that mode. Here
    // it also runs Exit, once the bar has let go of the key.
    if (watched == menu.Bar() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !QApplication::activePopupWidget())
        QMetaObject::invokeMethod(this, [this] { reject(); }, Qt::QueuedConnection);
    return QtDialogView::eventFilter(watched, event);
}
