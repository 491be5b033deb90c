// Code 54, RCD tests of the newer installation testers (status mapping A).
#include <span>

#include "core/results/function_layout.h"
#include "core/results/layout_field_rules.h"
#include "core/results/value_text.h"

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

// Fields 7 on of each test. Field 5 (Idn) and 6 (the RCD type text) are the
// same for all; field 7 of the trip-time test is the multiplier text.

// The trip-time test sends Uc twice; the later field is kept.
constexpr FieldRule<TFunct_RCD> kTripTimeFields[] = {
    {8, &TFunct_RCD::Ulim, "V"},
    {9, &TFunct_RCD::t, "s", Kind::Named},
    {10, &TFunct_RCD::Uc, "V"},
    {11, &TFunct_RCD::Uc, "V"},
};

constexpr FieldRule<TFunct_RCD> kTripCurrentFields[] = {
    {7, &TFunct_RCD::Ulim, "V"}, {8, &TFunct_RCD::I, "A", Kind::Named},
    {9, &TFunct_RCD::Uci, "V"},  {10, &TFunct_RCD::t, "s", Kind::Named},
    {11, &TFunct_RCD::Uc, "V"},
};

// The automatic sequence of layout version 1: trip times at 1 ×, 5 × and ½ ×
// Idn, the ramp trip currents and Uc; fields 17 to 22 are not read.
constexpr FieldRule<TFunct_RCD> kAutoFields[] = {
    {7, &TFunct_RCD::Ulim, "V"},
    {8, &TFunct_RCD::t1_0, "s", Kind::Named},
    {9, &TFunct_RCD::t1_180, "s", Kind::Named},
    {10, &TFunct_RCD::t5_0, "s", Kind::Named},
    {11, &TFunct_RCD::t5_180, "s", Kind::Named},
    {12, &TFunct_RCD::t12_0, "s", Kind::Named},
    {13, &TFunct_RCD::t12_180, "s", Kind::Named},
    {14, &TFunct_RCD::Id_0, "A", Kind::Named},
    {15, &TFunct_RCD::Id_180, "A", Kind::Named},
    {16, &TFunct_RCD::Uc, "V"},
};

// From layout version 2 the trip times at 2 × Idn follow those at 1 × Idn and
// move the rest two fields on; the DC trip currents and times come last.
constexpr FieldRule<TFunct_RCD> kAutoWithDoubleIdnFields[] = {
    {7, &TFunct_RCD::Ulim, "V"},
    {8, &TFunct_RCD::t1_0, "s", Kind::Named},
    {9, &TFunct_RCD::t1_180, "s", Kind::Named},
    {10, &TFunct_RCD::t2_0, "s", Kind::Named},
    {11, &TFunct_RCD::t2_180, "s", Kind::Named},
    {12, &TFunct_RCD::t5_0, "s", Kind::Named},
    {13, &TFunct_RCD::t5_180, "s", Kind::Named},
    {14, &TFunct_RCD::t12_0, "s", Kind::Named},
    {15, &TFunct_RCD::t12_180, "s", Kind::Named},
    {16, &TFunct_RCD::Id_0, "A", Kind::Named},
    {17, &TFunct_RCD::Id_180, "A", Kind::Named},
    {18, &TFunct_RCD::Uc, "V"},
    {19, &TFunct_RCD::Idc_0, "A"},
    {20, &TFunct_RCD::Idc_180, "A"},
    {21, &TFunct_RCD::tdc_0, "s", Kind::Named},
    {22, &TFunct_RCD::tdc_180, "s", Kind::Named},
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
    rcd.Idn.Unit = "A";
    for (const auto rules : {FieldRules<TFunct_RCD>(kTripTimeFields),
                             {kTripCurrentFields},
                             {kAutoWithDoubleIdnFields},
                             {kContactVoltageFields}})
        SetBaseUnits(rcd, rules);
    rcd.SupplySystem = 1;
}

void RcdField(DecodeContext& context, int field, std::string_view text) {
    TFunct_RCD& rcd = context.Data.Rcd;
    const RcdTest test = TestOf(rcd.SubFunction);
    switch (field) {
        case 3:
            if (const auto value =
                    context.ReadEnum(text, {1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}))
                rcd.SubFunction = static_cast<uint8_t>(*value);
            return;
        case 4:
            context.ReadStatus(rcd, text);
            return;
        case 5:
            SetNamedValue(rcd.Idn, text);
            return;
        case 6:
            rcd.RcdType = std::string(text);
            return;
    }
    if (test == RcdTest::TripTime && field == 7) {
        rcd.Multiplier = std::string(text);
        return;
    }
    const RcdFields fields = FieldsOf(test, context.LayoutVersion);
    if (ReadByRules(rcd, fields.Rules, field, text))
        return;
    if (fields.FirstExtraField != 0 && field >= fields.FirstExtraField)
        context.Flag();
}

}  // namespace

FunctionLayout NewerRcdLayout() {
    return {54, RcdUnits, RcdField};
}

}  // namespace veltro
