/*
 * Checks how the language choice is built from the main ini file. ReadLanguageList offers the
 * sections after the first whose language file exists and preselects one by the stored LangIndex.
 * ResolveStartupLanguage turns the stored Language setting into a language file and help file,
 * writing defaults on first start. IsBareFileName decides which file entries are accepted.
 */
#include "core/base/language_list.h"

#include <gtest/gtest.h>

#include <set>

namespace veltro {
namespace {

// The first section is not a language; SLOVENSKO has no helpfile, NODEFAULT no file, and OUTSIDE
// names a file outside the data folder.
const IniFile kMainIni = IniFile::Parse(
    "[Veltro]\nVersion=11.10\n"
    "[ENGLISH]\nfile=English.ini\ndispname=English\nhelpfile=index.html\n"
    "[SLOVENSKO]\nfile=Slovensko.ini\ndispname=Slovensko\n"
    "[DEUTSCH]\nfile=Deutsch.ini\ndispname=Deutsch\nhelpfile=index_de.html\n"
    "[NODEFAULT]\ndispname=No file entry\n"
    "[OUTSIDE]\nfile=..\\..\\Windows\\win.ini\n");

std::vector<std::string> Sections(const LanguageList& list) {
    std::vector<std::string> names;
    for (const LanguageChoice& choice : list.Choices)
        names.push_back(choice.Section);
    return names;
}

TEST(LanguageList, DropsFirstSectionMissingFilesAndPathsOutsideTheFolder) {
    const std::set<std::string> present = {"English.ini", "Deutsch.ini", "win.ini"};
    // Stands in for the file-existence check: only the names in present count as existing.
    const auto exists = [&](const std::string& name) { return present.count(name) > 0; };
    MemorySettingsStore settings;
    const LanguageList list = ReadLanguageList(kMainIni, "ENGLISH", settings, exists);
    EXPECT_TRUE(list.ActiveSectionFound);
    // NODEFAULT has no "file" entry and falls back to English.ini.
    EXPECT_EQ(Sections(list), (std::vector<std::string>{"ENGLISH", "DEUTSCH", "NODEFAULT"}));
    EXPECT_EQ(list.Choices[1].DisplayName, "Deutsch");
    // No LangIndex is stored, so the first choice is preselected.
    EXPECT_EQ(list.Preselected, 0);
}

TEST(LanguageList, StoredIndexPreselectsByPositionInTheShortenedList) {
    MemorySettingsStore settings;
    settings.WriteInt("LangIndex", 1);
    const auto exists = [](const std::string& name) { return name != "Slovensko.ini"; };
    // Index 1 counts in the list as shortened by the missing Slovensko.ini, not among the ini
    // file's sections; index 7 lies past the end and gives 0.
    EXPECT_EQ(ReadLanguageList(kMainIni, "DEUTSCH", settings, exists).Preselected, 1);
    settings.WriteInt("LangIndex", 7);
    EXPECT_EQ(ReadLanguageList(kMainIni, "DEUTSCH", settings, exists).Preselected, 0);
}

TEST(LanguageList, ActiveLanguageWithoutSectionOffersEnglishOnly) {
    MemorySettingsStore settings;
    const LanguageList list =
        ReadLanguageList(kMainIni, "KLINGON", settings, [](const std::string&) { return true; });
    // With no section for the active language the list holds ENGLISH alone, and its display name
    // stays empty even though the ENGLISH section carries one.
    EXPECT_FALSE(list.ActiveSectionFound);
    ASSERT_EQ(list.Choices.size(), 1u);
    EXPECT_EQ(list.Choices[0].Section, "ENGLISH");
    EXPECT_EQ(list.Choices[0].DisplayName, "");
}

TEST(StartupLanguage, FirstStartWritesEnglishDefaults) {
    MemorySettingsStore settings;
    // With nothing stored, ENGLISH with its file and help entries is used, and both Language and
    // LangIndex are written.
    const StartupLanguage language = ResolveStartupLanguage(settings, kMainIni);
    EXPECT_EQ(language.ActiveLanguage, "ENGLISH");
    EXPECT_EQ(language.LanguageFile, "English.ini");
    EXPECT_EQ(language.HelpFile, "index.html");
    EXPECT_EQ(settings.ReadString("Language"), "ENGLISH");
    EXPECT_EQ(settings.ReadInt("LangIndex"), 0);
}

TEST(StartupLanguage, StoredLanguageNamesFileAndHelp) {
    const struct {
        const char* stored;
        const char* file;
        const char* help;
    } cases[] = {
        {"DEUTSCH", "Deutsch.ini", "index_de.html"},
        {"SLOVENSKO", "Slovensko.ini", "index.html"},  // no helpfile entry: the default stays
        {"UNLISTED", "English.ini", "index.html"},
        {"OUTSIDE", "", "index.html"},  // refused: the start-up then reports the missing file
    };
    // Each case starts from a fresh store. The stored name stays active even when unlisted, and an
    // unlisted name falls back to English.ini. A refused file entry leaves the file empty.
    // LangIndex is not written when a language was already stored.
    for (const auto& c : cases) {
        MemorySettingsStore settings;
        settings.WriteString("Language", c.stored);
        const StartupLanguage language = ResolveStartupLanguage(settings, kMainIni);
        EXPECT_EQ(language.ActiveLanguage, c.stored);
        EXPECT_EQ(language.LanguageFile, c.file) << c.stored;
        EXPECT_EQ(language.HelpFile, c.help) << c.stored;
        EXPECT_FALSE(settings.ReadInt("LangIndex").has_value());
    }
}

// A plain name may contain spaces; empty, dot and dot-dot names, any slash or backslash, and a
// drive colon are all refused.
TEST(IsBareFileName, RefusesAnythingButAPlainName) {
    for (const char* good : {"English.ini", "Deutsch.ini", "index_de.html", "a b.ini"})
        EXPECT_TRUE(IsBareFileName(good));
    for (const char* bad : {"", ".", "..", "../English.ini", "sub/English.ini", "C:English.ini", "..\\x.ini"})
        EXPECT_FALSE(IsBareFileName(bad)) << bad;
}

}  // namespace
}  // namespace veltro
