// The download of the family E instruments that send their measurements as binary records: the
// installation testers (RE) and the high-voltage testers, whose records may carry a recorded graph (RG).

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/language.h"
#include "core/link/download/binary/binary_session_file.h"
#include "core/link/download/variant_download.h"
#include "core/link/identity/identification.h"
#include "core/link/identity/instrument_identity.h"

namespace veltro {
namespace {

// The instrument needs a moment after the handshake and after the count before it answers the next
// request.
constexpr Clock::Duration kSettlePause = Milliseconds(300);

// Stops the instrument's sending of records.
constexpr std::string_view kStopRecords = "MEX";

// The family E requests of a download: the record count and one record.
struct RecordRequests {
    std::string_view Request;
    std::string_view Header;
};
constexpr RecordRequests kCountRequest = {"MNU", "SNU"};
constexpr RecordRequests kInstallationRecord = {"MRE", "SRE"};
constexpr RecordRequests kHighVoltageRecord = {"MRG", "SRG"};

// The conversion of the high-voltage records shows what it cannot convert in a message box.
class SessionConversionMessages final : public ConversionMessages {
  public:
    explicit SessionConversionMessages(SessionUi& ui) : ui_(ui) {}
    void ShowMessage(std::string_view text) override { ui_.Information(text); }

  private:
    SessionUi& ui_;
};

struct RecordFetch {
    DownloadOutcome Outcome = DownloadOutcome::Complete;
    std::vector<BinaryRecord> Records;
};

class BinaryExchange {
  public:
    BinaryExchange(SerialLink& link, SessionUi& ui, SessionKind session)
        : link_(link), ui_(ui), session_(session) {}

    // One record, with the graph that follows a high-voltage record that has one; nullopt when the header,
    // the block or the graph did not come.
    std::optional<BinaryRecord> RequestRecord() {
        const RecordRequests& request =
            session_ == SessionKind::RG ? kHighVoltageRecord : kInstallationRecord;
        const std::optional<std::size_t> length =
            link_.RequestHeader(request.Request, request.Header, LinkFamily::E);
        if (!length || !link_.ReadBlock(*length))
            return std::nullopt;
        BinaryRecord record = link_.ReceiveBuffer();
        if (session_ == SessionKind::RG && GraphMarker(record)) {
            ui_.SetGaugeGrVisible(true);
            ui_.SetGaugeGr(0);
            const std::optional<std::string> graph = link_.ReadEofBlock();
            if (!graph)
                return std::nullopt;
            record.insert(record.end(), graph->begin(), graph->end());
        }
        return record;
    }

    // The records p = 0 … count - 1, and one request more, whose reply the instrument sends only to close
    // the sequence. After a failed request the record before the failed one is not trusted either.
    RecordFetch FetchRecords(int count) {
        RecordFetch fetch;
        for (int p = 0; p <= count; ++p) {
            std::optional<BinaryRecord> record = RequestRecord();
            if (!record) {
                link_.Send(kStopRecords);
                if (ui_.CancelRequested())
                    return Cancelled();
                fetch.Records.resize(static_cast<std::size_t>(std::max(p - 1, 0)));
                fetch.Outcome = DownloadOutcome::LinkBroken;
                return fetch;
            }
            if (p == count)
                break;
            fetch.Records.push_back(std::move(*record));
            ui_.SetGauge(static_cast<int>(std::lround((p + 1) * 100.0 / count)));
            if (ui_.CancelRequested()) {
                link_.Send(kStopRecords);
                return Cancelled();
            }
        }
        return fetch;
    }

  private:
    // Cancel keeps nothing of what arrived.
    static RecordFetch Cancelled() { return {DownloadOutcome::Cancelled, {}}; }

    SerialLink& link_;
    SessionUi& ui_;
    SessionKind session_;
};

// A download that ends before it read data may owe the user a message, shown once the session is over.
using MessageAfterEnd = std::optional<LangKey>;

MessageAfterEnd Download(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                         const CodePageConverter& converter, VariantDownload& result) {
    if (!link.ConnectInstrument(LinkFamily::E))
        return std::nullopt;
    link.Time().Sleep(kSettlePause);
    ui.SetGauge(0);
    ui.SetCancelVisible(true);
    ui.ShowTransferWindow(LangText("DLoadResults_35"));

    BinaryDownloadContent content;
    content.Session = model.Session;
    const bool identified = IdentifyInstrument(link, ui, LinkFamily::E, model.Key, content.Instrument);
    result.Instrument = content.Instrument;
    if (!identified)
        return ui.CancelRequested() ? MessageAfterEnd() : LangKey("msgConnectError_35");
    if (!InstrumentIsModel(content.Instrument, model))
        return LangKey("msgConnectError_35");

    const std::optional<std::size_t> count =
        link.RequestHeader(kCountRequest.Request, kCountRequest.Header, LinkFamily::E);
    if (!count) {
        // The failed request has told the user why, unless the user cancelled.
        if (ui.CancelRequested())
            result.Outcome = DownloadOutcome::Cancelled;
        return std::nullopt;
    }
    if (*count == 0) {
        result.Outcome = DownloadOutcome::NoData;
        return LangKey("msgNoDataToDownL_35");
    }
    link.Time().Sleep(kSettlePause);

    BinaryExchange exchange(link, ui, model.Session);
    RecordFetch fetch = exchange.FetchRecords(static_cast<int>(*count));
    result.Outcome = fetch.Outcome;
    if (fetch.Outcome == DownloadOutcome::Cancelled)
        return std::nullopt;
    if (fetch.Records.size() < *count)
        ui.Information(LangText("msgDLoadNotCompl_50"));
    if (fetch.Records.empty())
        return std::nullopt;

    content.Records = std::move(fetch.Records);
    SessionConversionMessages messages(ui);
    const BinaryDownloadFile file = WriteBinaryDownloadFile(content, messages, converter);
    if (file.Corrupted > 0)
        ui.Information("Found corrupted measurement data!   " + std::to_string(file.Corrupted));
    result.FileBytes = file.Bytes;
    return std::nullopt;
}

}  // namespace

VariantDownload RunBinarySession(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                                 const CodePageConverter& converter) {
    VariantDownload result;
    const MessageAfterEnd message = Download(link, ui, model, converter, result);
    ui.SetGaugeGrVisible(false);
    link.EndSession(LinkFamily::E);
    if (message)
        ui.Information(LangText(*message));
    return result;
}

}  // namespace veltro
