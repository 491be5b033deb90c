// PV panels, inverters and U-I curves (66).
//
// Field 3 is the sub-function: "1" panel, "2" Uoc and Isc, "3" inverter, "4" environment, "5" U-I curve.
// Field 4 is the status ("0" to "3"). The fields from 5 on are built from blocks that several
// sub-functions share (the environment, the module data, the warning limits, the cell temperatures),
// each placed at its own first field. The U-I curve record carries the curve table of the structure item
// after its module block.
#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>

#include "core/base/language.h"
#include "core/results/decode/function_layout.h"
#include "core/results/decode/layouts/layout_field_rules.h"
#include "core/results/decode/pv_curve.h"
#include "core/results/decode/value_text.h"

namespace veltro {
namespace {

constexpr const char* kIrradiance = "W/m2";
constexpr const char* kAmperePerDegree = "A/\u00B0C";
constexpr const char* kVoltPerDegree = "V/\u00B0C";
constexpr const char* kPercentPerDegree = "%/\u00B0C";

using Solar = TFunct_SOLAR;

// The rules of a block count their fields from the block's first field (0 for the first).
template <auto Value>
constexpr FieldRule<Solar> Stc(int offset, const char* unit) {
    return PartField<&Solar::Stc, Value>(offset, unit);
}
template <auto Value>
constexpr FieldRule<Solar> Measured(int offset, const char* unit) {
    return PartField<&Solar::Measured, Value>(offset, unit);
}

// The enumerated settings and the texts chosen by number.
void ReadTemperatureKind(DecodeContext& context, Solar& solar, std::string_view text) {
    context.ReadSetting(solar.Second.Setting, text, {1, 2});  // "1" ambient, "2" cell
}
void ReadIrradianceSource(DecodeContext& context, Solar& solar, std::string_view text) {
    context.ReadSetting(solar.Second.SubFunction, text, {0, 1, 2});  // manual, measured, synchronised
}
void ReadInverterKind(DecodeContext& context, Solar& solar, std::string_view text) {
    context.ReadSetting(solar.Setting, text, {0, 1, 2});
}

// The text of the field's number; empty for a number outside the list (0 stands for none).
template <std::size_t N>
const char* TextOfNumber(const std::array<const char*, N>& texts, std::string_view text) {
    const int number = FieldNumber(text).value_or(0);
    return number >= 1 && number < static_cast<int>(N) ? texts[static_cast<std::size_t>(number)] : "";
}

void ReadTestStandard(DecodeContext&, Solar& solar, std::string_view text) {
    static constexpr std::array<const char*, 3> kStandards = {"", "CEI_82_25", "IEC_60891"};
    solar.TestStandard = TextOfNumber(kStandards, text);
}
void ReadIrradianceSensor(DecodeContext&, Solar& solar, std::string_view text) {
    static constexpr std::array<const char*, 5> kSensors = {"", "Mono", "Poly", "Pyran.", "PV Cell"};
    solar.IrradianceSensor = TextOfNumber(kSensors, text);
}
// "1" ambient, "2" cell (language texts); any other value leaves the text empty.
void ReadTemperatureSensor(DecodeContext&, Solar& solar, std::string_view text) {
    const std::optional<int> sensor = FieldNumber(text);
    if (sensor == 1)
        solar.TemperatureSensor = LangText(LangKey("Tamb_15"));
    if (sensor == 2)
        solar.TemperatureSensor = LangText(LangKey("Tcell_15"));
}

// Sub-function 1, fields 5 to 14.
constexpr FieldRule<Solar> kPanelValues[] = {
    Stc<&SolarSide::U>(0, kVolt),        Stc<&SolarSide::I>(1, kAmpere),
    Stc<&SolarSide::P>(2, kWatt),        Measured<&SolarSide::U>(3, kVolt),
    Measured<&SolarSide::I>(4, kAmpere), Measured<&SolarSide::P>(5, kWatt),
    {6, &Solar::PmStc, kWatt},           {7, &Solar::EtaStc, kPercent},
    {8, &Solar::PtMeasured, kWatt},      {9, &Solar::EtaMeasured, kPercent},
};

// Sub-function 2, fields 5 to 8.
constexpr FieldRule<Solar> kOpenCircuitValues[] = {
    Stc<&SolarSide::Uoc>(0, kVolt),
    Stc<&SolarSide::Isc>(1, kAmpere),
    Measured<&SolarSide::Uoc>(2, kVolt),
    Measured<&SolarSide::Isc>(3, kAmpere),
};

// Sub-function 5, fields 5 to 14: each quantity at STC, then measured.
constexpr FieldRule<Solar> kCurveValues[] = {
    Stc<&SolarSide::Uoc>(0, kVolt),    Measured<&SolarSide::Uoc>(1, kVolt),
    Stc<&SolarSide::Isc>(2, kAmpere),  Measured<&SolarSide::Isc>(3, kAmpere),
    Stc<&SolarSide::Umpp>(4, kVolt),   Measured<&SolarSide::Umpp>(5, kVolt),
    Stc<&SolarSide::Impp>(6, kAmpere), Measured<&SolarSide::Impp>(7, kAmpere),
    Stc<&SolarSide::Pmpp>(8, kWatt),   Measured<&SolarSide::Pmpp>(9, kWatt),
};

constexpr FieldRule<Solar> kEnvironment[] = {
    SettingField(0, ReadTemperatureKind),
    SettingField(1, ReadIrradianceSource),
    {2, &Solar::Irr, kIrradiance},
    {3, &Solar::T, kDegreeCelsius},
};

constexpr FieldRule<Solar> kModule[] = {
    TextField(0, &Solar::ModuleName),
    {1, &Solar::Pmax, kWatt},
    {2, &Solar::ModuleSpare, ""},
    {3, &Solar::NOCT, kDegreeCelsius},
    {4, &Solar::ModuleUmpp, kVolt},
    {5, &Solar::ModuleImpp, kAmpere},
    {6, &Solar::ModuleIsc, kAmpere},
    {7, &Solar::ModuleUoc, kVolt},
    {8, &Solar::Alfa, kAmperePerDegree, FieldKind::Named},
    {9, &Solar::Beta, kVoltPerDegree},
    {10, &Solar::Gamma, kPercentPerDegree},
    {11, &Solar::Rs, kOhm},
    SettingField(12, ReadTestStandard),
    SettingField(13, ReadIrradianceSensor),
    SettingField(14, ReadTemperatureSensor),
    {15, &Solar::IrrMin, kIrradiance},
    TextField(16, &Solar::ModulesInSeries),
    TextField(17, &Solar::ModulesInParallel),
};

// The temperature correction setting has no unit of its own in the record.
constexpr FieldRule<Solar> kWarnings[] = {
    {0, &Solar::CorrectT, ""},
    {1, &Solar::WarnIrr, kPercent},
    {2, &Solar::WarnUoc, kPercent},
};

constexpr FieldRule<Solar> kCellTemperatures[] = {
    {0, &Solar::Tcell_5, kDegreeCelsius},
    {1, &Solar::Tcell_10, kDegreeCelsius},
    {2, &Solar::Tcell_15, kDegreeCelsius},
    TextField(3, &Solar::HiddenText),
};

constexpr FieldRule<Solar> kInverterKind[] = {SettingField(0, ReadInverterKind)};

// Inverter kinds 0 and 2 from field 6: the DC and AC sides and the efficiency.
constexpr FieldRule<Solar> kInverterSides[] = {
    {0, &Solar::InverterUdc, kVolt},    {1, &Solar::InverterUac, kVolt}, {2, &Solar::InverterIdc, kAmpere},
    {3, &Solar::InverterIac, kAmpere},  {4, &Solar::InverterPdc, kWatt}, {5, &Solar::InverterPac, kWatt},
    {6, &Solar::InverterEta, kPercent},
};

// Inverter kind 1 from field 6: the powers and the efficiency only.
constexpr FieldRule<Solar> kInverterPowers[] = {
    {0, &Solar::InverterPdc, kWatt},
    {1, &Solar::InverterPac, kWatt},
    {2, &Solar::InverterEta, kPercent},
};

// Inverter kind 2 from field 13: the three phases of the AC side. All powers are kept in watts.
constexpr FieldRule<Solar> kThreePhases[] = {
    ElementField<&Solar::PhaseP, 0>(0, kWatt),
    ElementField<&Solar::PhaseP, 1>(1, kWatt),
    ElementField<&Solar::PhaseP, 2>(2, kWatt),
    ElementField<&Solar::PhaseP, 3>(3, kWatt),
    ElementField<&Solar::PhaseQ, 0>(4, kWatt),
    ElementField<&Solar::PhaseQ, 1>(5, kWatt),
    ElementField<&Solar::PhaseQ, 2>(6, kWatt),
    ElementField<&Solar::PhaseQ, 3>(7, kWatt),
    ElementField<&Solar::PhaseS, 0>(8, kWatt),
    ElementField<&Solar::PhaseS, 1>(9, kWatt),
    ElementField<&Solar::PhaseS, 2>(10, kWatt),
    ElementField<&Solar::PhaseS, 3>(11, kWatt),
    ElementField<&Solar::PhaseU, 0>(12, kVolt),
    ElementField<&Solar::PhaseU, 1>(13, kVolt),
    ElementField<&Solar::PhaseU, 2>(14, kVolt),
    ElementField<&Solar::PhaseI, 0>(15, kAmpere),
    ElementField<&Solar::PhaseI, 1>(16, kAmpere),
    ElementField<&Solar::PhaseI, 2>(17, kAmpere),
    {18, &Solar::PhaseEta, kPercent},
};

// A block placed at its first field.
struct Placed {
    FieldRules<Solar> Fields;
    int First = 0;
};

// The fields from 5 on of one fixed layout, and its last field (a later one flags).
struct PvLayout {
    std::array<Placed, 5> Blocks;
    int LastField = 0;
};

constexpr PvLayout kPanelLayout = {
    {{{kPanelValues, 5}, {kEnvironment, 15}, {kModule, 19}, {kWarnings, 37}, {kCellTemperatures, 40}}}, 43};
constexpr PvLayout kOpenCircuitLayout = {
    {{{kOpenCircuitValues, 5}, {kEnvironment, 9}, {kModule, 13}, {kWarnings, 31}, {kCellTemperatures, 34}}},
    37};
constexpr PvLayout kEnvironmentLayout = {{{{kEnvironment, 5}}}, 8};
constexpr std::array<PvLayout, 3> kInverterByKind = {{
    {{{{kInverterKind, 5}, {kInverterSides, 6}}}, 12},
    {{{{kInverterKind, 5}, {kInverterPowers, 6}}}, 8},
    {{{{kInverterKind, 5}, {kInverterSides, 6}, {kThreePhases, 13}}}, 31},
}};
// The U-I curve record up to its module block; the curve part follows from field 37.
constexpr std::array<Placed, 3> kCurveLeading = {{{kCurveValues, 5}, {kEnvironment, 15}, {kModule, 19}}};
constexpr int kCurveStartField = 37;
constexpr int kWarningsOfCurve = 37;

// Reads `field` by the first block that holds it; false when none does.
bool ReadPlaced(DecodeContext& context, Solar& solar, std::span<const Placed> blocks, int field,
                std::string_view text) {
    for (const Placed& block : blocks) {
        if (ReadByRules<Solar>(context, solar, block.Fields, field - block.First, text))
            return true;
    }
    return false;
}

void ReadLayout(DecodeContext& context, Solar& solar, const PvLayout& layout, int field,
                std::string_view text) {
    if (field > layout.LastField || !ReadPlaced(context, solar, layout.Blocks, field, text))
        context.Flag();
}

// The curve part of a U-I record from field 37. Up to layout version 2: the point count, then the six
// blocks of n values. From version 3: the warning limits, the point count, the six blocks, then the cell
// temperatures and a text.
void ReadCurvePart(DecodeContext& context, Solar& solar, int field, std::string_view text) {
    const bool withSettings = context.LayoutVersion >= 3;
    const int countField =
        withSettings ? kWarningsOfCurve + static_cast<int>(std::size(kWarnings)) : kCurveStartField;
    if (field < countField) {
        ReadByRules<Solar>(context, solar, kWarnings, field - kWarningsOfCurve, text);
        return;
    }
    if (field == countField) {
        solar.CurvePoints = FieldNumber(text).value_or(0);
        if (context.Curve != nullptr) {
            ResetCurve(*context.Curve);
            context.Curve->DeclaredPoints = solar.CurvePoints;
        }
        return;
    }
    const int64_t n = solar.CurvePoints;
    const int64_t offset = field - countField - 1;
    if (offset < kCurveColumnCount * n) {
        if (context.Curve == nullptr)
            return;
        const auto column = static_cast<CurveColumn>(offset / n);
        const auto point = static_cast<std::size_t>(offset % n);
        StoreCurveValue(*context.Curve, column, point, text);
        if (point + 1 == static_cast<std::size_t>(n))
            ScaleCurveColumn(*context.Curve, column);
        return;
    }
    const int64_t afterCurve = offset - kCurveColumnCount * n;
    if (withSettings && afterCurve < static_cast<int64_t>(std::size(kCellTemperatures))) {
        ReadRule(context, solar, kCellTemperatures[static_cast<std::size_t>(afterCurve)], text);
        return;
    }
    context.Flag();
}

void SolarUnits(TResultsData& data) {
    SetAllBaseUnits<Solar>(data.Solar, {kPanelValues, kOpenCircuitValues, kCurveValues, kEnvironment, kModule,
                                        kWarnings, kCellTemperatures, kInverterSides, kThreePhases});
}

enum SubFunction : uint8_t { kPanel = 1, kOpenCircuit = 2, kInverter = 3, kEnvironmentOnly = 4, kCurve = 5 };

void SolarField(DecodeContext& context, int field, std::string_view text) {
    Solar& solar = context.Data.Solar;
    if (ReadSubFunctionAndStatus(context, solar, field, text, {1, 2, 3, 4, 5}))
        return;
    switch (solar.SubFunction) {
        case kPanel:
            ReadLayout(context, solar, kPanelLayout, field, text);
            break;
        case kOpenCircuit:
            ReadLayout(context, solar, kOpenCircuitLayout, field, text);
            break;
        case kInverter:
            ReadLayout(context, solar, kInverterByKind[solar.Setting], field, text);
            break;
        case kEnvironmentOnly:
            ReadLayout(context, solar, kEnvironmentLayout, field, text);
            break;
        case kCurve:
            if (field < kCurveStartField) {
                ReadPlaced(context, solar, kCurveLeading, field, text);
            } else {
                ReadCurvePart(context, solar, field, text);
            }
            break;
        default:
            context.Flag();  // the sub-function was not known
    }
}

constexpr std::array kLayouts = {
    FunctionLayout{66, SolarUnits, SolarField},
};

}  // namespace

std::span<const FunctionLayout> PhotovoltaicLayouts() {
    return kLayouts;
}

}  // namespace veltro
