// Older installation testers, codes 1 to 15 with their binary twins 101 to 115, and 116 (status mapping C).
#include "core/results/function_layout.h"

namespace veltro {

std::span<const FunctionLayout> OlderMeasurementLayouts() { return {}; }

}  // namespace veltro
