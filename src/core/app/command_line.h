#pragma once

#include <optional>
#include <string>
#include <vector>

namespace veltro {

// Words of the first command-line arguments that are not file names: the two
// service modes of the instrument data window and the reply diagnostics.
inline constexpr const char* kFactoryModeWord = "workshopentry";
inline constexpr const char* kCalibrationCheckWord = "testbays";
inline constexpr const char* kDebugWord = "debug";

// The project file to open at start-up: the first argument, unless it is empty
// or one of the reserved words (compared exactly).
std::optional<std::string> StartupFileArgument(const std::vector<std::string>& arguments);

bool IsFactoryMode(const std::vector<std::string>& arguments);
bool IsCalibrationCheckMode(const std::vector<std::string>& arguments);
bool IsReplyDebugMode(const std::vector<std::string>& arguments);

}  // namespace veltro
