#pragma once

#include <string>

#include "sim/simulated_instrument.h"

namespace veltro::sim {

// Keeps the session an instrument of the structure-first family serves as a transfer log, the file the
// instruments' transfer tools write and Veltro imports: the requests "MWH", "MST" and "MRA" as the block
// markers ">>MWH<<", ">>MST<<", ">>MRA<<", any other request as ">>" + the request without CR + "<<", each
// acknowledgement "+" as ">+<"; the reply lines as sent, except a "SER…" line as ">>>SER…", the
// measurement's end "-" as ">-<" and the closing head "P---" as ">P---<". Lines end with CR LF.
class TransferLogRecorder {
  public:
    // The log lines of what the instrument heard and sent in one reaction.
    std::string Record(const Reaction& reaction);

  private:
    void ReplyLine(const std::string& line, std::string& log) const;

    // A reply line not yet ended.
    std::string partial_;
    bool afterCr_ = false;
};

}  // namespace veltro::sim
