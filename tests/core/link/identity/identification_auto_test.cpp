// The identity check against the chosen model, automatic identification and the model of a session.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/link/identity/identification.h"
#include "identification_test_session.h"

namespace veltro {
namespace {

using testing::BinaryIdentityBlock;
using testing::BinaryReply;
using testing::IdentificationSession;
using testing::PortEvent;
using testing::ScriptedPort;
using testing::Seconds;

TEST(IdentityCheck, TypeCodeOfTheDownloadKindAndAReportedName) {
    const struct {
        const char* typeCode;
        const char* model;
        const char* key;
        bool matches;
    } cases[] = {
        {"73", "KT 850", "KT850", true},
        {"86", "Norvane NW380BT", "NW380", true},
        {"50", "KT 410", "KT410", true},   // structure first
        {"73", "KT 410", "KT410", false},  // the structure-first models report 50
        {"50", "KT 850", "KT850", false},
        {"74", "KT 850", "KT850", false},
        {"73", "KT 810", "KT850", false},
        {"73", "DX 63", "KT650", true},
        {"73", "DX 63", "KT850", false},
        {"73", "KA 77", "KA77", false},  // not a model a download serves
        // Binary records: the name alone; the machine tester reports nothing to check.
        {"31", "BT 12", "BT12B", true},
        {"73", "KT 510", "KT510", true},
        {"31", "KT 420", "BT12B", false},
        {"", "", "LM947", true},
        {"73", "KT 850", "AutoFind", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " as " + c.key);
        TInstrumentData data;
        data.TypeCode = c.typeCode;
        data.Model = c.model;
        const ModelInfo* model = std::string_view(c.key) == "KA77" ? &KA77Model() : FindModel(c.key);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(InstrumentIsModel(data, *model), c.matches);
    }
}

TEST(IdentityCheck, ADxInstrumentFitsOnlyTheKt650) {
    TInstrumentData data;
    data.Model = "DX 63";
    for (const ModelInfo& model : ModelTable()) {
        SCOPED_TRACE(model.Key);
        EXPECT_EQ(ReportsName(model, data.Model), model.Key == "KT650");
    }
}

// A family A instrument: the handshake and the text identity, each answered 30 ms after its request.
void ScriptFamilyA(ScriptedPort& port, const std::string& model) {
    port.AnswerTo("MRD\r", "SER\r", Milliseconds(30));
    port.AnswerTo("MWH\r", "01.73\r03." + model + "\r05.2.1-E\rSER\r", Milliseconds(30));
}

// A family E instrument, which does not answer the text handshake.
void ScriptFamilyE(ScriptedPort& port, const std::string& model) {
    port.AnswerTo("MRD", "SER00", Milliseconds(30));
    port.AnswerTo("MWH", BinaryReply("SWH", BinaryIdentityBlock(31, "Name\r" + model + "\r2.0\rSN\r")),
                  Milliseconds(30));
    port.AnswerTo("MHW", BinaryReply("SHW", "2.1-E\r"), Milliseconds(30));
}

TEST(AutoIdentify, LooksTheReportedNameUpAmongTheRowsOfTheFamilyThatAnswered) {
    const struct {
        LinkFamily family;
        const char* model;
        const char* key;
        int level;
        bool menuEntry;
    } cases[] = {
        {LinkFamily::A, "KT 850", "KT850", 3, true},
        {LinkFamily::A, "Norvane NW380BT", "NW380", 3, true},
        {LinkFamily::A, "KT 410", "KT410", 2, true},
        {LinkFamily::A, "KT 650B", "KT650", 3, true},
        {LinkFamily::A, "DX 63", "", 0, false},  // left to the user's choice
        {LinkFamily::A, "DXP-T", "", 0, false},
        {LinkFamily::A, "KA 77", "KA77", 3, false},
        {LinkFamily::A, "KT 511", "", 0, false},  // a family E name
        {LinkFamily::A, "XY 1", "", 0, false},
        {LinkFamily::E, "KT 511", "KT511", 1, true},
        {LinkFamily::E, "Brovik BT 12 B", "BT12B", 1, true},
        {LinkFamily::E, "KT 420", "KT420", 1, true},
        {LinkFamily::E, "KT 850", "", 0, false},  // a family A name
    };
    // A name without a key is told, with the name, once the identification session is over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        IdentificationSession s;
        s.port.Close();
        if (c.family == LinkFamily::A)
            ScriptFamilyA(s.port, c.model);
        else
            ScriptFamilyE(s.port, c.model);
        TInstrumentData data;
        const AutoIdentifyResult found = AutoIdentify(s.port, s.clock, s.ui, *s.link, data);
        EXPECT_EQ(found.Key, c.key);
        EXPECT_EQ(found.ProtocolLevel, c.level);
        EXPECT_EQ(found.CheckMenuEntry, c.menuEntry);
        EXPECT_EQ(found.DisableInstrumentDataSend, c.menuEntry);
        EXPECT_EQ(data.Model, c.model);
        const std::string key = c.key;
        EXPECT_EQ(found.Status, key.empty()
                                    ? LinkFailure(LinkReason::NoModelMatched, LinkStep::AutoFind, c.model)
                                    : LinkStatus{});
        // The identification is a session of its own: the family that answered ends it. The hardware
        // version is not asked for, since the model was not known when the identity came.
        const std::vector<std::string> expectedWrites =
            c.family == LinkFamily::A ? std::vector<std::string>{"MRD\r", "MWH\r", "MEX\r"}
                                      : std::vector<std::string>{"MRD\r", "MRD", "MWH", "MEX"};
        EXPECT_EQ(s.port.Writes(), expectedWrites);
        EXPECT_FALSE(s.port.IsOpen());
        EXPECT_FALSE(s.ui.WindowShown());
        EXPECT_TRUE(s.ui.GaugeVisible());
        EXPECT_FALSE(s.ui.WaitCursor());
        EXPECT_TRUE(s.ui.Messages().empty());
        EXPECT_EQ(s.ui.Calls("ShowTransferWindow"), std::vector<std::string>{"<AutoIdentify_50>"});
    }
}

TEST(AutoIdentify, BusyLinesHoldTheReplyWindow) {
    IdentificationSession s;
    // The text handshake goes out at 0.3 s; its window would close at 1.164 s without the busy notices.
    s.port.ArriveAt(Seconds(0.8), "%\r");
    s.port.ArriveAt(Seconds(1.3), "%\r");
    s.port.ArriveAt(Seconds(1.5), "SER\r");
    s.port.AnswerTo("MWH\r", "03.KT 850\rSER\r", Milliseconds(30));
    TInstrumentData data;
    EXPECT_EQ(AutoIdentify(s.port, s.clock, s.ui, *s.link, data).Key, "KT850");
    EXPECT_EQ(s.port.Writes(), (std::vector<std::string>{"MRD\r", "MWH\r", "MEX\r"}));
}

TEST(AutoIdentify, SilenceEndsTheSearchAfterItsTimeLimit) {
    IdentificationSession s;
    TInstrumentData data;
    const AutoIdentifyResult found = AutoIdentify(s.port, s.clock, s.ui, *s.link, data);
    EXPECT_EQ(found.Key, "");
    EXPECT_EQ(found.ProtocolLevel, 0);
    EXPECT_EQ(found.Status, LinkFailure(LinkReason::NoConnection, LinkStep::AutoFind));
    // Both handshakes in turn, from the end of the 300 ms pause, while the 4.32 s last.
    const std::vector<std::string> writes = s.port.Writes();
    ASSERT_GE(writes.size(), 4u);
    for (std::size_t i = 0; i < writes.size(); ++i)
        EXPECT_EQ(writes[i], i % 2 == 0 ? "MRD\r" : "MRD");
    const std::vector<Clock::Duration> sent = s.port.TimesOf(PortEvent::Kind::Write);
    EXPECT_EQ(sent.front(), Milliseconds(300));
    EXPECT_LT(sent.back(), Milliseconds(300) + LinkUnits(5));
    // The caller tells the user, once the search is over.
    EXPECT_TRUE(s.ui.Messages().empty());
    EXPECT_EQ(LinkStatusMessages(found.Status), std::vector<std::string>{"<msgConnectError_35>"});
    EXPECT_FALSE(s.port.IsOpen());
    EXPECT_FALSE(s.ui.WindowShown());
    EXPECT_EQ(s.ui.Calls("ClearCancel").size(), 1u);
}

TEST(AutoIdentify, CancelEndsTheSearchWithoutAMessage) {
    IdentificationSession s;
    s.ui.PressCancelAt(Seconds(1));
    TInstrumentData data;
    const AutoIdentifyResult found = AutoIdentify(s.port, s.clock, s.ui, *s.link, data);
    EXPECT_EQ(found.Key, "");
    EXPECT_EQ(found.Status, LinkFailure(LinkReason::Cancelled, LinkStep::AutoFind));
    EXPECT_TRUE(LinkStatusMessages(found.Status).empty());
    EXPECT_TRUE(s.ui.Messages().empty());
    EXPECT_LT(s.port.TimesOf(PortEvent::Kind::Write).back(), Seconds(1));
    EXPECT_LT(s.clock.Now(), Seconds(1.1));
    EXPECT_FALSE(s.ui.CancelRequested());
    EXPECT_FALSE(s.port.IsOpen());
}

TEST(AutoIdentify, APortThatCannotBeOpenedEndsIt) {
    IdentificationSession s;
    s.port.Close();
    s.port.RefuseOpen("busy");
    TInstrumentData data;
    const AutoIdentifyResult found = AutoIdentify(s.port, s.clock, s.ui, *s.link, data);
    EXPECT_EQ(found.Key, "");
    EXPECT_EQ(found.Status, LinkFailure(LinkReason::PortNotAvailable, LinkStep::OpenPort, "busy"));
    EXPECT_EQ(LinkStatusMessages(found.Status), std::vector<std::string>{"<msgNotAvailPort_35>\nbusy"});
    EXPECT_TRUE(s.ui.Messages().empty());
    EXPECT_TRUE(s.port.Writes().empty());
}

TEST(CurrentModelKey, TheCheckedModelOrWithAutoFindTheIdentifiedOne) {
    {
        SCOPED_TRACE("a chosen model");
        IdentificationSession s;
        TInstrumentData data;
        const CurrentModel current = CurrentModelKey("KT510", s.port, s.clock, s.ui, *s.link, data);
        EXPECT_EQ(current.Key, "KT510");
        EXPECT_FALSE(current.Identified);
        EXPECT_TRUE(s.port.Writes().empty());
    }
    {
        SCOPED_TRACE("Auto Find, an instrument answers");
        IdentificationSession s;
        ScriptFamilyE(s.port, "KT 511");
        TInstrumentData data;
        const CurrentModel current = CurrentModelKey("AutoFind", s.port, s.clock, s.ui, *s.link, data);
        EXPECT_EQ(current.Key, "KT511");
        ASSERT_TRUE(current.Identified);
        EXPECT_EQ(current.Identified->ProtocolLevel, 1);
        // A pause after the identification session before the found model's session begins.
        EXPECT_EQ(s.clock.Now() - s.port.TimesOf(PortEvent::Kind::Close).back(), Milliseconds(1000));
    }
    {
        SCOPED_TRACE("Auto Find, nothing answers");
        IdentificationSession s;
        TInstrumentData data;
        const CurrentModel current = CurrentModelKey("AutoFind", s.port, s.clock, s.ui, *s.link, data);
        EXPECT_EQ(current.Key, "");
        ASSERT_TRUE(current.Identified);
        EXPECT_EQ(s.clock.Now(), s.port.TimesOf(PortEvent::Kind::Close).back());
    }
}

}  // namespace
}  // namespace veltro
