#pragma once
// The main window shown with the staged sample workspace opened through File > Load, as a user would open it.
#include "QtTestSupport.h"

#include "qt/MainWindow.h"
#include "shell/MainDlg.h"
#include "shell/WorkspacePropsDlg.h"

#include <QAction>
#include <QPushButton>

#include <memory>

struct CLoadedWindow
{
    CLoadedWindow()
    {
        QFile::remove(sample.Data() + QStringLiteral("recent.inf"));
        main = std::make_unique<CMainDlg>(port, sample.Executable());
        window = std::make_unique<QtMainWindow>(*main);
        main->AttachView(window.get());
        main->Open();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        port.answers = {MessageAnswer::Yes};
        port.files = {sample.Workspace()};
        WhenModal<CWorkspacePropsDlg>([](QtDialogView& view) { Control<QPushButton>(view, "Accept")->click(); });
        window->Menu().Find(QStringLiteral("File/Load"))->trigger();
        QVERIFY(main->Session().IsOpen());
        Activate();
    }
    ~CLoadedWindow()
    {
        if (main)
            main->AttachView(nullptr);
    }
    CLoadedWindow(const CLoadedWindow&) = delete;
    CLoadedWindow& operator=(const CLoadedWindow&) = delete;

    void Activate()
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // The first node in tree order with that label; none when there is none.
    const COobNode* Node(const std::string& label) const
    {
        const COobNode* found = nullptr;
        WalkSubtree(main->Session().Tree().Root(), [&](const COobNode* n, int) {
            if (!found && n->Label() == label)
                found = n;
        });
        return found;
    }

    CStagedSample sample;
    CScriptedQtPort port;
    std::unique_ptr<CMainDlg> main;
    std::unique_ptr<QtMainWindow> window;
};
