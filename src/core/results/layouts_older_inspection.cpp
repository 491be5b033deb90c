// Older installation testers, codes 16 to 39 with the twins 125 and 127 (status mapping C).
#include "core/results/function_layout.h"

namespace veltro {

std::span<const FunctionLayout> OlderInspectionLayouts() { return {}; }

}  // namespace veltro
