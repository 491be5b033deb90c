#pragma once

#include <string>
#include <vector>

#include "core/model/item_tree.h"
#include "core/model/struct_item.h"

namespace veltro {

// Rebuilds a document's tree from the items of a project file, in file order, by their ID, PID and BID
// links:
//  1. Stored tests (types 23, 24) with neither display lines nor result records are dropped; the other items
//     stand in a row after the root, in file order.
//  2. Each item in file order is moved, with whatever hangs under it already, under its parent: the root
//     for PID -1, otherwise the first item in the tree's depth-first order (root excluded) whose ID is the
//     PID. Items whose parent cannot be found are collected under a placeholder parent named
//     placeholderName, the root's first child, made when first needed. This includes an item whose PID
//     would find the item itself or one of its own descendants (a parent cycle).
//  3. The children of every item are put in chain order: the first child is the first with BID -1, each
//     following one the first remaining child whose BID is the previous one's ID; children that continue
//     no chain keep their order after the chained ones. The placeholder stays the root's first child.
// MaxID of the result is its item count (placeholder included).
ItemTree BuildTreeFromLinks(std::vector<TStructItemData> items, const std::string& rootName,
                            const std::string& placeholderName);

}  // namespace veltro
