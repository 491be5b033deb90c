#include "core/results/table/checklist_rewrap.h"

#include <map>
#include <optional>

#include "core/model/function_codes.h"
#include "core/model/record_fields.h"
#include "core/results/display/inspection_checklists.h"

namespace veltro {
namespace {

// The checklist an item's texts are wrapped by: the code of its first record whose checklist the table of
// function codes has wrapped again.
std::optional<int> ChecklistCode(const TStructItemData& item) {
    for (const std::string& record : item.FPString) {
        const std::optional<int> code = ResultRecordFunctionCode(record);
        const FunctionCodeRules* rules = code ? FunctionCodeRulesOf(*code) : nullptr;
        if (rules != nullptr && rules->WrappedChecklistKeys > 0)
            return code;
    }
    return std::nullopt;
}

}  // namespace

std::vector<TItemsData*> ItemsWrappedDifferently(const std::vector<TItemsData*>& items, int previousColumns,
                                                 int columns) {
    std::vector<TItemsData*> found;
    if (columns == previousColumns)
        return found;
    // Whether a checklist takes a different number of lines at the two widths, asked once per code.
    std::map<int, bool> changed;
    for (TItemsData* node : items) {
        const std::optional<int> code = ChecklistCode(node->Data);
        if (!code)
            continue;
        const auto known = changed.find(*code);
        const bool differs = known != changed.end()
                                 ? known->second
                                 : (changed[*code] = ChecklistWrappedLineCount(*code, columns) !=
                                                     ChecklistWrappedLineCount(*code, previousColumns));
        if (differs)
            found.push_back(node);
    }
    return found;
}

}  // namespace veltro
