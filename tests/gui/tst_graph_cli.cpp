// veltro-cli graph as a reader of its output sees it: the picture's size, the green line where the reported
// ranges put it, red over range, blue step voltage, no green in a corrupt chart, a landscape PDF with the
// axis titles, the table rows and the failures.
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "gui_test_support.h"

using namespace veltro::testing;

// Runs veltro-cli graph on the checks fixture and judges its PNG, JSON, PDF and table output. It
// checks pixel colours inside the plot rectangles the JSON reports.
class TestGraphCli : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void pictureOfTheSizeAsked();
    void lineWhereTheRangesPutIt();
    void overRangeRedAndStepVoltageBlue();
    void corruptCurveLeavesNoGreen();
    void landscapePdfWithAxisTitles();
    void tableRowsAndFailures();

  private:
    struct Run {
        // -1 stands for a process that did not end normally, so a crash never reads as success or
        // as the failure code 1.
        int Status = -1;
        QByteArray Out;
    };
    Run Graph(int item, const QStringList& options);
    // Returns a null image when the command fails, so size and pixel checks on it fail. The JSON
    // from stdout is parsed only when a target object is given.
    QImage Picture(int item, QJsonObject* json = nullptr, const QStringList& options = {});
    std::unique_ptr<QTemporaryDir> dir_;
};

namespace {

const QString kChecks = FixturePath("graphs/checks.VTO");

// Green is tested with looser bounds than red or blue: green above 90, red and blue below 90.
bool IsGreen(QRgb pixel) {
    return qGreen(pixel) > 90 && qRed(pixel) < 90 && qBlue(pixel) < 90;
}
bool IsRed(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}
bool IsBlue(QRgb pixel) {
    return qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60;
}

// The JSON rectangle is in fractional pixels. toRect rounds it to whole pixels for the pixel
// loops.
QRect PlotOf(const QJsonObject& chart) {
    const QJsonObject plot = chart["plot"].toObject();
    return QRectF(plot["left"].toDouble(), plot["top"].toDouble(), plot["width"].toDouble(),
                  plot["height"].toDouble())
        .toRect();
}

// For each pixel inside the frame, adds one when the test accepts its colour. QRect::bottom() is
// top + height - 1. For a rect at top 10 with height 100, bottom is 109 and rows 12 … 107 are
// scanned; columns are treated the same way.
int CountInside(const QImage& image, const QRect& rect, bool (*test)(QRgb)) {
    int count = 0;
    // One pixel in from the frame, which is drawn on the rectangle's edge.
    for (int y = rect.top() + 2; y < rect.bottom() - 1; ++y) {
        for (int x = rect.left() + 2; x < rect.right() - 1; ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

}  // namespace

void TestGraphCli::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

TestGraphCli::Run TestGraphCli::Graph(int item, const QStringList& options) {
    QProcess process;
    process.setProgram(QDir(StagedProgramDir()).filePath("veltro-cli"));
    process.setArguments(QStringList{"--program-dir", StagedProgramDir(), "--settings",
                                     dir_->filePath("cli.ini"), "graph", kChecks, "--item",
                                     QString::number(item)} +
                         options);
    process.start();
    // The result of the 60 s wait is not checked; the exit status below decides what counts as
    // success.
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput()};
}

QImage TestGraphCli::Picture(int item, QJsonObject* json, const QStringList& options) {
    // The file name carries the item, so pictures of different items do not overwrite each other
    // within one test.
    const QString png = dir_->filePath(QString("graph%1.png").arg(item));
    const Run run = Graph(item, QStringList{"--png", png, "--json"} + options);
    if (run.Status != 0)
        return {};
    if (json != nullptr)
        *json = QJsonDocument::fromJson(run.Out).object();
    return QImage(png);
}

void TestGraphCli::pictureOfTheSizeAsked() {
    // Without --width and --height the picture is 1000 × 600.
    QCOMPARE(Picture(2).size(), QSize(1000, 600));
    QCOMPARE(Picture(2, nullptr, {"--width", "640", "--height", "400"}).size(), QSize(640, 400));
}

void TestGraphCli::lineWhereTheRangesPutIt() {
    // Item 2: R = 100 + 5 t Ohm over 0 … 100 s, on a linear axis.
    QJsonObject json;
    const QImage image = Picture(2, &json);
    QVERIFY(!image.isNull());
    const QJsonObject chart = json["charts"].toArray().at(0).toObject();
    const QRect plot = PlotOf(chart);
    const QJsonObject left = chart["left"].toObject(), bottom = chart["bottom"].toObject();
    const double leftMin = left["min"].toDouble(), leftMax = left["max"].toDouble();
    const double timeMin = bottom["min"].toDouble(), timeMax = bottom["max"].toDouble();
    QCOMPARE(leftMax, 1050.0);
    QCOMPARE(timeMax, 100.0);
    // The unrounded plot rectangle is used for the value-to-pixel mapping, so rounding in PlotOf
    // does not shift the expected rows.
    const QRectF exact(chart["plot"]["left"].toDouble(), chart["plot"]["top"].toDouble(),
                       chart["plot"]["width"].toDouble(), chart["plot"]["height"].toDouble());
    int columns = 0;
    // Three columns are kept clear of each side of the frame, so the frame and axis ends are not
    // taken for the curve.
    for (int x = plot.left() + 3; x < plot.right() - 3; ++x) {
        // Maps the column's pixel centre linearly onto the time axis. A column whose centre is at
        // the middle of the exact rectangle gives timeMin + (timeMax - timeMin) / 2.
        const double time = timeMin + (x + 0.5 - exact.left()) / exact.width() * (timeMax - timeMin);
        // The row where R = 100 + 5 t falls, with leftMax at the top of the plot. At t = 0 with
        // leftMin 0 and leftMax 1050, R is 100 and the row is top + height × (1 − 100/1050).
        const double row =
            exact.top() + exact.height() * (1 - (100 + 5 * time - leftMin) / (leftMax - leftMin));
        bool found = false;
        for (int y = plot.top() + 2; y < plot.bottom() - 1; ++y) {
            if (!IsGreen(image.pixel(x, y)))
                continue;
            found = true;
            // Every green pixel in the column, not just one, must lie within two pixels of the
            // expected row.
            QVERIFY2(std::abs(y + 0.5 - row) <= 2,
                     qPrintable(QString("column %1 row %2 expected %3").arg(x).arg(y).arg(row)));
        }
        // Every scanned column must hold green, so the line has no gaps.
        QVERIFY2(found, qPrintable(QString("no green in column %1").arg(x)));
        ++columns;
    }
    // Guards against a plot so narrow that the column loop proves little.
    QVERIFY(columns > 800);
    // This curve never leaves the range, so no red appears anywhere in the plot.
    QCOMPARE(CountInside(image, plot, IsRed), 0);
}

void TestGraphCli::overRangeRedAndStepVoltageBlue() {
    QJsonObject json;
    const QImage over = Picture(3, &json);
    const QRect plot = PlotOf(json["charts"].toArray().at(0).toObject());
    // Over range from 40 to 60 s: red in the middle fifth of the plot, none in its first third.
    QVERIFY(CountInside(
                over, QRect(plot.left() + plot.width() * 2 / 5, plot.top(), plot.width() / 5, plot.height()),
                IsRed) > 100);
    // The first third of the plot lies before the over-range part, so it must hold no red.
    QCOMPARE(CountInside(over, QRect(plot.left(), plot.top(), plot.width() / 3, plot.height()), IsRed), 0);

    const QImage step = Picture(4, &json);
    QVERIFY(CountInside(step, PlotOf(json["charts"].toArray().at(0).toObject()), IsBlue) > 100);
    // Item 2 has no step voltage, so its plot holds no blue.
    QCOMPARE(CountInside(Picture(2, &json), PlotOf(json["charts"].toArray().at(0).toObject()), IsBlue), 0);
}

void TestGraphCli::corruptCurveLeavesNoGreen() {
    QJsonObject json;
    const QImage image = Picture(5, &json);
    const QJsonArray charts = json["charts"].toArray();
    // The corrupt PV item still yields two charts.
    QCOMPARE(charts.size(), 2);
    // The measured current (30 A) is beyond every current step: only the STC curve is drawn.
    QCOMPARE(CountInside(image, PlotOf(charts.at(0).toObject()), IsGreen), 0);
    QVERIFY(CountInside(image, PlotOf(charts.at(0).toObject()), IsBlue) > 100);
    QVERIFY(CountInside(image, PlotOf(charts.at(0).toObject()), IsRed) > 20);  // the label
    QVERIFY(CountInside(image, PlotOf(charts.at(1).toObject()), IsGreen) > 100);
    // The first chart lies wholly above the second, so they do not overlap.
    QVERIFY(PlotOf(charts.at(0).toObject()).bottom() < PlotOf(charts.at(1).toObject()).top());
}

void TestGraphCli::landscapePdfWithAxisTitles() {
    const QString pdf = dir_->filePath("graph.pdf");
    // The status must be 0 before the external tools read the PDF.
    QCOMPARE(Graph(4, {"--pdf", pdf}).Status, 0);
    QProcess info;
    // pdfinfo and pdftotext must be on the PATH. If a start fails, waitForFinished returns false
    // and the QVERIFY after it fails.
    info.start("pdfinfo", {pdf});
    QVERIFY(info.waitForFinished(30000));
    // Captures the page width and height in points. Width greater than height means landscape.
    const QRegularExpressionMatch size = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+))")
                                             .match(QString::fromUtf8(info.readAllStandardOutput()));
    QVERIFY(size.hasMatch());
    QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    QVERIFY(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(words.contains("Resistance") && words.contains("Voltage") && words.contains("[hh:mm:ss]"),
             qPrintable(words));
}

void TestGraphCli::tableRowsAndFailures() {
    const Run table = Graph(2, {"--table"});
    QCOMPARE(table.Status, 0);
    // SkipEmptyParts drops the empty piece after the final newline, so only the table's rows are
    // counted.
    const QStringList rows = QString::fromUtf8(table.Out).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 13);
    // Each row holds an index, the time as hh:mm:ss, the resistance and the voltage. The columns
    // are separated by tabs and padded with leading blanks.
    QCOMPARE(rows[3], QString("   3\t    00:01:00\t    400  Ohm\t    500  V"));
    // Exit status 1 is the failure code expected for each of these three kinds of unusable
    // request.
    QCOMPARE(Graph(6, {"--png", dir_->filePath("none.png")}).Status, 1);  // no recorded curve
    QCOMPARE(Graph(9, {"--png", dir_->filePath("none.png")}).Status, 1);  // no such item
    QCOMPARE(Graph(5, {"--table"}).Status, 1);                            // a PV curve has no table
}

QTEST_MAIN(TestGraphCli)
#include "tst_graph_cli.moc"
