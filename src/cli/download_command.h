#pragma once

#include <QStringList>

#include "cli/project_commands.h"

namespace veltro::cli {

// download --port P [--baud B] [--model KEY] --out FILE: downloads the instrument on port P (as the model
// KEY, or found by automatic identification) into a new document and saves it as the project file FILE.
// Exit status 0 only when a document was created; kExitPartial when its file was read back only in part
// (what was read is saved).
int DownloadCommand(const CommandContext& context, const QStringList& arguments);

}  // namespace veltro::cli
