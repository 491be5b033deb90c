// Power, harmonics and wave shapes (65) and the power analyser (67), status
// mapping A.
#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/base/language.h"
#include "core/results/decode/function_layout.h"
#include "core/results/decode/layouts/layout_field_rules.h"
#include "core/results/decode/value_text.h"

namespace veltro {
namespace {

constexpr const char* kDegree = "\u00B0";

// Code 65: "1" power, "2" energy, "3" harmonics, "6" wave shape.

enum PowerSubFunction { kPower = 1, kEnergy = 2, kHarmonics = 3, kWaveShape = 6 };

// THD_U comes with its own unit text; PF has none.
constexpr FieldRule<TFunct_POWER> kPowerFields[] = {
    {5, &TFunct_POWER::P, "W"}, {6, &TFunct_POWER::S, "VA"},   {7, &TFunct_POWER::Q, "Var"},
    {8, &TFunct_POWER::PF, ""}, {9, &TFunct_POWER::THD_U, ""}, {10, &TFunct_POWER::THD_I, "A"},
};

// Field 8 is the measuring time, a text.
constexpr FieldRule<TFunct_POWER> kEnergyFields[] = {
    {5, &TFunct_POWER::P, "W"},
    {6, &TFunct_POWER::EPlus, "Wh"},
    {7, &TFunct_POWER::EMinus, "Wh"},
    TextField(8, &TFunct_POWER::Time),
};

// Field 7 is the count n of the two lists that follow: n voltage values, then
// n current values.
constexpr FieldRule<TFunct_POWER> kHarmonicsFields[] = {
    {5, &TFunct_POWER::THD_U, ""},
    {6, &TFunct_POWER::THD_I, "A"},
};

constexpr FieldRule<TFunct_POWER> kWaveShapeFields[] = {
    {5, &TFunct_POWER::Uef, "V"},
    {6, &TFunct_POWER::Ief, "A"},
};

constexpr int kCountField = 7;

void PowerUnits(TResultsData& data) {
    SetAllBaseUnits<TFunct_POWER>(data.Power,
                                  {kPowerFields, kEnergyFields, kHarmonicsFields, kWaveShapeFields});
}

// The list value at `index` (the lists fill in field order, so the index is
// at most the list's size): created with its base unit, then split by its
// name's rule.
void StoreListValue(std::vector<TResultValue>& list, std::size_t index, const char* unit,
                    std::string_view text) {
    if (index >= list.size())
        list.resize(index + 1, TResultValue{"", unit});
    SetNamedValue(list[index], text);
}

// Field 7 of the harmonics and wave-shape records: the count of each list (a
// text that is not a number counts as 0).
int32_t ListCount(std::string_view text) {
    return FieldNumber(text).value_or(0);
}

// Fields 8 on of the harmonics and wave-shape records: the voltage list, then
// the current list, each of `count` values. Lists grow only by the values the
// record holds.
void ReadLists(DecodeContext& context, int32_t count, std::vector<TResultValue>& voltages,
               std::vector<TResultValue>& currents, int field, std::string_view text) {
    const int64_t index = field - (kCountField + 1);
    if (index < count) {
        StoreListValue(voltages, static_cast<std::size_t>(index), "V", text);
    } else if (index < 2 * count) {
        StoreListValue(currents, static_cast<std::size_t>(index - count), "A", text);
    } else {
        context.Flag();
    }
}

void PowerField(DecodeContext& context, int field, std::string_view text) {
    TFunct_POWER& power = context.Data.Power;
    if (ReadSubFunctionAndStatus(context, power, field, text, {kPower, kEnergy, kHarmonics, kWaveShape}))
        return;
    switch (power.SubFunction) {
        case kPower:
            if (!ReadByRules(context, power, kPowerFields, field, text))
                context.Flag();
            return;
        case kEnergy:
            if (!ReadByRules(context, power, kEnergyFields, field, text))
                context.Flag();
            return;
        case kHarmonics:
            if (field == kCountField) {
                power.HarmonicCount = ListCount(text);
            } else if (!ReadByRules(context, power, kHarmonicsFields, field, text)) {
                ReadLists(context, power.HarmonicCount, power.VoltageHarmonics, power.CurrentHarmonics, field,
                          text);
            }
            return;
        case kWaveShape:
            if (field == kCountField) {
                power.SampleCount = ListCount(text);
            } else if (!ReadByRules(context, power, kWaveShapeFields, field, text)) {
                ReadLists(context, power.SampleCount, power.VoltageSamples, power.CurrentSamples, field,
                          text);
            }
            return;
    }
    // An unknown sub-function has already flagged the record.
}

// Code 67, power analyser: "1" two-phase (columns L1 and L2), "2" three-phase
// (columns L12, L23 and L31). Voltages, currents, powers and the frequency
// take their units from the language file. The character fields hold "0"
// (none), "1" or "2" (capacitive) or "3" or "4" (inductive), kept as sent.

using Slot = std::variant<TResultValue*, std::string*>;

// Fields 5 to 39 of the two-phase form.
std::array<Slot, 35> TwoPhaseSlots(TFunct_UIf& uif) {
    auto& [l1, l2] = uif.Phases;
    return {{
        &uif.U[0],                         // 5 U L1
        &uif.U[1],                         // 6 U L2
        &uif.I[0],                         // 7 I L1
        &uif.I[1],                         // 8 I L2
        &uif.PhiUI[0],                     // 9 φu-i L1
        &uif.PhiUI[1],                     // 10 φu-i L2
        &uif.f,                            // 11 f
        &uif.PhiUU,                        // 12 φu-u
        &uif.PhiII,                        // 13 φi-i
        &l1.P,                             // 14 P L1
        &l2.P,                             // 15 P L2
        &l1.Q,                             // 16 Q L1
        &l1.QCharacter,                    // 17 Q L1 character
        &l2.Q,                             // 18 Q L2
        &l2.QCharacter,                    // 19 Q L2 character
        &l1.S,                             // 20 S L1
        &l2.S,                             // 21 S L2
        &l1.PF,                            // 22 PF L1
        &l1.PFCharacter,                   // 23 PF L1 character
        &l2.PF,                            // 24 PF L2
        &l2.PFCharacter,                   // 25 PF L2 character
        &l1.DPF,                           // 26 DPF L1
        &l2.DPF,                           // 27 DPF L2
        &uif.PhiU[0],                      // 28 φu L1
        &uif.PhiI[0],                      // 29 φi L1
        &uif.PhiU[1],                      // 30 φu L2
        &uif.PhiI[1],                      // 31 φi L2
        &uif.VoltageDistortionPercent[0],  // 32 voltage distortion L1 [%]
        &uif.VoltageDistortionPercent[1],  // 33 voltage distortion L2 [%]
        &uif.VoltageDistortionVolt[0],     // 34 voltage distortion L1 [V]
        &uif.VoltageDistortionVolt[1],     // 35 voltage distortion L2 [V]
        &uif.CurrentDistortionPercent[0],  // 36 current distortion L1 [%]
        &uif.CurrentDistortionPercent[1],  // 37 current distortion L2 [%]
        &uif.CurrentDistortionAmpere[0],   // 38 current distortion L1 [A]
        &uif.CurrentDistortionAmpere[1],   // 39 current distortion L2 [A]
    }};
}

// Fields 5 to 35 of the three-phase form. Where the family keeps five columns
// (U, φu, the distortions) the three-phase columns follow the two of the
// two-phase form; I and φi share their three.
std::array<Slot, 31> ThreePhaseSlots(TFunct_UIf& uif) {
    return {{
        &uif.U[2],                         // 5 U L12
        &uif.U[3],                         // 6 U L23
        &uif.U[4],                         // 7 U L31
        &uif.I[0],                         // 8 I L12
        &uif.I[1],                         // 9 I L23
        &uif.I[2],                         // 10 I L31
        &uif.PhiU[2],                      // 11 φu L12
        &uif.PhiU[3],                      // 12 φu L23
        &uif.PhiU[4],                      // 13 φu L31
        &uif.PhiI[0],                      // 14 φi L12
        &uif.PhiI[1],                      // 15 φi L23
        &uif.PhiI[2],                      // 16 φi L31
        &uif.f,                            // 17 f
        &uif.TotalP,                       // 18 total P
        &uif.TotalQ,                       // 19 total Q
        &uif.TotalQCharacter,              // 20 total Q character
        &uif.TotalS,                       // 21 total S
        &uif.TotalPF,                      // 22 total PF
        &uif.TotalPFCharacter,             // 23 total PF character
        &uif.VoltageDistortionPercent[2],  // 24 voltage distortion L12 [%]
        &uif.VoltageDistortionPercent[3],  // 25 voltage distortion L23 [%]
        &uif.VoltageDistortionPercent[4],  // 26 voltage distortion L31 [%]
        &uif.VoltageDistortionVolt[2],     // 27 voltage distortion L12 [V]
        &uif.VoltageDistortionVolt[3],     // 28 voltage distortion L23 [V]
        &uif.VoltageDistortionVolt[4],     // 29 voltage distortion L31 [V]
        &uif.CurrentDistortionPercent[2],  // 30 current distortion L12 [%]
        &uif.CurrentDistortionPercent[3],  // 31 current distortion L23 [%]
        &uif.CurrentDistortionPercent[4],  // 32 current distortion L31 [%]
        &uif.CurrentDistortionAmpere[2],   // 33 current distortion L12 [A]
        &uif.CurrentDistortionAmpere[3],   // 34 current distortion L23 [A]
        &uif.CurrentDistortionAmpere[4],   // 35 current distortion L31 [A]
    }};
}

void AnalyserUnits(TResultsData& data) {
    TFunct_UIf& uif = data.UIf;
    const std::string volt = LangText("Unit_V");
    const std::string ampere = LangText("Unit_A");
    const std::string watt = LangText("Unit_W");
    const std::string var = LangText("Unit_VAR");
    const std::string voltAmpere = LangText("Unit_VA");
    SetUnits(uif.U, volt);
    SetUnits(uif.I, ampere);
    SetUnits(uif.PhiU, kDegree);
    SetUnits(uif.PhiI, kDegree);
    SetUnits(uif.PhiUI, kDegree);
    SetUnits({&uif.PhiUU, &uif.PhiII}, kDegree);
    uif.f.Unit = LangText("Unit_Hz");
    for (TFunct_UIf::Phase& phase : uif.Phases) {
        phase.P.Unit = watt;
        phase.Q.Unit = var;
        phase.S.Unit = voltAmpere;
    }
    uif.TotalP.Unit = watt;
    uif.TotalQ.Unit = var;
    uif.TotalS.Unit = voltAmpere;
    SetUnits(uif.VoltageDistortionPercent, kPercent);
    SetUnits(uif.VoltageDistortionVolt, volt);
    SetUnits(uif.CurrentDistortionPercent, kPercent);
    SetUnits(uif.CurrentDistortionAmpere, ampere);
}

template <std::size_t N>
void StoreSlot(DecodeContext& context, const std::array<Slot, N>& slots, int field, std::string_view text) {
    const int index = field - 5;
    if (index >= static_cast<int>(N)) {
        context.Flag();
        return;
    }
    std::visit(
        [text](auto* target) {
            if constexpr (std::is_same_v<decltype(target), std::string*>) {
                *target = std::string(text);
            } else {
                SetValue(*target, text);
            }
        },
        slots[static_cast<std::size_t>(index)]);
}

void AnalyserField(DecodeContext& context, int field, std::string_view text) {
    TFunct_UIf& uif = context.Data.UIf;
    if (ReadSubFunctionAndStatus(context, uif, field, text, {1, 2}))
        return;
    if (uif.SubFunction == 1) {
        StoreSlot(context, TwoPhaseSlots(uif), field, text);
    } else if (uif.SubFunction == 2) {
        StoreSlot(context, ThreePhaseSlots(uif), field, text);
    }
    // An unknown form has already flagged the record.
}

}  // namespace

std::span<const FunctionLayout> PowerLayouts() {
    static const std::array layouts = {
        FunctionLayout{65, PowerUnits, PowerField},
        FunctionLayout{67, AnalyserUnits, AnalyserField},
    };
    return layouts;
}

}  // namespace veltro
