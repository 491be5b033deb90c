// Earth and step-voltage testers and the micro-ohmmeter: codes 71, 72, 73, 80 and 81 (status mapping A;
// 80 and 81 also know "4" HIGH and "5" LOW). Every code flags a field beyond its layout.
#include <array>
#include <span>

#include "core/results/decode/function_layout.h"
#include "core/results/decode/layouts/family_fields.h"
#include "core/results/decode/layouts/layout_field_rules.h"
#include "core/results/decode/value_text.h"

namespace veltro {
namespace {

// Codes 71 (contact voltage) and 72 (step voltage): field 5 is not read.
using ContVolt = TFunct_CONTVOLT;
constexpr FieldRule<ContVolt> kContactVoltageFields[] = {
    UnreadField(5),
    {6, &ContVolt::Iflt, kAmpere},
    {7, &ContVolt::Iset, kAmpere},
    {8, &ContVolt::Igen, kAmpere},
    {9, &ContVolt::Rinp, kOhm, FieldKind::Dash},
    {10, &ContVolt::Ulim, kVolt},
    {11, &ContVolt::U, kVolt},
    {12, &ContVolt::Um, kVolt},
};

// Code 73, earth resistance: field 3 the method "0" to "4". Method 3 measures the specific resistance ρ
// over a distance, method 4 a resistance against a limit; fields 6 and 7 are read only for these two.
// Field 5 is not read.
using Earth = TFunct_EARTH;
constexpr FieldRule<Earth> kEarthFields[] = {
    UnreadField(5),
    UnreadField(6),
    UnreadField(7),
    {8, &Earth::Rc, kOhm, FieldKind::Named},
    {9, &Earth::Rp, kOhm, FieldKind::Named},
};
constexpr FieldRule<Earth> kSpecificResistanceFields[] = {
    UnreadField(5),
    {6, &Earth::Distance, "", FieldKind::Dash},
    {7, &Earth::Rho, kOhmMetre, FieldKind::Named},
    {8, &Earth::Rc, kOhm, FieldKind::Named},
    {9, &Earth::Rp, kOhm, FieldKind::Named},
};
constexpr FieldRule<Earth> kResistanceWithLimitFields[] = {
    UnreadField(5),
    {6, &Earth::Limit, kOhm, FieldKind::Dash},
    {7, &Earth::R, kOhm},
    {8, &Earth::Rc, kOhm, FieldKind::Named},
    {9, &Earth::Rp, kOhm, FieldKind::Named},
};

// By method "0" to "4".
constexpr EarthMethods kEarthMethods = {kEarthFields, kEarthFields, kEarthFields, kSpecificResistanceFields,
                                        kResistanceWithLimitFields};

// Code 80, micro-ohmmeter: field 3 the mode, "0" measurement, "1" single, "2" continuous, "3" inductive,
// "4" the fourth mode. The measurement mode has a long layout (fields 5, 12 and 13 not read), the others a
// short one.
using Micro = TFunct_RES_MICRO;
constexpr FieldRule<Micro> kMeasurementModeFields[] = {
    UnreadField(5),
    {6, &Micro::Rx, kOhm},
    {7, &Micro::Ux, kVolt},
    {8, &Micro::Ix, kAmpere},
    {9, &Micro::Range, ""},
    {10, &Micro::Limit, kAmpere},
    {11, &Micro::Duration, kSecond},
    UnreadField(12),
    UnreadField(13),
    {14, &Micro::RPlus, kOhm},
    {15, &Micro::RMinus, kOhm},
    {16, &Micro::Amb, kDegreeCelsius},
    {17, &Micro::Ref, kDegreeCelsius},
    TextField(18, &Micro::Mode),
};

constexpr FieldRule<Micro> kOtherModeFields[] = {
    {5, &Micro::Rx, kOhm},    {6, &Micro::RPlus, kOhm},    {7, &Micro::RMinus, kOhm},
    {8, &Micro::Ix, kAmpere}, {9, &Micro::Limit, kAmpere},
};

void MicroOhmUnits(TResultsData& data) {
    SetAllBaseUnits<Micro>(data.ResMicro, {kMeasurementModeFields, kOtherModeFields});
}

void MicroOhmField(DecodeContext& context, int field, std::string_view text) {
    Micro& micro = context.Data.ResMicro;
    const FieldRules<Micro> rules =
        micro.SubFunction == 0 ? FieldRules<Micro>(kMeasurementModeFields) : kOtherModeFields;
    ReadLayoutField(context, micro, field, text, {0, 1, 2, 3, 4}, rules, ExtraField::Flag);
}

// Code 81, voltage of the micro-ohmmeter.
using VoltMicro = TFunct_VOLT_MICRO;
constexpr FieldRule<VoltMicro> kMicroVoltageFields[] = {
    {5, &VoltMicro::U, kVolt},
    {6, &VoltMicro::f, kHertz},
};

constexpr std::array kLayouts = {
    FunctionLayout{71, TableUnits<&TResultsData::ContVolt, kContactVoltageFields>,
                   TableField<&TResultsData::ContVolt, kContactVoltageFields, ExtraField::Flag>},
    FunctionLayout{72, TableUnits<&TResultsData::StepVolt, kContactVoltageFields>,
                   TableField<&TResultsData::StepVolt, kContactVoltageFields, ExtraField::Flag>},
    FunctionLayout{73, VariantUnits<&TResultsData::Earth, kEarthMethods>,
                   EarthMethodField<kEarthMethods, ExtraField::Flag>},
    FunctionLayout{80, MicroOhmUnits, MicroOhmField},
    FunctionLayout{81, TableUnits<&TResultsData::VoltMicro, kMicroVoltageFields>,
                   TableField<&TResultsData::VoltMicro, kMicroVoltageFields, ExtraField::Flag>},
};

}  // namespace

std::span<const FunctionLayout> EarthAndMicroOhmLayouts() {
    return kLayouts;
}

}  // namespace veltro
