#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/base/code_page.h"
#include "core/base/ini_file.h"

namespace veltro {

// Marks a language key in tables of the code, so that the check of the
// language files finds every key the program looks up.
struct LangKey {
    constexpr explicit LangKey(const char* key) : Key(key) {}
    const char* Key;
};

// The texts of one language file: the entries of its section "Language".
class LanguageTexts {
  public:
    static constexpr int kNumberedTextCount = 601;

    LanguageTexts() = default;
    LanguageTexts(IniFile file, std::shared_ptr<const CodePageConverter> converter);

    // The text of `key`, "**" when the key is missing. Every byte 0xA7 ("§")
    // becomes a line feed, except one in the very last position.
    std::string Text(std::string_view key) const;
    // Row n of the numbered text table ("text" + n); empty outside 0 … 600.
    const std::string& NumberedText(int number) const;

  private:
    // The decoded texts by lower-case key (first entry of a key wins, as in
    // the file), so a lookup does not walk the whole file.
    std::unordered_map<std::string, std::string> texts_;
    std::array<std::string, kNumberedTextCount> numbered_;
};

// The language in use from start-up to exit. Its section name decides the one
// language-dependent word order.
void SetActiveLanguage(std::string sectionName, LanguageTexts texts);
const std::string& ActiveLanguageName();

std::string LangText(std::string_view key);
inline std::string LangText(LangKey key) {
    return LangText(std::string_view(key.Key));
}
const std::string& NumberedText(int number);

// Replaces 0xA7 by a line feed except in the last position of the text.
std::string ApplyLineBreakMarks(std::string bytes);

// The delete question names the item after the question, but German puts the
// name first: "text  name ?" versus "name  text ?".
std::string QuestionAboutName(std::string_view languageName, std::string_view question,
                              std::string_view name);

inline constexpr std::string_view kEnglishSection = "ENGLISH";
inline constexpr std::string_view kGermanSection = "DEUTSCH";

}  // namespace veltro
