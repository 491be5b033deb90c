// The printed results report offscreen: a page as a picture, the preview the File menu opens, and a
// printer that fails.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "gui/app/main_form.h"
#include "gui/app/startup.h"
#include "gui/reports/header_dialog.h"
#include "gui/reports/report_preview.h"
#include "gui/structure/child_form.h"
#include "gui_test_support.h"
#include "paint/markup_renderer.h"
#include "paint/results_report.h"
#include "platform/texts.h"

using namespace veltro;
using namespace veltro::testing;

// Each test starts from init: the report fixture is open with the root selected at full detail,
// giving five result items. Cleanup tears the window down before its context.
class TestResultsReport : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void pageOneAsPictureShowsTitleRuleAndRows();
    void previewShowsTheLaidOutPagesAndTellsTooLongOnce();
    void failingPdfPrinterIsNamedAndLeavesNoFile();

  private:
    // Gathers the document's header, identity, edition key and wrapped columns, with a fixed date
    // string so the pages do not depend on the current day.
    ReportContents Contents() const;
    // Opens the preview, lets `inspect` look at its page widget, and closes it.
    void WithPreview(const std::function<void(QPrintPreviewWidget&)>& inspect);

    std::unique_ptr<AppContext> app_;
    std::unique_ptr<TfrmMainForm> form_;
    // Owned by the main window's document area, not by the test.
    TfrmChildForm* document_ = nullptr;
};

void TestResultsReport::init() {
    app_ = MakeTestContext();
    form_ = StartVeltro(*app_);
    QVERIFY(form_);
    form_->show();
    QVERIFY(form_->OpenFile(FixturePath("reports/report.VTO")));
    document_ = form_->ActiveDocument();
    QVERIFY(document_);
    document_->SelectItem(document_->Tree().Root());
    document_->SetDetail(DetailLevel::Full, true);
    document_->RefreshResults();
    QCOMPARE(document_->Results().ItemCount(), 5);
}

void TestResultsReport::cleanup() {
    // Three No answers are queued for any questions raised while the main window is destroyed. The
    // form is reset before the context it was started with.
    Messages(*app_).Answers = {MessageBoxes::Answer::No, MessageBoxes::Answer::No, MessageBoxes::Answer::No};
    form_.reset();
    app_.reset();
}

ReportContents TestResultsReport::Contents() const {
    return {document_->Project.Header, document_->Project.Identity, QStringLiteral("17.05.2024"),
            document_->Project.Instrument.EditionKey, document_->WrappedColumns()};
}

void TestResultsReport::pageOneAsPictureShowsTitleRuleAndRows() {
    constexpr int kDpi = 100;
    // 100 dpi is 100 / 0.0254 ≈ 3937 dots per metre. A4 at 210 × 297 mm becomes 827 × 1169 pixels.
    const int dotsPerMeter = static_cast<int>(std::lround(kDpi / 0.0254));
    QImage page(static_cast<int>(std::lround(210 / 25.4 * kDpi)),
                static_cast<int>(std::lround(297 / 25.4 * kDpi)), QImage::Format_RGB32);
    // These settings give the image a logical resolution of 100 dpi, which the layout and painter
    // then see.
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    page.fill(Qt::white);
    ReportPages report = MakeResultsReport(document_->Renderer(), document_->Results(), Contents());
    const QRect frame = ReportFrame(page);
    QVERIFY(report.LayOut(page, frame));
    QVERIFY(report.PageCount() >= 2);
    {
        // The painter's scope ends before the save, so painting is complete when the image is
        // written.
        QPainter painter(&page);
        report.PaintPage(painter, 0);
    }
    page.save(
        QDir(qEnvironmentVariable("VELTRO_TEST_OUTPUT", QDir::tempPath())).filePath("report-page1.png"));

    // The margins stay white paper.
    const int margin = frame.left();
    // 10 mm at 100 dpi is 39.37 pixels, rounded to 39.
    QCOMPARE(margin, static_cast<int>(std::lround(10 / 25.4 * kDpi)));
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (!frame.contains(x, y) && page.pixel(x, y) != qRgb(255, 255, 255))
                QFAIL(qPrintable(QString("ink in the margin at %1,%2").arg(x).arg(y)));
        }
    }
    // A grey value below 96 counts as ink, so anti-aliased edges are not taken for text.
    const auto isDark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 96; };

    // The title is centred on the page within a millimetre.
    int left = page.width(), right = -1;
    for (int y = frame.top(); y < frame.top() + report.Bands().PageHeader; ++y) {
        for (int x = frame.left(); x <= frame.right(); ++x) {
            if (isDark(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    QVERIFY(right > left);
    // The tolerance of 100 / 25.4 ≈ 3.94 pixels is one millimetre.
    QVERIFY(std::abs((left + right) / 2.0 - (frame.left() + frame.right()) / 2.0) <= kDpi / 25.4);

    // The rule below the test sites is dark over at least 90 % of the band.
    bool ruleFound = false;
    const int titleTop = frame.top() + report.Bands().PageHeader;
    // The search stops at the first pixel row in the title band whose dark pixels cover at least
    // 90 % of the frame width.
    for (int y = titleTop; y < titleTop + report.Bands().Title && !ruleFound; ++y) {
        int dark = 0;
        for (int x = frame.left(); x <= frame.right(); ++x)
            dark += isDark(x, y) ? 1 : 0;
        ruleFound = dark >= 0.9 * frame.width();
    }
    QVERIFY(ruleFound);

    // The first row, the heading of the first measurement item, has the table's colour for it.
    const ReportPage& first = report.Page(0);
    QVERIFY(!first.Rows.empty());
    QCOMPARE(first.Rows.front().Row, 1);
    const QColor expected = MarkupRenderer::Background(document_->Results().LinesOfRow(1), 1, false);
    // The colour is sampled 2 pixels in from the right edge and 3 pixels below the row's top. Each
    // channel may differ by 2 from the renderer's background.
    const QColor seen = page.pixelColor(frame.right() - 2, frame.top() + first.Rows.front().Top + 3);
    QVERIFY2(std::abs(seen.red() - expected.red()) <= 2 && std::abs(seen.green() - expected.green()) <= 2 &&
                 std::abs(seen.blue() - expected.blue()) <= 2,
             qPrintable(seen.name() + " instead of " + expected.name()));
}

void TestResultsReport::WithPreview(const std::function<void(QPrintPreviewWidget&)>& inspect) {
    bool seen = false;
    // The zero timer is queued before the trigger, so it runs once the preview is the active modal
    // widget. Rejecting the dialog lets the trigger return. If a check fails inside the lambda,
    // only the lambda returns, so seen stays false and the outer check fails.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* pages = dialog->findChild<QPrintPreviewWidget*>();
        QVERIFY(pages);
        inspect(*pages);
        seen = true;
        dialog->reject();
    });
    QVERIFY(form_->mmFilePreview->isEnabled());
    form_->mmFilePreview->trigger();
    QVERIFY(seen);
}

void TestResultsReport::previewShowsTheLaidOutPagesAndTellsTooLongOnce() {
    // A 400-character footer is too long for the page, so the too-long message has to appear.
    document_->Project.Header.Footer = std::string(400, 'W');
    QPrinter printer(QPrinter::HighResolution);
    SetReportPageLayout(printer);
    ReportPages report = MakeResultsReport(document_->Renderer(), document_->Results(), Contents());
    QVERIFY(report.LayOut(printer, ReportFrame(printer)));

    int pages = 0;
    WithPreview([&](QPrintPreviewWidget& preview) {
        // Every repaint of the preview generates the report again.
        preview.updatePreview();
        preview.updatePreview();
        pages = preview.pageCount();
    });
    QCOMPARE(pages, report.PageCount());
    QCOMPARE(Messages(*app_).Shown.count(Tr("msgFooterLong_35")), 1);
}

void TestResultsReport::failingPdfPrinterIsNamedAndLeavesNoFile() {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path names a folder that is actually a regular file, so the PDF cannot be created.
    const QString target = dir.filePath("file/report.pdf");  // below a regular file: never writable
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(target);
    SetReportPageLayout(printer);
    ReportPages report = MakeResultsReport(document_->Renderer(), document_->Results(), Contents());
    ReportPreview preview(form_.get(), *app_->Messages);
    // Generate returns false and reports the failure through the context's message boxes: exactly
    // one message, beginning with the printer-failed text and containing the target path.
    QVERIFY(!preview.Generate(report, printer));
    QCOMPARE(Messages(*app_).Shown.size(), 1);
    QVERIFY(Messages(*app_).Shown.front().startsWith(Tr("msgPrinterFailed_35")));
    QVERIFY(Messages(*app_).Shown.front().contains(target));
    QVERIFY(!QFile::exists(target));
}

QTEST_MAIN(TestResultsReport)
#include "tst_results_report.moc"
