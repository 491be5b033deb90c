#pragma once

#include <QAbstractItemModel>
#include <functional>
#include <optional>
#include <set>

#include "core/model/item_tree.h"
#include "gui/structure/item_images.h"

namespace veltro {

// The document's structure tree as seen by the tree view: the root item and
// every item below it, with the item's name and the picture of its kind.
class StructTreeModel : public QAbstractItemModel {
    Q_OBJECT
  public:
    StructTreeModel(ItemTree& tree, const ItemImages& images, QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Drag and drop: the dragged item travels as its node and the document it
    // belongs to; the document decides whether and how a drop happens.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction | Qt::CopyAction; }
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    // Set by the document window: may the dragged node of the source document
    // go onto the target, and do it.
    std::function<bool(void* sourceDocument, TItemsData& dragged, TItemsData& target)> CanDrop;
    std::function<void(void* sourceDocument, TItemsData& dragged, TItemsData& target)> Drop;
    // The document window this model belongs to, carried with dragged items.
    void* Document = nullptr;
    // Replaces the whole structure by `change`, telling the views around it.
    void ChangeStructure(const std::function<void()>& change);

    TItemsData* Node(const QModelIndex& index) const;
    QModelIndex IndexOf(const TItemsData& node) const;
    void SetHeaderText(const QString& text);
    // The whole tree was replaced or rebuilt.
    void Reset(ItemTree& tree);
    // Names or IDs changed everywhere (after a save renumbered the items).
    void Refresh();
    void SetAttachmentIds(std::optional<std::set<int32_t>> ids);
    // Removes a node with its subtree by `remove`, telling the views around it.
    void RemoveNode(const TItemsData& node, const std::function<void()>& remove);

  private:
    ItemTree* tree_;
    const ItemImages& images_;
    QString header_;
    std::optional<std::set<int32_t>> attachmentIds_;
};

}  // namespace veltro
