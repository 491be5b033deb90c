// The machine tester's records: the conversion of the measurement reads the settings, the limit and the
// BCD values; the object number, the kind, the date and the time are read here.
#include <cstdio>

#include "core/link/download/rc/rc_records.h"
#include "core/results/binary/binary_machine_tester.h"

namespace veltro {

namespace {

constexpr std::size_t kObjectByte = 0;
constexpr std::size_t kKindByte = 1;
constexpr std::size_t kDateByte = 2;
constexpr std::size_t kTimeByte = 16;
// The instrument counts the years of this century only.
constexpr int kCentury = 2000;

std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

std::optional<RcRecord> ReadRcRecord(std::span<const uint8_t> block) {
    if (block.size() < kRcRecordSize)
        return std::nullopt;
    std::optional<ConvertedRecord> result = ConvertMachineTesterRecord(block[kKindByte], block);
    if (!result)
        return std::nullopt;
    RcRecord record;
    record.ObjectNumber = block[kObjectByte];
    record.Date = TwoDigits(block[kDateByte]) + "." + TwoDigits(block[kDateByte + 1]) + "." +
                  std::to_string(kCentury + block[kDateByte + 2]);
    record.Time = TwoDigits(block[kTimeByte]) + ":" + TwoDigits(block[kTimeByte + 1]) + ":" +
                  TwoDigits(block[kTimeByte + 2]);
    record.Result = std::move(*result);
    return record;
}

}  // namespace veltro
