// The main window's idle time: 2 seconds after the last change or input, the recovery copy catches up with the tree.
#include "QtTestSupport.h"

#include "qt/IdleTimer.h"
#include "qt/MainWindow.h"
#include "qt/OobTreeView.h"
#include "session/RecoveryCopy.h"
#include "shell/MainDlg.h"

#include <QAction>
#include <QPushButton>

#include "qt/WorkspacePropsView.h"

#include <memory>

class RecoveryWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void theCopyIsWrittenTwoSecondsAfterTheLastChangeOrInput()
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
        const QTimer& timer = window.IdleTimer()->Timer();
        QCOMPARE(timer.interval(), 2000);

        QTest::qWait(600);
        main.Session().Select(main.Session().Tree().FirstRoot()->FirstChild());
        port.answers = {MessageAnswer::Yes};
        window.Menu().Find(QStringLiteral("Edit/Delete/This item"))->trigger();
        QCOMPARE(main.OobStatus(), std::string("*"));
        QVERIFY(timer.isActive());
        QVERIFY2(timer.remainingTime() > 1800, "the change starts the wait again");

        const QString copy = QString::fromStdString(RecoveryPathFor(main.DataFolder(), sample.Workspace()));
        QTest::qWait(1200);
        QTest::keyClick(window.TreeView(), Qt::Key_Down);
        QVERIFY2(timer.remainingTime() > 1800, "a key starts the wait again");
        QTest::qWait(1200);
        main.Session().Recovery()->Wait();
        QVERIFY2(!QFile::exists(copy), "2.4 s after the change, but 1.2 s after the key");

        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copy), 5000);
        main.Session().Recovery()->Wait();
        CRecoveryFile file;
        QVERIFY(ReadRecoveryFile(copy.toStdString(), file));
        std::string tree;
        main.Session().Oob()->AppendHeader(tree);
        main.Session().Oob()->WriteTree(tree, main.Session().Tree(), nullptr);
        QCOMPARE(file.text, tree);
        QVERIFY(!timer.isActive());
        main.AttachView(nullptr);
    }
};

QTEST_MAIN(RecoveryWindowTest)
#include "RecoveryWindowTest.moc"
