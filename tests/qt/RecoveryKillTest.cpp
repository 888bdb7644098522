// The editor killed with SIGKILL after an edit: at its next start it offers the recovery copy, and Yes brings back
// the tree it had. The edited run is this test program started again as a child ("--edit-then-wait <folder>"),
// which runs the main window over the staged folder, edits through its menu, waits until its idle time wrote the
// copy, writes the tree's text beside it and waits to be killed. A test program only: the editor has no such seam.
#include "QtTestSupport.h"

#include "qt/MainWindow.h"
#include "qt/WorkspacePropsView.h"
#include "session/RecoveryCopy.h"
#include "shell/MainDlg.h"

#include <QAction>
#include <QProcess>
#include <QPushButton>

#include <cstdio>
#include <cstring>
#include <string>

#ifndef _WIN32
#include <csignal>
#include <sys/types.h>

namespace
{
// The test passes this word to the child and main looks for it there, so both sides share the one
// constant.
const char* const ChildMode = "--edit-then-wait";

// The order of battle as text, header first. Both runs build it here, so their trees can be
// compared as strings. A session must be open, as Oob() is used unchecked.
std::string TreeText(const CSession& session)
{
    std::string text;
    session.Oob()->AppendHeader(text);
    session.Oob()->WriteTree(text, session.Tree(), nullptr);
    return text;
}

// Lists the staged workspace as the one recent entry, which the child then opens with Recent(0).
// It must be written before the main window opens.
void WriteRecent(const CStagedSample& sample)
{
    QFile recent(sample.Data() + QStringLiteral("recent.inf"));
    if (recent.open(QIODevice::WriteOnly))
        recent.write(QByteArray::fromStdString("Sorrow Hills campaign|" + sample.Workspace() + "|\n</R>\n"));
}

// The edited run: never returns; the test kills it.
int EditThenWait(int argc, char** argv, const std::string& folder)
{
    QApplication application(argc, argv);
    CScriptedQtPort port;
    CMainDlg main(port, folder + "brondel");
    QtMainWindow window(main);
    main.AttachView(&window);
    main.Open();
    window.show();
    // Assigning replaces the whole queue, so no unused answer is left over for a later box.
    port.answers = {MessageAnswer::Yes};
    // Armed before the trigger, which does not return until the properties view is closed.
    WhenModal(QStringLiteral("WorkspaceProps"), [](QtDialogView& view) {
        static_cast<QtWorkspacePropsView&>(view).AcceptButton()->click();
    });
    window.Menu().Recent(0)->trigger();
    // Each early return ends the child before it says "ready", which makes the test fail with the
    // child gone instead of waiting on it.
    if (!main.Session().IsOpen())
        return 2;
    for (int i = 0; i < 2; ++i) {
        // Selected anew in each round, because the node selected before has just been deleted.
        main.Session().Select(main.Session().Tree().FirstRoot()->FirstChild());
        port.answers = {MessageAnswer::Yes};
        window.Menu().Find(QStringLiteral("Edit/Delete/This item"))->trigger();
    }
    const std::string copy = main.Recovery().PathOf(main.Session().Workspace()->name);
    // qWait keeps the event loop running, so the window's idle timer can fire; a plain sleep would
    // hold it up. The wait gives up after about 20 seconds.
    for (int waited = 0; !QFile::exists(QString::fromStdString(copy)); waited += 20) {
        if (waited > 20000)
            return 3;
        QTest::qWait(20);
    }
    // That the file exists does not yet say that its writing is finished.
    main.Recovery().Wait();
    QFile before(QString::fromStdString(folder + "before-kill.oob"));
    if (!before.open(QIODevice::WriteOnly) || before.write(QByteArray::fromStdString(TreeText(main.Session()))) < 0)
        return 4;
    // Closed before "ready" is printed, so the test finds the whole text on disk.
    before.close();
    std::puts("ready");
    // Standard output is a pipe here and so is buffered in blocks; unflushed, the word would stay
    // in this process.
    std::fflush(stdout);
    // Stays in the event loop for good, so no destructor or normal shutdown runs before the kill.
    for (;;)
        QTest::qWait(1000);
}
} // namespace

// Plays both ends of the crash: it starts and kills the child, then opens a second editor in this
// process over the same staged folder and compares the two trees.
class RecoveryKillTest : public QObject
{
    Q_OBJECT

private slots:
    void aKilledEditorsTreeIsRecoveredAtTheNextStart()
    {
        CStagedSample sample;
        WriteRecent(sample);
        QProcess child;
        // The child's errors go to the test's own error output, while its standard output stays
        // readable for the "ready" below.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(ChildMode), QString::fromStdString(sample.Folder())});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        // Output may come in pieces, so it is gathered. The loop ends on "ready", when the child
        // exits, or after 30 seconds of silence, which is longer than the child's own 20 second
        // limit.
        while (!said.contains("ready") && child.state() == QProcess::Running && child.waitForReadyRead(30000))
            said += child.readAllStandardOutput();
        QVERIFY2(said.contains("ready"), said.constData());
        QCOMPARE(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
        QVERIFY(child.waitForFinished());
        // Ended by the signal, not by one of the child's own return codes.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        QFile beforeFile(QString::fromStdString(sample.Folder() + "before-kill.oob"));
        QVERIFY(beforeFile.open(QIODevice::ReadOnly));
        const std::string before = beforeFile.readAll().toStdString();

        CScriptedQtPort port;
        // Queued before Open, which asks about the recovery while it runs.
        port.answers = {MessageAnswer::Yes};
        CMainDlg main(port, sample.Executable());
        QtMainWindow window(main);
        main.AttachView(&window);
        main.Open();
        QCOMPARE(port.messages.size(), std::size_t(1));
        QCOMPARE(port.messages[0].caption, std::string("Recover"));
        // Only the start of the text is compared, since the time that follows differs from run to
        // run.
        const std::string asked = "Changes to " + CStagedSample::Std(sample.Data()) + "varnet.oob" +
                                  " were not saved when Brondel ended at ";
        QCOMPARE(port.messages[0].text.substr(0, asked.size()), asked);
        QVERIFY(main.Session().IsOpen());
        QCOMPARE(TreeText(main.Session()), before);
        QFile onDisk(sample.Data() + QStringLiteral("varnet.oob"));
        QVERIFY(onDisk.open(QIODevice::ReadOnly));
        // The file on disk must differ from the child's tree, or the comparison above could pass
        // by just loading that file.
        QVERIFY2(onDisk.readAll().toStdString() != before, "the edits were never saved");
        // The recovered tree counts as changed and unsaved, yet brings no undo steps from the run
        // that was killed.
        QCOMPARE(main.OobStatus(), std::string("*"));
        QVERIFY(!main.Session().CanUndo());
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Brondel - Varnet Edition - Sorrow Hills campaign for The Varnet Wars"));
        // The window is declared after main and so is destroyed first; main lets go of it before
        // that.
        main.AttachView(nullptr);
    }
};

int main(int argc, char** argv)
{
    // Checked before the application is made, because the child makes its own and a process may
    // hold only one.
    if (argc == 3 && std::strcmp(argv[1], ChildMode) == 0)
        return EditThenWait(argc, argv, argv[2]);
    QApplication application(argc, argv);
    RecoveryKillTest test;
    return QTest::qExec(&test, argc, argv);
}

#else
// Without SIGKILL there is nothing to run, so on Windows the program just succeeds.
int main()
{
    return 0;
}
#endif

#include "RecoveryKillTest.moc"
