// The structure of a structure-first download: the items as the instrument lists them, five lines each.

#include <array>
#include <cmath>
#include <string>

#include "core/base/language.h"
#include "core/link/download/ra/ra_exchange.h"
#include "core/link/wire/link_numbers.h"

namespace veltro {
namespace {

// Items the instrument lists without an ID are numbered from here, above every ID it gives.
constexpr long long kFirstUnnumberedId = 10000;
// The instrument's links to no item.
constexpr std::string_view kNoItem = "FFFF";
// The program's item kinds run from 1 to 42; anything else is an undefined item.
constexpr int kFirstKind = 1;
constexpr int kLastKind = 42;
constexpr int kUndefinedKind = 22;

enum ListedLine { kId, kParent, kBrother, kName, kKind, kItemLines };

long long LinkOf(std::string_view line) {
    if (line.empty() || line == kNoItem)
        return -1;
    return ParseHexLenient(line);
}

int KindOf(std::string_view line) {
    const auto kind = static_cast<int>(ParseHexLenient(line.substr(0, 2)));
    return kind >= kFirstKind && kind <= kLastKind ? kind : kUndefinedKind;
}

// The instrument stops listing when its item is not acknowledged.
RaStepEnd Cancel(RaExchange& exchange) {
    exchange.Link.Send("-\r");
    return RaStepEnd::Cancelled;
}

}  // namespace

RaStepEnd FetchRaStructure(RaExchange& exchange, int count) {
    exchange.Link.Send("MST\r");
    long long unnumbered = kFirstUnnumberedId;
    for (int position = 0;; ++position) {
        std::array<std::string, kItemLines> lines;
        for (int line = kId; line < kItemLines; ++line) {
            const ReplyLine reply = exchange.Link.ReadReplyLine(kReplyLineUnits);
            if (!reply.Complete)
                return exchange.Ui.CancelRequested() ? Cancel(exchange) : RaStepEnd::Failed;
            // Only the first line of an item can end the structure: a name may well begin with "SER".
            if (line == kId && reply.Text.starts_with("SER")) {
                const std::string_view status = std::string_view(reply.Text).substr(3);
                if (!status.empty() && status != "0")
                    exchange.Ui.Information(LangText("msgDLoadNotCompl_50"));
                return RaStepEnd::Complete;
            }
            lines[line] = reply.Text;
        }

        DownloadFileWriter& file = exchange.File;
        file.BeginItem(lines[kId].empty() ? unnumbered++ : ParseHexLenient(lines[kId]),
                       LinkOf(lines[kParent]), LinkOf(lines[kBrother]));
        file.Bytes(ItemLine::Name, lines[kName]);
        file.Number(ItemLine::Type, KindOf(lines[kKind]));
        file.EndItem(position);

        exchange.Ui.SetGauge(static_cast<int>(std::lround(100.0 / count * (position + 1))));
        if (exchange.Ui.CancelRequested())
            return Cancel(exchange);
        exchange.Link.Send("+\r");
    }
}

}  // namespace veltro
