#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace veltro {

// The width of a text in one of the report's fonts, in the units of the band widths it is compared with.
// The window and the page painter measure with the real fonts; tests count characters.
using MeasureText = std::function<int(std::string_view text)>;

// numerator / denominator rounded to the nearest integer, halves to the even neighbour, as the report
// rounds all its positions and limits. `denominator` is positive.
int64_t RoundHalfEven(int64_t numerator, int64_t denominator);

// round(percent / 100 × bandWidth): how wide a footer or comment line may be on a band of `bandWidth`.
int BandWidthLimit(int bandWidth, int percent);

// The width of the number column of the printed table: the heading "No_3" with an "H" width on each side,
// widened to the digits of `numberedItems` (the largest number the column shows) with the same margins.
int NumberColumnWidth(const MeasureText& measure, int numberedItems);

}  // namespace veltro
