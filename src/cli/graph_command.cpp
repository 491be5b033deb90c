/*
 * Opens a project file, picks the chosen item and draws that item's charts. Resistance points give
 * one resistance chart; otherwise the PV points give a current-voltage chart and a power-voltage
 * chart. The charts are painted, stacked, into an image of the requested size, which is saved as
 * PNG on request. The PDF is painted again, separately, onto a landscape A4 page. The geometries
 * from the image painting feed the JSON output, so its plot rectangles are in image pixels, not
 * PDF dots.
 */
#include "cli/graph_command.h"
#include "cli/command_options.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <iostream>
#include <vector>

#include "cli/json_text.h"
#include "cli/table_selection.h"
#include "cli/usage.h"
#include "core/base/language.h"
#include "core/graphs/measurement_table.h"
#include "core/graphs/pv_graph.h"
#include "core/graphs/resistance_graph.h"
#include "paint/chart_painter.h"

namespace veltro::cli {
namespace {

constexpr int kDefaultWidth = 1000, kDefaultHeight = 600;
// With zero margins, an A4 landscape page at this resolution is about 3508 × 2480 dots, the area
// WritePdf paints into.
constexpr int kPdfDotsPerInch = 300;

struct GraphOptions {
    QString File;
    TableSelection Selection;
    QString Png, Pdf;
    int Width = kDefaultWidth, Height = kDefaultHeight;
    bool Table = false, Json = false;
};

// The first argument is always the file; options are read from index 1. The result is false when a
// value is not a number, an option is unknown, no item was chosen or the size is out of range.
bool ParseOptions(const QStringList& arguments, GraphOptions& options) {
    if (arguments.isEmpty())
        return false;
    options.File = arguments[0];
    const auto flag = [&](const QString& option) {
        if (option != "--table" && option != "--json")
            return false;
        (option == "--table" ? options.Table : options.Json) = true;
        return true;
    };
    const bool read = ReadOptions(arguments, 1, flag, [&](const QString& option, const QString& value) {
        bool number = true;
        if (option == "--item")
            options.Selection.Item = value.toInt(&number);
        else if (option == "--png")
            options.Png = value;
        else if (option == "--pdf")
            options.Pdf = value;
        else if (option == "--width")
            options.Width = value.toInt(&number);
        else if (option == "--height")
            options.Height = value.toInt(&number);
        else
            return false;
        // toInt clears number for text such as "12x" or "abc", which makes the whole parse fail.
        return number;
    });
    if (!read)
        return false;
    // Width and height must each lie in 1..20000 pixels, so "--width 0" or "--height 30000" is a
    // usage error.
    const bool sizeFits =
        options.Width > 0 && options.Height > 0 && options.Width <= 20000 && options.Height <= 20000;
    return options.Selection.Item && sizeFits;
}

// The window's charts stacked from the top, each an equal share of the height.
std::vector<ChartGeometry> PaintCharts(QPainter& painter, const QRectF& area,
                                       const std::vector<Chart>& charts) {
    std::vector<ChartGeometry> geometries;
    // Every chart gets the same share of the height: two charts in 600 pixels get slots at top 0
    // and at top 300, each 300 tall. Callers here always pass at least one chart.
    const double height = area.height() / static_cast<double>(charts.size());
    for (std::size_t i = 0; i < charts.size(); ++i) {
        const QRectF slot(area.left(), area.top() + height * static_cast<double>(i), area.width(), height);
        geometries.push_back(PaintChart(painter, slot, charts[i]));
    }
    return geometries;
}

// std::to_string writes six fixed decimals, so a minimum of 0.5 appears as 0.500000. Any axis kind
// other than logarithmic or time is reported as "linear".
std::string AxisJson(const ChartAxis& axis, const AxisRange& shown) {
    const char* kind = axis.Kind == AxisKind::Logarithmic ? "log"
                       : axis.Kind == AxisKind::Time      ? "time"
                                                          : "linear";
    return "{\"min\": " + std::to_string(shown.Min) + ", \"max\": " + std::to_string(shown.Max) +
           ", \"kind\": \"" + kind + "\", \"visible\": " + (axis.Visible ? "true" : "false") +
           ", \"title\": " + JsonString(axis.Title) + "}";
}

// geometries must be index-matched with charts, as PaintCharts returns them. The plot numbers use
// the stream's default formatting, unlike the axis ranges.
void PrintJson(const std::vector<Chart>& charts, const std::vector<ChartGeometry>& geometries) {
    std::cout << "{\"charts\": [";
    for (std::size_t i = 0; i < charts.size(); ++i) {
        const QRectF& plot = geometries[i].Plot();
        const ChartView& view = geometries[i].View();
        std::cout << (i > 0 ? ", " : "") << "{\"title\": " << JsonString(charts[i].Title)
                  << ", \"plot\": {\"left\": " << plot.left() << ", \"top\": " << plot.top()
                  << ", \"width\": " << plot.width() << ", \"height\": " << plot.height()
                  << "}, \"left\": " << AxisJson(charts[i].Left, view.Left)
                  << ", \"right\": " << AxisJson(charts[i].Right, view.Right)
                  << ", \"bottom\": " << AxisJson(charts[i].Bottom, view.Bottom) << "}";
    }
    std::cout << "]}\n";
}

bool WritePdf(const QString& path, const std::vector<Chart>& charts) {
    QPdfWriter writer(path);
    writer.setResolution(kPdfDotsPerInch);
    writer.setCreator(QStringLiteral("Veltro"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // The rectangle runs from 0 to the last dot on each side, so the painted area stays within the
    // writer's page.
    PaintCharts(painter, QRectF(0, 0, writer.width() - 1, writer.height() - 1), charts);
    // The result of end() is what tells the caller whether the PDF was written.
    return painter.end();
}

}  // namespace

// Exit status 2 is returned for a bad command line and 1 for any failure. Otherwise the status
// comes from ExitStatusOf, so a project read only in part still reports that.
int GraphCommand(const CommandContext& context, const QStringList& arguments) {
    GraphOptions options;
    if (!ParseOptions(arguments, options)) {
        PrintCommandUsage(std::cerr, "graph");
        return 2;
    }
    std::optional<ProjectReadResult> opened = OpenProjectFile(context, options.File);
    if (!opened)
        return 1;
    // A project without a tree has no items, so it is reported like an item ID that is not found.
    if (!opened->Project.Tree) {
        std::cerr << LangText("msgCliNoSuchItem_35") << " " << *options.Selection.Item << "\n";
        return 1;
    }
    const TItemsData* selected = SelectedItem(*opened->Project.Tree, options.Selection);
    if (selected == nullptr)
        return 1;
    const TStructItemData& item = selected->Data;
    // Resistance points take precedence: an item holding both kinds of points is drawn as a
    // resistance chart.
    const bool resistance = !item.Graph.Points.empty();
    // --table needs resistance points because the measurement table is built from item.Graph.
    if ((!resistance && item.SolarGraph.Points.empty()) || (options.Table && !resistance)) {
        std::cerr << LangText("msgCliNoGraph_35") << " " << *options.Selection.Item << "\n";
        return 1;
    }
    std::vector<Chart> charts;
    if (resistance) {
        charts.push_back(PrepareResistanceGraph(item.Graph, false).Content);
    } else {
        PvGraphs graphs = PreparePvGraphs(item.SolarGraph);
        // The current chart comes first, so PaintCharts puts it on top and the power chart below
        // it.
        charts = {std::move(graphs.CurrentVoltage.Content), std::move(graphs.PowerVoltage.Content)};
    }

    // The image is painted even without --png, because --json takes its geometries from this
    // painting.
    QImage image(options.Width, options.Height, QImage::Format_RGB32);
    QPainter painter(&image);
    const std::vector<ChartGeometry> geometries = PaintCharts(painter, QRectF(image.rect()), charts);
    // Painting is ended before the image is saved so that all drawing is finished.
    painter.end();
    // A failed PNG write stops the command before any PDF is attempted.
    if (!options.Png.isEmpty() && !image.save(options.Png, "PNG")) {
        std::cerr << LangText("msgWriteError_35") << "\n" << options.Png.toStdString() << "\n";
        return 1;
    }
    if (!options.Pdf.isEmpty() && !WritePdf(options.Pdf, charts)) {
        std::cerr << LangText("msgWriteError_35") << "\n" << options.Pdf.toStdString() << "\n";
        return 1;
    }
    // The table and the JSON are printed only after every requested file has been written.
    if (options.Table) {
        for (const TableRow& row : MeasurementTable(item.Graph))
            std::cout << row[0] << "\t" << row[1] << "\t" << row[2] << "\t" << row[3] << "\n";
    }
    if (options.Json)
        PrintJson(charts, geometries);
    return ExitStatusOf(*opened);
}

}  // namespace veltro::cli
