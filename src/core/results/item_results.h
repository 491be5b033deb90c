#pragma once

#include <string_view>

#include "core/model/struct_item.h"
#include "core/results/decode/results_data.h"
#include "core/results/display/display_lines.h"

namespace veltro {

// Decodes every result record of an item with the item's layout version, as a project is read: a PV
// U-I record fills the item's curve table, a measurement item gets its verdict from the same decoding
// and the display lines of its records appended to its display list, and its result count is taken.
// Returns true when a record is of a function the program does not know. `scratch` receives the
// decoded values; one scratch record serves all items of a project, which spares building the large
// record for every item.
bool DecodeItemRecords(TStructItemData& item, const DisplayContext& context, TResultsData& scratch);

}  // namespace veltro
