// The graph windows: Draw Graph and Show Table on the items of a project with recordings, zooming, the
// cursor read-out, auto range, copying, the measurement table and the PV charts. Pictures of the windows
// are saved in the test output folder.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "gui/app/main_form.h"
#include "gui/app/startup.h"
#include "gui/graphs/chart_widget.h"
#include "gui/graphs/graph_solar_window.h"
#include "gui/graphs/graph_urt_window.h"
#include "gui/graphs/status_panels.h"
#include "gui/graphs/table_graph_window.h"
#include "gui/structure/child_form.h"
#include "gui_test_support.h"

using namespace veltro;
using namespace veltro::testing;

class TestGraphs : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void commandsFollowTheSelectedRecording();
    void rubberBandWheelAndRestore();
    void cursorAndPanelTextsAppearAndClear();
    void autoRangeAndRestoreRange();
    void copyPutsTheChartOnTheClipboard();
    void measurementTableWindow();
    void pvChartsCursorAndPanels();

  private:
    const TStructItemData& Item(const char* name);
    // Opens the resistance graph of an item, shown and laid out.
    std::unique_ptr<TfrmGraph_URt> ResistanceWindow(const char* name);
    std::unique_ptr<AppContext> app_;
    std::unique_ptr<TfrmMainForm> form_;
    TfrmChildForm* document_ = nullptr;
};

void TestGraphs::init() {
    app_ = MakeTestContext();
    form_ = StartVeltro(*app_);
    form_->resize(1000, 700);
    form_->show();
    QVERIFY(form_->OpenFile(FixturePath("graphs/recordings.VTO")));
    document_ = form_->ActiveDocument();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void TestGraphs::cleanup() {
    form_.reset();
    app_.reset();
}

const TStructItemData& TestGraphs::Item(const char* name) {
    for (TItemsData* node : document_->Tree().DepthFirst()) {
        if (node->Data.Name == name)
            return node->Data;
    }
    qFatal("no item %s", name);
}

std::unique_ptr<TfrmGraph_URt> TestGraphs::ResistanceWindow(const char* name) {
    auto window = std::make_unique<TfrmGraph_URt>(form_.get());
    window->Prepare(Item(name).Graph, false);
    window->resize(900, 560);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("graph window not shown");
    return window;
}

namespace {

// Triggers a command that shows a modal window; saves a picture of it and closes it. Returns its name.
QString ShowModalAndClose(QAction* command, const QString& picture) {
    QString shown;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (window == nullptr)
            return;
        shown = window->objectName();
        QTest::qWaitForWindowExposed(window);
        SavePicture(*window, picture);
        window->close();
    });
    command->trigger();
    return shown;
}

QPoint PlotPoint(ChartWidget& chart, double x, double y) {
    const QRectF& plot = chart.Geometry().Plot();
    return QPointF(plot.left() + x * plot.width(), plot.top() + y * plot.height()).toPoint();
}

void Drag(ChartWidget& chart, QPoint from, QPoint to) {
    QTest::mousePress(&chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(&chart, (from + to) / 2);
    QTest::mouseMove(&chart, to);
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, to);
}

// The pointer over the chart without a button pressed.
void Hover(ChartWidget& chart, QPoint at) {
    QMouseEvent event(QEvent::MouseMove, at, chart.mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(&chart, &event);
}

void Wheel(ChartWidget& chart, QPoint at, int steps) {
    QWheelEvent event(at, chart.mapToGlobal(at), {}, QPoint(0, 120 * steps), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&chart, &event);
}

QString PanelText(StatusPanels& panels, int index) {
    return panels.Panel(index)->text();
}

}  // namespace

void TestGraphs::commandsFollowTheSelectedRecording() {
    const struct {
        const char* item;
        bool graph, table;
        const char* window;
    } cases[] = {
        {"Insulation 5 kV", true, true, "frmGraph_URt"},
        // The table is left out for code 6 only; this step-voltage test is a 206.
        {"Step voltage", true, true, "frmGraph_URt"},
        {"Diagnostic test", true, true, "frmGraph_URt"},
        {"PV string 1", true, false, "frmGraph_SOLAR"},
        {"Transformer station", false, false, ""},
    };
    for (const auto& c : cases) {
        for (TItemsData* node : document_->Tree().DepthFirst()) {
            if (node->Data.Name == c.item)
                document_->SelectItem(*node);
        }
        QCOMPARE(form_->mmFileDrawGraph->isEnabled(), c.graph);
        QCOMPARE(form_->mmFileShowTable->isEnabled(), c.table);
        if (c.graph)
            QCOMPARE(ShowModalAndClose(form_->mmFileDrawGraph, QString("graph_%1.png").arg(c.item)),
                     c.window);
        if (c.table)
            QCOMPARE(ShowModalAndClose(form_->mmFileShowTable, QString("table_%1.png").arg(c.item)),
                     "frmTable_Graph");
    }
}

void TestGraphs::rubberBandWheelAndRestore() {
    auto window = ResistanceWindow("Insulation 5 kV");
    ChartWidget& chart = *window->Chart();
    const AxisRange full = chart.Geometry().View().Bottom;
    QCOMPARE(full.Max, 600.0);

    // Right-down: the rectangle's quarter to half of the time, around the curve.
    Drag(chart, PlotPoint(chart, 0.25, 0.1), PlotPoint(chart, 0.5, 0.3));
    QVERIFY(chart.Zoom().has_value());
    QVERIFY(std::abs(chart.Geometry().View().Bottom.Min - 150) < 2);
    QVERIFY(std::abs(chart.Geometry().View().Bottom.Max - 300) < 2);
    SavePicture(*window, "graph_zoomed.png");

    // Left-up restores.
    Drag(chart, PlotPoint(chart, 0.8, 0.8), PlotPoint(chart, 0.3, 0.3));
    QVERIFY(!chart.Zoom().has_value());
    QCOMPARE(chart.Geometry().View().Bottom.Max, 600.0);

    // The wheel zooms about the pointer: the time under it keeps its place in the range.
    const QPoint at = PlotPoint(chart, 0.25, 0.5);
    const double timeAt = chart.Geometry().XValue(at.x());
    Wheel(chart, at, 1);
    QVERIFY(chart.Zoom().has_value());
    const AxisRange wheeled = chart.Geometry().View().Bottom;
    QVERIFY(std::abs((wheeled.Max - wheeled.Min) - 0.8 * (full.Max - full.Min)) < 1);
    QVERIFY(std::abs((timeAt - wheeled.Min) / (wheeled.Max - wheeled.Min) - 0.25) < 0.01);

    QTest::mouseDClick(&chart, Qt::LeftButton, {}, at);
    QVERIFY(!chart.Zoom().has_value());
    Wheel(chart, at, 2);
    QVERIFY(chart.Zoom().has_value());
    QTest::keyClick(&chart, Qt::Key_Escape);
    QVERIFY(!chart.Zoom().has_value());
}

void TestGraphs::cursorAndPanelTextsAppearAndClear() {
    auto window = ResistanceWindow("Insulation 5 kV");
    ChartWidget& chart = *window->Chart();
    StatusPanels& panels = *window->Panels();
    QCOMPARE(PanelText(panels, 0), QString(" T: "));
    QVERIFY(PanelText(panels, 3).contains("15.03.2024 10:20:30"));

    // Half-way through the 10 minutes: the point at 5 minutes.
    Hover(chart, PlotPoint(chart, 0.5, 0.5));
    QVERIFY(chart.Cursor().has_value());
    QCOMPARE(chart.Cursor()->X, 300.0);
    QCOMPARE(PanelText(panels, 0), QString(" T: 00:05:00"));
    QVERIFY(PanelText(panels, 1).startsWith(" R: "));
    QVERIFY(PanelText(panels, 1).endsWith("GOhm"));
    QVERIFY(PanelText(panels, 2).startsWith(" U: 5"));
    SavePicture(*window, "graph_cursor.png");

    // Over range at 7 minutes: at the nominal limit of 500 G.
    Hover(chart, PlotPoint(chart, 0.7, 0.5));
    QCOMPARE(PanelText(panels, 1), QString(" R: > 500  GOhm"));

    // Below the plot: the cursor goes and the captions come back.
    Hover(chart, QPoint(chart.width() / 2, chart.height() - 3));
    QVERIFY(!chart.Cursor().has_value());
    QCOMPARE(PanelText(panels, 0), QString(" T: "));

    // A repaint forgets the cursor.
    Hover(chart, PlotPoint(chart, 0.3, 0.5));
    QVERIFY(chart.Cursor().has_value());
    window->gmViewRefresh->trigger();
    QApplication::processEvents();
    chart.repaint();
    QVERIFY(!chart.Cursor().has_value());
    QCOMPARE(PanelText(panels, 0), QString(" T: "));
}

void TestGraphs::autoRangeAndRestoreRange() {
    auto window = ResistanceWindow("Diagnostic test");
    ChartWidget& chart = *window->Chart();
    QCOMPARE(chart.CurrentChart().Left.Max, 1050.0);  // 105 % of 1 T in G
    window->gmViewAutoRange->trigger();
    // The largest valid value is about 386 G: 106 % of it.
    QVERIFY(chart.CurrentChart().Left.Max < 500);
    QVERIFY(chart.CurrentChart().Left.Max > 386);
    QCOMPARE(chart.Geometry().View().Left.Max, chart.CurrentChart().Left.Max);
    window->gmViewRestRange->trigger();
    QCOMPARE(chart.CurrentChart().Left.Max, 1050.0);
}

void TestGraphs::copyPutsTheChartOnTheClipboard() {
    auto window = ResistanceWindow("Step voltage");
    ChartWidget& chart = *window->Chart();
    QApplication::clipboard()->clear();
    chart.setFocus();
    QTest::keyClick(&chart, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.size(), chart.size());
    // The chart's own picture: the blue voltage line is in it.
    bool blue = false;
    for (int y = 0; y < copied.height() && !blue; ++y) {
        for (int x = 0; x < copied.width() && !blue; ++x)
            blue = copied.pixel(x, y) == qRgb(0, 0, 255);
    }
    QVERIFY(blue);
    QVERIFY(chart.actions().size() == 1 && !chart.actions().front()->text().isEmpty());
}

void TestGraphs::measurementTableWindow() {
    TfrmTable_Graph window(form_.get());
    window.Prepare(Item("Diagnostic test").Graph);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableWidget& grid = *window.Grid();
    QCOMPARE(grid.rowCount(), 13);
    QCOMPARE(grid.columnCount(), 4);
    QCOMPARE(window.width(), 50 + 200 + 200 + 200 + 25);
    QCOMPARE(grid.item(1, 0)->text(), QString("   1"));
    QCOMPARE(grid.item(1, 1)->text(), QString("    ----"));  // no point within 5 s of 15 s
    QCOMPARE(grid.item(2, 1)->text(), QString("    00:00:30"));
    QCOMPARE(grid.item(3, 3)->text(), QString("    2.500  kV"));
    QCOMPARE(grid.item(8, 2)->text(), QString("    > 500  GOhm"));  // 6 minutes: over range
    QCOMPARE(grid.selectionMode(), QAbstractItemView::NoSelection);
    QVERIFY(!(grid.item(2, 2)->flags() & Qt::ItemIsSelectable));
    SavePicture(window, "measurement_table.png");
}

void TestGraphs::pvChartsCursorAndPanels() {
    TfrmGraph_SOLAR window(form_.get());
    window.Prepare(Item("PV string 1").SolarGraph);
    window.resize(900, 760);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    StatusPanels& panels = *window.Panels(false);
    QCOMPARE(PanelText(panels, 0), QString(" I_meas:  "));
    QCOMPARE(PanelText(*window.Panels(true), 3), QString(" P_stc:  "));
    QCOMPARE(panels.Panel(2)->width(), panels.width() - 4 * 150);

    // The voltage axis reaches 50 V; the measured curve's points lie 36.9 / 19 V apart.
    ChartWidget& chart = *window.CurrentChart();
    Hover(chart, PlotPoint(chart, 3.9 / 50, 0.5));
    QVERIFY(chart.Cursor().has_value());
    QCOMPARE(chart.Cursor()->X, 3.88);
    QVERIFY(chart.Cursor()->Circle.has_value());
    QCOMPARE(PanelText(panels, 1), QString(" U_meas:  3.88 V"));
    QCOMPARE(PanelText(panels, 0), QString(" I_meas:  8.02 A"));
    QCOMPARE(PanelText(panels, 4), QString(" U_stc:  4.04 V"));
    SavePicture(window, "graph_pv_cursor.png");

    // Beyond the curve's voltages there is no point.
    Hover(chart, PlotPoint(chart, 0.9, 0.5));
    QVERIFY(!chart.Cursor().has_value());
    QCOMPARE(PanelText(panels, 0), QString(" I_meas:  "));
}

QTEST_MAIN(TestGraphs)
#include "tst_graphs.moc"
