#pragma once

#include <string>

#include "core/model/struct_item.h"

namespace veltro {

// Seconds as "hh:mm:ss", each part at least two digits; the hours go on past 24. Fractions of a second are
// dropped, negative times read as 0.
std::string TimeText(double seconds);

// The start of a recording as "dd.mm.yyyy hh:mm:ss".
std::string DateTimeText(const GraphDateTime& start);

}  // namespace veltro
