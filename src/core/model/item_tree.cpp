/*
 * Implements the owning structure tree: each node holds its children through unique_ptr, and only
 * ItemTree links and unlinks them, through Attach and Detach, which keep each child's row_ equal
 * to its index and its parent_ pointing back. Traversals use explicit stacks instead of recursion.
 * count_ rises in InsertChild and falls in Remove. DepthFirst gives the order that AbsoluteIndex
 * and the save numbering both follow.
 */
#include "core/model/item_tree.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>
#include <utility>

#include "core/model/item_kinds.h"

namespace veltro {

TItemsData::~TItemsData() {
    // The children move into a work list; each popped node hands over its own children before it
    // is destroyed at the end of the iteration, so no destructor ever has a child to free
    // recursively.
    std::vector<std::unique_ptr<TItemsData>> pending = std::move(children_);
    while (!pending.empty()) {
        std::unique_ptr<TItemsData> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->children_) {
            pending.push_back(std::move(child));
        }
        node->children_.clear();
    }
}

TItemsData* TItemsData::Child(int row) const {
    return row >= 0 && row < ChildCount() ? children_[static_cast<std::size_t>(row)].get() : nullptr;
}

int TItemsData::Level() const {
    int level = 0;
    for (const TItemsData* node = parent_; node != nullptr; node = node->parent_) {
        ++level;
    }
    return level;
}

bool TItemsData::IsInSubtreeOf(const TItemsData& ancestor) const {
    for (const TItemsData* node = this; node != nullptr; node = node->parent_) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

int TItemsData::SubtreeHeight() const {
    int height = 0;
    // Each stacked node carries its depth below this node; the largest depth seen is the height.
    std::vector<std::pair<const TItemsData*, int>> pending{{this, 0}};
    while (!pending.empty()) {
        auto [node, depth] = pending.back();
        pending.pop_back();
        height = std::max(height, depth);
        for (const auto& child : node->children_) {
            pending.emplace_back(child.get(), depth + 1);
        }
    }
    return height;
}

ItemTree::ItemTree(std::string rootName) {
    TStructItemData root;
    root.Type = kRootType;
    root.Name = std::move(rootName);
    root.ID = 0;
    root.PID = -1;
    root.BID = -1;
    // The root gets ID 0 and no parent or sibling link; count_ already counts it as 1.
    root_ = MakeNode(std::move(root));
}

std::unique_ptr<TItemsData> ItemTree::MakeNode(TStructItemData data) {
    // new is used because the constructor is private to ItemTree's friendship, which make_unique
    // could not reach.
    return std::unique_ptr<TItemsData>(new TItemsData(std::move(data)));
}

bool ItemTree::Owns(const TItemsData& node) const {
    const TItemsData* top = &node;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    return top == root_.get();
}

void ItemTree::Attach(TItemsData& parent, int row, std::unique_ptr<TItemsData> node) {
    assert(row >= 0 && row <= parent.ChildCount());
    node->parent_ = &parent;
    auto& siblings = parent.children_;
    siblings.insert(siblings.begin() + row, std::move(node));
    // Every sibling from row on shifts by one, so their rows are renumbered; inserting at row 1
    // among three children renumbers rows 1 to 3.
    for (std::size_t i = static_cast<std::size_t>(row); i < siblings.size(); ++i) {
        siblings[i]->row_ = static_cast<int>(i);
    }
}

std::unique_ptr<TItemsData> ItemTree::Detach(TItemsData& node) {
    auto& siblings = node.parent_->children_;
    const auto row = static_cast<std::size_t>(node.row_);
    std::unique_ptr<TItemsData> owned = std::move(siblings[row]);
    siblings.erase(siblings.begin() + node.row_);
    for (std::size_t i = row; i < siblings.size(); ++i) {
        siblings[i]->row_ = static_cast<int>(i);
    }
    owned->parent_ = nullptr;
    owned->row_ = 0;
    return owned;
}

TItemsData& ItemTree::AddChild(TItemsData& parent, TStructItemData data) {
    return InsertChild(parent, parent.ChildCount(), std::move(data));
}

TItemsData& ItemTree::InsertChild(TItemsData& parent, int row, TStructItemData data) {
    std::unique_ptr<TItemsData> node = MakeNode(std::move(data));
    TItemsData& added = *node;
    Attach(parent, row, std::move(node));
    ++count_;
    return added;
}

void ItemTree::Remove(TItemsData& node) {
    assert(!node.IsRoot() && Owns(node));
    // The subtree is counted before Detach, because its nodes are freed as soon as the returned
    // pointer is dropped.
    std::size_t removed = 0;
    std::vector<const TItemsData*> pending{&node};
    while (!pending.empty()) {
        const TItemsData* current = pending.back();
        pending.pop_back();
        ++removed;
        for (const auto& child : current->children_) {
            pending.push_back(child.get());
        }
    }
    count_ -= removed;
    Detach(node);  // the detached subtree is freed here
}

void ItemTree::Move(TItemsData& node, TItemsData& newParent, int row) {
    assert(!node.IsRoot() && Owns(node) && Owns(newParent));
    assert(!newParent.IsInSubtreeOf(node));
    // Detaching first renumbers the old siblings, which is why row counts positions after the node
    // has left: moving a node further down under the same parent uses an index one lower than
    // before.
    std::unique_ptr<TItemsData> owned = Detach(node);
    Attach(newParent, row, std::move(owned));
}

std::vector<TItemsData*> ItemTree::DepthFirst() {
    std::vector<TItemsData*> order;
    order.reserve(count_);
    std::vector<TItemsData*> pending{root_.get()};
    while (!pending.empty()) {
        TItemsData* node = pending.back();
        pending.pop_back();
        order.push_back(node);
        // Children are pushed last to first, so the first child is popped next, giving parents
        // before children and siblings in row order.
        for (auto child = node->children_.rbegin(); child != node->children_.rend(); ++child) {
            pending.push_back(child->get());
        }
    }
    return order;
}

std::vector<const TItemsData*> ItemTree::DepthFirst() const {
    // Delegates to the non-const walk, which only reads the tree.
    std::vector<TItemsData*> order = const_cast<ItemTree*>(this)->DepthFirst();
    return {order.begin(), order.end()};
}

int ItemTree::AbsoluteIndex(const TItemsData& node) const {
    assert(Owns(node));
    // Walk up from the node: its index is its parent's index, plus one, plus the sizes of the subtrees of
    // the siblings before it.
    int index = 0;
    std::vector<const TItemsData*> pending;
    // Example: for root → A (with child A1), B, the index of B is 1 for its own step plus 2 for
    // A's subtree = 3, its position in DepthFirst.
    for (const TItemsData* current = &node; current->parent_ != nullptr; current = current->parent_) {
        index += 1;
        const auto& siblings = current->parent_->children_;
        for (int row = 0; row < current->row_; ++row) {
            pending.push_back(siblings[static_cast<std::size_t>(row)].get());
            while (!pending.empty()) {
                const TItemsData* inside = pending.back();
                pending.pop_back();
                ++index;
                for (const auto& child : inside->children_) {
                    pending.push_back(child.get());
                }
            }
        }
    }
    return index;
}

std::vector<ItemLinks> ItemTree::SaveNumbering() const {
    const std::vector<const TItemsData*> order = DepthFirst();
    std::unordered_map<const TItemsData*, int32_t> newId;
    newId.reserve(order.size());
    std::vector<ItemLinks> numbering;
    numbering.reserve(order.size() - 1);
    // Parents and previous siblings come earlier in the depth-first order, so their new IDs are known.
    for (std::size_t index = 1; index < order.size(); ++index) {
        const TItemsData& node = *order[index];
        const auto id = static_cast<int32_t>(index);
        newId.emplace(&node, id);
        // Example: root → A (with child A1), B gives A {1,-1,-1}, A1 {2,1,-1}, B {3,-1,1}.
        numbering.push_back({id, node.parent_->IsRoot() ? -1 : newId.at(node.parent_),
                             node.row_ == 0 ? -1 : newId.at(node.parent_->Child(node.row_ - 1))});
    }
    return numbering;
}

void ItemTree::ApplyNumbering(const std::vector<ItemLinks>& numbering) {
    std::vector<TItemsData*> order = DepthFirst();
    // Links are matched to nodes by depth-first position alone; only their count is checked.
    if (numbering.size() + 1 != order.size())
        return;
    for (std::size_t index = 1; index < order.size(); ++index) {
        const ItemLinks& links = numbering[index - 1];
        order[index]->Data.ID = links.ID;
        order[index]->Data.PID = links.PID;
        order[index]->Data.BID = links.BID;
        // MaxID only rises, so IDs handed out earlier in the session stay unused.
        MaxID = std::max(MaxID, links.ID);
    }
}

bool FitsLevelLimit(const TItemsData& moved, const TItemsData& target) {
    const int targetLevel = target.Level();
    // Example: a target at level 8 takes a moved node of height 1 (8 + 1 + 1 = 10) but not one of
    // height 2.
    return targetLevel < kMaxLevel && targetLevel + 1 + moved.SubtreeHeight() <= kMaxLevel;
}

TItemsData& CopySubtree(const TItemsData& source, ItemTree& targetTree, TItemsData& targetParent, int row) {
    // Copying into the source's own subtree is ruled out, since the walk reads the child lists it
    // would be appending to.
    assert(!targetParent.IsInSubtreeOf(source));
    TItemsData& top = targetTree.InsertChild(targetParent, row, source.Data);
    std::vector<std::pair<const TItemsData*, TItemsData*>> pending{{&source, &top}};
    while (!pending.empty()) {
        auto [from, to] = pending.back();
        pending.pop_back();
        for (const auto& child : from->Children()) {
            // Each copy is appended under its parent's copy in row order, so sibling order is kept
            // even though the stack visits subtrees last-first; InsertChild and AddChild keep the
            // target tree's count.
            pending.emplace_back(child.get(), &targetTree.AddChild(*to, child->Data));
        }
    }
    return top;
}

}  // namespace veltro
