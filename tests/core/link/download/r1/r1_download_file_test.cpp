/*
 * Checks how R1 downloads become a project file: default position names by level and instrument
 * code, the item blocks WriteR1DownloadFile writes for positions and measurements, how
 * high-voltage records are cut into record and curve text, and the round trip through the project
 * reader. Each file test builds an R1DownloadContent with Content and one or more R1Records with
 * Record, writes the file with a Latin-1 code page, and splits it with ItemBlocks into one list of
 * lines per item. MarkedLanguage is given the label keys, so a program label shows as its key in
 * angle brackets, as in "<labFuse_15>3". The expected blocks show the record's position first,
 * then the ancestors it lacks, then the measurements.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/app/open_project.h"
#include "core/link/download/r1/r1_default_names.h"
#include "core/link/download/r1/r1_download.h"
#include "core/link/identity/model_table.h"
#include "core/link/wire/link_graph_progress.h"
#include "core/model/function_codes.h"
#include "core/structure/project_reader.h"
#include "support/download_file_blocks.h"
#include "support/latin1_code_page.h"
#include "support/marked_language.h"

namespace veltro {
namespace {

using testing::ItemBlocks;

using testing::Latin1CodePage;
using testing::MarkedLanguage;

// The label keys MarkedLanguage knows, spelled as the keys stand; every default name the cases
// expect that is not plain text starts with one of them.
const std::initializer_list<const char*> kNameKeys = {
    "labObject_15",   "labBlock_15",     "labLightRod_15",  "labFuse_15",        "labElectrode_15",
    "labLocation_15", "labCicuit_15",    "labWaterServ_15", "labConnection_15",  "labFixConnection_15",
    "labPanel_15",    "labDistBoard_15", "labInverter_15",  "labEarthElectr_15", "labString_15"};

// One R1DefaultName case: the loop places Code where Depth says, Name is nullopt where no default
// name may come back, and Type is checked only when a name does.
struct DefaultNameCase {
    PositionNumbers Numbers;
    int Code;  // the level's type in the location line at three levels, the node's own type at four
    int Depth;
    bool Hungarian;
    std::optional<std::string> Name;
    int Type = 0;
};

// At three levels the level's code decides: code 4 at {1, 7} gives a distribution board named 7,
// level-1 code 16 puts a space before the number, and codes 99 and 24 give no name. At four levels
// the node's own type decides, and Hungarian editions count connections in pairs, 5 becoming 3 and
// 4 becoming 2, while a fixed connection gets a name only there.
TEST(R1DefaultName, ByLevelAndInstrumentCode) {
    MarkedLanguage language(kNameKeys);
    const DefaultNameCase cases[] = {
        {{4, 0, 0, 0}, 1, 3, false, "<labObject_15>4", 1},
        {{4, 0, 0, 0}, 2, 3, false, "<labObject_15>4", 30},
        {{4, 0, 0, 0}, 16, 3, false, "<labObject_15> 4", 1},
        {{1, 7, 0, 0}, 17, 3, false, "<labLocation_15>1  7", 12},
        {{1, 7, 0, 0}, 4, 3, false, "<labDistBoard_15>7", 31},
        {{1, 7, 0, 0}, 19, 3, false, "<labInverter_15>7", 15},
        {{1, 1, 11, 0}, 6, 3, false, "<labCicuit_15>3", 33},
        {{1, 1, 5, 0}, 6, 3, false, "<labCicuit_15>0", 33},
        {{1, 1, 3, 0}, 7, 3, false, "<labEarthElectr_15>", 42},
        {{1, 1, 3, 0}, 9, 3, false, "<labWaterServ_15>", 36},
        {{1, 1, 5, 0}, 18, 3, false, "<labLocation_15>2  5", 13},
        {{1, 1, 5, 0}, 21, 3, false, "<labString_15>5", 17},
        {{1, 1, 5, 0}, 99, 3, false, std::nullopt},
        {{1, 1, 5, 0}, 24, 3, false, std::nullopt},
        {{2, 0, 0, 0}, 34, 4, false, "EVSE2", 44},
        {{2, 3, 0, 0}, 23, 4, false, "DUT3", 2},
        {{2, 3, 0, 0}, 35, 4, false, "LEVEL13", 45},
        {{2, 3, 4, 0}, 24, 4, false, "LINE4", 5},
        {{2, 3, 4, 0}, 36, 4, false, "LEVEL24", 46},
        {{2, 3, 4, 0}, 5, 4, false, "<labFuse_15>4", 5},
        {{1, 1, 1, 5}, 22, 4, false, "<labConnection_15>5", 14},
        {{1, 1, 1, 5}, 22, 4, true, "<labConnection_15>3", 14},
        {{1, 1, 1, 4}, 33, 4, true, "<labFixConnection_15>2", 14},
        {{1, 1, 1, 4}, 33, 4, false, std::nullopt},
        {{1, 1, 1, 5}, 37, 4, true, "LEVEL35", 47},
        {{1, 1, 1, 5}, 20, 4, true, "<labPanel_15>5", 16},
        {{1, 1, 1, 5}, 5, 4, false, std::nullopt},
    };
    for (const DefaultNameCase& c : cases) {
        LocationNode node;
        node.Numbers = c.Numbers;
        const auto level = static_cast<std::size_t>(node.Level());
        // Only one source is filled and the other is set to -1: a three-level case puts its code
        // in its level's slot of LevelTypes, a four-level case puts it in Type, so R1DefaultName
        // has to read the one that matches the depth it is given.
        node.LevelTypes[level - 1] = c.Depth == 3 ? c.Code : -1;
        node.Type = c.Depth == 4 ? c.Code : -1;
        const std::optional<R1ItemName> name = R1DefaultName(node, c.Depth, c.Hungarian);
        // ASSERT ends the case on a mismatch before *c.Name below could be read from an empty
        // optional.
        ASSERT_EQ(name.has_value(), c.Name.has_value()) << c.Code << " at level " << level;
        if (name) {
            EXPECT_EQ(name->Name, *c.Name);
            EXPECT_EQ(name->Type, c.Type) << *c.Name;
        }
    }
}

// Builds a record at the given location line; the defaults give one F line of function 51, a D
// result text line and the name Voltage, and tests override them where a case needs other lines.
R1Record Record(std::string location, std::vector<std::string> fLines = {"F;51;0;0;1;0;230;-;-;50.0;"},
                std::string resultText = "D;12;03;2026;10;15;00;", std::string name = "Voltage") {
    R1Record record;
    record.LocationLine = std::move(location);
    record.ResultTextLine = std::move(resultText);
    record.FLines = std::move(fLines);
    record.Name = std::move(name);
    return record;
}

// FixedStructure comes from the model table's traits for the key, and FindModel's result is
// dereferenced, so the key must be a row of that table.
R1DownloadContent Content(std::string modelKey) {
    R1DownloadContent content;
    content.FixedStructure = FindModel(modelKey)->Traits.FixedStructure;
    content.ModelKey = std::move(modelKey);
    return content;
}

// The expected Name and Type lines of the level-2 and level-3 positions for one instrument type
// code.
struct FixedStructureCase {
    const char* TypeCode;
    std::vector<std::string> Level2, Level3;
};

// Instruments with a fixed structure name their positions by level alone, lightning protection
// instruments as rods and electrodes; their measurements keep only name, kind, text line and records.
TEST(R1DownloadFile, FixedStructureInstrumentsNameByLevel) {
    MarkedLanguage language(kNameKeys);
    // Type code 53 makes level 2 a rod and level 3 an electrode, and 52 makes them a block and a
    // fuse; from "P;001;002;015;…" level 3 is named 15, level 2 is named 2, and level 1 is an
    // object named 1.
    const FixedStructureCase cases[] = {
        {"53", {"Name: <labLightRod_15>2", "Type: 3"}, {"Name: <labElectrode_15>15", "Type: 7"}},
        {"52", {"Name: <labBlock_15>2", "Type: 2"}, {"Name: <labFuse_15>15", "Type: 5"}},
    };
    for (const FixedStructureCase& c : cases) {
        R1DownloadContent content = Content("KT610");
        content.Instrument.TypeCode = c.TypeCode;
        R1Record record = Record("P;001;002;015;01;03;05;", {"F;202;2;4;5;6;7;8;9;10;11;12;13;14;15;16;17;"});
        record.ProtVer = 3;
        record.AutoTestLine = "A;2;0;1;";
        content.Records = {record};
        const auto blocks = ItemBlocks(WriteR1DownloadFile(content, Latin1CodePage()));
        ASSERT_EQ(blocks.size(), 4u) << c.TypeCode;
        EXPECT_EQ(blocks[0],
                  (std::vector<std::string>{"ID: 0", "PID: 1", "BID: -1", c.Level3[0], c.Level3[1]}));
        // Starts at the fourth line, so the ID, PID and BID lines of the added ancestors go
        // unchecked.
        EXPECT_EQ(std::vector<std::string>(blocks[1].begin() + 3, blocks[1].end()), c.Level2);
        EXPECT_EQ(std::vector<std::string>(blocks[2].begin() + 3, blocks[2].end()),
                  (std::vector<std::string>{"Name: <labObject_15>1", "Type: 1"}));
        // Compared whole: with a fixed structure the measurement block holds only ID, links, name,
        // kind, result text and F line, with its ID counted from 5000 and its parent the position
        // with ID 0.
        EXPECT_EQ(blocks[3],
                  (std::vector<std::string>{"ID: 5000", "PID: 0", "BID: -1", "Name: Voltage", "Type: 23",
                                            "ResText: D;12;03;2026;10;15;00;",
                                            "FP_String: F;202;2;4;5;6;7;8;9;10;11;12;13;14;15;16;17;"}));
    }
}

// Record is the first F line; Expected lists the measurement block from its Type line on.
struct MeasurementCase {
    std::string Record;
    std::vector<std::string> Expected;  // the block's lines from "Type: "
};

// The first record decides the kind; high-voltage records with a curve are cut into record and curve text.
TEST(R1DownloadFile, MeasurementKindAndCurveText) {
    // Worked case: in "F;202;2;4;…;16;17;18;" the record keeps the fields through 16, and the
    // rest, "17;18;", goes behind the code as "202;17;18;". With sub-function 1, or a record too
    // short for a curve, there is no curve text. Sub-function 2 of 202 and 5 of 66 give kind 24,
    // while 1 of 202 and 4 of 66 give 23. The second line, "F;51;", stays a record of its own.
    const MeasurementCase cases[] = {
        {"F;202;2;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;",
         {"Type: 24", "ResText: D;1;", "FP_String: F;202;2;4;5;6;7;8;9;10;11;12;13;14;15;16;",
          "FP_String: F;51;", "GraphString: 202;17;18;"}},
        {"F;204;2;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;",
         {"Type: 24", "ResText: D;1;",
          "FP_String: F;204;2;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;", "FP_String: F;51;",
          "GraphString: 204;23;"}},
        {"F;206;2;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26;27;28;29;30;",
         {"Type: 24", "ResText: D;1;",
          "FP_String: F;206;2;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26;27;28;",
          "FP_String: F;51;", "GraphString: 206;29;30;"}},
        {"F;66;5;1;2;", {"Type: 24", "ResText: D;1;", "FP_String: F;66;5;1;2;", "FP_String: F;51;"}},
        {"F;202;1;4;5;", {"Type: 23", "ResText: D;1;", "FP_String: F;202;1;4;5;", "FP_String: F;51;"}},
        {"F;202;2;4;5;", {"Type: 24", "ResText: D;1;", "FP_String: F;202;2;4;5;", "FP_String: F;51;"}},
        {"F;66;4;1;", {"Type: 23", "ResText: D;1;", "FP_String: F;66;4;1;", "FP_String: F;51;"}},
    };
    for (const MeasurementCase& c : cases) {
        R1DownloadContent content = Content("KT805");
        // One level-1 position with one measurement named HV under it; the case's F line comes
        // first and "F;51;" second.
        content.Records = {Record("P;001;000;000;01;00;00;", {c.Record, "F;51;"}, "D;1;", "HV")};
        const auto blocks = ItemBlocks(WriteR1DownloadFile(content, Latin1CodePage()));
        ASSERT_EQ(blocks.size(), 2u);
        // Skips the ID, PID, BID and Name lines, which no case varies.
        EXPECT_EQ(std::vector<std::string>(blocks[1].begin() + 4, blocks[1].end()), c.Expected) << c.Record;
    }
}

// A curve sent behind its record: the line reader's bar finds the point count after the record and the
// curve's header, and the download cuts the same line into the record and a curve text that begins with the
// function code and the curve's header, then the count.
TEST(R1DownloadFile, CurveTextKeepsThePointCountTheLineReaderCounts) {
    // Runs once for each function code whose rules have a curve; CurveRecordFields is the number
    // of fields the record keeps, with the letter F counted as the first.
    for (const FunctionCodeRules& rules : FunctionCodeTable()) {
        if (rules.CurveRecordFields == 0)
            continue;
        const std::string code = std::to_string(rules.First);
        SCOPED_TRACE(code);
        // Fields 1 to 3 are F, the code and the curve's sub-function, so filler fields 4 through
        // CurveRecordFields make the record exactly CurveRecordFields fields long.
        std::string record = "F;" + code + ";" + std::to_string(rules.CurveSubFunction) + ";";
        for (int field = 4; field <= rules.CurveRecordFields; ++field)
            record += "r;";
        std::string curve;
        // kCurveHeaderFields filler fields stand for the curve's header, and the point count
        // follows them.
        for (int field = 1; field <= kCurveHeaderFields; ++field)
            curve += "h;";
        curve += "2;10;11;12;20;21;22;";  // two points of three fields
        const std::string line = record + curve;

        GraphLineProgress progress("KT 805");
        std::vector<int> gauge;
        // Feeds the line one byte at a time along with all the text received so far, as a reader
        // would see it arrive, and keeps each percentage the bar reports.
        for (std::size_t end = 1; end <= line.size(); ++end) {
            if (const std::optional<int> percent =
                    progress.OnByte(line[end - 1], line.substr(0, end)).GaugeGr)
                gauge.push_back(*percent);
        }
        // Six point fields follow the count of 2, so each one moves the gauge a sixth: 1/6 ≈ 17,
        // 2/6 ≈ 33, 3/6 = 50, 4/6 ≈ 67, 5/6 ≈ 83, 6/6 = 100; no other byte of the line yields a
        // percentage.
        EXPECT_EQ(gauge, (std::vector<int>{17, 33, 50, 67, 83, 100}));

        R1DownloadContent content = Content("KT805");
        content.Records = {Record("P;001;000;000;01;00;00;", {line}, "D;1;", "HV")};
        const auto blocks = ItemBlocks(WriteR1DownloadFile(content, Latin1CodePage()));
        ASSERT_EQ(blocks.size(), 2u);
        // The cut falls where the bar started counting: FP_String is exactly the built record, and
        // the curve text is the code, then the header, the count and the points.
        EXPECT_EQ(std::vector<std::string>(blocks[1].begin() + 4, blocks[1].end()),
                  (std::vector<std::string>{"Type: 24", "ResText: D;1;", "FP_String: " + record,
                                            "GraphString: " + code + ";" + curve}));
    }
}

// A line break inside any text stays on its line: it can never start a key of its own.
TEST(R1DownloadFile, LineBreaksInTextsStayOnTheirLine) {
    // CR, LF and CRLF in a name, a result text or a name reply each become one space, so
    // "Hall\r\nType: 99" reads "Hall Type: 99" and no file line starts with a key such as "Type:"
    // or "PID:".
    R1DownloadContent content = Content("KT650");
    content.Records = {
        Record("P;001;000;000;01;00;00;", {"F;51;0;0;1;0;230;-;-;50.0;"}, "X#PN\rType: 24", "Volt\nPID: 7")};
    content.Names = {"S;001;000;000;01;Hall\r\nType: 99;"};
    const auto blocks = ItemBlocks(WriteR1DownloadFile(content, Latin1CodePage()));
    ASSERT_EQ(blocks.size(), 2u);
    // The name reply's position is at level 1 with no parent, hence PID -1, and the reply's 01
    // gives type 1.
    EXPECT_EQ(blocks[0],
              (std::vector<std::string>{"ID: 0", "PID: -1", "BID: -1", "Name: Hall Type: 99", "Type: 1"}));
    // The block's fourth to sixth lines: name, type and result text.
    EXPECT_EQ(std::vector<std::string>(blocks[1].begin() + 3, blocks[1].begin() + 6),
              (std::vector<std::string>{"Name: Volt PID: 7", "Type: 23", "ResText: X#PN Type: 24"}));
}

// What the read-back comparison keeps of each tree node, namely depth, program type and name;
// operator<< below prints it in gtest failure messages.
struct TreeItem {
    int Level;
    int Type;
    std::string Name;
    bool operator==(const TreeItem&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TreeItem& item) {
    return out << item.Level << " " << item.Type << " '" << item.Name << "'";
}

// The file reads back with the project reader into the tree the download describes: the instrument's
// texts in its code page, the program's own texts encoded, the identification kept.
TEST(R1DownloadFile, ReadsBackIntoTheTree) {
    MarkedLanguage language(kNameKeys);
    R1DownloadContent content = Content("KT650");
    content.Instrument.TypeCode = "52";
    content.Instrument.Model = "KT 650";
    content.Instrument.HwVersion = "2.1-E";
    // FirmData holds a CR, and unlike the texts in records it comes back unchanged, as a check
    // below asserts.
    content.Instrument.FirmData = "Firm\rStreet 1";
    R1Record first = Record("P;001;002;003;01;03;05;");
    // The record name is UTF-8 (C3 BC is ü), while the name reply below spells ü as the single
    // Latin-1 byte FC; both read back as UTF-8.
    first.Name = "Spannung \xC3\xBC";
    // The third record shares the first one's location, so both measurements end up under the same
    // fuse; the second opens another level-1 position, named by default as object 2.
    content.Records = {first, Record("P;002;000;000;01;00;00;"), Record("P;001;002;003;01;03;05;")};
    content.Names = {
        "S;001;000;000;01;K\xFC"
        "che;!3A"};
    Latin1CodePage latin1;
    const std::string file = WriteR1DownloadFile(content, latin1);
    // 28591 is the code page number of ISO 8859-1, matching the Latin-1 code page the file was
    // written with.
    const ProjectReadResult read = OpenProject(file, OpenContext{latin1, 28591, "Root", "Unknown"});
    ASSERT_FALSE(read.Error.has_value());
    ASSERT_TRUE(read.Project.Tree.has_value());
    EXPECT_EQ(read.Project.Instrument.Model, "KT 650");
    EXPECT_EQ(read.Project.Instrument.FirmData, "Firm\rStreet 1");
    EXPECT_EQ(read.Project.Instrument.EditionKey, "EU");

    std::vector<TreeItem> items;
    // DepthFirst includes the root, which is skipped here; each parent comes before its children,
    // and the two measurements under the fuse keep record order.
    for (const TItemsData* node : read.Project.Tree->DepthFirst()) {
        if (!node->IsRoot()) {
            items.push_back({node->Level(), node->Data.Type, node->Data.Name});
        }
    }
    const std::vector<TreeItem> expected = {
        {1, 1,
         "K\xC3\xBC"
         "che"},
        {2, 2, "<labBlock_15>2"},
        {3, 5, "<labFuse_15>3"},
        {4, 23, "Spannung \xC3\xBC"},
        {4, 23, "Voltage"},
        {1, 1, "<labObject_15>2"},
        {2, 23, "Voltage"},
    };
    EXPECT_EQ(items, expected);
    // Index 4 counts the root first: root, Küche, block, fuse, then the first measurement.
    const TItemsData& measurement = *read.Project.Tree->DepthFirst()[4];
    EXPECT_EQ(measurement.Data.FPString, (std::vector<std::string>{"F;51;0;0;1;0;230;-;-;50.0;"}));
    EXPECT_EQ(measurement.Data.ResText.front(), "X#PD12.03.2026  10:15:00");
}

// Four-level instruments: named positions keep the instrument's names, the others take the defaults by
// their own type, "HUNGARIAN" editions count connections in pairs, and measurements carry the auto test.
TEST(R1DownloadFile, FourLevelInstrumentReadsBack) {
    MarkedLanguage language(kNameKeys);
    R1DownloadContent content = Content("KT650");
    content.Instrument.EditionKey = "HUNGARIAN";
    // Four-level form: depth 4, then a number and an instrument type for each level, here 1/34,
    // 2/23, 1/24 and 6/22.
    R1Record record =
        Record("P2;4;1;34;2;23;1;24;6;22;!5C", {"F;51;0;0;1;0;230;-;-;50.0;", "F;51;0;0;1;0;231;-;-;50.0;"});
    record.AutoTestLine = "A;2;0;1;";
    record.ProtVer = 2;
    record.Name = "AUTO TT";
    content.Records = {record};
    // The replies name the level-2 and level-3 positions, so those keep the instrument's names;
    // level 1 has no reply and takes the default EVSE1 from type 34, and the connection takes a
    // default too.
    content.Names = {"S2;1;2;0;0;23;Charger!9", "S2;1;2;1;0;24;Phase L1;!10"};
    Latin1CodePage latin1;
    const std::string file = WriteR1DownloadFile(content, latin1);
    const ProjectReadResult read = ReadProject(file, latin1, 28591, "Root", "Unknown");
    ASSERT_TRUE(read.Project.Tree.has_value());
    std::vector<TreeItem> items;
    for (const TItemsData* node : read.Project.Tree->DepthFirst()) {
        if (!node->IsRoot()) {
            items.push_back({node->Level(), node->Data.Type, node->Data.Name});
        }
    }
    // Connection number 6 counted in pairs gives 3, and the measurement sits at level 5 under the
    // four positions.
    const std::vector<TreeItem> expected = {
        {1, 44, "EVSE1"},   {2, 6, "Charger"}, {3, 3, "Phase L1"}, {4, 14, "<labConnection_15>3"},
        {5, 23, "AUTO TT"},
    };
    EXPECT_EQ(items, expected);
    // Index 5 counts the root first, so it is the measurement under the connection.
    const TItemsData& measurement = *read.Project.Tree->DepthFirst()[5];
    EXPECT_EQ(measurement.Data.ProtVer, 2);
    EXPECT_EQ(measurement.Data.FPString.size(), 2u);
    // The auto test line is kept among the measurement's result texts.
    EXPECT_NE(std::ranges::find(measurement.Data.ResText, "A;2;0;1;"), measurement.Data.ResText.end());
}

}  // namespace
}  // namespace veltro
