/*
 * Turns a record's one-character status into a Verdict through one of three row tables, picked by
 * the function code's mapping, and turns a Verdict into heading markup or a fixed word. Both
 * StatusMappingOf and MapStatus look up FunctionCodeRulesOf, so a code without rules has no
 * mapping and gets no High or Low.
 */
#include "core/results/verdicts/verdict.h"

#include <array>

namespace veltro {
namespace {

using enum Verdict;

// Rows "0" to "6" of the status table; nullopt: not in the mapping.
constexpr std::array<std::optional<Verdict>, 7> kMappingA = {Passed, NotEvaluated, Failed,      Failed2,
                                                             High,   Low,          std::nullopt};
// Only rows "0" to "3" are known here; a status "4" to "6" under this mapping yields nullopt.
constexpr std::array<std::optional<Verdict>, 7> kMappingB = {None,         Passed,       Failed,      Failed2,
                                                             std::nullopt, std::nullopt, std::nullopt};
// Rows "3" and "4" both map to None, and row "6" is the only Blank among the three tables.
constexpr std::array<std::optional<Verdict>, 7> kMappingC = {Passed, Failed,       Failed2, None,
                                                             None,   NotEvaluated, Blank};

}  // namespace

// A code missing from the rules gives nullopt, the same as a code whose rules hold no mapping.
std::optional<StatusMapping> StatusMappingOf(int code) {
    const FunctionCodeRules* rules = FunctionCodeRulesOf(code);
    return rules != nullptr ? rules->Mapping : std::nullopt;
}

std::optional<Verdict> MapStatus(StatusMapping mapping, std::string_view status, int code) {
    // Rejecting everything but one character from '0' to '6' keeps row within the seven entries of
    // each table.
    if (status.size() != 1 || status[0] < '0' || status[0] > '6')
        return std::nullopt;
    const auto row = static_cast<std::size_t>(status[0] - '0');
    // Any mapping other than A or B uses table C.
    const auto& table = mapping == StatusMapping::A   ? kMappingA
                        : mapping == StatusMapping::B ? kMappingB
                                                      : kMappingC;
    const std::optional<Verdict> verdict = table[row];
    // Example: status "4" under A reads as High, but is returned only when the code's rules exist
    // and set HighLowStatus; otherwise nullopt.
    if (mapping == StatusMapping::A && (verdict == High || verdict == Low)) {
        const FunctionCodeRules* rules = FunctionCodeRulesOf(code);
        if (rules == nullptr || !rules->HighLowStatus)
            return std::nullopt;
    }
    return verdict;
}

std::string StatusMarkup(Verdict verdict) {
    switch (verdict) {
        case Passed:
            return "#Cb#AR#K023";
        case Failed:
            return "#CR#AR#K020";
        case Failed2:
            return "#CR#AR#K024";
        case NotEvaluated:
            return "#Cb#AR#K000";
        case Blank:
            return "#Cb#AR";
        case High:
            return "#Cb#ARHIGH";
        case Low:
            return "#Cb#ARLOW";
        case None:
            return "";
    }
    // Reached only for a byte outside the enumerators, which then gets the same empty markup as
    // None.
    return "";
}

std::string_view VerdictWord(Verdict verdict) {
    switch (verdict) {
        case Passed:
            return "passed";
        case Failed:
            return "failed";
        case Failed2:
            return "failed2";
        case NotEvaluated:
            return "notEvaluated";
        case Blank:
            return "blank";
        case High:
            return "high";
        case Low:
            return "low";
        case None:
            return "none";
    }
    // A value outside the enumerators reads as "none", the same word as None.
    return "none";
}

}  // namespace veltro
