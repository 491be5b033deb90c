// The download of the machine tester (family C): the record count, the block identity, the fixed records
// one after the other, and the temporary project file they become.
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "core/base/language.h"
#include "core/link/download/rc/rc_records.h"
#include "core/link/download/variant_download.h"
#include "core/link/identity/instrument_identity.h"

namespace veltro {

namespace {

// Every request is preceded by "P", which the instrument acknowledges with "E".
constexpr std::string_view kAttention = "P";
constexpr std::string_view kAcknowledge = "E";
// "R" with 255 asks for the record count, answered by the byte 2 and the count.
constexpr std::string_view kCountRequest("R\xFF", 2);
constexpr std::string_view kCountReply("\x02", 1);
// "R" with 0 reads the first record, "R" with 1 the next one.
constexpr std::string_view kFirstRecord("R\x00", 2);
constexpr std::string_view kNextRecord("R\x01", 2);

// The instrument settles after the identity before the records are read, and after them before the
// session ends.
constexpr Clock::Duration kSettlePause = Milliseconds(300);

bool Acknowledged(SerialLink& link) {
    return link.RequestHeader(kAttention, kAcknowledge, LinkFamily::C).has_value();
}

std::optional<std::size_t> RequestCount(SerialLink& link) {
    if (!Acknowledged(link))
        return std::nullopt;
    return link.RequestHeader(kCountRequest, kCountReply, LinkFamily::C);
}

struct RecordFetch {
    std::vector<RcRecord> Records;
    bool Cancelled = false;
};

// Reads up to `count` records. A request that is not answered, a block that does not come whole, a block
// that does not convert or Cancel ends the loop; the records before it are kept.
RecordFetch FetchRecords(SerialLink& link, SessionUi& ui, std::size_t count) {
    RecordFetch fetch;
    link.Time().Sleep(kSettlePause);
    ui.SetGauge(0);
    ui.SetCancelVisible(true);
    ui.ShowTransferWindow(LangText("DLoadResults_35"));
    while (fetch.Records.size() < count && !ui.CancelRequested()) {
        if (!Acknowledged(link))
            break;
        link.Send(fetch.Records.empty() ? kFirstRecord : kNextRecord);
        if (!link.ReadBlock(kRcRecordSize))
            break;
        std::optional<RcRecord> record = ReadRcRecord(link.ReceiveBuffer());
        if (!record)
            break;
        fetch.Records.push_back(std::move(*record));
        ui.SetGauge(static_cast<int>(
            std::lround(100.0 * static_cast<double>(fetch.Records.size()) / static_cast<double>(count))));
        ui.ProcessMessages();
    }
    fetch.Cancelled = ui.CancelRequested();
    if (fetch.Cancelled)
        ui.CloseTransferWindow();
    else
        link.Time().Sleep(kSettlePause);
    return fetch;
}

}  // namespace

VariantDownload RunRcSession(SerialLink& link, SessionUi& ui, const ModelInfo& /*model*/,
                             const CodePageConverter& converter) {
    VariantDownload download;
    // The handshake reports its own failure.
    if (!link.ConnectInstrument(LinkFamily::C))
        return download;

    // A count that does not come is reported by the header exchange; the instrument has not told who it
    // is, so nothing is known to show.
    const std::optional<std::size_t> count = RequestCount(link);
    if (!count) {
        link.EndSession(LinkFamily::C);
        return download;
    }
    if (!IdentifyInstrument(link, ui, LinkFamily::C, {}, download.Instrument)) {
        const bool cancelled = ui.CancelRequested();
        link.EndSession(LinkFamily::C);
        if (!cancelled)
            ui.Information(LangText("msgConnectError_35"));
        return download;
    }

    RecordFetch fetch;
    if (*count > 0)
        fetch = FetchRecords(link, ui, *count);
    link.EndSession(LinkFamily::C);
    if (fetch.Cancelled) {
        download.Outcome = DownloadOutcome::Cancelled;
        return download;
    }

    const bool incomplete = fetch.Records.size() < *count;
    if (incomplete) {
        ui.Information(LangText("msgDLoadNotCompl_50"));
        if (fetch.Records.empty())
            return download;
    }
    // The last record read is not kept, also when the loop ended early: the instrument's count takes in
    // the slot its next measurement goes to, and the block read last may be that slot.
    if (!fetch.Records.empty())
        fetch.Records.pop_back();
    if (fetch.Records.empty()) {
        ui.Information(LangText("msgNoDataToDownL_35"));
        download.Outcome = DownloadOutcome::NoData;
        return download;
    }

    download.Outcome = incomplete ? DownloadOutcome::LinkBroken : DownloadOutcome::Complete;
    download.FileBytes = WriteRcDownloadFile({download.Instrument, std::move(fetch.Records)}, converter);
    return download;
}

}  // namespace veltro
