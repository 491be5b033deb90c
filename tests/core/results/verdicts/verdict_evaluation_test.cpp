/*
 * Tests how item verdicts are derived. A measurement item's verdict comes from its stored verdict
 * and its records taken in order; group verdicts roll up through an ItemTree depending on the
 * group type; and verdicts are also set while the records are decoded. Fixed record texts supply
 * each outcome, and small trees are built with AddChild before EvaluateVerdicts runs over the
 * whole tree.
 */
#include "core/results/verdicts/verdict_evaluation.h"

#include <gtest/gtest.h>

#include "core/results/item_results.h"

namespace veltro {
namespace {

constexpr const char* kPassed = "F;51;0;0;1;0;230;-;-;50.0;";
constexpr const char* kFailed = "F;51;0;2;1;0;253;-;-;50.0;";
constexpr const char* kNotEvaluated = "F;51;0;1;1;0;231;-;-;50.0;";
constexpr const char* kHighVoltage = "F;201;0;0;1000;50;10:15:00;12.03.2026;";
constexpr const char* kTouchVoltage = "F;33;0;2;50;12;0.3;1;";  // takes no part in the verdict

// Type 23 marks a measurement item. The default stored value 5 leaves the records to decide, while
// 0 forces passed and 1 or 2 force failed, as the cases below show.
TStructItemData Measurement(std::vector<std::string> records, uint8_t stored = 5) {
    TStructItemData item;
    item.Type = 23;
    item.FPString = std::move(records);
    item.StoredVerdict = stored;
    return item;
}

// A failure stays once seen, not evaluated after passed gives incomplete, an unreadable or unknown
// code makes the whole item unreadable, and high voltage alone gives no results.
TEST(MeasurementVerdict, RecordsInOrder) {
    const struct {
        const char* name;
        TStructItemData item;
        uint8_t verdict;
    } cases[] = {
        {"passed", Measurement({kPassed}), kItemPassed},
        {"failed then passed", Measurement({kFailed, kPassed}), kItemFailed},
        {"passed then not evaluated", Measurement({kPassed, kNotEvaluated}), kItemIncomplete},
        {"stored passed wins over a failed record", Measurement({kFailed}, 0), kItemPassed},
        {"stored failed", Measurement({kPassed}, 1), kItemFailed},
        {"stored failed, second kind, counts as failed", Measurement({kPassed}, 2), kItemFailed},
        {"high voltage only", Measurement({kHighVoltage}), kItemNoResults},
        {"record without its own verdict part", Measurement({kTouchVoltage}), kItemPassed},
        {"unreadable code", Measurement({kPassed, "F;x;0;0;"}), kItemUnreadable},
        {"unknown code", Measurement({"F;999;0;0;"}), kItemUnreadable},
        {"no records keeps the start value", Measurement({}), kItemPassed},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EvaluateMeasurementItem(c.item, ""), c.verdict) << c.name;
}

// Builds: root / board (31) with a passed measurement and two sub-boards (32)
// holding the given measurements.
ItemTree Installation(const char* firstSubBoard, const char* secondSubBoard) {
    // The tree is returned by value, and the item references taken while building it are not used
    // after the return.
    ItemTree tree("All");
    TStructItemData object;
    object.Type = 30;
    TItemsData& site = tree.AddChild(tree.Root(), object);
    TStructItemData boardData;
    boardData.Type = 31;
    TItemsData& board = tree.AddChild(site, boardData);
    tree.AddChild(board, Measurement({kPassed}));
    for (const char* record : {firstSubBoard, secondSubBoard}) {
        TStructItemData subData;
        subData.Type = 32;
        TItemsData& sub = tree.AddChild(board, subData);
        tree.AddChild(sub, Measurement({record}));
    }
    return tree;
}

TEST(RollUp, FailedSubGroupWinsOverIncompleteInAnyOrder) {
    for (const auto& [first, second] :
         {std::pair{kNotEvaluated, kFailed}, std::pair{kFailed, kNotEvaluated}}) {
        ItemTree tree = Installation(first, second);
        EvaluateVerdicts(tree, "");
        // The path goes root, then the object (type 30), then the board.
        const TItemsData& board = *tree.Root().Child(0)->Child(0);
        EXPECT_EQ(board.Data.ItemVerdict, kItemFailed);
        // Child 0 of the board is its own passed measurement, so child 1 is the first sub-board.
        EXPECT_EQ(board.Child(1)->Data.ItemVerdict, first == kFailed ? kItemFailed : kItemIncomplete);
        // The object has no measurements of its own: it stays without a verdict.
        EXPECT_EQ(tree.Root().Child(0)->Data.ItemVerdict, kItemNoResults);
    }
}

// A type 33 group takes failed over not evaluated and high voltage, and with only high voltage it
// has no results.
TEST(RollUp, MeasurementChildrenOfAGroup) {
    ItemTree tree("All");
    TStructItemData group;
    group.Type = 33;
    TItemsData& circuit = tree.AddChild(tree.Root(), group);
    tree.AddChild(circuit, Measurement({kHighVoltage}));
    tree.AddChild(circuit, Measurement({kNotEvaluated}));
    tree.AddChild(circuit, Measurement({kFailed}));
    TItemsData& onlyHighVoltage = tree.AddChild(tree.Root(), group);
    tree.AddChild(onlyHighVoltage, Measurement({kHighVoltage}));
    TItemsData& passed = tree.AddChild(tree.Root(), group);
    tree.AddChild(passed, Measurement({kPassed}));
    EvaluateVerdicts(tree, "");
    EXPECT_EQ(circuit.Data.ItemVerdict, kItemFailed);
    EXPECT_EQ(onlyHighVoltage.Data.ItemVerdict, kItemNoResults);
    EXPECT_EQ(passed.Data.ItemVerdict, kItemPassed);
}

TEST(RollUp, ClassicBoardsDoNotTakeOverSubGroups) {
    // Types 1 to 4 are not rolled up from their sub-groups.
    ItemTree tree("All");
    TStructItemData block;
    block.Type = 2;
    TItemsData& outer = tree.AddChild(tree.Root(), block);
    tree.AddChild(outer, Measurement({kPassed}));
    TStructItemData fuse;
    fuse.Type = 5;
    TItemsData& inner = tree.AddChild(outer, fuse);
    tree.AddChild(inner, Measurement({kFailed}));
    EvaluateVerdicts(tree, "");
    EXPECT_EQ(inner.Data.ItemVerdict, kItemFailed);
    // The failed fuse below does not reach the type 2 block, which keeps its own passed
    // measurement.
    EXPECT_EQ(outer.Data.ItemVerdict, kItemPassed);
}

// Reading a project decodes each record once: the same decoding gives the
// measurement item its verdict.
TEST(MeasurementVerdict, SetWhileTheRecordsAreDecodedOnReading) {
    // One scratch buffer is reused across every decode in this test.
    TResultsData scratch;
    TStructItemData failed = Measurement({kPassed, kFailed, kNotEvaluated});
    // The return value is true only when an unknown function was met, as the unknown case shows.
    EXPECT_FALSE(DecodeItemRecords(failed, {}, scratch));
    EXPECT_EQ(failed.ItemVerdict, kItemFailed);
    TStructItemData unknown = Measurement({"F;999;0;0;"});
    EXPECT_TRUE(DecodeItemRecords(unknown, {}, scratch));
    EXPECT_EQ(unknown.ItemVerdict, kItemUnreadable);
    TStructItemData group;
    group.Type = 33;
    group.ItemVerdict = kItemNoResults;
    group.FPString = {kFailed};  // only stored tests carry records; a group's verdict comes from the roll-up
    // The return value is ignored here; only the unchanged verdict matters.
    DecodeItemRecords(group, {}, scratch);
    EXPECT_EQ(group.ItemVerdict, kItemNoResults);
}

}  // namespace
}  // namespace veltro
