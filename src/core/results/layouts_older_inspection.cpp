// Older installation testers, codes 16 to 39 with the twins 125 and 127 (status mapping C): inspection
// checklists and the continuity, polarity, loop and insulation tests that go with the certificates.
#include <array>
#include <initializer_list>
#include <span>

#include "core/results/function_layout.h"
#include "core/results/value_text.h"

namespace veltro {
namespace {

// How one field of a layout table is read.
enum class Read : uint8_t {
    Plain,   // the whole text is the value
    Named,   // a quantity with a name: prefix splitting
    System,  // the supply system
};

// One row of a layout table: the field number it answers, how that field is read, and the member
// of the family that receives the value.
template <class Family>
struct FieldRule {
    int Field;
    Read How;
    // Rows read as System leave this null, because ReadSupplySystem gets the whole family instead
    // of one quantity.
    TResultValue Family::*Quantity = nullptr;
};

// A non-owning view, so each table it points at must outlive the decode; every table here is a
// namespace-scope constexpr array or a static constexpr local.
template <class Family>
using Rules = std::span<const FieldRule<Family>>;

// Reads `field` by the rule of the table that names it; a field no rule names is not read.
template <class Family>
void ReadByRules(DecodeContext& context, Family& family, Rules<Family> rules, int field,
                 std::string_view text) {
    // The table is scanned in order and the first row whose Field matches is applied. A field that
    // appears in no row leaves the family untouched and raises no flag.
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
            case Read::System:
                context.ReadSupplySystem(family, text);
                break;
        }
        // Returning here means a field number listed twice in a table is only ever read by its
        // first row.
        return;
    }
}

// The value is kept only when ReadEnum accepts it from `allowed`. Otherwise SubFunction keeps its
// earlier value, and the later fields of the record are still routed by that value.
void ReadSubFunction(DecodeContext& context, FamilySettings& family, std::string_view text,
                     std::initializer_list<int> allowed) {
    if (const auto value = context.ReadEnum(text, allowed))
        family.SubFunction = static_cast<uint8_t>(*value);
}

// Every pointer in the list must point at a live quantity, since each one is dereferenced without
// a check.
void SetUnits(std::initializer_list<TResultValue*> quantities, const std::string& unit) {
    for (TResultValue* quantity : quantities)
        quantity->Unit = unit;
}

// An enumerated field whose values stand for texts: the text of the field's number, or a flag.
void ReadNamedChoice(DecodeContext& context, std::string& target, std::string_view text,
                     std::initializer_list<const char*> names) {
    // The text must be a field number that indexes `names`. For example, "2" with {"", "B", "C",
    // "D", "Fuse"} gives "C".
    const std::optional<int> value = FieldNumber(text);
    // A missing number, or one at or past the end of the list (such as "5" with five names), flags
    // the record and leaves `target` as it was.
    if (!value || *value >= static_cast<int>(names.size())) {
        context.Flag();
        return;
    }
    // std::initializer_list has no operator[], so the element is reached through its begin
    // pointer.
    target = names.begin()[*value];
}

// The test current of an earth continuity or R test: "0" 7 mA, "1" 200 mA.
void ReadTestCurrent(DecodeContext& context, TResultValue& current, std::string_view text) {
    // Only "0" and "1" are taken. The stored texts "7" and "200" are compared literally by
    // ErtField and ContAtField, so they must stay in step with those checks.
    if (const auto value = context.ReadEnum(text, {0, 1}))
        current.Value = *value == 0 ? "7" : "200";
}

// A layout with field 3 not read, field 4 the status and the rest from one table.
template <class Family, Family TResultsData::*Member, const auto& kFields>
void FixedLayoutField(DecodeContext& context, int field, std::string_view text) {
    // The member pointer picks which family record of context.Data this layout fills, which lets
    // one template serve several codes.
    Family& family = context.Data.*Member;
    if (field == 3)
        return;
    if (field == 4) {
        context.ReadStatus(family, text);
        return;
    }
    // The constexpr array given as a template argument converts to a Rules span here.
    ReadByRules<Family>(context, family, kFields, field, text);
}

// Visual inspection and the checklists carry only answer texts, so there are no units to set.
void NoUnits(TResultsData&) {}

// ---- Code 16: visual inspection, one record per inspection group ("0" to "11" in field 3; groups n and
// n + 6 share one of the six answer texts). Field 5 holds one answer character per inspection item.

void VisualField(DecodeContext& context, int field, std::string_view text) {
    // Field 5 uses the SubFunction set by field 3, so field 3 must come first in the record, or
    // the answer lands in the slot of the previous group.
    TFunct_VISUAL& visual = context.Data.Visual;
    switch (field) {
        case 3:
            ReadSubFunction(context, visual, text, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
            break;
        case 4:
            context.ReadStatus(visual, text);
            break;
        case 5:
            // The modulo folds the twelve groups onto the answer slots. With six slots, group 8 is
            // stored at 8 % 6 = 2, the same slot as group 2.
            visual.Answers[visual.SubFunction % visual.Answers.size()] = std::string(text);
            break;
        default:
            // Any field other than 3, 4 and 5 flags the record.
            context.Flag();
    }
}

// ---- Codes 22 to 24, 30 to 32 and 36 to 39: one part of an inspection checklist; field 5 the answers,
// field 6 the part number.

template <InspectionAnswers TResultsData::*Member>
void ChecklistField(DecodeContext& context, int field, std::string_view text) {
    // The template parameter selects the InspectionAnswers record, so this one function serves the
    // ten checklist codes in kLayouts.
    InspectionAnswers& checklist = context.Data.*Member;
    switch (field) {
        case 3:
            break;  // not read
        case 4:
            context.ReadStatus(checklist, text);
            break;
        case 5:
            // The whole answer text is kept as it arrived. The characters are not split into items
            // here.
            checklist.Answers = std::string(text);
            break;
        case 6:
            checklist.PartNumber = std::string(text);
            break;
        default:
            // Fields above 6, and fields below 3, flag the record.
            context.Flag();
    }
}

// ---- Code 17: earth continuity. Field 3 sends the kinds in the order "3", "0", "1", "2", "4"; kind 0 is
// the test with a chosen current, kinds 1 and 3 the test with reversed polarity, kinds 2 and 4 the test
// against the fuse and conductor data.

using Ert = TFunct_ERTCONT;
using ErtRule = FieldRule<Ert>;
// This is the 7 mA form of kind 0: limit, R, and the supply system already at field 8.
constexpr ErtRule kErtSmallCurrent[] = {
    {6, Read::Plain, &Ert::Limit}, {7, Read::Plain, &Ert::R}, {8, Read::System}};
// The 200 mA form adds R+ and R-, which pushes the supply system to field 10.
constexpr ErtRule kErtLargeCurrent[] = {{6, Read::Plain, &Ert::Limit},
                                        {7, Read::Plain, &Ert::R},
                                        {8, Read::Plain, &Ert::RPlus},
                                        {9, Read::Plain, &Ert::RMinus},
                                        {10, Read::System}};
// Kinds 1 and 3 have no test-current field, so their rows start at field 5.
constexpr ErtRule kErtPolarity[] = {{5, Read::Plain, &Ert::Limit},
                                    {6, Read::Plain, &Ert::R},
                                    {7, Read::Plain, &Ert::RPlus},
                                    {8, Read::Plain, &Ert::RMinus},
                                    {9, Read::System}};
// Field 5 of the fuse kinds is the fuse type, which ErtField reads through ReadNamedChoice; the
// measured values follow from field 6 to field 12.
constexpr ErtRule kErtFuse[] = {{6, Read::Plain, &Ert::CrossSection},
                                {7, Read::Plain, &Ert::FuseCurrent},
                                {8, Read::Plain, &Ert::Re_lim},
                                {9, Read::Plain, &Ert::R},
                                {10, Read::Plain, &Ert::RPlus},
                                {11, Read::Plain, &Ert::RMinus},
                                {12, Read::System}};

// All the resistances and both limits are in ohms. The test current, cross-section and fuse
// current each get their own unit.
void ErtUnits(TResultsData& data) {
    TFunct_ERTCONT& ert = data.ErtCont;
    SetUnits({&ert.R, &ert.RPlus, &ert.RMinus, &ert.Limit, &ert.Re_lim}, kOhm);
    ert.TestCurrent.Unit = "mA";
    ert.CrossSection.Unit = "mm2";
    ert.FuseCurrent.Unit = "A";
}

void ErtField(DecodeContext& context, int field, std::string_view text) {
    TFunct_ERTCONT& ert = context.Data.ErtCont;
    // The kind is taken before the branches, so it reflects the field 3 already read for this
    // record.
    const int kind = ert.SubFunction;
    if (field == 3) {
        // This table maps the wire value to the kind: "0"→1, "1"→2, "2"→3, "3"→0, "4"→4. So the
        // wire value "3" selects kind 0, the test with a chosen current.
        constexpr std::array<uint8_t, 5> kKindOfField = {1, 2, 3, 0, 4};  // field "0" to "4"
        if (const auto value = context.ReadEnum(text, {0, 1, 2, 3, 4}))
            ert.SubFunction = kKindOfField[*value];
    } else if (field == 4) {
        context.ReadStatus(ert, text);
    } else if (kind == 0) {
        if (field == 5) {
            ReadTestCurrent(context, ert.TestCurrent, text);
        } else {
            // This relies on field 5 having been read first. Any value other than the exact text
            // "200", including no value read, selects the 7 mA table.
            const bool largeCurrent = ert.TestCurrent.Value == "200";
            // The explicit Rules<Ert> gives both branches of the conditional the same span type;
            // the other array then converts to it.
            ReadByRules<Ert>(context, ert, largeCurrent ? Rules<Ert>(kErtLargeCurrent) : kErtSmallCurrent,
                             field, text);
        }
    } else if (kind == 1 || kind == 3) {
        ReadByRules<Ert>(context, ert, kErtPolarity, field, text);
    } else if (field == 5) {
        // The fuse kinds turn field 5 into a letter. For example, "3" gives "D" and "0" gives the
        // empty text.
        ReadNamedChoice(context, ert.FuseType, text, {"", "B", "C", "D", "Fuse"});
    } else {
        ReadByRules<Ert>(context, ert, kErtFuse, field, text);
    }
}

// ---- Code 18: insulation. Kind 0 measures the resistances of one of the insulation variants 0 to 5 (field
// 5); kind 1 one resistance R, kind 2 Rlpe and Rnpe, each followed by its test voltage.

constexpr IsoResistance kIsoLn[] = {kRln};
// Each array lists the resistances of one variant in the order the instrument sends them.
// IsoVariantField keeps the same order for the test voltages.
constexpr IsoResistance kIsoLpe[] = {kRlpe};
constexpr IsoResistance kIsoNpe[] = {kRnpe};
constexpr IsoResistance kIsoLpeNpe[] = {kRlpe, kRnpe};
constexpr IsoResistance kIsoLnLpe[] = {kRln, kRlpe};
constexpr IsoResistance kIsoLnLpeNpe[] = {kRln, kRlpe, kRnpe};
// This is indexed by the variant from field 5, which ReadEnum limits to 0 to 5, matching the six
// entries.
constexpr std::array<std::span<const IsoResistance>, 6> kIsoVariants = {kIsoLn,       kIsoLpe,    kIsoNpe,
                                                                        kIsoLnLpeNpe, kIsoLpeNpe, kIsoLnLpe};

// R and Um are arrays indexed by the IsoResistance constants, so every slot gets its unit whether
// or not the variant fills it.
void IsoUnits(TResultsData& data) {
    TFunct_ISO& iso = data.Iso;
    for (TResultValue& resistance : iso.R)
        resistance.Unit = kOhm;
    for (TResultValue& voltage : iso.Um)
        voltage.Unit = "V";
    iso.Uiso.Unit = "V";
    iso.Limit.Unit = kOhm;
}

// Fields 5 to 7 are fixed. From field 8 on, the layout depends on the variant: first the
// resistances, then their test voltages in the same order, then the supply system.
void IsoVariantField(DecodeContext& context, TFunct_ISO& iso, int field, std::string_view text) {
    switch (field) {
        case 5:
            if (const auto variant = context.ReadEnum(text, {0, 1, 2, 3, 4, 5}))
                iso.Setting = static_cast<uint8_t>(*variant);
            return;
        case 6:
            SetValue(iso.Uiso, text);
            return;
        case 7:
            SetNamedValue(iso.Limit, text);
            return;
        default:
            break;
    }
    // Field 5 must precede field 8 so that Setting names the variant this record uses.
    const std::span<const IsoResistance> resistances = kIsoVariants[iso.Setting];
    const int count = static_cast<int>(resistances.size());
    // Worked example for variant 4 (Rlpe, Rnpe; count 2): field 8 is Rlpe, 9 is Rnpe, 10 is Um of
    // Rlpe, 11 is Um of Rnpe, 12 is the supply system. Fields from 13 on fall through every branch
    // and are ignored.
    const int index = field - 8;
    if (index < count) {
        SetNamedValue(iso.R[resistances[index]], text);
    } else if (index < 2 * count) {
        SetValue(iso.Um[resistances[index - count]], text);
    } else if (index == 2 * count) {
        context.ReadSupplySystem(iso, text);
    }
}

// Kinds 1 and 2: each resistance is followed by its test voltage from field 6 on, then the supply system.
void IsoPairField(DecodeContext& context, TFunct_ISO& iso, int field, std::string_view text) {
    // Kind 1 measures one plain R. Every other kind reaching here uses the Rlpe and Rnpe pair.
    static constexpr IsoResistance kIsoPlain[] = {kR};
    const std::span<const IsoResistance> resistances =
        iso.SubFunction == 1 ? std::span<const IsoResistance>(kIsoPlain) : kIsoLpeNpe;
    const int count = static_cast<int>(resistances.size());
    // The values alternate, each resistance followed by its test voltage. For kind 2: field 6 is
    // Rlpe, 7 is its Um, 8 is Rnpe, 9 is its Um, 10 is the supply system. Kind 1 ends with the
    // supply system at field 8.
    const int index = field - 6;
    // Fields past the supply system are ignored without a flag.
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
    if (field == 3) {
        ReadSubFunction(context, iso, text, {0, 1, 2});
    } else if (field == 4) {
        context.ReadStatus(iso, text);
    } else if (iso.SubFunction == 0) {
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
    // The pair is shifted by one so that 0 can mean no pair. For example, "1" stores 2 (L-PE), and
    // "3" or a non-numeric text stores 0.
    family.Setting = pair && *pair <= 2 ? static_cast<uint8_t>(*pair + 1) : 0;
}

void PolarityUnits(TResultsData& data) {
    data.Polar.R.Unit = kOhm;
    data.Polar.U.Unit = "V";
}

void PolarityField(DecodeContext& context, int field, std::string_view text) {
    TFunct_POLAR& polar = context.Data.Polar;
    // Only variant 3 reads a conductor pair in field 6; it then moves the supply system to field
    // 7. Every other variant takes the supply system in field 6 and ignores field 7.
    const bool withPair = polar.SubFunction == 3;
    switch (field) {
        case 3:
            ReadSubFunction(context, polar, text, {0, 1, 2, 3, 4, 5, 6});
            break;
        case 4:
            context.ReadStatus(polar, text);
            break;
        case 5:
            // Variants 0 to 3 report a resistance in field 5, and variants 4 to 6 report a
            // voltage.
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
            // Fields beyond 7 are ignored silently. Unlike the checklists, this layout raises no
            // flag for them.
            break;
    }
}

using Socket = TFunct_CorrCONN;
using SocketRule = FieldRule<Socket>;
// Variants 0 to 3 measure one pair. Field 6, the conductor pair, is read by SocketField, so the
// table skips it.
constexpr SocketRule kSocketOnePair[] = {{5, Read::Plain, &Socket::R}, {7, Read::System}};
constexpr SocketRule kSocketAllPairs[] = {{5, Read::Plain, &Socket::Rln},
                                          {6, Read::Plain, &Socket::Rlpe},
                                          {7, Read::Plain, &Socket::Rnpe},
                                          {8, Read::System}};
constexpr SocketRule kSocketWithLimits[] = {{5, Read::Plain, &Socket::Rln},
                                            {6, Read::Plain, &Socket::Rlpe},
                                            {7, Read::Plain, &Socket::Rnpe},
                                            {8, Read::Plain, &Socket::Rln_lim},
                                            {9, Read::Plain, &Socket::Rlpe_lim},
                                            {10, Read::Plain, &Socket::Rnpe_lim},
                                            {11, Read::System}};
// This is indexed by SubFunction, which field 3 limits to 0 to 6, matching the seven entries.
constexpr std::array<Rules<Socket>, 7> kSocketVariants = {
    kSocketOnePair,  kSocketOnePair,    kSocketOnePair,   kSocketOnePair,
    kSocketAllPairs, kSocketWithLimits, kSocketWithLimits};

void SocketUnits(TResultsData& data) {
    Socket& socket = data.CorrConn;
    SetUnits({&socket.R, &socket.Rln, &socket.Rlpe, &socket.Rnpe, &socket.Rln_lim, &socket.Rlpe_lim,
              &socket.Rnpe_lim},
             kOhm);
}

// The variant decides both how field 6 is read and which table covers the rest, so field 3 must
// come first.
void SocketField(DecodeContext& context, int field, std::string_view text) {
    Socket& socket = context.Data.CorrConn;
    if (field == 3) {
        ReadSubFunction(context, socket, text, {0, 1, 2, 3, 4, 5, 6});
    } else if (field == 4) {
        context.ReadStatus(socket, text);
    } else if (field == 6 && socket.SubFunction <= 3) {
        ReadConductorPair(socket, text);
    } else {
        ReadByRules(context, socket, kSocketVariants[socket.SubFunction], field, text);
    }
}

// ---- Code 21: fault loop. Field 3 "0" the loop resistance against the fuse and conductor data, "1" the loop
// impedance against a fuse or an RCD; field 5 the loop kind (3 to 5 the RCD-friendly loop: Z1 and Z2).

constexpr std::initializer_list<const char*> kFaultLoopFuseTypes = {"-", "B", "C", "D", "Fuse"};

using Fault = TFunct_FOLTLOOP;
using FaultRule = FieldRule<Fault>;
// Sub-function 0 measures loop resistance against the fuse and conductor data. Field 6, the fuse
// type, is read in code, so the rows start at 7.
constexpr FaultRule kFaultResistance[] = {{7, Read::Plain, &Fault::CrossSection1},
                                          {8, Read::Plain, &Fault::CrossSection2},
                                          {9, Read::Plain, &Fault::FuseCurrent},
                                          {10, Read::Plain, &Fault::Rphe_lim},
                                          {11, Read::Plain, &Fault::R}};
// Sub-function 1 reads the protective device in field 6 and the fuse type in field 7, so this
// table starts at field 8.
constexpr FaultRule kFaultImpedance[] = {{8, Read::Plain, &Fault::FuseCurrent},
                                         {9, Read::Plain, &Fault::Time},
                                         {10, Read::Plain, &Fault::Zphe_lim},
                                         {11, Read::Plain, &Fault::Z}};
// This is the RCD-friendly form of the impedance layout: Z1 and Z2 take the place of Z and extend
// the record to field 12.
constexpr FaultRule kFaultImpedanceRcdFriendly[] = {{8, Read::Plain, &Fault::FuseCurrent},
                                                    {9, Read::Plain, &Fault::Time},
                                                    {10, Read::Plain, &Fault::Zphe_lim},
                                                    {11, Read::Plain, &Fault::Z1},
                                                    {12, Read::Plain, &Fault::Z2}};

// None of the fault-loop tables has a System row, so this layout never reads a supply system.
void FaultLoopUnits(TResultsData& data) {
    Fault& fault = data.FoltLoop;
    SetUnits({&fault.Z, &fault.R, &fault.Z1, &fault.Z2, &fault.Rphe_lim, &fault.Zphe_lim}, kOhm);
    SetUnits({&fault.CrossSection1, &fault.CrossSection2}, "mm2");
    fault.FuseCurrent.Unit = "A";
    fault.Time.Unit = "s";
}

void FaultLoopField(DecodeContext& context, int field, std::string_view text) {
    Fault& fault = context.Data.FoltLoop;
    // Both flags come from fields 3 and 5 of the same record, so those fields must arrive before
    // the fields they steer.
    const bool impedance = fault.SubFunction == 1;
    const bool rcdFriendly = fault.Setting >= 3 && fault.Setting <= 5;
    if (field == 3) {
        ReadSubFunction(context, fault, text, {0, 1});
    } else if (field == 4) {
        context.ReadStatus(fault, text);
    } else if (field == 5) {
        // The value 255 is accepted as a loop kind but is not in 3 to 5, so it gets the plain
        // impedance table.
        if (const auto kind = context.ReadEnum(text, {0, 1, 2, 3, 4, 5, 255}))
            fault.Setting = static_cast<uint8_t>(*kind);
    } else if (!impedance) {
        if (field == 6) {
            // The resistance form reads the fuse type in field 6. For example, "0" gives "-" and
            // "4" gives "Fuse".
            ReadNamedChoice(context, fault.FuseType, text, kFaultLoopFuseTypes);
        } else {
            ReadByRules<Fault>(context, fault, kFaultResistance, field, text);
        }
    } else if (field == 6) {
        // "0" names a fuse and "1" names an RCD. Anything else flags the record.
        ReadNamedChoice(context, fault.ProtectiveDevice, text, {"FUSE", "RCD"});
    } else if (field == 7) {
        ReadNamedChoice(context, fault.FuseType, text, kFaultLoopFuseTypes);
    } else {
        ReadByRules<Fault>(context, fault,
                           rcdFriendly ? Rules<Fault>(kFaultImpedanceRcdFriendly) : kFaultImpedance, field,
                           text);
    }
}

// ---- Code 25: ring continuity. r1, rN and r2 in fields 5 to 7 (R for variants "4" and "5"); the variant
// decides fields 8 on. A field from 13 on flags.

using Ring = TFunct_RING;
using RingRule = FieldRule<Ring>;
// Each ring variant keeps its results from field 8 on and ends with the supply system.
constexpr RingRule kRingNeutral[] = {
    {8, Read::Plain, &Ring::R1RN}, {9, Read::Plain, &Ring::r1rN4}, {10, Read::System}};
constexpr RingRule kRingProtective[] = {
    {8, Read::Plain, &Ring::R1R2}, {9, Read::Plain, &Ring::r1r24}, {10, Read::System}};
constexpr RingRule kRingBoth[] = {{8, Read::Plain, &Ring::R1RN},
                                  {9, Read::Plain, &Ring::R1R2},
                                  {10, Read::Plain, &Ring::r1rN4},
                                  {11, Read::Plain, &Ring::r1r24},
                                  {12, Read::System}};
// In this layout the limit comes after the supply system, at field 11.
constexpr RingRule kRingPolarity[] = {{8, Read::Plain, &Ring::RPlus},
                                      {9, Read::Plain, &Ring::RMinus},
                                      {10, Read::System},
                                      {11, Read::Plain, &Ring::Limit}};
// Fields 5 to 7 are shared by every variant and are read before the variant tables are consulted.
constexpr RingRule kRingEnds[] = {
    {5, Read::Plain, &Ring::r1}, {6, Read::Plain, &Ring::rN}, {7, Read::Plain, &Ring::r2}};

// Variants 0 to 2 have their own tables. Any other value, including the accepted 4 and 5, uses the
// polarity table.
Rules<Ring> RingVariant(int subFunction) {
    switch (subFunction) {
        case 0:
            return kRingNeutral;
        case 1:
            return kRingProtective;
        case 2:
            return kRingBoth;
        default:
            return kRingPolarity;
    }
}

void RingUnits(TResultsData& data) {
    Ring& ring = data.Ring;
    SetUnits({&ring.r1, &ring.rN, &ring.r2, &ring.R1RN, &ring.R1R2, &ring.r1rN4, &ring.r1r24, &ring.RPlus,
              &ring.RMinus, &ring.Limit},
             kOhm);
}

// Fields 0 to 2 also take the `field <= 7` branch but match no row in kRingEnds, so they are
// ignored.
void RingField(DecodeContext& context, int field, std::string_view text) {
    Ring& ring = context.Data.Ring;
    if (field == 3) {
        ReadSubFunction(context, ring, text, {0, 1, 2, 4, 5});
    } else if (field == 4) {
        context.ReadStatus(ring, text);
    } else if (field <= 7) {
        ReadByRules<Ring>(context, ring, kRingEnds, field, text);
    } else if (field <= 12) {
        // Fields 8 to 12 that the chosen variant does not list are ignored without a flag. Only
        // fields from 13 on raise one.
        ReadByRules(context, ring, RingVariant(ring.SubFunction), field, text);
    } else {
        context.Flag();
    }
}

// ---- Code 27: continuity R2, R1+R2 ("0", "1", "4") or R with a chosen test current ("2"). With 7 mA field
// 8 carries the supply system and no R+ and R- follow. A field from 11 on flags.

using ContAt = TFunct_CONTAT;

void ContAtUnits(TResultsData& data) {
    ContAt& cont = data.ContAt;
    SetUnits({&cont.R2, &cont.R1R2, &cont.R, &cont.RPlus, &cont.RMinus, &cont.Limit}, kOhm);
    cont.TestCurrent.Unit = "mA";
}

void ContAtField(DecodeContext& context, int field, std::string_view text) {
    ContAt& cont = context.Data.ContAt;
    // The variant and the 7 mA check are taken from earlier fields before the switch, so fields 3
    // and 5 must precede the fields they steer.
    const int variant = cont.SubFunction;
    const bool smallCurrent = variant == 2 && cont.TestCurrent.Value == "7";
    switch (field) {
        case 3:
            ReadSubFunction(context, cont, text, {0, 1, 2, 4});
            break;
        case 4:
            context.ReadStatus(cont, text);
            break;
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
            // Variant 0 gives R2 and variant 2 gives R. Variants 1 and 4 both give R1+R2.
            SetValue(variant == 0 ? cont.R2 : variant == 2 ? cont.R : cont.R1R2, text);
            break;
        case 8:
            // With 7 mA the supply system arrives in field 8 and field 9 is ignored. Field 10, if
            // it is sent, still reads the supply system again.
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
            // Any field outside 3 to 10 flags the record.
            context.Flag();
    }
}

// ---- Codes 26, 28, 29, 33 and 35: one layout each, field 3 not read.

constexpr FieldRule<TFunct_POLAR> kPolarityRFields[] = {{5, Read::Plain, &TFunct_POLAR::R},
                                                        {6, Read::System}};

// Code 26 reads only R, so only R gets a unit.
void PolarityRUnits(TResultsData& data) {
    data.Polar.R.Unit = kOhm;
}

using Varistor = TFunct_VARISTOR;
// Only the test current It is read with prefix splitting. The limits and voltages are taken as
// plain text.
constexpr FieldRule<Varistor> kVaristorFields[] = {
    {5, Read::Plain, &Varistor::LoLim}, {6, Read::Plain, &Varistor::HiLim}, {7, Read::Named, &Varistor::It},
    {8, Read::Plain, &Varistor::U},     {9, Read::Plain, &Varistor::Uac},   {10, Read::System}};

void VaristorUnits(TResultsData& data) {
    Varistor& varistor = data.Varistor;
    SetUnits({&varistor.U, &varistor.Uac, &varistor.LoLim, &varistor.HiLim}, "V");
    varistor.It.Unit = "A";
}

constexpr FieldRule<TFunct_LOOP_Re> kLoopReFields[] = {{5, Read::Plain, &TFunct_LOOP_Re::Re},
                                                       {6, Read::System}};

void LoopReUnits(TResultsData& data) {
    data.LoopRe.Re.Unit = kOhm;
}

// Touch voltage: the limit is kept as the text the instrument sent.
constexpr FieldRule<TFunct_TCH_VOLT> kTouchVoltageFields[] = {
    {6, Read::Plain, &TFunct_TCH_VOLT::Udc}, {7, Read::Plain, &TFunct_TCH_VOLT::Uac}, {8, Read::System}};

// The touch-voltage limit is a plain text field, not a quantity, so it receives no unit here.
void TouchVoltageUnits(TResultsData& data) {
    SetUnits({&data.TouchVolt.Udc, &data.TouchVolt.Uac}, "V");
}

void TouchVoltageField(DecodeContext& context, int field, std::string_view text) {
    // Field 5 is handled before FixedLayoutField, whose table starts at field 6, because the limit
    // is stored as text rather than through a rule.
    if (field == 5) {
        context.Data.TouchVolt.Limit = std::string(text);
        return;
    }
    FixedLayoutField<TFunct_TCH_VOLT, &TResultsData::TouchVolt, kTouchVoltageFields>(context, field, text);
}

using Neutral = TFunct_INC_NEUTR;
constexpr FieldRule<Neutral> kNeutralFields[] = {
    {5, Read::Plain, &Neutral::Z_lim}, {6, Read::Plain, &Neutral::Z},  {7, Read::Plain, &Neutral::Isc},
    {8, Read::Plain, &Neutral::R},     {9, Read::Plain, &Neutral::Xl}, {10, Read::System}};

void NeutralUnits(TResultsData& data) {
    Neutral& neutral = data.IncNeutr;
    SetUnits({&neutral.Z, &neutral.R, &neutral.Xl, &neutral.Z_lim}, kOhm);
    neutral.Isc.Unit = "A";
}

// Each entry pairs a function code with its unit setter and its field reader. The checklist codes
// share ChecklistField, and the single-layout codes share FixedLayoutField with their own tables.
constexpr std::array kLayouts = {
    FunctionLayout{16, NoUnits, VisualField},
    FunctionLayout{17, ErtUnits, ErtField},
    FunctionLayout{18, IsoUnits, IsoField},
    FunctionLayout{19, PolarityUnits, PolarityField},
    FunctionLayout{20, SocketUnits, SocketField},
    FunctionLayout{21, FaultLoopUnits, FaultLoopField},
    FunctionLayout{22, NoUnits, ChecklistField<&TResultsData::FulSched>},
    FunctionLayout{23, NoUnits, ChecklistField<&TResultsData::DomSched>},
    FunctionLayout{24, NoUnits, ChecklistField<&TResultsData::Function>},
    FunctionLayout{25, RingUnits, RingField},
    FunctionLayout{26, PolarityRUnits,
                   FixedLayoutField<TFunct_POLAR, &TResultsData::Polar, kPolarityRFields>},
    FunctionLayout{27, ContAtUnits, ContAtField},
    FunctionLayout{28, VaristorUnits, FixedLayoutField<Varistor, &TResultsData::Varistor, kVaristorFields>},
    FunctionLayout{29, LoopReUnits, FixedLayoutField<TFunct_LOOP_Re, &TResultsData::LoopRe, kLoopReFields>},
    FunctionLayout{30, NoUnits, ChecklistField<&TResultsData::Rebt02>},
    FunctionLayout{31, NoUnits, ChecklistField<&TResultsData::Rebt73>},
    FunctionLayout{32, NoUnits, ChecklistField<&TResultsData::Rebt75>},
    FunctionLayout{33, TouchVoltageUnits, TouchVoltageField},
    FunctionLayout{35, NeutralUnits, FixedLayoutField<Neutral, &TResultsData::IncNeutr, kNeutralFields>},
    FunctionLayout{36, NoUnits, ChecklistField<&TResultsData::VisualDcr>},
    FunctionLayout{37, NoUnits, ChecklistField<&TResultsData::VisualDpr>},
    FunctionLayout{38, NoUnits, ChecklistField<&TResultsData::VisualIcr>},
    FunctionLayout{39, NoUnits, ChecklistField<&TResultsData::VisualIpr>},
};

}  // namespace

// The span views a namespace-scope constexpr array, so it stays valid for the whole run.
std::span<const FunctionLayout> OlderInspectionLayouts() {
    return kLayouts;
}

}  // namespace veltro
