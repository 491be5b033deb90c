/*
 * Finds the first line holding "#PN", parses it for the screen and returns its segment texts
 * joined, or nothing when that line's parsed kind is not N.
 */
#include "core/results/markup/measurement_name.h"

#include <string_view>

#include "core/results/markup/markup.h"

namespace veltro {
namespace {

constexpr std::string_view kNameTag = "#PN";

}  // namespace

std::optional<std::string> MeasurementName(std::span<const std::string> lines) {
    for (const std::string& line : lines) {
        if (line.find(kNameTag) == std::string::npos)
            continue;
        const ParsedLine parsed = ParseDisplayLine(line, MarkupTarget::Write);
        // Only the first tagged line decides. A later "#P" in it, as in "#PN#PR", leaves kind R,
        // and then there is no name.
        if (parsed.Kind != 'N')
            return std::nullopt;
        std::string name;
        for (const TResultText& segment : parsed.Segments)
            name += segment.Text;
        return name;
    }
    return std::nullopt;
}

}  // namespace veltro
