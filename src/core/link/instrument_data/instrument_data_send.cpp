/*
 * Checks and writes an instrument's data for one model. SendInstrumentData turns away a missing
 * model, a family E or non-A model, or a serial number with no guard, all before the port is
 * touched. It then connects, reads the text identity, checks it against the model, and runs the
 * wanted writes in a fixed order until one fails. Once connected, it ends the session on every
 * path out. InstrumentDataSendMessages turns the result into the texts shown to the user.
 */
#include "core/link/instrument_data/instrument_data_send.h"

#include <algorithm>
#include <array>
#include <functional>

#include "core/base/language.h"
#include "core/link/identity/instrument_identity.h"
#include "core/link/identity/session_kinds.h"
#include "core/link/wire/link_commands.h"
#include "core/model/instrument_data.h"

namespace veltro {
namespace {

// The slow-storing variants report their own names and take the writes of the model they belong to.
struct ReportedVariant {
    std::string_view Key;
    std::string_view Name;
};
// Each row pairs a model key with the name its slow-storing variant reports. Both must match for
// the variant to count as that model.
constexpr std::array<ReportedVariant, 2> kReportedVariants = {{{"KT895M", "KT 895S"}, {"PD266M", "PD266S"}}};

using Result = InstrumentDataSendResult;

// Builds a result that ended before any write; the status stays default unless the port failed.
Result Ended(Result::Kind kind, LinkStatus status = {}) {
    Result result;
    result.Result = kind;
    result.Status = std::move(status);
    return result;
}

}  // namespace

bool IdentityMatchesModel(const ModelInfo& model, std::string_view reportedModel) {
    if (ReportsName(model, reportedModel))
        return true;
    return std::ranges::any_of(kReportedVariants, [&](const ReportedVariant& variant) {
        return variant.Key == model.Key && variant.Name == reportedModel;
    });
}

InstrumentDataSendResult SendInstrumentData(SerialLink& link, SessionUi& ui, const ModelInfo* model,
                                            const InstrumentDataWrites& writes, const LocalClock& localTime,
                                            std::optional<uint16_t> guard) {
    const LinkFamily family = model == nullptr ? LinkFamily::None : LinkFamilyOf(*model);
    // A null model gives family None and so ends as NotWritable, not BinaryModel.
    if (family == LinkFamily::E)
        return Ended(Result::Kind::BinaryModel);
    if (family != LinkFamily::A)
        return Ended(Result::Kind::NotWritable);
    // Checked before connecting, so a missing guard sends nothing at all.
    if (writes.SerialNumber && !guard)
        return Ended(Result::Kind::NoGuard);
    if (LinkStatus connected = link.ConnectInstrument(LinkFamily::A); !connected.Ok())
        return Ended(Result::Kind::NotConnected, std::move(connected));

    Result result;
    TInstrumentData identity;
    // If the identity cannot be read, the model is not compared; both cases end the session and
    // count as NotThisModel.
    if (!ReadTextIdentity(link, ui, identity).Ok() || !IdentityMatchesModel(*model, identity.Model)) {
        link.EndSession(LinkFamily::A);
        return Ended(Result::Kind::NotThisModel);
    }
    // A view into `identity`, which outlives every step, so the closures below can keep referring
    // to it.
    const std::string_view reported = identity.Model;
    const auto dateTime = [&](std::string_view command) {
        // The clock is read when the step runs, not when it is built, so each date write takes the
        // time of its own sending.
        return [&, command] { return SendDateTime(link, command, localTime.Now(), reported); };
    };
    const auto text = [&](std::string_view command, const std::optional<std::string>& value, uint16_t mix) {
        // Keeps a pointer to the optional and dereferences it only when sending; a step is sent
        // only when Wanted, which for text steps means it has a value.
        return [&, command, mix, stored = &value] {
            return SendTextWrite(link, command, **stored, mix, reported);
        };
    };
    struct Step {
        bool Wanted;
        std::string_view Command;
        std::function<WriteReply()> Send;
    };
    // The order of this array is the order of the writes on the wire.
    const Step steps[] = {
        {writes.Clock, kClockWrite, dateTime(kClockWrite)},
        {writes.SerialNumber.has_value(), kSerialNumberWrite,
         text(kSerialNumberWrite, writes.SerialNumber, guard.value_or(0))},
        {writes.FirmData.has_value(), kFirmDataWrite, text(kFirmDataWrite, writes.FirmData, 0)},
        {writes.UserData.has_value(), kUserDataWrite, text(kUserDataWrite, writes.UserData, 0)},
        {writes.CalibrationDate, kCalibrationDateWrite, dateTime(kCalibrationDateWrite)},
    };
    // A failed write leaves out the ones after it.
    for (const Step& step : steps) {
        if (!step.Wanted)
            continue;
        const WriteReply reply = step.Send();
        // A NoReply carries an empty code, so RefusalCode stays empty for it.
        if (!reply.Accepted()) {
            result.Result = Result::Kind::WriteFailed;
            result.RefusalCode = reply.Code;
            break;
        }
        // With no write wanted, or every write accepted, the result stays Sent.
        result.Accepted.emplace_back(step.Command);
    }
    link.EndSession(LinkFamily::A);
    return result;
}

std::vector<std::string> InstrumentDataSendMessages(const InstrumentDataSendResult& result) {
    switch (result.Result) {
        case Result::Kind::Sent:
            return {};
        case Result::Kind::NotConnected:
            return LinkStatusMessages(result.Status);
        case Result::Kind::NotThisModel:
        case Result::Kind::BinaryModel:
            return {LangText("msgConnectError_35")};
        case Result::Kind::NotWritable:
            return {LangText("msgSendError_35")};
        case Result::Kind::NoGuard:
            return {LangText("msgSerialNumberGuardMissing_35")};
        case Result::Kind::WriteFailed:
            // An empty code means the instrument did not answer, so only the send error is shown.
            if (!result.RefusalCode.empty())
                return {"Error: #" + result.RefusalCode, LangText("msgSendError_35")};
            return {LangText("msgSendError_35")};
    }
    // Reached only for a value outside the listed kinds.
    return {};
}

}  // namespace veltro
