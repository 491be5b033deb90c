#pragma once

#include <QStringList>
#include <optional>

#include "core/model/item_tree.h"
#include "core/results/table/detail_level.h"

namespace veltro::cli {

// The results table a command works on, chosen as in the document window: an item (the root by default),
// the detail level and "SUB Items".
struct TableSelection {
    std::optional<int> Item;
    DetailLevel Detail = DetailLevel::Full;
    bool SubItems = false;
};

// Whether arguments[i] is one of --item ID, --level full|medium|low and --sub.
enum class SelectionOption { NotOne, Taken, Wrong };

// Takes the selection option at arguments[i] into `selection`, moving i past its value.
SelectionOption TakeSelectionOption(const QStringList& arguments, int& i, TableSelection& selection);

// The selected item of `tree`; prints the reason and returns nullptr when no item has the ID.
TItemsData* SelectedItem(ItemTree& tree, const TableSelection& selection);

}  // namespace veltro::cli
