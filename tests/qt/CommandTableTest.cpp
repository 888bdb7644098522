// Every row of the command table is reached from its menu entry and from its tool button, and nothing in the menu
// bar is left without a row.
#include "QtTestSupport.h"

#include "qt/MainWindow.h"
#include "shell/CommandTable.h"
#include "shell/MainDlg.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <memory>
#include <set>
#include <vector>

class CommandTableTest : public QObject
{
    Q_OBJECT

    static void CollectEntries(const QMenu* menu, std::vector<QAction*>& out)
    {
        for (QAction* a : menu->actions()) {
            // Separators are no commands. An entry that opens a submenu is not collected itself;
            // its contents are, at any depth.
            if (a->isSeparator())
                continue;
            if (a->menu())
                CollectEntries(a->menu(), out);
            else
                out.push_back(a);
        }
    }

private slots:
    void everyRowIsReachedFromItsEntryAndItsButton()
    {
        CStagedSample sample;
        CScriptedQtPort port;
        CMainDlg main(port, sample.Executable());
        std::vector<const CCommand*> ran;
        // The callback notes the command's address instead of acting on it, so each row can be
        // matched by identity.
        QtMainWindow window(main, nullptr, [&ran](const CCommand& command) { ran.push_back(&command); });
        main.AttachView(&window);
        main.Open();

        std::set<int> places;
        for (const CCommand& command : MainCommands()) {
            const QString path = QString::fromStdString(PlainPath(command.path));
            QAction* entry = window.Menu().Find(path);
            QVERIFY2(entry, qPrintable(path));
            // Triggering a disabled action does nothing, so the entry is enabled whatever state
            // the window gave it.
            entry->setEnabled(true);
            ran.clear();
            entry->trigger();
            QVERIFY2(ran.size() == 1 && ran.front() == &command, qPrintable(path));
            // A negative place means the command has no tool button.
            if (command.tool.place < 0)
                continue;
            QVERIFY2(command.tool.place < ToolButtonCount() && places.insert(command.tool.place).second,
                     qPrintable(path + QStringLiteral(": a tool button place taken twice or beyond the row")));
            QToolButton* button = window.ToolButton(command.tool.place);
            QCOMPARE(button->objectName(), QString::fromLatin1(command.tool.name));
            QCOMPARE(button->toolTip(), QString::fromLatin1(command.tool.tip));
            button->setEnabled(true);
            ran.clear();
            button->click();
            QVERIFY2(ran.size() == 1 && ran.front() == &command, qPrintable(path));
        }
        // The places are distinct and within the row, so an equal count means that no button lacks
        // a command.
        QCOMPARE(static_cast<int>(places.size()), ToolButtonCount());

        // Every entry of the menus belongs to a row.
        std::vector<QAction*> entries;
        for (QAction* a : window.Menu().Bar()->actions()) {
            if (a->menu())
                CollectEntries(a->menu(), entries);
            else
                entries.push_back(a);
        }
        // Each row found an entry that ran that very row, so no two rows share one. Equal counts
        // therefore leave no entry over.
        QCOMPARE(entries.size(), MainCommands().size());
        // The window is declared after main and destroyed before it, so main must let go of the
        // view first.
        main.AttachView(nullptr);
    }
};

QTEST_MAIN(CommandTableTest)
#include "CommandTableTest.moc"
