#pragma once

#include <string_view>

#include "core/structure/struct_item.h"

namespace veltro {

// Decodes every result record of an item with the item's layout version, as
// a project is read: a PV U-I record fills the item's curve table. Returns
// true when a record is of a function the program does not know.
bool DecodeItemRecords(TStructItemData& item, std::string_view editionKey);

}  // namespace veltro
