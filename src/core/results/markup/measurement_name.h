#pragma once

#include <optional>
#include <span>
#include <string>

namespace veltro {

// The name a structure-first instrument gives one of its measurements: the text of the measurement's first
// line carrying the name tag "#PN", when that line is a name line ("#P" kind "N"). Nothing when there is
// no such line or it is not a name line; the program then names the measurement itself.
std::optional<std::string> MeasurementName(std::span<const std::string> lines);

}  // namespace veltro
