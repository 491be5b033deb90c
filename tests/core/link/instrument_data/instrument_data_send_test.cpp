// Writing the instrument data: the words and check bytes on the wire, the replies, the order of the writes
// and where they stop, the identity check before any write, and the trace that keeps the guard value hidden.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/link/instrument_data/instrument_data_send.h"
#include "core/link/instrument_data/serial_number.h"
#include "core/link/wire/link_test_session.h"
#include "core/link/wire/link_trace.h"

namespace veltro {
namespace {

using testing::MarkedLanguage;
using testing::RecordingSessionUi;
using testing::ScriptedPort;
using testing::VirtualClock;

// A made-up guard value; the instruments' own is configured, never written down here.
constexpr uint16_t kTestGuard = 0x1234;

// Pins local time to fixed fields so the clock write's words are known in advance: read as year,
// month, day, hour, minute and second, they go out as 7EA, 03, 02, 09, 05 and 03.
class FixedLocalClock final : public LocalClock {
  public:
    LocalDateTime Now() const override { return {2026, 3, 2, 9, 5, 3}; }
};

std::string IdentityReply(std::string_view model) {
    return "01.73\r02.Veltro\r03." + std::string(model) + "\r04.1.02\rSER\r";
}

// A family A instrument reporting `model` that answers every write with `writeReply`.
struct SendBench {
    // MRD and MWH are each answered once after 20 ms, so the handshake and identity run once per
    // send. Write replies use kEveryTime because one send can make several writes, and the month
    // word is also 03.
    explicit SendBench(std::string_view model = "KT 850", std::string writeReply = "SER0\r") {
        port.AnswerTo("MRD\r", "SER\r", Milliseconds(20));
        port.AnswerTo("MWH\r", IdentityReply(model), Milliseconds(20));
        // The reply follows the last word of a date (the second, 03) or the text of a text write.
        port.AnswerTo("03\r", writeReply, Milliseconds(20), ScriptedPort::kEveryTime);
        // Each text goes out as one write that ends in a NUL, so its reply is keyed to the text
        // plus '\0'. These four cover the user data, the two serial numbers and the failing write
        // used below.
        for (const char* text : {"AB\rC", "12", "X", "1"})
            port.AnswerTo(std::string(text) + '\0', writeReply, Milliseconds(20), ScriptedPort::kEveryTime);
    }

    InstrumentDataSendResult Send(std::string_view key, const InstrumentDataWrites& writes,
                                  std::optional<uint16_t> guard = kTestGuard) {
        // The model is looked up by the key the test checks, not by the name the port reports, so
        // a case can check one model while the instrument claims another. The guard defaults to
        // the made-up value, and std::nullopt stands for a missing one.
        return SendInstrumentData(link, ui, FindModel(key), writes, localTime, guard);
    }
    // The writes after the handshake and the identity.
    std::vector<std::string> DataWrites() const {
        // Everything up to and including MWH is handshake and identity. If MWH was never written,
        // no write counts, so a send refused before connecting compares equal to an empty list.
        std::vector<std::string> all = port.Writes();
        const auto identity = std::ranges::find(all, "MWH\r");
        return identity == all.end() ? std::vector<std::string>{}
                                     : std::vector<std::string>(identity + 1, all.end());
    }

    // Expected messages are written as these keys in angle brackets, as in "<msgSendError_35>".
    MarkedLanguage language{"msgConnectError_35", "msgSendError_35", "msgSerialNumberGuardMissing_35",
                            "ConnectInstr_35"};
    VirtualClock clock;
    ScriptedPort port{clock};
    // Sits between the scripted port and the link so every byte the link sends reaches the trace.
    // Members are built in declaration order and each takes a reference to one above it, so this
    // must stay below port and above link.
    TracingPort trace{port, clock};
    RecordingSessionUi ui{clock};
    SerialLink link{trace, clock, ui, false};
    FixedLocalClock localTime;
};

// Words are uppercase hex without a prefix, padded to two digits but never cut. For example, 2026
// = 7×256 + 14×16 + 10, which gives 7EA.
TEST(InstrumentWrites, HexWords) {
    EXPECT_EQ(HexWord(0), "00");
    EXPECT_EQ(HexWord(5), "05");
    EXPECT_EQ(HexWord(12), "0C");
    EXPECT_EQ(HexWord(255), "FF");
    EXPECT_EQ(HexWord(2026), "7EA");
}

TEST(InstrumentWrites, RepliesToAWrite) {
    const struct {
        const char* reply;
        WriteReply::Kind kind;
        const char* code;
    } cases[] = {
        {"SER0\r", WriteReply::Kind::Accepted, ""},   {"SER\r", WriteReply::Kind::Accepted, ""},
        {"OK\r", WriteReply::Kind::Accepted, ""},     {"SER7\r", WriteReply::Kind::Refused, "7"},
        {"SER12\r", WriteReply::Kind::Refused, "12"}, {"", WriteReply::Kind::NoReply, ""},
    };
    // A bare SER, SER0 and OK all count as accepted. SER followed by 7 or 12 is refused, with
    // those digits kept as the code, and an empty line of silence gives NoReply.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        testing::LinkSession s;
        s.port.ArriveAt(Milliseconds(100), c.reply);
        const WriteReply reply = CheckWriteReply(*s.link, "KT 850");
        EXPECT_EQ(reply.Result, c.kind);
        EXPECT_EQ(reply.Code, c.code);
        // With no reply, the read waits LinkUnits(1.5) and gives up within 5 ms after it, not at
        // once and not later.
        if (c.kind == WriteReply::Kind::NoReply) {
            EXPECT_GE(s.clock.Now(), LinkUnits(1.5));
            EXPECT_LE(s.clock.Now(), LinkUnits(1.5) + Milliseconds(5));
        }
    }
    // The slow-storing models are not read before 500 ms.
    testing::LinkSession s;
    s.port.ArriveAt(Milliseconds(100), "SER0\r");
    EXPECT_TRUE(CheckWriteReply(*s.link, "KT 895S").Accepted());
    // The reply was ready at 100 ms, so a read at 500 ms or later shows the wait comes from the
    // model, not from the data.
    EXPECT_GE(*s.port.LastReadAt(), Milliseconds(500));
}

TEST(InstrumentDataSend, ClockAndUserDataOnTheWire) {
    SendBench bench;
    InstrumentDataWrites writes;
    writes.UserData = "AB\rC";
    // The clock write is on unless turned off, so setting only UserData yields both writes, the
    // clock first.
    const InstrumentDataSendResult result = bench.Send("KT850", writes);
    EXPECT_EQ(result.Result, InstrumentDataSendResult::Kind::Sent);
    EXPECT_TRUE(InstrumentDataSendMessages(result).empty());
    // 2 March 2026 09:05:03; 65 + 66 + 13 + 67 = 211.
    const std::vector<std::string> expected = {"MDT\r",
                                               "7EA\r",
                                               "03\r",
                                               "02\r",
                                               "09\r",
                                               "05\r",
                                               "03\r",
                                               "MWU\r",
                                               std::string(1, static_cast<char>(211)),
                                               std::string(1, '\0'),
                                               std::string("AB\rC\0", 5),
                                               "MEX\r"};
    // The user data check is the byte sum, 211, sent low byte then high byte as for the serial
    // number, so the high byte is zero. The text follows with its NUL, and MEX closes the session.
    EXPECT_EQ(bench.DataWrites(), expected);
}

TEST(InstrumentDataSend, SerialNumberCarriesTheGuardButTheTraceDoesNot) {
    SendBench bench;
    InstrumentDataWrites writes;
    writes.Clock = false;
    writes.SerialNumber = "12";
    ASSERT_EQ(bench.Send("KT850", writes).Result, InstrumentDataSendResult::Kind::Sent);
    // With the made-up guard: '1' + '2' = 99 = 0x63, and 0x63 ^ 0x1234 = 0x1257. So 0x57 goes out
    // first and 0x12 second.
    const uint16_t check = static_cast<uint16_t>(('1' + '2') ^ kTestGuard);
    const std::vector<std::string> expected = {"MWN\r", std::string(1, static_cast<char>(check & 0xFF)),
                                               std::string(1, static_cast<char>(check >> 8)),
                                               std::string("12\0", 3), "MEX\r"};
    EXPECT_EQ(bench.DataWrites(), expected);
    std::ostringstream trace;
    bench.trace.WriteTrace(trace);
    // The check bytes show as "*"; the number itself stays readable.
    EXPECT_NE(trace.str().find(" TX 4D 57 4E 0D 2A 2A 31 32 00 "), std::string::npos) << trace.str();
}

TEST(InstrumentDataSend, StopsAtTheFirstFailedWrite) {
    const struct {
        const char* reply;
        std::vector<std::string> messages;
    } cases[] = {
        {"SER7\r", {"Error: #7", "<msgSendError_35>"}},
        {"", {"<msgSendError_35>"}},  // no reply within 1.296 s
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Every write gets the failing reply, so the first write, the clock, already fails, and
        // the user data write never starts.
        SendBench bench("KT 850", c.reply);
        InstrumentDataWrites writes;
        writes.UserData = "X";
        const InstrumentDataSendResult result = bench.Send("KT850", writes);
        EXPECT_EQ(result.Result, InstrumentDataSendResult::Kind::WriteFailed);
        // A refusal puts the instrument's code before the general send error, while silence gives
        // only the general error.
        EXPECT_EQ(InstrumentDataSendMessages(result), c.messages);
        EXPECT_EQ(std::ranges::count(bench.port.Writes(), "MWU\r"), 0) << "the user data is left out";
        EXPECT_EQ(bench.port.Writes().back(), "MEX\r") << "the session is ended";
    }
}

TEST(InstrumentDataSend, NothingWrittenToAnotherModelOrWithoutAGuard) {
    const struct {
        const char* key;
        const char* reported;
        bool serialNumber;
        std::optional<uint16_t> guard;
        InstrumentDataSendResult::Kind kind;
        std::vector<std::string> messages;
    } cases[] = {
        {"KT850",
         "KT 810",
         false,
         kTestGuard,
         InstrumentDataSendResult::Kind::NotThisModel,
         {"<msgConnectError_35>"}},
        {"KT895M", "KT 895S", false, kTestGuard, InstrumentDataSendResult::Kind::Sent, {}},
        {"PD266M", "PD266S", false, kTestGuard, InstrumentDataSendResult::Kind::Sent, {}},
        {"KT420",
         "KT 420",
         false,
         kTestGuard,
         InstrumentDataSendResult::Kind::BinaryModel,
         {"<msgConnectError_35>"}},
        {"LM947", "", false, kTestGuard, InstrumentDataSendResult::Kind::NotWritable, {"<msgSendError_35>"}},
        {"AutoFind",
         "",
         false,
         kTestGuard,
         InstrumentDataSendResult::Kind::NotWritable,
         {"<msgSendError_35>"}},
        {"KT850",
         "KT 850",
         true,
         std::nullopt,
         InstrumentDataSendResult::Kind::NoGuard,
         {"<msgSerialNumberGuardMissing_35>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The bench reports c.reported while Send checks c.key, so each case pairs a checked model
        // with the name the instrument gives.
        SendBench bench(c.reported);
        InstrumentDataWrites writes;
        if (c.serialNumber)
            writes.SerialNumber = "1";
        // KT 895S under KT895M and PD266S under PD266M are accepted as the same model, while KT
        // 810 under KT850 is refused. The guard matters only in the case that writes a serial
        // number.
        const InstrumentDataSendResult result = bench.Send(c.key, writes, c.guard);
        EXPECT_EQ(result.Result, c.kind);
        EXPECT_EQ(InstrumentDataSendMessages(result), c.messages);
        // Any outcome other than Sent must leave MDT, the first data write, unsent, so the
        // identity and guard checks come before every data write.
        if (c.kind != InstrumentDataSendResult::Kind::Sent) {
            EXPECT_EQ(std::ranges::count(bench.port.Writes(), "MDT\r"), 0);
        }
    }
}

TEST(SerialNumber, IncrementKeepsTheLength) {
    const struct {
        const char* text;
        std::optional<std::string> next;
    } cases[] = {
        {"00000099", "00000100"},
        {"00000000", "00000001"},
        {"0", "1"},
        {"12", "13"},
        {"0099", "0100"},
        {"99", "100"},
        {"99999999", std::nullopt},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"0999999", "1000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Leading zeros keep the width. A carry may add a digit, as 99 gives 100, but not past
        // eight digits, so 99999999 gives none. Empty text and text with a non-digit also give
        // none.
        EXPECT_EQ(IncrementSerialNumber(c.text), c.next);
    }
}

}  // namespace
}  // namespace veltro
