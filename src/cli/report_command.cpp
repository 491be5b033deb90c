/*
 * Makes a results report of a project's selected item in two ways. report lays out and paints the
 * PDF itself through QPdfWriter into a QSaveFile. pdf-report writes a text description and hands
 * it to the external report program through PdfReportRoute. Both share option parsing, where each
 * command rejects the other's output options, and OpenReportSource for the document and its table.
 * They also share the date format and one Ctrl+C flag, which a temporary SIGINT handler sets while
 * the work runs.
 */
#include "cli/report_command.h"

#include <QDate>
#include <QDir>
#include <QLocale>
#include <QPdfWriter>
#include <QSaveFile>
#include <atomic>
#include <csignal>
#include <iostream>

#include "cli/table_selection.h"
#include "cli/usage.h"
#include "core/base/language.h"
#include "core/reports/report_description.h"
#include "core/results/table/results_table.h"
#include "paint/markup_renderer.h"
#include "paint/report_page_metrics.h"
#include "paint/results_report.h"
#include "platform/pdf_report_route.h"

namespace veltro::cli {
namespace {

// The PDF file's resolution: that of the page the header dialog measures on.
constexpr int kPdfDotsPerInch = 600;

// One struct serves both commands. Date defaults to today when the options are built.
struct ReportOptions {
    QString File;
    TableSelection Selection;
    QDate Date = QDate::currentDate();
    // report: the PDF file; pdf-report: where the PDF and its description are published.
    QString Pdf;
    QString Out;
    QString Description;
};

// Selection options, including --level, come from ParseFileOptions. --date must be an ISO date, so
// an invalid one such as 2024-13-01 makes the usage fail. The target pointer maps the other three
// options to their fields, and an unknown option gives nullptr and so false.
bool ParseOptions(const QStringList& arguments, ReportOptions& options) {
    return ParseFileOptions(arguments, options.File, options.Selection, true,
                            [&](const QString& option, const QString& value) {
                                if (option == "--date") {
                                    options.Date = QDate::fromString(value, Qt::ISODate);
                                    return options.Date.isValid();
                                }
                                QString* target = option == "--pdf"           ? &options.Pdf
                                                  : option == "--out"         ? &options.Out
                                                  : option == "--description" ? &options.Description
                                                                              : nullptr;
                                if (target != nullptr)
                                    *target = value;
                                return target != nullptr;
                            });
}

// The project of a report and the results table of its selection.
struct ReportSource {
    ProjectReadResult Opened;
    ResultsTable Table;
};

// Opens the project and refreshes the table for the selection; prints the reason and gives nothing when
// the file cannot be read or no item has the ID.
std::optional<ReportSource> OpenReportSource(const CommandContext& context, const ReportOptions& options) {
    // The opened file is kept only as its ProjectReadResult part. The exit status at the end
    // therefore depends on the read error alone.
    std::optional<ProjectReadResult> opened = OpenProjectFile(context, options.File);
    if (!opened)
        return std::nullopt;
    ReportSource source{std::move(*opened), {}};
    TItemsData* selected = nullptr;
    // With a tree, SelectedItem prints its own message when the ID is missing. A project without a
    // tree can still report its root, with selected left null, but any --item is refused here.
    if (source.Opened.Project.Tree) {
        selected = SelectedItem(*source.Opened.Project.Tree, options.Selection);
        if (selected == nullptr)
            return std::nullopt;
    } else if (options.Selection.Item) {
        std::cerr << LangText("msgCliNoSuchItem_35") << " " << *options.Selection.Item << "\n";
        return std::nullopt;
    }
    source.Table.Refresh(selected, options.Selection.Detail, options.Selection.SubItems);
    return source;
}

// Formats the date in the system locale's short form, as the window's report header does.
QString ReportDate(const ReportOptions& options) {
    return QLocale::system().toString(options.Date, QLocale::ShortFormat);
}

// Ctrl+C while the report is made stops it between rows or pages, so the unfinished file is removed.
std::atomic<bool> interrupted = false;

// The handler only sets an atomic flag, which is all a signal handler may do here. The progress
// callbacks poll that flag.
extern "C" void Interrupt(int) {
    interrupted = true;
}

void PrintWriteError(const QString& reason) {
    std::cerr << LangText("msgWriteError_35") << "\n" << reason.toStdString() << "\n";
}

}  // namespace

int ReportCommand(const CommandContext& context, const ProgramFolders& folders,
                  const QStringList& arguments) {
    ReportOptions options;
    // report needs --pdf and refuses the pdf-report options --out and --description.
    if (!ParseOptions(arguments, options) || options.Pdf.isEmpty() || !options.Out.isEmpty() ||
        !options.Description.isEmpty()) {
        PrintCommandUsage(std::cerr, "report");
        return 2;
    }
    std::optional<ReportSource> source = OpenReportSource(context, options);
    if (!source)
        return 1;
    const ProjectData& project = source->Opened.Project;
    const ResultsTable& table = source->Table;
    // The font check comes after the project has opened, so a bad file is reported first.
    if (!ReportPageMetrics::FontsAvailable()) {
        std::cerr << LangText("msgReportNoFont_35") << "\n";
        return 1;
    }
    // An empty table only draws a warning. The PDF is still made.
    if (table.ItemCount() == 0)
        std::cerr << LangText("msgReportNoMeasurements_35") << "\n";

    QSaveFile file(options.Pdf);
    if (!file.open(QIODevice::WriteOnly)) {
        PrintWriteError(file.errorString());
        return 1;
    }
    QPdfWriter writer(&file);
    writer.setResolution(kPdfDotsPerInch);
    writer.setCreator(QStringLiteral("Veltro"));
    writer.setTitle(QString::fromStdString(LangText("qrlPageHeader_50")));
    SetReportPageLayout(writer);

    MarkupRenderer renderer(QDir(folders.Images()).filePath("symbols"));
    ReportContents contents{project.Header, project.Identity, ReportDate(options),
                            project.Instrument.EditionKey, 0};
    ReportPages report = MakeResultsReport(renderer, table, std::move(contents));
    interrupted = false;
    // The flag is cleared before the handler goes in, so an earlier Ctrl+C cannot stop this run.
    // The previous handler is saved and restored once painting ends.
    const auto previous = std::signal(SIGINT, Interrupt);
    // The row and page counts are ignored. Returning false once Ctrl+C has set the flag stops
    // layout or painting.
    const ReportProgress goOn = [](int, int) { return !interrupted; };
    const bool laidOut = report.LayOut(writer, ReportFrame(writer), goOn);
    // A too-long report is only a warning after a finished layout. Painting still goes on.
    if (laidOut && report.TooLongMessage())
        std::cerr << LangText(*report.TooLongMessage()) << "\n";
    // Painting runs only after a complete layout. An interrupted layout skips it and counts as not
    // painted.
    const bool painted = laidOut && PaintReport(writer, report, goOn);
    std::signal(SIGINT, previous);
    if (!painted) {
        // cancelWriting discards the temporary file, so an earlier OUT.pdf stays as it was. An
        // interruption exits with 1 without printing a write error.
        file.cancelWriting();
        if (!interrupted)
            PrintWriteError(file.errorString());
        return 1;
    }
    if (!file.commit()) {
        PrintWriteError(file.errorString());
        return 1;
    }
    // The page count goes to standard output, and all messages go to standard error.
    std::cout << "pages: " << report.PageCount() << "\n";
    return ExitStatusOf(source->Opened);
}

int PdfReportCommand(const CommandContext& context, const ProgramFolders& folders,
                     const QStringList& arguments) {
    ReportOptions options;
    // pdf-report refuses --pdf, which only the report command takes.
    if (!ParseOptions(arguments, options) || !options.Pdf.isEmpty()) {
        PrintCommandUsage(std::cerr, "pdf-report");
        return 2;
    }
    std::optional<ReportSource> source = OpenReportSource(context, options);
    if (!source)
        return 1;
    // Unlike report, pdf-report refuses to run when the selection has no results.
    if (source->Table.ItemCount() == 0) {
        std::cerr << LangText("msgNoDatToExp_50") << "\n";
        return 1;
    }
    const ProjectData& project = source->Opened.Project;
    const std::string description = WriteReportDescription(
        DescribeReport(project.Header, project.Identity, ReportDate(options).toStdString(), source->Table));
    const QDir published(folders.PdfReport());
    // Default outputs are the fixed names inside the PdfReport folder. --out and --description
    // replace each of them on its own.
    PdfReportRoute route(
        folders.ProgramFile(PdfReportProgramName()),
        {options.Out.isEmpty() ? published.filePath(kPdfReportName) : options.Out,
         options.Description.isEmpty() ? published.filePath(kPdfDescriptionName) : options.Description});
    interrupted = false;
    const auto previous = std::signal(SIGINT, Interrupt);
    // Run polls the lambda, so Ctrl+C while the external program works cancels the route.
    const PdfReportOutcome outcome = route.Run(description, [] { return !interrupted; });
    std::signal(SIGINT, previous);
    // Any outcome but Published exits with 1. A message is printed only when the route supplied
    // one.
    if (outcome.Ended != PdfReportOutcome::Result::Published) {
        if (!outcome.Message.isEmpty())
            std::cerr << outcome.Message.toStdString() << "\n";
        return 1;
    }
    return ExitStatusOf(source->Opened);
}

}  // namespace veltro::cli
