#include "cli/show_command.h"

#include <iostream>
#include <optional>

#include "cli/usage.h"
#include "core/base/language.h"
#include "core/results/table/results_table.h"

namespace veltro::cli {
namespace {

struct ShowOptions {
    QString File;
    std::optional<int> Item;
    DetailLevel Detail = DetailLevel::Full;
    bool SubItems = false;
    int Width = 80;
};

bool ParseOptions(const QStringList& arguments, ShowOptions& options) {
    if (arguments.isEmpty())
        return false;
    options.File = arguments[0];
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        bool ok = true;
        if (argument == "--sub") {
            options.SubItems = true;
        } else if (argument == "--item" && hasValue) {
            options.Item = arguments[++i].toInt(&ok);
        } else if (argument == "--width" && hasValue) {
            options.Width = arguments[++i].toInt(&ok);
            ok = ok && options.Width > 0;
        } else if (argument == "--level" && hasValue) {
            const QString level = arguments[++i];
            if (level == "full")
                options.Detail = DetailLevel::Full;
            else if (level == "medium")
                options.Detail = DetailLevel::Medium;
            else if (level == "low")
                options.Detail = DetailLevel::Low;
            else
                ok = false;
        } else {
            ok = false;
        }
        if (!ok)
            return false;
    }
    return true;
}

TItemsData* FindItem(ItemTree& tree, int id) {
    for (TItemsData* node : tree.DepthFirst()) {
        if (!node->IsRoot() && node->Data.ID == id)
            return node;
    }
    return nullptr;
}

}  // namespace

int ShowCommand(const CommandContext& context, const QStringList& arguments) {
    ShowOptions options;
    if (!ParseOptions(arguments, options)) {
        PrintCommandUsage(std::cerr, "show");
        return 2;
    }
    std::optional<OpenedFile> opened = OpenProjectFile(context, options.File, options.Width);
    if (!opened)
        return 1;
    if (!opened->Project.Tree)
        return ExitStatusOf(*opened);  // a project without structure has no results
    ItemTree& tree = *opened->Project.Tree;
    TItemsData* selected = &tree.Root();
    if (options.Item) {
        selected = FindItem(tree, *options.Item);
        if (selected == nullptr) {
            std::cerr << LangText("msgCliNoSuchItem_35") << " " << *options.Item << "\n";
            return 1;
        }
    }
    ResultsTable table;
    table.Refresh(selected, options.Detail, options.SubItems);
    const std::string text = CopyTableRectangle(table, 1, table.RowCount() - 1, 0, 1);
    if (!text.empty())
        std::cout << text << "\r\n";
    return ExitStatusOf(*opened);
}

}  // namespace veltro::cli
