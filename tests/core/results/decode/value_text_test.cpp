/*
 * Tests how a value text splits into a value and a unit. SetNamedValue keeps the leading number as
 * the value and puts a trailing prefix letter in front of the unit already set. The dash setters
 * turn not-measured marks into a single "-".
 */
#include "core/results/decode/value_text.h"

#include <gtest/gtest.h>

namespace veltro {
namespace {

TEST(NamedValue, PrefixGoesInFrontOfTheUnit) {
    const struct {
        const char* text;
        const char* value;
        const char* unit;
    } cases[] = {
        {"30m", "30", "mA"},
        {"1.25k", "1.25", "kA"},
        {">1.99G", ">1.99", "GA"},
        {"<0.01", "<0.01", "A"},
        {"16", "16", "A"},
        {"B16", "", "B16A"},  // no leading number: the whole text moves to the unit
        {"", "", "A"},
        {"#S272#S272#S272", "#S272#S272#S272", "A"},
        {"#S233x", "#S233x", "A"},
        {"- 5 ,=u", "- 5 ,=", "uA"},
    };
    for (const auto& c : cases) {
        TResultValue quantity{"", "A"};
        SetNamedValue(quantity, c.text);
        EXPECT_EQ(quantity.Value, c.value) << c.text;
        EXPECT_EQ(quantity.Unit, c.unit) << c.text;
    }
}

TEST(DashValue, NotMeasuredMarks) {
    TResultValue plain{"", "V"};
    // Both "-0.5" and "--" end as "-", while "230" is stored as given. Each call overwrites the
    // value the previous call left.
    SetDashValue(plain, "-0.5");
    EXPECT_EQ(plain.Value, "-");
    SetDashValue(plain, "230");
    EXPECT_EQ(plain.Value, "230");
    TResultValue named{"", "A"};
    SetNamedDashValue(named, "--");
    EXPECT_EQ(named.Value, "-");
    EXPECT_EQ(named.Unit, "A");
    SetNamedDashValue(named, "6m");
    EXPECT_EQ(named.Value, "6");
    EXPECT_EQ(named.Unit, "mA");
}

}  // namespace
}  // namespace veltro
