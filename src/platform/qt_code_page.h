#pragma once

#include <QByteArray>
#include <map>

#include "core/base/code_page.h"

namespace veltro {

// Code-page conversion by Qt's ICU-backed converters ("windows-1252" …).
// A code page Qt does not know falls back to Windows-1252, so a stray number
// in a file never stops the program from reading it.
class QtCodePageConverter final : public CodePageConverter {
  public:
    explicit QtCodePageConverter(int codePage = kDefaultCodePage);
    int CodePage() const override { return codePage_; }
    std::string ToUtf8(std::string_view bytes) const override;
    std::string FromUtf8(std::string_view text) const override;

  private:
    int codePage_;
    QByteArray name_;
};

// Converters by number, made once per code page and shared.
class QtCodePages final : public CodePages {
  public:
    std::shared_ptr<const CodePageConverter> ForCodePage(int codePage) const override;

  private:
    mutable std::map<int, std::shared_ptr<const CodePageConverter>> converters_;
};

}  // namespace veltro
