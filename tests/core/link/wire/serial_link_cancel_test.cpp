// The Cancel button of the transfer window ends every wait of the link without an error box.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/link/wire/link_test_session.h"

namespace veltro {
namespace {

using testing::LinkSession;
using testing::Seconds;

TEST(SerialLinkCancel, EndsEveryWaitAndStaysSetUntilTheSessionEnds) {
    const struct {
        const char* wait;
        std::function<LinkStatus(SerialLink&)> run;
        bool closesWindow;
    } cases[] = {
        // A reply line and the wait for "SER" leave the caller to tell Cancel from a line that did not come.
        {"reply line",
         [](SerialLink& link) {
             EXPECT_FALSE(link.ReadReplyLine(5).Complete);
             return LinkFailure(LinkReason::Cancelled, LinkStep::None);
         },
         false},
        {"SER",
         [](SerialLink& link) {
             EXPECT_FALSE(link.AwaitSer().has_value());
             return LinkFailure(LinkReason::Cancelled, LinkStep::None);
         },
         false},
        {"header", [](SerialLink& link) { return link.RequestHeader("MRE", "SRE", LinkFamily::A).Status; },
         true},
        {"block", [](SerialLink& link) { return link.ReadBlock(100); }, true},
        {"end-of-file block", [](SerialLink& link) { return link.ReadEofBlock().Status; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wait);
        LinkSession s(115200, /*replyDebug=*/true);
        // The instrument keeps a line, a header and a block in suspense, each byte well within its limit.
        s.port.ArriveSpread(Clock::Duration{0}, "#9;\n\r" + std::string(200, 'S'), Milliseconds(200));
        s.ui.PressCancelAt(Seconds(0.5));
        EXPECT_EQ(c.run(*s.link), LinkFailure(LinkReason::Cancelled, LinkStep::None));
        EXPECT_GE(s.clock.Now(), Seconds(0.5));
        EXPECT_LT(s.clock.Now(), Seconds(0.5) + Milliseconds(3));
        EXPECT_TRUE(s.ui.Messages().empty());
        EXPECT_TRUE(s.ui.CancelRequested());
        EXPECT_EQ(s.ui.Calls("CloseTransferWindow").size(), c.closesWindow ? 1u : 0u);
        s.link->EndSession(LinkFamily::A);
        EXPECT_FALSE(s.ui.CancelRequested());
    }
}

TEST(SerialLinkCancel, HandshakeEndsWithoutConnectError) {
    const struct {
        LinkFamily family;
        double pressedAt;
        std::size_t requests;
    } cases[] = {
        {LinkFamily::A, 0.0, 1},
        {LinkFamily::A, 3.0, 3},
        {LinkFamily::E, 3.0, 4},
        {LinkFamily::C, 3.0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressedAt);
        LinkSession s;
        s.port.ArriveSpread(Seconds(0.3), std::string(100, '%'), Milliseconds(100));
        s.ui.PressCancelAt(Seconds(c.pressedAt));
        EXPECT_EQ(s.link->ConnectInstrument(c.family), LinkFailure(LinkReason::Cancelled, LinkStep::Connect));
        EXPECT_EQ(s.port.Writes().size(), c.requests);
        EXPECT_TRUE(s.ui.Messages().empty());
        EXPECT_FALSE(s.ui.CancelRequested());
        EXPECT_FALSE(s.port.IsOpen());
        // The closing pause follows the press at once.
        EXPECT_LT(s.clock.Now(), Seconds(std::max(c.pressedAt, 0.2)) + Milliseconds(1010));
    }
}

}  // namespace
}  // namespace veltro
