/*
 * Lays a report out for one paint device and paints it a page at a time. LayOut stores the frame
 * and has LayOutBands measure the fonts, band heights, title-column positions and the checked
 * footer and comments. It then measures each row once and hands the bands and row heights to
 * PaginateReport. PaintPage draws one page of that result: it shifts the painter to the frame and
 * paints the page header, title, column header, rows, summary and footer in that order, each from
 * positions found at layout time. ReportFrame and SetReportPageLayout give the printable area and
 * the page, and PaintReport paints every page onto a printer or PDF file.
 */
#include "paint/report_pages.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "core/reports/header_rules.h"
#include "core/reports/report_widths.h"
#include "paint/markup_renderer.h"
#include "paint/report_page_metrics.h"

namespace veltro {
namespace {

// Rows measured between two calls of the progress.
constexpr int kProgressStep = 256;

// Under the default rounding mode Round(2.5) is 2 and Round(3.5) is 4, where std::lround would
// give 3 and 4.
int Round(double value) {
    return static_cast<int>(std::nearbyint(value));  // halves to the even neighbour
}

// The metrics sit in a shared_ptr captured by the returned function, so the measure stays usable
// after this call returns; widths are rounded up to whole device units.
MeasureText MeasureOn(const QFont& font, const QPaintDevice& device) {
    auto metrics = std::make_shared<QFontMetricsF>(font, &device);
    return [metrics](std::string_view text) {
        return static_cast<int>(
            std::ceil(metrics->horizontalAdvance(QString::fromUtf8(text.data(), std::ssize(text)))));
    };
}

// Builds fresh metrics on each call and rounds up, matching what MeasureOn returns for the same
// font and device.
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
    // Each created line takes as much of the remaining text as fits `width`; createLine gives an
    // invalid line once the text is used up, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Trimming drops the blanks left at each break.
        lines.push_back(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    // An empty comment still yields one empty line, so it takes a line of the summary band.
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

}  // namespace

// Takes ownership of the rows; their Prepare, Measure and Paint are called only from LayOut and
// PaintPage.
ReportPages::ReportPages(ReportTexts texts, std::unique_ptr<ReportRows> rows)
    : texts_(std::move(texts)), rows_(std::move(rows)) {}

ReportPages::ReportPages(ReportPages&&) noexcept = default;
ReportPages::~ReportPages() = default;

bool ReportPages::LayOut(const QPaintDevice& device, const QRect& frame, const ReportProgress& progress) {
    // Stored first because LayOutBands takes the band width and page height from the frame.
    frame_ = frame;
    LayOutBands(device);
    // Rows 1 … the last are measured once each.
    const int rowCount = rows_->Count();
    std::vector<ReportRowHeights> rows;
    rows.reserve(static_cast<std::size_t>(rowCount));
    for (int row = 1; row <= rowCount; ++row) {
        // Progress runs every 256 rows: with 1000 rows it is called at 256, 512 and 768, and then
        // once with 1000 at the end.
        if (progress && row % kProgressStep == 0 && !progress(row, rowCount))
            return false;
        rows.push_back(rows_->Measure(device, row));
    }
    pages_ = PaginateReport(bands_, rows);
    // Full row heights are kept apart from the pages, because PaintRow needs the whole height of a
    // row split across pages.
    rowHeights_.clear();
    rowHeights_.reserve(rows.size());
    for (const ReportRowHeights& row : rows)
        rowHeights_.push_back(row.Height);
    // The final call reports all rows done; if it returns false the result is false even though
    // the pages are already laid out.
    return !progress || progress(rowCount, rowCount);
}

void ReportPages::LayOutBands(const QPaintDevice& device) {
    const int bandWidth = frame_.width();
    // At 600 dpi the unit is 6.25 device pixels.
    const double unit = device.logicalDpiX() / 96.0;  // positions are designed in pixels of a 96 dpi screen
    gridFont_ = TableFont();
    const QFontMetrics grid(gridFont_, &device);
    gridLine_ = grid.height();
    // The width of 'H' serves as the character width of the table font for the number column and
    // the wrap width.
    gridCharWidth_ = grid.horizontalAdvance(QLatin1Char('H'));
    numberColumn_ = NumberColumnWidth(MeasureOn(gridFont_, device), rows_->NumberedItems());
    labelLine_ = QFontMetrics(ReportPageMetrics::ValueFont(), &device).height();
    // At least 1 so the rule never vanishes: 2 at 96 dpi, Round(12.5) = 12 at 600 dpi.
    ruleHeight_ = std::max(Round(2 * unit), 1);
    // Prepare runs before any row is measured, as ReportRows requires.
    rows_->Prepare(device, bandWidth, numberColumn_, gridCharWidth_);

    bands_.Page = frame_.height();
    bands_.PageHeader = Round(1.6 * QFontMetrics(ReportPageMetrics::TitleFont(), &device).height());
    bands_.Title = Round(7.6 * labelLine_);
    // 1.33 table lines in integer arithmetic: with gridLine_ 30, 3990 / 100 = 39.9 goes to 40.
    bands_.ColumnHeader = static_cast<int>(RoundHalfEven(133LL * gridLine_, 100));
    bands_.PageFooter = Round(2.8 * labelLine_);

    // Operators at the left, test sites from the middle, the instrument data below the rule in three
    // columns; a value never starts inside the caption beside it.
    const QFont caption = ReportPageMetrics::CaptionFont();
    const auto captionWidth = [&](const QString& text) { return TextWidth(caption, device, text); };
    const int space = TextWidth(caption, device, QStringLiteral(" "));
    const int indent = Round(15 * unit);
    title_.Operator = indent;
    title_.OperatorValue = 0;
    // With a 4488-dot band at 600 dpi and an indent of Round(93.75) = 94, TestSite is Round(2244 +
    // 47) = 2291 and TestSiteValue 2197.
    title_.TestSite = Round(bandWidth / 2.0 + indent / 2.0);
    title_.TestSiteValue = title_.TestSite - indent;
    title_.TestDate = Round(0.75 * bandWidth);
    title_.Type = indent;
    title_.SerNo = Round(0.45 * bandWidth);
    const int typeWidth = captionWidth(texts_.TypeCaption);
    // A value starts past both the 1.8-fold width of the type caption and the wider of the type
    // and model captions plus a space. With captions 300 and 400 wide and a space of 20, this is
    // max(Round(540 + 94), 94 + 400 + 20) = 634.
    title_.TypeValue = std::max(Round(1.8 * typeWidth + title_.Type),
                                title_.Type + std::max(typeWidth, captionWidth(texts_.ModelCaption)) + space);
    title_.SerNoValue = std::max(
        Round(2.5 * typeWidth + title_.SerNo),
        title_.SerNo + std::max(captionWidth(texts_.SerialNoCaption), captionWidth(texts_.ProducerCaption)) +
            space);

    // Footer and comments are checked against their bands each time the report is laid out.
    const HeaderPrintCheck check = CheckHeaderForPrint(
        texts_.Footer, texts_.Comments, MeasureOn(ReportPageMetrics::FooterFont(), device), bandWidth,
        MeasureOn(ReportPageMetrics::CommentFont(), device), bandWidth);
    // Empty when footer and comments fit their bands; TooLongMessage reports it.
    tooLong_ = check.Message;
    footer_ = QString::fromStdString(check.Footer);
    commentCaption_ = check.CommentCaptionSet ? texts_.CheckedCommentCaption : texts_.CommentCaption;
    comments_.clear();
    // Cleared on every layout, so no summary band survives from a previous layout unless the check
    // prints one again.
    bands_.Summary.reset();
    if (check.SummaryBandPrinted) {
        // A line too wide for the band wraps inside it rather than run off the paper.
        for (const std::string& line : texts_.Comments) {
            // Wrapped to the band less the indent, because PaintSummary draws comment lines at
            // title_.Operator, which equals the indent.
            for (QString& piece : WrapToWidth(QString::fromStdString(line), ReportPageMetrics::CommentFont(),
                                              device, bandWidth - indent))
                comments_.push_back(std::move(piece));
        }
        // Caption space, one line per wrapped piece and a half-line gap: with labelLine_ 100 and
        // three pieces, 120 + 300 + 50 = 470.
        bands_.Summary = Round(1.2 * labelLine_) + static_cast<int>(comments_.size()) * labelLine_ +
                         Round(0.5 * labelLine_);
    }
}

void ReportPages::PaintPage(QPainter& painter, int index) const {
    // at() throws std::out_of_range for an index outside the last layout's pages.
    const ReportPage& page = pages_.at(static_cast<std::size_t>(index));
    // Save and restore keep the translation and fonts from leaking into the next page; all band
    // positions are relative to the frame's top left.
    painter.save();
    painter.translate(frame_.topLeft());
    PaintPageHeader(painter);
    // The title band stands directly below the page header, on the pages that carry it.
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

void ReportPages::DrawLabel(QPainter& painter, const QFont& font, int x, int y, const QString& text) const {
    painter.setFont(font);
    painter.setPen(Qt::black);
    // `y` is the top of the line, so the baseline lies one ascent below it.
    painter.drawText(QPointF(x, y + QFontMetricsF(font, painter.device()).ascent()), text);
}

void ReportPages::PaintPageHeader(QPainter& painter) const {
    // The title is centred on its own width in its own font.
    const QFont font = ReportPageMetrics::TitleFont();
    const QString& title = texts_.Title;
    const QFontMetricsF metrics(font, painter.device());
    // A title wider than the frame gets a negative left and runs out on both sides alike.
    const int left = Round((frame_.width() - metrics.horizontalAdvance(title)) / 2);
    // Centred vertically within the page header band.
    DrawLabel(painter, font, left, Round((bands_.PageHeader - metrics.height()) / 2), title);
}

void ReportPages::PaintTitle(QPainter& painter, int top) const {
    const QFont caption = ReportPageMetrics::CaptionFont();
    const QFont value = ReportPageMetrics::ValueFont();
    const QFontMetrics valueMetrics(value, painter.device());
    const int line = labelLine_;
    // A value ends before the next column begins; a longer one is shortened with an ellipsis.
    const auto drawValue = [&](int x, int end, int y, const QString& text) {
        // A column with no room left gets width 0, which elides the whole value.
        DrawLabel(painter, value, x, y, valueMetrics.elidedText(text, Qt::ElideRight, std::max(end - x, 0)));
    };
    const int width = frame_.width();
    const int gap = gridCharWidth_;

    DrawLabel(painter, caption, title_.Operator, top, texts_.OperatorCaption);
    DrawLabel(painter, caption, title_.TestSite, top, texts_.TestSiteCaption);
    // Operator values stop one table character short of the test-site values.
    drawValue(title_.OperatorValue, title_.TestSiteValue - gap, top + line, texts_.Operator1);
    drawValue(title_.OperatorValue, title_.TestSiteValue - gap, top + 2 * line, texts_.Operator2);
    drawValue(title_.TestSiteValue, width, top + line, texts_.TestSite1);
    drawValue(title_.TestSiteValue, width, top + 2 * line, texts_.TestSite2);

    // The rule under operators and test sites, 3.4 label lines down.
    painter.fillRect(QRect(0, top + Round(3.4 * line), width, ruleHeight_), Qt::black);

    // The instrument rows at 5.2 and 6.2 lines, under the caption at 4 lines, stay within the
    // title band's 7.6 lines.
    const int typeRow = top + Round(5.2 * line);
    const int modelRow = top + Round(6.2 * line);
    DrawLabel(painter, caption, title_.Type, top + 4 * line, texts_.InstrumentsDataCaption);
    DrawLabel(painter, caption, title_.Type, typeRow, texts_.TypeCaption);
    DrawLabel(painter, caption, title_.Type, modelRow, texts_.ModelCaption);
    drawValue(title_.TypeValue, title_.SerNo - gap, typeRow, texts_.Type);
    drawValue(title_.TypeValue, title_.SerNo - gap, modelRow, texts_.Model);
    DrawLabel(painter, caption, title_.SerNo, typeRow, texts_.SerialNoCaption);
    DrawLabel(painter, caption, title_.SerNo, modelRow, texts_.ProducerCaption);
    drawValue(title_.SerNoValue, title_.TestDate - gap, typeRow, texts_.SerialNo);
    drawValue(title_.SerNoValue, title_.TestDate - gap, modelRow, texts_.Producer);
    DrawLabel(painter, caption, title_.TestDate, typeRow, texts_.DateCaption);
    // The date is drawn in full, without elision.
    DrawLabel(painter, value, title_.TestDate, modelRow, texts_.Date);
}

void ReportPages::PaintColumnHeader(QPainter& painter, int top) const {
    QFont font = gridFont_;
    font.setBold(true);
    const QFontMetricsF metrics(font, painter.device());
    const QString& number = texts_.NumberHeading;
    // Headings sit one sixth of a table line below the band's top.
    const int y = top + Round(gridLine_ / 6.0);
    DrawLabel(painter, font, Round((numberColumn_ - metrics.horizontalAdvance(number)) / 2), y, number);
    // The results heading starts four table characters past the number column.
    DrawLabel(painter, font, numberColumn_ + 4 * gridCharWidth_, y, texts_.ResultsHeading);
}

void ReportPages::PaintRow(QPainter& painter, const ReportRowPart& part) const {
    // The whole row is painted where it would stand and clipped to the part this page holds.
    const int height = rowHeights_[static_cast<std::size_t>(part.Row - 1)];
    painter.save();
    painter.setClipRect(QRect(0, part.Top, frame_.width(), part.Height), Qt::IntersectClip);
    // The row's top is shifted up by the part already printed. A 300-high row continued from
    // offset 120 with part.Top 50 and Height 180 is painted from -70 to 230, and the clip keeps
    // only 50 to 230.
    rows_->Paint(painter, QRect(0, part.Top - part.RowOffset, frame_.width(), height), numberColumn_,
                 part.Row);
    painter.restore();
}

void ReportPages::PaintSummary(QPainter& painter, int top) const {
    DrawLabel(painter, ReportPageMetrics::CaptionFont(), 0, top, commentCaption_);
    const QFont font = ReportPageMetrics::CommentFont();
    // Starts 1.2 lines down, the caption space that LayOutBands counted into the summary height.
    int y = top + Round(1.2 * labelLine_);
    for (const QString& line : comments_) {
        DrawLabel(painter, font, title_.Operator, y, line);
        y += labelLine_;
    }
}

void ReportPages::PaintFooter(QPainter& painter, int top, int pageNumber) const {
    const int width = frame_.width();
    const QFont font = ReportPageMetrics::FooterFont();
    const QFontMetricsF metrics(font, painter.device());
    // The footer text is centred on its own width.
    DrawLabel(painter, font, Round((width - metrics.horizontalAdvance(footer_)) / 2),
              top + Round(0.15 * labelLine_), footer_);
    // The page number below a line across the page.
    const int childTop = top + Round(1.3 * labelLine_);
    // Half the title rule's thickness, at least 1.
    painter.fillRect(QRect(0, childTop, width, std::max(ruleHeight_ / 2, 1)), Qt::black);
    const QString& caption = texts_.PageCaption;
    const double captionWidth = metrics.horizontalAdvance(caption);
    // The caption ends at the middle and the number starts half a caption width right of it. With
    // width 4488 and a caption 200 wide, the caption starts at 2044 and the number at 2344.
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
    // Other devices get 10 mm margins in their own pixels: at 96 dpi Round(37.795...) = 38.
    const int margin = Round(ReportPageMetrics::kMarginMm * device.logicalDpiX() / 25.4);
    return QRect(margin, margin, device.width() - 2 * margin, device.height() - 2 * margin);
}

void SetReportPageLayout(QPagedPaintDevice& device) {
    const double margin = ReportPageMetrics::kMarginMm;
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter));
}

// Paints with the layout as it is; LayOut must have run for the device's pages.
bool PaintReport(QPagedPaintDevice& device, const ReportPages& report, const ReportProgress& progress) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int page = 0; page < report.PageCount(); ++page) {
        // Every page but the first starts with a new page; a failure ends the painter and stops.
        if (page > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        report.PaintPage(painter, page);
        // Progress counts pages from 1 and runs after each page is painted.
        if (progress && !progress(page + 1, report.PageCount())) {
            painter.end();
            return false;
        }
    }
    // The result of ending the painter becomes the result when all pages were painted.
    return painter.end();
}

}  // namespace veltro
