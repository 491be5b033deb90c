/*
 * Chooses the range an axis is drawn with and the tick values along it. ShownRange turns the
 * axis's stored bounds into a finite, non-empty range, and AxisTicks then spaces ticks over that
 * range by axis kind. Linear and time axes get even steps. Logarithmic axes get decades, but a
 * range of less than one decade falls back to even linear steps.
 */
#include "core/graphs/axis_scale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace veltro {
namespace {

// No axis gets more ticks than this, whatever it is asked for.
constexpr int kTickLimit = 200;

// Time steps in seconds; beyond the last, whole multiples of a day.
constexpr std::array<double, 19> kTimeSteps{1,   2,    5,    10,   15,    30,    60,    120,   300,   600,
                                            900, 1800, 3600, 7200, 10800, 21600, 43200, 86400, 172800};

// Rounds span / maxTicks up to 1, 2 or 5 times its power of ten. For example, span 37 over 10
// ticks gives rough 3.7 and decade 1, and 5 is the first multiple not below it, so the step is 5.
double LinearStep(double span, int maxTicks) {
    const double rough = span / maxTicks;
    const double decade = std::pow(10, std::floor(std::log10(rough)));
    for (double multiple : {1.0, 2.0, 5.0}) {
        if (multiple * decade >= rough)
            return multiple * decade;
    }
    return 10 * decade;
}

double TimeStep(double span, int maxTicks) {
    const double rough = span / maxTicks;
    for (double step : kTimeSteps) {
        if (step >= rough)
            return step;
    }
    // Past two days the step becomes rough rounded up to whole days, so rough 200000 s gives 3
    // days (259200 s).
    return std::ceil(rough / 86400) * 86400;
}

// Each tick is n * step from an integer n, so rounding errors do not build up. The 1e-12 slack
// keeps a maximum that lies on a multiple of the step.
std::vector<double> EvenTicks(const AxisRange& range, double step) {
    std::vector<double> ticks;
    if (!(step > 0) || !std::isfinite(step))
        return ticks;
    for (double n = std::ceil(range.Min / step);
         n * step <= range.Max * (1 + 1e-12) && ticks.size() < kTickLimit; ++n)
        ticks.push_back(n * step);
    return ticks;
}

// For the range 1 to 1e6 with maxTicks 3: first is 0, last is 6 and every = ceil(6 / 3) = 2, so
// the decades 1, 100, 1e4 and 1e6 are tried. The ratio 1e6 is above 10^2.5, so no multiples of 2
// or 5 are added.
std::vector<double> LogTicks(const AxisRange& range, int maxTicks) {
    std::vector<double> ticks;
    const double first = std::floor(std::log10(range.Min)), last = std::ceil(std::log10(range.Max));
    const double decades = last - first;
    // Over few decades shown the 2 and 5 multiples fill in; over many, only every k-th decade.
    const bool fill = std::log10(range.Max / range.Min) <= 2.5;
    const double every = std::max(1.0, std::ceil(decades / maxTicks));
    for (double d = first; d <= last && ticks.size() < kTickLimit; d += every) {
        const double decade = std::pow(10, d);
        for (double multiple : {1.0, 2.0, 5.0}) {
            const double tick = multiple * decade;
            if (tick >= range.Min * (1 - 1e-12) && tick <= range.Max * (1 + 1e-12))
                ticks.push_back(tick);
            if (!fill)
                break;
        }
    }
    return ticks;
}

}  // namespace

AxisRange ShownRange(const ChartAxis& axis, double smallestPositive) {
    AxisRange range{axis.Min, axis.Max};
    if (!std::isfinite(range.Min) || !std::isfinite(range.Max))
        range = {0, 1};
    if (axis.Kind != AxisKind::Logarithmic) {
        if (range.Max <= range.Min)
            range = {range.Min - 1, range.Min + 1};
        return range;
    }
    if (range.Min <= 0) {
        if (smallestPositive > 0)
            range.Min = std::pow(10, std::ceil(std::log10(smallestPositive)) - 1);
        else if (range.Max > 0)
            range.Min = range.Max / 1000;
        else
            range.Min = 1;
    }
    // This also catches a maximum at or below the new positive minimum. For example, Min 0 and Max
    // -5 first become Min 1, then the range 0.1 to 10.
    if (range.Max <= range.Min)
        range = {range.Min / 10, range.Min * 10};
    return range;
}

std::vector<double> AxisTicks(const AxisRange& range, AxisKind kind, int maxTicks) {
    maxTicks = std::clamp(maxTicks, 1, kTickLimit);
    const double span = range.Max - range.Min;
    if (!(span > 0) || !std::isfinite(span))
        return {};
    switch (kind) {
        case AxisKind::Logarithmic:
            if (!(range.Min > 0))
                return {};
            // Within less than a decade the decades and their multiples are too few: even steps.
            if (std::log10(range.Max / range.Min) >= 1)
                return LogTicks(range, maxTicks);
            break;
        case AxisKind::Time:
            return EvenTicks(range, TimeStep(span, maxTicks));
        case AxisKind::Linear:
            break;
    }
    return EvenTicks(range, LinearStep(span, maxTicks));
}

}  // namespace veltro
