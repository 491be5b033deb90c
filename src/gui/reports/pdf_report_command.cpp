/*
 * Makes a PDF report of a document's results by handing a written description to a separate report
 * program and then opening the PDF it publishes. MakePdfReport checks there is something to
 * report, builds the description from the header, identity, locale-formatted date and results, and
 * runs the PdfReportRoute while a modal busy window pumps events. The route's outcome decides
 * whether the command stops silently, warns, or opens the published file.
 */
#include "gui/reports/pdf_report_command.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLocale>
#include <QProgressDialog>
#include <QUrl>

#include "core/reports/report_description.h"
#include "gui/app/app_context.h"
#include "gui/app/message_boxes.h"
#include "gui/structure/child_form.h"
#include "platform/pdf_report_route.h"
#include "platform/texts.h"

namespace veltro {

void MakePdfReport(QWidget* parent, AppContext& app, TfrmChildForm& document, QDate date) {
    // A hidden or empty results table gives an information message instead of a run.
    if (!document.ResultsTableVisible() || document.Results().ItemCount() == 0) {
        app.Messages->Information(Tr("msgNoDatToExp_50"));
        return;
    }
    const std::string description = WriteReportDescription(DescribeReport(
        document.Project.Header, document.Project.Identity,
        QLocale::system().toString(date, QLocale::ShortFormat).toStdString(), document.Results()));
    // The PDF and its description share this folder, so the file opened at the end is the one
    // passed to the route here.
    const QDir published(app.Folders.PdfReport());
    PdfReportRoute route(app.Folders.ProgramFile(PdfReportProgramName()),
                         {published.filePath(kPdfReportName), published.filePath(kPdfDescriptionName)});

    // The whole program waits, its windows kept painted, until the report program ends or Cancel stops it.
    QProgressDialog waiting(Tr("msgPdfReportRunning_35"), Tr("btnCancel_8"), 0, 0, parent);
    waiting.setWindowModality(Qt::ApplicationModal);
    // Zero minimum duration shows the window at once instead of after the default delay.
    waiting.setMinimumDuration(0);
    waiting.show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Run polls this callback: processing events keeps windows painted and lets a Cancel click
    // register, and returning false asks the route to stop.
    const PdfReportOutcome outcome = route.Run(description, [&] {
        QApplication::processEvents();
        return !waiting.wasCanceled();
    });
    // The cursor and wait window are cleared before any message box appears.
    QApplication::restoreOverrideCursor();
    waiting.close();

    switch (outcome.Ended) {
        // A cancelled run ends without a message; a failed one shows the route's own text.
        case PdfReportOutcome::Result::Cancelled:
            return;
        case PdfReportOutcome::Result::Failed:
            app.Messages->Warning(outcome.Message);
            return;
        case PdfReportOutcome::Result::Published:
            break;
    }
    const QString pdf = published.filePath(kPdfReportName);
    // If no viewer opens the file, the native path is shown so it can be found by hand.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(pdf)))
        app.Messages->Information(Tr("msgPdfOpenFailed_35") + "\n" + QDir::toNativeSeparators(pdf));
}

}  // namespace veltro
