// The download command's choice of model: Auto Find that gets an answer but no model to download ends
// with the name the instrument reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/link/download/download.h"
#include "support/latin1_code_page.h"
#include "support/marked_language.h"
#include "support/scripted_instrument.h"

namespace veltro {
namespace {

using testing::Latin1CodePage;
using testing::MarkedLanguage;
using testing::RecordingSessionUi;
using testing::ScriptedPort;
using testing::VirtualClock;

TEST(RunDownload, AutoFindWithoutAModelToDownloadTellsTheReportedName) {
    const struct {
        const char* reported;  // nullptr: nothing answers
        LinkStatus status;
        const char* appliedKey;  // what the caller applies: a key Auto Find knows beyond the menu
    } cases[] = {
        {"DX 63", LinkFailure(LinkReason::NoModelMatched, LinkStep::AutoFind, "DX 63"), ""},
        {"XY 1", LinkFailure(LinkReason::NoModelMatched, LinkStep::AutoFind, "XY 1"), ""},
        {"KA 77", LinkFailure(LinkReason::NoModelMatched, LinkStep::AutoFind, "KA 77"), "KA77"},
        {nullptr, LinkFailure(LinkReason::NoConnection, LinkStep::AutoFind), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reported ? c.reported : "silence");
        const MarkedLanguage language({"msgConnectError_35", "AutoIdentify_50"},
                                      {{"msgNoModelMatched_35", "Reports %1, no model."}});
        VirtualClock clock;
        ScriptedPort port(clock);
        RecordingSessionUi ui(clock);
        SerialLink link(port, clock, ui, false);
        const Latin1CodePage latin1;
        if (c.reported) {
            port.AnswerTo("MRD\r", "SER\r", Milliseconds(30));
            port.AnswerTo("MWH\r", "01.73\r03." + std::string(c.reported) + "\rSER\r", Milliseconds(30));
        }

        const DownloadRun run = RunDownload(link, ui, kAutoFindKey, latin1);

        EXPECT_EQ(run.Status, c.status);
        EXPECT_TRUE(run.Status.Failed());
        EXPECT_FALSE(run.Succeeded());
        EXPECT_FALSE(run.MakesDocument());
        ASSERT_TRUE(run.Identified);
        EXPECT_EQ(run.Identified->Key, c.appliedKey);
        // Nothing more than the identification was asked.
        for (const std::string& write : port.Writes())
            EXPECT_TRUE(write == "MRD\r" || write == "MRD" || write == "MWH\r" || write == "MEX\r") << write;
        EXPECT_TRUE(ui.Messages().empty());
        if (c.reported) {
            EXPECT_EQ(LinkStatusMessages(run.Status),
                      std::vector<std::string>{"Reports " + std::string(c.reported) + ", no model."});
        }
    }
}

}  // namespace
}  // namespace veltro
