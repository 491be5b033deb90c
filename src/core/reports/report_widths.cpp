/*
 * Turns band widths and measured texts into the report's limits and column widths, rounding
 * integer divisions half to even.
 */
#include "core/reports/report_widths.h"

#include <algorithm>
#include <string>

#include "core/base/language.h"

namespace veltro {

int64_t RoundHalfEven(int64_t numerator, int64_t denominator) {
    // Floor division, so that negative numerators round by the same rule.
    int64_t quotient = numerator / denominator;
    int64_t remainder = numerator % denominator;
    // C++ truncates toward zero, so −7 / 2 gives −3 remainder −1; this makes it −4 remainder 1,
    // which then rounds to the even −4.
    if (remainder < 0) {
        --quotient;
        remainder += denominator;
    }
    const int64_t twice = 2 * remainder;
    // For example, 5 / 2 stays 2 and 7 / 2 becomes 4.
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

int BandWidthLimit(int bandWidth, int percent) {
    // Widening to 64 bits keeps bandWidth × percent from overflowing int.
    return static_cast<int>(RoundHalfEven(int64_t{bandWidth} * percent, 100));
}

int NumberColumnWidth(const MeasureText& measure, int numberedItems) {
    const int margins = 2 * measure("H");
    const int heading = measure(LangText("No_3")) + margins;
    const int digits = measure(std::to_string(numberedItems)) + margins;
    return std::max(heading, digits);
}

}  // namespace veltro
