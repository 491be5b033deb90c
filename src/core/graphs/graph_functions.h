#pragma once

#include <cstdint>

#include "core/base/language.h"
#include "core/model/struct_item.h"

namespace veltro {

// A function a resistance recording comes from, with the title of its graph and how it is drawn.
struct GraphFunction {
    int32_t Code;
    LangKey Title;     // Key(nullptr) for functions the table does not know
    bool StepVoltage;  // the test voltage is drawn too, and over range rises in steps
    bool Newer;        // over range from the nominal limit on; the voltage is always read out
};

// The row of a function code; an unknown code is drawn like an insulation test, without a title.
GraphFunction FunctionOf(int32_t code);

// Whether a point is over range: for the newer functions 202, 204 and 206 from the nominal limit on, for
// the others above the instrument's over-range mark (1e36) or the upper display limit. The one rule for
// the scale, the graph, its read-out and the table.
bool IsOverRange(const TGraphData& data, double resistance);

}  // namespace veltro
