#pragma once

#include <string>

namespace veltro {

// The supply system (earthing system) under which an installation test was
// made, as the records store it: 1 TN/TT, 2 IT, 3 reduced low voltage 55 V,
// 4 reduced low voltage 63 V, 5 PP230; 0 none; 255 accepted without a name.
inline constexpr int kNoSupplySystem = 0;
inline constexpr int kUnnamedSupplySystem = 255;

// The language text of a named system (1 to 5); empty for any other value.
std::string SupplySystemName(int system);

// The system line of a result: "System_7", ": " and the system's name. 0 and
// any value outside 1 to 5 and 255 give no line (an empty text); 255 gives
// the line with nothing after ": ".
std::string SupplySystemLine(int system);

}  // namespace veltro
