// The download of the machine tester (family C): the record count, the block identity, the fixed records
// one after the other, and the temporary project file they become.
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "core/base/language.h"
#include "core/link/download/rc/rc_records.h"
#include "core/link/download/variant_download.h"
#include "core/link/identity/identification.h"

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

LinkStatus Acknowledged(SerialLink& link) {
    return link.RequestHeader(kAttention, kAcknowledge, LinkFamily::C).Status;
}

LinkResult<std::size_t> RequestCount(SerialLink& link) {
    if (LinkStatus acknowledged = Acknowledged(link); !acknowledged.Ok())
        return {acknowledged.In(LinkStep::Count), 0};
    LinkResult<std::size_t> count = link.RequestHeader(kCountRequest, kCountReply, LinkFamily::C);
    count.Status = count.Status.In(LinkStep::Count);
    return count;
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
        LinkStatus exchanged = Acknowledged(link);
        if (exchanged.Ok()) {
            link.Send(fetch.Records.empty() ? kFirstRecord : kNextRecord);
            exchanged = link.ReadBlock(kRcRecordSize);
        }
        if (!exchanged.Ok()) {
            // Told at once: the download goes on with the records before it.
            if (!exchanged.Cancelled())
                TellLinkStatus(ui, exchanged);
            break;
        }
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

VariantDownload RunRcSession(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                             const CodePageConverter& converter) {
    VariantDownload download;
    download.Status = link.ConnectInstrument(LinkFamily::C);
    if (!download.Status.Ok())
        return download;

    // The count comes before the identity: the instrument has not told who it is when it fails.
    const LinkResult<std::size_t> count = RequestCount(link);
    if (!count.Ok()) {
        link.EndSession(LinkFamily::C);
        download.Status = count.Status;
        return download;
    }
    download.Status = IdentifySessionModel(link, ui, model, download.Instrument);
    if (!download.Status.Ok()) {
        link.EndSession(LinkFamily::C);
        return download;
    }

    RecordFetch fetch;
    if (count.Value > 0)
        fetch = FetchRecords(link, ui, count.Value);
    link.EndSession(LinkFamily::C);
    if (fetch.Cancelled) {
        download.Status = LinkFailure(LinkReason::Cancelled, LinkStep::Records);
        return download;
    }

    if (fetch.Records.size() < count.Value) {
        download.Status = TellLinkStatus(ui, LinkFailure(LinkReason::Incomplete, LinkStep::Records));
        if (fetch.Records.empty())
            return download;
    }
    // The last record read is not kept, also when the loop ended early: the instrument's count takes in
    // the slot its next measurement goes to, and the block read last may be that slot.
    if (!fetch.Records.empty())
        fetch.Records.pop_back();
    if (fetch.Records.empty()) {
        download.Status = LinkFailure(LinkReason::NoData, LinkStep::Records);
        return download;
    }
    download.FileBytes = WriteRcDownloadFile({download.Instrument, std::move(fetch.Records)}, converter);
    return download;
}

}  // namespace veltro
