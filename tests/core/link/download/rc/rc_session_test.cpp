// The machine-tester download: the count, the block identity, the fixed 21-byte records, how the record
// loop ends, and the temporary project file read back into machines with their measurements.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/link/download/rc/rc_records.h"
#include "core/link/download/variant_download.h"
#include "core/structure/project_reader.h"
#include "support/download_file_blocks.h"
#include "support/latin1_code_page.h"
#include "support/marked_language.h"
#include "support/scripted_instrument.h"

namespace veltro {
namespace {

using testing::ItemBlocks;

using testing::Latin1CodePage;
using testing::MarkedLanguage;
using testing::RecordingSessionUi;
using testing::ScriptedPort;
using testing::VirtualClock;

// Drives the machine-tester download session against a scripted serial port on a virtual clock,
// then checks the link status, the requests written, the messages, the gauge and the project file.
// Block builds single records and IdentityBlock builds the identity answer. RcDownload wires the
// clock, port, UI and link together and scripts the handshake and identity answers; each test adds
// the count and record answers before Run. ReadRcRecord is also checked on single blocks, and
// WriteRcDownloadFile is checked by reading its output back through ReadProject. Message keys and
// names come back as "<key>", which every expectation relies on.
const std::string kCountRequest("R\xFF", 2);
const std::string kFirstRecord("R\x00", 2);
const std::string kNextRecord("R\x01", 2);

// Used as a record's kind byte. ReadRcRecord rejects it, so a block carrying it ends the session's
// record loop.
constexpr uint8_t kEmptySlot = 0xFF;

// A stored measurement of `kind` on machine `object`: limit code 30, and the BCD values 123.4 mOhm,
// 10.00 A and 5.000 V.
std::string Block(uint8_t object, uint8_t kind, std::array<uint8_t, 3> date = {5, 3, 24},
                  std::array<uint8_t, 3> time = {14, 7, 9}) {
    // Layout used here: object at byte 0 and kind at 1; day, month and two-digit year at 2..4;
    // limit code at 6; hour, minute and second at 16..18. The other bytes are fixed. For example,
    // date {5, 3, 24} reads back as "05.03.2024" and year 0 as 2000.
    const std::array<uint8_t, kRcRecordSize> bytes = {object, kind, date[0], date[1], date[2], 0,    30,
                                                      0x31,   0x12, 0x34,    0x1A,    0x10,    0x00, 0x0B,
                                                      0x50,   0x00, time[0], time[1], time[2], 0xEE, 0xEE};
    // Returned as a string because port answers and the test tables hold strings.
    return std::string(bytes.begin(), bytes.end());
}

// ReadRcRecord takes bytes, so one builder can feed both the port and the parser.
std::vector<uint8_t> Bytes(std::string_view block) {
    return {block.begin(), block.end()};
}

// The identity block: nine texts of 40 bytes from byte 2 on.
std::string IdentityBlock() {
    // 2 + 9 × 40 = 362 bytes, with zeros padding each text.
    std::string block(362, '\0');
    // The expected FirmData is "Firm", so the session trims these leading spaces. It also drops
    // the zero padding after each text.
    block.replace(2, 6, "  Firm");
    block.replace(42, 6, "LM 947");
    // The third text is not asserted by any test.
    block.replace(82, 3, "1.2");
    block.replace(122, 4, "S123");
    return block;
}

// ItemBlocks splits the file into each item's lines, and the fifth line holds the type. Type 23 is
// a measurement and type 1 is a machine, as in the first test.
long Measurements(const std::string& file) {
    const std::vector<std::vector<std::string>> blocks = ItemBlocks(file);
    return std::ranges::count_if(blocks, [](const std::vector<std::string>& block) {
        return block.size() > 4 && block[4] == "Type: 23";
    });
}

// A machine tester on a virtual clock that acknowledges every "P" and tells who it is; the count and the
// records are scripted by each test.
struct RcDownload {
    RcDownload() {
        // kEveryTime is needed because a "P" precedes every request: six are sent for three
        // records in the first test.
        port.AnswerTo("P", "E", Milliseconds(5), ScriptedPort::kEveryTime);
        port.AnswerTo("t", IdentityBlock(), Milliseconds(20));
    }

    void Count(int records) {
        // The reply is 0x02 followed by the count low byte first. For example, 3 gives 02 03 00
        // and 300 gives 02 2C 01.
        port.AnswerTo(kCountRequest,
                      std::string{'\x02', static_cast<char>(records & 255), static_cast<char>(records >> 8)},
                      Milliseconds(5));
    }
    // The first block answers "R" 0, the others "R" 1 in turn.
    void Records(const std::vector<std::string>& blocks) {
        // If the count exceeds the blocks, the extra request gets no answer; the loop test relies
        // on this.
        for (std::size_t i = 0; i < blocks.size(); ++i)
            port.AnswerTo(i == 0 ? kFirstRecord : kNextRecord, blocks[i], Milliseconds(10));
    }

    // Always uses the table's LM947 row. The identity test calls RunRcSession directly so it can
    // pass a different model.
    VariantDownload Run() { return RunRcSession(link, ui, *FindModel("LM947"), latin1); }

    // Counts exact matches among every write, so the first and next record requests are counted
    // apart.
    long Sent(std::string_view request) const { return std::ranges::count(port.Writes(), request); }

    MarkedLanguage language{"msgCommunFail_35",
                            "msgConnectError_35",
                            "msgDLoadNotCompl_50",
                            "msgNoDataToDownL_35",
                            "DLoadResults_35",
                            "labMachine_15",
                            "HV_16",
                            "dU_16",
                            "R-10A_16",
                            "MOhm_16",
                            "dT_16"};
    // Declared before port, ui and link because their constructors take it, and members are built
    // in declaration order.
    VirtualClock clock;
    ScriptedPort port{clock};
    RecordingSessionUi ui{clock};
    SerialLink link{port, clock, ui, false};
    Latin1CodePage latin1;
};

TEST(RcSession, ReadsTheCountTheIdentityAndTheRecordsAndDropsTheLastRecord) {
    RcDownload download;
    download.Count(3);
    download.Records({Block(2, 3), Block(1, 4), Block(2, 5)});

    const VariantDownload result = download.Run();

    EXPECT_EQ(result.Status, LinkStatus{});
    // The identity request "t" follows the count, and each record request follows its own "P".
    EXPECT_EQ(download.port.Writes(),
              (std::vector<std::string>{"P", "P", kCountRequest, "P", "t", "P", kFirstRecord, "P",
                                        kNextRecord, "P", kNextRecord}));
    EXPECT_EQ(result.Instrument.InstrName, "LM 947");
    EXPECT_EQ(result.Instrument.FirmData, "Firm");
    EXPECT_EQ(result.Instrument.SerialNumber, "S123");
    const std::vector<std::string> gauge = download.ui.Calls("SetGauge");
    // With three records, the last four updates are 0, then 1/3 and 2/3 rounded to 33 and 67, then
    // 100.
    EXPECT_EQ(std::vector<std::string>(gauge.end() - 4, gauge.end()),
              (std::vector<std::string>{"0", "33", "67", "100"}));
    EXPECT_TRUE(download.ui.Messages().empty());
    // The port is closed on success as well.
    EXPECT_FALSE(download.port.IsOpen());

    // Machines 2 and 1 in the order the records name them, chained by their numbers; the third record,
    // the last one read, is not kept.
    const std::vector<std::vector<std::string>> expected = {
        {"ID: 0", "PID: -1", "BID: 1", "Name: <labMachine_15>2", "Type: 1"},
        {"ID: 1", "PID: -1", "BID: -1", "Name: <labMachine_15>1", "Type: 1"},
        {"ID: 5000", "PID: 0", "BID: -1", "Name: <R-10A_16>", "Type: 23", "ResText: X#PD05.03.2024  14:07:09",
         "FP_String: F;303;123.4mOhm;10.00A;5.000V;300mOhm;;;"},
        {"ID: 5001", "PID: 1", "BID: -1", "Name: <MOhm_16>", "Type: 23", "ResText: X#PD05.03.2024  14:07:09",
         "FP_String: F;304;123.4mOhm;10.00A;5.000V;130MOhm;500V;;"},
    };
    // Measurement IDs start at 5000 and their PID is the machine's ID. Kinds 3 and 4 give codes
    // 303 and 304. The limit column differs by kind even though both carry limit code 30.
    EXPECT_EQ(ItemBlocks(result.FileBytes), expected);
}

TEST(RcRecord, KindObjectDateAndTimeComeFromTheRecord) {
    MarkedLanguage language{"HV_16", "dU_16", "R-10A_16", "MOhm_16", "dT_16"};
    // Kinds 1 to 5 map to codes 301 to 305. Kinds 0, 6 and kEmptySlot, and a block one byte short,
    // yield no record.
    const struct {
        std::string block;
        std::string recordStart;  // empty: the block does not convert
        std::string name;
        int object;
        std::string date;
        std::string time;
    } cases[] = {
        {Block(7, 1), "F;301;", "<HV_16>", 7, "05.03.2024", "14:07:09"},
        {Block(8, 2), "F;302;", "<dU_16>", 8, "05.03.2024", "14:07:09"},
        {Block(9, 3), "F;303;", "<R-10A_16>", 9, "05.03.2024", "14:07:09"},
        {Block(1, 4), "F;304;", "<MOhm_16>", 1, "05.03.2024", "14:07:09"},
        {Block(255, 5, {31, 12, 99}, {23, 59, 0}), "F;305;", "<dT_16>", 255, "31.12.2099", "23:59:00"},
        {Block(1, 3, {1, 1, 0}, {0, 0, 5}), "F;303;", "<R-10A_16>", 1, "01.01.2000", "00:00:05"},
        {Block(1, 0), "", "", 0, "", ""},
        {Block(1, 6), "", "", 0, "", ""},
        {Block(1, kEmptySlot), "", "", 0, "", ""},
        {Block(1, 3).substr(0, kRcRecordSize - 1), "", "", 0, "", ""},
    };
    for (const auto& c : cases) {
        // Prints the block's bytes so a failing case can be told apart.
        SCOPED_TRACE(::testing::PrintToString(Bytes(c.block)));
        const std::optional<RcRecord> record = ReadRcRecord(Bytes(c.block));
        if (c.recordStart.empty()) {
            EXPECT_FALSE(record.has_value());
            continue;
        }
        ASSERT_TRUE(record.has_value());
        // Only the code prefix is compared; the full string is checked in the session test.
        EXPECT_TRUE(record->Result.Record.starts_with(c.recordStart)) << record->Result.Record;
        EXPECT_EQ(record->Result.Name, c.name);
        EXPECT_EQ(record->ObjectNumber, c.object);
        EXPECT_EQ(record->Date, c.date);
        EXPECT_EQ(record->Time, c.time);
    }
}

TEST(RcSession, TheRecordLoopEndsAtTheCountAFailedBlockOrABlockThatDoesNotConvert) {
    const std::string broken = Block(1, kEmptySlot);
    // In each case the kept measurements are one fewer than the converted records. For example, a
    // broken third block out of four stops after 3 requests; two records convert and one
    // measurement is kept.
    const struct {
        const char* what;
        int count;
        std::vector<std::string> blocks;
        LinkReason outcome;
        std::vector<std::string> messages;  // in the session's course, then from its status
        // The sum of first and next record requests written.
        long recordRequests;
        long measurements;
    } cases[] = {
        {"all records", 3, {Block(1, 1), Block(1, 2), Block(1, 3)}, LinkReason::Ok, {}, 3, 2},
        {"fewer than the count: the fourth block does not come",
         4,
         {Block(1, 1), Block(1, 2), Block(1, 3)},
         LinkReason::Incomplete,
         {"<msgCommunFail_35>   Error #3", "<msgDLoadNotCompl_50>"},
         4,
         2},
        {"a block that does not convert",
         4,
         {Block(1, 1), Block(1, 2), broken, Block(1, 4)},
         LinkReason::Incomplete,
         {"<msgDLoadNotCompl_50>"},
         3,
         1},
        {"no record converts",
         2,
         {broken, Block(1, 2)},
         LinkReason::Incomplete,
         {"<msgDLoadNotCompl_50>"},
         1,
         0},
        {"nothing stored", 0, {}, LinkReason::NoData, {"<msgNoDataToDownL_35>"}, 0, 0},
        {"the one record read is dropped",
         1,
         {Block(1, 1)},
         LinkReason::NoData,
         {"<msgNoDataToDownL_35>"},
         1,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RcDownload download;
        download.Count(c.count);
        download.Records(c.blocks);

        const VariantDownload result = download.Run();

        EXPECT_EQ(result.Status.Reason, c.outcome);
        // A block that never arrives adds a communication message during the session. A block that
        // does not convert adds only the incomplete message.
        EXPECT_EQ(download.ui.SeenWith(result.Status), c.messages);
        EXPECT_EQ(download.Sent(kFirstRecord) + download.Sent(kNextRecord), c.recordRequests);
        EXPECT_EQ(Measurements(result.FileBytes), c.measurements);
        // The file is empty exactly when no measurement is kept, so a single record read gives
        // NoData.
        EXPECT_EQ(result.FileBytes.empty(), c.measurements == 0);
        EXPECT_FALSE(download.port.IsOpen());
    }
}

TEST(RcSession, CancelDuringTheRecordsLeavesNoDocumentAndNoMessage) {
    RcDownload download;
    download.Count(3);
    download.Records({Block(1, 1), Block(1, 2), Block(1, 3)});
    // Cancel is pressed once the first next-record request is written, while the second record is
    // awaited, so no further request goes out.
    download.ui.PressCancelWhen([&download] { return download.Sent(kNextRecord) == 1; });

    const VariantDownload result = download.Run();

    // Cancelling sets the reason Cancelled at the Records step. Unlike the failures, it shows no
    // message and no window.
    EXPECT_EQ(result.Status, LinkFailure(LinkReason::Cancelled, LinkStep::Records));
    EXPECT_TRUE(result.FileBytes.empty());
    EXPECT_TRUE(download.ui.SeenWith(result.Status).empty());
    EXPECT_EQ(download.Sent(kNextRecord), 1);
    EXPECT_FALSE(download.ui.WindowShown());
    EXPECT_FALSE(download.port.IsOpen());
}

TEST(RcSession, NoHandshakeCountOrIdentityEndsBeforeAnyRecord) {
    const struct {
        const char* what;
        bool handshake;
        bool count;
        bool identity;
        LinkStatus status;
        std::vector<std::string> messages;  // in the session's course, then from its status
    } cases[] = {
        {"no handshake",
         false,
         true,
         true,
         LinkFailure(LinkReason::NoConnection, LinkStep::Connect),
         {"<msgConnectError_35>"}},
        {"no count",
         true,
         false,
         true,
         LinkFailure(LinkReason::CommunicationFailure, LinkStep::Count, "2C"),
         {"<msgCommunFail_35>   Error #2C"}},
        {"no identity block",
         true,
         true,
         false,
         LinkFailure(LinkReason::NoConnection, LinkStep::Identify),
         {"<msgCommunFail_35>   Error #3", "<msgConnectError_35>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is built inline so that each answer can be left unscripted.
        MarkedLanguage language{"msgCommunFail_35", "msgConnectError_35"};
        VirtualClock clock;
        ScriptedPort port{clock};
        RecordingSessionUi ui{clock};
        SerialLink link{port, clock, ui, false};
        Latin1CodePage latin1;
        if (c.handshake)
            port.AnswerTo("P", "E", Milliseconds(5), ScriptedPort::kEveryTime);
        if (c.count)
            port.AnswerTo(kCountRequest, std::string("\x02\x05\x00", 3), Milliseconds(5));
        if (c.identity)
            port.AnswerTo("t", IdentityBlock(), Milliseconds(20));
        // Always scripted, so a zero count of record requests shows the session stopped before the
        // records, not that no answer existed.
        port.AnswerTo(kFirstRecord, Block(1, 1), Milliseconds(10));

        const VariantDownload result = RunRcSession(link, ui, *FindModel("LM947"), latin1);

        EXPECT_EQ(result.Status, c.status);
        EXPECT_TRUE(result.FileBytes.empty());
        EXPECT_EQ(ui.SeenWith(result.Status), c.messages);
        EXPECT_EQ(std::ranges::count(port.Writes(), kFirstRecord), 0);
        EXPECT_FALSE(port.IsOpen());
    }
}

// The machine tester's identity is checked as the other sessions check theirs: its table row has no names
// to check, and a model with names the identity does not report is not the connected instrument.
TEST(RcSession, TheIdentityIsCheckedAgainstTheModelBeforeTheRecords) {
    // A copy of the table row whose ReportedNames omit the "LM 947" that the identity block
    // reports.
    ModelInfo named = *FindModel("LM947");
    named.ReportedNames = {"LM 948"};
    const struct {
        const char* what;
        // Refers either to named or to the table row, both of which outlive cases.
        const ModelInfo& model;
        LinkStatus status;
        long recordRequests;
    } cases[] = {
        {"the table's machine tester", *FindModel("LM947"), LinkStatus{}, 3},
        {"a model the instrument does not report", named,
         LinkFailure(LinkReason::WrongInstrument, LinkStep::Identify), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RcDownload download;
        download.Count(3);
        download.Records({Block(1, 1), Block(1, 2), Block(1, 3)});

        const VariantDownload result = RunRcSession(download.link, download.ui, c.model, download.latin1);

        EXPECT_EQ(result.Status, c.status);
        EXPECT_EQ(download.Sent(kFirstRecord) + download.Sent(kNextRecord), c.recordRequests);
        EXPECT_EQ(result.FileBytes.empty(), !c.status.Ok());
        EXPECT_TRUE(download.ui.Messages().empty());
        // The wrong-instrument message comes only from the status; nothing is shown during the
        // session.
        EXPECT_EQ(LinkStatusMessages(result.Status), c.status.Ok()
                                                         ? std::vector<std::string>{}
                                                         : std::vector<std::string>{"<msgConnectError_35>"});
        EXPECT_FALSE(download.port.IsOpen());
    }
}

// The defaulted equality lets EXPECT_EQ compare the whole depth-first listing.
struct TreeItem {
    int Level;
    int Type;
    std::string Name;
    bool operator==(const TreeItem&) const = default;
};

TEST(RcDownloadFile, ReadsBackAsMachinesWithTheirMeasurements) {
    MarkedLanguage language{"labMachine_15", "HV_16", "dU_16", "R-10A_16", "MOhm_16", "dT_16"};
    RcDownloadContent content;
    content.Instrument.InstrName = "LM 947";
    content.Instrument.SerialNumber = "S123";
    // All three records are kept here, because the content is built directly rather than by a
    // session.
    for (const std::string& block : {Block(2, 3), Block(1, 4), Block(2, 5, {6, 3, 24}, {8, 0, 1})})
        content.Records.push_back(*ReadRcRecord(Bytes(block)));
    Latin1CodePage latin1;

    const ProjectReadResult read =
        ReadProject(WriteRcDownloadFile(content, latin1), latin1, 28591, "Root", "Unknown");

    ASSERT_FALSE(read.Error.has_value());
    ASSERT_TRUE(read.Project.Tree.has_value());
    EXPECT_EQ(read.Project.Instrument.InstrName, "LM 947");
    EXPECT_EQ(read.Project.Instrument.SerialNumber, "S123");
    std::vector<TreeItem> items;
    std::vector<const TItemsData*> measurements;
    for (const TItemsData* node : read.Project.Tree->DepthFirst()) {
        // The root is skipped, so machines sit at level 1 and measurements at level 2.
        if (node->IsRoot())
            continue;
        items.push_back({node->Level(), node->Data.Type, node->Data.Name});
        if (node->Data.Type == 23)
            measurements.push_back(node);
    }
    // Machine 1 comes first with its one measurement, then machine 2 with its two in record order,
    // kind 3 before kind 5.
    const std::vector<TreeItem> expected = {
        {1, 1, "<labMachine_15>1"}, {2, 23, "<MOhm_16>"}, {1, 1, "<labMachine_15>2"},
        {2, 23, "<R-10A_16>"},      {2, 23, "<dT_16>"},
    };
    EXPECT_EQ(items, expected);
    ASSERT_EQ(measurements.size(), 3u);
    // This is Block(2, 3), the first measurement under machine 2.
    EXPECT_EQ(measurements[1]->Data.FPString,
              std::vector<std::string>{"F;303;123.4mOhm;10.00A;5.000V;300mOhm;;;"});
    // The third record carries its own date {6, 3, 24} and time {8, 0, 1}.
    EXPECT_EQ(measurements[2]->Data.ResText.front(), "X#PD06.03.2024  08:00:01");
}

}  // namespace
}  // namespace veltro
