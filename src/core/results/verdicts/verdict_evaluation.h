#pragma once

#include <cstdint>
#include <string_view>

#include "core/model/item_tree.h"
#include "core/results/decode/result_decoder.h"

namespace veltro {

// The verdict of a structure item and of the groups above it, from the
// instrument's own verdicts. The program compares no value against a limit.
inline constexpr uint8_t kItemPassed = 0;
inline constexpr uint8_t kItemFailed = 1;
inline constexpr uint8_t kItemUnreadable = 3;
inline constexpr uint8_t kItemNoResults = 5;
inline constexpr uint8_t kItemIncomplete = 7;

// The walk over the records of one measurement item, in order, fed with the
// decoding of each record; it starts from the verdict the item has (0 when
// created or read).
class MeasurementVerdictWalk {
  public:
    explicit MeasurementVerdictWalk(const TStructItemData& item)
        : verdict_(item.ItemVerdict), stored_(item.StoredVerdict) {}
    void Add(const DecodeResult& result, const TResultsData& decoded);
    uint8_t Verdict() const { return verdict_; }

  private:
    uint8_t verdict_;
    uint8_t stored_;
    bool ended_ = false;
};

// The verdict of one measurement item from its records.
uint8_t EvaluateMeasurementItem(const TStructItemData& item, std::string_view editionKey);

// Rolls the verdicts of the measurement items up to the groups above them.
void RollUpVerdicts(ItemTree& tree);
// Evaluates every measurement item of the tree, then rolls the verdicts up.
void EvaluateVerdicts(ItemTree& tree, std::string_view editionKey);

}  // namespace veltro
