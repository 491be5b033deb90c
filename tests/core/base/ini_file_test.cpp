/*
 * Checks IniFile::Parse and its lookups. Sections and key=value lines are read from CRLF or LF
 * text. Value matches section and key case-insensitively and returns the first value, trimmed.
 * SectionNames lists each section name once, trimmed, in the order it first appears.
 */
#include "core/base/ini_file.h"

#include <gtest/gtest.h>

namespace veltro {
namespace {

TEST(IniFile, ReadsLikeTheProfileFunctions) {
    const IniFile ini = IniFile::Parse(
        "[Main]\r\n"
        "  Key = first value  \r\n"
        "KEY=second\r\n"
        "; comment=ignored\r\n"
        "no equals sign\r\n"
        "Quoted=\"a\\tb\"\r\n"
        "[ english ]\n"
        "file=English.ini\n"
        "[main]\n"
        "Other=from the second main section\n");
    EXPECT_EQ(ini.Value("main", "key"), "first value");   // case-insensitive, first match, trimmed
    EXPECT_EQ(ini.Value("Main", "Quoted"), "\"a\\tb\"");  // no unquoting, no escapes
    // A line starting with ";" is a comment, and a line without "=" gives no key at all.
    EXPECT_EQ(ini.Value("Main", "; comment"), std::nullopt);
    EXPECT_EQ(ini.Value("Main", "Other"), std::nullopt);  // only the first section of a name counts
    EXPECT_EQ(ini.Value("ENGLISH", "FILE"), "English.ini");
    EXPECT_EQ(ini.ValueOr("ENGLISH", "dispname", "fallback"), "fallback");
    EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"Main", "english"}));
}

TEST(IniFile, KeepsBytesAndIgnoresLinesBeforeTheFirstSection) {
    // A non-ASCII byte comes back unchanged, because Parse does no decoding.
    const IniFile ini = IniFile::Parse("orphan=1\n[Language]\ntext=Zeile\xA7zwei\n");
    EXPECT_FALSE(ini.HasSection("orphan"));
    EXPECT_EQ(ini.Value("Language", "text"), "Zeile\xA7zwei");
}

// Load returns no value for a missing file instead of an IniFile without sections.
TEST(IniFile, MissingFileIsNotAnEmptyFile) {
    EXPECT_FALSE(IniFile::Load("/nonexistent/Veltro_Main.ini").has_value());
}

}  // namespace
}  // namespace veltro
