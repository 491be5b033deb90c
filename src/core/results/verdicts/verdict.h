#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/function_codes.h"

namespace veltro {

// The instrument's own verdict of one result, read from the record's status
// field.
enum class Verdict : uint8_t { None = 0, Passed, Failed, Failed2, NotEvaluated, Blank, High, Low };

// The mapping of a function code, from the table of function codes; nullopt
// for a code whose records carry no status.
std::optional<StatusMapping> StatusMappingOf(int code);
// The verdict of a status text under a mapping; nullopt for a value the
// mapping does not know (the record is then of an unknown function). "4"
// (high) and "5" (low) belong to the codes whose rules read them.
std::optional<Verdict> MapStatus(StatusMapping mapping, std::string_view status, int code);
// The markup shown right-aligned at the end of a function's heading line.
std::string StatusMarkup(Verdict verdict);
// A stable English word for the verdict ("passed", "failed2" …).
std::string_view VerdictWord(Verdict verdict);

}  // namespace veltro
