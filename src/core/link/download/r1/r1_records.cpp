#include "core/link/download/r1/r1_records.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/base/language.h"
#include "core/link/wire/link_numbers.h"
#include "core/link/wire/link_status.h"
#include "core/results/display/function_names.h"

namespace veltro {
namespace {

// A record is the location line, the result text line and one result record, unless its "V" and "A"
// lines announce more.
constexpr int kRecordLines = 3;
// The sixth unusable reply (or the sixth checksum mismatch) gives the record up.
constexpr int kRepliesGivingUp = 6;
constexpr int kTimeOutsBreakingTheLink = 3;
// The instrument needs a moment after its port was reopened, and before it is spoken to again.
constexpr Clock::Duration kReopenPause = Milliseconds(500);

// The line kinds an instrument sends for a record; "SER2" is its refusal of the request.
constexpr std::string_view kRecordLinePrefixes[] = {"P;", "P2", "P3", "X;", "X#", "D;", "V;", "F;", "A;"};

bool IsUsable(std::string_view line) {
    if (line.starts_with("SER2"))
        return false;
    return std::ranges::any_of(kRecordLinePrefixes,
                               [line](std::string_view prefix) { return line.starts_with(prefix); });
}

// An automatic test carries several result records and is named after its sequence; a single
// measurement after its function.
std::string RecordName(std::string_view typeCode, const R1Record& record) {
    if (record.FLines.size() > 1)
        return R1AutoTestName(typeCode, record.AutoTestLine);
    if (record.FLines.empty())
        return {};
    const std::optional<int> code = ParseCount(ZeroBasedField(record.FLines.front(), 1));
    if (!code)
        return {};
    const int subFunction = ParseCount(ZeroBasedField(record.FLines.front(), 2)).value_or(kNoSubFunction);
    return FunctionName(*code, subFunction, FunctionNaming::Download);
}

enum class Attempt { Complete, Unusable, ChecksumMismatch, TimedOut, Cancelled };

// Files a usable line by its first character; `expectedLines` grows with the lines a "V" or "A" line
// announces.
void Keep(const std::string& line, const R1Exchange& exchange, std::string_view typeCode, R1Record& record,
          int& expectedLines) {
    const bool semicolonSyntax = exchange.ProtocolLevel >= 3;
    switch (line.front()) {
        case 'P':
            record.LocationLine = line;
            break;
        case 'X':
            if (!semicolonSyntax)
                record.ResultTextLine = line;
            break;
        case 'D':
            if (semicolonSyntax)
                record.ResultTextLine = line;
            break;
        case 'V':
            // The version of the record's layout, which the result decoding follows; one more line comes.
            if (semicolonSyntax) {
                if (line.size() > 2 && line[2] >= '0' && line[2] <= '9')
                    record.ProtVer = line[2] - '0';
                ++expectedLines;
            }
            break;
        case 'A':
            // The automatic test announces how many further lines (its result records) follow.
            record.AutoTestLine = line;
            expectedLines += ParseCount(ZeroBasedField(line, 1)).value_or(0);
            break;
        case 'F':
            record.FLines.push_back(RewriteR1ResultRecord(typeCode, line) + ";");
            break;
    }
}

Attempt ReadRecord(R1Exchange& exchange, std::string_view typeCode, R1Record& record) {
    int expectedLines = kRecordLines;
    for (int read = 0; read < expectedLines; ++read) {
        const ReplyLine line = exchange.Link.ReadReplyLine(kR1ReplyUnits);
        if (!line.Complete)
            return exchange.Ui.CancelRequested() ? Attempt::Cancelled : Attempt::TimedOut;
        if (!IsUsable(line.Text))
            return Attempt::Unusable;
        if (!SplitCheckedLine(line.Text).ChecksumValid)
            return Attempt::ChecksumMismatch;
        Keep(line.Text, exchange, typeCode, record, expectedLines);
    }
    record.Name = RecordName(typeCode, record);
    return Attempt::Complete;
}

// One more repeat of a kind; true when it gives the record up, which starts that kind's count again.
bool GivesUp(int& repeats) {
    if (++repeats < kRepliesGivingUp)
        return false;
    repeats = 0;
    return true;
}

// A broken-off reply may leave the instrument's side of the port confused; closing and reopening it
// starts the exchange afresh.
bool ReopenPort(R1Exchange& exchange) {
    exchange.Port.Close();
    exchange.Time.Sleep(kReopenPause);
    std::string reason;
    const bool reopened = exchange.Port.Open(reason);
    exchange.Time.Sleep(kReopenPause);
    return reopened;
}

R1ExchangeEnd Cancel(R1Exchange& exchange) {
    exchange.Link.Send("-\r");
    exchange.Ui.Information(LangText("msgDLoadNotCompl_50"));
    return R1ExchangeEnd::Cancelled;
}

// The loop itself; ends with how it ended, the records and the count of those given up filled in.
R1ExchangeEnd FetchInto(R1Exchange& exchange, std::string_view typeCode, int count, R1RecordFetch& fetch) {
    int unusableReplies = 0;
    int checksumMismatches = 0;
    int timeOuts = 0;
    int number = 1;
    while (number <= count) {
        exchange.Port.PurgeInputOutput();
        exchange.Link.Send(NumberedRequest(exchange.ProtocolLevel, "MR1", number).value());
        R1Record record;
        bool givenUp = false;
        switch (ReadRecord(exchange, typeCode, record)) {
            case Attempt::Complete:
                fetch.Records.push_back(std::move(record));
                timeOuts = 0;
                break;
            case Attempt::Unusable:
                givenUp = GivesUp(unusableReplies);
                if (!givenUp)
                    continue;
                break;
            case Attempt::ChecksumMismatch:
                givenUp = GivesUp(checksumMismatches);
                if (!givenUp)
                    continue;
                break;
            case Attempt::TimedOut:
                if (++timeOuts == kTimeOutsBreakingTheLink || !ReopenPort(exchange))
                    return R1ExchangeEnd::LinkBroken;
                continue;
            case Attempt::Cancelled:
                return Cancel(exchange);
        }
        if (givenUp)
            ++fetch.GivenUp;
        exchange.Ui.SetGauge(static_cast<int>(std::lround(100.0 / count * number)));
        if (exchange.Ui.CancelRequested())
            return Cancel(exchange);
        ++number;
    }
    return R1ExchangeEnd::Complete;
}

}  // namespace

R1RecordFetch FetchR1Records(R1Exchange& exchange, std::string_view typeCode, int count) {
    R1RecordFetch fetch;
    fetch.End = FetchInto(exchange, typeCode, count, fetch);
    if (fetch.GivenUp > 0) {
        // A record that came without its position cannot be placed in the structure.
        std::erase_if(fetch.Records, [](const R1Record& record) { return record.LocationLine.empty(); });
        exchange.Ui.Information(
            TextWithValue(LangText("msgCorruptedRecords_35"), std::to_string(fetch.GivenUp)));
    }
    return fetch;
}

}  // namespace veltro
