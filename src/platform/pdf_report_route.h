#pragma once

#include <QString>
#include <functional>
#include <string>

namespace veltro {

// Where a PDF report is published: the PDF file and its description.
struct PdfReportTargets {
    QString Pdf;
    QString Description;
};

// The names in the working folder "PDF_Report/" that a PDF report is published under.
inline constexpr const char* kPdfReportName = "ExportForPDFPrint.pdf";
inline constexpr const char* kPdfDescriptionName = "ExportForPDFPrint.txt";

// The report program in the program folder: "PDF_Report/report" ("report.exe" on Windows).
QString PdfReportProgramName();

struct PdfReportOutcome {
    enum class Result { Published, Cancelled, Failed };
    Result Ended = Result::Failed;
    // What to tell the user when it failed: a line, and a second one with the reason when there is one.
    QString Message;
};

// The PDF report route: the description is written into a private temporary folder, the report program
// started on it there (no shell: the program and the description's path as its one argument), and only a
// complete PDF, from a program that ended normally with status 0, is published with the description
// under the targets' names. The old published files are removed first, so a stale report is never taken
// for the new one; the temporary folder goes in every case.
class PdfReportRoute {
  public:
    PdfReportRoute(QString program, PdfReportTargets targets);

    // Runs the route on `description` (the file's text). `keepWaiting` is asked about every 50 ms while
    // the program runs (the window keeps its events going there); false kills the program: cancelled.
    PdfReportOutcome Run(const std::string& description, const std::function<bool()>& keepWaiting);

  private:
    QString program_;
    PdfReportTargets targets_;
};

}  // namespace veltro
