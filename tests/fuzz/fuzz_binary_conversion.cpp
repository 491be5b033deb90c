// Any bytes given to the three conversions of binary instrument records: each must return, never crash or
// read outside the record, and what it converts must be a result record in UTF-8 that the decoder takes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/results/binary/binary_high_voltage.h"
#include "core/results/binary/binary_installation.h"
#include "core/results/binary/binary_machine_tester.h"
#include "core/results/decode/result_decoder.h"

namespace {

class IgnoredMessages : public veltro::ConversionMessages {
  public:
    void ShowMessage(std::string_view) override {}
};

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    // The first byte chooses the conversion and its type code or kind; the rest is the record, which ends
    // where the fuzzer's buffer ends.
    const std::span<const uint8_t> record(data + 1, size - 1);
    static constexpr std::string_view kTypeCodes[] = {"20", "24", "25", "26", "30"};
    IgnoredMessages messages;
    std::optional<veltro::ConvertedRecord> converted;
    switch (data[0] % 3) {
        case 0:
            converted = veltro::ConvertHighVoltageRecord(record, messages);
            break;
        case 1:
            converted = veltro::ConvertInstallationRecord(record, kTypeCodes[(data[0] / 3) % 5]);
            break;
        default:
            converted = veltro::ConvertMachineTesterRecord((data[0] / 3) % 7, record);
            break;
    }
    if (!converted)
        return 0;
    const std::string_view text = converted->Record;
    if (!text.starts_with("F;") || !text.ends_with(';') || !IsUtf8(text))
        __builtin_trap();
    veltro::TResultsData decoded;
    if (!veltro::DecodeRecord(text, 1, "", decoded).IsRecord)
        __builtin_trap();
    return 0;
}
