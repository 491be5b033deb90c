#include "core/link/identity/identification.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/base/language.h"
#include "core/link/identity/instrument_identity.h"
#include "core/link/identity/session_kinds.h"

namespace veltro {
namespace {

// Automatic identification knows one model beyond the menu.
const ModelInfo* IdentifiedModel(LinkFamily family, std::string_view name) {
    if (const ModelInfo* model = ModelFoundAutomatically(std::span(&KA77Model(), 1), family, name))
        return model;
    return ModelFoundAutomatically(ModelTable(), family, name);
}

// The search alternates the two handshakes, each answered within one reply window.
constexpr Clock::Duration kSearchLimit = LinkUnits(5);
constexpr Clock::Duration kReplyWindow = LinkUnits(1);
constexpr std::size_t kBinaryReplySize = 5;

// Busy notices ("%") hold the reply window open, but never past the whole search; Cancel ends the wait.
bool TextHandshakeAnswered(Clock& clock, SessionUi& ui, SerialLink& link, Clock::Duration searchStart) {
    Clock::Duration windowStart = clock.Now();
    while (clock.Now() - windowStart < kReplyWindow && clock.Now() - searchStart < kSearchLimit) {
        const ReplyLine line = link.ReadReplyLine(kReplyLineUnits);
        if (!line.Complete)
            return false;
        if (line.Text.starts_with('%')) {
            if (ui.CancelRequested())
                return false;
            windowStart = clock.Now();
            continue;
        }
        if (line.Text.size() > 2 && line.Text.starts_with("SER"))
            return true;
    }
    return false;
}

bool BinaryHandshakeAnswered(SerialPort& port, Clock& clock, SessionUi& ui) {
    const Clock::Duration windowStart = clock.Now();
    while (clock.Now() - windowStart < kReplyWindow && !ui.CancelRequested()) {
        if (port.BufferedCount() >= kBinaryReplySize) {
            const std::vector<uint8_t> reply = port.ReadAll();
            if (std::string_view(reinterpret_cast<const char*>(reply.data()), reply.size())
                    .starts_with("SER"))
                return true;
        }
        ui.ProcessMessages();
    }
    return false;
}

// The family of the instrument that answered a handshake; `None` when none did or the user cancelled.
LinkFamily SearchInstrument(SerialPort& port, Clock& clock, SessionUi& ui, SerialLink& link) {
    const Clock::Duration start = clock.Now();
    while (clock.Now() - start < kSearchLimit) {
        port.PurgeInputOutput();
        link.Send("MRD\r");
        if (TextHandshakeAnswered(clock, ui, link, start))
            return LinkFamily::A;
        if (!ui.CancelRequested()) {
            port.PurgeInputOutput();
            link.Send("MRD");
            if (BinaryHandshakeAnswered(port, clock, ui))
                return LinkFamily::E;
        }
        if (ui.CancelRequested()) {
            ui.CloseTransferWindow();
            return LinkFamily::None;
        }
    }
    return LinkFamily::None;
}

}  // namespace

bool InstrumentIsModel(const TInstrumentData& data, const ModelInfo& model) {
    const SessionKindInfo* kind = FindSessionKind(model.Session);
    if (kind == nullptr || kind->Run == nullptr)
        return false;
    const std::span<const std::string_view> codes = kind->AcceptedTypeCodes;
    if (!codes.empty() && std::ranges::find(codes, data.TypeCode) == codes.end())
        return false;
    // A model that lists no names has none to check: the machine tester's identity carries none.
    return model.ReportedNames.empty() || ReportsName(model, data.Model);
}

LinkStatus IdentifySessionModel(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                                TInstrumentData& data) {
    const LinkStatus identity = IdentifyInstrument(link, ui, LinkFamilyOf(model), model.Key, data);
    if (identity.Cancelled())
        return identity;
    if (!identity.Ok()) {
        // A header or block that did not come is told now; that the instrument is not connected, once the
        // session is over.
        if (identity.Reason == LinkReason::CommunicationFailure)
            TellLinkStatus(ui, identity);
        return LinkFailure(LinkReason::NoConnection, LinkStep::Identify);
    }
    if (!InstrumentIsModel(data, model))
        return LinkFailure(LinkReason::WrongInstrument, LinkStep::Identify);
    return {};
}

const ModelInfo* ModelReportingName(std::span<const ModelInfo> table, LinkFamily family,
                                    std::string_view name) {
    for (const ModelInfo& model : table) {
        if (LinkFamilyOf(model) == family && ReportsName(model, name))
            return &model;
    }
    return nullptr;
}

const ModelInfo* ModelFoundAutomatically(std::span<const ModelInfo> table, LinkFamily family,
                                         std::string_view name) {
    const ModelInfo* model = ModelReportingName(table, family, name);
    if (model == nullptr ||
        std::ranges::find(model->Traits.NamesLeftToTheUser, name) != model->Traits.NamesLeftToTheUser.end())
        return nullptr;
    return model;
}

AutoIdentifyResult AutoIdentify(SerialPort& port, Clock& clock, SessionUi& ui, SerialLink& link,
                                TInstrumentData& data) {
    if (LinkStatus opened = link.OpenPortIfClosed(); !opened.Ok())
        return {std::move(opened), {}, 0, false, false};
    ui.SetWaitCursor(true);
    ui.SetGaugeVisible(false);
    ui.SetCancelVisible(true);
    ui.ShowTransferWindow(LangText("AutoIdentify_50"));
    clock.Sleep(Milliseconds(300));

    AutoIdentifyResult result;
    const LinkFamily answered = SearchInstrument(port, clock, ui, link);
    LinkStatus identity;
    if (answered == LinkFamily::A)
        identity = ReadTextIdentity(link, ui, data);
    // The model is not known yet, so the hardware version is not asked for.
    if (answered == LinkFamily::E)
        identity = ReadBinaryIdentity(link, {}, data);
    // A Cancel during the identity leaves the model as it was.
    const bool cancelled = ui.CancelRequested();
    const ModelInfo* model =
        answered == LinkFamily::None || cancelled ? nullptr : IdentifiedModel(answered, data.Model);
    if (model != nullptr) {
        const bool hasMenuEntry = FindModel(model->Key) != nullptr;
        result.Key = model->Key;
        result.ProtocolLevel = model->ProtocolLevel;
        result.CheckMenuEntry = hasMenuEntry;
        result.DisableInstrumentDataSend = hasMenuEntry;
    } else if (cancelled) {
        result.Status = LinkFailure(LinkReason::Cancelled, LinkStep::AutoFind);
    } else if (answered == LinkFamily::None) {
        result.Status = LinkFailure(LinkReason::NoConnection, LinkStep::AutoFind);
    } else if (!identity.Ok() && (identity.Reason != LinkReason::NoConnection || data.Model.empty())) {
        // The identity did not come, or not far enough to name the model.
        result.Status = identity;
    } else {
        // The name is left to the user's choice, or no model reports it.
        result.Status = LinkFailure(LinkReason::NoModelMatched, LinkStep::AutoFind, data.Model);
    }

    if (answered != LinkFamily::None) {
        link.EndSession(answered);
    } else {
        port.Close();
        ui.CloseTransferWindow();
        ui.ClearCancel();
    }
    ui.SetGaugeVisible(true);
    ui.SetWaitCursor(false);
    return result;
}

CurrentModel CurrentModelKey(std::string_view checkedKey, SerialPort& port, Clock& clock, SessionUi& ui,
                             SerialLink& link, TInstrumentData& data) {
    if (checkedKey != kAutoFindKey)
        return {std::string(checkedKey), std::nullopt};
    AutoIdentifyResult identified = AutoIdentify(port, clock, ui, link, data);
    // The identification session has just ended; the instrument is given time before the session of the
    // found model connects.
    if (!identified.Key.empty())
        clock.Sleep(Milliseconds(1000));
    std::string key = identified.Key;
    return {std::move(key), std::move(identified)};
}

}  // namespace veltro
