#pragma once

#include <string>
#include <string_view>

#include "core/base/code_page.h"

namespace veltro {

// The export text in the bytes of the converter's code page. A character the page lacks becomes "_": the
// converter's own "?" would read as the separator of list values and of the header's identity texts.
std::string EncodeExportText(std::string_view text, const CodePageConverter& converter);

}  // namespace veltro
