/*
 * Keeps the active language in one process-wide object: SetActiveLanguage replaces its name and
 * texts, and the free lookup functions read from it. Texts come from the "Language" section of an
 * INI file, with the mark byte turned into a newline, and are converted to UTF-8 when a converter
 * is given.
 */
#include "core/app/language.h"

#include <utility>

namespace veltro {
namespace {

constexpr std::string_view kLanguageSection = "Language";
constexpr char kLineBreakMark = '\xA7';

struct ActiveLanguage {
    std::string Name{kEnglishSection};
    LanguageTexts Texts;
};

ActiveLanguage& Active() {
    // A function-local static is built on first use, so lookups before SetActiveLanguage see the
    // English section name and default-constructed texts.
    static ActiveLanguage active;
    return active;
}

}  // namespace

std::string ApplyLineBreakMarks(std::string bytes) {
    // The loop stops one byte before the end, so a mark as the last byte is left as it is.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == kLineBreakMark) bytes[i] = '\n';
    }
    return bytes;
}

LanguageTexts::LanguageTexts(IniFile file, std::shared_ptr<const CodePageConverter> converter)
    : file_(std::move(file)), converter_(std::move(converter)) {
    // Every numbered text is read and converted once, at construction; NumberedText then returns
    // references into this array.
    for (int n = 0; n < kNumberedTextCount; ++n) numbered_[n] = Text("text" + std::to_string(n));
}

std::string LanguageTexts::Text(std::string_view key) const {
    // A key missing from the section gives "**", which is also passed through the converter.
    std::string bytes = ApplyLineBreakMarks(file_.ValueOr(kLanguageSection, key, "**"));
    return converter_ ? converter_->ToUtf8(bytes) : bytes;
}

const std::string& LanguageTexts::NumberedText(int number) const {
    static const std::string empty;
    // A number out of range gives a reference to one shared empty string instead of failing.
    return (number >= 0 && number < kNumberedTextCount) ? numbered_[number] : empty;
}

void SetActiveLanguage(std::string sectionName, LanguageTexts texts) {
    Active().Name = std::move(sectionName);
    Active().Texts = std::move(texts);
}

const std::string& ActiveLanguageName() { return Active().Name; }

std::string LangText(std::string_view key) { return Active().Texts.Text(key); }

const std::string& NumberedText(int number) { return Active().Texts.NumberedText(number); }

std::string QuestionAboutName(std::string_view languageName, std::string_view question, std::string_view name) {
    std::string result;
    // With question Q and name N, the German section gives "N  Q ?" and every other language gives
    // "Q  N ?".
    if (languageName == kGermanSection) {
        result.append(name).append("  ").append(question);
    } else {
        result.append(question).append("  ").append(name);
    }
    return result + " ?";
}

}  // namespace veltro
