#include "core/results/verdicts/verdict_evaluation.h"

#include "core/model/function_codes.h"
#include "core/model/item_kinds.h"
#include "core/results/decode/quantity_list.h"

namespace veltro {
namespace {

// How a record takes part in its item's verdict; a code without rules counts.
ItemVerdictRole VerdictRoleOf(int code) {
    const FunctionCodeRules* rules = FunctionCodeRulesOf(code);
    return rules != nullptr ? rules->Verdict : ItemVerdictRole::Counts;
}

// The instrument's stored verdict of the whole item: "2" (failed) and "3"
// (failed, second kind) both count as failed.
uint8_t FromStoredVerdict(uint8_t stored) {
    return stored == 2 ? kItemFailed : stored;
}

// Step 1 of the roll-up: a group from its direct measurement children.
uint8_t FromMeasurementChildren(const TItemsData& group) {
    bool anyCounted = false;
    uint8_t verdict = kItemPassed;
    for (const auto& child : group.Children()) {
        if (!IsMeasurementKind(child->Data.Type) || child->Data.ItemVerdict == kItemNoResults)
            continue;
        anyCounted = true;
        if (child->Data.ItemVerdict == kItemFailed)
            return kItemFailed;
        if (child->Data.ItemVerdict != kItemPassed)
            verdict = kItemIncomplete;
    }
    return anyCounted ? verdict : kItemNoResults;
}

// Step 2: a group of the installation kinds takes over failed or incomplete
// sub-groups. A failed sub-group always wins over an incomplete one, in any
// order: an installation shown as incomplete must never hide a failure.
bool TakeOverSubGroups(TItemsData& group) {
    uint8_t& verdict = group.Data.ItemVerdict;
    if (verdict == kItemFailed || verdict == kItemNoResults)
        return false;
    uint8_t found = kItemPassed;
    for (const auto& child : group.Children()) {
        const int32_t type = child->Data.Type;
        if (IsMeasurementKind(type) || (type >= kBlockType && type <= kMpeType))
            continue;
        if (child->Data.ItemVerdict == kItemFailed)
            found = kItemFailed;
        if (child->Data.ItemVerdict == kItemIncomplete && found != kItemFailed)
            found = kItemIncomplete;
    }
    const uint8_t before = verdict;
    if (verdict == kItemPassed && found != kItemPassed)
        verdict = found;
    if (verdict == kItemIncomplete && found == kItemFailed)
        verdict = kItemFailed;
    return verdict != before;
}

}  // namespace

void MeasurementVerdictWalk::Add(const DecodeResult& result, const TResultsData& decoded) {
    if (ended_)
        return;
    if (stored_ != kItemNoResults) {
        verdict_ = FromStoredVerdict(stored_);
        ended_ = true;
        return;
    }
    if (result.Code == 0) {
        verdict_ = kItemUnreadable;
        ended_ = true;
        return;
    }
    switch (VerdictRoleOf(result.Code)) {
        case ItemVerdictRole::NoResults:
            verdict_ = kItemNoResults;
            return;
        case ItemVerdictRole::Leaves:
            return;
        case ItemVerdictRole::Counts:
            break;
    }
    const FamilySettings* settings = DecodedSettings(decoded, result.Code);
    const veltro::Verdict recordVerdict = settings != nullptr ? settings->Status : veltro::Verdict::None;
    if (recordVerdict == Verdict::Passed)
        return;
    if (recordVerdict == veltro::Verdict::Failed) {
        verdict_ = kItemFailed;
        ended_ = true;
        return;
    }
    verdict_ = kItemIncomplete;
}

uint8_t EvaluateMeasurementItem(const TStructItemData& item, std::string_view editionKey) {
    MeasurementVerdictWalk walk(item);
    TResultsData decoded;
    for (const std::string& record : item.FPString)
        walk.Add(DecodeRecord(record, item.ProtVer, editionKey, decoded), decoded);
    return walk.Verdict();
}

void RollUpVerdicts(ItemTree& tree) {
    std::vector<TItemsData*> nodes = tree.DepthFirst();
    for (TItemsData* node : nodes) {
        if (!IsMeasurementKind(node->Data.Type))
            node->Data.ItemVerdict = FromMeasurementChildren(*node);
    }
    // Sub-groups before their groups, repeated until nothing changes.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            TItemsData& node = **it;
            if (node.Data.Type > kMpeType && !IsMeasurementKind(node.Data.Type))
                changed |= TakeOverSubGroups(node);
        }
    }
}

void EvaluateVerdicts(ItemTree& tree, std::string_view editionKey) {
    for (TItemsData* node : tree.DepthFirst()) {
        if (IsMeasurementKind(node->Data.Type))
            node->Data.ItemVerdict = EvaluateMeasurementItem(node->Data, editionKey);
    }
    RollUpVerdicts(tree);
}

}  // namespace veltro
