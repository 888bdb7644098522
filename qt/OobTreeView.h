#pragma once
// The tree control of the main window over the core tree's model: classic lines and expand buttons, the 15 x 12
// pictures, no tool tips. Its expanding, collapsing and current item are kept in the core tree, and it follows the
// core tree's expanded states and selection.
#include "editing/DropCommands.h"

#include <QTreeView>

#include <functional>

class COobNode;
class QtOobTreeModel;

// What a drag in the tree may do, asked of the program's rules.
struct QtTreeDropRules
{
    std::function<bool(const COobNode* node)> canDrag;
    std::function<bool(const COobNode* node, const COobNode* target, DropPlace place)> canDrop;
    std::function<void(const COobNode* node, const COobNode* target, DropPlace place, bool copy)> drop;
};

class QtOobTreeView : public QTreeView
{
    Q_OBJECT

public:
    QtOobTreeView(QtOobTreeModel* model, QWidget* parent);

    // Where the row's label is drawn, in the viewport's coordinates; the row's cell spans the whole column.
    QRect LabelRect(const QModelIndex& index) const;

    // Opens node and every formation below it with one layout of the view (the "*" key).
    void ExpandSubtree(const QModelIndex& index);
    // Dragging a node moves it (with Ctrl: copies it) where the rules allow; without rules nothing is dragged.
    void SetDropRules(QtTreeDropRules rules);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FitColumn();
    // Fits the column once the events in hand are done, so a run of changes measures the rows once.
    void FitColumnLater();
    void ShowExpandedChildren(const QModelIndex& parent);
    // Where a drop at the indicator the view shows now would go; no target when there is none.
    struct QtDropAt
    {
        const COobNode* target = nullptr;
        DropPlace place = DropPlace::After;
    };
    QtDropAt DropAt(QPoint position) const;

    QtTreeDropRules dropRules;
    QtOobTreeModel* treeModel;
    bool fitPending = false;
    // The focus has just come to the tree (the events in hand may be the click that brought it).
    bool focusArriving = false;
    // The last press came while the tree had the focus and hit the node already selected.
    bool pressOnSelected = false;
};
