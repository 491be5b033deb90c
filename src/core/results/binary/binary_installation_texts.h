#pragma once

// Value texts of the installation testers' binary records that the result record stores as numbers or as
// symbols: the instrument's verdict, the supply system, the phase sequence and the RCD type with the phase
// of the test current.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace veltro {

// The status that the instrument's verdict word gives, compared byte for byte: 0 for a pass word, 1 for a
// fail word, -1 for any other word.
int PassFailStatus(std::span<const uint8_t> word);

// The number 1 to 4 of a verdict character (">" to "A") sent as a unit byte; nullopt for another byte.
std::optional<int> VerdictCharacterNumber(uint8_t unitByte);

// "1" for the phase sequence "1.2.3", "2" for "2.1.3", "0" for any other text.
std::string PhaseSequenceNumber(std::span<const uint8_t> text);

// The RCD type text of an RCD record from the test-current phase ("0°", "180°", empty for 0°) and the RCD
// type the instrument names: the symbol of phase and type, a blank or "S" for a general or selective RCD,
// and the mark of the waveform class.
std::string RcdTypeText(std::string phase, std::string_view type, int subFunction);

}  // namespace veltro
