// Newer installation testers, codes 40 to 64, 68 and 69 (status mapping A).
#include <array>
#include <initializer_list>

#include "core/results/function_layout.h"
#include "core/results/layout_field_rules.h"
#include "core/results/value_text.h"

namespace veltro {

// Code 54, defined in layouts_newer_rcd.cpp.
FunctionLayout NewerRcdLayout();

namespace {

// What a field beyond the layout does.
enum class Extra { Flag, Ignore };

// The rule most of these layouts share: field 3 the sub-function, one of
// `subFunctions` (an empty list: field 3 is not read); field 4 the status;
// later fields by `rules`. The caller picks the rules of the variant that the
// sub-function read earlier selects.
template <class Family>
void ReadFields(DecodeContext& context, Family& family, int field, std::string_view text,
                std::initializer_list<int> subFunctions, std::type_identity_t<FieldRules<Family>> rules,
                Extra extra) {
    if (field == 3) {
        if (subFunctions.size() == 0)
            return;
        if (const auto value = context.ReadEnum(text, subFunctions))
            family.SubFunction = static_cast<uint8_t>(*value);
    } else if (field == 4) {
        context.ReadStatus(family, text);
    } else if (!ReadByRules(family, rules, field, text) && extra == Extra::Flag) {
        context.Flag();
    }
}

// Code 40, protective-conductor resistance: "1" Rpe, "2" Rpe behind an RCD.
constexpr FieldRule<TFunct_RPE> kRpeFields[] = {
    {5, &TFunct_RPE::Limit, kOhm},
    {6, &TFunct_RPE::R, kOhm},
};

void RpeUnits(TResultsData& data) {
    SetBaseUnits(data.Rpe, kRpeFields);
}

void RpeField(DecodeContext& context, int field, std::string_view text) {
    ReadFields(context, context.Data.Rpe, field, text, {1, 2}, kRpeFields, Extra::Flag);
}

// Code 41, varistor: the two limits, U, Uac and the supply system.
constexpr FieldRule<TFunct_VARISTOR> kVaristorFields[] = {
    {5, &TFunct_VARISTOR::LoLim, "V"},
    {6, &TFunct_VARISTOR::HiLim, "V"},
    {7, &TFunct_VARISTOR::U, "V"},
    {8, &TFunct_VARISTOR::Uac, "V"},
};

void VaristorUnits(TResultsData& data) {
    SetBaseUnits(data.Varistor, kVaristorFields);
}

void VaristorField(DecodeContext& context, int field, std::string_view text) {
    if (field == 9) {
        context.ReadSupplySystem(context.Data.Varistor, text);
    } else {
        ReadFields(context, context.Data.Varistor, field, text, {}, kVaristorFields, Extra::Flag);
    }
}

// Code 42, loop impedance behind an RCD: Idn, the RCD type text (field 6),
// the contact-voltage limit, Zs and Uc.
constexpr FieldRule<TFunct_Zs> kZsFields[] = {
    {5, &TFunct_Zs::Idn, "A"},
    {7, &TFunct_Zs::Limit, "V"},
    {8, &TFunct_Zs::Zs, kOhm},
    {9, &TFunct_Zs::Uc, "V"},
};

void ZsUnits(TResultsData& data) {
    SetBaseUnits(data.Zs, kZsFields);
}

void ZsField(DecodeContext& context, int field, std::string_view text) {
    if (field == 6) {
        context.Data.Zs.RcdType = std::string(text);
    } else {
        ReadFields(context, context.Data.Zs, field, text, {}, kZsFields, Extra::Flag);
    }
}

// Code 43, safety-measure entry: the text in field 5; field 6 is not read.
void SafetyMeasureUnits(TResultsData&) {}  // the entry is a text without unit

void SafetyMeasureField(DecodeContext& context, int field, std::string_view text) {
    TFunct_VISUAL_EAS& entry = context.Data.VisualEas;
    if (field == 4) {
        context.ReadStatus(entry, text);
    } else if (field == 5) {
        entry.SafetyMeasure = std::string(text);
    } else if (field >= 7) {
        context.Flag();
    }
}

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
            if (const auto rotation = context.ReadEnum(text, {0, 1, 2}))
                volt.PhaseRotation = static_cast<uint8_t>(*rotation);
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

// Codes 52 (line impedance) and 53 (loop impedance) share fields 5 to 8: the
// fuse type text, the fuse's rated current and time, and the limit, which is
// an impedance for some editions and a prospective current for the others.
template <class Family>
void FuseAndLimitUnits(Family& family) {
    family.FuseCurrent.Unit = "A";
    family.FuseTime.Unit = "s";
    family.Isc_lim.Unit = "A";
    family.Z_lim.Unit = kOhm;
}

// Fields 5 to 8; false for any other field.
template <class Family>
bool ReadFuseAndLimit(DecodeContext& context, Family& family, int field, std::string_view text) {
    switch (field) {
        case 5:
            family.FuseType = std::string(text);
            return true;
        case 6:
            SetNamedValue(family.FuseCurrent, text);
            return true;
        case 7:
            SetNamedValue(family.FuseTime, text);
            return true;
        case 8:
            SetValue(context.LimitIsImpedance() ? family.Z_lim : family.Isc_lim, text);
            return true;
    }
    return false;
}

// Code 52: 0 and 10 to 15 (L1/N, L2/N, L3/N, L1/L2, L1/L3, L2/L3) measure the
// line impedance, 1 and 16 to 21 (the same pairs) add the voltage drop.
bool IsVoltageDrop(int subFunction) {
    return subFunction == 1 || (subFunction >= 16 && subFunction <= 21);
}

constexpr FieldRule<TFunct_ZLINE> kLineImpedanceFields[] = {
    {9, &TFunct_ZLINE::Z, kOhm, Kind::Named},      {10, &TFunct_ZLINE::Isc, "A", Kind::Named},
    {11, &TFunct_ZLINE::Isc038, "A", Kind::Named}, {12, &TFunct_ZLINE::Isc076, "A", Kind::Named},
    {13, &TFunct_ZLINE::Isc115, "A", Kind::Named},
};

// The voltage drop and its limit come with their own unit text.
constexpr FieldRule<TFunct_ZLINE> kVoltageDropFields[] = {
    {9, &TFunct_ZLINE::Z, kOhm, Kind::Named},     {10, &TFunct_ZLINE::Isc, "A", Kind::Named},
    {11, &TFunct_ZLINE::dU_lim, "", Kind::Named}, {12, &TFunct_ZLINE::dU, "", Kind::Named},
    {13, &TFunct_ZLINE::Zref, kOhm, Kind::Named},
};

void LineImpedanceUnits(TResultsData& data) {
    FuseAndLimitUnits(data.ZLine);
    SetBaseUnits(data.ZLine, kLineImpedanceFields);
    SetBaseUnits(data.ZLine, kVoltageDropFields);
}

void LineImpedanceField(DecodeContext& context, int field, std::string_view text) {
    TFunct_ZLINE& line = context.Data.ZLine;
    if (field >= 5 && ReadFuseAndLimit(context, line, field, text))
        return;
    const FieldRules<TFunct_ZLINE> rules =
        IsVoltageDrop(line.SubFunction) ? FieldRules<TFunct_ZLINE>(kVoltageDropFields) : kLineImpedanceFields;
    ReadFields(context, line, field, text, {0, 1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, rules,
               Extra::Ignore);
}

// Code 53: 1 and 10 to 12 (L1/PE, L2/PE, L3/PE) are the plain loop test, 2
// and 13 to 15 the RCD-friendly loop test of the same phases.
bool IsRcdFriendlyLoop(int subFunction) {
    return subFunction == 2 || (subFunction >= 13 && subFunction <= 15);
}

constexpr FieldRule<TFunct_ZLOOP> kPlainLoopFields[] = {
    {9, &TFunct_ZLOOP::Z, kOhm, Kind::Named},
    {10, &TFunct_ZLOOP::Isc, "A", Kind::Named},
    {11, &TFunct_ZLOOP::R, kOhm, Kind::Named},
    {12, &TFunct_ZLOOP::Xl, kOhm, Kind::Named},
};

constexpr FieldRule<TFunct_ZLOOP> kRcdFriendlyLoopFields[] = {
    {9, &TFunct_ZLOOP::Z1, kOhm},
    {10, &TFunct_ZLOOP::Z2, kOhm},
    {11, &TFunct_ZLOOP::Isc1, "A"},
    {12, &TFunct_ZLOOP::Isc2, "A"},
};

void LoopImpedanceUnits(TResultsData& data) {
    FuseAndLimitUnits(data.ZLoop);
    SetBaseUnits(data.ZLoop, kPlainLoopFields);
    SetBaseUnits(data.ZLoop, kRcdFriendlyLoopFields);
}

void LoopImpedanceField(DecodeContext& context, int field, std::string_view text) {
    TFunct_ZLOOP& loop = context.Data.ZLoop;
    if (field >= 5 && ReadFuseAndLimit(context, loop, field, text))
        return;
    const FieldRules<TFunct_ZLOOP> rules = IsRcdFriendlyLoop(loop.SubFunction)
                                               ? FieldRules<TFunct_ZLOOP>(kRcdFriendlyLoopFields)
                                               : kPlainLoopFields;
    ReadFields(context, loop, field, text, {1, 2, 10, 11, 12, 13, 14, 15}, rules, Extra::Ignore);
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
    {6, &TFunct_ISO::Limit, kOhm, Kind::NamedDash},
    {10, &TFunct_ISO::PI, ""},
    {11, &TFunct_ISO::R60, ""},
};

void InsulationUnits(TResultsData& data) {
    TFunct_ISO& iso = data.Iso;
    for (TResultValue& resistance : iso.R)
        resistance.Unit = kOhm;
    for (TResultValue& voltage : iso.Um)
        voltage.Unit = "V";
    SetBaseUnits(iso, kInsulationFields);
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
        ReadFields(context, iso, field, text, {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18},
                   kInsulationFields, Extra::Flag);
    }
}

// Code 56: "0" continuity (limit and R), "1" low-ohm resistance (also R+ and
// R-).
constexpr FieldRule<TFunct_CONT> kContinuityFields[] = {
    {5, &TFunct_CONT::Limit, kOhm, Kind::Dash},
    {6, &TFunct_CONT::R, kOhm},
};

constexpr FieldRule<TFunct_CONT> kLowOhmFields[] = {
    {5, &TFunct_CONT::Limit, kOhm, Kind::Dash},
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
    ReadFields(context, cont, field, text, {0, 1}, rules, Extra::Ignore);
}

// Code 57, earth resistance by method "0" to "4"; field 5 is not read. Method
// 3 measures the specific resistance ρ at a distance; method 2 has no Rc and
// Rp.

// ρ is in ohm metres; the distance comes with its own unit text.
constexpr const char* kOhmMetre = "#S258m";

constexpr FieldRule<TFunct_EARTH> kEarthFields[] = {
    {6, &TFunct_EARTH::Limit, kOhm, Kind::Dash},
    {7, &TFunct_EARTH::R, kOhm},
    {8, &TFunct_EARTH::Rc, kOhm, Kind::Named},
    {9, &TFunct_EARTH::Rp, kOhm, Kind::Named},
};

constexpr FieldRule<TFunct_EARTH> kEarthWithoutProbesFields[] = {
    {6, &TFunct_EARTH::Limit, kOhm, Kind::Dash},
    {7, &TFunct_EARTH::R, kOhm},
};

constexpr FieldRule<TFunct_EARTH> kSpecificResistanceFields[] = {
    {6, &TFunct_EARTH::Distance, "", Kind::Named},
    {7, &TFunct_EARTH::Rho, kOhmMetre},
    {8, &TFunct_EARTH::Rc, kOhm, Kind::Named},
    {9, &TFunct_EARTH::Rp, kOhm, Kind::Named},
};

FieldRules<TFunct_EARTH> EarthRulesOf(int method) {
    if (method == 3)
        return kSpecificResistanceFields;
    if (method == 2)
        return kEarthWithoutProbesFields;
    return kEarthFields;
}

void EarthUnits(TResultsData& data) {
    SetBaseUnits(data.Earth, kEarthFields);
    SetBaseUnits(data.Earth, kSpecificResistanceFields);
}

void EarthField(DecodeContext& context, int field, std::string_view text) {
    TFunct_EARTH& earth = context.Data.Earth;
    ReadFields(context, earth, field, text, {0, 1, 2, 3, 4}, EarthRulesOf(earth.SubFunction), Extra::Ignore);
}

// Code 58, current: "0" one clamp (limit and I), "4" two clamps (I1 and I2).
constexpr FieldRule<TFunct_CURRENT> kOneClampFields[] = {
    {5, &TFunct_CURRENT::Limit, "A", Kind::Dash},
    {6, &TFunct_CURRENT::I, "A", Kind::Named},
};

constexpr FieldRule<TFunct_CURRENT> kTwoClampFields[] = {
    {5, &TFunct_CURRENT::I1, "A", Kind::Named},
    {6, &TFunct_CURRENT::I2, "A", Kind::Named},
};

void CurrentUnits(TResultsData& data) {
    SetBaseUnits(data.Current, kOneClampFields);
    SetBaseUnits(data.Current, kTwoClampFields);
}

void CurrentField(DecodeContext& context, int field, std::string_view text) {
    TFunct_CURRENT& current = context.Data.Current;
    const FieldRules<TFunct_CURRENT> rules =
        current.SubFunction == 4 ? FieldRules<TFunct_CURRENT>(kTwoClampFields) : kOneClampFields;
    ReadFields(context, current, field, text, {0, 4}, rules, Extra::Flag);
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
    {5, &TFunct_RING::Limit, kOhm, Kind::Dash},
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
        ReadFields(context, ring, field, text, {2, 3, 4, 7}, kRingFields, Extra::Ignore);
    }
}

constexpr FieldRule<TFunct_CONTAT> kProtectiveConductorFields[] = {
    {5, &TFunct_CONTAT::Limit, kOhm, Kind::Dash},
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
        ReadFields(context, cont, field, text, {5, 6}, kProtectiveConductorFields, Extra::Ignore);
    }
}

// Code 63, ring continuity: all seven resistances in one record.
constexpr FieldRule<TFunct_RING> kRingContinuityFields[] = {
    {5, &TFunct_RING::r1, kOhm},     {6, &TFunct_RING::rN, kOhm},   {7, &TFunct_RING::r2, kOhm},
    {8, &TFunct_RING::R1RN, kOhm},   {9, &TFunct_RING::R1R2, kOhm}, {10, &TFunct_RING::r1rN4, kOhm},
    {11, &TFunct_RING::r1r24, kOhm},
};

void RingContinuityUnits(TResultsData& data) {
    SetBaseUnits(data.Ring, kRingContinuityFields);
}

void RingContinuityField(DecodeContext& context, int field, std::string_view text) {
    ReadFields(context, context.Data.Ring, field, text, {}, kRingContinuityFields, Extra::Flag);
}

// Code 64, socket: "0" both switch positions, "1" switch off, "2" switch on.
constexpr FieldRule<TFunct_SOCKET> kSocketFields[] = {
    {5, &TFunct_SOCKET::Limit, kOhm}, {6, &TFunct_SOCKET::Rln, kOhm}, {7, &TFunct_SOCKET::Rlpe, kOhm},
    {8, &TFunct_SOCKET::Rnpe, kOhm},  {9, &TFunct_SOCKET::Rpe, kOhm},
};

void SocketUnits(TResultsData& data) {
    SetBaseUnits(data.Socket, kSocketFields);
}

void SocketField(DecodeContext& context, int field, std::string_view text) {
    ReadFields(context, context.Data.Socket, field, text, {0, 1, 2}, kSocketFields, Extra::Flag);
}

// Code 68, first fault leakage current.
constexpr FieldRule<TFunct_ISFL> kLeakageFields[] = {
    {5, &TFunct_ISFL::Limit, "A", Kind::Named},
    {6, &TFunct_ISFL::Isc1, "A", Kind::Named},
    {7, &TFunct_ISFL::Isc2, "A", Kind::Named},
};

void LeakageUnits(TResultsData& data) {
    SetBaseUnits(data.Isfl, kLeakageFields);
}

void LeakageField(DecodeContext& context, int field, std::string_view text) {
    ReadFields(context, context.Data.Isfl, field, text, {}, kLeakageFields, Extra::Ignore);
}

// Code 69, insulation monitor check: field 5 the limit kind ("0" none, "1"
// current, "2" resistance) decides what the limit in field 6 is.
constexpr FieldRule<TFunct_IMD> kMonitorFields[] = {
    {7, &TFunct_IMD::R1, kOhm, Kind::Named},
    {8, &TFunct_IMD::I1, "A", Kind::Named},
    {9, &TFunct_IMD::R2, kOhm, Kind::Named},
    {10, &TFunct_IMD::I2, "A", Kind::Named},
};

void MonitorUnits(TResultsData& data) {
    SetBaseUnits(data.Imd, kMonitorFields);
    data.Imd.CurrentLimit.Unit = "A";
    data.Imd.ResistanceLimit.Unit = kOhm;
}

void MonitorField(DecodeContext& context, int field, std::string_view text) {
    TFunct_IMD& imd = context.Data.Imd;
    if (field == 5) {
        if (const auto kind = context.ReadEnum(text, {0, 1, 2}))
            imd.Setting = static_cast<uint8_t>(*kind);
    } else if (field == 6) {
        if (imd.Setting == 1)
            SetNamedValue(imd.CurrentLimit, text);
        if (imd.Setting == 2)
            SetNamedValue(imd.ResistanceLimit, text);
    } else {
        ReadFields(context, imd, field, text, {}, kMonitorFields, Extra::Ignore);
    }
}

}  // namespace

std::span<const FunctionLayout> NewerInstallationLayouts() {
    static const std::array layouts = {
        FunctionLayout{40, RpeUnits, RpeField},
        FunctionLayout{41, VaristorUnits, VaristorField},
        FunctionLayout{42, ZsUnits, ZsField},
        FunctionLayout{43, SafetyMeasureUnits, SafetyMeasureField},
        FunctionLayout{51, VoltageUnits, VoltageField},
        FunctionLayout{52, LineImpedanceUnits, LineImpedanceField},
        FunctionLayout{53, LoopImpedanceUnits, LoopImpedanceField},
        NewerRcdLayout(),
        FunctionLayout{55, InsulationUnits, InsulationField},
        FunctionLayout{56, ContinuityUnits, ContinuityField},
        FunctionLayout{57, EarthUnits, EarthField},
        FunctionLayout{58, CurrentUnits, CurrentField},
        FunctionLayout{61, RingUnits, RingField},
        FunctionLayout{62, ProtectiveConductorUnits, ProtectiveConductorField},
        FunctionLayout{63, RingContinuityUnits, RingContinuityField},
        FunctionLayout{64, SocketUnits, SocketField},
        FunctionLayout{68, LeakageUnits, LeakageField},
        FunctionLayout{69, MonitorUnits, MonitorField},
    };
    return layouts;
}

}  // namespace veltro
