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

// The instrument settles after its identity before it is asked for data.
constexpr Clock::Duration kSettlePause = Milliseconds(500);

LinkStatus StatusOf(R1ExchangeEnd end, LinkStep step) {
    switch (end) {
        case R1ExchangeEnd::Cancelled:
            return LinkFailure(LinkReason::Cancelled, step);
        case R1ExchangeEnd::LinkBroken:
            return LinkFailure(LinkReason::LinkBroken, step);
        case R1ExchangeEnd::Complete:
            break;
    }
    return {};
}

// The count, the records and, for the models that have them, the names of the positions. The document
// exists; whatever arrived makes it, unless there is nothing stored.
LinkStatus FetchData(R1Exchange& exchange, const ModelInfo& model, R1SessionResult& result) {
    const R1CountReply count = RequestR1Count(exchange.Link, "MNU\r");
    if (!count.Count) {
        // Cancel while the count arrives is no failure to report.
        if (exchange.Ui.CancelRequested())
            return LinkFailure(LinkReason::Cancelled, LinkStep::Count);
        // The corrupt count is told at once; that the link broke off, once the session is over.
        if (count.NotANumber)
            TellLinkStatus(exchange.Ui, LinkFailure(LinkReason::DataCorrupt, LinkStep::Count));
        return LinkFailure(LinkReason::LinkBroken, LinkStep::Count);
    }
    if (*count.Count < 1)
        return LinkFailure(LinkReason::NoData, LinkStep::Count);

    R1RecordFetch records = FetchR1Records(exchange, result.Content.Instrument.TypeCode, *count.Count);
    result.Content.Records = std::move(records.Records);
    result.GivenUp = records.GivenUp;
    if (records.End != R1ExchangeEnd::Complete || !model.FetchesItemNames)
        return StatusOf(records.End, LinkStep::Records);
    // After Cancel the user wants no more exchanges, and a broken link cannot bring the names.
    R1NameFetch names = FetchR1Names(exchange);
    result.Content.Names = std::move(names.Names);
    return StatusOf(names.End, LinkStep::Names);
}

LinkStatus Download(R1Exchange& exchange, const ModelInfo& model, R1SessionResult& result) {
    SessionUi& ui = exchange.Ui;
    if (LinkStatus connected = exchange.Link.ConnectInstrument(LinkFamily::A); !connected.Ok())
        return connected;
    if (LinkStatus identified = IdentifySessionModel(exchange.Link, ui, model, result.Content.Instrument);
        !identified.Ok())
        return identified;

    result.MakesDocument = true;
    exchange.Time.Sleep(kSettlePause);
    ui.SetGauge(0);
    ui.SetCancelVisible(true);
    ui.ShowTransferWindow(LangText("DLoadResults_35"));
    return FetchData(exchange, model, result);
}

}  // namespace

R1SessionResult RunR1Session(SerialLink& link, SerialPort& port, Clock& clock, SessionUi& ui,
                             const ModelInfo& model) {
    R1SessionResult result;
    result.Content.ModelKey = std::string(model.Key);
    result.Content.FixedStructure = model.Traits.FixedStructure;
    R1Exchange exchange{link, port, clock, ui, model.ProtocolLevel};
    result.Status = Download(exchange, model, result);
    link.EndSession(LinkFamily::A);
    return result;
}

}  // namespace veltro
