#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "core/link/wire/link_test_session.h"
#include "core/model/instrument_data.h"

namespace veltro::testing {

// A link session whose language also shows the keys of the identification steps.
struct IdentificationSession : LinkSession {
    MarkedLanguage identificationTexts{"msgNotAvailPort_35", "msgCommunFail_35", "msgConnectError_35",
                                       "ConnectInstr_35",    "DLoadData_35",     "AutoIdentify_50"};
};

inline std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

// A binary reply of family E: the three header letters, the block length big-endian, the block.
inline std::string BinaryReply(std::string_view header, std::string_view block) {
    return std::string(header) +
           Bytes({static_cast<int>(block.size() >> 8), static_cast<int>(block.size() & 0xFF)}) +
           std::string(block);
}

// The identity block of a family E instrument: its type code, a second byte, then the CR-separated texts.
inline std::string BinaryIdentityBlock(uint8_t typeCode, std::string_view texts) {
    return Bytes({typeCode, 0}) + std::string(texts);
}

// The fields of a record that hold a text, by name: two records with the same map are the same record.
using FilledFields = std::map<std::string, std::string>;

inline FilledFields Filled(const TInstrumentData& d) {
    const std::pair<const char*, const std::string*> fields[] = {
        {"RawIdentity", &d.RawIdentity},   {"TypeCode", &d.TypeCode},
        {"InstrName", &d.InstrName},       {"Model", &d.Model},
        {"FwVersion", &d.FwVersion},       {"HwVersion", &d.HwVersion},
        {"SerialNumber", &d.SerialNumber}, {"FirmData", &d.FirmData},
        {"UserData", &d.UserData},         {"InfoLine06", &d.InfoLine06},
        {"EditionKey", &d.EditionKey},     {"DocVersion", &d.DocVersion},
        {"CalDate", &d.CalDate},           {"StructureDepth", &d.StructureDepth}};
    FilledFields filled;
    for (const auto& [name, value] : fields) {
        if (!value->empty())
            filled[name] = *value;
    }
    return filled;
}

}  // namespace veltro::testing
