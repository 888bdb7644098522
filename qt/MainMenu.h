#pragma once
// The main window's menu bar, built from the command table. Entries are found by their path of texts without the
// access-key marks, e.g. "File/New/Empty OOB"; the recent entries as "File/Recent 1" to "File/Recent 3".
#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
struct CCommand;

class QtMainMenu
{
public:
    static constexpr int RecentEntries = 3;

    // run is called with the row of the entry chosen.
    QtMainMenu(QWidget* window, std::function<void(const CCommand&)> run);

    QMenuBar* Bar() const { return bar; }
    // None when the path names no entry.
    QAction* Find(const QString& path) const;
    QAction* Recent(int p) const { return recent.at(static_cast<std::size_t>(p)); }
    QMenu* EditMenu() const { return edit; }
    // Every entry with its row, in menu order.
    const std::vector<std::pair<const CCommand*, QAction*>>& Entries() const { return rows; }

private:
    // The menu that holds the entry of path parts; a pending separator is put before the first menu made.
    QMenu* MenuFor(const QStringList& parts, bool& separatorPending);

    QMenuBar* bar;
    QWidget* window;
    QMenu* edit = nullptr;
    QHash<QString, QAction*> entries;
    QHash<QString, QMenu*> menus;
    std::vector<std::pair<const CCommand*, QAction*>> rows;
    std::array<QAction*, RecentEntries> recent{};
};
