#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/struct_item.h"

namespace veltro {

class ItemTree;

// The links of one item inside its document: its ID, its parent's ID and its previous sibling's ID.
struct ItemLinks {
    int32_t ID = 0, PID = -1, BID = -1;
    bool operator==(const ItemLinks&) const = default;
};

// One node of a document's structure tree: owns the item's record and its child nodes.
class TItemsData {
  public:
    TItemsData(const TItemsData&) = delete;
    TItemsData& operator=(const TItemsData&) = delete;
    // Frees the subtree without recursion, so arbitrarily deep trees read from files cannot exhaust the
    // stack.
    ~TItemsData();

    TStructItemData Data;

    TItemsData* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<TItemsData>>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // The child at row, nullptr when row is out of range.
    TItemsData* Child(int row) const;
    // Position among the parent's children (0 for the root).
    int Row() const { return row_; }
    // Distance from the root: the root is level 0, its children level 1.
    int Level() const;
    bool IsRoot() const { return parent_ == nullptr; }
    // True when this node is ancestor itself or lies below it.
    bool IsInSubtreeOf(const TItemsData& ancestor) const;
    // Number of levels below this node: 0 for a leaf, 1 when it has only children, and so on.
    int SubtreeHeight() const;

  private:
    friend class ItemTree;

    // The links of one item inside its document: its ID, its parent's ID and its previous sibling's ID.
    struct ItemLinks {
        int32_t ID = 0, PID = -1, BID = -1;
        bool operator==(const ItemLinks&) const = default;
    };
    explicit TItemsData(TStructItemData data) : Data(std::move(data)) {}

    TItemsData* parent_ = nullptr;
    std::vector<std::unique_ptr<TItemsData>> children_;
    int row_ = 0;
};

// The structure tree of one document. The root is not an installation part: type 0, never saved.
class ItemTree {
  public:
    explicit ItemTree(std::string rootName);
    ItemTree(ItemTree&&) noexcept = default;
    ItemTree& operator=(ItemTree&&) noexcept = default;

    TItemsData& Root() { return *root_; }
    const TItemsData& Root() const { return *root_; }

    // Adds an item as the last child of parent (a node of this tree).
    TItemsData& AddChild(TItemsData& parent, TStructItemData data);
    // Adds an item at row (0 … ChildCount()) of parent's children.
    TItemsData& InsertChild(TItemsData& parent, int row, TStructItemData data);
    // Deletes a node with its whole subtree. The root cannot be deleted.
    void Remove(TItemsData& node);
    // Moves a node with its subtree to row of newParent's children, row counted after the node has left its
    // old place. newParent must not lie in the node's own subtree.
    void Move(TItemsData& node, TItemsData& newParent, int row);

    // Every node, parents before their children, the root at index 0: the order of absolute indices.
    std::vector<TItemsData*> DepthFirst();
    std::vector<const TItemsData*> DepthFirst() const;
    // Position of a node of this tree in the depth-first order.
    int AbsoluteIndex(const TItemsData& node) const;
    // Number of nodes, the root included.
    std::size_t Count() const { return count_; }

    // The save-time numbering, computed without changing the tree: for every item but the root, in
    // depth-first order, its absolute index as ID, and PID and BID derived from the new IDs (-1 under the
    // root, -1 for a first child).
    std::vector<ItemLinks> SaveNumbering() const;
    // Gives every item but the root, in depth-first order, the links of `numbering`: the SaveNumbering of
    // this tree as it is now (a numbering of another size is ignored). Raises MaxID to the highest ID so
    // that items created afterwards do not reuse one.
    void ApplyNumbering(const std::vector<ItemLinks>& numbering);

    // Highest ID handed out in this document; it never decreases while the document is open.
    int32_t MaxID = 0;
    // The ID for an item created or copied into the document.
    int32_t NextID() { return ++MaxID; }

  private:
    bool Owns(const TItemsData& node) const;
    static void Attach(TItemsData& parent, int row, std::unique_ptr<TItemsData> node);
    static std::unique_ptr<TItemsData> Detach(TItemsData& node);
    static std::unique_ptr<TItemsData> MakeNode(TStructItemData data);

    std::unique_ptr<TItemsData> root_;
    std::size_t count_ = 1;
};

// Whether moving `moved` with its subtree under `target` keeps every item within the level limit.
bool FitsLevelLimit(const TItemsData& moved, const TItemsData& target);

// Copies source with its whole subtree to row of targetParent's children in targetTree: new records with
// their own lists, IDs unchanged (the caller gives new IDs where the copy goes to another document).
TItemsData& CopySubtree(const TItemsData& source, ItemTree& targetTree, TItemsData& targetParent, int row);

}  // namespace veltro
