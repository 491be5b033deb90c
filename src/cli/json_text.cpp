/*
 * Builds JSON text by hand for the command output: string literals escaped byte by byte, and an
 * instrument record as one flat object of string fields.
 */
#include "cli/json_text.h"

#include <cstdio>
#include <utility>

#include "core/model/instrument_data.h"

namespace veltro::cli {

// Works byte by byte. Bytes of 0x80 and above pass through unchanged, so UTF-8 sequences survive
// intact.
std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string InstrumentJson(const TInstrumentData& instrument) {
    // The keys are the record's field names in this fixed order; an empty field gives "".
    const std::pair<const char*, const std::string*> fields[] = {{"TypeCode", &instrument.TypeCode},
                                                                 {"InstrName", &instrument.InstrName},
                                                                 {"Model", &instrument.Model},
                                                                 {"FwVersion", &instrument.FwVersion},
                                                                 {"HwVersion", &instrument.HwVersion},
                                                                 {"InfoLine06", &instrument.InfoLine06},
                                                                 {"SerialNumber", &instrument.SerialNumber},
                                                                 {"FirmData", &instrument.FirmData},
                                                                 {"UserData", &instrument.UserData},
                                                                 {"DocVersion", &instrument.DocVersion},
                                                                 {"CalDate", &instrument.CalDate}};
    std::string out = "{";
    bool first = true;
    for (const auto& [name, value] : fields) {
        // The comma goes before each pair except the first, so no trailing comma is left before
        // the closing brace.
        out += std::string(first ? "" : ", ") + JsonString(name) + ": " + JsonString(*value);
        first = false;
    }
    return out + "}";
}

}  // namespace veltro::cli
