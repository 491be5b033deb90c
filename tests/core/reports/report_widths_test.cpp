#include "core/reports/report_widths.h"

#include <gtest/gtest.h>

#include "support/marked_language.h"

namespace veltro {
namespace {

TEST(ReportWidths, RoundsHalvesToTheEvenNeighbour) {
    const struct {
        int64_t numerator, denominator, rounded;
    } cases[] = {
        {1, 2, 0},  {3, 2, 2},   {5, 2, 2},   {7, 2, 4},    // halves
        {-1, 2, 0}, {-3, 2, -2}, {-5, 2, -2},               // negative halves
        {7, 3, 2},  {8, 3, 3},   {-7, 3, -2}, {-8, 3, -3},  // nearest
        {12, 4, 3}, {0, 5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.numerator, c.denominator), c.rounded)
            << c.numerator << "/" << c.denominator;
}

TEST(ReportWidths, BandLimitsRoundTheirShareOfTheBand) {
    const struct {
        int band, percent, limit;
    } cases[] = {
        // 80 %: four fifths of an integer never end in a half; odd bands round to the nearest.
        {7, 80, 6},    // 5.6
        {11, 80, 9},   // 8.8
        {13, 80, 10},  // 10.4
        {1000, 80, 800},
        // 85 %: halves at bands of 10 + 20k.
        {10, 85, 8},   // 8.5
        {30, 85, 26},  // 25.5
        {50, 85, 42},  // 42.5
        {11, 85, 9},   // 9.35
        // 90 %: halves at odd multiples of 5.
        {5, 90, 4},    // 4.5
        {15, 90, 14},  // 13.5
        {25, 90, 22},  // 22.5
        {7, 90, 6},    // 6.3
        {0, 90, 0},
        {2000000000, 90, 1800000000},  // the product does not overflow
    };
    for (const auto& c : cases)
        EXPECT_EQ(BandWidthLimit(c.band, c.percent), c.limit) << c.percent << " % of " << c.band;
}

TEST(ReportWidths, NumberColumnTakesTheWiderOfHeadingAndDigits) {
    const testing::MarkedLanguage language({}, {{"No_3", "No."}});
    // "H" is two units wide, every other character one: the margins are 2 × 2 on top of the text.
    const MeasureText measure = [](std::string_view text) {
        int width = 0;
        for (const char c : text)
            width += c == 'H' ? 2 : 1;
        return width;
    };
    const struct {
        int items, width;
    } cases[] = {
        {0, 7},     // "No." + 4 against "0" + 4
        {999, 7},   // digits as wide as the heading
        {1000, 8},  // "1000" + 4
        {123456, 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberColumnWidth(measure, c.items), c.width) << c.items;
}

}  // namespace
}  // namespace veltro
