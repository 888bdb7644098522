// The item model over the core tree: it follows every change of the tree without a copy of its own.
#include "model/Item.h"
#include "model/OobTree.h"
#include "qt/OobTreeModel.h"
#include "qt/OobTreeView.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

// These tests edit the core tree directly and then check what the model or a view on it reports.
// The model is built on a CViewedTree, which in turn wraps the tree, so the three are declared in
// that order and destroyed in reverse. Core node pointers are the fixed points: IndexOf turns a
// node into its current index and NodeAt turns an index back.
class OobTreeModelTest : public QObject
{
    Q_OBJECT

    static COobNode* Add(COobTree& tree, COobNode* parent, const char* label, int image = 0)
    {
        // A null parent makes a top-level node. The tree owns the result; the returned pointer is
        // only borrowed.
        return tree.InsertLast(parent, nullptr, label, image);
    }

private slots:
    // Moves a subtree of 50,001 nodes: the corps, 50 divisions and 999 units in each division.
    // Taking it out and putting it back must each cost one row signal, not one for each node.
    void followsALargeSubtreeDetachedAndAttachedElsewhere()
    {
        COobTree tree;
        COobNode* first = Add(tree, nullptr, "First");
        COobNode* second = Add(tree, nullptr, "Second");
        COobNode* corps = Add(tree, first, "Corps");
        for (int d = 0; d < 50; ++d) {
            COobNode* division = Add(tree, corps, "Division");
            for (int u = 0; u < 999; ++u)
                Add(tree, division, "Unit");
        }
        // The tree is filled before the model exists, so the model has to present nodes whose
        // insertion it never heard of.
        CViewedTree viewed(tree);
        QtOobTreeModel model(viewed);
        QTreeView view;
        view.setModel(&model);
        view.expandAll();
        // The tester checks the model's structure again whenever it signals a change, and a broken
        // rule fails the running test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Unit 500 of division 20, looked up again after the move as row 500 under row 20.
        COobNode* marked = corps->ChildAt(20)->ChildAt(500);
        // The selection is put inside the corps so that detaching has something to move out.
        tree.Select(corps->ChildAt(3));
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        // Detach hands the subtree to the caller, so the nodes stay alive while outside the tree
        // and the pointers corps and marked remain usable.
        std::unique_ptr<COobNode> detached = tree.Detach(corps);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model.rowCount(model.IndexOf(first)), 0);
        QCOMPARE(tree.Selected(), first); // the selection moves out of the subtree
        // Attach takes ownership back, leaving detached empty. It returns the same address as
        // before, which shows that the nodes were moved and not rebuilt.
        COobNode* back = tree.Attach(second, 0, std::move(detached));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(back, corps);
        // Asked for only now, because a plain QModelIndex is not kept up to date when rows are
        // removed or inserted.
        const QModelIndex corpsIndex = model.IndexOf(corps);
        QCOMPARE(model.parent(corpsIndex), model.IndexOf(second));
        QCOMPARE(model.rowCount(corpsIndex), 50);
        // A node deep inside the moved subtree is the same node at its new place.
        const QModelIndex markedIndex = model.IndexOf(marked);
        QCOMPARE(model.NodeAt(markedIndex), marked);
        QCOMPARE(markedIndex.row(), 500);
        QCOMPARE(markedIndex.parent().row(), 20);
        tree.Select(marked);
        QCOMPARE(tree.Selected(), marked);
    }

    void followsInsertsRemovalsAndChanges()
    {
        COobTree tree;
        CViewedTree viewed(tree);
        QtOobTreeModel model(viewed);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        COobNode* army = Add(tree, nullptr, "Army", 0);
        COobNode* corps = Add(tree, army, "Corps", 2);
        Add(tree, corps, "Unit", 12);
        // Corps was row 0 under Army until now; inserting in front of it pushes it to row 1.
        tree.InsertFirst(army, nullptr, "Leader", 6);
        // One signal for each of Army, Corps, Unit and Leader.
        QCOMPARE(inserted.count(), 4);
        QCOMPARE(model.rowCount(), 1);
        // This index is used to the end of the test. That works because Army stays the only
        // top-level row, so its place never changes.
        const QModelIndex a = model.index(0, 0);
        QCOMPARE(a.data().toString(), QStringLiteral("Army"));
        QCOMPARE(model.rowCount(a), 2);
        QCOMPARE(model.index(0, 0, a).data().toString(), QStringLiteral("Leader"));
        const QModelIndex c = model.index(1, 0, a);
        QCOMPARE(c.data().toString(), QStringLiteral("Corps"));
        QCOMPARE(model.parent(c), a);
        QCOMPARE(model.NodeAt(c), corps);
        QCOMPARE(model.IndexOf(corps), c);
        QVERIFY(model.hasChildren(c));
        // The unit was added with image 12, the last of the tree pictures.
        QCOMPARE(model.index(0, 0, c).data(Qt::DecorationRole).value<QPixmap>().size(), QSize(15, 12));

        // The core label holds é as the single byte 0xE9, which is not valid UTF-8 before a "t".
        // The model therefore has to decode labels as single-byte text to give U+00E9.
        tree.SetLabel(corps, "II Corps \xe9tat");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), c);
        QCOMPARE(c.data().toString(), QStringLiteral("II Corps \u00e9tat"));

        // Corps goes together with its unit under one removal signal, and Leader is the row that
        // is left. The pointer corps must not be used after this.
        tree.Delete(corps);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model.rowCount(a), 1);
    }

    // A bulk change adds 100 nodes, 50 of them top-level, and the model answers with a single
    // reset at the end instead of row signals. Clear causes a reset of its own without a
    // surrounding bulk change.
    void bulkChangesResetTheModelOnce()
    {
        COobTree tree;
        CViewedTree viewed(tree);
        QtOobTreeModel model(viewed);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        tree.BeginBulkChange();
        for (int i = 0; i < 50; ++i) {
            COobNode* f = Add(tree, nullptr, "Formation");
            Add(tree, f, "Unit");
        }
        tree.SetExpanded(tree.FirstRoot(), true);
        tree.EndBulkChange();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(model.rowCount(), 50);

        tree.Clear();
        QCOMPARE(reset.count(), 2);
        QCOMPARE(model.rowCount(), 0);
    }

    // Outside such a bracket a label change sends dataChanged; inside it, 100 of them become one
    // layoutChanged at the end. Unlike a reset, a layout change lets a view keep its expanded rows
    // and current index, which is checked for the army and unit 50.
    void manyChangesAreOneLayoutChangeThatKeepsTheView()
    {
        COobTree tree;
        CViewedTree viewed(tree);
        QtOobTreeModel model(viewed);
        QtOobTreeView view(&model, nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        COobNode* army = Add(tree, nullptr, "Army");
        std::vector<COobNode*> units;
        for (int i = 0; i < 100; ++i)
            units.push_back(Add(tree, army, "Unit"));
        tree.SetExpanded(army, true);
        tree.Select(units[50]);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        tree.BeginManyChanges();
        for (std::size_t i = 0; i < units.size(); ++i)
            tree.SetLabel(units[i], "Renamed " + std::to_string(i));
        tree.EndManyChanges();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(layout.count(), 1);
        QVERIFY(view.isExpanded(model.IndexOf(army)));
        QCOMPARE(view.currentIndex(), model.IndexOf(units[50]));
        QCOMPARE(model.IndexOf(units[7]).data().toString(), QStringLiteral("Renamed 7"));
    }

    // Expanded state runs both ways: SetExpanded on the tree opens or closes the view's row, and
    // expanding or collapsing in the view sets the node's state.
    void aViewFollowsExpandedStateAndSelection()
    {
        COobTree tree;
        CViewedTree viewed(tree);
        QtOobTreeModel model(viewed);
        QtOobTreeView view(&model, nullptr);
        QSignalSpy selection(&model, &QtOobTreeModel::CoreSelectionChanged);

        // Expanded nodes of a whole load show expanded, also inside a formation expanded later.
        tree.BeginBulkChange();
        COobNode* first = Add(tree, nullptr, "First");
        COobNode* inner = Add(tree, first, "Inner");
        Add(tree, inner, "Unit");
        COobNode* second = Add(tree, nullptr, "Second");
        Add(tree, second, "Unit");
        COobNode* deep = Add(tree, second, "Deep");
        Add(tree, deep, "Unit");
        tree.SetExpanded(first, true);
        tree.SetExpanded(inner, true);
        // Deep is marked expanded while its parent Second stays closed, so the view cannot show it
        // open yet.
        tree.SetExpanded(deep, true);
        tree.EndBulkChange();
        QVERIFY(view.isExpanded(model.IndexOf(first)));
        QVERIFY(view.isExpanded(model.IndexOf(inner)));
        QVERIFY(!view.isExpanded(model.IndexOf(second)));
        QVERIFY(!view.isExpanded(model.IndexOf(deep)));
        // Opening Second in the view must update the core node and also bring out the expanded
        // state stored for Deep beneath it.
        view.expand(model.IndexOf(second));
        QVERIFY(second->Expanded());
        QVERIFY(view.isExpanded(model.IndexOf(deep)));

        tree.SetExpanded(first, false);
        QVERIFY(!view.isExpanded(model.IndexOf(first)));
        // First is already closed here, so Inner is hidden, yet collapsing it still has to reach
        // the core node.
        view.collapse(model.IndexOf(inner));
        QVERIFY(!inner->Expanded());

        tree.Select(second);
        // The spy has listened since before the load, so the count also shows that loading,
        // expanding and collapsing sent no selection signal.
        QCOMPARE(selection.count(), 1);
        QCOMPARE(selection.at(0).at(0).value<QModelIndex>(), model.IndexOf(second));
    }

    void noToolTipsOrOtherRoles()
    {
        COobTree tree;
        CViewedTree viewed(tree);
        QtOobTreeModel model(viewed);
        Add(tree, nullptr, "Army");
        const QModelIndex a = model.index(0, 0);
        for (int role : {int(Qt::ToolTipRole), int(Qt::StatusTipRole), int(Qt::WhatsThisRole)})
            QVERIFY(!a.data(role).isValid());
    }

    // The dragged data carries row numbers from the top down. The unit is at 0/1/0: Army is row 0,
    // the second Corps row 1, the unit row 0. The two nodes labelled Corps show that a label would
    // not be enough.
    void aDraggedNodeTravelsAsItsPlaceInTheTree()
    {
        COobTree tree;
        CViewedTree viewed(tree);
        QtOobTreeModel model(viewed);
        COobNode* army = Add(tree, nullptr, "Army");
        Add(tree, army, "Corps");
        COobNode* second = Add(tree, army, "Corps");
        COobNode* unit = Add(tree, second, "Unit");
        // mimeData returns a new object that the caller must delete, hence the unique_ptr.
        std::unique_ptr<QMimeData> data(model.mimeData({model.IndexOf(unit)}));
        QVERIFY(data);
        QCOMPARE(model.NodeOf(data.get()), unit);
        QMimeData other;
        // The right path as plain text is still refused, since NodeOf accepts the model's own type
        // only.
        other.setText(QStringLiteral("0/1/0"));
        QCOMPARE(model.NodeOf(&other), nullptr);
        QMimeData outside;
        // The type is right, but Army has just rows 0 and 1, so row 7 leads to null.
        outside.setData(model.mimeTypes().front(), "0/7/0");
        QCOMPARE(model.NodeOf(&outside), nullptr); // a place the tree does not have
    }
};

// Creates the application object the views need and runs the private slots in turn.
QTEST_MAIN(OobTreeModelTest)
#include "OobTreeModelTest.moc"
