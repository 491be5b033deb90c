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
#include "core/model/report_header.h"
#include "core/reports/printed_rows.h"
#include "core/reports/report_pagination.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace veltro {

class MarkupRenderer;
class ResultsTable;

// What the report prints besides the table: the header texts and identity of the document reported, and
// the report date as it is printed; and what the table's lines were built with: the document's edition key
// and the width in characters its inspection texts are wrapped to.
struct ReportContents {
    ReportHeader Header;
    InstrumentIdentity Identity;
    QString Date;
    std::string EditionKey;
    int WrapColumns = 0;
};

// Called while the report is laid out with the rows measured so far and all rows; false stops the work.
using ReportProgress = std::function<bool(int done, int total)>;

// The printed results report of one results table: the title on every page, operators, test sites and
// instrument data on the first, the table's rows as the window draws them (same renderer, measured on the
// device printed on), the comments after the last row and the footer with the page number on every page.
// Laid out once for a device, then painted a page at a time on any painter of that device: a printer, a
// PDF file or a picture.
class ResultsReport {
  public:
    // `renderer` and `table` must outlive the report.
    ResultsReport(MarkupRenderer& renderer, const ResultsTable& table, ReportContents contents);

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

    MarkupRenderer& renderer_;
    const ResultsTable& table_;
    ReportContents contents_;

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
    // The table's rows with inspection texts wrapped for the printed column.
    std::unique_ptr<PrintedRows> printed_;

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
bool PaintReport(QPagedPaintDevice& device, const ResultsReport& report, const ReportProgress& progress = {});

}  // namespace veltro
