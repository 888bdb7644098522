// The views of "Find item", "Get Data - options" and "Update from spreadsheet": every control, found by its object name, reaches its logic
// object, and each redraw shows the logic's fields.
#include "QtTestSupport.h"

#include "catalogue/Catalogue.h"
#include "model/GameData.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"
#include "qt/MainWindow.h"
#include "qt/OobTreeModel.h"
#include "qt/OobTreeView.h"
#include "qt/QtText.h"
#include "session/Session.h"
#include "shell/MainDlg.h"
#include "reports/GetDataDlg.h"
#include "reports/UpdateSpreadsheetDlg.h"
#include "tools/FindItemDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTreeView>

#include <memory>

// Runs dialog logic objects through a port and works their real views from inside the modal loop.
// Each test builds the logic object, arms WhenModal with the steps to take, then calls RunModal,
// or presses the shortcut that opens the view, which blocks until those steps have closed it.
// Inside, widgets are driven by keys and clicks while the logic's fields are read directly, so
// both directions of the link are checked. A check that fails inside the steps only leaves the
// lambda; WhenModal then cancels the view, so the run still ends.
class ReportViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void findItemSearchesAndGoes()
    {
        CStagedSample sample;
        CCatalogue catalogue;
        QVERIFY(catalogue.LoadFile(CStagedSample::Std(sample.Data()) + "varnet.inf"));
        COrderOfBattle oob;
        // Set before LoadFile, which reads the tree with this catalogue at hand.
        oob.catalogue = &catalogue;
        COobTree tree;
        QCOMPARE(oob.LoadFile(CStagedSample::Std(sample.Data()) + "varnet.oob", tree), COrderOfBattle::Loaded);
        CScriptedQtPort port;
        CFindItemDlg dlg(tree);

        WhenModal<CFindItemDlg>([&](QtDialogView& view) {
            QCOMPARE(view.windowTitle(), QStringLiteral("Find item"));
            auto* list = view.findChild<QListView*>(QStringLiteral("PossibleChoices"));
            auto* search = view.findChild<QLineEdit*>(QStringLiteral("Search"));
            auto* searchButton = view.findChild<QPushButton*>(QStringLiteral("SearchButton"));
            auto* gotoButton = view.findChild<QPushButton*>(QStringLiteral("Goto"));
            // Stops here when a control is missing, before any of the pointers is used.
            QVERIFY(list && search && searchButton && gotoButton && view.findChild<QPushButton*>("Cancel"));
            QVERIFY(searchButton->isDefault());
            QVERIFY(!gotoButton->isEnabled());
            QCOMPARE(search->maxLength(), 50);
            QCOMPARE(view.focusWidget(), search);

            // Typed into whatever has the focus, so this also shows that a user can start typing
            // at once.
            QTest::keyClicks(view.focusWidget(), QStringLiteral("Foot"));
            // The logic's field follows the typing; no button has been pressed yet.
            QCOMPARE(dlg.Search, std::string("Foot"));
            searchButton->click();
            // Kept through all the searches below, so the view must refill this one model and not
            // replace it.
            QAbstractItemModel* rows = list->model();
            QCOMPARE(rows->rowCount(), 3);
            // A row reads as the label followed by its place in the tree in brackets, which tells
            // items of the same name apart.
            QVERIFY(rows->index(2, 0).data().toString().startsWith(QStringLiteral("3rd Foot  (First Army of Aldmark > ")));
            QVERIFY(!rows->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
            // The first match is chosen without a click, which is why "Goto" is enabled right
            // away.
            QCOMPARE(list->currentIndex().row(), 0);
            QVERIFY(gotoButton->isEnabled());

            // A click chooses the row; a search for nothing found empties the list and disables "Goto".
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(rows->index(1, 0)).center());
            QCOMPARE(dlg.Selected, 1);
            // With everything selected the typing replaces the old text; otherwise the search
            // would be for "FootNobody".
            search->selectAll();
            QTest::keyClicks(search, QStringLiteral("Nobody"));
            searchButton->click();
            // The one row is a notice and not a result: it has no flags, so it cannot be selected,
            // and Selected is -1.
            QCOMPARE(rows->rowCount(), 1);
            QCOMPARE(rows->index(0, 0).data().toString(), QStringLiteral("Nothing found"));
            QCOMPARE(rows->flags(rows->index(0, 0)), Qt::NoItemFlags);
            QCOMPARE(dlg.Selected, -1);
            QVERIFY(!gotoButton->isEnabled());
            // Without "Match case" (on when the dialog opens) letters match in either case.
            auto* matchCase = view.findChild<QCheckBox*>(QStringLiteral("MatchCase"));
            QVERIFY(matchCase && matchCase->isChecked());
            matchCase->click();
            QVERIFY(!dlg.MatchCase);
            search->selectAll();
            // The odd capitals match none of the labels as written, so the same three rows can
            // only come from ignoring the case.
            QTest::keyClicks(search, QStringLiteral("fOOT"));
            searchButton->click();
            QCOMPARE(rows->rowCount(), 3);
            // Enter on a result is Goto.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(rows->index(1, 0)).center());
            QTest::keyClick(list, Qt::Key_Return);
        });
        QCOMPARE(port.RunModal(dlg), DialogOk);
        QVERIFY(dlg.Chosen());
        // The second click on row 1 decides the result, so it is the second of the three matches.
        QCOMPARE(dlg.Chosen()->Label(), std::string("2nd Foot"));
    }

    // Typing lists the matches after a short pause, Down goes into them and Enter there is Goto; Enter in the
    // text still searches (the default button).
    void findListsAsYouTypeAndDownEnterGoesToTheMatch()
    {
        CSampleGame game;
        CScriptedQtPort port;
        CFindItemDlg dlg(game.tree);
        WhenModal<CFindItemDlg>([&](QtDialogView& view) {
            auto* list = view.findChild<QListView*>(QStringLiteral("PossibleChoices"));
            auto* search = view.findChild<QLineEdit*>(QStringLiteral("Search"));
            QTest::keyClicks(search, QStringLiteral("Foot"));
            // Nothing presses "Search" here. The check is repeated while events run, until the
            // pause after the typing is over and the list has filled.
            QTRY_COMPARE(list->model()->rowCount(), 3);
            // Filling the list must not take the focus, or further typing would go astray.
            QCOMPARE(view.focusWidget(), search);
            // The first Down only moves the focus from the text into the list, where row 0 is
            // current. The second one moves to row 1, "2nd Foot", and Enter takes it.
            QTest::keyClick(search, Qt::Key_Down);
            QCOMPARE(view.focusWidget(), list);
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
        });
        QCOMPARE(port.RunModal(dlg), DialogOk);
        QVERIFY(dlg.Chosen());
        QCOMPARE(dlg.Chosen()->Label(), std::string("2nd Foot"));
    }

    void ctrlFFindsAndGoToSelectsAndShowsTheNode()
    {
        CStagedSample sample;
        CScriptedQtPort port;
        CMainDlg main(port, sample.Executable());
        QtMainWindow window(main);
        main.AttachView(&window);
        main.Open();
        COpenRequest request;
        request.workspace = std::make_unique<CWorkspace>();
        QVERIFY(request.workspace->LoadFile(sample.Workspace()));
        // The request owns the workspace and is moved into the session, so it is not used again
        // afterwards.
        main.Session().Open(std::move(request));
        // The session was opened directly and not through the window's menu, so the controls are
        // brought up to date by hand.
        main.UpdateControls();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        // A shortcut only fires in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Tells whether the dialog came up at all: if the shortcut did nothing, keySequence would
        // return at once and the steps would never run.
        bool ran = false;
        WhenModal<CFindItemDlg>([&](QtDialogView& view) {
            ran = true;
            QTest::keyClicks(view.findChild<QLineEdit*>(QStringLiteral("Search")), QStringLiteral("Grey Rifles"));
            view.findChild<QPushButton*>(QStringLiteral("SearchButton"))->click();
            view.findChild<QPushButton*>(QStringLiteral("Goto"))->click();
        });
        // Returns only after the dialog has closed, so the tree's current row can be checked right
        // below.
        QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_F));
        QVERIFY(ran);
        const QModelIndex current = window.TreeView()->currentIndex();
        QCOMPARE(current.data().toString(), QStringLiteral("Grey Rifles"));
        // Every ancestor must be expanded; a single collapsed one would hide the node.
        for (QModelIndex p = current.parent(); p.isValid(); p = p.parent())
            QVERIFY(window.TreeView()->isExpanded(p));
        main.AttachView(nullptr);
    }

    void getDataOptionsReachTheLogic()
    {
        CStagedSample sample;
        CScriptedQtPort port;
        CGetDataDlg dlg(port, sample.Folder());
        const std::string scenario = CStagedSample::Std(sample.Data()) + "sorrow-hills.scn";
        const std::string other = CStagedSample::Std(sample.Data()) + "after.oob";

        WhenModal<CGetDataDlg>([&](QtDialogView& view) {
            QCOMPARE(view.windowTitle(), QStringLiteral("Get Data - options"));
            auto* data = view.findChild<QLineEdit*>(QStringLiteral("DataFile"));
            auto* dataBrowse = view.findChild<QPushButton*>(QStringLiteral("DataFileBrowse"));
            auto* notFound = view.findChild<QComboBox*>(QStringLiteral("NotExistingEntries"));
            auto* empty = view.findChild<QComboBox*>(QStringLiteral("EmptyStructures"));
            auto* output = view.findChild<QComboBox*>(QStringLiteral("OutputTo"));
            auto* otherEdit = view.findChild<QLineEdit*>(QStringLiteral("OtherFile"));
            auto* otherBrowse = view.findChild<QPushButton*>(QStringLiteral("OtherFileBrowse"));
            auto* accept = view.findChild<QPushButton*>(QStringLiteral("Accept"));
            QVERIFY(data && dataBrowse && notFound && empty && output && otherEdit && otherBrowse && accept &&
                    view.findChild<QPushButton*>(QStringLiteral("Cancel")));
            QCOMPARE(notFound->count(), 3);
            QCOMPARE(notFound->itemText(1), QStringLiteral("Set strength to 0"));
            // The choices the dialog starts with: both kinds of entry are removed and the result
            // goes to this OOB file. That is why the controls for another file are disabled.
            QCOMPARE(notFound->currentText(), QStringLiteral("Remove"));
            QCOMPARE(empty->currentText(), QStringLiteral("Remove"));
            QCOMPARE(output->currentText(), QStringLiteral("This OOB file"));
            QVERIFY(data->isReadOnly());
            QVERIFY(!otherEdit->isEnabled() && !otherBrowse->isEnabled());
            // No data file has been chosen yet, and without one the dialog cannot be accepted.
            QVERIFY(!accept->isEnabled());

            // Scripted before the click, because the button asks the port for a file while the
            // click is still being handled.
            port.files = {scenario};
            dataBrowse->click();
            QCOMPARE(port.requests.back().filter, std::string(CGetDataDlg::DataFilter));
            QCOMPARE(data->text(), QtText::FromPath(scenario));
            QVERIFY(accept->isEnabled());

            notFound->setCurrentIndex(1);
            empty->setCurrentIndex(1);
            // With both boxes on their second choice only the bit for entries not found is set;
            // keeping empty structures adds none.
            QCOMPARE(dlg.Options(), unsigned(ZeroNotFound));

            output->setCurrentIndex(1);
            QVERIFY(otherEdit->isEnabled() && otherBrowse->isEnabled());
            // Sending the output to another file takes "Accept" away again until that file is
            // named, although the data file is already set.
            QVERIFY(!accept->isEnabled());
            port.files = {other};
            otherBrowse->click();
            // The other file will be written to, so its dialog must warn before an existing one is
            // replaced.
            QVERIFY(port.requests.back().overwritePrompt);
            QCOMPARE(otherEdit->text(), QtText::FromPath(other));
            QVERIFY(accept->isEnabled());
            accept->click();
        });
        QCOMPARE(port.RunModal(dlg), DialogOk);
        // Read after the view has closed: the choices stay in the logic object for the caller.
        QCOMPARE(dlg.Output, int(CGetDataDlg::OtherOob));
        QCOMPARE(dlg.OtherFile, other);
        QCOMPARE(dlg.DataFile, scenario);
    }

    void updateFromSpreadsheetListsTheUpdateAndAnswers()
    {
        // The bytes c3 a9 are an accented e in UTF-8 and must show as that one letter in the list.
        const std::vector<std::string> changes = {"1.2. I Corps: name \"I Corps\" -> \"Caf\xc3\xa9 Corps\""};
        const std::vector<std::string> skipped = {"row 3 (9.): no such outline",
                                                  "row 4 (1.1.): name differs (the item is named \"Vask\")"};
        // The same update is answered once with each button, and RunModal must tell the two apart.
        for (const bool yes : {true, false}) {
            CScriptedQtPort port;
            CUpdateSpreadsheetDlg dlg("1 item changes, 2 rows skipped", changes, skipped);
            WhenModal<CUpdateSpreadsheetDlg>([&](QtDialogView& view) {
                QCOMPARE(view.windowTitle(), QStringLiteral("Update from spreadsheet"));
                auto* summary = view.findChild<QLabel*>(QStringLiteral("Summary"));
                // Inside the steps these names hide the vectors of the same names outside, so the
                // checks below read the widgets.
                auto* changes = view.findChild<QListView*>(QStringLiteral("Changes"));
                auto* skipped = view.findChild<QListView*>(QStringLiteral("Skipped"));
                auto* accept = view.findChild<QPushButton*>(QStringLiteral("Accept"));
                auto* cancel = view.findChild<QPushButton*>(QStringLiteral("Cancel"));
                QVERIFY(summary && changes && skipped && accept && cancel);
                // Compared without access key marks, so the check holds whether or not the label's
                // text carries one.
                QCOMPARE(Unkeyed(summary->text()), QStringLiteral("1 item changes, 2 rows skipped"));
                QCOMPARE(changes->model()->rowCount(), 1);
                QCOMPARE(changes->model()->index(0, 0).data().toString(),
                         QString::fromUtf8("1.2. I Corps: name \"I Corps\" -> \"Caf\u00e9 Corps\""));
                QCOMPARE(skipped->model()->rowCount(), 2);
                QCOMPARE(skipped->model()->index(1, 0).data().toString(),
                         QStringLiteral("row 4 (1.1.): name differs (the item is named \"Vask\")"));
                // Skipped rows do not bar the update as long as something changes.
                QVERIFY(accept->isEnabled());
                (yes ? accept : cancel)->click();
            });
            QCOMPARE(port.RunModal(dlg), yes ? DialogOk : DialogCancel);
        }
        // With nothing to change only Cancel answers.
        CScriptedQtPort port;
        // The list of changes is empty, so there is nothing to apply, whatever was skipped.
        CUpdateSpreadsheetDlg dlg("0 items change, 2 rows skipped", {}, skipped);
        WhenModal<CUpdateSpreadsheetDlg>([&](QtDialogView& view) {
            auto* accept = view.findChild<QPushButton*>(QStringLiteral("Accept"));
            QVERIFY(accept && !accept->isEnabled());
            view.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        });
        QCOMPARE(port.RunModal(dlg), DialogCancel);
    }

    // Enter must not apply an update that leaves rows out unnoticed: with skipped rows the default
    // button is "Cancel", without them it is "Accept".
    void updateFromSpreadsheetEnterAppliesOnlyWithoutSkippedRows()
    {
        const std::vector<std::string> changes = {"1.2.2.2.2. 1st Foot: strength 10 -> 12"};
        const std::vector<std::string> notes = {"row 4 (1.2.): name read as a number by the spreadsheet"};
        for (const bool skippedRows : {true, false}) {
            CScriptedQtPort port;
            // The summary stays the same in both rounds; what decides the default button is the
            // list of skipped rows.
            CUpdateSpreadsheetDlg dlg("1 item changes, 1 row skipped", changes,
                                      skippedRows ? std::vector<std::string>{"row 3 (9.): no such outline"}
                                                  : std::vector<std::string>{},
                                      notes);
            WhenModal<CUpdateSpreadsheetDlg>([&](QtDialogView& view) {
                auto* accept = view.findChild<QPushButton*>(QStringLiteral("Accept"));
                auto* cancel = view.findChild<QPushButton*>(QStringLiteral("Cancel"));
                auto* list = view.findChild<QListView*>(QStringLiteral("Notes"));
                QVERIFY(accept && cancel && list);
                // The notes are shown in both rounds and do not change the default button.
                QVERIFY(list->isVisible());
                QCOMPARE(list->model()->index(0, 0).data().toString(), QString::fromStdString(notes[0]));
                // Only the default moves: with skipped rows the update can still be applied by
                // choosing the button itself.
                QVERIFY(accept->isEnabled());
                QCOMPARE(accept->isDefault(), !skippedRows);
                QCOMPARE(cancel->isDefault(), skippedRows);
                // Sent to the view and not to a button, so it is the default button that answers.
                QTest::keyClick(&view, Qt::Key_Return);
            });
            QCOMPARE(port.RunModal(dlg), skippedRows ? DialogCancel : DialogOk);
        }
    }
};

QTEST_MAIN(ReportViewsTest)
#include "ReportViewsTest.moc"
