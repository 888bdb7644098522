#pragma once
// The main window's menu bar with the program's texts and access keys. Entries are found by their path of texts
// without the access-key marks, e.g. "File/New/Empty OOB"; commands are attached to them by the window.
#include <QHash>
#include <QString>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class QtMainMenu
{
public:
    static constexpr int RecentEntries = 3;

    explicit QtMainMenu(QWidget* window);

    QMenuBar* Bar() const { return bar; }
    // None when the path names no entry.
    QAction* Find(const QString& path) const;
    // Runs `command` when the entry is chosen; returns the entry.
    QAction* Connect(const QString& path, std::function<void()> command);
    QAction* Recent(int p) const { return recent.at(static_cast<std::size_t>(p)); }
    QMenu* EditMenu() const { return edit; }

private:
    QMenu* AddMenu(QMenu* into, const QString& parentPath, const QString& text);
    QAction* AddEntry(QMenu* into, const QString& parentPath, const QString& text);

    QMenuBar* bar;
    QWidget* window;
    QMenu* edit = nullptr;
    QHash<QString, QAction*> entries;
    std::array<QAction*, RecentEntries> recent{};
};
