/*
 * Prints an item's results table as the copy command would put it on the clipboard. ShowCommand
 * parses the file and selection options plus --width, which sets the column width for wrapping
 * inspection texts. It then opens the project, picks the selected item, refreshes a ResultsTable
 * at the chosen level and prints the rows from 1 to the last over both columns. Read errors still
 * produce output and end with kExitPartial.
 */
#include "cli/show_command.h"

#include <iostream>
#include <optional>

#include "cli/table_selection.h"
#include "cli/usage.h"
#include "core/results/table/results_table.h"

namespace veltro::cli {
namespace {

struct ShowOptions {
    QString File;
    TableSelection Selection;
    int Width = 80;
};

// Besides the selection options, only --width is known. For any other option, ok stays false, so
// the option is refused. "--width 0" and "--width abc" also fail, because the width must be a
// positive integer.
bool ParseOptions(const QStringList& arguments, ShowOptions& options) {
    return ParseFileOptions(arguments, options.File, options.Selection, true,
                            [&](const QString& option, const QString& value) {
                                bool ok = false;
                                if (option == "--width")
                                    options.Width = value.toInt(&ok);
                                return ok && options.Width > 0;
                            });
}

}  // namespace

int ShowCommand(const CommandContext& context, const QStringList& arguments) {
    ShowOptions options;
    if (!ParseOptions(arguments, options)) {
        PrintCommandUsage(std::cerr, "show");
        return 2;
    }
    // The width is passed as the wrap column, so inspection texts are wrapped when the file is
    // read, not when it is printed.
    std::optional<OpenedFile> opened = OpenProjectFile(context, options.File, options.Width);
    if (!opened)
        return 1;
    if (!opened->Project.Tree)
        return ExitStatusOf(*opened);  // a project without structure has no results
    ItemTree& tree = *opened->Project.Tree;
    TItemsData* selected = SelectedItem(tree, options.Selection);
    if (selected == nullptr)
        return 1;
    ResultsTable table;
    table.Refresh(selected, options.Selection.Detail, options.Selection.SubItems);
    // The rectangle spans rows 1 to RowCount() - 1 and columns 0 to 1, the same cells the copy
    // command takes.
    const std::string text = CopyTableRectangle(table, 1, table.RowCount() - 1, 0, 1);
    // CR LF is added only when there was text, so an empty table prints nothing.
    if (!text.empty())
        std::cout << text << "\r\n";
    return ExitStatusOf(*opened);
}

}  // namespace veltro::cli
