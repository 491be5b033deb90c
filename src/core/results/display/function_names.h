#pragma once

#include <string>

namespace veltro {

// Where a function's name is used. A download names each new measurement item
// after its function; the heading line of the results table names the function
// the same way except for a few codes (68, 69, 113, 116) and names the variant
// of codes 2, 19 and 21.
enum class FunctionNaming { Download, Heading };

// Passed as the sub-function of a record whose sub-function field is empty or
// not a number (the records of a few binary instruments carry none).
inline constexpr int kNoSubFunction = -1;

// The name of a result record by its function code and sub-function code (the
// number the instrument sent in field 3), in the active language. An unknown
// pair gives an empty text.
std::string FunctionName(int code, int subFunction, FunctionNaming naming);

// The heading naming as the heading line writes it: a name that is a text code is written as "#K" and its
// three digits, a language key as its text. The text code keeps the line (and the project file that saves
// it) free of the language it was built in; the renderer, the copy and the reports show the text.
std::string FunctionHeadingMarkup(int code, int subFunction);

// Whether the function-name table has a row for the code.
bool IsKnownFunctionName(int code);

}  // namespace veltro
