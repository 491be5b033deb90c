/*
 * Keeps the recent project paths and maps them to four numbered settings slots and to File menu
 * texts. Add appends, and MenuEntries reads the tail in reverse. Load reads the slots oldest
 * first, so the newest path ends up at the back, and Save writes them back in MenuEntries order,
 * so slot 1 stays the newest.
 */
#include "core/app/recent_files.h"

namespace veltro {
namespace {

constexpr std::size_t kShortenedTailLength = 15;

std::string SlotName(int slot) {
    return "File_" + std::to_string(slot);
}

// Counts UTF-8 characters, not bytes, so a path with umlauts is cut where its
// characters say.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

}  // namespace

void RecentFiles::Add(const std::string& path) {
    if (paths_.empty() || paths_.back() != path)
        paths_.push_back(path);
}

std::vector<std::string> RecentFiles::MenuEntries() const {
    std::vector<std::string> entries;
    for (auto it = paths_.rbegin(); it != paths_.rend() && entries.size() < kShown; ++it)
        entries.push_back(*it);
    return entries;
}

void RecentFiles::Load(const SettingsStore& settings) {
    if (!settings.KeyExists())
        return;
    // Reading from slot 4 down to 1 appends the oldest first; empty or missing slots are skipped,
    // so fewer than four paths load without gaps.
    for (int slot = kShown; slot >= 1; --slot) {
        const std::optional<std::string> path = settings.ReadString(SlotName(slot));
        if (path && !path->empty())
            paths_.push_back(*path);
    }
}

void RecentFiles::Save(SettingsStore& settings) const {
    // An empty list writes nothing, so the stored slots keep their old values.
    if (paths_.empty())
        return;
    const std::vector<std::string> entries = MenuEntries();
    for (int slot = 1; slot <= kShown; ++slot) {
        const std::size_t index = static_cast<std::size_t>(slot - 1);
        // Slots beyond the available entries are written empty, and Load later skips them.
        settings.WriteString(SlotName(slot), index < entries.size() ? entries[index] : std::string());
    }
}

std::string ShortenPath(std::string_view path, char separator) {
    // Walk back from the end; the tail grows one character at a time.
    for (std::size_t start = path.size(); start-- > 0;) {
        // Skipping continuation bytes keeps start on a character boundary, so a tail never begins
        // inside a UTF-8 sequence.
        if ((static_cast<unsigned char>(path[start]) & 0xC0) == 0x80)
            continue;
        const std::string_view tail = path.substr(start);
        // Walking back from the end, the first separator whose tail is long enough gives the
        // shortest such tail: "C:\data\project-file-01.vpx" has the 20-character tail
        // "\project-file-01.vpx" and becomes "...\project-file-01.vpx".
        if (path[start] == separator && CharacterCount(tail) > kShortenedTailLength)
            return "..." + std::string(tail);
    }
    return std::string(path);
}

}  // namespace veltro
