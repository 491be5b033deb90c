/*
 * Checks the language texts. LanguageTexts looks keys up case-insensitively in the [Language]
 * section and decodes them from the code page to UTF-8. It turns an inner § mark into a line break
 * and gives "**" for a missing key. SetActiveLanguage installs the texts that the free LangText
 * function reads.
 */
#include "core/base/language.h"

#include <gtest/gtest.h>

#include "support/latin1_code_page.h"

namespace veltro {
namespace {

// The Latin-1 code page from the test support decodes the byte strings below to UTF-8.
LanguageTexts Texts(std::string_view file) {
    return LanguageTexts(IniFile::Parse(file), std::make_shared<testing::Latin1CodePage>());
}

TEST(LangText, LineBreakMarksMissingKeysAndDecoding) {
    const LanguageTexts texts = Texts(
        "[Language]\n"
        "twoLines_35=first\xA7second\n"
        "endsWithMark_35=keep\xA7\n"
        "onlyMark_35=\xA7\n"
        "umlaut_15=Ger\xE4t\n"
        "empty_15=\n");
    const struct {
        const char* key;
        std::string expected;
    } cases[] = {
        {"twoLines_35", "first\nsecond"},
        {"endsWithMark_35", "keep\xC2\xA7"},  // the final mark stays, as the character §
        {"onlyMark_35", "\xC2\xA7"},
        {"umlaut_15", "Ger\xC3\xA4t"},
        {"empty_15", ""},
        {"missing_15", "**"},
        {"TWOLINES_35", "first\nsecond"},
    };
    // Only a mark with text after it becomes a line break; a mark at the end is kept as the
    // character itself.
    for (const auto& c : cases)
        EXPECT_EQ(texts.Text(c.key), c.expected) << c.key;
}

// Within the table's range of 0 to 600 a missing number gives "**"; outside it, as 601 and -1
// show, the result is empty even though text601 is in the file.
TEST(LangText, NumberedTextTable) {
    const LanguageTexts texts =
        Texts("[Language]\ntext0=Not evaluated\ntext20=Failed\ntext600=last\ntext601=beyond\n");
    EXPECT_EQ(texts.NumberedText(0), "Not evaluated");
    EXPECT_EQ(texts.NumberedText(20), "Failed");
    EXPECT_EQ(texts.NumberedText(600), "last");
    EXPECT_EQ(texts.NumberedText(21), "**");
    EXPECT_EQ(texts.NumberedText(601), "");
    EXPECT_EQ(texts.NumberedText(-1), "");
}

TEST(LangText, ActiveLanguageServesTheFreeFunctions) {
    SetActiveLanguage("DEUTSCH", Texts("[Language]\nmmFile_15=Datei\n"));
    EXPECT_EQ(LangText("mmFile_15"), "Datei");
    EXPECT_EQ(LangText(LangKey("mmFile_15")), "Datei");
    EXPECT_EQ(ActiveLanguageName(), "DEUTSCH");
    // Leaves the active language with empty texts, so the lookup falls back to "**".
    SetActiveLanguage("ENGLISH", LanguageTexts());
    EXPECT_EQ(LangText("mmFile_15"), "**");
}

TEST(QuestionAboutName, GermanPutsTheNameFirst) {
    // Only the exact name DEUTSCH puts the name before the question; the lowercase spelling gets
    // the English order.
    EXPECT_EQ(QuestionAboutName("ENGLISH", "Delete item", "Fuse3"), "Delete item  Fuse3 ?");
    EXPECT_EQ(QuestionAboutName("DEUTSCH", "löschen", "Fuse3"), "Fuse3  löschen ?");
    EXPECT_EQ(QuestionAboutName("deutsch", "Delete item", "Fuse3"), "Delete item  Fuse3 ?");
}

}  // namespace
}  // namespace veltro
