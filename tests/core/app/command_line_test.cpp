/*
 * Checks the command-line helpers: which first argument opens as a startup file, and in which
 * positions the words for factory, calibration-check and reply-debug mode take effect.
 */
#include "core/app/command_line.h"

#include <gtest/gtest.h>

namespace veltro {
namespace {

TEST(CommandLine, FirstArgumentOpensUnlessReserved) {
    using Args = std::vector<std::string>;
    const struct {
        Args arguments;
        std::optional<std::string> file;
    } cases[] = {
        {{}, std::nullopt},
        {{""}, std::nullopt},
        {{"workshopentry"}, std::nullopt},
        {{"testbays", "x.VTO"}, std::nullopt},
        {{"debug"}, std::nullopt},
        {{"Debug"}, "Debug"},  // the words compare exactly
        {{"/data/Site A.VTO", "testbays"}, "/data/Site A.VTO"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartupFileArgument(c.arguments), c.file);
}

TEST(CommandLine, ServiceModesAndReplyDiagnostics) {
    EXPECT_TRUE(IsFactoryMode({"workshopentry"}));
    EXPECT_FALSE(IsFactoryMode({"x", "workshopentry"}));
    EXPECT_TRUE(IsCalibrationCheckMode({"testbays"}));
    // The calibration-check word counts in first place, or in second place after "workshopentry",
    // but not in third place.
    EXPECT_TRUE(IsCalibrationCheckMode({"workshopentry", "testbays"}));
    EXPECT_FALSE(IsCalibrationCheckMode({"a", "b", "testbays"}));
    EXPECT_TRUE(IsReplyDebugMode({"debug"}));
    EXPECT_FALSE(IsReplyDebugMode({"x", "debug"}));
}

}  // namespace
}  // namespace veltro
