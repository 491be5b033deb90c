#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "core/base/ini_file.h"
#include "core/base/language.h"

namespace veltro::testing {

// A language whose texts show which key they came from: every listed key has the text "<key>" and every
// numbered text n the text "Tn". Active while the object lives; the empty language afterwards.
class MarkedLanguage {
  public:
    // `texts`: keys with a text of their own, for texts with a value put in ("%1").
    explicit MarkedLanguage(std::initializer_list<const char*> keys = {},
                            std::initializer_list<std::pair<const char*, const char*>> texts = {}) {
        std::string ini = "[Language]\n";
        for (int n = 0; n < LanguageTexts::kNumberedTextCount; ++n)
            ini += "text" + std::to_string(n) + "=T" + std::to_string(n) + "\n";
        for (const char* key : keys)
            ini += std::string(key) + "=<" + key + ">\n";
        for (const auto& [key, text] : texts)
            ini += std::string(key) + "=" + text + "\n";
        SetActiveLanguage(std::string(kEnglishSection), LanguageTexts(IniFile::Parse(ini), nullptr));
    }
    ~MarkedLanguage() { SetActiveLanguage(std::string(kEnglishSection), LanguageTexts()); }
    MarkedLanguage(const MarkedLanguage&) = delete;
    MarkedLanguage& operator=(const MarkedLanguage&) = delete;
};

}  // namespace veltro::testing
