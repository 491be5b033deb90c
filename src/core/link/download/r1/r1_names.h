#pragma once

#include <vector>

#include "core/link/download/r1/r1_download.h"
#include "core/link/download/r1/r1_exchange.h"

namespace veltro {

// The names of the structure positions as the instrument sent them, and how their exchange ended.
struct R1NameFetch {
    R1ExchangeEnd End = R1ExchangeEnd::Complete;
    std::vector<R1NameReply> Names;
};

// Asks how many positions have names ("MNN") and requests each ("MN1"). A reply that is no name or fails
// its checksum is requested again, five times, then the name is skipped; a time-out is retried twice and
// the third breaks the link off. When the count does not come, "msgDLoadNotCompl_50" is shown and the
// positions keep their default names. Cancel sends "-\r" and keeps the names received so far.
R1NameFetch FetchR1Names(R1Exchange& exchange);

}  // namespace veltro
