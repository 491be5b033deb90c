// Rebuilding a measurement item's lines, as a width change of the results table does: the result and
// limit lines are replaced, never added to, and the date and name lines stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/struct_item.h"
#include "core/results/decode/results_data.h"
#include "core/results/display/display_lines.h"
#include "support/marked_language.h"

namespace veltro {
namespace {

TEST(RebuildItemDisplayLines, ReplacesResultAndLimitLinesAndKeepsTheOthers) {
    const testing::MarkedLanguage language({"Funct_CONTVOLT"});
    TStructItemData item;
    item.ResText = {"X#PD12.03.2026  10:15:00", "X#PNBoard 1"};
    // A contact-voltage test whose lines end with the limit line "X#PL#L3Ulim: 50.0V".
    item.FPString = {"F;71;1;0;1;30.0;1.00;0.98;---;50.0;12.3;45.6;"};
    TResultsData scratch;
    RebuildItemDisplayLines(item, DisplayContext{}, scratch);
    const std::vector<std::string> once = item.ResText;
    ASSERT_EQ(std::count(once.begin(), once.end(), "X#PL#L3Ulim: 50.0V"), 1);

    RebuildItemDisplayLines(item, DisplayContext{}, scratch);
    EXPECT_EQ(item.ResText, once);
    EXPECT_EQ(item.ResText.front(), "X#PD12.03.2026  10:15:00");
    EXPECT_EQ(item.ResText[1], "X#PNBoard 1");
    EXPECT_EQ(item.ResultCount, 1);
}

}  // namespace
}  // namespace veltro
