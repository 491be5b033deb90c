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
    if (arguments.isEmpty())
        return false;
    options.File = arguments[0];
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument != "--level") {
            const SelectionOption taken = TakeSelectionOption(arguments, i, options.Selection);
            if (taken == SelectionOption::Wrong)
                return false;
            if (taken == SelectionOption::Taken)
                continue;
        }
        const bool hasValue = i + 1 < arguments.size();
        bool ok = true;
        if (argument == "--out" && hasValue) {
            options.Out = arguments[++i];
        } else if (argument == "--delimiter" && hasValue) {
            const QString delimiter = arguments[++i];
            ok = delimiter == "tab" || delimiter == "semicolon";
            options.Format.Delimiter = delimiter == "semicolon" ? ';' : '\t';
        } else if (argument == "--eol" && hasValue) {
            const QString eol = arguments[++i];
            ok = eol == "crlf" || eol == "cr" || eol == "lf";
            options.Format.LineEnd = eol == "cr" ? "\r" : eol == "lf" ? "\n" : "\r\n";
        } else {
            ok = false;
        }
        if (!ok)
            return false;
    }
    return !options.Out.isEmpty();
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
    if (project.Tree) {
        TItemsData* selected = SelectedItem(*project.Tree, options.Selection);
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
