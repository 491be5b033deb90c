// The report's rows: inspection checklists wrapped for the printed column on copies of the items.
#include "core/reports/printed_rows.h"

#include <gtest/gtest.h>

#include "core/results/display/display_lines.h"
#include "support/marked_language.h"

namespace veltro {
namespace {

using Records = std::vector<std::string>;

constexpr int kMeasurement = 23;
constexpr int kWindowColumns = 200;

// An inspection whose part 2 texts are over 40 characters long, and a plain measurement beside it.
class PrintedRowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TResultsData scratch;
        const DisplayContext window{"", kWindowColumns};
        inspection = &AddMeasurement(Records{"F;22;0;0;1;1;", "F;22;0;0;11111;2;"}, window, scratch);
        plain = &AddMeasurement(Records{"F;51;0;0;1;0;230;-;-;50.0;"}, window, scratch);
        table.Refresh(&tree.Root(), DetailLevel::Full, true);
    }

    TItemsData& AddMeasurement(std::vector<std::string> records, const DisplayContext& context,
                               TResultsData& scratch) {
        TStructItemData data;
        data.Type = kMeasurement;
        data.Name = "Item";
        data.FPString = std::move(records);
        RebuildItemDisplayLines(data, context, scratch);
        data.ResultCount = CountResults(data.ResText);
        return tree.AddChild(tree.Root(), std::move(data));
    }

    testing::MarkedLanguage language{
        {},
        {{"VisualFS_9", "(0)Proximity of non-electrical services to the installation"},
         {"VisualFS_10", "(0)Segregation of extra-low voltage and low voltage circuits"},
         {"VisualFS_11", "(0)Fire barriers and sealing of penetrations everywhere"},
         {"VisualFS_12", "(0)Protection against thermal effects of every kind"},
         {"VisualFS_13", "(0)Methods of protection against electric shock"}}};
    ItemTree tree{"All"};
    ResultsTable table;
    TItemsData* inspection = nullptr;
    TItemsData* plain = nullptr;
};

TEST_F(PrintedRowsTest, ChecklistsAreWrappedForThePrintedColumnAndTheDocumentKeepsItsLines) {
    const std::vector<std::string> documentLines = inspection->Data.ResText;
    const PrintedRows printed(table, "", kWindowColumns, 30);
    ASSERT_EQ(table.FirstRowOf(*inspection), 1);
    // The heading row is the same; the measurement row has its checklist texts on more, shorter lines.
    EXPECT_EQ(printed.LinesOfRow(1), table.LinesOfRow(1));
    const std::vector<std::string> onPaper = printed.LinesOfRow(2);
    EXPECT_GT(onPaper.size(), table.LinesOfRow(2).size());
    EXPECT_EQ(inspection->Data.ResText, documentLines);
    // A measurement without a checklist prints as the window shows it.
    const int plainRow = table.FirstRowOf(*plain);
    for (int row = plainRow; row < table.RowCount(); ++row)
        EXPECT_EQ(printed.LinesOfRow(row), table.LinesOfRow(row)) << row;
}

TEST_F(PrintedRowsTest, TheSameWidthPrintsTheWindowsLines) {
    const PrintedRows printed(table, "", kWindowColumns, kWindowColumns);
    for (int row = 1; row < table.RowCount(); ++row)
        EXPECT_EQ(printed.LinesOfRow(row), table.LinesOfRow(row)) << row;
}

}  // namespace
}  // namespace veltro
