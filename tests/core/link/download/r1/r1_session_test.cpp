// The record-by-record download: identity check, count, the record loop with its repeats, time-outs and
// Cancel, and the names of the structure positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/link/download/r1/r1_session.h"
#include "core/link/wire/link_numbers.h"
#include "support/marked_language.h"
#include "support/scripted_instrument.h"

namespace veltro {
namespace {

using testing::MarkedLanguage;
using testing::PortEvent;
using testing::RecordingSessionUi;
using testing::ScriptedPort;
using testing::VirtualClock;

// Reply lines, each ended by CR.
std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    // Every line, the last one too, gets its CR, so {"3"} gives "3\r"; an empty list gives an
    // empty string, which the scripted port takes as no answer.
    for (const std::string_view line : lines)
        text += std::string(line) + "\r";
    return text;
}

// A line with its checksum appended as the instruments send it.
std::string Checked(std::string_view payload) {
    // Eight bytes hold the four hex digits that "%04X" writes plus the terminator; a checksum of
    // 0x1A would print as 001A, zero-padded and in upper case.
    char checksum[8];
    std::snprintf(checksum, sizeof checksum, "%04X", Crc16X25(payload));
    // The checksum covers the payload only, not the ";!" separator in front of it.
    return std::string(payload) + ";!" + checksum;
}

// A record of one measurement at level 3: its position, its result text and its result record.
std::string Record(int n) {
    // For n = 2 this gives "P;002;000;000;01", "D;#L1 2" and "F;1;0;2"; the position comes out
    // with three digits only while n has one digit, which is all the tests use.
    const std::string position = std::to_string(n);
    return Lines({"P;00" + position + ";000;000;01", "D;#L1 " + position, "F;1;0;" + position});
}

const ModelInfo& Model(std::string_view key) {
    // Returned by reference so the case tables below can bind their const ModelInfo& members to
    // it.
    return *FindModel(key);
}

// A family A instrument on a virtual clock that identifies itself; the records, the names and the counts
// are scripted by each test.
struct R1Download {
    explicit R1Download(std::string_view reportedName = "KT 850", std::string_view typeCode = "60",
                        bool identifies = true) {
        port.AnswerTo("MRD\r", "SER\r", Milliseconds(30));
        // The identity reply carries the type code on a "01." line and the reported name on a
        // "03." line; with identifies false it is empty, so no identity arrives, which the
        // wrong-instrument test expects as NoConnection.
        const std::string identity =
            identifies ? Lines({"01." + std::string(typeCode), "03." + std::string(reportedName), "SER"})
                       : "";
        port.AnswerTo("MWH\r", identity, Milliseconds(30));
    }

    // The count reply is the number followed by "SER"; counts that are zero, negative or malformed
    // are scripted through Answer instead.
    void Count(int records) { port.AnswerTo("MNU\r", Lines({std::to_string(records), "SER"})); }
    // Answers to one request queue up: each time the request is written the next scripted reply is
    // given, which is how the repeat tests feed several bad replies before a good one.
    void Answer(std::string request, std::string reply) {
        port.AnswerTo(std::move(request), std::move(reply));
    }
    // The instrument does not answer `request` at all.
    void Silence(std::string request) { port.AnswerTo(std::move(request), ""); }

    // Each call runs a whole session over the scripted port, from the identity check to the
    // closing "MEX\r".
    R1SessionResult Run(const ModelInfo& model) { return RunR1Session(link, port, clock, ui, model); }

    // Counts exact matches only, so "MR1;1\r" and "MR1\r1\r" are counted apart.
    long Sent(std::string_view request) const { return std::ranges::count(port.Writes(), request); }

    // These keys come back as the key in angle brackets, as in "<msgCommunFail_35>"; only the
    // corrupted-records text is given in full, so the tests can see its %1 filled with the number
    // of records given up.
    MarkedLanguage language{
        {"msgNotAvailPort_35", "msgCommunFail_35", "msgConnectError_35", "ConnectInstr_35", "DLoadResults_35",
         "msgDataCorrupt_35", "msgCorectRecData_35", "msgNoDataToDownL_35", "msgDLoadNotCompl_50"},
        {{"msgCorruptedRecords_35", "Recognised   %1  corrupted measurements !"}}};
    // Declaration order matters: members are built in this order, the port, the UI and the link
    // all take the clock, and the link also takes the port and the UI.
    VirtualClock clock;
    ScriptedPort port{clock};
    RecordingSessionUi ui{clock};
    SerialLink link{port, clock, ui, false};
};

// The two messages a broken link leaves, in the order the tests expect them.
const std::vector<std::string> kLinkBroken = {"<msgCommunFail_35>", "<msgCorectRecData_35>"};

TEST(R1Session, DownloadsEveryRecordInTheRequestSyntaxOfTheProtocolLevel) {
    // A copy of the KT610 entry lowered to level 1, showing that level 1 uses the same "MR1\rn\r"
    // syntax as KT610, while KT850 puts a semicolon before the number.
    ModelInfo levelOne = Model("KT610");
    levelOne.ProtocolLevel = 1;
    const struct {
        const ModelInfo& model;
        const char* reportedName;
        const char* textLine;  // the levels differ in the kind of result text line they send
        const char* firstRequest;
        const char* secondRequest;
    } cases[] = {
        {Model("KT850"), "KT 850", "D;#L1 Loop", "MR1;1\r", "MR1;2\r"},
        {Model("KT610"), "KT 610", "X;#L1 Loop", "MR1\r1\r", "MR1\r2\r"},
        {levelOne, "KT 610", "X;#L1 Loop", "MR1\r1\r", "MR1\r2\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstRequest);
        R1Download download(c.reportedName);
        download.Count(2);
        // The result records come without a closing semicolon; the kept F lines gain one, so
        // "F;3;0;1.5" is stored as "F;3;0;1.5;".
        download.Answer(c.firstRequest, Lines({"P;001;000;000;01", c.textLine, "F;1;0;230"}));
        download.Answer(c.secondRequest, Lines({"P;002;000;000;01", c.textLine, "F;3;0;1.5"}));

        const R1SessionResult result = download.Run(c.model);

        EXPECT_EQ(result.Status, LinkStatus{});
        // These models send no "MNN\r" after the records, and Names stays empty.
        EXPECT_EQ(download.port.Writes(), (std::vector<std::string>{"MRD\r", "MWH\r", "MNU\r", c.firstRequest,
                                                                    c.secondRequest, "MEX\r"}));
        EXPECT_EQ(result.Content.ModelKey, c.model.Key);
        EXPECT_EQ(result.Content.Instrument.Model, c.reportedName);
        ASSERT_EQ(result.Content.Records.size(), 2u);
        const R1Record& second = result.Content.Records[1];
        EXPECT_EQ(second.LocationLine, "P;002;000;000;01");
        EXPECT_EQ(second.ResultTextLine, c.textLine);
        EXPECT_EQ(second.FLines, std::vector<std::string>{"F;3;0;1.5;"});
        // Each record is named from its function number: F;3 gives T303 and F;1 gives T301.
        EXPECT_EQ(second.Name, "T303");
        EXPECT_EQ(result.Content.Records[0].Name, "T301");
        EXPECT_TRUE(result.Content.Names.empty());
        EXPECT_EQ(result.GivenUp, 0);
        EXPECT_TRUE(result.MakesDocument);
        // With two records the gauge ends at 0 before the first, 50 after one of two and 100 after
        // both; only the last three calls are checked.
        const std::vector<std::string> gauge = download.ui.Calls("SetGauge");
        EXPECT_EQ(std::vector<std::string>(gauge.end() - 3, gauge.end()),
                  (std::vector<std::string>{"0", "50", "100"}));
        // A successful session leaves nothing for the UI to show with its status.
        EXPECT_TRUE(download.ui.SeenWith(result.Status).empty());
        EXPECT_FALSE(download.port.IsOpen());
    }
}

TEST(R1Session, KeepsEachLineByItsFirstCharacterAndTheProtocolLevel) {
    // Each case scripts the lines of a single record and the fields expected from it. KT850 keeps
    // the "D" text and KT610 the "X" one, so in the first two cases the line of the other kind is
    // read without error and stored nowhere. The type code changes the function codes and the
    // automatic-test name: with 73, F;11 and F;12 become F;65 and F;66 as AUTO SEQUENCE; with 82,
    // F;11 and F;14 become F;65 and F;69 as AUTO TN (rcd); with 52, F;2 becomes F;52 and the
    // record is named T304.
    const struct {
        const char* key;
        const char* reportedName;
        const char* typeCode;
        std::vector<std::string> lines;
        std::string resultText;
        std::string autoTest;
        std::vector<std::string> fLines;
        std::string name;
        // The layout version taken from a "V" line, 0 when no such line comes.
        int protVer;
    } cases[] = {
        {"KT850", "KT 850", "60", {"P;1", "X;#L1 x", "F;1;0"}, "", "", {"F;1;0;"}, "T301", 0},
        {"KT610", "KT 610", "60", {"P;1", "D;#L1 d", "F;1;0"}, "", "", {"F;1;0;"}, "T301", 0},
        // "V" tells the record's layout version and announces one more line.
        {"KT850", "KT 850", "60", {"P;1", "V;2", "D;#L1 d", "F;1;0"}, "D;#L1 d", "", {"F;1;0;"}, "T301", 2},
        // "A" announces its result records; a record of several is named after the automatic test.
        {"KT850",
         "KT 850",
         "60",
         {"P;1", "D;#L1 d", "A;2;0;1", "F;1;0", "F;3;0"},
         "D;#L1 d",
         "A;2;0;1",
         {"F;1;0;", "F;3;0;"},
         "AUTOTEST",
         0},
        {"KT850",
         "KT 850",
         "73",
         {"P;1", "D;#L1 d", "A;2;0;1", "F;11;0", "F;12;0"},
         "D;#L1 d",
         "A;2;0;1",
         {"F;65;0;", "F;66;0;"},
         "AUTO SEQUENCE",
         0},
        {"KT850",
         "KT 850",
         "82",
         {"P;1", "D;#L1 d", "A;2;0;2", "F;11;0", "F;14;0"},
         "D;#L1 d",
         "A;2;0;2",
         {"F;65;0;", "F;69;0;"},
         "AUTO TN (rcd)",
         0},
        // The instrument's own function codes become the program's before the record is named.
        {"KT850", "KT 850", "52", {"P;1", "D;#L1 d", "F;2;0;1"}, "D;#L1 d", "", {"F;52;0;1;"}, "T304", 0},
        // A checked line is kept with its checksum.
        {"KT850",
         "KT 850",
         "60",
         {"P;1", Checked("D;#L1 d"), "F;1;0"},
         Checked("D;#L1 d"),
         "",
         {"F;1;0;"},
         "T301",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines[1] + " " + c.lines[2]);
        R1Download download(c.reportedName, c.typeCode);
        download.Count(1);
        std::string reply;
        for (const std::string& line : c.lines)
            reply += line + "\r";
        // The request is built for the model's protocol level, so the script matches whichever
        // syntax the session sends.
        download.Answer(*NumberedRequest(Model(c.key).ProtocolLevel, "MR1", 1), reply);

        const R1SessionResult result = download.Run(Model(c.key));

        EXPECT_EQ(result.Status, LinkStatus{});
        ASSERT_EQ(result.Content.Records.size(), 1u);
        const R1Record& record = result.Content.Records[0];
        // The position line is kept as sent, even this short.
        EXPECT_EQ(record.LocationLine, "P;1");
        EXPECT_EQ(record.ResultTextLine, c.resultText);
        EXPECT_EQ(record.AutoTestLine, c.autoTest);
        EXPECT_EQ(record.FLines, c.fLines);
        EXPECT_EQ(record.Name, c.name);
        EXPECT_EQ(record.ProtVer, c.protVer);
        // One request under either syntax: none of these replies caused a repeat.
        EXPECT_EQ(download.Sent("MR1;1\r") + download.Sent("MR1\r1\r"), 1);
    }
}

TEST(R1Session, TheWrongInstrumentReadsNoData) {
    // A different reported name and type code 50, which the structure-first download uses, both
    // fail as WrongInstrument; an empty identity reply fails as NoConnection.
    const struct {
        const char* name;
        const char* reportedName;
        const char* typeCode;
        bool answersIdentity;
        LinkReason reason;
    } cases[] = {
        {"another model", "KT 810", "60", true, LinkReason::WrongInstrument},
        {"a structure-first instrument", "KT 850", "50", true, LinkReason::WrongInstrument},
        {"no identity", "KT 850", "60", false, LinkReason::NoConnection},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        R1Download download(c.reportedName, c.typeCode, c.answersIdentity);
        download.Count(1);

        const R1SessionResult result = download.Run(Model("KT850"));

        // Every case fails at the Identify step.
        EXPECT_EQ(result.Status, LinkFailure(c.reason, LinkStep::Identify));
        // A failed identity makes no document, unlike a failed count.
        EXPECT_FALSE(result.MakesDocument);
        // The count is never asked for after a failed identity.
        EXPECT_EQ(download.Sent("MNU\r"), 0);
        // The session still ends with "MEX\r" when the identity does not match.
        EXPECT_EQ(download.port.Writes().back(), "MEX\r");
        // The message comes once the session is over, from its status.
        EXPECT_TRUE(download.ui.Messages().empty());
        // The status alone yields the connect-error message, whatever the reason here.
        EXPECT_EQ(LinkStatusMessages(result.Status), std::vector<std::string>{"<msgConnectError_35>"});
        EXPECT_FALSE(download.port.IsOpen());
    }
}

TEST(R1Session, ACountThatDoesNotComeOrIsNoRecordEndsBeforeTheRecords) {
    // The count reply cases: no answer, a reply that is not a number, a number without its closing
    // "SER", and counts of zero and below.
    const struct {
        const char* reply;  // empty: no answer
        LinkReason outcome;
        std::vector<std::string> messages;
    } cases[] = {
        {"", LinkReason::LinkBroken, kLinkBroken},
        // The corrupt count is told in the session's course, the broken link by its status.
        {"12x\rSER\r",
         LinkReason::LinkBroken,
         {"<msgDataCorrupt_35>", "<msgCommunFail_35>", "<msgCorectRecData_35>"}},
        {"3\r", LinkReason::LinkBroken, kLinkBroken},  // no closing "SER"
        {"0\rSER\r", LinkReason::NoData, {"<msgNoDataToDownL_35>"}},
        {"-1\rSER\r", LinkReason::NoData, {"<msgNoDataToDownL_35>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        R1Download download;
        download.Answer("MNU\r", c.reply);

        const R1SessionResult result = download.Run(Model("KT850"));

        // Every case fails at the Count step: the first three as a broken link, zero and -1 as
        // NoData.
        EXPECT_EQ(result.Status, LinkFailure(c.outcome, LinkStep::Count));
        // A failed count still makes a document, unlike a failed identity.
        EXPECT_TRUE(result.MakesDocument);
        // The messages are compared in the order they were shown, those of the session's course
        // first.
        EXPECT_EQ(download.ui.SeenWith(result.Status), c.messages);
        EXPECT_EQ(download.port.Writes().back(), "MEX\r");
        // No record is requested after a failed count.
        EXPECT_EQ(download.Sent("MR1;1\r"), 0);
    }
}

TEST(R1Session, CancelBeforeTheRecordsShowsNoError) {
    // Cancel is pressed right after the named request is written: after "MWH\r" the session stops
    // at Identify with no document, after "MNU\r" at Count with one.
    const struct {
        const char* cancelledAfter;
        LinkStep step;
        bool makesDocument;
    } cases[] = {
        {"MWH\r", LinkStep::Identify, false},
        {"MNU\r", LinkStep::Count, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cancelledAfter);
        R1Download download;
        download.Count(1);
        // The case is captured by value and the port by reference, so the predicate reads the
        // writes as they grow while the session runs.
        download.ui.PressCancelWhen([&port = download.port, c] {
            const std::vector<std::string> writes = port.Writes();
            return !writes.empty() && writes.back() == c.cancelledAfter;
        });

        const R1SessionResult result = download.Run(Model("KT850"));

        EXPECT_EQ(result.Status, LinkFailure(LinkReason::Cancelled, c.step));
        EXPECT_EQ(result.MakesDocument, c.makesDocument);
        // Cancel leaves no message, unlike the failures above.
        EXPECT_TRUE(download.ui.SeenWith(result.Status).empty());
        // Even after Cancel the session ends with "MEX\r".
        EXPECT_EQ(download.port.Writes().back(), "MEX\r");
    }
}

TEST(R1Session, UnusableRepliesAndChecksumMismatchesRepeatTheRecordUpToTheSixth) {
    const std::string good = Record(1);
    const std::string unusable = Lines({"SER2"});
    // Replacing the character at index 3 turns "D;#L1 1" into "D;#M1 1" while keeping the checksum
    // computed for the old text, so the line no longer matches its checksum.
    const std::string mismatch = Lines({"P;001;000;000;01", Checked("D;#L1 1").replace(3, 1, "M")});
    // Each case lists the replies given in turn to the requests for record 1: a good reply after
    // five bad ones is still taken, while six bad replies give the record up and record 2 follows.
    const struct {
        const char* name;
        std::vector<std::string> replies;  // to the requests of record 1
        int records;
        int givenUp;
    } cases[] = {
        {"an unusable reply", {unusable, good}, 2, 0},
        {"a line of an unknown kind", {Lines({"P;001;000;000;01", "Q;1"}), good}, 2, 0},
        {"a line too short to tell", {Lines({"P"}), good}, 2, 0},
        {"a checksum mismatch", {mismatch, good}, 2, 0},
        {"five unusable replies", {unusable, unusable, unusable, unusable, unusable, good}, 2, 0},
        {"six unusable replies", {unusable, unusable, unusable, unusable, unusable, unusable}, 1, 1},
        {"six checksum mismatches", {mismatch, mismatch, mismatch, mismatch, mismatch, mismatch}, 1, 1},
        // Each kind has its own count.
        {"three of each", {unusable, mismatch, unusable, mismatch, unusable, mismatch, good}, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        R1Download download;
        download.Count(2);
        // Replies for "MR1;1\r" queue in order, one per request.
        for (const std::string& reply : c.replies)
            download.Answer("MR1;1\r", reply);
        download.Answer("MR1;2\r", Record(2));

        const R1SessionResult result = download.Run(Model("KT850"));

        EXPECT_EQ(result.Status, LinkStatus{});
        // Record 1 is asked for exactly once per scripted reply, so every scripted reply is used
        // and no request goes unanswered.
        EXPECT_EQ(download.Sent("MR1;1\r"), static_cast<long>(c.replies.size()));
        EXPECT_EQ(result.Content.Records.size(), static_cast<std::size_t>(c.records));
        // Record 2 is always the last record kept, whether record 1 was kept or given up.
        EXPECT_EQ(result.Content.Records.back().LocationLine, "P;002;000;000;01");
        EXPECT_EQ(result.GivenUp, c.givenUp);
        // Giving one record up shows the corrupted-records text with %1 filled by 1; otherwise
        // nothing is shown.
        const std::vector<std::string> messages =
            c.givenUp > 0 ? std::vector<std::string>{"Recognised   1  corrupted measurements !"}
                          : std::vector<std::string>{};
        EXPECT_EQ(download.ui.SeenWith(result.Status), messages);
    }
}

TEST(R1Session, RepeatsAddUpAcrossRecordsUntilTheyGiveOneUp) {
    // Every bad reply in this test is a lone "X" line.
    const std::string unusable = Lines({"X"});
    R1Download download;
    download.Count(3);
    // Record 1 takes three repeats before its good reply.
    for (int i = 0; i < 3; ++i)
        download.Answer("MR1;1\r", unusable);
    download.Answer("MR1;1\r", Record(1));
    // Three more give record 2 up: its sixth repeat in all.
    for (int i = 0; i < 3; ++i)
        download.Answer("MR1;2\r", unusable);
    // Giving up started the count again: five repeats are allowed.
    for (int i = 0; i < 5; ++i)
        download.Answer("MR1;3\r", unusable);
    download.Answer("MR1;3\r", Record(3));

    const R1SessionResult result = download.Run(Model("KT850"));

    // Record 2 is asked for only three times, as the repeats carried over from record 1 bring the
    // count to six.
    EXPECT_EQ(download.Sent("MR1;2\r"), 3);
    // Five bad replies plus the good one make six requests for record 3.
    EXPECT_EQ(download.Sent("MR1;3\r"), 6);
    // Records 1 and 3 are kept; record 2 is the one given up.
    ASSERT_EQ(result.Content.Records.size(), 2u);
    EXPECT_EQ(result.Content.Records[1].LocationLine, "P;003;000;000;01");
    EXPECT_EQ(result.GivenUp, 1);
}

TEST(R1Session, ARecordWithoutAPositionIsDroppedOnlyWhenRecordsWereGivenUp) {
    // The same record 1, which has no "P" line, is downloaded once with record 2 kept and once
    // with record 2 given up.
    for (const bool secondGivenUp : {false, true}) {
        SCOPED_TRACE(secondGivenUp);
        R1Download download;
        download.Count(2);
        // Record 1 has a text line and two result lines but no position line.
        download.Answer("MR1;1\r", Lines({"D;#L1 1", "F;1;0;1", "F;1;0;2"}));
        // Six unusable replies give record 2 up.
        for (int i = 0; i < (secondGivenUp ? 6 : 0); ++i)
            download.Answer("MR1;2\r", Lines({"SER2"}));
        if (!secondGivenUp)
            download.Answer("MR1;2\r", Record(2));

        const R1SessionResult result = download.Run(Model("KT850"));

        // With nothing given up both records stay; once record 2 is given up, record 1 without a
        // position is dropped too and no record remains.
        EXPECT_EQ(result.Content.Records.size(), secondGivenUp ? 0u : 2u);
    }
}

TEST(R1Session, ARecordThatStopsComingIsAskedForAgainOnAReopenedPort) {
    R1Download download;
    download.Count(1);
    // The first reply stops after its position line, so the read of this record runs out of time.
    download.Answer("MR1;1\r", Lines({"P;001;000;000;01"}));  // then nothing
    download.Answer("MR1;1\r", Record(1));

    const R1SessionResult result = download.Run(Model("KT850"));

    EXPECT_EQ(result.Status, LinkStatus{});
    EXPECT_EQ(result.Content.Records.size(), 1u);
    const std::vector<PortEvent>& events = download.port.Events();
    // The first "MR1;1\r" write; the events after it show how the session recovers.
    const auto request = std::ranges::find(events, std::string("MR1;1\r"), &PortEvent::Bytes);
    // Four events must follow the request, as the checks below index up to request[4].
    ASSERT_LT(request + 4, events.end());
    const PortEvent& closed = request[1];
    const PortEvent& opened = request[2];
    EXPECT_EQ(closed.What, PortEvent::Kind::Close);
    // The port is closed only after more than five link units have passed since the request.
    EXPECT_GT(closed.At - request->At, LinkUnits(5));
    EXPECT_EQ(opened.What, PortEvent::Kind::Open);
    // The port stays closed for 500 ms.
    EXPECT_EQ(opened.At - closed.At, Milliseconds(500));
    // Input and output are purged after reopening, before the request is sent again.
    EXPECT_EQ(request[3].What, PortEvent::Kind::PurgeInputOutput);
    EXPECT_EQ(request[4].Bytes, "MR1;1\r");
    // The repeated request waits another 500 ms after the port is opened.
    EXPECT_EQ(request[4].At - opened.At, Milliseconds(500));
}

TEST(R1Session, ThreeTimeOutsWithoutACompletedRecordBreakTheLinkKeepingWhatArrived) {
    const std::string silent;
    const std::string unusable = Lines({"SER2"});
    // Each case scripts the replies to record 2: unusable replies between time-outs do not start
    // the count again, so three time-outs among five requests still break the link, while two
    // time-outs followed by the record let all three records through.
    const struct {
        const char* name;
        std::vector<std::string> secondRecord;  // replies to the requests of record 2
        LinkReason outcome;
        std::size_t records;
    } cases[] = {
        {"three in a row", {silent, silent, silent}, LinkReason::LinkBroken, 1},
        {"unusable replies between them",
         {silent, unusable, silent, unusable, silent},
         LinkReason::LinkBroken,
         1},
        {"two, then the record", {silent, silent, Record(2)}, LinkReason::Ok, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        R1Download download;
        download.Count(3);
        // Record 1 took two time-outs too: a completed record starts the count again.
        download.Silence("MR1;1\r");
        download.Silence("MR1;1\r");
        download.Answer("MR1;1\r", Record(1));
        for (const std::string& reply : c.secondRecord)
            download.Answer("MR1;2\r", reply);
        download.Answer("MR1;3\r", Record(3));

        const R1SessionResult result = download.Run(Model("KT850"));

        // A broken link keeps the records that arrived, here record 1 only.
        EXPECT_EQ(result.Status.Reason, c.outcome);
        EXPECT_EQ(result.Content.Records.size(), c.records);
        // Record 2 is asked for once per scripted reply, silent ones included.
        EXPECT_EQ(download.Sent("MR1;2\r"), static_cast<long>(c.secondRecord.size()));
        // Only a broken link shows messages.
        EXPECT_EQ(download.ui.SeenWith(result.Status),
                  c.outcome == LinkReason::LinkBroken ? kLinkBroken : std::vector<std::string>{});
        // A broken link still ends with "MEX\r".
        EXPECT_EQ(download.port.Writes().back(), "MEX\r");
    }
}

TEST(R1Session, CancelDuringTheRecordsKeepsThoseReceivedAndAsksForNoNames) {
    const struct {
        const char* name;
        const char* cancelledAfter;  // the request Cancel is pressed after
        bool whileArriving;          // pressed before its reply was read, not after
        std::size_t records;
    } cases[] = {
        {"after record 1", "MR1;1\r", false, 1},
        {"while record 2 arrives", "MR1;2\r", true, 1},
        {"after record 2", "MR1;2\r", false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // KT 400SE is the model that names its positions, so this test can check that Cancel skips
        // "MNN\r".
        R1Download download("KT 400SE");
        download.Count(3);
        for (int n = 1; n <= 3; ++n)
            download.Answer("MR1;" + std::to_string(n) + "\r", Record(n));
        // The name count is scripted so that a session going on to the names would find an answer;
        // Sent below shows it is never asked for.
        download.Answer("MNN\r", Lines({"0", "SER"}));
        // A Waiting() of zero means the reply has been read, so Cancel falls after that record;
        // with whileArriving it falls as soon as the request is written.
        download.ui.PressCancelWhen([&port = download.port, c] {
            const std::vector<std::string> writes = port.Writes();
            return !writes.empty() && writes.back() == c.cancelledAfter &&
                   (c.whileArriving || port.Waiting() == 0);
        });

        const R1SessionResult result = download.Run(Model("KT400SE"));

        EXPECT_EQ(result.Status.Reason, LinkReason::Cancelled);
        ASSERT_EQ(result.Content.Records.size(), c.records);
        // The last record kept is the one whose reply was read before Cancel.
        EXPECT_EQ(result.Content.Records.back().LocationLine,
                  "P;00" + std::to_string(c.records) + ";000;000;01");
        const std::vector<std::string> writes = download.port.Writes();
        // Cancel is sent as "-\r" right after the request it fell on, and the session then closes
        // with "MEX\r".
        EXPECT_EQ(std::vector<std::string>(writes.end() - 3, writes.end()),
                  (std::vector<std::string>{c.cancelledAfter, "-\r", "MEX\r"}));
        // No names are asked for after Cancel.
        EXPECT_EQ(download.Sent("MNN\r"), 0);
        // Cancel during the records shows msgDLoadNotCompl_50, which Cancel before the records
        // does not.
        EXPECT_EQ(download.ui.SeenWith(result.Status), std::vector<std::string>{"<msgDLoadNotCompl_50>"});
    }
}

// A model that names its structure positions, with one record stored.
struct NamedDownload : R1Download {
    // One record is stored so the session reaches the names; each test scripts "MNN\r" and the
    // name requests.
    NamedDownload() : R1Download("KT 400SE") {
        Count(1);
        Answer("MR1;1\r", Record(1));
    }
};

TEST(R1Session, NamesAreRequestedAgainWhenBadAndTheThirdTimeOutBreaksTheLink) {
    // A name line without a checksum.
    const std::string hall = "S;001;000;000;01;x;Hall";
    // A name line of the "S2" layout with its checksum.
    const std::string board = Checked("S2;3;001;01;002;03;000;00;Board");
    // Replacing index 2 turns "S;001" into "S;901" under the checksum of the old text, so the line
    // fails its check.
    const std::string garbled = Checked("S;001;000;000;01;x;Hall").replace(2, 1, "9");
    // Each case scripts the name count and the replies to the name requests. Six bad replies give
    // name 1 up and name 2 is still read; two time-outs are repeated past, but the third breaks
    // the link with no name kept; a missing or non-numeric count ends the names with
    // msgDLoadNotCompl_50 while the status stays Ok.
    const struct {
        const char* name;
        // Requests and their reply lines; an empty reply: none comes.
        std::vector<std::pair<std::string, std::string>> answers;
        std::vector<std::string> names;
        LinkReason outcome;
        std::vector<std::string> messages;
        long requestsOfName1;
    } cases[] = {
        {"two names",
         {{"MNN\r", "2\rSER"}, {"MN1;1\r", hall}, {"MN1;2\r", board}},
         {hall, board},
         LinkReason::Ok,
         {},
         1},
        {"a reply that is no name",
         {{"MNN\r", "2\rSER"}, {"MN1;1\r", "P;1"}, {"MN1;1\r", hall}, {"MN1;2\r", board}},
         {hall, board},
         LinkReason::Ok,
         {},
         2},
        {"a checksum mismatch",
         {{"MNN\r", "2\rSER"}, {"MN1;1\r", garbled}, {"MN1;1\r", hall}, {"MN1;2\r", board}},
         {hall, board},
         LinkReason::Ok,
         {},
         2},
        {"six bad replies skip the name",
         {{"MNN\r", "2\rSER"},
          {"MN1;1\r", "S"},
          {"MN1;1\r", "S"},
          {"MN1;1\r", "S"},
          {"MN1;1\r", "S"},
          {"MN1;1\r", "S"},
          {"MN1;1\r", "S"},
          {"MN1;2\r", board}},
         {board},
         LinkReason::Ok,
         {},
         6},
        {"two time-outs",
         {{"MNN\r", "2\rSER"}, {"MN1;1\r", ""}, {"MN1;1\r", ""}, {"MN1;1\r", hall}, {"MN1;2\r", board}},
         {hall, board},
         LinkReason::Ok,
         {},
         3},
        {"three time-outs",
         {{"MNN\r", "2\rSER"}, {"MN1;1\r", ""}, {"MN1;1\r", ""}, {"MN1;1\r", ""}, {"MN1;2\r", board}},
         {},
         LinkReason::LinkBroken,
         kLinkBroken,
         3},
        {"no count", {{"MNN\r", ""}}, {}, LinkReason::Ok, {"<msgDLoadNotCompl_50>"}, 0},
        {"a count that is no number",
         {{"MNN\r", "two\rSER"}},
         {},
         LinkReason::Ok,
         {"<msgDLoadNotCompl_50>"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NamedDownload download;
        for (const auto& [request, reply] : c.answers)
            download.Answer(request, reply.empty() ? reply : reply + "\r");

        const R1SessionResult result = download.Run(Model("KT400SE"));

        EXPECT_EQ(result.Status.Reason, c.outcome);
        // The single record is kept in every case, even when the link breaks during the names.
        EXPECT_EQ(result.Content.Records.size(), 1u);
        EXPECT_EQ(result.Content.Names, c.names);
        EXPECT_EQ(download.ui.SeenWith(result.Status), c.messages);
        // Name 1 is asked for once per scripted reply to it.
        EXPECT_EQ(download.Sent("MN1;1\r"), c.requestsOfName1);
        // "MEX\r" ends the session in every case.
        EXPECT_EQ(download.port.Writes().back(), "MEX\r");
    }
}

TEST(R1Session, TheInstrumentHasAPauseAfterEveryNameButNotBeforeARepeat) {
    NamedDownload download;
    download.Answer("MNN\r", Lines({"2", "SER"}));
    // A reply that is no name makes the session ask for name 1 again.
    download.Answer("MN1;1\r", Lines({"P;1"}));
    download.Answer("MN1;1\r", Lines({"S;001;000;000;01;x;Hall"}));
    download.Answer("MN1;2\r", Lines({"S;002;000;000;01;x;Yard"}));

    download.Run(Model("KT400SE"));

    // The times at which the name requests were written, in order.
    std::vector<Clock::Duration> requests;
    for (const PortEvent& event : download.port.Events()) {
        if (event.Bytes.starts_with("MN1;"))
            requests.push_back(event.At);
    }
    ASSERT_EQ(requests.size(), 3u);
    // The repeat of name 1 follows within 200 ms of the first request.
    EXPECT_LT(requests[1] - requests[0], Milliseconds(200));
    // The request for name 2 comes at least 200 ms after the one before it.
    EXPECT_GE(requests[2] - requests[1], Milliseconds(200));
}

TEST(R1Session, CancelDuringTheNamesKeepsThoseReceived) {
    NamedDownload download;
    download.Answer("MNN\r", Lines({"3", "SER"}));
    download.Answer("MN1;1\r", Lines({"S;001;000;000;01;x;Hall"}));
    download.Answer("MN1;2\r", Lines({"S;002;000;000;01;x;Yard"}));
    download.Answer("MN1;3\r", Lines({"S;003;000;000;01;x;Shed"}));
    // Cancel falls once "MN1;2\r" is written and its reply read, so names 1 and 2 are kept and
    // name 3 is never asked for.
    download.ui.PressCancelWhen([&port = download.port] {
        const std::vector<std::string> writes = port.Writes();
        return !writes.empty() && writes.back() == "MN1;2\r" && port.Waiting() == 0;
    });

    const R1SessionResult result = download.Run(Model("KT400SE"));

    EXPECT_EQ(result.Status.Reason, LinkReason::Cancelled);
    EXPECT_EQ(result.Content.Names,
              (std::vector<std::string>{"S;001;000;000;01;x;Hall", "S;002;000;000;01;x;Yard"}));
    const std::vector<std::string> writes = download.port.Writes();
    // Cancel is sent as "-\r" after the last name request, then "MEX\r".
    EXPECT_EQ(std::vector<std::string>(writes.end() - 3, writes.end()),
              (std::vector<std::string>{"MN1;2\r", "-\r", "MEX\r"}));
    // Cancel during the names shows the same not-complete message as Cancel during the records.
    EXPECT_EQ(download.ui.SeenWith(result.Status), std::vector<std::string>{"<msgDLoadNotCompl_50>"});
}

}  // namespace
}  // namespace veltro
