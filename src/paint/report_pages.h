#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/language.h"
#include "core/reports/report_pagination.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace veltro {

// The texts of a report besides its table: captions and values of the title band, the column headings,
// comments and footer. The comment caption is `CheckedCommentCaption` once the comment lines were checked
// and fit.
struct ReportTexts {
    QString Title;
    QString OperatorCaption, Operator1, Operator2;
    QString TestSiteCaption, TestSite1, TestSite2;
    QString InstrumentsDataCaption;
    QString TypeCaption, Type, ModelCaption, Model;
    QString SerialNoCaption, SerialNo, ProducerCaption, Producer;
    QString DateCaption, Date;
    QString NumberHeading, ResultsHeading;
    QString CommentCaption, CheckedCommentCaption;
    std::vector<std::string> Comments;
    std::string Footer;
    QString PageCaption;
};

// The rows a report prints, one after the other below the column headings, each in a number column and
// a results column.
class ReportRows {
  public:
    virtual ~ReportRows() = default;
    virtual int Count() const = 0;
    // The largest number the number column shows, for its width.
    virtual int NumberedItems() const = 0;
    // Called once the page is known, before rows are measured: the band's width and the number column's,
    // and the width of a character of the table font, all in units of `device`.
    virtual void Prepare(const QPaintDevice& device, int bandWidth, int numberColumn, int charWidth) = 0;
    // Row `row` (from 1) on `device`; a height of 0 prints nothing.
    virtual ReportRowHeights Measure(const QPaintDevice& device, int row) = 0;
    // Paints row `row` into `rect` (the whole row, the band's width), its number in the first
    // `numberColumn` units.
    virtual void Paint(QPainter& painter, const QRect& rect, int numberColumn, int row) = 0;
};

// Called while a report is laid out or painted with the work done so far and all of it; false stops.
using ReportProgress = std::function<bool(int done, int total)>;

// A report on pages: the title on every page, operators, test sites and instrument data on the first,
// the column headings on every page, the rows, the comments after the last row and the footer with the
// page number on every page. Laid out once for a device (its fonts measured there), then painted a page
// at a time on any painter of that device: a printer, a PDF file or a picture.
class ReportPages {
  public:
    ReportPages(ReportTexts texts, std::unique_ptr<ReportRows> rows);
    ReportPages(ReportPages&&) noexcept;
    ~ReportPages();

    // Lays the report out on pages whose printable area is `frame`, in the coordinates of a painter on
    // `device`. False when `progress` stopped it.
    bool LayOut(const QPaintDevice& device, const QRect& frame, const ReportProgress& progress = {});

    int PageCount() const { return static_cast<int>(pages_.size()); }
    // Where the bands of page `index` (from 0) stand, from the top of the printable area.
    const ReportPage& Page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    const ReportBandHeights& Bands() const { return bands_; }
    // Which header texts were too long for the page at the last layout, as the message that says so.
    std::optional<LangKey> TooLongMessage() const { return tooLong_; }

    // Paints page `index` (from 0) of the last layout.
    void PaintPage(QPainter& painter, int index) const;

  private:
    // Positions of the title band's labels from the left of the band.
    struct TitleColumns {
        int Operator = 0, OperatorValue = 0, TestSite = 0, TestSiteValue = 0;
        int Type = 0, TypeValue = 0, SerNo = 0, SerNoValue = 0, TestDate = 0;
    };

    void LayOutBands(const QPaintDevice& device);
    void PaintPageHeader(QPainter& painter) const;
    void PaintTitle(QPainter& painter, int top) const;
    void PaintColumnHeader(QPainter& painter, int top) const;
    void PaintRow(QPainter& painter, const ReportRowPart& part) const;
    void PaintSummary(QPainter& painter, int top) const;
    void PaintFooter(QPainter& painter, int top, int pageNumber) const;
    // Draws `text` in `font` with the top of its line at `y`, `x` from the left of the frame.
    void DrawLabel(QPainter& painter, const QFont& font, int x, int y, const QString& text) const;

    ReportTexts texts_;
    std::unique_ptr<ReportRows> rows_;

    QRect frame_;
    QFont gridFont_;
    // The line heights of the label and table fonts on the device.
    int labelLine_ = 0;
    int gridLine_ = 0;
    int gridCharWidth_ = 0;
    int numberColumn_ = 0;
    int ruleHeight_ = 0;
    TitleColumns title_;
    ReportBandHeights bands_;
    // What the footer and summary print after the check of their widths.
    QString footer_;
    QString commentCaption_;
    std::vector<QString> comments_;
    std::optional<LangKey> tooLong_;

    // The full height of each row, for painting the part of it a page holds.
    std::vector<int> rowHeights_;
    std::vector<ReportPage> pages_;
};

// The printable area of a page of `device` in its painter's coordinates: the page layout's paint
// rectangle of a printer or PDF file, 10 mm inside the edges of a picture.
QRect ReportFrame(const QPaintDevice& device);

// Gives a printer or PDF file the report's page: A4 portrait with 10 mm margins.
void SetReportPageLayout(QPagedPaintDevice& device);

// Paints every page of a laid-out report onto a printer or PDF file, one after the other. `progress`
// gets the pages painted; false stops. False when painting could not start or was stopped.
bool PaintReport(QPagedPaintDevice& device, const ReportPages& report, const ReportProgress& progress = {});

}  // namespace veltro
