#pragma once

#include <string>

namespace veltro {

// One decoded quantity: the value text as the instrument wrote it and the unit
// text (an SI prefix letter, if any, in front of the base unit).
struct TResultValue {
    std::string Value;
    std::string Unit;
};

}  // namespace veltro
