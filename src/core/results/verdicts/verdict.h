#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veltro {

// The instrument's own verdict of one result, read from the record's status
// field.
enum class Verdict : uint8_t { None = 0, Passed, Failed, Failed2, NotEvaluated, Blank, High, Low };

// How a function's stored status digit maps to a verdict.
enum class StatusMapping { A, B, C };

// The mapping of a function code: A for 40 to 43, 51 to 81, 201 and 202; B for
// 204, 206 and 207; C for 1 to 39 and 101 to 127.
std::optional<StatusMapping> StatusMappingOf(int code);
// The verdict of a status text under a mapping; nullopt for a value the
// mapping does not know (the record is then of an unknown function). "4"
// (high) and "5" (low) belong to codes 80 and 81 only.
std::optional<Verdict> MapStatus(StatusMapping mapping, std::string_view status, int code);
// The markup shown right-aligned at the end of a function's heading line.
std::string StatusMarkup(Verdict verdict);
// A stable English word for the verdict ("passed", "failed2" …).
std::string_view VerdictWord(Verdict verdict);

}  // namespace veltro
