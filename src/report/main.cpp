// report: lays out a PDF report description ("ExportForPDFPrint.txt") as a PDF file, by default
// "ExportForPDFPrint.pdf" beside it. Veltro starts it hidden and waits for it; it never opens a window.
// Exit status 0 only when the PDF file is complete; otherwise 1 with one line on standard error, and no
// file (an earlier one stays as it was).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QSaveFile>
#include <iostream>

#include "core/reports/report_description.h"
#include "paint/report_page_metrics.h"
#include "report/description_rows.h"

namespace {

constexpr const char* kDefaultPdfName = "ExportForPDFPrint.pdf";
// The resolution the report is laid out at, that of the page the header dialog measures on.
constexpr int kDotsPerInch = 600;

int Fail(const std::string& reason) {
    std::cerr << "report: " << reason << "\n";
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::cerr << "Usage: report DESCRIPTION [OUT.pdf]\n";
        return 2;
    }
    const QString descriptionPath = arguments[1];
    const QString pdfPath = arguments.size() == 3
                                ? arguments[2]
                                : QFileInfo(descriptionPath).absoluteDir().filePath(kDefaultPdfName);

    QFile file(descriptionPath);
    if (!file.open(QIODevice::ReadOnly))
        return Fail("cannot read the description " + descriptionPath.toStdString() + ": " +
                    file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    const veltro::ReportDescription description = veltro::ReadReportDescription(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (description.Table.size() < 2)
        return Fail("the description " + descriptionPath.toStdString() + " holds no table to report");
    if (!veltro::ReportPageMetrics::FontsAvailable())
        return Fail("no font is installed to draw the report");

    QSaveFile pdf(pdfPath);
    if (!pdf.open(QIODevice::WriteOnly))
        return Fail("cannot write " + pdfPath.toStdString() + ": " + pdf.errorString().toStdString());
    QPdfWriter writer(&pdf);
    writer.setResolution(kDotsPerInch);
    writer.setCreator(QStringLiteral("Veltro"));
    writer.setTitle(QString::fromUtf8(description.TitleCaption.c_str()));
    veltro::SetReportPageLayout(writer);
    veltro::ReportPages report(veltro::DescriptionTexts(description),
                               std::make_unique<veltro::DescriptionRows>(description.Table));
    report.LayOut(writer, veltro::ReportFrame(writer));
    if (!veltro::PaintReport(writer, report)) {
        pdf.cancelWriting();
        return Fail("cannot write " + pdfPath.toStdString() + ": " + pdf.errorString().toStdString());
    }
    if (!pdf.commit())
        return Fail("cannot write " + pdfPath.toStdString() + ": " + pdf.errorString().toStdString());
    return 0;
}
