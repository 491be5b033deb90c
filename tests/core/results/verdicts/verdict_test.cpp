/*
 * Checks two table-driven mappings: a code first becomes an optional StatusMapping, and only when
 * one exists is the status string mapped through it. Codes without a mapping and unrecognised
 * status strings both end as no verdict. StatusMarkup then turns each verdict into a fixed string.
 */
#include "core/results/verdicts/verdict.h"

#include <gtest/gtest.h>

namespace veltro {
namespace {

using enum Verdict;

TEST(StatusMapping, ThreeMappingsOverTheStatusDigits) {
    const struct {
        int code;
        const char* status;
        std::optional<Verdict> verdict;
    } cases[] = {
        {51, "3", Failed2},       {204, "3", Failed2},    {2, "3", None},           {51, "1", NotEvaluated},
        {204, "1", Passed},       {2, "1", Failed},       {51, "0", Passed},        {204, "0", None},
        {2, "0", Passed},         {80, "4", High},        {81, "5", Low},           {51, "4", std::nullopt},
        {2, "5", NotEvaluated},   {2, "6", Blank},        {2, "4", None},           {206, "4", std::nullopt},
        {51, "7", std::nullopt},  {51, "", std::nullopt}, {51, "00", std::nullopt}, {102, "2", Failed2},
        {301, "0", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<StatusMapping> mapping = StatusMappingOf(c.code);
        // A code with no mapping, such as 301 here, never reaches MapStatus. Mapped codes still
        // give nullopt for "", "00" or an unlisted digit like "7", so only the listed
        // one-character statuses produce a verdict.
        const std::optional<Verdict> verdict = mapping ? MapStatus(*mapping, c.status, c.code) : std::nullopt;
        // None is a real verdict and differs from nullopt: {204, "0"} must map to None, while {51,
        // "4"} must map to nothing.
        EXPECT_EQ(verdict, c.verdict) << c.code << " status " << c.status;
    }
}

TEST(StatusMarkup, VerdictsAsRightAlignedMarkup) {
    EXPECT_EQ(StatusMarkup(Passed), "#Cb#AR#K023");
    EXPECT_EQ(StatusMarkup(Failed), "#CR#AR#K020");
    EXPECT_EQ(StatusMarkup(Failed2), "#CR#AR#K024");
    EXPECT_EQ(StatusMarkup(NotEvaluated), "#Cb#AR#K000");
    // Blank keeps only the shared prefix with nothing after it, High and Low append a word, and
    // None (below) gives the empty string.
    EXPECT_EQ(StatusMarkup(Blank), "#Cb#AR");
    EXPECT_EQ(StatusMarkup(High), "#Cb#ARHIGH");
    EXPECT_EQ(StatusMarkup(Low), "#Cb#ARLOW");
    EXPECT_EQ(StatusMarkup(None), "");
}

}  // namespace
}  // namespace veltro
