/*
 * Completes a finished window from the widgets found in it: it names the controls, hands out
 * access keys and fits the size to the screen. NameControls walks the layouts to tie captions to
 * fields, then describes the buttons. AssignAccessKeys has to come after it, because a label gets
 * a key only through the buddy that was set there. Names, buddies and descriptions that a view has
 * set itself are kept. FitToScreen works on the dialog's layout and, when the rows need more room
 * than there is, moves them into a scroll area.
 */
#include "qt/UsableWindow.h"

#include "ui/AccessKeys.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <map>

namespace
{
// Gives the bare words of a caption. Blanks are trimmed before the colon is looked for, so "Cost:
// " becomes "Cost"; one colon at most is cut.
QString Plain(const QString& caption)
{
    QString text = QString::fromStdString(WithoutAccessKey(caption.toStdString())).trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

// Tells words from signs: letters of any script count, while "...", "<-" and "12" have none.
bool HasLetters(const QString& text)
{
    for (QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

// A control that takes a value (and so is what a caption beside it names).
bool TakesValue(QWidget* w)
{
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
           qobject_cast<QAbstractItemView*>(w);
}

// A check box without text has nothing to announce, so TieRow gives it the caption of its row.
bool CaptionlessBox(QWidget* w)
{
    auto* box = qobject_cast<QCheckBox*>(w);
    return box && box->text().isEmpty();
}

// A button without words ("...", "<-"): named after the caption of its row.
bool SignButton(QWidget* w)
{
    auto* b = qobject_cast<QPushButton*>(w);
    return b && !HasLetters(b->text());
}

// One row of a layout: its caption and the widgets after it; a second value field of the row is named with its
// column's heading.
void TieRow(QLabel* caption, const std::vector<QWidget*>& after, const std::vector<QString>& headings = {})
{
    // A caption that already has a buddy is left as it is, so a tie made by the view wins over the
    // guess made here.
    if (!caption || caption->buddy() || !HasLetters(caption->text()))
        return;
    const QString name = Plain(caption->text());
    QWidget* field = nullptr;
    // The first value control becomes the field, even when an empty check box stands before it.
    // For caption, check box, line edit, the caption's key leads to the line edit.
    for (QWidget* w : after)
        if (!field && TakesValue(w))
            field = w;
    // A check box is taken as the field only when the row has no value control.
    for (QWidget* w : after)
        if (!field && CaptionlessBox(w))
            field = w;
    // A list the window has named itself follows a text of its own ("1 items change, ..."), not a caption.
    if (qobject_cast<QAbstractItemView*>(field) && !field->accessibleName().isEmpty())
        return;
    if (field) {
        caption->setBuddy(field);
        if (field->accessibleName().isEmpty())
            field->setAccessibleName(name);
    }
    // The rest of the row gets names too, but only where none is set. headings runs parallel to
    // after and may be shorter or empty; the caption alone is then the name.
    for (std::size_t i = 0; i < after.size(); ++i) {
        QWidget* w = after[i];
        // With the caption "Guns" and the heading "Cost", a second field is named "Guns, Cost".
        if (w != field && TakesValue(w) && w->accessibleName().isEmpty())
            w->setAccessibleName(i < headings.size() && !headings[i].isEmpty() ? name + QStringLiteral(", ") + headings[i]
                                                                               : name);
        if (CaptionlessBox(w) && w->accessibleName().isEmpty())
            w->setAccessibleName(name);
        // A "..." button in the row "Backup file" becomes "Choose Backup file", described as
        // "Opens a window to choose the backup file".
        if (SignButton(w) && w->accessibleName().isEmpty()) {
            w->setAccessibleName(QStringLiteral("Choose ") + name);
            w->setAccessibleDescription(QStringLiteral("Opens a window to choose the ") + name.toLower());
        }
    }
}

// Handles one layout by its kind, then its nested layouts. Layouts that belong to child widgets,
// such as group boxes, are not reached from here; NameControls calls this for each of them.
void TieLayout(QLayout* layout)
{
    if (!layout)
        return;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        // Sorted maps put the widgets in reading order, whatever order they were added in. A
        // widget that spans several cells is entered at its first cell only; spacers and nested
        // layouts are left out.
        std::map<int, std::map<int, QWidget*>> cells;
        for (int i = 0; i < grid->count(); ++i) {
            int r = 0, c = 0, rs = 0, cs = 0;
            grid->getItemPosition(i, &r, &c, &rs, &cs);
            if (QWidget* w = grid->itemAt(i)->widget())
                cells[r][c] = w;
        }
        // A column's heading: a caption above its first value.
        std::map<int, QString> headings;
        // A label counts as a heading only when it is the sole widget of its grid row, and the
        // topmost one in a column is kept.
        for (auto& [r, row] : cells)
            for (auto& [c, w] : row)
                if (!headings.count(c) && qobject_cast<QLabel*>(w) && row.size() == 1)
                    headings[c] = Plain(static_cast<QLabel*>(w)->text());
        for (auto& [r, row] : cells)
            for (auto it = row.begin(); it != row.end(); ++it)
                if (auto* label = qobject_cast<QLabel*>(it->second)) {
                    std::vector<QWidget*> after;
                    std::vector<QString> above;
                    // Stops at the next label, so a grid row of label, edit, label, combo box is
                    // treated as two captions with one field each. after and above grow together,
                    // so index i means the same column in both.
                    for (auto next = std::next(it); next != row.end() && !qobject_cast<QLabel*>(next->second); ++next) {
                        after.push_back(next->second);
                        above.push_back(headings.count(next->first) ? headings[next->first] : QString());
                    }
                    TieRow(label, after, above);
                }
    } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        for (int r = 0; r < form->rowCount(); ++r) {
            QLayoutItem* l = form->itemAt(r, QFormLayout::LabelRole);
            QLayoutItem* f = form->itemAt(r, QFormLayout::FieldRole);
            // A row may lack one of the two items, and its field may be a layout; such a layout is
            // handled by the recursion below.
            if (l && f && f->widget())
                TieRow(qobject_cast<QLabel*>(l->widget()), {f->widget()});
        }
    } else if (qobject_cast<QBoxLayout*>(layout)) {
        // In a box layout only the widget right after a label is tied to it. If that is another
        // label or a button with words, TieRow finds nothing to do.
        for (int i = 0; i + 1 < layout->count(); ++i)
            if (auto* label = qobject_cast<QLabel*>(layout->itemAt(i)->widget()))
                if (QWidget* next = layout->itemAt(i + 1)->widget())
                    TieRow(label, {next});
    }
    // layout() is null for widgets and spacers, and the test at the top returns for those.
    for (int i = 0; i < layout->count(); ++i)
        TieLayout(layout->itemAt(i)->layout());
}

// What the buttons of the dialogs do, for those who cannot see the window they are in.
QString ButtonDescription(const QString& caption)
{
    // The lookup is exact, case included: a button whose caption is changed has to be changed here
    // too, or it gets no description from this table.
    static const std::map<QString, QString> descriptions = {
        {QStringLiteral("Accept"), QStringLiteral("Takes the values shown and closes the window")},
        {QStringLiteral("Cancel"), QStringLiteral("Closes the window without a change")},
        {QStringLiteral("Reset"), QStringLiteral("Shows the values as they were when the window opened")},
        {QStringLiteral("OK"), QStringLiteral("Closes the window")},
        {QStringLiteral("Search"), QStringLiteral("Lists the items whose name holds the search text")},
        {QStringLiteral("Goto"), QStringLiteral("Closes the window and selects the chosen item in the tree")},
        {QStringLiteral("Statistical data"), QStringLiteral("Opens the structure summary of this formation")},
        {QStringLiteral("Return"), QStringLiteral("Closes the window")},
        {QStringLiteral("Delete"), QStringLiteral("Removes the selected entry")},
        {QStringLiteral("Update"), QStringLiteral("Renames the selected entry, or adds a new one when none is selected")},
        {QStringLiteral("Infantry"), QStringLiteral("Reads the line as an infantry unit")},
        {QStringLiteral("Cavalry"), QStringLiteral("Reads the line as a cavalry unit")},
        {QStringLiteral("Artillery"), QStringLiteral("Reads the line as an artillery unit")},
        {QStringLiteral("Yes"), QStringLiteral("Answers yes")},
        {QStringLiteral("No"), QStringLiteral("Answers no")},
    };
    auto found = descriptions.find(caption);
    return found == descriptions.end() ? QString() : found->second;
}

// Arrows step through what the window shows.
QString SignName(const QString& text)
{
    if (text == QStringLiteral("<-"))
        return QStringLiteral("Previous");
    if (text == QStringLiteral("->"))
        return QStringLiteral("Next");
    return {};
}
} // namespace

// Runs the layout pass first, because that is where a "..." button gets its name and description
// from its row. The button pass then fills in what is still empty.
void NameControls(QWidget& window)
{
    TieLayout(window.layout());
    for (QWidget* w : window.findChildren<QWidget*>())
        TieLayout(w->layout());
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        // Qt gives this prefix to the inner parts of its own widgets, which are not the window's
        // controls.
        if (b->objectName().startsWith(QStringLiteral("qt_")))
            continue;
        const QString plain = Plain(b->text());
        // A button with words needs no name set, since its text serves as one.
        if (b->accessibleName().isEmpty() && !HasLetters(plain)) {
            if (QString name = SignName(plain); !name.isEmpty())
                b->setAccessibleName(name);
        }
        const QString name = b->accessibleName().isEmpty() ? plain : b->accessibleName();
        // A tool tip already serves as the description, so a button that has one is left alone.
        if (b->accessibleDescription().isEmpty() && b->toolTip().isEmpty()) {
            QString description = ButtonDescription(name);
            // "<-" was named "Previous" above and so reads "Shows the previous one".
            if (description.isEmpty() && (name == QStringLiteral("Previous") || name == QStringLiteral("Next")))
                description = QStringLiteral("Shows the ") + name.toLower() + QStringLiteral(" one");
            if (description.isEmpty() && qobject_cast<QCheckBox*>(b))
                description = QStringLiteral("On or off");
            b->setAccessibleDescription(description);
        }
    }
}

namespace
{
// A value shown, not typed ("Cost"), is reached by Tab; the keys are for what the user sets.
bool TakesInput(QWidget* field)
{
    // A label without a buddy arrives here as null and gives false, so it gets no key.
    auto* edit = qobject_cast<QLineEdit*>(field);
    return field && !(edit && edit->isReadOnly());
}
} // namespace

void AssignAccessKeys(QWidget& window)
{
    // Every caption that could take a key, in the order the window made them (its screen order).
    struct CCaption
    {
        // Labels, buttons and group boxes share no text interface; the two functions hide which of
        // them is meant. They hold bare widget pointers and are used only within this call.
        std::function<QString()> get;
        std::function<void(const QString&)> set;
        bool button;
    };
    std::vector<CCaption> all;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->objectName() == QStringLiteral("PlusButton") || w->objectName().startsWith(QStringLiteral("qt_")))
            continue;
        // Rich text is left out, since a key mark written into it could land inside a tag.
        if (auto* label = qobject_cast<QLabel*>(w); label && TakesInput(label->buddy()) && label->textFormat() != Qt::RichText)
            all.push_back({[label] { return label->text(); }, [label](const QString& t) { label->setText(t); }, false});
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<QToolButton*>(b) && HasLetters(b->text()))
            all.push_back({[b] { return b->text(); }, [b](const QString& t) { b->setText(t); },
                           qobject_cast<QPushButton*>(b) != nullptr});
        else if (auto* g = qobject_cast<QGroupBox*>(w); g && HasLetters(g->title()))
            all.push_back({[g] { return g->title(); }, [g](const QString& t) { g->setTitle(t); }, false});
    }
    // The window's buttons are the most used: they choose first.
    std::stable_partition(all.begin(), all.end(), [](const CCaption& c) { return c.button; });
    // Collected after the partition, so that index k means the same caption in all, captions and
    // keyed.
    std::vector<std::string> captions;
    for (const CCaption& c : all)
        captions.push_back(c.get().toStdString());
    // The result has to hold one text per caption in the same order, because k picks the setter
    // below.
    const std::vector<std::string> keyed = WithAccessKeys(captions);
    for (std::size_t k = 0; k < keyed.size(); ++k)
        if (keyed[k] != captions[k])
            all[k].set(QString::fromStdString(keyed[k]));
}

namespace
{
// Spacers are ignored, but a layout with nothing except spacers gives false, as does one that
// holds a nested layout or another kind of widget.
bool OnlyButtons(QLayout* layout)
{
    bool any = false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->spacerItem())
            continue;
        if (!qobject_cast<QPushButton*>(item->widget()))
            return false;
        any = true;
    }
    return any;
}
} // namespace

// Has three outcomes: without scrolling the dialog is only made smaller, a dialog that fits is
// left alone, and any other gets its rows moved into a scroll area.
void FitToScreen(QDialog& dialog, bool mayScroll)
{
    QScreen* screen = dialog.screen();
    if (!screen || !dialog.layout())
        return;
    // Room for the frame a window manager puts around the window.
    const QSize room = screen->availableGeometry().size() - QSize(8, 32);
    QLayout* rows = dialog.layout();
    // Brings the layout up to date first, so that the size hint counts captions changed just
    // before.
    rows->activate();
    const QSize need = dialog.sizeHint().expandedTo(dialog.minimumSize());
    if (!mayScroll) {
        // boundedTo takes the smaller of each dimension, so this never enlarges the dialog.
        dialog.resize(dialog.size().boundedTo(room));
        return;
    }
    // With 1024 by 728 pixels free, room is 1016 by 696: a dialog that needs 900 by 600 stops
    // here, one that needs 900 by 800 goes on.
    if (need.width() <= room.width() && need.height() <= room.height())
        return;
    // The rows go into a scrolled area; the button row (or column) stays outside, always in sight.
    QLayout* buttons = nullptr;
    // Only the last item of the layout is looked at. If it is not a pure button layout, the
    // buttons scroll with the rows.
    if (rows->count() > 0)
        if (QLayout* last = rows->itemAt(rows->count() - 1)->layout(); last && OnlyButtons(last)) {
            buttons = last;
            rows->removeItem(last);
            // addLayout refuses a layout that still has a parent. It is taken out before the rows
            // move, so its buttons remain children of the dialog.
            buttons->setParent(nullptr);
        }
    // When rows and buttons stand side by side, the new outer layout keeps that direction and the
    // button column stays on the right.
    const bool sideways = qobject_cast<QBoxLayout*>(rows) &&
                          static_cast<QBoxLayout*>(rows)->direction() == QBoxLayout::LeftToRight;
    // A fixed size constraint would now hold the content widget at its size hint and work against
    // the resizable scroll area.
    rows->setSizeConstraint(QLayout::SetDefaultConstraint);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("Rows"));
    // Takes the layout away from the dialog and moves its widgets into content; only after that
    // can the dialog accept outer as its layout.
    content->setLayout(rows);
    auto* scroll = new QScrollArea(&dialog);
    scroll->setObjectName(QStringLiteral("RowsArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* outer = new QBoxLayout(sideways ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    outer->addWidget(scroll, 1);
    if (buttons)
        outer->addLayout(buttons);
    // A fixed size constraint leaves the dialog with equal minimum and maximum sizes, and these
    // limits would stop the resize below.
    dialog.setMinimumSize(0, 0);
    dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    dialog.setLayout(outer);
    // The rows keep their margins inside the scrolled area; the new frame around it adds its own.
    const QMargins frame = outer->contentsMargins();
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    // The extra bar leaves room for a scroll bar, so that scrolling one way does not force
    // scrolling the other way. With bar 20 and margins of 9, a need of 900 by 800 becomes 938 by
    // 838, and a room of 1016 by 696 cuts it to 938 by 696: the rows scroll up and down only.
    dialog.resize((need + QSize(bar + frame.left() + frame.right(), bar + frame.top() + frame.bottom())).boundedTo(room));
}
