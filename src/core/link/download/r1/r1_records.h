#pragma once

#include <string_view>
#include <vector>

#include "core/link/download/r1/r1_download.h"
#include "core/link/download/r1/r1_exchange.h"

namespace veltro {

// The records of an R1 download as they came, and how the loop over them ended.
struct R1RecordFetch {
    R1ExchangeEnd End = R1ExchangeEnd::Complete;
    std::vector<R1Record> Records;
    // Records given up after their repeats; the records without a location line are then dropped too.
    int GivenUp = 0;
};

// Requests the records 1 to `count` one by one ("MR1") and keeps their lines. An unusable reply or a
// checksum mismatch asks for the record again; the sixth of either kind gives the record up. Both repeat
// counters run on across records and start again only when they give one up, so an instrument that keeps
// garbling its replies loses records sooner. A reply that stops coming breaks the record off: the port is
// closed and reopened and the record asked for again; three time-outs without a completed record between
// them mean the link is broken. Cancel, after a record or while one arrives, sends "-\r" and keeps the
// records received so far. `typeCode` is the instrument's, for the rewrite of its result records.
R1RecordFetch FetchR1Records(R1Exchange& exchange, std::string_view typeCode, int count);

}  // namespace veltro
