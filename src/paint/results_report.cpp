/*
 * Builds the printed results report from the window's results table. MakeResultsReport fills the
 * report texts from translated captions, the report header and the instrument identity, and gives
 * ReportPages a TableRows over the table. TableRows keeps references to the renderer and the
 * table, so both must outlive the report. Prepare builds the printed lines wrapped to the printed
 * results column, and Measure and Paint both read those lines. ReportPages::LayOut calls Prepare
 * before it measures or paints any row.
 */
#include "paint/results_report.h"

#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/reports/printed_rows.h"
#include "core/results/table/results_table.h"
#include "paint/markup_renderer.h"
#include "paint/results_row_extent.h"
#include "platform/texts.h"

namespace veltro {
namespace {

// The rows of the window's results table, drawn by its renderer with the printer as target.
class TableRows final : public ReportRows {
  public:
    TableRows(MarkupRenderer& renderer, const ResultsTable& table, std::string editionKey, int wrapColumns)
        : renderer_(renderer), table_(table), editionKey_(std::move(editionKey)), wrapColumns_(wrapColumns) {}

    // Table rows 1 to RowCount() - 1 are printed; an empty table gives 0 rows, never a negative
    // count.
    int Count() const override { return std::max(table_.RowCount() - 1, 0); }
    int NumberedItems() const override { return table_.ItemCount(); }

    void Prepare(const QPaintDevice& device, int bandWidth, int numberColumn, int charWidth) override {
        // Inspection texts are wrapped to the printed results column as the window wraps them to its own.
        const double unit = device.logicalDpiX() / 96.0;
        // The character width is clamped to 1 to avoid dividing by zero, and the result to one
        // column at least, so a very narrow band still wraps.
        const int columns = (bandWidth - numberColumn - static_cast<int>(std::lround(kWrapMargin * unit))) /
                            std::max(charWidth, 1);
        printed_ = std::make_unique<PrintedRows>(table_, editionKey_, wrapColumns_, std::max(columns, 1));
    }

    ReportRowHeights Measure(const QPaintDevice& device, int row) override {
        CellExtent extent = ResultsRowExtent(renderer_, device, table_.KindOfRow(row),
                                             printed_->LinesOfRow(row), table_.Detail());
        // A row that is not printable measures 0 high and so prints nothing.
        return {extent.Printable ? extent.Height : 0, std::move(extent.TextLineHeights), extent.Graph};
    }

    void Paint(QPainter& painter, const QRect& rect, int numberColumn, int row) override {
        const std::vector<std::string> lines = printed_->LinesOfRow(row);
        // Column 0 of the lines goes into the number column, then column 1 into the rest of the
        // band, overlapping it by one unit.
        renderer_.RenderCell(painter, QRect(rect.left(), rect.top(), numberColumn, rect.height()), lines, 0,
                             table_.Detail(), false, RenderTarget::Printer);
        renderer_.RenderCell(
            painter,
            QRect(rect.left() + numberColumn - 1, rect.top(), rect.width() - numberColumn + 1, rect.height()),
            lines, 1, table_.Detail(), false, RenderTarget::Printer);
    }

  private:
    MarkupRenderer& renderer_;
    const ResultsTable& table_;
    std::string editionKey_;
    int wrapColumns_;
    std::unique_ptr<PrintedRows> printed_;
};

}  // namespace

// Takes the contents by value and moves the edition key into the rows.
ReportPages MakeResultsReport(MarkupRenderer& renderer, const ResultsTable& table, ReportContents contents) {
    const auto text = [](const std::string& value) { return QString::fromStdString(value); };
    const ReportHeader& header = contents.Header;
    const InstrumentIdentity& identity = contents.Identity;
    ReportTexts texts{
        .Title = Tr("qrlPageHeader_50"),
        .OperatorCaption = Tr("qrlOperator_30"),
        .Operator1 = text(header.Operator1),
        .Operator2 = text(header.Operator2),
        .TestSiteCaption = Tr("qrlTestSite_30"),
        .TestSite1 = text(header.TestSite1),
        .TestSite2 = text(header.TestSite2),
        .InstrumentsDataCaption = Tr("qrlInstrumentsData_30"),
        .TypeCaption = Tr("qrlType_8"),
        .Type = text(identity.InstrName),
        .ModelCaption = Tr("qrlModel_8"),
        .Model = text(identity.Model),
        .SerialNoCaption = Tr("qrlSerNo_12"),
        .SerialNo = text(identity.SerialNumber),
        .ProducerCaption = Tr("qrlProducer_12"),
        .Producer = text(identity.FirmData),
        .DateCaption = Tr("qrlTestDate_30"),
        .Date = contents.Date,
        .NumberHeading = Tr("No_3"),
        .ResultsHeading = Tr("Results_10"),
        .CommentCaption = Tr("qrlComment_30"),
        .CheckedCommentCaption = Tr("Comment_15"),
        .Comments = header.Comments,
        .Footer = header.Footer,
        .PageCaption = Tr("qrlPage_12"),
    };
    // The returned report is not laid out yet; LayOut must run before pages are counted or
    // painted.
    return ReportPages(
        std::move(texts),
        std::make_unique<TableRows>(renderer, table, std::move(contents.EditionKey), contents.WrapColumns));
}

}  // namespace veltro
