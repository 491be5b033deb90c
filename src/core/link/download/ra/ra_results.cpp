// The measurements of a structure-first download: each one a head line naming its structure item, then
// its lines up to "-".

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/base/language.h"
#include "core/link/download/r1/r1_exchange.h"
#include "core/link/download/ra/ra_exchange.h"
#include "core/results/markup/measurement_name.h"
#include "core/structure/listed_items.h"
#include "core/structure/packed_records.h"

namespace veltro {
namespace {

// The head line's text after its first character closing the measurements.
constexpr std::string_view kEndOfResults = "---";
constexpr std::string_view kEndOfMeasurement = "-";

// Reads one measurement; nothing when a line did not come.
std::optional<ListedMeasurement> ReadMeasurement(SerialLink& link, std::string_view head) {
    ListedMeasurement measurement{std::string(MeasurementOwner(head)), {}};
    for (;;) {
        const ReplyLine line = link.ReadReplyLine(kReplyLineUnits);
        if (!line.Complete)
            return std::nullopt;
        if (line.Text == kEndOfMeasurement)
            return measurement;
        if (IsKeptMeasurementLine(line.Text))
            measurement.Lines.push_back(line.Text);
    }
}

void WriteMeasurement(RaExchange& exchange, const ListedMeasurement& measurement, long long id) {
    // Instruments of protocol level 3 send their result texts as "D" lines, the older ones as "X" lines.
    WriteListedMeasurement(exchange.File, measurement, id, MeasurementName(measurement.Lines),
                           exchange.ProtocolLevel == 3 ? "D" : "X", kDownloadPackedCodes);
}

// The user's Cancel, between two measurements or while one arrives (the wait for a line ends at once): what
// arrived complete is kept. Once the measurements are listed, the instrument stops on "-\r".
RaStepEnd Cancel(RaExchange& exchange, bool listing) {
    if (listing)
        exchange.Link.Send("-\r");
    exchange.Ui.Information(LangText("msgDLoadNotCompl_50"));
    return RaStepEnd::Cancelled;
}

}  // namespace

RaStepEnd FetchRaResults(RaExchange& exchange) {
    SerialLink& link = exchange.Link;
    SessionUi& ui = exchange.Ui;
    const R1CountReply count = RequestR1Count(link, "MNU\r");
    if (!count.Count) {
        if (ui.CancelRequested())
            return Cancel(exchange, false);
        if (count.NotANumber)
            ui.Information(LangText("msgDataCorrupt_35"));
        return RaStepEnd::Failed;
    }
    if (*count.Count < 1)
        return RaStepEnd::Complete;

    ui.SetStepText(LangText("DLoadResults_35"));
    // The first measurement is selected in the syntax of the instrument's protocol level.
    const std::optional<std::string> selectFirst = NumberedRequest(exchange.ProtocolLevel, "MPR", 1);
    if (!selectFirst)
        return RaStepEnd::Failed;
    link.Send(*selectFirst);
    if (!link.AwaitSer())
        return ui.CancelRequested() ? Cancel(exchange, false) : RaStepEnd::Failed;
    link.Send("MRA\r");
    for (long long received = 0;; ++received) {
        const ReplyLine head = link.ReadReplyLine(kReplyLineUnits);
        if (!head.Complete)
            return ui.CancelRequested() ? Cancel(exchange, true) : RaStepEnd::Failed;
        if (MeasurementOwner(head.Text) == kEndOfResults)
            return RaStepEnd::Complete;
        const std::optional<ListedMeasurement> measurement = ReadMeasurement(link, head.Text);
        if (!measurement)
            return ui.CancelRequested() ? Cancel(exchange, true) : RaStepEnd::Failed;
        WriteMeasurement(exchange, *measurement, kFirstMeasurementId + received);

        ui.SetGauge(static_cast<int>(std::lround(100.0 / *count.Count * static_cast<double>(received + 1))));
        if (ui.CancelRequested())
            return Cancel(exchange, true);
        link.Send("+\r");
    }
}

}  // namespace veltro
