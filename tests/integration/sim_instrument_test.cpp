// The simulated instrument without a terminal: its file, how it cuts received bytes into commands, what
// it answers and at what pace. Its replies are read back with the link primitives the program uses, so
// the simulator cannot drift from the framing the program expects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/link/wire/link_numbers.h"
#include "core/link/wire/serial_link.h"
#include "sim/escaped_bytes.h"
#include "sim/instrument_script.h"
#include "sim/paced_output.h"
#include "sim/reply_framing.h"
#include "sim/simulated_instrument.h"
#include "sim/transfer_log_recorder.h"
#include "support/marked_language.h"
#include "support/scripted_instrument.h"

namespace veltro::sim {
namespace {

using namespace std::chrono_literals;

// Parses the text as an INI file and reads it as an instrument script. The problem text is copied
// out only when the caller passes a place for it, so tests that expect success can leave the
// pointer out.
std::optional<InstrumentScript> Script(std::string_view text, std::string* error = nullptr) {
    std::string problem;
    std::optional<InstrumentScript> script = ReadInstrumentScript(IniFile::Parse(text), problem);
    if (error != nullptr)
        *error = problem;
    return script;
}

// A script that fails to read is reported as a test failure with its problem text. The test then
// goes on with a default-constructed script, so later expectations fail instead of the program
// stopping.
SimulatedInstrument Instrument(std::string_view text) {
    std::string error;
    std::optional<InstrumentScript> script = Script(text, &error);
    EXPECT_TRUE(script) << error;
    return SimulatedInstrument(script.value_or(InstrumentScript{}));
}

// Escaping must round-trip all 256 byte values. CR, LF and backslash become "\r", "\n" and "\\",
// and "\x" takes exactly two hex digits in either case. An unknown escape, a single hex digit, a
// non-hex digit or a trailing backslash makes UnescapeBytes give no value.
TEST(SimEscapedBytes, EveryByteSurvivesTheLogAndTheFile) {
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    EXPECT_EQ(UnescapeBytes(EscapeBytes(everyByte)), everyByte);
    EXPECT_EQ(EscapeBytes("SER\r\n\\"), "SER\\r\\n\\\\");
    EXPECT_EQ(UnescapeBytes("R\\xff\\x0A"), std::string("R\xFF\n"));
    for (const char* bad : {"\\q", "\\x4", "\\xG0", "end\\"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(UnescapeBytes(bad));
    }
}

// The leading M of the request becomes S, and the length follows big-endian in a field whose width
// depends on the command. In these cases MWH and MHW take two bytes, MRE and MRG one, and MNU
// three. So 0x10000 does not fit MWH and 256 does not fit MRG. A trailing CR is accepted, but the
// name must be three letters.
TEST(SimReplyFraming, HeadersCarryTheLengthInTheFieldOfTheirRequest) {
    const struct {
        const char* request;
        std::size_t length;
        std::optional<std::string> header;
    } cases[] = {
        {"MWH", 0x0102, std::string("SWH\x01\x02", 5)},
        {"MHW\r", 7, std::string("SHW\x00\x07", 5)},
        {"MWH", 0x10000, std::nullopt},
        {"MRE", 200, std::string("SRE\xC8", 4)},
        {"MRG", 256, std::nullopt},
        {"MNU", 0x010203, std::string("SNU\x01\x02\x03", 6)},
        {"MR", 1, std::nullopt},
        {"MR1;", 1, std::nullopt},
        {"M1E", 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        EXPECT_EQ(ReplyHeader(c.request, c.length), c.header);
    }
}

// The replies the simulator frames, read by the program's link primitives on a virtual clock.
TEST(SimReplyFraming, TheLinkReadsWhatTheInstrumentSends) {
    // Each [Reply] section becomes one reply. Block= holds the bytes a header announces, Count=
    // gives the header's length directly, and Eof= lines follow a block.
    const std::optional<InstrumentScript> script = Script(
        "[Instrument]\nFamily=E\n"
        "[Reply MRD]\nBytes=SER\\r\\n\n"
        "[Reply MWH]\nBlock=\\x2A\\x00KT 420\\r\n"
        "[Reply MRE]\nBlock=F;51;\n"
        "[Reply MNU]\nCount=300\n"
        "[Reply MRG]\nBlock=G\nEof=1;2\nEof=3;4\nEof=5;6\n");
    ASSERT_TRUE(script);
    testing::MarkedLanguage language;
    testing::VirtualClock clock;
    testing::ScriptedPort port(clock);
    // Every command is answered with its first reply after 10 ms, each time it is sent, so the
    // link never has to ask again.
    for (const auto& [command, replies] : script->Replies)
        port.AnswerTo(command, replies.front(), 10ms, testing::ScriptedPort::kEveryTime);
    testing::RecordingSessionUi ui(clock);
    SerialLink link(port, clock, ui, false);
    ASSERT_TRUE(link.ConnectInstrument(LinkFamily::E).Ok());

    // 9 is the length of the MWH block: 0x2A, NUL, the six characters "KT 420" and CR.
    EXPECT_EQ(link.RequestHeader("MWH", "SWH", LinkFamily::E).Value, 9u);
    ASSERT_TRUE(link.ReadBlock(9).Ok());
    EXPECT_EQ(link.ReceiveBuffer(), std::vector<uint8_t>({0x2A, 0, 'K', 'T', ' ', '4', '2', '0', '\r'}));
    // 5 is the length of "F;51;". For MNU the header carries the Count of 300 itself, with no
    // block behind it.
    EXPECT_EQ(link.RequestHeader("MRE", "SRE", LinkFamily::E).Value, 5u);
    EXPECT_EQ(link.RequestHeader("MNU", "SNU", LinkFamily::E).Value, 300u);
    EXPECT_EQ(link.RequestHeader("MRG", "SRG", LinkFamily::E).Value, 1u);
    ASSERT_TRUE(link.ReadBlock(1).Ok());
    // Eof lines are joined with LF CR and the block ends with "#EOF;". The one-byte block "G" must
    // be read first, or it would land in front of the lines.
    EXPECT_EQ(link.ReadEofBlock().Value, "1;2\n\r3;4\n\r5;6\n\r#EOF;");
    // 33 and 67 match one and two of the three Eof lines as whole percentages.
    EXPECT_EQ(ui.GaugeGrValues(), (std::vector<int>{33, 67}));
    EXPECT_TRUE(ui.Messages().empty());
}

// The family letter is read without regard to case ("a" is A). A line starting with ";" is a
// comment.
TEST(SimInstrumentFile, RepliesAreFramedWhenTheFileIsRead) {
    const std::optional<InstrumentScript> script = Script(
        "; a family A tester\n[Instrument]\nFamily=a\nModel=KT 850\nLineEnd=LF CR\nBusy=2\nSilent=1\n"
        "[Reply MRD\\r]\nLine=SER\n"
        "[Reply MWH\\r]\nLine=01.85\nBytes=\\x01\nLine=SER\n"
        "[Reply MR1;1\\r]\nNext=\nLine=second\n"
        "[Reply MST\\r]\nEof=A\nLine=SER\nEof=B\n");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->Family, LinkFamily::A);
    EXPECT_EQ(script->Model, "KT 850");
    EXPECT_EQ(script->BusyNotices, 2);
    EXPECT_EQ(script->SilentRequests, 1);
    using Replies = std::vector<std::string>;
    // Entries of one reply are concatenated in order. Line= appends the text plus the LineEnd
    // (here LF CR), and Bytes= appends its bytes unchanged.
    EXPECT_EQ(script->Replies.at("MWH\r"), Replies{"01.85\n\r\x01SER\n\r"});
    // Next= starts the following reply of a sequence. An empty first reply means the first request
    // gets nothing.
    EXPECT_EQ(script->Replies.at("MR1;1\r"), (Replies{"", "second\n\r"}));
    // An Eof entry opens a block with a count line ("#1;" for one line), and the next non-Eof
    // entry closes it with "#EOF;". The Line between the two Eof entries therefore makes two
    // one-line blocks.
    EXPECT_EQ(script->Replies.at("MST\r"), Replies{"#1;\n\rA\n\r#EOF;SER\n\r#1;\n\rB\n\r#EOF;"});
}

// Checked record lines carry the checksum the program verifies; a spoilt one fails the check.
TEST(SimInstrumentFile, CheckedLinesPassOrFailTheProgramsCheck) {
    const std::optional<InstrumentScript> script = Script(
        "[Instrument]\nFamily=A\n[Reply MRD\\r]\nLine=SER\n"
        "[Reply MR1;1\\r]\nChecked=abc\nNext=\nBadChecksum=abc\nNext=\nChecked=P;001;002;003;01\n");
    ASSERT_TRUE(script);
    const std::vector<std::string>& replies = script->Replies.at("MR1;1\r");
    ASSERT_EQ(replies.size(), 3u);
    // With no LineEnd given, lines end in CR alone. Checked= appends ";!" and four hex checksum
    // digits.
    EXPECT_EQ(replies[0], "abc;!9E25\r");
    // BadChecksum= writes the same payload with other digits, which the program's check must
    // reject.
    EXPECT_EQ(replies[1], "abc;!61DA\r");
    const struct {
        std::string line;
        bool valid;
    } cases[] = {{replies[0], true}, {replies[1], false}, {replies[2], true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The reply's final CR is dropped before splitting, as the program sees the line without
        // it.
        const std::string line = c.line.substr(0, c.line.size() - 1);
        const CheckedLine checked = SplitCheckedLine(line);
        EXPECT_TRUE(checked.HasChecksum);
        EXPECT_EQ(checked.ChecksumValid, c.valid);
        // The payload plus ";!" is the line without its four checksum digits, so the split keeps
        // the payload whole.
        EXPECT_EQ(checked.Payload + ";!", line.substr(0, line.size() - 4));
    }
}

// Each error starts with the section it concerns. Only that prefix is compared, so the rest of a
// message may change. Family A expects the handshake "MRD\r", family E "MRD" without CR. A
// 256-byte MRE block does not fit its one-byte length field.
TEST(SimInstrumentFile, MistakesAreNamed) {
    const std::string handshake = "[Reply MRD\\r]\nLine=SER\n";
    const struct {
        std::string file;
        const char* error;
    } cases[] = {
        {"[Instrument]\nModel=KT 850\n" + handshake, "[Instrument] no Family"},
        {"[Instrument]\nFamily=B\n", "[Instrument] the family is A, E or C"},
        {"[Instrument]\nFamily=A\nLineEnd=LF\n", "[Instrument] LineEnd is CR or LF CR"},
        {"[Instrument]\nFamily=A\nBusy=-1\n", "[Instrument] unknown or unreadable entry Busy=-1"},
        {"[Instrument]\nFamily=A\nSpeed=9600\n", "[Instrument] unknown or unreadable entry Speed=9600"},
        {"[Instrument]\nFamily=E\nBusy=1\n[Reply MRD]\nBytes=SER\\r\\n\n",
         "[Instrument] busy notices need family A"},
        {"[Instrument]\nFamily=A\n", "no [Reply MRD\\r]: the instrument would never connect"},
        {"[Instrument]\nFamily=E\n[Reply MRD\\r]\nLine=SER\n",
         "no [Reply MRD]: the instrument would never connect"},
        {"[Instrument]\nFamily=A\n" + handshake + "[Replies]\nMWH=SER\n",
         "[Replies] is neither [Instrument] nor [Reply COMMAND] with a readable command"},
        {"[Instrument]\nFamily=A\n" + handshake + "[Reply M\\yH]\n", "[Reply M\\yH] is neither"},
        {"[Instrument]\nFamily=A\n" + handshake + "[Reply MWH\\r]\nLine=a\\q\n",
         "[Reply MWH\\r] Line: a backslash that is not"},
        {"[Instrument]\nFamily=A\n" + handshake + "[Reply MWH\\r]\nText=a\n",
         "[Reply MWH\\r] unknown entry Text"},
        {"[Instrument]\nFamily=A\n" + handshake + "[Reply MR1;1\\r]\nBlock=a\n",
         "[Reply MR1;1\\r] Block: the command is not a three-letter request"},
        {"[Instrument]\nFamily=E\n[Reply MRD]\nBytes=SER\\r\\n\n[Reply MRE]\nBlock=" + std::string(256, 'x') +
             "\n",
         "[Reply MRE] Block: the command is not a three-letter request or the length does not fit"},
        {"[Instrument]\nFamily=E\n[Reply MRD]\nBytes=SER\\r\\n\n[Reply MNU]\nCount=many\n",
         "[Reply MNU] Count: not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        EXPECT_FALSE(Script(c.file, &error));
        EXPECT_TRUE(error.starts_with(c.error)) << error;
    }
}

// A family A tester as the demo has it, with sequences of replies.
constexpr std::string_view kFamilyA =
    "[Instrument]\nFamily=A\nLineEnd=LF CR\nBusy=2\n"
    "[Reply MRD\\r]\nLine=SER\n"
    "[Reply MWH\\r]\nLine=02.KT 850\nLine=SER\n"
    "[Reply MR1;1\\r]\nLine=first\nNext=\nLine=again\n"
    "[Reply MPR\\r1\\r]\nLine=SER\n";

// Receive returns what the instrument took as commands and what it sends, each Transmission with a
// pause before it. A heard command marked false was dropped or not answered. With Busy=2 the reply
// waits behind two "%" notices, 500 ms apart. Sequences repeat their last reply until MEX resets
// them. Silent=2 leaves the first two requests unanswered. Family E commands need no terminator,
// and family C takes single bytes, "R" together with the byte after it.
TEST(SimInstrument, CutsReceivedBytesIntoCommandsAndAnswersThem) {
    using Heard = std::vector<HeardCommand>;
    using Sent = std::vector<Transmission>;
    const struct {
        const char* scene;
        std::string_view file;
        std::vector<std::string> received;  // in separate reads
        Heard heard;
        Sent sent;
    } cases[] = {
        {"busy notices before each handshake answer",
         kFamilyA,
         {"MRD\r"},
         {{"MRD\r"}},
         {{0ms, "%\n\r"}, {500ms, "%\n\r"}, {500ms, "SER\n\r"}}},
        {"a command in pieces", kFamilyA, {"MW", "H", "\r"}, {{"MWH\r"}}, {{0ms, "02.KT 850\n\rSER\n\r"}}},
        {"noise before a command is dropped",
         kFamilyA,
         {"xMMWH\r"},
         {{"xM", false}, {"MWH\r"}},
         {{0ms, "02.KT 850\n\rSER\n\r"}}},
        {"an unknown command gets no answer", kFamilyA, {"MZZ\r"}, {{"MZZ\r", false}}, {}},
        {"a command of two lines", kFamilyA, {"MPR\r", "1\r"}, {{"MPR\r1\r"}}, {{0ms, "SER\n\r"}}},
        {"a sequence goes on and repeats its last reply",
         kFamilyA,
         {"MR1;1\r", "MR1;1\rMR1;1\r"},
         {{"MR1;1\r"}, {"MR1;1\r"}, {"MR1;1\r"}},
         {{0ms, "first\n\r"}, {0ms, "again\n\r"}, {0ms, "again\n\r"}}},
        {"the end of a session starts sequences again",
         kFamilyA,
         {"MR1;1\rMR1;1\rMEX\rMR1;1\r"},
         {{"MR1;1\r"}, {"MR1;1\r"}, {"MEX\r"}, {"MR1;1\r"}},
         {{0ms, "first\n\r"}, {0ms, "again\n\r"}, {0ms, "first\n\r"}}},
        {"the first requests go unanswered",
         "[Instrument]\nFamily=A\nSilent=2\n[Reply MRD\\r]\nLine=SER\n",
         {"MRD\r", "MRD\r", "MRD\r"},
         {{"MRD\r"}, {"MRD\r"}, {"MRD\r"}},
         {{0ms, "SER\r"}}},
        {"family E requests have no terminator",
         "[Instrument]\nFamily=E\n[Reply MRD]\nBytes=SER\\r\\n\n[Reply MWH]\nBlock=ab\n",
         {"MRDMWHMEX"},
         {{"MRD"}, {"MWH"}, {"MEX"}},
         {{0ms, "SER\r\n"},
          {0ms, std::string("SWH\x00\x02"
                            "ab",
                            7)}}},
        {"a family E request followed by anything but a request is not taken",
         "[Instrument]\nFamily=E\n[Reply MRD]\nBytes=SER\\r\\n\n",
         {"MRD\r", "MRD"},
         {{"MRD\r", false}, {"MRD"}},
         {{0ms, "SER\r\n"}}},
        {"family C requests are single bytes",
         "[Instrument]\nFamily=C\n[Reply P]\nBytes=E\n[Reply R\\xFF]\nBytes=\\x02\\x03\\x00\n",
         {"PR",
          "\xFF"
          "P"},
         {{"P"}, {"R\xFF"}, {"P"}},
         {{0ms, "E"}, {0ms, std::string("\x02\x03\x00", 3)}, {0ms, "E"}}},
    };
    // A fresh instrument for each case, since sequences, silence and busy counts are state. The
    // reactions of the separate reads are joined, so a command split across reads is checked as
    // one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        SimulatedInstrument instrument = Instrument(c.file);
        Heard heard;
        Sent sent;
        for (const std::string& bytes : c.received) {
            const Reaction reaction = instrument.Receive(bytes);
            heard.insert(heard.end(), reaction.Heard.begin(), reaction.Heard.end());
            sent.insert(sent.end(), reaction.Sent.begin(), reaction.Sent.end());
        }
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(sent, c.sent);
    }
}

// 1041 µs is 10,000,000 / 9600 truncated, ten bit times per byte. Worked: "a" leaves at 0 and "b"
// at 1041. "c" waits its 2 ms pause after two byte times: 2082 + 2000 = 4082.
TEST(SimPacedOutput, BytesLeaveAtTheBaudRateAfterTheirPauses) {
    using Us = PacedOutput::Duration;
    PacedOutput output(9600);  // 1041 µs a byte
    output.Queue(Us(0), {{0ms, "ab"}, {2ms, "c"}});
    EXPECT_EQ(output.TakeDue(Us(0)), "a");
    EXPECT_EQ(output.NextDue(), Us(1041));
    EXPECT_EQ(output.TakeDue(Us(1040)), "");
    EXPECT_EQ(output.TakeDue(Us(1041)), "b");
    EXPECT_EQ(output.NextDue(), Us(2 * 1041 + 2000));
    // A reply to a later command waits until the line is free.
    output.Queue(Us(3000), {{0ms, "d"}});
    // "d" was queued at 3000 while "c" had not yet left. It follows "c", and both are due by
    // 10,000.
    EXPECT_EQ(output.TakeDue(Us(10'000)), "cd");
    EXPECT_EQ(output.NextDue(), std::nullopt);

    // Baud 0 means bytes take no time, but pauses still count. "%" is due 500 ms after the 500 µs
    // queue time, at 500,500 µs.
    PacedOutput unpaced(0);
    unpaced.Queue(Us(500), {{0ms, "SER"}, {500ms, "%"}});
    EXPECT_EQ(unpaced.TakeDue(Us(500)), "SER");
    EXPECT_EQ(unpaced.NextDue(), Us(500'500));
}

// The session as a transfer log: the block requests as markers, the acknowledgements and the reply lines
// of the structure-first family marked as the logs mark them, the other lines as sent, also when a reply
// line arrives in pieces or ends with CR LF.
TEST(SimTransferLog, TheSessionIsWrittenAsATransferLog) {
    // The recorder keeps state between calls, so reply lines split across pieces or calls are
    // joined before they are written.
    TransferLogRecorder recorder;
    std::string log;
    // Every heard string but "?" counts as a command taken, and every piece sent has no pause.
    const auto record = [&](std::vector<std::string> heard, std::vector<std::string> sent) {
        Reaction reaction;
        for (const std::string& bytes : heard)
            reaction.Heard.push_back({bytes, bytes != "?"});
        for (std::string& bytes : sent)
            reaction.Sent.push_back({std::chrono::milliseconds(0), std::move(bytes)});
        log += recorder.Record(reaction);
    };
    // Expected log: a command appears as ">>MWH<<" without its CR, and a two-line command such as
    // "MPR\r1\r" as ">>MPR1<<". The untaken "?" is left out, and SER becomes ">>>SER". Reply lines
    // end in CR LF, including "SER\r\n" and the MST line "01" that arrived in two pieces. The
    // acknowledgement "+\r" is ">+<", and after MRA the lines "-" and "P---" are marked ">-<" and
    // ">P---<". The empty line before "P---" stays as a bare CR LF.
    record({"MWH\r"}, {"01.50\r02.KT 410\rSER\r"});
    record({"MST\r"}, {"1\rFFFF\r", "FFFF\rHouse\r01", "\r"});
    record({"+\r"}, {"SER\r\n"});
    record({"MPR\r1\r", "?"}, {"SER\r"});
    record({"MRA\r"}, {"P1\rX#PDa\r-\r"});
    record({"+\r"}, {"\rP---\r"});
    EXPECT_EQ(
        log,
        ">>MWH<<\r\n01.50\r\n02.KT 410\r\n>>>SER\r\n>>MST<<\r\n1\r\nFFFF\r\nFFFF\r\nHouse\r\n01\r\n"
        ">+<\r\n>>>SER\r\n>>MPR1<<\r\n>>>SER\r\n>>MRA<<\r\nP1\r\nX#PDa\r\n>-<\r\n>+<\r\n\r\n>P---<\r\n");
}

}  // namespace
}  // namespace veltro::sim
