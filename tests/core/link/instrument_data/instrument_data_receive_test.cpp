// Receive: the identity of the checked model's instrument, or why the window stays empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/link/identity/identification_test_session.h"
#include "core/link/instrument_data/instrument_data_receive.h"

namespace veltro {
namespace {

using testing::BinaryIdentityBlock;
using testing::BinaryReply;
using testing::IdentificationSession;
using testing::ScriptedPort;

// Each case scripts one instrument for the session of the checked model. The writes show the
// handshake, the identity request and the closing MEX, which is sent even when no identity comes.
TEST(InstrumentDataReceive, ReadsTheIdentityOrLeavesTheFieldsEmpty) {
    const std::string textIdentity = "01.73\r02.Veltro\r03.KT 850\r04.1.02\r07.SN 1\r09.Flat 3\rSER\r";
    const struct {
        const char* name;
        const char* key;
        std::function<void(ScriptedPort&)> instrument;
        LinkReason reason;
        const char* model;
        std::vector<std::string> writes;
    } cases[] = {
        {"text identity",
         "KT850",
         [&](ScriptedPort& port) {
             port.AnswerTo("MRD\r", "SER\r", Milliseconds(20));
             port.AnswerTo("MWH\r", textIdentity, Milliseconds(20));
         },
         LinkReason::Ok,
         "KT 850",
         {"MRD\r", "MWH\r", "MEX\r"}},
        {"no identity",
         "KT850",
         [](ScriptedPort& port) { port.AnswerTo("MRD\r", "SER\r", Milliseconds(20)); },
         LinkReason::NoConnection,
         "",
         {"MRD\r", "MWH\r", "MEX\r"}},
        {"binary identity with its hardware version",
         "KT420",
         [](ScriptedPort& port) {
             // The family E handshake answers every MRD, so the session may send it more than
             // once.
             port.AnswerTo("MRD", "SER\r\n", Milliseconds(20), ScriptedPort::kEveryTime);
             port.AnswerTo("MWH", BinaryReply("SWH", BinaryIdentityBlock(31, "Brovik\rKT 420\r1.20\rSN 2\r")),
                           Milliseconds(20));
             port.AnswerTo("MHW", BinaryReply("SHW", "3.0-E\r"), Milliseconds(20));
         },
         LinkReason::Ok,
         "KT 420",
         {"MRD", "MWH", "MHW", "MEX"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IdentificationSession s;
        c.instrument(s.port);
        TInstrumentData data;
        // Fields set before the call must not survive a failed receive, which is checked on
        // UserData when the status is not Ok.
        data.UserData = "from before";
        data.StructureDepth = "4";
        const InstrumentDataReceiveResult result = ReceiveInstrumentData(*s.link, s.ui, c.key, data);
        EXPECT_EQ(result.Status.Reason, c.reason);
        EXPECT_EQ(data.Model, c.model);
        if (!result.Status.Ok()) {
            EXPECT_EQ(data.UserData, "");
        }
        // Consecutive repeats of a write are folded into one, so the number of handshake tries
        // does not matter: "MRD","MRD","MWH" compares as "MRD","MWH".
        std::vector<std::string> writes;
        for (const std::string& w : s.port.Writes()) {
            if (writes.empty() || writes.back() != w)
                writes.push_back(w);
        }
        EXPECT_EQ(writes, c.writes);
    }
}

// With Auto Find and nothing answering, the connect-error message is seen once for the returned
// status, and no model key comes back.
TEST(InstrumentDataReceive, AutoFindWithoutAnswerIsToldOnce) {
    IdentificationSession s;
    TInstrumentData data;
    const InstrumentDataReceiveResult result = ReceiveInstrumentData(*s.link, s.ui, kAutoFindKey, data);
    EXPECT_EQ(result.Status.Reason, LinkReason::NoConnection);
    EXPECT_EQ(s.ui.SeenWith(result.Status), std::vector<std::string>{"<msgConnectError_35>"});
    EXPECT_TRUE(result.Model.Key.empty());
}

}  // namespace
}  // namespace veltro
