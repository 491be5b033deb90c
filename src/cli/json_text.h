#pragma once

#include <string>
#include <string_view>

namespace veltro {
struct TInstrumentData;
}

namespace veltro::cli {

// A JSON string literal of UTF-8 text: quotes, backslashes and control
// characters escaped, everything else as it is.
std::string JsonString(std::string_view text);

// The identification of an instrument as a JSON object, by the record's field names.
std::string InstrumentJson(const TInstrumentData& instrument);

}  // namespace veltro::cli
