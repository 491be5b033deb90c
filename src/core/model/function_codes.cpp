/*
 * Holds one rules row per function code or code range and answers which row a code or a record
 * text falls under. FunctionCodeRulesOf scans the table in order. CurveRowOf reads the code and
 * sub-function from a line starting "F;" through NumberField, and keeps the row only when that
 * sub-function equals the row's CurveSubFunction. CurveBehindRecord and CurveInRecord split those
 * rows by CurveRecordFields, so any row answers to at most one of them. CurvePointCountField turns
 * a behind-record row into the number of the field holding the point count.
 */
#include "core/model/function_codes.h"

#include <array>
#include <charconv>

namespace veltro {
namespace {

using enum StatusMapping;
using enum ItemVerdictRole;

// Rows run in ascending code order and do not overlap, so the first row containing a code is its
// only one. Codes in the gaps, such as 44-50, 203 or 205, have no row and look up as nullptr. Only
// 66 carries a curve inside its record; 202, 204 and 206 carry one behind it.
constexpr std::array kFunctionCodes = {
    // Installation testers, text records, and the older layouts' settings and checklists.
    FunctionCodeRules{.First = 1, .Last = 21, .Mapping = C},
    FunctionCodeRules{.First = 22, .Last = 22, .Mapping = C, .WrappedChecklistKeys = 65},
    FunctionCodeRules{.First = 23, .Last = 23, .Mapping = C, .WrappedChecklistKeys = 45},
    FunctionCodeRules{.First = 24, .Last = 32, .Mapping = C},
    FunctionCodeRules{.First = 33, .Last = 33, .Mapping = C, .Verdict = Leaves},
    FunctionCodeRules{.First = 34, .Last = 35, .Mapping = C},
    FunctionCodeRules{.First = 36, .Last = 36, .Mapping = C, .Verdict = Leaves, .WrappedChecklistKeys = 61},
    FunctionCodeRules{.First = 37, .Last = 37, .Mapping = C, .Verdict = Leaves, .WrappedChecklistKeys = 100},
    FunctionCodeRules{.First = 38, .Last = 38, .Mapping = C, .Verdict = Leaves, .WrappedChecklistKeys = 74},
    FunctionCodeRules{.First = 39, .Last = 39, .Mapping = C, .Verdict = Leaves, .WrappedChecklistKeys = 136},
    FunctionCodeRules{.First = 40, .Last = 43, .Mapping = A},
    // Installation testers, newer text records; the PV U-I curve travels inside its record.
    FunctionCodeRules{.First = 51, .Last = 65, .Mapping = A},
    FunctionCodeRules{.First = 66, .Last = 66, .Mapping = A, .CurveSubFunction = 5},
    FunctionCodeRules{.First = 67, .Last = 79, .Mapping = A},
    // Earth and micro-ohm testers: resistances above and below their range.
    FunctionCodeRules{.First = 80, .Last = 80, .Mapping = A, .HighLowStatus = true},
    FunctionCodeRules{.First = 81, .Last = 81, .Mapping = A, .HighLowStatus = true, .Verdict = Leaves},
    // Installation testers, binary records.
    FunctionCodeRules{.First = 101, .Last = 127, .Mapping = C},
    // High-voltage insulation testers: dated records; the recorded curve follows the record.
    FunctionCodeRules{.First = 201, .Last = 201, .Mapping = A, .Verdict = NoResults, .DateInRecord = true},
    FunctionCodeRules{.First = 202,
                      .Last = 202,
                      .Mapping = A,
                      .Verdict = NoResults,
                      .DateInRecord = true,
                      .CurveSubFunction = 2,
                      .CurveRecordFields = 16},
    FunctionCodeRules{.First = 204,
                      .Last = 204,
                      .Mapping = B,
                      .Verdict = NoResults,
                      .DateInRecord = true,
                      .CurveSubFunction = 2,
                      .CurveRecordFields = 22},
    FunctionCodeRules{.First = 206,
                      .Last = 206,
                      .Mapping = B,
                      .Verdict = NoResults,
                      .DateInRecord = true,
                      .CurveSubFunction = 2,
                      .CurveRecordFields = 28},
    FunctionCodeRules{.First = 207, .Last = 207, .Mapping = B, .Verdict = NoResults, .DateInRecord = true},
    // Machine tester: no status field.
    FunctionCodeRules{.First = 301, .Last = 305, .Mapping = std::nullopt, .Verdict = Leaves},
};

// A decimal number ended by ";" at `position`; the position moves past the ";".
std::optional<int> NumberField(std::string_view text, std::size_t& position) {
    // An empty field (";" right at position) or a text with no ";" left is rejected, and position
    // then stays where it was.
    const std::size_t end = text.find(';', position);
    if (end == std::string_view::npos || end == position)
        return std::nullopt;
    int number = 0;
    // from_chars must consume the whole field: "12a;" stops at "a" and fails, and a value beyond
    // int gives result_out_of_range. Example: "F;202;2;" read from position 2 yields 202 and moves
    // position to 6.
    const auto [stop, error] = std::from_chars(text.data() + position, text.data() + end, number);
    if (error != std::errc() || stop != text.data() + end)
        return std::nullopt;
    position = end + 1;
    return number;
}

// The row of a record beginning "F;", its code and its sub-function, when that sub-function carries the
// row's curve.
const FunctionCodeRules* CurveRowOf(std::string_view record) {
    if (!record.starts_with("F;"))
        return nullptr;
    std::size_t position = 2;
    const std::optional<int> code = NumberField(record, position);
    // The sub-function is read only after the code parsed, because only then does position point
    // at it.
    const std::optional<int> subFunction = code ? NumberField(record, position) : std::nullopt;
    const FunctionCodeRules* rules = code ? FunctionCodeRulesOf(*code) : nullptr;
    // Example: "F;66;5;…" finds row 66, whose CurveSubFunction is 5, and keeps it; "F;66;1;…"
    // gives nullptr.
    if (rules == nullptr || !subFunction || rules->CurveSubFunction != *subFunction)
        return nullptr;
    return rules;
}

}  // namespace

std::span<const FunctionCodeRules> FunctionCodeTable() {
    return kFunctionCodes;
}

const FunctionCodeRules* FunctionCodeRulesOf(int code) {
    // A linear scan over the few dozen rows; negative codes and codes past 305 fall through to
    // nullptr.
    for (const FunctionCodeRules& rules : kFunctionCodes) {
        if (code >= rules.First && code <= rules.Last)
            return &rules;
    }
    return nullptr;
}

const FunctionCodeRules* CurveBehindRecord(std::string_view record) {
    const FunctionCodeRules* rules = CurveRowOf(record);
    // Only rows with a positive field count (202, 204, 206) qualify here, the complement of
    // CurveInRecord's test.
    return rules != nullptr && rules->CurveRecordFields > 0 ? rules : nullptr;
}

const FunctionCodeRules* CurveInRecord(std::string_view record) {
    const FunctionCodeRules* rules = CurveRowOf(record);
    return rules != nullptr && rules->CurveRecordFields == 0 ? rules : nullptr;
}

int CurvePointCountField(const FunctionCodeRules& rules) {
    // Example for code 202: 16 record fields + 13 header fields + 1 = 30.
    return rules.CurveRecordFields + kCurveHeaderFields + 1;
}

}  // namespace veltro
