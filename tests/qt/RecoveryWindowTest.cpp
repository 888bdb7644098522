// The main window's idle time: the recovery copy catches up with the tree 2 seconds after the last change or key,
// however the pointer moves meanwhile.
#include "QtTestSupport.h"

#include "qt/IdleTimer.h"
#include "qt/MainWindow.h"
#include "qt/OobTreeView.h"
#include "session/RecoveryCopy.h"
#include "shell/MainDlg.h"

#include <QAction>
#include <QElapsedTimer>
#include <QPushButton>

#include "qt/WorkspacePropsView.h"

#include <memory>

class RecoveryWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void theCopyIsWrittenTwoSecondsAfterTheLastKeyWhateverThePointerDoes()
    {
        CStagedSample sample;
        {
            QFile recent(sample.Data() + QStringLiteral("recent.inf"));
            QVERIFY(recent.open(QIODevice::WriteOnly));
            recent.write(QByteArray::fromStdString("Sorrow Hills campaign|" + sample.Workspace() + "|\n</R>\n"));
        }
        CScriptedQtPort port;
        CMainDlg main(port, sample.Executable());
        QtMainWindow window(main);
        main.AttachView(&window);
        main.Open();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();

        port.answers = {MessageAnswer::Yes};
        WhenModal(QStringLiteral("WorkspaceProps"), [](QtDialogView& view) {
            static_cast<QtWorkspacePropsView&>(view).AcceptButton()->click();
        });
        window.Menu().Recent(0)->trigger();
        QVERIFY(main.Session().IsOpen());
        QVERIFY(window.IdleTimer()->Timer().isActive());

        main.Session().Select(main.Session().Tree().FirstRoot()->FirstChild());
        port.answers = {MessageAnswer::Yes};
        window.Menu().Find(QStringLiteral("Edit/Delete/This item"))->trigger();
        QCOMPARE(main.OobStatus(), std::string("*"));
        QElapsedTimer since;
        since.start();
        const QString copy = QString::fromStdString(main.Recovery().PathOf(sample.Workspace()));
        // A key soon after the change puts the copy off; the pointer moving all the while does not.
        QTest::qWait(500);
        QTest::keyClick(window.TreeView(), Qt::Key_Down);
        bool moved = false;
        // Pointer moves that put the copy off would leave it to the 10 s limit after the change; a loaded machine
        // may take a while longer than the 2 s, so only that limit is waited for.
        while (!QFile::exists(copy) && since.elapsed() < 9000) {
            QTest::mouseMove(window.TreeView(), moved ? QPoint(20, 20) : QPoint(40, 30));
            moved = !moved;
            QTest::qWait(100);
            if (since.elapsed() < 2300)
                QVERIFY2(!QFile::exists(copy), "not before 2 s after the key");
        }
        QVERIFY2(QFile::exists(copy), "written while the pointer kept moving");
        QVERIFY2(since.elapsed() < 9000, "after the key's 2 s, well before the 10 s limit");
        main.Recovery().Wait();
        CRecoveryFile file;
        QVERIFY(ReadRecoveryFile(copy.toStdString(), file));
        std::string tree;
        main.Session().Oob()->AppendHeader(tree);
        main.Session().Oob()->WriteTree(tree, main.Session().Tree(), nullptr);
        QCOMPARE(file.text, tree);
        main.AttachView(nullptr);
    }
};

QTEST_MAIN(RecoveryWindowTest)
#include "RecoveryWindowTest.moc"
