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

// Opens a project file as the program opens it, inspection texts wrapped to `wrapColumns`. Prints the reason
// and returns nullopt when the file is missing or cannot be read; a file that stops with an error opens
// with what was read before it, the error printed.
std::optional<ProjectReadResult> OpenProjectFile(const CommandContext& context, const QString& path,
                                                 int wrapColumns = 0);

// 0 for a project read to its end, kExitPartial for one read in part.
int ExitStatusOf(const ProjectReadResult& opened);

// The item of the tree with the ID `id`; nullptr when there is none (the root has no ID).
TItemsData* FindItemById(ItemTree& tree, int id);

// tree FILE [--json]: the items of a project file, depth-first.
int TreeCommand(const CommandContext& context, const QStringList& arguments);
// convert IN OUT: reads IN and saves it as a project file of the current version.
int ConvertCommand(const CommandContext& context, const QStringList& arguments);

}  // namespace veltro::cli
