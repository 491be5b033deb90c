// The scripted instrument the link tests stand on: its clock, its arrivals and its answers.
#include "support/scripted_instrument.h"

#include <gtest/gtest.h>

namespace veltro {
namespace {

using testing::PortEvent;
using testing::ScriptedPort;
using testing::VirtualClock;

void Send(SerialPort& port, std::string_view bytes) {
    port.Write(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

TEST(LinkScriptedInstrument, PollingMovesTheClockReadingDoesNot) {
    VirtualClock clock;
    ScriptedPort port(clock);
    port.ArriveAt(Milliseconds(3), "AB");
    EXPECT_EQ(port.BufferedCount(), 0u);  // 1 ms
    EXPECT_EQ(port.BufferedCount(), 0u);  // 2 ms
    EXPECT_EQ(port.BufferedCount(), 2u);  // 3 ms
    EXPECT_EQ(port.Read(1), std::vector<uint8_t>{'A'});
    EXPECT_EQ(port.BufferedCount(), 1u);  // a read since the last poll: still 3 ms
    EXPECT_EQ(port.BufferedCount(), 1u);  // waiting for more without reading: 4 ms
    EXPECT_EQ(clock.Now(), Milliseconds(4));
}

TEST(LinkScriptedInstrument, PurgeDropsOnlyWhatHasArrived) {
    VirtualClock clock;
    ScriptedPort port(clock);
    port.ArriveAt(Milliseconds(0), "old");
    port.ArriveAt(Milliseconds(10), "new");
    port.PurgeInput();
    clock.Advance(Milliseconds(10));
    EXPECT_EQ(port.ReadAll(), (std::vector<uint8_t>{'n', 'e', 'w'}));
}

TEST(LinkScriptedInstrument, AnswersInOrderWhileOpen) {
    VirtualClock clock;
    ScriptedPort port(clock);
    port.AnswerTo("MRD\r", "1", Milliseconds(5), 2);
    port.AnswerTo("MRD\r", "2", Milliseconds(5), ScriptedPort::kEveryTime);
    Send(port, "MRD\r");  // closed: nothing answers
    std::string reason;
    ASSERT_TRUE(port.Open(reason));
    for (int i = 0; i < 4; ++i)
        Send(port, "MRD\r");
    Send(port, "MRE\r");
    clock.Advance(Milliseconds(5));
    EXPECT_EQ(port.ReadAll(), (std::vector<uint8_t>{'1', '1', '2', '2'}));
    EXPECT_EQ(port.Writes().size(), 6u);
    EXPECT_EQ(port.Events().front().What, PortEvent::Kind::Write);
}

}  // namespace
}  // namespace veltro
