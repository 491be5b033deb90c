/*
 * Checks ItemTree, a tree of TItemsData nodes under a root named at construction, mostly through
 * the fixture tree All(A(A1(A1a,A1b),A2),B(B1),C). Nodes keep a cached row and parent, and the
 * tree keeps a node count. After InsertChild, Move, Remove or CopySubtree, ExpectConsistent
 * compares these with a depth-first walk. SaveNumbering computes IDs with parent and
 * previous-sibling links without touching the tree, ApplyNumbering writes them, and MaxID only
 * grows. FitsLevelLimit stops a move from going deeper than level 10, and a long chain tests walks
 * and removal at great depth.
 */
#include "core/model/item_tree.h"

#include <gtest/gtest.h>

#include "core/structure/tree_outline.h"

namespace veltro {
namespace {

using testing::Outline;

// Every test item gets type 1 and, unless one is given, ID 0; the outlines show only the names.
TStructItemData Named(const std::string& name, int32_t id = 0) {
    TStructItemData data;
    data.Type = 1;
    data.Name = name;
    data.ID = id;
    return data;
}

// Every cached row and the node counter agree with the tree's real shape.
void ExpectConsistent(ItemTree& tree) {
    // The walk includes the root, as Count does, so the fixture gives 9 for its 8 named items.
    std::vector<TItemsData*> order = tree.DepthFirst();
    EXPECT_EQ(order.size(), tree.Count());
    for (TItemsData* node : order) {
        for (int row = 0; row < node->ChildCount(); ++row) {
            EXPECT_EQ(node->Child(row)->Row(), row) << node->Child(row)->Data.Name;
            EXPECT_EQ(node->Child(row)->Parent(), node);
        }
    }
}

// All(A(A1(A1a,A1b),A2),B(B1),C)
class ItemTreeTest : public ::testing::Test {
  protected:
    // Members initialise in declaration order, so each parent exists before its child is added;
    // the tests rely on these references staying usable while later children are added.
    ItemTree tree{"All"};
    TItemsData& a = tree.AddChild(tree.Root(), Named("A"));
    TItemsData& a1 = tree.AddChild(a, Named("A1"));
    TItemsData& a1a = tree.AddChild(a1, Named("A1a"));
    TItemsData& a1b = tree.AddChild(a1, Named("A1b"));
    TItemsData& a2 = tree.AddChild(a, Named("A2"));
    TItemsData& b = tree.AddChild(tree.Root(), Named("B"));
    TItemsData& b1 = tree.AddChild(b, Named("B1"));
    TItemsData& c = tree.AddChild(tree.Root(), Named("C"));
};

TEST_F(ItemTreeTest, RootIsTheUnsavedTopItem) {
    const TStructItemData& root = tree.Root().Data;
    EXPECT_EQ(root.Type, 0);
    EXPECT_EQ(root.Name, "All");
    EXPECT_EQ(root.ID, 0);
    EXPECT_EQ(root.PID, -1);
    EXPECT_EQ(root.BID, -1);
    EXPECT_TRUE(tree.Root().IsRoot());
    EXPECT_EQ(tree.Root().Level(), 0);
}

TEST_F(ItemTreeTest, ShapeQueries) {
    EXPECT_EQ(Outline(tree), "All(A(A1(A1a,A1b),A2),B(B1),C)");
    EXPECT_EQ(tree.Count(), 9u);
    EXPECT_EQ(a.Level(), 1);
    EXPECT_EQ(a1b.Level(), 3);
    EXPECT_EQ(a1b.Row(), 1);
    EXPECT_EQ(c.Row(), 2);
    // A row out of range on either side gives nullptr.
    EXPECT_EQ(tree.Root().Child(3), nullptr);
    EXPECT_EQ(tree.Root().Child(-1), nullptr);

    EXPECT_TRUE(a1b.IsInSubtreeOf(a));
    EXPECT_TRUE(a.IsInSubtreeOf(a));
    EXPECT_FALSE(a.IsInSubtreeOf(a1));
    EXPECT_FALSE(b1.IsInSubtreeOf(a));

    // Height counts edges down to the deepest descendant: A, A1, A1a gives 2, and a leaf gives 0.
    EXPECT_EQ(a.SubtreeHeight(), 2);
    EXPECT_EQ(b.SubtreeHeight(), 1);
    EXPECT_EQ(c.SubtreeHeight(), 0);
    EXPECT_EQ(tree.Root().SubtreeHeight(), 3);
}

TEST_F(ItemTreeTest, AbsoluteIndexIsTheDepthFirstPosition) {
    std::vector<TItemsData*> order = tree.DepthFirst();
    std::vector<std::string> names;
    for (std::size_t index = 0; index < order.size(); ++index) {
        names.push_back(order[index]->Data.Name);
        // The index is the node's pre-order position, with the root at 0 and children in row
        // order.
        EXPECT_EQ(tree.AbsoluteIndex(*order[index]), static_cast<int>(index));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"All", "A", "A1", "A1a", "A1b", "A2", "B", "B1", "C"}));
}

// After the move, numbering gives IDs 1 to 8 in depth-first order and the root keeps 0. PID is the
// parent's new ID, or −1 under the root, and BID is the previous sibling's ID, or −1 for a first
// child. C, now between A1a (3) and A1b, gets ID 4, PID 2 and BID 3.
TEST_F(ItemTreeTest, RenumberGivesDepthFirstIdsAndDerivedLinks) {
    tree.Move(c, a1, 1);  // All(A(A1(A1a,C,A1b),A2),B(B1))
    const auto linksNow = [&] {
        std::vector<ItemLinks> links;
        for (const TItemsData* node : tree.DepthFirst())
            links.push_back({node->Data.ID, node->Data.PID, node->Data.BID});
        return links;
    };
    const std::vector<ItemLinks> before = linksNow();
    const std::vector<ItemLinks> numbering = tree.SaveNumbering();
    // Computing the numbering leaves the tree as it is; applying it renumbers.
    EXPECT_EQ(linksNow(), before);
    tree.ApplyNumbering(numbering);

    struct Links {
        std::string name;
        int32_t id, pid, bid;
    };
    const Links expected[] = {
        {"A", 1, -1, -1}, {"A1", 2, 1, -1}, {"A1a", 3, 2, -1}, {"C", 4, 2, 3},
        {"A1b", 5, 2, 4}, {"A2", 6, 1, 2},  {"B", 7, -1, 1},   {"B1", 8, 7, -1},
    };
    std::vector<TItemsData*> order = tree.DepthFirst();
    ASSERT_EQ(order.size(), std::size(expected) + 1);
    EXPECT_EQ(tree.Root().Data.ID, 0);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const TStructItemData& data = order[i + 1]->Data;
        EXPECT_EQ(data.Name, expected[i].name);
        EXPECT_EQ(data.ID, expected[i].id) << data.Name;
        EXPECT_EQ(data.PID, expected[i].pid) << data.Name;
        EXPECT_EQ(data.BID, expected[i].bid) << data.Name;
    }
    EXPECT_EQ(tree.MaxID, 8);
}

TEST_F(ItemTreeTest, RenumberNeverLowersMaxId) {
    // MaxID stays at 500 although renumbering hands out only 1 to 8.
    tree.MaxID = 500;
    tree.ApplyNumbering(tree.SaveNumbering());
    EXPECT_EQ(tree.MaxID, 500);
    // A numbering of another tree is not applied.
    tree.ApplyNumbering({{700, -1, -1}});
    EXPECT_EQ(tree.MaxID, 500);
    EXPECT_EQ(tree.Root().Child(0)->Data.ID, 1);
    // NextID raises MaxID by one and returns the new value.
    EXPECT_EQ(tree.NextID(), 501);
    EXPECT_EQ(tree.MaxID, 501);
}

TEST_F(ItemTreeTest, InsertMoveAndRemoveKeepRowsAndCount) {
    tree.InsertChild(tree.Root(), 1, Named("N"));
    EXPECT_EQ(Outline(tree), "All(A(A1(A1a,A1b),A2),N,B(B1),C)");
    ExpectConsistent(tree);

    tree.Move(c, tree.Root(), 0);  // backwards among siblings
    EXPECT_EQ(Outline(tree), "All(C,A(A1(A1a,A1b),A2),N,B(B1))");
    ExpectConsistent(tree);

    // With C taken out, the root holds A, N and B, so row 3 is after B.
    tree.Move(c, tree.Root(), 3);  // forwards: row counted after leaving
    EXPECT_EQ(Outline(tree), "All(A(A1(A1a,A1b),A2),N,B(B1),C)");
    ExpectConsistent(tree);

    tree.Move(a1, b, 0);  // to another parent, with its children
    EXPECT_EQ(Outline(tree), "All(A(A2),N,B(A1(A1a,A1b),B1),C)");
    // A1 keeps its children, and B is on the same level as A, so A1b stays on level 3.
    EXPECT_EQ(a1b.Level(), 3);
    ExpectConsistent(tree);

    // Removing B takes its whole subtree, A1 and its children included: 10 nodes less 5 leave 5.
    tree.Remove(b);
    EXPECT_EQ(Outline(tree), "All(A(A2),N,C)");
    EXPECT_EQ(tree.Count(), 5u);
    ExpectConsistent(tree);

    tree.Remove(a2);
    EXPECT_EQ(Outline(tree), "All(A,N,C)");
    EXPECT_EQ(tree.Count(), 4u);
    ExpectConsistent(tree);
}

// A chain of items: the returned node sits at level `levels`.
TItemsData& Chain(ItemTree& tree, TItemsData& from, int levels) {
    TItemsData* node = &from;
    for (int i = 0; i < levels; ++i) {
        node = &tree.AddChild(*node, Named("L" + std::to_string(node->Level() + 1)));
    }
    return *node;
}

// A subtree moved under target puts its deepest item on level target + 1 + height, which may be at
// most 10: 7 + 1 + 2 = 10 fits, 8 + 1 + 2 = 11 does not.
TEST(ItemTreeLevels, FitsLevelLimitAtTheBoundary) {
    struct Case {
        int targetLevel;
        int movedHeight;
        bool fits;
    };
    const Case cases[] = {
        {7, 2, true},   // the deepest moved item lands on level 10
        {8, 2, false},  // … or on level 11
        {9, 0, true},  {10, 0, false}, {11, 0, false}, {0, 9, true}, {0, 10, false},
    };
    for (const Case& c : cases) {
        ItemTree tree("All");
        TItemsData& target = Chain(tree, tree.Root(), c.targetLevel);
        TItemsData& moved = tree.AddChild(tree.Root(), Named("moved"));
        Chain(tree, moved, c.movedHeight);
        ASSERT_EQ(moved.SubtreeHeight(), c.movedHeight);
        EXPECT_EQ(FitsLevelLimit(moved, target), c.fits) << c.targetLevel << " + " << c.movedHeight;
    }
}

// A straight chain of 100000 items: height, the depth-first walk, the absolute index and removal
// all have to handle a depth at which recursive walks could exhaust the stack.
TEST(ItemTreeLevels, DeepTreesAreWalkedAndFreedWithoutRecursion) {
    constexpr int kDepth = 100000;
    auto tree = std::make_unique<ItemTree>("All");
    TItemsData& top = tree->AddChild(tree->Root(), Named("top"));
    TItemsData* node = &top;
    for (int i = 1; i < kDepth; ++i) {
        node = &tree->AddChild(*node, Named("n"));
    }
    EXPECT_EQ(top.SubtreeHeight(), kDepth - 1);
    EXPECT_EQ(tree->DepthFirst().size(), static_cast<std::size_t>(kDepth) + 1);
    EXPECT_EQ(tree->AbsoluteIndex(*node), kDepth);
    tree->Remove(top);
    EXPECT_EQ(tree->Count(), 1u);
    tree.reset();
}

// The copy goes under E at row 0, ahead of E1, and keeps the source's data, A1's ID 42 included; 3
// nodes plus 5 copied make 8.
TEST_F(ItemTreeTest, CopySubtreeToAnotherTreeIsDeep) {
    a1a.Data.ResText = {"X#L1"};
    a1a.Data.FPString = {"F;51;0;"};
    a1.Data.ID = 42;

    ItemTree other("Other");
    TItemsData& existing = other.AddChild(other.Root(), Named("E"));
    other.AddChild(existing, Named("E1"));
    TItemsData& copy = CopySubtree(a, other, existing, 0);

    EXPECT_EQ(Outline(other), "Other(E(A(A1(A1a,A1b),A2),E1))");
    EXPECT_EQ(other.Count(), 8u);
    EXPECT_EQ(copy.Row(), 0);
    EXPECT_EQ(copy.Child(0)->Data.ID, 42);
    ExpectConsistent(other);

    // The copy owns its own lists: changing the source afterwards leaves it as it was.
    a1a.Data.ResText.push_back("changed");
    a1a.Data.FPString.clear();
    const TStructItemData& copied = copy.Child(0)->Child(0)->Data;
    EXPECT_EQ(copied.ResText, (std::vector<std::string>{"X#L1"}));
    EXPECT_EQ(copied.FPString, (std::vector<std::string>{"F;51;0;"}));

    // The source tree is untouched.
    EXPECT_EQ(Outline(tree), "All(A(A1(A1a,A1b),A2),B(B1),C)");
    EXPECT_EQ(tree.Count(), 9u);
}

// Copying A1 under C and then removing the original amounts to a move, so the count stays 9.
TEST_F(ItemTreeTest, CopySubtreeWithinOneTree) {
    CopySubtree(a1, tree, c, 0);
    tree.Remove(a1);
    EXPECT_EQ(Outline(tree), "All(A(A2),B(B1),C(A1(A1a,A1b)))");
    EXPECT_EQ(tree.Count(), 9u);
    ExpectConsistent(tree);
}

}  // namespace
}  // namespace veltro
