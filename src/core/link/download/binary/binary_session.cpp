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
    bool Cancelled = false;
    std::vector<BinaryRecord> Records;
};

class BinaryExchange {
  public:
    BinaryExchange(SerialLink& link, SessionUi& ui, SessionKind session)
        : link_(link), ui_(ui), session_(session) {}

    // One record, with the graph that follows a high-voltage record that has one; the failure of the
    // header, the block or the graph when it did not come.
    LinkResult<BinaryRecord> RequestRecord() {
        const RecordRequests& request =
            session_ == SessionKind::RG ? kHighVoltageRecord : kInstallationRecord;
        const LinkResult<std::size_t> length =
            link_.RequestHeader(request.Request, request.Header, LinkFamily::E);
        if (!length.Ok())
            return {length.Status.In(LinkStep::Records), {}};
        if (LinkStatus block = link_.ReadBlock(length.Value); !block.Ok())
            return {block.In(LinkStep::Records), {}};
        BinaryRecord record = link_.ReceiveBuffer();
        if (session_ == SessionKind::RG && GraphMarker(record)) {
            ui_.SetGaugeGrVisible(true);
            ui_.SetGaugeGr(0);
            const LinkResult<std::string> graph = link_.ReadEofBlock();
            if (!graph.Ok())
                return {graph.Status.In(LinkStep::Records), {}};
            record.insert(record.end(), graph.Value.begin(), graph.Value.end());
        }
        return {{}, std::move(record)};
    }

    // The records p = 0 … count - 1, and one request more, whose reply the instrument sends only to close
    // the sequence. After a failed request the record before the failed one is not trusted either; the
    // failure is told at once, as the download goes on with the records before it.
    RecordFetch FetchRecords(int count) {
        RecordFetch fetch;
        for (int p = 0; p <= count; ++p) {
            LinkResult<BinaryRecord> record = RequestRecord();
            if (!record.Ok()) {
                link_.Send(kStopRecords);
                if (ui_.CancelRequested())
                    return Cancelled();
                TellLinkStatus(ui_, record.Status);
                fetch.Records.resize(static_cast<std::size_t>(std::max(p - 1, 0)));
                return fetch;
            }
            if (p == count)
                break;
            fetch.Records.push_back(std::move(record.Value));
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
    static RecordFetch Cancelled() { return {true, {}}; }

    SerialLink& link_;
    SessionUi& ui_;
    SessionKind session_;
};

LinkStatus Download(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                    const CodePageConverter& converter, VariantDownload& result) {
    if (LinkStatus connected = link.ConnectInstrument(LinkFamily::E); !connected.Ok())
        return connected;
    link.Time().Sleep(kSettlePause);
    ui.SetGauge(0);
    ui.SetCancelVisible(true);
    ui.ShowTransferWindow(LangText("DLoadResults_35"));

    BinaryDownloadContent content;
    content.Session = model.Session;
    const LinkStatus identified = IdentifySessionModel(link, ui, model, content.Instrument);
    result.Instrument = content.Instrument;
    if (!identified.Ok())
        return identified;

    const LinkResult<std::size_t> count =
        link.RequestHeader(kCountRequest.Request, kCountRequest.Header, LinkFamily::E);
    if (!count.Ok())
        return count.Status.In(LinkStep::Count);
    if (count.Value == 0)
        return LinkFailure(LinkReason::NoData, LinkStep::Count);
    link.Time().Sleep(kSettlePause);

    BinaryExchange exchange(link, ui, model.Session);
    RecordFetch fetch = exchange.FetchRecords(static_cast<int>(count.Value));
    if (fetch.Cancelled)
        return LinkFailure(LinkReason::Cancelled, LinkStep::Records);
    // Fewer records than announced: the user is told before the file is written, which may have more to
    // tell; the document holds what arrived.
    LinkStatus status;
    if (fetch.Records.size() < count.Value)
        status = TellLinkStatus(ui, LinkFailure(LinkReason::Incomplete, LinkStep::Records));
    if (fetch.Records.empty())
        return status;

    content.Records = std::move(fetch.Records);
    SessionConversionMessages messages(ui);
    const BinaryDownloadFile file = WriteBinaryDownloadFile(content, messages, converter);
    if (file.Corrupted > 0)
        ui.Information(TextWithValue(LangText("msgCorruptedData_35"), std::to_string(file.Corrupted)));
    result.FileBytes = file.Bytes;
    return status;
}

}  // namespace

VariantDownload RunBinarySession(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                                 const CodePageConverter& converter) {
    VariantDownload result;
    result.Status = Download(link, ui, model, converter, result);
    ui.SetGaugeGrVisible(false);
    link.EndSession(LinkFamily::E);
    return result;
}

}  // namespace veltro
