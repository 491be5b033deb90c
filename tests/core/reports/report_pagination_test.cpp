/*
 * Checks PaginateReport, which lays the table's rows and an optional summary band out on pages
 * from the heights of the page bands. Rows are given as a height, their line heights and a graph
 * flag. Outline writes the resulting pages as one line of text, so each case compares a whole
 * layout at once. One fixed page geometry serves every test. A second test checks where the bands
 * stand, and a third runs a long table of generated rows to check order, no row twice, parts
 * joining up and the summary above the footer.
 */
#include "core/reports/report_pagination.h"

#include <gtest/gtest.h>

#include <string>

namespace veltro {
namespace {

// Page 100 high: page header 10, title 20, column header 5, footer 15. Rows stand between 35 and 85 on
// the first page (room 50) and between 15 and 85 on the others (room 70).
ReportBandHeights Bands(std::optional<int> summary = std::nullopt) {
    // Rows start at 10 + 20 + 5 = 35 below the title and at 10 + 5 = 15 without it, and end at 100
    // - 15 = 85.
    ReportBandHeights bands;
    bands.Page = 100;
    bands.PageHeader = 10;
    bands.Title = 20;
    bands.ColumnHeader = 5;
    bands.PageFooter = 15;
    bands.Summary = summary;
    return bands;
}

ReportRowHeights Row(int height) {
    // A row with no line heights and no graph.
    return {height, {}, false};
}

// A row of text lines `line` high each, filling its height.
ReportRowHeights TextRow(int height, int line) {
    ReportRowHeights row{height, {}, false};
    // There is one line per started step of `line`, so a height that is no multiple of `line` gets
    // lines that sum to more than the height; the cases here use multiples.
    for (int top = 0; top < height; top += line)
        row.LineHeights.push_back(line);
    return row;
}

ReportRowHeights GraphRow(int height, int line) {
    ReportRowHeights row = TextRow(height, line);
    row.Graph = true;
    return row;
}

// "P1t r1@35:25 | P2 r2+40@15:30 S@45": page 1 with the title, row 1 at 35, 25 high; page 2 with row 2
// from 40 into the row on, at 15, 30 high, and the summary at 45.
std::string Outline(const std::vector<ReportPage>& pages) {
    std::string text;
    for (const ReportPage& page : pages) {
        if (!text.empty())
            text += " | ";
        text += "P" + std::to_string(page.Number) + (page.Title ? "t" : "");
        for (const ReportRowPart& part : page.Rows) {
            text += " r" + std::to_string(part.Row);
            // An offset is written only when a part starts inside its row, so a row's first part
            // shows without "+".
            if (part.RowOffset != 0)
                text += "+" + std::to_string(part.RowOffset);
            text += "@" + std::to_string(part.Top) + ":" + std::to_string(part.Height);
        }
        if (page.SummaryTop)
            text += " S@" + std::to_string(*page.SummaryTop);
    }
    return text;
}

// Rows of height 0 are left out but keep their numbers, hence r2 and r5. Two rows of 25 fill the
// room of 50 exactly, and 26 goes over. A text row of 160 in lines of 20 below the title takes 40,
// since a third line would reach 60 > 50. It then takes 60 per following page, since four lines
// make 80 > 70, and its last 60 leave room for row 2 at 75.
TEST(ReportPagination, RowsAndSummaryOnPages) {
    const struct {
        const char* name;
        std::vector<ReportRowHeights> rows;
        std::optional<int> summary;
        const char* outline;
    } cases[] = {
        {"no rows", {}, std::nullopt, "P1t"},
        {"no rows, comments", {}, 10, "P1t S@35"},
        {"the single empty row of an empty table", {Row(0)}, 10, "P1t S@35"},
        {"rows of height 0 take no space",
         {Row(0), Row(10), Row(0), Row(0), Row(20)},
         std::nullopt,
         "P1t r2@35:10 r5@45:20"},
        {"exact fit", {Row(25), Row(25)}, std::nullopt, "P1t r1@35:25 r2@60:25"},
        {"one unit over", {Row(25), Row(26)}, std::nullopt, "P1t r1@35:25 | P2 r2@15:26"},
        {"exact fit on a following page",
         {Row(50), Row(70), Row(1)},
         std::nullopt,
         "P1t r1@35:50 | P2 r2@15:70 | P3 r3@15:1"},
        {"title on the first page only",
         {Row(30), Row(30), Row(30), Row(30)},
         std::nullopt,
         "P1t r1@35:30 | P2 r2@15:30 r3@45:30 | P3 r4@15:30"},
        {"a row that fits the next page leaves the title alone",
         {TextRow(60, 10)},
         std::nullopt,
         "P1t | P2 r1@15:60"},
        {"summary fits exactly", {Row(40)}, 10, "P1t r1@35:40 S@75"},
        {"summary one unit over goes to a new page", {Row(40)}, 11, "P1t r1@35:40 | P2 S@15"},
        {"summary of height 0 at the end", {Row(50)}, 0, "P1t r1@35:50 S@85"},
        {"summary taller than the room below the title", {}, 60, "P1t | P2 S@15"},
        // Taller than a page: cut after the last line that fits, page after page.
        {"tall row below the title",
         {TextRow(160, 20), Row(10)},
         std::nullopt,
         "P1t r1@35:40 | P2 r1+40@15:60 | P3 r1+100@15:60 r2@75:10"},
        {"tall row below other rows starts a new page",
         {Row(10), TextRow(160, 20)},
         std::nullopt,
         "P1t r1@35:10 | P2 r2@15:60 | P3 r2+60@15:60 | P4 r2+120@15:40"},
        {"space below the last line is no cut",
         {{150, {30, 30, 30, 30}, false}},
         std::nullopt,
         "P1t r1@35:30 | P2 r1+30@15:60 | P3 r1+90@15:60"},
        {"cut lines keep their heights",
         {{120, {45, 10, 40, 25}, false}},
         5,
         "P1t r1@35:45 | P2 r1+45@15:50 | P3 r1+95@15:25 S@40"},
        // A graph row is never cut.
        {"graph row to the next page",
         {Row(30), GraphRow(30, 10)},
         std::nullopt,
         "P1t r1@35:30 | P2 r2@15:30"},
        {"graph row taller than a page takes a page of its own",
         {GraphRow(80, 20), Row(5)},
         std::nullopt,
         "P1t | P2 r1@15:80 | P3 r2@15:5"},
        {"text row of the same lines is cut",
         {TextRow(80, 20), Row(5)},
         std::nullopt,
         "P1t r1@35:40 | P2 r1+40@15:40 r2@55:5"},
        // A line taller than a page: it gets a page and the painter clips it.
        {"line taller than a page",
         {{100, {90, 10}, false}},
         std::nullopt,
         "P1t | P2 r1@15:90 | P3 r1+90@15:10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Outline(PaginateReport(Bands(c.summary), c.rows)), c.outline) << c.name;
}

TEST(ReportPagination, BandPositionsOfFirstAndFollowingPages) {
    // The first row fills the first page's room of 50 exactly, so the second starts page 2.
    const std::vector<ReportPage> pages = PaginateReport(Bands(), {Row(50), Row(50)});
    ASSERT_EQ(pages.size(), 2u);
    const struct {
        int number;
        bool title;
        int columnHeaderTop, rowsTop, footerTop;
    } expected[] = {{1, true, 30, 35, 85}, {2, false, 10, 15, 85}};
    // Only the first page carries the title, so its column header stands at 10 + 20 = 30 and later
    // pages' at 10; the footer top is 85 on every page.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].Number, expected[i].number);
        EXPECT_EQ(pages[i].Title, expected[i].title) << i;
        EXPECT_EQ(pages[i].ColumnHeaderTop, expected[i].columnHeaderTop) << i;
        EXPECT_EQ(pages[i].RowsTop, expected[i].rowsTop) << i;
        EXPECT_EQ(pages[i].FooterTop, expected[i].footerTop) << i;
    }
}

// A long table of mixed rows: every printing row appears once, in order, its parts joining up to its
// height; parts follow each other down the page and stay above the footer unless a single line or graph
// is taller than a page.
TEST(ReportPagination, LongTablePrintsEveryRowOnceInOrder) {
    std::vector<ReportRowHeights> rows;
    // A fixed seed and a multiply-add step give the same 400 rows on every run.
    unsigned seed = 12345;
    const auto next = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % range);
    };
    for (int n = 0; n < 400; ++n) {
        // About one row in ten has height 0 and one is a graph of 10 to 59. Another is a text row
        // of up to 300 that must be cut over pages, and the rest are text rows of up to 40, all in
        // lines of 5.
        const int kind = next(10);
        if (kind == 0)
            rows.push_back(Row(0));
        else if (kind == 1)
            rows.push_back(GraphRow(10 + next(50), 5));
        else
            rows.push_back(TextRow(5 * (1 + next(kind == 2 ? 60 : 8)), 5));
    }
    // A summary of 25 must end up on the last page above its footer.
    const ReportBandHeights bands = Bands(25);
    const std::vector<ReportPage> pages = PaginateReport(bands, rows);

    // row counts rows from 1 and names the row being printed; rowOffset is how far into it the
    // parts so far reach.
    int row = 0;
    int rowOffset = 0;
    for (const ReportPage& page : pages) {
        int cursor = page.RowsTop;
        for (const ReportRowPart& part : page.Rows) {
            // A part at offset 0 begins a row. The previous row must be finished, and the new one
            // is the next row of non-zero height, since rows of height 0 never appear.
            if (part.RowOffset == 0) {
                EXPECT_EQ(rowOffset, 0) << "row " << row << " left unfinished";
                ++row;
                while (rows[row - 1].Height == 0)
                    ++row;
            }
            ASSERT_EQ(part.Row, row);
            EXPECT_EQ(part.RowOffset, rowOffset);
            EXPECT_EQ(part.Top, cursor);
            EXPECT_GT(part.Height, 0);
            // A part may reach past the footer only as the first and only part on its page, a line
            // or graph taller than the room.
            const bool clipped = part.Top + part.Height > page.FooterTop;
            if (clipped) {
                EXPECT_EQ(part.Top, page.RowsTop) << "a clipped part has the page to itself";
                EXPECT_EQ(page.Rows.size(), 1u);
            }
            rowOffset += part.Height;
            // Once the parts add up to the row's height, the next part must start a new row.
            if (rowOffset == rows[row - 1].Height)
                rowOffset = 0;
            cursor += part.Height;
        }
    }
    EXPECT_EQ(rowOffset, 0);
    // Trailing rows of height 0 print nothing, so the last row seen must be the last one with
    // height.
    int lastPrinting = static_cast<int>(rows.size());
    while (rows[lastPrinting - 1].Height == 0)
        --lastPrinting;
    EXPECT_EQ(row, lastPrinting);
    ASSERT_TRUE(pages.back().SummaryTop.has_value());
    EXPECT_LE(*pages.back().SummaryTop + 25, pages.back().FooterTop);
    // The summary appears on the last page only, and the title on the first page only.
    for (std::size_t i = 0; i + 1 < pages.size(); ++i)
        EXPECT_FALSE(pages[i].SummaryTop.has_value()) << i;
    for (std::size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(pages[i].Title, i == 0) << i;
}

}  // namespace
}  // namespace veltro
