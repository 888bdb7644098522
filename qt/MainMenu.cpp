/*
 * Builds a menu bar from the rows of MainCommands(), splitting each path at '/' into menus and a
 * last part for the entry. A menu is made when a path first names it and kept in `menus`, so later
 * rows join it. Menus and entries are also stored in `entries` under their paths without
 * access-key marks, where Find looks them up. Choosing an entry calls `run` with its table row.
 */
#include "qt/MainMenu.h"

#include "shell/CommandTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace
{
QString Plain(QString text)
{
    // "&&" stands for a literal '&', a lone '&' marks the access key.
    text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xE000), QLatin1Char('&'));
    return text;
}

QString Join(const QString& parent, const QString& text)
{
    return parent.isEmpty() ? Plain(text) : parent + QLatin1Char('/') + Plain(text);
}
} // namespace

QtMainMenu::QtMainMenu(QWidget* w, std::function<void(const CCommand&)> run) : bar(new QMenuBar(w)), window(w)
{
    bar->setObjectName(QStringLiteral("MenuBar"));
    for (const CCommand& command : MainCommands()) {
        const QStringList parts = QString::fromLatin1(command.path).split(QLatin1Char('/'));
        QAction* a = nullptr;
        if (parts.size() == 1) {
            a = bar->addAction(parts.front());
        } else {
            // The separator goes into the menu where the row's first new level appears.
            bool separatorPending = command.separatorBefore;
            // MenuFor clears the flag once it has placed the separator, so it is not added a
            // second time before the entry.
            QMenu* into = MenuFor(parts, separatorPending);
            if (separatorPending)
                into->addSeparator();
            // A recent entry starts as a disabled placeholder, yet is still found under the path
            // from the table.
            a = into->addAction(command.recentSlot >= 0 ? QStringLiteral("...") : parts.back());
        }
        const QString path = Plain(QString::fromLatin1(command.path));
        a->setObjectName(path);
        entries.insert(path, a);
        rows.emplace_back(&command, a);
        if (command.recentSlot >= 0) {
            a->setEnabled(false);
            recent[static_cast<std::size_t>(command.recentSlot)] = a;
        }
        if (command.shortcut) {
            QList<QKeySequence> keys;
            // Several shortcuts are parted by semicolons: "Ctrl+C;Ctrl+Ins" gives two, the first
            // being the one the menu shows.
            for (const QString& key : QString::fromLatin1(command.shortcut).split(QLatin1Char(';')))
                keys << QKeySequence::fromString(key, QKeySequence::PortableText);
            a->setShortcuts(keys);
            window->addAction(a);
        }
        // The handler and `rows` keep pointers into the table, so its rows must stay in place as
        // long as the menu is used.
        const CCommand* row = &command;
        QObject::connect(a, &QAction::triggered, window, [run, row] { run(*row); });
    }
    edit = menus.value(QStringLiteral("Edit"), nullptr);
}

// For "File/New/Empty OOB" this looks up "File", then "File/New". A path of one part would give
// null, so the constructor puts such entries on the bar itself.
QMenu* QtMainMenu::MenuFor(const QStringList& parts, bool& separatorPending)
{
    // Walks down the menus of the path (all but its last part), making those that are missing.
    QMenu* menu = nullptr;
    QString path;
    for (int level = 0; level + 1 < parts.size(); ++level) {
        path = Join(path, parts[level]);
        if (QMenu* known = menus.value(path, nullptr)) {
            menu = known;
            continue;
        }
        // At the top level there is no menu yet to hold a separator, so the flag stays set for a
        // deeper level or for the caller.
        if (separatorPending && menu) {
            menu->addSeparator();
            separatorPending = false;
        }
        QMenu* made = menu ? menu->addMenu(parts[level]) : bar->addMenu(parts[level]);
        // Shows the recent entries' full paths (other entries have no tool tip of their own).
        made->setToolTipsVisible(true);
        made->setObjectName(path);
        menus.insert(path, made);
        entries.insert(path, made->menuAction());
        menu = made;
    }
    return menu;
}

QAction* QtMainMenu::Find(const QString& path) const
{
    return entries.value(path, nullptr);
}
