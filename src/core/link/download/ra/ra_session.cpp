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

// How a step that did not complete ends the download. After Cancel during the structure nothing is kept,
// after Cancel during the measurements what arrived; a broken link keeps what was written.
LinkStatus EndAfterStep(RaStepEnd end, LinkStep step, bool keepsCancelled, DownloadFileWriter& file,
                        VariantDownload& result) {
    const bool cancelled = end == RaStepEnd::Cancelled;
    if (!cancelled || keepsCancelled)
        result.FileBytes = file.Take();
    return LinkFailure(cancelled ? LinkReason::Cancelled : LinkReason::LinkBroken, step);
}

// The structure and the measurements, once the instrument is known to be the right one.
LinkStatus Download(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                    const CodePageConverter& converter, VariantDownload& result) {
    const std::optional<int> count = RequestStructureCount(link);
    if (!count)
        return LinkFailure(LinkReason::DataCorrupt, LinkStep::Count);
    if (*count < 1)
        return LinkFailure(LinkReason::NoStructure, LinkStep::Count);

    ui.SetGauge(0);
    ui.SetCancelVisible(true);
    ui.ShowTransferWindow(LangText("DLoadStructure_35"));
    DownloadFileWriter file(converter, result.Instrument);
    RaExchange exchange{link, ui, model.ProtocolLevel, file};
    const RaStepEnd structure = FetchRaStructure(exchange, *count);
    if (structure != RaStepEnd::Complete)
        return EndAfterStep(structure, LinkStep::Structure, false, file, result);
    const RaStepEnd results = FetchRaResults(exchange);
    if (results != RaStepEnd::Complete)
        return EndAfterStep(results, LinkStep::Records, true, file, result);
    result.FileBytes = file.Take();
    return {};
}

}  // namespace

VariantDownload RunRaSession(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                             const CodePageConverter& converter) {
    VariantDownload result;
    result.Status = link.ConnectInstrument(LinkFamily::A);
    if (!result.Status.Ok())
        return result;
    result.Status = IdentifySessionModel(link, ui, model, result.Instrument);
    if (result.Status.Ok())
        result.Status = Download(link, ui, model, converter, result);
    link.EndSession(LinkFamily::A);
    return result;
}

}  // namespace veltro
