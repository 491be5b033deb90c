// The resistance scale, the prepared resistance graph and the cursor read-outs.
#include "core/graphs/resistance_graph.h"

#include <gtest/gtest.h>

#include "core/graphs/time_text.h"
#include "support/marked_language.h"

namespace veltro {
namespace {

using testing::MarkedLanguage;

// Builds a recording of the given function code with one point per resistance, all at 700 V and 10
// s apart. TEnd is the last point's time, or 0 for zero or one point; TStart is not set here.
TGraphData Recording(int32_t code, double rlo, double rhi, double rnom, std::vector<double> resistances) {
    TGraphData data;
    data.FunctionCode = code;
    data.Rlo = rlo;
    data.Rhi = rhi;
    data.Rnom = rnom;
    data.ULow = 500;
    data.UHigh = 1000;
    data.TEnd = 10.0 * static_cast<double>(resistances.size() > 1 ? resistances.size() - 1 : 0);
    for (std::size_t i = 0; i < resistances.size(); ++i)
        data.Points.push_back({700, resistances[i], 10.0 * static_cast<double>(i)});
    return data;
}

TEST(ResistanceScale, PrefixFromTheAverageOfValidPoints) {
    // Points above Rhi are left out, so 2e37 in the kilo case is skipped and the average is 2.5e3.
    // Exactly 1e9 stays mega, so giga starts above it. With no point in range the middle of the
    // limits decides: (2e9 + 4e9) / 2 = 3e9 gives G. An upper limit of exactly 1 in the unit the
    // middle would pick (1e6 against a middle of 3e6) steps down one prefix. An upper limit of 0
    // gives none, and nothing is smaller than Ohm.
    const struct {
        const char* name;
        TGraphData data;
        double factor;
        std::string_view prefix;
    } cases[] = {
        {"giga", Recording(2, 1e5, 1e11, 1e9, {4e9, 6e9}), 1e-9, "G"},
        {"mega", Recording(2, 1e5, 1e11, 1e9, {2e6, 3e6}), 1e-6, "M"},
        {"kilo", Recording(2, 1e5, 1e11, 1e9, {2e3, 3e3, 2e37}), 1e-3, "k"},
        {"none", Recording(2, 0, 1e11, 1e9, {500, 900}), 1, ""},
        {"exactly 1e9 is mega", Recording(2, 0, 1e11, 1e9, {1e9}), 1e-6, "M"},
        {"all over range: middle of the limits", Recording(2, 1e6, 5e8, 1e9, {2e37, 2e37}), 1e-6, "M"},
        {"one point over range: middle of the limits", Recording(2, 2e9, 4e9, 1e9, {6e9}), 1e-9, "G"},
        {"no point: middle of the limits", Recording(2, 2e3, 4e3, 1e9, {}), 1e-3, "k"},
        {"upper limit 1 in the unit: one smaller", Recording(2, 5e6, 1e6, 1e9, {}), 1e-3, "k"},
        {"upper limit 0: no prefix", Recording(2, 4e3, 0, 1e9, {}), 1, ""},
        {"no smaller unit than Ohm", Recording(2, 0, 0.5, 1, {0.3}), 1, ""},
    };
    for (const auto& c : cases) {
        const ResistanceScale scale = ScaleOf(c.data);
        EXPECT_DOUBLE_EQ(scale.Factor, c.factor) << c.name;
        EXPECT_EQ(scale.Prefix, c.prefix) << c.name;
    }
}

TEST(ResistanceGraph, ResistanceAxisEndsAndAutoRange) {
    const MarkedLanguage language{{"LeftAxis_15"}};
    // The average of 2e9 gives the G prefix, so Rhi 2e10 reads as 20 and every expected end below
    // is in G Ohm.
    TGraphData log = Recording(2, 1e5, 2e10, 1e9, {1e9, 2e9, 3e9});
    log.RScale = "LOG";
    TGraphData zeroLow = log;
    zeroLow.Rlo = 0;
    TGraphData lin = log;
    lin.RScale = "LIN";
    const TGraphData equalLimits = Recording(2, 1e9, 1e9, 1e9, {1e9});
    const TGraphData huge = Recording(2, 0, 1e40, 1e39, {2e37});
    const TGraphData small = Recording(2, 0, 0.3, 1, {0.1});
    // The maximum is 1.05 times Rhi: 21 for 20 G, 0.315 for 0.3 Ohm, and 1.05e31 G for 1e40 Ohm.
    // Equal limits of 1000 M open to 950 and 1050. Auto range takes 1.06 times the largest point,
    // 3.18 G, which is expected as 3.
    const struct {
        const char* name;
        const TGraphData& data;
        bool autoRange;
        double min, max;
        AxisKind kind;
    } cases[] = {
        // 9.5e-5 rises by decades while below a tenth of the smallest value (1 G).
        {"logarithmic", log, false, 0.095, 21, AxisKind::Logarithmic},
        {"logarithmic from 0 stays at 0", zeroLow, false, 0, 21, AxisKind::Logarithmic},
        {"linear rounds the minimum", lin, false, 0, 21, AxisKind::Linear},
        {"auto range: 1.06 times the largest", lin, true, 0, 3, AxisKind::Linear},
        {"equal limits", equalLimits, false, 950, 1050, AxisKind::Linear},
        {"a maximum beyond any integer", huge, false, 0, 1.05e31, AxisKind::Linear},
        {"a maximum that rounds to 0 is kept", small, false, 0, 0.315, AxisKind::Linear},
    };
    for (const auto& c : cases) {
        const ChartAxis axis = PrepareResistanceGraph(c.data, c.autoRange).Content.Left;
        // The tolerance is relative, so a zero end must match exactly.
        EXPECT_NEAR(axis.Min, c.min, 1e-12 * std::abs(c.min)) << c.name;
        EXPECT_NEAR(axis.Max, c.max, 1e-12 * std::abs(c.max)) << c.name;
        EXPECT_EQ(axis.Kind, c.kind) << c.name;
    }
    // The axis unit carries the prefix chosen for the scale.
    EXPECT_EQ(PrepareResistanceGraph(log, false).Content.Left.Title, "<LeftAxis_15>  [G Ohm]");
}

TEST(ResistanceGraph, OverRangeByFunction) {
    // Codes in the 200s count a point as over range from Rnom (1e9) on, inclusive. The lower codes
    // count it only above Rhi (1e10). So 1e10 under code 4 stays in range, while 1e9 under code
    // 202 does not.
    const struct {
        int32_t code;
        double resistance;
        bool overRange;
    } cases[] = {
        {2, 5e9, false},   {2, 2e10, true},  {3, 2e37, true},  {4, 1e10, false},  {6, 1.1e10, true},
        {202, 5e8, false}, {202, 1e9, true}, {204, 5e9, true}, {206, 2e37, true},
    };
    for (const auto& c : cases) {
        const TGraphData data = Recording(c.code, 1e5, 1e10, 1e9, {c.resistance});
        EXPECT_EQ(IsOverRange(data, c.resistance), c.overRange) << c.code << " " << c.resistance;
        const ResistanceGraph graph = PrepareResistanceGraph(data, false);
        const ChartPoint point = graph.Content.Series[kResistanceSeries].Points[0];
        EXPECT_EQ(point.Red, c.overRange) << c.code << " " << c.resistance;
        // Drawn at the nominal limit (a lone step-voltage point is at the end of the test: 100 %).
        EXPECT_DOUBLE_EQ(point.Y, graph.Scale.Factor * (c.overRange ? 1e9 : c.resistance)) << c.code;
    }
}

TEST(ResistanceGraph, AllOverRangeIsRedAtTheLimit) {
    // The nominal limit lies above the upper display limit: every point is drawn at the upper limit.
    const TGraphData data = Recording(2, 1e6, 5e8, 2e10, {2e37, 2e37, 2e37});
    // No point is in range, so prefix M comes from the middle of the limits, (1e6 + 5e8) / 2. The
    // expected 500 is Rhi in M.
    const ResistanceGraph graph = PrepareResistanceGraph(data, true);
    EXPECT_EQ(graph.Scale.Prefix, "M");
    for (const ChartPoint& point : graph.Content.Series[kResistanceSeries].Points) {
        EXPECT_TRUE(point.Red);
        EXPECT_DOUBLE_EQ(point.Y, 500);
    }
}

TEST(ResistanceGraph, StepVoltageLevelRisesInFiveSteps) {
    // Eleven over-range points 10 s apart give a 100 s span. The scale is G, so Rnom 1e9 reads as
    // 1.
    TGraphData data = Recording(6, 0, 1e10, 1e9, std::vector<double>(11, 2e37));
    const ResistanceGraph graph = PrepareResistanceGraph(data, false);
    // The level rises by a fifth of Rnom every 20 s, reaches Rnom at 80 s and holds there to the
    // end.
    const double expected[] = {0.2, 0.2, 0.4, 0.4, 0.6, 0.6, 0.8, 0.8, 1.0, 1.0, 1.0};
    const std::vector<ChartPoint>& points = graph.Content.Series[kResistanceSeries].Points;
    ASSERT_EQ(points.size(), std::size(expected));
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_DOUBLE_EQ(points[i].Y, expected[i]) << "time " << points[i].X;
    // For this function a voltage series with one point per record is shown, and so is the legend.
    EXPECT_TRUE(graph.Content.Series[kVoltageSeries].Visible);
    EXPECT_EQ(graph.Content.Series[kVoltageSeries].Points.size(), 11u);
    EXPECT_TRUE(graph.Content.LegendVisible);

    // No time span (end = start), and a time before the start: complete, and the first step.
    data.TEnd = data.TStart;
    // With no span the level is all of Rnom, 1e9.
    EXPECT_DOUBLE_EQ(OverRangeLevel(data, 5), 1e9);
    data.TEnd = 100;
    data.TStart = 50;
    // Time 0 before TStart 50 gives the first step, 0.2 × 1e9.
    EXPECT_DOUBLE_EQ(OverRangeLevel(data, 0), 2e8);
}

TEST(ResistanceGraph, SeriesColoursAndFunctions) {
    const MarkedLanguage language{{"Funct_INSUL-RES", "Funct_DIAGN-TEST", "Funct_STEP-VOLT", "MeasStart_35"}};
    // Over range, back in range (drawn red), in range; one below the lower limit is drawn at 0.
    TGraphData data = Recording(202, 1e5, 1e10, 1e9, {5e8, 2e9, 4e8, 3e8, 5e4});
    // The start stamp feeds the fourth caption, which is written day first with two-digit fields.
    data.Start = {2024, 3, 15, 9, 5, 7};
    const ResistanceGraph graph = PrepareResistanceGraph(data, false);
    const std::vector<ChartPoint>& points = graph.Content.Series[kResistanceSeries].Points;
    ASSERT_EQ(points.size(), 5u);
    EXPECT_FALSE(points[0].Red);
    EXPECT_TRUE(points[1].Red);
    EXPECT_TRUE(points[2].Red);
    EXPECT_FALSE(points[3].Red);
    // 5e4 is under Rlo 1e5, so the point sits at 0.
    EXPECT_DOUBLE_EQ(points[4].Y, 0);
    EXPECT_EQ(graph.Content.Title, "<Funct_INSUL-RES>");
    // Code 202 has no voltage series and no legend, yet its third caption carries the voltage
    // label. Code 5 leaves that caption empty.
    EXPECT_FALSE(graph.Content.Series[kVoltageSeries].Visible);
    EXPECT_FALSE(graph.Content.LegendVisible);
    EXPECT_EQ(graph.Captions[2], " U: ");
    EXPECT_EQ(graph.Captions[3], "<MeasStart_35>  15.03.2024 09:05:07       ");
    EXPECT_EQ(PrepareResistanceGraph(Recording(5, 0, 1, 1, {}), false).Content.Title, "<Funct_DIAGN-TEST>");
    EXPECT_EQ(PrepareResistanceGraph(Recording(5, 0, 1, 1, {}), false).Captions[2], "");
    EXPECT_EQ(PrepareResistanceGraph(Recording(206, 0, 1, 1, {}), false).Content.Title, "<Funct_STEP-VOLT>");

    TGraphData stepLog = Recording(206, 0, 1, 1, {});
    stepLog.UScale = "LOG";
    // A LOG voltage scale makes the right axis logarithmic for the step-voltage function.
    EXPECT_EQ(PrepareResistanceGraph(stepLog, false).Content.Right.Kind, AxisKind::Logarithmic);
    EXPECT_EQ(PrepareResistanceGraph(stepLog, false).Content.Right.Min, 475);  // round(0.95 × 500)
}

// A single point still yields a one-point series, and no point yields an empty one rather than a
// failure.
TEST(ResistanceGraph, SinglePointAndNoPoint) {
    EXPECT_EQ(PrepareResistanceGraph(Recording(2, 1e5, 1e10, 1e9, {2e9}), false)
                  .Content.Series[kResistanceSeries]
                  .Points.size(),
              1u);
    EXPECT_TRUE(PrepareResistanceGraph(Recording(2, 1e5, 1e10, 1e9, {}), false)
                    .Content.Series[kResistanceSeries]
                    .Points.empty());
}

TEST(ResistanceGraph, NearestPointByTime) {
    // Times 0, 10, 20 in order, and 20, 0, 10, 5 out of order.
    const std::vector<TGraphPoint> ordered{{0, 0, 0}, {0, 0, 10}, {0, 0, 20}};
    const std::vector<TGraphPoint> unordered{{0, 0, 20}, {0, 0, 0}, {0, 0, 10}, {0, 0, 5}};
    // A time halfway between two points goes to the earlier time, whatever the index. 5 picks time
    // 0; 7.5 picks time 5 at index 3 over time 10 at index 2; 2.5 picks time 0 at index 1. Times
    // outside the range go to the nearest end.
    const struct {
        const std::vector<TGraphPoint>& points;
        double time;
        std::size_t index;
    } cases[] = {
        {ordered, -5, 0}, {ordered, 4, 0},    {ordered, 5, 0},     {ordered, 6, 1},     {ordered, 20, 2},
        {ordered, 99, 2}, {unordered, 19, 0}, {unordered, 7.5, 3}, {unordered, 2.5, 1}, {unordered, 10, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NearestPointByTime(c.points, c.time), c.index) << c.time;
    // No points give no index.
    EXPECT_FALSE(NearestPointByTime({}, 3).has_value());
}

TEST(ResistanceGraph, CursorTexts) {
    // Against Rnom 1e9 the first and last points are over range, and the second is under Rlo 1e5.
    // The third gets 2500 V, and the last a time past a day.
    TGraphData data = Recording(202, 1e5, 1e10, 1e9, {2e9, 5e4, 5e8, 1.5e10});
    data.Points[2].Voltage = 2500;
    data.Points[3].Time = 90061;
    const ResistanceGraph graph = PrepareResistanceGraph(data, false);
    ASSERT_EQ(graph.Scale.Prefix, "M");
    const struct {
        std::size_t index;
        StatusTexts texts;
    } cases[] = {
        // The level (1 G) lies below the upper limit.
        {0, {" T: 00:00:00", " R: > 1  GOhm", " U: 700  V", graph.Captions[3]}},
        {1, {" T: 00:00:10", " R: < 100  kOhm", " U: 700  V", graph.Captions[3]}},
        {2, {" T: 00:00:20", " R: 500  MOhm", " U: 2.500  kV", graph.Captions[3]}},
        {3, {" T: 25:01:01", " R: > 1  GOhm", " U: 700  V", graph.Captions[3]}},
    };
    // Over-range values show as above the level and under-range ones as below Rlo. Voltages from
    // 1000 V on are given in kV with three decimals, and the fourth text repeats the start
    // caption.
    for (const auto& c : cases)
        EXPECT_EQ(CursorTexts(data, graph, c.index), c.texts) << c.index;

    // Level at or above the upper limit: older functions show the upper limit, newer ones the value.
    TGraphData older = Recording(2, 1e5, 1e10, 5e10, {2e37});
    // Rnom 5e10 lies above Rhi 1e10, so code 2 shows Rhi, 10 G, and no voltage text.
    EXPECT_EQ(CursorTexts(older, PrepareResistanceGraph(older, false), 0)[1], " R: > 10  GOhm");
    EXPECT_EQ(CursorTexts(older, PrepareResistanceGraph(older, false), 0)[2], "");
    TGraphData newer = Recording(202, 1e5, 1e10, 5e10, {6e10});
    // Code 202 shows the measured 6e10 itself.
    EXPECT_EQ(CursorTexts(newer, PrepareResistanceGraph(newer, false), 0)[1], " R: > 60  GOhm");
}

TEST(ResistanceText, BroughtIntoRangeWithThePrefix) {
    // Rounding can carry a value into the next prefix (999.7 becomes 1 kOhm), and small values
    // step down (0.0123 G becomes 12.3 M). Past the largest prefix the value stays in G with an
    // exponent. 123456 k rounds to 123 M.
    const struct {
        double value;
        std::string_view prefix;
        const char* text;
    } cases[] = {
        {999.7, "", "1  kOhm"},     {999.4, "", "999  Ohm"},     {0.0123, "G", "12.3  MOhm"},
        {0, "M", "0  MOhm"},        {1.5e6, "G", "1.5E6  GOhm"}, {0.5, "", "0.5  Ohm"},
        {123456, "k", "123  MOhm"}, {1, "k", "1  kOhm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResistanceText(c.value, c.prefix), c.text) << c.value;
    // Voltage switches to kV from 1000 on, with three decimals.
    EXPECT_EQ(VoltageText(999.4), "999  V");
    EXPECT_EQ(VoltageText(1000), "1.000  kV");
    // Ties round to the even neighbour, and a value too large to hold fractions passes through
    // unchanged.
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(1.05e40), 1.05e40);
}

// Fractions of a second are cut (59.9 gives 59). Hours neither wrap at 24 nor stop at two digits,
// and negative times show as zero.
TEST(TimeText, HoursGoPast24) {
    EXPECT_EQ(TimeText(0), "00:00:00");
    EXPECT_EQ(TimeText(59.9), "00:00:59");
    EXPECT_EQ(TimeText(3599), "00:59:59");
    EXPECT_EQ(TimeText(90061), "25:01:01");
    EXPECT_EQ(TimeText(360000), "100:00:00");
    EXPECT_EQ(TimeText(-3), "00:00:00");
}

}  // namespace
}  // namespace veltro
