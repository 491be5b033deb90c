#pragma once

#include <vector>

#include "core/model/item_tree.h"

namespace veltro {

// The items among `items` whose inspection checklist takes a different number of lines at `columns`
// characters than at `previousColumns`: their display lines must be built again for the new width. Only
// the long checklists are wrapped again; the others fit their lines at any width.
std::vector<TItemsData*> ItemsWrappedDifferently(const std::vector<TItemsData*>& items, int previousColumns,
                                                 int columns);

}  // namespace veltro
