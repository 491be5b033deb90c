// Opening the port, the handshake of the three link families and the end of a session.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/link/wire/link_test_session.h"

namespace veltro {
namespace {

using testing::LinkSession;
using testing::PortEvent;
using testing::ScriptedPort;
using testing::Seconds;

// Family A sends "MRD\r" and needs a CR-ended line whose first three characters are "SER". Family
// E sends "MRD" and needs five bytes starting with "SER". Family C sends "P" and needs "E". A
// connection takes one write. A failure closes the port, returns NoConnection at the Connect step
// after at least LinkUnits(10) = 8.64 s, and clears Cancel once. In both cases the window ends
// hidden and the gauge visible.
TEST(SerialLinkConnect, EachFamilyConnectsOnItsOwnReplyOnly) {
    const struct {
        LinkFamily family;
        const char* request;
        std::string reply;
        bool connects;
    } cases[] = {
        {LinkFamily::A, "MRD\r", "SER 22\r", true},
        {LinkFamily::A, "MRD\r", "SER\n\r", true},  // only the first three characters are compared
        {LinkFamily::A, "MRD\r", "SE\r", false},
        {LinkFamily::A, "MRD\r", "XSER\r", false},
        {LinkFamily::A, "MRD\r", "SER", false},  // no CR: not a line
        {LinkFamily::E, "MRD", "SER12", true},
        {LinkFamily::E, "MRD", "SER1", false},  // four bytes are not yet a reply
        {LinkFamily::E, "MRD", "XSER1", false},
        {LinkFamily::C, "P", "E", true},
        {LinkFamily::C, "P", "e", false},
        {LinkFamily::C, "P", std::string("\0E", 2), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        LinkSession s;
        // Every copy of the request is answered 40 ms later, so any resend would show up as an
        // extra write.
        s.port.AnswerTo(c.request, c.reply, Milliseconds(40));
        const LinkStatus status = s.link->ConnectInstrument(c.family);
        EXPECT_EQ(status.Ok(), c.connects);
        // The link shows no box: its caller tells the user.
        EXPECT_TRUE(s.ui.Messages().empty());
        const std::vector<std::string> writes = s.port.Writes();
        ASSERT_FALSE(writes.empty());
        for (const std::string& write : writes)
            EXPECT_EQ(write, c.request);
        EXPECT_FALSE(s.ui.WindowShown());
        EXPECT_TRUE(s.ui.GaugeVisible());
        if (c.connects) {
            EXPECT_EQ(writes.size(), 1u);
            EXPECT_TRUE(s.port.IsOpen());
        } else {
            EXPECT_FALSE(s.port.IsOpen());
            EXPECT_EQ(status, LinkFailure(LinkReason::NoConnection, LinkStep::Connect));
            EXPECT_EQ(LinkStatusMessages(status), std::vector<std::string>{"<msgConnectError_35>"});
            EXPECT_GE(s.clock.Now(), LinkUnits(10));
            EXPECT_EQ(s.ui.Calls("ClearCancel").size(), 1u);
        }
    }
}

// "%" lines keep the link waiting for SER without sending again, while any other line does not. A
// 1.2 s gap after "%" stays within the line limit, but a 1.7 s gap leads to a resend. Busy lines
// cannot stretch the handshake past 8.64 s.
TEST(SerialLinkConnect, BusyLinesHoldTheReplyWindowWithinTheWholeHandshake) {
    using Arrivals = std::vector<std::pair<double, const char*>>;
    // Gives one arrival of the line every 0.5 s from "from" up to, but not including, "to".
    auto every = [](double from, double to, const char* line) {
        Arrivals arrivals;
        for (double at = from; at < to; at += 0.5)
            arrivals.emplace_back(at, line);
        return arrivals;
    };
    auto with = [](Arrivals arrivals, double at, const char* line) {
        arrivals.emplace_back(at, line);
        return arrivals;
    };
    const struct {
        const char* scene;
        Arrivals arrivals;
        bool connects;
        bool sendsAgain;
    } cases[] = {
        {"busy for six seconds", with(every(0.3, 6.0, "%\r"), 6.3, "SER\r"), true, false},
        {"busy, then a pause within the line limit", {{0.3, "%\r"}, {1.5, "SER\r"}}, true, false},
        {"busy, then a pause beyond the line limit", {{0.3, "%\r"}, {2.0, "SER\r"}}, true, true},
        {"other lines do not hold the window", with(every(0.3, 6.0, "X\r"), 6.3, "SER\r"), true, true},
        {"silent, then SER before 8.64 s", {{7.5, "SER\r"}}, true, true},
        {"silent until after 8.64 s", {{9.5, "SER\r"}}, false, true},
        {"busy beyond 8.64 s", with(every(0.3, 12.0, "%\r"), 12.3, "SER\r"), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        LinkSession s;
        for (const auto& [at, line] : c.arrivals)
            s.port.ArriveAt(Seconds(at), line);
        const LinkStatus status = s.link->ConnectInstrument(LinkFamily::A);
        EXPECT_EQ(status.Ok(), c.connects);
        EXPECT_EQ(s.port.Writes().size() > 1, c.sendsAgain);
        EXPECT_EQ(status.Reason, c.connects ? LinkReason::Ok : LinkReason::NoConnection);
        // No wait outlasts the handshake limit by more than one line read and the closing pause.
        EXPECT_LT(s.clock.Now(), LinkUnits(10) + LinkUnits(1.5) + Seconds(1.3));
    }
}

// The first request comes at least 200 ms after the start. A single purge of input and output
// follows the last read after a pause of 1000 to 1010 ms. The UI log must open by resetting the
// gauge and showing the window, and end by hiding them in the order listed.
TEST(SerialLinkConnect, PausesAndPurgesAroundTheHandshake) {
    LinkSession s;
    s.port.AnswerTo("MRD\r", "SER\r", Milliseconds(40));
    ASSERT_TRUE(s.link->ConnectInstrument(LinkFamily::A).Ok());

    EXPECT_GE(s.port.TimesOf(PortEvent::Kind::Write).front(), Milliseconds(200));
    const auto purges = s.port.TimesOf(PortEvent::Kind::PurgeInputOutput);
    ASSERT_EQ(purges.size(), 1u);
    const Clock::Duration pause = purges.front() - *s.port.LastReadAt();
    EXPECT_GE(pause, Milliseconds(1000));
    EXPECT_LT(pause, Milliseconds(1010));

    const auto& log = s.ui.Log();
    ASSERT_GE(log.size(), 7u);
    const std::vector<std::string> opening = {log[0].What, log[1].What, log[2].What, log[3].What};
    EXPECT_EQ(opening, (std::vector<std::string>{"SetGauge 0", "SetGaugeVisible 0", "SetCancelVisible 1",
                                                 "ShowTransferWindow <ConnectInstr_35>"}));
    const std::vector<std::string> ending = {log[log.size() - 3].What, log[log.size() - 2].What,
                                             log.back().What};
    EXPECT_EQ(ending,
              (std::vector<std::string>{"SetWaitCursor 0", "HideTransferWindow", "SetGaugeVisible 1"}));
}

// A reply that arrived before the handshake is purged once before the request, so it cannot be
// taken for the answer.
TEST(SerialLinkConnect, RepliesLeftFromBeforeAreDropped) {
    const struct {
        LinkFamily family;
        const char* stale;
    } cases[] = {{LinkFamily::A, "SER\r"}, {LinkFamily::E, "SER12"}, {LinkFamily::C, "E"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stale);
        LinkSession s;
        s.port.ArriveAt(Clock::Duration{0}, c.stale);
        EXPECT_FALSE(s.link->ConnectInstrument(c.family).Ok());
        EXPECT_EQ(s.port.TimesOf(PortEvent::Kind::PurgeInput).size(), 1u);
    }
}

// The OS reason becomes the detail of PortNotAvailable at the OpenPort step. The message joins it
// to the key with a newline, or shows the key alone when the reason is empty. No request is
// written, no window is shown, and the last port event is a close.
TEST(SerialLinkConnect, PortThatCannotBeOpenedSaysWhy) {
    const struct {
        const char* reason;
        const char* message;
    } cases[] = {
        {"Permission denied", "<msgNotAvailPort_35>\nPermission denied"},
        {"", "<msgNotAvailPort_35>"},
    };
    for (const auto& c : cases) {
        LinkSession s;
        s.port.Close();
        s.port.RefuseOpen(c.reason);
        const LinkStatus status = s.link->ConnectInstrument(LinkFamily::A);
        EXPECT_EQ(status, LinkFailure(LinkReason::PortNotAvailable, LinkStep::OpenPort, c.reason));
        EXPECT_EQ(LinkStatusMessages(status), std::vector<std::string>{c.message});
        EXPECT_TRUE(s.ui.Messages().empty());
        EXPECT_TRUE(s.port.Writes().empty());
        EXPECT_TRUE(s.ui.Calls("ShowTransferWindow").empty());
        EXPECT_EQ(s.port.Events().back().What, PortEvent::Kind::Close);
    }
}

// The LinkSession constructor already opened the port, so a single Open event shows that an open
// port is left alone. After Close, the port is opened again.
TEST(SerialLinkConnect, OpenPortIsLeftAsItIs) {
    LinkSession s;
    ASSERT_TRUE(s.link->OpenPortIfClosed().Ok());
    EXPECT_EQ(s.port.TimesOf(PortEvent::Kind::Open).size(), 1u);  // only the session's own opening
    s.port.Close();
    ASSERT_TRUE(s.link->OpenPortIfClosed().Ok());
    EXPECT_TRUE(s.port.IsOpen());
}

// Family A sends "MEX\r", E sends "MEX" and C sends nothing. In every family the port closes, the
// transfer window closes once, and the Cancel pressed at 0 s is cleared.
TEST(SerialLinkSession, EndsPerFamily) {
    const struct {
        LinkFamily family;
        std::vector<std::string> writes;
    } cases[] = {
        {LinkFamily::A, {"MEX\r"}},
        {LinkFamily::E, {"MEX"}},
        {LinkFamily::C, {}},
    };
    for (const auto& c : cases) {
        LinkSession s;
        s.ui.PressCancelAt(Clock::Duration{0});
        s.link->EndSession(c.family);
        EXPECT_EQ(s.port.Writes(), c.writes);
        EXPECT_FALSE(s.port.IsOpen());
        EXPECT_FALSE(s.ui.CancelRequested());
        EXPECT_EQ(s.ui.Calls("CloseTransferWindow").size(), 1u);
    }
}

}  // namespace
}  // namespace veltro
