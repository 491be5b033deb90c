#pragma once

// Fields that the layouts of the older and the newer installation testers
// read alike: the voltage and insulation units, the resistances of the
// insulation variants, the fuse data and limit of the line and loop tests and
// the limit of the insulation monitor check.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/results/decode/decode_context.h"
#include "core/results/decode/layouts/layout_field_rules.h"
#include "core/results/decode/value_text.h"

namespace veltro {

// Voltage tests (1, 101, 51): the voltages in volt, f in hertz.
void SetVoltageUnits(TFunct_VOLT& volt);
// The connection of a voltage test (field 5): "0" to "5" or "255".
void ReadConnection(DecodeContext& context, TFunct_VOLT& volt, std::string_view text);

// Insulation tests (2, 18, 55, 116): every resistance and the limit in ohm,
// every test voltage and Uiso in volt.
void SetInsulationUnits(TFunct_ISO& iso);

// The resistances that insulation variant 0 to 23 measures. Code 2 sends the
// variants as the sub-functions "0" to "9", "11" to "14" and "20" to "29";
// code 18 uses variants 0 to 5.
inline constexpr int kInsulationVariantCount = 24;
std::span<const IsoResistance> InsulationVariant(int variant);

// The fields of an insulation variant: the resistances from `firstField` on
// (named), then their test voltages in the same order; the supply system in
// `systemField`. Any other field is not read.
void ReadInsulationResistances(DecodeContext& context, TFunct_ISO& iso,
                               std::span<const IsoResistance> resistances, int firstField, int systemField,
                               int field, std::string_view text);

// Line and loop impedance (4, 5, 52, 53): the fuse's rated current and time,
// and the limit, which is an impedance for some editions and a prospective
// current for the others.
template <class Family>
void SetFuseAndLimitUnits(Family& family) {
    family.FuseCurrent.Unit = kAmpere;
    family.FuseTime.Unit = kSecond;
    family.Isc_lim.Unit = kAmpere;
    family.Z_lim.Unit = kOhm;
}

// The fuse data and the limit, at `position` 0 (the fuse type text), 1 (the
// rated current), 2 (the time) or 3 (the limit) of their four fields.
template <class Family>
void ReadFuseAndLimit(DecodeContext& context, Family& family, int position, std::string_view text) {
    switch (position) {
        case 0:
            family.FuseType = std::string(text);
            break;
        case 1:
            SetNamedValue(family.FuseCurrent, text);
            break;
        case 2:
            SetNamedValue(family.FuseTime, text);
            break;
        case 3:
            SetValue(context.LimitIsImpedance() ? family.Z_lim : family.Isc_lim, text);
            break;
        default:
            break;
    }
}

// The insulation monitor check (14, 114, 69): field 5 the limit kind ("0"
// none, "1" current, "2" resistance) decides what the limit in field 6 is;
// `kRules` gives the fields from 7 on.
void SetMonitorLimitUnits(TFunct_IMD& imd);
// Fields 5 and 6; false for any other field.
bool ReadMonitorLimit(DecodeContext& context, TFunct_IMD& imd, int field, std::string_view text);

template <const auto& kRules>
void MonitorUnits(TResultsData& data) {
    SetBaseUnits(data.Imd, kRules);
    SetMonitorLimitUnits(data.Imd);
}

template <const auto& kRules>
void MonitorField(DecodeContext& context, int field, std::string_view text) {
    if (!ReadMonitorLimit(context, context.Data.Imd, field, text))
        TableField<&TResultsData::Imd, kRules>(context, field, text);
}

// Earth resistance of the newer testers (57, 73): field 3 the method "0" to
// "4", which picks the rules of the later fields.
using EarthMethods = std::array<FieldRules<TFunct_EARTH>, 5>;

template <const EarthMethods& kMethods, ExtraField kExtra>
void EarthMethodField(DecodeContext& context, int field, std::string_view text) {
    TFunct_EARTH& earth = context.Data.Earth;
    ReadLayoutField(context, earth, field, text, {0, 1, 2, 3, 4}, kMethods[earth.SubFunction], kExtra);
}

}  // namespace veltro
