// The main window opens where and as large as the user left it, remembered in the DATA/ folder.
#include "QtTestSupport.h"

#include "qt/MainWindow.h"
#include "qt/QtSettingsPlace.h"
#include "shell/MainDlg.h"

#include <QDirIterator>

#include <memory>

// Runs the main window twice over one staged sample: the first run shrinks it and ends, the second
// must open at that same size. The size travels between them through the settings, which are
// flushed and looked for under the data folder in between.
class WindowPlaceTest : public QObject
{
    Q_OBJECT

private slots:
    void theWindowComesBackAsItWasLeft()
    {
        CStagedSample sample;
        // Comes before either window exists, so both runs use the same settings location.
        KeepQtSettingsIn(CStagedSample::Std(sample.Data()));
        CScriptedQtPort port;
        QSize left;
        {
            CMainDlg main(port, sample.Executable());
            QtMainWindow window(main);
            main.AttachView(&window);
            main.Open();
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Moves away from the opening size, say 800x600 to 760x570, so a second window that
            // merely opened at its default would fail the comparison.
            window.resize(window.width() - 40, window.height() - 30);
            QTRY_VERIFY(window.size() != QSize());
            left = window.size();
            window.hide();
            // The window is destroyed before the dialog, being declared later, so the dialog lets
            // go of it first.
            main.AttachView(nullptr);
        }
        // QSettings may hold changes in memory; the search below reads the files themselves.
        QSettings().sync();
        // Kept among the working files, nowhere else.
        bool inData = false;
        QDirIterator files(sample.Data(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            if (QFile file(files.next()); file.open(QIODevice::ReadOnly) && file.readAll().contains("Geometry"))
                inData = true;
        QVERIFY(inData);

        CMainDlg main(port, sample.Executable());
        QtMainWindow window(main);
        main.AttachView(&window);
        main.Open();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), left);
        window.hide();
        main.AttachView(nullptr);
    }
};

QTEST_MAIN(WindowPlaceTest)
#include "WindowPlaceTest.moc"
