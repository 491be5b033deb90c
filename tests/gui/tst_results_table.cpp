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
    QVERIFY(form_->OpenFile(FixturePath("gui/installation.VTO")));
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
    const QString expected = QString::fromStdString(CopyTableRectangle(document_->Results(), 1, 2, 0, 1));
    QCOMPARE(QApplication::clipboard()->text(), expected);
    const QStringList lines = expected.split("\r\n");
    QVERIFY(lines.size() >= 2);
    QVERIFY(lines[0].startsWith("1\tFactory / Office"));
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
    }
}

QTEST_MAIN(TestResultsTable)
#include "tst_results_table.moc"
