// The tree control over the core tree: what it shows open is what the core tree holds open, after any kind of
// expanding.
#include "model/Item.h"
#include "model/OobTree.h"
#include "qt/OobTreeModel.h"
#include "qt/OobTreeView.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <cstdlib>
#include <functional>

// Checks that the tree control and the core tree agree on which nodes are open, selected and
// visible, whichever side started the change. The tests build a fixed tree of closed formations,
// act on it by key, click or core call, and then compare. Mismatches does the main comparison by
// walking the core tree and the rows of the view in step, with zero meaning full agreement. Where
// the view may catch up later, the tests use the QTRY macros, which keep the event loop running
// until the condition holds or time runs out.
class TreeViewTest : public QObject
{
    Q_OBJECT

    static COobNode* Add(COobTree& tree, COobNode* parent, const char* label)
    {
        // A null parent puts the node at the top level, which is how Build adds the armies. The
        // pointer returned serves as the parent of the next level.
        return tree.InsertLast(parent, nullptr, label, 0);
    }

    // Two armies; the first holds corps > divisions > brigades > units, every formation closed.
    static void Build(COobTree& tree)
    {
        // Both armies get the same content: 2 corps, 6 divisions, 12 brigades and 48 units, so 69
        // nodes with the army itself and 138 in the whole tree. The tests rely on these counts and
        // positions.
        for (int a = 0; a < 2; ++a) {
            COobNode* army = Add(tree, nullptr, "Army");
            for (int c = 0; c < 2; ++c) {
                COobNode* corps = Add(tree, army, "Corps");
                for (int d = 0; d < 3; ++d) {
                    COobNode* division = Add(tree, corps, "Division");
                    for (int b = 0; b < 2; ++b) {
                        COobNode* brigade = Add(tree, division, "Brigade");
                        for (int u = 0; u < 4; ++u)
                            Add(tree, brigade, "Unit");
                    }
                }
            }
        }
    }

    static void Walk(const COobNode* top, const std::function<void(const COobNode*)>& visit)
    {
        // WalkSubtree also visits the top node, so it is filtered out here. Callers can then pass
        // the root, which has no row, or count strictly below an army.
        WalkSubtree(top, [&](const COobNode* n, int) {
            if (n != top)
                visit(n);
        });
    }

    static bool InSight(const COobNode* node)
    {
        // The node's own state doesn't matter, since a closed formation still has a row itself.
        // The climb stops before the root, so a top-level node is always in sight.
        for (const COobNode* p = node->Parent(); p && !p->IsRoot(); p = p->Parent())
            if (!p->Expanded())
                return false;
        return true;
    }

    // Every node with children is open in the view exactly when the core tree holds it open, and the rows the
    // view lays out are the nodes whose formations are all open, in tree order.
    static int Mismatches(const COobTree& tree, const QtOobTreeModel& model, const QtOobTreeView& view)
    {
        int mismatches = 0;
        QModelIndex row = model.IndexOf(tree.Root()->FirstChild());
        Walk(tree.Root(), [&](const COobNode* node) {
            // Open states are compared for hidden nodes too, not just for visible rows. Nodes
            // without children are passed over, as they have nothing to open.
            if (node->FirstChild() && view.isExpanded(model.IndexOf(node)) != node->Expanded())
                ++mismatches;
            if (!InSight(node))
                return;
            if (model.NodeAt(row) != node)
                ++mismatches;
            // The row advances only for nodes in sight, which keeps both walks in step. With
            // everything closed, the two armies use up both rows and the index ends invalid.
            row = view.indexBelow(row);
        });
        // A row still valid here means that the view lays out more rows than the core tree has in
        // sight. That adds one, however many are left over.
        return mismatches + row.isValid();
    }

    static int OpenBelow(const COobNode* top)
    {
        int open = 0;
        // Adds 1 for each open node that has children. The top node is not counted, so tests check
        // it separately.
        Walk(top, [&](const COobNode* node) { open += node->FirstChild() && node->Expanded(); });
        return open;
    }

    struct Shown
    {
        // Members are built in the order of their declaration: the model needs the viewed tree and
        // the view needs the model. Reordering them would hand out references to objects that
        // don't exist yet.
        Shown() : model(viewed), view(&model, nullptr)
        {
            // The nodes are added after the model and view exist, so both start on an empty tree
            // and have to follow the insertions. The small fixed size then leaves most rows
            // outside the viewport once formations open.
            Build(tree);
            view.resize(300, 200);
            view.show();
        }
        COobTree tree;
        CViewedTree viewed{tree};
        QtOobTreeModel model;
        QtOobTreeView view;
    };

private slots:
    void asteriskOpensTheWholeSubtreeInTheViewAndTheCoreTree()
    {
        Shown s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        COobNode* army = s.tree.Root()->FirstChild();
        s.tree.Select(army);
        s.view.setFocus();
        QTest::keyClick(&s.view, Qt::Key_Asterisk);
        // The army opens 2 corps, 6 divisions and 12 brigades, 20 nodes in all; its units have no
        // children and don't count.
        QTRY_COMPARE(OpenBelow(army), 2 + 6 + 12);
        QVERIFY(army->Expanded());
        QCOMPARE(Mismatches(s.tree, s.model, s.view), 0);
        // The second army was not under the selection.
        QVERIFY(!s.tree.Root()->ChildAt(1)->Expanded());
    }

    void aNodeSelectedInsideClosedFormationsIsShown()
    {
        Shown s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        // This is the last node of the tree, four levels down, so it can be seen only after its
        // brigade, division, corps and army have opened and the view has scrolled.
        COobNode* unit = s.tree.Root()->ChildAt(1)->ChildAt(1)->ChildAt(2)->ChildAt(1)->ChildAt(3);
        s.tree.Select(unit);
        QCOMPARE(s.view.currentIndex(), s.model.IndexOf(unit));
        for (const COobNode* n = unit->Parent(); !n->IsRoot(); n = n->Parent())
            QVERIFY(n->Expanded());
        QCOMPARE(Mismatches(s.tree, s.model, s.view), 0);
        QTRY_VERIFY(s.view.viewport()->rect().contains(s.view.visualRect(s.model.IndexOf(unit)).center()));
    }

    void aClickRenamesOnlyWhenTheTreeHadTheFocusAndTheNodeWasSelected()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* elsewhere = new QLineEdit(&window);
        layout->addWidget(elsewhere);
        COobTree tree;
        Build(tree);
        CViewedTree viewed(tree);
        QtOobTreeModel model(viewed);
        auto* view = new QtOobTreeView(&model, &window);
        layout->addWidget(view);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QModelIndex army = model.IndexOf(tree.Root()->FirstChild());
        tree.Select(tree.Root()->FirstChild());
        // The army is already selected but the focus is in the other field, so the first click
        // meets just one of the two conditions for a rename.
        elsewhere->setFocus();
        const auto editing = [view] { return view->viewport()->findChild<QLineEdit*>() != nullptr; };

        // The first click only brings the focus to the tree.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->LabelRect(army).center());
        QVERIFY(view->hasFocus());
        // A rename may start late, once a double click is ruled out. Waiting past that interval
        // makes the missing editor a real result and keeps the next click from counting as the
        // second half of a double click.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QVERIFY(!editing());

        // A click on another node selects it; only a further click on it renames.
        const QModelIndex second = model.IndexOf(tree.Root()->ChildAt(1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->LabelRect(second).center());
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QVERIFY(!editing());
        QCOMPARE(tree.Selected(), tree.Root()->ChildAt(1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->LabelRect(second).center());
        QTRY_VERIFY(editing());
    }

    void aSoughtNodeComesToTheMiddleOfTheView()
    {
        Shown s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        // An invalid index stands for the whole tree here. With all 138 rows open, the unit sought
        // below is row 51 counted from 0, with enough rows above and below it to be centred.
        s.view.ExpandSubtree(QModelIndex());
        COobNode* unit = s.tree.Root()->ChildAt(0)->ChildAt(1)->ChildAt(1)->ChildAt(0)->ChildAt(2);
        s.tree.SelectSought(unit);
        const QModelIndex index = s.model.IndexOf(unit);
        QCOMPARE(s.view.currentIndex(), index);
        // Scrolling may not land exactly on the middle, so the centre of the row may be off by up
        // to one row height.
        QTRY_VERIFY(std::abs(s.view.visualRect(index).center().y() - s.view.viewport()->height() / 2) <=
                    s.view.visualRect(index).height());
    }

    void aBulkChangeKeepsTheSelectionShown()
    {
        Shown s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        COobNode* second = s.tree.Root()->ChildAt(1);
        s.tree.Select(second);
        {
            // The inner block ends the bulk change when this object is destroyed, so the selection
            // is compared after the change is complete.
            CBulkChange bulk(s.tree);
            s.tree.SetLabel(second, "Renamed");
        }
        QCOMPARE(s.view.currentIndex(), s.model.IndexOf(second));
    }

    void coreChangesOfTheExpandedStateShowInTheView()
    {
        Shown s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        // Opened in the core tree while a parent is closed: shown open once the parent opens.
        COobNode* corps = s.tree.Root()->FirstChild()->FirstChild();
        s.tree.SetExpanded(corps, true);
        s.tree.SetExpanded(corps->FirstChild(), true);
        QCOMPARE(Mismatches(s.tree, s.model, s.view), 0);
        // Opening the army reveals what was opened underneath: the army, 2 corps, 3 divisions, 2
        // brigades and the second army make 9 rows. Closing the corps again leaves 4.
        s.tree.SetExpanded(s.tree.Root()->FirstChild(), true);
        QCOMPARE(Mismatches(s.tree, s.model, s.view), 0);
        s.tree.SetExpanded(corps, false);
        QCOMPARE(Mismatches(s.tree, s.model, s.view), 0);
    }
};

QTEST_MAIN(TreeViewTest)
#include "TreeViewTest.moc"
