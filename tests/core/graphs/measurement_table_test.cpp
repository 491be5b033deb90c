// The measurement table: the points picked at the table's times and how they read.
#include "core/graphs/measurement_table.h"

#include <gtest/gtest.h>

#include "support/marked_language.h"

namespace veltro {
namespace {

using testing::MarkedLanguage;

// These limits decide the resistance cells. A value under Rlo shows as < 100 kOhm. A value over
// Rhi, or the 2e37 over-range value, shows as the smaller of Rnom and Rhi, here > 3 GOhm.
TGraphData Recording(std::vector<TGraphPoint> points) {
    TGraphData data;
    data.FunctionCode = 2;
    data.Rlo = 1e5;
    data.Rhi = 1e10;
    data.Rnom = 3e9;
    data.Points = std::move(points);
    return data;
}

TEST(MeasurementTable, HeadingsAndRowTimes) {
    // MarkedLanguage prints each text key as <key>, so the headings show which keys they use. The
    // time heading adds [hh:mm:ss]. An empty recording still fills every numbered row with ----
    // cells.
    const MarkedLanguage language{{"No_3", "BootmAxis_15", "LeftAxis_15", "RightAxis_15"}};
    const auto rows = MeasurementTable(Recording({}));
    EXPECT_EQ(rows[0], (TableRow{"    <No_3>", "    <BootmAxis_15>  [hh:mm:ss]", "    <LeftAxis_15>",
                                 "    <RightAxis_15>"}));
    for (std::size_t row = 1; row < kTableRows; ++row)
        EXPECT_EQ(rows[row], (TableRow{"   " + std::to_string(row), "    ----", "    ----", "    ----"}));

    // One point at each of the table's times: 15 s, 30 s, 1 … 10 min.
    std::vector<TGraphPoint> points;
    // Twelve points, one for each of rows 1 to 12, in time order.
    for (double time : {15, 30, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600})
        points.push_back({500, 2e9, time});
    const auto full = MeasurementTable(Recording(points));
    EXPECT_EQ(full[1][1], "    00:00:15");
    EXPECT_EQ(full[2][1], "    00:00:30");
    EXPECT_EQ(full[3][1], "    00:01:00");
    EXPECT_EQ(full[12][1], "    00:10:00");
}

// Row 4 is the 120 s row. An exact time wins. Otherwise the nearest point within 5 s is picked,
// and on a tie the earlier one. 114 and 126 are each 6 s away, so nothing is picked. The order of
// the points in the recording does not matter.
TEST(MeasurementTable, PicksExactThenNearestWithin5Seconds) {
    const struct {
        const char* name;
        std::vector<double> times;
        const char* picked;  // at 120 s
    } cases[] = {
        {"equally near: the earlier", {116, 124}, "    00:01:56"},
        {"exact wins", {119, 120, 121}, "    00:02:00"},
        {"nearer", {114, 123}, "    00:02:03"},
        {"none within 5 s", {114, 126}, "    ----"},
        {"out of time order", {124, 300, 116, 0}, "    00:01:56"},
    };
    for (const auto& c : cases) {
        std::vector<TGraphPoint> points;
        for (double time : c.times)
            points.push_back({500, 2e9, time});
        EXPECT_EQ(MeasurementTable(Recording(points))[4][1], c.picked) << c.name;
    }
}

TEST(MeasurementTable, ResistanceAndVoltageCells) {
    // Scale: the valid values average above 1 G.
    const auto rows = MeasurementTable(
        Recording({{500, 2e9, 15}, {2500, 5e4, 30}, {999, 2e37, 60}, {1000, 2e10, 120}, {500, 1.5e9, 180}}));
    EXPECT_EQ(rows[1][2], "    2  GOhm");
    // Voltages under 1000 show in V. From 1000 up they show in kV with three decimals, so 2500
    // shows as 2.500 kV and 1000 as 1.000 kV.
    EXPECT_EQ(rows[1][3], "    500  V");
    EXPECT_EQ(rows[2][2], "    < 100  kOhm");
    EXPECT_EQ(rows[2][3], "    2.500  kV");
    EXPECT_EQ(rows[3][2], "    > 3  GOhm");  // the nominal limit, below the upper one
    EXPECT_EQ(rows[3][3], "    999  V");
    // 2e10 is above Rhi, so it shows the same > 3 GOhm as the 2e37 over-range value.
    EXPECT_EQ(rows[4][2], "    > 3  GOhm");
    EXPECT_EQ(rows[4][3], "    1.000  kV");
    // 1.5e9 keeps its decimal, while 2e9 in row 1 shows as plain 2.
    EXPECT_EQ(rows[5][2], "    1.5  GOhm");

    // A nominal limit above the upper one: the upper limit.
    TGraphData high = Recording({{500, 2e37, 15}});
    // With Rnom at 5e10, above Rhi at 1e10, the over-range cell falls back to Rhi, 10 GOhm.
    high.Rnom = 5e10;
    EXPECT_EQ(MeasurementTable(high)[1][2], "    > 10  GOhm");
}

}  // namespace
}  // namespace veltro
