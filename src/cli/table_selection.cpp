/*
 * Reads the "FILE [options]" command lines shared by the table commands, and finds the item an
 * --item ID names. ParseFileOptions handles --item, --sub and optionally --level itself. It passes
 * every other option to the caller's ValuedOption, so each command adds its own options without
 * parsing the selection again.
 */
#include "cli/table_selection.h"

#include <iostream>

#include "core/base/language.h"

namespace veltro::cli {
namespace {

// The detail level named by --level.
bool TakeLevel(const QString& level, DetailLevel& detail) {
    // Matching is exact and lowercase only, so "Full" is wrong usage.
    if (level == "full")
        detail = DetailLevel::Full;
    else if (level == "medium")
        detail = DetailLevel::Medium;
    else if (level == "low")
        detail = DetailLevel::Low;
    else
        return false;
    return true;
}

}  // namespace

// The first argument is always the file, even when it starts with "--". Options are read from
// index 1.
bool ParseFileOptions(const QStringList& arguments, QString& file, TableSelection& selection, bool withLevel,
                      const ValuedOption& valued) {
    if (arguments.isEmpty())
        return false;
    file = arguments[0];
    const auto sub = [&](const QString& option) {
        if (option != "--sub")
            return false;
        selection.SubItems = true;
        return true;
    };
    return ReadOptions(arguments, 1, sub, [&](const QString& option, const QString& value) {
        if (option == "--item") {
            bool ok = false;
            // If the value is not a number, ok is false, so the ID stored here is never used.
            selection.Item = value.toInt(&ok);
            return ok;
        }
        // Without withLevel, --level falls through to the caller's callback like any other option.
        if (option == "--level" && withLevel)
            return TakeLevel(value, selection.Detail);
        return valued(option, value);
    });
}

// Searches depth-first and returns the first non-root item with the ID. When IDs repeat, the
// earliest in that order wins.
TItemsData* SelectedItem(ItemTree& tree, const TableSelection& selection) {
    if (!selection.Item)
        return &tree.Root();
    for (TItemsData* node : tree.DepthFirst()) {
        if (!node->IsRoot() && node->Data.ID == *selection.Item)
            return node;
    }
    std::cerr << LangText("msgCliNoSuchItem_35") << " " << *selection.Item << "\n";
    return nullptr;
}

}  // namespace veltro::cli
