#pragma once

#include <string_view>

namespace veltro {

// The regional editions of the instruments (the document's edition key) show some results differently.

// Line and loop limits are impedances ("Z_lim"), not prospective currents.
constexpr bool LimitIsImpedance(std::string_view edition) {
    return edition == "Alquin" || edition == "Aus" || edition == "NEWZELAND";
}

// The line test also shows the prospective currents at 0.38 %, 0.76 % and 1.15 %.
constexpr bool ShowsIscPercentLines(std::string_view edition) {
    return edition == "Pandor";
}

// The automatic RCD sequence also shows the trip times at 2 × Idn.
constexpr bool ShowsRcdTimesAtTwiceIdn(std::string_view edition) {
    return edition == "AUS" || edition == "Aus" || edition == "NEWZELAND";
}

// The earth testers' auxiliary probes are named after their terminals, "T1" and "T2", not "Rc" and "Rp".
constexpr bool ProbesNamedByTerminal(std::string_view edition) {
    return edition == "AUS" || edition == "Aus";
}

}  // namespace veltro
