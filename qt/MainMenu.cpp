#include "qt/MainMenu.h"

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

QtMainMenu::QtMainMenu(QWidget* w) : bar(new QMenuBar(w)), window(w)
{
    QMenu* file = AddMenu(nullptr, {}, QStringLiteral("&File"));
    QMenu* fileNew = AddMenu(file, QStringLiteral("File"), QStringLiteral("&New"));
    AddEntry(fileNew, QStringLiteral("File/New"), QStringLiteral("&Empty OOB"));
    AddEntry(fileNew, QStringLiteral("File/New"), QStringLiteral("&Attached OOB"));
    AddEntry(fileNew, QStringLiteral("File/New"), QStringLiteral("Exi&sting OOB"));
    file->addSeparator();
    AddEntry(file, QStringLiteral("File"), QStringLiteral("&Load"));
    AddEntry(file, QStringLiteral("File"), QStringLiteral("&Save"));
    AddEntry(file, QStringLiteral("File"), QStringLiteral("Save &as..."));
    file->addSeparator();
    AddEntry(file, QStringLiteral("File"), QStringLiteral("&Properties"));
    file->addSeparator();
    AddEntry(file, QStringLiteral("File"), QStringLiteral("E&xit"));
    file->addSeparator();
    for (int p = 0; p < RecentEntries; ++p) {
        // Recent entries are found by position ("File/Recent 1"), as their texts change.
        QAction* a = file->addAction(QStringLiteral("..."));
        a->setEnabled(false);
        const QString path = QStringLiteral("File/Recent %1").arg(p + 1);
        entries.insert(path, a);
        recent[static_cast<std::size_t>(p)] = a;
    }

    edit = AddMenu(nullptr, {}, QStringLiteral("&Edit"));
    AddEntry(edit, QStringLiteral("Edit"), QStringLiteral("&Properties"));
    edit->addSeparator();
    AddEntry(edit, QStringLiteral("Edit"), QStringLiteral("&Copy"));
    AddEntry(edit, QStringLiteral("Edit"), QStringLiteral("Cu&t"));
    edit->addSeparator();
    for (const QString& add : {QStringLiteral("Add &next"), QStringLiteral("Add &child")}) {
        QMenu* sub = AddMenu(edit, QStringLiteral("Edit"), add);
        const QString subPath = Join(QStringLiteral("Edit"), add);
        for (const char* text : {"&Unit", "&Leader", "&Supply", "St&ructure", "S&hip"})
            AddEntry(sub, subPath, QString::fromLatin1(text));
        sub->addSeparator();
        AddEntry(sub, subPath, QStringLiteral("&Paste"));
        sub->addSeparator();
        AddEntry(sub, subPath, QStringLiteral("&Template"));
    }
    edit->addSeparator();
    QMenu* del = AddMenu(edit, QStringLiteral("Edit"), QStringLiteral("&Delete"));
    AddEntry(del, QStringLiteral("Edit/Delete"), QStringLiteral("This &item"));
    AddEntry(del, QStringLiteral("Edit/Delete"), QStringLiteral("&Child items"));
    edit->addSeparator();
    AddEntry(edit, QStringLiteral("Edit"), QStringLiteral("&Save to file"));
    AddEntry(edit, QStringLiteral("Edit"), QStringLiteral("Save as template"));

    QMenu* options = AddMenu(nullptr, {}, QStringLiteral("&Options"));
    AddEntry(options, QStringLiteral("Options"), QStringLiteral("Armies &summary"));
    options->addSeparator();
    AddEntry(options, QStringLiteral("Options"), QStringLiteral("&Find item"));
    options->addSeparator();
    QMenu* backup = AddMenu(options, QStringLiteral("Options"), QStringLiteral("&Backup"));
    AddEntry(backup, QStringLiteral("Options/Backup"), QStringLiteral("Save OOB"));
    AddEntry(backup, QStringLiteral("Options/Backup"), QStringLiteral("Restore OOB"));
    options->addSeparator();
    AddEntry(options, QStringLiteral("Options"), QStringLiteral("&Get data"));
    options->addSeparator();
    AddEntry(options, QStringLiteral("Options"), QStringLiteral("&Attach OOB"));
    AddEntry(options, QStringLiteral("Options"), QStringLiteral("&Save Target file"));

    QMenu* reports = AddMenu(nullptr, {}, QStringLiteral("&Reports"));
    AddEntry(reports, QStringLiteral("Reports"), QStringLiteral("&DHTML"));
    AddEntry(reports, QStringLiteral("Reports"), QStringLiteral("&HTML"));
    reports->addSeparator();
    AddEntry(reports, QStringLiteral("Reports"), QStringLiteral("&Leader"));
    AddEntry(reports, QStringLiteral("Reports"), QStringLiteral("&Cost"));
    AddEntry(reports, QStringLiteral("Reports"), QStringLiteral("&Key"));
    reports->addSeparator();
    AddEntry(reports, QStringLiteral("Reports"), QStringLiteral("D&eploy OOB"));

    // "About" is an entry of the menu bar itself.
    QAction* about = bar->addAction(QStringLiteral("&About"));
    entries.insert(QStringLiteral("About"), about);
}

QMenu* QtMainMenu::AddMenu(QMenu* into, const QString& parentPath, const QString& text)
{
    QMenu* menu = into ? into->addMenu(text) : bar->addMenu(text);
    const QString path = Join(parentPath, text);
    entries.insert(path, menu->menuAction());
    return menu;
}

QAction* QtMainMenu::AddEntry(QMenu* into, const QString& parentPath, const QString& text)
{
    QAction* a = into->addAction(text);
    const QString path = Join(parentPath, text);
    entries.insert(path, a);
    return a;
}

QAction* QtMainMenu::Find(const QString& path) const
{
    return entries.value(path, nullptr);
}

QAction* QtMainMenu::Connect(const QString& path, std::function<void()> command)
{
    QAction* a = Find(path);
    if (a)
        QObject::connect(a, &QAction::triggered, window, [command = std::move(command)] { command(); });
    return a;
}
