// Earth and step-voltage testers and the micro-ohmmeter, codes 71, 72, 73, 80 and 81.
#include "core/results/function_layout.h"

namespace veltro {

std::span<const FunctionLayout> EarthAndMicroOhmLayouts() { return {}; }

}  // namespace veltro
