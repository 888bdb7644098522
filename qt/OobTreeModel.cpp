/*
 * Adapts the core tree to Qt's item model without copying it: an index carries a pointer to its
 * core node, and labels, rows and children are read from that node when asked for. Changes come
 * the other way, as listener calls from the tree, which become Qt's row, data, layout and reset
 * signals. Edits are not applied here but handed on as a signal. The "about to" calls must come
 * before the tree changes and their counterparts after it, because Qt's begin and end calls
 * bracket the change.
 */
#include "qt/OobTreeModel.h"

#include "model/ItemKinds.h"
#include "model/Item.h"

#include "qt/QtText.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>

#include "qt/Pictures.h"

QtOobTreeModel::QtOobTreeModel(CViewedTree& t, QObject* parent) : QAbstractItemModel(parent), tree(t)
{
    // Drawn at the screen's scale: a picture enlarged there would be smoothed into a blur.
    const qreal ratio = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i)
        pictures[static_cast<std::size_t>(i)] = QtPictures::Crisp(QtPictures::TreePicture(i), ratio);
    // Registered once the pictures are ready; the destructor unregisters, so the tree has to
    // outlive the model.
    tree.AddListener(this);
}

QtOobTreeModel::~QtOobTreeModel()
{
    tree.RemoveListener(this);
}

// An invalid index stands for the root, so callers can start from the top level without a special
// case.
const COobNode* QtOobTreeModel::NodeAt(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<const COobNode*>(index.internalPointer()) : tree.Tree().Root();
}

// Null and the root both give the invalid index, the reverse of NodeAt. The raw pointer stored in
// an index is good only while its node exists.
QModelIndex QtOobTreeModel::IndexOf(const COobNode* node) const
{
    if (!node || node->IsRoot())
        return {};
    return createIndex(node->Row(), 0, node);
}

QModelIndex QtOobTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0)
        return {};
    const COobNode* child = NodeAt(parent)->ChildAt(row);
    return child ? createIndex(row, 0, child) : QModelIndex();
}

QModelIndex QtOobTreeModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    return IndexOf(NodeAt(child)->Parent());
}

int QtOobTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return NodeAt(parent)->ChildCount();
}

int QtOobTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

bool QtOobTreeModel::hasChildren(const QModelIndex& parent) const
{
    return NodeAt(parent)->FirstChild() != nullptr;
}

QVariant QtOobTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const COobNode* node = NodeAt(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QtText::Shown(node->Label());
    case Qt::DecorationRole: {
        int image = node->Image();
        // Image numbers outside 0 to 12 fall back to picture 0, so -1 and 13 both show the first
        // one.
        return pictures[image >= 0 && image < static_cast<int>(pictures.size()) ? static_cast<std::size_t>(image) : 0];
    }
    case Qt::AccessibleTextRole:
        return QtText::Shown(node->Label());
    case Qt::AccessibleDescriptionRole: {
        // A reader says what a row is ("unit"), which its picture shows to the eye.
        const CItemKind* kind = node->Item() ? FindItemKind(node->Item()->Kind()) : nullptr;
        return kind ? QString::fromLatin1(kind->singular) : QString();
    }
    default:
        // No tool tips, status tips or "What's this" of the tree's own.
        return {};
    }
}

Qt::ItemFlags QtOobTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // What may be dragged where is the rules' to say, at each move of a drag.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
           Qt::ItemIsDropEnabled;
}

namespace
{
const QString NodeMimeType = QStringLiteral("application/x-brondel-tree-node");
} // namespace

QStringList QtOobTreeModel::mimeTypes() const
{
    return {NodeMimeType};
}

QMimeData* QtOobTreeModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty() || !indexes.front().isValid())
        return nullptr;
    QStringList rows;
    // Walks up from the node and prepends each row, leaving out the root: the third child of the
    // second top-level node becomes "1/2".
    for (const COobNode* n = NodeAt(indexes.front()); n && !n->IsRoot(); n = n->Parent())
        rows.prepend(QString::number(n->Row()));
    auto* data = new QMimeData;
    data->setData(NodeMimeType, rows.join(QLatin1Char('/')).toLatin1());
    return data;
}

const COobNode* QtOobTreeModel::NodeOf(const QMimeData* data) const
{
    if (!data || !data->hasFormat(NodeMimeType))
        return nullptr;
    const COobNode* node = tree.Tree().Root();
    for (const QByteArray& row : data->data(NodeMimeType).split('/')) {
        bool ok = false;
        const int r = row.toInt(&ok);
        // One part that is not a number, or a row with no child, makes the node null, and it stays
        // null for the remaining parts.
        node = ok && node ? node->ChildAt(r) : nullptr;
    }
    return node == tree.Tree().Root() ? nullptr : node;
}

bool QtOobTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    emit LabelEdited(NodeAt(index), value.toString());
    // True means the edit was handed on; the views hear of a new label through NodeChanged.
    return true;
}

void QtOobTreeModel::NodeAboutToBeInserted(const COobNode* parent, int row)
{
    beginInsertRows(IndexOf(parent), row, row);
}

void QtOobTreeModel::NodeInserted(const COobNode* node)
{
    endInsertRows();
    // Sent after endInsertRows, since the views do not know the row before that.
    if (node->Expanded())
        emit ExpandedChanged(IndexOf(node), true);
}

void QtOobTreeModel::NodeAboutToBeRemoved(const COobNode* node)
{
    // The row and parent are read while the node is still linked in the tree.
    int row = node->Row();
    beginRemoveRows(IndexOf(node->Parent()), row, row);
}

void QtOobTreeModel::NodeRemoved(const COobNode*, int)
{
    endRemoveRows();
}

void QtOobTreeModel::NodeChanged(const COobNode* node)
{
    QModelIndex i = IndexOf(node);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole, Qt::DecorationRole});
    // Sent on every change, even when the state is the same; the view compares before acting.
    emit ExpandedChanged(i, node->Expanded());
}

void QtOobTreeModel::NodesChanged()
{
    // No row moved: the views lay out and paint what they show once, keeping what is open and selected.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

void QtOobTreeModel::SelectionChanged(const COobNode* node)
{
    emit CoreSelectionChanged(IndexOf(node));
}

void QtOobTreeModel::NodeSought(const COobNode* node)
{
    emit Sought(IndexOf(node));
}

void QtOobTreeModel::TreeAboutToBeReset()
{
    beginResetModel();
}

void QtOobTreeModel::TreeReset()
{
    // The view reopens nodes and restores the selection in answer to this, so the tree must be
    // complete by now.
    endResetModel();
}
