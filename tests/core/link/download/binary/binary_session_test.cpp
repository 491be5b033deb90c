// The download of binary records: installation testers (RE) and high-voltage testers with recorded graphs
// (RG), from the handshake to the temporary project file and its reading back.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/link/download/binary/binary_session_file.h"
#include "core/link/download/variant_download.h"
#include "core/results/binary/binary_test_encoder.h"
#include "core/structure/project_reader.h"
#include "support/download_file_blocks.h"
#include "support/latin1_code_page.h"
#include "support/marked_language.h"
#include "support/scripted_instrument.h"

namespace veltro {
namespace {

using testing::ItemBlocks;

using namespace std::string_literals;

using testing::Latin1CodePage;
using testing::MarkedLanguage;
using testing::R;
using testing::RecordingSessionUi;
using testing::ScriptedPort;
using testing::VirtualClock;

// Function byte 34 is a continuity test, a byte no table knows fails the conversion.
constexpr int kContinuity = 34;
// A function byte no table holds, so its record fails to convert.
constexpr int kUnknownFunction = 200;
// Unit byte for a value in MOhm, which the converted text shows as the M of 950M.
constexpr int kMOhmByte = 3;
// The text a continuity record converts to, stored as the measurement's FP_String.
constexpr std::string_view kContinuityRecord = "F;103;0;3;-;";
// The text the insulation record converts to, the same with or without a graph.
constexpr std::string_view kInsulationRecord = "F;202;0;1;950M;;;;;;;;;;";

// Copies every byte, zeros included.
std::string AsText(const testing::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A reply with a 16-bit length: the header, the length big-endian, the block.
std::string BinaryReply(std::string_view header, std::string_view block) {
    // A 300-byte block, for instance, gets the length bytes 0x01 and 0x2C.
    return std::string(header) + static_cast<char>(block.size() >> 8) +
           static_cast<char>(block.size() & 0xFF) + std::string(block);
}

// An installation-tester record at object a, block b, fuse c.
testing::Bytes At(int a, int b, int c, int functionByte = kContinuity) {
    // Overwrites the first six bytes with object, block and fuse as big-endian 16-bit numbers: 258
    // becomes 0x01 0x02 and 65535 becomes 0xFF 0xFF. The function byte stays at index 6, where the
    // corrupt-record test reads it.
    testing::Bytes record = testing::InstallationRecord(functionByte, {});
    const int numbers[] = {a, b, c};
    for (std::size_t level = 0; level < 3; ++level) {
        record[2 * level] = static_cast<uint8_t>(numbers[level] >> 8);
        record[2 * level + 1] = static_cast<uint8_t>(numbers[level] & 0xFF);
    }
    return record;
}

// A high-voltage insulation record; with `graphBytes`, the graph marker and the graph's first bytes follow.
testing::Bytes Insulation(std::optional<std::string_view> graphBytes = std::nullopt) {
    testing::Bytes record = testing::HighVoltageRecord(3, {R(1, kMOhmByte, "950")});
    // The two bytes after the 0, 'G' marker are passed over when the graph is split, so the graph
    // text starts with graphBytes.
    if (graphBytes) {
        record.insert(record.end(), {0, 'G', 1, 2});
        record.insert(record.end(), graphBytes->begin(), graphBytes->end());
    }
    return record;
}

// A record reply: the header, the one-byte length and the record.
std::string RecordReply(std::string_view header, const testing::Bytes& record) {
    // The length fits in one byte, so records must stay under 256 bytes. A record of a single zero
    // byte is the reply that ends the list.
    return std::string(header) + static_cast<char>(record.size()) + AsText(record);
}

const ModelInfo& Model(std::string_view key) {
    // The key must name a known model, since the result is dereferenced.
    return *FindModel(key);
}

struct TreeItem {
    int Level;
    int Type;
    std::string Name;
    bool operator==(const TreeItem&) const = default;
};

// Walks the tree depth first and leaves out the root, so the first item is at level 1.
std::vector<TreeItem> TreeItems(const ProjectData& project) {
    std::vector<TreeItem> items;
    for (const TItemsData* node : project.Tree->DepthFirst()) {
        if (!node->IsRoot())
            items.push_back({node->Level(), node->Data.Type, node->Data.Name});
    }
    return items;
}

// A family E instrument on a virtual clock that identifies itself; counts and records are scripted by each
// test. Firmware from 1.1 on is asked for its hardware version.
struct BinaryDownload {
    explicit BinaryDownload(std::string_view reportedName = "KT 420", uint8_t typeCode = 20,
                            std::string_view firmware = "2.0") {
        port.AnswerTo("MRD", "SER00", Milliseconds(30));
        // The identity reply carries the type code and a zero byte, then the text Name, the
        // reported model, the firmware and the serial, each ended by CR.
        port.AnswerTo(
            "MWH",
            BinaryReply("SWH", std::string{static_cast<char>(typeCode), 0} + "Name\r" +
                                   std::string(reportedName) + "\r" + std::string(firmware) + "\rSN 7\r"),
            Milliseconds(20));
        // The hardware-version reply. The test with firmware 1.0 expects no MHW.
        port.AnswerTo("MHW", BinaryReply("SHW", "2.1-E\r"), Milliseconds(20));
    }

    // The count reply holds a zero byte, then the count big-endian in two bytes.
    void Count(int records) {
        port.AnswerTo("MNU",
                      "SNU" + AsText({0, static_cast<uint8_t>(records >> 8), static_cast<uint8_t>(records)}),
                      Milliseconds(20));
    }
    // The records in turn, and the reply to the request after the last one.
    void Records(std::string_view request, std::string_view header,
                 const std::vector<testing::Bytes>& records) {
        for (const testing::Bytes& record : records)
            port.AnswerTo(std::string(request), RecordReply(header, record), Milliseconds(20));
        // With three records this scripts four answers, matching one request more than the count.
        port.AnswerTo(std::string(request), RecordReply(header, {0}), Milliseconds(20));
    }

    VariantDownload Run(const ModelInfo& model) { return RunBinarySession(link, ui, model, latin1); }

    std::vector<std::string> Writes() const { return port.Writes(); }
    // Counts writes equal to the whole request text.
    long Sent(std::string_view request) const { return std::ranges::count(port.Writes(), request); }

    // Keys listed without a text come back bracketed. The corrupt-data message gets a template so
    // the tests can see its %1 filled with the count.
    MarkedLanguage language{
        {"msgNotAvailPort_35", "msgCommunFail_35", "msgConnectError_35", "ConnectInstr_35", "DLoadResults_35",
         "labObject_15", "labBlock_15", "labDistBoard_15", "labFuse_15", "Funct_CONT", "Funct_INSUL-RES",
         "msgNoDataToDownL_35", "msgDLoadNotCompl_50"},
        {{"msgCorruptedData_35", "Found corrupted measurement data!   %1"}}};
    Latin1CodePage latin1;
    VirtualClock clock;
    ScriptedPort port{clock};
    RecordingSessionUi ui{clock};
    SerialLink link{port, clock, ui, false};
};

TEST(BinarySession, RequestsOneRecordMoreThanTheCountAndBuildsTheInstallationTree) {
    BinaryDownload download;
    download.Count(3);
    download.Records("MRE", "SRE", {At(1, 2, 3), At(1, 2, 4), At(2, 0, 0)});

    const VariantDownload result = download.Run(Model("KT420"));

    EXPECT_EQ(result.Status, LinkStatus{});
    // Three records take four MRE requests, the fourth reading the end reply, and MEX closes the
    // session.
    EXPECT_EQ(download.Writes(),
              (std::vector<std::string>{"MRD", "MWH", "MHW", "MNU", "MRE", "MRE", "MRE", "MRE", "MEX"}));
    EXPECT_EQ(result.Instrument.Model, "KT 420");
    EXPECT_EQ(result.Instrument.HwVersion, "2.1-E");
    EXPECT_TRUE(download.ui.Messages().empty());
    const std::vector<std::string> gauge = download.ui.Calls("SetGauge");
    // The last gauge steps are the share of records read, rounded: 1/3 gives 33 and 2/3 gives 67.
    EXPECT_EQ(std::vector<std::string>(gauge.end() - 4, gauge.end()),
              (std::vector<std::string>{"0", "33", "67", "100"}));
    EXPECT_FALSE(download.port.IsOpen());

    // 28591 is the ISO-8859-1 code page.
    const ProjectReadResult read = ReadProject(result.FileBytes, download.latin1, 28591, "Root", "Unknown");
    ASSERT_FALSE(read.Error.has_value());
    ASSERT_TRUE(read.Project.Tree.has_value());
    EXPECT_EQ(read.Project.Instrument.Model, "KT 420");
    // A zero block and a zero fuse are skipped, so object 2's record hangs at level 2. The types
    // are 1 object, 2 block, 5 fuse and 23 measurement.
    const std::vector<TreeItem> expected = {
        {1, 1, "<labObject_15>1"}, {2, 2, "<labBlock_15>2"}, {3, 5, "<labFuse_15>3"},
        {4, 23, "<Funct_CONT>"},   {3, 5, "<labFuse_15>4"},  {4, 23, "<Funct_CONT>"},
        {1, 1, "<labObject_15>2"}, {2, 23, "<Funct_CONT>"},
    };
    EXPECT_EQ(TreeItems(read.Project), expected);
    // DepthFirst includes the root, so index 4 is the measurement under fuse 3.
    EXPECT_EQ(read.Project.Tree->DepthFirst()[4]->Data.FPString,
              std::vector<std::string>{std::string(kContinuityRecord)});
}

TEST(BinarySession, PositionNumbersAreBigEndianAndTheSecondLevelIsNamedByTheTypeCode) {
    // Type codes 20 and 26 name the second level a block, 24 and 25 a distribution board, and 31
    // gives it no name line.
    const struct {
        const char* typeCode;
        std::vector<std::string> secondLevel;
    } cases[] = {
        {"20", {"Name: <labBlock_15>258", "Type: 2"}},
        {"26", {"Name: <labBlock_15>258", "Type: 2"}},
        {"24", {"Name: <labDistBoard_15>258", "Type: 2"}},
        {"25", {"Name: <labDistBoard_15>258", "Type: 2"}},
        {"31", {"Type: 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeCode);
        const MarkedLanguage language({"labObject_15", "labBlock_15", "labDistBoard_15", "labFuse_15"});
        BinaryDownloadContent content;
        content.Instrument.TypeCode = c.typeCode;
        content.Records = {At(1000, 258, 65535)};
        testing::MessageRecorder messages;

        // Writes the file straight from the content, without a session.
        const BinaryDownloadFile file = WriteBinaryDownloadFile(content, messages, Latin1CodePage());

        const std::vector<std::vector<std::string>> blocks = ItemBlocks(file.Bytes);
        ASSERT_EQ(blocks.size(), 4u);
        // Structure items are written innermost first with IDs from 0, each naming its parent by
        // PID; measurements take IDs from 5000.
        EXPECT_EQ(blocks[0], (std::vector<std::string>{"ID: 0", "PID: 1", "BID: -1",
                                                       "Name: <labFuse_15>65535", "Type: 5"}));
        std::vector<std::string> block = {"ID: 1", "PID: 2", "BID: -1"};
        block.insert(block.end(), c.secondLevel.begin(), c.secondLevel.end());
        EXPECT_EQ(blocks[1], block);
        EXPECT_EQ(blocks[2], (std::vector<std::string>{"ID: 2", "PID: -1", "BID: -1",
                                                       "Name: <labObject_15>1000", "Type: 1"}));
        EXPECT_EQ(blocks[3][0], "ID: 5000");
        EXPECT_EQ(blocks[3][1], "PID: 0");
        EXPECT_EQ(file.Corrupted, 0);
    }
}

TEST(BinarySession, HighVoltageRecordsGoUnderOneObjectWithTheirGraphs) {
    // Type code 40 and firmware 1.0, so no hardware-version request.
    BinaryDownload download("KT 510", 40, "1.0");
    download.Count(2);
    download.port.AnswerTo("MRG", RecordReply("SRG", Insulation()), Milliseconds(20));
    // The graph's text block follows the record's block.
    download.port.AnswerTo("MRG", RecordReply("SRG", Insulation("0.5;")) + "1.0;5\n\r2.0;6\n\r*#\n\r#EOF;",
                           Milliseconds(20));
    download.port.AnswerTo("MRG", RecordReply("SRG", {0}), Milliseconds(20));

    const VariantDownload result = download.Run(Model("KT510"));

    EXPECT_EQ(result.Status, LinkStatus{});
    // Two records take three MRG requests, the last answered by the end reply.
    EXPECT_EQ(download.Sent("MRG"), 3);
    EXPECT_EQ(download.Sent("MHW"), 0);
    EXPECT_EQ(download.ui.Calls("SetGaugeGr").front(), "0");
    EXPECT_TRUE(download.ui.Messages().empty());
    // The record's own graph bytes, 0.5;, are joined to the text that follows the reply.
    const std::string graph =
        "0.5;1.0;5\x14"
        "2.0;6\x14";
    // Both records hang under one object. Only the one with a graph gets type 24 and a filled
    // GraphString; the other keeps an empty one.
    const std::vector<std::vector<std::string>> expectedBlocks = {
        {"ID: 0", "PID: -1", "BID: -1", "Name: <labObject_15>1", "Type: 1"},
        {"ID: 5000", "PID: 0", "BID: -1", "Name: <Funct_INSUL-RES>", "Type: 23",
         "FP_String: " + std::string(kInsulationRecord), "GraphString: "},
        {"ID: 5001", "PID: 0", "BID: 0", "Name: <Funct_INSUL-RES>", "Type: 24",
         "FP_String: " + std::string(kInsulationRecord), "GraphString: " + graph},
    };
    EXPECT_EQ(ItemBlocks(result.FileBytes), expectedBlocks);

    const ProjectReadResult read = ReadProject(result.FileBytes, download.latin1, 28591, "Root", "Unknown");
    ASSERT_FALSE(read.Error.has_value());
    ASSERT_TRUE(read.Project.Tree.has_value());
    const std::vector<TreeItem> expected = {
        {1, 1, "<labObject_15>1"}, {2, 23, "<Funct_INSUL-RES>"}, {2, 24, "<Funct_INSUL-RES>"}};
    EXPECT_EQ(TreeItems(read.Project), expected);
    // DepthFirst index 3 is the second measurement, the one carrying the graph.
    EXPECT_EQ(read.Project.Tree->DepthFirst()[3]->Data.GraphString, graph);
}

TEST(BinarySession, TheGraphStartsAtTheFirstMarkerFromTheSixthByte) {
    // The search for the 0, 'G' marker starts at index 5, so a marker at index 0 is ignored. The
    // measurement is everything before the marker, and the two bytes after it are skipped. LF CR
    // pairs become 0x14, and a marker at the very end gives an empty graph rather than none.
    const struct {
        const char* name;
        std::string record;
        std::size_t measurementSize;
        std::optional<std::string> graph;
    } cases[] = {
        {"no marker", "\x01\x02\x03\x04\x05\x06\x00x"s, 8, std::nullopt},
        {"marker within the first five bytes", "\x00G\x03\x04\x05\x06"s, 6, std::nullopt},
        {"marker at the sixth byte", "\x01\x02\x03\x04\x05\x00Gxy12\n\r34"s, 5,
         "12\x14"
         "34"},
        {"first marker wins, cut at *#", "\x01\x02\x03\x04\x05\x06\x00Gxy1*#\x00Gzz"s, 6, "1"},
        {"marker at the end", "\x01\x02\x03\x04\x05\x06\x00G"s, 6, ""},
        {"lone LF and CR stay", "\x01\x02\x03\x04\x05\x00Gxy\r\n\n"s, 5, "\r\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::Bytes record(c.record.begin(), c.record.end());
        const GraphSplit split = SplitGraph(record);
        EXPECT_EQ(split.Measurement.size(), c.measurementSize);
        EXPECT_EQ(split.Graph, c.graph);
    }
}

TEST(BinarySession, AFailedRequestKeepsOnlyTheRecordsBeforeThePreviousOne) {
    // Each run answers that many MRE requests and then stays silent. The record answered last is
    // dropped as well, so 3 answers keep 2, and 4 answers keep 3 when the end request fails.
    const struct {
        int answered;  // requests answered before the instrument falls silent
        std::size_t kept;
    } cases[] = {{0, 0}, {1, 0}, {3, 2}, {4, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answered);
        BinaryDownload download;
        download.Count(4);
        for (int p = 0; p < c.answered; ++p)
            download.port.AnswerTo("MRE", RecordReply("SRE", At(1, 0, 0)), Milliseconds(20));

        const VariantDownload result = download.Run(Model("KT420"));

        const std::vector<std::string> writes = download.Writes();
        // The stop after the failed request, then the end of the session.
        EXPECT_EQ(std::vector<std::string>(writes.end() - 3, writes.end()),
                  (std::vector<std::string>{"MRE", "MEX", "MEX"}));
        // Both told in the session's course: the file may have more to tell after them.
        EXPECT_EQ(download.ui.Messages(),
                  (std::vector<std::string>{"<msgCommunFail_35>   Error #2C", "<msgDLoadNotCompl_50>"}));
        EXPECT_EQ(result.Status, (LinkStatus{LinkReason::Incomplete, LinkStep::Records, "", true}));
        EXPECT_TRUE(LinkStatusMessages(result.Status).empty());
        const std::vector<std::vector<std::string>> blocks = ItemBlocks(result.FileBytes);
        EXPECT_EQ(result.FileBytes.empty(), c.kept == 0);
        // One object block plus one per kept record; with none kept the file stays empty.
        EXPECT_EQ(blocks.size(), c.kept == 0 ? 0 : c.kept + 1);
    }
}

TEST(BinarySession, CancelStopsTheInstrumentAndKeepsNothing) {
    BinaryDownload download;
    download.Count(3);
    download.Records("MRE", "SRE", {At(1, 0, 0), At(1, 0, 0), At(1, 0, 0)});
    // Cancel is pressed once the second MRE has been sent, so the third is never asked for.
    download.ui.PressCancelWhen([&download] { return download.Sent("MRE") == 2; });

    const VariantDownload result = download.Run(Model("KT420"));

    // A cancel discards the records already read, and MEX goes out twice, as the expected writes
    // show.
    EXPECT_EQ(result.Status, LinkFailure(LinkReason::Cancelled, LinkStep::Records));
    EXPECT_TRUE(result.FileBytes.empty());
    EXPECT_EQ(download.Writes(),
              (std::vector<std::string>{"MRD", "MWH", "MHW", "MNU", "MRE", "MRE", "MEX", "MEX"}));
    EXPECT_TRUE(download.ui.Messages().empty());
}

TEST(BinarySession, RecordsThatDoNotConvertAreCountedAndStillWritten) {
    // An unknown function byte still gives a block, with an empty FP_String. The message tells how
    // many records failed, 1 and then 2.
    const struct {
        std::vector<testing::Bytes> records;
        std::vector<std::string> messages;
    } cases[] = {
        {{At(1, 0, 0), At(1, 0, 0, kUnknownFunction), At(1, 0, 0)},
         {"Found corrupted measurement data!   1"}},
        {{At(1, 0, 0, kUnknownFunction), At(1, 0, 0, kUnknownFunction), At(1, 0, 0)},
         {"Found corrupted measurement data!   2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.messages.front());
        BinaryDownload download;
        download.Count(3);
        download.Records("MRE", "SRE", c.records);

        const VariantDownload result = download.Run(Model("KT420"));

        EXPECT_EQ(result.Status, LinkStatus{});
        EXPECT_EQ(download.ui.Messages(), c.messages);
        const std::vector<std::vector<std::string>> blocks = ItemBlocks(result.FileBytes);
        // One object block and three record blocks, since all records sit at object 1.
        ASSERT_EQ(blocks.size(), 4u);
        for (std::size_t record = 0; record < c.records.size(); ++record) {
            // Byte 6 follows the six position bytes and holds the function.
            const bool converts = c.records[record][6] == kContinuity;
            EXPECT_EQ(blocks[record + 1].back(),
                      converts ? "FP_String: " + std::string(kContinuityRecord) : "FP_String: ");
        }
    }
}

TEST(BinarySession, EndsBeforeTheRecordsForTheWrongInstrumentOrNoRecords) {
    // A reported name of another model stops at Identify before any count request. A count of 0
    // stops at Count after one MNU. Neither case asks for records.
    const struct {
        const char* name;
        const char* reportedName;
        int count;
        LinkStatus status;
        std::string message;
        long countRequests;
    } cases[] = {
        {"name of another model", "KT 300", 2, LinkFailure(LinkReason::WrongInstrument, LinkStep::Identify),
         "<msgConnectError_35>", 0},
        {"no records", "KT 420", 0, LinkFailure(LinkReason::NoData, LinkStep::Count), "<msgNoDataToDownL_35>",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryDownload download(c.reportedName);
        download.Count(c.count);

        const VariantDownload result = download.Run(Model("KT420"));

        EXPECT_EQ(result.Status, c.status);
        EXPECT_TRUE(result.FileBytes.empty());
        // Told once the session is over, from its status.
        EXPECT_TRUE(download.ui.Messages().empty());
        EXPECT_EQ(LinkStatusMessages(result.Status), std::vector<std::string>{c.message});
        EXPECT_EQ(download.Sent("MNU"), c.countRequests);
        EXPECT_EQ(download.Sent("MRE"), 0);
        // Both cases still end with MEX and leave the port closed.
        EXPECT_EQ(download.Writes().back(), "MEX");
        EXPECT_FALSE(download.port.IsOpen());
    }
}

}  // namespace
}  // namespace veltro
