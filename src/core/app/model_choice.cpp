/*
 * Keeps the Model menu's checked entry in step with the "InstrModel" setting. ChooseModel writes
 * it at once, LoadModelSetting reads it at start-up, and SaveModelSetting writes the current key
 * at exit.
 */
#include "core/app/model_choice.h"

namespace veltro {
namespace {
constexpr std::string_view kInstrModel = "InstrModel";
}

void ChooseModel(SettingsStore& settings, ModelChoice& choice, std::string_view key) {
    const ModelInfo* model = FindModel(key);
    // An unknown key leaves both the choice and the stored setting untouched.
    if (model == nullptr)
        return;
    choice.Key = std::string(model->Key);
    choice.ProtocolLevel = model->ProtocolLevel;
    settings.WriteString(kInstrModel, choice.Key);
}

void LoadModelSetting(const SettingsStore& settings, ModelChoice& choice) {
    if (!settings.KeyExists())
        return;
    const std::optional<std::string> stored = settings.ReadString(kInstrModel);
    const ModelInfo* model = stored ? FindModel(*stored) : nullptr;
    // An unknown stored value is not rewritten here; only a later save overwrites it.
    if (model == nullptr || model->Key == kAutoFindKey) {
        choice.Key = std::string(kAutoFindKey);
        return;
    }
    choice.Key = std::string(model->Key);
    choice.ProtocolLevel = model->ProtocolLevel;
}

void SaveModelSetting(SettingsStore& settings, const ModelChoice& choice) {
    settings.WriteString(kInstrModel, choice.Key);
}

}  // namespace veltro
