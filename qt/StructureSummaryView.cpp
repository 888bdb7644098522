/*
 * Shows one formation's cost shares and costs in a window that keeps no numbers of its own. The
 * constructor creates the widgets and wires the buttons, but leaves the values blank; ShowFields
 * then copies the texts out of the dialog object, so it has to run after the dialog's Rows or
 * StructureName change. The bars go one step further and ask the dialog for their width while
 * painting, so a repaint is all they need. Button clicks call the dialog's methods directly and
 * change no widget here.
 */
#include "qt/StructureSummaryView.h"

#include "qt/QtText.h"
#include "tools/StructureSummaryDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

// A share's bar inside its fixed outline.
class QtShareBar : public QWidget
{
public:
    // The bar keeps a reference to the dialog and a row number, not a share, so the dialog has to
    // outlive the bar.
    QtShareBar(const CStructureSummaryDlg& d, int r, QWidget* parent) : QWidget(parent), dlg(d), row(r)
    {
        // One fixed size for the bars of all rows gives them the same full scale, so their lengths
        // can be compared from row to row.
        setFixedSize(QtDialogView::Px(CStructureSummaryDlg::OutlineWidth), QtDialogView::Px(8));
    }
    // Passing the widget's real width makes the fill scale with the same outline that paintEvent
    // draws.
    int BarWidth() const { return dlg.BarWidth(row, width()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The palette's colours, so the bar reads on a dark background as on a light one.
        painter.fillRect(QRect(0, 0, BarWidth(), height()), palette().color(QPalette::Highlight));
        // The outline is drawn after the fill, so its left, top and bottom edges stay visible over
        // the coloured part.
        painter.setPen(palette().color(QPalette::WindowText));
        // A one pixel pen draws the right and bottom edges one pixel beyond the rectangle's size,
        // hence the - 1: for a width of 100 the rectangle is 99 wide and its right edge falls on
        // pixel 99, the last one inside the widget.
        painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
    }

private:
    const CStructureSummaryDlg& dlg;
    int row;
};

QtStructureSummaryView::QtStructureSummaryView(CStructureSummaryDlg& d, QWidget* parent)
    : QtDialogView(d, parent), dlg(d)
{
    setWindowTitle(QString::fromLatin1(CStructureSummaryDlg::Caption));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QGroupBox(QStringLiteral("Percentage of the structure cost"), this);
    top->setObjectName(QStringLiteral("SharesGroup"));
    auto* shares = new QGridLayout(top);
    // The row number is the index into bars and percents as well as the grid row. Both arrays have
    // five slots, so RowCount must not grow past five unless they grow with it.
    for (int r = 0; r < CStructureSummaryDlg::RowCount; ++r) {
        const QString caption = QString::fromLatin1(CStructureSummaryDlg::RowCaption(r));
        auto* label = new QLabel(caption, top);
        label->setObjectName(caption + QStringLiteral("ShareLabel"));
        shares->addWidget(label, r, 0);
        auto i = static_cast<std::size_t>(r);
        bars[i] = new QtShareBar(dlg, r, top);
        bars[i]->setObjectName(caption + QStringLiteral("Bar"));
        shares->addWidget(bars[i], r, 1);
        percents[i] = new QLabel(top);
        percents[i]->setObjectName(caption + QStringLiteral("Percent"));
        // A minimum width keeps the column from shrinking when a short text or none is shown.
        percents[i]->setMinimumWidth(Px(40));
        shares->addWidget(percents[i], r, 2);
    }
    layout->addWidget(top);

    auto* middle = new QGroupBox(QStringLiteral("Statistical data per 1 leader/man/cannon"), this);
    middle->setObjectName(QStringLiteral("CostsGroup"));
    auto* costs = new QGridLayout(middle);
    auto* effectiveHeading = new QLabel(QStringLiteral("Effective cost"), middle);
    effectiveHeading->setObjectName(QStringLiteral("EffectiveCostHeading"));
    costs->addWidget(effectiveHeading, 0, 1);
    auto* baseHeading = new QLabel(QStringLiteral("% of base cost"), middle);
    baseHeading->setObjectName(QStringLiteral("BaseCostHeading"));
    costs->addWidget(baseHeading, 0, 2);
    // Costs are shown for the first four rows, as many as effective and baseCost have slots. The
    // headings fill grid row 0, so r = 0 goes to grid row 1 and r = 3 to grid row 4.
    for (int r = 0; r < 4; ++r) {
        const QString caption = QString::fromLatin1(CStructureSummaryDlg::RowCaption(r));
        auto* label = new QLabel(caption, middle);
        label->setObjectName(caption + QStringLiteral("CostLabel"));
        costs->addWidget(label, r + 1, 0);
        auto i = static_cast<std::size_t>(r);
        effective[i] = new QLabel(middle);
        effective[i]->setObjectName(caption + QStringLiteral("EffectiveCost"));
        effective[i]->setMinimumWidth(Px(60));
        costs->addWidget(effective[i], r + 1, 1);
        baseCost[i] = new QLabel(middle);
        baseCost[i]->setObjectName(caption + QStringLiteral("BaseCost"));
        costs->addWidget(baseCost[i], r + 1, 2);
    }
    layout->addWidget(middle);

    auto* bottom = new QHBoxLayout;
    auto* structure = new QGroupBox(QStringLiteral("Structure"), this);
    structure->setObjectName(QStringLiteral("StructureGroup"));
    auto* arrows = new QHBoxLayout(structure);
    previous = new QPushButton(QStringLiteral("<-"), structure);
    previous->setObjectName(QStringLiteral("Previous"));
    name = new QLineEdit(structure);
    name->setObjectName(QStringLiteral("StructureName"));
    // The name is for display: the arrows change which one is shown, and nothing typed here would
    // reach the dialog.
    name->setReadOnly(true);
    name->setAlignment(Qt::AlignCenter);
    name->setMinimumWidth(Px(120));
    next = new QPushButton(QStringLiteral("->"), structure);
    next->setObjectName(QStringLiteral("Next"));
    arrows->addWidget(previous);
    arrows->addWidget(name);
    arrows->addWidget(next);
    auto* accept = new QPushButton(QStringLiteral("Accept"), this);
    accept->setObjectName(QStringLiteral("Accept"));
    accept->setDefault(true);
    bottom->addWidget(structure);
    bottom->addWidget(accept, 0, Qt::AlignBottom);
    layout->addLayout(bottom);
    // The window follows the layout's size hint and cannot be resized by hand, so a longer text
    // makes it grow.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // In a QDialog a push button is an auto default one unless told otherwise and takes over Enter
    // when it has the focus. With this off for both arrows, Enter stays with Accept.
    previous->setAutoDefault(false);
    next->setAutoDefault(false);
    connect(previous, &QPushButton::clicked, this, [this] { dlg.OnPrevious(); });
    connect(next, &QPushButton::clicked, this, [this] { dlg.OnNext(); });
    connect(accept, &QPushButton::clicked, this, [this] { dlg.OnAccept(); });
}

// Overwrites the texts from the dialog's present state, so calling it again without a change does
// no harm.
void QtStructureSummaryView::ShowFields()
{
    for (std::size_t i = 0; i < bars.size(); ++i) {
        percents[i]->setText(QtText::Shown(dlg.Rows[i].Percent));
        // update() only queues a repaint; the new width is fetched later, when paintEvent calls
        // BarWidth.
        bars[i]->update();
    }
    for (std::size_t i = 0; i < effective.size(); ++i) {
        effective[i]->setText(QtText::Shown(dlg.Rows[i].EffectiveCost));
        baseCost[i]->setText(QtText::Shown(dlg.Rows[i].BaseCostPercent));
    }
    name->setText(QtText::Shown(dlg.StructureName));
    // Both arrows follow one condition, so they are enabled or greyed together.
    previous->setEnabled(dlg.ArrowsEnabled());
    next->setEnabled(dlg.ArrowsEnabled());
}
