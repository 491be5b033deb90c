/*
 * Builds a heading row's path from the item's ancestor chain, collected upward from the parent and
 * escaped name by name; the root is never named.
 */
#include "core/results/table/item_path.h"

#include <vector>

namespace veltro {
namespace {

std::string Escaped(const std::string& name) {
    std::string text;
    text.reserve(name.size());
    for (const char c : name) {
        text += c;
        if (c == '#')
            text += '#';
    }
    return text;
}

}  // namespace

std::string ResultPath(const TItemsData& item) {
    // ancestors[0] is the parent, ancestors[1] the grandparent …, the last one the root.
    std::vector<const TItemsData*> ancestors;
    for (const TItemsData* node = item.Parent(); node != nullptr; node = node->Parent())
        ancestors.push_back(node);
    const int depth = static_cast<int>(ancestors.size());
    if (depth < 2)
        return {};
    // With six ancestors (parent first, root last) the path is the fifth ancestor, "...", the
    // grandparent and the parent: "T / ... / G / P"; with two, only the parent's name.
    const auto name = [&](int generationsUp) { return Escaped(ancestors[generationsUp - 1]->Data.Name); };
    std::string path;
    if (depth > 2)
        path += name(depth - 1);  // the ancestor at depth 1
    if (depth > 4)
        path += depth == 5 ? " / " + name(3) : std::string(" / ...");
    if (depth > 3)
        path += " / " + name(2);
    path += (path.empty() ? "" : " / ") + name(1);
    return path;
}

}  // namespace veltro
