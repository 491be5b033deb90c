/*
 * Exports a project file's results table as delimited text. The options give the file, the item
 * selection, the output path, the delimiter and the line end. The project is opened, the selected
 * item's table is refreshed at full detail, and the table becomes bytes in the configured code
 * page, which are then saved. Exit status is 2 for wrong usage, 1 when opening, selection or
 * saving fails, and otherwise that of the opened project.
 */
#include "cli/export_command.h"

#include <iostream>
#include <optional>

#include "cli/table_selection.h"
#include "cli/usage.h"
#include "core/base/language.h"
#include "core/export/export_writer.h"
#include "platform/save_file.h"

namespace veltro::cli {
namespace {

struct ExportOptions {
    QString File;
    QString Out;
    // The export writes every value, whatever the detail level.
    TableSelection Selection;
    ExportFormat Format;
};

bool ParseOptions(const QStringList& arguments, ExportOptions& options) {
    const bool parsed = ParseFileOptions(
        arguments, options.File, options.Selection, false, [&](const QString& option, const QString& value) {
            if (option == "--out") {
                options.Out = value;
                return true;
            }
            if (option == "--delimiter") {
                // The delimiter is set before the value is checked: anything but "semicolon" gives
                // a tab, and an unknown value makes the parse fail through the returned false.
                options.Format.Delimiter = value == "semicolon" ? ';' : '\t';
                return value == "tab" || value == "semicolon";
            }
            if (option == "--eol") {
                // Any value but "cr" or "lf" gives "\r\n"; only "crlf", "cr" and "lf" pass the
                // check.
                options.Format.LineEnd = value == "cr" ? "\r" : value == "lf" ? "\n" : "\r\n";
                return value == "crlf" || value == "cr" || value == "lf";
            }
            return false;
        });
    // --out is required even when every other option parsed.
    return parsed && !options.Out.isEmpty();
}

}  // namespace

int ExportCommand(const CommandContext& context, const QStringList& arguments) {
    ExportOptions options;
    if (!ParseOptions(arguments, options)) {
        PrintCommandUsage(std::cerr, "export");
        return 2;
    }
    std::optional<ProjectReadResult> opened = OpenProjectFile(context, options.File);
    if (!opened)
        return 1;
    ProjectData& project = opened->Project;
    ResultsTable table;
    // A project without a tree leaves the table empty, and an export is still written from it.
    if (project.Tree) {
        TItemsData* selected = SelectedItem(*project.Tree, options.Selection);
        // No item matches the selection: exits with 1 without writing anything.
        if (selected == nullptr)
            return 1;
        table.Refresh(selected, DetailLevel::Full, options.Selection.SubItems);
    }
    const std::string bytes =
        ExportFileBytes({table, project.Identity, project.Instrument.EditionKey}, options.Format,
                        *context.Pages.ForCodePage(context.ConfiguredCodePage));
    if (const std::optional<QString> failure = SaveFileBytes(options.Out, bytes)) {
        std::cerr << LangText("msgWriteError_35") << " " << failure->toStdString() << "\n";
        return 1;
    }
    return ExitStatusOf(*opened);
}

}  // namespace veltro::cli
