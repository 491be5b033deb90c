// Power, harmonics and wave shapes (65) and the power analyser (67).
#include "core/results/function_layout.h"

namespace veltro {

std::span<const FunctionLayout> PowerLayouts() { return {}; }

}  // namespace veltro
