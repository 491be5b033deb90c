/*
 * Implements the field readers that the installation-tester layouts share. The variant table maps
 * an insulation variant number to the resistances it measures. ReadInsulationResistances uses that
 * list's order to place the resistance fields first and their test voltages after them. The
 * monitor limit reader needs field 5 read before field 6, because the stored limit kind decides
 * which quantity field 6 fills.
 */
#include "core/results/decode/layouts/family_fields.h"

#include <array>

#include "core/results/decode/layouts/layout_field_rules.h"

namespace veltro {
namespace {

constexpr IsoResistance kLn[] = {kRln};
constexpr IsoResistance kLpe[] = {kRlpe};
constexpr IsoResistance kNpe[] = {kRnpe};
constexpr IsoResistance k12[] = {kR12};
constexpr IsoResistance k13[] = {kR13};
constexpr IsoResistance k23[] = {kR23};
constexpr IsoResistance kPlain[] = {kR};
constexpr IsoResistance kLpeNpe[] = {kRlpe, kRnpe};
constexpr IsoResistance kLnLpe[] = {kRln, kRlpe};
constexpr IsoResistance kLnLpeNpe[] = {kRln, kRlpe, kRnpe};
constexpr IsoResistance kPhases[] = {kR12, kR13, kR23};

// The index is the variant, not the sub-function text: entries 10 to 13 are the sub-functions "11"
// to "14", and entries 14 to 23 are "20" to "29".
constexpr std::array<std::span<const IsoResistance>, kInsulationVariantCount> kVariants = {
    kLn,    kLpe,   kNpe,   kLnLpeNpe, kLpeNpe, kLnLpe, k12,    k13,    k23,    kPhases,  // "0"–"9"
    kLpe,   kLn,    k12,    kNpe,                                                         // "11"–"14"
    kPlain, kPlain, kPlain, kPlain,    kPlain,  kPlain, kPlain, kPlain, kPlain, kPlain,   // "20"–"29"
};

}  // namespace

void SetVoltageUnits(TFunct_VOLT& volt) {
    SetUnits({&volt.Uln, &volt.Ulpe, &volt.Unpe, &volt.U21, &volt.U31, &volt.U32}, kVolt);
    volt.f.Unit = kHertz;
}

void ReadConnection(DecodeContext& context, TFunct_VOLT& volt, std::string_view text) {
    context.ReadSetting(volt.Setting, text, {0, 1, 2, 3, 4, 5, 255});
}

void SetInsulationUnits(TFunct_ISO& iso) {
    SetUnits(iso.R, kOhm);
    SetUnits(iso.Um, kVolt);
    iso.Uiso.Unit = kVolt;
    iso.Limit.Unit = kOhm;
}

// There is no range check here, so callers must pass 0 to kInsulationVariantCount - 1.
std::span<const IsoResistance> InsulationVariant(int variant) {
    return kVariants[static_cast<std::size_t>(variant)];
}

void ReadInsulationResistances(DecodeContext& context, TFunct_ISO& iso,
                               std::span<const IsoResistance> resistances, int firstField, int systemField,
                               int field, std::string_view text) {
    const int count = static_cast<int>(resistances.size());
    const int index = field - firstField;
    // The system field is tested first, so it wins even when it falls inside the resistance or
    // voltage range.
    if (field == systemField) {
        context.ReadSupplySystem(iso, text);
    } else if (index >= 0 && index < count) {
        SetNamedValue(iso.R[resistances[static_cast<std::size_t>(index)]], text);
    } else if (index >= count && index < 2 * count) {
        SetValue(iso.Um[resistances[static_cast<std::size_t>(index - count)]], text);
    }
}

void SetMonitorLimitUnits(TFunct_IMD& imd) {
    imd.CurrentLimit.Unit = kAmpere;
    imd.ResistanceLimit.Unit = kOhm;
}

bool ReadMonitorLimit(DecodeContext& context, TFunct_IMD& imd, int field, std::string_view text) {
    if (field == 5) {
        context.ReadSetting(imd.Setting, text, {0, 1, 2});
    } else if (field == 6) {
        // With limit kind 0 nothing is stored. True is still returned, so the field never reaches
        // the table rules.
        if (imd.Setting == 1)
            SetNamedValue(imd.CurrentLimit, text);
        if (imd.Setting == 2)
            SetNamedValue(imd.ResistanceLimit, text);
    } else {
        // Any other field returns false, so MonitorField passes it on to the table rules.
        return false;
    }
    return true;
}

}  // namespace veltro
