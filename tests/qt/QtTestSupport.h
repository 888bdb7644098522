#pragma once
// Shared by the Qt tests: a port that answers message boxes and file dialogs from a script instead of showing
// them (nested dialogs still run their real views), a sample game staged into a temporary DATA folder, and a way
// to act on a modal view once it is up.
#include "qt/DialogView.h"
#include "qt/QtUserPort.h"
#include "session/Workspace.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CScriptedQtPort : public QtUserPort
{
public:
    // Answers, in order; a box without a scripted answer gets its default button.
    std::deque<MessageAnswer> answers;
    // Paths the next file dialogs give, in order (none: cancelled); without one a dialog is cancelled.
    std::deque<std::optional<std::string>> files;

    std::vector<CMessage> messages;
    std::vector<CFileDialogRequest> requests;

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

// Runs `action` on the modal view named `objectName` as soon as it is shown (polled, so it works from inside the
// view's own event loop). The action must close the view.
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
        action(*view);
        // A failed check returns early: end the run so the test reports instead of hanging.
        if (view->isVisible())
            view->EndDialog(DialogCancel);
    });
    timer->start();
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

template <class T> T* ButtonNamed(QWidget& view, const QString& text)
{
    for (T* b : view.findChildren<T*>())
        if (b->text() == text)
            return b;
    return nullptr;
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
        w.OobFile = Std(Data()) + w.OobFile;
        w.BackupFile = Std(Data()) + w.BackupFile;
        w.TargetFile = Std(Data()) + w.TargetFile;
        for (std::string& bitmap : w.BitmapFiles)
            if (bitmap != "empty")
                bitmap = Std(Data()) + bitmap;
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
