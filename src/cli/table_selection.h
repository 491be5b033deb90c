#pragma once

#include <QStringList>

#include <optional>
#include "cli/command_options.h"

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

// Reads "FILE [options]": the selection options --item ID, --sub and (with `withLevel`) --level
// full|medium|low into `selection`, every other option with the argument after it as its value through
// `valued`, which says whether it knows the option and takes the value. False for wrong usage.
bool ParseFileOptions(const QStringList& arguments, QString& file, TableSelection& selection, bool withLevel,
                      const ValuedOption& valued);

// The selected item of `tree`; prints the reason and returns nullptr when no item has the ID.
TItemsData* SelectedItem(ItemTree& tree, const TableSelection& selection);

}  // namespace veltro::cli
