// Older installation testers, codes 16 to 39 with the twins 125 and 127 (status mapping C): inspection
// checklists and the continuity, polarity, loop and insulation tests that go with the certificates.
#include <array>
#include <initializer_list>
#include <span>

#include "core/results/decode/function_layout.h"
#include "core/results/decode/layouts/family_fields.h"
#include "core/results/decode/layouts/layout_field_rules.h"
#include "core/results/decode/value_text.h"

namespace veltro {
namespace {

// An enumerated field whose values stand for texts: the text of the field's number, or a flag.
void ReadNamedChoice(DecodeContext& context, std::string& target, std::string_view text,
                     std::initializer_list<const char*> names) {
    const std::optional<int> value = FieldNumber(text);
    if (!value || *value >= static_cast<int>(names.size())) {
        context.Flag();
        return;
    }
    target = names.begin()[*value];
}

// The test current of an earth continuity or R test: "0" 7 mA, "1" 200 mA.
void ReadTestCurrent(DecodeContext& context, TResultValue& current, std::string_view text) {
    if (const auto value = context.ReadEnum(text, {0, 1}))
        current.Value = *value == 0 ? "7" : "200";
}

// ---- Code 16: visual inspection, one record per inspection group ("0" to "11" in field 3; groups n and
// n + 6 share one of the six answer texts). Field 5 holds one answer character per inspection item.

void VisualField(DecodeContext& context, int field, std::string_view text) {
    TFunct_VISUAL& visual = context.Data.Visual;
    if (ReadSubFunctionAndStatus(context, visual, field, text, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}))
        return;
    switch (field) {
        case 5:
            visual.Answers[visual.SubFunction % visual.Answers.size()] = std::string(text);
            break;
        default:
            context.Flag();
    }
}

// ---- Codes 22 to 24, 30 to 32 and 36 to 39: one part of an inspection checklist; field 5 the answers,
// field 6 the part number.

constexpr FieldRule<InspectionAnswers> kChecklistFields[] = {
    TextField(5, &InspectionAnswers::Answers),
    TextField(6, &InspectionAnswers::PartNumber),
};

template <InspectionAnswers TResultsData::*Member>
constexpr auto ChecklistField = TableField<Member, kChecklistFields, ExtraField::Flag>;

// ---- Code 17: earth continuity. Field 3 sends the kinds in the order "3", "0", "1", "2", "4"; kind 0 is
// the test with a chosen current, kinds 1 and 3 the test with reversed polarity, kinds 2 and 4 the test
// against the fuse and conductor data.

using Ert = TFunct_ERTCONT;
constexpr FieldRule<Ert> kErtSmallCurrent[] = {
    {6, &Ert::Limit, kOhm}, {7, &Ert::R, kOhm}, SupplySystemField(8)};
constexpr FieldRule<Ert> kErtLargeCurrent[] = {{6, &Ert::Limit, kOhm},
                                               {7, &Ert::R, kOhm},
                                               {8, &Ert::RPlus, kOhm},
                                               {9, &Ert::RMinus, kOhm},
                                               SupplySystemField(10)};
constexpr FieldRule<Ert> kErtPolarity[] = {{5, &Ert::Limit, kOhm},
                                           {6, &Ert::R, kOhm},
                                           {7, &Ert::RPlus, kOhm},
                                           {8, &Ert::RMinus, kOhm},
                                           SupplySystemField(9)};
// Field 5, the fuse type, is read in code.
constexpr FieldRule<Ert> kErtFuse[] = {{6, &Ert::CrossSection, "mm2"}, {7, &Ert::FuseCurrent, kAmpere},
                                       {8, &Ert::Re_lim, kOhm},        {9, &Ert::R, kOhm},
                                       {10, &Ert::RPlus, kOhm},        {11, &Ert::RMinus, kOhm},
                                       SupplySystemField(12)};

void ErtUnits(TResultsData& data) {
    TFunct_ERTCONT& ert = data.ErtCont;
    SetAllBaseUnits<Ert>(ert, {kErtSmallCurrent, kErtLargeCurrent, kErtPolarity, kErtFuse});
    ert.TestCurrent.Unit = "mA";
}

void ErtField(DecodeContext& context, int field, std::string_view text) {
    TFunct_ERTCONT& ert = context.Data.ErtCont;
    const int kind = ert.SubFunction;
    if (field == 3) {
        constexpr std::array<uint8_t, 5> kKindOfField = {1, 2, 3, 0, 4};  // field "0" to "4"
        if (const auto value = context.ReadEnum(text, {0, 1, 2, 3, 4}))
            ert.SubFunction = kKindOfField[*value];
    } else if (field == 4) {
        context.ReadStatus(ert, text);
    } else if (kind == 0) {
        if (field == 5) {
            ReadTestCurrent(context, ert.TestCurrent, text);
        } else {
            const bool largeCurrent = ert.TestCurrent.Value == "200";
            ReadByRules<Ert>(context, ert,
                             largeCurrent ? FieldRules<Ert>(kErtLargeCurrent) : kErtSmallCurrent, field,
                             text);
        }
    } else if (kind == 1 || kind == 3) {
        ReadByRules<Ert>(context, ert, kErtPolarity, field, text);
    } else if (field == 5) {
        ReadNamedChoice(context, ert.FuseType, text, {"", "B", "C", "D", "Fuse"});
    } else {
        ReadByRules<Ert>(context, ert, kErtFuse, field, text);
    }
}

// ---- Code 18: insulation. Kind 0 measures the resistances of one of the insulation variants 0 to 5 (field
// 5); kind 1 one resistance R, kind 2 Rlpe and Rnpe, each followed by its test voltage.

void IsoUnits(TResultsData& data) {
    SetInsulationUnits(data.Iso);
}

// Kind 0: field 5 the variant, 6 Uiso, 7 the limit, then the resistances of the variant.
void ReadInsulationVariant(DecodeContext& context, TFunct_ISO& iso, std::string_view text) {
    context.ReadSetting(iso.Setting, text, {0, 1, 2, 3, 4, 5});
}

using Iso = TFunct_ISO;
constexpr FieldRule<Iso> kIsoVariantHead[] = {
    SettingField(5, ReadInsulationVariant), {6, &Iso::Uiso, kVolt}, {7, &Iso::Limit, kOhm, FieldKind::Named}};

void IsoVariantField(DecodeContext& context, TFunct_ISO& iso, int field, std::string_view text) {
    if (ReadByRules<Iso>(context, iso, kIsoVariantHead, field, text))
        return;
    const std::span<const IsoResistance> resistances = InsulationVariant(iso.Setting);
    ReadInsulationResistances(context, iso, resistances, 8, 8 + 2 * static_cast<int>(resistances.size()),
                              field, text);
}

// Kinds 1 and 2: each resistance is followed by its test voltage from field 6 on, then the supply system.
void IsoPairField(DecodeContext& context, TFunct_ISO& iso, int field, std::string_view text) {
    static constexpr IsoResistance kPlain[] = {kR};
    static constexpr IsoResistance kLpeNpe[] = {kRlpe, kRnpe};
    const std::span<const IsoResistance> resistances =
        iso.SubFunction == 1 ? std::span<const IsoResistance>(kPlain) : kLpeNpe;
    const int count = static_cast<int>(resistances.size());
    const int index = field - 6;
    if (index >= 2 * count) {
        if (index == 2 * count)
            context.ReadSupplySystem(iso, text);
    } else if (index % 2 == 0) {
        SetNamedValue(iso.R[resistances[index / 2]], text);
    } else {
        SetValue(iso.Um[resistances[index / 2]], text);
    }
}

void IsoField(DecodeContext& context, int field, std::string_view text) {
    TFunct_ISO& iso = context.Data.Iso;
    if (ReadSubFunctionAndStatus(context, iso, field, text, {0, 1, 2}))
        return;
    if (iso.SubFunction == 0) {
        IsoVariantField(context, iso, field, text);
    } else if (field == 5) {
        SetNamedValue(iso.Limit, text);
    } else {
        IsoPairField(context, iso, field, text);
    }
}

// ---- Codes 19 and 20: polarity and the resistances of a socket outlet. Field 3 the variant "0" to "6";
// variants 0 to 3 name the conductor pair they measured in field 6 ("0" L-N, "1" L-PE, "2" N-PE).

// The conductor pair is kept as 1 (L-N), 2 (L-PE) or 3 (N-PE); 0 when the instrument named none.
void ReadConductorPair(FamilySettings& family, std::string_view text) {
    const std::optional<int> pair = FieldNumber(text);
    family.Setting = pair && *pair <= 2 ? static_cast<uint8_t>(*pair + 1) : 0;
}

void PolarityUnits(TResultsData& data) {
    data.Polar.R.Unit = kOhm;
    data.Polar.U.Unit = "V";
}

void PolarityField(DecodeContext& context, int field, std::string_view text) {
    TFunct_POLAR& polar = context.Data.Polar;
    const bool withPair = polar.SubFunction == 3;
    if (ReadSubFunctionAndStatus(context, polar, field, text, {0, 1, 2, 3, 4, 5, 6}))
        return;
    switch (field) {
        case 5:
            SetValue(polar.SubFunction <= 3 ? polar.R : polar.U, text);
            break;
        case 6:
            if (withPair) {
                ReadConductorPair(polar, text);
            } else {
                context.ReadSupplySystem(polar, text);
            }
            break;
        case 7:
            if (withPair)
                context.ReadSupplySystem(polar, text);
            break;
        default:
            break;
    }
}

using Socket = TFunct_CorrCONN;
// Variants 0 to 3 name their conductor pair in field 6, which is read in code.
constexpr FieldRule<Socket> kSocketOnePair[] = {{5, &Socket::R, kOhm}, SupplySystemField(7)};
constexpr FieldRule<Socket> kSocketAllPairs[] = {
    {5, &Socket::Rln, kOhm}, {6, &Socket::Rlpe, kOhm}, {7, &Socket::Rnpe, kOhm}, SupplySystemField(8)};
constexpr FieldRule<Socket> kSocketWithLimits[] = {
    {5, &Socket::Rln, kOhm},     {6, &Socket::Rlpe, kOhm},     {7, &Socket::Rnpe, kOhm},
    {8, &Socket::Rln_lim, kOhm}, {9, &Socket::Rlpe_lim, kOhm}, {10, &Socket::Rnpe_lim, kOhm},
    SupplySystemField(11)};
constexpr std::array<FieldRules<Socket>, 7> kSocketVariants = {
    kSocketOnePair,  kSocketOnePair,    kSocketOnePair,   kSocketOnePair,
    kSocketAllPairs, kSocketWithLimits, kSocketWithLimits};

void SocketField(DecodeContext& context, int field, std::string_view text) {
    Socket& socket = context.Data.CorrConn;
    if (ReadSubFunctionAndStatus(context, socket, field, text, {0, 1, 2, 3, 4, 5, 6}))
        return;
    if (field == 6 && socket.SubFunction <= 3) {
        ReadConductorPair(socket, text);
    } else {
        ReadByRules<Socket>(context, socket, kSocketVariants[socket.SubFunction], field, text);
    }
}

// ---- Code 21: fault loop. Field 3 "0" the loop resistance against the fuse and conductor data, "1" the loop
// impedance against a fuse or an RCD; field 5 the loop kind (3 to 5 the RCD-friendly loop: Z1 and Z2).

constexpr std::initializer_list<const char*> kFaultLoopFuseTypes = {"-", "B", "C", "D", "Fuse"};

using Fault = TFunct_FOLTLOOP;
// Fields 5 (the loop kind), 6 and, for the loop impedance, 7 (the protective device and the fuse type) are
// read in code.
constexpr FieldRule<Fault> kFaultResistance[] = {{7, &Fault::CrossSection1, "mm2"},
                                                 {8, &Fault::CrossSection2, "mm2"},
                                                 {9, &Fault::FuseCurrent, kAmpere},
                                                 {10, &Fault::Rphe_lim, kOhm},
                                                 {11, &Fault::R, kOhm}};
constexpr FieldRule<Fault> kFaultImpedance[] = {{8, &Fault::FuseCurrent, kAmpere},
                                                {9, &Fault::Time, kSecond},
                                                {10, &Fault::Zphe_lim, kOhm},
                                                {11, &Fault::Z, kOhm}};
constexpr FieldRule<Fault> kFaultImpedanceRcdFriendly[] = {{8, &Fault::FuseCurrent, kAmpere},
                                                           {9, &Fault::Time, kSecond},
                                                           {10, &Fault::Zphe_lim, kOhm},
                                                           {11, &Fault::Z1, kOhm},
                                                           {12, &Fault::Z2, kOhm}};

void FaultLoopUnits(TResultsData& data) {
    SetAllBaseUnits<Fault>(data.FoltLoop, {kFaultResistance, kFaultImpedance, kFaultImpedanceRcdFriendly});
}

void FaultLoopField(DecodeContext& context, int field, std::string_view text) {
    Fault& fault = context.Data.FoltLoop;
    const bool impedance = fault.SubFunction == 1;
    const bool rcdFriendly = fault.Setting >= 3 && fault.Setting <= 5;
    if (ReadSubFunctionAndStatus(context, fault, field, text, {0, 1}))
        return;
    if (field == 5) {
        context.ReadSetting(fault.Setting, text, {0, 1, 2, 3, 4, 5, 255});
    } else if (!impedance) {
        if (field == 6) {
            ReadNamedChoice(context, fault.FuseType, text, kFaultLoopFuseTypes);
        } else {
            ReadByRules<Fault>(context, fault, kFaultResistance, field, text);
        }
    } else if (field == 6) {
        ReadNamedChoice(context, fault.ProtectiveDevice, text, {"FUSE", "RCD"});
    } else if (field == 7) {
        ReadNamedChoice(context, fault.FuseType, text, kFaultLoopFuseTypes);
    } else {
        ReadByRules<Fault>(context, fault,
                           rcdFriendly ? FieldRules<Fault>(kFaultImpedanceRcdFriendly) : kFaultImpedance,
                           field, text);
    }
}

// ---- Code 25: ring continuity. r1, rN and r2 in fields 5 to 7 (R for variants "4" and "5"); the variant
// decides fields 8 on. A field from 13 on flags.

using Ring = TFunct_RING;
constexpr FieldRule<Ring> kRingNeutral[] = {
    {8, &Ring::R1RN, kOhm}, {9, &Ring::r1rN4, kOhm}, SupplySystemField(10)};
constexpr FieldRule<Ring> kRingProtective[] = {
    {8, &Ring::R1R2, kOhm}, {9, &Ring::r1r24, kOhm}, SupplySystemField(10)};
constexpr FieldRule<Ring> kRingBoth[] = {{8, &Ring::R1RN, kOhm},
                                         {9, &Ring::R1R2, kOhm},
                                         {10, &Ring::r1rN4, kOhm},
                                         {11, &Ring::r1r24, kOhm},
                                         SupplySystemField(12)};
constexpr FieldRule<Ring> kRingPolarity[] = {
    {8, &Ring::RPlus, kOhm}, {9, &Ring::RMinus, kOhm}, SupplySystemField(10), {11, &Ring::Limit, kOhm}};
constexpr FieldRule<Ring> kRingEnds[] = {{5, &Ring::r1, kOhm}, {6, &Ring::rN, kOhm}, {7, &Ring::r2, kOhm}};

// The rules of fields 5 to 12: the conductor ends, then the fields of the variant.
constexpr std::array<FieldRules<Ring>, 4> kRingVariants = {kRingNeutral, kRingProtective, kRingBoth,
                                                           kRingPolarity};

FieldRules<Ring> RingRulesOf(int subFunction, int field) {
    if (field <= 7)
        return kRingEnds;
    return kRingVariants[static_cast<std::size_t>(subFunction <= 2 ? subFunction : 3)];
}

void RingUnits(TResultsData& data) {
    SetBaseUnits(data.Ring, kRingEnds);
    for (const FieldRules<Ring> rules : kRingVariants)
        SetBaseUnits(data.Ring, rules);
}

void RingField(DecodeContext& context, int field, std::string_view text) {
    Ring& ring = context.Data.Ring;
    // Variant "6" comes from the binary testers (function byte 37) and reads as "4" and "5".
    if (ReadSubFunctionAndStatus(context, ring, field, text, {0, 1, 2, 4, 5, 6}))
        return;
    if (field <= 12) {
        ReadByRules<Ring>(context, ring, RingRulesOf(ring.SubFunction, field), field, text);
    } else {
        context.Flag();
    }
}

// ---- Code 27: continuity R2, R1+R2 ("0", "1", "4", and "5" from the binary testers' function byte 39) or
// R with a chosen test current ("2"). With 7 mA field
// 8 carries the supply system and no R+ and R- follow. A field from 11 on flags.

using ContAt = TFunct_CONTAT;

void ContAtUnits(TResultsData& data) {
    ContAt& cont = data.ContAt;
    SetUnits({&cont.R2, &cont.R1R2, &cont.R, &cont.RPlus, &cont.RMinus, &cont.Limit}, kOhm);
    cont.TestCurrent.Unit = "mA";
}

void ContAtField(DecodeContext& context, int field, std::string_view text) {
    ContAt& cont = context.Data.ContAt;
    const int variant = cont.SubFunction;
    const bool smallCurrent = variant == 2 && cont.TestCurrent.Value == "7";
    if (ReadSubFunctionAndStatus(context, cont, field, text, {0, 1, 2, 4, 5}))
        return;
    switch (field) {
        case 5:
            if (variant == 0 || variant == 1)
                ReadNamedChoice(context, cont.TestLeadKind, text, {"Plug", "Universal"});
            if (variant == 2)
                ReadTestCurrent(context, cont.TestCurrent, text);
            break;
        case 6:
            SetValue(cont.Limit, text);
            break;
        case 7:
            SetValue(variant == 0 ? cont.R2 : variant == 2 ? cont.R : cont.R1R2, text);
            break;
        case 8:
            if (smallCurrent) {
                context.ReadSupplySystem(cont, text);
            } else {
                SetValue(cont.RPlus, text);
            }
            break;
        case 9:
            if (!smallCurrent)
                SetValue(cont.RMinus, text);
            break;
        case 10:
            context.ReadSupplySystem(cont, text);
            break;
        default:
            context.Flag();
    }
}

// ---- Codes 26, 28, 29, 33 and 35: one layout each, field 3 not read.

constexpr FieldRule<TFunct_POLAR> kPolarityRFields[] = {{5, &TFunct_POLAR::R, kOhm}, SupplySystemField(6)};

using Varistor = TFunct_VARISTOR;
constexpr FieldRule<Varistor> kVaristorFields[] = {
    {5, &Varistor::LoLim, kVolt}, {6, &Varistor::HiLim, kVolt}, {7, &Varistor::It, kAmpere, FieldKind::Named},
    {8, &Varistor::U, kVolt},     {9, &Varistor::Uac, kVolt},   SupplySystemField(10)};

constexpr FieldRule<TFunct_LOOP_Re> kLoopReFields[] = {{5, &TFunct_LOOP_Re::Re, kOhm}, SupplySystemField(6)};

// Touch voltage: the limit is kept as the text the instrument sent.
using TouchVolt = TFunct_TCH_VOLT;
constexpr FieldRule<TouchVolt> kTouchVoltageFields[] = {TextField(5, &TouchVolt::Limit),
                                                        {6, &TouchVolt::Udc, kVolt},
                                                        {7, &TouchVolt::Uac, kVolt},
                                                        SupplySystemField(8)};

using Neutral = TFunct_INC_NEUTR;
constexpr FieldRule<Neutral> kNeutralFields[] = {{5, &Neutral::Z_lim, kOhm},  {6, &Neutral::Z, kOhm},
                                                 {7, &Neutral::Isc, kAmpere}, {8, &Neutral::R, kOhm},
                                                 {9, &Neutral::Xl, kOhm},     SupplySystemField(10)};

constexpr std::array kLayouts = {
    FunctionLayout{16, NoBaseUnits, VisualField},
    FunctionLayout{17, ErtUnits, ErtField},
    FunctionLayout{18, IsoUnits, IsoField},
    FunctionLayout{19, PolarityUnits, PolarityField},
    FunctionLayout{20, VariantUnits<&TResultsData::CorrConn, kSocketVariants>, SocketField},
    FunctionLayout{21, FaultLoopUnits, FaultLoopField},
    FunctionLayout{22, NoBaseUnits, ChecklistField<&TResultsData::FulSched>},
    FunctionLayout{23, NoBaseUnits, ChecklistField<&TResultsData::DomSched>},
    FunctionLayout{24, NoBaseUnits, ChecklistField<&TResultsData::Function>},
    FunctionLayout{25, RingUnits, RingField},
    FunctionLayout{26, TableUnits<&TResultsData::Polar, kPolarityRFields>,
                   TableField<&TResultsData::Polar, kPolarityRFields>},
    FunctionLayout{27, ContAtUnits, ContAtField},
    FunctionLayout{28, TableUnits<&TResultsData::Varistor, kVaristorFields>,
                   TableField<&TResultsData::Varistor, kVaristorFields>},
    FunctionLayout{29, TableUnits<&TResultsData::LoopRe, kLoopReFields>,
                   TableField<&TResultsData::LoopRe, kLoopReFields>},
    FunctionLayout{30, NoBaseUnits, ChecklistField<&TResultsData::Rebt02>},
    FunctionLayout{31, NoBaseUnits, ChecklistField<&TResultsData::Rebt73>},
    FunctionLayout{32, NoBaseUnits, ChecklistField<&TResultsData::Rebt75>},
    FunctionLayout{33, TableUnits<&TResultsData::TouchVolt, kTouchVoltageFields>,
                   TableField<&TResultsData::TouchVolt, kTouchVoltageFields>},
    FunctionLayout{35, TableUnits<&TResultsData::IncNeutr, kNeutralFields>,
                   TableField<&TResultsData::IncNeutr, kNeutralFields>},
    FunctionLayout{36, NoBaseUnits, ChecklistField<&TResultsData::VisualDcr>},
    FunctionLayout{37, NoBaseUnits, ChecklistField<&TResultsData::VisualDpr>},
    FunctionLayout{38, NoBaseUnits, ChecklistField<&TResultsData::VisualIcr>},
    FunctionLayout{39, NoBaseUnits, ChecklistField<&TResultsData::VisualIpr>},
};

}  // namespace

std::span<const FunctionLayout> OlderInspectionLayouts() {
    return kLayouts;
}

}  // namespace veltro
