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

}  // namespace veltro::cli
