#include "core/link/download/r1/r1_session.h"

#include <optional>
#include <string_view>
#include <utility>

#include "core/base/language.h"
#include "core/link/download/r1/r1_exchange.h"
#include "core/link/download/r1/r1_names.h"
#include "core/link/download/r1/r1_records.h"
#include "core/link/identity/identification.h"
#include "core/link/identity/instrument_identity.h"

namespace veltro {
namespace {

// The instrument settles after its identity before it is asked for data; the pause after a failed
// document gives it the same time before the session ends.
constexpr Clock::Duration kSettlePause = Milliseconds(500);

// A download that ends before it read data may owe the user a message, shown once the session is over
// and the transfer window closed.
using MessageAfterEnd = std::optional<LangKey>;

void ShowLinkBroken(SessionUi& ui) {
    ui.Information(LangText("msgCommunFail_35"));
    ui.Information(LangText("msgCorectRecData_35"));
}

DownloadOutcome OutcomeOf(R1ExchangeEnd end) {
    switch (end) {
        case R1ExchangeEnd::Cancelled:
            return DownloadOutcome::Cancelled;
        case R1ExchangeEnd::LinkBroken:
            return DownloadOutcome::LinkBroken;
        case R1ExchangeEnd::Complete:
            break;
    }
    return DownloadOutcome::Complete;
}

// The count, the records and, for the models that have them, the names of the positions. The document
// exists; whatever arrived makes it, unless there is nothing stored.
void FetchData(R1Exchange& exchange, const ModelInfo& model, R1SessionResult& result) {
    const R1CountReply count = RequestR1Count(exchange.Link, "MNU\r");
    if (!count.Count) {
        // Cancel while the count arrives is no failure to report.
        if (exchange.Ui.CancelRequested()) {
            result.Outcome = DownloadOutcome::Cancelled;
            return;
        }
        if (count.NotANumber)
            exchange.Ui.Information(LangText("msgDataCorrupt_35"));
        ShowLinkBroken(exchange.Ui);
        result.Outcome = DownloadOutcome::LinkBroken;
        return;
    }
    if (*count.Count < 1) {
        exchange.Ui.Information(LangText("msgNoDataToDownL_35"));
        result.Outcome = DownloadOutcome::NoData;
        return;
    }

    R1RecordFetch records = FetchR1Records(exchange, result.Content.Instrument.TypeCode, *count.Count);
    result.Content.Records = std::move(records.Records);
    result.GivenUp = records.GivenUp;
    R1ExchangeEnd end = records.End;
    // After Cancel the user wants no more exchanges, and a broken link cannot bring the names.
    if (end == R1ExchangeEnd::Complete && model.FetchesItemNames) {
        R1NameFetch names = FetchR1Names(exchange);
        result.Content.Names = std::move(names.Names);
        end = names.End;
    }
    if (end == R1ExchangeEnd::LinkBroken)
        ShowLinkBroken(exchange.Ui);
    result.Outcome = OutcomeOf(end);
}

MessageAfterEnd Download(R1Exchange& exchange, const ModelInfo& model,
                         const std::function<bool()>& createDocument, R1SessionResult& result) {
    SessionUi& ui = exchange.Ui;
    if (!exchange.Link.ConnectInstrument(LinkFamily::A))
        return std::nullopt;
    TInstrumentData& identity = result.Content.Instrument;
    const bool identified = IdentifyInstrument(exchange.Link, ui, LinkFamily::A, model.Key, identity);
    if (!identified || !InstrumentIsModel(identity, model)) {
        if (ui.CancelRequested())
            return std::nullopt;
        return LangKey("msgConnectError_35");
    }

    exchange.Time.Sleep(kSettlePause);
    if (!createDocument()) {
        exchange.Time.Sleep(kSettlePause);
        return LangKey("msgWriteError_35");
    }
    ui.SetGauge(0);
    ui.SetCancelVisible(true);
    ui.ShowTransferWindow(LangText("DLoadResults_35"));
    FetchData(exchange, model, result);
    return std::nullopt;
}

}  // namespace

R1SessionResult RunR1Session(SerialLink& link, SerialPort& port, Clock& clock, SessionUi& ui,
                             const ModelInfo& model, const std::function<bool()>& createDocument) {
    R1SessionResult result;
    result.Content.ModelKey = std::string(model.Key);
    result.Content.FixedStructure = model.Traits.FixedStructure;
    R1Exchange exchange{link, port, clock, ui, model.ProtocolLevel};
    const MessageAfterEnd message = Download(exchange, model, createDocument, result);
    link.EndSession(LinkFamily::A);
    if (message)
        ui.Information(LangText(*message));
    return result;
}

}  // namespace veltro
