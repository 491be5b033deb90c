// Display lines of the PV tester (66): the panel, the open-circuit voltage and short-circuit current, the
// inverter, the environment and the U-I curve. The two sides of a measurement (STC and measured, DC and AC,
// the three phases) stand in small tables ruled by strokes; the conditions of the measurement and the module
// data follow at level 3. The heading names the sub-function alone, without a verdict.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/base/language.h"
#include "core/results/display/display_builders.h"
#include "core/results/display/function_names.h"

namespace veltro {
namespace {

enum SubFunction { kPanel = 1, kOpenCircuit = 2, kInverter = 3, kEnvironment = 4, kCurve = 5 };
constexpr int kThreePhaseInverter = 2;

void AddEmptyLine(DisplayLineWriter& out) {
    out.Add("X#PR#L2");
}

// The temperature label by the record's temperature kind: ambient ("1") or cell ("2").
std::string TemperatureLabel(const TFunct_SOLAR& solar) {
    switch (solar.Second.Setting) {
        case 1:
            return "Tamb: ";
        case 2:
            return "Tcell: ";
        default:
            return "T: ";
    }
}

// Where the irradiance came from: entered, measured with the tester's sensor, or synchronised with a
// remote unit.
std::string_view IrradianceSource(const TFunct_SOLAR& solar) {
    constexpr std::array<std::string_view, 3> kSources = {"MANUAL", "MEAS.", "SYNCH."};
    const std::size_t source = solar.Second.SubFunction;
    return source < kSources.size() ? kSources[source] : std::string_view();
}

// The conditions of the measurement, at level 3.
void AddEnvironmentBlock(const TFunct_SOLAR& solar, DisplayLineWriter& out) {
    out.Add("X#PR#L3" + LangText("Funct_ENV") + " - " + std::string(IrradianceSource(solar)));
    out.Result(3, " Irr: ", solar.Irr);
    out.Result(3, " " + TemperatureLabel(solar), solar.T);
    out.Result(3, " Tcell_5: ", solar.Tcell_5);
    out.Result(3, " Tcell_10: ", solar.Tcell_10);
    out.Result(3, " Tcell_15: ", solar.Tcell_15);
}

// The module data beside the measurement settings, two columns at level 3.
void AddModuleBlock(const TFunct_SOLAR& solar, DisplayLineWriter& out) {
    constexpr std::size_t kModuleColumn = 28;
    const std::array<std::array<std::string, 2>, 12> rows = {{
        {"Module settings: ", "Measurement settings:"},
        {" Module: " + solar.ModuleName, " Test std: " + solar.TestStandard},
        {" Pmax: " + CellText(solar.Pmax), " Irr. sens.: " + solar.IrradianceSensor},
        {" Umpp: " + CellText(solar.ModuleUmpp), " Irr. min.: " + CellText(solar.IrrMin)},
        {" Impp: " + CellText(solar.ModuleImpp), " T. sensor: " + solar.TemperatureSensor},
        {" Uoc: " + CellText(solar.ModuleUoc), " Mod.Ser.: " + solar.ModulesInSeries},
        {" Isc: " + CellText(solar.ModuleIsc), " Mod.Par.: " + solar.ModulesInParallel},
        {" NOCT: " + CellText(solar.NOCT), " Correct. T: " + CellText(solar.CorrectT)},
        {" alfa: " + CellText(solar.Alfa), " Warn. Irr: " + CellText(solar.WarnIrr)},
        {" beta: " + CellText(solar.Beta), " Warn. Uoc: " + CellText(solar.WarnUoc)},
        {" gamma: " + CellText(solar.Gamma), ""},
        {" Rs: " + CellText(solar.Rs), ""},
    }};
    for (const auto& [module, measurement] : rows)
        out.Add("X#PR#L3" + (measurement.empty() ? module : RuledCell(module, kModuleColumn) + measurement));
}

void Panel(const TFunct_SOLAR& solar, DisplayLineWriter& out) {
    constexpr std::size_t kWidth = 11;
    const SolarSide& stc = solar.Stc;
    const SolarSide& measured = solar.Measured;
    out.Add("X#PR#L2     STC        MEAS");
    AddRuledRow(out, "U   ", {CellText(stc.U), CellText(measured.U)}, kWidth);
    AddRuledRow(out, "I   ", {CellText(stc.I), CellText(measured.I)}, kWidth);
    AddRuledRow(out, "P   ", {CellText(stc.P), CellText(measured.P)}, kWidth);
    AddRuledRow(out, "Pm  ", {CellText(solar.PmStc)}, kWidth);
    AddRuledRow(out, "Pt  ", {"", CellText(solar.PtMeasured)}, kWidth);
    AddRuledRow(out, "#S276   ", {CellText(solar.EtaStc), CellText(solar.EtaMeasured)}, kWidth);
    out.Add("X#PG3,2.2,25,2.2;6,1.4,6,8.2;");
}

void OpenCircuit(const TFunct_SOLAR& solar, DisplayLineWriter& out) {
    constexpr std::size_t kWidth = 10;
    out.Add("X#PR#L2      STC       MEAS");
    AddRuledRow(out, "Uoc  ", {CellText(solar.Stc.Uoc), CellText(solar.Measured.Uoc)}, kWidth);
    AddRuledRow(out, "Isc  ", {CellText(solar.Stc.Isc), CellText(solar.Measured.Isc)}, kWidth);
    out.Add("X#PG3,2.2,25,2.2;7,1.4,7,4.2;");
}

// A curve line of the item's curve table: the point count, the measured voltages, then the measured
// currents ("M") or powers ("K"), each value followed by ";".
std::string CurveLine(char kind, const TGraphData_Solar* curve) {
    std::string line = std::string("X#P") + kind;
    const std::size_t count = curve != nullptr ? curve->Points.size() : 0;
    line += std::to_string(count) + ";";
    if (count == 0)
        return line;
    for (const TGraph_Piont& point : curve->Points)
        line += point.UMeasured.Value + ";";
    for (const TGraph_Piont& point : curve->Points)
        line += (kind == 'M' ? point.IMeasured.Value : point.PMeasured.Value) + ";";
    return line;
}

void Curve(const TFunct_SOLAR& solar, const TGraphData_Solar* curve, DisplayLineWriter& out) {
    constexpr std::size_t kWidth = 11;
    const SolarSide& stc = solar.Stc;
    const SolarSide& measured = solar.Measured;
    out.Add("X#PR#L2       STC       MEAS");
    AddRuledRow(out, "Uoc   ", {CellText(stc.Uoc), CellText(measured.Uoc)}, kWidth);
    AddRuledRow(out, "Isc   ", {CellText(stc.Isc), CellText(measured.Isc)}, kWidth);
    AddRuledRow(out, "Umpp  ", {CellText(stc.Umpp), CellText(measured.Umpp)}, kWidth);
    AddRuledRow(out, "Impp  ", {CellText(stc.Impp), CellText(measured.Impp)}, kWidth);
    AddRuledRow(out, "Pmpp  ", {CellText(stc.Pmpp), CellText(measured.Pmpp)}, kWidth);
    out.Add("X#PG3,2.2,26,2.2;8,1.4,8,7.2;");
    AddEmptyLine(out);
    out.Add(CurveLine('M', curve));
    AddEmptyLine(out);
    out.Add(CurveLine('K', curve));
}

// The DC and AC sides and the efficiency; the three-phase inverter adds its phases and their total.
void Inverter(const TFunct_SOLAR& solar, DisplayLineWriter& out) {
    constexpr std::size_t kWidth = 11;
    out.Add("X#PR#L2     DC        AC");
    AddRuledRow(out, "U   ", {CellText(solar.InverterUdc), CellText(solar.InverterUac)}, kWidth);
    AddRuledRow(out, "I   ", {CellText(solar.InverterIdc), CellText(solar.InverterIac)}, kWidth);
    AddRuledRow(out, "P   ", {CellText(solar.InverterPdc), CellText(solar.InverterPac)}, kWidth);
    out.Add("X#PG3,2.2,24,2.2;6,1.4,6,5.2;");
    AddEmptyLine(out);
    out.Add("X#PR#L2#S276: " + CellText(solar.InverterEta));
    if (solar.Setting != kThreePhaseInverter)
        return;
    AddEmptyLine(out);
    out.Add("X#PR#L2    PHASE 1    PHASE 2    PHASE 3    Total");
    const auto& u = solar.PhaseU;
    const auto& i = solar.PhaseI;
    const auto& p = solar.PhaseP;
    const auto& q = solar.PhaseQ;
    const auto& s = solar.PhaseS;
    AddRuledRow(out, "U   ", {CellText(u[0]), CellText(u[1]), CellText(u[2])}, kWidth);
    AddRuledRow(out, "I   ", {CellText(i[0]), CellText(i[1]), CellText(i[2])}, kWidth);
    AddRuledRow(out, "P   ", {CellText(p[0]), CellText(p[1]), CellText(p[2]), CellText(p[3])}, kWidth);
    AddRuledRow(out, "Q   ", {CellText(q[0]), CellText(q[1]), CellText(q[2]), CellText(q[3])}, kWidth);
    AddRuledRow(out, "S   ", {CellText(s[0]), CellText(s[1]), CellText(s[2]), CellText(s[3])}, kWidth);
    out.Add("X#PG3,9.2,48,9.2;6,8.2,6,14.2;");
    AddEmptyLine(out);
    out.Add("X#PR#L2#S276: " + CellText(solar.PhaseEta));
}

void PhotovoltaicLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_SOLAR& solar = record.Data.Solar;
    out.Add("X#PR#L1" + FunctionHeadingMarkup(record.Code, solar.SubFunction));
    switch (solar.SubFunction) {
        case kPanel:
            Panel(solar, out);
            break;
        case kOpenCircuit:
            OpenCircuit(solar, out);
            break;
        case kCurve:
            Curve(solar, record.Curve, out);
            break;
        case kInverter:
            Inverter(solar, out);
            return;
        case kEnvironment:
            out.Result(2, "Irr: ", solar.Irr);
            out.Result(2, TemperatureLabel(solar), solar.T);
            return;
        default:
            return;
    }
    AddEnvironmentBlock(solar, out);
    AddModuleBlock(solar, out);
}

constexpr std::array kBuilders = {DisplayBuilder{66, PhotovoltaicLines}};

}  // namespace

std::span<const DisplayBuilder> PhotovoltaicDisplays() {
    return kBuilders;
}

}  // namespace veltro
