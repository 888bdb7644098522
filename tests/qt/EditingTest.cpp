// The tree editing wiring of the main window: right-click menu, rename in place, keys, double click, and the
// views of "Add new list", "Save new template" and "Select template to add".
#include "LoadedWindow.h"
#include "QtTestSupport.h"

#include "catalogue/Catalogue.h"
#include "editing/SaveTemplateDlg.h"
#include "editing/SelectTemplateDlg.h"
#include "editors/AddListDlg.h"
#include "editors/EditUnitDlg.h"
#include "model/Item.h"
#include "model/NameLine.h"
#include "model/OobTree.h"
#include "qt/ClickableLabel.h"
#include "qt/MainWindow.h"
#include "qt/OobTreeModel.h"
#include "qt/OobTreeView.h"
#include "shell/MainDlg.h"
#include "shell/WorkspacePropsDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QDropEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include <memory>

// Sends keys, drags and menu requests to the tree of a shown main window and checks the result in
// three places: the session's tree, the Qt model over it and the window's labels and menu texts.
// Each test builds its own window on the sample, so changes and undo steps do not carry over.
// Dialog handlers are set up before the action that opens the dialog, as that call returns only
// after it closes. Rename results are waited for, since the in-place editor commits its text after
// the key press has returned.
class EditingTest : public QObject
{
    Q_OBJECT

    // The window with the sample workspace open.
    struct Shown : CLoadedWindow
    {
        // Selects the node and gives the tree the focus, as a click would.
        void Select(const std::string& label)
        {
            // Selecting goes through the session, not through the view, and the focus follows so
            // that keys sent afterwards arrive at the tree as they would after a click.
            main->Session().Select(Node(label));
            window->TreeView()->setFocus();
        }
    };

private slots:
    void contextMenuIsTheEditMenuBesideTheSelectedLabel()
    {
        Shown s;
        s.Select("Marshal Oren Vask");
        QtOobTreeView* tree = s.window->TreeView();
        const QModelIndex index = s.window->TreeModel()->IndexOf(s.Node("Marshal Oren Vask"));
        const QRect label = tree->LabelRect(index);
        // The menu belongs 20 pixels right of the label and level with its bottom edge. The point
        // is mapped to the screen because a popup's position is in global coordinates.
        const QPoint expected = tree->viewport()->mapToGlobal(QPoint(label.right() + 20, label.bottom()));
        QCOMPARE(s.window->ContextMenuPoint().value(), expected);
        // Beside the label's text, not beside the row's cell, which spans the whole column.
        const int textWidth = tree->fontMetrics().horizontalAdvance(index.data().toString());
        // The 20 pixels allow for the padding around the text. A rectangle of the whole cell would
        // be far wider and fail here.
        QVERIFY(label.width() >= textWidth && label.width() < textWidth + 20);
        // The menu's point still lies inside the cell, so it cannot have been worked out from the
        // cell's right edge.
        QVERIFY(label.right() + 20 < tree->visualRect(index).right());

        // A right click elsewhere does not move the selection.
        const QPoint elsewhere = tree->visualRect(s.window->TreeModel()->index(1, 0)).center();
        // The signal stands in for a right click on the second top-level row. The menu must still
        // open beside the selected label, not at the position passed here.
        emit tree->customContextMenuRequested(elsewhere);
        QMenu* edit = s.window->Menu().EditMenu();
        // The popup may appear only once the event loop has run, so its visibility is polled.
        QTRY_VERIFY(edit->isVisible());
        QCOMPARE(edit->pos(), expected);
        QCOMPARE(s.main->Session().Tree().Selected(), s.Node("Marshal Oren Vask"));
        edit->hide();
    }

    void theMenuKeyOpensTheEditMenuWhereverTheFocusIs()
    {
        Shown s;
        s.Select("Marshal Oren Vask");
        // The point is taken while the tree has the focus, to show below that moving the focus
        // away does not change it.
        const QPoint expected = s.window->ContextMenuPoint().value();
        s.window->setFocus(); // the window itself, not the tree
        // A keyboard context menu event carries a position too, here the window's top left corner.
        // The check on the menu's position shows that the selected label counts, not this point.
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), s.window->mapToGlobal(QPoint()));
        QApplication::sendEvent(s.window.get(), &key);
        QMenu* edit = s.window->Menu().EditMenu();
        QTRY_VERIFY(edit->isVisible());
        QCOMPARE(edit->pos(), expected);
        edit->hide();
    }

    // A drag of `from` held over the middle of `onto`'s row and dropped there; whether the view let it be dropped.
    static bool DragOnto(Shown& s, const std::string& from, const std::string& onto, Qt::KeyboardModifiers keys = {})
    {
        QtOobTreeView* view = s.window->TreeView();
        QtOobTreeModel* model = s.window->TreeModel();
        // Selecting the target opens the formations above it so that its row has a rectangle. The
        // earlier selection is then put back, so the drag starts from the state the test had set.
        const COobNode* selected = s.main->Session().Tree().Selected();
        s.main->Session().Select(s.Node(onto)); // shown, its formations opened
        s.main->Session().Select(const_cast<const COobNode*>(selected));
        // The caller owns what mimeData returns, and the drag events only borrow the pointer. The
        // unique_ptr therefore has to outlive all three events.
        std::unique_ptr<QMimeData> data(model->mimeData({model->IndexOf(s.Node(from))}));
        // The middle of a row means a drop onto the item; near its upper or lower edge a view may
        // read it as a drop between rows.
        const QPoint at = view->visualRect(model->IndexOf(s.Node(onto))).center();
        const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
        // Enter, move and drop are sent in the order in which Qt delivers them, all to the
        // viewport, whose coordinates the point is in.
        QDragEnterEvent enter(at, actions, data.get(), Qt::LeftButton, keys);
        QApplication::sendEvent(view->viewport(), &enter);
        QDragMoveEvent move(at, actions, data.get(), Qt::LeftButton, keys);
        QApplication::sendEvent(view->viewport(), &move);
        // The drop is sent even when the move was refused, so a refused case also proves that a
        // drop arriving anyway changes nothing.
        QDropEvent drop(QPointF(at), actions, data.get(), Qt::LeftButton, keys);
        QApplication::sendEvent(view->viewport(), &drop);
        // The answer is that of the move event, which is where the view says whether this row is a
        // valid target.
        return move.isAccepted();
    }

    void draggingMovesOrCopiesWhereTheRulesAllowAndUndoes()
    {
        Shown s;
        QtOobTreeView* view = s.window->TreeView();
        QCOMPARE(view->dragDropMode(), QAbstractItemView::DragDrop);
        // A closed formation opens after the drag has rested on it for 700 milliseconds.
        QCOMPARE(view->autoExpandDelay(), 700);

        // Onto a closed division: its first child.
        QVERIFY(!s.Node("2nd Division")->Expanded());
        QVERIFY(DragOnto(s, "Grey Rifles", "2nd Division"));
        QCOMPARE(s.Node("2nd Division")->FirstChild()->Label(), std::string("Grey Rifles"));
        // Grey Brigade had four children, and the move takes one away. A copy would have left
        // four.
        QCOMPARE(s.Node("Grey Brigade")->ChildCount(), 3);
        QCOMPARE(s.window->OobStatus()->text(), QStringLiteral("*"));
        QCOMPARE(s.window->Menu().Find(QStringLiteral("Edit/Undo"))->text(),
                 QStringLiteral("&Undo Move \"Grey Rifles\""));

        // With Ctrl: a copy, the brigade keeps its unit.
        QVERIFY(DragOnto(s, "3rd Foot", "Reserve Brigade", Qt::ControlModifier));
        QCOMPARE(s.Node("Reserve Brigade")->ChildCount(), 1);
        QCOMPARE(s.Node("Grey Brigade")->ChildCount(), 3);

        // Refused: a division into one of its own brigades changes nothing.
        QVERIFY(!DragOnto(s, "1st Division", "Red Brigade"));
        QCOMPARE(s.Node("1st Division")->Parent()->Label(), std::string("I Corps"));

        // Steps come back newest first: the first undo takes away the copy, the second returns
        // Grey Rifles. Two are enough only because the refused drop left no step of its own.
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(s.Node("Reserve Brigade")->ChildCount(), 0);
        QCOMPARE(s.Node("Grey Rifles")->Parent()->Label(), std::string("Grey Brigade"));
    }

    void renameInPlaceChangesTheItemsNameAsOneStep()
    {
        Shown s;
        s.Select("1st Foot");
        QtOobTreeView* tree = s.window->TreeView();
        QTest::keyClick(tree, Qt::Key_F2);
        // The view creates its in-place editor as a child of the viewport, so it can be found
        // there once F2 has started the edit.
        auto* editor = tree->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("1st Foot"));
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("First Foot"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor hands its text over once the key is handled.
        const COobNode* node = s.main->Session().Tree().Selected();
        // The node is taken from the selection, because a search for the old label would fail once
        // the rename is through.
        QVERIFY(node);
        QTRY_COMPARE(node->Item()->name, std::string("First Foot"));
        QCOMPARE(node->Label(), std::string("First Foot"));
        QCOMPARE(s.window->OobStatus()->text(), QStringLiteral("*"));
        // The undo text names the item by its old name, the one that undoing would bring back.
        QCOMPARE(s.window->Menu().Find(QStringLiteral("Edit/Undo"))->text(), QStringLiteral("&Undo Rename \"1st Foot\""));
    }

    void renameInPlaceShowsTheNameAsTheFileWillHoldIt()
    {
        // Blanks tidied as reading tidies them; a name past its line's room cut, with a message.
        struct Case
        {
            const char* label;
            QString typed;
            QString shown;
            bool cut;
        };
        // In the first case each double blank becomes one and the last blank goes, without a
        // message. In the second, 300 characters are typed and 254 - 4 - 8 = 242 are kept, and the
        // user is told.
        const Case cases[] = {
            {"First Army of Aldmark", QStringLiteral("Two  Blanks  Army "), QStringLiteral("Two Blanks Army"), false},
            {"Colonel Tam Reddick", QString(300, QLatin1Char('x')), QString(254 - 4 - 8, QLatin1Char('x')), true},
        };
        for (const Case& c : cases) {
            // Every case gets a fresh window, so a rename in one cannot affect the next.
            Shown s;
            s.Select(c.label);
            QtOobTreeView* tree = s.window->TreeView();
            const COobNode* node = s.Node(c.label);
            const QModelIndex index = s.window->TreeModel()->IndexOf(node);
            // Only messages that come after this count are the rename's own: one more if the name
            // was cut, none otherwise.
            const std::size_t before = s.port.messages.size();
            QTest::keyClick(tree, Qt::Key_F2);
            // The view deletes the editor some time after it closes. A QPointer turns null then
            // instead of dangling.
            QPointer<QLineEdit> editor = tree->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, c.typed);
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_COMPARE(node->Item()->name, c.shown.toStdString());
            QCOMPARE(index.data(Qt::DisplayRole).toString(), c.shown);
            QCOMPARE(s.port.messages.size(), before + (c.cut ? 1 : 0));
            // The message quotes the name as cut, not the text that was typed.
            if (c.cut)
                QCOMPARE(s.port.messages.back().text, NameCutText(c.shown.toStdString()));
        }
    }

    void renameInPlaceToBlankLeavesAFormationsLabel()
    {
        Shown s;
        s.Select("Horse Brigade");
        QtOobTreeView* tree = s.window->TreeView();
        const QModelIndex index = s.window->TreeModel()->IndexOf(s.Node("Horse Brigade"));
        QTest::keyClick(tree, Qt::Key_F2);
        QPointer<QLineEdit> editor = tree->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        // The old text is deleted and two blanks are typed, so the editor really hands over a
        // changed, blank text.
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, QStringLiteral("  "));
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor hands its text over before it closes (and is deleted later).
        QTRY_VERIFY(!editor || !editor->isVisible());
        // Work still queued runs now, so a rename that came late would be seen by the checks
        // below.
        QCoreApplication::processEvents();
        const COobNode* node = s.Node("Horse Brigade");
        QVERIFY(node);
        QCOMPARE(node->Item()->name, std::string("Horse Brigade"));
        QCOMPARE(index.data(Qt::DisplayRole).toString(), QStringLiteral("Horse Brigade"));
        QCOMPARE(s.window->OobStatus()->text(), QStringLiteral(" "));
        // Refusing the blank must not leave an undo step that does nothing.
        QVERIFY(!s.main->Session().CanUndo());
    }

    void keysReachTheirCommands()
    {
        Shown s;
        s.Select("2nd Foot");
        // The answer is queued before the key press, because the question is asked and answered
        // while Delete is being handled.
        s.port.answers = {MessageAnswer::Yes};
        QTest::keyClick(s.window->TreeView(), Qt::Key_Delete);
        QVERIFY(s.port.Asked("Do you want to delete \"2nd Foot\" ?"));
        QVERIFY(!s.Node("2nd Foot"));

        // The same deletion is undone, redone and undone again, so the unit is there once more for
        // the steps that follow.
        QTest::keyClick(s.window->TreeView(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(s.Node("2nd Foot"));
        QTest::keyClick(s.window->TreeView(), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(!s.Node("2nd Foot"));
        QTest::keyClick(s.window->TreeView(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(s.window->TreeView(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(s.Node("2nd Foot"));

        s.Select("1st Foot");
        QTest::keyClick(s.window->TreeView(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(s.window->MarkerCaption()->text(), QStringLiteral("Marked item [Copy]"));
        // Pasting with a unit selected puts the copy into the brigade around it, here as the child
        // at index 2.
        QTest::keyClick(s.window->TreeView(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(s.Node("Red Brigade")->ChildAt(2)->Label(), std::string("1st Foot"));
        s.Select("Grey Rifles");
        QTest::keyClick(s.window->TreeView(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(s.window->MarkerCaption()->text(), QStringLiteral("Marked item [Cut]"));
        s.Select("Reserve Brigade");
        // With Shift the paste goes inside the selected formation. Reserve Brigade was empty and
        // now holds one unit, and as the unit was cut, Grey Brigade is down to three.
        QTest::keyClick(s.window->TreeView(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(s.Node("Reserve Brigade")->ChildCount(), 1);
        QCOMPARE(s.Node("Grey Brigade")->ChildCount(), 3);

        s.Select("Grey Brigade");
        // Alt+Up swaps the brigade with the one above, from row 2 to 1, and Alt+Down brings it
        // back to 2.
        QTest::keyClick(s.window->TreeView(), Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(s.Node("Grey Brigade")->Row(), 1);
        QTest::keyClick(s.window->TreeView(), Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(s.Node("Grey Brigade")->Row(), 2);
    }

    void doubleClickOpensAndClosesAFormation()
    {
        Shown s;
        QtOobTreeView* tree = s.window->TreeView();
        const COobNode* army = s.main->Session().Tree().FirstRoot();
        const QModelIndex index = s.window->TreeModel()->IndexOf(army);
        // The starting state is read, not assumed, so the test holds whether the army is open or
        // closed at first.
        const bool was = army->Expanded();
        emit tree->doubleClicked(index);
        QCOMPARE(army->Expanded(), !was);
        // Session and view each keep an expanded state, and both have to follow the double click.
        QCOMPARE(tree->isExpanded(index), !was);
        emit tree->doubleClicked(index);
        QCOMPARE(army->Expanded(), was);
    }

    void anAddedItemsEditorOpensOverAWindowThatShowsTheChange()
    {
        Shown s;
        s.Select("1st Foot");
        QCOMPARE(s.window->OobStatus()->text(), QStringLiteral(" "));
        QString statusUnderTheEditor;
        // Two dialogs follow each other from one menu command: the list of what to add, then the
        // new unit's editor. Both handlers must be waiting before the command is triggered.
        WhenModal<CAddListDlg>([](QtDialogView& view) { Control<QPushButton>(view, "Accept")->click(); });
        WhenModal<CEditUnitDlg>([&](QtDialogView& view) {
            // The status is read while the editor is still open; after it closes, the text could
            // not show when the window was refreshed.
            statusUnderTheEditor = s.window->OobStatus()->text();
            Control<QPushButton>(view, "Cancel")->click();
        });
        s.window->Menu().Find(QStringLiteral("Edit/Add next/Unit"))->trigger();
        QCOMPARE(statusUnderTheEditor, QStringLiteral("*"));
    }

    void addListViewReturnsTheClickedRow()
    {
        CStagedSample sample;
        CCatalogue catalogue;
        // The file name is appended without a separator, so the data path has to end in one.
        QVERIFY(catalogue.LoadFile(CStagedSample::Std(sample.Data()) + "varnet.inf"));
        CScriptedQtPort port;
        // Both rounds click the same row and differ only in the button, which shows that Cancel
        // drops a choice already made.
        for (const char* button : {"Accept", "Cancel"}) {
            CAddListDlg dlg(catalogue, 4, 4, "", 0);
            WhenModal<CAddListDlg>([button](QtDialogView& view) {
                QCOMPARE(view.windowTitle(), QStringLiteral("Add new list"));
                auto* list = Control<QListWidget>(view, "List");
                QCOMPARE(list->count(), 4);
                // The first row is current at the start, so a result from the third row can only
                // come from the click below.
                QCOMPARE(list->currentRow(), 0);
                QVERIFY(!list->item(0)->icon().isNull());
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
                Control<QPushButton>(view, button)->click();
            });
            port.RunModal(dlg);
            // Accept returns the entry of the clicked row at index 2. After Cancel there is no
            // entry, and Chosen gives null.
            if (QLatin1String(button) == QLatin1String("Accept"))
                QCOMPARE(dlg.Chosen()->name, std::string("General"));
            else
                QVERIFY(!dlg.Chosen());
        }
    }

    void saveTemplateViewTakesSideAndName()
    {
        Shown s;
        const COobNode* red = s.Node("Red Brigade");
        CSaveTemplateDlg dlg(*s.main->Session().Catalogue(), s.main->Session().Tree(), *red);
        WhenModal<CSaveTemplateDlg>([](QtDialogView& view) {
            QCOMPARE(view.windowTitle(), QStringLiteral("Save new template"));
            QCOMPARE(Control<QComboBox>(view, "Country")->count(), 2);
            QCOMPARE(Control<QLineEdit>(view, "Type")->text(), QStringLiteral("Brigade"));
            QVERIFY(Control<QLineEdit>(view, "Cost")->isReadOnly());
            auto* name = Control<QLineEdit>(view, "Name");
            QCOMPARE(name->text(), QStringLiteral("Template : Red Brigade"));
            QCOMPARE(name->maxLength(), 50);
            // The second country and a new name are chosen in the view and read back from the
            // dialog's fields after it closes, as 1 and "Reds".
            Control<QComboBox>(view, "Country")->setCurrentIndex(1);
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("Reds"));
            Control<QPushButton>(view, "Accept")->click();
        });
        QCOMPARE(s.port.RunModal(dlg), DialogOk);
        QCOMPARE(dlg.Country, 1);
        QCOMPARE(dlg.Name, std::string("Reds"));
    }

    void selectTemplateViewFiltersAndReturnsTheChosenTemplate()
    {
        Shown s;
        CSelectTemplateDlg dlg(*s.main->Session().Catalogue());
        WhenModal<CSelectTemplateDlg>([](QtDialogView& view) {
            QCOMPARE(view.windowTitle(), QStringLiteral("Select template to add"));
            auto* list = Control<QListWidget>(view, "List");
            QCOMPARE(list->count(), 2);
            QCOMPARE(Control<QLineEdit>(view, "Cost")->text(), QStringLiteral("1910"));
            // The filter drops one of the two templates, and the cost has to follow the row that
            // is left, from 1910 to 400.
            Control<QComboBox>(view, "Country")->setCurrentIndex(2);
            QCOMPARE(list->count(), 1);
            QCOMPARE(list->item(0)->text(), QStringLiteral("Thessary dragoon squadron"));
            QCOMPARE(Control<QLineEdit>(view, "Cost")->text(), QStringLiteral("400"));
            // No template is of this type, so there is nothing to choose and Accept must leave the
            // dialog open.
            Control<QComboBox>(view, "Type")->setCurrentIndex(6);
            QCOMPARE(list->count(), 0);
            Control<QPushButton>(view, "Accept")->click();
            QVERIFY(view.isVisible());
            // The first entry of the type list lifts that filter. The template is listed again,
            // and the same button now closes the dialog with it.
            Control<QComboBox>(view, "Type")->setCurrentIndex(0);
            Control<QPushButton>(view, "Accept")->click();
        });
        QCOMPARE(s.port.RunModal(dlg), DialogOk);
        QCOMPARE(dlg.Chosen()->name, std::string("Thessary dragoon squadron"));
    }
};

QTEST_MAIN(EditingTest)
#include "EditingTest.moc"
