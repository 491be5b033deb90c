/*
 * Implements the DecodeContext readers, which store an enumerated field only when its text passes
 * and otherwise raise the Unknown flag. ReadSetting goes through ReadEnum, which goes through
 * FieldNumber. A failing field therefore leaves the earlier setting untouched.
 */
#include "core/results/decode/decode_context.h"

#include "core/results/display/edition_variants.h"

#include <algorithm>
#include <charconv>

namespace veltro {

std::optional<int> FieldNumber(std::string_view text) {
    // Texts longer than nine digits are refused before parsing, so every accepted number fits in a
    // 32-bit int.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a leading minus, so the front check refuses any sign, including "-0". The
    // end check refuses trailing text such as "12a".
    if (error != std::errc() || end != text.data() + text.size() || text.front() == '-')
        return std::nullopt;
    return value;
}

void DecodeContext::ReadStatus(FamilySettings& family, std::string_view text) {
    const std::optional<StatusMapping> mapping = StatusMappingOf(Code);
    const std::optional<Verdict> verdict = mapping ? MapStatus(*mapping, text, Code) : std::nullopt;
    // A code without a status mapping flags just as an unknown status text does. In both cases the
    // family's status stays unchanged.
    if (!verdict) {
        Flag();
        return;
    }
    family.Status = *verdict;
}

void DecodeContext::ReadSupplySystem(FamilySettings& family, std::string_view text) {
    ReadSetting(family.SupplySystem, text, {0, 1, 2, 3, 4, 5, 255});
}

std::optional<int> DecodeContext::ReadEnum(std::string_view text, std::initializer_list<int> allowed) {
    const std::optional<int> value = FieldNumber(text);
    if (!value || std::find(allowed.begin(), allowed.end(), *value) == allowed.end()) {
        Flag();
        return std::nullopt;
    }
    return value;
}

void DecodeContext::ReadSetting(uint8_t& setting, std::string_view text, std::initializer_list<int> allowed) {
    if (const std::optional<int> value = ReadEnum(text, allowed))
        setting = static_cast<uint8_t>(*value);
}

bool DecodeContext::LimitIsImpedance() const {
    return veltro::LimitIsImpedance(EditionKey);
}

}  // namespace veltro
