/*
 * Copies one identity line into the TInstrumentData member that its three-character prefix selects
 * through the table's member pointers.
 */
#include "core/model/identity_lines.h"

#include <algorithm>

namespace veltro {
namespace {

std::string MultiLineValue(std::string_view value) {
    std::string text;
    for (const char c : value) {
        if (static_cast<unsigned char>(c) < 30)
            continue;
        text += c == '_' ? '\r' : c;
    }
    return text;
}

}  // namespace

void StoreIdentityLine(std::string_view line, TInstrumentData& data, std::span<const IdentityLine> lines) {
    // A line shorter than three characters yields itself, matches no prefix and is dropped.
    const std::string_view prefix = line.substr(0, 3);
    const auto known = std::ranges::find(lines, prefix, &IdentityLine::Prefix);
    if (known == lines.end())
        return;
    const std::string_view value = line.substr(prefix.size());
    data.*(known->Field) = known->MultiLine ? MultiLineValue(value) : std::string(value);
}

}  // namespace veltro
