// Code 54, RCD tests of the newer installation testers (status mapping A).
#include <span>

#include "core/results/decode/function_layout.h"
#include "core/results/decode/layouts/layout_field_rules.h"
#include "core/results/decode/value_text.h"

namespace veltro {
namespace {

// The sub-function groups: each test without a phase and on L1/PE, L2/PE and
// L3/PE.
enum class RcdTest { Unknown, TripTime, TripCurrent, Auto, ContactVoltage };

RcdTest TestOf(int subFunction) {
    switch (subFunction) {
        case 1:
        case 13:
        case 14:
        case 15:
            return RcdTest::TripTime;
        case 2:
        case 16:
        case 17:
        case 18:
            return RcdTest::TripCurrent;
        case 3:
        case 19:
        case 20:
        case 21:
            return RcdTest::Auto;
        case 4:
        case 10:
        case 11:
        case 12:
            return RcdTest::ContactVoltage;
        default:
            return RcdTest::Unknown;
    }
}

// Fields 5 (Idn) and 6 (the RCD type text), the same for all tests.
constexpr FieldRule<TFunct_RCD> kCommonFields[] = {
    {5, &TFunct_RCD::Idn, "A", FieldKind::Named},
    TextField(6, &TFunct_RCD::RcdType),
};

// Fields 7 on of each test.

// Field 7 of the trip-time test is the multiplier text. The test sends Uc
// twice; the later field is kept.
constexpr FieldRule<TFunct_RCD> kTripTimeFields[] = {
    TextField(7, &TFunct_RCD::Multiplier),
    {8, &TFunct_RCD::Ulim, "V"},
    {9, &TFunct_RCD::t, "s", FieldKind::Named},
    {10, &TFunct_RCD::Uc, "V"},
    {11, &TFunct_RCD::Uc, "V"},
};

constexpr FieldRule<TFunct_RCD> kTripCurrentFields[] = {
    {7, &TFunct_RCD::Ulim, "V"}, {8, &TFunct_RCD::I, "A", FieldKind::Named},
    {9, &TFunct_RCD::Uci, "V"},  {10, &TFunct_RCD::t, "s", FieldKind::Named},
    {11, &TFunct_RCD::Uc, "V"},
};

// The automatic sequence of layout version 1: trip times at 1 ×, 5 × and ½ ×
// Idn, the ramp trip currents and Uc; fields 17 to 22 are not read.
constexpr FieldRule<TFunct_RCD> kAutoFields[] = {
    {7, &TFunct_RCD::Ulim, "V"},
    {8, &TFunct_RCD::t1_0, "s", FieldKind::Named},
    {9, &TFunct_RCD::t1_180, "s", FieldKind::Named},
    {10, &TFunct_RCD::t5_0, "s", FieldKind::Named},
    {11, &TFunct_RCD::t5_180, "s", FieldKind::Named},
    {12, &TFunct_RCD::t12_0, "s", FieldKind::Named},
    {13, &TFunct_RCD::t12_180, "s", FieldKind::Named},
    {14, &TFunct_RCD::Id_0, "A", FieldKind::Named},
    {15, &TFunct_RCD::Id_180, "A", FieldKind::Named},
    {16, &TFunct_RCD::Uc, "V"},
};

// From layout version 2 the trip times at 2 × Idn follow those at 1 × Idn and
// move the rest two fields on; the DC trip currents and times come last.
constexpr FieldRule<TFunct_RCD> kAutoWithDoubleIdnFields[] = {
    {7, &TFunct_RCD::Ulim, "V"},
    {8, &TFunct_RCD::t1_0, "s", FieldKind::Named},
    {9, &TFunct_RCD::t1_180, "s", FieldKind::Named},
    {10, &TFunct_RCD::t2_0, "s", FieldKind::Named},
    {11, &TFunct_RCD::t2_180, "s", FieldKind::Named},
    {12, &TFunct_RCD::t5_0, "s", FieldKind::Named},
    {13, &TFunct_RCD::t5_180, "s", FieldKind::Named},
    {14, &TFunct_RCD::t12_0, "s", FieldKind::Named},
    {15, &TFunct_RCD::t12_180, "s", FieldKind::Named},
    {16, &TFunct_RCD::Id_0, "A", FieldKind::Named},
    {17, &TFunct_RCD::Id_180, "A", FieldKind::Named},
    {18, &TFunct_RCD::Uc, "V"},
    {19, &TFunct_RCD::Idc_0, "A"},
    {20, &TFunct_RCD::Idc_180, "A"},
    {21, &TFunct_RCD::tdc_0, "s", FieldKind::Named},
    {22, &TFunct_RCD::tdc_180, "s", FieldKind::Named},
};

// The contact-voltage test: Rmax (field 10) is kept as the resistance limit;
// field 11 is not read.
constexpr FieldRule<TFunct_RCD> kContactVoltageFields[] = {
    {7, &TFunct_RCD::Ulim, "V"},
    {8, &TFunct_RCD::Uc, "V"},
    {9, &TFunct_RCD::Rl, kOhm},
    {10, &TFunct_RCD::Rlim, kOhm},
};

struct RcdFields {
    FieldRules<TFunct_RCD> Rules;
    int FirstExtraField = 0;  // this field and all later ones flag; 0: none
};

RcdFields FieldsOf(RcdTest test, int layoutVersion) {
    switch (test) {
        case RcdTest::TripTime:
            return {kTripTimeFields, 12};
        case RcdTest::TripCurrent:
            return {kTripCurrentFields, 12};
        case RcdTest::Auto:
            return {layoutVersion > 1 ? FieldRules<TFunct_RCD>(kAutoWithDoubleIdnFields)
                                      : FieldRules<TFunct_RCD>(kAutoFields),
                    23};
        case RcdTest::ContactVoltage:
            return {kContactVoltageFields, 12};
        case RcdTest::Unknown:
            break;  // the sub-function has already flagged the record
    }
    return {};
}

// Sets the base units; the newer testers always test under TN/TT, so the
// supply system is set here, before any field is read.
void RcdUnits(TResultsData& data) {
    TFunct_RCD& rcd = data.Rcd;
    SetAllBaseUnits<TFunct_RCD>(rcd, {kCommonFields, kTripTimeFields, kTripCurrentFields,
                                      kAutoWithDoubleIdnFields, kContactVoltageFields});
    rcd.SupplySystem = 1;
}

void RcdField(DecodeContext& context, int field, std::string_view text) {
    TFunct_RCD& rcd = context.Data.Rcd;
    if (field <= 6) {
        ReadLayoutField<TFunct_RCD>(context, rcd, field, text,
                                    {1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
                                    kCommonFields, ExtraField::Ignore);
        return;
    }
    const RcdFields fields = FieldsOf(TestOf(rcd.SubFunction), context.LayoutVersion);
    if (ReadByRules(context, rcd, fields.Rules, field, text))
        return;
    if (fields.FirstExtraField != 0 && field >= fields.FirstExtraField)
        context.Flag();
}

}  // namespace

FunctionLayout NewerRcdLayout() {
    return {54, RcdUnits, RcdField};
}

}  // namespace veltro
