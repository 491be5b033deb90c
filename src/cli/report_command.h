#pragma once

#include <QStringList>

#include "cli/project_commands.h"
#include "platform/program_folders.h"

namespace veltro::cli {

// report FILE [--item ID] [--sub] [--level full|medium|low] [--date YYYY-MM-DD] --pdf OUT.pdf: the printed
// results report of the selected item (the root by default) as a PDF file, header, comments and footer
// from the project, the date (today by default) in the system's short date format. Prints the page count.
// The file appears complete or not at all: a failure or an interruption leaves an earlier OUT.pdf as it
// was. Needs a QGuiApplication.
int ReportCommand(const CommandContext& context, const ProgramFolders& folders, const QStringList& arguments);

// pdf-report FILE [--item ID] [--sub] [--level full|medium|low] [--date YYYY-MM-DD] [--out OUT.pdf]
// [--description OUT.txt]: the PDF report route of the window's command without the viewer. The report
// program of the program folder lays out the description; the PDF and the description are published in
// "PDF_Report/" (or under the names given) only when the program made a complete PDF. Ctrl+C cancels.
int PdfReportCommand(const CommandContext& context, const ProgramFolders& folders,
                     const QStringList& arguments);

}  // namespace veltro::cli
