// Display lines of the inspection records: the visual inspection groups (16), the schedules of inspection
// (22 to 24, 30 to 32, 36 to 39) and the safety-measure entry (43).
//
// Every inspection item is a language text with the answer written as a symbol in front of it. Long item
// texts are wrapped to the width of the results table; the answer symbol stands in front of the first
// wrapped line and is not counted in the wrap width, so an item takes as many lines as its text alone,
// which is what a change of the table width counts to find out whether the layout changed.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/language.h"
#include "core/results/decode/decode_context.h"
#include "core/results/display/display_builders.h"
#include "core/results/display/function_names.h"
#include "core/results/display/inspection_checklists.h"
#include "core/results/display/text_wrap.h"

namespace veltro {
namespace {

struct AnswerSymbol {
    char Answer;
    std::string_view Symbol;
    bool VisualOnly = false;  // known only to the checklists 36 to 39
};

// Visual inspection: not selected, checked, unchecked.
constexpr AnswerSymbol kGroupAnswers[] = {{'0', " #S343"}, {'1', " #S344"}, {'2', " #S342"}};

// Schedules: "0" no symbol, pass, fail, minus, L, blank; the checklists 36 to 39 also not applicable, FI and
// the classes C1 to C3.
constexpr AnswerSymbol kChecklistAnswers[] = {
    {'1', " #S348 "},       {'2', " #S349 "},       {'3', " #S352 "},       {'4', " #S351 "},
    {'5', " #S350 "},       {'7', " #S363 ", true}, {'8', " #S364 ", true}, {'A', " #S365 ", true},
    {'B', " #S366 ", true}, {'C', " #S367 ", true},
};

template <std::size_t N>
std::string_view SymbolOf(const AnswerSymbol (&symbols)[N], char answer, bool visual) {
    for (const AnswerSymbol& symbol : symbols) {
        if (symbol.Answer == answer && (visual || !symbol.VisualOnly))
            return symbol.Symbol;
    }
    return {};
}

// The answer character of item `index`; 0 (no symbol) when the record carries fewer answers.
char AnswerAt(std::string_view answers, std::size_t index) {
    return index < answers.size() ? answers[index] : '\0';
}

// One item: its text wrapped to `columns`, the first line after `firstPrefix`, the others after
// `nextPrefix` and three blanks.
void AddItem(DisplayLineWriter& out, const std::string& firstPrefix, const std::string& nextPrefix,
             std::string_view text, int columns) {
    const std::vector<std::string> lines = WrapText(text, columns);
    out.Add(firstPrefix + lines.front());
    for (std::size_t i = 1; i < lines.size(); ++i)
        out.Add(nextPrefix + "   " + lines[i]);
}

// Code 16: one record per inspection group; one line per item of the group.
void VisualInspection(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_VISUAL& visual = record.Data.Visual;
    const std::optional<InspectionGroup> group = InspectionGroupOf(visual.SubFunction);
    if (!group)
        return;
    out.Add("X#PR#L1" + TextCodeLabel(316) + group->Heading + StatusMarkup(visual.Status));
    const std::string& answers = visual.Answers[visual.SubFunction % visual.Answers.size()];
    for (int key = group->FirstKey; key <= group->LastKey; ++key) {
        const char answer = AnswerAt(answers, static_cast<std::size_t>(key - group->FirstKey));
        const std::string first = "X#PR#L2" + std::string(SymbolOf(kGroupAnswers, answer, false)) + " ";
        AddItem(out, first, "X#PR#L2", LangText(group->KeyPrefix + std::to_string(key)),
                record.Context.WrapColumns);
    }
}

// Codes 22 to 24, 30 to 32 and 36 to 39: one record per part of the checklist; answer i shows the key
// numbered from the part's first key on. A wrapped item goes on at level 2.
template <InspectionAnswers TResultsData::*Member>
void ChecklistPartLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const std::optional<Checklist> checklist = ChecklistOf(record.Code);
    if (!checklist)
        return;
    const InspectionAnswers& part = record.Data.*Member;
    if (FieldNumber(part.PartNumber) == 1)
        out.Add(ChecklistHeading(*checklist) + StatusMarkup(part.Status));
    const std::optional<int> firstKey = FirstKeyOfPart(*checklist, part.PartNumber);
    if (!firstKey)
        return;
    const bool visual = checklist->Family == ChecklistFamily::Visual;
    for (std::size_t i = 0; i < part.Answers.size(); ++i) {
        const std::string key = checklist->KeyPrefix + std::to_string(*firstKey + static_cast<int>(i));
        const ChecklistItem item = SplitChecklistText(checklist->Family, LangText(key));
        const std::string styled = "X#PR" + std::string(item.Style);
        const std::string first = styled + std::string(item.Level) +
                                  std::string(SymbolOf(kChecklistAnswers, part.Answers[i], visual));
        const std::string next = styled + std::string(item.Level == "#L1" ? "#L2" : item.Level);
        AddItem(out, first, next, item.Text, record.Context.WrapColumns);
    }
}

// Code 43: the safety measure the inspector entered.
void SafetyMeasure(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_VISUAL_EAS& entry = record.Data.VisualEas;
    WriteHeading(record, entry, out);
    if (!entry.SafetyMeasure.empty())
        out.Add(ResultPrefix(2) + LangLabel("Protect_10") + entry.SafetyMeasure);
}

constexpr std::array kBuilders = {
    DisplayBuilder{16, VisualInspection},
    DisplayBuilder{22, ChecklistPartLines<&TResultsData::FulSched>},
    DisplayBuilder{23, ChecklistPartLines<&TResultsData::DomSched>},
    DisplayBuilder{24, ChecklistPartLines<&TResultsData::Function>},
    DisplayBuilder{30, ChecklistPartLines<&TResultsData::Rebt02>},
    DisplayBuilder{31, ChecklistPartLines<&TResultsData::Rebt73>},
    DisplayBuilder{32, ChecklistPartLines<&TResultsData::Rebt75>},
    DisplayBuilder{36, ChecklistPartLines<&TResultsData::VisualDcr>},
    DisplayBuilder{37, ChecklistPartLines<&TResultsData::VisualDpr>},
    DisplayBuilder{38, ChecklistPartLines<&TResultsData::VisualIcr>},
    DisplayBuilder{39, ChecklistPartLines<&TResultsData::VisualIpr>},
    DisplayBuilder{43, SafetyMeasure},
};

}  // namespace

std::span<const DisplayBuilder> InspectionDisplays() {
    return kBuilders;
}

}  // namespace veltro
