/*
 * Turns the table lines of a report description into rows of the report and paints them. The
 * constructor groups the lines into rows once. Prepare must run before Measure and Paint, because
 * it sets the line height and character width that both use. Measure and Paint take 1-based row
 * numbers, so row 1 is rows_[0], and Count gives the last one. DescriptionTexts copies the
 * description's captions and values into the report's texts, decoding each as UTF-8.
 */
#include "report/description_rows.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "paint/markup_renderer.h"

namespace veltro {
namespace {

// Texts of the description are UTF-8; invalid sequences show as U+FFFD.
QString Text(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

DescriptionRows::DescriptionRows(const std::vector<ReportDescription::TableLine>& table) {
    for (std::size_t i = 1; i < table.size(); ++i) {
        const QString number = Text(table[i].Number).trimmed();
        const QString result = Text(table[i].Result);
        // An item's heading keeps the date line below it (the only unindented line that begins with a digit).
        const bool dateOfHeading = !rows_.empty() && !rows_.back().Number.isEmpty() &&
                                   rows_.back().Lines.size() == 1 && !result.isEmpty() &&
                                   result.front().isDigit();
        // A line joins the current row when it is indented or is a heading's date line. For
        // example, heading "3" with one line, then an unindented line starting with a digit, joins
        // row 3. A second such line starts a new row, because the heading then has two lines.
        const bool continues = result.startsWith(QLatin1Char(' ')) || dateOfHeading;
        // A new row opens for the first line, for any numbered line, and for an unindented line
        // that is not a date line.
        if (rows_.empty() || !number.isEmpty() || !continues) {
            Row row;
            // "12 #EBA056": the number and the colour of its row.
            const qsizetype tag = number.indexOf(QLatin1String(" #"));
            row.Number = tag < 0 ? number : number.left(tag);
            // QColor gets the text from "#" on, so "12 #EBA056" passes "#EBA056". A name QColor
            // cannot parse leaves Tint invalid, and the row is not filled.
            if (tag >= 0)
                row.Tint = QColor(number.mid(tag + 1).trimmed());
            // toInt gives 0 for an empty or non-numeric number, so this keeps the largest item
            // number seen, not a count of rows.
            numberedItems_ = std::max(numberedItems_, row.Number.toInt());
            rows_.push_back(std::move(row));
        }
        // Every line goes into Lines, including the one that opened the row, so each row has at
        // least one line and Measure's front() never meets an empty vector.
        rows_.back().Lines.push_back(result);
    }
}

void DescriptionRows::Prepare(const QPaintDevice& device, int, int, int charWidth) {
    lineHeight_ = QFontMetrics(TableFont(), &device).height();
    charWidth_ = charWidth;
}

ReportRowHeights DescriptionRows::Measure(const QPaintDevice&, int row) {
    const Row& lines = rows_[static_cast<std::size_t>(row - 1)];
    ReportRowHeights heights;
    // As in the results table: a sixth of a line above the text, a quarter below.
    heights.LineHeights.assign(lines.Lines.size(), lineHeight_);
    heights.LineHeights.front() += lineHeight_ / 6;
    // For example, lineHeight_ 60 and three lines give 180 + 10 + 15 = 205 device pixels.
    heights.Height = static_cast<int>(lines.Lines.size()) * lineHeight_ + lineHeight_ / 6 + lineHeight_ / 4;
    return heights;
}

void DescriptionRows::Paint(QPainter& painter, const QRect& rect, int numberColumn, int row) {
    const Row& lines = rows_[static_cast<std::size_t>(row - 1)];
    painter.save();
    if (lines.Tint.isValid())
        painter.fillRect(rect, lines.Tint);
    const QFont font = TableFont();
    const QFontMetrics metrics(font, painter.device());
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The text starts a sixth of a line below the row's top, the same space Measure added to the
    // first line.
    const int top = rect.top() + lineHeight_ / 6;
    if (!lines.Number.isEmpty()) {
        painter.drawLine(rect.topLeft(), rect.topRight());
        // Centres the number in the number column by shifting it half the width it leaves free.
        painter.drawText(QPoint(rect.left() + (numberColumn - metrics.horizontalAdvance(lines.Number)) / 2,
                                top + metrics.ascent()),
                         lines.Number);
    }
    // A cell longer than its column is cut at the page's edge.
    painter.setClipRect(
        QRect(rect.left() + numberColumn, rect.top(), rect.width() - numberColumn, rect.height()),
        Qt::IntersectClip);
    const int left = rect.left() + numberColumn + charWidth_ * 3 / 2;
    for (std::size_t i = 0; i < lines.Lines.size(); ++i) {
        painter.drawText(QPoint(left, top + static_cast<int>(i) * lineHeight_ + metrics.ascent()),
                         lines.Lines[i]);
    }
    painter.restore();
}

// An empty table gives empty headings instead of reading its front.
ReportTexts DescriptionTexts(const ReportDescription& description) {
    const ReportDescription::TableLine headings =
        description.Table.empty() ? ReportDescription::TableLine{} : description.Table.front();
    return ReportTexts{
        .Title = Text(description.TitleCaption),
        .OperatorCaption = Text(description.OperatorCaption),
        .Operator1 = Text(description.Operator1),
        .Operator2 = Text(description.Operator2),
        .TestSiteCaption = Text(description.TestSiteCaption),
        .TestSite1 = Text(description.TestSite1),
        .TestSite2 = Text(description.TestSite2),
        .InstrumentsDataCaption = Text(description.InstrumentsDataCaption),
        .TypeCaption = Text(description.TypeCaption),
        .Type = Text(description.TypeValue),
        .ModelCaption = Text(description.ModelCaption),
        .Model = Text(description.ModelValue),
        .SerialNoCaption = Text(description.SerialNoCaption),
        .SerialNo = Text(description.SerialNoValue),
        .ProducerCaption = Text(description.ProducerCaption),
        .Producer = Text(description.ProducerValue),
        .DateCaption = Text(description.ReportCreatedOnCaption),
        .Date = Text(description.ReportCreatedOnValue),
        .NumberHeading = Text(headings.Number),
        .ResultsHeading = Text(headings.Result),
        .CommentCaption = Text(description.CommentCaption),
        .CheckedCommentCaption = Text(description.CommentCaption),
        .Comments = description.Comments,
        .Footer = description.FooterValue,
        .PageCaption = Text(description.PageCaption),
    };
}

}  // namespace veltro
