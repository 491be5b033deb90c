#pragma once

#include <vector>

#include "core/model/struct_item.h"

namespace veltro {

// Where each item of a file lands when the items, standing in a row after the root, are moved one by one in
// file order under the item their PID names (step 2 of BuildTreeFromLinks).
//
// Nodes are numbered: items 0 … n-1 in file order, then the root (n) and the placeholder parent (n + 1).
struct ParentPlacement {
    // Parent node of each item.
    std::vector<int> Parent;
    // Position of each item among its parent's children, in the order the items were moved there. The
    // placeholder, when made, sits before all other children of the root and is not counted.
    std::vector<int> ChildIndex;
    bool HasPlaceholder = false;

    int RootNode() const { return static_cast<int>(Parent.size()); }
    int PlaceholderNode() const { return RootNode() + 1; }
};

ParentPlacement PlaceUnderParents(const std::vector<TStructItemData>& items);

}  // namespace veltro
