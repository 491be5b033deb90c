#pragma once

#include <string_view>

#include "core/link/identity/model_table.h"

namespace veltro {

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
