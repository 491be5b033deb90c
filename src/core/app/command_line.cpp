/*
 * Classifies the start-up arguments: the first argument is either a reserved mode word or the
 * project file to open, and the calibration-check word is also accepted as the second argument.
 * Each query reads the vector on its own, so they can be asked in any order.
 */
#include "core/app/command_line.h"

namespace veltro {
namespace {
// The size check comes first, so an index past the end gives false instead of reading out of
// range.
bool ArgumentIs(const std::vector<std::string>& arguments, std::size_t index, const char* word) {
    return arguments.size() > index && arguments[index] == word;
}
}  // namespace

std::optional<std::string> StartupFileArgument(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments.front().empty())
        return std::nullopt;
    for (const char* reserved : {kFactoryModeWord, kCalibrationCheckWord, kDebugWord}) {
        if (arguments.front() == reserved)
            return std::nullopt;
    }
    return arguments.front();
}

bool IsFactoryMode(const std::vector<std::string>& arguments) {
    return ArgumentIs(arguments, 0, kFactoryModeWord);
}

bool IsCalibrationCheckMode(const std::vector<std::string>& arguments) {
    return ArgumentIs(arguments, 0, kCalibrationCheckWord) || ArgumentIs(arguments, 1, kCalibrationCheckWord);
}

bool IsReplyDebugMode(const std::vector<std::string>& arguments) {
    return ArgumentIs(arguments, 0, kDebugWord);
}

}  // namespace veltro
