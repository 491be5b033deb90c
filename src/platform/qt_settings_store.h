#pragma once

#include <QSettings>
#include <QString>
#include <memory>

#include "core/base/settings_store.h"

namespace veltro {

// The settings key through QSettings: the current user's registry key
// "\Software\Veltro - PRO" on Windows, the matching configuration file
// elsewhere, or an INI file named on the command line so that tests and demos
// never touch the user's own settings.
class QtSettingsStore final : public SettingsStore {
  public:
    static std::unique_ptr<QtSettingsStore> ForCurrentUser();
    static std::unique_ptr<QtSettingsStore> ForFile(const QString& path);

    bool KeyExists() const override;
    std::optional<std::string> ReadString(std::string_view name) const override;
    void WriteString(std::string_view name, std::string_view value) override;
    void WriteInt(std::string_view name, int value) override;

  private:
    explicit QtSettingsStore(std::unique_ptr<QSettings> settings) : settings_(std::move(settings)) {}
    std::unique_ptr<QSettings> settings_;
};

inline constexpr const char* kSettingsKeyWord = "Veltro - PRO";

}  // namespace veltro
