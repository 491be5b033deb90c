/*
 * Decides which language the program starts with and which languages the language dialog offers,
 * from the main INI file and the stored settings. Every file name read from the INI must pass
 * IsBareFileName before it is used. ResolveStartupLanguage writes settings only on a first start,
 * while ReadLanguageList only reads them.
 */
#include "core/base/language_list.h"

#include "core/base/language.h"

namespace veltro {

bool IsBareFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    // Rejects path separators, the drive colon, and wildcard and quote characters, so "sub\x.ini"
    // and "C:x.ini" are both refused.
    return name.find_first_of("/\\:*?\"<>|") == std::string_view::npos;
}

std::string LanguageFileOf(const IniFile& mainIni, std::string_view section) {
    std::string file = mainIni.ValueOr(section, "file", kDefaultLanguageFile);
    // An entry that is present but rejected gives an empty name rather than the default file.
    return IsBareFileName(file) ? file : std::string();
}

LanguageList ReadLanguageList(const IniFile& mainIni, std::string_view activeLanguage,
                              const SettingsStore& settings,
                              const std::function<bool(const std::string& fileName)>& fileExists) {
    LanguageList list;
    list.ActiveSectionFound = mainIni.HasSection(activeLanguage);
    if (list.ActiveSectionFound) {
        const std::vector<std::string> sections = mainIni.SectionNames();
        // Starting at 1 skips the first section of the file, whatever its name.
        for (std::size_t i = 1; i < sections.size(); ++i) {
            std::string file = LanguageFileOf(mainIni, sections[i]);
            if (file.empty() || !fileExists(file))
                continue;
            list.Choices.push_back(
                LanguageChoice{sections[i], mainIni.ValueOr(sections[i], "dispname", ""), std::move(file)});
        }
    } else {
        list.Choices.push_back(
            LanguageChoice{std::string(kEnglishSection), "", std::string(kDefaultLanguageFile)});
    }
    const std::optional<int> stored = settings.KeyExists() ? settings.ReadInt("LangIndex") : std::nullopt;
    // A stored index that is negative, not an integer, or beyond the choices leaves 0; with two
    // choices, a stored 2 selects the first.
    if (stored && *stored >= 0 && *stored < static_cast<int>(list.Choices.size()))
        list.Preselected = *stored;
    return list;
}

StartupLanguage ResolveStartupLanguage(SettingsStore& settings, const IniFile& mainIni) {
    StartupLanguage result;
    const std::optional<std::string> stored = settings.ReadString("Language");
    if (stored) {
        result.ActiveLanguage = *stored;
        const std::string help = mainIni.ValueOr(*stored, "helpfile", kDefaultHelpFile);
        result.HelpFile = IsBareFileName(help) ? help : std::string(kDefaultHelpFile);
    } else {
        result.ActiveLanguage = std::string(kEnglishSection);
        settings.WriteString("Language", kEnglishSection);
        settings.WriteInt("LangIndex", 0);
        result.HelpFile = std::string(kDefaultHelpFile);
    }
    result.LanguageFile = LanguageFileOf(mainIni, result.ActiveLanguage);
    return result;
}

}  // namespace veltro
