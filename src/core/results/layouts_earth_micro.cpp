// Earth and step-voltage testers and the micro-ohmmeter: codes 71, 72, 73, 80 and 81 (status mapping A;
// 80 and 81 also know "4" HIGH and "5" LOW). Every code flags a field beyond its layout.
#include <array>
#include <span>
#include <string>

#include "core/results/function_layout.h"
#include "core/results/value_text.h"

namespace veltro {
namespace {

constexpr const char* kVolt = "V";
constexpr const char* kAmpere = "A";
constexpr const char* kHertz = "Hz";
constexpr const char* kSecond = "s";
constexpr const char* kDegreeCelsius = "\u00B0C";
// The specific earth resistance ρ in ohm metres, as the earth records of the installation testers give it.
constexpr const char* kOhmMetre = "#S258m";

enum class Read { Plain, Dash, Named };

// One field: a quantity read as `How`, or a text kept whole.
template <class Family>
struct TableField {
    int Field = 0;
    TResultValue Family::*Value = nullptr;
    const char* Unit = "";
    Read How = Read::Plain;
    std::string Family::*Text = nullptr;
};

template <class Family>
constexpr TableField<Family> Quantity(int field, TResultValue Family::*value, const char* unit,
                                      Read how = Read::Plain) {
    return {.Field = field, .Value = value, .Unit = unit, .How = how};
}

template <class Family>
constexpr TableField<Family> Text(int field, std::string Family::*text) {
    return {.Field = field, .Text = text};
}

template <class Family>
void SetUnits(Family& family, std::span<const TableField<Family>> fields) {
    for (const auto& row : fields) {
        if (row.Value != nullptr)
            (family.*row.Value).Unit = row.Unit;
    }
}

// Reads `field` by the table; true when the table names it.
template <class Family>
bool ReadByTable(Family& family, std::span<const TableField<Family>> fields, int field,
                 std::string_view text) {
    for (const auto& row : fields) {
        if (row.Field != field)
            continue;
        if (row.Text != nullptr) {
            family.*row.Text = std::string(text);
        } else if (row.How == Read::Dash) {
            SetDashValue(family.*row.Value, text);
        } else if (row.How == Read::Named) {
            SetNamedValue(family.*row.Value, text);
        } else {
            SetValue(family.*row.Value, text);
        }
        return true;
    }
    return false;
}

// Fields 3 and 4 of the codes whose sub-function is not read; then the table up to `lastField` (fields
// it does not name are not read) and the flag beyond.
template <class Family>
void ReadPlainLayout(DecodeContext& context, Family& family, std::span<const TableField<Family>> fields,
                     int lastField, int field, std::string_view text) {
    if (field == 3)
        return;
    if (field == 4) {
        context.ReadStatus(family, text);
        return;
    }
    if (field > lastField) {
        context.Flag();
        return;
    }
    ReadByTable(family, fields, field, text);
}

// Codes 71 (contact voltage) and 72 (step voltage): field 5 is not read.
using ContVolt = TFunct_CONTVOLT;
constexpr std::array kContactVoltageFields = {
    Quantity(6, &ContVolt::Iflt, kAmpere), Quantity(7, &ContVolt::Iset, kAmpere),
    Quantity(8, &ContVolt::Igen, kAmpere), Quantity(9, &ContVolt::Rinp, kOhm, Read::Dash),
    Quantity(10, &ContVolt::Ulim, kVolt),  Quantity(11, &ContVolt::U, kVolt),
    Quantity(12, &ContVolt::Um, kVolt),
};

template <auto Family>
void ContactVoltageUnits(TResultsData& data) {
    SetUnits<ContVolt>(data.*Family, kContactVoltageFields);
}

template <auto Family>
void ContactVoltageField(DecodeContext& context, int field, std::string_view text) {
    ReadPlainLayout<ContVolt>(context, context.Data.*Family, kContactVoltageFields, 12, field, text);
}

// Code 73, earth resistance: field 3 the method "0" to "4". Method 3 measures the specific resistance ρ
// over a distance, method 4 a resistance against a limit; fields 6 and 7 are read only for these two.
enum EarthMethod : uint8_t { kSpecificResistance = 3, kResistanceWithLimit = 4 };

void EarthUnits(TResultsData& data) {
    TFunct_EARTH& earth = data.Earth;
    for (TResultValue* resistance : {&earth.R, &earth.Rc, &earth.Rp, &earth.Limit})
        resistance->Unit = kOhm;
    earth.Rho.Unit = kOhmMetre;
}

void EarthField(DecodeContext& context, int field, std::string_view text) {
    TFunct_EARTH& earth = context.Data.Earth;
    switch (field) {
        case 3:
            if (const auto method = context.ReadEnum(text, {0, 1, 2, 3, 4}))
                earth.SubFunction = static_cast<uint8_t>(*method);
            break;
        case 4:
            context.ReadStatus(earth, text);
            break;
        case 5:
            break;  // not read
        case 6:
            if (earth.SubFunction == kSpecificResistance)
                SetDashValue(earth.Distance, text);
            if (earth.SubFunction == kResistanceWithLimit)
                SetDashValue(earth.Limit, text);
            break;
        case 7:
            if (earth.SubFunction == kSpecificResistance)
                SetNamedValue(earth.Rho, text);
            if (earth.SubFunction == kResistanceWithLimit)
                SetValue(earth.R, text);
            break;
        case 8:
            SetNamedValue(earth.Rc, text);
            break;
        case 9:
            SetNamedValue(earth.Rp, text);
            break;
        default:
            context.Flag();
    }
}

// Code 80, micro-ohmmeter: field 3 the mode, "0" measurement, "1" single, "2" continuous, "3" inductive,
// "4" the fourth mode. The measurement mode has a long layout (fields 5, 12 and 13 not read), the others a
// short one.
using Micro = TFunct_RES_MICRO;
constexpr std::array kMeasurementModeFields = {
    Quantity(6, &Micro::Rx, kOhm),
    Quantity(7, &Micro::Ux, kVolt),
    Quantity(8, &Micro::Ix, kAmpere),
    Quantity(9, &Micro::Range, ""),
    Quantity(10, &Micro::Limit, kAmpere),
    Quantity(11, &Micro::Duration, kSecond),
    Quantity(14, &Micro::RPlus, kOhm),
    Quantity(15, &Micro::RMinus, kOhm),
    Quantity(16, &Micro::Amb, kDegreeCelsius),
    Quantity(17, &Micro::Ref, kDegreeCelsius),
    Text(18, &Micro::Mode),
};
constexpr int kMeasurementModeLastField = 18;

constexpr std::array kOtherModeFields = {
    Quantity(5, &Micro::Rx, kOhm),    Quantity(6, &Micro::RPlus, kOhm),    Quantity(7, &Micro::RMinus, kOhm),
    Quantity(8, &Micro::Ix, kAmpere), Quantity(9, &Micro::Limit, kAmpere),
};
constexpr int kOtherModeLastField = 9;

void MicroOhmUnits(TResultsData& data) {
    SetUnits<Micro>(data.ResMicro, kMeasurementModeFields);
    SetUnits<Micro>(data.ResMicro, kOtherModeFields);
}

void MicroOhmField(DecodeContext& context, int field, std::string_view text) {
    Micro& micro = context.Data.ResMicro;
    if (field == 3) {
        if (const auto mode = context.ReadEnum(text, {0, 1, 2, 3, 4}))
            micro.SubFunction = static_cast<uint8_t>(*mode);
        return;
    }
    if (field == 4) {
        context.ReadStatus(micro, text);
        return;
    }
    const bool measurement = micro.SubFunction == 0;
    const int lastField = measurement ? kMeasurementModeLastField : kOtherModeLastField;
    if (field > lastField) {
        context.Flag();
        return;
    }
    if (measurement) {
        ReadByTable<Micro>(micro, kMeasurementModeFields, field, text);
    } else {
        ReadByTable<Micro>(micro, kOtherModeFields, field, text);
    }
}

// Code 81, voltage of the micro-ohmmeter.
using VoltMicro = TFunct_VOLT_MICRO;
constexpr std::array kMicroVoltageFields = {
    Quantity(5, &VoltMicro::U, kVolt),
    Quantity(6, &VoltMicro::f, kHertz),
};

void MicroVoltageUnits(TResultsData& data) {
    SetUnits<VoltMicro>(data.VoltMicro, kMicroVoltageFields);
}

void MicroVoltageField(DecodeContext& context, int field, std::string_view text) {
    ReadPlainLayout<VoltMicro>(context, context.Data.VoltMicro, kMicroVoltageFields, 6, field, text);
}

constexpr std::array kLayouts = {
    FunctionLayout{71, ContactVoltageUnits<&TResultsData::ContVolt>,
                   ContactVoltageField<&TResultsData::ContVolt>},
    FunctionLayout{72, ContactVoltageUnits<&TResultsData::StepVolt>,
                   ContactVoltageField<&TResultsData::StepVolt>},
    FunctionLayout{73, EarthUnits, EarthField},
    FunctionLayout{80, MicroOhmUnits, MicroOhmField},
    FunctionLayout{81, MicroVoltageUnits, MicroVoltageField},
};

}  // namespace

std::span<const FunctionLayout> EarthAndMicroOhmLayouts() {
    return kLayouts;
}

}  // namespace veltro
