// The RCD test of the older installation testers, code 6 and its binary twin 106 (status mapping C).
//
// Field 3 names the test group: "0" trip time, "1" trip current (ramp), "2" automatic sequence, "3" contact
// voltage, and 10 to 21 the same tests on one phase (10 to 12 contact voltage, 13 to 15 trip time, 16 to 18
// trip current, 19 to 21 automatic sequence on L1/PE, L2/PE, L3/PE). Field 5 is the supply system, field 6
// Idn and field 7 the RCD type; from field 8 on the group decides. Under a reduced low voltage or PP230
// supply the contact-voltage test measures two contact voltages and two fault loop resistances.
#include <span>

#include "core/results/decode/function_layout.h"
#include "core/results/decode/layouts/layout_field_rules.h"
#include "core/results/decode/value_text.h"

namespace veltro {
namespace {

using Rcd = TFunct_RCD;

// Fields 5 to 7, the same in every group.
constexpr FieldRule<Rcd> kCommonFields[] = {
    SupplySystemField(5), {6, &Rcd::Idn, kAmpere, FieldKind::Named}, TextField(7, &Rcd::RcdType)};

constexpr FieldRule<Rcd> kTripTime[] = {
    TextField(8, &Rcd::Multiplier),
    {9, &Rcd::Ulim, kVolt},
    {10, &Rcd::t, kSecond, FieldKind::Named},
    {11, &Rcd::Uc, kVolt},
    FlaggedField(12),
    FlaggedField(13),
    FlaggedField(14),
    UnreadField(15),
    FlaggedField(16),
    FlaggedField(17),
};

constexpr FieldRule<Rcd> kTripCurrent[] = {
    {8, &Rcd::Ulim, kVolt}, {9, &Rcd::I, kAmpere, FieldKind::Named},
    {10, &Rcd::Uci, kVolt}, {11, &Rcd::t, kSecond, FieldKind::Named},
    FlaggedField(12),       FlaggedField(13),
    FlaggedField(14),       UnreadField(15),
    FlaggedField(16),       FlaggedField(17),
};

// Trip times at ½ ×, 1 ×, 5 × and 2 × Idn, each at 0° and 180°, then the DC trip times; fields after 19
// carry further values that are not read.
constexpr FieldRule<Rcd> kAutomatic[] = {
    {8, &Rcd::Ulim, kVolt},
    {9, &Rcd::t12_0, kSecond, FieldKind::Named},
    {10, &Rcd::t12_180, kSecond, FieldKind::Named},
    {11, &Rcd::t1_0, kSecond, FieldKind::Named},
    {12, &Rcd::t1_180, kSecond, FieldKind::Named},
    {13, &Rcd::t5_0, kSecond, FieldKind::Named},
    {14, &Rcd::t5_180, kSecond, FieldKind::Named},
    {15, &Rcd::Uc, kVolt},
    {16, &Rcd::t2_0, kSecond, FieldKind::Named},
    {17, &Rcd::t2_180, kSecond, FieldKind::Named},
    {18, &Rcd::tdc_0, kSecond, FieldKind::Named},
    {19, &Rcd::tdc_180, kSecond, FieldKind::Named},
};

// Contact voltage under TN/TT and IT: one contact voltage, its fault loop resistance and the largest
// resistance allowed (Rmax, kept as Rlim).
constexpr FieldRule<Rcd> kContactVoltage[] = {
    {8, &Rcd::Ulim, kVolt}, {9, &Rcd::Uc, kVolt}, {10, &Rcd::Rl, kOhm}, {11, &Rcd::Rlim, kOhm},
    UnreadField(12),        FlaggedField(13),     FlaggedField(14),     UnreadField(15),
    FlaggedField(16),       FlaggedField(17),
};

constexpr FieldRule<Rcd> kTwoContactVoltages[] = {
    {8, &Rcd::Ulim, kVolt}, {9, &Rcd::Uc1, kVolt}, {10, &Rcd::Rl1, kOhm}, {11, &Rcd::Uc2, kVolt},
    {12, &Rcd::Rl2, kOhm},  FlaggedField(13),      FlaggedField(14),      UnreadField(15),
    FlaggedField(16),       FlaggedField(17),
};

// The fields from 8 on of the record's group; a field after the table is not read.
FieldRules<Rcd> GroupFields(const TFunct_RCD& rcd) {
    switch (rcd.SubFunction) {
        case 0:
        case 13:
        case 14:
        case 15:
            return kTripTime;
        case 1:
        case 16:
        case 17:
        case 18:
            return kTripCurrent;
        case 2:
        case 19:
        case 20:
        case 21:
            return kAutomatic;
        default: {
            const bool twoContactVoltages = rcd.SupplySystem >= 3 && rcd.SupplySystem <= 5;
            if (twoContactVoltages)
                return kTwoContactVoltages;
            return kContactVoltage;
        }
    }
}

void RcdUnits(TResultsData& data) {
    TFunct_RCD& rcd = data.Rcd;
    SetAllBaseUnits<Rcd>(
        rcd, {kCommonFields, kTripTime, kTripCurrent, kAutomatic, kContactVoltage, kTwoContactVoltages});
    // The ramp and DC trip currents, which no field of these records fills.
    SetUnits({&rcd.Id_0, &rcd.Id_180, &rcd.Idc_0, &rcd.Idc_180}, kAmpere);
}

void ReadRcdField(DecodeContext& context, int field, std::string_view text) {
    TFunct_RCD& rcd = context.Data.Rcd;
    if (field <= 7) {
        ReadLayoutField<Rcd>(context, rcd, field, text,
                             {0, 1, 2, 3, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, kCommonFields,
                             ExtraField::Ignore);
    } else {
        ReadByRules<Rcd>(context, rcd, GroupFields(rcd), field, text);
    }
}

}  // namespace

FunctionLayout OlderRcdLayout() {
    return {6, RcdUnits, ReadRcdField};
}

}  // namespace veltro
