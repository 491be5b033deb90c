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
    return !kind->ChecksReportedName || ReportsName(model, data.Model);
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
    if (!link.OpenPortIfClosed())
        return {};
    ui.SetWaitCursor(true);
    ui.SetGaugeVisible(false);
    ui.SetCancelVisible(true);
    ui.ShowTransferWindow(LangText("AutoIdentify_50"));
    clock.Sleep(Milliseconds(300));

    AutoIdentifyResult result;
    const LinkFamily answered = SearchInstrument(port, clock, ui, link);
    if (answered == LinkFamily::A)
        ReadTextIdentity(link, data);
    // The model is not known yet, so the hardware version is not asked for.
    if (answered == LinkFamily::E)
        ReadBinaryIdentity(link, {}, data);
    // A Cancel during the identity leaves the model as it was.
    const ModelInfo* model = answered == LinkFamily::None || ui.CancelRequested()
                                 ? nullptr
                                 : IdentifiedModel(answered, data.Model);
    if (model != nullptr) {
        const bool hasMenuEntry = FindModel(model->Key) != nullptr;
        result = {std::string(model->Key), model->ProtocolLevel, hasMenuEntry, hasMenuEntry};
    }

    if (answered != LinkFamily::None) {
        link.EndSession(answered);
    } else {
        port.Close();
        ui.CloseTransferWindow();
        if (!ui.CancelRequested())
            ui.Information(LangText("msgConnectError_35"));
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
