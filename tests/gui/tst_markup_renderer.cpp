// The renderer of result display lines, drawn offscreen into pictures and
// checked by their pixels.
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <optional>

#include "core/base/ini_file.h"
#include "core/base/language.h"
#include "core/results/markup/symbol_table.h"
#include "gui_test_support.h"
#include "paint/markup_renderer.h"

using namespace veltro;
using namespace veltro::testing;

namespace {

using Lines = std::vector<std::string>;

// Symbol pictures come from images/symbols under the staged program folder. sampleSheet checks
// this same folder for one .svg per symbol picture name.
QString SymbolFolder() {
    return QDir(StagedProgramDir()).filePath("images/symbols");
}

// Every drawing starts on an opaque white RGB32 picture, so the colour tests below see only ink
// the renderer added, and untouched pixels read exactly 0xFFFFFF once alpha is masked off.
QImage Blank(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Renders one cell that covers the whole picture from its top-left corner. Column 1, full detail
// and not selected are the defaults most slots use. The painter is destroyed when the function
// returns, which ends painting before the picture is handed back.
QImage Draw(MarkupRenderer& renderer, const Lines& lines, QSize size, int column = 1,
            DetailLevel detail = DetailLevel::Full, bool selected = false) {
    QImage image = Blank(size.width(), size.height());
    QPainter painter(&image);
    renderer.RenderCell(painter, QRect(QPoint(0, 0), size), lines, column, detail, selected);
    return image;
}

// The three tests accept a band of colours rather than one exact value, so antialiased edge pixels
// still count.
bool IsRed(QRgb p) {
    return qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100;
}
// Pure red (255,0,0) has a qGray of 2805/32 = 87, so it also passes here. That is why
// longTextStopsBeforeTheVerdict has to exclude IsRed when it looks for black ink.
bool IsDark(QRgb p) {
    return qGray(p) < 128;
}
bool IsBlue(QRgb p) {
    return qBlue(p) > 150 && qRed(p) < 100 && qGreen(p) < 100;
}

// The bounding box of the pixels that `match`, inside `area`.
template <typename Match>
QRect Ink(const QImage& image, Match match, QRect area = {}) {
    // A default QRect is null, so leaving out `area` scans the whole picture.
    if (area.isNull())
        area = image.rect();
    // The box starts null. QRect::united with a null rectangle returns the other one, so the first
    // match seeds the box, and an area with no match gives a null rectangle. The slots read that
    // null result as "no ink here". Both loops include area.right() and area.bottom().
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (match(image.pixel(x, y)))
                box = box.united(QRect(x, y, 1, 1));
        }
    }
    return box;
}

// The character width and line height of the base family at 10 points. Every expected position in
// the slots is written as a multiple of these two values.
struct DefaultMetrics {
    double CharWidth;
    double LineHeight;
};

// Measuring against the target picture gives the values in that device's pixels. The width is the
// advance of 'H', which equals every other glyph's advance when the family is monospaced.
DefaultMetrics Metrics(const MarkupRenderer& renderer, const QImage& device) {
    QFont font(renderer.BaseFamily());
    font.setPointSize(10);
    const QFontMetricsF fm(font, &device);
    return {fm.horizontalAdvance('H'), fm.height()};
}

}  // namespace

// Each slot renders markup lines offscreen and checks where ink lands, what colour it has, or that
// there is none. initTestCase runs first and installs the English texts.
class TestMarkupRenderer : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void baseFontIsMonospaced();
    void rightAlignedVerdictEndsThreeCharactersFromEdgeInRed();
    void longTextStopsBeforeTheVerdict();
    void levelFilterAndIndentation();
    void strokesShowUnlessLow();
    void rowColoursAndNumber();
    void symbolPictureTakesRoomInLine();
    void harmonicBarHeightFollowsFullScale();
    void curveThatDoesNotFitShowsMessage();
    void sampleSheet();
};

// Loads English.ini from the staged program folder and activates it with the test context's code
// page. A non-empty NumberedText(20) shows that the texts really loaded.
void TestMarkupRenderer::initTestCase() {
    auto app = MakeTestContext();
    const auto file = IniFile::Load(QDir(StagedProgramDir()).filePath("English.ini").toStdString());
    QVERIFY(file);
    SetActiveLanguage("ENGLISH", LanguageTexts(*file, app->CodePage));
    QVERIFY(!NumberedText(20).empty());
}

// Four narrow and four wide letters have equal advances only in a monospaced family. All the
// character-width arithmetic in the other slots relies on this.
void TestMarkupRenderer::baseFontIsMonospaced() {
    MarkupRenderer renderer(SymbolFolder());
    QFont font(renderer.BaseFamily());
    const QFontMetricsF fm(font);
    QCOMPARE(fm.horizontalAdvance("iiii"), fm.horizontalAdvance("WWWW"));
}

void TestMarkupRenderer::rightAlignedVerdictEndsThreeCharactersFromEdgeInRed() {
    MarkupRenderer renderer(SymbolFolder());
    // A single line drawn 600 pixels wide and 40 high in column 1.
    const QImage image = Draw(renderer, {"X#PR#L1Loop 0.42#CR#AR#K020"}, QSize(600, 40));
    const DefaultMetrics m = Metrics(renderer, image);
    const QRect red = Ink(image, IsRed);
    QVERIFY(!red.isNull());
    // "Failed" ends at the right edge less three widths of "H".
    const double end = 600 - 3 * m.CharWidth;
    // red.right() is the last inked column, so +1 turns it into the edge after it. Half a
    // character width of slack is allowed: with CharWidth 8 the end is 576, and red.right()+1 must
    // fall in 572..580.
    QVERIFY2(std::abs(red.right() + 1 - end) <= m.CharWidth / 2, qPrintable(QString::number(red.right())));
    // The red text must sit wholly in the right half of the cell.
    QVERIFY(red.left() > 300);
    // The label is black, one and a half character widths from the left edge.
    const QRect label = Ink(image, IsDark, QRect(0, 0, 300, 40));
    QVERIFY(!label.isNull());
    QVERIFY(std::abs(label.left() - 1.5 * m.CharWidth) <= m.CharWidth / 2);
    // No red may appear in the left half, so the label itself is not drawn red.
    QVERIFY(Ink(image, IsRed, QRect(0, 0, 300, 40)).isNull());
}

void TestMarkupRenderer::longTextStopsBeforeTheVerdict() {
    MarkupRenderer renderer(SymbolFolder());
    // This path is far too long to fit beside the verdict in 400 pixels.
    const std::string path = "Plant Kranj / Hall 4 / Distribution board 12 / Circuit 7 / Socket 1";
    const QImage image = Draw(renderer, {"X#PR#L1" + path + "#CR#AR#K020"}, QSize(400, 40));
    // The picture is saved to VELTRO_TEST_OUTPUT, or the temp folder when that is unset, for
    // inspection. The save result is not checked, so a failed save does not fail the slot.
    image.save(QDir(qEnvironmentVariable("VELTRO_TEST_OUTPUT", QDir::tempPath())).filePath("long-path.png"));
    const DefaultMetrics m = Metrics(renderer, image);
    const QRect red = Ink(image, IsRed);
    // Red is excluded explicitly because red pixels also pass IsDark.
    const QRect black = Ink(image, [](QRgb p) { return IsDark(p) && !IsRed(p); });
    QVERIFY(!red.isNull() && !black.isNull());
    // The path ends a character before the verdict; it keeps its start and loses its middle.
    QVERIFY2(black.right() < red.left() - m.CharWidth / 2,
             qPrintable(QString("%1 %2").arg(black.right()).arg(red.left())));
    // The path still starts 1.5 character widths in, so shortening did not move its beginning.
    QVERIFY(std::abs(black.left() - 1.5 * m.CharWidth) <= m.CharWidth / 2);
}

void TestMarkupRenderer::levelFilterAndIndentation() {
    MarkupRenderer renderer(SymbolFolder());
    const Lines lines = {"X#PR#L1First", "X#PR#L2Second", "X#PR#L3Third"};
    const QImage full = Draw(renderer, lines, QSize(400, 80));
    const DefaultMetrics m = Metrics(renderer, full);
    // band(index) is the strip of the index-th line. It assumes lines start LineHeight/6 below the
    // top and are one LineHeight apart, trimmed by a pixel at top and bottom so a neighbour's ink
    // does not leak in. With LineHeight 18, band(1) spans y 22..37.
    const auto band = [&](int index) {
        return QRect(0, int(m.LineHeight / 6 + index * m.LineHeight) + 1, 400, int(m.LineHeight) - 2);
    };
    const QRect first = Ink(full, IsDark, band(0));
    const QRect second = Ink(full, IsDark, band(1));
    const QRect third = Ink(full, IsDark, band(2));
    QVERIFY(!first.isNull() && !second.isNull() && !third.isNull());
    // Level 2 two character widths in, level 3 four.
    QVERIFY(std::abs(second.left() - first.left() - 2 * m.CharWidth) <= 1.5);
    QVERIFY(std::abs(third.left() - first.left() - 4 * m.CharWidth) <= 1.5);

    // At medium detail the level-2 line is still drawn but the level-3 line is not. At low detail
    // only the level-1 line remains.
    const QImage medium = Draw(renderer, lines, QSize(400, 80), 1, DetailLevel::Medium);
    QVERIFY(!Ink(medium, IsDark, band(1)).isNull());
    QVERIFY(Ink(medium, IsDark, band(2)).isNull());

    const QImage low = Draw(renderer, lines, QSize(400, 80), 1, DetailLevel::Low);
    QVERIFY(!Ink(low, IsDark, band(0)).isNull());
    QVERIFY(Ink(low, IsDark, band(1)).isNull());
    QVERIFY(Ink(low, IsDark, band(2)).isNull());
}

void TestMarkupRenderer::strokesShowUnlessLow() {
    MarkupRenderer renderer(SymbolFolder());
    // The second stroke ends far below the cell and is left out.
    const Lines lines = {"X#PG5,4.2,23,4.2;30,1,30,99;"};
    const QImage full = Draw(renderer, lines, QSize(400, 150));
    const DefaultMetrics m = Metrics(renderer, full);
    // The first stroke lies 4.2 line heights down, rounded. With LineHeight 18 that is 75.6, so y
    // = 76 and the probe strip covers rows 74..78.
    const int y = int(std::round(4.2 * m.LineHeight));
    const QRect stroke = Ink(full, IsDark, QRect(0, y - 2, 400, 5));
    QVERIFY(!stroke.isNull());
    // Stroke x positions are also given in character widths, so the ends are expected at 5 and 23
    // widths.
    QVERIFY(std::abs(stroke.left() - 5 * m.CharWidth) <= 1.5);
    QVERIFY(std::abs(stroke.right() - 23 * m.CharWidth) <= 1.5);
    // A 5-pixel column around x = 30 widths must be empty over the full height, which shows the
    // second stroke was not drawn at all.
    QVERIFY(Ink(full, IsDark, QRect(int(30 * m.CharWidth) - 2, 0, 5, 150)).isNull());

    const QImage low = Draw(renderer, lines, QSize(400, 150), 1, DetailLevel::Low);
    // At low detail nothing is drawn in the whole cell.
    QVERIFY(Ink(low, IsDark).isNull());
}

void TestMarkupRenderer::rowColoursAndNumber() {
    MarkupRenderer renderer(SymbolFolder());
    // Column 0, drawn 60 by 30, with three lines of which two carry numbers.
    const QImage number = Draw(renderer, {"X#PS12", "X#PC2", "X#PS99"}, QSize(60, 30), 0);
    // Pixel (1,28) near the bottom-left corner samples the background, and the mask drops the
    // alpha byte. The colour must match exactly.
    QCOMPARE(number.pixel(1, 28) & 0xFFFFFF, 0xEBA056u);
    const QRect digits = Ink(number, IsDark);
    QVERIFY(!digits.isNull());
    // The digits are centred on the cell's middle column, x = 30, within 2 pixels.
    QVERIFY(std::abs(digits.center().x() - 30) <= 2);
    // Only the first number is written.
    QVERIFY(digits.width() < 30);

    // The checks that follow sample the same pixel on single-line cells. They vary the line, the
    // column and the selected flag, and each case expects its own exact background colour.
    QCOMPARE(Draw(renderer, {"X#PS1"}, QSize(60, 30), 0).pixel(1, 28) & 0xFFFFFF, 0xFFFFD9u);
    QCOMPARE(Draw(renderer, {"X#PC0"}, QSize(60, 30), 1).pixel(1, 28) & 0xFFFFFF, 0xFFFFD9u);
    QCOMPARE(Draw(renderer, {"X#PC0"}, QSize(60, 30), 0).pixel(1, 28) & 0xFFFFFF, 0xFFFFD9u);
    QCOMPARE(Draw(renderer, {"X#PC4"}, QSize(60, 30), 1).pixel(1, 28) & 0xFFFFFF, 0xFFFFBFu);
    QCOMPARE(Draw(renderer, {"X#PC3"}, QSize(60, 30), 1, DetailLevel::Full, true).pixel(1, 28) & 0xFFFFFF,
             0xA6CAF0u);
    // A cell holding only a label line keeps the white of the blank picture.
    QCOMPARE(Draw(renderer, {"X#PR#L1x"}, QSize(60, 30), 1).pixel(1, 28) & 0xFFFFFF, 0xFFFFFFu);
}

void TestMarkupRenderer::symbolPictureTakesRoomInLine() {
    MarkupRenderer renderer(SymbolFolder());
    // The same label is drawn twice: once plain, and once with the symbol marker between A and B.
    const QImage plain = Draw(renderer, {"X#PR#L1AB"}, QSize(300, 30));
    const QImage symbol = Draw(renderer, {"X#PR#L1A#S300B"}, QSize(300, 30));
    const DefaultMetrics m = Metrics(renderer, plain);
    // The picture is as high as the font and keeps its square shape, so "B"
    // moves right by one font height, and ink lies between "A" and "B".
    const QRect b = Ink(plain, IsDark, QRect(int(2.5 * m.CharWidth), 0, 100, 30));
    // In the symbol version, the search starts one line height further right to skip the picture.
    const QRect bAfter = Ink(symbol, IsDark, QRect(int(2.5 * m.CharWidth + m.LineHeight), 0, 100, 30));
    QVERIFY(!b.isNull() && !bAfter.isNull());
    QVERIFY(std::abs(bAfter.left() - b.left() - m.LineHeight) <= 1.5);
    // The strip between A and the shifted B, trimmed by a pixel on each side, must hold ink: the
    // symbol picture itself.
    QVERIFY(!Ink(symbol, IsDark, QRect(int(2.5 * m.CharWidth) + 1, 0, int(m.LineHeight) - 2, 30)).isNull());
}

void TestMarkupRenderer::harmonicBarHeightFollowsFullScale() {
    MarkupRenderer renderer(SymbolFolder());
    const QSize size(700, 300);
    // Largest 230 V: full scale 250 V.
    const QImage image = Draw(renderer, {"X#PU230;0;10;0;5;0;3;0;1;0;0;0;"}, size);
    const DefaultMetrics m = Metrics(renderer, image);
    // The frame runs from 5 line heights down to 2 line heights above the last row (299). The bar
    // base sits 0.2 line heights above the frame bottom.
    const double frameTop = 5 * m.LineHeight;
    const double frameBottom = 299 - 2 * m.LineHeight;
    const double base = frameBottom - 0.2 * m.LineHeight;
    // The bar rises 230/250 of 80% of the frame height, plus the 2-pixel stub. With LineHeight 18:
    // the frame spans 90..263 and the base is 259.4, so the bar is 0.8*173*230/250+2 = 129.3
    // pixels tall and expectedTop is about 130.1.
    const double expectedTop = base - (230 * 0.8 * (frameBottom - frameTop) / 250 + 2);
    // Bars are 3 character widths apart starting at 13.5 widths, and each is searched in a 7-pixel
    // column around its centre.
    const int x0 = int(12 * m.CharWidth + 1.5 * m.CharWidth);
    const QRect bar = Ink(image, IsBlue, QRect(x0 - 3, 0, 7, 300));
    QVERIFY(!bar.isNull());
    QVERIFY2(std::abs(bar.top() - expectedTop) <= 2,
             qPrintable(QString("%1 %2").arg(bar.top()).arg(expectedTop)));
    // Bar 2 (10 V) is short, bar 1 (0 V) only the 2 pixel stub.
    const QRect bar2 = Ink(image, IsBlue, QRect(int(12 * m.CharWidth + 4.5 * m.CharWidth) - 3, 0, 7, 300));
    QVERIFY(!bar2.isNull() && bar2.height() < bar.height() / 5);
    // This picture must contain no red ink at all.
    QVERIFY(Ink(image, IsRed).isNull());
}

void TestMarkupRenderer::curveThatDoesNotFitShowsMessage() {
    MarkupRenderer renderer(SymbolFolder());
    const QSize size(700, 300);
    // The two lines differ only in 5000 versus 300. The first must draw red ink and no purple, and
    // the second the reverse.
    const QImage corrupt = Draw(renderer, {"X#PM3;100;200;5000;1;2;3;"}, size);
    QVERIFY(!Ink(corrupt, IsRed).isNull());
    const auto purple = [](QRgb p) { return qRed(p) > 120 && qBlue(p) > 120 && qGreen(p) < 80; };
    QVERIFY(Ink(corrupt, purple).isNull());

    const QImage fits = Draw(renderer, {"X#PM3;100;200;300;1;2;3;"}, size);
    QVERIFY(Ink(fits, IsRed).isNull());
    QVERIFY(!Ink(fits, purple).isNull());
}

void TestMarkupRenderer::sampleSheet() {
    MarkupRenderer renderer(SymbolFolder());
    // The sample sheet is only saved for viewing, not checked pixel by pixel. The only assertions
    // are the save and the existence of the symbol files.
    std::vector<Lines> rows = {
        {"X#PS1", "X#PC2", "X#PV#FBObject 1 / Board DB1 / Circuit 3#CR#AR#K020"},
        {"X#PS2", "X#PC1", "X#PD12.03.2026  10:15:00", "X#PR#L1Uln 230 V#CG#AR#K023",
         "X#PR#L2R#S274 12.5 #S258m", "X#PR#L3#FI#FUphi #S275 0.98, eta #S276 97 %",
         "X#PL#L1#H8small #HCbig #CBblue#CRred"},
        {"X#PS3", "X#PC3", "X#PR#L1Methods of protection against electric shock",
         "X#PR#L2Idn 30 mA #S300 #S316", "X#PR#L1", "X#PG5,2.2,23,2.2;9,1.4,9,3.2;"},
        {"X#PS4", "X#PC4", "X#PR#L1Harmonics U", "X#PU230;4;12;1;6;0.5;3;0;1;0;0.2;0;"},
        {"X#PS5", "X#PC0", "X#PR#L1Harmonics I", "X#PI4.2;0.1;1.5;0;0.7;0;0.4;0;0.2;0;0;0;"},
    };
    // Wave shapes: a sine of 325 V and a current of 7 A lagging.
    std::string w = "X#PW", y = "X#PY", q = "X#PQ";
    // Voltages and currents are collected separately so the Q line can carry all voltages first
    // and then all currents.
    std::string qCurrent;
    for (int i = 0; i < 205; ++i) {
        // There are 205 samples over a period of 102.5, which makes exactly two periods. The
        // current trails the voltage by 0.6 radians.
        const double u = 325 * std::sin(i * 2 * M_PI / 102.5);
        const double c = 7 * std::sin(i * 2 * M_PI / 102.5 - 0.6);
        w += QString::number(u, 'f', 1).toStdString() + ";";
        y += QString::number(c, 'f', 2).toStdString() + ";";
        q += QString::number(u, 'f', 1).toStdString() + ";";
        qCurrent += QString::number(c, 'f', 2).toStdString() + ";";
    }
    rows.push_back({"X#PS6", "X#PR#L1Wave U and I", w, y});
    rows.push_back({"X#PS7", "X#PR#L1Wave U/I", q + qCurrent});
    // The M line gets a count of 20, then voltages 0..570 in steps of 30, then 20 currents falling
    // from 8.5 to 0 at i = 19, where pow(1, 8) = 1.
    std::string m = "X#PM20;", mi;
    for (int i = 0; i < 20; ++i) {
        m += std::to_string(i * 30) + ";";
        mi += QString::number(8.5 * (1 - std::pow(i / 19.0, 8)), 'f', 2).toStdString() + ";";
    }
    rows.push_back({"X#PS8", "X#PR#L1I-U curve", m + mi});
    rows.push_back({"X#PS9", "X#PR#L1P-U curve that does not fit", "X#PK3;100;5000;200;10;20;30;"});
    // Every symbol of the table, eight to a line.
    Lines symbols = {"X#PS10", "X#PR#L1#FBSymbols"};
    std::string line = "X#PR#L1";
    int count = 0;
    // Only codes that FindSymbol knows are listed. Each entry is the number followed by its
    // symbol, and the line is flushed after every eighth entry.
    for (int code = 0; code < 1000; ++code) {
        if (!FindSymbol(code))
            continue;
        line += std::to_string(code) + " #S" + std::to_string(code) + "  ";
        if (++count % 8 == 0) {
            symbols.push_back(line);
            line = "X#PR#L1";
        }
    }
    // The last line is pushed even when it holds no entries, which happens when the count is a
    // multiple of 8.
    symbols.push_back(line);
    rows.push_back(symbols);

    const int width = 900;
    const int numberWidth = 40;
    // A small probe picture serves only as the device for CellHeight. Each row is then given at
    // least 30 pixels.
    QImage probe = Blank(10, 10);
    std::vector<int> heights;
    int total = 0;
    for (const Lines& row : rows) {
        heights.push_back(std::max(30, renderer.CellHeight(probe, row, DetailLevel::Full)));
        total += heights.back();
    }
    QImage sheet = Blank(width, total);
    QPainter painter(&sheet);
    int top = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A 40-pixel column-0 cell is followed by the rest of the row in column 1. Only the second
        // row (i == 1) is drawn selected.
        renderer.RenderCell(painter, QRect(0, top, numberWidth, heights[i]), rows[i], 0, DetailLevel::Full,
                            false);
        renderer.RenderCell(painter, QRect(numberWidth, top, width - numberWidth, heights[i]), rows[i], 1,
                            DetailLevel::Full, i == 1);
        // A grey separator is drawn on the last pixel row of each row.
        painter.setPen(Qt::gray);
        painter.drawLine(0, top + heights[i] - 1, width, top + heights[i] - 1);
        top += heights[i];
    }
    // Painting is ended before the picture is saved.
    painter.end();
    const QString path = QDir(qEnvironmentVariable("VELTRO_TEST_OUTPUT", QDir::tempPath()))
                             .filePath("markup_sample_sheet.png");
    QVERIFY(sheet.save(path));
    // Every symbol picture is found in the program folder.
    for (const std::string& name : SymbolPictureNames()) {
        QVERIFY2(QFile::exists(QDir(SymbolFolder()).filePath(QString::fromStdString(name) + ".svg")),
                 name.c_str());
    }
}

QTEST_MAIN(TestMarkupRenderer)
#include "tst_markup_renderer.moc"
