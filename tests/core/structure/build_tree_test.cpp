/*
 * Checks BuildTreeFromLinks, which rebuilds an item tree from flat records. Each record names its
 * parent by PID and its preceding sibling by BID. Results are checked against hand-made cases and
 * against LiteralBuild, a slow reference doing the same rebuild with linear searches over a forest
 * of nodes. Both builds are compared as text outlines of the form "Name(child,child)". Random
 * files with few distinct IDs force duplicates, self-parents, cycles and dangling links, and each
 * must give one outline from both builds.
 */
#include "core/structure/build_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>

#include "core/model/item_kinds.h"
#include "tree_outline.h"

namespace veltro {
namespace {

using testing::Outline;

const std::string kRootName = "All";
const std::string kPlaceholderName = "Unknown";

TStructItemData Item(const std::string& name, int32_t id, int32_t pid, int32_t bid, int32_t type = 1) {
    TStructItemData data;
    data.Name = name;
    data.ID = id;
    data.PID = pid;
    data.BID = bid;
    data.Type = type;
    return data;
}

// The rebuilding done literally, with linear searches over a forest, as a reference for the indexed one.
class LiteralBuild {
  public:
    std::string Run(const std::vector<TStructItemData>& items) {
        // The root stands first in tops_, so forest order always starts with it.
        RefNode* root = NewNode(Item(kRootName, 0, -1, -1, kRootType));
        tops_ = {root};
        for (const TStructItemData& item : items) {
            // Measurement kinds with neither ResText nor FPString are dropped before any linking,
            // so nothing can find them as a parent.
            if (!(IsMeasurementKind(item.Type) && item.ResText.empty() && item.FPString.empty())) {
                tops_.push_back(NewNode(item));
            }
        }
        // File order is snapshotted because Detach shrinks tops_ while the loop runs.
        const std::vector<RefNode*> fileOrder(tops_.begin() + 1, tops_.end());
        for (RefNode* item : fileOrder) {
            RefNode* target = root;
            // PID -1 puts the item straight under the root without a search.
            if (item->data.PID != -1) {
                target = nullptr;
                // The order is rebuilt for every item because earlier attachments change it. A
                // duplicate ID therefore resolves to whichever holder comes first depth-first at
                // that moment, not in file order.
                const std::vector<RefNode*> order = ForestOrder();
                // Index 1 skips the root, whose ID is 0, so PID 0 finds only a real item with ID
                // 0. The placeholder is excluded by identity for the same reason.
                for (std::size_t index = 1; index < order.size(); ++index) {
                    if (order[index] != placeholder_ && order[index]->data.ID == item->data.PID) {
                        target = order[index];
                        break;
                    }
                }
                // A parent cycle (the search finds the item or its own descendant) counts as not found.
                if (target == nullptr || IsInSubtree(target, item)) {
                    target = Placeholder(root);
                }
            }
            // An item may already carry children attached earlier; they move with it.
            Detach(item);
            item->parent = target;
            target->children.push_back(item);
        }
        // Every node now hangs under the root, so this one walk reaches all children lists.
        for (RefNode* node : ForestOrder()) {
            auto first = node->children.begin();
            if (node == root && placeholder_ != nullptr) {
                ++first;  // the placeholder stays in front, outside the chain order
            }
            ChainOrder(first, node->children.end());
        }
        return Outline(root);
    }

  private:
    struct RefNode {
        TStructItemData data;
        RefNode* parent = nullptr;
        std::vector<RefNode*> children;
    };

    // A deque never moves its existing elements when it grows at the end, so the raw RefNode
    // pointers held everywhere stay valid.
    RefNode* NewNode(const TStructItemData& data) { return &nodes_.emplace_back(RefNode{data, nullptr, {}}); }

    static void Walk(RefNode* node, std::vector<RefNode*>& order) {
        order.push_back(node);
        for (RefNode* child : node->children) {
            Walk(child, order);
        }
    }

    std::vector<RefNode*> ForestOrder() const {
        std::vector<RefNode*> order;
        for (RefNode* top : tops_) {
            Walk(top, order);
        }
        return order;
    }

    // True when top is node itself or one of its ancestors, found by walking the parent chain.
    static bool IsInSubtree(const RefNode* node, const RefNode* top) {
        for (; node != nullptr; node = node->parent) {
            if (node == top) {
                return true;
            }
        }
        return false;
    }

    void Detach(RefNode* node) {
        // A node without a parent is a top of the forest, so it is erased from tops_.
        auto& siblings = node->parent != nullptr ? node->parent->children : tops_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), node));
        node->parent = nullptr;
    }

    RefNode* Placeholder(RefNode* root) {
        // The placeholder is made only when some item's parent is missing, and at most once. It is
        // inserted at the root's front.
        if (placeholder_ == nullptr) {
            placeholder_ = NewNode(Item(kPlaceholderName, 0, -1, -1, kRootType));
            placeholder_->parent = root;
            root->children.insert(root->children.begin(), placeholder_);
        }
        return placeholder_;
    }

    // At each position, the first remaining node whose BID equals the ID chosen before it (-1 at
    // the start) is rotated forward, and the others keep their relative order. If nothing matches,
    // the node at that position stays and the key is unchanged. For example, c(3,BID 2), x(4,9),
    // a(1,-1), y(5,8), b(2,1) becomes a, b, c, then x and y in file order.
    static void ChainOrder(std::vector<RefNode*>::iterator begin, std::vector<RefNode*>::iterator end) {
        int32_t key = -1;
        for (auto j = begin; j != end; ++j) {
            for (auto q = j; q != end; ++q) {
                if ((*q)->data.BID == key) {
                    std::rotate(j, q, q + 1);
                    key = (*j)->data.ID;
                    break;
                }
            }
        }
    }

    static std::string Outline(const RefNode* node) {
        // Same outline format that the indexed build's result is compared in: the name, then any
        // children in parentheses, separated by commas.
        std::string text = node->data.Name;
        if (!node->children.empty()) {
            text += '(';
            for (std::size_t i = 0; i < node->children.size(); ++i) {
                text += (i > 0 ? "," : "") + Outline(node->children[i]);
            }
            text += ')';
        }
        return text;
    }

    std::deque<RefNode> nodes_;
    // Forest tops: the root, then every item not yet attached anywhere, in file order.
    std::vector<RefNode*> tops_;
    RefNode* placeholder_ = nullptr;
};

std::string Built(const std::vector<TStructItemData>& items) {
    // Uses the outline helper from tree_outline.h; the reference build must produce the same
    // string.
    return Outline(BuildTreeFromLinks(items, kRootName, kPlaceholderName));
}

struct LinkCase {
    const char* what;
    std::vector<TStructItemData> items;
    std::string expected;
};

TEST(BuildTreeFromLinks, HandMadeCases) {
    const LinkCase cases[] = {
        {"empty file", {}, "All"},
        {"all at level 1, ordered by their BID chain, broken links last in file order",
         {Item("c", 3, -1, 2), Item("x", 4, -1, 9), Item("a", 1, -1, -1), Item("y", 5, -1, 8),
          Item("b", 2, -1, 1)},
         "All(a,b,c,x,y)"},
        {"two items with the same PID and BID: the first takes the place",
         {Item("P", 1, -1, -1), Item("c1", 2, 1, -1), Item("c2", 3, 1, -1), Item("c3", 4, 1, 2)},
         "All(P(c1,c3,c2))"},
        {"parents later in the file",
         {Item("c", 3, 2, -1), Item("b", 2, 1, -1), Item("a", 1, -1, -1)},
         "All(a(b(c)))"},
        {"unknown parents are collected first under the placeholder, in chain order",
         {Item("a", 1, -1, -1), Item("lost2", 3, 8, 2), Item("lost", 2, 7, -1), Item("child", 4, 3, -1)},
         "All(Unknown(lost,lost2(child)),a)"},
        {"the placeholder stays first although it is made after the root's other children",
         {Item("b", 2, -1, 1), Item("a", 1, -1, -1), Item("lost", 3, 99, -1)},
         "All(Unknown(lost),a,b)"},
        {"of two items with one ID, the first in depth-first order wins, not the first in file order",
         {Item("Z", 5, 2, -1), Item("Y", 1, -1, -1), Item("X", 5, 1, -1), Item("P2", 2, -1, 1),
          Item("W", 7, 5, -1)},
         "All(Y(X(W)),P2(Z))"},
        {"items still at the top level count in file order, each with what hangs under it",
         {Item("A", 1, 3, -1), Item("B", 7, 1, -1), Item("Z", 1, -1, -1), Item("C", 3, -1, 1)},
         "All(Z(B),C(A))"},
        {"inside a tree that still stands at the top level, its depth-first order decides, not the file "
         "order",
         {Item("K1", 10, 3, -1), Item("K2", 11, 3, 10), Item("Y", 5, 11, -1), Item("X", 5, 10, -1),
          Item("W", 7, 5, -1), Item("C", 3, -1, -1)},
         "All(C(K1(X(W)),K2(Y)))"},
        {"an item that names itself as parent",
         {Item("a", 1, -1, -1), Item("self", 2, 2, -1)},
         "All(Unknown(self),a)"},
        {"a parent cycle ends under the placeholder",
         {Item("a", 1, 2, -1), Item("b", 2, 1, -1)},
         "All(Unknown(b(a)))"},
        {"the placeholder's ID 0 is never found; an item with ID 0 is",
         {Item("lost", 5, 77, -1), Item("zero", 0, -1, -1), Item("z1", 6, 0, -1)},
         "All(Unknown(lost),zero(z1))"},
    };
    // Each case runs through both builds. In the cycle case, a finds b at the top level and goes
    // under it. b then finds a, but a now lies in b's subtree, so b goes to the placeholder with a
    // beneath it.
    for (const LinkCase& c : cases) {
        EXPECT_EQ(Built(c.items), c.expected) << c.what;
        EXPECT_EQ(LiteralBuild().Run(c.items), c.expected) << c.what << " (reference)";
    }
}

TEST(BuildTreeFromLinks, PlaceholderRecord) {
    ItemTree tree =
        BuildTreeFromLinks({Item("a", 1, -1, -1), Item("lost", 2, 9, -1)}, kRootName, kPlaceholderName);
    // Child 0 is the placeholder, since it always stays in front of the root's other children.
    const TStructItemData& placeholder = tree.Root().Child(0)->Data;
    EXPECT_EQ(placeholder.Name, kPlaceholderName);
    EXPECT_EQ(placeholder.Type, kRootType);
    EXPECT_EQ(ItemTypeImage(placeholder.Type), -1);
    EXPECT_EQ(placeholder.ID, 0);
    EXPECT_EQ(placeholder.PID, -1);
    EXPECT_EQ(placeholder.BID, -1);
    EXPECT_EQ(tree.Root().Data.Name, kRootName);
}

TEST(BuildTreeFromLinks, EmptyStoredTestsAreDroppedBeforeLinking) {
    TStructItemData withLines = Item("lines", 3, 1, -1, kMeasurementType);
    withLines.ResText = {"X#L1#S1"};
    TStructItemData withRecords = Item("records", 4, 1, 3, kMeasurementWithCurveType);
    withRecords.FPString = {"F;51;0;"};
    withRecords.ProtVer = 2;
    const std::vector<TStructItemData> items = {
        Item("obj", 1, -1, -1),
        Item("empty", 2, 1, -1, kMeasurementType),
        withLines,
        withRecords,
        Item("empty curve", 5, 1, 4, kMeasurementWithCurveType),
        Item("under empty", 6, 2, -1),  // its parent was dropped
        Item("plain", 7, 1, 4),         // structure items stay even without lines
    };
    ItemTree tree = BuildTreeFromLinks(items, kRootName, kPlaceholderName);
    // "empty" and "empty curve" are dropped, so "under empty" loses its parent and goes to the
    // placeholder. The others order by BID as lines (-1), records (3), plain (4).
    ASSERT_EQ(Outline(tree), "All(Unknown(under empty),obj(lines,records,plain))");

    // The records travel whole.
    const TItemsData& obj = *tree.Root().Child(1);
    EXPECT_EQ(obj.Child(0)->Data.ResText, withLines.ResText);
    EXPECT_EQ(obj.Child(1)->Data.FPString, withRecords.FPString);
    EXPECT_EQ(obj.Child(1)->Data.ProtVer, 2);
    EXPECT_EQ(obj.Child(1)->Data.Type, kMeasurementWithCurveType);
}

TEST(BuildTreeFromLinks, MaxIdIsTheItemCount) {
    // IDs from a download may be far above the count.
    ItemTree plain = BuildTreeFromLinks({Item("a", 100, -1, -1), Item("b", 200, 100, -1)}, kRootName, "?");
    // MaxID counts items, not ID values: two items give 2 even with IDs 100 and 200, while Count
    // also includes the root.
    EXPECT_EQ(plain.MaxID, 2);
    EXPECT_EQ(plain.Count(), 3u);
    // The placeholder counts as an item.
    ItemTree withPlaceholder = BuildTreeFromLinks({Item("a", 100, 5, -1)}, kRootName, "?");
    // One item plus the placeholder gives 2; an empty file gives 0.
    EXPECT_EQ(withPlaceholder.MaxID, 2);
    EXPECT_EQ(BuildTreeFromLinks({}, kRootName, "?").MaxID, 0);
}

// Random small files with few distinct IDs, so that duplicate IDs, self-parents, cycles and dangling PIDs
// and BIDs are common.
std::vector<TStructItemData> RandomItems(std::mt19937& random, int maxCount, int idRange, int rootOdds) {
    auto pick = [&random](int range) {
        // pick(range) returns a value in [0, range); range must be positive.
        return static_cast<int32_t>(random() % static_cast<unsigned>(range));
    };
    // The count itself ranges over 0..maxCount, so empty files occur too.
    std::vector<TStructItemData> items(static_cast<std::size_t>(pick(maxCount + 1)));
    for (std::size_t i = 0; i < items.size(); ++i) {
        TStructItemData& item = items[i];
        item.Name = "#" + std::to_string(i);
        item.ID = pick(idRange);
        // -1 one time in rootOdds, otherwise any ID or one that exists nowhere.
        item.PID = pick(rootOdds) == 0 ? -1 : pick(idRange + 2);
        // The range idRange + 2 gives PIDs and BIDs two values that no item holds.
        item.BID = pick(4) == 0 ? -1 : pick(idRange + 2);
        // About one item in five is a measurement. Each such item gets ResText half the time and
        // FPString a third of the time, so some are dropped and some kept.
        if (pick(5) == 0) {
            item.Type = pick(2) == 0 ? kMeasurementType : kMeasurementWithCurveType;
            if (pick(2) == 0) {
                item.ResText = {"X"};
            }
            if (pick(3) == 0) {
                item.FPString = {"F;1;"};
            }
        } else {
            item.Type = 1;
        }
    }
    return items;
}

TEST(BuildTreeFromLinks, MatchesTheLiteralRebuildingOnRandomFiles) {
    struct Batch {
        int maxCount;
        int idRange;
        int rootOdds;  // one PID in rootOdds is -1
        unsigned seeds;
    };
    const Batch batches[] = {{8, 3, 4, 200},    {14, 6, 4, 200},   {14, 6, 20, 200},
                             {40, 12, 20, 100}, {150, 150, 8, 30}, {150, 30, 40, 30}};
    for (const Batch& batch : batches) {
        for (unsigned seed = 1; seed <= batch.seeds; ++seed) {
            // The batch's maxCount and rootOdds are mixed into the seed, so batches with different
            // values explore different files for the same seed numbers.
            std::mt19937 random(seed * 7919u + static_cast<unsigned>(batch.maxCount * batch.rootOdds));
            const auto items = RandomItems(random, batch.maxCount, batch.idRange, batch.rootOdds);
            // ASSERT stops at the first mismatch, and the message gives the batch values and seed
            // needed to reproduce it.
            ASSERT_EQ(Built(items), LiteralBuild().Run(items))
                << "count " << batch.maxCount << ", IDs " << batch.idRange << ", root odds " << batch.rootOdds
                << ", seed " << seed;
        }
    }
}

}  // namespace
}  // namespace veltro
