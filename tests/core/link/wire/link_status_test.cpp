// The status a link primitive or a session ends with, and what the user is told about it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/link/wire/link_status.h"
#include "support/marked_language.h"
#include "support/scripted_instrument.h"

namespace veltro {
namespace {

using testing::MarkedLanguage;

// Each listed key comes back as "<key>". The one real text holds a %1 placeholder and a marker
// byte, which the expected results show as a line break in a box and as a space on the one-line
// form.
MarkedLanguage StatusTexts() {
    return MarkedLanguage({"msgNotAvailPort_35", "msgConnectError_35", "msgCommunFail_35",
                           "msgDataCorrupt_35", "msgNoDataToDownL_35", "msgNoStructObj_35",
                           "msgCorectRecData_35", "msgDLoadNotCompl_50", "msgTransferCancelled_35"},
                          {{"msgNoModelMatched_35", "Reports \"%1\",\xA7no model."}});
}

// A row gives the boxes to show, the one-line form and whether the reason fails. Cancelled has a
// line but no box, and PortClosed has neither. NoData and NoStructure show a box without failing.
// A CommunicationFailure detail is appended as "   Error #" followed by the detail. LinkBroken
// shows two boxes, which the line joins with a space.
TEST(LinkStatus, EveryReasonIsToldWithItsTextsAndFailsOrNot) {
    const MarkedLanguage language = StatusTexts();
    const struct {
        LinkReason reason;
        std::string detail;
        std::vector<std::string> messages;
        std::string line;
        bool failed;
    } cases[] = {
        {LinkReason::Ok, "", {}, "", false},
        {LinkReason::Cancelled, "", {}, "<msgTransferCancelled_35>", false},
        {LinkReason::PortNotAvailable,
         "Permission denied",
         {"<msgNotAvailPort_35>\nPermission denied"},
         "<msgNotAvailPort_35> Permission denied",
         true},
        {LinkReason::PortNotAvailable, "", {"<msgNotAvailPort_35>"}, "<msgNotAvailPort_35>", true},
        {LinkReason::PortClosed, "", {}, "", true},
        {LinkReason::NoConnection, "", {"<msgConnectError_35>"}, "<msgConnectError_35>", true},
        {LinkReason::WrongInstrument, "", {"<msgConnectError_35>"}, "<msgConnectError_35>", true},
        {LinkReason::NoModelMatched,
         "KA 77",
         {"Reports \"KA 77\",\nno model."},
         "Reports \"KA 77\", no model.",
         true},
        {LinkReason::CommunicationFailure,
         "2C",
         {"<msgCommunFail_35>   Error #2C"},
         "<msgCommunFail_35>   Error #2C",
         true},
        {LinkReason::DataCorrupt, "", {"<msgDataCorrupt_35>"}, "<msgDataCorrupt_35>", true},
        {LinkReason::NoData, "", {"<msgNoDataToDownL_35>"}, "<msgNoDataToDownL_35>", false},
        {LinkReason::NoStructure, "", {"<msgNoStructObj_35>"}, "<msgNoStructObj_35>", false},
        // Two boxes, one after the other; one line on the terminal.
        {LinkReason::LinkBroken,
         "",
         {"<msgCommunFail_35>", "<msgCorectRecData_35>"},
         "<msgCommunFail_35> <msgCorectRecData_35>",
         true},
        {LinkReason::Incomplete, "", {"<msgDLoadNotCompl_50>"}, "<msgDLoadNotCompl_50>", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reason));
        // Every row uses the same step, so only the reason and the detail vary between rows.
        const LinkStatus status = LinkFailure(c.reason, LinkStep::Records, c.detail);
        EXPECT_EQ(LinkStatusMessages(status), c.messages);
        EXPECT_EQ(LinkStatusLine(status), c.line);
        EXPECT_EQ(status.Failed(), c.failed);
        EXPECT_EQ(status.Ok(), c.reason == LinkReason::Ok);

        // Told in the session's course: the same boxes then, nothing left to show or print afterwards.
        testing::VirtualClock clock;
        // The recording UI is built on the virtual clock, so any waits it makes cost no real time.
        testing::RecordingSessionUi ui(clock);
        // The returned status is marked Told and keeps its reason and whether it failed, but it
        // yields no boxes and an empty line, so a caller cannot show it a second time.
        const LinkStatus told = TellLinkStatus(ui, status);
        EXPECT_EQ(ui.Messages(), c.messages);
        EXPECT_TRUE(told.Told);
        EXPECT_EQ(told.Reason, c.reason);
        EXPECT_TRUE(LinkStatusMessages(told).empty());
        EXPECT_EQ(LinkStatusLine(told), "");
        EXPECT_EQ(told.Failed(), c.failed);
    }
}

// In(step) fills in the session's step only when the primitive left LinkStep::None. A step the
// primitive already named, such as Identify, is kept.
TEST(LinkStatus, ThePrimitivesStepGivesWayToTheSessionsOnlyWhereNoneIsNamed) {
    EXPECT_EQ(LinkFailure(LinkReason::CommunicationFailure, LinkStep::None, "3").In(LinkStep::Records),
              LinkFailure(LinkReason::CommunicationFailure, LinkStep::Records, "3"));
    EXPECT_EQ(LinkFailure(LinkReason::NoConnection, LinkStep::Identify).In(LinkStep::AutoFind).Step,
              LinkStep::Identify);
}

// TextWithValue puts the value where %1 stands. A text without %1 comes back unchanged and the
// value is dropped.
TEST(LinkStatus, AValueGoesWhereTheLanguageTextPutsIt) {
    const struct {
        const char* text;
        const char* value;
        const char* result;
    } cases[] = {
        {"Recognised   %1  corrupted measurements !", "3", "Recognised   3  corrupted measurements !"},
        {"Found corrupted measurement data!   %1", "12", "Found corrupted measurement data!   12"},
        {"%1 fehlerhafte", "2", "2 fehlerhafte"},
        {"no place for it", "2", "no place for it"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextWithValue(c.text, c.value), c.result);
}

}  // namespace
}  // namespace veltro
