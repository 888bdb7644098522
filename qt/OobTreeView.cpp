#include "qt/OobTreeView.h"

#include "qt/OobTreeModel.h"

#include <QStyle>
#include <QStyleFactory>

QtOobTreeView::QtOobTreeView(QtOobTreeModel* m, QWidget* parent) : QTreeView(parent), treeModel(m)
{
    // The classic style draws the dotted lines and the boxed expand buttons.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        classic->setParent(this);
        setStyle(classic);
    }
    setModel(treeModel);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setIconSize(QSize(15, 12));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Labels are renamed in place (F2, or a click on the selected label); nothing is dragged.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setDragEnabled(false);
    setAcceptDrops(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    // A double click on a formation opens or closes it through the window, like Enter.
    setExpandsOnDoubleClick(false);
    setContextMenuPolicy(Qt::CustomContextMenu);

    COobTree& core = treeModel->Tree();
    connect(treeModel, &QtOobTreeModel::ExpandedChanged, this, [this](const QModelIndex& i, bool expanded) {
        if (i.isValid())
            setExpanded(i, expanded);
    });
    connect(this, &QTreeView::expanded, this, [this, &core](const QModelIndex& i) {
        core.SetExpanded(treeModel->NodeAt(i), true);
        ShowExpandedChildren(i);
    });
    connect(treeModel, &QAbstractItemModel::modelReset, this, [this] { ShowExpandedChildren(QModelIndex()); });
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
