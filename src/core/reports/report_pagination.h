#pragma once

#include <optional>
#include <vector>

namespace veltro {

// The heights of the report's bands, all in one unit (the painter's printer units).
struct ReportBandHeights {
    int Page = 0;          // the printable height of a page, between its top and bottom margins
    int PageHeader = 0;    // the report title, on every page
    int Title = 0;         // operators, test sites and instrument data, on the first page only
    int ColumnHeader = 0;  // the headings of the number and results columns, on every page
    int PageFooter = 0;    // the footer with the page number below it, at the bottom of every page
    // The comments after the last row; none when the summary band is switched off.
    std::optional<int> Summary;
};

// One row of the results table as the report prints it.
struct ReportRowHeights {
    // The row's height in the table; 0 when it prints nothing at the chosen detail level (it then takes
    // no space).
    int Height = 0;
    // The heights of its text lines from the top (the first including the space above it). A row taller
    // than a page is cut only after one of them.
    std::vector<int> LineHeights;
    // A row with a graph (bars, wave shapes, curves) is never cut: it moves to the next page whole.
    bool Graph = false;
};

// The part of a table row printed on one page: the row's band from `RowOffset` on, `Height` high, at
// `Top` of the page. The painter paints the whole row at Top − RowOffset and clips it to the part. A part
// taller than a page's room for rows (a line or graph taller than the page) is clipped at the page footer.
struct ReportRowPart {
    int Row = 0;  // 1 … row count
    int Top = 0;
    int RowOffset = 0;
    int Height = 0;
};

// One page; positions are from the top of the printable area.
struct ReportPage {
    int Number = 0;  // from 1
    bool Title = false;
    int ColumnHeaderTop = 0;
    // Where the rows begin and where the page footer begins (rows end above it).
    int RowsTop = 0;
    int FooterTop = 0;
    std::vector<ReportRowPart> Rows;
    std::optional<int> SummaryTop;
};

// Lays the rows 1 … rows.size() (row n is rows[n − 1]) out on pages, each once and in order, then the
// summary after the last row. Every page has the page header, the column header and the page footer; the
// first page the title too. A row that does not fit in what is left of a page starts the next page. A row
// taller than a page does so too when rows stand above it (below the title alone it stays), and is cut
// after the last text line that fits, page after page; a graph row is not cut and moves on until it stands
// at the top of a page. The summary goes to a new page when it does not fit. There is always a page.
std::vector<ReportPage> PaginateReport(const ReportBandHeights& bands,
                                       const std::vector<ReportRowHeights>& rows);

}  // namespace veltro
