// An installed editor (programs in <prefix>/bin/, the sample game in <prefix>/share/brondel/) on a user's first
// start: its working files go to the user's data folder, and the sample opens from the first recent entry.
// BRONDEL_INSTALLED_PREFIX names an installed tree (the package test unpacks the Debian package for it); without
// it the test lays out one of its own from the samples, as the install does.
#include "QtTestSupport.h"

#include "qt/MainWindow.h"
#include "qt/OobTreeModel.h"
#include "qt/WorkspacePropsView.h"
#include "shell/MainDlg.h"
#include "shell/WorkingFolder.h"

#include <QAction>
#include <QPushButton>

#include <cstdlib>
#include <memory>

class InstalledEditorTest : public QObject
{
    Q_OBJECT

    static std::string Std(const QString& s) { return CStagedSample::Std(s); }

private slots:
    void theSampleOpensFromTheRecentListOfAFirstStart()
    {
        QTemporaryDir dir;
        QString prefix = qEnvironmentVariable("BRONDEL_INSTALLED_PREFIX");
        if (prefix.isEmpty()) {
            prefix = dir.path() + QStringLiteral("/usr");
            const QString share = prefix + QStringLiteral("/share/brondel/");
            QVERIFY(QDir().mkpath(prefix + QStringLiteral("/bin")));
            QVERIFY(QDir().mkpath(share));
            const QDir samples(QStringLiteral(BRONDEL_SAMPLES));
            for (const QString& name : samples.entryList(QDir::Files))
                if (!name.endsWith(QStringLiteral(".md")))
                    QVERIFY(QFile::copy(samples.filePath(name), share + name));
            QFile recent(share + QStringLiteral("recent.inf"));
            QVERIFY(recent.open(QIODevice::WriteOnly));
            recent.write("Sorrow Hills campaign|DATA/varnet.txt|\n</R>\n");
        }
        const std::string bin = Std(prefix) + "/bin/";
        const std::string home = Std(dir.path()) + "/home";
        QVERIFY(QDir().mkpath(QString::fromStdString(home)));

        const std::string working = PrepareWorkingFolder(bin, nullptr, home);
        QCOMPARE(working, home + "/.local/share/brondel/");

        CScriptedQtPort port;
        CMainDlg main(port, working + "brondel");
        QtMainWindow window(main);
        main.AttachView(&window);
        main.Open();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(main.DataFolder(), working + "DATA/");
        QCOMPARE(window.Menu().Recent(0)->text(), QStringLiteral("varnet.txt"));

        port.answers = {MessageAnswer::Yes};
        WhenModal(QStringLiteral("WorkspaceProps"), [](QtDialogView& view) {
            static_cast<QtWorkspacePropsView&>(view).AcceptButton()->click();
        });
        window.Menu().Recent(0)->trigger();
        QCOMPARE(port.messages.size(), std::size_t(1)); // the load question, and no complaint about a file
        QCOMPARE(window.TreeModel()->rowCount(), 2);
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Brondel - Varnet Edition - Sorrow Hills campaign for The Varnet Wars"));
        QCOMPARE(main.OobStatus(), std::string(" "));
        main.AttachView(nullptr);
    }
};

QTEST_MAIN(InstalledEditorTest)
#include "InstalledEditorTest.moc"
