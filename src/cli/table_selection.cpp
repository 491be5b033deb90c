#include "cli/table_selection.h"

#include <iostream>

#include "core/base/language.h"

namespace veltro::cli {
namespace {

// Whether arguments[i] is one of --item ID, --level full|medium|low and --sub.
enum class SelectionOption { NotOne, Taken, Wrong };

// Takes the selection option at arguments[i] into `selection`, moving i past its value.
SelectionOption TakeSelectionOption(const QStringList& arguments, int& i, TableSelection& selection) {
    const QString& argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--sub") {
        selection.SubItems = true;
        return SelectionOption::Taken;
    }
    if (argument == "--item") {
        bool ok = false;
        if (hasValue)
            selection.Item = arguments[++i].toInt(&ok);
        return ok ? SelectionOption::Taken : SelectionOption::Wrong;
    }
    if (argument == "--level") {
        const QString level = hasValue ? arguments[++i] : QString();
        if (level == "full")
            selection.Detail = DetailLevel::Full;
        else if (level == "medium")
            selection.Detail = DetailLevel::Medium;
        else if (level == "low")
            selection.Detail = DetailLevel::Low;
        else
            return SelectionOption::Wrong;
        return SelectionOption::Taken;
    }
    return SelectionOption::NotOne;
}

}  // namespace

bool ParseFileOptions(const QStringList& arguments, QString& file, TableSelection& selection, bool withLevel,
                      const ValuedOption& valued) {
    if (arguments.isEmpty())
        return false;
    file = arguments[0];
    for (int i = 1; i < arguments.size(); ++i) {
        if (withLevel || arguments[i] != "--level") {
            switch (TakeSelectionOption(arguments, i, selection)) {
                case SelectionOption::Taken:
                    continue;
                case SelectionOption::Wrong:
                    return false;
                case SelectionOption::NotOne:
                    break;
            }
        }
        if (i + 1 >= arguments.size() || !valued(arguments[i], arguments[i + 1]))
            return false;
        ++i;
    }
    return true;
}

TItemsData* SelectedItem(ItemTree& tree, const TableSelection& selection) {
    if (!selection.Item)
        return &tree.Root();
    for (TItemsData* node : tree.DepthFirst()) {
        if (!node->IsRoot() && node->Data.ID == *selection.Item)
            return node;
    }
    std::cerr << LangText("msgCliNoSuchItem_35") << " " << *selection.Item << "\n";
    return nullptr;
}

}  // namespace veltro::cli
