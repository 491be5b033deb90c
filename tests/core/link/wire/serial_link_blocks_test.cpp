// Binary reply headers, blocks and the numbered request syntax.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/link/wire/link_test_session.h"

namespace veltro {
namespace {

using testing::LinkSession;
using testing::Seconds;

// Builds a string from int values, one char each, so that headers can carry binary length bytes,
// including 0 and values above 127.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

// RequestHeader sends the request, waits for a reply that starts with the expected text, and
// returns the length that follows it. "SNU",7,1,2 gives 1×256+2 = 258, so the first byte after the
// tag is not part of the length. MRE and MRG take one length byte. MWH is only accepted once a
// block byte has followed the header. Family C reads 0x34,0x12 low byte first as 0x1234. "P"
// answered with "E" has length 0 in family C but fails in family A.
TEST(SerialLinkHeader, EachRequestReadsItsHeaderAndLength) {
    const struct {
        const char* scene;
        LinkFamily family;
        std::string request;
        std::string expected;
        std::string reply;       // 30 ms after the request that is answered
        int silentRequests = 0;  // requests the instrument ignores before it answers
        std::string stale = "";  // waiting before the request
        std::string later = "";  // arrives at 0.5 s
        std::optional<std::size_t> length = std::nullopt;
    } cases[] = {
        {"record count", LinkFamily::A, "MNU", "SNU", Bytes({'S', 'N', 'U', 7, 1, 2}), 0, "", "", 258},
        {"MRE", LinkFamily::A, "MRE", "SRE", Bytes({'S', 'R', 'E', 42}), 0, "", "", 42},
        {"MRG", LinkFamily::A, "MRG", "SRG", Bytes({'S', 'R', 'G', 255}), 0, "", "", 255},
        // The header is read once the block behind it has begun to arrive.
        {"MWH", LinkFamily::A, "MWH", "SWH", Bytes({'S', 'W', 'H', 1, 2, 'd'}), 0, "", "", 258},
        {"MHW", LinkFamily::A, "MHW", "SHW", Bytes({'S', 'H', 'W', 0, 16, 'd'}), 0, "", "", 16},
        {"family E", LinkFamily::E, "MRE", "SRE", Bytes({'S', 'R', 'E', 5}), 0, "", "", 5},
        {"acknowledge", LinkFamily::C, "P", "E", "E", 0, "", "", 0},
        {"family C count", LinkFamily::C, Bytes({'R', 255}), Bytes({2}), Bytes({2, 0x34, 0x12}), 0, "", "",
         0x1234},
        {"answered on the third request", LinkFamily::A, "MRE", "SRE", Bytes({'S', 'R', 'E', 6}), 2, "", "",
         6},
        {"stale reply purged", LinkFamily::A, "MRE", "SRE", Bytes({'S', 'R', 'E', 5}), 0,
         Bytes({'S', 'R', 'E', 9}), "", 5},
        {"wrong header, then the right one", LinkFamily::A, "MWH", "SWH", Bytes({'S', 'W', 'X', 0, 1}), 0, "",
         Bytes({'S', 'W', 'H', 0, 3, 'd'}), 3},
        {"header alone", LinkFamily::A, "MWH", "SWH", Bytes({'S', 'W', 'H', 1, 2})},
        {"MRE needs four bytes", LinkFamily::A, "MRE", "SRE", "SRE"},
        {"record count needs six bytes", LinkFamily::A, "MNU", "SNU", Bytes({'S', 'N', 'U', 0, 1})},
        {"wrong header", LinkFamily::A, "MWH", "SWH", Bytes({'S', 'W', 'X', 0, 1, 'd'})},
        {"count needs three bytes", LinkFamily::C, Bytes({'R', 255}), Bytes({2}), Bytes({2, 0x34})},
        {"count with a wrong first byte", LinkFamily::C, Bytes({'R', 255}), Bytes({2}),
         Bytes({3, 0x34, 0x12})},
        {"acknowledge of family A", LinkFamily::A, "P", "E", "E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        LinkSession s;
        // Stale bytes are already waiting before the request; the "stale reply purged" row shows
        // they are discarded rather than taken as the answer.
        s.port.ArriveAt(Clock::Duration{0}, c.stale);
        // The first silentRequests copies of the request get an empty answer, so the link has to
        // resend before the real reply comes.
        if (c.silentRequests > 0)
            s.port.AnswerTo(c.request, "", Clock::Duration{0}, c.silentRequests);
        s.port.AnswerTo(c.request, c.reply, Milliseconds(30));
        s.port.ArriveAt(Seconds(0.5), c.later);
        const LinkResult<std::size_t> header = s.link->RequestHeader(c.request, c.expected, c.family);
        EXPECT_EQ(header.Ok(), c.length.has_value());
        EXPECT_EQ(header.Value, c.length.value_or(0));
        EXPECT_TRUE(s.ui.Messages().empty());
        const std::vector<std::string> writes = s.port.Writes();
        for (const std::string& write : writes)
            EXPECT_EQ(write, c.request);
        EXPECT_EQ(s.ui.Calls("SetWaitCursor"), std::vector<std::string>{"0"});
        // On success there is one write for each ignored request plus the answered one, and
        // LastReply holds the expected tag.
        if (c.length) {
            EXPECT_EQ(writes.size(), static_cast<std::size_t>(c.silentRequests) + 1);
            EXPECT_EQ(s.link->LastReply(), c.expected);
        } else {
            // On failure, LinkUnits(1) is 0.864 s, and the link gives up after three requests at
            // LinkUnits(3) = 2.592 s. The status carries detail "2C" and no step, so the session
            // can fill in its own. No box is shown, but the transfer window is hidden.
            EXPECT_EQ(writes.size(), 3u);  // one request every 0.864 s for 2.592 s
            EXPECT_GE(s.clock.Now(), LinkUnits(3));
            EXPECT_LT(s.clock.Now(), LinkUnits(3) + Milliseconds(5));
            EXPECT_EQ(header.Status, LinkFailure(LinkReason::CommunicationFailure, LinkStep::None, "2C"));
            EXPECT_EQ(LinkStatusMessages(header.Status),
                      std::vector<std::string>{"<msgCommunFail_35>   Error #2C"});
            EXPECT_FALSE(s.ui.Calls("HideTransferWindow").empty());
        }
    }
}

// MHW differs from other headers: "SHW",1,16 gives 272, while silence or a wrong tag after a
// second request counts as success with length 0. Either way the link finishes within LinkUnits(1)
// plus 5 ms.
TEST(SerialLinkHeader, UnknownHardwareRequestIsTakenAsEmptyOnTheSecondTry) {
    const struct {
        const char* scene;
        std::string reply;
        std::size_t length;
        std::size_t requests;
    } cases[] = {
        {"answered", Bytes({'S', 'H', 'W', 1, 16, 'd'}), 272, 1},
        {"silent", "", 0, 2},
        {"wrong header", Bytes({'S', 'X', 'X', 1, 16, 'd'}), 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        LinkSession s;
        s.port.AnswerTo("MHW", c.reply, Milliseconds(30));
        const LinkResult<std::size_t> header = s.link->RequestHeader("MHW", "SHW", LinkFamily::A);
        EXPECT_TRUE(header.Ok());
        EXPECT_EQ(header.Value, c.length);
        EXPECT_EQ(s.port.Writes().size(), c.requests);
        EXPECT_LT(s.clock.Now(), LinkUnits(1) + Milliseconds(5));
        EXPECT_TRUE(s.ui.Messages().empty());
    }
}

// A closed port ends the request before any write or wait, with PortClosed and nothing to show.
TEST(SerialLinkHeader, ClosedPortFailsAtOnce) {
    LinkSession s;
    s.port.Close();
    const LinkStatus status = s.link->RequestHeader("MRE", "SRE", LinkFamily::A).Status;
    EXPECT_EQ(status.Reason, LinkReason::PortClosed);
    EXPECT_TRUE(s.port.Writes().empty());
    // Whoever lost the port has told the user.
    EXPECT_TRUE(LinkStatusMessages(status).empty());
    EXPECT_TRUE(s.ui.Messages().empty());
    EXPECT_EQ(s.clock.Now(), Clock::Duration{0});
}

// The time allowed for a block is the byte count × 34.56 / baud, but never less than 2.592 s. For
// 1000 bytes at 4800 baud that is 7.2 s. For 1000 bytes at 115200 baud (0.3 s) and 100 bytes at
// 4800 baud (0.72 s), the 2.592 s floor applies.
TEST(SerialLinkBlock, LimitFollowsTheBaudRate) {
    const struct {
        int baudRate;
        std::size_t count;
        double arrives;  // the block's second half, in seconds
        bool read;
    } cases[] = {
        // 1000 bytes at 4800 baud may take 1000 × 34.56 / 4800 = 7.2 s.
        {4800, 1000, 7.1, true},
        {4800, 1000, 7.3, false},
        // Short blocks and fast lines have 2.592 s.
        {115200, 1000, 2.5, true},
        {115200, 1000, 2.7, false},
        {4800, 100, 2.5, true},
        {4800, 100, 2.7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.baudRate) + " baud, " + std::to_string(c.count) + " bytes");
        LinkSession s(c.baudRate);
        std::string block;
        for (std::size_t i = 0; i < c.count; ++i)
            block += static_cast<char>(i * 7);
        s.port.ArriveAt(Seconds(0.1), block.substr(0, c.count / 2));
        // "XYZ" trails the block to show that ReadBlock takes exactly count bytes.
        s.port.ArriveAt(Seconds(c.arrives), block.substr(c.count / 2) + "XYZ");
        const LinkStatus status = s.link->ReadBlock(c.count);
        EXPECT_EQ(status.Ok(), c.read);
        EXPECT_TRUE(s.ui.Messages().empty());
        if (c.read) {
            EXPECT_EQ(std::string(s.link->ReceiveBuffer().begin(), s.link->ReceiveBuffer().end()), block);
            EXPECT_EQ(s.port.Waiting(), 3u);  // what follows the block stays for the next read
        } else {
            EXPECT_EQ(status, LinkFailure(LinkReason::CommunicationFailure, LinkStep::None, "3"));
            EXPECT_EQ(LinkStatusMessages(status), std::vector<std::string>{"<msgCommunFail_35>   Error #3"});
            EXPECT_FALSE(s.ui.Calls("HideTransferWindow").empty());
            // A timed-out read returns before the late half arrives, rather than waiting for it.
            EXPECT_LT(s.clock.Now(), Seconds(c.arrives));
        }
    }
}

// A length above kMaxBlockSize fails without taking any byte, so everything that arrived is still
// waiting. A length of 0 succeeds with an empty buffer.
TEST(SerialLinkBlock, AnnouncedLengthIsCapped) {
    const struct {
        std::size_t count;
        bool read;
    } cases[] = {{0, true}, {SerialLink::kMaxBlockSize, true}, {SerialLink::kMaxBlockSize + 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        LinkSession s;
        s.port.ArriveAt(Clock::Duration{0}, std::string(SerialLink::kMaxBlockSize, 'x'));
        const LinkStatus status = s.link->ReadBlock(c.count);
        EXPECT_EQ(status.Ok(), c.read);
        EXPECT_EQ(s.link->ReceiveBuffer().size(), c.read ? c.count : 0);
        EXPECT_EQ(s.port.Waiting(), SerialLink::kMaxBlockSize - (c.read ? c.count : 0));
        EXPECT_EQ(
            LinkStatusMessages(status),
            c.read ? std::vector<std::string>{} : std::vector<std::string>{"<msgCommunFail_35>   Error #3"});
    }
}

// At protocol level 3 the number follows a ';' on the request line. At levels 1 and 2 the number
// goes on its own line after the request. At level 0 there is no numbered request.
TEST(SerialLinkRequest, NumberedRequestSyntaxFollowsTheProtocolLevel) {
    const struct {
        uint8_t level;
        const char* request;
        int number;
        std::optional<std::string> text;
    } cases[] = {
        {3, "MN1", 5, "MN1;5\r"},  {3, "MR1", 1234, "MR1;1234\r"}, {2, "MPR", 12, "MPR\r12\r"},
        {1, "MN1", 0, "MN1\r0\r"}, {0, "MN1", 5, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberedRequest(c.level, c.request, c.number), c.text) << int(c.level);
}

}  // namespace
}  // namespace veltro
