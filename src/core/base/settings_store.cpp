/*
 * Builds the typed reads on top of the text read, so a store needs only ReadString and the
 * writers; the memory store keeps every value as text in a sorted map.
 */
#include "core/base/settings_store.h"

#include <charconv>

#include "core/base/ini_file.h"

namespace veltro {

std::optional<int> SettingsStore::ReadInt(std::string_view name) const {
    const std::optional<std::string> text = ReadString(name);
    if (!text)
        return std::nullopt;
    int value = 0;
    const char* end = text->data() + text->size();
    // The whole text must be a decimal int: "-3" reads, but " 5", "+5", "5x" and numbers beyond
    // the range of int give nullopt.
    const auto [ptr, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::optional<bool> SettingsStore::ReadBool(std::string_view name) const {
    const std::optional<std::string> text = ReadString(name);
    if (!text)
        return std::nullopt;
    if (EqualsIgnoringCase(*text, "true"))
        return true;
    if (EqualsIgnoringCase(*text, "false"))
        return false;
    // Any other text is read as an integer, so "2" is true and "yes" gives nullopt.
    const std::optional<int> number = ReadInt(name);
    if (!number)
        return std::nullopt;
    return *number != 0;
}

std::optional<std::string> MemorySettingsStore::ReadString(std::string_view name) const {
    // The comparator std::less<> lets a string_view be looked up without building a string.
    const auto found = values_.find(name);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

void MemorySettingsStore::WriteString(std::string_view name, std::string_view value) {
    values_.insert_or_assign(std::string(name), std::string(value));
}

void MemorySettingsStore::WriteInt(std::string_view name, int value) {
    values_.insert_or_assign(std::string(name), std::to_string(value));
}

}  // namespace veltro
