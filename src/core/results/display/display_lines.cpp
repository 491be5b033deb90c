/*
 * Finds the display builder for a function code and runs it on a decoded record to append that
 * record's display lines. The builders come from the group tables and are gathered into one array
 * on first use. RebuildItemDisplayLines removes an item's old result lines and decodes each stored
 * record into one shared scratch buffer. It then rebuilds the lines and recounts the results by
 * the "#L1" marker.
 */
#include "core/results/display/display_lines.h"

#include <algorithm>
#include <array>

#include "core/results/decode/result_decoder.h"
#include "core/results/display/display_builders.h"
#include "core/results/display/function_names.h"

namespace veltro {
namespace {

// Every code listed in the group tables must lie below this, since the code indexes the array
// directly.
constexpr int kHighestCode = 400;
using BuildFunction = void (*)(const DisplayRecord&, DisplayLineWriter&);

// Every display rule by function code, gathered once from the group tables.
const std::array<BuildFunction, kHighestCode>& BuildersByCode() {
    // A function-local static, so the table is filled once, on the first lookup.
    static const std::array<BuildFunction, kHighestCode> table = [] {
        std::array<BuildFunction, kHighestCode> byCode{};
        for (const auto group : {OlderMeasurementDisplays(), RcdDisplays(), NewerInstallationDisplays(),
                                 EarthAndMicroOhmDisplays(), HighVoltageDisplays(), MachineTesterDisplays(),
                                 InspectionDisplays(), PhotovoltaicDisplays(), PowerDisplays()}) {
            // If two groups list the same code, the group later in this list wins.
            for (const DisplayBuilder& builder : group)
                byCode[static_cast<std::size_t>(builder.Code)] = builder.Build;
        }
        return byCode;
    }();
    return table;
}

BuildFunction BuilderOf(int code) {
    // Codes of 0 or less, or of 400 or more, yield null, as does an unfilled slot; for example,
    // 301 yields the machine tester's high-voltage builder.
    return code > 0 && code < kHighestCode ? BuildersByCode()[static_cast<std::size_t>(code)] : nullptr;
}

}  // namespace

void WriteHeading(const DisplayRecord& record, const FamilySettings& family, DisplayLineWriter& out,
                  std::string_view qualifiers) {
    out.Heading(FunctionHeadingMarkup(record.Code, family.SubFunction), qualifiers, family.Status);
}

void BuildDisplayLines(int code, const TResultsData& data, const DisplayContext& context,
                       std::vector<std::string>& lines, const TGraphData_Solar* curve) {
    if (const BuildFunction build = BuilderOf(code)) {
        DisplayLineWriter out(lines);
        build(DisplayRecord{data, code, context, curve}, out);
    }
}

bool HasDisplayLines(int code) {
    return BuilderOf(code) != nullptr;
}

int CountResults(const std::vector<std::string>& lines) {
    return static_cast<int>(std::ranges::count_if(
        lines, [](const std::string& line) { return line.find("#L1") != std::string::npos; }));
}

void RebuildItemDisplayLines(TStructItemData& item, const DisplayContext& context, TResultsData& scratch) {
    // Lines without these markers stay in place, and the rebuilt lines are appended after them.
    std::erase_if(item.ResText, [](const std::string& line) {
        return line.find("X#PR") != std::string::npos || line.find("X#PL") != std::string::npos;
    });
    // Each record is decoded into scratch and its lines are built before the next record is
    // decoded.
    for (const std::string& record : item.FPString) {
        const DecodeResult result = DecodeRecord(record, item.ProtVer, context.EditionKey, scratch);
        if (result.IsRecord)
            BuildDisplayLines(result.Code, scratch, context, item.ResText, &item.SolarGraph);
    }
    // The count is taken after the rebuild, so it matches the new lines.
    item.ResultCount = CountResults(item.ResText);
}

}  // namespace veltro
