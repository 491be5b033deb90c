#pragma once

#include "core/model/item_tree.h"

namespace veltro {

class MarkupRenderer;

// A large download shared by the benchmarks of the results table and the report: objects, boards and
// fuses with 20 000 measurement items (four per fuse, 80 000 records), their display lines built as on
// reading. Built once. Every benchmark program that uses it also runs the baseline walk over its items.
inline constexpr int kMeasurementItems = 20000;
ItemTree& Download();
// A new download of that kind with `measurementItems` measurement items.
ItemTree MakeDownload(int measurementItems);
// The same kind of download with 50 measurement items, as a small site gives.
inline constexpr int kSmallMeasurementItems = 50;
ItemTree& SmallDownload();

// The table's renderer over the symbol pictures of the source tree.
MarkupRenderer& BenchRenderer();

}  // namespace veltro
