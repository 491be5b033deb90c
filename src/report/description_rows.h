#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "core/reports/report_description.h"
#include "paint/report_pages.h"

namespace veltro {

// The table lines of a report description as rows of the report: a row begins at a numbered line (an
// item's heading, with its date line) or at an unindented result line (a measurement's heading), and takes
// the indented lines after it, so pages break between measurements and inside one only when it is taller
// than a page. A numbered line shows its number
// without the colour tag, its row tinted in the tag's colour.
class DescriptionRows final : public ReportRows {
  public:
    // The table lines below the headings (line 0 is left out).
    explicit DescriptionRows(const std::vector<ReportDescription::TableLine>& table);

    int Count() const override { return static_cast<int>(rows_.size()); }
    int NumberedItems() const override { return numberedItems_; }
    void Prepare(const QPaintDevice& device, int bandWidth, int numberColumn, int charWidth) override;
    ReportRowHeights Measure(const QPaintDevice& device, int row) override;
    void Paint(QPainter& painter, const QRect& rect, int numberColumn, int row) override;

  private:
    struct Row {
        QString Number;
        QColor Tint;  // invalid: white paper
        std::vector<QString> Lines;
    };

    std::vector<Row> rows_;
    int numberedItems_ = 0;
    int lineHeight_ = 0;
    int charWidth_ = 0;
};

// The report's texts from a description: its captions and values, the table's headings from line 0.
ReportTexts DescriptionTexts(const ReportDescription& description);

}  // namespace veltro
