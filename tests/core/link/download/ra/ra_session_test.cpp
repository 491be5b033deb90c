// The structure-first download: identity check, the structure items, the measurements under them, Cancel
// and broken links, and the file read back into a document tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/link/download/variant_download.h"
#include "core/structure/project_reader.h"
#include "support/latin1_code_page.h"
#include "support/marked_language.h"
#include "support/scripted_instrument.h"

namespace veltro {
namespace {

using testing::Latin1CodePage;
using testing::MarkedLanguage;
using testing::RecordingSessionUi;
using testing::ScriptedPort;
using testing::VirtualClock;

using Lines = std::vector<std::string>;

std::string Reply(const Lines& lines) {
    // Every line, the last one too, ends with CR; an empty list gives an empty reply.
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r";
    return text;
}

// A structure item as the instrument lists it: ID, parent, previous sibling, name, kind.
Lines Item(std::string id, std::string parent, std::string brother, std::string name, std::string kind) {
    // The lines come in the order the instrument sends them; "FFFF" as parent or previous sibling
    // means none, which the file writes as -1.
    return {std::move(id), std::move(parent), std::move(brother), std::move(name), std::move(kind)};
}

// A measurement: its head line and its lines, closed by "-".
Lines Measurement(std::string head, Lines lines) {
    // For Measurement("P1", {"F;1;0;0;230;"}) the lines are "P1", "F;1;0;0;230;" and "-".
    lines.insert(lines.begin(), std::move(head));
    lines.push_back("-");
    return lines;
}

// The item blocks of a written file, each as its lines with the terminator last.
std::vector<Lines> ItemBlocks(const std::string& file) {
    std::vector<Lines> blocks;
    // The marker "$StructureItems%" plus CRLF is 18 bytes, so the first item line starts 18 bytes
    // after it; a file without the marker, such as an empty one, has no blocks.
    const std::size_t start = file.find("$StructureItems%\r\n");
    if (start == std::string::npos)
        return blocks;
    Lines block;
    // Lines are split at CRLF; a last line without CRLF runs to the end of the file.
    for (std::size_t position = start + 18; position < file.size();) {
        const std::size_t end = file.find("\r\n", position);
        block.push_back(file.substr(position, end - position));
        position = end == std::string::npos ? file.size() : end + 2;
        // A line starting with ten dashes ends a block; lines after the last such line belong to
        // no block and are dropped.
        if (block.back().starts_with("----------")) {
            blocks.push_back(std::move(block));
            block.clear();
        }
    }
    return blocks;
}

// A family A instrument of the structure-first kind on a virtual clock that identifies itself; each test
// scripts its structure and measurements. Every item and every measurement after the first comes as the
// answer to the acknowledgement of the one before.
struct RaDownload {
    // The defaults match FindModel("KT410"), so a plain RaDownload passes the identity check.
    explicit RaDownload(std::string_view typeCode = "50", std::string_view reportedName = "KT 410") {
        port.AnswerTo("MRD\r", "SER\r", Milliseconds(30));
        port.AnswerTo("MWH\r",
                      Reply({"01." + std::string(typeCode), "03." + std::string(reportedName), "SER"}),
                      Milliseconds(30));
    }

    // The items follow "MST\r", then `end` closes the structure.
    void Structure(const std::vector<Lines>& items, std::string end = "SER") {
        // The announced structure count is the number of items scripted.
        port.AnswerTo("MNS\r", Reply({std::to_string(items.size()), "SER"}));
        // Structure and Results both queue replies to "+\r", which are given in the order queued,
        // so Structure must be called before Results for the acknowledgements to line up.
        Answers("MST\r", items, {std::move(end)});
    }
    // `count` announced, the measurements follow "MRA\r" and "P---" ends them.
    void Results(int count, const std::vector<Lines>& measurements, std::string_view selection = "MPR\r1\r") {
        port.AnswerTo("MNU\r", Reply({std::to_string(count), "SER"}));
        // The selection request is only acknowledged; with a count of zero it is never sent.
        port.AnswerTo(std::string(selection), "SER\r");
        Answers("MRA\r", measurements, {"P---"});
    }
    // The replies one after the other: the first to `request`, every further one and `end` to "+\r".
    void Answers(std::string request, const std::vector<Lines>& replies, const Lines& end) {
        // With replies r1 and r2, the request gets r1, the next "+\r" gets r2 and the one after
        // gets `end`; with no replies the request itself gets `end`.
        std::string next = std::move(request);
        for (const Lines& reply : replies) {
            port.AnswerTo(next, Reply(reply));
            next = "+\r";
        }
        port.AnswerTo(next, Reply(end));
    }

    // The session takes the link, which was built with the port and the clock, together with the
    // Latin-1 code page.
    VariantDownload Run(const ModelInfo& model) { return RunRaSession(link, ui, model, latin1); }
    // KT410 matches the constructor's defaults.
    VariantDownload Run() { return Run(*FindModel("KT410")); }

    long Sent(std::string_view request) const { return std::ranges::count(port.Writes(), request); }

    // Every key here comes back in angle brackets, as in "<Result_10>", the name given to a
    // measurement that brings none.
    MarkedLanguage language{"msgCommunFail_35",    "msgConnectError_35", "ConnectInstr_35",
                            "DLoadStructure_35",   "DLoadResults_35",    "msgDataCorrupt_35",
                            "msgCorectRecData_35", "msgNoStructObj_35",  "msgDLoadNotCompl_50",
                            "Result_10",           "msgNotAvailPort_35"};
    Latin1CodePage latin1;
    // The clock comes first, as port, UI and link are built from it in declaration order.
    VirtualClock clock;
    ScriptedPort port{clock};
    RecordingSessionUi ui{clock};
    SerialLink link{port, clock, ui, false};
};

const Lines kLinkBroken = {"<msgCommunFail_35>", "<msgCorectRecData_35>"};

// One node of the tree read back, its depth, kind and name; defaulted equality lets whole lists be
// compared.
struct TreeItem {
    int Level;
    int Type;
    std::string Name;
    bool operator==(const TreeItem&) const = default;
};

TEST(RaSession, DownloadsStructureAndMeasurementsIntoADocument) {
    RaDownload download;
    download.Structure({Item("1", "FFFF", "FFFF", "House", "01"), Item("2", "1", "FFFF", "Board", "02"),
                        Item("3", "2", "FFFF", "Fuse F1", "05")});
    // The first measurement brings a name line "X#PN", two "X" result texts, a "V" line and a
    // result record; the second brings only a result record and a "D" line.
    download.Results(2, {Measurement("P3", {"X#PNLoop L1", "X;#L1 Z 0.42", "V;ignored", "F;1;0;0;230;"}),
                         Measurement("P3", {"F;24;3;0;12;", "D;level 3 text"})});

    const VariantDownload result = download.Run();

    EXPECT_EQ(result.Status, LinkStatus{});
    // Three items take "MST\r" and three acknowledgements, the last answered by "SER"; two
    // measurements take "MRA\r" and two acknowledgements, the last answered by "P---".
    EXPECT_EQ(download.port.Writes(), (Lines{"MRD\r", "MWH\r", "MNS\r", "MST\r", "+\r", "+\r", "+\r", "MNU\r",
                                             "MPR\r1\r", "MRA\r", "+\r", "+\r", "MEX\r"}));
    EXPECT_TRUE(download.ui.SeenWith(result.Status).empty());
    EXPECT_EQ(result.Instrument.Model, "KT 410");
    const Lines gauge = download.ui.Calls("SetGauge");
    ASSERT_GE(gauge.size(), 6u);
    // Three items move the gauge through 0, 33, 67 and 100, then the two measurements through 50
    // and 100.
    EXPECT_EQ(Lines(gauge.end() - 6, gauge.end()), (Lines{"0", "33", "67", "100", "50", "100"}));
    EXPECT_FALSE(download.port.IsOpen());

    const std::vector<Lines> blocks = ItemBlocks(result.FileBytes);
    // Three item blocks followed by two measurement blocks.
    ASSERT_EQ(blocks.size(), 5u);
    // Parent and sibling "FFFF" are written as -1 and kind "01" as Type 1; each block ends with
    // ten dashes and its index.
    EXPECT_EQ(blocks[0], (Lines{"ID: 1", "PID: -1", "BID: -1", "Name: House", "Type: 1", "----------0"}));
    // Measurements take IDs from 5000 up and the head line's item as parent; the name comes from
    // the "X#PN" line, both "X" lines are kept as result texts and the "V" line is not written.
    EXPECT_EQ(blocks[3], (Lines{"ID: 5000", "PID: 3", "Name: Loop L1", "Type: 23", "ResText: X#PNLoop L1",
                                "ResText: X;#L1 Z 0.42", "FP_String: F;1;0;0;230;", "----------5000"}));
    // Level 2 instruments send their result texts as "X" lines; a "D" line is not one of them.
    EXPECT_EQ(blocks[4], (Lines{"ID: 5001", "PID: 3", "Name: <Result_10>", "Type: 23",
                                "FP_String: F;24;3;0;12;1;", "----------5001"}));

    // The written file is read back as a project.
    const ProjectReadResult read = ReadProject(result.FileBytes, download.latin1, 28591, "Root", "Unknown");
    ASSERT_FALSE(read.Error.has_value());
    ASSERT_TRUE(read.Project.Tree.has_value());
    EXPECT_EQ(read.Project.Instrument.Model, "KT 410");
    std::vector<TreeItem> items;
    // DepthFirst starts with the root, which is skipped, so levels run from 1 at House to 4 for
    // the measurements.
    for (const TItemsData* node : read.Project.Tree->DepthFirst()) {
        if (!node->IsRoot())
            items.push_back({node->Level(), node->Data.Type, node->Data.Name});
    }
    const std::vector<TreeItem> expected = {
        {1, 1, "House"}, {2, 2, "Board"}, {3, 5, "Fuse F1"}, {4, 23, "Loop L1"}, {4, 23, "<Result_10>"}};
    EXPECT_EQ(items, expected);
    // Index 4 counts the root: root, House, Board, Fuse F1, then Loop L1.
    EXPECT_EQ(read.Project.Tree->DepthFirst()[4]->Data.FPString, Lines{"F;1;0;0;230;"});
}

TEST(RaSession, ConvertsTheLinksAndKindsOfStructureItems) {
    // All seven items go into one structure, and each block is compared with its case. Items
    // without an ID get 10000 and 10001 in turn; an empty or "FFFF" parent or sibling becomes -1,
    // but "FFFE" stays 65534. IDs are read as hexadecimal: "1f" is 31, "0C" is 12, "1G" gives 16
    // and "x1" gives 1. Kinds "00", "2B" and an empty kind all become Type 22.
    const struct {
        Lines Item;
        Lines Expected;  // ID, PID, BID, Name and Type lines
    } cases[] = {
        {Item("", "FFFF", "", "Unnumbered", "01"),
         {"ID: 10000", "PID: -1", "BID: -1", "Name: Unnumbered", "Type: 1"}},
        {Item("", "", "FFFF", "Second", "2A"),
         {"ID: 10001", "PID: -1", "BID: -1", "Name: Second", "Type: 42"}},
        {Item("1f", "2A", "0C", "Hex", "2B"), {"ID: 31", "PID: 42", "BID: 12", "Name: Hex", "Type: 22"}},
        // Hexadecimal read leniently; the kind from the first two characters only.
        {Item("1G", "FFFE", "x1", "Lenient", "0AFF"),
         {"ID: 16", "PID: 65534", "BID: 1", "Name: Lenient", "Type: 10"}},
        {Item("7", "1", "6", "Nothing", "00"), {"ID: 7", "PID: 1", "BID: 6", "Name: Nothing", "Type: 22"}},
        {Item("8", "1", "7", "Empty kind", ""),
         {"ID: 8", "PID: 1", "BID: 7", "Name: Empty kind", "Type: 22"}},
        // A name that begins like the end of the structure is a name.
        {Item("9", "1", "8", "SER3 room", "0F"),
         {"ID: 9", "PID: 1", "BID: 8", "Name: SER3 room", "Type: 15"}},
    };
    std::vector<Lines> items;
    for (const auto& c : cases)
        items.push_back(c.Item);
    RaDownload download;
    download.Structure(items);
    // No measurements: the count is zero.
    download.Results(0, {});

    const VariantDownload result = download.Run();

    EXPECT_EQ(result.Status, LinkStatus{});
    // With a count of zero the selection request is not sent.
    EXPECT_EQ(download.Sent("MPR\r1\r"), 0);
    const std::vector<Lines> blocks = ItemBlocks(result.FileBytes);
    ASSERT_EQ(blocks.size(), std::size(cases));
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(cases[i].Item.front());
        Lines expected = cases[i].Expected;
        // Each block's terminator carries its index, here its place among the items.
        expected.push_back("----------" + std::to_string(i));
        EXPECT_EQ(blocks[i], expected);
    }
}

TEST(RaSession, WarnsWhenTheStructureEndsWithAnErrorCode) {
    // The word closing the structure: "SER" and "SER0" end it plainly, while "SER3" still ends it
    // but warns that the download is incomplete.
    const struct {
        std::string End;
        Lines Messages;
    } cases[] = {
        {"SER", {}},
        {"SER0", {}},
        {"SER3", {"<msgDLoadNotCompl_50>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.End);
        RaDownload download;
        download.Structure({Item("1", "FFFF", "FFFF", "House", "01")}, c.End);
        download.Results(1, {Measurement("P1", {"F;1;0;0;230;"})});

        const VariantDownload result = download.Run();

        // The error code only warns: the status stays Ok and the item and its measurement are
        // written.
        EXPECT_EQ(result.Status, LinkStatus{});
        EXPECT_EQ(download.ui.SeenWith(result.Status), c.Messages);
        EXPECT_EQ(ItemBlocks(result.FileBytes).size(), 2u);
    }
}

TEST(RaSession, PlacesMeasurementsUnderTheItemOfTheirHeadLine) {
    // A copy of KT410 raised to level 3, which selects with "MPR;1\r" and keeps the "D" text
    // instead of the "X" ones.
    ModelInfo levelThree = *FindModel("KT410");
    levelThree.ProtocolLevel = 3;
    const struct {
        const ModelInfo& Model;
        std::string Selection;
        std::string ResultText;
    } cases[] = {
        {*FindModel("KT410"), "MPR\r1\r", "ResText: X;#L1 old"},
        {levelThree, "MPR;1\r", "ResText: D;#L1 new"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Selection);
        RaDownload download;
        download.Structure({Item("1F", "FFFF", "FFFF", "House", "01")});
        // The head "P1F" names item 1F, read as 31; "Pzz" names no item.
        download.Results(2,
                         {Measurement("P1F", {"D;#L1 new", "A;ignored", "X;#L1 old", "X#PNname;"}),
                          Measurement("Pzz", {})},
                         c.Selection);

        const VariantDownload result = download.Run(c.Model);

        EXPECT_EQ(result.Status, LinkStatus{});
        EXPECT_EQ(download.Sent(c.Selection), 1);
        const std::vector<Lines> blocks = ItemBlocks(result.FileBytes);
        ASSERT_EQ(blocks.size(), 3u);
        EXPECT_EQ(blocks[1][0], "ID: 5000");
        // The measurement is placed under the item with ID 31.
        EXPECT_EQ(blocks[1][1], "PID: 31");
        // The name is everything after "X#PN", its trailing semicolon included.
        EXPECT_EQ(blocks[1][2], "Name: name;");
        EXPECT_EQ(
            std::ranges::count_if(blocks[1], [](const std::string& l) { return l.starts_with("ResText"); }),
            c.ResultText.starts_with("ResText: X") ? 2 : 1);
        EXPECT_NE(std::ranges::find(blocks[1], c.ResultText), blocks[1].end());
        // A head that names no item gets parent 0, and a measurement without lines gets no
        // FP_String.
        EXPECT_EQ(blocks[2],
                  (Lines{"ID: 5001", "PID: 0", "Name: <Result_10>", "Type: 23", "----------5001"}));
    }
}

TEST(RaSession, UnpacksPackedResultRecords) {
    // 74 characters in runs of 8, 5, 16, 29 and 16.
    const std::string packed = std::string(8, 'a') + std::string(5, 'b') + std::string(16, 'c') +
                               std::string(29, 'd') + std::string(16, 'e');
    RaDownload download;
    download.Structure({Item("1", "FFFF", "FFFF", "House", "01")});
    // The packed runs come as one field of a single result record of function 22.
    download.Results(1, {Measurement("P1", {"F;22;1;0;" + packed + ";"})});

    const VariantDownload result = download.Run();

    const std::vector<Lines> blocks = ItemBlocks(result.FileBytes);
    ASSERT_EQ(blocks.size(), 2u);
    // Each run becomes its own result record, with its number from 1 to 5 added after it.
    const Lines expected = {"ID: 5000",
                            "PID: 1",
                            "Name: <Result_10>",
                            "Type: 23",
                            "FP_String: F;22;1;0;aaaaaaaa;1;",
                            "FP_String: F;22;1;0;bbbbb;2;",
                            "FP_String: F;22;1;0;" + std::string(16, 'c') + ";3;",
                            "FP_String: F;22;1;0;" + std::string(29, 'd') + ";4;",
                            "FP_String: F;22;1;0;" + std::string(16, 'e') + ";5;",
                            "----------5000"};
    EXPECT_EQ(blocks[1], expected);
}

TEST(RaSession, EndsWithoutDocumentBeforeTheStructure) {
    // Type 51 and the name "KT 415" fail the identity check; a structure count of "three" is
    // corrupt and "0" means no structure, both at the Count step.
    const struct {
        std::string TypeCode;
        std::string ReportedName;
        std::string StructureCount;
        LinkStatus Status;
        Lines Messages;
    } cases[] = {
        {"51",
         "KT 410",
         "3",
         LinkFailure(LinkReason::WrongInstrument, LinkStep::Identify),
         {"<msgConnectError_35>"}},
        {"50",
         "KT 415",
         "3",
         LinkFailure(LinkReason::WrongInstrument, LinkStep::Identify),
         {"<msgConnectError_35>"}},
        {"50",
         "KT 410",
         "three",
         LinkFailure(LinkReason::DataCorrupt, LinkStep::Count),
         {"<msgDataCorrupt_35>"}},
        {"50", "KT 410", "0", LinkFailure(LinkReason::NoStructure, LinkStep::Count), {"<msgNoStructObj_35>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.TypeCode + " " + c.ReportedName + " " + c.StructureCount);
        RaDownload download(c.TypeCode, c.ReportedName);
        download.port.AnswerTo("MNS\r", Reply({c.StructureCount, "SER"}));

        const VariantDownload result = download.Run();

        EXPECT_EQ(result.Status, c.Status);
        // No file is written when the session ends before the structure.
        EXPECT_TRUE(result.FileBytes.empty());
        // Told once the session is over, from its status.
        EXPECT_TRUE(download.ui.Messages().empty());
        EXPECT_EQ(LinkStatusMessages(result.Status), c.Messages);
        // The structure items are never asked for.
        EXPECT_EQ(download.Sent("MST\r"), 0);
        EXPECT_EQ(download.port.Writes().back(), "MEX\r");
        EXPECT_FALSE(download.port.IsOpen());
    }
}

TEST(RaSession, CancelDuringTheStructureLeavesNoDocument) {
    RaDownload download;
    download.Structure({Item("1", "FFFF", "FFFF", "House", "01"), Item("2", "1", "FFFF", "Board", "02")});
    download.Results(1, {Measurement("P1", {"F;1;0;0;230;"})});
    // Cancel falls as soon as "MST\r" is written, before the first item is read.
    download.ui.PressCancelWhen([&] { return download.Sent("MST\r") > 0; });

    const VariantDownload result = download.Run();

    EXPECT_EQ(result.Status, LinkFailure(LinkReason::Cancelled, LinkStep::Structure));
    // Cancel during the structure leaves no file.
    EXPECT_TRUE(result.FileBytes.empty());
    // Cancel is sent as "-\r" in place of the first acknowledgement.
    EXPECT_EQ(download.port.Writes(), (Lines{"MRD\r", "MWH\r", "MNS\r", "MST\r", "-\r", "MEX\r"}));
    EXPECT_TRUE(download.ui.SeenWith(result.Status).empty());
}

TEST(RaSession, CancelDuringTheMeasurementsKeepsThoseThatArrived) {
    const struct {
        const char* When;
        bool AfterFirst;  // else while the first one arrives
        std::size_t Blocks;
    } cases[] = {
        {"while the first arrives", false, 1},
        {"after the first", true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.When);
        RaDownload download;
        download.Structure({Item("1", "FFFF", "FFFF", "House", "01")});
        download.Results(3, {Measurement("P1", {"F;1;0;0;230;"}), Measurement("P1", {"F;1;0;0;231;"})});
        // With AfterFirst the predicate also waits until the first measurement's reply has been
        // read.
        download.ui.PressCancelWhen(
            [&] { return download.Sent("MRA\r") > 0 && (!c.AfterFirst || download.port.Waiting() == 0); });

        const VariantDownload result = download.Run();

        EXPECT_EQ(result.Status, LinkFailure(LinkReason::Cancelled, LinkStep::Records));
        EXPECT_EQ(download.ui.SeenWith(result.Status), Lines{"<msgDLoadNotCompl_50>"});
        // In both cases "-\r" follows "MRA\r" directly, so Cancel takes the place of the first
        // measurement's acknowledgement.
        EXPECT_EQ(download.port.Writes(), (Lines{"MRD\r", "MWH\r", "MNS\r", "MST\r", "+\r", "MNU\r",
                                                 "MPR\r1\r", "MRA\r", "-\r", "MEX\r"}));
        const std::vector<Lines> blocks = ItemBlocks(result.FileBytes);
        ASSERT_EQ(blocks.size(), c.Blocks);
        // Block 0 is the House item; block 5000 appears only when the first measurement was read.
        EXPECT_EQ(blocks.back().back(), c.AfterFirst ? "----------5000" : "----------0");
    }
}

TEST(RaSession, ABrokenLinkKeepsWhatWasWritten) {
    const struct {
        const char* Name;
        std::vector<Lines> Items;    // the last one breaks off
        std::vector<Lines> Results;  // the last one breaks off; none: the structure broke
        std::string ResultCount;
        LinkStatus Status;
        Lines Messages;  // in the session's course, then from its status
        std::size_t Blocks;
    } cases[] = {
        {"structure",
         {Item("1", "FFFF", "FFFF", "House", "01"), {"2", "1"}},
         {},
         "1",
         LinkFailure(LinkReason::LinkBroken, LinkStep::Structure),
         kLinkBroken,
         1},
        {"measurement",
         {Item("1", "FFFF", "FFFF", "House", "01")},
         {Measurement("P1", {"F;1;0;0;230;"}), {"P1", "F;1;0;0;231;"}},
         "2",
         LinkFailure(LinkReason::LinkBroken, LinkStep::Records),
         kLinkBroken,
         2},
        {"result count",
         {Item("1", "FFFF", "FFFF", "House", "01")},
         {},
         "x",
         LinkFailure(LinkReason::LinkBroken, LinkStep::Records),
         {"<msgDataCorrupt_35>", "<msgCommunFail_35>", "<msgCorectRecData_35>"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        RaDownload download;
        // The structure breaks when there are no results to script and the count is a number; a
        // count of "x" breaks the link at the records instead.
        const bool structureBreaks = c.Results.empty() && c.ResultCount != "x";
        if (structureBreaks) {
            download.port.AnswerTo("MNS\r", Reply({std::to_string(c.Items.size()), "SER"}));
            // The last item is given as the `end` reply, so it arrives where the closing "SER"
            // would and breaks off after its parent line.
            download.Answers("MST\r", {c.Items.begin(), c.Items.end() - 1}, c.Items.back());
        } else {
            download.Structure(c.Items);
            download.port.AnswerTo("MNU\r", Reply({c.ResultCount, "SER"}));
            download.port.AnswerTo("MPR\r1\r", "SER\r");
            if (!c.Results.empty())
                download.Answers("MRA\r", {c.Results.begin(), c.Results.end() - 1}, c.Results.back());
        }

        const VariantDownload result = download.Run();

        EXPECT_EQ(result.Status, c.Status);
        // A corrupt result count shows msgDataCorrupt_35 before the broken-link messages.
        EXPECT_EQ(download.ui.SeenWith(result.Status), c.Messages);
        // The blocks written before the break stay: House alone when the structure or the count
        // breaks, House and the first measurement when the second measurement breaks.
        EXPECT_EQ(ItemBlocks(result.FileBytes).size(), c.Blocks);
        // A broken link sends no "-\r"; the session goes straight to "MEX\r".
        EXPECT_EQ(download.Sent("-\r"), 0);
        EXPECT_EQ(download.port.Writes().back(), "MEX\r");
    }
}

}  // namespace
}  // namespace veltro
