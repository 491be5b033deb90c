// Axis ranges as drawn, and the ticks on them.
#include "core/graphs/axis_scale.h"

#include <gtest/gtest.h>

namespace veltro {
namespace {

// Each case runs ShownRange and checks the range drawn. An empty linear range such as 5..5 widens
// by one on each side to 4..6, and the reversed 5..3 also gives 4..6. A log axis that starts at 0
// begins one decade below the smallest positive value: 3 gives 1, and 10 also gives 1, not 10. The
// empty log range 10..10 spans one decade each way, 1..100.
TEST(AxisScale, ShownRanges) {
    const struct {
        const char* name;
        ChartAxis axis;
        // The smallest positive value in the data; the cases use 0 where the series has no
        // positive value, so a log axis from 0 starts at 0.1.
        double smallestPositive;
        double min, max;
    } cases[] = {
        {"linear as given", {2, 8, AxisKind::Linear}, 0, 2, 8},
        {"linear empty", {5, 5, AxisKind::Linear}, 0, 4, 6},
        {"linear reversed", {5, 3, AxisKind::Linear}, 0, 4, 6},
        {"time empty", {0, 0, AxisKind::Time}, 0, -1, 1},
        {"log as given", {0.1, 100, AxisKind::Logarithmic}, 0, 0.1, 100},
        {"log from 0: decade below the smallest value", {0, 100, AxisKind::Logarithmic}, 3, 1, 100},
        {"log from 0: below a decade value itself", {0, 100, AxisKind::Logarithmic}, 10, 1, 100},
        {"log from 0 without a value", {0, 100, AxisKind::Logarithmic}, 0, 0.1, 100},
        {"log empty", {10, 10, AxisKind::Logarithmic}, 0, 1, 100},
        {"log all 0", {0, 0, AxisKind::Logarithmic}, 0, 0.1, 10},
        {"not finite", {0, std::numeric_limits<double>::infinity(), AxisKind::Linear}, 0, 0, 1},
    };
    for (const auto& c : cases) {
        const AxisRange range = ShownRange(c.axis, c.smallestPositive);
        // Each expectation carries the case name, so a failure names the case that broke.
        EXPECT_DOUBLE_EQ(range.Min, c.min) << c.name;
        EXPECT_DOUBLE_EQ(range.Max, c.max) << c.name;
    }
}

// Linear steps keep the ticks inside the range: -3..17 with at most 5 gives a step of 5, so 0 to
// 15. Log ticks depend on the decades spanned: with few decades, 2 and 5 are added, and within one
// decade the steps are even. Over too many decades, every second decade is kept, so 1..1e8 gives
// 1, 100, 1e4, 1e6, 1e8. Time steps come in seconds, such as 15 s, 600 s and 21600 s.
TEST(AxisScale, Ticks) {
    const struct {
        const char* name;
        AxisRange range;
        AxisKind kind;
        int maxTicks;
        std::vector<double> ticks;
    } cases[] = {
        {"linear by 2", {0, 10}, AxisKind::Linear, 6, {0, 2, 4, 6, 8, 10}},
        {"linear by 5 inside the ends", {-3, 17}, AxisKind::Linear, 5, {0, 5, 10, 15}},
        {"linear by 0.1", {0.05, 0.42}, AxisKind::Linear, 5, {0.1, 0.2, 0.3, 0.4}},
        {"log, few decades: 2 and 5 added", {1, 100}, AxisKind::Logarithmic, 10, {1, 2, 5, 10, 20, 50, 100}},
        {"log, a zoomed part of few decades", {4, 250}, AxisKind::Logarithmic, 10, {5, 10, 20, 50, 100, 200}},
        {"log within a decade: even steps", {150, 520}, AxisKind::Logarithmic, 5, {200, 300, 400, 500}},
        {"log, many decades: decades only",
         {1e-3, 1e3},
         AxisKind::Logarithmic,
         10,
         {1e-3, 1e-2, 0.1, 1, 10, 100, 1e3}},
        {"log, too many decades: every second", {1, 1e8}, AxisKind::Logarithmic, 4, {1, 100, 1e4, 1e6, 1e8}},
        {"time by 15 s", {0, 60}, AxisKind::Time, 5, {0, 15, 30, 45, 60}},
        {"time by 10 min", {0, 3600}, AxisKind::Time, 6, {0, 600, 1200, 1800, 2400, 3000, 3600}},
        {"time by hours", {0, 86400}, AxisKind::Time, 5, {0, 21600, 43200, 64800, 86400}},
        {"empty range", {3, 3}, AxisKind::Linear, 5, {}},
        {"log without positive minimum", {0, 10}, AxisKind::Logarithmic, 5, {}},
    };
    for (const auto& c : cases) {
        const std::vector<double> ticks = AxisTicks(c.range, c.kind, c.maxTicks);
        // The size is asserted first, so the loop below never indexes past the shorter vector.
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.name;
        // The tolerance is relative to the expected tick, so an expected 0 must match exactly.
        for (std::size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i], c.ticks[i], 1e-9 * std::abs(c.ticks[i])) << c.name << " tick " << i;
    }
    // A range far wider than its step allows stays bounded.
    EXPECT_LE(AxisTicks({0, 1e300}, AxisKind::Linear, 100000).size(), 200u);
}

}  // namespace
}  // namespace veltro
