#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/ini_file.h"
#include "core/base/settings_store.h"

namespace veltro {

// One language of the list in "Veltro_Main.ini".
struct LanguageChoice {
    std::string Section;      // the language's identifier, e.g. "ENGLISH"
    std::string DisplayName;  // raw bytes of "dispname"; empty means: show "rgLangEn_15"
    std::string File;         // bare file name of the language file
};

struct LanguageList {
    std::vector<LanguageChoice> Choices;
    // False when the active language has no section: the dialog then reports
    // "msgLangError_30" and offers English only.
    bool ActiveSectionFound = false;
    int Preselected = 0;
};

inline constexpr std::string_view kMainIniName = "Veltro_Main.ini";
inline constexpr std::string_view kDefaultLanguageFile = "English.ini";
// The help file used before a language has been chosen; the HTML guide takes
// the place of the compiled help file.
inline constexpr std::string_view kDefaultHelpFile = "index.html";

// "file" and "helpfile" name files inside the program folder. Only a bare
// file name is accepted, so a language list cannot point the program at files
// elsewhere on the machine.
bool IsBareFileName(std::string_view name);

// The language file of a section: its "file" entry, "English.ini" when missing;
// empty when the entry is not a bare file name.
std::string LanguageFileOf(const IniFile& mainIni, std::string_view section);

// The choices of the language dialog: every section but the first whose file
// exists, in file order, or English alone when the active language has no
// section. The preselection is the stored "LangIndex" when it names a choice.
LanguageList ReadLanguageList(const IniFile& mainIni, std::string_view activeLanguage,
                              const SettingsStore& settings,
                              const std::function<bool(const std::string& fileName)>& fileExists);

// The language chosen at start-up from the settings, writing the first-start
// defaults when the settings have no language yet.
struct StartupLanguage {
    std::string ActiveLanguage;
    std::string LanguageFile;
    std::string HelpFile;  // bare file name inside the help folder
};
StartupLanguage ResolveStartupLanguage(SettingsStore& settings, const IniFile& mainIni);

}  // namespace veltro
