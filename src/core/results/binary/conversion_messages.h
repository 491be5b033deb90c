#pragma once

#include <string_view>

namespace veltro {

// Where the conversion of binary instrument records reports a record or a quantity it cannot convert. The
// download session's user interface shows each text in a message box as it comes.
class ConversionMessages {
  public:
    virtual ~ConversionMessages() = default;
    virtual void ShowMessage(std::string_view text) = 0;
};

}  // namespace veltro
