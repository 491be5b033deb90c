// The download of the family A instruments that send their structure first and then their results.

#include <optional>
#include <string>
#include <string_view>

#include "core/base/language.h"
#include "core/link/download/r1/r1_exchange.h"
#include "core/link/download/ra/ra_exchange.h"
#include "core/link/download/variant_download.h"
#include "core/link/identity/identification.h"
#include "core/link/identity/instrument_identity.h"

namespace veltro {
namespace {

// The instrument gathers the count of its structure items before it answers.
constexpr Clock::Duration kStructureCountPause = Milliseconds(200);

// The number of structure items: a decimal line and one more line closing the reply.
std::optional<int> RequestStructureCount(SerialLink& link) {
    link.Send("MNS\r");
    link.Time().Sleep(kStructureCountPause);
    const std::optional<int> count = ParseCount(link.ReadReplyLine(kR1ReplyUnits).Text);
    if (count)
        link.ReadReplyLine(kR1ReplyUnits);
    return count;
}

void ShowLinkBroken(SessionUi& ui) {
    ui.Information(LangText("msgCommunFail_35"));
    ui.Information(LangText("msgCorectRecData_35"));
}

// How a step that did not complete ends the download. After Cancel during the structure nothing is kept,
// after Cancel during the measurements what arrived; a broken link keeps what was written.
void EndAfterStep(RaStepEnd end, bool keepsCancelled, SessionUi& ui, DownloadFileWriter& file,
                  VariantDownload& result) {
    const bool cancelled = end == RaStepEnd::Cancelled;
    if (!cancelled)
        ShowLinkBroken(ui);
    result.Outcome = cancelled ? DownloadOutcome::Cancelled : DownloadOutcome::LinkBroken;
    if (!cancelled || keepsCancelled)
        result.FileBytes = file.Take();
}

// The structure and the measurements, once the instrument is known to be the right one.
std::optional<LangKey> Download(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                                const CodePageConverter& converter, VariantDownload& result) {
    const std::optional<int> count = RequestStructureCount(link);
    if (!count)
        return LangKey("msgDataCorrupt_35");
    if (*count < 1) {
        result.Outcome = DownloadOutcome::NoData;
        return LangKey("msgNoStructObj_35");
    }

    ui.SetGauge(0);
    ui.SetCancelVisible(true);
    ui.ShowTransferWindow(LangText("DLoadStructure_35"));
    DownloadFileWriter file(converter, result.Instrument);
    RaExchange exchange{link, ui, model.ProtocolLevel, file};
    const RaStepEnd structure = FetchRaStructure(exchange, *count);
    if (structure != RaStepEnd::Complete) {
        EndAfterStep(structure, false, ui, file, result);
        return std::nullopt;
    }
    const RaStepEnd results = FetchRaResults(exchange);
    if (results != RaStepEnd::Complete) {
        EndAfterStep(results, true, ui, file, result);
        return std::nullopt;
    }
    result.Outcome = DownloadOutcome::Complete;
    result.FileBytes = file.Take();
    return std::nullopt;
}

}  // namespace

VariantDownload RunRaSession(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                             const CodePageConverter& converter) {
    VariantDownload result;
    if (!link.ConnectInstrument(LinkFamily::A))
        return result;
    std::optional<LangKey> message;
    const bool identified = IdentifyInstrument(link, ui, LinkFamily::A, model.Key, result.Instrument);
    if (identified && InstrumentIsModel(result.Instrument, model))
        message = Download(link, ui, model, converter, result);
    else if (!ui.CancelRequested())
        message = LangKey("msgConnectError_35");
    link.EndSession(LinkFamily::A);
    if (message)
        ui.Information(LangText(*message));
    return result;
}

}  // namespace veltro
