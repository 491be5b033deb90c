/*
 * Looks up how a resistance recording's function code is drawn and decides whether a point is over
 * range. The Newer flag of the looked-up row picks which over-range rule applies.
 */
#include "core/graphs/graph_functions.h"

#include <array>

namespace veltro {
namespace {

constexpr std::array<GraphFunction, 8> kGraphFunctions{{
    {2, LangKey("Funct_INSUL-RES"), false, false},
    {3, LangKey("Funct_INSUL-RES"), false, false},
    {202, LangKey("Funct_INSUL-RES"), false, true},
    {4, LangKey("Funct_DIAGN-TEST"), false, false},
    {5, LangKey("Funct_DIAGN-TEST"), false, false},
    {204, LangKey("Funct_DIAGN-TEST"), false, true},
    {6, LangKey("Funct_STEP-VOLT"), true, false},
    {206, LangKey("Funct_STEP-VOLT"), true, true},
}};

// Above this the instrument marks a value as over its range.
constexpr double kOverRangeMark = 1e36;

}  // namespace

GraphFunction FunctionOf(int32_t code) {
    for (const GraphFunction& function : kGraphFunctions) {
        if (function.Code == code)
            return function;
    }
    // An unknown code gets no title and both flags false, so IsOverRange applies the older rule to
    // it.
    return {code, LangKey(nullptr), false, false};
}

bool IsOverRange(const TGraphData& data, double resistance) {
    // Newer functions count the nominal limit itself as over range. The others need a value
    // strictly above the mark or above Rhi.
    if (FunctionOf(data.FunctionCode).Newer)
        return resistance >= data.Rnom;
    return resistance > kOverRangeMark || resistance > data.Rhi;
}

}  // namespace veltro
