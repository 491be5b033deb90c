// The structure of a structure-first download: the items as the instrument lists them, five lines each.

#include <cmath>
#include <string>

#include "core/base/language.h"
#include "core/link/download/ra/ra_exchange.h"
#include "core/structure/listed_items.h"

namespace veltro {
namespace {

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
        ListedItem lines;
        for (int line = kListedId; line < kListedItemLines; ++line) {
            const ReplyLine reply = exchange.Link.ReadReplyLine(kReplyLineUnits);
            if (!reply.Complete)
                return exchange.Ui.CancelRequested() ? Cancel(exchange) : RaStepEnd::Failed;
            // Only the first line of an item can end the structure: a name may well begin with "SER".
            if (line == kListedId && reply.Text.starts_with("SER")) {
                const std::string_view status = std::string_view(reply.Text).substr(3);
                if (!status.empty() && status != "0")
                    exchange.Ui.Information(LangText("msgDLoadNotCompl_50"));
                return RaStepEnd::Complete;
            }
            lines[line] = reply.Text;
        }
        WriteListedItem(exchange.File, lines, position, unnumbered);

        exchange.Ui.SetGauge(static_cast<int>(std::lround(100.0 / count * (position + 1))));
        if (exchange.Ui.CancelRequested())
            return Cancel(exchange);
        exchange.Link.Send("+\r");
    }
}

}  // namespace veltro
