// The views of "Find item" and "Get Data - options": every control, found by its object name, reaches its logic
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
#include "tools/FindItemDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTreeView>

#include <memory>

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
            QVERIFY(list && search && searchButton && gotoButton && view.findChild<QPushButton*>("Cancel"));
            QVERIFY(searchButton->isDefault());
            QVERIFY(!gotoButton->isEnabled());
            QCOMPARE(search->maxLength(), 50);
            QCOMPARE(view.focusWidget(), search);

            QTest::keyClicks(view.focusWidget(), QStringLiteral("Foot"));
            QCOMPARE(dlg.Search, std::string("Foot"));
            searchButton->click();
            QAbstractItemModel* rows = list->model();
            QCOMPARE(rows->rowCount(), 3);
            QCOMPARE(rows->index(2, 0).data().toString(), QStringLiteral("3rd Foot"));
            QVERIFY(!rows->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
            QCOMPARE(list->currentIndex().row(), 0);
            QVERIFY(gotoButton->isEnabled());

            // A click chooses the row; a search for nothing found empties the list and disables "Goto".
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(rows->index(1, 0)).center());
            QCOMPARE(dlg.Selected, 1);
            search->selectAll();
            QTest::keyClicks(search, QStringLiteral("Nobody"));
            searchButton->click();
            QCOMPARE(rows->rowCount(), 0);
            QCOMPARE(dlg.Selected, -1);
            QVERIFY(!gotoButton->isEnabled());
            search->selectAll();
            QTest::keyClicks(search, QStringLiteral("Foot"));
            searchButton->click();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(rows->index(1, 0)).center());
            gotoButton->click();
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
        main.Session().Open(std::move(request));
        main.UpdateControls();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        bool ran = false;
        WhenModal<CFindItemDlg>([&](QtDialogView& view) {
            ran = true;
            QTest::keyClicks(view.findChild<QLineEdit*>(QStringLiteral("Search")), QStringLiteral("Grey Rifles"));
            view.findChild<QPushButton*>(QStringLiteral("SearchButton"))->click();
            view.findChild<QPushButton*>(QStringLiteral("Goto"))->click();
        });
        QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_F));
        QVERIFY(ran);
        const QModelIndex current = window.TreeView()->currentIndex();
        QCOMPARE(current.data().toString(), QStringLiteral("Grey Rifles"));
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
            QCOMPARE(notFound->currentText(), QStringLiteral("Remove"));
            QCOMPARE(empty->currentText(), QStringLiteral("Remove"));
            QCOMPARE(output->currentText(), QStringLiteral("This OOB file"));
            QVERIFY(data->isReadOnly());
            QVERIFY(!otherEdit->isEnabled() && !otherBrowse->isEnabled());
            QVERIFY(!accept->isEnabled());

            port.files = {scenario};
            dataBrowse->click();
            QCOMPARE(port.requests.back().filter, std::string(CGetDataDlg::DataFilter));
            QCOMPARE(data->text(), QtText::FromPath(scenario));
            QVERIFY(accept->isEnabled());

            notFound->setCurrentIndex(1);
            empty->setCurrentIndex(1);
            QCOMPARE(dlg.Options(), unsigned(ZeroNotFound));

            output->setCurrentIndex(1);
            QVERIFY(otherEdit->isEnabled() && otherBrowse->isEnabled());
            QVERIFY(!accept->isEnabled());
            port.files = {other};
            otherBrowse->click();
            QVERIFY(port.requests.back().overwritePrompt);
            QCOMPARE(otherEdit->text(), QtText::FromPath(other));
            QVERIFY(accept->isEnabled());
            accept->click();
        });
        QCOMPARE(port.RunModal(dlg), DialogOk);
        QCOMPARE(dlg.Output, int(CGetDataDlg::OtherOob));
        QCOMPARE(dlg.OtherFile, other);
        QCOMPARE(dlg.DataFile, scenario);
    }
};

QTEST_MAIN(ReportViewsTest)
#include "ReportViewsTest.moc"
