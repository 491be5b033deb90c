#pragma once

#include <span>
#include <string_view>

#include "core/results/decode/decode_context.h"

namespace veltro {

// How the records of one function code are read: the base units of its
// quantities (set after the decoded values are cleared) and the rule that
// takes each field from field 3 (the sub-function) on.
struct FunctionLayout {
    int Code = 0;
    void (*SetBaseUnits)(TResultsData& data) = nullptr;
    void (*ReadField)(DecodeContext& context, int field, std::string_view text) = nullptr;
};

// The layouts by instrument group, each in a file of its own.
std::span<const FunctionLayout> OlderMeasurementLayouts();   // 1 to 15, their 100-series twins, 116
std::span<const FunctionLayout> OlderInspectionLayouts();    // 16 to 39 (and 125, 127 through 25, 27)
std::span<const FunctionLayout> NewerInstallationLayouts();  // 40 to 64, 68, 69
std::span<const FunctionLayout> PowerLayouts();              // 65, 67
std::span<const FunctionLayout> PhotovoltaicLayouts();       // 66
std::span<const FunctionLayout> EarthAndMicroOhmLayouts();   // 71, 72, 73, 80, 81
std::span<const FunctionLayout> HighVoltageLayouts();        // 201 to 207
std::span<const FunctionLayout> MachineTesterLayouts();      // 301 to 305

// The RCD layouts, each in a file of its own, listed with their groups.
FunctionLayout OlderRcdLayout();  // 6 (and 106)
FunctionLayout NewerRcdLayout();  // 54

// The base units of a layout whose quantities have none (texts only, or
// values that carry their own units).
inline void NoBaseUnits(TResultsData&) {}

}  // namespace veltro
