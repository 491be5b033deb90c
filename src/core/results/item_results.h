#pragma once

#include <string_view>

#include "core/results/results_data.h"
#include "core/structure/struct_item.h"

namespace veltro {

// Decodes every result record of an item with the item's layout version, as
// a project is read: a PV U-I record fills the item's curve table and a
// measurement item gets its verdict from the same decoding. Returns
// true when a record is of a function the program does not know. `scratch`
// receives the decoded values; one scratch record serves all items of a
// project, which spares building the large record for every item.
bool DecodeItemRecords(TStructItemData& item, std::string_view editionKey, TResultsData& scratch);

}  // namespace veltro
