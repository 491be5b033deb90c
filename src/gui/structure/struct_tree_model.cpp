#include "gui/structure/struct_tree_model.h"

#include "core/structure/item_kinds.h"

namespace veltro {

StructTreeModel::StructTreeModel(ItemTree& tree, const ItemImages& images, QObject* parent)
    : QAbstractItemModel(parent), tree_(&tree), images_(images) {}

TItemsData* StructTreeModel::Node(const QModelIndex& index) const {
    return index.isValid() ? static_cast<TItemsData*>(index.internalPointer()) : nullptr;
}

QModelIndex StructTreeModel::IndexOf(const TItemsData& node) const {
    return createIndex(node.Row(), 0, const_cast<TItemsData*>(&node));
}

QModelIndex StructTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0) return {};
    if (!parent.isValid()) return row == 0 ? IndexOf(tree_->Root()) : QModelIndex();
    const TItemsData* child = Node(parent)->Child(row);
    return child == nullptr ? QModelIndex() : IndexOf(*child);
}

QModelIndex StructTreeModel::parent(const QModelIndex& child) const {
    const TItemsData* node = Node(child);
    if (node == nullptr || node->Parent() == nullptr) return {};
    return IndexOf(*node->Parent());
}

int StructTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return 1;
    if (parent.column() != 0) return 0;
    return Node(parent)->ChildCount();
}

int StructTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant StructTreeModel::data(const QModelIndex& index, int role) const {
    const TItemsData* node = Node(index);
    if (node == nullptr) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return QString::fromStdString(node->Data.Name);
        case Qt::DecorationRole:
            if (!attachmentIds_ || node->IsRoot()) return images_.Image(ItemTypeImage(node->Data.Type));
            return images_.ImageWithMarker(attachmentIds_->count(node->Data.ID) ? kAttachmentMarkerImage
                                                                                : kNoAttachmentMarkerImage,
                                           ItemTypeImage(node->Data.Type));
        default:
            return {};
    }
}

QVariant StructTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole) return header_;
    return {};
}

void StructTreeModel::SetHeaderText(const QString& text) {
    header_ = text;
    emit headerDataChanged(Qt::Horizontal, 0, 0);
}

// Texts and pictures may have changed anywhere, the shape of the tree has not:
// the view keeps its expanded items and selection.
void StructTreeModel::Refresh() {
    emit dataChanged(IndexOf(tree_->Root()), IndexOf(tree_->Root()));
    for (const TItemsData* node : tree_->DepthFirst()) {
        if (node->ChildCount() > 0)
            emit dataChanged(IndexOf(*node->Child(0)), IndexOf(*node->Child(node->ChildCount() - 1)));
    }
}

void StructTreeModel::SetAttachmentIds(std::optional<std::set<int32_t>> ids) {
    attachmentIds_ = std::move(ids);
    Refresh();
}

void StructTreeModel::RemoveNode(const TItemsData& node, const std::function<void()>& remove) {
    const QModelIndex parent = IndexOf(*node.Parent());
    beginRemoveRows(parent, node.Row(), node.Row());
    remove();
    endRemoveRows();
}

void StructTreeModel::Reset(ItemTree& tree) {
    beginResetModel();
    tree_ = &tree;
    endResetModel();
}

}  // namespace veltro
