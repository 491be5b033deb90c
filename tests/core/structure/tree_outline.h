/*
 * Renders an item tree as nested names for test comparisons: each node's name, then its children
 * in row order inside parentheses, comma-separated; leaves print their name alone.
 */
#pragma once

#include <string>

#include "core/model/item_tree.h"

namespace veltro::testing {

// The tree's shape by names, for example "All(A(A1,A2),B)".
inline std::string Outline(const TItemsData& node) {
    std::string text = node.Data.Name;
    if (node.ChildCount() > 0) {
        text += '(';
        for (int row = 0; row < node.ChildCount(); ++row) {
            text += (row > 0 ? "," : "") + Outline(*node.Child(row));
        }
        text += ')';
    }
    return text;
}

inline std::string Outline(const ItemTree& tree) {
    return Outline(tree.Root());
}

}  // namespace veltro::testing
