// High-voltage insulation testers, codes 201 to 207.
#include "core/results/function_layout.h"

namespace veltro {

std::span<const FunctionLayout> HighVoltageLayouts() { return {}; }

}  // namespace veltro
