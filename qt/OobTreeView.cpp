#include "qt/OobTreeView.h"

#include "qt/OobItemDelegate.h"
#include "qt/OobTreeModel.h"
#include "model/Item.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <vector>

QtOobTreeView::QtOobTreeView(QtOobTreeModel* m, QWidget* parent) : QTreeView(parent), treeModel(m)
{
    // The classic style draws the dotted lines and the boxed expand buttons.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        classic->setParent(this);
        setStyle(classic);
    }
    setModel(treeModel);
    setItemDelegate(new QtOobItemDelegate(this));
    setHeaderHidden(true);
    // Long labels widen the one column and scroll sideways rather than being cut short (see FitColumn).
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Fixed);
    setTextElideMode(Qt::ElideNone);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setIconSize(QSize(15, 12));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Labels are renamed in place (F2, or a click on the selected label). Nodes are dragged once the window gives
    // the rules (SetDropRules); a closed formation held under a drag opens after 0.7 s.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setDragEnabled(false);
    setAcceptDrops(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setAutoExpandDelay(700);
    // A double click on a formation opens or closes it through the window, like Enter.
    setExpandsOnDoubleClick(false);
    setContextMenuPolicy(Qt::CustomContextMenu);

    CViewedTree& core = treeModel->Tree();
    connect(treeModel, &QtOobTreeModel::ExpandedChanged, this, [this](const QModelIndex& i, bool expanded) {
        // Most changes of a node leave its state as it was, and each setExpanded searches the rows shown.
        if (i.isValid() && isExpanded(i) != expanded)
            setExpanded(i, expanded);
    });
    connect(this, &QTreeView::expanded, this, [this, &core](const QModelIndex& i) {
        core.SetExpanded(treeModel->NodeAt(i), true);
        ShowExpandedChildren(i);
    });
    // A bulk change (a load, Get data, a restore) resets the model, which forgets the current row: the tree's own
    // selection is shown again.
    connect(treeModel, &QAbstractItemModel::modelReset, this, [this, &core] {
        ShowExpandedChildren(QModelIndex());
        if (const QModelIndex selected = treeModel->IndexOf(core.Tree().Selected()); selected.isValid()) {
            setCurrentIndex(selected);
            scrollTo(selected);
        }
    });
    connect(this, &QTreeView::collapsed, this,
            [this, &core](const QModelIndex& i) { core.SetExpanded(treeModel->NodeAt(i), false); });
    connect(treeModel, &QtOobTreeModel::CoreSelectionChanged, this, [this](const QModelIndex& i) {
        if (i.isValid()) {
            setCurrentIndex(i);
            scrollTo(i);
        } else {
            clearSelection();
            setCurrentIndex(QModelIndex());
        }
    });
    connect(treeModel, &QtOobTreeModel::Sought, this, [this](const QModelIndex& i) {
        if (i.isValid())
            scrollTo(i, PositionAtCenter);
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this, &core](const QModelIndex& current) {
        core.Select(current.isValid() ? treeModel->NodeAt(current) : nullptr);
    });
}

void QtOobTreeView::ShowExpandedChildren(const QModelIndex& parent)
{
    // Only the children of shown nodes matter now; expanding one of them brings its own children in the same way,
    // so opening a large order of battle does not visit the nodes inside collapsed formations.
    const COobNode* node = treeModel->NodeAt(parent);
    for (const COobNode* child = node->FirstChild(); child; child = child->NextSibling())
        if (child->Expanded())
            setExpanded(treeModel->IndexOf(child), true);
}

QRect QtOobTreeView::LabelRect(const QModelIndex& index) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    if (!option.rect.isValid())
        return {};
    return QtOobItemDelegate::LabelRect(option, index.data(Qt::DisplayRole).toString());
}

void QtOobTreeView::FitColumn()
{
    // As wide as the view or as the widest row shown, whichever is more. Only the rows in sight are measured, so
    // a large order of battle costs nothing here for the rows not shown.
    int width = viewport()->width();
    const int bottom = viewport()->height();
    for (QModelIndex i = indexAt(QPoint(0, 0)); i.isValid(); i = indexBelow(i)) {
        const QRect r = visualRect(i);
        if (r.top() >= bottom)
            break;
        width = std::max(width, r.left() + horizontalOffset() + sizeHintForIndex(i).width());
    }
    if (header()->sectionSize(0) != width)
        header()->resizeSection(0, width);
}

void QtOobTreeView::FitColumnLater()
{
    if (fitPending)
        return;
    fitPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            fitPending = false;
            FitColumn();
        },
        Qt::QueuedConnection);
}

void QtOobTreeView::ExpandSubtree(const QModelIndex& index)
{
    // While a layout is pending, expanding only records the state: the rows are laid out once, afterwards. Only
    // nodes with children are opened, so the view keeps no state for the leaves.
    scheduleDelayedItemsLayout();
    std::vector<const COobNode*> pending{treeModel->NodeAt(index)};
    while (!pending.empty()) {
        const COobNode* node = pending.back();
        pending.pop_back();
        if (!node->FirstChild())
            continue;
        if (!node->IsRoot())
            setExpanded(treeModel->IndexOf(node), true);
        for (const COobNode* child = node->FirstChild(); child; child = child->NextSibling())
            pending.push_back(child);
    }
}

void QtOobTreeView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Asterisk && currentIndex().isValid()) {
        ExpandSubtree(currentIndex());
        return;
    }
    QTreeView::keyPressEvent(event);
}

void QtOobTreeView::focusInEvent(QFocusEvent* event)
{
    // A click into the tree or into the window gives the focus first and is then handled as a press: that press
    // did not find the tree focused.
    focusArriving = true;
    QMetaObject::invokeMethod(this, [this] { focusArriving = false; }, Qt::QueuedConnection);
    QTreeView::focusInEvent(event);
}

void QtOobTreeView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex pressed = indexAt(event->position().toPoint());
    pressOnSelected = hasFocus() && !focusArriving && pressed.isValid() && pressed == currentIndex();
    QTreeView::mousePressEvent(event);
}

bool QtOobTreeView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // A click that only brought the focus to the window or the tree is not the start of a rename.
    if (trigger == SelectedClicked && !pressOnSelected)
        return false;
    return QTreeView::edit(index, trigger, event);
}

void QtOobTreeView::updateGeometries()
{
    FitColumn();
    QTreeView::updateGeometries();
}

void QtOobTreeView::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    if (dy != 0)
        FitColumn();
}

void QtOobTreeView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    QTreeView::dataChanged(topLeft, bottomRight, roles);
    // Measuring now would lay out the rows in the middle of a run of changes (every node "*" opens is one).
    FitColumnLater();
}

void QtOobTreeView::SetDropRules(QtTreeDropRules rules)
{
    dropRules = std::move(rules);
    const bool dragging = static_cast<bool>(dropRules.drop);
    setDragEnabled(dragging);
    setAcceptDrops(dragging);
    setDragDropMode(dragging ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(dragging);
}

void QtOobTreeView::startDrag(Qt::DropActions supportedActions)
{
    const COobNode* node = treeModel->NodeAt(currentIndex());
    if (!currentIndex().isValid() || !dropRules.canDrag || !dropRules.canDrag(node))
        return;
    QTreeView::startDrag(supportedActions);
}

void QtOobTreeView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!treeModel->NodeOf(event->mimeData())) {
        event->ignore();
        return;
    }
    QTreeView::dragEnterEvent(event);
    event->accept();
}

QtOobTreeView::QtDropAt QtOobTreeView::DropAt(QPoint position) const
{
    const QModelIndex index = indexAt(position);
    const COobNode* node = index.isValid() ? treeModel->NodeAt(index) : nullptr;
    if (!node)
        return {};
    switch (dropIndicatorPosition()) {
    case OnItem:
        // Onto a formation: its first child (Paste child); onto another item: after it (Paste next).
        return {node, node->Item() && node->Item()->IsFormation() ? DropPlace::Into : DropPlace::After};
    case AboveItem:
        if (const COobNode* previous = node->PrevSibling())
            return {previous, DropPlace::After};
        return {node->Parent()->IsRoot() ? nullptr : node->Parent(), DropPlace::Into};
    case BelowItem:
        // Below an open formation the line stands above its first child.
        if (isExpanded(index) && node->FirstChild())
            return {node, DropPlace::Into};
        return {node, DropPlace::After};
    case OnViewport:
        break;
    }
    return {};
}

void QtOobTreeView::dragMoveEvent(QDragMoveEvent* event)
{
    // The base class scrolls at the edges, opens formations held under the drag and places the indicator.
    QTreeView::dragMoveEvent(event);
    const COobNode* node = treeModel->NodeOf(event->mimeData());
    const QtDropAt at = DropAt(event->position().toPoint());
    if (!node || !at.target || !dropRules.canDrop || !dropRules.canDrop(node, at.target, at.place)) {
        // The "not allowed" cursor.
        event->ignore();
        return;
    }
    event->setDropAction(event->modifiers().testFlag(Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
}

void QtOobTreeView::dropEvent(QDropEvent* event)
{
    const COobNode* node = treeModel->NodeOf(event->mimeData());
    const QtDropAt at = DropAt(event->position().toPoint());
    const bool copy = event->modifiers().testFlag(Qt::ControlModifier);
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    // The move or copy is made here; the drag's source has nothing left to remove.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (node && at.target && dropRules.canDrop && dropRules.canDrop(node, at.target, at.place))
        dropRules.drop(node, at.target, at.place, copy);
}
