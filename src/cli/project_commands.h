#pragma once

#include <QStringList>
#include <optional>

#include "core/base/code_page.h"
#include "core/model/project.h"

namespace veltro::cli {

// What the project commands need from the program: code pages and the
// configured code page of files that name none.
struct CommandContext {
    const CodePages& Pages;
    int ConfiguredCodePage;
};

// Reads a project file, inspection texts wrapped to `wrapColumns`; prints the reason and returns nullopt
// when it cannot be read completely.
std::optional<ProjectData> ReadProjectFile(const CommandContext& context, const QString& path,
                                           int wrapColumns = 0);

// tree FILE [--json]: the items of a project file, depth-first.
int TreeCommand(const CommandContext& context, const QStringList& arguments);
// convert IN OUT: reads IN and saves it as a project file of the current version.
int ConvertCommand(const CommandContext& context, const QStringList& arguments);

}  // namespace veltro::cli
