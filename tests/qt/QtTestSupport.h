#pragma once
// Shared by the Qt tests: a port that answers message boxes and file dialogs from a script instead of showing
// them (nested dialogs still run their real views), a sample game staged into a temporary DATA folder, and a way
// to act on a modal view once it is up.
#include "catalogue/Catalogue.h"
#include "foundation/FilePaths.h"
#include "model/Item.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"
#include "qt/DialogView.h"
#include "qt/QtUserPort.h"
#include "session/Workspace.h"
#include "ui/AccessKeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The class names of the view's controls (buttons, labels, edits, lists, boxes) that have no object name. The parts
// inside a composite control (a list's scroll bars, a spin box's edit) are not controls of their own.
inline QStringList UnnamedControls(QWidget& view)
{
    QStringList unnamed;
    for (QWidget* w : view.findChildren<QWidget*>()) {
        bool inside = false;
        for (QWidget* p = w->parentWidget(); p && p != &view; p = p->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(p) || qobject_cast<QAbstractSpinBox*>(p) ||
                qobject_cast<QComboBox*>(p))
                inside = true;
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
                             qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w);
        if (control && !inside && w->objectName().isEmpty())
            unnamed.append(QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
                           w->property("text").toString());
    }
    return unnamed;
}

// A caption as it reads, without the mark of its access key.
inline QString Unkeyed(const QString& caption)
{
    return QString::fromStdString(WithoutAccessKey(caption.toStdString()));
}

class CScriptedQtPort : public QtUserPort
{
public:
    // Answers, in order; a box without a scripted answer gets its default button.
    std::deque<MessageAnswer> answers;
    // Paths the next file dialogs give, in order (none: cancelled); without one a dialog is cancelled.
    std::deque<std::optional<std::string>> files;

    std::vector<CMessage> messages;
    std::vector<CFileDialogRequest> requests;
    // What the Shift key's live state reads; unset: the real keyboard's.
    std::optional<bool> shiftNow;

    bool ShiftKeyDown() override { return shiftNow ? *shiftNow : QtUserPort::ShiftKeyDown(); }

    MessageAnswer ShowMessage(const CMessage& message) override
    {
        messages.push_back(message);
        if (answers.empty())
            return message.defaultButton;
        MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> ChooseOpenFile(const CFileDialogRequest& request) override { return Next(request); }
    std::optional<std::string> ChooseSaveFile(const CFileDialogRequest& request) override { return Next(request); }

    bool Asked(const std::string& text) const
    {
        for (const CMessage& m : messages)
            if (m.text == text)
                return true;
        return false;
    }

private:
    std::optional<std::string> Next(const CFileDialogRequest& request)
    {
        requests.push_back(request);
        if (files.empty())
            return std::nullopt;
        auto f = files.front();
        files.pop_front();
        return f;
    }
};

// Runs `action` on the modal view named `objectName` as soon as it is shown and active (polled, so it works from
// inside the view's own event loop): typing, Tab and the focus only behave once the window is active, which on
// the offscreen platform comes a little after it shows. The action must close the view.
inline void WhenModal(const QString& objectName, std::function<void(QtDialogView&)> action)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, objectName, action] {
        auto* view = qobject_cast<QtDialogView*>(QApplication::activeModalWidget());
        if (!view || view->objectName() != objectName || !view->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        view->activateWindow();
        if (!QTest::qWaitForWindowActive(view)) {
            QTest::qFail(qPrintable(objectName + QStringLiteral(" never became the active window")), __FILE__,
                         __LINE__);
            view->EndDialog(DialogCancel);
            return;
        }
        const QStringList unnamed = UnnamedControls(*view);
        if (!unnamed.isEmpty())
            QTest::qFail(qPrintable(objectName + QStringLiteral(" has unnamed controls: ") + unnamed.join(QStringLiteral(", "))),
                         __FILE__, __LINE__);
        action(*view);
        // A failed check returns early: end the run so the test reports instead of hanging.
        if (view->isVisible())
            view->EndDialog(DialogCancel);
    });
    timer->start();
}

// The same for the view of dialog class Dlg (views take their dialog's Id as object name).
template <class Dlg> void WhenModal(std::function<void(QtDialogView&)> action)
{
    WhenModal(QString::fromLatin1(Dlg::Id), std::move(action));
}

// The same for any modal widget (a message box, a file dialog): `action` returns false to wait for another.
inline void WhenModalWidget(std::function<bool(QWidget&)> action)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || !action(*w))
            return;
        timer->stop();
        timer->deleteLater();
    });
    timer->start();
}

// The control of the view with that object name; the test fails on none.
template <class T> T* Control(QWidget& view, const char* objectName)
{
    T* control = view.findChild<T*>(QString::fromLatin1(objectName));
    if (!control)
        qWarning("no control named %s", objectName);
    return control;
}

// The sample game copied into <temp>/DATA/, with a workspace file naming its files by absolute path.
class CStagedSample
{
public:
    CStagedSample()
    {
        QDir().mkpath(Data());
        const QDir samples(QStringLiteral(BRONDEL_SAMPLES));
        for (const QString& name : samples.entryList(QDir::Files))
            QFile::copy(samples.filePath(name), Data() + name);
        CWorkspace w;
        w.LoadFile(BRONDEL_SAMPLES "/varnet.txt");
        // The sample names its files beside it; the copy names the staged ones.
        w.OobFile = Std(Data()) + FileNamePart(w.OobFile);
        w.BackupFile = Std(Data()) + FileNamePart(w.BackupFile);
        w.TargetFile = Std(Data()) + FileNamePart(w.TargetFile);
        for (std::string& bitmap : w.BitmapFiles)
            if (bitmap != "empty")
                bitmap = Std(Data()) + FileNamePart(bitmap);
        w.SaveFile(Workspace());
    }

    // The program folder, ending in '/'.
    std::string Folder() const { return Std(dir.path() + QLatin1Char('/')); }
    // A made-up executable path inside the program folder.
    std::string Executable() const { return Folder() + "brondel"; }
    QString Data() const { return dir.path() + QStringLiteral("/DATA/"); }
    std::string Workspace() const { return Std(Data()) + "varnet.txt"; }

    static std::string Std(const QString& s) { return QFile::encodeName(s).toStdString(); }

private:
    QTemporaryDir dir;
};

// The staged sample game loaded: its catalogue, workspace (bitmaps enabled) and tree.
struct CSampleGame
{
    CSampleGame()
    {
        catalogue.programFolder = sample.Folder();
        catalogue.LoadFile(CStagedSample::Std(sample.Data()) + "varnet.inf");
        workspace.LoadFile(sample.Workspace());
        oob.catalogue = &catalogue;
        oob.LoadFile(workspace.OobFile, tree);
    }
    // The first node in tree order that matches; none when no node does.
    template <class Match> COobNode* FindFirst(Match&& match)
    {
        COobNode* found = nullptr;
        WalkSubtree(tree.Root(), [&](COobNode* n, int) {
            if (!found && match(*n))
                found = n;
        });
        return found;
    }
    COobNode* Find(const std::string& label)
    {
        return FindFirst([&](const COobNode& n) { return n.Label() == label; });
    }
    COobNode* FirstOf(RecordKind kind)
    {
        return FindFirst([&](const COobNode& n) { return n.Item() && n.Item()->Kind() == kind; });
    }
    // The item of the first node of that kind, which the sample must hold.
    template <class Item> const Item& First(RecordKind kind) { return static_cast<const Item&>(*FirstOf(kind)->Item()); }

    CStagedSample sample;
    CCatalogue catalogue;
    CWorkspace workspace;
    COrderOfBattle oob;
    COobTree tree;
};
