#pragma once
// The order-of-battle tree as a Qt item model. It holds no copy of the tree: indexes point at the core nodes,
// and the tree's change notifications are passed on as the model's row and reset signals.
#include "session/ViewedTree.h"

#include <QAbstractItemModel>
#include <QPixmap>

#include <array>

class QtOobTreeModel : public QAbstractItemModel, private COobTreeListener
{
    Q_OBJECT

public:
    explicit QtOobTreeModel(CViewedTree& tree, QObject* parent = nullptr);
    ~QtOobTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A label edited in place is handed on as LabelEdited; the label changes when the core tree says so.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Dragging: a node travels as its place in the tree (row numbers from the top), read back on the drop.
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction | Qt::CopyAction; }
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction | Qt::CopyAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // The node a drag from this tree carries; none for anything else.
    const COobNode* NodeOf(const QMimeData* data) const;

    const COobNode* NodeAt(const QModelIndex& index) const;
    QModelIndex IndexOf(const COobNode* node) const;
    CViewedTree& Tree() const { return tree; }

signals:
    // A core node's expanded state changed, for the view to follow (after a reset the view reads the states).
    void ExpandedChanged(const QModelIndex& index, bool expanded);
    // The core tree's selection moved (none gives an invalid index).
    void CoreSelectionChanged(const QModelIndex& index);
    // The user looked for this node (Find item's Goto).
    void Sought(const QModelIndex& index);
    // The user ended editing a label in place with this text.
    void LabelEdited(const COobNode* node, const QString& text);

private:
    void NodeAboutToBeInserted(const COobNode* parent, int row) override;
    void NodeInserted(const COobNode* node) override;
    void NodeAboutToBeRemoved(const COobNode* node) override;
    void NodeRemoved(const COobNode* parent, int row) override;
    void NodeChanged(const COobNode* node) override;
    void NodesChanged() override;
    void SelectionChanged(const COobNode* node) override;
    void NodeSought(const COobNode* node) override;
    void TreeAboutToBeReset() override;
    void TreeReset() override;

    CViewedTree& tree;
    std::array<QPixmap, 13> pictures;
};
