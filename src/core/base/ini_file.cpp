/*
 * Reads INI text into an in-memory list of sections, each an ordered list of key/value entries,
 * and answers lookups by names compared without regard to ASCII case. Parse does all the splitting
 * and the lookups only search. A repeated section is kept in order, but Value, Entries and
 * HasSection use its first occurrence.
 */
#include "core/base/ini_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace veltro {
namespace {

std::string_view Trim(std::string_view text) {
    // Only space, tab, CR and LF are trimmed; any other whitespace stays part of names and values.
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char LowerAscii(char c) {
    // Only ASCII letters are folded, so the code-page bytes of accented letters are compared
    // exactly.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

IniFile IniFile::Parse(std::string_view bytes) {
    IniFile file;
    std::vector<Section> raw;
    Section* current = nullptr;
    while (!bytes.empty()) {
        // Both CR and LF end a line, so a CRLF file yields an empty line between them, which is
        // skipped below.
        const std::size_t end = bytes.find_first_of("\r\n");
        const std::string_view line = Trim(bytes.substr(0, end));
        // This drops the line and one terminator; a last line without a terminator takes the rest
        // of the bytes.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        // A comment starts only with ';' at the front of the trimmed line; a ';' later in a value
        // stays part of it.
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // A header without ']' takes the rest of the line as its name, and text after ']' is
            // ignored, so "[Language] x" names "Language".
            const std::string_view name =
                Trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
            raw.push_back(Section{std::string(name), {}});
            // The pointer into raw stays valid because the vector only grows at a header, and this
            // line then points it at the new last element.
            current = &raw.back();
            continue;
        }
        const std::size_t equals = line.find('=');
        // Lines before the first header and lines without '=' are dropped.
        if (current == nullptr || equals == std::string_view::npos)
            continue;
        current->Entries.push_back(
            Entry{std::string(Trim(line.substr(0, equals))), std::string(Trim(line.substr(equals + 1)))});
    }
    file.sections_ = std::move(raw);
    return file;
}

std::optional<IniFile> IniFile::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only a hard read error is rejected; the eof and fail flags set by reading to the end are
    // normal.
    if (in.bad())
        return std::nullopt;
    return Parse(bytes);
}

std::vector<std::string> IniFile::SectionNames() const {
    std::vector<std::string> names;
    for (const Section& section : sections_) {
        // A name repeated with other letter case is listed once, in its first spelling.
        const bool seen = std::any_of(names.begin(), names.end(), [&](const std::string& name) {
            return EqualsIgnoringCase(name, section.Name);
        });
        if (!seen)
            names.push_back(section.Name);
    }
    return names;
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
    const auto found = std::find_if(sections_.begin(), sections_.end(), [&](const Section& section) {
        return EqualsIgnoringCase(section.Name, name);
    });
    return found == sections_.end() ? nullptr : &*found;
}

bool IniFile::HasSection(std::string_view section) const {
    return FindSection(section) != nullptr;
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    if (found == nullptr)
        return std::nullopt;
    for (const Entry& entry : found->Entries) {
        // Within the section, the first matching key wins and later duplicates are ignored.
        if (EqualsIgnoringCase(entry.Key, key))
            return entry.Value;
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> IniFile::Entries(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> entries;
    if (const Section* found = FindSection(section)) {
        for (const Entry& entry : found->Entries)
            entries.emplace_back(entry.Key, entry.Value);
    }
    return entries;
}

std::string IniFile::ValueOr(std::string_view section, std::string_view key,
                             std::string_view fallback) const {
    // The fallback is used when either the section or the key is missing; a key stored with an
    // empty value still returns an empty string.
    return Value(section, key).value_or(std::string(fallback));
}

}  // namespace veltro
