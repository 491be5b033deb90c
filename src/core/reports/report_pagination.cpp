#include "core/reports/report_pagination.h"

#include <algorithm>

namespace veltro {
namespace {

// Fills pages top to bottom. `cursor_` is where the next band goes on the last page.
class Paginator {
  public:
    explicit Paginator(const ReportBandHeights& bands) : bands_(bands) { NewPage(); }

    void PlaceRow(int row, const ReportRowHeights& heights) {
        const int height = heights.Height;
        if (height <= 0)
            return;
        const std::vector<int> cuts = heights.Graph ? std::vector<int>{} : CutsOf(heights);
        int offset = 0;
        while (true) {
            const int rest = height - offset;
            if (rest <= Room()) {
                AddPart(row, offset, rest);
                return;
            }
            // A row that does not fit starts the next page. One taller than a page starts there too
            // when rows stand above it, but begins right below the title on the first page.
            if (offset == 0 && NextPageHasMoreRoom() &&
                (!pages_.back().Rows.empty() || height <= RoomOfFollowingPages())) {
                NewPage();
                continue;
            }
            // Taller than what is left: cut after the last line that fits.
            const auto fitting = std::upper_bound(cuts.begin(), cuts.end(), offset + Room());
            int end = 0;
            if (fitting != cuts.begin() && *(fitting - 1) > offset) {
                end = *(fitting - 1);
            } else if (NextPageHasMoreRoom()) {
                // Not even the next line (or the graph) fits here, but may on the next page.
                NewPage();
                continue;
            } else {
                // The next line or the graph is taller than a page: it gets the page and is clipped.
                const auto next = std::upper_bound(cuts.begin(), cuts.end(), offset);
                end = next != cuts.end() ? *next : height;
            }
            AddPart(row, offset, end - offset);
            offset = end;
            if (offset == height)
                return;
            NewPage();
        }
    }

    void PlaceSummary(int height) {
        height = std::max(height, 0);
        if (height > Room() && NextPageHasMoreRoom())
            NewPage();
        pages_.back().SummaryTop = cursor_;
        cursor_ += height;
    }

    std::vector<ReportPage> TakePages() { return std::move(pages_); }

  private:
    // The places inside the row where it may be cut: after each text line, above the row's bottom.
    static std::vector<int> CutsOf(const ReportRowHeights& heights) {
        std::vector<int> cuts;
        int position = 0;
        for (const int line : heights.LineHeights) {
            if (line <= 0)
                continue;
            position += line;
            if (position >= heights.Height)
                break;
            cuts.push_back(position);
        }
        return cuts;
    }

    void NewPage() {
        ReportPage page;
        page.Number = static_cast<int>(pages_.size()) + 1;
        page.Title = pages_.empty();
        int top = bands_.PageHeader;
        if (page.Title)
            top += bands_.Title;
        page.ColumnHeaderTop = top;
        page.RowsTop = top + bands_.ColumnHeader;
        page.FooterTop = bands_.Page - bands_.PageFooter;
        cursor_ = page.RowsTop;
        pages_.push_back(std::move(page));
    }

    int Room() const { return pages_.back().FooterTop - cursor_; }
    int RoomOfFollowingPages() const {
        return bands_.Page - bands_.PageFooter - bands_.PageHeader - bands_.ColumnHeader;
    }

    // Whether a new page would leave more room for rows than is left here: not so on a page without rows
    // and without the title.
    bool NextPageHasMoreRoom() const { return cursor_ > bands_.PageHeader + bands_.ColumnHeader; }

    void AddPart(int row, int offset, int height) {
        pages_.back().Rows.push_back({row, cursor_, offset, height});
        cursor_ += height;
    }

    const ReportBandHeights& bands_;
    std::vector<ReportPage> pages_;
    int cursor_ = 0;
};

}  // namespace

std::vector<ReportPage> PaginateReport(const ReportBandHeights& bands,
                                       const std::vector<ReportRowHeights>& rows) {
    Paginator paginator(bands);
    for (std::size_t index = 0; index < rows.size(); ++index)
        paginator.PlaceRow(static_cast<int>(index) + 1, rows[index]);
    if (bands.Summary)
        paginator.PlaceSummary(*bands.Summary);
    return paginator.TakePages();
}

}  // namespace veltro
