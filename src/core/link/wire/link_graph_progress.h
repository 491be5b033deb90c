#pragma once

#include <optional>
#include <string_view>

#include "core/link/identity/model_table.h"

namespace veltro {

// A percentage for the transfer window's bars: rounded, and kept within 0 … 100 while a count announced
// by the instrument and the fields that really arrive disagree.
int GaugePercent(double percent);

// What one received byte of a reply line asks of the line reader.
struct GraphLineStep {
    bool RestartLimit = false;   // the line's time limit starts again
    std::optional<int> GaugeGr;  // show `GaugeGr` at this percentage
    bool PauseAtFull = false;    // `GaugeGr` reached 100 % for the first time: let the user see it
    bool LineComplete = false;   // a curve of no points: the line ends here
};

// The progress of a long graph line while it arrives. Recorded curves travel as one reply line of
// ";"-separated fields, far longer than an ordinary reply: the resistance recorders send 768 fields of
// curve after 37 fields of record in records starting "F;12;5;"; the PV testers send 28, 34 or 40 fields
// of record (records "F;202;2;", "F;204;2;", "F;206;2;"), one more field, the point count and three fields
// per point. Which models these are is the model table's row of the reported name (`GraphLines`). Lines
// of other models and other records are not tracked.
class GraphLineProgress {
  public:
    explicit GraphLineProgress(std::string_view reportedName);

    // `line` is the text received so far, `c` its last byte.
    GraphLineStep OnByte(char c, std::string_view line);

  private:
    GraphLineStep OnResistanceCurveByte(char c, std::string_view line) const;
    GraphLineStep OnPvCurveByte(char c, std::string_view line);

    GraphLines curve_ = GraphLines::None;
    int fields_ = 0;
    int headerFields_ = 0;        // H; 0 while unknown
    std::size_t countStart_ = 0;  // where the point-count field begins
    double pointCount_ = 0;       // P; 0 while unknown
    bool pausedAtFull_ = false;
};

}  // namespace veltro
