// Reply lines, the "SER" wait, graph lines with their progress, and end-of-file blocks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/link/wire/link_test_session.h"

namespace veltro {
namespace {

using testing::LinkSession;
using testing::Seconds;

using Arrivals = std::vector<std::pair<double, std::string>>;

// Each case schedules arrivals on the simulated port and reads one line against a limit in link
// units. The CR ends the line and is dropped, while line feeds stay. In the late-CR case, bytes
// come every 0.4 s, yet a limit of 1.5 still runs out before the CR at 1.4 s, so the limit counts
// from the start of the read and not from the last byte.
TEST(SerialLinkLines, LineLimitCoversTheWholeLine) {
    const struct {
        const char* scene;
        Arrivals arrivals;
        double limitUnits;
        bool complete;
        const char* text;
    } cases[] = {
        {"split over reads", {{0.1, "SE"}, {0.6, "R 1"}, {1.2, "\r"}}, 1.5, true, "SER 1"},
        {"line feeds stay", {{0.0, "\nA\nB\n\r"}}, 1.5, true, "\nA\nB\n"},
        {"CR late though bytes kept coming",
         {{0.0, "A"}, {0.4, "B"}, {0.8, "C"}, {1.2, "D"}, {1.4, "E\r"}},
         1.5,
         false,
         "ABCD"},
        {"the same line with a count limit",
         {{0.0, "A"}, {0.4, "B"}, {0.8, "C"}, {1.2, "D"}, {1.4, "E\r"}},
         5,
         true,
         "ABCDE"},
        {"silence", {}, 1.5, false, ""},
        {"empty line", {{0.2, "\rX\r"}}, 1.5, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        LinkSession s;
        for (const auto& [at, bytes] : c.arrivals)
            s.port.ArriveAt(Seconds(at), bytes);
        // With "\rX\r" the read stops at the first CR, so the line is complete and empty and "X"
        // stays unread.
        const ReplyLine line = s.link->ReadReplyLine(c.limitUnits);
        EXPECT_EQ(line.Complete, c.complete);
        EXPECT_EQ(line.Text, c.text);
        // LastReply matches the returned text even for a timed-out or empty line.
        EXPECT_EQ(s.link->LastReply(), c.text);
        if (!line.Complete) {
            // A timed-out read returns just past its limit, within 5 ms, instead of waiting on for
            // the rest of the line.
            EXPECT_GT(s.clock.Now(), LinkUnits(c.limitUnits));
            EXPECT_LT(s.clock.Now(), LinkUnits(c.limitUnits) + Milliseconds(5));
        }
        EXPECT_TRUE(s.ui.Messages().empty());
    }
}

// Only with the debug flag, the second session argument, does a timed-out line write one message
// with the bytes it brought, the line feed and the byte 0xB0 written as \x0A and \xB0. The line
// lacks its CR, so the read times out.
TEST(SerialLinkLines, DebugShowsWhatATimedOutLineBrought) {
    for (const bool debug : {false, true}) {
        LinkSession s(115200, debug);
        // A line feed and a byte of the instrument's code page show as their numbers.
        s.port.ArriveAt(Seconds(0.1), "SER 4\n\xB0");
        EXPECT_FALSE(s.link->ReadReplyLine(kReplyLineUnits).Complete);
        EXPECT_EQ(s.ui.Messages(), debug ? std::vector<std::string>{"Prejeti string: SER 4\\x0A\\xB0"}
                                         : std::vector<std::string>{});
    }
}

// AwaitSer returns what follows "SER" on the first line that begins with it, or nullopt when none
// of five reads has it. A read counts whether it brought a line or timed out, with or without
// bytes: after four silent reads of 1.3 s each the reply is still seen, after five it is not. A
// bare "SER" gives an empty status, which differs from nullopt.
TEST(SerialLinkLines, AwaitSerExaminesFiveLines) {
    const struct {
        const char* scene;
        Arrivals arrivals;
        std::optional<std::string> status;
    } cases[] = {
        {"status after other lines", {{0.1, "X\rY\rSER0\r"}}, "0"},
        {"bare SER", {{0.1, "SER\r"}}, ""},
        {"SER with line feed", {{0.1, "SER\n\r"}}, "\n"},
        {"fifth line", {{0.1, "1\r2\r3\r4\rSER7\r"}}, "7"},
        {"sixth line is too late", {{0.1, "1\r2\r3\r4\r5\rSER\r"}}, std::nullopt},
        {"four silent reads, then SER", {{4 * 1.3, "SER2\r"}}, "2"},
        {"five silent reads", {{5 * 1.3, "SER2\r"}}, std::nullopt},
        {"a timed-out read counts as a line", {{0.1, "SER3"}}, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        LinkSession s;
        for (const auto& [at, bytes] : c.arrivals)
            s.port.ArriveAt(Seconds(at), bytes);
        EXPECT_EQ(s.link->AwaitSer(), c.status);
        EXPECT_TRUE(s.ui.Messages().empty());
    }
}

// `start` followed by `fields` fields "1;".
std::string Fields(std::string start, int fields) {
    for (int i = 0; i < fields; ++i)
        start += "1;";
    return start;
}

// A PV curve record: `recordFields` fields of record, one more field, the point count and three fields
// per point.
std::string PvCurve(const char* start, int recordFields, const std::string& count, int points) {
    // The start holds three fields, so recordFields − 3 more complete the record. For ("F;202;2;",
    // 28, "4", 4) this gives 25 ones, then "9;4;", then 12 point fields.
    std::string line = Fields(start, recordFields - 3) + "9;" + count + ";";
    return Fields(line, 3 * points);
}

// For the names "KT 710" and "KT 720", a record starting "F;12;5;" moves gauge GR and lets every
// byte restart the limit. "F;12;4;" gets no gauge but also completes. Other names, the empty one
// too, keep one limit for the whole slow line.
TEST(SerialLinkLines, ResistanceCurveMovesGaugeGrAndKeepsTheLineAlive) {
    // 37 fields of record, then 768 of curve; the bar follows the curve fields.
    const std::string curve = Fields("F;12;5;", 37 - 3 + 768) + "\r";
    const struct {
        const char* name;
        std::string line;
        bool complete;
        bool tracked;
    } cases[] = {
        {"KT 710", curve, true, true},
        {"KT 720", curve, true, true},
        {"KT 710", Fields("F;12;4;", 800) + "\r", true, false},  // other records: every byte keeps it alive
        {"KT 810", curve, false, false},                         // other models: one limit for the line
        {"", curve, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LinkSession s;
        s.link->SetReportedName(c.name);
        // 7 + 2 × 802 + 1 = 1612 bytes at 2 ms each.
        s.port.ArriveSpread(Clock::Duration{0}, c.line, Milliseconds(2));  // about 3.2 s for the line
        const ReplyLine line = s.link->ReadReplyLine(kReplyLineUnits);
        EXPECT_EQ(line.Complete, c.complete);
        const std::vector<int> gauge = s.ui.GaugeGrValues();
        if (!c.tracked) {
            EXPECT_TRUE(gauge.empty());
            continue;
        }
        ASSERT_EQ(gauge.size(), 37u - 3u + 768u + 1u);  // one value per field from "F;12;5;" on
        EXPECT_EQ(gauge.front(), 0);
        // Index 418 is the 384th curve field, half of 768, so the bar stands at 50.
        EXPECT_EQ(gauge[37 + 384 - 3], 50);  // (421 × 100 − 3700) / 768
        EXPECT_EQ(gauge.back(), 100);
        EXPECT_FALSE(s.ui.GaugeGrVisible());  // hidden again at the CR
        // The gauge is shown once when the curve starts and hidden once at its end.
        EXPECT_EQ(s.ui.Calls("SetGaugeGrVisible"), (std::vector<std::string>{"1", "0"}));
    }
}

// The bar counts point fields against three times the announced count. Count 4 gives 12 fields and
// the values k × 100 / 12 rounded to the nearest whole, so 8.33 gives 8 and 16.67 gives 17, for
// each code and each name.
TEST(SerialLinkLines, PvCurveCountsItsPoints) {
    const struct {
        const char* start;
        int recordFields;
    } records[] = {{"F;202;2;", 28}, {"F;204;2;", 34}, {"F;206;2;", 40}};
    for (const char* name : {"KT 810", "KT 805", "KT 809"}) {
        for (const auto& record : records) {
            SCOPED_TRACE(std::string(name) + " " + record.start);
            LinkSession s;
            s.link->SetReportedName(name);
            s.port.ArriveAt(Clock::Duration{0}, PvCurve(record.start, record.recordFields, "4", 4) + "\r");
            EXPECT_TRUE(s.link->ReadReplyLine(kReplyLineUnits).Complete);
            EXPECT_EQ(s.ui.GaugeGrValues(),
                      (std::vector<int>{8, 17, 25, 33, 42, 50, 58, 67, 75, 83, 92, 100}));
        }
    }
}

TEST(SerialLinkLines, PvCurveTiming) {
    // 28 record fields, then "9;300;", then 900 point fields.
    const std::string slowPoints = PvCurve("F;202;2;", 28, "300", 300) + "\r";  // 900 point fields
    const struct {
        const char* scene;
        std::string line;
        Clock::Duration perByte;
        bool complete;
        const char* textEnd;
        Clock::Duration endsAt;
    } cases[] = {
        // Everything buffered: the reader stops 400 ms once when the bar first reaches 100 %.
        {"pause at 100 %", PvCurve("F;202;2;", 28, "2", 2) + "1;1;1;\r", Clock::Duration{0}, true, "1;1;1;",
         Milliseconds(400)},
        // A curve without points ends at its count, whatever follows.
        {"no points", PvCurve("F;204;2;", 34, "0", 0) + "5;5;", Clock::Duration{0}, true, ";9;0;",
         Clock::Duration{0}},
        // From the last record field on every byte restarts the limit.
        {"slow points", slowPoints, Milliseconds(3), true, "1;1;", Milliseconds(400)},
        // Before it the whole-line limit holds.
        {"slow record", Fields("F;202;2;", 20) + std::string(1000, ' ') + "\r", Milliseconds(2), false, "",
         Clock::Duration{0}},
        {"unknown record", Fields("F;208;2;", 600) + "\r", Milliseconds(2), false, "", Clock::Duration{0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        LinkSession s;
        s.link->SetReportedName("KT 810");
        s.port.ArriveSpread(Clock::Duration{0}, c.line, c.perByte);
        const ReplyLine line = s.link->ReadReplyLine(kReplyLineUnits);
        EXPECT_EQ(line.Complete, c.complete);
        EXPECT_TRUE(line.Text.ends_with(c.textEnd)) << line.Text;
        // Only with all bytes buffered is the end time fixed: within 5 ms after endsAt, which is
        // 400 ms for the pause and zero otherwise.
        if (c.perByte == Clock::Duration{0}) {
            EXPECT_GE(s.clock.Now(), c.endsAt);
            EXPECT_LT(s.clock.Now(), c.endsAt + Milliseconds(5));
        }
        if (c.complete && c.perByte != Clock::Duration{0}) {
            // The last byte arrives long after one line limit; the pause comes on top.
            const Clock::Duration lastByte = c.perByte * static_cast<long>(c.line.size() - 1);
            EXPECT_GT(lastByte, LinkUnits(kReplyLineUnits));
            EXPECT_GE(s.clock.Now(), lastByte);
        }
    }
}

// ReadEofBlock stops at "#EOF;" only where it begins a line, after "\n\r". A leading "#N;" line is
// dropped from the value. A positive N moves gauge GR: three lines give 33 and 67, and more lines
// than announced give 100. A count of 0, or one that is not a number, moves nothing.
TEST(SerialLinkEof, AnnouncedCountMovesGaugeGr) {
    const struct {
        const char* scene;
        std::string block;
        const char* text;
        std::vector<int> gauge;
    } cases[] = {
        {"three lines", "#3;\n\rA\n\rB\n\rC\n\r#EOF;", "A\n\rB\n\rC\n\r#EOF;", {33, 67}},
        {"no count", "A\n\rB\n\r#EOF;", "A\n\rB\n\r#EOF;", {}},
        {"count 0", "#0;\n\rA\n\rB\n\r#EOF;", "A\n\rB\n\r#EOF;", {}},
        {"count not a number", "#x;\n\rA\n\rB\n\r#EOF;", "A\n\rB\n\r#EOF;", {}},
        {"more lines than announced", "#1;\n\rA\n\rB\n\rC\n\r#EOF;", "A\n\rB\n\rC\n\r#EOF;", {100, 100}},
        {"marker needs its line break", "A#EOF;\n\r#EOF;", "A#EOF;\n\r#EOF;", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        LinkSession s;
        s.port.ArriveSpread(Clock::Duration{0}, c.block, Milliseconds(10));
        // These bytes come long after the marker; the clock check below shows that the read
        // neither waits for them nor takes them.
        s.port.ArriveAt(Seconds(5), "rest");
        const LinkResult<std::string> block = s.link->ReadEofBlock();
        EXPECT_TRUE(block.Ok());
        EXPECT_EQ(block.Value, c.text);
        EXPECT_EQ(s.ui.GaugeGrValues(), c.gauge);
        EXPECT_TRUE(s.ui.Messages().empty());
        EXPECT_LT(s.clock.Now(), Seconds(1));
    }
}

TEST(SerialLinkEof, PauseLongerThanTheIdleLimitFails) {
    const struct {
        double pause;
        bool complete;
    } cases[] = {{0.5, true}, {1.25, true}, {1.35, false}, {3.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pause);
        LinkSession s;
        // Bytes keep coming for longer than the limit before the pause: only the pause counts.
        s.port.ArriveSpread(Clock::Duration{0}, "#2;\n\rAAAAAAAAAAAAAAAAAAAA\n\r", Milliseconds(100));
        s.port.ArriveAt(Seconds(2.6 + c.pause), "B\n\r#EOF;");
        const LinkStatus status = s.link->ReadEofBlock().Status;
        EXPECT_EQ(status.Ok(), c.complete);
        EXPECT_TRUE(s.ui.Messages().empty());
        if (!c.complete) {
            // A failed block is a communication failure with no step and detail "4", which its
            // message shows as "Error #4".
            EXPECT_EQ(status, LinkFailure(LinkReason::CommunicationFailure, LinkStep::None, "4"));
            EXPECT_EQ(LinkStatusMessages(status), std::vector<std::string>{"<msgCommunFail_35>   Error #4"});
        }
    }
}

}  // namespace
}  // namespace veltro
