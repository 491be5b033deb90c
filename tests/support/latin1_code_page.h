#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/base/code_page.h"

namespace veltro::testing {

// Latin-1 both ways: every byte is the code point of the same number. Enough
// for the Western texts of the tests (the language files' umlauts and the
// 0xA7 line-break mark) and a stand-in that keeps every byte of a file.
class Latin1CodePage final : public CodePageConverter, public CodePages {
  public:
    int CodePage() const override { return 28591; }
    std::string ToUtf8(std::string_view bytes) const override {
        std::string out;
        for (const unsigned char c : bytes) {
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else {
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        return out;
    }
    std::string FromUtf8(std::string_view text) const override {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size()) {
                out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F));
            } else {
                out += static_cast<char>(c);
            }
        }
        return out;
    }
    std::shared_ptr<const CodePageConverter> ForCodePage(int) const override {
        return std::make_shared<Latin1CodePage>();
    }
};

}  // namespace veltro::testing
