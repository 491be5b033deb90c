/*
 * Turns the section "Language" of a language file into texts by lower-case key and keeps one
 * language active for the whole run. Lookups use only the map, and the numbered table is filled
 * from that map once. Until SetActiveLanguage runs, the active language is named ENGLISH with no
 * texts, so LangText gives "**" and NumberedText an empty string.
 */
#include "core/base/language.h"

#include <utility>

namespace veltro {
namespace {

constexpr std::string_view kLanguageSection = "Language";
constexpr char kLineBreakMark = '\xA7';

struct ActiveLanguage {
    std::string Name{kEnglishSection};
    LanguageTexts Texts;
};

// Key names compare without regard to case, as in the file.
std::string LowerCase(std::string_view text) {
    // Only ASCII letters change; bytes of 0x80 and above stay as they are, so such keys must match
    // byte for byte.
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

ActiveLanguage& Active() {
    static ActiveLanguage active;
    return active;
}

}  // namespace

std::string ApplyLineBreakMarks(std::string bytes) {
    // Stopping one byte before the end keeps a mark in the last position unchanged, and for an
    // empty text the loop never runs.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == kLineBreakMark)
            bytes[i] = '\n';
    }
    return bytes;
}

LanguageTexts::LanguageTexts(IniFile file, std::shared_ptr<const CodePageConverter> converter) {
    for (const auto& [key, value] : file.Entries(kLanguageSection)) {
        std::string bytes = ApplyLineBreakMarks(value);
        // Marks are replaced on the file's own bytes before decoding, and try_emplace keeps the
        // first value of a repeated key.
        texts_.try_emplace(LowerCase(key), converter ? converter->ToUtf8(bytes) : std::move(bytes));
    }
    // Each row is "text" plus n looked up like any other key, so a row missing from the file holds
    // "**", not an empty string.
    for (int n = 0; n < kNumberedTextCount; ++n)
        numbered_[n] = Text("text" + std::to_string(n));
}

std::string LanguageTexts::Text(std::string_view key) const {
    const auto found = texts_.find(LowerCase(key));
    return found == texts_.end() ? std::string("**") : found->second;
}

const std::string& LanguageTexts::NumberedText(int number) const {
    static const std::string empty;
    return (number >= 0 && number < kNumberedTextCount) ? numbered_[number] : empty;
}

void SetActiveLanguage(std::string sectionName, LanguageTexts texts) {
    Active().Name = std::move(sectionName);
    Active().Texts = std::move(texts);
}

const std::string& ActiveLanguageName() {
    return Active().Name;
}

std::string LangText(std::string_view key) {
    return Active().Texts.Text(key);
}

const std::string& NumberedText(int number) {
    return Active().Texts.NumberedText(number);
}

std::string QuestionAboutName(std::string_view languageName, std::string_view question,
                              std::string_view name) {
    std::string result;
    if (languageName == kGermanSection) {
        result.append(name).append("  ").append(question);
    } else {
        result.append(question).append("  ").append(name);
    }
    return result + " ?";
}

}  // namespace veltro
