#include "paint/results_report.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "core/reports/header_rules.h"
#include "core/reports/report_widths.h"
#include "core/results/table/results_table.h"
#include "paint/markup_renderer.h"
#include "paint/report_page_metrics.h"
#include "paint/results_row_extent.h"
#include "platform/texts.h"

namespace veltro {
namespace {

// Rows measured between two calls of the progress.
constexpr int kProgressStep = 256;

int Round(double value) {
    return static_cast<int>(std::nearbyint(value));  // halves to the even neighbour
}

MeasureText MeasureOn(const QFont& font, const QPaintDevice& device) {
    auto metrics = std::make_shared<QFontMetricsF>(font, &device);
    return [metrics](std::string_view text) {
        return static_cast<int>(
            std::ceil(metrics->horizontalAdvance(QString::fromUtf8(text.data(), std::ssize(text)))));
    };
}

int TextWidth(const QFont& font, const QPaintDevice& device, const QString& text) {
    return static_cast<int>(std::ceil(QFontMetricsF(font, &device).horizontalAdvance(text)));
}

// A comment line as the summary band prints it: broken at blanks (inside a word only when it is wider
// than the band) into lines no wider than `width`.
std::vector<QString> WrapToWidth(const QString& text, const QFont& font, const QPaintDevice& device,
                                 int width) {
    std::vector<QString> lines;
    QTextLayout layout(text, font, &device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.push_back(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

}  // namespace

ResultsReport::ResultsReport(MarkupRenderer& renderer, const ResultsTable& table, ReportContents contents)
    : renderer_(renderer), table_(table), contents_(std::move(contents)) {}

bool ResultsReport::LayOut(const QPaintDevice& device, const QRect& frame, const ReportProgress& progress) {
    frame_ = frame;
    LayOutBands(device);
    // Rows 1 … the last are measured once each; one that shows nothing at the detail level takes no space.
    const int rowCount = std::max(table_.RowCount() - 1, 0);
    std::vector<ReportRowHeights> rows;
    rows.reserve(static_cast<std::size_t>(rowCount));
    for (int row = 1; row <= rowCount; ++row) {
        if (progress && row % kProgressStep == 0 && !progress(row, rowCount))
            return false;
        CellExtent extent = ResultsRowExtent(renderer_, device, table_.KindOfRow(row),
                                             printed_->LinesOfRow(row), table_.Detail());
        rows.push_back(
            {extent.Printable ? extent.Height : 0, std::move(extent.TextLineHeights), extent.Graph});
    }
    pages_ = PaginateReport(bands_, rows);
    rowHeights_.clear();
    rowHeights_.reserve(rows.size());
    for (const ReportRowHeights& row : rows)
        rowHeights_.push_back(row.Height);
    return !progress || progress(rowCount, rowCount);
}

void ResultsReport::LayOutBands(const QPaintDevice& device) {
    const int bandWidth = frame_.width();
    const double unit = device.logicalDpiX() / 96.0;  // positions are designed in pixels of a 96 dpi screen
    gridFont_ = renderer_.DefaultFont();
    const QFontMetrics grid(gridFont_, &device);
    gridLine_ = grid.height();
    gridCharWidth_ = grid.horizontalAdvance(QLatin1Char('H'));
    numberColumn_ = NumberColumnWidth(MeasureOn(gridFont_, device), table_.ItemCount());
    labelLine_ = QFontMetrics(ReportPageMetrics::ValueFont(), &device).height();
    ruleHeight_ = std::max(Round(2 * unit), 1);
    // Inspection texts are wrapped to the printed results column as the window wraps them to its own.
    const int printColumns =
        std::max((bandWidth - numberColumn_ - Round(kWrapMargin * unit)) / std::max(gridCharWidth_, 1), 1);
    printed_ =
        std::make_unique<PrintedRows>(table_, contents_.EditionKey, contents_.WrapColumns, printColumns);

    bands_.Page = frame_.height();
    bands_.PageHeader = Round(1.6 * QFontMetrics(ReportPageMetrics::TitleFont(), &device).height());
    bands_.Title = Round(7.6 * labelLine_);
    bands_.ColumnHeader = static_cast<int>(RoundHalfEven(133LL * gridLine_, 100));
    bands_.PageFooter = Round(2.8 * labelLine_);

    // Operators at the left, test sites from the middle, the instrument data below the rule in three
    // columns; a value never starts inside the caption beside it.
    const QFont caption = ReportPageMetrics::CaptionFont();
    const auto captionWidth = [&](const char* key) { return TextWidth(caption, device, Tr(key)); };
    const int space = TextWidth(caption, device, QStringLiteral(" "));
    const int indent = Round(15 * unit);
    title_.Operator = indent;
    title_.OperatorValue = 0;
    title_.TestSite = Round(bandWidth / 2.0 + indent / 2.0);
    title_.TestSiteValue = title_.TestSite - indent;
    title_.TestDate = Round(0.75 * bandWidth);
    title_.Type = indent;
    title_.SerNo = Round(0.45 * bandWidth);
    const int typeWidth = captionWidth("qrlType_8");
    title_.TypeValue = std::max(Round(1.8 * typeWidth + title_.Type),
                                title_.Type + std::max(typeWidth, captionWidth("qrlModel_8")) + space);
    title_.SerNoValue = std::max(
        Round(2.5 * typeWidth + title_.SerNo),
        title_.SerNo + std::max(captionWidth("qrlSerNo_12"), captionWidth("qrlProducer_12")) + space);

    // Footer and comments are checked against their bands each time the report is laid out.
    const ReportHeader& header = contents_.Header;
    const HeaderPrintCheck check = CheckHeaderForPrint(
        header.Footer, header.Comments, MeasureOn(ReportPageMetrics::FooterFont(), device), bandWidth,
        MeasureOn(ReportPageMetrics::CommentFont(), device), bandWidth);
    tooLong_ = check.Message;
    footer_ = QString::fromStdString(check.Footer);
    commentCaption_ = Tr(check.CommentCaptionSet ? "Comment_15" : "qrlComment_30");
    comments_.clear();
    bands_.Summary.reset();
    if (check.SummaryBandPrinted) {
        // A line too wide for the band wraps inside it rather than run off the paper.
        for (const std::string& line : header.Comments) {
            for (QString& piece : WrapToWidth(QString::fromStdString(line), ReportPageMetrics::CommentFont(),
                                              device, bandWidth - indent))
                comments_.push_back(std::move(piece));
        }
        bands_.Summary = Round(1.2 * labelLine_) + static_cast<int>(comments_.size()) * labelLine_ +
                         Round(0.5 * labelLine_);
    }
}

void ResultsReport::PaintPage(QPainter& painter, int index) const {
    const ReportPage& page = pages_.at(static_cast<std::size_t>(index));
    painter.save();
    painter.translate(frame_.topLeft());
    PaintPageHeader(painter);
    if (page.Title)
        PaintTitle(painter, bands_.PageHeader);
    PaintColumnHeader(painter, page.ColumnHeaderTop);
    for (const ReportRowPart& part : page.Rows)
        PaintRow(painter, part);
    if (page.SummaryTop)
        PaintSummary(painter, *page.SummaryTop);
    PaintFooter(painter, page.FooterTop, page.Number);
    painter.restore();
}

void ResultsReport::DrawLabel(QPainter& painter, const QFont& font, int x, int y, const QString& text) const {
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x, y + QFontMetricsF(font, painter.device()).ascent()), text);
}

void ResultsReport::PaintPageHeader(QPainter& painter) const {
    // The title is centred on its own width in its own font.
    const QFont font = ReportPageMetrics::TitleFont();
    const QString title = Tr("qrlPageHeader_50");
    const QFontMetricsF metrics(font, painter.device());
    const int left = Round((frame_.width() - metrics.horizontalAdvance(title)) / 2);
    DrawLabel(painter, font, left, Round((bands_.PageHeader - metrics.height()) / 2), title);
}

void ResultsReport::PaintTitle(QPainter& painter, int top) const {
    const QFont caption = ReportPageMetrics::CaptionFont();
    const QFont value = ReportPageMetrics::ValueFont();
    const QFontMetrics valueMetrics(value, painter.device());
    const int line = labelLine_;
    // A value ends before the next column begins; a longer one is shortened with an ellipsis.
    const auto drawValue = [&](int x, int end, int y, const std::string& text) {
        DrawLabel(
            painter, value, x, y,
            valueMetrics.elidedText(QString::fromStdString(text), Qt::ElideRight, std::max(end - x, 0)));
    };
    const ReportHeader& header = contents_.Header;
    const InstrumentIdentity& identity = contents_.Identity;
    const int width = frame_.width();
    const int gap = gridCharWidth_;

    DrawLabel(painter, caption, title_.Operator, top, Tr("qrlOperator_30"));
    DrawLabel(painter, caption, title_.TestSite, top, Tr("qrlTestSite_30"));
    drawValue(title_.OperatorValue, title_.TestSiteValue - gap, top + line, header.Operator1);
    drawValue(title_.OperatorValue, title_.TestSiteValue - gap, top + 2 * line, header.Operator2);
    drawValue(title_.TestSiteValue, width, top + line, header.TestSite1);
    drawValue(title_.TestSiteValue, width, top + 2 * line, header.TestSite2);

    painter.fillRect(QRect(0, top + Round(3.4 * line), width, ruleHeight_), Qt::black);

    const int typeRow = top + Round(5.2 * line);
    const int modelRow = top + Round(6.2 * line);
    DrawLabel(painter, caption, title_.Type, top + 4 * line, Tr("qrlInstrumentsData_30"));
    DrawLabel(painter, caption, title_.Type, typeRow, Tr("qrlType_8"));
    DrawLabel(painter, caption, title_.Type, modelRow, Tr("qrlModel_8"));
    drawValue(title_.TypeValue, title_.SerNo - gap, typeRow, identity.InstrName);
    drawValue(title_.TypeValue, title_.SerNo - gap, modelRow, identity.Model);
    DrawLabel(painter, caption, title_.SerNo, typeRow, Tr("qrlSerNo_12"));
    DrawLabel(painter, caption, title_.SerNo, modelRow, Tr("qrlProducer_12"));
    drawValue(title_.SerNoValue, title_.TestDate - gap, typeRow, identity.SerialNumber);
    drawValue(title_.SerNoValue, title_.TestDate - gap, modelRow, identity.FirmData);
    DrawLabel(painter, caption, title_.TestDate, typeRow, Tr("qrlTestDate_30"));
    DrawLabel(painter, value, title_.TestDate, modelRow, contents_.Date);
}

void ResultsReport::PaintColumnHeader(QPainter& painter, int top) const {
    QFont font = gridFont_;
    font.setBold(true);
    const QFontMetricsF metrics(font, painter.device());
    const QString number = Tr("No_3");
    const int y = top + Round(gridLine_ / 6.0);
    DrawLabel(painter, font, Round((numberColumn_ - metrics.horizontalAdvance(number)) / 2), y, number);
    DrawLabel(painter, font, numberColumn_ + 4 * gridCharWidth_, y, Tr("Results_10"));
}

void ResultsReport::PaintRow(QPainter& painter, const ReportRowPart& part) const {
    // The whole row is painted where it would stand and clipped to the part this page holds.
    const int height = rowHeights_[static_cast<std::size_t>(part.Row - 1)];
    const int y = part.Top - part.RowOffset;
    const int width = frame_.width();
    const std::vector<std::string> lines = printed_->LinesOfRow(part.Row);
    painter.save();
    painter.setClipRect(QRect(0, part.Top, width, part.Height), Qt::IntersectClip);
    renderer_.RenderCell(painter, QRect(0, y, numberColumn_, height), lines, 0, table_.Detail(), false,
                         RenderTarget::Printer);
    renderer_.RenderCell(painter, QRect(numberColumn_ - 1, y, width - numberColumn_ + 1, height), lines, 1,
                         table_.Detail(), false, RenderTarget::Printer);
    painter.restore();
}

void ResultsReport::PaintSummary(QPainter& painter, int top) const {
    DrawLabel(painter, ReportPageMetrics::CaptionFont(), 0, top, commentCaption_);
    const QFont font = ReportPageMetrics::CommentFont();
    int y = top + Round(1.2 * labelLine_);
    for (const QString& line : comments_) {
        DrawLabel(painter, font, title_.Operator, y, line);
        y += labelLine_;
    }
}

void ResultsReport::PaintFooter(QPainter& painter, int top, int pageNumber) const {
    const int width = frame_.width();
    const QFont font = ReportPageMetrics::FooterFont();
    const QFontMetricsF metrics(font, painter.device());
    DrawLabel(painter, font, Round((width - metrics.horizontalAdvance(footer_)) / 2),
              top + Round(0.15 * labelLine_), footer_);
    // The page number below a line across the page.
    const int childTop = top + Round(1.3 * labelLine_);
    painter.fillRect(QRect(0, childTop, width, std::max(ruleHeight_ / 2, 1)), Qt::black);
    const QString caption = Tr("qrlPage_12");
    const double captionWidth = metrics.horizontalAdvance(caption);
    const int captionLeft = Round(width / 2.0 - captionWidth);
    const int y = childTop + Round(0.25 * labelLine_);
    DrawLabel(painter, font, captionLeft, y, caption);
    DrawLabel(painter, font, Round(1.5 * captionWidth + captionLeft), y, QString::number(pageNumber));
}

QRect ReportFrame(const QPaintDevice& device) {
    if (const auto* paged = dynamic_cast<const QPagedPaintDevice*>(&device)) {
        // A painter on a printer or PDF file starts at the top left of the page's paint rectangle.
        const QRect paint = paged->pageLayout().paintRectPixels(device.logicalDpiX());
        return QRect(QPoint(0, 0), paint.size());
    }
    const int margin = Round(ReportPageMetrics::kMarginMm * device.logicalDpiX() / 25.4);
    return QRect(margin, margin, device.width() - 2 * margin, device.height() - 2 * margin);
}

void SetReportPageLayout(QPagedPaintDevice& device) {
    const double margin = ReportPageMetrics::kMarginMm;
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter));
}

bool PaintReport(QPagedPaintDevice& device, const ResultsReport& report, const ReportProgress& progress) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int page = 0; page < report.PageCount(); ++page) {
        if (page > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        report.PaintPage(painter, page);
        if (progress && !progress(page + 1, report.PageCount())) {
            painter.end();
            return false;
        }
    }
    return painter.end();
}

}  // namespace veltro
