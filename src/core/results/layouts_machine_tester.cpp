// The machine tester, codes 301 to 305.
#include "core/results/function_layout.h"

namespace veltro {

std::span<const FunctionLayout> MachineTesterLayouts() { return {}; }

}  // namespace veltro
