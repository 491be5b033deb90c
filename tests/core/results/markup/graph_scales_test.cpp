/*
 * Checks the helpers that turn graph data into numbers and axis limits. FullScale returns the
 * first entry of a voltage or current scale list lying strictly above the largest value, and falls
 * back to the list's first entry when none does. ReadGraphValues, ReadGraphStrokes and
 * ReadGraphCurve parse semicolon-separated text and skip items that do not read as numbers.
 */
#include "core/results/markup/graph_scales.h"

#include <gtest/gtest.h>

namespace veltro {
namespace {

struct ScaleCase {
    double Largest;
    bool Voltage;
    double Expected;
};

// Worked: 50 V gives 100 because the entry must lie above, not equal; 1999 gives 2000, while 2000,
// 5000 and -3 all give back the first entry 50.
TEST(GraphScales, FullScaleIsFirstEntryAboveLargest) {
    const ScaleCase cases[] = {
        {0, true, 50},      {49.9, true, 50}, {50, true, 100},   {230, true, 250},  {399, true, 400},
        {1999, true, 2000}, {2000, true, 50}, {5000, true, 50},  {-3, true, 50},    {0.05, false, 0.1},
        {0.1, false, 1},    {4.2, false, 5},  {299, false, 300}, {500, false, 0.1}, {17, false, 20},
    };
    for (const ScaleCase& c : cases) {
        const auto scales = c.Voltage ? VoltageFullScales() : CurrentFullScales();
        EXPECT_DOUBLE_EQ(FullScale(c.Largest, scales), c.Expected) << c.Largest << (c.Voltage ? " V" : " A");
    }
}

TEST(GraphScales, ValuesSkipWhatCannotBeRead) {
    EXPECT_EQ(ReadGraphValues("1;2.5;-3;"), (std::vector<double>{1, 2.5, -3}));
    // "2,5" reads as 2.5, while "x" and the empty item are skipped.
    EXPECT_EQ(ReadGraphValues("1;x;2,5;;4"), (std::vector<double>{1, 2.5, 4}));
    EXPECT_EQ(ReadGraphValues(" 7 ;+8;"), (std::vector<double>{7, 8}));
    EXPECT_TRUE(ReadGraphValues("").empty());
    EXPECT_FALSE(ReadGraphNumber("1.2.3").has_value());
    EXPECT_FALSE(ReadGraphNumber("-").has_value());
}

TEST(GraphScales, StrokesAreFourNumbersEndedBySemicolon) {
    const auto strokes = ReadGraphStrokes("5,4.2,23,4.2;9,3.4,9,16.2;");
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_DOUBLE_EQ(strokes[0].X1, 5);
    EXPECT_DOUBLE_EQ(strokes[0].Y1, 4.2);
    EXPECT_DOUBLE_EQ(strokes[0].X2, 23);
    EXPECT_DOUBLE_EQ(strokes[1].Y2, 16.2);
    // A stroke with a bad number or too few numbers is skipped, the rest kept.
    EXPECT_EQ(ReadGraphStrokes("1,a,2,3;1,2,3;4,5,6,7;").size(), 1u);
}

TEST(GraphScales, CurveHoldsCountThenVoltagesThenValues) {
    // The leading 3 is the count: voltages 10, 20 and 30 follow, then values 1.5, x and 0.5. The
    // pair whose value is "x" is dropped, leaving 10/1.5 and 30/0.5.
    const auto curve = ReadGraphCurve("3;10;20;30;1.5;x;0.5;");
    ASSERT_EQ(curve.Points.size(), 2u);
    EXPECT_DOUBLE_EQ(curve.Points[0].Voltage, 10);
    EXPECT_DOUBLE_EQ(curve.Points[0].Value, 1.5);
    EXPECT_DOUBLE_EQ(curve.Points[1].Voltage, 30);
    EXPECT_DOUBLE_EQ(curve.Points[1].Value, 0.5);
    // A count beyond the values given pairs nothing that is missing.
    EXPECT_TRUE(ReadGraphCurve("5;1;2;").Points.empty());
    // A count that is not a number gives no points.
    EXPECT_TRUE(ReadGraphCurve("n;1;2;").Points.empty());
}

}  // namespace
}  // namespace veltro
