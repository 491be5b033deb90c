// Newer installation testers, codes 40 to 64, 68 and 69 (status mapping A).
#include <array>

#include "core/results/function_layout.h"
#include "core/results/value_text.h"

namespace veltro {
namespace {

// Code 51, voltage: field 5 the connection, 6 the phase rotation, 7 to 9 the
// three voltages (their labels follow the connection and rotation), 10 f.
void VoltageUnits(TResultsData& data) {
    TFunct_VOLT& volt = data.Volt;
    for (TResultValue* quantity : {&volt.Uln, &volt.Ulpe, &volt.Unpe, &volt.U21, &volt.U31, &volt.U32})
        quantity->Unit = "V";
    volt.f.Unit = "Hz";
}

void VoltageField(DecodeContext& context, int field, std::string_view text) {
    TFunct_VOLT& volt = context.Data.Volt;
    switch (field) {
        case 3:
            break;  // not read
        case 4:
            context.ReadStatus(volt, text);
            break;
        case 5:
            if (const auto connection = context.ReadEnum(text, {0, 1, 2, 3, 4, 5, 255}))
                volt.Setting = static_cast<uint8_t>(*connection);
            break;
        case 6:
            if (const auto rotation = context.ReadEnum(text, {0, 1, 2})) volt.PhaseRotation = static_cast<uint8_t>(*rotation);
            break;
        case 7:
            SetValue(volt.Uln, text);
            break;
        case 8:
            SetDashValue(volt.Ulpe, text);
            break;
        case 9:
            SetDashValue(volt.Unpe, text);
            break;
        case 10:
            SetValue(volt.f, text);
            break;
        default:
            context.Flag();
    }
}

constexpr std::array kLayouts = {
    FunctionLayout{51, VoltageUnits, VoltageField},
};

}  // namespace

std::span<const FunctionLayout> NewerInstallationLayouts() { return kLayouts; }

}  // namespace veltro
