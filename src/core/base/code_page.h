#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace veltro {

// Turns the bytes of a Windows ANSI code page (language files, project files,
// instrument replies) into the program's UTF-8 text and back. The conversion
// itself belongs to the platform; the core only names the code page.
class CodePageConverter {
  public:
    virtual ~CodePageConverter() = default;
    virtual int CodePage() const = 0;
    virtual std::string ToUtf8(std::string_view bytes) const = 0;
    virtual std::string FromUtf8(std::string_view text) const = 0;
};

// Converters by code page number: the number a project file names, or the
// configured one.
class CodePages {
  public:
    virtual ~CodePages() = default;
    virtual std::shared_ptr<const CodePageConverter> ForCodePage(int codePage) const = 0;
};

// The code page files are written in unless configured otherwise.
inline constexpr int kDefaultCodePage = 1252;

}  // namespace veltro
