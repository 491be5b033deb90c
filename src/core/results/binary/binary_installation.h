#pragma once

// The binary records of the installation testers KT420, KT420H, BT12B, KT300, ZP4031, RQ724 and RQ736 as
// result records of the codes 101 to 127.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/results/binary/binary_record_reader.h"

namespace veltro {

// Converts one record as the instrument sent it. `typeCode` is the instrument's `TypeCode` ("20", "24" …),
// which decides what the function bytes 2 and 15 measure. A function byte, quantity or unit byte that the
// tables do not know, or a record that ends inside a quantity, fails the conversion; the download counts
// such records.
std::optional<ConvertedRecord> ConvertInstallationRecord(std::span<const uint8_t> bytes,
                                                         std::string_view typeCode);

}  // namespace veltro
