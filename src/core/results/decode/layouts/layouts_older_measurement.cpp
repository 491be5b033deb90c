// Older installation testers, codes 1 to 15 with their binary twins 101 to 115, and 116 (status mapping C).
#include <array>
#include <optional>
#include <span>

#include "core/base/language.h"
#include "core/results/decode/function_layout.h"
#include "core/results/decode/layouts/family_fields.h"
#include "core/results/decode/layouts/layout_field_rules.h"
#include "core/results/decode/value_text.h"

namespace veltro {
namespace {

// The binary twins (codes above 100) keep the supply system in one field of their own whatever the variant;
// `twinSystemField` names it, and the supply-system fields of the tables then do not apply to the twin.
template <class Family>
void ReadTwinByRules(DecodeContext& context, Family& family, std::type_identity_t<FieldRules<Family>> rules,
                     int field, std::string_view text, int twinSystemField) {
    if (context.Code > 100) {
        if (field == twinSystemField) {
            context.ReadSupplySystem(family, text);
            return;
        }
        const FieldRule<Family>* rule = FindRule<Family>(rules, field);
        if (rule != nullptr && rule->How == FieldKind::SupplySystem)
            return;
    }
    ReadByRules<Family>(context, family, rules, field, text);
}

// The REBT mark, the text "3" in its field, marks the fuse data of a line or loop test as valid for the
// Spanish installation certificate.
constexpr uint8_t kRebtMark = 3;

void ReadRebtMark(FamilySettings& second, std::string_view text) {
    if (text == "3")
        second.Setting = kRebtMark;
}

// ---- Code 1: voltage. Field 5 the connection, 6 a second connection field, 7 the phase rotation; the three
// voltages are Uln, Ulpe, Unpe with connection 1 and no rotation, U12 (kept as U21), U1pe, U2pe with any
// other connection, and the line voltages U21, U31, U32 once a rotation is given.

void VoltageUnits(TResultsData& data) {
    SetVoltageUnits(data.Volt);
}

void VoltageField(DecodeContext& context, int field, std::string_view text) {
    TFunct_VOLT& volt = context.Data.Volt;
    const bool lineVoltages = volt.PhaseRotation != 0;
    if (ReadSubFunctionAndStatus(context, volt, field, text, {}))
        return;
    switch (field) {
        case 5:
            ReadConnection(context, volt, text);
            break;
        case 6:
            // The second connection field has no list of values: its number (0 to 255) is kept as sent;
            // any other text leaves 0 and does not mark the record.
            if (const std::optional<int> connection = FieldNumber(text); connection && *connection <= 255)
                volt.SecondConnection = static_cast<uint8_t>(*connection);
            break;
        case 7:
            context.ReadSetting(volt.PhaseRotation, text, {0, 1, 2, 3});
            break;
        case 8:
            SetValue(volt.Setting == 1 && !lineVoltages ? volt.Uln : volt.U21, text);
            break;
        case 9:
            SetValue(lineVoltages ? volt.U31 : volt.Ulpe, text);
            break;
        case 10:
            SetValue(lineVoltages ? volt.U32 : volt.Unpe, text);
            break;
        case 11:
            SetValue(volt.f, text);
            break;
        default:
            break;  // ignored
    }
}

// ---- Code 2: insulation. The sub-function selects a variant measuring one, two or three resistances; from
// field 7 come the resistances, then their test voltages in the same order, then the supply system.

using Iso = TFunct_ISO;
constexpr FieldRule<Iso> kInsulationHead[] = {{5, &Iso::Uiso, kVolt},
                                              {6, &Iso::Limit, kOhm, FieldKind::Named}};

void InsulationUnits(TResultsData& data) {
    SetInsulationUnits(data.Iso);
}

void InsulationField(DecodeContext& context, int field, std::string_view text) {
    TFunct_ISO& iso = context.Data.Iso;
    switch (field) {
        case 3:
            // Variants 0 to 23: sub-functions "0" to "9", then "11" to "14", then "20" to "29".
            if (const auto value = context.ReadEnum(text, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12,
                                                           13, 14, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29})) {
                const int variant = *value <= 9 ? *value : *value <= 14 ? *value - 1 : *value - 6;
                iso.SubFunction = static_cast<uint8_t>(variant);
            }
            return;
        case 4:
            context.ReadStatus(iso, text);
            return;
        default:
            break;
    }
    if (ReadByRules<Iso>(context, iso, kInsulationHead, field, text))
        return;
    const std::span<const IsoResistance> resistances = InsulationVariant(iso.SubFunction);
    // The binary twin always sends its supply system in field 13.
    const int systemField = context.Code == 102 ? 13 : 7 + 2 * static_cast<int>(resistances.size());
    ReadInsulationResistances(context, iso, resistances, 7, systemField, field, text);
}

// ---- Code 3: low-ohm resistance and protective conductor, variants 0 to 5. The binary twin keeps its
// supply system in field 12 whatever the variant. The fuse current and contact voltage take their units
// from the language.

using Cont = TFunct_CONT;
constexpr FieldRule<Cont> kContPlain[] = {
    {5, &Cont::Limit559, kOhm, FieldKind::Dash}, {6, &Cont::R, kOhm}, SupplySystemField(7)};
constexpr FieldRule<Cont> kContPolarity[] = {{5, &Cont::Limit559, kOhm, FieldKind::Dash},
                                             {6, &Cont::R, kOhm},
                                             {7, &Cont::RPlus, kOhm},
                                             {8, &Cont::RMinus, kOhm},
                                             SupplySystemField(9)};
// Variant 2: field 5 (the fuse flag) and, with the flag "0", fields 6 and 7 are read in code.
constexpr FieldRule<Cont> kContProtectiveConductor[] = {{8, &Cont::Limit, kOhm},
                                                        {9, &Cont::Text596Value, kOhm},
                                                        {10, &Cont::Rpe, kOhm},
                                                        {11, &Cont::Text598Value, ""},
                                                        SupplySystemField(12)};
constexpr FieldRule<Cont> kContCalculated[] = {{5, &Cont::Fuse_I, "", FieldKind::Named},
                                               {6, &Cont::Uc, ""},
                                               {7, &Cont::RPE_lim, kOhm},
                                               {8, &Cont::RPEcal, kOhm},
                                               {9, &Cont::Rpe, kOhm},
                                               SupplySystemField(10),
                                               {11, &Cont::Text598Value, ""},
                                               SupplySystemField(12)};
constexpr std::array<FieldRules<Cont>, 6> kContVariants = {
    kContPlain, kContPolarity, kContProtectiveConductor, kContPolarity, kContPlain, kContCalculated};

void ContinuityUnits(TResultsData& data) {
    TFunct_CONT& cont = data.Cont;
    SetAllBaseUnits<Cont>(cont, {kContPlain, kContPolarity, kContProtectiveConductor, kContCalculated});
    cont.Fuse_I.Unit = LangText("Unit_A");
    cont.Uc.Unit = LangText("Unit_V");
}

// Variant 2, fields 5 to 7: the fuse flag; the fuse current and contact voltage come only with the flag "0".
void ReadFuseFlagAndData(DecodeContext& context, TFunct_CONT& cont, int field, std::string_view text) {
    if (field == 5) {
        if (context.ReadEnum(text, {0, 1}))
            cont.FuseFlag = std::string(text);
    } else if (cont.FuseFlag == "0") {
        if (field == 6) {
            SetNamedValue(cont.Fuse_I, text);
        } else {
            SetValue(cont.Uc, text);
        }
    }
}

void ContinuityField(DecodeContext& context, int field, std::string_view text) {
    TFunct_CONT& cont = context.Data.Cont;
    if (ReadSubFunctionAndStatus(context, cont, field, text, {0, 1, 2, 3, 4, 5}))
        return;
    if (cont.SubFunction == 2 && field <= 7) {
        ReadFuseFlagAndData(context, cont, field, text);
    } else {
        ReadTwinByRules<Cont>(context, cont, kContVariants[cont.SubFunction], field, text, 12);
    }
}

// ---- Code 4: line impedance. The sub-function selects the plain form ("0", "4" to "9", the phase pairs
// "10" to "15"), the single-phase ("1", "98") or three- and two-phase ("2", "99") prospective currents, or
// the voltage drop ("3"), which puts its limit in the place of the fuse limit, dU in the place of Z and Z
// and Zref in the places of R and Xl. Fields 5 to 7 are the fuse data.

using Line = TFunct_ZLINE;
constexpr FieldRule<Line> kLineImpedance[] = {{9, &Line::Z, kOhm, FieldKind::Named},
                                              {10, &Line::Isc, kAmpere, FieldKind::Named},
                                              {11, &Line::R, kOhm, FieldKind::Named},
                                              {12, &Line::Xl, kOhm, FieldKind::Named}};
constexpr FieldRule<Line> kLineVoltageDrop[] = {{8, &Line::dU_lim, kPercent},
                                                {9, &Line::dU, kPercent, FieldKind::Named},
                                                {10, &Line::Isc, kAmpere, FieldKind::Named},
                                                {11, &Line::Z, kOhm, FieldKind::Named},
                                                {12, &Line::Zref, kOhm, FieldKind::Named}};

struct LineTail {
    FieldRules<Line> Fields;  // from field 13 on
    int RebtField;
};
constexpr FieldRule<Line> kLineSinglePhase[] = {{13, &Line::IscMaxLN, kAmpere},
                                                {14, &Line::IscMinLN, kAmpere},
                                                {15, &Line::IscStd, kAmpere},
                                                SupplySystemField(17)};
constexpr FieldRule<Line> kLineThreePhase[] = {
    {13, &Line::IscMax3ph, kAmpere}, {14, &Line::IscMin3ph, kAmpere}, {15, &Line::IscMax2ph, kAmpere},
    {16, &Line::IscMin2ph, kAmpere}, {17, &Line::IscStd, kAmpere},    SupplySystemField(19)};
constexpr FieldRule<Line> kLineOther[] = {SupplySystemField(14)};

LineTail LineTailOf(int subFunction) {
    if (subFunction == 1 || subFunction == 98)
        return {kLineSinglePhase, 16};
    if (subFunction == 2 || subFunction == 99)
        return {kLineThreePhase, 18};
    return {kLineOther, 13};
}

void LineUnits(TResultsData& data) {
    TFunct_ZLINE& line = data.ZLine;
    SetFuseAndLimitUnits(line);
    SetAllBaseUnits<Line>(line, {kLineImpedance, kLineVoltageDrop, kLineSinglePhase, kLineThreePhase});
}

void LineField(DecodeContext& context, int field, std::string_view text) {
    TFunct_ZLINE& line = context.Data.ZLine;
    const bool voltageDrop = line.SubFunction == 3;
    if (ReadSubFunctionAndStatus(context, line, field, text,
                                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 98, 99}))
        return;
    if (field <= 7 || (field == 8 && !voltageDrop)) {
        ReadFuseAndLimit(context, line, field - 5, text);
    } else if (field <= 12) {
        ReadByRules<Line>(context, line, voltageDrop ? FieldRules<Line>(kLineVoltageDrop) : kLineImpedance,
                          field, text);
    } else {
        const LineTail tail = LineTailOf(line.SubFunction);
        if (field == tail.RebtField && !(context.Code == 104 && field == 18))
            ReadRebtMark(line.Second, text);
        ReadTwinByRules<Line>(context, line, tail.Fields, field, text, 18);
    }
}

// ---- Code 5: loop impedance. Field 5 the loop kind: 3 to 5 are the RCD-friendly loop (Z1, Z2, Isc1, Isc2),
// the others the plain loop (Z, Isc, R, Xl). Fields 6 to 9 are the fuse data and the limit; sub-function "9"
// sends RCD test settings in place of the fuse data; "2" adds the single-phase prospective currents and
// moves the REBT mark from field 14 to field 18.

using Loop = TFunct_ZLOOP;
constexpr FieldRule<Loop> kLoopRcdSettings[] = {
    {6, &Loop::RcdCurrent, "mA"}, {7, &Loop::Rlim, kOhm}, {8, &Loop::Uc, kVolt}};
constexpr FieldRule<Loop> kLoopPlain[] = {{10, &Loop::Z, kOhm, FieldKind::Named},
                                          {11, &Loop::Isc, kAmpere, FieldKind::Named},
                                          {12, &Loop::R, kOhm, FieldKind::Named},
                                          {13, &Loop::Xl, kOhm, FieldKind::Named}};
constexpr FieldRule<Loop> kLoopRcdFriendly[] = {{10, &Loop::Z1, kOhm},
                                                {11, &Loop::Z2, kOhm},
                                                {12, &Loop::Isc1, kAmpere, FieldKind::Named},
                                                {13, &Loop::Isc2, kAmpere, FieldKind::Named}};
constexpr FieldRule<Loop> kLoopTail[] = {
    {15, &Loop::IscMinLPE, kAmpere}, {16, &Loop::IscStd, kAmpere}, {17, &Loop::Ub, kVolt}};

void LoopUnits(TResultsData& data) {
    TFunct_ZLOOP& loop = data.ZLoop;
    SetFuseAndLimitUnits(loop);
    SetAllBaseUnits<Loop>(loop, {kLoopRcdSettings, kLoopPlain, kLoopRcdFriendly, kLoopTail});
    loop.IscMaxLPE.Unit = kAmpere;
}

void LoopField(DecodeContext& context, int field, std::string_view text) {
    TFunct_ZLOOP& loop = context.Data.ZLoop;
    const bool rcdSettings = loop.SubFunction == 9;
    const bool prospectiveCurrents = loop.SubFunction == 2;
    const bool rcdFriendly = loop.Setting >= 3 && loop.Setting <= 5;
    if (ReadSubFunctionAndStatus(context, loop, field, text, {0, 1, 2, 3, 5, 9, 10, 11, 12, 13, 14, 15}))
        return;
    switch (field) {
        case 5:
            context.ReadSetting(loop.Setting, text, {0, 1, 2, 3, 4, 5, 255});
            break;
        case 6:
        case 7:
        case 8:
            if (rcdSettings) {
                ReadByRules<Loop>(context, loop, kLoopRcdSettings, field, text);
            } else {
                ReadFuseAndLimit(context, loop, field - 6, text);
            }
            break;
        case 9:
            ReadFuseAndLimit(context, loop, 3, text);
            // Without fuse data the REBT certificate takes the limit 70.0 as the mark.
            if (loop.FuseType.empty() && text == "70.0")
                loop.Second.Setting = kRebtMark;
            break;
        case 10:
        case 11:
        case 12:
        case 13:
            ReadByRules<Loop>(context, loop, rcdFriendly ? FieldRules<Loop>(kLoopRcdFriendly) : kLoopPlain,
                              field, text);
            break;
        case 14:
            if (prospectiveCurrents) {
                SetValue(loop.IscMaxLPE, text);
            } else {
                ReadRebtMark(loop.Second, text);
            }
            break;
        case 18:
            if (prospectiveCurrents)
                ReadRebtMark(loop.Second, text);
            break;
        default:
            ReadByRules<Loop>(context, loop, kLoopTail, field, text);
    }
}

// ---- Code 8: earth resistance, methods "0" to "3" in field 3. The binary twin sends its supply system only
// in field 10. The distance keeps the unit the instrument sends.

using Earth = TFunct_EARTH;
constexpr FieldRule<Earth> kEarthMethod0[] = {{5, &Earth::Limit, kOhm},
                                              {6, &Earth::R, kOhm},
                                              {7, &Earth::Rc, kOhm, FieldKind::Named},
                                              {8, &Earth::Rp, kOhm, FieldKind::Named},
                                              SupplySystemField(9),
                                              SupplySystemField(10)};
constexpr FieldRule<Earth> kEarthMethod1[] = {{5, &Earth::Limit, kOhm},
                                              {6, &Earth::R, kOhm},
                                              {7, &Earth::Re, kOhm, FieldKind::Named},
                                              {8, &Earth::Rc, kOhm, FieldKind::Named},
                                              {9, &Earth::Rp, kOhm, FieldKind::Named},
                                              SupplySystemField(10)};
constexpr FieldRule<Earth> kEarthMethod2[] = {
    {5, &Earth::Limit, kOhm}, {6, &Earth::R, kOhm}, SupplySystemField(7), SupplySystemField(10)};
// Specific earth resistance: field 6 is not read.
constexpr FieldRule<Earth> kEarthMethod3[] = {{5, &Earth::Distance, "", FieldKind::Named},
                                              {7, &Earth::Rho, kOhmMetre, FieldKind::Named},
                                              {8, &Earth::Rc, kOhm, FieldKind::Named},
                                              {9, &Earth::Rp, kOhm, FieldKind::Named},
                                              SupplySystemField(10)};
constexpr std::array<FieldRules<Earth>, 4> kEarthMethods = {kEarthMethod0, kEarthMethod1, kEarthMethod2,
                                                            kEarthMethod3};

void EarthField(DecodeContext& context, int field, std::string_view text) {
    TFunct_EARTH& earth = context.Data.Earth;
    if (!ReadSubFunctionAndStatus(context, earth, field, text, {0, 1, 2, 3}))
        ReadTwinByRules<Earth>(context, earth, kEarthMethods[earth.SubFunction], field, text, 10);
}

// ---- Codes 9, 13, 14, 15 and 116: one layout each, field 3 not read.

constexpr FieldRule<TFunct_CURRENT> kCurrentFields[] = {{5, &TFunct_CURRENT::Limit, kAmpere, FieldKind::Dash},
                                                        {6, &TFunct_CURRENT::I, kAmpere, FieldKind::Named},
                                                        SupplySystemField(7)};

constexpr FieldRule<TFunct_SENSOR> kSensorFields[] = {
    {5, &TFunct_SENSOR::Limit, "lux"}, {6, &TFunct_SENSOR::E, "lux"}, SupplySystemField(7)};

// Insulation monitor check: field 5 the limit kind decides field 6.
constexpr FieldRule<TFunct_IMD> kImdFields[] = {{7, &TFunct_IMD::I1, kAmpere, FieldKind::Named},
                                                {8, &TFunct_IMD::I2, kAmpere, FieldKind::Named},
                                                {9, &TFunct_IMD::R1, kOhm, FieldKind::Named},
                                                {10, &TFunct_IMD::R2, kOhm, FieldKind::Named},
                                                SupplySystemField(11)};

constexpr FieldRule<TFunct_ISFL> kIsflFields[] = {{5, &TFunct_ISFL::Limit, kAmpere, FieldKind::Named},
                                                  {6, &TFunct_ISFL::Isc1, kAmpere, FieldKind::Named},
                                                  {7, &TFunct_ISFL::Isc2, kAmpere, FieldKind::Named},
                                                  SupplySystemField(9)};

// Insulation diagnosis (116, no older code): R with its Um, R60, DAR and PI, Uiso.
constexpr FieldRule<Iso> kDiagnosisFields[] = {ElementField<&Iso::R, kR>(5, kOhm),
                                               ElementField<&Iso::Um, kR>(6, kVolt),
                                               {7, &Iso::R60, kOhm},
                                               {8, &Iso::DAR, ""},
                                               {9, &Iso::PI, ""},
                                               {10, &Iso::Uiso, kVolt},
                                               SupplySystemField(11)};

void DiagnosisUnits(TResultsData& data) {
    SetInsulationUnits(data.Iso);
    SetBaseUnits(data.Iso, kDiagnosisFields);
}

}  // namespace

std::span<const FunctionLayout> OlderMeasurementLayouts() {
    static const std::array layouts = {
        FunctionLayout{1, VoltageUnits, VoltageField},
        FunctionLayout{2, InsulationUnits, InsulationField},
        FunctionLayout{3, ContinuityUnits, ContinuityField},
        FunctionLayout{4, LineUnits, LineField},
        FunctionLayout{5, LoopUnits, LoopField},
        OlderRcdLayout(),
        FunctionLayout{8, VariantUnits<&TResultsData::Earth, kEarthMethods>, EarthField},
        FunctionLayout{9, TableUnits<&TResultsData::Current, kCurrentFields>,
                       TableField<&TResultsData::Current, kCurrentFields>},
        FunctionLayout{13, TableUnits<&TResultsData::Sensor, kSensorFields>,
                       TableField<&TResultsData::Sensor, kSensorFields>},
        FunctionLayout{14, MonitorUnits<kImdFields>, MonitorField<kImdFields>},
        FunctionLayout{15, TableUnits<&TResultsData::Isfl, kIsflFields>,
                       TableField<&TResultsData::Isfl, kIsflFields>},
        FunctionLayout{116, DiagnosisUnits, TableField<&TResultsData::Iso, kDiagnosisFields>},
    };
    return layouts;
}

}  // namespace veltro
