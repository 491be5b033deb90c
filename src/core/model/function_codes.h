#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace veltro {

// How a function's stored status digit maps to a verdict: the instruments use three mappings.
enum class StatusMapping : uint8_t { A, B, C };

// How the records of a function take part in the verdict of their measurement item.
enum class ItemVerdictRole : uint8_t {
    Counts,     // the record's own verdict counts
    Leaves,     // the record leaves the item's verdict as it is (settings, checklists, the machine tester)
    NoResults,  // the high-voltage insulation tests: the item shows no verdict
};

inline constexpr int kNoCurve = -1;

// The rules of the function codes that the decoder, the display rules, the verdicts, the project writer and
// the download share: one row per code, or per range of codes that share every rule. Which fields a record
// has and which lines it shows live with the decoder's layouts and the display rules.
struct FunctionCodeRules {
    int First = 0;
    int Last = 0;
    // The mapping of the record's status field; none for records without one (the machine tester).
    std::optional<StatusMapping> Mapping;
    // Whether the status digits "4" and "5" read as high and low.
    bool HighLowStatus = false;
    ItemVerdictRole Verdict = ItemVerdictRole::Counts;
    // The record carries the date and time of its measurement, which its display lines show first; a
    // project file keeps no date line of its own for it (it would show twice).
    bool DateInRecord = false;
    // The sub-function whose records carry a recorded curve; kNoCurve for none.
    int CurveSubFunction = kNoCurve;
    // A curve sent behind the record on the same line: the number of fields of the record before it. The
    // download cuts the line there and keeps the rest as the item's curve text. 0 for a curve inside the
    // record's own fields.
    int CurveRecordFields = 0;
    // An inspection checklist wrapped to the results table: the number of its item keys, all of which are
    // wrapped again when the table's width changes to find out whether its lines changed; 0 for none.
    int WrappedChecklistKeys = 0;
};

// Every row, in code order.
std::span<const FunctionCodeRules> FunctionCodeTable();

// The row of a code; nullptr for a code that no row covers.
const FunctionCodeRules* FunctionCodeRulesOf(int code);

// A curve text begins with the function code and then these fields before its point count: start date
// and time, the resistance bounds and nominal resistance, the resistance scale, the highest, lowest and a
// further voltage, the voltage scale, end time, start time, a further time and a third scale kind.
inline constexpr int kCurveHeaderFields = 13;

// The row whose records carry a curve behind the record, when `record` begins "F;" with its code and that
// row's curve sub-function ("F;202;2;…"); nullptr for any other text.
const FunctionCodeRules* CurveBehindRecord(std::string_view record);

// The row whose records carry a curve inside their own fields, when `record` begins "F;" with its code and
// that row's curve sub-function ("F;66;5;…"); nullptr for any other text.
const FunctionCodeRules* CurveInRecord(std::string_view record);

// The number (from 1) of the field that holds the point count in a line carrying a curve behind its
// record: the record's fields, then the curve's header fields.
int CurvePointCountField(const FunctionCodeRules& rules);

}  // namespace veltro
