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
#include "core/results/table/results_table.h"
#include "paint/markup_renderer.h"
#include "paint/report_page_metrics.h"
#include "paint/results_report.h"

namespace veltro::cli {
namespace {

// The PDF file's resolution: that of the page the header dialog measures on.
constexpr int kPdfDotsPerInch = 600;

struct ReportOptions {
    QString File;
    TableSelection Selection;
    QDate Date = QDate::currentDate();
    QString Pdf;
};

bool ParseOptions(const QStringList& arguments, ReportOptions& options) {
    if (arguments.isEmpty())
        return false;
    options.File = arguments[0];
    for (int i = 1; i < arguments.size(); ++i) {
        switch (TakeSelectionOption(arguments, i, options.Selection)) {
            case SelectionOption::Taken:
                continue;
            case SelectionOption::Wrong:
                return false;
            case SelectionOption::NotOne:
                break;
        }
        const QString& argument = arguments[i];
        if (i + 1 >= arguments.size())
            return false;
        if (argument == "--date") {
            options.Date = QDate::fromString(arguments[++i], Qt::ISODate);
            if (!options.Date.isValid())
                return false;
        } else if (argument == "--pdf") {
            options.Pdf = arguments[++i];
        } else {
            return false;
        }
    }
    return !options.Pdf.isEmpty();
}

// Ctrl+C while the report is made stops it between rows or pages, so the unfinished file is removed.
std::atomic<bool> interrupted = false;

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
    if (!ParseOptions(arguments, options)) {
        PrintCommandUsage(std::cerr, "report");
        return 2;
    }
    std::optional<ProjectReadResult> opened = OpenProjectFile(context, options.File);
    if (!opened)
        return 1;
    ProjectData& project = opened->Project;
    ResultsTable table;
    if (project.Tree) {
        TItemsData* selected = SelectedItem(*project.Tree, options.Selection);
        if (selected == nullptr)
            return 1;
        table.Refresh(selected, options.Selection.Detail, options.Selection.SubItems);
    } else if (options.Selection.Item) {
        std::cerr << LangText("msgCliNoSuchItem_35") << " " << *options.Selection.Item << "\n";
        return 1;
    } else {
        table.Refresh(nullptr, options.Selection.Detail, options.Selection.SubItems);
    }
    if (!ReportPageMetrics::FontsAvailable()) {
        std::cerr << LangText("msgReportNoFont_35") << "\n";
        return 1;
    }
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
    ReportContents contents{project.Header, project.Identity,
                            QLocale::system().toString(options.Date, QLocale::ShortFormat),
                            project.Instrument.EditionKey, 0};
    ReportPages report = MakeResultsReport(renderer, table, std::move(contents));
    interrupted = false;
    const auto previous = std::signal(SIGINT, Interrupt);
    const ReportProgress goOn = [](int, int) { return !interrupted; };
    const bool laidOut = report.LayOut(writer, ReportFrame(writer), goOn);
    if (laidOut && report.TooLongMessage())
        std::cerr << LangText(*report.TooLongMessage()) << "\n";
    const bool painted = laidOut && PaintReport(writer, report, goOn);
    std::signal(SIGINT, previous);
    if (!painted) {
        file.cancelWriting();
        if (!interrupted)
            PrintWriteError(file.errorString());
        return 1;
    }
    if (!file.commit()) {
        PrintWriteError(file.errorString());
        return 1;
    }
    std::cout << "pages: " << report.PageCount() << "\n";
    return ExitStatusOf(*opened);
}

}  // namespace veltro::cli
