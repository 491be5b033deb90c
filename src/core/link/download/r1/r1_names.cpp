#include "core/link/download/r1/r1_names.h"

#include <string>

#include "core/base/language.h"
#include "core/link/wire/link_numbers.h"

namespace veltro {
namespace {

// The sixth bad reply to one name request skips that name.
constexpr int kBadRepliesSkipping = 6;
constexpr int kTimeOutsBreakingTheLink = 3;
// The instrument needs a pause between two names.
constexpr Clock::Duration kPauseAfterName = Milliseconds(200);

bool IsNameReply(std::string_view line) {
    return (line.starts_with("S;") || line.starts_with("S2")) && SplitCheckedLine(line).ChecksumValid;
}

void ShowIncomplete(R1Exchange& exchange) {
    exchange.Ui.Information(LangText("msgDLoadNotCompl_50"));
}

// The requests of the name `number` until a name comes or it is skipped; Cancel and a broken link end
// the whole exchange.
std::optional<R1ExchangeEnd> FetchName(R1Exchange& exchange, int number, R1NameFetch& fetch) {
    const std::string request = NumberedRequest(exchange.ProtocolLevel, "MN1", number).value();
    int badReplies = 0;
    int timeOuts = 0;
    while (true) {
        exchange.Link.Send(request);
        const ReplyLine line = exchange.Link.ReadReplyLine(kR1ReplyUnits);
        const bool isName = line.Complete && IsNameReply(line.Text);
        if (isName)
            fetch.Names.push_back(line.Text);
        if (exchange.Ui.CancelRequested()) {
            exchange.Link.Send("-\r");
            ShowIncomplete(exchange);
            return R1ExchangeEnd::Cancelled;
        }
        if (isName)
            return std::nullopt;
        if (!line.Complete) {
            if (++timeOuts == kTimeOutsBreakingTheLink)
                return R1ExchangeEnd::LinkBroken;
        } else if (++badReplies == kBadRepliesSkipping) {
            return std::nullopt;
        }
    }
}

}  // namespace

R1NameFetch FetchR1Names(R1Exchange& exchange) {
    R1NameFetch fetch;
    const R1CountReply count = RequestR1Count(exchange.Link, "MNN\r");
    if (!count.Count) {
        ShowIncomplete(exchange);
        fetch.End = exchange.Ui.CancelRequested() ? R1ExchangeEnd::Cancelled : R1ExchangeEnd::Complete;
        return fetch;
    }
    for (int number = 1; number <= *count.Count; ++number) {
        if (const std::optional<R1ExchangeEnd> end = FetchName(exchange, number, fetch)) {
            fetch.End = *end;
            return fetch;
        }
        exchange.Time.Sleep(kPauseAfterName);
    }
    return fetch;
}

}  // namespace veltro
