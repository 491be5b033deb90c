/*
 * Tests the project writer and reading saved projects back. One test compares the output byte for
 * byte with a golden file, including the list of renumbered IDs. Others cover which display lines
 * are written, how an F record's function code is read, full round trips, CRLF line endings with
 * Windows-1252 text, and saving a file that was read with certificate lines. WriteProject leaves
 * the project as it is and returns the bytes, a renumbering list and a numbering. The caller must
 * apply that numbering with ApplyNumbering before its tree matches the file.
 */
#include "core/structure/project_writer.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/model/record_fields.h"
#include "core/results/item_results.h"
#include "core/structure/certificate_keys.h"
#include "core/structure/project_lines.h"
#include "project_test_support.h"
#include "support/marked_language.h"

namespace veltro {
namespace {

using namespace veltro::testing;

// Builds item data for the trees below. The optional arguments fill the display lines (ResText),
// the records (FPString), the curve (GraphString) and ProtVer; left out, they stay empty or zero.
TStructItemData Item(int32_t id, int32_t type, std::string name, std::vector<std::string> resText = {},
                     std::vector<std::string> records = {}, std::string curve = {}, int32_t protVer = 0) {
    TStructItemData item;
    item.ID = id;
    item.Type = type;
    item.Name = std::move(name);
    item.ResText = std::move(resText);
    item.FPString = std::move(records);
    item.GraphString = std::move(curve);
    item.ProtVer = protVer;
    return item;
}

// The project of the golden file, with IDs as a download leaves them and the texts that cannot stay as they
// are: line breaks in single-line values, display lines rebuilt on reading, a record that is no record.
ProjectData GoldenProject() {
    ProjectData project;
    TInstrumentData& data = project.Instrument;
    data.TypeCode = "73";
    data.InstrName = "KT 99";
    data.FwVersion = "1.02";
    data.HwVersion = "2.1-E";
    data.SerialNumber = "12345678";
    data.FirmData = "Firm line 1\rFirm line 2";
    data.DocVersion = "3";
    data.CalDate = "2024-05-06";
    data.RawIdentity = "not saved";
    data.EditionKey = "EU";
    project.Header = {"Jan Novak", "Müller", "Op 3",           "Hall 2",
                      "",          "Site 3", "Footer\r\ntext", {"First comment", "Second\nthird", ""}};
    project.Identity = {"KT 99", "", "12345678", "Firm line 1\r\nFirm line 2"};

    // The IDs 40, 12, 7, 3 and 99 are out of depth-first order on purpose, so the writer's
    // renumbering to 1..5 shows in the result.
    ItemTree& tree = project.Tree.emplace(kRootName);
    TItemsData& plant = tree.AddChild(tree.Root(), Item(40, 30, "Plant"));
    TItemsData& board = tree.AddChild(plant, Item(12, 31, "DB 1", {"X#PRsome", "Y other"}, {}, {}, 1));
    tree.AddChild(board,
                  Item(7, 23, "Loop\r\nL1", {"X#PD01.02.2024  10:11:12", "X#PR#L1Zs", "A;1;0;", "X#PNnote"},
                       {"F;51;0;1;230;", "G;ignored;"}, {}, 2));
    tree.AddChild(plant, Item(3, 24, "Curve", {"X#PD02.02.2024  08:00:00"}, {"F;202;2;0;"}, "1;2;3;4"));
    tree.AddChild(tree.Root(), Item(99, 1, "Second"));
    return project;
}

TEST(ProjectWriter, WritesTheFileLayoutByteForByte) {
    ProjectData project = GoldenProject();
    // std::as_const makes the call go through a const project, which shows that writing needs no
    // write access to the document.
    const ProjectWriteResult written = WriteProject(std::as_const(project), *Windows1252());
    EXPECT_EQ(written.Bytes, Fixture("writer_golden.VTO"));

    // Pairs of old and new ID, in depth-first order: Plant 40 becomes 1, DB 1 12 becomes 2, Loop 7
    // becomes 3, Curve 3 becomes 4 and Second 99 becomes 5.
    const std::vector<std::pair<int32_t, int32_t>> expectedIds = {{40, 1}, {12, 2}, {7, 3}, {3, 4}, {99, 5}};
    ASSERT_EQ(written.Renumbered.size(), expectedIds.size());
    for (std::size_t k = 0; k < expectedIds.size(); ++k) {
        EXPECT_EQ(written.Renumbered[k].OldID, expectedIds[k].first);
        EXPECT_EQ(written.Renumbered[k].NewID, expectedIds[k].second);
    }
    // Each renumbering entry keeps the item's name exactly, here with its CRLF.
    EXPECT_EQ(written.Renumbered[2].Name, "Loop\r\nL1");
    // The project is written as it is; the document takes the numbering afterwards, its texts untouched.
    EXPECT_EQ(project.Tree->Root().Child(0)->Child(1)->Data.ID, 3);
    project.Tree->ApplyNumbering(written.Numbering);
    EXPECT_EQ(project.Tree->Root().Child(0)->Child(1)->Data.ID, 4);
    EXPECT_EQ(project.Tree->Root().Child(0)->Child(1)->Data.BID, 2);
    // Applying the numbering changes IDs but leaves the loop's name, CRLF included, as it was.
    EXPECT_EQ(project.Tree->Root().Child(0)->Child(0)->Child(0)->Data.Name, "Loop\r\nL1");
}

TEST(ProjectWriter, DisplayLineSelection) {
    // The input mixes X# display lines (date PD, note PN, heading PR) with result lines (D;, A;).
    // It also has lines that must always be dropped: a Y# line, a lower-case x# line and an empty
    // one.
    const std::vector<std::string> lines = {
        "X#PD01.01.2024  10:00", "X#PNnote", "X#PR#L1Uln", "D;1;2;2024;", "A;1;2;", "Y#PR", "x#PD", ""};
    const struct {
        std::vector<std::string> records;
        std::vector<std::string_view> kept;
    } cases[] = {
        {{}, {"X#PD01.01.2024  10:00", "X#PNnote", "X#PR#L1Uln"}},
        {{"F;51;0;1;"}, {"X#PD01.01.2024  10:00", "X#PNnote", "D;1;2;2024;", "A;1;2;"}},
        {{"F;203;0;1;", "F;201;0;1;"}, {"X#PD01.01.2024  10:00", "X#PNnote", "D;1;2;2024;", "A;1;2;"}},
        {{"F;201;0;1;"}, {"X#PNnote", "D;1;2;2024;", "A;1;2;"}},
        {{"F;202;2;1;"}, {"X#PNnote", "D;1;2;2024;", "A;1;2;"}},
        {{"F;204;2;1;"}, {"X#PNnote", "D;1;2;2024;", "A;1;2;"}},
        {{"F;206;2;1;"}, {"X#PNnote", "D;1;2;2024;", "A;1;2;"}},
        {{"F;207;0;1;"}, {"X#PNnote", "D;1;2;2024;", "A;1;2;"}},
        {{"F;205;0;1;"}, {"X#PD01.01.2024  10:00", "X#PNnote", "D;1;2;2024;", "A;1;2;"}},
        // A first record that cannot be decoded keeps no date line.
        {{"F;x1;0;"}, {"X#PNnote", "D;1;2;2024;", "A;1;2;"}},
        {{"G;51;0;1;"}, {"X#PNnote", "D;1;2;2024;", "A;1;2;"}},
    };
    for (const auto& c : cases) {
        // Each case uses a type-23 item with the same lines and that case's records. A failure
        // message names the first record.
        TStructItemData item = Item(1, 23, "test", lines, c.records);
        EXPECT_EQ(DisplayLinesToWrite(item), c.kept) << (c.records.empty() ? "" : c.records.front());
    }
}

TEST(ProjectRecordFunctionCode, ReadsFieldTwoOfAnFRecord) {
    const struct {
        std::string_view record;
        std::optional<int> code;
    } cases[] = {
        {"F;51;0;1;230;", 51},
        {"F;201;", 201},
        {"F;007;1;", 7},
        {"F;51", std::nullopt},
        {"F;;0;", std::nullopt},
        {"F;-5;0;", std::nullopt},
        {"F;+5;0;", std::nullopt},
        {"F; 5;0;", std::nullopt},
        {"F;5a;0;", std::nullopt},
        {"G;51;0;", std::nullopt},
        {"F51;0;", std::nullopt},
        {"", std::nullopt},
        {"F;99999999999;0;", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResultRecordFunctionCode(c.record), c.code) << c.record;
    }
}

// A project whose every text survives the file: several levels and siblings, both item families, stored
// tests with and without records and curves, multi-line instrument data and texts outside ASCII.
ProjectData RoundTripProject() {
    ProjectData project;
    project.Instrument = {"",
                          "80",
                          "KT 99",
                          "Model 9",
                          "1.02",
                          "2.1-E",
                          "SN 42",
                          "Firm 1\rFirm 2\rFirm 3",
                          "User 1\rUser 2",
                          "info 6",
                          "",
                          "4",
                          "2025-01-31",
                          ""};
    project.Header = {"Op 1", "Op 2", "Op 3", "Site 1", "Site 2", "Site 3", "Footer", {"One", "", "Größe"}};
    project.Identity = {"KT 99", "Model 9", "SN 42", "Firm 1\rFirm 2"};

    ItemTree& tree = project.Tree.emplace(kRootName);
    // Types 1, 2, 5, 23 and 24 hang under the Object. Types 30, 31, 33 and 42 hang under the
    // Installation. IDs are again out of order, and the Curve item carries ProtVer 5.
    TItemsData& object = tree.AddChild(tree.Root(), Item(500, 1, "Object A", {"X#PRinfo", "X#PN"}));
    TItemsData& block = tree.AddChild(object, Item(20, 2, "Block 1"));
    TItemsData& fuse = tree.AddChild(block, Item(21, 5, "Fuse F1"));
    tree.AddChild(fuse, Item(22, 23, "Loop", {"X#PD01.02.2024  10:11:12", "X#PNnote", "A;0;2;"},
                             {"F;51;0;1;230;", "F;52;1;0;"}, {}, 2));
    tree.AddChild(fuse, Item(23, 24, "Curve", {"A;1;3;"}, {"F;202;2;0;"}, "0;1;2;3", 5));
    tree.AddChild(block, Item(30, 5, "Fuse F2"));
    tree.AddChild(object, Item(31, 2, "Größe Süd"));
    TItemsData& installation = tree.AddChild(tree.Root(), Item(1, 30, "Installation"));
    TItemsData& board = tree.AddChild(installation, Item(2, 31, "Board"));
    TItemsData& circuit = tree.AddChild(board, Item(3, 33, "Circuit 1"));
    tree.AddChild(circuit, Item(4, 23, "Note only", {"X#PNonly a note"}));
    tree.AddChild(board, Item(5, 42, "Earth electrode"));
    // A plain item with a curve but no records and no display lines.
    tree.AddChild(tree.Root(), Item(6, 22, "Undefined", {}, {}, "curve on a plain item"));
    return project;
}

TEST(ProjectRoundTrip, SaveAndReopenKeepsTheProjectWithIdsInDepthFirstOrder) {
    ProjectData project = RoundTripProject();
    const ProjectWriteResult written = WriteProject(project, *Windows1252());
    const std::string& bytes = written.Bytes;
    // The document takes the numbering of its file once saved.
    project.Tree->ApplyNumbering(written.Numbering);
    // Reading builds the display lines of the stored tests from their records, as the program did before
    // saving.
    TResultsData scratch;
    // An empty second argument is passed to every node. scratch collects the decoded results,
    // which are never checked.
    for (TItemsData* node : project.Tree->DepthFirst())
        DecodeItemRecords(node->Data, {}, scratch);
    const std::string saved = Describe(project);

    const ProjectReadResult reopened = Open(bytes);
    ASSERT_FALSE(reopened.Error);
    EXPECT_EQ(Describe(reopened.Project), saved);
    // Reading reports version 25 and code page 1252 for a file this writer produced, and finds no
    // certificate lines in it.
    EXPECT_EQ(reopened.Project.Version, 25);
    EXPECT_EQ(reopened.Project.FileCodePage, 1252);
    EXPECT_FALSE(reopened.Project.HasCertificateLines);
    EXPECT_EQ(reopened.Project.Instrument.FirmData, "Firm 1\rFirm 2\rFirm 3");
    EXPECT_EQ(reopened.Project.Instrument.UserData, "User 1\rUser 2");
    EXPECT_EQ(reopened.Project.Identity.FirmData, "Firm 1\rFirm 2");

    const std::vector<const TItemsData*> order = reopened.Project.Tree->DepthFirst();
    for (std::size_t index = 0; index < order.size(); ++index) {
        // Reopened IDs equal each node's depth-first index, with the root at 0. Fourteen nodes
        // therefore give MaxID 13.
        EXPECT_EQ(order[index]->Data.ID, static_cast<int32_t>(index));
    }
    EXPECT_EQ(reopened.Project.Tree->MaxID, 13);
    EXPECT_EQ(FindItem(reopened.Project, "Loop").StoredVerdict, 1);
    EXPECT_EQ(FindItem(reopened.Project, "Curve").StoredVerdict, 2);
    EXPECT_EQ(FindItem(reopened.Project, "Board").StoredVerdict, 5);

    // Reading with explicit code pages, default page 1252 and the root and placeholder names, then
    // writing again, gives the same bytes. A second save changes nothing.
    ProjectData again = ReadProject(bytes, TestCodePages(), 1252, kRootName, kPlaceholderName).Project;
    EXPECT_EQ(WriteProject(again, *Windows1252()).Bytes, bytes);
}

// Display lines name functions by text codes ("#K309"), not by the texts of the language they were built
// in: saved and read back, an item shows its headings in the language active when it is drawn.
TEST(ProjectRoundTrip, DisplayLinesKeepTheirTextCodes) {
    const MarkedLanguage language;
    ProjectData project;
    ItemTree& tree = project.Tree.emplace(kRootName);
    TItemsData& circuit = tree.AddChild(tree.Root(), Item(1, 33, "Circuit"));
    // A stored test: its heading is built from the record, on reading as before saving.
    TItemsData& current = tree.AddChild(circuit, Item(2, 23, "Current", {}, {"F;58;0;0;100m;23.5m;"}));
    TResultsData scratch;
    DecodeItemRecords(current.Data, {}, scratch);
    ASSERT_FALSE(current.Data.ResText.empty());
    EXPECT_EQ(current.Data.ResText.front(), "X#PR#L1#K309#Cb#AR#K023");
    // An item with display lines and no records keeps its lines as they are.
    const std::vector<std::string> kept = {"X#PR#L1#K315#Cb#AR#K023", "X#PR#L2Isc1: 3.2mA",
                                           "X#PR#L1#K319 #K568#CR#AR#K020"};
    tree.AddChild(circuit, Item(3, 23, "Kept", kept));

    const std::string bytes = WriteProject(project, *Windows1252()).Bytes;
    // Each kept line appears verbatim as its own "ResText: " line ending in CRLF.
    for (const std::string& line : kept)
        EXPECT_NE(bytes.find("ResText: " + line + "\r\n"), std::string::npos) << line;
    // The marked language shows text code n as "Tn": no looked-up text reaches the file.
    EXPECT_EQ(bytes.find("T3"), std::string::npos);

    const ProjectReadResult reopened = Open(bytes);
    ASSERT_FALSE(reopened.Error);
    EXPECT_EQ(FindItem(reopened.Project, "Kept").ResText, kept);
    const std::vector<std::string>& rebuilt = FindItem(reopened.Project, "Current").ResText;
    ASSERT_FALSE(rebuilt.empty());
    // The heading rebuilt on reading matches the one decoded before saving.
    EXPECT_EQ(rebuilt.front(), "X#PR#L1#K309#Cb#AR#K023");
}

// Comment lines are written bare up to the section end "------": a comment line of just those dashes
// must not end the comments early, or the structure after them would be lost on reading.
TEST(ProjectRoundTrip, CommentLinesThatLookLikeTheSectionEndStayComments) {
    ProjectData project;
    ItemTree& tree = project.Tree.emplace(kRootName);
    tree.AddChild(tree.Root(), Item(1, 30, "Plant"));
    project.Header.Comments = {"------", "between", "-------", "-----", "end"};

    const std::string bytes = WriteProject(project, *Windows1252()).Bytes;
    // A comment that is exactly "------" is written with a trailing space. Longer and shorter dash
    // runs are written as they are, and the section then closes with a bare "------".
    EXPECT_NE(bytes.find("$ReportComments%\r\n------ \r\nbetween\r\n-------\r\n-----\r\nend\r\n------\r\n"),
              std::string::npos);

    const ProjectReadResult reopened = Read(bytes);
    ASSERT_FALSE(reopened.Error);
    // Reading keeps that trailing space, so a saved and reopened comment differs from the original
    // by one space.
    EXPECT_EQ(reopened.Project.Header.Comments,
              (std::vector<std::string>{"------ ", "between", "-------", "-----", "end"}));
    ASSERT_TRUE(reopened.Project.Tree);
    // The structure after the comments is still read, which shows the comment section ended at the
    // right line.
    ASSERT_EQ(reopened.Project.Tree->Root().ChildCount(), 1);
    EXPECT_EQ(reopened.Project.Tree->Root().Child(0)->Data.Name, "Plant");
}

TEST(ProjectWriter, LinesOfTheSavedFileEndInCrLfAndStayAsciiWhereTheTextIs) {
    ProjectData project = RoundTripProject();
    const std::string bytes = WriteProject(project, *Windows1252()).Bytes;
    // The file ends with ten dashes followed by the highest ID, 13 for this project.
    ASSERT_TRUE(bytes.ends_with("----------13\r\n"));
    std::size_t position = 0;
    int nonAscii = 0;
    // NextRawLine moves position past each line's terminator, so the two bytes before position
    // must be CR then LF.
    while (const std::optional<std::string_view> line = NextRawLine(bytes, position)) {
        ASSERT_EQ(bytes[position - 1], '\n');
        ASSERT_EQ(bytes[position - 2], '\r');
        nonAscii += IsAscii(*line) ? 0 : 1;
    }
    EXPECT_EQ(nonAscii, 2);  // "Größe" and "Größe Süd", in Windows-1252
    // The literal is split because a hex escape takes every hex digit that follows. Without the
    // split, "\xDFe" and "\xFCd" would each become a single escape.
    EXPECT_NE(bytes.find("Name: Gr\xF6\xDF"
                         "e S\xFC"
                         "d\r\n"),
              std::string::npos);
}

TEST(ProjectWriter, ReadingAndSavingAFileWithCertificatesWritesNoCertificateLine) {
    // CrLf turns the LF line ends into CRLF. The item holds lines that a version-33 reader marks
    // as certificate lines, plus a Picture block.
    const std::string withCertificates = CrLf(
        "Version: 33\nCodePage: 1252\n$InstrumentData%\n------\n$HeaderOperator%\n------\n$HeaderInstrData%\n"
        "------\n$EndTableData%\n0\n-\n0\n------\n$ReportComments%\n------\n$StructureItems%\n"
        "ID: 1\nPID: -1\nBID: -1\nName: Board\nEditBox_RS_P3: a\nType: 31\nO_Edits: b\nRS_Created: c\n"
        "ResText: X#PRboard\nEditBox_KEHE_P2: d\nPicture\n00FF\nPictureEnd\n----------1\n");
    ProjectReadResult read = Read(withCertificates);
    ASSERT_FALSE(read.Error);
    EXPECT_TRUE(read.Project.HasCertificateLines);
    ProjectData project = std::move(read.Project);
    // The project read from that file is saved again; no line of the output may be a version-33
    // certificate line or start with "Picture".
    const std::string saved = WriteProject(project, *Windows1252()).Bytes;
    std::size_t position = 0;
    while (const std::optional<std::string_view> line = NextRawLine(saved, position)) {
        EXPECT_FALSE(IsCertificateLine(*line, 33)) << *line;
        EXPECT_FALSE(line->starts_with("Picture")) << *line;
    }
    const ProjectReadResult reopened = Read(saved);
    EXPECT_FALSE(reopened.Project.HasCertificateLines);
    // The item and its display line still survive once those lines are removed.
    EXPECT_EQ(ItemNames(reopened.Project), std::vector<std::string>{"Board"});
    EXPECT_EQ(FindItem(reopened.Project, "Board").ResText, std::vector<std::string>{"X#PRboard"});
}

}  // namespace
}  // namespace veltro
