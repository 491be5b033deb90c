#pragma once

#include <string>

#include "core/model/item_tree.h"

namespace veltro {

// The path a measurement item's heading row shows: built from the names of the item's ancestors, not its
// own. Depth d counts from 1 for the root's children. Below depth 2 the path is empty; otherwise it names
// the top ancestor (depth above 2), the great-grandparent at depth 5 or "..." deeper (depth above 4), the
// grandparent (depth above 3) and the parent, joined by " / ". A "#" in a name is written "##" so that a
// name never reads as markup.
std::string ResultPath(const TItemsData& item);

}  // namespace veltro
