// The results table of a document window: rows for the selection, the detail choice and "SUB Items"
// kept in the settings, copying, and the re-wrapping of inspection texts when the table gets narrower.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

#include "core/base/settings_store.h"
#include "gui/app/main_form.h"
#include "gui/app/startup.h"
#include "gui/results/results_grid.h"
#include "gui/structure/child_form.h"
#include "gui_test_support.h"
#include "paint/markup_renderer.h"

using namespace veltro;
using namespace veltro::testing;

class TestResultsTable : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void rootWithSubItemsShowsEveryMeasurement();
    void detailChoiceIsKeptInTheSettings();
    void copyPutsTheSelectedCellsOnTheClipboard();
    void narrowerTableWrapsInspectionTextsOntoMoreLines();
    void picturesOfTheThreeDetailLevels();

  private:
    TItemsData& Item(const char* name);
    std::unique_ptr<AppContext> app_;
    std::unique_ptr<TfrmMainForm> form_;
    TfrmChildForm* document_ = nullptr;
};

void TestResultsTable::init() {
    app_ = MakeTestContext();
    form_ = StartVeltro(*app_);
    form_->resize(1200, 800);
    form_->show();
    QVERIFY(form_->OpenFile(FixturePath("gui/installation.VTO")));
    document_ = form_->ActiveDocument();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    document_->SetDetail(DetailLevel::Full, true);
}

void TestResultsTable::cleanup() {
    form_.reset();
    app_.reset();
}

// The colour of a cell of the grid's picture near its right edge, halfway down its row (where no text is
// drawn).
QRgb CellBackground(const TResultsGrid& grid, const QImage& picture, int row, int column) {
    int top = grid.RowHeight(0);
    for (int above = 1; above < row; ++above)
        top += grid.RowHeight(above);
    const int right = grid.ColumnWidth(0) + (column == 1 ? grid.ColumnWidth(1) : 0);
    return picture.pixel(right - 4, top + grid.RowHeight(row) / 2) & 0xFFFFFF;
}

TItemsData& TestResultsTable::Item(const char* name) {
    for (TItemsData* node : document_->Tree().DepthFirst()) {
        if (node->Data.Name == name)
            return *node;
    }
    qFatal("no item %s", name);
}

void TestResultsTable::rootWithSubItemsShowsEveryMeasurement() {
    document_->SelectItem(document_->Tree().Root());
    const ResultsTable& table = document_->Results();
    QCOMPARE(table.ItemCount(), 5);
    // Every item's heading row, and a row per measurement: three, two, one, one, and the inspection's
    // parts (each heading line of the checklist begins a part).
    QCOMPARE(Item("Socket 1").Data.ResultCount, 3);
    QCOMPARE(table.RowCount(), 1 + 5 + 3 + 2 + 1 + 1 + Item("Inspection").Data.ResultCount);
    QVERIFY(document_->ResultsTableVisible());
    QCOMPARE(document_->sgResults->RowCount(), table.RowCount());
    // Without "SUB Items" the root shows nothing: its only child is a group.
    document_->cbShowSUB->setChecked(false);
    QCOMPARE(table.ItemCount(), 0);
    QCOMPARE(document_->sgResults->RowHeight(1), 0);
    // A measurement item alone.
    document_->SelectItem(Item("Socket 2"));
    QCOMPARE(table.ItemCount(), 1);
    QCOMPARE(table.RowCount(), 1 + 1 + 2);
}

void TestResultsTable::detailChoiceIsKeptInTheSettings() {
    auto* low = document_->findChild<QRadioButton*>("rbLow");
    QVERIFY(low != nullptr);
    low->click();
    document_->cbShowSUB->click();
    QCOMPARE(app_->Settings->ReadInt("FML_State"), std::optional<int>(2));
    QCOMPARE(app_->Settings->ReadBool("SUB_State"), std::optional<bool>(false));
    // A document opened later starts with the same choice.
    QVERIFY(form_->OpenFile(FixturePath("gui/site.VTO")));
    TfrmChildForm* second = form_->ActiveDocument();
    QVERIFY(second != document_);
    QCOMPARE(second->Detail(), DetailLevel::Low);
    QVERIFY(!second->cbShowSUB->isChecked());
}

void TestResultsTable::copyPutsTheSelectedCellsOnTheClipboard() {
    document_->SetDetail(DetailLevel::Low, true);
    document_->SelectItem(Item("Office"));
    TResultsGrid* grid = document_->sgResults;
    grid->setFocus();
    grid->SelectCells(CellRange{1, 2, 0, 1});
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    // The heading row (number, path with the parent's verdict, date) and the earth test's row, as
    // tab-separated cells, the rows joined by CR LF.
    QCOMPARE(QApplication::clipboard()->text(),
             QString("1\tFactory / Office      Passed\r\n\t12.03.2026  11:02:00\r\n"
                     "\tEarth resistance      Passed"));
    // Select All takes every row and both columns.
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(grid->Selection(), (CellRange{1, document_->Results().RowCount() - 1, 0, 1}));
}

void TestResultsTable::narrowerTableWrapsInspectionTextsOntoMoreLines() {
    document_->SelectItem(Item("Inspection"));
    const TStructItemData& inspection = Item("Inspection").Data;
    const std::size_t wideLines = inspection.ResText.size();
    QVERIFY(wideLines > 3);
    auto* window = qobject_cast<QMdiSubWindow*>(document_->parentWidget());
    QVERIFY(window != nullptr);
    window->resize(800, window->height());
    QTRY_VERIFY(inspection.ResText.size() > wideLines);
    // The table shows the rebuilt lines: every line but the date, each row with its colour line.
    const ResultsTable& table = document_->Results();
    std::size_t shown = 0;
    for (int row = 2; row < table.RowCount(); ++row)
        shown += table.LinesOfRow(row).size() - 1;
    QCOMPARE(shown, inspection.ResText.size() - 1);
}

void TestResultsTable::picturesOfTheThreeDetailLevels() {
    document_->SelectItem(document_->Tree().Root());
    auto* window = qobject_cast<QMdiSubWindow*>(document_->parentWidget());
    window->showMaximized();
    int previousRows = 0;
    for (const auto& [detail, name] : {std::pair{DetailLevel::Full, "results_full.png"},
                                       std::pair{DetailLevel::Medium, "results_medium.png"},
                                       std::pair{DetailLevel::Low, "results_low.png"}}) {
        document_->SetDetail(detail, true);
        // Less detail shows the same rows, lower (Full and Medium), or one row per item (Low).
        const int rows = document_->Results().RowCount();
        QVERIFY(previousRows == 0 || rows <= previousRows);
        previousRows = rows;
        QApplication::processEvents();  // the scroll bar follows the new height
        QVERIFY(!QImage(SavePicture(*form_, name)).isNull());
        // What the picture shows of the first rows: the heading row of the first light socket in orange
        // (the first measurement under the hall), its first measurement white with the light yellow number
        // column; then, in Full and Medium, its second measurement light yellow, in Low the second
        // socket's heading row pale yellow.
        const QImage grid = document_->sgResults->viewport()->grab().toImage();
        const std::pair<std::pair<int, int>, QRgb> cells[] = {
            {{1, 0}, kRowOrange},
            {{2, 0}, kRowLightYellow},
            {{2, 1}, kRowWhite},
            {{3, 1}, detail == DetailLevel::Low ? kRowPaleYellow : kRowLightYellow},
        };
        for (const auto& [cell, colour] : cells) {
            const QRgb shown = CellBackground(*document_->sgResults, grid, cell.first, cell.second);
            QVERIFY2(shown == colour, qPrintable(QString("%1: row %2, column %3: %4")
                                                     .arg(name)
                                                     .arg(cell.first)
                                                     .arg(cell.second)
                                                     .arg(shown, 6, 16)));
        }
    }
}

QTEST_MAIN(TestResultsTable)
#include "tst_results_table.moc"
