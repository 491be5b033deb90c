#pragma once

// The binary records of the high-voltage insulation testers (KT510, KT511, VL31, VL17, PD418) as result
// records of the codes 201 to 207.

#include <cstdint>
#include <optional>
#include <span>

#include "core/results/binary/binary_record_reader.h"
#include "core/results/binary/conversion_messages.h"

namespace veltro {

// Converts one record as the instrument sent it (graph data already cut off). A record whose function byte
// is unknown fails with "Function Fail"; a quantity that the code's table or unit table does not know shows
// "Quantity Fail FC:… QC:…" or "Unit Fail" and is left out, and the conversion goes on with the next
// quantity.
std::optional<ConvertedRecord> ConvertHighVoltageRecord(std::span<const uint8_t> bytes,
                                                        ConversionMessages& messages);

}  // namespace veltro
