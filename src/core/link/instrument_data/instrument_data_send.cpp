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
constexpr std::array<ReportedVariant, 2> kReportedVariants = {{{"KT895M", "KT 895S"}, {"PD266M", "PD266S"}}};

using Result = InstrumentDataSendResult;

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
    if (family == LinkFamily::E)
        return {Result::Kind::BinaryModel};
    if (family != LinkFamily::A)
        return {Result::Kind::NotWritable};
    if (writes.SerialNumber && !guard)
        return {Result::Kind::NoGuard};
    if (LinkStatus connected = link.ConnectInstrument(LinkFamily::A); !connected.Ok())
        return {Result::Kind::NotConnected, std::move(connected)};

    Result result;
    TInstrumentData identity;
    if (!ReadTextIdentity(link, ui, identity).Ok() || !IdentityMatchesModel(*model, identity.Model)) {
        link.EndSession(LinkFamily::A);
        return {Result::Kind::NotThisModel};
    }
    const std::string_view reported = identity.Model;
    const auto write = [&](std::string_view command, const std::function<WriteReply()>& send) {
        const WriteReply reply = send();
        if (!reply.Accepted()) {
            result.Result = Result::Kind::WriteFailed;
            result.RefusalCode = reply.Code;
            return false;
        }
        result.Accepted.emplace_back(command);
        return true;
    };
    const auto dateTime = [&](std::string_view command) {
        return [&, command] { return SendDateTime(link, command, localTime.Now(), reported); };
    };
    const auto text = [&](std::string_view command, const std::string& value, uint16_t mix) {
        return [&, command, mix] { return SendTextWrite(link, command, value, mix, reported); };
    };
    // Each step runs only when the ones before it succeeded.
    (!writes.Clock || write(kClockWrite, dateTime(kClockWrite))) &&
        (!writes.SerialNumber ||
         write(kSerialNumberWrite, text(kSerialNumberWrite, *writes.SerialNumber, *guard))) &&
        (!writes.FirmData || write(kFirmDataWrite, text(kFirmDataWrite, *writes.FirmData, 0))) &&
        (!writes.UserData || write(kUserDataWrite, text(kUserDataWrite, *writes.UserData, 0))) &&
        (!writes.CalibrationDate || write(kCalibrationDateWrite, dateTime(kCalibrationDateWrite)));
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
            if (!result.RefusalCode.empty())
                return {"Error: #" + result.RefusalCode, LangText("msgSendError_35")};
            return {LangText("msgSendError_35")};
    }
    return {};
}

}  // namespace veltro
