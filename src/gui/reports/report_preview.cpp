/*
 * Shows a document's results report in a Qt print preview and renders its pages for that preview
 * or for printing from it. Show builds the contents from the document's header, identity, date,
 * edition key and wrapped columns, makes the pages, and wires paintRequested to Generate. The
 * dialog calls Generate each time it needs pages. Generate lays the report out and then paints it,
 * both driven by one progress callback.
 */
#include "gui/reports/report_preview.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>

#include "gui/app/message_boxes.h"
#include "gui/structure/child_form.h"
#include "paint/results_report.h"
#include "platform/texts.h"

namespace veltro {

void ReportPreview::Show(TfrmChildForm& document, QDate date) {
    // Reset per Show, so the too-long notice appears once even though the preview regenerates
    // pages repeatedly.
    toldTooLong_ = false;
    ReportContents contents{document.Project.Header, document.Project.Identity,
                            QLocale::system().toString(date, QLocale::ShortFormat),
                            document.Project.Instrument.EditionKey, document.WrappedColumns()};
    ReportPages report = MakeResultsReport(document.Renderer(), document.Results(), std::move(contents));
    QPrinter printer(QPrinter::HighResolution);
    SetReportPageLayout(printer);
    QPrintPreviewDialog dialog(&printer, parent_);
    dialog.setWindowTitle(Tr("mmFilePreview_15").remove(QLatin1Char('&')));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* target) { Generate(report, *target); });
    dialog.exec();
}

bool ReportPreview::Generate(ReportPages& report, QPrinter& printer) {
    QProgressDialog progress(Tr("msgReportPages_35"), Tr("btnCancel_8"), 0, 0, parent_);
    progress.setWindowModality(Qt::WindowModal);
    // The progress window appears only when a generation takes longer than 500 ms.
    progress.setMinimumDuration(500);
    // Each step updates the range and value; on Cancel it aborts the printer and returns false,
    // which stops layout or painting.
    const auto goOn = [&](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        if (!progress.wasCanceled())
            return true;
        printer.abort();
        return false;
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool laidOut = report.LayOut(printer, ReportFrame(printer), goOn);
    QApplication::restoreOverrideCursor();
    if (!laidOut)
        return false;
    if (report.TooLongMessage() && !toldTooLong_) {
        toldTooLong_ = true;
        messages_.Information(Tr(*report.TooLongMessage()));
    }
    progress.setLabelText(Tr("msgReportPages_35"));
    const bool painted = PaintReport(printer, report, goOn);
    // Cancel is checked first so a cancelled run is not reported as a printer failure.
    if (progress.wasCanceled())
        return false;
    if (!painted || printer.printerState() == QPrinter::Error) {
        // The message names the output file when printing to a file, otherwise the printer, and a
        // file it left behind is deleted.
        const QString name =
            printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        if (!printer.outputFileName().isEmpty())
            QFile::remove(printer.outputFileName());
        messages_.Warning(Tr("msgPrinterFailed_35") + " " + name);
        return false;
    }
    return true;
}

}  // namespace veltro
