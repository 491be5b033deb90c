#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/link/download/r1/r1_location_nodes.h"

namespace veltro {
namespace {

// What a test checks of a node: its numbers, links and type (name where it has one).
struct NodeView {
    PositionNumbers Numbers;
    int ID, PID, BID, Type;
    std::string Name = {};
    bool operator==(const NodeView&) const = default;
};

std::ostream& operator<<(std::ostream& out, const NodeView& node) {
    return out << "(" << node.Numbers[0] << "," << node.Numbers[1] << "," << node.Numbers[2] << ","
               << node.Numbers[3] << ") ID " << node.ID << " PID " << node.PID << " BID " << node.BID
               << " Type " << node.Type << " '" << node.Name << "'";
}

R1Record RecordAt(const std::string& locationLine) {
    R1Record record;
    record.LocationLine = locationLine;
    return record;
}

std::vector<R1Record> RecordsAt(std::initializer_list<std::string> locationLines) {
    std::vector<R1Record> records;
    for (const std::string& line : locationLines) {
        records.push_back(RecordAt(line));
    }
    return records;
}

std::vector<NodeView> Locations(const R1Structure& structure) {
    std::vector<NodeView> nodes;
    for (const LocationNode& node : structure.Nodes) {
        if (node.IsLocation) {
            nodes.push_back({node.Numbers, node.ID, node.PID, node.BID, node.Type, node.Name});
        }
    }
    return nodes;
}

std::vector<NodeView> Measurements(const R1Structure& structure) {
    std::vector<NodeView> nodes;
    for (const LocationNode& node : structure.Nodes) {
        if (!node.IsLocation) {
            nodes.push_back({node.Numbers, node.ID, node.PID, node.BID, node.Type});
        }
    }
    return nodes;
}

// Positions the records name come first, then their missing ancestors; level-1 positions chain by number.
TEST(R1Structure, ThreeNumbersAddMissingAncestorsAndChainByNumber) {
    const R1Structure structure =
        BuildR1Structure(RecordsAt({"P;001;002;003;01;03;05;", "P;002;000;000;01;00;00;"}), "", {});
    EXPECT_EQ(structure.Depth, 3);
    const std::vector<NodeView> expected = {
        {{1, 2, 3, 0}, 0, 2, -1, -1},
        {{2, 0, 0, 0}, 1, -1, 3, -1},
        {{1, 2, 0, 0}, 2, 3, -1, -1},
        {{1, 0, 0, 0}, 3, -1, -1, -1},
    };
    EXPECT_EQ(Locations(structure), expected);
    const std::vector<NodeView> measurements = {{{1, 2, 3, 0}, 5000, 0, -1, -1},
                                                {{2, 0, 0, 0}, 5001, 1, -1, -1}};
    EXPECT_EQ(Measurements(structure), measurements);
}

// Measurements under one position count -1, 0, 1 … by their own counter; a record without a position
// stays at the top level.
TEST(R1Structure, MeasurementsCountTheirPositionsChildren) {
    const R1Structure structure = BuildR1Structure(
        RecordsAt({"P;001;000;000;01;00;00;", "P;001;000;000;01;00;00;", "", "P;001;000;000;01;00;00;"}), "",
        {});
    const std::vector<NodeView> expected = {{{1, 0, 0, 0}, 5000, 0, -1, -1},
                                            {{1, 0, 0, 0}, 5001, 0, 0, -1},
                                            {{0, 0, 0, 0}, 5002, -1, -1, -1},
                                            {{1, 0, 0, 0}, 5003, 0, 1, -1}};
    EXPECT_EQ(Measurements(structure), expected);
}

struct FourLevelCase {
    const char* Name;
    std::vector<std::string> Lines;
    int Depth;
    std::vector<NodeView> Expected;
};

// The four-number form carries the depth and a type per level; "P3" lines hold six more characters after
// their mark, in every record; a position whose parent cannot exist stays at the top as an undefined item.
TEST(R1Structure, FourNumberForm) {
    const FourLevelCase cases[] = {
        {"ancestors take their level's type",
         {"P2;4;1;34;2;35;3;36;4;37;!A1"},
         4,
         {{{1, 2, 3, 4}, 0, 1, -1, 37},
          {{1, 2, 3, 0}, 1, 2, -1, 36},
          {{1, 2, 0, 0}, 2, 3, -1, 35},
          {{1, 0, 0, 0}, 3, -1, -1, 34}}},
        {"missing parent",
         {"P2;4;0;0;2;23;0;0;0;0;", "P2;4;1;34;0;0;0;0;0;0;"},
         4,
         {{{0, 2, 0, 0}, 0, -1, 1, 22}, {{1, 0, 0, 0}, 1, -1, -1, 34}}},
        {"depth 3 forgets the types",
         {"P2;3;1;1;2;3;0;0;0;0;"},
         3,
         {{{1, 2, 0, 0}, 0, 1, -1, -1}, {{1, 0, 0, 0}, 1, -1, -1, -1}}},
        {"P3 lines",
         {"P3123456;4;2;34;0;0;0;0;0;0;", "P3abcdef;4;1;34;0;0;0;0;0;0;"},
         4,
         {{{2, 0, 0, 0}, 0, -1, 1, 34}, {{1, 0, 0, 0}, 1, -1, -1, 34}}},
    };
    for (const FourLevelCase& c : cases) {
        std::vector<R1Record> records;
        for (const std::string& line : c.Lines) {
            records.push_back(RecordAt(line));
        }
        const R1Structure structure = BuildR1Structure(records, "", {});
        EXPECT_EQ(structure.Depth, c.Depth) << c.Name;
        EXPECT_EQ(Locations(structure), c.Expected) << c.Name;
    }
}

// The instrument's depth applies to three-number lines.
TEST(R1Structure, StructureDepthOfTheInstrumentKeepsTypesAtFourLevels) {
    const R1Structure structure = BuildR1Structure(RecordsAt({"P;001;000;000;34;00;00;"}), "4", {});
    EXPECT_EQ(structure.Depth, 4);
    EXPECT_EQ(Locations(structure), (std::vector<NodeView>{{{1, 0, 0, 0}, 0, -1, -1, 34}}));
}

// Name replies name known positions with the program's kind; a reply for an unknown position adds it,
// linked into its parent's chain.
TEST(R1Structure, NameRepliesNameAndAddPositions) {
    const R1Structure structure =
        BuildR1Structure(RecordsAt({"P;001;002;000;01;03;00;"}), "",
                         {"S;001;002;000;03;Board A;!4F", "S;001;000;000;02;Plant;",
                          "S;001;001;000;99;First;", "S;000;000;000;01;Nowhere;", "garbage"});
    const std::vector<NodeView> expected = {
        {{1, 2, 0, 0}, 0, 1, 2, 2, "Board A"},
        {{1, 0, 0, 0}, 1, -1, -1, 30, "Plant"},
        {{1, 1, 0, 0}, 2, 1, -1, 22, "First"},
    };
    EXPECT_EQ(Locations(structure), expected);
}

TEST(R1Structure, FourLevelNameReplies) {
    const R1Structure structure =
        BuildR1Structure(RecordsAt({"P2;4;1;34;2;35;0;0;0;0;"}), "",
                         {"S2;1;2;0;0;22;Wall box;!77", "S2;1;2;3;0;36;Line 3;", "S2;0;3;0;0;19;Loose;"});
    const std::vector<NodeView> expected = {
        {{1, 2, 0, 0}, 0, 1, -1, 14, "Wall box"},
        {{1, 0, 0, 0}, 1, -1, -1, 34},
        {{1, 2, 3, 0}, 2, 0, -1, 46, "Line 3"},
        // Without a parent, yet named by the instrument: the instrument's kind stays.
        {{0, 3, 0, 0}, 3, -1, 1, 15, "Loose"},
    };
    EXPECT_EQ(Locations(structure), expected);
}

TEST(R1Structure, InstrumentTypesBecomeProgramKinds) {
    const std::pair<int, int> cases[] = {{1, 1},   {2, 30},  {6, 33},  {14, 41}, {19, 15},
                                         {22, 14}, {23, 6},  {32, 13}, {34, 44}, {37, 47},
                                         {15, 22}, {33, 22}, {38, 22}, {-1, 22}};
    for (const auto& [instrument, program] : cases) {
        EXPECT_EQ(ProgramTypeOfInstrumentType(instrument), program) << instrument;
    }
}

}  // namespace
}  // namespace veltro
