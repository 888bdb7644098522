/*
 * Carries the program's questions, file choices and dialogs over to Qt widgets and brings the
 * answers back in the program's own types. The stack of running views ties the parts together: its
 * last entry is the parent of the next box or dialog, and RunModal pushes and pops it around each
 * dialog, so nested dialogs stack correctly. File dialogs also share the folder memory, which is
 * asked for a starting folder before a dialog and told the chosen path after it.
 */
#include "qt/QtUserPort.h"

#include "foundation/ReadableFile.h"
#include "qt/QtText.h"
#include "qt/ViewFactory.h"

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace
{
QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton BoxButton(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok: return QMessageBox::Ok;
    case MessageAnswer::Cancel: return QMessageBox::Cancel;
    case MessageAnswer::Yes: return QMessageBox::Yes;
    case MessageAnswer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

} // namespace

MessageAnswer QtUserPort::ShowMessage(const CMessage& message)
{
    // A question while the main window opens (a recovery offer at start-up) shows over the window, not alone.
    if (running.size() == 1 && running.front() && !running.front()->isVisible()) {
        running.front()->show();
        ShowWindowsBehind();
    }
    QMessageBox box(BoxIcon(message.icon), QtText::Shown(message.caption), QtText::Shown(message.text),
                    QMessageBox::NoButton, CurrentWindow());
    // Without this Qt guesses the format, and a text that looks like markup would be rendered
    // instead of shown as written.
    box.setTextFormat(Qt::PlainText);
    const std::vector<MessageAnswer> answers = ButtonAnswers(message.buttons);
    for (MessageAnswer a : answers) {
        QPushButton* b = box.addButton(BoxButton(a));
        if (a == message.defaultButton)
            box.setDefaultButton(b);
        // Escape and the window's close button then give the same answer as the fallback at the
        // end.
        if (a == ClosedAnswer(message.buttons))
            box.setEscapeButton(b);
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (MessageAnswer a : answers)
        if (clicked && box.standardButton(clicked) == BoxButton(a))
            return a;
    return ClosedAnswer(message.buttons);
}

// Builds one Qt filter per description and pattern pair. For "Other" with "*.b;*.c" the semicolon
// becomes a space and the tail "(*.b *.c)" is appended; "Desc (*.a)" already ends in its tail and
// is kept as it is, so the patterns don't appear twice. An empty description leaves just the
// parentheses.
QStringList QtUserPort::NameFilters(const std::string& filter)
{
    QStringList filters;
    for (const auto& [description, pattern] : SplitFileFilter(filter)) {
        QString patterns = QtText::Shown(pattern);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString text = QtText::Shown(description);
        // Qt takes the patterns from the parentheses at the end of the text.
        const QString tail = QLatin1Char('(') + patterns + QLatin1Char(')');
        if (!text.endsWith(tail))
            text = (text.isEmpty() ? text : text + QLatin1Char(' ')) + tail;
        filters.append(text);
    }
    return filters;
}

QString QtUserPort::StartFolder(const std::string& startIn)
{
    // Everything after the last slash of either kind is dropped: "data/a.oob" gives "data/",
    // "data/" stays whole, and "a.oob" gives an empty string, which leaves the dialog's folder
    // unset.
    const std::size_t slash = startIn.find_last_of("/\\");
    if (slash == std::string::npos)
        return {};
    return QtText::FromPath(startIn.substr(0, slash + 1));
}

std::optional<std::string> QtUserPort::ChooseFile(const CFileDialogRequest& request, bool save)
{
    QFileDialog dialog(CurrentWindow());
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(NameFilters(request.filter));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    // The option is a negative one: Qt asks before overwriting only when saving and when the
    // request wants the prompt.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && request.overwritePrompt));
    const QString folder = StartFolder(folders.StartIn(request));
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    std::string chosen = QtText::ToPath(dialog.selectedFiles().first());
    // Reached only after an accepted choice, so a cancelled dialog doesn't change the remembered
    // folder.
    folders.Chose(request, chosen);
    return chosen;
}

std::optional<std::string> QtUserPort::ChooseOpenFile(const CFileDialogRequest& request)
{
    return ChooseFile(request, false);
}

std::optional<std::string> QtUserPort::ChooseSaveFile(const CFileDialogRequest& request)
{
    return ChooseFile(request, true);
}

void QtUserPort::ShowWindowsBehind() const
{
    // The window behind a new dialog shows what the command has done so far (an item just added marks the tree
    // changed before its editor opens). With no modal run, that is every window shown.
    if (!running.empty()) {
        if (auto* window = qobject_cast<QtDialogView*>(running.back()))
            window->ShowFields();
        return;
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QtDialogView*>(w); window && window->isVisible())
            window->ShowFields();
}

QWidget* QtUserPort::CurrentWindow() const
{
    return running.empty() ? nullptr : running.back();
}

// Runs one dialog from view creation to result. The view is made before it is pushed, so its
// parent is the window that was current until now. It is attached before Open, so the dialog
// already has its view while opening, and any box raised there appears over it. With no view for
// the dialog, the answer is DialogCancel and Open is never called.
int QtUserPort::RunModal(CDialog& dialog)
{
    ShowWindowsBehind();
    std::unique_ptr<QtDialogView> view = MakeView(dialog, CurrentWindow());
    if (!view) {
        qWarning("No view for the dialog %s", dialog.DialogName());
        return DialogCancel;
    }
    running.push_back(view.get());
    dialog.AttachView(view.get());
    dialog.Open();
    // Open may already have closed the dialog; then there is nothing to run and its result is
    // returned directly.
    if (!dialog.IsClosed())
        view->exec();
    // The view is destroyed when this function returns, so the dialog must let go of it first.
    dialog.AttachView(nullptr);
    running.pop_back();
    return dialog.Result();
}

bool QtUserPort::ShiftKeyDown()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

std::optional<CBitmap> QtUserPort::LoadBitmap(const std::string& path)
{
    // QImage would block on a FIFO: only a regular file is read.
    if (!IsReadableRegularFile(path))
        return std::nullopt;
    QImage image(QtText::FromPath(path));
    if (image.isNull())
        return std::nullopt;
    // Gives one 32-bit value per pixel, alpha in the top byte, so whole rows can be appended
    // below, top row first.
    image = image.convertToFormat(QImage::Format_ARGB32);
    CBitmap bitmap;
    bitmap.width = image.width();
    bitmap.height = image.height();
    bitmap.pixels.reserve(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        bitmap.pixels.insert(bitmap.pixels.end(), line, line + image.width());
    }
    return bitmap;
}
