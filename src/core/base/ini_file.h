#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltro {

// An INI file read the way the Windows profile functions read the language
// list and the language files: section and key names compare without regard
// to case, the first section and the first key of a name win, names and values
// are trimmed of blanks, and nothing is unescaped or unquoted. Lines starting
// with ";" and lines without "=" inside a section are ignored. Values are kept
// as the file's bytes; decoding is the caller's business.
class IniFile {
  public:
    static IniFile Parse(std::string_view bytes);
    // Reads and parses a file; nullopt when it cannot be read.
    static std::optional<IniFile> Load(const std::filesystem::path& path);

    // Section names in file order, each name once (the first spelling).
    std::vector<std::string> SectionNames() const;
    bool HasSection(std::string_view section) const;
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    std::string ValueOr(std::string_view section, std::string_view key, std::string_view fallback) const;
    // Every key and value of a section in file order (keys may repeat).
    std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;

  private:
    struct Entry {
        std::string Key;
        std::string Value;
    };
    struct Section {
        std::string Name;
        std::vector<Entry> Entries;
    };
    const Section* FindSection(std::string_view name) const;

    std::vector<Section> sections_;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace veltro
