/*
 * Draws the display lines of one results measurement into a table cell, and measures how tall that
 * cell must be. RenderCell fills the background and clips to the cell, then hands column 0 to
 * RenderNumber and any other column to RenderResults. RenderResults parses each line, stacks the
 * text lines from the top with DrawTextLine, and passes graph lines to the stroke, harmonics, wave
 * and curve painters. Measure walks the same lines with the same detail filter, margins and line
 * heights, so the height it returns matches what RenderResults draws; both CellHeight and
 * MeasureCell use it. Graph frames are sized in character widths and line heights of the default
 * font on the painter's device, so they scale with its resolution.
 */
#include "paint/markup_renderer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/results/markup/graph_scales.h"
#include "core/results/table/results_table.h"
#include "platform/texts.h"

namespace veltro {
namespace {

// Segments naming this family are drawn in the base family found at construction (see
// SegmentFont), and it is the first family tried when looking for an installed monospaced font.
constexpr const char* kDefaultFontName = "Courier New";
// Used for the default font and for any segment whose Size is 0 or negative.
constexpr int kDefaultPointSize = 10;
// Graph colours: voltage blue, current purple (red is kept for verdicts and messages).
constexpr QRgb kVoltageColour = 0x0000FF;
constexpr QRgb kCurrentColour = 0xA000A0;
// Graph frames need this many line heights in the cell: five above the frame,
// two below it and room for the graph itself.
constexpr double kGraphLines = 14;

// Splits a 0xRRGGBB value into its channels and ignores the top byte, e.g. 0xA000A0 gives red 160,
// green 0, blue 160.
QColor RgbColour(uint32_t rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Returns the first of the three listed families that is installed, compared without case; when
// none is installed, the family of the system's fixed-pitch font.
QString FindBaseFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const char* family : {kDefaultFontName, "Liberation Mono", "DejaVu Sans Mono"}) {
        if (installed.contains(QString::fromLatin1(family), Qt::CaseInsensitive))
            return QString::fromLatin1(family);
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

// All the characters of a line after its markup: the data of a graph line.
std::string LineData(const ParsedLine& line) {
    std::string data;
    for (const TResultText& segment : line.Segments)
        data += segment.Text;
    return data;
}

// Indent in character widths by line level: level 2 gets 2 unless detail is Low, and level 3 gets
// 4 only at Full detail; every other case gets 0, e.g. a level 3 line below Full detail.
double Indent(int level, DetailLevel detail) {
    if (level == 2 && detail != DetailLevel::Low)
        return 2;
    if (level == 3 && detail == DetailLevel::Full)
        return 4;
    return 0;
}

// Up to six significant digits, so 1.5 prints as "1.5" and 250000 as "250000", while larger
// numbers such as 1e7 switch to exponent form "1e+07".
QString ScaleText(double scale) {
    return QString::number(scale, 'g', 6);
}

}  // namespace

// Sizes of the default font on the device drawn on: the character width
// (width of "H") and the line height (height of "H").
struct MarkupRenderer::Metrics {
    QFont Font;
    double CharWidth = 0;
    double LineHeight = 0;
};

// Builds the same font as DefaultFont, but looks the family up again on each call rather than
// using a stored one, so it needs no renderer.
QFont TableFont() {
    QFont font(FindBaseFamily());
    font.setPointSize(kDefaultPointSize);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// The family is looked up once and kept, so DefaultFont and the font-height cache don't query the
// font database on every call.
MarkupRenderer::MarkupRenderer(QString symbolFolder)
    : baseFamily_(FindBaseFamily()), pictures_(std::move(symbolFolder)) {}

QFont MarkupRenderer::DefaultFont() const {
    QFont font(baseFamily_);
    font.setPointSize(kDefaultPointSize);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// Only an exact "Courier New" name maps to the base family; any other name goes to QFont
// unchanged.
QFont MarkupRenderer::SegmentFont(const TResultText& segment) const {
    QFont font = segment.FontName == kDefaultFontName ? DefaultFont()
                                                      : QFont(QString::fromStdString(segment.FontName));
    font.setPointSize(segment.Size > 0 ? segment.Size : kDefaultPointSize);
    font.setBold(segment.Bold);
    font.setItalic(segment.Italic);
    font.setUnderline(segment.Underline);
    return font;
}

// The selection colour wins over any row colour. Digits outside 0–4, including the negative value
// RenderCell treats as "no colour", take the default case.
QColor MarkupRenderer::Background(const std::vector<std::string>& lines, int column, bool selected) {
    if (selected)
        return QColor(kSelectedCell);
    switch (RowColourDigit(lines)) {
        case 2:
            return QColor(kRowOrange);
        case 3:
            return QColor(kRowYellow);
        case 4:
            return QColor(kRowPaleYellow);
        case 0:
            return QColor(kRowLightYellow);
        case 1:
            // Digit 1 gives the same colours as a row without a colour digit.
            return QColor(column == 0 ? kRowLightYellow : kRowWhite);
        // Column 0 is light yellow unless the row names one of the colours above.
        default:
            return QColor(column == 0 ? kRowLightYellow : kRowWhite);
    }
}

// The cache key holds the segment's raw fields, not the resolved font. A segment with size 0 is
// therefore stored apart from one with size 10, even though both are drawn at 10 points.
double MarkupRenderer::FontHeight(const QPaintDevice& device, const TResultText* segment) const {
    // Laying out a large table asks for the same few fonts many thousand times; their heights are kept per
    // resolution of the device.
    FontKey key{device.logicalDpiY(),
                segment == nullptr ? std::string() : segment->FontName,
                segment == nullptr ? 0 : segment->Size,
                segment != nullptr && segment->Bold,
                segment != nullptr && segment->Italic,
                segment != nullptr && segment->Underline};
    const auto known = fontHeights_.find(key);
    if (known != fontHeights_.end())
        return known->second;
    const QFont font = segment == nullptr ? DefaultFont() : SegmentFont(*segment);
    // Measuring against the device makes the height follow its resolution, so a printer gets
    // larger values than the screen.
    const double height = QFontMetricsF(font, &device).height();
    fontHeights_.emplace(std::move(key), height);
    return height;
}

// A line is as tall as its tallest segment font. A line without segments still takes one
// default-font height, so it keeps its space.
double MarkupRenderer::LineHeight(const QPaintDevice& device, const ParsedLine& line) const {
    if (line.Segments.empty())
        return FontHeight(device, nullptr);
    double height = 0;
    for (const TResultText& segment : line.Segments)
        height = std::max(height, FontHeight(device, &segment));
    return height;
}

void MarkupRenderer::RenderCell(QPainter& painter, const QRect& cell, const std::vector<std::string>& lines,
                                int column, DetailLevel detail, bool selected, RenderTarget target) {
    // Saving and restoring the painter keeps the fill, clip, font and pen set below from reaching
    // the caller's later painting.
    painter.save();
    // The printed report keeps white paper where the row names no colour.
    const bool plainPaper = target == RenderTarget::Printer && RowColourDigit(lines) < 0;
    if (!plainPaper)
        painter.fillRect(cell, Background(lines, column, selected && target == RenderTarget::Tabela));
    // Intersecting keeps any clip the caller already set; text or graphs that overflow are cut at
    // the cell edge.
    painter.setClipRect(cell, Qt::IntersectClip);
    if (column == 0) {
        RenderNumber(painter, cell, lines);
    } else {
        RenderResults(painter, cell, lines, detail);
    }
    painter.restore();
}

// Draws only the first "S" line, centred horizontally, in the font and colour of its first
// segment. Lines of other kinds are skipped, and a cell without an "S" line stays empty.
void MarkupRenderer::RenderNumber(QPainter& painter, const QRect& cell,
                                  const std::vector<std::string>& lines) {
    for (const std::string& text : lines) {
        const ParsedLine line = ParseDisplayLine(text, MarkupTarget::Write);
        if (line.Kind != 'S')
            continue;
        const QFont font = line.Segments.empty() ? DefaultFont() : SegmentFont(line.Segments.front());
        const QFontMetricsF metrics(font, painter.device());
        painter.setFont(font);
        painter.setPen(line.Segments.empty() ? Qt::black : RgbColour(line.Segments.front().Colour));
        const QString number = QString::fromStdString(LineData(line)).trimmed();
        const double width = metrics.horizontalAdvance(number);
        const double x = cell.left() + (cell.width() - width) / 2;
        // The top margin is a sixth of the line height, the same as in RenderResults and Measure,
        // so the number lines up with the first result line.
        const double y = cell.top() + metrics.height() / 6 + metrics.ascent();
        painter.drawText(QPointF(x, y), number);
        return;  // the first "S" line ends what column 0 draws
    }
}

void MarkupRenderer::RenderResults(QPainter& painter, const QRect& cell,
                                   const std::vector<std::string>& lines, DetailLevel detail) {
    // The graph painters place their frames in the character widths and line heights of this
    // default font.
    Metrics metrics;
    metrics.Font = DefaultFont();
    const QFontMetricsF fm(metrics.Font, painter.device());
    metrics.CharWidth = fm.horizontalAdvance(QLatin1Char('H'));
    metrics.LineHeight = fm.height();

    // Starts with the same margin Measure adds, so the drawn text and the measured height agree.
    double y = cell.top() + metrics.LineHeight / 6;
    // Holds the right end of the widest left-aligned text so far. DrawHarmonics uses it as its
    // horizontal offset, so the bars start past the text drawn above them.
    double widest = 0;
    for (const std::string& text : lines) {
        const ParsedLine line = ParseDisplayLine(text, MarkupTarget::Write);
        // Lines hidden at this detail neither draw nor move y, matching the skip in Measure.
        if (!ShowsAtDetail(line.Level, detail))
            continue;
        if (IsTextKind(line.Kind)) {
            if (line.Kind == 'V') {
                // A width of 0 gives a cosmetic pen: one device pixel wide on any resolution.
                painter.setPen(QPen(Qt::black, 0));
                painter.drawLine(QPointF(cell.left(), cell.top()), QPointF(cell.right(), cell.top()));
            }
            // The left margin is 1.5 characters plus the indent; a level 2 line at Full detail,
            // for example, starts 3.5 character widths in.
            const double x = cell.left() + metrics.CharWidth * (1.5 + Indent(line.Level, detail));
            const double lineHeight = LineHeight(*painter.device(), line);
            const double right = DrawTextLine(painter, cell, line, x, y, metrics);
            widest = std::max(widest, right - cell.left());
            // Graph lines never move y; their frames are placed from the cell's top and bottom
            // instead.
            y += lineHeight;
            continue;
        }
        const std::string data = LineData(line);
        switch (line.Kind) {
            case 'G':
                // Strokes are left out at Low detail, as Measure leaves out their height.
                if (detail != DetailLevel::Low)
                    DrawStrokes(painter, cell, data, metrics);
                break;
            case 'U':
            case 'I':
                DrawHarmonics(painter, cell, data, line.Kind == 'U', widest, metrics);
                break;
            case 'W':
            case 'Y':
            case 'Q':
                DrawWaves(painter, cell, data, line.Kind, metrics);
                break;
            case 'M':
            case 'K':
                DrawCurve(painter, cell, data, line.Kind == 'K', metrics);
                break;
            default:
                break;  // "S", "C" and "N" lines draw nothing here
        }
    }
}

// Makes two passes before drawing: one finds the shared baseline, the other sums the widths of the
// right-aligned segments. Left segments then advance x, right segments stack leftward, and centred
// segments are placed mid-cell without moving x or the right edge.
double MarkupRenderer::DrawTextLine(QPainter& painter, const QRect& cell, const ParsedLine& line, double x,
                                    double y, const Metrics& metrics) {
    // All segments of a line share one baseline: the deepest ascent of its fonts.
    double ascent = 0;
    for (const TResultText& segment : line.Segments) {
        ascent = std::max(ascent, QFontMetricsF(SegmentFont(segment), painter.device()).ascent());
    }
    const double baseline = y + ascent;
    // The right-aligned segments start three characters in from the cell's right edge. Each one
    // moves this edge left by its own width, so the first such segment ends up rightmost.
    double right = cell.left() + cell.width() - 3 * metrics.CharWidth;
    const auto widthOf = [&](const TResultText& segment, const QFontMetricsF& fm) {
        const QString picture = QString::fromStdString(segment.Picture);
        // A picture segment is measured by the picture's width at the font height instead of by
        // its text.
        return picture.isEmpty() ? fm.horizontalAdvance(QString::fromStdString(segment.Text))
                                 : pictures_.WidthAt(picture, fm.height());
    };
    // The right-aligned segments (a verdict) keep their room: left-aligned text ends a character before
    // them, a longer one shortened in its middle ("Plant / … / Socket 1").
    double rightAligned = 0;
    for (const TResultText& segment : line.Segments) {
        if (segment.Align == TResultText::Alignment::Right)
            rightAligned += widthOf(segment, QFontMetricsF(SegmentFont(segment), painter.device()));
    }
    const double leftLimit =
        rightAligned > 0 ? right - rightAligned - metrics.CharWidth : std::numeric_limits<double>::infinity();
    for (const TResultText& segment : line.Segments) {
        const QFont font = SegmentFont(segment);
        const QFontMetricsF fm(font, painter.device());
        QString text = QString::fromStdString(segment.Text);
        const QString picture = QString::fromStdString(segment.Picture);
        double width = widthOf(segment, fm);
        // Only text segments are shortened; pictures keep their full width.
        if (segment.Align == TResultText::Alignment::Left && picture.isEmpty() && x + width > leftLimit) {
            // The room is clamped to 0 when x has already passed the limit.
            text = fm.elidedText(text, Qt::ElideMiddle, std::max(leftLimit - x, 0.0));
            width = fm.horizontalAdvance(text);
        }
        double left = x;
        switch (segment.Align) {
            case TResultText::Alignment::Left:
                x += width;
                break;
            case TResultText::Alignment::Right:
                left = right - width;
                right = left;
                break;
            case TResultText::Alignment::Centre:
                left = cell.left() + (cell.width() - width) / 2;
                break;
        }
        if (!picture.isEmpty()) {
            // The picture's top sits at this font's ascent above the shared baseline, and it is
            // scaled to the font height.
            pictures_.Draw(painter, picture, QPointF(left, baseline - fm.ascent()), fm.height());
        } else {
            painter.setFont(font);
            painter.setPen(RgbColour(segment.Colour));
            painter.drawText(QPointF(left, baseline), text);
        }
    }
    // Only left-aligned segments move x, so right or centred segments don't widen the result.
    return x;
}

int MarkupRenderer::CellHeight(const QPaintDevice& device, const std::vector<std::string>& lines,
                               DetailLevel detail) {
    // Returns the same height as MeasureCell without collecting its parts.
    return Measure(device, lines, detail, nullptr);
}

CellExtent MarkupRenderer::MeasureCell(const QPaintDevice& device, const std::vector<std::string>& lines,
                                       DetailLevel detail) {
    CellExtent extent;
    extent.Height = Measure(device, lines, detail, &extent);
    return extent;
}

// Adds the sixth-line top margin, every visible text line, and a quarter line at the bottom.
// Graphs reserve kGraphLines default lines, and strokes reserve room below their lowest end. The
// larger total, rounded up, is the height. With 12-unit lines, three text lines give 2 + 36 + 3 =
// 41, but a graph line raises it to 168.
int MarkupRenderer::Measure(const QPaintDevice& device, const std::vector<std::string>& lines,
                            DetailLevel detail, CellExtent* extent) {
    const double lineHeight = FontHeight(device, nullptr);
    double textHeight = lineHeight / 6;
    double needed = 0;
    int lineBottom = 0;
    for (const std::string& text : lines) {
        const ParsedLine line = ParseDisplayLine(text, MarkupTarget::Write);
        if (!ShowsAtDetail(line.Level, detail))
            continue;
        if (IsTextKind(line.Kind)) {
            textHeight += LineHeight(device, line);
            if (extent != nullptr) {
                // Each line's bottom is rounded up, and its height is the step from the previous
                // rounded bottom, so the integers add up exactly. Bottoms 13.5 and 25.5 give
                // heights 14 and then 12.
                const int bottom = static_cast<int>(std::ceil(textHeight));
                extent->TextLineHeights.push_back(bottom - lineBottom);
                lineBottom = bottom;
                extent->Printable = true;
            }
        }
        if (IsGraphKind(line.Kind)) {
            // A shown graph line reserves 14 line heights however few values it holds.
            needed = std::max(needed, kGraphLines * lineHeight);
            if (extent != nullptr)
                extent->Graph = extent->Printable = true;
        }
        if (line.Kind == 'G' && detail != DetailLevel::Low) {
            for (const GraphStroke& stroke : ReadGraphStrokes(LineData(line))) {
                // Stroke Y is in line heights; the stroke needs a quarter line plus one unit below
                // its lower end. Y 10 with 12-unit lines needs 10.25 × 12 + 1 = 124.
                needed = std::max(needed, (std::max(stroke.Y1, stroke.Y2) + 0.25) * lineHeight + 1);
            }
        }
    }
    return static_cast<int>(std::ceil(std::max(textHeight + lineHeight / 4, needed)));
}

void MarkupRenderer::DrawStrokes(QPainter& painter, const QRect& cell, const std::string& text,
                                 const Metrics& metrics) {
    painter.setPen(QPen(Qt::black, 0));
    const QRectF area(cell);
    for (const GraphStroke& stroke : ReadGraphStrokes(text)) {
        // Stroke X is in character widths from the cell's left edge, and Y is in line heights from
        // its top.
        const QPointF from(cell.left() + stroke.X1 * metrics.CharWidth,
                           cell.top() + stroke.Y1 * metrics.LineHeight);
        const QPointF to(cell.left() + stroke.X2 * metrics.CharWidth,
                         cell.top() + stroke.Y2 * metrics.LineHeight);
        // A stroke whose end leaves the cell belongs to a taller row: leave it out.
        if (!area.contains(to))
            continue;
        painter.drawLine(from, to);
    }
}

// Draws up to 12 values (h0 to h11) as vertical bars in a frame 21 characters wide. The voltage
// frame starts 12 characters in and the current frame 38, and both are shifted right by `offset`.
// The frame leaves 5 lines above and 2 below; when the cell is too short for that, nothing is
// drawn.
void MarkupRenderer::DrawHarmonics(QPainter& painter, const QRect& cell, const std::string& text,
                                   bool voltage, double offset, const Metrics& metrics) {
    const std::vector<double> values = ReadGraphValues(text);
    const double cw = metrics.CharWidth;
    const double lh = metrics.LineHeight;
    const QRectF frame(QPointF(cell.left() + offset + (voltage ? 12 : 38) * cw, cell.top() + 5 * lh),
                       QPointF(cell.left() + offset + (voltage ? 33 : 59) * cw, cell.bottom() - 2 * lh));
    if (frame.height() <= 0)
        return;
    const double largest = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    // The full scale comes from the voltage or current table, chosen by the largest value.
    const double scale = FullScale(largest, voltage ? VoltageFullScales() : CurrentFullScales());

    painter.setFont(metrics.Font);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    const QFontMetricsF fm(metrics.Font, painter.device());
    const QString axis = voltage ? "Uh" : "Ih";
    painter.drawText(
        QPointF(frame.left() - fm.horizontalAdvance(axis) - cw / 2, frame.center().y() + fm.ascent() / 2),
        axis);
    painter.drawText(QPointF(frame.left(), frame.top() - fm.descent() - 1),
                     ScaleText(scale) + (voltage ? "V" : "A"));
    painter.drawText(QPointF(frame.left() + cw, frame.bottom() + fm.ascent() + 1), "h0     . . .    h11");

    // Bars are at least 2 units wide, or a third of a character if wider. A flat cap ends them
    // exactly at the base and the top.
    painter.setPen(QPen(QColor(voltage ? kVoltageColour : kCurrentColour), std::max(2.0, cw / 3),
                        Qt::SolidLine, Qt::FlatCap));
    const double base = frame.bottom() - 0.2 * lh;
    for (std::size_t i = 0; i < values.size() && i < 12; ++i) {
        // Bar i sits 1.5 × (i + 1) characters from the frame's left, so the twelfth bar is at 18,
        // inside the 21-character frame.
        const double x = frame.left() + 1.5 * static_cast<double>(i + 1) * cw;
        // Full scale fills 80% of the frame height, plus 2 units so a zero still shows a stub:
        // half scale in a 100-unit frame gives 42.
        const double height = values[i] * 0.8 * frame.height() / scale + 2;
        painter.drawLine(QPointF(x, base), QPointF(x, base - height));
    }
}

// A "W" line draws voltage in the left frame and a "Y" line current in the right frame. A "Q" line
// draws both in the left frame. Each series has its own full scale, taken from its largest
// absolute sample, and full scale reaches the frame's top or bottom edge from the dotted zero line
// through the middle.
void MarkupRenderer::DrawWaves(QPainter& painter, const QRect& cell, const std::string& text, char kind,
                               const Metrics& metrics) {
    const std::vector<double> values = ReadGraphValues(text);
    const double cw = metrics.CharWidth;
    const double lh = metrics.LineHeight;
    const bool current = kind == 'Y';
    const QRectF frame(QPointF(cell.left() + (current ? 37 : 5) * cw, cell.top() + 5 * lh),
                       QPointF(cell.left() + (current ? 64 : 32) * cw, cell.bottom() - 2 * lh));
    if (frame.height() <= 0)
        return;

    // The series of the line: one, or voltage then current for "Q".
    struct Series {
        std::vector<double> Samples;
        bool Voltage;
        double Scale = 0;
    };
    std::vector<Series> series;
    if (kind == 'Q') {
        // The first kWaveSamples values form the voltage series and the rest the current series;
        // with no more values than that, the current series is empty.
        const auto middle =
            values.begin() + static_cast<std::ptrdiff_t>(std::min(values.size(), kWaveSamples));
        series.push_back({std::vector<double>(values.begin(), middle), true});
        series.push_back({std::vector<double>(middle, values.end()), false});
    } else {
        series.push_back({values, !current});
    }
    for (Series& s : series) {
        double largest = 0;
        for (const double v : s.Samples)
            largest = std::max(largest, std::abs(v));
        // Absolute values are used because a wave swings on both sides of zero.
        s.Scale = FullScale(largest, s.Voltage ? VoltageFullScales() : CurrentFullScales());
    }

    painter.setFont(metrics.Font);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(frame);
    const double zero = frame.center().y();
    painter.setPen(QPen(Qt::gray, 0, Qt::DotLine));
    painter.drawLine(QPointF(frame.left(), zero), QPointF(frame.right(), zero));
    painter.setPen(QPen(Qt::black, 0));
    const QFontMetricsF fm(metrics.Font, painter.device());
    const QString axis = kind == 'Q' ? "U/I" : (current ? "I" : "U");
    painter.drawText(QPointF(frame.left() - fm.horizontalAdvance(axis) - cw / 2, zero + fm.ascent() / 2),
                     axis);
    QString top;
    // With "Q" the top label holds both full scales, the voltage one first, joined by " / ".
    for (const Series& s : series) {
        if (!top.isEmpty())
            top += " / ";
        top += ScaleText(s.Scale) + (s.Voltage ? "V" : "A");
    }
    painter.drawText(QPointF(frame.left(), frame.top() - fm.descent() - 1), top);
    painter.drawText(QPointF(frame.right() - 1.5 * cw, zero - fm.descent() - 1), "t");

    // Samples are spaced by the frame width divided by kWaveSamples, but never closer than one
    // unit.
    const double step = std::max(1.0, frame.width() / static_cast<double>(kWaveSamples));
    // Half a character width in, the last samples would leave the frame.
    painter.save();
    painter.setClipRect(frame, Qt::IntersectClip);
    for (const Series& s : series) {
        QPainterPath path;
        for (std::size_t i = 0; i < s.Samples.size() && i < kWaveSamples; ++i) {
            const QPointF point(frame.left() + cw / 2 + static_cast<double>(i) * step,
                                zero - s.Samples[i] / s.Scale * frame.height() / 2);
            if (i == 0) {
                path.moveTo(point);
            } else {
                path.lineTo(point);
            }
        }
        painter.setPen(QPen(QColor(s.Voltage ? kVoltageColour : kCurrentColour), 1.5));
        painter.drawPath(path);
    }
    painter.restore();
}

// Plots voltage along x against current ("M") or power ("K") up y, with the origin at the frame's
// bottom-left. The frame is 40 characters wide, starting 8 characters in. Both scales come from
// the largest absolute values of the points.
void MarkupRenderer::DrawCurve(QPainter& painter, const QRect& cell, const std::string& text, bool power,
                               const Metrics& metrics) {
    const GraphCurve curve = ReadGraphCurve(text);
    const double cw = metrics.CharWidth;
    const double lh = metrics.LineHeight;
    const QRectF frame(QPointF(cell.left() + 8 * cw, cell.top() + 5 * lh),
                       QPointF(cell.left() + 48 * cw, cell.bottom() - 2 * lh));
    if (frame.height() <= 0)
        return;

    double largestVoltage = 0;
    double largestValue = 0;
    for (const GraphCurve::Point& point : curve.Points) {
        largestVoltage = std::max(largestVoltage, std::abs(point.Voltage));
        largestValue = std::max(largestValue, std::abs(point.Value));
    }
    const auto voltageScales = VoltageFullScales();
    const auto valueScales = power ? PowerFullScales() : CurrentFullScales();
    const double voltageScale = FullScale(largestVoltage, voltageScales);
    const double valueScale = FullScale(largestValue, valueScales);

    painter.setFont(metrics.Font);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(frame);
    const QFontMetricsF fm(metrics.Font, painter.device());

    // The largest scale of a table is the most the frame can show.
    if (largestVoltage >= voltageScales.back() || largestValue >= valueScales.back()) {
        // Above these limits, the axis values and the curve are replaced by a larger, bold, red
        // message centred in the frame.
        QFont font = metrics.Font;
        font.setPointSize(kDefaultPointSize + 2);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(RgbColour(kMarkupRed));
        painter.drawText(frame, Qt::AlignCenter, Tr("msgDataCorrupt_35"));
        return;
    }

    // Axis values beside the axes: zero, half and full scale.
    const QString valueUnit = power ? "W" : "A";
    // Each axis is labelled at zero, half and full scale, with its labels centred under or beside
    // their points.
    for (const double part : {0.0, 0.5, 1.0}) {
        const QString v = ScaleText(voltageScale * part);
        const double x = frame.left() + part * frame.width();
        painter.drawText(QPointF(x - fm.horizontalAdvance(v) / 2, frame.bottom() + fm.ascent() + 1), v);
        const QString a = ScaleText(valueScale * part);
        const double y = frame.bottom() - part * frame.height();
        painter.drawText(QPointF(frame.left() - fm.horizontalAdvance(a) - cw / 2, y + fm.ascent() / 2), a);
    }
    painter.drawText(QPointF(frame.right() + 2.5 * cw, frame.bottom() + fm.ascent() + 1), "U/V");
    painter.drawText(QPointF(frame.left() - cw, frame.top() - fm.height() / 2 - fm.descent()),
                     (power ? "P/" : "I/") + valueUnit);

    QPainterPath path;
    for (std::size_t i = 0; i < curve.Points.size(); ++i) {
        // Each point lies at its value's share of the full scale across the frame width and up the
        // frame height.
        const QPointF point(frame.left() + curve.Points[i].Voltage / voltageScale * frame.width(),
                            frame.bottom() - curve.Points[i].Value / valueScale * frame.height());
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    // The power curve is drawn in the voltage blue and the current curve in the current purple.
    painter.setPen(QPen(QColor(power ? kVoltageColour : kCurrentColour), 1.5));
    painter.drawPath(path);
}

}  // namespace veltro
