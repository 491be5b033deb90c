#pragma once

#include <string_view>

#include "core/model/struct_item.h"

namespace veltro {

// Reads an item's curve text into its resistance recording. The first result record of the item chooses the
// layout: records of the functions 202, 204 and 206 with sub-function 2 use the layout with a point count
// and "mm:ss" times, every other record the layout in three sections separated by 0x14. Reading never goes
// past the fields present, whatever count the text states. A text whose function code is no integer gives
// no recording (no points).
TGraphData ReadGraphText(std::string_view firstRecord, std::string_view text);

// Opening a document: every item with result records gets its recording from its curve text.
void ReadItemGraph(TStructItemData& item);

}  // namespace veltro
