// Older installation testers, codes 1 to 15 with their binary twins 101 to 115, and 116 (status mapping C).
#include <array>
#include <initializer_list>
#include <span>

#include "core/app/language.h"
#include "core/results/function_layout.h"
#include "core/results/value_text.h"

namespace veltro {

// The older RCD layout (code 6 and its twin 106) lives in a file of its own.
FunctionLayout OlderRcdLayout();

namespace {

// How one field of a layout table is read.
enum class Read : uint8_t {
    Plain,   // the whole text is the value
    Named,   // a quantity with a name: prefix splitting
    Dash,    // may be marked not measured with "-"
    System,  // the supply system
};

template <class Family>
struct FieldRule {
    int Field;
    Read How;
    TResultValue Family::*Quantity = nullptr;
};

template <class Family>
using Rules = std::span<const FieldRule<Family>>;

// The binary twins (codes above 100) keep the supply system in one field of their own whatever the variant;
// `twinSystemField` names it, and the system fields of the tables then do not apply to the twin.
template <class Family>
void ReadByRules(DecodeContext& context, Family& family, Rules<Family> rules, int field,
                 std::string_view text, int twinSystemField = 0) {
    const bool twinSystem = twinSystemField != 0 && context.Code > 100;
    if (twinSystem && field == twinSystemField) {
        context.ReadSupplySystem(family, text);
        return;
    }
    for (const FieldRule<Family>& rule : rules) {
        if (rule.Field != field)
            continue;
        switch (rule.How) {
            case Read::Plain:
                SetValue(family.*rule.Quantity, text);
                break;
            case Read::Named:
                SetNamedValue(family.*rule.Quantity, text);
                break;
            case Read::Dash:
                SetDashValue(family.*rule.Quantity, text);
                break;
            case Read::System:
                if (!twinSystem)
                    context.ReadSupplySystem(family, text);
                break;
        }
        return;
    }
}

void ReadSubFunction(DecodeContext& context, FamilySettings& family, std::string_view text,
                     std::initializer_list<int> allowed) {
    if (const auto value = context.ReadEnum(text, allowed))
        family.SubFunction = static_cast<uint8_t>(*value);
}

void SetUnits(std::initializer_list<TResultValue*> quantities, const std::string& unit) {
    for (TResultValue* quantity : quantities)
        quantity->Unit = unit;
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
    TFunct_VOLT& volt = data.Volt;
    SetUnits({&volt.Uln, &volt.Ulpe, &volt.Unpe, &volt.U21, &volt.U31, &volt.U32}, "V");
    volt.f.Unit = "Hz";
}

void VoltageField(DecodeContext& context, int field, std::string_view text) {
    TFunct_VOLT& volt = context.Data.Volt;
    const bool lineVoltages = volt.PhaseRotation != 0;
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
            break;  // the second connection field has no place in the family record
        case 7:
            if (const auto rotation = context.ReadEnum(text, {0, 1, 2, 3}))
                volt.PhaseRotation = static_cast<uint8_t>(*rotation);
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

constexpr IsoResistance kIsoLn[] = {kRln};
constexpr IsoResistance kIsoLpe[] = {kRlpe};
constexpr IsoResistance kIsoNpe[] = {kRnpe};
constexpr IsoResistance kIso12[] = {kR12};
constexpr IsoResistance kIso13[] = {kR13};
constexpr IsoResistance kIso23[] = {kR23};
constexpr IsoResistance kIsoPlain[] = {kR};
constexpr IsoResistance kIsoLpeNpe[] = {kRlpe, kRnpe};
constexpr IsoResistance kIsoLnLpe[] = {kRln, kRlpe};
constexpr IsoResistance kIsoLnLpeNpe[] = {kRln, kRlpe, kRnpe};
constexpr IsoResistance kIsoPhases[] = {kR12, kR13, kR23};

// Variants 0 to 23: sub-functions "0" to "9", then "11" to "14", then "20" to "29".
constexpr std::array<std::span<const IsoResistance>, 24> kIsoVariants = {
    kIsoLn,    kIsoLpe,   kIsoNpe,   kIsoLnLpeNpe, kIsoLpeNpe,
    kIsoLnLpe, kIso12,    kIso13,    kIso23,       kIsoPhases,  // "0"–"9"
    kIsoLpe,   kIsoLn,    kIso12,    kIsoNpe,                   // "11"–"14"
    kIsoPlain, kIsoPlain, kIsoPlain, kIsoPlain,    kIsoPlain,   // "20"–"24"
    kIsoPlain, kIsoPlain, kIsoPlain, kIsoPlain,    kIsoPlain,   // "25"–"29"
};

void IsoUnits(TFunct_ISO& iso) {
    for (TResultValue& resistance : iso.R)
        resistance.Unit = kOhm;
    for (TResultValue& voltage : iso.Um)
        voltage.Unit = "V";
    iso.Uiso.Unit = "V";
    iso.Limit.Unit = kOhm;
}

void InsulationUnits(TResultsData& data) {
    IsoUnits(data.Iso);
}

void InsulationField(DecodeContext& context, int field, std::string_view text) {
    TFunct_ISO& iso = context.Data.Iso;
    switch (field) {
        case 3:
            if (const auto value = context.ReadEnum(text, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12,
                                                           13, 14, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29})) {
                const int variant = *value <= 9 ? *value : *value <= 14 ? *value - 1 : *value - 6;
                iso.SubFunction = static_cast<uint8_t>(variant);
            }
            return;
        case 4:
            context.ReadStatus(iso, text);
            return;
        case 5:
            SetValue(iso.Uiso, text);
            return;
        case 6:
            SetNamedValue(iso.Limit, text);
            return;
        default:
            break;
    }
    const std::span<const IsoResistance> resistances = kIsoVariants[iso.SubFunction];
    const int count = static_cast<int>(resistances.size());
    // The binary twin always sends its supply system in field 13.
    const int systemField = context.Code == 102 ? 13 : 7 + 2 * count;
    const int index = field - 7;
    if (field == systemField) {
        context.ReadSupplySystem(iso, text);
    } else if (index < count) {
        SetNamedValue(iso.R[resistances[index]], text);
    } else if (index < 2 * count) {
        SetValue(iso.Um[resistances[index - count]], text);
    }
}

// ---- Code 3: low-ohm resistance and protective conductor, variants 0 to 5. The binary twin keeps its
// supply system in field 12 whatever the variant.

using ContRule = FieldRule<TFunct_CONT>;
using Cont = TFunct_CONT;
constexpr ContRule kContPlain[] = {
    {5, Read::Dash, &Cont::Limit559}, {6, Read::Plain, &Cont::R}, {7, Read::System}};
constexpr ContRule kContPolarity[] = {{5, Read::Dash, &Cont::Limit559},
                                      {6, Read::Plain, &Cont::R},
                                      {7, Read::Plain, &Cont::RPlus},
                                      {8, Read::Plain, &Cont::RMinus},
                                      {9, Read::System}};
// Variant 2: field 5 (the fuse flag) and, with the flag "0", fields 6 and 7 are read in code.
constexpr ContRule kContProtectiveConductor[] = {{8, Read::Plain, &Cont::Limit},
                                                 {9, Read::Plain, &Cont::Text596Value},
                                                 {10, Read::Plain, &Cont::Rpe},
                                                 {11, Read::Plain, &Cont::Text598Value},
                                                 {12, Read::System}};
constexpr ContRule kContCalculated[] = {
    {5, Read::Named, &Cont::Fuse_I},        {6, Read::Plain, &Cont::Uc},
    {7, Read::Plain, &Cont::RPE_lim},       {8, Read::Plain, &Cont::RPEcal},
    {9, Read::Plain, &Cont::Rpe},           {10, Read::System},
    {11, Read::Plain, &Cont::Text598Value}, {12, Read::System}};
constexpr std::array<Rules<TFunct_CONT>, 6> kContVariants = {
    kContPlain, kContPolarity, kContProtectiveConductor, kContPolarity, kContPlain, kContCalculated};

void ContinuityUnits(TResultsData& data) {
    TFunct_CONT& cont = data.Cont;
    SetUnits({&cont.R, &cont.RPlus, &cont.RMinus, &cont.Limit, &cont.Limit559, &cont.Rpe, &cont.Text596Value,
              &cont.RPEcal, &cont.RPE_lim},
             kOhm);
    cont.Fuse_I.Unit = LangText("Unit_A");
    cont.Uc.Unit = LangText("Unit_V");
}

void ContinuityField(DecodeContext& context, int field, std::string_view text) {
    TFunct_CONT& cont = context.Data.Cont;
    const bool protectiveConductor = cont.SubFunction == 2;
    switch (field) {
        case 3:
            ReadSubFunction(context, cont, text, {0, 1, 2, 3, 4, 5});
            return;
        case 4:
            context.ReadStatus(cont, text);
            return;
        case 5:
            if (protectiveConductor) {
                if (context.ReadEnum(text, {0, 1}))
                    cont.FuseFlag = std::string(text);
                return;
            }
            break;
        case 6:
            // The fuse current and contact voltage come only with the fuse flag "0".
            if (protectiveConductor) {
                if (cont.FuseFlag == "0")
                    SetNamedValue(cont.Fuse_I, text);
                return;
            }
            break;
        case 7:
            if (protectiveConductor) {
                if (cont.FuseFlag == "0")
                    SetValue(cont.Uc, text);
                return;
            }
            break;
        default:
            break;
    }
    ReadByRules(context, cont, kContVariants[cont.SubFunction], field, text, 12);
}

// ---- Code 4: line impedance. The sub-function selects the plain form ("0", "4" to "9", the phase pairs
// "10" to "15"), the single-phase ("1", "98") or three- and two-phase ("2", "99") prospective currents, or
// the voltage drop ("3"), which puts dU in the place of Z and Z and Zref in the places of R and Xl.

using LineRule = FieldRule<TFunct_ZLINE>;
using Line = TFunct_ZLINE;
constexpr LineRule kLineImpedance[] = {
    {6, Read::Named, &Line::FuseCurrent}, {7, Read::Named, &Line::FuseTime}, {9, Read::Named, &Line::Z},
    {10, Read::Named, &Line::Isc},        {11, Read::Named, &Line::R},       {12, Read::Named, &Line::Xl}};
constexpr LineRule kLineVoltageDrop[] = {
    {6, Read::Named, &Line::FuseCurrent}, {7, Read::Named, &Line::FuseTime}, {8, Read::Plain, &Line::dU_lim},
    {9, Read::Named, &Line::dU},          {10, Read::Named, &Line::Isc},     {11, Read::Named, &Line::Z},
    {12, Read::Named, &Line::Zref}};

struct LineTail {
    Rules<TFunct_ZLINE> Fields;  // from field 13 on
    int RebtField;
};
constexpr LineRule kLineSinglePhase[] = {{13, Read::Plain, &Line::IscMaxLN},
                                         {14, Read::Plain, &Line::IscMinLN},
                                         {15, Read::Plain, &Line::IscStd},
                                         {17, Read::System}};
constexpr LineRule kLineThreePhase[] = {
    {13, Read::Plain, &Line::IscMax3ph}, {14, Read::Plain, &Line::IscMin3ph},
    {15, Read::Plain, &Line::IscMax2ph}, {16, Read::Plain, &Line::IscMin2ph},
    {17, Read::Plain, &Line::IscStd},    {19, Read::System}};
constexpr LineRule kLineOther[] = {{14, Read::System}};

LineTail LineTailOf(int subFunction) {
    if (subFunction == 1 || subFunction == 98)
        return {kLineSinglePhase, 16};
    if (subFunction == 2 || subFunction == 99)
        return {kLineThreePhase, 18};
    return {kLineOther, 13};
}

void LineUnits(TResultsData& data) {
    TFunct_ZLINE& line = data.ZLine;
    SetUnits({&line.Z, &line.R, &line.Xl, &line.Z_lim, &line.Zref}, kOhm);
    SetUnits({&line.Isc, &line.FuseCurrent, &line.Isc_lim, &line.IscMaxLN, &line.IscMinLN, &line.IscMax3ph,
              &line.IscMin3ph, &line.IscMax2ph, &line.IscMin2ph, &line.IscStd},
             "A");
    line.FuseTime.Unit = "s";
    SetUnits({&line.dU, &line.dU_lim}, "%");
}

void LineField(DecodeContext& context, int field, std::string_view text) {
    TFunct_ZLINE& line = context.Data.ZLine;
    const bool voltageDrop = line.SubFunction == 3;
    switch (field) {
        case 3:
            ReadSubFunction(context, line, text,
                            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 98, 99});
            return;
        case 4:
            context.ReadStatus(line, text);
            return;
        case 5:
            line.FuseType = std::string(text);
            return;
        case 8:
            if (!voltageDrop) {
                SetValue(context.LimitIsImpedance() ? line.Z_lim : line.Isc_lim, text);
                return;
            }
            break;
        default:
            break;
    }
    if (field <= 12) {
        ReadByRules<TFunct_ZLINE>(
            context, line, voltageDrop ? Rules<TFunct_ZLINE>(kLineVoltageDrop) : kLineImpedance, field, text);
        return;
    }
    const LineTail tail = LineTailOf(line.SubFunction);
    if (field == tail.RebtField && !(context.Code == 104 && field == 18))
        ReadRebtMark(line.Second, text);
    ReadByRules(context, line, tail.Fields, field, text, 18);
}

// ---- Code 5: loop impedance. Field 5 the loop kind: 3 to 5 are the RCD-friendly loop (Z1, Z2, Isc1, Isc2),
// the others the plain loop (Z, Isc, R, Xl). Sub-function "9" sends RCD test settings in place of the fuse
// data; "2" adds the single-phase prospective currents and moves the REBT mark from field 14 to field 18.

using LoopRule = FieldRule<TFunct_ZLOOP>;
using Loop = TFunct_ZLOOP;
constexpr LoopRule kLoopFuse[] = {{7, Read::Named, &Loop::FuseCurrent}, {8, Read::Named, &Loop::FuseTime}};
constexpr LoopRule kLoopRcdSettings[] = {
    {6, Read::Plain, &Loop::RcdCurrent}, {7, Read::Plain, &Loop::Rlim}, {8, Read::Plain, &Loop::Uc}};
constexpr LoopRule kLoopPlain[] = {{10, Read::Named, &Loop::Z},
                                   {11, Read::Named, &Loop::Isc},
                                   {12, Read::Named, &Loop::R},
                                   {13, Read::Named, &Loop::Xl}};
constexpr LoopRule kLoopRcdFriendly[] = {{10, Read::Plain, &Loop::Z1},
                                         {11, Read::Plain, &Loop::Z2},
                                         {12, Read::Named, &Loop::Isc1},
                                         {13, Read::Named, &Loop::Isc2}};
constexpr LoopRule kLoopTail[] = {
    {15, Read::Plain, &Loop::IscMinLPE}, {16, Read::Plain, &Loop::IscStd}, {17, Read::Plain, &Loop::Ub}};

void LoopUnits(TResultsData& data) {
    TFunct_ZLOOP& loop = data.ZLoop;
    SetUnits({&loop.Z, &loop.Z1, &loop.Z2, &loop.R, &loop.Xl, &loop.Z_lim, &loop.Rlim}, kOhm);
    SetUnits({&loop.Isc, &loop.Isc1, &loop.Isc2, &loop.FuseCurrent, &loop.Isc_lim, &loop.IscMaxLPE,
              &loop.IscMinLPE, &loop.IscStd},
             "A");
    loop.FuseTime.Unit = "s";
    SetUnits({&loop.Ub, &loop.Uc}, "V");
    loop.RcdCurrent.Unit = "mA";
}

void LoopField(DecodeContext& context, int field, std::string_view text) {
    TFunct_ZLOOP& loop = context.Data.ZLoop;
    const bool rcdSettings = loop.SubFunction == 9;
    const bool prospectiveCurrents = loop.SubFunction == 2;
    const bool rcdFriendly = loop.Setting >= 3 && loop.Setting <= 5;
    switch (field) {
        case 3:
            ReadSubFunction(context, loop, text, {0, 1, 2, 3, 5, 9, 10, 11, 12, 13, 14, 15});
            break;
        case 4:
            context.ReadStatus(loop, text);
            break;
        case 5:
            if (const auto kind = context.ReadEnum(text, {0, 1, 2, 3, 4, 5, 255}))
                loop.Setting = static_cast<uint8_t>(*kind);
            break;
        case 6:
        case 7:
        case 8:
            if (field == 6 && !rcdSettings) {
                loop.FuseType = std::string(text);
            } else {
                ReadByRules<TFunct_ZLOOP>(context, loop,
                                          rcdSettings ? Rules<TFunct_ZLOOP>(kLoopRcdSettings) : kLoopFuse,
                                          field, text);
            }
            break;
        case 9:
            SetValue(context.LimitIsImpedance() ? loop.Z_lim : loop.Isc_lim, text);
            // Without fuse data the REBT certificate takes the limit 70.0 as the mark.
            if (loop.FuseType.empty() && text == "70.0")
                loop.Second.Setting = kRebtMark;
            break;
        case 10:
        case 11:
        case 12:
        case 13:
            ReadByRules<TFunct_ZLOOP>(
                context, loop, rcdFriendly ? Rules<TFunct_ZLOOP>(kLoopRcdFriendly) : kLoopPlain, field, text);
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
            ReadByRules<TFunct_ZLOOP>(context, loop, kLoopTail, field, text);
    }
}

// ---- Code 8: earth resistance, methods "0" to "3" in field 3. The binary twin sends its supply system only
// in field 10.

using EarthRule = FieldRule<TFunct_EARTH>;
using Earth = TFunct_EARTH;
constexpr EarthRule kEarthMethod0[] = {
    {5, Read::Plain, &Earth::Limit}, {6, Read::Plain, &Earth::R}, {7, Read::Named, &Earth::Rc},
    {8, Read::Named, &Earth::Rp},    {9, Read::System},           {10, Read::System}};
constexpr EarthRule kEarthMethod1[] = {{5, Read::Plain, &Earth::Limit}, {6, Read::Plain, &Earth::R},
                                       {7, Read::Named, &Earth::Re},    {8, Read::Named, &Earth::Rc},
                                       {9, Read::Named, &Earth::Rp},    {10, Read::System}};
constexpr EarthRule kEarthMethod2[] = {
    {5, Read::Plain, &Earth::Limit}, {6, Read::Plain, &Earth::R}, {7, Read::System}, {10, Read::System}};
// Specific earth resistance: field 6 is not read.
constexpr EarthRule kEarthMethod3[] = {{5, Read::Named, &Earth::Distance},
                                       {7, Read::Named, &Earth::Rho},
                                       {8, Read::Named, &Earth::Rc},
                                       {9, Read::Named, &Earth::Rp},
                                       {10, Read::System}};
constexpr std::array<Rules<TFunct_EARTH>, 4> kEarthMethods = {kEarthMethod0, kEarthMethod1, kEarthMethod2,
                                                              kEarthMethod3};

void EarthUnits(TResultsData& data) {
    TFunct_EARTH& earth = data.Earth;
    SetUnits({&earth.R, &earth.Re, &earth.Rc, &earth.Rp, &earth.Limit}, kOhm);
    // The specific earth resistance is in ohm metres; the distance keeps the unit the instrument sends.
    earth.Rho.Unit = std::string(kOhm) + "m";
}

void EarthField(DecodeContext& context, int field, std::string_view text) {
    TFunct_EARTH& earth = context.Data.Earth;
    if (field == 3) {
        ReadSubFunction(context, earth, text, {0, 1, 2, 3});
    } else if (field == 4) {
        context.ReadStatus(earth, text);
    } else {
        ReadByRules(context, earth, kEarthMethods[earth.SubFunction], field, text, 10);
    }
}

// ---- Codes 9, 13, 14, 15 and 116: one layout each, field 3 not read.

using CurrentRule = FieldRule<TFunct_CURRENT>;
constexpr CurrentRule kCurrentFields[] = {
    {5, Read::Dash, &TFunct_CURRENT::Limit}, {6, Read::Named, &TFunct_CURRENT::I}, {7, Read::System}};

void CurrentUnits(TResultsData& data) {
    SetUnits({&data.Current.I, &data.Current.Limit}, "A");
}

using SensorRule = FieldRule<TFunct_SENSOR>;
constexpr SensorRule kSensorFields[] = {
    {5, Read::Plain, &TFunct_SENSOR::Limit}, {6, Read::Plain, &TFunct_SENSOR::E}, {7, Read::System}};

void SensorUnits(TResultsData& data) {
    SetUnits({&data.Sensor.E, &data.Sensor.Limit}, "lux");
}

// Insulation monitor check: field 5 the limit kind ("1" current, "2" resistance) decides field 6.
using ImdRule = FieldRule<TFunct_IMD>;
constexpr ImdRule kImdFields[] = {{7, Read::Named, &TFunct_IMD::I1},
                                  {8, Read::Named, &TFunct_IMD::I2},
                                  {9, Read::Named, &TFunct_IMD::R1},
                                  {10, Read::Named, &TFunct_IMD::R2},
                                  {11, Read::System}};

void ImdUnits(TResultsData& data) {
    TFunct_IMD& imd = data.Imd;
    SetUnits({&imd.I1, &imd.I2, &imd.CurrentLimit}, "A");
    SetUnits({&imd.R1, &imd.R2, &imd.ResistanceLimit}, kOhm);
}

using IsflRule = FieldRule<TFunct_ISFL>;
constexpr IsflRule kIsflFields[] = {{5, Read::Named, &TFunct_ISFL::Limit},
                                    {6, Read::Named, &TFunct_ISFL::Isc1},
                                    {7, Read::Named, &TFunct_ISFL::Isc2},
                                    {9, Read::System}};

void IsflUnits(TResultsData& data) {
    SetUnits({&data.Isfl.Isc1, &data.Isfl.Isc2, &data.Isfl.Limit}, "A");
}

// Insulation diagnosis (116, no older code): R with its Um, R60, DAR and PI, Uiso.
using IsoRule = FieldRule<TFunct_ISO>;
using Iso = TFunct_ISO;
constexpr IsoRule kDiagnosisFields[] = {{7, Read::Plain, &Iso::R60},
                                        {8, Read::Plain, &Iso::DAR},
                                        {9, Read::Plain, &Iso::PI},
                                        {10, Read::Plain, &Iso::Uiso},
                                        {11, Read::System}};

void DiagnosisUnits(TResultsData& data) {
    IsoUnits(data.Iso);
    data.Iso.R60.Unit = kOhm;
}

template <class Family, Family TResultsData::*Member, const auto& kFields>
void FixedLayoutField(DecodeContext& context, int field, std::string_view text) {
    Family& family = context.Data.*Member;
    if (field == 3)
        return;  // not read
    if (field == 4) {
        context.ReadStatus(family, text);
        return;
    }
    ReadByRules<Family>(context, family, kFields, field, text);
}

void ImdField(DecodeContext& context, int field, std::string_view text) {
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
        FixedLayoutField<TFunct_IMD, &TResultsData::Imd, kImdFields>(context, field, text);
    }
}

void DiagnosisField(DecodeContext& context, int field, std::string_view text) {
    TFunct_ISO& iso = context.Data.Iso;
    if (field == 5) {
        SetValue(iso.R[kR], text);
    } else if (field == 6) {
        SetValue(iso.Um[kR], text);
    } else {
        FixedLayoutField<TFunct_ISO, &TResultsData::Iso, kDiagnosisFields>(context, field, text);
    }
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
        FunctionLayout{8, EarthUnits, EarthField},
        FunctionLayout{9, CurrentUnits,
                       FixedLayoutField<TFunct_CURRENT, &TResultsData::Current, kCurrentFields>},
        FunctionLayout{13, SensorUnits,
                       FixedLayoutField<TFunct_SENSOR, &TResultsData::Sensor, kSensorFields>},
        FunctionLayout{14, ImdUnits, ImdField},
        FunctionLayout{15, IsflUnits, FixedLayoutField<TFunct_ISFL, &TResultsData::Isfl, kIsflFields>},
        FunctionLayout{116, DiagnosisUnits, DiagnosisField},
    };
    return layouts;
}

}  // namespace veltro
