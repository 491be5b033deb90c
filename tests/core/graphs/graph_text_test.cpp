// Reading an item's curve text into its resistance recording, in both layouts.
#include "core/graphs/graph_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/item_kinds.h"

namespace veltro {
namespace {

// The result records passed next to the curve text. Layout A texts are read with the first record,
// and layout B texts, which are split by \x14 marks, are read with the second.
constexpr std::string_view kLayoutARecord = "F;202;2;1;";
constexpr std::string_view kLayoutBRecord = "F;2;1;0;";

// The 14 header fields; the point count and the points follow.
std::string Header(std::string_view code, std::string_view date) {
    // The fields are the code, the date, Rhi, Rlo and Rnom, the R scale, the high and low
    // voltages, a 0, the U scale, the end time, the start time, a 00:00 and a 1. A scale code of 2
    // reads as LOG and 1 as LIN.
    return std::string(code) + ";" + std::string(date) + ";10G;100k;1G;2;5,0k;500;0;1;10:00;00:30;00:00;1;";
}

// Unit letters multiply the number: k by 1e3, G by 1e9, so 10G is 10e9. An mm:ss time reads in
// seconds, so 10:00 gives 600.
TEST(GraphTextLayoutA, HeaderMultipliersScalesAndTimes) {
    const TGraphData data = ReadGraphText(kLayoutARecord, Header("202", "15.03.2024 10:20:30") + "0;");
    EXPECT_EQ(data.FunctionCode, 202);
    EXPECT_EQ(data.Start.Day, 15);
    EXPECT_EQ(data.Start.Month, 3);
    EXPECT_EQ(data.Start.Year, 2024);
    EXPECT_EQ(data.Start.Hour, 10);
    EXPECT_EQ(data.Start.Minute, 20);
    EXPECT_EQ(data.Start.Second, 30);
    EXPECT_DOUBLE_EQ(data.Rhi, 10e9);
    EXPECT_DOUBLE_EQ(data.Rlo, 100e3);
    EXPECT_DOUBLE_EQ(data.Rnom, 1e9);
    EXPECT_EQ(data.RScale, "LOG");
    EXPECT_DOUBLE_EQ(data.UHigh, 5000);  // "," read as the decimal separator
    EXPECT_DOUBLE_EQ(data.ULow, 500);
    EXPECT_EQ(data.UScale, "LIN");
    EXPECT_DOUBLE_EQ(data.TEnd, 600);
    EXPECT_DOUBLE_EQ(data.TStart, 30);
    EXPECT_TRUE(data.Points.empty());
}

// Each point is a resistance;voltage;time triple. The stated count is only an upper bound: 999
// followed by two full triples and a lone 7G gives 2. A count of x gives none, even with a point
// present. A time of 0015 has no colon, so that point is dropped.
TEST(GraphTextLayoutA, PointsAreBoundByTheFieldsPresent) {
    const struct {
        const char* name;
        std::string points;
        std::size_t expected;
    } cases[] = {
        {"count as stated", "2;1.5T;5000;00:15;250M;4k;01:00;", 2},
        {"count 0", "0;1.5T;5000;00:15;", 0},
        {"count above the points present", "999;1.5T;5000;00:15;250M;4k;01:00;7G;", 2},
        {"count not a number", "x;1.5T;5000;00:15;", 0},
        {"unreadable time drops the point", "2;1.5T;5000;0015;250M;4k;01:00;", 1},
    };
    for (const auto& c : cases) {
        const TGraphData data =
            ReadGraphText(kLayoutARecord, Header("202", "15.03.2024 10:20:30") + c.points);
        EXPECT_EQ(data.Points.size(), c.expected) << c.name;
    }
}

// >9G is stored as Rnom (500G), not as 9G. An unreadable resistance x reads as 0 but keeps its
// point, unlike an unreadable time. 59:59 gives 3599 s.
TEST(GraphTextLayoutA, PointValues) {
    const std::string text =
        "204;01.02.2023 "
        "04:05:06;1T;1M;500G;1;1k;500;0;2;20:00;00:00;00:00;1;3;1.5T;5000;00:15;>9G;2,5k;01:00;"
        "x;3M;59:59;";
    // This record differs from kLayoutARecord, and the text is still read in layout A.
    const TGraphData data = ReadGraphText("F;204;2;", text);
    ASSERT_EQ(data.Points.size(), 3u);
    EXPECT_DOUBLE_EQ(data.Points[0].Resistance, 1.5e12);
    EXPECT_DOUBLE_EQ(data.Points[0].Voltage, 5000);
    EXPECT_DOUBLE_EQ(data.Points[0].Time, 15);
    EXPECT_DOUBLE_EQ(data.Points[1].Resistance, 500e9);  // over range is stored as the nominal limit
    EXPECT_DOUBLE_EQ(data.Points[1].Voltage, 2500);
    EXPECT_DOUBLE_EQ(data.Points[1].Time, 60);
    EXPECT_DOUBLE_EQ(data.Points[2].Resistance, 0);  // not a number
    EXPECT_DOUBLE_EQ(data.Points[2].Voltage, 3e6);
    EXPECT_DOUBLE_EQ(data.Points[2].Time, 59 * 60 + 59);
    EXPECT_EQ(data.RScale, "LIN");
    EXPECT_EQ(data.UScale, "LOG");
}

// Dates fill day.month.year hour:minute:second in order and leave the rest at 0. A lone 1 fills
// nothing, not even the day.
TEST(GraphTextLayoutA, OddFieldsReadSafely) {
    // Function code not an integer: no recording.
    EXPECT_TRUE(
        ReadGraphText(kLayoutARecord, Header("2x", "15.03.2024 10:20:30") + "1;1G;5k;00:15;").Points.empty());
    // Short date texts give what they hold and 0 beyond.
    const struct {
        const char* date;
        int day, month, year, hour, minute, second;
    } dates[] = {
        {"15.03.2024 10:20", 15, 3, 2024, 10, 20, 0},
        {"15.03", 15, 3, 0, 0, 0, 0},
        {"1", 0, 0, 0, 0, 0, 0},
        {"", 0, 0, 0, 0, 0, 0},
    };
    for (const auto& d : dates) {
        const GraphDateTime start = ReadGraphText(kLayoutARecord, Header("202", d.date) + "0;").Start;
        EXPECT_EQ(start.Day, d.day) << d.date;
        EXPECT_EQ(start.Month, d.month) << d.date;
        EXPECT_EQ(start.Year, d.year) << d.date;
        EXPECT_EQ(start.Hour, d.hour) << d.date;
        EXPECT_EQ(start.Minute, d.minute) << d.date;
        EXPECT_EQ(start.Second, d.second) << d.date;
    }
    // A header time that cannot be read is 0; non-finite numbers are no numbers.
    const TGraphData data = ReadGraphText(
        kLayoutARecord, "202;15.03.2024 10:20:30;1e999;nan;inf;3;5000;500;0;1;1:00;ab:cd;00:00;1;0;");
    EXPECT_DOUBLE_EQ(data.TEnd, 0);
    EXPECT_DOUBLE_EQ(data.TStart, 0);
    EXPECT_DOUBLE_EQ(data.Rhi, 0);
    EXPECT_DOUBLE_EQ(data.Rlo, 0);
    EXPECT_DOUBLE_EQ(data.Rnom, 0);
    EXPECT_EQ(data.RScale, "LIN");  // "3" leaves the scale as it was
    // A text cut off inside the header.
    EXPECT_DOUBLE_EQ(ReadGraphText(kLayoutARecord, "206;15.03.2024 10:20:30;2G").Rhi, 0);
    EXPECT_EQ(ReadGraphText(kLayoutARecord, "206;15.03.2024 10:20:30;2G").FunctionCode, 206);
}

// The test text is the header, a \x14 mark, a passed;over; section, a second mark, and then each
// point followed by its own mark.
std::string LayoutB(std::string_view header, std::initializer_list<std::string_view> points) {
    std::string text = std::string(header) + "\x14" + "passed;over;\x14";
    for (std::string_view point : points)
        text += std::string(point) + "\x14";
    return text;
}

// Layout B packs the date as yymmddhhmmss, so 240315102030 gives 15.03.2024 10:20:30. Numbers are
// plain, with exponents, and times are in seconds and may be fractional. A comma is the decimal
// separator. A resistance of 2e37 is stored as given here, not replaced by Rnom.
TEST(GraphTextLayoutB, HeaderAndPoints) {
    const TGraphData data =
        ReadGraphText(kLayoutBRecord, LayoutB("6;240315102030;1e10;1e5;1e9;2;5000;500;0;2;600;10;0;1;",
                                              {"1.5e9;5000;15;", "2e37;2500,5;30;", "x;1000;45.5;"}));
    EXPECT_EQ(data.FunctionCode, 6);
    EXPECT_EQ(data.Start.Year, 2024);
    EXPECT_EQ(data.Start.Month, 3);
    EXPECT_EQ(data.Start.Day, 15);
    EXPECT_EQ(data.Start.Hour, 10);
    EXPECT_EQ(data.Start.Minute, 20);
    EXPECT_EQ(data.Start.Second, 30);
    EXPECT_DOUBLE_EQ(data.Rhi, 1e10);
    EXPECT_DOUBLE_EQ(data.Rlo, 1e5);
    EXPECT_DOUBLE_EQ(data.Rnom, 1e9);
    EXPECT_EQ(data.RScale, "LOG");
    EXPECT_EQ(data.UScale, "LOG");
    EXPECT_DOUBLE_EQ(data.TEnd, 600);
    EXPECT_DOUBLE_EQ(data.TStart, 10);
    ASSERT_EQ(data.Points.size(), 3u);
    EXPECT_DOUBLE_EQ(data.Points[1].Resistance, 2e37);
    EXPECT_DOUBLE_EQ(data.Points[1].Voltage, 2500.5);
    EXPECT_DOUBLE_EQ(data.Points[1].Time, 30);
    EXPECT_DOUBLE_EQ(data.Points[2].Resistance, 0);
    EXPECT_DOUBLE_EQ(data.Points[2].Time, 45.5);
}

// Text with no mark gives no points. Only text closed by a mark after the second section counts,
// so the trailing 4;5;6; is dropped. Short or empty points closed by a mark are still counted.
TEST(GraphTextLayoutB, CountsMarksAndKeepsUnreadableHeaderFields) {
    const struct {
        const char* name;
        std::string text;
        std::size_t points;
    } cases[] = {
        {"no sections", "2;240315102030;1e10;", 0},
        {"no points", "2;240315102030;1e10;\x14x\x14", 0},
        {"rest after the last mark is no point",
         LayoutB("2;x;1;1;1;1;1;1;1;1;1;1;1;1;", {"1;2;3;"}) + "4;5;6;", 1},
        {"short point", LayoutB("2;x;1;1;1;1;1;1;1;1;1;1;1;1;", {"1;", ""}), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadGraphText(kLayoutBRecord, c.text).Points.size(), c.points) << c.name;

    // The date 2403 fills only the year 2024 and month 3. nan, abc and 1e999 each leave their
    // limit at 0, and reading goes on past them.
    const TGraphData data = ReadGraphText(kLayoutBRecord, LayoutB("2;2403;nan;abc;1e999;1;x;;", {}));
    EXPECT_DOUBLE_EQ(data.Rhi, 0);
    EXPECT_DOUBLE_EQ(data.Rlo, 0);
    EXPECT_DOUBLE_EQ(data.Rnom, 0);
    EXPECT_EQ(data.Start.Year, 2024);
    EXPECT_EQ(data.Start.Month, 3);
    EXPECT_EQ(data.Start.Day, 0);  // the date text ends before the day
}

// With FPString empty, the item keeps no points and shows the plain measurement picture. Once it
// holds kLayoutBRecord, the same GraphString gives one point, and the picture changes to the one
// for a measurement with curve.
TEST(GraphText, OpeningReadsItemsWithRecords) {
    TStructItemData item;
    item.Type = kMeasurementType;
    item.GraphString = LayoutB("2;240315102030;1e10;1e5;1e9;1;5000;500;0;1;600;0;0;1;", {"1e9;500;1;"});
    ReadItemGraph(item);
    EXPECT_TRUE(item.Graph.Points.empty());  // no result record: no recording
    EXPECT_EQ(ItemImage(item), ItemTypeImage(kMeasurementType));
    item.FPString = {std::string(kLayoutBRecord)};
    ReadItemGraph(item);
    EXPECT_EQ(item.Graph.Points.size(), 1u);
    // An item with a recording shows the picture of a measurement with curve.
    EXPECT_EQ(ItemImage(item), ItemTypeImage(kMeasurementWithCurveType));
    EXPECT_NE(ItemImage(item), ItemTypeImage(kMeasurementType));
}

}  // namespace
}  // namespace veltro
