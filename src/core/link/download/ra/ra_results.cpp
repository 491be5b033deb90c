// The measurements of a structure-first download: each one a head line naming its structure item, then
// its lines up to "-".

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/base/language.h"
#include "core/link/download/r1/r1_exchange.h"
#include "core/structure/packed_records.h"
#include "core/link/download/ra/ra_exchange.h"
#include "core/link/wire/link_numbers.h"
#include "core/model/item_kinds.h"
#include "core/results/markup/markup.h"

namespace veltro {
namespace {

// Measurements are numbered from here, apart from the structure items' IDs.
constexpr long long kFirstMeasurementId = 5000;
// The head line's text after its first character closing the measurements.
constexpr std::string_view kEndOfResults = "---";
constexpr std::string_view kEndOfMeasurement = "-";
// The markup tag of the line that names a measurement.
constexpr std::string_view kNameTag = "#PN";

// The lines of one measurement the program keeps: result texts and result records.
bool Kept(std::string_view line) {
    return line.starts_with('X') || line.starts_with('D') || line.starts_with('F');
}

// The measurement's name as the instrument gives it: the text of its first line carrying the name tag, when
// that line is a name line.
std::optional<std::string> NameOf(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (line.find(kNameTag) == std::string::npos)
            continue;
        const ParsedLine parsed = ParseDisplayLine(line, MarkupTarget::Write);
        if (parsed.Kind != 'N')
            return std::nullopt;
        std::string name;
        for (const TResultText& segment : parsed.Segments)
            name += segment.Text;
        return name;
    }
    return std::nullopt;
}

struct Measurement {
    std::string Owner;  // the structure item's ID in hexadecimal
    std::vector<std::string> Lines;
};

// Reads one measurement; nothing when a line did not come.
std::optional<Measurement> ReadMeasurement(SerialLink& link, std::string_view head) {
    Measurement measurement{std::string(head.substr(std::min<std::size_t>(1, head.size()))), {}};
    for (;;) {
        const ReplyLine line = link.ReadReplyLine(kReplyLineUnits);
        if (!line.Complete)
            return std::nullopt;
        if (line.Text == kEndOfMeasurement)
            return measurement;
        if (Kept(line.Text))
            measurement.Lines.push_back(line.Text);
    }
}

void WriteMeasurement(RaExchange& exchange, const Measurement& measurement, long long id) {
    // Instruments of protocol level 3 send their result texts as "D" lines, the older ones as "X" lines.
    const char resultText = exchange.ProtocolLevel == 3 ? 'D' : 'X';
    DownloadFileWriter& file = exchange.File;
    file.BeginItem(id, ParseHexLenient(measurement.Owner), std::nullopt);
    if (const std::optional<std::string> name = NameOf(measurement.Lines))
        file.Bytes(ItemLine::Name, *name);
    else
        file.Text(ItemLine::Name, LangText("Result_10"));
    file.Number(ItemLine::Type, kMeasurementType);
    for (const std::string& line : measurement.Lines) {
        if (line.starts_with(resultText))
            file.Bytes(ItemLine::ResText, line);
        if (!line.starts_with('F'))
            continue;
        for (const std::string& record : SplitPackedRecord(line, kDownloadPackedCodes))
            file.Bytes(ItemLine::FPString, record);
    }
    file.EndItem(id);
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
        if (std::string_view(head.Text).substr(std::min<std::size_t>(1, head.Text.size())) == kEndOfResults)
            return RaStepEnd::Complete;
        const std::optional<Measurement> measurement = ReadMeasurement(link, head.Text);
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
