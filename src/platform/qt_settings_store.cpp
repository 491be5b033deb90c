/*
 * Adapts QSettings to the settings store. ForCurrentUser opens the user's native settings under
 * kSettingsKeyWord, and ForFile opens an INI file at a path. Names and string values cross between
 * UTF-8 and QString through Name.
 */
#include "platform/qt_settings_store.h"

namespace veltro {
namespace {
QString Name(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}
}  // namespace

std::unique_ptr<QtSettingsStore> QtSettingsStore::ForCurrentUser() {
    return std::unique_ptr<QtSettingsStore>(new QtSettingsStore(
        std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kSettingsKeyWord)));
}

std::unique_ptr<QtSettingsStore> QtSettingsStore::ForFile(const QString& path) {
    return std::unique_ptr<QtSettingsStore>(
        new QtSettingsStore(std::make_unique<QSettings>(path, QSettings::IniFormat)));
}

bool QtSettingsStore::KeyExists() const {
    // Only keys directly in the current group count, so a store that holds nothing but subgroups
    // reports false.
    return !settings_->childKeys().isEmpty();
}

std::optional<std::string> QtSettingsStore::ReadString(std::string_view name) const {
    const QVariant value = settings_->value(Name(name));
    // A name never written gives std::nullopt, while a value stored as empty text gives an empty
    // string.
    if (!value.isValid())
        return std::nullopt;
    return value.toString().toStdString();
}

void QtSettingsStore::WriteString(std::string_view name, std::string_view value) {
    // Each write is synced at once, so the value reaches storage without waiting for the store to
    // be destroyed.
    settings_->setValue(Name(name), Name(value));
    settings_->sync();
}

void QtSettingsStore::WriteInt(std::string_view name, int value) {
    settings_->setValue(Name(name), value);
    settings_->sync();
}

}  // namespace veltro
