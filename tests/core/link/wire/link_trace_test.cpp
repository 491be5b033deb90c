/*
 * Checks that a TracingPort wrapped around a scripted port records each open, write, read, purge
 * and close, with times in milliseconds counted from when the trace was made. Each byte line shows
 * the time, the direction, up to 16 hex bytes, and the same bytes as characters, with a dot for
 * any that cannot be printed. A failed open records the port's reason.
 */
#include "core/link/wire/link_trace.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/scripted_instrument.h"

namespace veltro {
namespace {

using testing::ScriptedPort;
using testing::VirtualClock;

std::string TraceText(const TracingPort& trace) {
    std::ostringstream text;
    trace.WriteTrace(text);
    return text.str();
}

void Send(SerialPort& port, std::string_view bytes) {
    port.Write(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// The trace is made at 1000 ms, so the open at 1005 ms shows as 5.000. The write at 1200.25 ms
// shows as 200.250, and the reply 29.75 ms later shows as 230.000. The 20-byte block at 1231 ms is
// split into a line of 16 bytes and a line of 4.
TEST(LinkTrace, KeepsEveryByteWithItsTime) {
    VirtualClock clock;
    ScriptedPort port(clock, 9600);
    clock.Advance(Milliseconds(1000));  // the trace counts from its own start
    TracingPort trace(port, clock);
    std::string reason;
    clock.Advance(Milliseconds(5));
    ASSERT_TRUE(trace.Open(reason));
    clock.Advance(std::chrono::microseconds(195250));
    port.AnswerTo("MRD\r", "SER 1\r", std::chrono::microseconds(29750));
    Send(trace, "MRD\r");
    std::string block;
    for (int i = 0; i < 20; ++i)
        block += static_cast<char>(i == 3 ? 'A' : 0xE0 + i);
    port.ArriveAt(Milliseconds(1231), block);
    clock.Advance(std::chrono::microseconds(29750));
    // The expected text shows these single-byte reads as one RX line, since they come at the same
    // time.
    while (trace.Read(1).size() == 1) {
        // a reply line is read a byte at a time
    }
    clock.Advance(Milliseconds(1));
    EXPECT_EQ(trace.ReadAll().size(), 20u);
    trace.PurgeInputOutput();
    trace.Close();

    EXPECT_EQ(TraceText(trace),
              "         5.000 -- open at 9600 baud\n"
              "       200.250 TX 4D 52 44 0D                                      MRD.\n"
              "       230.000 RX 53 45 52 20 31 0D                                SER 1.\n"
              "       231.000 RX E0 E1 E2 41 E4 E5 E6 E7 E8 E9 EA EB EC ED EE EF  ...A............\n"
              "       231.000 RX F0 F1 F2 F3                                      ....\n"
              "       231.000 -- purge input and output\n"
              "       231.000 -- close\n");
}

// The port's refusal reason reaches the caller through the out parameter and is also written to
// the trace.
TEST(LinkTrace, KeepsTheReasonAPortCouldNotBeOpened) {
    VirtualClock clock;
    ScriptedPort port(clock);
    port.RefuseOpen("Device or resource busy");
    TracingPort trace(port, clock);
    std::string reason;
    EXPECT_FALSE(trace.Open(reason));
    EXPECT_EQ(reason, "Device or resource busy");
    EXPECT_EQ(TraceText(trace), "         0.000 -- open failed: Device or resource busy\n");
}

}  // namespace
}  // namespace veltro
