#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/base/code_page.h"

namespace veltro {

// The code pages of benchmarks whose files are plain ASCII: bytes pass unchanged, so what is measured is
// the reading and writing, not a conversion.
class AsciiCodePage final : public CodePageConverter, public CodePages {
  public:
    int CodePage() const override { return 1252; }
    std::string ToUtf8(std::string_view bytes) const override { return std::string(bytes); }
    std::string FromUtf8(std::string_view text) const override { return std::string(text); }
    std::shared_ptr<const CodePageConverter> ForCodePage(int) const override {
        return std::make_shared<AsciiCodePage>();
    }
};

}  // namespace veltro
