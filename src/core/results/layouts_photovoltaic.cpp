// PV panels, inverters and U-I curves (66).
#include "core/results/function_layout.h"

namespace veltro {

std::span<const FunctionLayout> PhotovoltaicLayouts() { return {}; }

}  // namespace veltro
