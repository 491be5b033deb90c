#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/settings_store.h"
#include "core/link/identity/model_table.h"

namespace veltro {

// The checked entry of the Model menu and the command syntax level that goes
// with it. Auto Find is checked until a model is chosen or stored.
struct ModelChoice {
    std::string Key{kAutoFindKey};
    uint8_t ProtocolLevel = 0;
};

// The user picks a menu entry: check it, set its level and store it.
void ChooseModel(SettingsStore& settings, ModelChoice& choice, std::string_view key);
// Start-up: a stored key of the table checks its entry and sets its level;
// any other value, or none, checks Auto Find and leaves the level unchanged.
void LoadModelSetting(const SettingsStore& settings, ModelChoice& choice);
// Exit: the checked entry is stored, also one that identification checked.
void SaveModelSetting(SettingsStore& settings, const ModelChoice& choice);

}  // namespace veltro
