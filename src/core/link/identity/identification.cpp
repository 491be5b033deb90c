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

const ModelInfo* ModelReportingName(LinkFamily family, std::string_view name) {
    for (const ModelInfo& model : ModelTable()) {
        if (model.Family == family && Reports(model, name))
            return &model;
    }
    return nullptr;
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
                                 : ModelFoundAutomatically(answered, data.Model);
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
