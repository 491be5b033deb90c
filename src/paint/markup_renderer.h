#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/results/markup/markup.h"
#include "core/results/table/detail_level.h"
#include "paint/symbol_pictures.h"

class QPainter;
class QPaintDevice;

namespace veltro {

// Where a results cell is drawn: the results table of the document window or
// a band of the printed results report.
enum class RenderTarget { Tabela, Printer };

// The background colours of a results row, by the digit of its "C" line.
inline constexpr QRgb kRowOrange = 0xEBA056;       // 2
inline constexpr QRgb kRowYellow = 0xF0D575;       // 3
inline constexpr QRgb kRowPaleYellow = 0xFFFFBF;   // 4
inline constexpr QRgb kRowLightYellow = 0xFFFFD9;  // 0, and column 0 by default
inline constexpr QRgb kRowWhite = 0xFFFFFF;        // 1, and column 1 by default
// A selected cell of the focused table (sky blue).
inline constexpr QRgb kSelectedCell = 0xA6CAF0;

// How a results cell stands on a device: its height, and where its text lines end, for the printed report
// that may cut a tall row only between two text lines.
struct CellExtent {
    int Height = 0;
    // The heights of the text lines from the top, the first with the space above it, in whole device
    // units that add up to the lines' bottom.
    std::vector<int> TextLineHeights;
    // A graph (bars, wave shapes, curves) draws in the cell.
    bool Graph = false;
    // Some line of the cell shows at the detail level; a row without one prints nothing.
    bool Printable = false;
};

// The results table's monospaced font at its default size: Courier New where it is installed, else
// another fixed-pitch family, so that columns of result texts line up.
QFont TableFont();

// Draws the display lines of one measurement into a cell of the results
// table: column 0 holds the row's number, column 1 the result texts and
// graphs.
class MarkupRenderer {
  public:
    // `symbolFolder` holds the symbol pictures <name>.svg.
    explicit MarkupRenderer(QString symbolFolder);

    // The monospaced family every "Courier New" segment is written in: Courier
    // New where it is installed, else another fixed-pitch family, so that
    // columns of result texts line up.
    const QString& BaseFamily() const { return baseFamily_; }

    void RenderCell(QPainter& painter, const QRect& cell, const std::vector<std::string>& lines, int column,
                    DetailLevel detail, bool selected, RenderTarget target = RenderTarget::Tabela);

    // The height the text lines of column 1 need on `device` at `detail`
    // (graphs draw inside the cell and add nothing).
    int CellHeight(const QPaintDevice& device, const std::vector<std::string>& lines, DetailLevel detail);
    // The same height with the text lines and graphs that make it.
    CellExtent MeasureCell(const QPaintDevice& device, const std::vector<std::string>& lines,
                           DetailLevel detail);

    // The background of a cell: the selection colour, else the colour of the
    // row's "C" line, else the column's default.
    static QColor Background(const std::vector<std::string>& lines, int column, bool selected);

    // The table's font: the base family at the default size.
    QFont DefaultFont() const;

  private:
    struct Metrics;

    QFont SegmentFont(const TResultText& segment) const;
    // The cell height; fills `extent` with its parts when given.
    int Measure(const QPaintDevice& device, const std::vector<std::string>& lines, DetailLevel detail,
                CellExtent* extent);
    void RenderNumber(QPainter& painter, const QRect& cell, const std::vector<std::string>& lines);
    void RenderResults(QPainter& painter, const QRect& cell, const std::vector<std::string>& lines,
                       DetailLevel detail);
    // Draws the segments of a text line at the top `y`; returns the right
    // end of its left-aligned text.
    double DrawTextLine(QPainter& painter, const QRect& cell, const ParsedLine& line, double x, double y,
                        const Metrics& metrics);
    double LineHeight(const QPaintDevice& device, const ParsedLine& line) const;
    // The height of a segment's font (the default font for none) on `device`.
    double FontHeight(const QPaintDevice& device, const TResultText* segment) const;
    void DrawStrokes(QPainter& painter, const QRect& cell, const std::string& text, const Metrics& metrics);
    void DrawHarmonics(QPainter& painter, const QRect& cell, const std::string& text, bool voltage,
                       double offset, const Metrics& metrics);
    void DrawWaves(QPainter& painter, const QRect& cell, const std::string& text, char kind,
                   const Metrics& metrics);
    void DrawCurve(QPainter& painter, const QRect& cell, const std::string& text, bool power,
                   const Metrics& metrics);

    QString baseFamily_;
    SymbolPictures pictures_;
    // Font heights by resolution, family, size and style.
    using FontKey = std::tuple<int, std::string, int, bool, bool, bool>;
    mutable std::map<FontKey, double> fontHeights_;
};

}  // namespace veltro
