#pragma once

#include <array>
#include <string_view>

namespace veltro {

// The RCD type names the binary installation testers send as unit bytes; the
// download keeps them as the RCD type text of an RCD record.
inline constexpr std::array<std::string_view, 15> kRcdTypeNames = {
    "General",       "Selective",       "AC_General", "AC_Selective", "AC",
    "General_Pulse", "Selective_Pulse", "Pulse",      "F_Pulse",      "F_Selective_Pulse",
    "General_B",     "Selective_B",     "B",          "B+_B",         "B+_Selective_B",
};

// The waveform class of the test current an RCD type is made for: AC, pulsed
// DC (type A), type F, type B and type B+.
enum class RcdWaveform { AC, A, F, B, BPlus, Unknown };

bool IsRcdTypeName(std::string_view name);
// A name containing "General" is the general (undelayed) type.
bool IsGeneralRcd(std::string_view name);
// A name containing "Selective" is the selective (delayed) type.
bool IsSelectiveRcd(std::string_view name);
// The waveform class named by "B+_", "F_", "Pulse", "AC" or "B" in the name,
// tried in that order because "B+_B" also holds "B" and "F_Pulse" also holds
// "Pulse". A name with none of them (such as "General") is Unknown.
RcdWaveform RcdWaveformOf(std::string_view name);

}  // namespace veltro
