// Newer installation testers, codes 40 to 64, 68 and 69 (status mapping A).
#include <array>
#include <initializer_list>

#include "core/results/decode/function_layout.h"
#include "core/results/decode/layouts/family_fields.h"
#include "core/results/decode/layouts/layout_field_rules.h"
#include "core/results/decode/value_text.h"

namespace veltro {
namespace {

// Code 40, protective-conductor resistance: "1" Rpe, "2" Rpe behind an RCD.
constexpr FieldRule<TFunct_RPE> kRpeFields[] = {
    {5, &TFunct_RPE::Limit, kOhm},
    {6, &TFunct_RPE::R, kOhm},
};

void RpeField(DecodeContext& context, int field, std::string_view text) {
    ReadLayoutField(context, context.Data.Rpe, field, text, {1, 2}, kRpeFields, ExtraField::Flag);
}

// Code 41, varistor: the two limits, U, Uac and the supply system.
constexpr FieldRule<TFunct_VARISTOR> kVaristorFields[] = {
    {5, &TFunct_VARISTOR::LoLim, "V"},
    {6, &TFunct_VARISTOR::HiLim, "V"},
    {7, &TFunct_VARISTOR::U, "V"},
    {8, &TFunct_VARISTOR::Uac, "V"},
    SupplySystemField(9),
};

// Code 42, loop impedance behind an RCD: Idn, the RCD type text (field 6),
// the contact-voltage limit, Zs and Uc.
constexpr FieldRule<TFunct_Zs> kZsFields[] = {
    {5, &TFunct_Zs::Idn, "A"}, TextField(6, &TFunct_Zs::RcdType), {7, &TFunct_Zs::Limit, "V"},
    {8, &TFunct_Zs::Zs, kOhm}, {9, &TFunct_Zs::Uc, "V"},
};

// Code 43, safety-measure entry: the text in field 5; field 6 is not read.
constexpr FieldRule<TFunct_VISUAL_EAS> kSafetyMeasureFields[] = {
    TextField(5, &TFunct_VISUAL_EAS::SafetyMeasure),
    UnreadField(6),
};

// Code 51, voltage: field 5 the connection, 6 the phase rotation, 7 to 9 the
// three voltages (their labels follow the connection and rotation), 10 f.
void ReadPhaseRotation(DecodeContext& context, TFunct_VOLT& volt, std::string_view text) {
    context.ReadSetting(volt.PhaseRotation, text, {0, 1, 2});
}

constexpr FieldRule<TFunct_VOLT> kVoltageFields[] = {
    SettingField(5, ReadConnection),
    SettingField(6, ReadPhaseRotation),
    {7, &TFunct_VOLT::Uln, "V"},
    {8, &TFunct_VOLT::Ulpe, "V", FieldKind::Dash},
    {9, &TFunct_VOLT::Unpe, "V", FieldKind::Dash},
    {10, &TFunct_VOLT::f, "Hz"},
};

void VoltageUnits(TResultsData& data) {
    SetVoltageUnits(data.Volt);
}

// Codes 52 (line impedance) and 53 (loop impedance) share fields 5 to 8: the
// fuse type text, the fuse's rated current and time, and the limit; the
// sub-function chooses the rules of the later fields.
template <class Family>
void ImpedanceUnits(Family& family, FieldRules<Family> first, FieldRules<Family> second) {
    SetFuseAndLimitUnits(family);
    SetAllBaseUnits(family, {first, second});
}

template <class Family>
void ReadImpedanceField(DecodeContext& context, Family& family, int field, std::string_view text,
                        std::initializer_list<int> subFunctions,
                        std::type_identity_t<FieldRules<Family>> rules) {
    if (field >= 5 && field <= 8) {
        ReadFuseAndLimit(context, family, field - 5, text);
    } else {
        ReadLayoutField(context, family, field, text, subFunctions, rules, ExtraField::Ignore);
    }
}

// Code 52: 0 and 10 to 15 (L1/N, L2/N, L3/N, L1/L2, L1/L3, L2/L3) measure the
// line impedance, 1 and 16 to 21 (the same pairs) add the voltage drop.
bool IsVoltageDrop(int subFunction) {
    return subFunction == 1 || (subFunction >= 16 && subFunction <= 21);
}

constexpr FieldRule<TFunct_ZLINE> kLineImpedanceFields[] = {
    {9, &TFunct_ZLINE::Z, kOhm, FieldKind::Named},      {10, &TFunct_ZLINE::Isc, "A", FieldKind::Named},
    {11, &TFunct_ZLINE::Isc038, "A", FieldKind::Named}, {12, &TFunct_ZLINE::Isc076, "A", FieldKind::Named},
    {13, &TFunct_ZLINE::Isc115, "A", FieldKind::Named},
};

// The voltage drop and its limit come with their own unit text.
constexpr FieldRule<TFunct_ZLINE> kVoltageDropFields[] = {
    {9, &TFunct_ZLINE::Z, kOhm, FieldKind::Named},     {10, &TFunct_ZLINE::Isc, "A", FieldKind::Named},
    {11, &TFunct_ZLINE::dU_lim, "", FieldKind::Named}, {12, &TFunct_ZLINE::dU, "", FieldKind::Named},
    {13, &TFunct_ZLINE::Zref, kOhm, FieldKind::Named},
};

void LineImpedanceUnits(TResultsData& data) {
    ImpedanceUnits<TFunct_ZLINE>(data.ZLine, kLineImpedanceFields, kVoltageDropFields);
}

void LineImpedanceField(DecodeContext& context, int field, std::string_view text) {
    TFunct_ZLINE& line = context.Data.ZLine;
    ReadImpedanceField(context, line, field, text, {0, 1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
                       IsVoltageDrop(line.SubFunction) ? FieldRules<TFunct_ZLINE>(kVoltageDropFields)
                                                       : kLineImpedanceFields);
}

// Code 53: 1 and 10 to 12 (L1/PE, L2/PE, L3/PE) are the plain loop test, 2
// and 13 to 15 the RCD-friendly loop test of the same phases.
bool IsRcdFriendlyLoop(int subFunction) {
    return subFunction == 2 || (subFunction >= 13 && subFunction <= 15);
}

constexpr FieldRule<TFunct_ZLOOP> kPlainLoopFields[] = {
    {9, &TFunct_ZLOOP::Z, kOhm, FieldKind::Named},
    {10, &TFunct_ZLOOP::Isc, "A", FieldKind::Named},
    {11, &TFunct_ZLOOP::R, kOhm, FieldKind::Named},
    {12, &TFunct_ZLOOP::Xl, kOhm, FieldKind::Named},
};

constexpr FieldRule<TFunct_ZLOOP> kRcdFriendlyLoopFields[] = {
    {9, &TFunct_ZLOOP::Z1, kOhm},
    {10, &TFunct_ZLOOP::Z2, kOhm},
    {11, &TFunct_ZLOOP::Isc1, "A"},
    {12, &TFunct_ZLOOP::Isc2, "A"},
};

void LoopImpedanceUnits(TResultsData& data) {
    ImpedanceUnits<TFunct_ZLOOP>(data.ZLoop, kPlainLoopFields, kRcdFriendlyLoopFields);
}

void LoopImpedanceField(DecodeContext& context, int field, std::string_view text) {
    TFunct_ZLOOP& loop = context.Data.ZLoop;
    ReadImpedanceField(context, loop, field, text, {1, 2, 10, 11, 12, 13, 14, 15},
                       IsRcdFriendlyLoop(loop.SubFunction) ? FieldRules<TFunct_ZLOOP>(kRcdFriendlyLoopFields)
                                                           : kPlainLoopFields);
}

// Code 55, insulation resistance: field 7 holds the one resistance the
// sub-function measures, field 8 its test voltage.

// 1 to 4 name the conductors, 6, 7 and 18 are the Roc tests, 5 the PV test;
// the plain test (0) and the conductor pairs (10 to 17) measure R.
IsoResistance InsulationResistanceOf(int subFunction) {
    switch (subFunction) {
        case 1:
            return kRlpe;
        case 2:
            return kRln;
        case 3:
            return kR12;
        case 4:
            return kRnpe;
        case 6:
            return kRocPlus;
        case 7:
            return kRocMinus;
        case 18:
            return kRoc;
        default:
            return kR;
    }
}

// Field 9 holds the test time for the plain, PV and Roc tests and the
// dielectric absorption ratio for the tests of named conductors.
bool SendsTestTime(int subFunction) {
    const IsoResistance resistance = InsulationResistanceOf(subFunction);
    return resistance == kR || resistance == kRocPlus || resistance == kRocMinus || resistance == kRoc;
}

constexpr FieldRule<TFunct_ISO> kInsulationFields[] = {
    {5, &TFunct_ISO::Uiso, "V"},
    {6, &TFunct_ISO::Limit, kOhm, FieldKind::NamedDash},
    {10, &TFunct_ISO::PI, ""},
    {11, &TFunct_ISO::R60, ""},
};

void InsulationUnits(TResultsData& data) {
    SetInsulationUnits(data.Iso);
    SetBaseUnits(data.Iso, kInsulationFields);
}

void InsulationField(DecodeContext& context, int field, std::string_view text) {
    TFunct_ISO& iso = context.Data.Iso;
    const IsoResistance resistance = InsulationResistanceOf(iso.SubFunction);
    if (field == 7) {
        SetValue(iso.R[resistance], text);
    } else if (field == 8) {
        SetValue(iso.Um[resistance], text);
    } else if (field == 9) {
        SetValue(SendsTestTime(iso.SubFunction) ? iso.Time : iso.DAR, text);
    } else {
        ReadLayoutField(context, iso, field, text,
                        {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18}, kInsulationFields,
                        ExtraField::Flag);
    }
}

// Code 56: "0" continuity (limit and R), "1" low-ohm resistance (also R+ and
// R-).
constexpr FieldRule<TFunct_CONT> kContinuityFields[] = {
    {5, &TFunct_CONT::Limit, kOhm, FieldKind::Dash},
    {6, &TFunct_CONT::R, kOhm},
};

constexpr FieldRule<TFunct_CONT> kLowOhmFields[] = {
    {5, &TFunct_CONT::Limit, kOhm, FieldKind::Dash},
    {6, &TFunct_CONT::R, kOhm},
    {7, &TFunct_CONT::RPlus, kOhm},
    {8, &TFunct_CONT::RMinus, kOhm},
};

void ContinuityUnits(TResultsData& data) {
    SetBaseUnits(data.Cont, kLowOhmFields);
}

void ContinuityField(DecodeContext& context, int field, std::string_view text) {
    TFunct_CONT& cont = context.Data.Cont;
    const FieldRules<TFunct_CONT> rules =
        cont.SubFunction == 1 ? FieldRules<TFunct_CONT>(kLowOhmFields) : kContinuityFields;
    ReadLayoutField(context, cont, field, text, {0, 1}, rules, ExtraField::Ignore);
}

// Code 57, earth resistance by method "0" to "4"; field 5 is not read. Method
// 3 measures the specific resistance ρ at a distance; method 2 has no Rc and
// Rp.

// ρ is in ohm metres; the distance comes with its own unit text.
constexpr FieldRule<TFunct_EARTH> kEarthFields[] = {
    {6, &TFunct_EARTH::Limit, kOhm, FieldKind::Dash},
    {7, &TFunct_EARTH::R, kOhm},
    {8, &TFunct_EARTH::Rc, kOhm, FieldKind::Named},
    {9, &TFunct_EARTH::Rp, kOhm, FieldKind::Named},
};

constexpr FieldRule<TFunct_EARTH> kEarthWithoutProbesFields[] = {
    {6, &TFunct_EARTH::Limit, kOhm, FieldKind::Dash},
    {7, &TFunct_EARTH::R, kOhm},
};

constexpr FieldRule<TFunct_EARTH> kSpecificResistanceFields[] = {
    {6, &TFunct_EARTH::Distance, "", FieldKind::Named},
    {7, &TFunct_EARTH::Rho, kOhmMetre},
    {8, &TFunct_EARTH::Rc, kOhm, FieldKind::Named},
    {9, &TFunct_EARTH::Rp, kOhm, FieldKind::Named},
};

// By method "0" to "4".
constexpr EarthMethods kEarthMethods = {kEarthFields, kEarthFields, kEarthWithoutProbesFields,
                                        kSpecificResistanceFields, kEarthFields};

// Code 58, current: "0" one clamp (limit and I), "4" two clamps (I1 and I2).
constexpr FieldRule<TFunct_CURRENT> kOneClampFields[] = {
    {5, &TFunct_CURRENT::Limit, "A", FieldKind::Dash},
    {6, &TFunct_CURRENT::I, "A", FieldKind::Named},
};

constexpr FieldRule<TFunct_CURRENT> kTwoClampFields[] = {
    {5, &TFunct_CURRENT::I1, "A", FieldKind::Named},
    {6, &TFunct_CURRENT::I2, "A", FieldKind::Named},
};

void CurrentUnits(TResultsData& data) {
    SetBaseUnits(data.Current, kOneClampFields);
    SetBaseUnits(data.Current, kTwoClampFields);
}

void CurrentField(DecodeContext& context, int field, std::string_view text) {
    TFunct_CURRENT& current = context.Data.Current;
    const FieldRules<TFunct_CURRENT> rules =
        current.SubFunction == 4 ? FieldRules<TFunct_CURRENT>(kTwoClampFields) : kOneClampFields;
    ReadLayoutField(context, current, field, text, {0, 4}, rules, ExtraField::Flag);
}

// Codes 61 (ring) and 62 (protective conductor) continuity: field 5 the limit,
// 6 the resistance the sub-function names, 7 R+ and 8 R-.
TResultValue TFunct_RING::*RingResistanceOf(int subFunction) {
    switch (subFunction) {
        case 2:
            return &TFunct_RING::r1;
        case 3:
            return &TFunct_RING::rN;
        case 4:
            return &TFunct_RING::r2;
        default:
            return &TFunct_RING::R1RNSum;  // 7: R1+RN
    }
}

constexpr FieldRule<TFunct_RING> kRingFields[] = {
    {5, &TFunct_RING::Limit, kOhm, FieldKind::Dash},
    {7, &TFunct_RING::RPlus, kOhm},
    {8, &TFunct_RING::RMinus, kOhm},
};

void RingUnits(TResultsData& data) {
    TFunct_RING& ring = data.Ring;
    for (TResultValue* quantity : {&ring.r1, &ring.rN, &ring.r2, &ring.R1RNSum})
        quantity->Unit = kOhm;
    SetBaseUnits(ring, kRingFields);
}

void RingField(DecodeContext& context, int field, std::string_view text) {
    TFunct_RING& ring = context.Data.Ring;
    if (field == 6) {
        SetValue(ring.*RingResistanceOf(ring.SubFunction), text);
    } else {
        ReadLayoutField(context, ring, field, text, {2, 3, 4, 7}, kRingFields, ExtraField::Ignore);
    }
}

constexpr FieldRule<TFunct_CONTAT> kProtectiveConductorFields[] = {
    {5, &TFunct_CONTAT::Limit, kOhm, FieldKind::Dash},
    {7, &TFunct_CONTAT::RPlus, kOhm},
    {8, &TFunct_CONTAT::RMinus, kOhm},
};

void ProtectiveConductorUnits(TResultsData& data) {
    data.ContAt.R2.Unit = kOhm;
    data.ContAt.R1R2.Unit = kOhm;
    SetBaseUnits(data.ContAt, kProtectiveConductorFields);
}

// "5" measures R2, "6" R1+R2.
void ProtectiveConductorField(DecodeContext& context, int field, std::string_view text) {
    TFunct_CONTAT& cont = context.Data.ContAt;
    if (field == 6) {
        SetValue(cont.SubFunction == 6 ? cont.R1R2 : cont.R2, text);
    } else {
        ReadLayoutField(context, cont, field, text, {5, 6}, kProtectiveConductorFields, ExtraField::Ignore);
    }
}

// Code 63, ring continuity: all seven resistances in one record.
constexpr FieldRule<TFunct_RING> kRingContinuityFields[] = {
    {5, &TFunct_RING::r1, kOhm},     {6, &TFunct_RING::rN, kOhm},   {7, &TFunct_RING::r2, kOhm},
    {8, &TFunct_RING::R1RN, kOhm},   {9, &TFunct_RING::R1R2, kOhm}, {10, &TFunct_RING::r1rN4, kOhm},
    {11, &TFunct_RING::r1r24, kOhm},
};

// Code 64, socket: "0" both switch positions, "1" switch off, "2" switch on.
constexpr FieldRule<TFunct_SOCKET> kSocketFields[] = {
    {5, &TFunct_SOCKET::Limit, kOhm}, {6, &TFunct_SOCKET::Rln, kOhm}, {7, &TFunct_SOCKET::Rlpe, kOhm},
    {8, &TFunct_SOCKET::Rnpe, kOhm},  {9, &TFunct_SOCKET::Rpe, kOhm},
};

void SocketUnits(TResultsData& data) {
    SetBaseUnits(data.Socket, kSocketFields);
}

void SocketField(DecodeContext& context, int field, std::string_view text) {
    ReadLayoutField(context, context.Data.Socket, field, text, {0, 1, 2}, kSocketFields, ExtraField::Flag);
}

// Code 68, first fault leakage current.
constexpr FieldRule<TFunct_ISFL> kLeakageFields[] = {
    {5, &TFunct_ISFL::Limit, "A", FieldKind::Named},
    {6, &TFunct_ISFL::Isc1, "A", FieldKind::Named},
    {7, &TFunct_ISFL::Isc2, "A", FieldKind::Named},
};

// Code 69, insulation monitor check: field 5 the limit kind decides what the
// limit in field 6 is.
constexpr FieldRule<TFunct_IMD> kMonitorFields[] = {
    {7, &TFunct_IMD::R1, kOhm, FieldKind::Named},
    {8, &TFunct_IMD::I1, "A", FieldKind::Named},
    {9, &TFunct_IMD::R2, kOhm, FieldKind::Named},
    {10, &TFunct_IMD::I2, "A", FieldKind::Named},
};

}  // namespace

std::span<const FunctionLayout> NewerInstallationLayouts() {
    static const std::array layouts = {
        FunctionLayout{40, TableUnits<&TResultsData::Rpe, kRpeFields>, RpeField},
        FunctionLayout{41, TableUnits<&TResultsData::Varistor, kVaristorFields>,
                       TableField<&TResultsData::Varistor, kVaristorFields, ExtraField::Flag>},
        FunctionLayout{42, TableUnits<&TResultsData::Zs, kZsFields>,
                       TableField<&TResultsData::Zs, kZsFields, ExtraField::Flag>},
        FunctionLayout{43, NoBaseUnits,
                       TableField<&TResultsData::VisualEas, kSafetyMeasureFields, ExtraField::Flag>},
        FunctionLayout{51, VoltageUnits, TableField<&TResultsData::Volt, kVoltageFields, ExtraField::Flag>},
        FunctionLayout{52, LineImpedanceUnits, LineImpedanceField},
        FunctionLayout{53, LoopImpedanceUnits, LoopImpedanceField},
        NewerRcdLayout(),
        FunctionLayout{55, InsulationUnits, InsulationField},
        FunctionLayout{56, ContinuityUnits, ContinuityField},
        FunctionLayout{57, VariantUnits<&TResultsData::Earth, kEarthMethods>,
                       EarthMethodField<kEarthMethods, ExtraField::Ignore>},
        FunctionLayout{58, CurrentUnits, CurrentField},
        FunctionLayout{61, RingUnits, RingField},
        FunctionLayout{62, ProtectiveConductorUnits, ProtectiveConductorField},
        FunctionLayout{63, TableUnits<&TResultsData::Ring, kRingContinuityFields>,
                       TableField<&TResultsData::Ring, kRingContinuityFields, ExtraField::Flag>},
        FunctionLayout{64, SocketUnits, SocketField},
        FunctionLayout{68, TableUnits<&TResultsData::Isfl, kLeakageFields>,
                       TableField<&TResultsData::Isfl, kLeakageFields>},
        FunctionLayout{69, MonitorUnits<kMonitorFields>, MonitorField<kMonitorFields>},
    };
    return layouts;
}

}  // namespace veltro
