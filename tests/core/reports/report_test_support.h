#pragma once

#include <string_view>

#include "core/reports/report_widths.h"

namespace veltro::testing {

// A font in which every character (not every UTF-8 byte) is `unit` wide.
inline MeasureText CharacterWidths(int unit = 1) {
    return [unit](std::string_view text) {
        int characters = 0;
        for (const char byte : text) {
            if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
                ++characters;
        }
        return characters * unit;
    };
}

}  // namespace veltro::testing
