// Every language key the program looks up must be in both language files, and
// both files must decode to texts that keep the key set in step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "core/base/ini_file.h"

namespace veltro {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so CR bytes and non-ASCII bytes reach the parsers exactly
// as stored.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Keys appear in the code as LangText("…"), LangKey("…") or Tr("…").
std::set<std::string> KeysUsedInCode() {
    // Only calls whose argument is a string literal free of quotes are found, and the capture is
    // the key without its quotes: LangText("mmFile_15") yields mmFile_15. A key passed through a
    // variable is not collected.
    const std::regex call(R"re(\b(?:LangText|LangKey|Tr)\("([^"]+)"\))re");
    std::set<std::string> keys;
    // VELTRO_SOURCE_DIR comes from the build; every .cpp and .h file anywhere below src is
    // scanned.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(VELTRO_SOURCE_DIR) / "src")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h")
            continue;
        const std::string text = ReadFile(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator();
             ++it)
            keys.insert((*it)[1].str());
    }
    return keys;
}

// Collects the keys of the [Language] section by a raw line scan instead of IniFile, so keys keep
// their exact spelling and case. Any other section header ends the section, and the set folds
// duplicate keys together.
std::set<std::string> KeysOf(const std::string& bytes) {
    std::set<std::string> keys;
    std::istringstream lines(bytes);
    std::string line;
    bool inLanguage = false;
    while (std::getline(lines, line)) {
        // Dropping the CR lets a CRLF file and an LF file yield the same keys.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == '[')
            inLanguage = line == "[Language]";
        const auto equals = line.find('=');
        // Lines starting with ";" are comments; everything before the first "=" is the key,
        // untrimmed.
        if (inLanguage && equals != std::string::npos && line.front() != ';')
            keys.insert(line.substr(0, equals));
    }
    return keys;
}

TEST(LanguageFiles, HoldEveryKeyTheCodeUses) {
    const std::set<std::string> used = KeysUsedInCode();
    // An empty set would let the loop below pass without checking anything, for instance if the
    // pattern or the source path stopped matching.
    ASSERT_FALSE(used.empty());
    for (const char* file : {"English.ini", "Deutsch.ini"}) {
        const IniFile ini = IniFile::Parse(ReadFile(fs::path(VELTRO_SOURCE_DIR) / "data" / file));
        for (const std::string& key : used)
            EXPECT_TRUE(ini.Value("Language", key).has_value()) << key << " in " << file;
    }
}

TEST(LanguageFiles, EnglishAndGermanHaveTheSameKeys) {
    const fs::path data = fs::path(VELTRO_SOURCE_DIR) / "data";
    EXPECT_EQ(KeysOf(ReadFile(data / "English.ini")), KeysOf(ReadFile(data / "Deutsch.ini")));
}

// The first section of Veltro_Main.ini is not a language and is skipped. Every later section must
// name a language file in data and a help file in data/help. At least three sections means the
// first one plus two languages.
TEST(LanguageFiles, ListNamesBothLanguagesWithTheirFiles) {
    const fs::path data = fs::path(VELTRO_SOURCE_DIR) / "data";
    const IniFile main = IniFile::Parse(ReadFile(data / "Veltro_Main.ini"));
    const std::vector<std::string> sections = main.SectionNames();
    ASSERT_GE(sections.size(), 3u);
    for (std::size_t i = 1; i < sections.size(); ++i) {
        const auto file = main.Value(sections[i], "file");
        ASSERT_TRUE(file.has_value()) << sections[i];
        EXPECT_TRUE(fs::exists(data / *file)) << *file;
        const auto help = main.Value(sections[i], "helpfile");
        ASSERT_TRUE(help.has_value()) << sections[i];
        EXPECT_TRUE(fs::exists(data / "help" / *help)) << *help;
    }
}

}  // namespace
}  // namespace veltro
