#pragma once

// The fixed records of the machine tester LM947 as result records of the codes 301 to 305. Measured values
// come BCD-coded; the limit and the test settings come as code bytes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/results/binary/binary_record_reader.h"

namespace veltro {

// The value text of one BCD value (three record bytes) followed by its unit text: empty for a value that
// was not measured, "*****" or "____" and the unit for the instrument's two marks, otherwise an optional
// ">" (over range), up to four digits with the decimal point, and the unit.
std::string DecodeBcdValue(uint8_t b0, uint8_t b1, uint8_t b2);

// The result record of a measurement of `kind` 1 to 5 (codes 301 to 305) from the bytes of its record:
// byte 5 the test settings, byte 6 the limit, from byte 7 on three BCD values. The record holds six values:
// the three measured values, the limit, the test setting and a spare. nullopt for another kind or a record
// too short to hold the values. The object number, kind, date and time of the record are the download's to
// read.
std::optional<ConvertedRecord> ConvertMachineTesterRecord(int kind, std::span<const uint8_t> record);

}  // namespace veltro
