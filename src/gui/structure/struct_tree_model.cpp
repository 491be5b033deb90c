/*
 * Exposes an ItemTree to Qt views as a one-column tree whose model indices carry raw TItemsData
 * pointers. Above the root item sits Qt's invisible root, with exactly one row. Structural edits
 * go through ChangeStructure, RemoveNode and Reset, which wrap the caller's change in Qt's
 * begin/end notifications. Refresh and SetAttachmentIds only announce changed data. Drag and drop
 * encodes the document and node pointers as text; the CanDrop and Drop callbacks decide and carry
 * out every drop.
 */
#include "gui/structure/struct_tree_model.h"

#include <QMimeData>

#include "core/model/item_kinds.h"

namespace veltro {

StructTreeModel::StructTreeModel(ItemTree& tree, const ItemImages& images, QObject* parent)
    : QAbstractItemModel(parent), tree_(&tree), images_(images) {}

TItemsData* StructTreeModel::Node(const QModelIndex& index) const {
    // The internal pointer stored by IndexOf is the node itself, so an invalid index gives null.
    return index.isValid() ? static_cast<TItemsData*>(index.internalPointer()) : nullptr;
}

QModelIndex StructTreeModel::IndexOf(const TItemsData& node) const {
    // Row comes from the node's position among its siblings; the column is always 0.
    return createIndex(node.Row(), 0, const_cast<TItemsData*>(&node));
}

QModelIndex StructTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0)
        return {};
    // The invisible root's only row is the tree's root item; any other row gives an invalid index.
    if (!parent.isValid())
        return row == 0 ? IndexOf(tree_->Root()) : QModelIndex();
    // A row the node has no child for (Child gives null) yields an invalid index rather than a
    // dangling one.
    const TItemsData* child = Node(parent)->Child(row);
    return child == nullptr ? QModelIndex() : IndexOf(*child);
}

QModelIndex StructTreeModel::parent(const QModelIndex& child) const {
    const TItemsData* node = Node(child);
    // The root item has no parent node and so belongs to the invisible root.
    if (node == nullptr || node->Parent() == nullptr)
        return {};
    return IndexOf(*node->Parent());
}

int StructTreeModel::rowCount(const QModelIndex& parent) const {
    // The invisible root always has one row, the root item.
    if (!parent.isValid())
        return 1;
    if (parent.column() != 0)
        return 0;
    return Node(parent)->ChildCount();
}

int StructTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant StructTreeModel::data(const QModelIndex& index, int role) const {
    const TItemsData* node = Node(index);
    if (node == nullptr)
        return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return QString::fromStdString(node->Data.Name);
        case Qt::DecorationRole:
            // Without an attachment set, or for the root item, the plain picture of the kind is
            // shown.
            if (!attachmentIds_ || node->IsRoot())
                return images_.Image(ItemImage(node->Data));
            return images_.ImageWithMarker(
                attachmentIds_->count(node->Data.ID) ? kAttachmentMarkerImage : kNoAttachmentMarkerImage,
                ItemImage(node->Data));
        default:
            return {};
    }
}

QVariant StructTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return header_;
    return {};
}

void StructTreeModel::SetHeaderText(const QString& text) {
    header_ = text;
    // Only section 0 exists, so only it is announced.
    emit headerDataChanged(Qt::Horizontal, 0, 0);
}

// Texts and pictures may have changed anywhere, the shape of the tree has not:
// the view keeps its expanded items and selection.
void StructTreeModel::Refresh() {
    // The loop below announces only ranges of children, and the root item is no one's child, so it
    // needs its own signal.
    emit dataChanged(IndexOf(tree_->Root()), IndexOf(tree_->Root()));
    for (const TItemsData* node : tree_->DepthFirst()) {
        // Each parent sends one signal covering all its children from first to last row.
        if (node->ChildCount() > 0)
            emit dataChanged(IndexOf(*node->Child(0)), IndexOf(*node->Child(node->ChildCount() - 1)));
    }
}

void StructTreeModel::SetAttachmentIds(std::optional<std::set<int32_t>> ids) {
    attachmentIds_ = std::move(ids);
    // Every decoration may change with the set, so all rows are announced.
    Refresh();
}

namespace {
constexpr const char* kItemMimeType = "application/x-veltro-structure-item";

// The node and document a drag carries; both live in this process while the
// drag runs.
struct DraggedItem {
    void* Document = nullptr;
    TItemsData* Node = nullptr;
};

std::optional<DraggedItem> ReadDragged(const QMimeData* data) {
    // The payload must be two space-separated decimal numbers, the document pointer then the node
    // pointer; anything else is rejected.
    if (data == nullptr || !data->hasFormat(kItemMimeType))
        return std::nullopt;
    const QList<QByteArray> parts = data->data(kItemMimeType).split(' ');
    if (parts.size() != 2)
        return std::nullopt;
    return DraggedItem{reinterpret_cast<void*>(parts[0].toULongLong()),
                       reinterpret_cast<TItemsData*>(parts[1].toULongLong())};
}
}  // namespace

Qt::ItemFlags StructTreeModel::flags(const QModelIndex& index) const {
    // Drops are allowed everywhere, including on the invisible root, where DropTarget then gives
    // null and the drop is refused; only non-root items can be dragged.
    Qt::ItemFlags flags = QAbstractItemModel::flags(index) | Qt::ItemIsDropEnabled;
    const TItemsData* node = Node(index);
    if (node != nullptr && !node->IsRoot())
        flags |= Qt::ItemIsDragEnabled;
    return flags;
}

QStringList StructTreeModel::mimeTypes() const {
    return {kItemMimeType};
}

QMimeData* StructTreeModel::mimeData(const QModelIndexList& indexes) const {
    // Only the first selected index is carried by a drag.
    if (indexes.isEmpty() || Node(indexes.front()) == nullptr)
        return nullptr;
    auto* data = new QMimeData;
    data->setData(kItemMimeType, QByteArray::number(reinterpret_cast<quintptr>(Document)) + " " +
                                     QByteArray::number(reinterpret_cast<quintptr>(Node(indexes.front()))));
    return data;
}

// The item a drop lands on: the item under the mouse, or between items the
// sibling at the drop position.
static TItemsData* DropTarget(const StructTreeModel& model, int row, const QModelIndex& parent) {
    // A drop on empty space below the tree has no parent node, so there is no target.
    TItemsData* node = model.Node(parent);
    if (node == nullptr)
        return nullptr;
    // Row −1 means the drop landed on the item itself; a childless item is its own target too.
    if (row < 0 || node->ChildCount() == 0)
        return node;
    // A row past the end clamps to the last child: row 5 under an item with 3 children targets
    // child 2.
    return node->Child(std::min(row, node->ChildCount() - 1));
}

bool StructTreeModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                      const QModelIndex& parent) const {
    const std::optional<DraggedItem> dragged = ReadDragged(data);
    TItemsData* target = DropTarget(*this, row, parent);
    // Refuses the drop unless both the payload parses and the CanDrop callback is set and agrees.
    return dragged && target != nullptr && CanDrop && CanDrop(dragged->Document, *dragged->Node, *target);
}

bool StructTreeModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                   const QModelIndex& parent) {
    // Repeats the check because Qt may call dropMimeData without a prior canDropMimeData.
    if (!canDropMimeData(data, action, row, column, parent) || !Drop)
        return false;
    const std::optional<DraggedItem> dragged = ReadDragged(data);
    Drop(dragged->Document, *dragged->Node, *DropTarget(*this, row, parent));
    // The documents moved or copied the items themselves; the view must not
    // remove anything more.
    return false;
}

void StructTreeModel::ChangeStructure(const std::function<void()>& change) {
    // A reset drops the view's expansion and selection state, unlike Refresh.
    beginResetModel();
    change();
    endResetModel();
}

void StructTreeModel::RemoveNode(const TItemsData& node, const std::function<void()>& remove) {
    // The parent index and row are taken before remove runs, while the node is still in the tree.
    const QModelIndex parent = IndexOf(*node.Parent());
    beginRemoveRows(parent, node.Row(), node.Row());
    remove();
    endRemoveRows();
}

void StructTreeModel::Reset(ItemTree& tree) {
    beginResetModel();
    // The tree pointer is switched between begin and end so no view reads the old tree after the
    // reset.
    tree_ = &tree;
    endResetModel();
}

}  // namespace veltro
