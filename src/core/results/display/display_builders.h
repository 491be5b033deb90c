#pragma once

#include <span>

#include "core/results/display/display_lines.h"
#include "core/results/display/display_writer.h"

namespace veltro {

// What the display rule of one function sees: the decoded values of the record, its code (101, 102 …
// for the binary twins), the document's context and, for PV items, the item's curve table.
struct DisplayRecord {
    const TResultsData& Data;
    int Code = 0;
    const DisplayContext& Context;
    const TGraphData_Solar* Curve = nullptr;
};

// The display rule of one function code.
struct DisplayBuilder {
    int Code = 0;
    void (*Build)(const DisplayRecord& record, DisplayLineWriter& out) = nullptr;
};

// The heading line of a record: the function's name as headings name it (by code and sub-function), the
// qualifiers (" L1/N", " dU" …) and the verdict markup.
void WriteHeading(const DisplayRecord& record, const FamilySettings& family, DisplayLineWriter& out,
                  std::string_view qualifiers = {});

// The earth resistance lines of codes 57 and 73: R or the specific resistance, the probe resistances, the
// limit under `limitLabel` (none when the label is empty) and the probe distance.
void EarthResistanceLines(const TFunct_EARTH& earth, std::string_view editionKey, std::string_view limitLabel,
                          DisplayLineWriter& out);

// The display rules by instrument group, each in a file of its own.
std::span<const DisplayBuilder> OlderMeasurementDisplays();   // 1 to 15 (not 6), 17 to 21, 25 to 29, 33, 35
                                                              // and the 100-series twins, 116
std::span<const DisplayBuilder> RcdDisplays();                // 6, 106, 54
std::span<const DisplayBuilder> NewerInstallationDisplays();  // 40 to 64 (not 43, 54), 68, 69
std::span<const DisplayBuilder> EarthAndMicroOhmDisplays();   // 71, 72, 73, 80, 81
std::span<const DisplayBuilder> HighVoltageDisplays();        // 201 to 207
std::span<const DisplayBuilder> MachineTesterDisplays();      // 301 to 305
std::span<const DisplayBuilder> InspectionDisplays();         // 16, 22 to 24, 30 to 32, 36 to 39, 43
std::span<const DisplayBuilder> PhotovoltaicDisplays();       // 66
std::span<const DisplayBuilder> PowerDisplays();              // 65, 67

}  // namespace veltro
