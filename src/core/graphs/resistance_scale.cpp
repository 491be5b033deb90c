#include "core/graphs/resistance_scale.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/base/general_format.h"
#include "core/graphs/graph_functions.h"

namespace veltro {
namespace {

struct ScaleStep {
    double Above, Factor;
    std::string_view Prefix;
};
// The unit of the average, largest first; the last row takes everything else.
constexpr std::array<ScaleStep, 4> kScaleSteps{
    {{1e9, 1e-9, "G"}, {1e6, 1e-6, "M"}, {1e3, 1e-3, "k"}, {0, 1, ""}}};

// The value as it reads with three significant digits.
double ThreeDigits(double value) {
    std::array<char, 64> text{};
    char* end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific, 2).ptr;
    double rounded = value;
    std::from_chars(text.data(), end, rounded);
    return rounded;
}

// The prefixes from none up to "G" are the scale steps read from the last.
std::string_view PrefixAt(std::size_t index) {
    return kScaleSteps[kScaleSteps.size() - 1 - index].Prefix;
}

std::size_t PrefixIndex(std::string_view prefix) {
    for (std::size_t i = 0; i < kScaleSteps.size(); ++i) {
        if (PrefixAt(i) == prefix)
            return i;
    }
    return 0;
}

}  // namespace

ResistanceScale ScaleOf(const TGraphData& data) {
    double sum = 0;
    std::size_t valid = 0;
    for (const TGraphPoint& point : data.Points) {
        if (!IsOverRange(data, point.Resistance)) {
            sum += point.Resistance;
            ++valid;
        }
    }
    const double average =
        valid > 0 ? sum / static_cast<double>(valid) : data.Rlo + (data.Rhi - data.Rlo) / 2;
    std::size_t step = 0;
    while (step + 1 < kScaleSteps.size() && !(average > kScaleSteps[step].Above))
        ++step;
    // A unit so large that the upper limit is 1 or less draws everything near 0: one prefix smaller. Without
    // a prefix there is no smaller unit to show, so the factor stays.
    if (step + 1 < kScaleSteps.size() && kScaleSteps[step].Factor * data.Rhi <= 1)
        ++step;
    return {kScaleSteps[step].Factor, kScaleSteps[step].Prefix};
}

double RoundHalfEven(double value) {
    // The program keeps the default rounding mode, to nearest with halves to even.
    return std::nearbyint(value);
}

std::string ResistanceText(double value, std::string_view prefix) {
    std::size_t index = PrefixIndex(prefix);
    if (value != 0 && std::isfinite(value)) {
        while (std::abs(value) < 1 && index > 0) {
            value *= 1000;
            --index;
        }
        while (std::abs(ThreeDigits(value)) >= 1000 && index + 1 < kScaleSteps.size()) {
            value /= 1000;
            ++index;
        }
    }
    return GeneralFormat(value, 3) + "  " + std::string(PrefixAt(index)) + "Ohm";
}

std::string VoltageText(double volts) {
    // Fixed notation without the locale's separators.
    const bool kilovolts = volts >= 1000;
    std::array<char, 400> text{};
    char* end = std::to_chars(text.data(), text.data() + text.size(), kilovolts ? volts / 1000 : volts,
                              std::chars_format::fixed, kilovolts ? 3 : 0)
                    .ptr;
    return std::string(text.data(), end) + (kilovolts ? "  kV" : "  V");
}

}  // namespace veltro
