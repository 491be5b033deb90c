#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/struct_item.h"
#include "core/results/decode/results_data.h"

namespace veltro {

// What the display lines of a record depend on besides its values.
struct DisplayContext {
    // The document's edition key: the regional variants of the impedance, RCD and earth lines.
    std::string_view EditionKey;
    // The width, in characters of the table font, that long inspection texts and the heading of code 19
    // are wrapped to; 0 leaves them whole.
    int WrapColumns = 0;
};

// Appends the display lines of the record just decoded into `data` (function `code`). A PV U-I record
// also shows the item's curve table `curve`. A code without display lines appends nothing.
void BuildDisplayLines(int code, const TResultsData& data, const DisplayContext& context,
                       std::vector<std::string>& lines, const TGraphData_Solar* curve = nullptr);

// Whether a function code has display lines.
bool HasDisplayLines(int code);

// The number of results a list of display lines holds: its lines that contain "#L1".
int CountResults(const std::vector<std::string>& lines);

// Rebuilds the result lines of a measurement item: deletes its display lines that contain "X#PR" or "X#PL",
// decodes every result record again and appends their lines (the date and name lines stay where they
// are). Used when a change of the table width wraps inspection texts differently.
void RebuildItemDisplayLines(TStructItemData& item, const DisplayContext& context, TResultsData& scratch);

}  // namespace veltro
