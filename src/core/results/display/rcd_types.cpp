#include "core/results/display/rcd_types.h"

#include <algorithm>
#include <utility>

namespace veltro {
namespace {

// The marks of the waveform classes, in the order they are tried: a B+ name
// also holds "B", and an F name also holds "Pulse".
constexpr std::pair<std::string_view, RcdWaveform> kWaveformMarks[] = {
    {"B+_", RcdWaveform::BPlus}, {"F_", RcdWaveform::F}, {"Pulse", RcdWaveform::A},
    {"AC", RcdWaveform::AC},     {"B", RcdWaveform::B},
};

}  // namespace

bool IsRcdTypeName(std::string_view name) {
    return std::find(kRcdTypeNames.begin(), kRcdTypeNames.end(), name) != kRcdTypeNames.end();
}

bool IsGeneralRcd(std::string_view name) {
    return name.find("General") != std::string_view::npos;
}

bool IsSelectiveRcd(std::string_view name) {
    return name.find("Selective") != std::string_view::npos;
}

RcdWaveform RcdWaveformOf(std::string_view name) {
    for (const auto& [mark, waveform] : kWaveformMarks) {
        if (name.find(mark) != std::string_view::npos)
            return waveform;
    }
    return RcdWaveform::Unknown;
}

}  // namespace veltro
