#include "core/structure/build_tree.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/model/item_kinds.h"
#include "core/structure/parent_search.h"

namespace veltro {

namespace {

// Children of every node, in the order they were moved there; the placeholder is left out of the root's.
struct ChildLists {
    std::vector<int> Start;  // children of node v: Nodes[Start[v] … Start[v + 1])
    std::vector<int> Nodes;
};

ChildLists CollectChildren(const ParentPlacement& placement) {
    const std::size_t items = placement.Parent.size();
    ChildLists lists;
    lists.Start.assign(items + 3, 0);
    for (int parent : placement.Parent) {
        ++lists.Start[static_cast<std::size_t>(parent) + 1];
    }
    for (std::size_t node = 1; node < lists.Start.size(); ++node) {
        lists.Start[node] += lists.Start[node - 1];
    }
    lists.Nodes.resize(items);
    for (std::size_t item = 0; item < items; ++item) {
        const auto parent = static_cast<std::size_t>(placement.Parent[item]);
        lists.Nodes[static_cast<std::size_t>(lists.Start[parent] + placement.ChildIndex[item])] =
            static_cast<int>(item);
    }
    return lists;
}

// Puts one parent's children in chain order. Children not yet chained always keep their order among
// themselves, so "the first child from position j on whose BID is the key" is the first unchained child, in
// the original order, with that BID: children sorted by BID (stably) and consumed from the front of each run.
class ChainOrder {
  public:
    explicit ChainOrder(const std::vector<TStructItemData>& items)
        : items_(items), chained_(items.size(), false) {}

    void Apply(int* children, std::size_t count) {
        if (count < 2) {
            return;
        }
        byBid_.assign(children, children + count);
        auto lowerBid = [this](int a, int b) { return Bid(a) < Bid(b); };
        // Children of a saved project come in chain order with rising IDs, so usually sorted already.
        if (!std::is_sorted(byBid_.begin(), byBid_.end(), lowerBid)) {
            std::stable_sort(byBid_.begin(), byBid_.end(), lowerBid);
        }
        // next_[k]: the first child of byBid_'s run starting at k that is not chained yet.
        next_.assign(count, 0);
        for (std::size_t k = 0; k < count; ++k) {
            next_[k] = k;
        }
        ordered_.clear();
        int32_t key = -1;
        for (;;) {
            auto run = std::lower_bound(byBid_.begin(), byBid_.end(), key,
                                        [this](int child, int32_t bid) { return Bid(child) < bid; });
            if (run == byBid_.end() || Bid(*run) != key) {
                break;
            }
            const auto runStart = static_cast<std::size_t>(run - byBid_.begin());
            const std::size_t at = next_[runStart];
            if (at == count || Bid(byBid_[at]) != key) {
                break;
            }
            next_[runStart] = at + 1;
            const int child = byBid_[at];
            chained_[static_cast<std::size_t>(child)] = true;
            ordered_.push_back(child);
            key = items_[static_cast<std::size_t>(child)].ID;
        }
        for (std::size_t k = 0; k < count; ++k) {
            if (!chained_[static_cast<std::size_t>(children[k])]) {
                ordered_.push_back(children[k]);
            }
        }
        std::copy(ordered_.begin(), ordered_.end(), children);
    }

  private:
    int32_t Bid(int item) const { return items_[static_cast<std::size_t>(item)].BID; }

    const std::vector<TStructItemData>& items_;
    std::vector<bool> chained_;
    std::vector<int> byBid_;
    std::vector<std::size_t> next_;
    std::vector<int> ordered_;
};

TStructItemData PlaceholderRecord(const std::string& name) {
    // ID 0 with no links: the placeholder is never found as anybody's parent by ID.
    TStructItemData placeholder;
    placeholder.Type = kRootType;
    placeholder.Name = name;
    placeholder.ID = 0;
    placeholder.PID = -1;
    placeholder.BID = -1;
    return placeholder;
}

}  // namespace

ItemTree BuildTreeFromLinks(std::vector<TStructItemData> items, const std::string& rootName,
                            const std::string& placeholderName) {
    // An empty stored test (no display line, no result record) carries nothing worth keeping.
    std::erase_if(items, [](const TStructItemData& item) {
        return IsMeasurementKind(item.Type) && item.ResText.empty() && item.FPString.empty();
    });

    const ParentPlacement placement = PlaceUnderParents(items);
    ChildLists children = CollectChildren(placement);
    ChainOrder chain(items);
    for (std::size_t node = 0; node + 1 < children.Start.size(); ++node) {
        const auto begin = static_cast<std::size_t>(children.Start[node]);
        const auto end = static_cast<std::size_t>(children.Start[node + 1]);
        chain.Apply(children.Nodes.data() + begin, end - begin);
    }

    ItemTree tree(rootName);
    std::vector<std::pair<int, TItemsData*>> pending;
    if (placement.HasPlaceholder) {
        // The placeholder stays first under the root, outside the root's chain order.
        pending.emplace_back(placement.PlaceholderNode(),
                             &tree.AddChild(tree.Root(), PlaceholderRecord(placeholderName)));
    }
    pending.emplace_back(placement.RootNode(), &tree.Root());
    while (!pending.empty()) {
        auto [node, treeNode] = pending.back();
        pending.pop_back();
        const auto n = static_cast<std::size_t>(node);
        for (int k = children.Start[n]; k < children.Start[n + 1]; ++k) {
            const int child = children.Nodes[static_cast<std::size_t>(k)];
            pending.emplace_back(
                child, &tree.AddChild(*treeNode, std::move(items[static_cast<std::size_t>(child)])));
        }
    }
    tree.MaxID = static_cast<int32_t>(tree.Count()) - 1;
    return tree;
}

}  // namespace veltro
