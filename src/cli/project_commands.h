#pragma once

#include <QStringList>
#include <optional>

#include "core/app/open_project.h"
#include "core/base/code_page.h"
#include "core/model/project.h"

namespace veltro::cli {

// What the project commands need from the program: code pages and the
// configured code page of files that name none.
struct CommandContext {
    const CodePages& Pages;
    int ConfiguredCodePage;
};

// The exit status of a command that did its work with what a partly read project file held.
inline constexpr int kExitPartial = 3;

// What opening takes for the commands: the code pages, the language's names of the root and of the
// placeholder parent, and the width inspection texts are wrapped to.
OpenContext CommandOpenContext(const CommandContext& context, int wrapColumns = 0);

// Prints where reading a project stopped: the line's number and text.
void PrintReadError(const ProjectReadError& error);

// A document opened from a file; a transfer log may have ended early, its document holding what was
// converted before.
struct OpenedFile : ProjectReadResult {
    bool LogEndedEarly = false;
};

// Opens a project file as the program opens it, inspection texts wrapped to `wrapColumns`; a file whose
// name says transfer log is imported, as File > Open does. Prints the reason and returns nullopt when the
// file is missing or cannot be read (or is no transfer log); a file that stops with an error opens with
// what was read before it, the error printed.
std::optional<OpenedFile> OpenProjectFile(const CommandContext& context, const QString& path,
                                          int wrapColumns = 0);

// 0 for a project read to its end, kExitPartial for one read in part.
int ExitStatusOf(const ProjectReadResult& opened);
// The same, and kExitPartial also for a transfer log that ended early.
int ExitStatusOf(const OpenedFile& opened);

// Saves the project as the project file `path` (replaced only when complete), in the code page it was read
// in; prints the reason and returns false when it cannot be written.
bool SaveProjectFile(const CommandContext& context, const ProjectData& project, const QString& path);

// tree FILE [--json]: the items of a project file, depth-first.
int TreeCommand(const CommandContext& context, const QStringList& arguments);
// convert IN OUT: reads IN and saves it as a project file of the current version.
int ConvertCommand(const CommandContext& context, const QStringList& arguments);

}  // namespace veltro::cli
