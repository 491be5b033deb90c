#include "core/link/identity/identification.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/base/language.h"
#include "core/link/identity/instrument_identity.h"

namespace veltro {
namespace {

// The type codes of the instruments that send their structure first, and of those whose records are
// requested one by one.
constexpr std::string_view kStructureFirstTypeCodes[] = {"50"};
constexpr std::string_view kRecordByRecordTypeCodes[] = {"51", "52", "53", "54", "55", "60", "61",
                                                         "62", "65", "66", "70", "72", "73", "75",
                                                         "80", "81", "82", "83", "85", "86"};

std::span<const std::string_view> AcceptedTypeCodes(SessionKind session) {
    switch (session) {
        case SessionKind::RA:
            return kStructureFirstTypeCodes;
        case SessionKind::R1:
            return kRecordByRecordTypeCodes;
        default:
            return {};
    }
}

bool Reports(const ModelInfo& model, std::string_view name) {
    return std::ranges::find(model.ReportedNames, name) != model.ReportedNames.end();
}

// The DX instruments served by the KT 650 row are not found automatically: the user chooses KT 650 for
// them, or the port search finds them.
constexpr std::string_view kNamesLeftToTheUser[] = {"DX 61", "DX 61T", "DX 63", "DX 63T", "DX 64",
                                                    "DX 70", "DX 70T", "DXP",   "DXP-T"};

const ModelInfo* ModelFoundAutomatically(LinkFamily family, std::string_view name) {
    if (std::ranges::find(kNamesLeftToTheUser, name) != std::end(kNamesLeftToTheUser))
        return nullptr;
    if (family == KA77Model().Family && Reports(KA77Model(), name))
        return &KA77Model();
    return ModelReportingName(family, name);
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

bool ReportedNameFitsModel(const TInstrumentData& data, std::string_view modelKey) {
    const ModelInfo* model = FindModel(modelKey);
    return model != nullptr && Reports(*model, data.Model);
}

bool IdentityMatchesModel(const TInstrumentData& data, std::string_view modelKey) {
    const ModelInfo* model = FindModel(modelKey);
    if (model == nullptr)
        return false;
    const std::span<const std::string_view> codes = AcceptedTypeCodes(model->Session);
    return std::ranges::find(codes, data.TypeCode) != codes.end() && ReportedNameFitsModel(data, modelKey);
}

bool IsSessionModel(const TInstrumentData& data, const ModelInfo& model) {
    switch (model.Family) {
        case LinkFamily::A: {
            const std::span<const std::string_view> codes = AcceptedTypeCodes(model.Session);
            return std::ranges::find(codes, data.TypeCode) != codes.end() && Reports(model, data.Model);
        }
        case LinkFamily::E:
            return Reports(model, data.Model);
        case LinkFamily::C:
            return model.ReportedNames.empty() || Reports(model, data.Model);
        case LinkFamily::None:
            break;
    }
    return false;
}

LinkStatus IdentifySessionModel(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                                TInstrumentData& data) {
    const LinkStatus identity = IdentifyInstrument(link, ui, model.Family, model.Key, data);
    if (identity.Cancelled())
        return identity;
    if (!identity.Ok()) {
        // A header or block that did not come is told now; that the instrument is not connected, once the
        // session is over.
        if (identity.Reason == LinkReason::CommunicationFailure)
            TellLinkStatus(ui, identity);
        return LinkFailure(LinkReason::NoConnection, LinkStep::Identify);
    }
    if (!IsSessionModel(data, model))
        return LinkFailure(LinkReason::WrongInstrument, LinkStep::Identify);
    return {};
}

const ModelInfo* ModelReportingName(LinkFamily family, std::string_view name) {
    for (const ModelInfo& model : ModelTable()) {
        if (model.Family == family && Reports(model, name))
            return &model;
    }
    return nullptr;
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
        answered == LinkFamily::None || cancelled ? nullptr : ModelFoundAutomatically(answered, data.Model);
    if (model != nullptr) {
        const bool hasMenuEntry = FindModel(model->Key) != nullptr;
        result = {{}, std::string(model->Key), model->ProtocolLevel, hasMenuEntry, hasMenuEntry};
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
