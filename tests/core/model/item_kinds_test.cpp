#include "core/model/item_kinds.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltro {
namespace {

struct DropCase {
    int32_t dragged;
    int32_t target;
    bool allowed;
};

TEST(ItemKinds, AllowedParentFollowsTheKindsTable) {
    const DropCase cases[] = {
        {1, kRootType, true},    // objects hang under the root
        {30, kRootType, true},   // in both families
        {1, 1, false},           // an object never goes under another one
        {2, 1, true},            // Block under Object
        {2, 5, true},            // Block under Fuse
        {2, 11, false},          // Block under Floor
        {5, 1, false},           // Fuse needs a Block, Fuse or RCD
        {5, 6, true},            // Fuse under RCD
        {14, 33, true},          // Connection under an installation Circuit
        {14, 6, false},          // Connection under RCD
        {16, 17, true},          // Panel under String
        {22, 22, true},          // undefined items nest
        {22, 7, false},          // undefined item under Electrode
        {32, 33, true},          // Sub distribution board under Circuit
        {31, 30, true},          // Distribution board under installation Object
        {31, 1, false},          // families keep their own structure kinds
        {23, kRootType, false},  // a stored test needs a structure item
        {23, 23, false},         // stored tests do not nest
        {24, 18, false},         // unlisted codes are no parents
        {44, 1, false},          // four-level kinds stay where the download put them
        {45, kRootType, false},  // even under the root
        {99, 1, false},          // unlisted dragged kind
        {2, -1, false},          // codes outside the table's range
        {2, 64, false},          // beyond the parent set's bits
    };
    for (const DropCase& c : cases) {
        EXPECT_EQ(AllowedParent(c.dragged, c.target), c.allowed) << c.dragged << " under " << c.target;
    }
}

TEST(ItemKinds, StoredTestsGoUnderEveryStructureKindButTheFourLevelGroups) {
    std::vector<int32_t> structureKinds = {22};
    for (int32_t code = 1; code <= 17; ++code) {
        structureKinds.push_back(code);
    }
    for (int32_t code = 30; code <= 42; ++code) {
        structureKinds.push_back(code);
    }
    for (int32_t test : {kMeasurementType, kMeasurementWithCurveType}) {
        for (int32_t target : structureKinds) {
            EXPECT_TRUE(AllowedParent(test, target)) << test << " under " << target;
        }
        for (int32_t target = 44; target <= 47; ++target) {
            EXPECT_FALSE(AllowedParent(test, target)) << test << " under " << target;
        }
    }
}

TEST(ItemKinds, NothingGoesUnderOrMovesAsAFourLevelGroup) {
    for (const ItemKind& kind : ItemKinds()) {
        for (int32_t group = 44; group <= 47; ++group) {
            EXPECT_FALSE(AllowedParent(kind.Code, group)) << kind.Code << " under " << group;
            EXPECT_FALSE(AllowedParent(group, kind.Code)) << group << " under " << kind.Code;
        }
    }
}

TEST(ItemKinds, ItemTypeImage) {
    const std::pair<int32_t, int> cases[] = {
        {kRootType, -1}, {1, 9},   {13, 21}, {14, 71}, {22, 22}, {23, 23}, {24, 62}, {30, 9},  {32, 55},
        {42, 50},        {44, 85}, {47, 88}, {18, -1}, {25, -1}, {43, -1}, {48, -1}, {-1, -1}, {1000, -1},
    };
    for (auto [code, image] : cases) {
        EXPECT_EQ(ItemTypeImage(code), image) << code;
    }
}

TEST(ItemKinds, MeasurementKinds) {
    EXPECT_TRUE(IsMeasurementKind(23));
    EXPECT_TRUE(IsMeasurementKind(24));
    for (int32_t other : {kRootType, 1, 22, 25, 44}) {
        EXPECT_FALSE(IsMeasurementKind(other)) << other;
    }
}

}  // namespace
}  // namespace veltro
