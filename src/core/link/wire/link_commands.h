#pragma once

#include <string_view>

#include "core/link/identity/model_table.h"

namespace veltro {

// The writes of family A instruments, each followed by its data: the clock and the calibration date as six
// hexadecimal words, the serial number, the user data and the firm data as check bytes and a text.
inline constexpr std::string_view kClockWrite = "MDT\r";
inline constexpr std::string_view kCalibrationDateWrite = "MCD\r";
inline constexpr std::string_view kSerialNumberWrite = "MWN\r";
inline constexpr std::string_view kUserDataWrite = "MWU\r";
inline constexpr std::string_view kFirmDataWrite = "MWF\r";

// The handshake request of a link family: "MRD\r" for the text instruments, "MRD" for the binary ones, the
// single byte "P" for family C.
constexpr std::string_view HandshakeRequest(LinkFamily family) {
    switch (family) {
        case LinkFamily::A:
            return "MRD\r";
        case LinkFamily::E:
            return "MRD";
        case LinkFamily::C:
            return "P";
        case LinkFamily::None:
            break;
    }
    return {};
}

// The command that ends a session; family C instruments are sent nothing.
constexpr std::string_view EndOfSessionCommand(LinkFamily family) {
    switch (family) {
        case LinkFamily::A:
            return "MEX\r";
        case LinkFamily::E:
            return "MEX";
        case LinkFamily::C:
        case LinkFamily::None:
            break;
    }
    return {};
}

}  // namespace veltro
