// The PV charts: values, axes, corrupt curves, series order, the nearest point and the read-outs.
#include "core/graphs/pv_graph.h"

#include <gtest/gtest.h>

#include "support/marked_language.h"

namespace veltro {
namespace {

using testing::MarkedLanguage;

// Builds a point from six texts, each paired with its unit, in this order: measured voltage,
// measured current, STC voltage, STC current, measured power, STC power. Tests can then pass texts
// that do not read as numbers.
TGraph_Piont Point(const char* u, const char* i, const char* ustc, const char* istc, const char* p,
                   const char* pstc) {
    return {{u, "V"}, {i, "A"}, {ustc, "V"}, {istc, "A"}, {p, "W"}, {pstc, "W"}};
}

// Three points are stored out of voltage order (30, 10, 20), so sorting can be told from stored
// order. The third current has a decimal comma and is read back as 5.5. The first three numbers of
// each scale stay within the last three (6, 30, 150 against 10, 50, 200).
TGraphData_Solar Curve() {
    TGraphData_Solar curve;
    curve.Points = {Point("30", "5", "32", "5.5", "150", "176"), Point("10", "6", "11", "6.5", "60", "71.5"),
                    Point("20", "5,5", "21", "6", "110", "126")};
    curve.Measured = {6, 30, 150, 10, 50, 200};
    curve.Stc = {6.5, 32, 176, 8, 100, 500};
    return curve;
}

// A text that is empty, not a number, NaN or overflowing (1e999) takes the value before it in the
// same column, and the first point falls back to 0. So measured current stays 0 through "x" and
// "", while STC voltage and current keep 1 and 2.
TEST(PvGraphs, ValuesTakeThePreviousOneWhenNotANumber) {
    TGraphData_Solar curve;
    curve.Points = {Point("-", "x", "1", "2", "3", "4"), Point("5", "", "nan", "1e999", "7", "8")};
    const PvCurveValues values = PvValuesOf(curve);
    EXPECT_EQ(values.UMeasured, (std::vector<double>{0, 5}));
    EXPECT_EQ(values.IMeasured, (std::vector<double>{0, 0}));
    EXPECT_EQ(values.UStc, (std::vector<double>{1, 1}));
    EXPECT_EQ(values.IStc, (std::vector<double>{2, 2}));
}

TEST(PvGraphs, AxesTitlesAndSeriesOrder) {
    const MarkedLanguage language{{"Funct_CURRENT", "Funct_VOLTAGE", "Funct_POWER"}};
    const PvGraphs graphs = PreparePvGraphs(Curve());
    const Chart& iu = graphs.CurrentVoltage.Content;
    const Chart& pu = graphs.PowerVoltage.Content;
    // Each axis maximum is the larger of the measured and STC limits: current 10 against 8,
    // voltage 50 against 100, power 200 against 500.
    EXPECT_EQ(iu.Left.Max, 10);
    EXPECT_EQ(iu.Right.Max, 10);
    EXPECT_EQ(iu.Bottom.Max, 100);
    EXPECT_EQ(pu.Left.Max, 500);
    EXPECT_EQ(pu.Bottom.Max, 100);
    EXPECT_EQ(iu.Title, "<Funct_CURRENT> - <Funct_VOLTAGE>  ( stc + meas )");
    EXPECT_EQ(pu.Title, "<Funct_POWER> - <Funct_VOLTAGE>  ( stc + meas )");
    EXPECT_EQ(iu.Left.Title, "<Funct_CURRENT> [A]  (meas)");
    EXPECT_EQ(pu.Right.Title, "<Funct_POWER> [W]  (stc)");
    EXPECT_EQ(iu.Bottom.Title, "<Funct_VOLTAGE> [V]");
    // I-U sorted by voltage, P-U as stored.
    const auto xs = [](const ChartSeries& series) {
        std::vector<double> x;
        for (const ChartPoint& point : series.Points)
            x.push_back(point.X);
        return x;
    };
    // Sorting by voltage puts the point with the decimal-comma current in the middle.
    EXPECT_EQ(xs(iu.Series[kMeasuredSeries]), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(iu.Series[kMeasuredSeries].Points[1].Y, 5.5);
    EXPECT_EQ(xs(iu.Series[kStcSeries]), (std::vector<double>{11, 21, 32}));
    // P-U keeps the stored order, so its first point is the stored first one, with STC power 176.
    EXPECT_EQ(xs(pu.Series[kMeasuredSeries]), (std::vector<double>{30, 10, 20}));
    EXPECT_EQ(pu.Series[kStcSeries].Points[0].Y, 176);
    EXPECT_TRUE(iu.CorruptLabels.empty());
}

TEST(PvGraphs, CorruptCurvesAreNotDrawn) {
    const MarkedLanguage language{{"msgDataCorrupt_35"}};
    // A largest value beyond its limit hides every series that uses it. Measured voltage 900 over
    // 50 hides both measured series, STC current 60 over 8 hides only the I-U STC series, and STC
    // power 9000 over 500 hides only the P-U STC series.
    const struct {
        const char* name;
        SolarCurveScale measured, stc;
        bool iuMeasured, iuStc, puMeasured, puStc;
    } cases[] = {
        {"all within", {6, 30, 150, 10, 50, 200}, {6, 30, 150, 10, 50, 200}, true, true, true, true},
        {"measured voltage beyond",
         {6, 900, 150, 10, 50, 200},
         {6, 30, 150, 10, 50, 200},
         false,
         true,
         false,
         true},
        {"STC current beyond",
         {6, 30, 150, 10, 50, 200},
         {60, 30, 150, 10, 50, 200},
         true,
         false,
         true,
         true},
        {"STC power beyond", {6, 30, 150, 10, 50, 200}, {6, 30, 9000, 10, 50, 200}, true, true, true, false},
        {"zeros never", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, true, true, true, true},
    };
    for (const auto& c : cases) {
        TGraphData_Solar curve = Curve();
        curve.Measured = c.measured;
        curve.Stc = c.stc;
        const PvGraphs graphs = PreparePvGraphs(curve);
        EXPECT_EQ(graphs.CurrentVoltage.Content.Series[kMeasuredSeries].Visible, c.iuMeasured) << c.name;
        EXPECT_EQ(graphs.CurrentVoltage.Content.Series[kStcSeries].Visible, c.iuStc) << c.name;
        EXPECT_EQ(graphs.PowerVoltage.Content.Series[kMeasuredSeries].Visible, c.puMeasured) << c.name;
        EXPECT_EQ(graphs.PowerVoltage.Content.Series[kStcSeries].Visible, c.puStc) << c.name;
    }
    // With measured voltage and STC power both beyond, I-U names only the measured pair, while P-U
    // lists measured before STC.
    TGraphData_Solar curve = Curve();
    curve.Measured.LargestU = 900;
    curve.Stc.LargestP = 9000;
    const PvGraphs graphs = PreparePvGraphs(curve);
    EXPECT_EQ(graphs.CurrentVoltage.Content.CorruptLabels,
              (std::vector<std::string>{"Imeas or Umeas  <msgDataCorrupt_35>"}));
    EXPECT_EQ(graphs.PowerVoltage.Content.CorruptLabels,
              (std::vector<std::string>{"Pmeas or Umeas  <msgDataCorrupt_35>",
                                        "Pstc or Ustc  <msgDataCorrupt_35>"}));
}

TEST(PvGraphs, NearestPointOnStoredIndices) {
    // The voltages repeat 20, and the last point at 40 lies beyond the bottom axis end of 35
    // passed below.
    const std::vector<double> voltages{30, 10, 20, 20, 40};
    const std::vector<double> currents{5, 6, 5.5, 1, 0};
    const struct {
        const char* name;
        double u, i;
        std::optional<std::size_t> index;
    } cases[] = {
        {"nearest in voltage", 12, 0, 1},
        {"ties: nearest in current", 20, 2, 3},
        {"ties: nearest in current, other one", 20, 5, 2},
        {"below the curve's voltages", 5, 0, std::nullopt},
        {"above the curve's voltages", 41, 0, std::nullopt},
        {"outside the bottom axis", 39, 0, std::nullopt},
    };
    // u=12 is nearest to 10, at index 1. At u=20 the current chooses between 5.5 and 1. u=39 lies
    // within the curve's 10 to 40 but outside the axis 0 to 35, so it gets no point.
    for (const auto& c : cases)
        EXPECT_EQ(NearestPvPoint(voltages, currents, c.u, c.i, 0, 35), c.index) << c.name;
    EXPECT_EQ(NearestPvPoint({10}, {1}, 10, 1, 0, 100), std::nullopt);  // a single point has no cursor
}

TEST(PvGraphs, CursorTexts) {
    const PvGraphs graphs = PreparePvGraphs(Curve());
    // The index counts stored points, not sorted ones: index 2 is the stored point at 20 V and
    // index 1 the one at 10 V. False reads the I-U chart, true reads the P-U chart, and the third
    // text stays empty.
    EXPECT_EQ(PvCursorTexts(graphs, false, 2),
              (PvPanelTexts{" I_meas:  5.5 A", " U_meas:  20 V", "", " I_stc:  6 A", " U_stc:  21 V"}));
    EXPECT_EQ(PvCursorTexts(graphs, true, 1),
              (PvPanelTexts{" P_meas:  60 W", " U_meas:  10 V", "", " P_stc:  71.5 W", " U_stc:  11 V"}));
}

}  // namespace
}  // namespace veltro
