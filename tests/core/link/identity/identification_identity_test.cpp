// The identity exchanges of the three link families.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/link/identity/instrument_identity.h"
#include "identification_test_session.h"

namespace veltro {
namespace {

using testing::BinaryIdentityBlock;
using testing::BinaryReply;
using testing::Bytes;
using testing::Filled;
using testing::FilledFields;
using testing::IdentificationSession;
using testing::ScriptedPort;

// Each reply line "NN.value" fills the field of prefix NN, whatever the order of the lines. Lines
// with an unknown prefix such as 13, or with no "NN." form ("xx", the empty line, a bare "01" that
// leaves TypeCode at 73), are passed over. Reading ends at a line that begins with SER and is
// closed by its CR, so "SER 0" counts. "SE", or a final "SER" without its CR, leaves the status at
// NoConnection but keeps the fields read so far.
TEST(TextIdentity, SortsLinesByPrefixUpToTheSerLine) {
    const struct {
        const char* scene;
        std::string reply;
        bool identified;
        FilledFields expected;
    } cases[] = {
        {"any order, unknown prefixes and lines left aside",
         "12.4\r05.2.1-E3a\r13.thirteen\r03.KT 850\rxx\r01.73\r11.2025-01-31\r02.Veltro Kit\r04.1.02\r10.3\r"
         "06.info\r07.SN 42\r08.A_B\r09.U\x1d\x1e_V\r\r01\rSER\r",
         true,
         {{"TypeCode", "73"},
          {"InstrName", "Veltro Kit"},
          {"Model", "KT 850"},
          {"FwVersion", "1.02"},
          {"HwVersion", "2.1-E3a"},
          {"SerialNumber", "SN 42"},
          {"FirmData", "A\rB"},
          {"UserData", "U\x1e\rV"},  // control characters below 30 are dropped
          {"InfoLine06", "info"},
          {"EditionKey", "EU"},
          {"DocVersion", "3"},
          {"CalDate", "2025-01-31"},
          {"StructureDepth", "4"}}},
        {"a status after SER", "03.KT 850\rSER 0\r", true, {{"Model", "KT 850"}}},
        {"lines ended by LF CR",
         "01.52\n\r03.KT 850\n\rSER\n\r",
         true,
         {{"TypeCode", "52"}, {"Model", "KT 850"}}},
        // The edition follows the hardware version also when the identity breaks off.
        {"no SER line",
         "03.KT 850\r05.1.0-AU1\rSE\r",
         false,
         {{"Model", "KT 850"}, {"HwVersion", "1.0-AU1"}, {"EditionKey", "NEWZELAND"}}},
        {"SER without its CR", "03.KT 850\rSER", false, {{"Model", "KT 850"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        IdentificationSession s;
        // Only the identity request is answered, since ReadTextIdentity sends MWH\r alone with no
        // handshake before it.
        s.port.AnswerTo("MWH\r", c.reply, Milliseconds(20));
        TInstrumentData data;
        const LinkStatus status = ReadTextIdentity(*s.link, s.ui, data);
        EXPECT_EQ(status,
                  c.identified ? LinkStatus{} : LinkFailure(LinkReason::NoConnection, LinkStep::Identify));
        // Filled lists only the non-empty fields, so each expected map also asserts that every
        // other field stays empty. In the first reply the underscores after the 08 and 09 prefixes
        // become CR, byte 29 is dropped while byte 30 stays, and EditionKey EU is derived from
        // "2.1-E3a".
        EXPECT_EQ(Filled(data), c.expected);
        EXPECT_EQ(s.port.Writes(), std::vector<std::string>{"MWH\r"});
        // A failed read shows no message itself; the status carries the failure to the caller.
        EXPECT_TRUE(s.ui.Messages().empty());
    }
}

// The block starts with type code 200 and a zero byte, so TypeCode reads "200". The texts that
// follow go first to InstrName, second to Model, fourth to SerialNumber, then to FirmData,
// UserData and InfoLine06. RawIdentity keeps the whole block, and HwVersion takes only the first
// CR-ended text of the SHW reply. Unlike the text identity, no EditionKey is derived here, and
// "Firm_1" keeps its underscore.
TEST(BinaryIdentity, FillsTheFieldsFromTheTextsOfTheBlock) {
    IdentificationSession s;
    const std::string block =
        BinaryIdentityBlock(200, "Brovik\rBT 12\r1.20\rSN77\rFirm_1\rUser\rInfo\rExtra");
    s.port.AnswerTo("MWH", BinaryReply("SWH", block), Milliseconds(20));
    s.port.AnswerTo("MHW", BinaryReply("SHW", "2.1-E\rrest"), Milliseconds(20));
    TInstrumentData data;
    ASSERT_TRUE(ReadBinaryIdentity(*s.link, "BT12B", data).Ok());
    // The third text, the firmware version, is not kept; texts after the seventh are not either.
    const FilledFields expected = {{"RawIdentity", block}, {"TypeCode", "200"},    {"InstrName", "Brovik"},
                                   {"Model", "BT 12"},     {"HwVersion", "2.1-E"}, {"SerialNumber", "SN77"},
                                   {"FirmData", "Firm_1"}, {"UserData", "User"},   {"InfoLine06", "Info"}};
    EXPECT_EQ(Filled(data), expected);
    EXPECT_TRUE(s.ui.Messages().empty());
}

// MHW is sent only for some model keys, and only when the firmware text reads as a number once the
// letters and a point before it are skipped, so "V.1.1a" counts as 1.1. An empty key, a model
// without the request, an empty firmware text or "1.1.2" sends nothing. A silent instrument, as
// with ZP4031, still leaves the identity Ok with HwVersion empty.
TEST(BinaryIdentity, AsksForTheHardwareVersionFromFirmwareOneOneOfTheModelsThatKnowIt) {
    const struct {
        const char* modelKey;
        const char* firmware;
        bool answersHardwareRequest;
        bool asked;
        const char* hardwareVersion;
    } cases[] = {
        {"BT12B", "1.20", true, true, "2.1-E"},
        {"KT420", "V.1.1a", true, true, "2.1-E"},  // letters and a point before the number are passed over
        {"KT420H", "1.09", true, false, ""},
        {"RQ736", "", true, false, ""},
        {"RQ724", "1.1.2", true, false, ""},  // not a number
        {"KT510", "2.0", true, false, ""},    // a model that has no such request
        {"", "2.0", true, false, ""},         // the model is not known yet
        // An instrument that does not know the request stays silent; the identity still counts.
        {"ZP4031", "2.0", false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.modelKey) + " " + c.firmware);
        IdentificationSession s;
        s.port.AnswerTo(
            "MWH",
            BinaryReply("SWH", BinaryIdentityBlock(31, std::string("Name\rModel\r") + c.firmware + "\r")),
            Milliseconds(20));
        if (c.answersHardwareRequest)
            s.port.AnswerTo("MHW", BinaryReply("SHW", "2.1-E\r"), Milliseconds(20));
        TInstrumentData data;
        EXPECT_TRUE(ReadBinaryIdentity(*s.link, c.modelKey, data).Ok());
        EXPECT_EQ(data.HwVersion, c.hardwareVersion);
        // In every case the firmware text stays out of FwVersion.
        EXPECT_EQ(data.FwVersion, "");
        const std::vector<std::string> writes = s.port.Writes();
        // Only whether MHW went out is checked, not how often it was sent.
        EXPECT_EQ(std::ranges::count(writes, "MHW") > 0, c.asked);
        EXPECT_TRUE(s.ui.Messages().empty());
    }
}

// An empty reply lacks the SWH header and fails with code 2C. A header announcing 10 bytes (0 and
// 10, big-endian) followed by only the 5 bytes of "Name\r" fails with code 3. The message appends
// the code after three spaces.
TEST(BinaryIdentity, FailsWithoutItsHeaderOrBlock) {
    const struct {
        const char* scene;
        std::string reply;
        const char* error;
        const char* message;
    } cases[] = {
        {"no header", "", "2C", "<msgCommunFail_35>   Error #2C"},
        {"block cut short", Bytes({'S', 'W', 'H', 0, 10}) + "Name\r", "3", "<msgCommunFail_35>   Error #3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        IdentificationSession s;
        // kEveryTime gives every MWH the same broken reply, so a repeated request cannot reach a
        // good one.
        s.port.AnswerTo("MWH", c.reply, Milliseconds(20), ScriptedPort::kEveryTime);
        TInstrumentData data;
        const LinkStatus status = ReadBinaryIdentity(*s.link, "KT420", data);
        EXPECT_EQ(status, LinkFailure(LinkReason::CommunicationFailure, LinkStep::Identify, c.error));
        EXPECT_EQ(LinkStatusMessages(status), std::vector<std::string>{c.message});
        EXPECT_TRUE(s.ui.Messages().empty());
    }
}

// Nine texts of 40 bytes after two leading bytes; a text ends at a zero byte, and 255 counts as zero.
std::string BlockIdentityReply() {
    // Each text is padded to its 40 bytes with 255, which ends a text just as a zero byte does.
    auto field = [](std::string text) {
        text.resize(40, '\xFF');
        return text;
    };
    // The two leading bytes come before the texts and end up in no field.
    std::string block = Bytes({7, 1});
    // The leading spaces are trimmed and the zero byte ends the text, giving "Firm GmbH".
    block += field(std::string("  Firm GmbH\0", 12));
    block += field("LM 947");
    // Bytes after the zero are not read, so FwVersion is "1.03".
    block += field(std::string("1.03\0junk", 9));
    // This text is exactly 40 bytes with no end mark, so the whole field is the text.
    block += std::string("SN") + std::string(38, '9');  // fills its field
    // Five spare texts make nine in all, 2 + 9 × 40 = 362 bytes, and the spares fill no field.
    for (int spare = 0; spare < 5; ++spare)
        block += field("spare");
    return block;
}

// The instrument must answer P with E before the block request t. The texts go, in order, to
// FirmData, InstrName, FwVersion and SerialNumber.
TEST(BlockIdentity, CutsTheBlockIntoFixedTexts) {
    IdentificationSession s;
    s.port.AnswerTo("P", "E", Milliseconds(20));
    s.port.AnswerTo("t", BlockIdentityReply(), Milliseconds(20));
    TInstrumentData data;
    ASSERT_TRUE(ReadBlockIdentity(*s.link, s.ui, data).Ok());
    const FilledFields expected = {{"FirmData", "Firm GmbH"},
                                   {"InstrName", "LM 947"},
                                   {"FwVersion", "1.03"},
                                   {"SerialNumber", "SN" + std::string(38, '9')}};
    EXPECT_EQ(Filled(data), expected);
    EXPECT_EQ(s.port.Writes(), (std::vector<std::string>{"P", "t"}));
    // The window shows the step without progress and without Cancel while the block comes, and has
    // both again for the download that follows.
    std::vector<std::string> opening;
    // The size guard keeps a log shorter than three calls from being read past its end.
    for (std::size_t i = 0; i < 3 && i < s.ui.Log().size(); ++i)
        opening.push_back(s.ui.Log()[i].What);
    EXPECT_EQ(opening, (std::vector<std::string>{"SetGaugeVisible 0", "SetCancelVisible 0",
                                                 "ShowTransferWindow <DLoadData_35>"}));
    EXPECT_TRUE(s.ui.GaugeVisible());
    EXPECT_TRUE(s.ui.CancelVisible());
}

// With P unanswered, the read fails with code 2C and never asks for the block.
TEST(BlockIdentity, FailsWithoutTheAcknowledge) {
    IdentificationSession s;
    s.port.AnswerTo("t", BlockIdentityReply(), Milliseconds(20));
    TInstrumentData data;
    const LinkStatus status = ReadBlockIdentity(*s.link, s.ui, data);
    EXPECT_EQ(status, LinkFailure(LinkReason::CommunicationFailure, LinkStep::Identify, "2C"));
    EXPECT_EQ(LinkStatusMessages(status), std::vector<std::string>{"<msgCommunFail_35>   Error #2C"});
    EXPECT_TRUE(s.ui.Messages().empty());
    EXPECT_EQ(std::ranges::count(s.port.Writes(), "t"), 0);
}

// Scripts the identity of one instrument of `family` to answer once.
void ScriptIdentity(ScriptedPort& port, LinkFamily family) {
    // Each family fills a different set of fields, so the comparison shows anything a later
    // identity fails to clear. None scripts nothing.
    switch (family) {
        case LinkFamily::A:
            port.AnswerTo("MWH\r",
                          "01.73\r02.Veltro\r03.KT 850\r04.1.02\r05.2.1-UK\r06.i\r07.SN 1\r08.F\r09.U\r10.3\r"
                          "11.2025-01-31\r12.4\rSER\r",
                          Milliseconds(20));
            break;
        case LinkFamily::E:
            port.AnswerTo("MWH", BinaryReply("SWH", BinaryIdentityBlock(31, "Brovik\rBT 12\r1.20\rSN 2\r")),
                          Milliseconds(20));
            // The family E script also answers the hardware-version request, which BT12B sends for
            // firmware 1.20.
            port.AnswerTo("MHW", BinaryReply("SHW", "3.0-E\r"), Milliseconds(20));
            break;
        case LinkFamily::C:
            port.AnswerTo("P", "E", Milliseconds(20));
            port.AnswerTo("t", BlockIdentityReply(), Milliseconds(20));
            break;
        case LinkFamily::None:
            break;
    }
}

// Any family other than A and E, None included, gets LM947.
const char* KeyOf(LinkFamily family) {
    return family == LinkFamily::A ? "KT850" : family == LinkFamily::E ? "BT12B" : "LM947";
}

// The second identity, read into the record the first one filled, must equal the same identity
// read into a fresh record. So every field the second reply does not give ends up empty. The short
// "03.KT 810" reply fills only Model, which makes it the strictest case after a full identity.
TEST(IdentifyInstrument, ASecondInstrumentKeepsNothingOfTheFirst) {
    const struct {
        LinkFamily first;
        LinkFamily second;
        const char* secondText;  // a shorter text identity in place of the scripted one
    } cases[] = {
        {LinkFamily::A, LinkFamily::E, nullptr},
        {LinkFamily::E, LinkFamily::A, nullptr},
        {LinkFamily::A, LinkFamily::C, nullptr},
        {LinkFamily::C, LinkFamily::E, nullptr},
        {LinkFamily::A, LinkFamily::A, "03.KT 810\rSER\r"},
        {LinkFamily::E, LinkFamily::A, "03.KT 810\rSER\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.first)) + " then " +
                     std::to_string(static_cast<int>(c.second)));
        auto scriptSecond = [&](ScriptedPort& port) {
            if (c.secondText != nullptr)
                port.AnswerTo("MWH\r", c.secondText, Milliseconds(20));
            else
                ScriptIdentity(port, c.second);
        };
        // The reference record comes from a session of its own, with only the second instrument
        // scripted.
        IdentificationSession alone;
        scriptSecond(alone.port);
        TInstrumentData expected;
        ASSERT_TRUE(IdentifyInstrument(*alone.link, alone.ui, c.second, KeyOf(c.second), expected).Ok());

        IdentificationSession s;
        ScriptIdentity(s.port, c.first);
        TInstrumentData data;
        ASSERT_TRUE(IdentifyInstrument(*s.link, s.ui, c.first, KeyOf(c.first), data).Ok());
        // The second script is added only after the first identity is read, so its answers meet
        // the second requests.
        scriptSecond(s.port);
        ASSERT_TRUE(IdentifyInstrument(*s.link, s.ui, c.second, KeyOf(c.second), data).Ok());
        EXPECT_EQ(Filled(data), Filled(expected));
    }
}

}  // namespace
}  // namespace veltro
