// The Qt port: real message boxes answer as asked, filters become Qt name filters, file dialogs start where asked,
// bitmaps load.
#include "QtTestSupport.h"

#include "qt/QtSettingsPlace.h"
#include "shell/AboutDlg.h"
#include "qt/QtText.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace
{
// Chooses `file` and accepts. selectFile leaves the name field alone while that field has the focus (which it
// gets once the dialog is the active window, sooner or later depending on the machine's load), and Accept would
// then only open the folder: the focus goes first.
void ChooseAndAccept(QFileDialog& dialog, const QString& file)
{
    // A dialog's focusWidget is the child that has or will get its focus, even while the window is
    // not active, and it is null when there is none.
    if (QWidget* focused = dialog.focusWidget())
        focused->clearFocus();
    dialog.selectFile(file);
    // accept is a protected slot of QFileDialog, so it is called by name through the meta-object
    // system.
    QMetaObject::invokeMethod(&dialog, "accept");
}
// A first window that asks a question while it opens, as the main window does with a recovery offer at start-up.
class CAskingFirstDlg : public CAboutDlg
{
public:
    // Only a reference is kept, so the port must outlive the dialog.
    explicit CAskingFirstDlg(CUserPort& p) : port(p) {}

protected:
    void OnOpen() override
    {
        // The answer is dropped: the box only has to appear while OnOpen is still running. The
        // window then closes itself with DialogOk, which is what RunModal must return.
        port.Ask("Do you want to recover them?", "Recover");
        Close(DialogOk);
    }

private:
    CUserPort& port;
};
} // namespace

// Drives a real QtUserPort. Each call that shows a window blocks in that window's own event loop,
// so a test first arms WhenModalWidget, which acts from inside that loop, and checks what was seen
// once the call has returned.
class QtUserPortTest : public QObject
{
    Q_OBJECT

private slots:
    // One row gives a box's buttons, default button and icon, the key pressed in it and the answer
    // expected.
    void messageBoxesShowTheirIconButtonsAndDefault_data()
    {
        // The columns are plain ints, so the enums need no registration as Qt meta types; the test
        // casts them back.
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        using B = MessageButtons;
        using A = MessageAnswer;
        using I = MessageIcon;
        // Takes the enums by type, so a row with its arguments in the wrong order does not
        // compile, and turns them into ints in the order of the columns.
        auto row = [](const char* name, B b, A d, I i, Qt::Key k, A a) {
            QTest::newRow(name) << int(b) << int(d) << int(i) << int(k) << int(a);
        };
        row("question: Enter takes Yes", B::YesNo, A::Yes, I::Question, Qt::Key_Return, A::Yes);
        // Esc must not take the default: Yes is the default here and the answer is still No.
        row("question: Esc answers No", B::YesNo, A::Yes, I::Question, Qt::Key_Escape, A::No);
        row("default No", B::YesNo, A::No, I::Question, Qt::Key_Return, A::No);
        // With a single button Esc has nothing to cancel and gives that button's answer.
        row("note: OK", B::Ok, A::Ok, I::Information, Qt::Key_Escape, A::Ok);
        row("error: OK", B::Ok, A::Ok, I::Exclamation, Qt::Key_Return, A::Ok);
        row("stop: OK", B::Ok, A::Ok, I::Stop, Qt::Key_Return, A::Ok);
        row("three buttons: Esc cancels", B::YesNoCancel, A::Yes, I::Question, Qt::Key_Escape, A::Cancel);
        // Cancel is the default here, so Enter answers Cancel and not the OK that the box also
        // offers.
        row("ok/cancel: Enter", B::OkCancel, A::Cancel, I::None, Qt::Key_Return, A::Cancel);
    }

    void messageBoxesShowTheirIconButtonsAndDefault()
    {
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, icon);
        QFETCH(int, key);
        QFETCH(int, answer);
        // This array is indexed by the value of MessageIcon and the next one by that of
        // MessageButtons, so both must follow the order of their enum.
        const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Question,
                                           QMessageBox::Warning, QMessageBox::Critical};
        const int buttonCounts[] = {1, 2, 2, 3};

        QtUserPort port;
        QString caption, text;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        int shownButtons = 0;
        // Armed before ShowMessage, which returns only when the box is closed. The locals captured
        // by reference therefore still exist when the timer fires.
        WhenModalWidget([&](QWidget& w) {
            auto* box = qobject_cast<QMessageBox*>(&w);
            if (!box)
                return false;
            // The values are copied out and compared later: a failing QCOMPARE returns without a
            // value, which a lambda that returns bool cannot do.
            caption = box->windowTitle();
            text = box->text();
            shownIcon = box->icon();
            shownButtons = int(box->buttons().size());
            QTest::keyClick(box, Qt::Key(key));
            return true;
        });
        // The ampersand and the tags must arrive in the box's text exactly as given.
        const CMessage message{"Do you want to quit? & <b>bold</b>", "Exit", MessageIcon(icon),
                               MessageButtons(buttons), MessageAnswer(defaultButton)};
        QCOMPARE(int(port.ShowMessage(message)), answer);
        QCOMPARE(caption, QStringLiteral("Exit"));
        QCOMPARE(text, QStringLiteral("Do you want to quit? & <b>bold</b>"));
        QCOMPARE(shownIcon, icons[icon]);
        QCOMPARE(shownButtons, buttonCounts[buttons]);
    }

    void aQuestionWhileTheFirstWindowOpensShowsOverThatWindow()
    {
        QtUserPort port;
        CAskingFirstDlg dialog(port);
        bool parentShown = false;
        WhenModalWidget([&](QWidget& w) {
            auto* box = qobject_cast<QMessageBox*>(&w);
            if (!box)
                return false;
            // Read while the box is up, because the window behind it closes as soon as the
            // question is answered.
            parentShown = box->parentWidget() && box->parentWidget()->isVisible();
            QTest::keyClick(box, Qt::Key_Escape);
            return true;
        });
        // DialogOk shows that OnOpen went on to its Close after the nested box ended.
        QCOMPARE(port.RunModal(dialog), int(DialogOk));
        QVERIFY2(parentShown, "the box has the window behind it, shown");
    }

    void filtersBecomeQtNameFilters()
    {
        // The filter is a run of "description|pattern|" pairs. The closing bar must not yield an
        // empty extra filter.
        QCOMPARE(QtUserPort::NameFilters("Workspace Files (*.txt)|*.txt|"), QStringList({"Workspace Files (*.txt)"}));
        QCOMPARE(QtUserPort::NameFilters("Order Of Battle Files (*.oob)|*.oob|Text Files (*.txt)|*.txt|"),
                 QStringList({"Order Of Battle Files (*.oob)", "Text Files (*.txt)"}));
        // A description that already holds its pattern does not get it a second time.
        QCOMPARE(QtUserPort::NameFilters("Unit Picture Files (units.bmp)|units.bmp|Bitmap Files (*.bmp)|*.bmp|"),
                 QStringList({"Unit Picture Files (units.bmp)", "Bitmap Files (*.bmp)"}));
        // A description without the pattern gets it; Windows lists become Qt lists.
        QCOMPARE(QtUserPort::NameFilters("Pictures|*.bmp;*.dib|"), QStringList({"Pictures (*.bmp *.dib)"}));
    }

    void fileDialogsStartWhereAsked()
    {
        // A path ending in '/' is the folder itself, a file's path is cut after its last '/', and
        // a bare name gives an empty string.
        QCOMPARE(QtUserPort::StartFolder("/opt/brondel/"), QStringLiteral("/opt/brondel/"));
        QCOMPARE(QtUserPort::StartFolder("/opt/brondel/DATA/units.bmp"), QStringLiteral("/opt/brondel/DATA/"));
        QCOMPARE(QtUserPort::StartFolder("empty"), QString());

        QTemporaryDir dir;
        // The closing '/' marks the whole path as a folder; without it the last part would be
        // taken for a file name.
        const std::string folder = CStagedSample::Std(dir.path()) + "/";
        QFile existing(dir.path() + QStringLiteral("/old.txt"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();

        QtUserPort port;
        QString shownFolder;
        QStringList shownFilters;
        bool confirms = false;
        QString suffix;
        WhenModalWidget([&](QWidget& w) {
            auto* dialog = qobject_cast<QFileDialog*>(&w);
            if (!dialog)
                return false;
            shownFolder = dialog->directory().absolutePath();
            shownFilters = dialog->nameFilters();
            // Qt's option is the negative one, so confirming means that it is not set. The request
            // asks for it with its last field.
            confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            suffix = dialog->defaultSuffix();
            // The name has no extension, so the result "fresh.txt" depends on the dialog's default
            // suffix.
            ChooseAndAccept(*dialog, QStringLiteral("fresh"));
            return true;
        });
        auto chosen = port.ChooseSaveFile({"Workspace Files (*.txt)|*.txt|", "txt", folder, true});
        QVERIFY(chosen.has_value());
        QCOMPARE(*chosen, folder + "fresh.txt");
        QCOMPARE(shownFolder, dir.path());
        QCOMPARE(shownFilters, QStringList({"Workspace Files (*.txt)"}));
        QVERIFY(confirms);
        QCOMPARE(suffix, QStringLiteral("txt"));

        // A rejected dialog must give no path at all, not an empty one.
        WhenModalWidget([](QWidget& w) {
            auto* dialog = qobject_cast<QFileDialog*>(&w);
            if (!dialog)
                return false;
            dialog->reject();
            return true;
        });
        QVERIFY(!port.ChooseOpenFile({"Workspace Files (*.txt)|*.txt|", "txt", folder, false}).has_value());
    }

    // The folder each file dialog starts in: where a file of its kind was last chosen in this run, else as asked.
    void fileDialogsStartWhereTheirKindWasLastUsed()
    {
        QTemporaryDir used;
        QTemporaryDir asked;
        const std::string askedFolder = CStagedSample::Std(asked.path()) + "/";
        QtUserPort port;
        QStringList shown;
        // Arms the reply to the next file dialog only: it notes the folder shown, then chooses
        // `file`, or cancels when that is empty. `file` is captured by value because the parameter
        // is gone before the timer fires.
        auto answer = [&](const QString& file) {
            WhenModalWidget([&shown, file](QWidget& w) {
                auto* dialog = qobject_cast<QFileDialog*>(&w);
                if (!dialog)
                    return false;
                shown.append(dialog->directory().absolutePath());
                if (file.isEmpty()) {
                    dialog->reject();
                } else {
                    ChooseAndAccept(*dialog, file);
                }
                return true;
            });
        };
        // The save and the first open request share this filter and so count as one kind; the OOB
        // request differs.
        const std::string workspaces = "Workspace Files (*.txt)|*.txt|";
        answer(used.path() + QStringLiteral("/east.txt"));
        QVERIFY(port.ChooseSaveFile({workspaces, "txt", askedFolder, false}).has_value());
        answer(QString());
        port.ChooseOpenFile({workspaces, "txt", askedFolder, false});
        answer(QString());
        port.ChooseOpenFile({"OOB Files (*.oob)|*.oob|", "oob", askedFolder, false});
        // The first dialog starts as asked and a file is chosen in `used`, so the second starts
        // there. The third is of another kind and starts as asked again.
        QCOMPARE(shown, QStringList({asked.path(), used.path(), asked.path()}));
    }

    void qtsOwnSettingsStayInTheDataFolder()
    {
        QTemporaryDir data;
        // Must come before the QSettings object is made, since that settles its file path when it
        // is constructed.
        KeepQtSettingsIn(CStagedSample::Std(data.path()) + "/");
        // Qt's own file dialog keeps its settings under this organisation name.
        QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
        QVERIFY2(settings.fileName().startsWith(data.path() + QLatin1Char('/')), qPrintable(settings.fileName()));
    }

    void bitmapsLoadPixelByPixel()
    {
        QTemporaryDir dir;
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(QColor(10, 20, 30));
        // Column 2 of row 1 is the last pixel: 1 * 3 + 2 = 5 in a list that runs row by row from
        // the top.
        image.setPixel(2, 1, qRgb(255, 0, 0));
        const QString path = dir.path() + QStringLiteral("/units.bmp");
        QVERIFY(image.save(path, "BMP"));

        QtUserPort port;
        auto bitmap = port.LoadBitmap(CStagedSample::Std(path));
        QVERIFY(bitmap.has_value());
        QCOMPARE(bitmap->width, 3);
        QCOMPARE(bitmap->height, 2);
        QCOMPARE(bitmap->pixels.size(), size_t(6));
        // The pixels are 0xAARRGGBB with full alpha: 10, 20, 30 is 0a, 14, 1e.
        QCOMPARE(bitmap->pixels[0], 0xff0a141eu);
        // BMP files usually store the bottom row first. If the rows came out upside down, the red
        // pixel would be at 2 instead of 5.
        QCOMPARE(bitmap->pixels[5], 0xffff0000u);
        QVERIFY(!port.LoadBitmap(CStagedSample::Std(dir.path()) + "/missing.bmp").has_value());
    }

    void namesShowAsUtf8OrWindows1252()
    {
        // The same letter in two encodings: c3 a9 is valid UTF-8, while a lone e9 before "r" is
        // not and is read as Windows-1252. Byte 80 is the euro sign in Windows-1252 but a control
        // character in Latin-1.
        QCOMPARE(QtText::Shown("Gen\xc3\xa9ral"), QStringLiteral("Gen\u00e9ral"));
        QCOMPARE(QtText::Shown("Gen\xe9ral"), QStringLiteral("Gen\u00e9ral"));
        QCOMPARE(QtText::Shown("\x80 fund"), QStringLiteral("\u20ac fund"));
        // An untouched name keeps its bytes; menu texts keep '&' as a character.
        QCOMPARE(QtText::Stored(QStringLiteral("Gen\u00e9ral"), "Gen\xe9ral"), std::string("Gen\xe9ral"));
        // Qt takes a single '&' in a menu text as the mark of an access key, so it is doubled.
        QCOMPARE(QtText::Literal("R&D.txt"), QStringLiteral("R&&D.txt"));
    }
};

QTEST_MAIN(QtUserPortTest)
#include "QtUserPortTest.moc"
