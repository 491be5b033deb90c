/*
 * Tests ReadProject through the Read helper, which returns the project it built and, when a line
 * cannot be read, an error carrying that line's number and decoded text. Each test feeds a small
 * file and checks the fields that come out. The files cover the layouts of several versions: plain
 * positional header lines in version 1, numbered keys from version 2, comment sections, and the
 * block-per-item structure section. The remaining tests cover curve texts, item block rules,
 * stored verdicts, date values, line ends and number parsing. They also check that a bad line
 * stops reading while keeping whatever was read before it.
 */
#include "core/structure/project_reader.h"

#include <gtest/gtest.h>

#include "core/structure/project_lines.h"
#include "project_test_support.h"

namespace veltro {
namespace {

using namespace veltro::testing;

TEST(ProjectReader, FirstLayoutHoldsHeaderTextsAsBareLines) {
    // The version 1 fixture holds its header and identity texts as plain lines in a fixed order,
    // not behind numbered keys.
    const ProjectReadResult read = Read(Fixture("version1.VTO"));
    ASSERT_FALSE(read.Error);
    const ProjectData& project = read.Project;
    EXPECT_EQ(project.Version, 1);
    EXPECT_EQ(project.FileCodePage, 0);
    EXPECT_EQ(project.Header.Operator1, "Jan Novak");
    EXPECT_EQ(project.Header.Operator2, "Eva Svoboda");
    EXPECT_EQ(project.Header.TestSite1, "Hall 2");
    EXPECT_EQ(project.Header.TestSite2, "Line 4");
    EXPECT_EQ(project.Header.Footer, "Footer text");
    EXPECT_EQ(project.Identity.InstrName, "KT 99");
    EXPECT_EQ(project.Identity.Model, "Model X");
    EXPECT_EQ(project.Identity.SerialNumber, "12345678");
    // The expected firm data has a lone CR inside one field, which is the form a multi-line text
    // takes once it has been read.
    EXPECT_EQ(project.Identity.FirmData, "Firm\rdata");
    EXPECT_EQ(ItemNames(project), (std::vector<std::string>{"Object", "Test"}));
    EXPECT_EQ(FindItem(project, "Object").GraphString, "");  // curve texts are read in 15 and 25 only
    EXPECT_EQ(FindItem(project, "Test").FPString, std::vector<std::string>{"F;51;0;1;"});
}

// This file has no Version line. Under $HeaderOperator% the lines o1, o2, s1, s2 and footer fill
// five fields in turn. The sixth and seventh lines start over at Operator1 and Operator2, so those
// two are overwritten while Footer keeps "footer". The identity section works the same way after
// four fields: "name 2" overwrites InstrName and FirmData keeps "firm". The file has no
// $StructureItems% section, so no tree is built.
TEST(ProjectReader, BareHeaderLinesStartOverAfterTheFooter) {
    const ProjectReadResult read =
        Read(CrLf("\n\ntitle\n$HeaderOperator%\no1\no2\ns1\ns2\nfooter\nagain 1\nagain 2\n------\n"
                  "$HeaderInstrData%\nname\nmodel\nserial\nfirm\nname 2\n------\n"));
    EXPECT_FALSE(read.Error);
    EXPECT_EQ(read.Project.Header.Operator1, "again 1");
    EXPECT_EQ(read.Project.Header.Operator2, "again 2");
    EXPECT_EQ(read.Project.Header.Footer, "footer");
    EXPECT_EQ(read.Project.Identity.InstrName, "name 2");
    EXPECT_EQ(read.Project.Identity.FirmData, "firm");
    EXPECT_FALSE(read.Project.Tree);
}

// In version 2 each header line is "key: text". Keys the reader does not know, keys that are not
// numbers, and lines with no key all leave the fields alone. Neither "1x: ignored" nor the bare
// "1" overwrites TypeCode "73", so a key must be a whole number. Version 2 has no $ReportComments%
// section.
TEST(ProjectReader, KeyedSectionsOfVersionTwo) {
    const std::string file = CrLf(
        "\n\nVersion: 2\nCodePage: 1252\n\n$InstrumentData%\n1: 73\n2: KT 99\n3: Model 9\n4: 1.02\n5: 2.1-E\n"
        "6: info\n7: SN 1\n8: A_B\n9: U1_U2_\n10: 4\n11: 2025-01-31\n12: twelve\n13: thirteen\n0: zero\n"
        "x: skipped\n\n1x: ignored\n1\n------\n\n$HeaderOperator%\n1: o1\n2: o2\n3: s1\n4: s2\n5: footer\n"
        "6: o3\n7: s3\n8: ignored\n0: ignored\n------\n\n$HeaderInstrData%\n1: name\n2: model\n3: serial\n"
        "4: F1_F2\n5: ignored\n------\n\n$EndTableData%\n12\nmarker\n34\n------\n\n$StructureItems%\n"
        "ID: 1\nPID: -1\nBID: -1\nName: Object\nType: 1\nGraphString: 1;2\n----------1\n");
    const ProjectReadResult read = Read(file);
    ASSERT_FALSE(read.Error);
    const ProjectData& project = read.Project;
    EXPECT_EQ(project.Version, 2);
    const TInstrumentData& i = project.Instrument;
    // Instrument keys 1 to 11 fill these fields in this order, and keys 12, 13 and 0 fill none of
    // them. Inside a value an underscore becomes CR, a trailing one included: "U1_U2_" gives
    // "U1\rU2\r".
    EXPECT_EQ(
        (std::vector<std::string>{i.TypeCode, i.InstrName, i.Model, i.FwVersion, i.HwVersion, i.InfoLine06,
                                  i.SerialNumber, i.FirmData, i.UserData, i.DocVersion, i.CalDate}),
        (std::vector<std::string>{"73", "KT 99", "Model 9", "1.02", "2.1-E", "info", "SN 1", "A\rB",
                                  "U1\rU2\r", "4", "2025-01-31"}));
    // Joining the two strings checks that both are empty in one assertion, because no key fills
    // either of them.
    EXPECT_EQ(i.RawIdentity + i.StructureDepth, "");
    // The reader leaves the edition to opening, which takes it from the hardware version "2.1-E".
    EXPECT_EQ(i.EditionKey, "");
    EXPECT_EQ(Open(file).Project.Instrument.EditionKey, "EU");
    const ReportHeader& h = project.Header;
    // Keys 6 and 7 fill Operator3 and TestSite3, which come after Footer (key 5). Keys 8 and 0 are
    // dropped.
    EXPECT_EQ((std::vector<std::string>{h.Operator1, h.Operator2, h.TestSite1, h.TestSite2, h.Footer,
                                        h.Operator3, h.TestSite3}),
              (std::vector<std::string>{"o1", "o2", "s1", "s2", "footer", "o3", "s3"}));
    EXPECT_TRUE(h.Comments.empty());
    const InstrumentIdentity& d = project.Identity;
    // Identity key 4 is the firm data, so "F1_F2" gets the same underscore-to-CR change. Key 5 is
    // not read.
    EXPECT_EQ((std::vector<std::string>{d.InstrName, d.Model, d.SerialNumber, d.FirmData}),
              (std::vector<std::string>{"name", "model", "serial", "F1\rF2"}));
    EXPECT_EQ(ItemNames(project), std::vector<std::string>{"Object"});
    EXPECT_EQ(FindItem(project, "Object").GraphString, "");
}

// The two identity sections treat a line with no key differently. In $InstrumentData% the line
// "second" is passed over and "7: SN" after it is still read. In $HeaderInstrData% the same kind
// of line ends the section, so "1: not read" never sets InstrName. Neither case is an error.
TEST(ProjectReader, AnUnkeyedLineEndsTheIdentitySectionEarly) {
    // The second line of a firm data text written with its line break as it is.
    const ProjectReadResult read = Read(CrLf(
        "Version: 25\nCodePage: 1252\n$InstrumentData%\n8: first\nsecond\n7: SN\n------\n$HeaderOperator%\n"
        "------\n$HeaderInstrData%\n4: first\nsecond\n1: not read\n------\n$EndTableData%\n0\n-\n0\n------\n"
        "$ReportComments%\nc\n------\n$StructureItems%\n"));
    ASSERT_FALSE(read.Error);
    EXPECT_EQ(read.Project.Instrument.FirmData, "first");
    EXPECT_EQ(read.Project.Instrument.SerialNumber, "SN");
    EXPECT_EQ(read.Project.Identity.FirmData, "first");
    EXPECT_EQ(read.Project.Identity.InstrName, "");
    EXPECT_EQ(read.Project.Header.Comments, std::vector<std::string>{"c"});
    // A $StructureItems% line with nothing after it still gives a tree, holding only the root.
    ASSERT_TRUE(read.Project.Tree);
    EXPECT_EQ(read.Project.Tree->Count(), 1u);
}

TEST(ProjectReader, CurveTextsAreReadInVersionsFifteenAndTwentyFiveOnly) {
    for (const int version : {2, 3, 14, 15, 20, 25, 30, 34, 36, 40}) {
        const ProjectReadResult read = Read(FileWithItems(
            version, "ID: 1\nPID: -1\nBID: -1\nName: Object\nType: 1\nGraphString: 0;1;2\n----------1\n"));
        ASSERT_FALSE(read.Error) << version;
        // Every version reads the GraphString line without an error, but only 15 and 25 keep its
        // text.
        EXPECT_EQ(FindItem(read.Project, "Object").GraphString, version == 15 || version == 25 ? "0;1;2" : "")
            << version;
    }
}

TEST(ProjectReader, NumberedCommentListsOfVersions35And36ArePassedOver) {
    // In each of the two versions the numbered comment lists are skipped, while the unnumbered
    // comment section, the header and the items are kept.
    const std::string file = Fixture("comment_lists.VTO");
    for (const std::string version : {"35", "36"}) {
        std::string bytes = file;
        // This replaces the first "35" in the fixture, and the test counts on that being the value
        // of the Version line.
        bytes.replace(bytes.find("35"), 2, version);
        const ProjectReadResult read = Read(bytes);
        ASSERT_FALSE(read.Error) << version;
        EXPECT_EQ(read.Project.Header.Comments, std::vector<std::string>{"Kept comment"});
        EXPECT_EQ(read.Project.Header.Operator1, "Jan Novak");
        EXPECT_EQ(ItemNames(read.Project), std::vector<std::string>{"Object"});
        EXPECT_EQ(FindItem(read.Project, "Object").ID, 1);
    }
    // Version 34 has no such lists: the first of them ends the search for the structure.
    std::string bytes = file;
    bytes.replace(bytes.find("35"), 2, "34");
    EXPECT_FALSE(Read(bytes).Project.Tree);
}

TEST(ProjectReader, StructureSectionMissingOrEmpty) {
    // An extra separator line follows the comments section here. The test expects no error, the
    // operator line kept, and no tree.
    const ProjectReadResult missing = Read(
        CrLf("Version: 25\nCodePage: 1252\n$InstrumentData%\n------\n$HeaderOperator%\n1: op\n------\n"
             "$HeaderInstrData%\n------\n$EndTableData%\n0\n-\n0\n------\n$ReportComments%\n------\n------\n"
             "$StructureItems%\nID: 1\nType: 1\n"));
    EXPECT_FALSE(missing.Error);
    EXPECT_EQ(missing.Project.Header.Operator1, "op");
    EXPECT_FALSE(missing.Project.Tree);

    // An empty item list still gives a tree: its only node is the root, named kRootName.
    const ProjectReadResult empty = Read(FileWithItems(25, ""));
    ASSERT_TRUE(empty.Project.Tree);
    EXPECT_EQ(empty.Project.Tree->Count(), 1u);
    EXPECT_EQ(empty.Project.Tree->Root().Data.Name, kRootName);

    // Neither an empty input nor one made of line ends alone gives a tree.
    EXPECT_FALSE(Read("").Project.Tree);
    EXPECT_FALSE(Read("\r\n\r\n").Project.Tree);
}

// Six blocks are given, and only Board, Test and Dated come out as items. The type 24 block, the
// block with no ID or type, and the unterminated block after it are not in the tree. An indented
// "Name:" line and an unknown key change nothing and raise no error. Board keeps all three ResText
// lines, the empty one included, but not its FP_String. In Test, the FP_String that comes before
// the Type line is lost, and so is the empty one.
TEST(ProjectReader, ItemBlockRules) {
    // Opened, so that the result count of the display lines is taken.
    const ProjectReadResult read =
        Open(FileWithItems(25,
                           "ID: 5\nPID: -1\nBID: -1\nName: Board\nType: 31\n"
                           "ProtVer: 2\nFP_String: F;51;0;1;\n"
                           "ResText: X#PR#L1a\nResText: \nResText: X#PR#L1b#L1\n"
                           "\n  Name: not a name line\nUnknown: x\n----------5\n"
                           // ProtVer starts at 0 in every block.
                           "ID: 6\nPID: 5\nBID: -1\nName: Test\n"
                           "FP_String: F;1;lost before the type;\nType: 23\n"
                           "FP_String: F;51;0;1;\nFP_String: \n"
                           "FP_String: F;52;0;1;\nGraphString: g\n----------6\n"
                           "ID: 7\nPID: 5\nBID: 6\nName: Empty test\nType: 24\n"
                           "GraphString: 1;2\n----------7\n"
                           "ID: 8\nPID: 5\nBID: 6\nName: Dated\nType: 23\n"
                           "ResText: D;05;03;2021;14;07;33;\n----------8\n"
                           "Name: no ID, no type\n----------\n"
                           "ID: 9\nPID: -1\nBID: 5\nName: After the end\nType: 1\n"));
    ASSERT_FALSE(read.Error);
    EXPECT_EQ(ItemNames(read.Project), (std::vector<std::string>{"Board", "Test", "Dated"}));
    const TStructItemData& board = FindItem(read.Project, "Board");
    EXPECT_EQ(board.ProtVer, 2);
    EXPECT_TRUE(board.FPString.empty());
    EXPECT_EQ(board.ResText, (std::vector<std::string>{"X#PR#L1a", "", "X#PR#L1b#L1"}));
    EXPECT_EQ(board.ResultCount, 2);
    const TStructItemData& test = FindItem(read.Project, "Test");
    EXPECT_EQ(test.ProtVer, 0);
    EXPECT_EQ(test.FPString, (std::vector<std::string>{"F;51;0;1;", "F;52;0;1;"}));
    EXPECT_EQ(test.GraphString, "g");
    // A ResText value starting with "D;" is stored already converted to a date line, as
    // ConvertDateValue does.
    EXPECT_EQ(FindItem(read.Project, "Dated").ResText, std::vector<std::string>{"X#PD05.03.2021  14:07:33"});
    // MaxID is 3, even though the three items kept have IDs 5, 6 and 8 in the file.
    EXPECT_EQ(read.Project.Tree->MaxID, 3);
}

TEST(ProjectReader, ItemsEndAtTheEndOfTheFile) {
    // The last block has neither an end line nor a final line end, yet its item and its last
    // ResText are kept.
    const ProjectReadResult read =
        Read(FileWithItems(25, "ID: 1\nPID: -1\nBID: -1\nName: Object\nType: 1\nResText: X#PRlast"));
    ASSERT_FALSE(read.Error);
    EXPECT_EQ(ItemNames(read.Project), std::vector<std::string>{"Object"});
    EXPECT_EQ(FindItem(read.Project, "Object").ResText, std::vector<std::string>{"X#PRlast"});
}

TEST(ProjectReader, StoredVerdictFromTheThirdFieldOfAnALine) {
    // Only a line starting with "A;" sets the verdict. Its third field is mapped as 0 to 0, 2 to 1
    // and 3 to 2. Every other value, and a missing third field, gives 5, the value an item with no
    // such line has. A trailing semicolon is not needed: "A;;2" gives 1. With two lines, a later
    // valid value replaces the earlier one (3 then 0 gives 0), but a later value of 9 keeps the
    // earlier 2.
    const struct {
        std::string lines;
        int verdict;
    } cases[] = {
        {"ResText: A;x;0;\n", 0},
        {"ResText: A;x;1;\n", 5},
        {"ResText: A;x;2;\n", 1},
        {"ResText: A;x;3;\n", 2},
        {"ResText: A;x;4;\n", 5},
        {"ResText: A;;2\n", 1},
        {"ResText: A;x\n", 5},
        {"ResText: A;x;22;\n", 5},
        {"ResText: X;x;0;\n", 5},
        {"ResText: A;0;3;\nResText: A;0;0;\n", 0},
        {"ResText: A;0;3;\nResText: A;0;9;\n", 2},
    };
    for (const auto& c : cases) {
        const ProjectReadResult read = Read(
            FileWithItems(25, "ID: 1\nPID: -1\nBID: -1\nName: Test\nType: 23\n" + c.lines + "----------1\n"));
        EXPECT_EQ(FindItem(read.Project, "Test").StoredVerdict, c.verdict) << c.lines;
    }
}

TEST(ProjectReader, DateValuesBecomeDateLines) {
    // "D;05;03;2021;14;07;33;" becomes "X#PD05.03.2021  14:07:33". A "!" field cuts the line
    // there, and fields after the seconds are dropped. Without the closing semicolon the last
    // digit is lost ("33" becomes "3"). A "!" inside a field ends that field, as in "05!03" giving
    // "X#PD05". Too few fields leave the value as it was, as with "D;" and "D;!;", while "D;;;"
    // gives "X#PD.".
    const struct {
        std::string_view value;
        std::string_view line;
    } cases[] = {
        {"D;05;03;2021;14;07;33;", "X#PD05.03.2021  14:07:33"},
        {"D;05;03;2021;14;07;!;", "X#PD05.03.2021  14:07"},
        {"D;05;03;2021;14;07;33;99;", "X#PD05.03.2021  14:07:33"},
        {"D;05;03;2021;14;!;", "X#PD05.03.2021  14:"},
        {"D;05;03;2021;", "X#PD05.03.2021"},
        {"D;05!03;2021;", "X#PD05"},
        {"D;05;03;2021;14;07;33", "X#PD05.03.2021  14:07:3"},
        {"D", "D"},
        {"D;", "D;"},
        {"D;;", "D;;"},
        {"D;;;", "X#PD."},
        {"D;!;", "D;!;"},
        {"Dx", "Dx"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConvertDateValue(c.value), c.line) << c.value;
    }
}

TEST(ProjectReader, LineEndsCrLfLoneCrAndLoneLf) {
    // Bytes 0x11, 0x12 and 0x14 are not line ends. The name "A\x11Name: B" stays one line, and so
    // does the ResText after it. The blank line inside $ReportComments% is kept as an empty
    // comment.
    const std::string lf =
        "Version: 25\nCodePage: 1252\n$InstrumentData%\n2: KT\x11 99\x12\x14\n------\n$HeaderOperator%\n"
        "1: op\n------\n$HeaderInstrData%\n------\n$EndTableData%\n0\n-\n0\n------\n$ReportComments%\n\n"
        "c\n------\n$StructureItems%\nID: 1\nPID: -1\nBID: -1\nName: A\x11Name: B\nType: 1\n"
        "ResText: X\x12ResText: Y\n----------1\n";
    const ProjectReadResult expected = Read(lf);
    ASSERT_FALSE(expected.Error);
    EXPECT_EQ(expected.Project.Instrument.InstrName, "KT\x11 99\x12\x14");
    EXPECT_EQ(FindItem(expected.Project, "A\x11Name: B").ResText,
              std::vector<std::string>{"X\x12ResText: Y"});
    EXPECT_EQ(expected.Project.Header.Comments, (std::vector<std::string>{"", "c"}));

    // Four copies are made of the same file: all CR LF, all lone CR, mixed (cycling CR LF, CR, LF
    // from one line to the next), and CR LF without its final line end. Each must read to the same
    // Describe text as the LF file.
    std::string cr = lf, mixed;
    std::ranges::replace(cr, '\n', '\r');
    const std::string_view ends[] = {"\r\n", "\r", "\n"};
    std::size_t line = 0;
    for (const char c : lf) {
        mixed += c == '\n' ? std::string(ends[line++ % 3]) : std::string(1, c);
    }
    const std::string crLf = CrLf(lf);
    for (const std::string& bytes : {crLf, cr, mixed, crLf.substr(0, crLf.size() - 2)}) {
        const ProjectReadResult read = Read(bytes);
        EXPECT_FALSE(read.Error);
        EXPECT_EQ(Describe(read.Project), Describe(expected.Project));
    }
}

TEST(ProjectReader, NumbersAreDecimalWithSignAndBlanks) {
    // Only whole decimal numbers fit in int32 are accepted. One sign and surrounding spaces or
    // tabs are allowed. Hex, fractions, inner blanks, a doubled sign and values out of range give
    // nullopt. The minimum is written as -2147483647 - 1 because the literal 2147483648 does not
    // fit in int.
    const struct {
        std::string_view text;
        std::optional<int32_t> number;
    } cases[] = {
        {"25", 25},
        {"-1", -1},
        {"+7", 7},
        {"  12  ", 12},
        {"\t3", 3},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"1 2", std::nullopt},
        {"1x", std::nullopt},
        {"0x1F", std::nullopt},
        {"$1F", std::nullopt},
        {"2.5", std::nullopt},
        {"2147483648", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseProjectNumber(c.text), c.number) << c.text;
    }
}

TEST(ProjectReader, ABadNumberStopsWithTheLineAndKeepsWhatWasRead) {
    // Each bad line is placed after BID in the third block. Reading stops with an error whose text
    // is that exact line and whose number is its position in the file. Only the two complete items
    // before it are kept, so the fourth block is lost too.
    const std::string good =
        "ID: 1\nPID: -1\nBID: -1\nName: First\nType: 1\n----------1\n"
        "ID: 2\nPID: 1\nBID: -1\nName: Second\nType: 2\n----------2\n";
    for (const std::string bad :
         {"ID: 3x", "PID: ", "BID: one", "Type: 2.0", "ProtVer: 99999999999", "ID", "IDENT: 4"}) {
        const std::string file =
            FileWithItems(25, good + "ID: 3\nPID: 1\nBID: 2\n" + bad +
                                  "\nName: Third\nType: 1\n----------3\n"
                                  "ID: 4\nPID: -1\nBID: 1\nName: Fourth\nType: 1\n----------4\n");
        const ProjectReadResult read = Read(file);
        ASSERT_TRUE(read.Error) << bad;
        EXPECT_EQ(read.Error->LineText, bad);
        EXPECT_EQ(read.Error->LineNumber, LineNumberOf(file, bad));
        EXPECT_EQ(ItemNames(read.Project), (std::vector<std::string>{"First", "Second"})) << bad;
    }

    const std::string badVersion = CrLf("\n\nVersion: 2a\nCodePage: 1252\n");
    const ProjectReadResult version = Read(badVersion);
    ASSERT_TRUE(version.Error);
    EXPECT_EQ(version.Error->LineNumber, 3);
    EXPECT_EQ(version.Error->LineText, "Version: 2a");
    EXPECT_FALSE(version.Project.Tree);
}

TEST(ProjectReader, AnUnkeyedOperatorLineStopsWithTheLineAndKeepsWhatWasRead) {
    // Unlike the identity sections, an operator line with no key is an error. The instrument data
    // and Operator1 read before it are kept, while "3: site" after it is not read and no tree is
    // built.
    const std::string file = CrLf(
        "Version: 25\nCodePage: 1250\n$InstrumentData%\n2: KT 99\n------\n$HeaderOperator%\n1: op\n"
        "Op\xE8 two\n3: site\n------\n$HeaderInstrData%\n------\n$EndTableData%\n0\n-\n0\n------\n"
        "$ReportComments%\n------\n$StructureItems%\nID: 1\nPID: -1\nBID: -1\nName: Object\nType: 1\n");
    const ProjectReadResult read = Read(file);
    ASSERT_TRUE(read.Error);
    EXPECT_EQ(read.Error->LineNumber, 8);
    EXPECT_EQ(read.Error->LineText, "Op\xC4\x8D two");  // decoded from Windows-1250
    EXPECT_EQ(read.Project.Instrument.InstrName, "KT 99");
    EXPECT_EQ(read.Project.Header.Operator1, "op");
    EXPECT_EQ(read.Project.Header.TestSite1, "");
    EXPECT_FALSE(read.Project.Tree);
}

}  // namespace
}  // namespace veltro
