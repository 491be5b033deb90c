/*
 * Checks GeneralFormat with a given count of significant digits: it gives the shortest fixed text,
 * but uses an E exponent for 1E-6 and 2E15 while 1E-5 stays fixed. For example, 999.7 at 3 digits
 * rounds to 1000 and prints as 1E3.
 */
#include "core/base/general_format.h"

#include <gtest/gtest.h>

namespace veltro {
namespace {

TEST(GeneralFormat, ShortestTextsWithoutLocale) {
    const struct {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {5.5, 15, "5.5"},       {20, 15, "20"},     {0.1, 15, "0.1"},      {-2.25, 15, "-2.25"},
        {1.5e-7, 15, "1.5E-7"}, {2e15, 15, "2E15"}, {123.456, 3, "123"},   {0.0123456, 3, "0.0123"},
        {999.7, 3, "1E3"},      {0, 3, "0"},        {1e-5, 15, "0.00001"}, {1e-6, 15, "1E-6"},
        {1e-4, 15, "0.0001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralFormat(c.value, c.digits), c.text) << c.value;
}

}  // namespace
}  // namespace veltro
