#pragma once

#include <optional>
#include <string_view>

namespace veltro {

// A stored result record is a text of fields each ended by ";": "F", the function code, the sub-function,
// the status and the fields of the function ("F;51;0;1;…;"). The function code of such a record: field 2
// as a decimal number. nullopt when the record does not begin with "F;" or field 2 is not a plain decimal
// number ended by ";" (such a record cannot be decoded).
std::optional<int> ResultRecordFunctionCode(std::string_view record);

}  // namespace veltro
