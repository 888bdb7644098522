// The main window opens an item's editor from a double click and from Edit > Properties, and a formation's double
// click leaves it to the tree.
#include "LoadedWindow.h"
#include "QtTestSupport.h"

#include "editors/EditStructureDlg.h"
#include "editors/EditUnitDlg.h"
#include "model/Item.h"
#include "model/OobTree.h"
#include "qt/MainWindow.h"
#include "qt/OobTreeModel.h"
#include "qt/OobTreeView.h"
#include "shell/MainDlg.h"
#include "shell/WorkspacePropsDlg.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include <memory>

// Drives the editors through a real main window, with the sample loaded and shown by CWindow. Each
// test sets up its modal handler, if it expects a dialog, before the action that opens it, because
// the dialog runs its own event loop and blocks the caller until it is closed. The handler works
// the controls and raises a flag, which the test checks afterwards. The window's status text then
// tells whether the order of battle was changed: "*" after an accepted edit, a single blank when
// nothing was.
class EditPropertiesWindowTest : public QObject
{
    Q_OBJECT

    // The sample loaded through File > Load in a shown main window.
    struct CWindow : CLoadedWindow
    {
        // Shows the node (its formations opened) and double-clicks it.
        void DoubleClick(const COobNode* node)
        {
            // A row under a closed formation has no rectangle to click, so the parents are opened
            // first. The walk ends below the root, whose own state is left as it is.
            for (const COobNode* p = node->Parent(); p && !p->IsRoot(); p = p->Parent())
                main->Session().SetExpanded(p, true);
            QTreeView* view = window->TreeView();
            const QModelIndex index = window->TreeModel()->IndexOf(node);
            // The scroll has to come before visualRect, which gives viewport coordinates that
            // change with the scroll position.
            view->scrollTo(index);
            const QPoint at = view->visualRect(index).center();
            // The view takes a double click only on the row it saw pressed before, hence the
            // single click first.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        }
    };

private slots:
    void doubleClickOnAnItemOpensItsEditor()
    {
        CWindow w;
        const COobNode* unit = w.Node("1st Foot");
        QVERIFY(unit);
        bool edited = false;
        WhenModal<CEditUnitDlg>([&](QtDialogView& v) {
            auto* name = v.findChild<QLineEdit*>(QStringLiteral("Name"));
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("1st Guards"));
            v.findChild<QPushButton*>(QStringLiteral("Accept"))->click();
            edited = true;
        });
        w.DoubleClick(unit);
        QVERIFY(edited);
        QCOMPARE(unit->Label(), std::string("1st Guards"));
        // Accepting marks the workspace as changed. The tree model has to give the new name too,
        // since it is what the view shows.
        QCOMPARE(w.main->OobStatus(), std::string("*"));
        QCOMPARE(w.window->TreeModel()->data(w.window->TreeModel()->IndexOf(unit)).toString(),
                 QStringLiteral("1st Guards"));
    }

    void doubleClickOnAFormationOpensNoEditor()
    {
        CWindow w;
        const COobNode* brigade = w.Node("Red Brigade");
        w.DoubleClick(brigade);
        // No handler is set up here, so an editor opened by mistake would still be the active
        // modal widget.
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(w.main->OobStatus(), std::string(" "));
    }

    void editPropertiesOpensTheStructureEditorOnAnArmy()
    {
        CWindow w;
        // Edit > Properties works on the selection, so the army is selected first.
        w.main->Session().Select(w.main->Session().Tree().FirstRoot());
        bool shown = false;
        WhenModal<CEditStructureDlg>([&](QtDialogView& v) {
            QCOMPARE(v.windowTitle(), QStringLiteral("Edit structure"));
            v.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
            shown = true;
        });
        w.window->Menu().Find(QStringLiteral("Edit/Properties"))->trigger();
        QVERIFY(shown);
        QCOMPARE(w.main->OobStatus(), std::string(" "));
    }
};

QTEST_MAIN(EditPropertiesWindowTest)
#include "EditPropertiesWindowTest.moc"
