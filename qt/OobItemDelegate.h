#pragma once
// Draws a row of the order-of-battle tree: its picture and its label, laid out once. The general delegate lays the
// text out several times per row and paint (size, elision, drawing), which is most of the cost of showing a large
// order of battle; this one shapes each label once.
#include <QStyledItemDelegate>

class QtOobItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The label's own rectangle in a row laid out at option.rect (where a selected label's panel is drawn).
    static QRect LabelRect(const QStyleOptionViewItem& option, const QString& text);

private:
    // Room left and right of the picture and of the label, as the styles leave it.
    static int Margin(const QStyleOptionViewItem& option);
};
