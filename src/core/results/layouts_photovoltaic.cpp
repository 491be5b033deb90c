// PV panels, inverters and U-I curves (66).
//
// Field 3 is the sub-function: "1" panel, "2" Uoc and Isc, "3" inverter, "4" environment, "5" U-I curve.
// Field 4 is the status ("0" to "3"). The fields from 5 on are built from blocks that several
// sub-functions share (the environment, the module data, the warning limits, the cell temperatures),
// each placed at its own first field. The U-I curve record carries the curve table of the structure item
// after its module block.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/app/language.h"
#include "core/results/function_layout.h"
#include "core/results/pv_curve.h"
#include "core/results/value_text.h"

namespace veltro {
namespace {

constexpr const char* kVolt = "V";
constexpr const char* kAmpere = "A";
constexpr const char* kWatt = "W";
constexpr const char* kPercent = "%";
constexpr const char* kIrradiance = "W/m2";
constexpr const char* kDegreeCelsius = "\u00B0C";
constexpr const char* kAmperePerDegree = "A/\u00B0C";
constexpr const char* kVoltPerDegree = "V/\u00B0C";
constexpr const char* kPercentPerDegree = "%/\u00B0C";

using Solar = TFunct_SOLAR;

enum class Kind : uint8_t {
    Value,              // a quantity, text kept whole
    Named,              // a quantity with prefix splitting
    Text,               // a text kept whole
    TemperatureKind,    // "1" ambient, "2" cell; kept in Second.Setting
    IrradianceSource,   // "0" manual, "1" measured, "2" synchronised; kept in Second.SubFunction
    InverterKind,       // "0", "1" or "2"; kept in Setting
    TestStandard,       // "1" CEI 82-25, "2" IEC 60891
    IrradianceSensor,   // "1" to "4"
    TemperatureSensor,  // "1" ambient, "2" cell (language texts)
};

// One field of a block, at `Offset` from the block's first field.
struct PvField {
    int Offset = 0;
    Kind How = Kind::Value;
    TResultValue Solar::*Value = nullptr;
    SolarSide Solar::*Side = nullptr;
    TResultValue SolarSide::*SideValue = nullptr;
    std::array<TResultValue, 3> Solar::*Phases = nullptr;
    std::array<TResultValue, 4> Solar::*PhasesAndTotal = nullptr;
    std::size_t Index = 0;
    std::string Solar::*Text = nullptr;
    const char* Unit = "";
};

constexpr PvField Quantity(int offset, TResultValue Solar::*value, const char* unit, Kind how = Kind::Value) {
    return {.Offset = offset, .How = how, .Value = value, .Unit = unit};
}
constexpr PvField Stc(int offset, TResultValue SolarSide::*value, const char* unit) {
    return {.Offset = offset, .Side = &Solar::Stc, .SideValue = value, .Unit = unit};
}
constexpr PvField Measured(int offset, TResultValue SolarSide::*value, const char* unit) {
    return {.Offset = offset, .Side = &Solar::Measured, .SideValue = value, .Unit = unit};
}
constexpr PvField Phase(int offset, std::array<TResultValue, 3> Solar::*phases, std::size_t index,
                        const char* unit) {
    return {.Offset = offset, .Phases = phases, .Index = index, .Unit = unit};
}
constexpr PvField PhaseOrTotal(int offset, std::array<TResultValue, 4> Solar::*values, std::size_t index,
                               const char* unit) {
    return {.Offset = offset, .PhasesAndTotal = values, .Index = index, .Unit = unit};
}
constexpr PvField Text(int offset, std::string Solar::*text, Kind how = Kind::Text) {
    return {.Offset = offset, .How = how, .Text = text};
}
constexpr PvField Setting(int offset, Kind how) {
    return {.Offset = offset, .How = how};
}

TResultValue* QuantityOf(Solar& solar, const PvField& row) {
    if (row.Value != nullptr)
        return &(solar.*row.Value);
    if (row.Side != nullptr)
        return &(solar.*row.Side.*row.SideValue);
    if (row.Phases != nullptr)
        return &(solar.*row.Phases)[row.Index];
    if (row.PhasesAndTotal != nullptr)
        return &(solar.*row.PhasesAndTotal)[row.Index];
    return nullptr;
}

// Sub-function 1, fields 5 to 14.
constexpr std::array kPanelValues = {
    Stc(0, &SolarSide::U, kVolt),           Stc(1, &SolarSide::I, kAmpere),
    Stc(2, &SolarSide::P, kWatt),           Measured(3, &SolarSide::U, kVolt),
    Measured(4, &SolarSide::I, kAmpere),    Measured(5, &SolarSide::P, kWatt),
    Quantity(6, &Solar::PmStc, kWatt),      Quantity(7, &Solar::EtaStc, kPercent),
    Quantity(8, &Solar::PtMeasured, kWatt), Quantity(9, &Solar::EtaMeasured, kPercent),
};

// Sub-function 2, fields 5 to 8.
constexpr std::array kOpenCircuitValues = {
    Stc(0, &SolarSide::Uoc, kVolt),
    Stc(1, &SolarSide::Isc, kAmpere),
    Measured(2, &SolarSide::Uoc, kVolt),
    Measured(3, &SolarSide::Isc, kAmpere),
};

// Sub-function 5, fields 5 to 14: each quantity at STC, then measured.
constexpr std::array kCurveValues = {
    Stc(0, &SolarSide::Uoc, kVolt),    Measured(1, &SolarSide::Uoc, kVolt),
    Stc(2, &SolarSide::Isc, kAmpere),  Measured(3, &SolarSide::Isc, kAmpere),
    Stc(4, &SolarSide::Umpp, kVolt),   Measured(5, &SolarSide::Umpp, kVolt),
    Stc(6, &SolarSide::Impp, kAmpere), Measured(7, &SolarSide::Impp, kAmpere),
    Stc(8, &SolarSide::Pmpp, kWatt),   Measured(9, &SolarSide::Pmpp, kWatt),
};

constexpr std::array kEnvironment = {
    Setting(0, Kind::TemperatureKind),
    Setting(1, Kind::IrradianceSource),
    Quantity(2, &Solar::Irr, kIrradiance),
    Quantity(3, &Solar::T, kDegreeCelsius),
};

constexpr std::array kModule = {
    Text(0, &Solar::ModuleName),
    Quantity(1, &Solar::Pmax, kWatt),
    Quantity(2, &Solar::ModuleSpare, ""),
    Quantity(3, &Solar::NOCT, kDegreeCelsius),
    Quantity(4, &Solar::ModuleUmpp, kVolt),
    Quantity(5, &Solar::ModuleImpp, kAmpere),
    Quantity(6, &Solar::ModuleIsc, kAmpere),
    Quantity(7, &Solar::ModuleUoc, kVolt),
    Quantity(8, &Solar::Alfa, kAmperePerDegree, Kind::Named),
    Quantity(9, &Solar::Beta, kVoltPerDegree),
    Quantity(10, &Solar::Gamma, kPercentPerDegree),
    Quantity(11, &Solar::Rs, kOhm),
    Text(12, &Solar::TestStandard, Kind::TestStandard),
    Text(13, &Solar::IrradianceSensor, Kind::IrradianceSensor),
    Text(14, &Solar::TemperatureSensor, Kind::TemperatureSensor),
    Quantity(15, &Solar::IrrMin, kIrradiance),
    Text(16, &Solar::ModulesInSeries),
    Text(17, &Solar::ModulesInParallel),
};

// The temperature correction setting has no unit of its own in the record.
constexpr std::array kWarnings = {
    Quantity(0, &Solar::CorrectT, ""),
    Quantity(1, &Solar::WarnIrr, kPercent),
    Quantity(2, &Solar::WarnUoc, kPercent),
};

constexpr std::array kCellTemperatures = {
    Quantity(0, &Solar::Tcell_5, kDegreeCelsius),
    Quantity(1, &Solar::Tcell_10, kDegreeCelsius),
    Quantity(2, &Solar::Tcell_15, kDegreeCelsius),
    Text(3, &Solar::HiddenText),
};

constexpr std::array kInverterKind = {Setting(0, Kind::InverterKind)};

// Inverter kinds 0 and 2 from field 6: the DC and AC sides and the efficiency.
constexpr std::array kInverterSides = {
    Quantity(0, &Solar::InverterUdc, kVolt),    Quantity(1, &Solar::InverterUac, kVolt),
    Quantity(2, &Solar::InverterIdc, kAmpere),  Quantity(3, &Solar::InverterIac, kAmpere),
    Quantity(4, &Solar::InverterPdc, kWatt),    Quantity(5, &Solar::InverterPac, kWatt),
    Quantity(6, &Solar::InverterEta, kPercent),
};

// Inverter kind 1 from field 6: the powers and the efficiency only.
constexpr std::array kInverterPowers = {
    Quantity(0, &Solar::InverterPdc, kWatt),
    Quantity(1, &Solar::InverterPac, kWatt),
    Quantity(2, &Solar::InverterEta, kPercent),
};

// Inverter kind 2 from field 13: the three phases of the AC side. All powers are kept in watts.
constexpr std::array kThreePhases = {
    PhaseOrTotal(0, &Solar::PhaseP, 0, kWatt),  PhaseOrTotal(1, &Solar::PhaseP, 1, kWatt),
    PhaseOrTotal(2, &Solar::PhaseP, 2, kWatt),  PhaseOrTotal(3, &Solar::PhaseP, 3, kWatt),
    PhaseOrTotal(4, &Solar::PhaseQ, 0, kWatt),  PhaseOrTotal(5, &Solar::PhaseQ, 1, kWatt),
    PhaseOrTotal(6, &Solar::PhaseQ, 2, kWatt),  PhaseOrTotal(7, &Solar::PhaseQ, 3, kWatt),
    PhaseOrTotal(8, &Solar::PhaseS, 0, kWatt),  PhaseOrTotal(9, &Solar::PhaseS, 1, kWatt),
    PhaseOrTotal(10, &Solar::PhaseS, 2, kWatt), PhaseOrTotal(11, &Solar::PhaseS, 3, kWatt),
    Phase(12, &Solar::PhaseU, 0, kVolt),        Phase(13, &Solar::PhaseU, 1, kVolt),
    Phase(14, &Solar::PhaseU, 2, kVolt),        Phase(15, &Solar::PhaseI, 0, kAmpere),
    Phase(16, &Solar::PhaseI, 1, kAmpere),      Phase(17, &Solar::PhaseI, 2, kAmpere),
    Quantity(18, &Solar::PhaseEta, kPercent),
};

// A block placed at its first field.
struct Placed {
    std::span<const PvField> Fields;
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

const char* MappedText(Kind how, int value) {
    static constexpr std::array<const char*, 3> kStandards = {"", "CEI_82_25", "IEC_60891"};
    static constexpr std::array<const char*, 5> kSensors = {"", "Mono", "Poly", "Pyran.", "PV Cell"};
    if (how == Kind::TestStandard && value >= 1 && value <= 2)
        return kStandards[static_cast<std::size_t>(value)];
    if (how == Kind::IrradianceSensor && value >= 1 && value <= 4)
        return kSensors[static_cast<std::size_t>(value)];
    return "";
}

void ReadRow(DecodeContext& context, Solar& solar, const PvField& row, std::string_view text) {
    switch (row.How) {
        case Kind::Value:
            SetValue(*QuantityOf(solar, row), text);
            break;
        case Kind::Named:
            SetNamedValue(*QuantityOf(solar, row), text);
            break;
        case Kind::Text:
            solar.*row.Text = std::string(text);
            break;
        case Kind::TemperatureKind:
            if (const auto kind = context.ReadEnum(text, {1, 2}))
                solar.Second.Setting = static_cast<uint8_t>(*kind);
            break;
        case Kind::IrradianceSource:
            if (const auto source = context.ReadEnum(text, {0, 1, 2}))
                solar.Second.SubFunction = static_cast<uint8_t>(*source);
            break;
        case Kind::InverterKind:
            if (const auto kind = context.ReadEnum(text, {0, 1, 2}))
                solar.Setting = static_cast<uint8_t>(*kind);
            break;
        case Kind::TestStandard:
        case Kind::IrradianceSensor:
            solar.*row.Text = MappedText(row.How, FieldNumber(text).value_or(0));
            break;
        case Kind::TemperatureSensor: {
            // Any other value leaves the text empty.
            const std::optional<int> sensor = FieldNumber(text);
            if (sensor == 1)
                solar.*row.Text = LangText(LangKey("Tamb_15"));
            if (sensor == 2)
                solar.*row.Text = LangText(LangKey("Tcell_15"));
            break;
        }
    }
}

// Reads `field` by the first block that holds it; false when none does.
bool ReadPlaced(DecodeContext& context, Solar& solar, std::span<const Placed> blocks, int field,
                std::string_view text) {
    for (const Placed& block : blocks) {
        for (const PvField& row : block.Fields) {
            if (block.First + row.Offset == field) {
                ReadRow(context, solar, row, text);
                return true;
            }
        }
    }
    return false;
}

void ReadLayout(DecodeContext& context, Solar& solar, const PvLayout& layout, int field,
                std::string_view text) {
    if (field > layout.LastField || !ReadPlaced(context, solar, layout.Blocks, field, text))
        context.Flag();
}

// The number of curve points of the record being decoded. A U-I record sets it at its count field before
// any field that depends on it; the decoded values have no member for it.
thread_local int64_t tCurvePoints = 0;

// The curve part of a U-I record from field 37. Up to layout version 2: the point count, then the six
// blocks of n values. From version 3: the warning limits, the point count, the six blocks, then the cell
// temperatures and a text.
void ReadCurvePart(DecodeContext& context, Solar& solar, int field, std::string_view text) {
    const bool withSettings = context.LayoutVersion >= 3;
    const int countField =
        withSettings ? kWarningsOfCurve + static_cast<int>(kWarnings.size()) : kCurveStartField;
    if (field < countField) {
        ReadPlaced(context, solar, std::array{Placed{kWarnings, kWarningsOfCurve}}, field, text);
        return;
    }
    if (field == countField) {
        tCurvePoints = FieldNumber(text).value_or(0);
        if (context.Curve != nullptr)
            ResetCurve(*context.Curve);
        return;
    }
    const int64_t n = tCurvePoints;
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
    if (withSettings && afterCurve < static_cast<int64_t>(kCellTemperatures.size())) {
        ReadRow(context, solar, kCellTemperatures[static_cast<std::size_t>(afterCurve)], text);
        return;
    }
    context.Flag();
}

void SolarUnits(TResultsData& data) {
    for (const std::span<const PvField> block :
         {std::span<const PvField>(kPanelValues), std::span<const PvField>(kOpenCircuitValues),
          std::span<const PvField>(kCurveValues), std::span<const PvField>(kEnvironment),
          std::span<const PvField>(kModule), std::span<const PvField>(kWarnings),
          std::span<const PvField>(kCellTemperatures), std::span<const PvField>(kInverterSides),
          std::span<const PvField>(kThreePhases)}) {
        for (const PvField& row : block) {
            if (TResultValue* quantity = QuantityOf(data.Solar, row))
                quantity->Unit = row.Unit;
        }
    }
}

enum SubFunction : uint8_t { kPanel = 1, kOpenCircuit = 2, kInverter = 3, kEnvironmentOnly = 4, kCurve = 5 };

void SolarField(DecodeContext& context, int field, std::string_view text) {
    Solar& solar = context.Data.Solar;
    if (field == 3) {
        if (const auto subFunction = context.ReadEnum(text, {1, 2, 3, 4, 5}))
            solar.SubFunction = static_cast<uint8_t>(*subFunction);
        return;
    }
    if (field == 4) {
        context.ReadStatus(solar, text);
        return;
    }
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
