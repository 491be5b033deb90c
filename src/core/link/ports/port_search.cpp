#include "core/link/ports/port_search.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/link/identity/identification.h"
#include "core/link/identity/instrument_identity.h"
#include "core/link/identity/session_kinds.h"
#include "core/link/ports/port_probe.h"
#include "core/link/wire/serial_link.h"
#include "core/model/instrument_data.h"

namespace veltro {
namespace {

// The rates of the second pass, fastest first, as baud-rate items.
constexpr int kFastestBaudIndex = static_cast<int>(kBaudRates.size()) - 1;
// Before a port is opened it is given this time; a family C instrument needs longer once it is open.
constexpr Clock::Duration kBeforeOpen = Milliseconds(200);
constexpr Clock::Duration kSettle = Milliseconds(200);
constexpr Clock::Duration kSettleFamilyC = Milliseconds(400);
// The family C instrument leaves its remote mode on this byte.
constexpr std::string_view kFamilyCRelease = "u";

// The instruments of other makers that the KT 650 row serves are labelled with their own names.
struct ReportedNameLabel {
    std::string_view Name;
    std::string_view Label;
};
constexpr ReportedNameLabel kReportedNameLabels[] = {
    {"DX 61", "Pellmar DX 61 / 63 / 64"},
    {"DX 61T", "Pellmar DX 61 / 63 / 64"},
    {"DX 63", "Pellmar DX 61 / 63 / 64"},
    {"DX 63T", "Pellmar DX 61 / 63 / 64"},
    {"DX 64", "Pellmar DX 61 / 63 / 64"},
    {"DX 70", "Solvek DX 70"},
    {"DX 70T", "Solvek DX 70"},
    {"DXP", "Gastor - DXP"},
    {"DXP-T", "Gastor - DXP"},
};

std::string LabelOf(const ModelInfo& model, std::string_view reportedName) {
    const auto named = std::ranges::find(kReportedNameLabels, reportedName, &ReportedNameLabel::Name);
    return named != std::end(kReportedNameLabels) ? std::string(named->Label) : ModelLabel(model.Key);
}

// One port at one rate, made for a try and closed (by its destruction) after it.
struct PortTry {
    std::unique_ptr<SerialPort> Port;
    std::optional<SerialLink> Link;
};

class Search {
  public:
    Search(const SerialPortFactory& makePort, Clock& clock, SessionUi& ui, PortSearchProgress& progress)
        : makePort_(makePort), clock_(clock), ui_(ui), progress_(progress) {}

    enum class Outcome { Answered, Nothing, Cancelled };

    // The selection, for each family: opened, given time, probed once.
    Outcome FirstPass(const PortSearchRequest& request, const std::vector<LinkFamily>& families) {
        if (std::ranges::find(request.Ports, request.Port) == request.Ports.end())
            return Outcome::Nothing;
        for (const LinkFamily family : families) {
            Select(request.Port, request.BaudIndex);
            if (CancellableWait(clock_, ui_, kBeforeOpen))
                return Outcome::Cancelled;
            if (!Open())
                continue;
            if (CancellableWait(clock_, ui_, SettleTime(family)))
                return Outcome::Cancelled;
            if (const Outcome outcome = Probe(family); outcome != Outcome::Nothing)
                return outcome;
        }
        return Outcome::Nothing;
    }

    // Every port in list order, each at every rate from the fastest down. A port that cannot be opened at
    // all is passed over before any rate is tried.
    Outcome SecondPass(const PortSearchRequest& request, const std::vector<LinkFamily>& families) {
        for (const LinkFamily family : families) {
            for (const std::string& name : request.Ports) {
                Select(name, 0);
                if (CancellableWait(clock_, ui_, kBeforeOpen))
                    return Outcome::Cancelled;
                if (!Open())
                    continue;
                for (int index = kFastestBaudIndex; index >= 0; --index) {
                    Select(name, index);
                    if (CancellableWait(clock_, ui_, SettleTime(family)))
                        return Outcome::Cancelled;
                    if (!Open())
                        continue;
                    if (const Outcome outcome = Probe(family); outcome != Outcome::Nothing)
                        return outcome;
                }
            }
        }
        return Outcome::Nothing;
    }

    // Identifies the instrument that answered and ends its session. A family C instrument is only released
    // from its remote mode: its model stays as it was.
    void Identify(PortSearchResult& result) {
        SerialLink& link = *try_.Link;
        if (family_ == LinkFamily::C) {
            link.Send(kFamilyCRelease);
        } else {
            TInstrumentData data;
            // The model is not known yet, so a family E instrument is not asked for its hardware version.
            const LinkStatus identity = family_ == LinkFamily::A ? ReadTextIdentity(link, ui_, data)
                                                                 : ReadBinaryIdentity(link, {}, data);
            const ModelInfo* model =
                identity.Ok() ? ModelReportingName(ModelTable(), family_, data.Model) : nullptr;
            if (model != nullptr) {
                result.ModelKey = model->Key;
                result.ProtocolLevel = model->ProtocolLevel;
                result.Label = LabelOf(*model, data.Model);
            }
        }
        link.EndSession(family_);
    }

    // Closes the port of the last try, which Cancel may have left open.
    void Close() {
        if (try_.Port && try_.Port->IsOpen())
            try_.Port->Close();
    }

    LinkFamily Family() const { return family_; }
    const std::string& Port() const { return port_; }
    int BaudIndex() const { return baudIndex_; }

  private:
    // Closes the port tried before and makes the next one; the window shows which.
    void Select(const std::string& name, int baudIndex) {
        Close();
        try_.Link.reset();
        port_ = name;
        baudIndex_ = baudIndex;
        progress_.Probing(name, baudIndex);
        try_.Port = makePort_({name, BaudRateOfIndex(baudIndex)});
        try_.Link.emplace(*try_.Port, clock_, ui_, false);
    }

    bool Open() {
        std::string reason;
        return try_.Port->IsOpen() || try_.Port->Open(reason);
    }

    Outcome Probe(LinkFamily family) {
        const ProbeEnd end = ProbeFamily(*try_.Link, ui_, family);
        if (end == ProbeEnd::Answered) {
            family_ = family;
            return Outcome::Answered;
        }
        try_.Port->Close();
        return end == ProbeEnd::Cancelled ? Outcome::Cancelled : Outcome::Nothing;
    }

    static Clock::Duration SettleTime(LinkFamily family) {
        return family == LinkFamily::C ? kSettleFamilyC : kSettle;
    }

    const SerialPortFactory& makePort_;
    Clock& clock_;
    SessionUi& ui_;
    PortSearchProgress& progress_;
    PortTry try_;
    std::string port_;
    int baudIndex_ = 0;
    LinkFamily family_ = LinkFamily::None;
};

}  // namespace

std::vector<std::string> SearchablePorts(const PortChoice& choice) {
    std::vector<std::string> ports;
    for (const SerialPortName& listed : choice.Ports)
        ports.push_back(listed.Name);
    if (!choice.Port.empty() && std::ranges::find(ports, choice.Port) == ports.end())
        ports.push_back(choice.Port);
    return ports;
}

std::vector<LinkFamily> SearchFamilies(std::string_view modelKey) {
    if (modelKey == kAutoFindKey)
        return {LinkFamily::A, LinkFamily::E, LinkFamily::C};
    const ModelInfo* model = FindModel(modelKey);
    const LinkFamily family = model == nullptr ? LinkFamily::None : LinkFamilyOf(*model);
    if (family == LinkFamily::None)
        return {};
    return {family};
}

PortSearchResult SearchPort(const SerialPortFactory& makePort, Clock& clock, SessionUi& ui,
                            PortSearchProgress& progress, const PortSearchRequest& request) {
    const std::vector<LinkFamily> families = SearchFamilies(request.ModelKey);
    Search search(makePort, clock, ui, progress);
    Search::Outcome outcome = search.FirstPass(request, families);
    if (outcome == Search::Outcome::Nothing)
        outcome = search.SecondPass(request, families);

    PortSearchResult result;
    result.Cancelled = outcome == Search::Outcome::Cancelled;
    if (outcome != Search::Outcome::Answered) {
        search.Close();
        ui.ClearCancel();
        return result;
    }
    result.Found = true;
    result.Port = search.Port();
    result.BaudIndex = search.BaudIndex();
    result.Family = search.Family();
    search.Identify(result);
    return result;
}

}  // namespace veltro
