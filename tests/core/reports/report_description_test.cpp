// The description file of the PDF report: its lines byte for byte, values that never add a line or a
// cell, and reading it back.
#include "core/reports/report_description.h"

#include <gtest/gtest.h>

#include "core/results/display/display_lines.h"
#include "support/marked_language.h"

namespace veltro {
namespace {

constexpr int kMeasurement = 23;

// ResultCount is derived from the given lines, so an item built here always agrees with its own
// result lines.
TStructItemData Item(int type, std::string name, std::vector<std::string> lines = {}) {
    TStructItemData data;
    data.Type = type;
    data.Name = std::move(name);
    data.ResText = std::move(lines);
    data.ResultCount = CountResults(data.ResText);
    return data;
}

class ReportDescriptionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // House, of type 2, holds the measurement Main with two result lines; its table row and
        // lines close the written text.
        TItemsData& building = tree.AddChild(tree.Root(), Item(2, "House"));
        tree.AddChild(building, Item(kMeasurement, "Main", {"X#PR#L1Loop", "X#PR#L2Z: 0.42 Ohm"}));
        // Passing true takes in the measurement below the building; the empty-table test passes
        // false and finds no item.
        table.Refresh(&tree.Root(), DetailLevel::Full, true);
        header.Operator1 = "J. Meier";
        // These values carry a TAB, a CR LF and a control byte. The written lines show them as "A.
        // Huber", "Hall A" and "Muster GmbH", so no value can add a line or a cell.
        header.Operator2 = "A.\tHuber";
        header.TestSite2 = "Hall\r\nA";
        header.Footer = "Muster\x01 GmbH";
        header.Comments = {"first", "second"};
        identity = {"Tester", "KT 850", "123", "Veltro\r\nLine 2\nLine 3"};
    }

    // The marked language shows each listed caption key as "<key>", which is what the expected
    // captions hold.
    testing::MarkedLanguage language{{"qrlPageHeader_50", "qrlOperator_30", "qrlTestSite_30",
                                      "qrlInstrumentsData_30", "qrlType_8", "qrlModel_8", "qrlSerNo_12",
                                      "qrlProducer_12", "qrlTestDate_30", "qrlComment_30", "qrlPage_12",
                                      "No_3", "Results_10"}};
    ItemTree tree{"All"};
    ResultsTable table;
    ReportHeader header;
    InstrumentIdentity identity;
};

// Every line ends in CR LF except the last table line, and the labels are compared byte for byte
// as written. An empty TestSite1 still gives its line, and "===" ends the labelled part before the
// table's heading and rows.
TEST_F(ReportDescriptionTest, WritesTheLabelledLinesThenTheTable) {
    const std::string text = WriteReportDescription(DescribeReport(header, identity, "17.05.2024", table));
    EXPECT_EQ(text,
              "Title_caption: <qrlPageHeader_50>\r\n"
              "Operator_caption: <qrlOperator_30>\r\n"
              "Operator value_1: J. Meier\r\n"
              "Operator value_2: A. Huber\r\n"
              "TestSite_caption: <qrlTestSite_30>\r\n"
              "TestSite value_1: \r\n"
              "TestSite_value_2: Hall A\r\n"
              "InstrumentsData_caption: <qrlInstrumentsData_30>\r\n"
              "Type_caption: <qrlType_8>\r\n"
              "Type_value: Tester\r\n"
              "Model_caption: <qrlModel_8>\r\n"
              "Model_value: KT 850\r\n"
              "SerialNo_caption: <qrlSerNo_12>\r\n"
              "SerialNo_value: 123\r\n"
              "Producer_caption: <qrlProducer_12>\r\n"
              "Producer_value: Veltro Line 2 Line 3\r\n"
              "ReportCreatedOn_caption: <qrlTestDate_30>\r\n"
              "ReportCreatedOn_value: 17.05.2024\r\n"
              "Comment_caption: <qrlComment_30>\r\n"
              "Comment_value_1: first\r\n"
              "Comment_value_2: second\r\n"
              "Footer_value: Muster GmbH\r\n"
              "Page_caption: <qrlPage_12>\r\n"
              "===\r\n"
              "<No_3>\t<Results_10>\r\n"
              "1 #EBA056\tHouse      T23\r\n"
              "\tLoop\r\n"
              "\t  Z: 0.42 Ohm");
}

// The comment caption stays when there are no comments; only the numbered value lines go.
TEST_F(ReportDescriptionTest, WithoutCommentsThereIsNoCommentLine) {
    header.Comments.clear();
    const std::string text = WriteReportDescription(DescribeReport(header, identity, "", table));
    EXPECT_EQ(text.find("Comment_value_"), std::string::npos);
    EXPECT_NE(text.find("Comment_caption: "), std::string::npos);
}

// Without a measurement item nothing is written, not even the captions.
TEST_F(ReportDescriptionTest, NoMeasurementItemGivesAnEmptyFile) {
    ResultsTable empty;
    empty.Refresh(&tree.Root(), DetailLevel::Full, false);  // the root's own measurements: none
    ASSERT_EQ(empty.ItemCount(), 0);
    EXPECT_EQ(WriteReportDescription(DescribeReport(header, identity, "", empty)), "");
}

TEST_F(ReportDescriptionTest, ReadsBackWhatWasWritten) {
    const ReportDescription written = DescribeReport(header, identity, "17.05.2024", table);
    // Reading what was written must give back an equal description, table included.
    EXPECT_EQ(ReadReportDescription(WriteReportDescription(written)), written);
}

// Lines may end in LF, CR or CR LF, and unknown labels and a comment label without a number are
// skipped. Comment_value_2 alone gives a one-line list, and fields not in the text stay empty.
TEST_F(ReportDescriptionTest, ReadsLabelsInAnyOrderAndIgnoresOthers) {
    const ReportDescription read = ReadReportDescription(
        "Page_caption: Seite\nunknown: x\r"
        "Comment_value_2: b\r\nComment_value_x: not a comment\r\nTitle_caption: Bericht\r\n"
        "===\nNo\tResults\tmore\n2\n===\n");
    EXPECT_EQ(read.PageCaption, "Seite");
    EXPECT_EQ(read.TitleCaption, "Bericht");
    EXPECT_EQ(read.Operator1, "");
    EXPECT_EQ(read.Comments, std::vector<std::string>{"b"});
    // The table begins after the first separator; cells split at the first TAB only.
    const std::vector<ReportDescription::TableLine> table{{"No", "Results\tmore"}, {"2", ""}, {"===", ""}};
    // Only the first "===" starts the table; a later one is read as a row with an empty second
    // cell.
    EXPECT_EQ(read.Table, table);
}

}  // namespace
}  // namespace veltro
