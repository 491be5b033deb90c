#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace veltro {

// The program's settings key "\Software\" + "Veltro - PRO" of the current user.
// Values are read back as text whatever form they were written in, so a value
// written as an integer by one build and as text by another reads the same.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    // True when the key exists and holds at least one value.
    virtual bool KeyExists() const = 0;
    virtual std::optional<std::string> ReadString(std::string_view name) const = 0;
    virtual void WriteString(std::string_view name, std::string_view value) = 0;
    virtual void WriteInt(std::string_view name, int value) = 0;

    std::optional<int> ReadInt(std::string_view name) const;
    // Accepts 0/1 and the words true/false in any case.
    std::optional<bool> ReadBool(std::string_view name) const;
    // Flags are stored as the integers 0 and 1.
    void WriteBool(std::string_view name, bool value) { WriteInt(name, value ? 1 : 0); }
};

// Settings held in memory: tests, and runs that must not touch the user's key.
class MemorySettingsStore final : public SettingsStore {
  public:
    bool KeyExists() const override { return !values_.empty(); }
    std::optional<std::string> ReadString(std::string_view name) const override;
    void WriteString(std::string_view name, std::string_view value) override;
    void WriteInt(std::string_view name, int value) override;

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace veltro
