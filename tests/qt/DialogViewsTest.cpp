// The dialogs' views: each control reaches its logic object and each redraw shows the logic's fields. Every dialog
// runs through the port's RunModal, so the view it builds is the one the program shows.
#include "QtTestSupport.h"

#include "catalogue/Catalogue.h"
#include "qt/AttachOobView.h"
#include "qt/AttachedListView.h"
#include "qt/QtText.h"
#include "qt/WorkspacePropsView.h"
#include "shell/AboutDlg.h"
#include "ui/UnitClassDlg.h"
#include "shell/WorkspacePropsDlg.h"
#include "tools/AttachOobDlg.h"
#include "tools/AttachedListDlg.h"

#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace
{
// Loads the staged varnet.inf, the same file that the attach test reads back from disk after its
// dialog has closed.
std::unique_ptr<CCatalogue> SampleCatalogue(const CStagedSample& sample)
{
    auto catalogue = std::make_unique<CCatalogue>();
    // Set before LoadFile, so that the folder is already in place while the file is read.
    catalogue->programFolder = sample.Folder();
    catalogue->LoadFile(CStagedSample::Std(sample.Data()) + "varnet.inf");
    return catalogue;
}

// Gives an empty text when the file cannot be opened. A check that the text lacks something would
// then pass by itself, so pair it with a check for something that must be there.
QString FileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

// Each test makes its own port, registers a callback with WhenModal and then calls RunModal, which
// shows the dialog and returns once the callback has closed it. The callback therefore has to be
// registered first, and has to end with a click or key that closes the view. What the dialog
// stored is checked after RunModal returns.
class DialogViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void workspacePropertiesForwardsEveryControl()
    {
        CStagedSample sample;
        CScriptedQtPort port;
        CWorkspace w;
        w.Title = "New Order of Battle";
        // Accepting the dialog has to write the workspace to this path; the last check of the test
        // looks for the file.
        w.name = CStagedSample::Std(sample.Data()) + "new.txt";
        CWorkspacePropsDlg dlg(port, w, sample.Folder());
        const std::string oob = CStagedSample::Std(sample.Data()) + "new.oob";
        const std::string target = CStagedSample::Std(sample.Data()) + "varnet.inf";

        // Shows after RunModal that the callback was really entered; otherwise its checks could be
        // skipped unnoticed.
        bool ran = false;
        WhenModal<CWorkspacePropsDlg>([&](QtDialogView& v) {
            // The cast is unchecked. It holds because WhenModal was asked for the view of this
            // dialog class.
            auto& view = static_cast<QtWorkspacePropsView&>(v);
            ran = true;
            QCOMPARE(view.windowTitle(), QStringLiteral("Workspace Properties"));
            QCOMPARE(view.TitleEdit()->text(), QStringLiteral("New Order of Battle"));
            QVERIFY(view.OobBrowse()->isEnabled() && view.TargetBrowse()->isEnabled());
            QVERIFY(view.OobEdit()->isReadOnly());
            QVERIFY(view.AcceptButton()->isDefault());
            QCOMPARE(view.TitleEdit()->maxLength(), 50);

            // Selecting everything first makes the keys replace the old title instead of adding to
            // it. The dialog object has the new title before anything is accepted.
            view.TitleEdit()->selectAll();
            QTest::keyClicks(view.TitleEdit(), QStringLiteral("Eastern front"));
            QCOMPARE(dlg.Title, std::string("Eastern front"));

            // Accept is tried three times. With no file chosen it asks for the OOB file, with only
            // that one chosen it asks for the target file, and with both it closes the dialog.
            view.AcceptButton()->click();
            QCOMPARE(port.messages.back().text, std::string("You must select OOB file!"));
            QVERIFY(view.isVisible());

            // The port answers file dialogs from this list, in order. The one entry is used up by
            // the browse click, so the slot box clicked later finds nothing left and its file
            // dialog counts as cancelled.
            port.files = {oob};
            view.OobBrowse()->click();
            QCOMPARE(port.requests.back().filter, std::string(CWorkspacePropsDlg::OobFilter));
            QCOMPARE(port.requests.back().defaultExtension, std::string("oob"));
            QVERIFY(port.requests.back().overwritePrompt);
            QCOMPARE(view.OobEdit()->text(), QtText::FromPath(oob));
            view.AcceptButton()->click();
            QCOMPARE(port.messages.back().text, std::string("You must select target file!"));

            // A bitmap box whose file dialog is cancelled stays unchecked, its path "empty".
            QTest::mouseClick(view.SlotBox(5), Qt::LeftButton);
            QCOMPARE(port.requests.back().filter, std::string(CWorkspacePropsDlg::SlotFilter(5)));
            QVERIFY(!view.SlotBox(5)->isChecked());
            QCOMPARE(view.SlotEdit(5)->text(), QStringLiteral("empty"));

            // Reset brings back the title the dialog opened with and drops the OOB file just
            // picked, so both files have to be chosen again below.
            view.ResetButton()->click();
            QCOMPARE(view.TitleEdit()->text(), QStringLiteral("New Order of Battle"));
            QCOMPARE(view.OobEdit()->text(), QString());

            // Two answers for two clicks: the OOB browse takes the first and the target browse the
            // second.
            port.files = {oob, target};
            view.OobBrowse()->click();
            view.TargetBrowse()->click();
            QCOMPARE(view.TargetEdit()->text(), QtText::FromPath(target));
            view.AcceptButton()->click();
        });
        QCOMPARE(port.RunModal(dlg), DialogOk);
        QVERIFY(ran);
        QCOMPARE(w.OobFile, oob);
        QCOMPARE(w.TargetFile, target);
        QVERIFY(QFile::exists(QtText::FromPath(w.name)));
    }

    void workspacePropertiesKeepsNamesItShowsAndStoresWhatIsTyped()
    {
        CStagedSample sample;
        CScriptedQtPort port;
        CWorkspace w;
        // The OOB and target files come from the sample's workspace. The dialog is locked below,
        // so they could not be picked there, and Accept refuses to close without them.
        w.LoadFile(sample.Workspace());
        // A Windows-1252 title, as the game's files have them.
        w.Title = "Arm\xe9" "e du Nord";
        struct Case
        {
            const char* typed; // none: left alone
            std::string stored;
        };
        // The literals are split after \xe9 because a hex escape takes in every hex digit that
        // follows, and the next letter, e, is one. The first case checks that an untouched title
        // keeps its bytes. In the second, the accented letter is typed as the two UTF-8 bytes C3
        // A9 and has to be stored as the single byte E9.
        const Case cases[] = {{nullptr, "Arm\xe9" "e du Nord"}, {"Arm\u00e9e du Sud", "Arm\xe9" "e du Sud"}};
        for (const Case& c : cases) {
            CWorkspacePropsDlg dlg(port, w, sample.Folder());
            dlg.LockFiles = true;
            // Filled inside the callback and compared after RunModal, when the view is no longer
            // needed.
            QString shown;
            WhenModal<CWorkspacePropsDlg>([&](QtDialogView& v) {
                auto& view = static_cast<QtWorkspacePropsView&>(v);
                shown = view.TitleEdit()->text();
                if (c.typed) {
                    // Typed through an input method, as accented letters often are.
                    view.TitleEdit()->setFocus();
                    // The committed text replaces the selection, so without this the new title
                    // would be mixed into the old one.
                    view.TitleEdit()->selectAll();
                    QInputMethodEvent typing;
                    typing.setCommitString(QString::fromUtf8(c.typed));
                    // sendEvent delivers the event before it returns, so the text is in the field
                    // when Accept is clicked.
                    QApplication::sendEvent(view.TitleEdit(), &typing);
                }
                view.AcceptButton()->click();
            });
            QCOMPARE(port.RunModal(dlg), DialogOk);
            QCOMPARE(shown, QStringLiteral("Arm\u00e9e du Nord"));
            QCOMPARE(w.Title, c.stored);
            // Every case expects to be shown the same title. The second case changes it, so a case
            // added after that one depends on this line.
            w.Title = "Arm\xe9" "e du Nord";
        }
    }

    void workspacePropertiesLockedAndCancelled()
    {
        CScriptedQtPort port;
        CWorkspace w;
        w.Title = "Kept";
        // Both rounds share one workspace, so the second starts from the right title only if the
        // first cancel really dropped the edit.
        for (const char* how : {"Cancel", "Escape"}) {
            CWorkspacePropsDlg dlg(port, w, "/tmp/");
            // Set before RunModal, so that the view is built with the lock on. The lock covers the
            // OOB and target buttons but leaves the backup button usable.
            dlg.LockFiles = true;
            WhenModal<CWorkspacePropsDlg>([how](QtDialogView& v) {
                auto& view = static_cast<QtWorkspacePropsView&>(v);
                QVERIFY(!view.OobBrowse()->isEnabled());
                QVERIFY(!view.TargetBrowse()->isEnabled());
                QVERIFY(view.BackupBrowse()->isEnabled());
                QTest::keyClicks(view.TitleEdit(), QStringLiteral(" changed"));
                if (QLatin1String(how) == QLatin1String("Cancel"))
                    view.CancelButton()->click();
                else
                    QTest::keyClick(&view, Qt::Key_Escape);
            });
            QCOMPARE(port.RunModal(dlg), DialogCancel);
            QCOMPARE(w.Title, std::string("Kept"));
        }
    }

    void aLongPathShowsItsFileNameAndIsWholeInTheToolTip()
    {
        CScriptedQtPort port;
        CWorkspace w;
        // The path is 171 characters long: 1 + 40 + 1 + 60 + 1 + 50 for the folders and 18 for the
        // last slash and the file name. It is plain ASCII, so its byte count can be compared with
        // the cursor position below.
        const std::string longPath = "/" + std::string(40, 'f') + "/" + std::string(60, 'g') + "/" +
                                     std::string(50, 'h') + "/eastern-front.oob";
        w.OobFile = longPath;
        w.TargetFile = "/short/varnet.inf";
        CWorkspacePropsDlg dlg(port, w, "/tmp/");
        dlg.LockFiles = true;
        WhenModal<CWorkspacePropsDlg>([&](QtDialogView& v) {
            auto& view = static_cast<QtWorkspacePropsView&>(v);
            QLineEdit* oob = view.OobEdit();
            QCOMPARE(oob->toolTip(), QString::fromStdString(longPath));
            QCOMPARE(view.TargetEdit()->toolTip(), QStringLiteral("/short/varnet.inf"));
            // Makes sure the text really is wider than the field; if it fitted, the cursor would
            // be in view anyway and the check below would prove nothing.
            QVERIFY(oob->fontMetrics().horizontalAdvance(oob->text()) > oob->width());
            // A line edit works out its horizontal scroll while painting, so the cursor rectangle
            // is only up to date after a repaint.
            oob->repaint();
            // The cursor stands at the end and is in view: the file name is what the field shows.
            QCOMPARE(oob->cursorPosition(), int(longPath.size()));
            QVERIFY(oob->rect().contains(oob->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()));
            view.CancelButton()->click();
        });
        QCOMPARE(port.RunModal(dlg), DialogCancel);
    }

    void attachOobAddsRenamesDeletesAndWritesTheTarget()
    {
        CStagedSample sample;
        CScriptedQtPort port;
        auto catalogue = SampleCatalogue(sample);
        // The sample starts with a single attached entry. The test renames it, adds a second and
        // deletes the first, so only the added one may be left in the target file.
        QCOMPARE(int(catalogue->attached.Count()), 1);
        CAttachOobDlg dlg(port, *catalogue, sample.Folder());
        const std::string source = CStagedSample::Std(sample.Data()) + "varnet.oob";

        WhenModal<CAttachOobDlg>([&](QtDialogView& v) {
            auto& view = static_cast<QtAttachOobView&>(v);
            QCOMPARE(view.windowTitle(), QStringLiteral("Attach OOB"));
            QVERIFY(view.ReturnButton()->isDefault());
            QCOMPARE(view.List()->count(), 1);
            QCOMPARE(view.List()->item(0)->text(), QStringLiteral("Thessary reserve army"));
            QCOMPARE(view.List()->currentRow(), 0);

            // Double click loads the entry; Update renames it.
            QListWidget* list = view.List();
            // The rectangle is in the viewport's coordinates, which is why the clicks go to the
            // viewport and not to the list itself.
            const QRect row0 = list->visualItemRect(list->item(0));
            // A double click follows the press of a first click on the same row.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row0.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row0.center());
            QCOMPARE(view.NameEdit()->text(), QStringLiteral("Thessary reserve army"));
            QCOMPARE(view.PathEdit()->text(), QStringLiteral("reserve.oob"));
            view.NameEdit()->selectAll();
            QTest::keyClicks(view.NameEdit(), QStringLiteral("Reserve"));
            view.UpdateButton()->click();
            QCOMPARE(list->item(0)->text(), QStringLiteral("Reserve"));
            // After the rename no row is selected, and the next Update adds an entry instead of
            // changing this one.
            QVERIFY(list->selectedItems().isEmpty());

            // "..." then Update adds a copy of the chosen file.
            port.files = {source, CStagedSample::Std(sample.Data()) + "copy.oob"};
            // Takes only the first answer, the file to copy from. The second, copy.oob, is used by
            // Update as the place to copy to.
            view.BrowseButton()->click();
            QCOMPARE(view.NameEdit()->text(), QStringLiteral("New Attached OOB"));
            QCOMPARE(view.PathEdit()->text(), QtText::FromPath(source));
            // Yes to the question whether to add the new item. The later assignment gives a fresh
            // answer for the deletion.
            port.answers = {MessageAnswer::Yes};
            view.UpdateButton()->click();
            QCOMPARE(list->count(), 2);
            QCOMPARE(list->item(1)->text(), QStringLiteral("New Attached OOB"));
            // The field showed the full source path before Update; now it holds the bare name of
            // the copy, which is also what the target file records.
            QCOMPARE(view.PathEdit()->text(), QStringLiteral("copy.oob"));

            // Delete takes the selected row.
            list->setCurrentRow(0);
            // A row selected from code has to reach the dialog object just as a click does, since
            // Delete works on the selected row.
            QCOMPARE(dlg.Selected, 0);
            port.answers = {MessageAnswer::Yes};
            view.DeleteButton()->click();
            QCOMPARE(list->count(), 1);
            QCOMPARE(list->item(0)->text(), QStringLiteral("New Attached OOB"));
            QCOMPARE(view.NameEdit()->text(), QString());

            view.ReturnButton()->click();
        });
        QCOMPARE(port.RunModal(dlg), DialogOk);
        QVERIFY(port.Asked("Do you really want to add new item?"));
        QVERIFY(port.Asked("Do you really want to delete this item?"));
        QVERIFY(QFile::exists(sample.Data() + QStringLiteral("copy.oob")));
        const QString target = FileText(sample.Data() + QStringLiteral("varnet.inf"));
        // This check has to come first: if the target could not be read, it fails, whereas the one
        // after it would pass on an empty text.
        QVERIFY(target.contains(QStringLiteral("copy.oob|New Attached OOB|")));
        QVERIFY(!target.contains(QStringLiteral("Thessary reserve army")));
    }

    void attachedListReturnsTheChosenRow()
    {
        CStagedSample sample;
        CScriptedQtPort port;
        auto catalogue = SampleCatalogue(sample);
        // Added in memory only, to give the list a second row beside the one from the sample.
        auto second = std::make_unique<CAttachedOobEntry>();
        second->name = "Second";
        second->path = "second.oob";
        catalogue->attached.Append(std::move(second));

        struct Case
        {
            const char* button; // "Accept", "Cancel" or "Escape"
            // The row clicked before the dialog is closed. The list opens on row 0, so a result of
            // 1 can only come from the click.
            int row;
            // The expected ChosenPosition, with -1 for no choice.
            int chosen;
        };
        // Cancel and Escape differ here: after a click on row 1, Cancel gives -1 but Escape keeps
        // 1, as Accept does. The last case shows that the first row gives 0, which must not be
        // taken for no choice.
        const Case cases[] = {{"Accept", 1, 1}, {"Cancel", 1, -1}, {"Escape", 1, 1}, {"Accept", 0, 0}};
        for (const Case& c : cases) {
            CAttachedListDlg dlg(*catalogue);
            WhenModal<CAttachedListDlg>([&c](QtDialogView& v) {
                auto& view = static_cast<QtAttachedListView&>(v);
                QCOMPARE(view.windowTitle(), QStringLiteral("Attached Order of Battles"));
                QCOMPARE(view.List()->count(), 2);
                QCOMPARE(view.List()->item(1)->text(), QStringLiteral("Second"));
                QCOMPARE(view.List()->currentRow(), 0);
                // Clicks the middle of the row, in viewport coordinates, so that the choice goes
                // through the list's real mouse handling.
                QTest::mouseClick(view.List()->viewport(), Qt::LeftButton, {},
                                  view.List()->visualItemRect(view.List()->item(c.row)).center());
                if (QLatin1String(c.button) == QLatin1String("Escape"))
                    QTest::keyClick(&view, Qt::Key_Escape);
                else
                    Control<QPushButton>(view, c.button)->click();
            });
            port.RunModal(dlg);
            QCOMPARE(dlg.ChosenPosition, c.chosen);
        }
    }

    void aboutAndUnitClassButtons()
    {
        CScriptedQtPort port;
        CAboutDlg about;
        WhenModal<CAboutDlg>([](QtDialogView& view) {
            QCOMPARE(Control<QLabel>(view, "Text")->text(), QStringLiteral("Brondel Version 4.2.C (rev. 3)"));
            QCOMPARE(Unkeyed(Control<QPushButton>(view, "Ok")->text()), QStringLiteral("OK"));
            Control<QPushButton>(view, "Ok")->click();
        });
        QCOMPARE(port.RunModal(about), DialogOk);

        struct Case
        {
            const char* button;
            int code;
        };
        // The line passed to the dialog is the same each time, so the differing class codes can
        // only come from the button pressed.
        for (const Case& c : {Case{"Infantry", 1}, Case{"Cavalry", 2}, Case{"Artillery", 3}}) {
            CUnitClassDlg dlg("U 10 3 XX MK 0 0 1 1st Foot");
            WhenModal<CUnitClassDlg>([&c](QtDialogView& view) {
                QCOMPARE(view.windowTitle(), QStringLiteral("Select unit class"));
                QCOMPARE(Control<QLabel>(view, "Line")->text(), QStringLiteral("U 10 3 XX MK 0 0 1 1st Foot"));
                QCOMPARE(Unkeyed(Control<QPushButton>(view, c.button)->text()), QString::fromLatin1(c.button));
                Control<QPushButton>(view, c.button)->click();
            });
            // The return value is not looked at; the answer of this dialog is its ClassCode, which
            // the clicked button sets to 1, 2 or 3.
            port.RunModal(dlg);
            QCOMPARE(int(dlg.ClassCode), c.code);
        }
    }
};

// Supplies main with an application object, which widgets need before they can be made, and runs
// the private slots as tests. The include after it is needed because a Q_OBJECT class declared in
// a .cpp file has its generated code compiled in that same file.
QTEST_MAIN(DialogViewsTest)
#include "DialogViewsTest.moc"
