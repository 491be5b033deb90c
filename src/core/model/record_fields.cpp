/*
 * Reads the function code of a stored result record by checking the "F;" prefix, cutting field 2
 * at its ";" and accepting it only when every character of that field is a decimal digit.
 */
#include "core/model/record_fields.h"

#include <charconv>

namespace veltro {

std::optional<int> ResultRecordFunctionCode(std::string_view record) {
    if (!record.starts_with("F;")) {
        return std::nullopt;
    }
    const std::string_view rest = record.substr(2);
    const std::size_t end = rest.find(';');
    // An empty field ("F;;") or one never ended by ";" (as in "F;51") gives no code.
    if (end == 0 || end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view field = rest.substr(0, end);
    for (const char c : field) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    int code = 0;
    const auto [last, error] = std::from_chars(field.data(), field.data() + field.size(), code);
    if (error != std::errc{} || last != field.data() + field.size()) {
        return std::nullopt;  // more digits than a function code can have
    }
    return code;
}

}  // namespace veltro
