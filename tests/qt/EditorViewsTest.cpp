// The item editors', the picture chooser's and the structure summary's views: each control reaches its logic,
// Enter moves to "Accept" and presses it, the chooser paints the chosen picture and the bars are to scale.
#include "QtTestSupport.h"

#include "catalogue/Catalogue.h"
#include "editors/EditGunboatDlg.h"
#include "editors/EditLeaderDlg.h"
#include "editors/EditShipDlg.h"
#include "editors/EditStructureDlg.h"
#include "editors/EditSupplyDlg.h"
#include "editors/EditUnitDlg.h"
#include "editors/SelectPictureDlg.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"
#include "model/Gunboat.h"
#include "model/Leader.h"
#include "model/Ship.h"
#include "model/Supply.h"
#include "model/Unit.h"
#include "tools/StructureSummaryDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace
{
// Replaces a field's text by key presses, so that the field's input filter and length limit apply
// as they do for a user. The value is not taken over yet: the caller sends Tab or Return to leave
// the field.
void Retype(QLineEdit* edit, const QString& text)
{
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

QString FocusName()
{
    // Gives an empty string when nothing has the focus, so a comparison fails with a readable text
    // instead of following a null pointer.
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}
} // namespace

// Runs each dialog's logic object through the scripted port, which shows the real view, and works
// the controls from a handler set up beforehand. The tests compare both sides: what the controls
// show and what the logic holds in its working copy, in Edited after Accept, or in its other
// fields. Tests that depend on the focus first wait for the window to become active. Messages are
// collected by the port, so refused input can be checked without a message box. The chooser and
// the summary bars are checked by the pixels they paint.
class EditorViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void unitFieldsAreTakenOverOnLeavingAndEnterTwiceAccepts()
    {
        CSampleGame game;
        CScriptedQtPort port;
        const auto& unit = static_cast<const CUnit&>(*game.Find("1st Foot")->Item());
        CEditUnitDlg dlg(port, game.catalogue, game.workspace, unit);
        // A failed check inside the handler returns from the lambda only. The flag is set on the
        // handler's last line, so it tells the test that every check before it was reached.
        bool ran = false;
        WhenModal<CEditUnitDlg>([&](QtDialogView& v) {
            // Keyboard focus exists only in an active window, so checks on the focus would be
            // unreliable before this.
            QVERIFY(QTest::qWaitForWindowActive(&v));
            QCOMPARE(v.windowTitle(), QStringLiteral("Edit unit"));
            QCOMPARE(FocusName(), QStringLiteral("Name"));
            auto* strength = v.findChild<QLineEdit*>(QStringLiteral("Strength"));
            QCOMPARE(strength->text(), QStringLiteral("1000"));
            // The letters are dropped as they are typed, which leaves 250 from "2a5x0".
            Retype(strength, QStringLiteral("2a5x0")); // digits only
            QCOMPARE(strength->text(), QStringLiteral("250"));
            // Leaving the field takes the value over. Strength is held in hundreds, so 250 becomes
            // 2, and the field then shows 200.
            QTest::keyClick(strength, Qt::Key_Tab);
            QCOMPARE(FocusName(), QStringLiteral("ShowPoints"));
            QCOMPARE(strength->text(), QStringLiteral("200"));
            QCOMPARE(static_cast<const CUnit&>(dlg.Work()).strength, std::int16_t(2));

            auto* quality = v.findChild<QLineEdit*>(QStringLiteral("Quality"));
            Retype(quality, QStringLiteral("4"));
            // The first Return only takes the value over and moves the focus to Accept, which lets
            // the user see the new cost before closing.
            QTest::keyClick(quality, Qt::Key_Return);
            QVERIFY(v.isVisible());
            QCOMPARE(FocusName(), QStringLiteral("Accept"));
            QCOMPARE(static_cast<const CUnit&>(dlg.Work()).quality, std::int16_t(4));
            // Shown without the blank its text ends in.
            QCOMPARE(v.findChild<QLineEdit*>(QStringLiteral("Cost"))->text() + QLatin1Char(' '), QString::fromStdString(dlg.Cost));
            // The second Return goes to the button that now has the focus and closes the dialog.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!v.isVisible());
            ran = true;
        });
        QCOMPARE(port.RunModal(dlg), DialogOk);
        QVERIFY(ran);
        // Edited has to be checked before it is dereferenced below; it holds the result of an
        // accepted dialog.
        QVERIFY(dlg.Edited);
        QCOMPARE(static_cast<const CUnit&>(*dlg.Edited).strength, std::int16_t(2));
        QCOMPARE(static_cast<const CUnit&>(*dlg.Edited).quality, std::int16_t(4));
    }

    void aLongStoredNameShowsWholeAndOneBackspaceTakesOneCharacter()
    {
        CSampleGame game;
        CScriptedQtPort port;
        // The long name goes on a clone, so the sample's own unit stays as it was loaded.
        auto unit = game.Find("1st Foot")->Item()->Clone();
        unit->name = std::string(199, 'n') + "\xe9"; // 200 characters, the last in Windows-1252
        CEditUnitDlg dlg(port, game.catalogue, game.workspace, static_cast<const CUnit&>(*unit));
        WhenModal<CEditUnitDlg>([&](QtDialogView& v) {
            QVERIFY(QTest::qWaitForWindowActive(&v));
            auto* name = v.findChild<QLineEdit*>(QStringLiteral("Name"));
            // The last byte must be decoded as Windows-1252 to count as one character. Read as
            // UTF-8, a lone 0xE9 is not valid.
            QCOMPARE(name->text().size(), 200);
            name->setFocus(Qt::MouseFocusReason);
            // The cursor goes to the end without selecting anything, so that Backspace removes one
            // character and not the whole name.
            name->end(false);
            QTest::keyClick(name, Qt::Key_Backspace);
            // Backspace leaves 199 characters, "x" makes it 200 again, and there is no room for
            // the "y".
            QTest::keyClicks(name, QStringLiteral("xy"));
            QCOMPARE(name->text().size(), 200); // typing beyond the stored length is cut
            v.findChild<QPushButton*>(QStringLiteral("Accept"))->click();
        });
        QCOMPARE(port.RunModal(dlg), DialogOk);
        QVERIFY(dlg.Edited);
        // The accented last character has gone and "x" stands in its place, with the 199 before it
        // untouched.
        QCOMPARE(dlg.Edited->name, std::string(199, 'n') + "x");
    }

    void aRefusedNumberIsReportedOnceAndTheFocusGoesBackToIt()
    {
        CSampleGame game;
        CScriptedQtPort port;
        CEditUnitDlg dlg(port, game.catalogue, game.workspace,
                         static_cast<const CUnit&>(*game.Find("1st Foot")->Item()));
        WhenModal<CEditUnitDlg>([&](QtDialogView& v) {
            QVERIFY(QTest::qWaitForWindowActive(&v));
            auto* quality = v.findChild<QLineEdit*>(QStringLiteral("Quality"));
            // 11 lies just above the allowed range of 0 to 10, so it can be typed but is refused
            // when the field is left.
            Retype(quality, QStringLiteral("11"));
            QTest::keyClick(quality, Qt::Key_Tab);
            // The focus may come back only after the Tab has been handled, so it is polled.
            QTRY_COMPARE(FocusName(), QStringLiteral("Quality"));
            // The refused text is selected as a whole, which is what lets the next key replace it.
            QCOMPARE(quality->selectedText(), QStringLiteral("11"));
            QCOMPARE(port.messages.size(), std::size_t(1));
            QCOMPARE(QString::fromStdString(port.messages[0].text), QStringLiteral("Quality: please enter a number from 0 to 10."));
            // Typing replaces the refused text, and the field is left as usual.
            QTest::keyClicks(quality, QStringLiteral("9"));
            QTest::keyClick(quality, Qt::Key_Tab);
            // With a valid number the Tab goes through to the next field in the order.
            QCOMPARE(FocusName(), QStringLiteral("Fanatic"));
            QCOMPARE(static_cast<const CUnit&>(dlg.Work()).quality, std::int16_t(9));
            // The count is still one: neither returning the focus nor leaving the field again
            // reported the old mistake a second time.
            QCOMPARE(port.messages.size(), std::size_t(1));
            // The dialog is closed through its logic here, without going through the Cancel
            // button.
            dlg.OnCancel();
        });
        port.RunModal(dlg);
    }

    void theWheelOverADropDownListWithoutTheFocusChangesNothing()
    {
        CSampleGame game;
        CScriptedQtPort port;
        CEditUnitDlg dlg(port, game.catalogue, game.workspace,
                         static_cast<const CUnit&>(*game.Find("1st Foot")->Item()));
        WhenModal<CEditUnitDlg>([&](QtDialogView& v) {
            QVERIFY(QTest::qWaitForWindowActive(&v));
            auto* type = v.findChild<QComboBox*>(QStringLiteral("Type"));
            // With a single entry the wheel could never change the index, and the last check of
            // this test would fail.
            QVERIFY(type->count() > 1);
            const int before = type->currentIndex();
            // Sends one notch of the wheel, 120 units towards the user, straight to the list. The
            // event arrives whether or not the list has the focus, as it does when the mouse
            // merely rests over it.
            auto turn = [type] {
                const QPointF at(type->width() / 2.0, type->height() / 2.0);
                QWheelEvent wheel(at, type->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(type, &wheel);
            };
            turn();
            QCOMPARE(type->currentIndex(), before);
            // The logic's selection is compared as well, since a change there would alter the unit
            // even if the list looked the same.
            QCOMPARE(dlg.TypeSelected, before);
            // Turning the wheel must not bring the focus to the list either, or the next notch
            // would change it.
            QCOMPARE(FocusName(), QStringLiteral("Name"));
            // With the focus, the wheel chooses as usual.
            type->setFocus(Qt::MouseFocusReason);
            // The same event now changes the type, so the earlier one was ignored because of the
            // focus and not because it was malformed.
            turn();
            QVERIFY(type->currentIndex() != before);
            dlg.OnCancel();
        });
        port.RunModal(dlg);
    }

    // Read-only values take the focus so that they can be read out, selected and copied; typing changes nothing.
    void readOnlyFieldsLookItAndAClickOnOneSendsNoKeysElsewhere()
    {
        CSampleGame game;
        CScriptedQtPort port;
        const COobNode* brigade = game.Find("Red Brigade");
        CEditStructureDlg dlg(port, game.catalogue, game.workspace, *brigade->Item(), game.tree, brigade);
        WhenModal<CEditStructureDlg>([&](QtDialogView& v) {
            QVERIFY(QTest::qWaitForWindowActive(&v));
            QCOMPARE(FocusName(), QStringLiteral("Name"));
            auto* name = v.findChild<QLineEdit*>(QStringLiteral("Name"));
            for (const char* shown : {"Type", "Cost", "TotalCost", "InfantryCount", "SupplyCost"}) {
                auto* field = v.findChild<QLineEdit*>(QString::fromLatin1(shown));
                QVERIFY2(field, shown);
                // Strong focus means that Tab and a click reach the field, but the wheel does not.
                QCOMPARE(field->focusPolicy(), Qt::StrongFocus);
                // A read-only field is painted in the window's own background colour. The editable
                // name below must differ from it.
                QCOMPARE(field->palette().color(QPalette::Base), field->palette().color(QPalette::Window));
            }
            QVERIFY(name->palette().color(QPalette::Base) != name->palette().color(QPalette::Window));
            const QString before = name->text();
            auto* total = v.findChild<QLineEdit*>(QStringLiteral("TotalCost"));
            QTest::mouseClick(total, Qt::LeftButton);
            // Keys go to whatever has the focus, as they would from a keyboard. If the click had
            // left it on Name, "999" would end up in the name.
            QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : &v, QStringLiteral("999"));
            QCOMPARE(name->text(), before);
            QCOMPARE(total->text(), QString::fromStdString(dlg.TotalCost));
            QCOMPARE(FocusName(), QStringLiteral("TotalCost"));
            // The text can still be selected, so the value can be copied.
            total->selectAll();
            QCOMPARE(total->selectedText(), QString::fromStdString(dlg.TotalCost));
            dlg.OnCancel();
        });
        port.RunModal(dlg);
    }

    void unitTabFollowsTheScreenOrder()
    {
        CSampleGame game;
        CScriptedQtPort port;
        CEditUnitDlg dlg(port, game.catalogue, game.workspace,
                         static_cast<const CUnit&>(*game.Find("1st Foot")->Item()));
        QStringList order;
        WhenModal<CEditUnitDlg>([&](QtDialogView& v) {
            QVERIFY(QTest::qWaitForWindowActive(&v));
            // There are 17 stops, so the 18th entry is Name again and shows that the order wraps
            // round.
            for (int i = 0; i < 18; ++i) {
                // The name is noted before Tab is pressed, so the list starts with the field that
                // had the focus on opening.
                order << FocusName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            dlg.OnCancel();
        });
        port.RunModal(dlg);
        // The sample's reserved mode 1 hides "Reserved".
        QCOMPARE(order, (QStringList{"Name", "BaseType", "Type", "Weapon", "Strength", "ShowPoints", "Quality",
                                     "Fanatic", "Picture", "PictureButton", "Icon", "IconButton", "CostModifier",
                                     "Cost", "Cancel", "Reset",
                                     "Accept", "Name"}));
    }

    void listsAndBoxesReachTheLogic()
    {
        CSampleGame game;
        CScriptedQtPort port;
        CEditUnitDlg dlg(port, game.catalogue, game.workspace,
                         static_cast<const CUnit&>(*game.Find("1st Foot")->Item()));
        WhenModal<CEditUnitDlg>([&](QtDialogView& v) {
            auto* baseType = v.findChild<QComboBox*>(QStringLiteral("BaseType"));
            QCOMPARE(baseType->currentText(), QStringLiteral("Infantry"));
            // Emitting the signal by hand tells the logic that the second entry was picked. The
            // list itself is then refreshed from the logic, as are the type and weapon lists that
            // depend on it.
            emit baseType->activated(1);
            QCOMPARE(dlg.Work().ClassCode(), 2);
            QCOMPARE(v.findChild<QComboBox*>(QStringLiteral("Type"))->currentText(), QStringLiteral("Dragoons"));
            QCOMPARE(v.findChild<QComboBox*>(QStringLiteral("Weapon"))->currentText(), QStringLiteral("Carbine"));
            auto* points = v.findChild<QCheckBox*>(QStringLiteral("ShowPoints"));
            QCOMPARE(Unkeyed(points->text()), QStringLiteral("Show \"Stregth Points\""));
            // Ticking the box switches the field to points: the unit that opened with 1000 men now
            // reads 10.
            points->click();
            QCOMPARE(v.findChild<QLineEdit*>(QStringLiteral("Strength"))->text(), QStringLiteral("10"));
            v.findChild<QCheckBox*>(QStringLiteral("Fanatic"))->click();
            // Fanatic has no field of its own in the unit. It is held as a negative quality, here
            // -3.
            QCOMPARE(static_cast<const CUnit&>(dlg.Work()).quality, std::int16_t(-3));
            // Reset undoes the changes made since the dialog opened without closing it, so the
            // first base type is shown again.
            v.findChild<QPushButton*>(QStringLiteral("Reset"))->click();
            QCOMPARE(baseType->currentText(), QStringLiteral("Infantry"));
            v.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        });
        QCOMPARE(port.RunModal(dlg), DialogCancel);
    }

    void pictureButtonOpensTheChooserOnTheSampleStrip()
    {
        CSampleGame game;
        CScriptedQtPort port;
        CEditUnitDlg dlg(port, game.catalogue, game.workspace,
                         static_cast<const CUnit&>(*game.Find("1st Foot")->Item()));
        bool chose = false;
        WhenModal<CEditUnitDlg>([&](QtDialogView& v) {
            // The chooser's handler is set up inside the editor's, because the chooser opens from
            // a button there and runs while the editor is still open.
            WhenModal<CSelectPictureDlg>([&](QtDialogView& p) {
                QCOMPARE(p.windowTitle(), QStringLiteral("Select picture"));
                auto* number = p.findChild<QLineEdit*>(QStringLiteral("Number"));
                QCOMPARE(number->text(), QStringLiteral("0"));
                p.findChild<QPushButton*>(QStringLiteral("Next"))->click();
                QCOMPARE(number->text(), QStringLiteral("1"));
                p.findChild<QPushButton*>(QStringLiteral("Accept"))->click();
                chose = true;
            });
            // The click returns only after the chooser has closed, so the accepted number can be
            // checked on the next line.
            v.findChild<QPushButton*>(QStringLiteral("PictureButton"))->click();
            QCOMPARE(v.findChild<QLineEdit*>(QStringLiteral("Picture"))->text(), QStringLiteral("1"));
            dlg.OnCancel();
        });
        port.RunModal(dlg);
        QVERIFY(chose);
    }

    void leaderViewShowsTheThirdValueModeAndOpensTheFaces()
    {
        CSampleGame game;
        CScriptedQtPort port;
        // This reference is not const: the sample's leader itself is changed, and that must happen
        // before the dialog is built from it.
        auto& leader = static_cast<CLeader&>(*game.Find("Marshal Oren Vask")->Item());
        leader.number = 4;
        CEditLeaderDlg dlg(port, game.catalogue, game.workspace, leader);
        bool faces = false;
        WhenModal<CEditLeaderDlg>([&](QtDialogView& v) {
            QCOMPARE(v.windowTitle(), QStringLiteral("Edit leader"));
            QCOMPARE(Unkeyed(v.findChild<QLabel*>(QStringLiteral("ThirdValueLabel"))->text()), QStringLiteral("Third value"));
            auto* position = v.findChild<QLineEdit*>(QStringLiteral("Position"));
            // The position is shown but cannot be edited in this dialog; the 4 comes from the
            // leader set up above.
            QVERIFY(!position->isEnabled());
            QCOMPARE(position->text(), QStringLiteral("4"));
            QCOMPARE(v.findChild<QComboBox*>(QStringLiteral("Command"))->currentText(), QStringLiteral("Marshal"));
            WhenModal<CSelectPictureDlg>([&](QtDialogView& p) {
                // Mode 1: the faces open on the Position.
                QCOMPARE(p.findChild<QLineEdit*>(QStringLiteral("Number"))->text(), QStringLiteral("4"));
                p.findChild<QPushButton*>(QStringLiteral("Accept"))->click();
                faces = true;
            });
            v.findChild<QPushButton*>(QStringLiteral("FaceButton"))->click();
            // Accepting the chooser without moving on hands its number, 4, back as the third
            // value.
            QCOMPARE(v.findChild<QLineEdit*>(QStringLiteral("ThirdValue"))->text(), QStringLiteral("4"));
            v.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        });
        QCOMPARE(port.RunModal(dlg), DialogCancel);
        QVERIFY(faces);
    }

    void aTypedPictureNumberIsSetBackInPictureMode()
    {
        CSampleGame game;
        // The mode is set before the dialog is built, so that the view opens in it. The caption
        // below then reads "Picture" in place of "Third value".
        game.catalogue.leaderThirdValueMode = 2;
        CScriptedQtPort port;
        CEditLeaderDlg dlg(port, game.catalogue, game.workspace,
                           static_cast<const CLeader&>(*game.Find("Marshal Oren Vask")->Item()));
        WhenModal<CEditLeaderDlg>([&](QtDialogView& v) {
            QCOMPARE(Unkeyed(v.findChild<QLabel*>(QStringLiteral("ThirdValueLabel"))->text()), QStringLiteral("Picture"));
            auto* third = v.findChild<QLineEdit*>(QStringLiteral("ThirdValue"));
            Retype(third, QStringLiteral("12"));
            QTest::keyClick(third, Qt::Key_Tab);
            // The typed 12 goes back to 0 when the field is left, and silently: no message is
            // expected, unlike with a number out of range.
            QCOMPARE(third->text(), QStringLiteral("0"));
            QVERIFY(port.messages.empty());
            v.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        });
        port.RunModal(dlg);
    }

    void supplyAndVesselViewsHoldTheirFields()
    {
        CSampleGame game;
        CScriptedQtPort port;
        CEditSupplyDlg supply(port, game.catalogue, game.workspace,
                              static_cast<const CSupply&>(*game.Find("Grey brigade train")->Item()));
        WhenModal<CEditSupplyDlg>([&](QtDialogView& v) {
            auto* points = v.findChild<QLineEdit*>(QStringLiteral("SupplyPoints"));
            Retype(points, QStringLiteral("90"));
            // The field lets 90 be typed although the limit is 80, because the range is checked on
            // leaving and not key by key.
            QCOMPARE(points->text(), QStringLiteral("90"));
            QTest::keyClick(points, Qt::Key_Tab); // refused: 1 to 80
            QVERIFY(port.Asked("Supply points: please enter a number from 1 to 80."));
            // Cancel has to close the dialog even though the field still holds a refused number.
            v.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        });
        port.RunModal(supply);

        CEditGunboatDlg gunboat(port, game.catalogue, game.workspace,
                                static_cast<const CGunboat&>(*game.Find("Heron")->Item()));
        WhenModal<CEditGunboatDlg>([&](QtDialogView& v) {
            QCOMPARE(v.windowTitle(), QStringLiteral("Edit gunboat"));
            // Gunboats have a picture but no icon, so their view must leave that field out
            // altogether. The ship's view below does have one.
            QVERIFY(!v.findChild<QLineEdit*>(QStringLiteral("Icon")));
            QVERIFY(v.findChild<QLineEdit*>(QStringLiteral("Picture")));
            v.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        });
        port.RunModal(gunboat);

        CEditShipDlg ship(port, game.catalogue, game.workspace,
                          static_cast<const CShip&>(*game.Find("Swift")->Item()));
        WhenModal<CEditShipDlg>([&](QtDialogView& v) {
            QCOMPARE(v.findChild<QLineEdit*>(QStringLiteral("Icon"))->text(), QStringLiteral("1"));
            QCOMPARE(v.findChild<QComboBox*>(QStringLiteral("Weapon"))->currentText(), QStringLiteral("Long guns"));
            v.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        });
        port.RunModal(ship);
    }

    void chooserPaintsTheChosenRectangle()
    {
        QTemporaryDir dir;
        // 4 x 2 tiles of 16 x 12, each its own colour with a marker pixel at its top left.
        QImage strip(64, 24, QImage::Format_RGB32);
        // Tiles are numbered row by row. Tile 5, for example, is in column 5 % 4 = 1 and row 5 / 4
        // = 1, so it starts at x 16, y 12.
        for (int t = 0; t < 8; ++t) {
            const QRect tile((t % 4) * 16, (t / 4) * 12, 16, 12);
            // The temporary painter is gone at the end of this statement, so the image is free for
            // setPixel. The colours stay in range, up to 210 and down to 45 for tile 7, and no two
            // are alike.
            QPainter(&strip).fillRect(tile, QColor(30 * t, 255 - 30 * t, 100));
            // In a plain tile a shift by a pixel or two could pass for correct where the
            // neighbouring colour is cut off. The white pixel gives it away.
            strip.setPixel(tile.topLeft() + QPoint(1, 1), qRgb(255, 255, 255));
        }
        const QString path = dir.filePath(QStringLiteral("strip.bmp"));
        // A 24 or 32 bit BMP keeps every colour exactly, which the comparison of pixels below
        // relies on.
        QVERIFY(strip.save(path, "BMP"));

        CScriptedQtPort port;
        CSelectPictureDlg dlg(port);
        dlg.BitmapFile = CStagedSample::Std(path);
        // These fields are the chooser's input and have to be set before it is run. It opens on
        // tile 5.
        dlg.Number = 5;
        dlg.PictureWidth = 16;
        dlg.PictureHeight = 12;
        // Compares the painted picture with the tile cut from the strip. Both are brought to the
        // same image format first, since images of different formats do not compare pixel by
        // pixel. The crop uses the logic's own picture position, so moving the picture there needs
        // no change here.
        auto shows = [&](QWidget& view, int tile) {
            const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage expected = strip.copy((tile % 4) * 16, (tile / 4) * 12, 16, 12);
            return shown.copy(CSelectPictureDlg::PictureX, CSelectPictureDlg::PictureY, 16, 12) == expected;
        };
        WhenModal<CSelectPictureDlg>([&](QtDialogView& v) {
            QVERIFY(shows(v, 5));
            v.findChild<QPushButton*>(QStringLiteral("Next"))->click();
            QVERIFY(shows(v, 6));
            // From 5, Next leads to 6, and stepping back twice leads by way of 5 to 4, the number
            // the dialog returns.
            v.findChild<QPushButton*>(QStringLiteral("Previous"))->click();
            v.findChild<QPushButton*>(QStringLiteral("Previous"))->click();
            QVERIFY(shows(v, 4));
            v.findChild<QPushButton*>(QStringLiteral("Accept"))->click();
        });
        QCOMPARE(port.RunModal(dlg), DialogOk);
        QCOMPARE(dlg.Number, 4);
    }

    void chooserWithoutPicturesOffersNothing()
    {
        CScriptedQtPort port;
        CSelectPictureDlg dlg(port);
        dlg.BitmapFile = "/no/such/strip.bmp";
        // The tile size is valid, so the missing file alone is the reason that nothing is offered.
        dlg.PictureWidth = dlg.PictureHeight = 16;
        WhenModal<CSelectPictureDlg>([&](QtDialogView& v) {
            QVERIFY(!v.findChild<QPushButton*>(QStringLiteral("Accept"))->isEnabled());
            QVERIFY(!v.findChild<QPushButton*>(QStringLiteral("Next"))->isEnabled());
            // With no picture to number the field stays empty; a 0 would stand for the first
            // picture.
            QCOMPARE(v.findChild<QLineEdit*>(QStringLiteral("Number"))->text(), QString());
            v.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        });
        QCOMPARE(port.RunModal(dlg), DialogCancel);
    }

    void structureEditorOpensTheSummaryWithBarsToScale()
    {
        CSampleGame game;
        CScriptedQtPort port;
        const COobNode* brigade = game.Find("Red Brigade");
        QVERIFY(brigade);
        CEditStructureDlg dlg(port, game.catalogue, game.workspace, *brigade->Item(), game.tree, brigade);
        bool summarised = false;
        WhenModal<CEditStructureDlg>([&](QtDialogView& v) {
            // The totals are computed by the logic. The view only has to show the same texts.
            QCOMPARE(v.findChild<QLineEdit*>(QStringLiteral("TotalCost"))->text(),
                     QString::fromStdString(dlg.TotalCost));
            QCOMPARE(v.findChild<QLineEdit*>(QStringLiteral("InfantryCount"))->text(),
                     QString::fromStdString(dlg.InfantryMen));
            WhenModal<CStructureSummaryDlg>([&](QtDialogView& s) {
                // The handler is set up for this dialog class, so the view's logic can be cast
                // down to it to reach the shares behind the bars.
                auto& summary = static_cast<CStructureSummaryDlg&>(s.Logic());
                QCOMPARE(s.findChild<QLineEdit*>(QStringLiteral("StructureName"))->text(),
                         QStringLiteral("Red Brigade"));
                QVERIFY(!s.findChild<QPushButton*>(QStringLiteral("Next"))->isEnabled());
                for (int r = 0; r < CStructureSummaryDlg::RowCount; ++r) {
                    const QString caption = QString::fromLatin1(CStructureSummaryDlg::RowCaption(r));
                    // Bars are found by object name, made of the row's caption and "Bar". A change
                    // to a caption therefore has to reach the name as well.
                    QWidget* bar = s.findChild<QWidget*>(caption + QStringLiteral("Bar"));
                    QVERIFY(bar);
                    // The share is turned into whole pixels by cutting off the fraction. A bar 201
                    // wide with a share of 0.5 gives 100, so pixel 99 is filled and pixel 100 is
                    // not.
                    const int end = static_cast<int>(
                        std::trunc(bar->width() * summary.Rows[static_cast<std::size_t>(r)].Share));
                    // The bar ends where the share says: its last pixel is filled, the next one is not.
                    const QImage drawn = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
                    // The middle line is read, away from the upper and lower edges.
                    const int mid = drawn.height() / 2;
                    // Filled in the palette's highlight colour, which reads on light and dark palettes alike.
                    const QRgb fill = bar->palette().color(QPalette::Highlight).rgb();
                    // With an end of 0 the index would be -1, and with 1 it would be the bar's
                    // outermost column, so neither is checked.
                    if (end >= 2)
                        QCOMPARE(drawn.pixel(end - 1, mid), fill);
                    // A full bar has no unfilled pixel to look at, and the last column is left
                    // out. For an empty bar, column 1 is read in place of column 0.
                    if (end < drawn.width() - 1)
                        QVERIFY2(drawn.pixel(std::max(end, 1), mid) != fill, qPrintable(caption));
                }
                // Infantry makes up more than half of this brigade. Without this, shares that were
                // all zero would pass the loop above.
                QVERIFY(summary.Rows[CStructureSummaryDlg::InfantryRow].Share > 0.5);
                s.findChild<QPushButton*>(QStringLiteral("Accept"))->click();
                summarised = true;
            });
            v.findChild<QPushButton*>(QStringLiteral("StatisticalData"))->click();
            // Closing the summary returns to the editor, which must still be open for the rename
            // that follows.
            QVERIFY(v.isVisible());
            auto* name = v.findChild<QLineEdit*>(QStringLiteral("Name"));
            QCOMPARE(name->maxLength(), 40);
            Retype(name, QStringLiteral("Crimson Brigade"));
            v.findChild<QPushButton*>(QStringLiteral("Accept"))->click();
        });
        QCOMPARE(port.RunModal(dlg), DialogOk);
        QVERIFY(summarised);
        QCOMPARE(dlg.Edited->name, std::string("Crimson Brigade"));
    }

    void structureEditorRefusesABlankNameAndStaysOpen()
    {
        CSampleGame game;
        CScriptedQtPort port;
        const COobNode* brigade = game.Find("Horse Brigade");
        QVERIFY(brigade);
        CEditStructureDlg dlg(port, game.catalogue, game.workspace, *brigade->Item(), game.tree, brigade);
        WhenModal<CEditStructureDlg>([&](QtDialogView& v) {
            auto* name = v.findChild<QLineEdit*>(QStringLiteral("Name"));
            // The field is not empty but holds two blanks, so a check for an empty text alone
            // would let it through.
            Retype(name, QStringLiteral("  "));
            v.findChild<QPushButton*>(QStringLiteral("Accept"))->click();
            QVERIFY(v.isVisible());
            // One click gives one message; the refusal must not be reported again by the field
            // losing the focus.
            QCOMPARE(port.messages.size(), std::size_t(1));
            QCOMPARE(port.messages[0].text, std::string("Please enter a name."));
            QCOMPARE(port.messages[0].caption, std::string("Error"));
            QCOMPARE(port.messages[0].icon, MessageIcon::Exclamation);
            // After the refusal the same dialog goes on working: a proper name is typed, and the
            // second Accept closes it.
            Retype(name, QStringLiteral("Light Horse"));
            v.findChild<QPushButton*>(QStringLiteral("Accept"))->click();
        });
        QCOMPARE(port.RunModal(dlg), DialogOk);
        QCOMPARE(dlg.Edited->name, std::string("Light Horse"));
    }
};

QTEST_MAIN(EditorViewsTest)
#include "EditorViewsTest.moc"
