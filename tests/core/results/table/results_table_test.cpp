// Numbering, colour marks, row lines, paths and copying of the results table.
#include "core/results/table/results_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/results/table/item_path.h"
#include "core/results/verdicts/verdict_evaluation.h"
#include "support/marked_language.h"

namespace veltro {
namespace {

using Lines = std::vector<std::string>;

// The item type that the tables in these tests treat as a measurement item.
constexpr int kMeasurement = 23;

TStructItemData Item(int type, std::string name, Lines display = {}) {
    // ResultCount counts the lines holding "#L1", one per measurement heading; the bool result
    // adds as 0 or 1.
    TStructItemData data;
    data.Type = type;
    data.Name = std::move(name);
    data.ResText = std::move(display);
    data.ResultCount = 0;
    for (const std::string& line : data.ResText)
        data.ResultCount += line.find("#L1") != std::string::npos;
    return data;
}

// One measurement with a heading, a value and a setting.
Lines Measurement(const std::string& name) {
    // Three lines at levels 1 to 3; only the first holds "#L1", so each call adds one to
    // ResultCount.
    return {"X#PR#L1" + name, "X#PR#L2R: 1.5 Ohm", "X#PR#L3Limit: 2 Ohm"};
}

Lines Concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

class ResultsTableTest : public ::testing::Test {
  protected:
    // Installed for the life of each test, it provides the texts the table lines resolve.
    testing::MarkedLanguage language;
    ItemTree tree{"All"};
    ResultsTable table;
};

// A building with a measurement of its own, a room with two measurements and a board with one.
struct Site {
    // AddChild returns references that are kept here while later children are added, so they must
    // stay valid as the tree grows.
    explicit Site(ItemTree& tree)
        : building(tree.AddChild(tree.Root(), Item(2, "House"))),
          own(tree.AddChild(building, Item(kMeasurement, "Main", Measurement("Insulation")))),
          room(tree.AddChild(building, Item(5, "Kitchen"))),
          first(tree.AddChild(
              room, Item(kMeasurement, "Socket 1",
                         Concat({{"X#PD12.03.2026  10:15"}, Measurement("Loop"), Measurement("RCD")})))),
          second(tree.AddChild(room, Item(kMeasurement, "Socket 2"))),
          board(tree.AddChild(building, Item(6, "Board"))),
          third(tree.AddChild(board, Item(kMeasurement, "Feed", Measurement("Line")))) {}
    // Members initialise in declaration order, and the initialisers of own, room, board and the
    // rest read building, room or board, so this order must stay as it is.
    TItemsData &building, &own, &room, &first, &second, &board, &third;
};

TEST_F(ResultsTableTest, NumbersDirectChildrenAndWithSubItemsEveryGroupDepthFirst) {
    Site site(tree);
    table.Refresh(&site.building, DetailLevel::Full, false);
    EXPECT_EQ(table.Items(), (std::vector<TItemsData*>{&site.own}));
    // Without sub-items only direct measurement children count: row 0 is the heading, row 1 is
    // own's heading and row 2 its one measurement.
    EXPECT_EQ(table.RowCount(), 3);  // heading row, the item's heading row, one measurement

    table.Refresh(&site.building, DetailLevel::Full, true);
    EXPECT_EQ(table.Items(), (std::vector<TItemsData*>{&site.own, &site.first, &site.second, &site.third}));
    // An item takes its heading row and one row per measurement; one without measurements only the heading.
    EXPECT_EQ(table.FirstRowOf(site.own), 1);
    // own takes rows 1 and 2. first takes 3 to 5: its date line is no measurement, and Loop and
    // RCD add one row each. second has only its heading at 6, and third takes 7 and 8, for 9 rows
    // in all.
    EXPECT_EQ(table.FirstRowOf(site.first), 3);
    EXPECT_EQ(table.FirstRowOf(site.second), 6);
    EXPECT_EQ(table.FirstRowOf(site.third), 7);
    EXPECT_EQ(table.RowCount(), 9);
    EXPECT_EQ(table.KindOfRow(0), TableRowKind::Heading);
    EXPECT_EQ(table.KindOfRow(6), TableRowKind::ItemHeading);
    EXPECT_EQ(table.KindOfRow(5), TableRowKind::Measurement);
    EXPECT_EQ(table.ItemOfRow(5), &site.first);

    // A measurement item selected alone; a new refresh clears the rows of items no longer shown.
    table.Refresh(&site.first, DetailLevel::Medium, true);
    EXPECT_EQ(table.Items(), (std::vector<TItemsData*>{&site.first}));
    // An item that is not shown reports 0.
    EXPECT_EQ(table.FirstRowOf(site.third), 0);
}

TEST_F(ResultsTableTest, WithoutMeasurementItemsTheTableHasOneEmptyRow) {
    TItemsData& empty = tree.AddChild(tree.Root(), Item(5, "Cellar"));
    for (TItemsData* selected : {&empty, static_cast<TItemsData*>(nullptr)}) {
        table.Refresh(selected, DetailLevel::Full, true);
        // With an empty item or no selection at all, there is just the heading row and one Empty
        // row that has no lines.
        EXPECT_EQ(table.RowCount(), 2);
        EXPECT_EQ(table.KindOfRow(1), TableRowKind::Empty);
        EXPECT_TRUE(table.LinesOfRow(1).empty());
    }
}

TEST_F(ResultsTableTest, ColourMarksOrangeForTheBuildingAndYellowForTheRoomsBelowIt) {
    Site site(tree);
    // A second building whose measurements are all in rooms: its first room takes the orange mark.
    TItemsData& annex = tree.AddChild(tree.Root(), Item(3, "Annex"));
    TItemsData& hall = tree.AddChild(annex, Item(7, "Hall"));
    TItemsData& lamp = tree.AddChild(hall, Item(kMeasurement, "Lamp", Measurement("Loop")));
    TItemsData& store = tree.AddChild(annex, Item(8, "Store"));
    TItemsData& fan = tree.AddChild(store, Item(kMeasurement, "Fan", Measurement("Loop")));
    table.Refresh(&tree.Root(), DetailLevel::Full, true);

    struct Expected {
        const TItemsData& Item;
        char Colour;
    };
    for (const Expected& e : {Expected{site.own, '2'}, Expected{site.first, '3'}, Expected{site.second, '4'},
                              Expected{site.third, '3'}, Expected{lamp, '2'}, Expected{fan, '3'}}) {
        // The first line of an item's heading row is its colour mark. In the expectations, items
        // after the orange one alternate 3, 4, 3 across rooms and boards.
        EXPECT_EQ(table.LinesOfRow(table.FirstRowOf(e.Item)).front(), std::string("X#PC") + e.Colour)
            << e.Item.Data.Name;
    }
}

TEST_F(ResultsTableTest, HeadingRowShowsNumberPathParentVerdictAndDate) {
    Site site(tree);
    table.Refresh(&site.building, DetailLevel::Full, true);
    // The verdict is changed after Refresh and still shows, so LinesOfRow reads the parent's
    // verdict each time it is called.
    site.room.Data.ItemVerdict = kItemFailed;
    EXPECT_EQ(table.LinesOfRow(3),
              (Lines{"X#PC3", "X#PS2", "X#PVHouse / Kitchen#Cb#ART20", "X#PD12.03.2026  10:15"}));
    site.room.Data.ItemVerdict = kItemIncomplete;
    EXPECT_EQ(table.LinesOfRow(6)[2], "X#PVHouse / Kitchen#Cb#ART22");
    site.room.Data.ItemVerdict = kItemPassed;
    EXPECT_EQ(table.LinesOfRow(6)[2], "X#PVHouse / Kitchen#Cb#ART23");
    site.room.Data.ItemVerdict = kItemNoResults;
    // With no results, nothing follows the alignment mark.
    EXPECT_EQ(table.LinesOfRow(6)[2], "X#PVHouse / Kitchen#Cb#AR");
}

TEST_F(ResultsTableTest, MeasurementRowsTakeTheirGroupOfLinesAndAlternateTheirColour) {
    TItemsData& room = tree.AddChild(tree.Root(), Item(5, "Room"));
    const Lines harmonics = {"X#PR#L1Harmonics", "X#PR#L2THD: 3%", "X#PU1;2;3;4;5;6;7;8;9;10;11;12;",
                             "X#PI1;2;3;4;5;6;7;8;9;10;11;12;"};
    tree.AddChild(
        room, Item(kMeasurement, "Meter",
                   Concat({{"X#PD01.02.2026  08:00"}, Measurement("Loop"), harmonics, Measurement("RCD")})));
    // Without sub-items, room's one child gives rows 1 (heading), 2 (Loop), 3 (harmonics) and 4
    // (RCD).
    table.Refresh(&room, DetailLevel::Full, false);
    EXPECT_EQ(table.LinesOfRow(2), Concat({{"X#PC1"}, Measurement("Loop")}));
    // Measurement rows alternate their mark between 1 and 0 in order.
    EXPECT_EQ(table.LinesOfRow(3), Concat({{"X#PC0"}, harmonics}));
    EXPECT_EQ(table.LinesOfRow(4), Concat({{"X#PC1"}, Measurement("RCD")}));
    // The bars show only in Full.
    table.Refresh(&room, DetailLevel::Medium, false);
    // Medium drops the "#PU" and "#PI" bar lines and keeps the heading and the value.
    EXPECT_EQ(table.LinesOfRow(3), (Lines{"X#PC0", "X#PR#L1Harmonics", "X#PR#L2THD: 3%"}));
}

TEST_F(ResultsTableTest, LowGivesEachItemOneRowWithAllItsMeasurements) {
    TItemsData& room = tree.AddChild(tree.Root(), Item(5, "Room"));
    const Lines lines = Concat({{"X#PD01.02.2026  08:00"},
                                Measurement("Loop"),
                                Measurement("RCD"),
                                Measurement("Insulation"),
                                {"X#PM2;1;2;3;4;"}});
    tree.AddChild(room, Item(kMeasurement, "Socket", lines));
    tree.AddChild(room, Item(kMeasurement, "Empty"));
    table.Refresh(&room, DetailLevel::Low, false);
    // The heading, Socket's heading and single measurement row, and Empty's heading alone.
    EXPECT_EQ(table.RowCount(), 1 + 2 + 1);
    // The date line and the "#PM" line do not appear in the measurement row.
    EXPECT_EQ(table.LinesOfRow(2),
              Concat({{"X#PC1"}, Measurement("Loop"), Measurement("RCD"), Measurement("Insulation")}));
    EXPECT_EQ(table.KindOfRow(3), TableRowKind::ItemHeading);
}

TEST_F(ResultsTableTest, PathNamesTheAncestorsByDepth) {
    TItemsData* node = &tree.Root();
    std::vector<TItemsData*> chain;
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
        // Type 22 is used only to build a chain of plain named ancestors.
        node = &tree.AddChild(*node, Item(22, name));
        chain.push_back(node);
    }
    const std::vector<std::string> expected = {
        "",                 // depth 1
        "A",                // depth 2: the parent alone
        "A / B",            // depth 3
        "A / B / C",        // depth 4
        "A / B / C / D",    // depth 5: with the great-grandparent
        "A / ... / D / E",  // depth 6
    };
    for (std::size_t depth = 0; depth < chain.size(); ++depth)
        EXPECT_EQ(ResultPath(*chain[depth]), expected[depth]) << "depth " << depth + 1;
    chain[0]->Data.Name = "Lab #1";
    // A '#' in a name comes out doubled in the path.
    EXPECT_EQ(ResultPath(*chain[2]), "Lab ##1 / B");
}

TEST_F(ResultsTableTest, CopyingTwoRowsByTwoColumnsGivesTwoLinesOfTwoCells) {
    TItemsData& room = tree.AddChild(tree.Root(), Item(5, "Room"));
    tree.AddChild(room, Item(kMeasurement, "Socket", Measurement("Loop")));
    tree.AddChild(room, Item(kMeasurement, "Lamp", Measurement("RCD")));
    table.Refresh(&room, DetailLevel::Low, false);
    // In Low the heading row has its number and the path with the parent's verdict, the measurement row
    // its heading line.
    EXPECT_EQ(CopyTableRectangle(table, 1, 2, 0, 1), "1\tRoom      T23\r\n\tLoop");
    // Row 3 is Lamp's heading, numbered 2.
    EXPECT_EQ(CopyTableRectangle(table, 2, 3, 0, 1), "\tLoop\r\n2\tRoom      T23");
    // Full shows every level, the levels indented.
    table.Refresh(&room, DetailLevel::Full, false);
    // One cell holding several lines joins them with CRLF, indenting two blanks per level above 1.
    EXPECT_EQ(CopyTableRectangle(table, 2, 2, 1, 1), "Loop\r\n  R: 1.5 Ohm\r\n    Limit: 2 Ohm");
}

}  // namespace
}  // namespace veltro
