// The main window's wiring: menus, tool buttons, status texts, keys and the tree view over the core tree.
#include "LoadedWindow.h"
#include "QtTestSupport.h"

#include "model/OobTree.h"
#include "qt/ClickableLabel.h"
#include "qt/MainWindow.h"
#include "qt/OobTreeModel.h"
#include "qt/OobTreeView.h"
#include "qt/QtText.h"
#include "qt/WorkspacePropsView.h"
#include "editors/EditStructureDlg.h"
#include "shell/AboutDlg.h"
#include "shell/MainDlg.h"
#include "shell/WorkspacePropsDlg.h"

#include <QAction>
#include <QDir>
#include <QStatusBar>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeView>

#include <memory>

namespace
{
// A menu's entries as their texts, "-" for a separator.
QStringList Entries(const QMenu* menu)
{
    // Texts are kept with their "&", so a list compared with this result also pins the access
    // keys. An entry that opens a submenu counts once, by its own text; the submenu has to be
    // fetched with SubMenu and listed separately.
    QStringList texts;
    for (const QAction* a : menu->actions())
        texts.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

// The first entry whose text matches exactly, "&" included, decides the result. It is null when no
// entry matches, and also when the matching entry opens no submenu.
QMenu* SubMenu(const QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a->menu();
    return nullptr;
}

// The same lookup among the menu bar's own entries. Callers have to check for null before passing
// the result to Entries or SubMenu, which dereference it.
QMenu* BarMenu(QtMainWindow& window, const QString& text)
{
    for (QAction* a : window.Menu().Bar()->actions())
        if (a->text() == text)
            return a->menu();
    return nullptr;
}
} // namespace

// Each test builds its own window over its own staged sample, so no test depends on what another
// left behind. The usual course is to script the port's answers, act on a real widget or action,
// then read back the port's recorded messages, the window's texts and the core session. A handler
// for a modal dialog is registered with WhenModal before the action that opens it, because that
// action returns only after the dialog has closed.
class MainWindowTest : public QObject
{
    Q_OBJECT

    // The window as the program shows it, over a program folder whose DATA/ holds the sample game.
    struct Shown
    {
        // Builds the window in the program's order: recent.inf is put in place first, then the
        // core dialog is made, the window over it, the view attached, and only then Open is
        // called. Without withRecent any staged recent.inf is removed, so the recent list starts
        // empty. The QVERIFY checks here return from this constructor only, which leaves the
        // members made so far as they are.
        explicit Shown(bool withRecent = false)
        {
            if (!withRecent)
                QFile::remove(sample.Data() + QStringLiteral("recent.inf"));
            else {
                QFile f(sample.Data() + QStringLiteral("recent.inf"));
                QVERIFY(f.open(QIODevice::WriteOnly));
                // One entry is the workspace's title and its path, each followed by "|", and the
                // "</R>" line ends the list. The title matches the sample's own, which the
                // properties dialog shows later.
                f.write(QByteArray::fromStdString("Sorrow Hills campaign|" + sample.Workspace() + "|\n</R>\n"));
            }
            main = std::make_unique<CMainDlg>(port, sample.Executable());
            window = std::make_unique<QtMainWindow>(*main);
            main->AttachView(window.get());
            main->Open();
            // Tests find dialog controls by object name, so a control without one fails here, with
            // the offenders listed in the message.
            QVERIFY2(UnnamedControls(*window).isEmpty(), qPrintable(UnnamedControls(*window).join(", ")));
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            // Shortcuts reach the active window only.
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
        }
        // The window is destroyed before the core dialog, so the view is detached first; otherwise
        // main would be left holding a pointer to a window that is gone.
        ~Shown()
        {
            // main is still null when the constructor returned early, for example because
            // recent.inf could not be opened.
            if (main)
                main->AttachView(nullptr);
        }

        // The order of these members matters. They are destroyed from last to first, so the window
        // goes before the core dialog it refers to, and the port and the sample's files outlast
        // both.
        CStagedSample sample;
        CScriptedQtPort port;
        std::unique_ptr<CMainDlg> main;
        std::unique_ptr<QtMainWindow> window;
    };

    // File > Load through the menu, the properties dialog accepted in its real view.
    static void LoadSample(Shown& s)
    {
        // The one Yes answers the load question, and the one path is what the file chooser
        // returns. Both have to be in place before the menu entry is triggered, since the whole
        // load runs inside trigger(). The load question stays in port.messages afterwards, so a
        // test that counts messages clears them after this call.
        s.port.answers = {MessageAnswer::Yes};
        s.port.files = {s.sample.Workspace()};
        WhenModal<CWorkspacePropsDlg>([](QtDialogView& view) {
            Control<QPushButton>(view, "Accept")->click();
        });
        s.window->Menu().Find(QStringLiteral("File/Load"))->trigger();
        // The offscreen platform gives the activation back to no one when a modal view closes.
        s.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
    }

private slots:
    void menusHaveTheProgramsTextsAccessKeysAndSeparators()
    {
        Shown s;
        QStringList bar;
        for (QAction* a : s.window->Menu().Bar()->actions())
            bar.append(a->text());
        QCOMPARE(bar, QStringList({"&File", "&Edit", "&Options", "&Reports", "&About"}));

        QMenu* file = BarMenu(*s.window, QStringLiteral("&File"));
        QMenu* edit = BarMenu(*s.window, QStringLiteral("&Edit"));
        QMenu* options = BarMenu(*s.window, QStringLiteral("&Options"));
        QMenu* reports = BarMenu(*s.window, QStringLiteral("&Reports"));
        // Stops the test here if a menu was renamed, before the null pointer reaches Entries.
        QVERIFY(file && edit && options && reports);
        // The three "..." at the end are the recent entries, which are empty because this window
        // starts without recent.inf.
        QCOMPARE(Entries(file), QStringList({"&New", "-", "&Load", "&Save", "Save &as...", "-", "&Properties", "-",
                                             "E&xit", "-", "...", "...", "..."}));
        QCOMPARE(Entries(SubMenu(file, "&New")), QStringList({"&Empty OOB", "&Attached OOB", "Exi&sting OOB"}));
        QCOMPARE(Entries(edit), QStringList({"&Undo", "&Redo", "-", "&Properties", "-", "&Copy", "Cu&t", "-",
                                             "Add &next", "Add &child", "-", "&Delete", "-", "&Save to file",
                                             "Save as template", "-", "&Move up", "Move do&wn"}));
        // One list serves for both submenus, so "Add next" and "Add child" have to offer the same
        // entries in the same order.
        const QStringList add({"&Unit", "&Leader", "&Supply", "St&ructure", "S&hip", "-", "&Paste", "-", "&Template"});
        QCOMPARE(Entries(SubMenu(edit, "Add &next")), add);
        QCOMPARE(Entries(SubMenu(edit, "Add &child")), add);
        QCOMPARE(Entries(SubMenu(edit, "&Delete")), QStringList({"This &item", "&Child items"}));
        QCOMPARE(Entries(options), QStringList({"Armies &summary", "-", "&Find item", "-", "&Backup", "-",
                                                "&Get data", "&Update from spreadsheet...", "-", "&Attach OOB",
                                                "&Save Target file"}));
        QCOMPARE(Entries(SubMenu(options, "&Backup")), QStringList({"Save OOB", "Restore OOB"}));
        QCOMPARE(Entries(reports),
                 QStringList({"&DHTML", "&HTML", "-", "&Leader", "&Cost", "&Key", "-", "D&eploy OOB", "-",
                              "&Spreadsheet (CSV)...", "Data (&JSON)..."}));
    }

    void startsWithTheProgramCaptionGreyedRecentEntriesAndEmptyStatus()
    {
        Shown s;
        QCOMPARE(s.window->windowTitle(), QStringLiteral("Brondel - Varnet Edition"));
        // All three recent entries are empty: they show the placeholder text and cannot be
        // triggered.
        for (int p = 0; p < 3; ++p) {
            QCOMPARE(s.window->Menu().Recent(p)->text(), QStringLiteral("..."));
            QVERIFY(!s.window->Menu().Recent(p)->isEnabled());
        }
        // A status text has three states in these tests: "-" without a workspace, "*" when there
        // is something to save, and a single blank when there is not.
        QCOMPARE(s.window->OobStatus()->text(), QStringLiteral("-"));
        QCOMPARE(s.window->BackupStatus()->text(), QStringLiteral("-"));
        QCOMPARE(s.window->MarkerCaption()->text(), QStringLiteral("Marked item"));
        QCOMPARE(s.window->MarkerName()->text(), QStringLiteral("empty"));
        // isHidden() reads the button's own hidden state. isVisible() would also be false merely
        // because a parent is not shown.
        QVERIFY(s.window->DefaultButton()->isHidden());
    }

    void recentEntriesShowTheirFileNames()
    {
        Shown s(true);
        // The stored path is a full one; the entry shows only its last part.
        QCOMPARE(s.window->Menu().Recent(0)->text(), QStringLiteral("varnet.txt"));
        QVERIFY(s.window->Menu().Recent(0)->isEnabled());
        QCOMPARE(s.window->Menu().Recent(1)->text(), QStringLiteral("..."));
        QVERIFY(!s.window->Menu().Recent(1)->isEnabled());
    }

    void toolTipsOnlyOnTheToolButtons()
    {
        Shown s;
        // The tips stand in the order of the button indexes, so a button added in the middle needs
        // its tip at the same place here.
        const QStringList tips({"File -> New -> Empty OOB", "File -> New -> Existing OOB", "File -> Load",
                                "File -> Save", "File -> Properties", "Options -> Find item",
                                "Reports -> Deploy OOB", "Edit -> Properties", "Edit -> Delete -> This item",
                                "Edit -> Copy", "Edit -> Cut", "Edit -> Add next -> Paste",
                                "Edit -> Add child -> Paste"});
        // The equal counts also keep tips.at(i) within range in the loop below.
        QCOMPARE(ToolButtonCount(), tips.size());
        for (int i = 0; i < ToolButtonCount(); ++i) {
            QToolButton* b = s.window->ToolButton(i);
            QCOMPARE(b->toolTip(), tips.at(i));
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
            // value(0) gives an invalid size when the icon has none, so a missing picture fails
            // the comparison instead of reading past the list.
            QCOMPARE(b->icon().availableSizes().value(0), QSize(15, 15));
        }
        QCOMPARE(s.window->ToolButton(ToolWks)->objectName(), QStringLiteral("Wks"));
        QVERIFY(s.window->TreeView()->toolTip().isEmpty());
        QVERIFY(s.window->MarkerCaption()->toolTip().isEmpty());

        // Nor do the tree's items bring any.
        LoadSample(s);
        const QModelIndex first = s.window->TreeModel()->index(0, 0);
        QVERIFY(first.isValid());
        // An invalid variant means the model gives no tip at all, which is stricter than an empty
        // text.
        QVERIFY(!first.data(Qt::ToolTipRole).isValid());
    }

    void theStatusTextsShowAHandAndSayWhatAClickDoes()
    {
        Shown s;
        for (QtClickableLabel* status : {s.window->OobStatus(), s.window->BackupStatus()}) {
            QCOMPARE(status->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(status->toolTip().contains(QStringLiteral("Click to save")));
        }
        QVERIFY(s.window->OobStatus()->toolTip().contains(QStringLiteral("File -> Save")));
        QVERIFY(s.window->BackupStatus()->toolTip().contains(QStringLiteral("Options -> Backup -> Save OOB")));
    }

    void theTreeTakesTheRoomTheWindowIsGiven()
    {
        Shown s;
        // Equal minimum and maximum sizes would mean a window that cannot be resized.
        QVERIFY(s.window->minimumSize() != s.window->maximumSize());
        QVERIFY(s.window->windowFlags() & Qt::WindowMaximizeButtonHint);
        const QSize tree = s.window->TreeView()->size();
        const QPoint newButton = s.window->ToolButton(0)->pos();
        const QPoint wks = s.window->ToolButton(ToolWks)->pos();
        const QWidget* area = s.window->OobStatus()->parentWidget();
        // Measured from the area's lower right corner: in an area 600 by 400, a status at (20,
        // 380) gives (580, 20). The value stays the same after the resize only if the status moved
        // down and right with the corner.
        const QPoint statusFromCorner = QPoint(area->width(), area->height()) - s.window->OobStatus()->pos();
        // The distance from the right edge to the marker's left side. With the area 200 wider, it
        // is unchanged only if the marker moved 200 to the right.
        const int markerFromRight = area->width() - s.window->MarkerCaption()->x();

        s.window->resize(s.window->width() + 200, s.window->height() + 150);
        // The layout may follow the resize with a delay, so the first check waits for the new
        // width. The tree has to take the whole gain, 200 across and 150 down, while the tool
        // buttons keep their places.
        QTRY_COMPARE(s.window->TreeView()->width(), tree.width() + 200);
        QCOMPARE(s.window->TreeView()->height(), tree.height() + 150);
        QCOMPARE(s.window->ToolButton(0)->pos(), newButton);
        QCOMPARE(s.window->ToolButton(ToolWks)->pos(), wks);
        QCOMPARE(QPoint(area->width(), area->height()) - s.window->OobStatus()->pos(), statusFromCorner);
        QCOMPARE(area->width() - s.window->MarkerCaption()->x(), markerFromRight);
        // The marker starts level with the row of tool buttons.
        QCOMPARE(s.window->MarkerCaption()->y(), s.window->ToolButton(0)->parentWidget()->mapTo(area, QPoint()).y());
    }

    void aRecentEntryTellsItsFullPathAndToolButtonsTheirShortcut()
    {
        CLoadedWindow w;
        // CLoadedWindow removes recent.inf before it starts, so this entry can only come from the
        // load itself. Its name counts from 1, while Recent() counts from 0.
        QAction* recent = w.window->Menu().Find(QStringLiteral("File/Recent 1"));
        QVERIFY(recent);
        QCOMPARE(recent->text(), QStringLiteral("varnet.txt"));
        // The text is cut to the file name, so the status tip and the tool tip are what tell apart
        // two workspaces with the same file name in different folders.
        QCOMPARE(recent->statusTip(), QString::fromStdString(w.sample.Workspace()));
        QCOMPARE(recent->toolTip(), QString::fromStdString(w.sample.Workspace()));
        // The tip stays the menu path; the shortcut is in what a reader hears.
        QToolButton* load = w.window->ToolButton(ToolLoad);
        QCOMPARE(load->toolTip(), QStringLiteral("File -> Load"));
        QCOMPARE(load->accessibleDescription(), QStringLiteral("File -> Load (Ctrl+O)"));
        // A command without a shortcut gets no empty parentheses after its menu path.
        QCOMPARE(w.window->ToolButton(ToolWks)->accessibleDescription(), QStringLiteral("File -> Properties"));
        // The status bar follows the selection.
        w.main->Session().Select(w.Node("2nd Foot"));
        w.main->UpdateControls();
        // Only the beginning is compared, so the sample's figures can change without breaking the
        // test.
        QVERIFY(w.window->StatusBar()->currentMessage().startsWith(QStringLiteral("Unit \"2nd Foot\": headcount ")));
    }

    void aLongLabelScrollsSidewaysInsteadOfBeingCut()
    {
        Shown s;
        LoadSample(s);
        QTreeView* view = s.window->TreeView();
        const COobNode* first = s.main->Session().Tree().FirstRoot();
        {
            // The relabelling goes through a session step, and the braces end that step before the
            // events are processed and the view is measured.
            CSessionStep relabel(s.main->Session(), "Relabel");
            relabel.SetLabel(first, std::string(300, 'W'));
        }
        QApplication::processEvents();
        // A label of 300 wide letters has to make the column wider than the visible area, as there
        // is nothing to scroll to otherwise. The width may follow the change only after some event
        // handling, hence the waiting check.
        QTRY_VERIFY(view->columnWidth(0) > view->viewport()->width());
        QVERIFY(view->textElideMode() == Qt::ElideNone);
        QTRY_VERIFY(view->horizontalScrollBar()->maximum() > 0);
    }

    void treeRowsDrawTheirPictureLabelAndSelection()
    {
        Shown s;
        LoadSample(s);
        QTreeView* view = s.window->TreeView();
        const QModelIndex first = s.window->TreeModel()->index(0, 0);
        const QModelIndex second = s.window->TreeModel()->index(1, 0);
        QCOMPARE(view->currentIndex(), first);
        // visualRect gives positions within the viewport, so the picture is taken of the viewport
        // and not of the whole view with its frame; the same coordinates then fit both.
        const QImage shot = view->viewport()->grab().toImage();
        // The colours are those of the active state, which holds because LoadSample activates the
        // window again after its dialog has closed.
        const QColor highlight = view->palette().color(QPalette::Active, QPalette::Highlight);
        const QColor text = view->palette().color(QPalette::Active, QPalette::Text);
        // Counts the pixels of a rectangle that satisfy a condition. A row can be wider than the
        // visible area, so x also stops at the image's edge; the rows passed in have to lie inside
        // it from top to bottom. QRect's right() and bottom() belong to the rectangle, hence "<=".
        auto count = [&shot](const QRect& r, auto&& match) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right() && x < shot.width(); ++x)
                    n += match(shot.pixelColor(x, y)) ? 1 : 0;
            return n;
        };
        const QRect selected = view->visualRect(first);
        QVERIFY(count(selected, [&](const QColor& c) { return c == highlight; }) > 50);
        // The unselected row has no highlight, and its label's pixels are drawn in the text colour.
        const QRect other = view->visualRect(second);
        QCOMPARE(count(other, [&](const QColor& c) { return c == highlight; }), 0);
        // Smoothed letters have few pixels in the pure text colour, so anything up to 60 grey
        // levels lighter counts too: with black text, every grey value below 60.
        QVERIFY(count(other, [&](const QColor& c) { return qGray(c.rgb()) < qGray(text.rgb()) + 60; }) > 20);
        // The picture sits at the row's left, before the label.
        const QRect picture(other.left(), other.top(), 20, other.height());
        QVERIFY(count(picture, [&](const QColor& c) { return c != view->palette().color(QPalette::Base); }) > 10);
        // The row below the selected label still draws its "+" in the lines' colour (the label's white pen once
        // leaked into it).
        for (const QRect& row : {selected, other}) {
            // The "+" of a top row is centred half an indentation from the left edge. With an
            // indentation of 20 the centre is x = 10, and the square below covers x from 9 to 11.
            const QPoint centre(view->indentation() / 2, row.center().y());
            const QRect plus(centre - QPoint(1, 1), QSize(3, 3));
            // A full "+" fills 5 of the 9 pixels around its centre and a single stroke 3, so 3
            // dark pixels are the least that a drawn sign leaves.
            QVERIFY(count(plus, [](const QColor& c) { return qGray(c.rgb()) < 128; }) >= 3);
        }
    }

    void loadThroughTheFileMenuFillsTheTreeAndTheCaption()
    {
        Shown s;
        LoadSample(s);
        QVERIFY(s.port.Asked("Do you want to load an existing workspace?"));
        QCOMPARE(s.window->windowTitle(),
                 QStringLiteral("Brondel - Varnet Edition - Sorrow Hills campaign for The Varnet Wars"));
        QtOobTreeModel* model = s.window->TreeModel();
        QCOMPARE(s.window->TreeView()->model(), model);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("First Army of Aldmark"));
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("Host of Thessary"));
        QVERIFY(model->index(0, 0).data(Qt::DecorationRole).value<QPixmap>().size() == QSize(15, 12));
        // Compared with the core tree and not with a fixed number, so the test holds whatever the
        // sample's first army contains.
        QCOMPARE(model->rowCount(model->index(0, 0)), int(s.main->Session().Tree().FirstRoot()->ChildCount()));
        // Right after a load the order of battle has nothing to save, but its backup has not been
        // written yet, so the two texts differ.
        QCOMPARE(s.window->OobStatus()->text(), QStringLiteral(" "));
        QCOMPARE(s.window->BackupStatus()->text(), QStringLiteral("*"));
        // The list was empty at the start, so the load itself has put the workspace there.
        QCOMPARE(s.window->Menu().Recent(0)->text(), QStringLiteral("varnet.txt"));
        QVERIFY(s.window->Menu().Recent(0)->isEnabled());
    }

    void theFirstRecentEntryOpensItsWorkspace()
    {
        // No file is scripted for the port here: the path has to come from the recent entry.
        Shown s(true);
        s.port.answers = {MessageAnswer::Yes};
        bool locked = false;
        // The buttons are read inside the handler because the view is there only while the dialog
        // is open. locked starts as false, so a dialog that never appeared fails the check as
        // well.
        WhenModal<CWorkspacePropsDlg>([&locked](QtDialogView& view) {
            auto& props = static_cast<QtWorkspacePropsView&>(view);
            locked = !props.OobBrowse()->isEnabled() && !props.TargetBrowse()->isEnabled();
            props.AcceptButton()->click();
        });
        s.window->Menu().Recent(0)->trigger();
        QVERIFY(locked);
        QCOMPARE(s.port.messages.at(0).text, std::string("Do you want to load an existing workspace?"));
        QCOMPARE(s.window->TreeModel()->rowCount(), 2);
        QCOMPARE(s.window->windowTitle(),
                 QStringLiteral("Brondel - Varnet Edition - Sorrow Hills campaign for The Varnet Wars"));

        // The "Wks" button shows the open workspace's properties, files locked.
        locked = false;
        WhenModal<CWorkspacePropsDlg>([&locked](QtDialogView& view) {
            auto& props = static_cast<QtWorkspacePropsView&>(view);
            locked = !props.OobBrowse()->isEnabled() && props.TitleEdit()->text() == "Sorrow Hills campaign";
            props.CancelButton()->click();
        });
        QTest::mouseClick(s.window->ToolButton(ToolWks), Qt::LeftButton);
        QVERIFY(locked);
    }

    void aClickOnAStatusTextRunsItsCommand()
    {
        Shown s;
        // No workspace: the "OOB file" status does nothing.
        QTest::mouseClick(s.window->OobStatus(), Qt::LeftButton);
        // The click has to be silent here, since without a workspace there is no file to save.
        QVERIFY(s.port.messages.empty());

        LoadSample(s);
        // Drops the load question, so that the count below covers the click alone.
        s.port.messages.clear();
        s.main->Session().MarkChanged();
        s.main->UpdateControls();
        // No leaves the files as they are; only the question is of interest here.
        s.port.answers = {MessageAnswer::No};
        QTest::mouseClick(s.window->OobStatus(), Qt::LeftButton);
        QCOMPARE(s.port.messages.size(), size_t(1));
        QCOMPARE(s.port.messages[0].text, std::string("Do you want to save your files?"));

        // "Backup": Save OOB writes the backup file named by the workspace.
        QCOMPARE(s.window->BackupStatus()->text(), QStringLiteral("*"));
        QTest::mouseClick(s.window->BackupStatus(), Qt::LeftButton);
        QCOMPARE(s.window->BackupStatus()->text(), QStringLiteral(" "));
        // The path is read from the open workspace, so the test follows whatever backup name the
        // sample sets.
        QVERIFY(QFile::exists(QtText::FromPath(s.main->Session().Workspace()->BackupFile)));
    }

    void escapeAndTheCloseBoxAskToQuit()
    {
        Shown s;
        s.port.answers = {MessageAnswer::No};
        QTest::keyClick(s.window.get(), Qt::Key_Escape);
        QCOMPARE(s.port.messages.size(), size_t(1));
        QCOMPARE(s.port.messages[0].text, std::string("Do you want to quit?"));
        QCOMPARE(s.port.messages[0].caption, std::string("Exit"));
        QVERIFY(s.port.messages[0].icon == MessageIcon::Question);
        QVERIFY(s.port.messages[0].buttons == MessageButtons::YesNo);
        QVERIFY(s.window->isVisible());
        QVERIFY(!s.main->IsClosed());

        // Closing the window has to pass through the same question as Escape, and a No has to
        // refuse the close. The messages are not cleared in between, so the counts run on from 1
        // to 2.
        s.port.answers = {MessageAnswer::No};
        s.window->close();
        QCOMPARE(s.port.messages.size(), size_t(2));
        QCOMPARE(s.port.messages[1].text, std::string("Do you want to quit?"));
        QVERIFY(s.window->isVisible());

        // Yes writes recent.inf and ends the window.
        const QString recent = s.sample.Data() + QStringLiteral("recent.inf");
        // Shown removed the file, so its absence proves that neither of the two refused attempts
        // wrote it.
        QVERIFY(!QFile::exists(recent));
        s.port.answers = {MessageAnswer::Yes};
        QTest::keyClick(s.window.get(), Qt::Key_Escape);
        QVERIFY(s.main->IsClosed());
        QVERIFY(!s.window->isVisible());
        QFile f(recent);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // No workspace was opened, so the list holds nothing but its end mark.
        QCOMPARE(f.readAll(), QByteArray("</R>\n"));
    }

    void theCloseBoxOffersToSaveChangesAndAFailedSaveKeepsTheWindow()
    {
        Shown s;
        LoadSample(s);
        s.main->Session().MarkChanged();
        s.main->UpdateControls();
        // A folder where the order of battle was: the save is refused.
        const QString oob = QtText::FromPath(s.main->Session().Workspace()->OobFile);
        QVERIFY(QFile::remove(oob));
        QVERIFY(QDir().mkdir(oob));
        s.port.messages.clear();
        // More than one question can come up on closing with changes. Asked searches the recorded
        // messages, so the order in which they came is not fixed here.
        s.port.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
        s.window->close();
        QVERIFY(s.port.Asked("Do you want to save your files?"));
        QVERIFY(s.port.Asked("Error while saving the file " + s.main->Session().Workspace()->OobFile + "!"));
        // A failed save has to call off the closing. The window stays, the session is not closed
        // and the "*" remains, so the changes are still there to be saved.
        QVERIFY(s.window->isVisible());
        QVERIFY(!s.main->IsClosed());
        QCOMPARE(s.window->OobStatus()->text(), QStringLiteral("*"));

        // With the folder gone the path is free again. MarkChanged is not called a second time, so
        // this close also proves that the failed save kept the session marked as changed.
        QVERIFY(QDir().rmdir(oob));
        s.port.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
        s.window->close();
        QVERIFY(s.main->IsClosed());
        QVERIFY(!s.window->isVisible());
        QFile saved(oob);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Only the beginning is compared: enough to show that an order of battle was written at
        // the path, without fixing the sample's contents.
        QVERIFY(saved.readAll().startsWith("3\nA "));
    }

    void escapeClosesAnOpenMenuThenAsksToQuit()
    {
        Shown s;
        QMenu* file = BarMenu(*s.window, QStringLiteral("&File"));
        QVERIFY(file);
        // Opened as a click on the bar opens it, so the bar is the menu's owner.
        QMenuBar* bar = s.window->Menu().Bar();
        // actionGeometry is in the bar's own coordinates, which are the ones mouseClick expects
        // for the bar.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
        QTRY_VERIFY(file->isVisible());

        // The key goes straight to the widget named here, so it has to be the open popup. The wait
        // above makes sure there is one.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!file->isVisible());
        // The first Escape is used up by the menu and must not reach the window's quit question.
        QVERIFY(s.port.messages.empty());

        s.port.answers = {MessageAnswer::No};
        // The focus widget can be null, in which case the key goes to the window itself. It is
        // looked up again before the last Escape because the focus may have moved in the meantime.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : s.window.get();
        QTest::keyClick(focus, Qt::Key_Escape);
        QTRY_COMPARE(s.port.messages.size(), size_t(1));
        QCOMPARE(s.port.messages[0].text, std::string("Do you want to quit?"));
        QVERIFY(s.window->isVisible());

        // The bar has left its keyboard mode: Escape in the window asks again at once.
        s.port.answers = {MessageAnswer::No};
        focus = QApplication::focusWidget() ? QApplication::focusWidget() : s.window.get();
        QTest::keyClick(focus, Qt::Key_Escape);
        QTRY_COMPARE(s.port.messages.size(), size_t(2));
    }

    void keyboardShortcutsRunTheFileCommands()
    {
        Shown s;
        struct Case
        {
            QKeySequence keys;
            const char* question;
        };
        const Case cases[] = {
            {QKeySequence(Qt::CTRL | Qt::Key_N), "Do you want to make a new, empty Order of Battle?"},
            {QKeySequence(Qt::CTRL | Qt::Key_O), "Do you want to load an existing workspace?"},
        };
        // Answering No leaves the session as it was, so the next shortcut starts from the same
        // state. Clearing the messages makes messages[0] belong to the current case.
        for (const Case& c : cases) {
            s.port.messages.clear();
            s.port.answers = {MessageAnswer::No};
            QTest::keySequence(s.window.get(), c.keys);
            QCOMPARE(s.port.messages.size(), size_t(1));
            QCOMPARE(s.port.messages[0].text, std::string(c.question));
        }
        // Ctrl+S saves: with changes it asks.
        LoadSample(s);
        // The session has to be marked as changed first, because the question to save belongs to
        // unsaved changes.
        s.main->Session().MarkChanged();
        s.port.messages.clear();
        s.port.answers = {MessageAnswer::No};
        QTest::keySequence(s.window.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(s.port.messages.size(), size_t(1));
        QCOMPARE(s.port.messages[0].text, std::string("Do you want to save your files?"));
    }

    void toolButtonsRunTheirCommands()
    {
        Shown s;
        struct Case
        {
            int button;
            const char* question;
        };
        // These commands put their question even without a workspace, so no sample has to be
        // loaded.
        const Case cases[] = {
            {ToolNew, "Do you want to make a new, empty Order of Battle?"},
            {ToolNewex, "Do you want to edit an existing Order of Battle?"},
            {ToolLoad, "Do you want to load an existing workspace?"},
        };
        for (const Case& c : cases) {
            s.port.messages.clear();
            s.port.answers = {MessageAnswer::No};
            QTest::mouseClick(s.window->ToolButton(c.button), Qt::LeftButton);
            QCOMPARE(s.port.messages.size(), size_t(1));
            QCOMPARE(s.port.messages[0].text, std::string(c.question));
        }
    }

    void enterTogglesTheSelectedFormation()
    {
        Shown s;
        LoadSample(s);
        QTreeView* view = s.window->TreeView();
        const COobNode* army = s.main->Session().Tree().FirstRoot();
        // Checks the way from the core to the view: a selection made in the session has to move
        // the view's current row.
        s.main->Session().Select(army);
        QCOMPARE(view->currentIndex(), s.window->TreeModel()->index(0, 0));
        QVERIFY(!view->isExpanded(view->currentIndex()));
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Return);
        // Each Enter is checked on both sides, in the core tree and in the view, since either
        // could change without the other.
        QVERIFY(army->Expanded());
        QVERIFY(view->isExpanded(s.window->TreeModel()->index(0, 0)));
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(!army->Expanded());
        QVERIFY(!view->isExpanded(s.window->TreeModel()->index(0, 0)));

        // The view's own expanding is kept in the core tree, and its selection too.
        view->expand(s.window->TreeModel()->index(1, 0));
        // Now the other way round: what the view expands or selects by itself has to arrive in the
        // core tree, where the second army is the first one's next sibling.
        QVERIFY(army->NextSibling()->Expanded());
        view->setCurrentIndex(s.window->TreeModel()->index(1, 0));
        QCOMPARE(s.main->Session().Tree().Selected(), army->NextSibling());
    }

    void shiftEnterTakesTheShiftOfTheKeyPressItself()
    {
        Shown s;
        LoadSample(s);
        QTreeView* view = s.window->TreeView();
        const COobNode* army = s.main->Session().Tree().FirstRoot();
        s.main->Session().Select(army);
        view->setFocus();
        bool opened = false;
        // Cancel closes the editor without applying anything, so the army is unchanged for the
        // second half of the test.
        WhenModal<CEditStructureDlg>([&opened](QtDialogView& v) {
            opened = true;
            v.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        });
        // A quick Shift+Enter: the Shift key is up again by the time the press is handled.
        s.port.shiftNow = false;
        // The event carries Shift while the port reports the key as up. Code that asked the port
        // for the state would take this for a plain Enter and expand the army.
        QTest::keyClick(view, Qt::Key_Return, Qt::ShiftModifier);
        // The editor may open only after the key press has been handled, so the check waits for
        // it.
        QTRY_VERIFY(opened);
        QVERIFY2(!army->Expanded(), "the army's editor opened instead of toggling it");

        // The other way round: Shift pressed again before a plain Enter was handled.
        opened = false;
        s.port.shiftNow = true;
        // Here the port reports Shift as down but the event has none, so the event has to win
        // again: the collapsed army expands and no editor opens.
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(army->Expanded());
        QVERIFY(!opened);
    }

    void aboutShowsTheVersionBox()
    {
        Shown s;
        QString text;
        WhenModal<CAboutDlg>([&text](QtDialogView& view) {
            QVERIFY(view.windowTitle() == QLatin1String("About Brondel"));
            // The text is copied out while the box is open, as the label goes away with it.
            text = Control<QLabel>(view, "Text")->text();
            Control<QPushButton>(view, "Ok")->click();
        });
        s.window->Menu().Find(QStringLiteral("About"))->trigger();
        QCOMPARE(text, QStringLiteral("Brondel Version 4.2.C (rev. 3)"));
    }

    void activationOffersAChangedOrderOfBattleAgainButNotOverADialog()
    {
        Shown s;
        LoadSample(s);
        const std::string oob = s.main->Session().Workspace()->OobFile;
        const std::string question = oob + " was changed by another program.\nDo you want to load it again?";
        // The sample's last army is not closed by an "End": an appended line becomes its last item.
        const int lastArmysItems = s.window->TreeModel()->rowCount(s.window->TreeModel()->index(1, 0));
        {
            // The inner block closes the file, so the line is on disk before the window next
            // compares it.
            QFile f(QString::fromStdString(oob));
            QVERIFY(f.open(QIODevice::Append));
            f.write("A Appended Army\n");
        }
        s.port.messages.clear();

        // Activated while the About box is up: nothing is asked over it.
        bool askedOverTheBox = true;
        // askedOverTheBox starts as true, so the check after the box also fails if this handler
        // never ran. The event is sent to the window by hand because the box is in front, and
        // processEvents gives a delayed reaction the chance to show itself.
        WhenModal<CAboutDlg>([&](QtDialogView& view) {
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(s.window.get(), &activate);
            QCoreApplication::processEvents();
            askedOverTheBox = s.port.Asked(question);
            Control<QPushButton>(view, "Ok")->click();
        });
        s.window->Menu().Find(QStringLiteral("About"))->trigger();
        QVERIFY(!askedOverTheBox);

        // Back in the window: asked, and the default Yes loads the file again.
        s.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(s.window.get(), &activate);
        QTRY_VERIFY(s.port.Asked(question));
        // The window may be activated twice here, once for real and once by the event sent by
        // hand, yet one change on disk has to lead to one question.
        QCOMPARE(s.port.messages.size(), std::size_t(1));
        // The index is fetched anew, because loading the file again replaces the nodes behind the
        // old ones. The appended line adds exactly one item to the last army.
        QCOMPARE(s.window->TreeModel()->rowCount(s.window->TreeModel()->index(1, 0)), lastArmysItems + 1);
        QCOMPARE(s.main->Session().Tree().FirstRoot()->NextSibling()->LastChild()->Label(), std::string("Appended Army"));
        // Loading again brings the session in line with the file, so nothing is left to save.
        QCOMPARE(s.window->OobStatus()->text(), QStringLiteral(" "));
    }
};

// Makes the program's main function, which creates the application and runs the private slots as
// tests. The include after it is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
