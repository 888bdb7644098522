/*
 * Paints and measures one tree row by plain arithmetic on the option's rectangle, decoration size
 * and font metrics. paint, sizeHint and LabelRect share one horizontal layout built on Margin: a
 * margin, the picture, a margin, then the label with a margin inside each end. A change to that
 * layout has to be made in all three, or the panel, the text and the column width drift apart. The
 * index supplies the text and the picture; state, colours and font come from the option.
 */
#include "qt/OobItemDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

int QtOobItemDelegate::Margin(const QStyleOptionViewItem& option)
{
    const QWidget* widget = option.widget;
    // Without a widget the application's style answers, so the margin can be had outside a view
    // too.
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

QRect QtOobItemDelegate::LabelRect(const QStyleOptionViewItem& option, const QString& text)
{
    const int margin = Margin(option);
    const int left = option.rect.left() + 2 * margin + option.decorationSize.width();
    // With a margin of 3, a picture 15 wide and a text of 60, the label starts 21 from the row's
    // left and is 66 wide.
    return {left, option.rect.top(), option.fontMetrics.horizontalAdvance(text) + 2 * margin, option.rect.height()};
}

void QtOobItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QString text = index.data(Qt::DisplayRole).toString();
    const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
    const int margin = Margin(option);
    // The view draws the next row's branch lines with this painter: the pen set for a selected label must not
    // reach them (a white "+" on white).
    painter->save();

    QRect pictureRect(option.rect.left() + margin, option.rect.top(), option.decorationSize.width(),
                      option.rect.height());
    // QRect::right() is left + width - 1, hence the + 1. The left edge equals LabelRect's, so the
    // text does not shift when a row becomes marked.
    QRect textRect = option.rect.adjusted(pictureRect.right() + 1 + margin - option.rect.left(), 0, 0, 0);
    const bool marked = option.state & (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (marked) {
        // The selection covers the label, as in the classic tree control. Only marked rows need the label's
        // width before it is drawn.
        textRect = LabelRect(option, text);
        QStyleOptionViewItem panel = option;
        panel.rect = textRect;
        panel.features |= QStyleOptionViewItem::HasDisplay;
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, widget);
    }

    if (!picture.isNull()) {
        const QSize size = picture.deviceIndependentSize().toSize();
        // Centred, not scaled: a picture 12 high in a row of 16 starts 2 below the row's top.
        painter->drawPixmap(pictureRect.left(), pictureRect.top() + (pictureRect.height() - size.height()) / 2,
                            picture);
    }
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Normal
                                                                               : QPalette::Inactive;
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(textRect.adjusted(margin, 0, -margin, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      text);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = textRect;
        // Some styles draw no focus rectangle unless State_KeyboardFocusChange is set, so it is
        // added however the focus came.
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

QSize QtOobItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int margin = Margin(option);
    const QString text = index.data(Qt::DisplayRole).toString();
    // Ends where LabelRect ends: 4 * 3 + 15 + 60 = 87, the same as 21 + 66.
    const int width = 4 * margin + option.decorationSize.width() + option.fontMetrics.horizontalAdvance(text);
    // The height the styles give a row: the taller of picture and text, and a pixel above and below.
    const int height = std::max(option.decorationSize.height(), option.fontMetrics.height()) + 2;
    return {width, height};
}
