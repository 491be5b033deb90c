#pragma once

#include <cstdint>
#include <string_view>

#include "core/structure/item_tree.h"

namespace veltro {

// The verdict of a structure item and of the groups above it, from the
// instrument's own verdicts. The program compares no value against a limit.
inline constexpr uint8_t kItemPassed = 0;
inline constexpr uint8_t kItemFailed = 1;
inline constexpr uint8_t kItemUnreadable = 3;
inline constexpr uint8_t kItemNoResults = 5;
inline constexpr uint8_t kItemIncomplete = 7;

// The verdict of one measurement item from its records, starting from the
// verdict it has (0 when created or read).
uint8_t EvaluateMeasurementItem(const TStructItemData& item, std::string_view editionKey);

// Evaluates every measurement item of the tree and rolls the verdicts up to
// the groups above them.
void EvaluateVerdicts(ItemTree& tree, std::string_view editionKey);

}  // namespace veltro
