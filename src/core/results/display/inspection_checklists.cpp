/*
 * Fixed tables tie inspection group numbers and checklist function codes to the numbered
 * language-text keys of their items and to the style markup of each item's line. InspectionGroupOf
 * and ChecklistOf look the tables up, and FirstKeyOfPart turns a record's part-number text into
 * the first key of that part. SplitChecklistText strips an item's format code and looks up its
 * style in kFormats by the checklist's family. ChecklistWrappedLineCount joins these with LangText
 * and WrapText to count the wrapped lines of a checklist.
 */
#include "core/results/display/inspection_checklists.h"

#include <algorithm>
#include <array>

#include "core/base/language.h"
#include "core/model/function_codes.h"
#include "core/results/decode/decode_context.h"
#include "core/results/display/function_names.h"
#include "core/results/display/text_wrap.h"

namespace veltro {
namespace {

// ---- Visual inspection: the six kinds of inspection, each asked in two groups (n and n + 6).

struct InspectionKind {
    const char* Heading;
    const char* KeyPrefix;
    std::array<int, 2> FirstKeys;  // of group n, of group n + 6
    std::array<int, 2> LastKeys;
};

// Entry i serves group i with index 0 of FirstKeys and LastKeys, and serves group i + 6 with index
// 1, so the six entries cover groups 0 to 11; InspectionGroupOf depends on this order.
constexpr std::array<InspectionKind, 6> kInspectionKinds = {{
    {"#K555", "Visual_G", {1, 6}, {5, 10}},
    {"#K554", "Visual_CM", {1, 7}, {6, 13}},
    {"#K553", "Visual_SB", {1, 8}, {7, 14}},
    {"#K552", "Visual_WS", {1, 8}, {7, 14}},
    {"#K551", "Visual_EE", {1, 8}, {7, 15}},
    {"#K550", "Visual_E", {1, 9}, {8, 17}},
}};

// ---- Schedules of inspection: the first key of each part, and the checklists.

constexpr ChecklistPart kFullScheduleParts[] = {{1, 1}, {2, 9}, {3, 14}, {4, 30}, {5, 59}};
// Each row pairs a part number with the key its items start at; FirstKeyOfPart matches by part
// number, not by position.
constexpr ChecklistPart kDomesticScheduleParts[] = {{1, 1}, {2, 8}, {3, 11}, {4, 19}, {5, 48}};
constexpr ChecklistPart kFunctionParts[] = {{1, 1}};
constexpr ChecklistPart kRebt02Parts[] = {{1, 1},  {2, 8},  {3, 15}, {4, 18},
                                          {5, 20}, {6, 31}, {7, 36}, {8, 41}};
constexpr ChecklistPart kRebt73Parts[] = {{1, 1}, {2, 8}, {3, 13}, {4, 15}, {5, 26}, {6, 31}, {7, 36}};
constexpr ChecklistPart kRebt75Parts[] = {{1, 1}, {2, 8}, {3, 12}, {4, 14}, {5, 22}, {6, 25}, {7, 30}};
constexpr ChecklistPart kDcrParts[] = {{1, 1}, {2, 8}, {3, 11}, {4, 20}, {5, 49}};
constexpr ChecklistPart kDprParts[] = {{1, 1}, {2, 35}, {3, 64}};
constexpr ChecklistPart kIcrParts[] = {{1, 1}, {2, 9}, {3, 14}, {4, 30}, {5, 59}};
constexpr ChecklistPart kIprParts[] = {{1, 1}, {2, 48}, {3, 93}};

using enum ChecklistFamily;

// An entry gives the function code, the prefix an item number is appended to, the part table, and
// the family that picks the column of kFormats.
constexpr std::array<Checklist, 10> kChecklists = {{
    {22, "VisualFS_", kFullScheduleParts, Schedule},
    {23, "VisualDS_", kDomesticScheduleParts, Schedule},
    {24, "VisualFI_", kFunctionParts, Schedule},
    {30, "Visual_02_", kRebt02Parts, Rebt},
    {31, "Visual_73_", kRebt73Parts, Rebt},
    {32, "Visual_75_", kRebt75Parts, Rebt},
    {36, "Visual_DCR_", kDcrParts, Visual},
    {37, "Visual_DPR_", kDprParts, Visual},
    {38, "Visual_ICR_", kIcrParts, Visual},
    {39, "Visual_IPR_", kIprParts, Visual},
}};

// ---- Format codes: the style and level markup each deciding text gives, by family.

struct LineStyle {
    std::string_view Style;
    std::string_view Level;
};

constexpr LineStyle kPlain = {"", ""};

struct FormatRow {
    std::string_view Decides;
    std::array<LineStyle, 3> ByFamily;  // Schedule, Rebt, Visual
};

// Decides is compared as whole text, and ByFamily is indexed by the numeric value of
// ChecklistFamily, so the three columns must keep the enum's order. Example: decides "8" in a Rebt
// checklist gives "#H9" with level "#L2", while the other families give level "#L1".
constexpr FormatRow kFormats[] = {
    {"3", {{kPlain, kPlain, {"#FB", "#L1"}}}},
    {"4", {{{"#FB", "#L1"}, {"#FB", "#L1"}, {"#FB", "#L1"}}}},
    {"6", {{{"#FB#FU", "#L1"}, kPlain, kPlain}}},
    {"7", {{{"#H9#FB", "#L1"}, {"#H9#FB", "#L1"}, {"#H9#FB", "#L1"}}}},
    {"8", {{{"#H9", "#L1"}, {"#H9", "#L2"}, {"#H9", "#L1"}}}},
    {"10", {{kPlain, kPlain, {"#FB#FU", "#L1"}}}},
};

LineStyle StyleOf(ChecklistFamily family, std::string_view decides) {
    for (const FormatRow& row : kFormats) {
        if (row.Decides == decides)
            return row.ByFamily[static_cast<std::size_t>(family)];
    }
    // A deciding text no row lists, the empty one included, gives neither style nor level.
    return kPlain;
}

}  // namespace

std::optional<InspectionGroup> InspectionGroupOf(int group) {
    if (group < 0 || group >= 2 * static_cast<int>(kInspectionKinds.size()))
        return std::nullopt;
    // Example: group 7 takes entry 7 % 6 = 1 ("Visual_CM") and half 7 / 6 = 1, so its items are
    // keys 7 to 13.
    const InspectionKind& kind = kInspectionKinds[static_cast<std::size_t>(group) % kInspectionKinds.size()];
    const std::size_t half = static_cast<std::size_t>(group) / kInspectionKinds.size();
    return InspectionGroup{kind.Heading, kind.KeyPrefix, kind.FirstKeys[half], kind.LastKeys[half]};
}

std::optional<Checklist> ChecklistOf(int code) {
    for (const Checklist& checklist : kChecklists) {
        if (checklist.Code == code)
            return checklist;
    }
    return std::nullopt;
}

std::optional<int> FirstKeyOfPart(const Checklist& checklist, std::string_view partNumber) {
    // A part-number text that is not a number gives nullopt, which compares unequal to every row's
    // part, so the result is nullopt too.
    const std::optional<int> part = FieldNumber(partNumber);
    for (const ChecklistPart& row : checklist.Parts) {
        if (part == row.Part)
            return row.FirstKey;
    }
    return std::nullopt;
}

std::string ChecklistHeading(const Checklist& checklist) {
    return "X#PR#FB#L1" + FunctionHeadingMarkup(checklist.Code, kNoSubFunction);
}

ChecklistItem SplitChecklistText(ChecklistFamily family, std::string_view languageText) {
    std::string_view format;
    std::string_view text;
    if (family == ChecklistFamily::Visual) {
        const std::size_t tilde = languageText.find('~');
        if (tilde == std::string_view::npos)
            return {kPlain.Style, kPlain.Level, std::string(languageText)};  // no format code
        format = languageText.substr(0, tilde);
        text = languageText.substr(tilde + 1);
    } else {
        // The first three characters are always taken as the code, or the whole text when it is
        // shorter, which then leaves nothing to show.
        format = languageText.substr(0, std::min<std::size_t>(3, languageText.size()));
        text = languageText.substr(format.size());
    }
    std::string_view decides;
    // A code shorter than two characters decides nothing and gives the plain style. Example:
    // Visual text "x10~Item" has code "x10" and decides "10"; Schedule text "a6bItem" decides only
    // "6" and shows "Item".
    if (format.size() >= 2)
        decides = family == ChecklistFamily::Visual ? format.substr(1) : format.substr(1, 1);
    const LineStyle style = StyleOf(family, decides);
    return {style.Style, style.Level, std::string(text)};
}

std::optional<int> ChecklistWrappedLineCount(int code, int columns) {
    const std::optional<Checklist> checklist = ChecklistOf(code);
    const FunctionCodeRules* rules = FunctionCodeRulesOf(code);
    if (!checklist || rules == nullptr || rules->WrappedChecklistKeys == 0)
        return std::nullopt;
    int lines = 0;
    // Keys run from 1 to the rule's count across all parts; each key adds at least one line,
    // because WrapText never returns an empty list.
    for (int key = 1; key <= rules->WrappedChecklistKeys; ++key) {
        const std::string text = LangText(checklist->KeyPrefix + std::to_string(key));
        lines += static_cast<int>(WrapText(SplitChecklistText(checklist->Family, text).Text, columns).size());
    }
    return lines;
}

}  // namespace veltro
