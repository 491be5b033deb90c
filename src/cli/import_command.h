#pragma once

#include <QStringList>
#include <optional>

#include "cli/project_commands.h"

namespace veltro::cli {

// Imports the transfer log `path` into a document as File > Open does, whatever the file's name: the log
// converted, then read back as its temporary project file. Prints why and returns nullopt when the log is
// missing, cannot be read or is no transfer log; a log that ended early gives the document of what was
// converted, the line named on standard error.
std::optional<OpenedFile> ImportLogFile(const CommandContext& context, const QString& path,
                                        int wrapColumns = 0);

// import LOG --out FILE: imports the transfer log LOG and saves its document as the project file FILE.
// Exit status 0 for a log converted whole; kExitPartial for one that ended early (what was converted is
// saved); 1 when nothing was made.
int ImportCommand(const CommandContext& context, const QStringList& arguments);

}  // namespace veltro::cli
