/*
 * Formats times for the status panels: elapsed seconds as hours, minutes and seconds, and a
 * recording's start as date and time.
 */
#include "core/graphs/time_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace veltro {

std::string TimeText(double seconds) {
    // The cap at 9e15 keeps the cast within int64; 3725 s gives 01:02:05.
    const auto whole =
        seconds > 0 && std::isfinite(seconds) ? static_cast<int64_t>(std::min(seconds, 9e15)) : 0;
    const int64_t hours = whole / 3600;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(whole / 60 - 60 * hours), static_cast<long long>(whole % 60));
    return text;
}

std::string DateTimeText(const GraphDateTime& start) {
    char text[64];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", start.Day, start.Month, start.Year,
                  start.Hour, start.Minute, start.Second);
    return text;
}

}  // namespace veltro
