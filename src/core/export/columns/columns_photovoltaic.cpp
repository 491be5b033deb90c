// The export columns of the PV tests: panel, Uoc and Isc, the U-I curve, inverter, environment and
// module.
#include "core/export/columns/column_groups.h"

namespace veltro {
namespace {

using D = TResultsData;
using enum ColumnNotSet;
using enum HeadingForm;
using enum ListColumn;
using namespace cell;

// The power columns carry kNormalised, and the two efficiency columns carry kCutLast with "[%]" in
// the heading and no unit key.
constexpr ExportColumn kPanel[] = {
    {"  Ustc", "Unit_V", [](const D& d) { return Q(d.Solar.Stc.U); }},
    {"  Istc", "Unit_A", [](const D& d) { return Q(d.Solar.Stc.I); }},
    {"  Pstc", "Unit_W", [](const D& d) { return Q(d.Solar.Stc.P); }, nullptr, kNormalised},
    {"  Umeas", "Unit_V", [](const D& d) { return Q(d.Solar.Measured.U); }},
    {"  Imeas", "Unit_A", [](const D& d) { return Q(d.Solar.Measured.I); }},
    {"  Pmeas", "Unit_W", [](const D& d) { return Q(d.Solar.Measured.P); }, nullptr, kNormalised},
    {"  Pstc_max", "Unit_W", [](const D& d) { return Q(d.Solar.PmStc); }, nullptr, kNormalised},
    {"  Pstc_efi [%]", {}, [](const D& d) { return Q(d.Solar.EtaStc); }, nullptr, kCutLast},
    {"  P_theo", "Unit_W", [](const D& d) { return Q(d.Solar.PtMeasured); }, nullptr, kNormalised},
    {"  P_efi [%]", {}, [](const D& d) { return Q(d.Solar.EtaMeasured); }, nullptr, kCutLast},
};

// Lists the same four STC and measured Uoc and Isc quantities as the first four columns of kCurve.
// Here they are gated by IsOpenCircuit, there by IsCurve, so one record fills at most the copy
// whose predicate it meets.
constexpr ExportColumn kOpenCircuit[] = {
    {"  Uoc_stc", "Unit_V", [](const D& d) { return Q(d.Solar.Stc.Uoc); }, IsOpenCircuit},
    {"  Isc_stc", "Unit_A", [](const D& d) { return Q(d.Solar.Stc.Isc); }, IsOpenCircuit},
    {"  Uoc_meas", "Unit_V", [](const D& d) { return Q(d.Solar.Measured.Uoc); }, IsOpenCircuit},
    {"  Isc_meas", "Unit_A", [](const D& d) { return Q(d.Solar.Measured.Isc); }, IsOpenCircuit},
};

// The six graph columns have no getter. Each names its series through the trailing list selector,
// marked Label with the Equals heading form, and all six are gated by HasCompleteCurve. The MPP
// columns before them have no gate.
constexpr ExportColumn kCurve[] = {
    {"  Uoc_stc", "Unit_V", [](const D& d) { return Q(d.Solar.Stc.Uoc); }, IsCurve},
    {"  Isc_stc", "Unit_A", [](const D& d) { return Q(d.Solar.Stc.Isc); }, IsCurve},
    {"  Uoc_meas", "Unit_V", [](const D& d) { return Q(d.Solar.Measured.Uoc); }, IsCurve},
    {"  Isc_meas", "Unit_A", [](const D& d) { return Q(d.Solar.Measured.Isc); }, IsCurve},
    {"  Umpp_stc", "Unit_V", [](const D& d) { return Q(d.Solar.Stc.Umpp); }},
    {"  Impp_stc", "Unit_A", [](const D& d) { return Q(d.Solar.Stc.Impp); }},
    {"  Pmpp_stc", "Unit_W", [](const D& d) { return Q(d.Solar.Stc.Pmpp); }, nullptr, kNormalised},
    {"  Umpp_meas", "Unit_V", [](const D& d) { return Q(d.Solar.Measured.Umpp); }},
    {"  Impp_meas", "Unit_A", [](const D& d) { return Q(d.Solar.Measured.Impp); }},
    {"  Pmpp_meas", "Unit_W", [](const D& d) { return Q(d.Solar.Measured.Pmpp); }, nullptr, kNormalised},
    {"  Graph U", "Unit_V", nullptr, HasCompleteCurve, 0, Equals, {}, Label, CurveUMeasured},
    {"  Graph I", "Unit_A", nullptr, HasCompleteCurve, 0, Equals, {}, Label, CurveIMeasured},
    {"  Graph P", "Unit_W", nullptr, HasCompleteCurve, 0, Equals, {}, Label, CurvePMeasured},
    {"  Graph Ustc", "Unit_V", nullptr, HasCompleteCurve, 0, Equals, {}, Label, CurveUStc},
    {"  Graph Istc", "Unit_A", nullptr, HasCompleteCurve, 0, Equals, {}, Label, CurveIStc},
    {"  Graph Pstc", "Unit_W", nullptr, HasCompleteCurve, 0, Equals, {}, Label, CurvePStc},
};

// The DC and AC powers are normalised, and the efficiency column cuts the last element as the
// panel efficiencies do.
constexpr ExportColumn kInverter[] = {
    {"  Udc", "Unit_V", [](const D& d) { return Q(d.Solar.InverterUdc); }},
    {"  Uac", "Unit_V", [](const D& d) { return Q(d.Solar.InverterUac); }},
    {"  Idc", "Unit_A", [](const D& d) { return Q(d.Solar.InverterIdc); }},
    {"  Iac", "Unit_A", [](const D& d) { return Q(d.Solar.InverterIac); }},
    {"  Pdc", "Unit_W", [](const D& d) { return Q(d.Solar.InverterPdc); }, nullptr, kNormalised},
    {"  Pac", "Unit_W", [](const D& d) { return Q(d.Solar.InverterPac); }, nullptr, kNormalised},
    {"  Inv_efi [%]", {}, [](const D& d) { return Q(d.Solar.InverterEta); }, nullptr, kCutLast},
};

// The environment's temperature, ambient or of the cell as the record says, heads the Tcell column.
constexpr ExportColumn kEnvironment[] = {
    {"  Irr [W/m2]", {}, [](const D& d) { return Q(d.Solar.Irr); }, nullptr, kNormalised},
    {"  Tcell [°C]", {}, [](const D& d) { return Q(d.Solar.T); }},
};

// Mixes a module name column with numeric ratings. Only Pmax carries kNormalised, and the
// temperature coefficients put their units in the heading instead of a unit key.
constexpr ExportColumn kModule[] = {
    {"  Name", {}, [](const D& d) { return Q(d.Solar.ModuleName); }},
    {"  Pmax", "Unit_W", [](const D& d) { return Q(d.Solar.Pmax); }, nullptr, kNormalised},
    {"  Umpp", "Unit_V", [](const D& d) { return Q(d.Solar.ModuleUmpp); }},
    {"  Impp", "Unit_A", [](const D& d) { return Q(d.Solar.ModuleImpp); }},
    {"  Uoc", "Unit_V", [](const D& d) { return Q(d.Solar.ModuleUoc); }},
    {"  Isc", "Unit_A", [](const D& d) { return Q(d.Solar.ModuleIsc); }},
    {"  NOCT [°C]", {}, [](const D& d) { return Q(d.Solar.NOCT); }},
    {"  alfa [mA/°C]", {}, [](const D& d) { return Q(d.Solar.Alfa); }},
    {"  beta [V/°C]", {}, [](const D& d) { return Q(d.Solar.Beta); }},
    {"  gama [%/°C]", {}, [](const D& d) { return Q(d.Solar.Gamma); }},
    {"  Rs", "Unit_Ohm", [](const D& d) { return Q(d.Solar.Rs); }},
};

// Its group has neither heading set. It holds only the series and parallel module counts, without
// units.
constexpr ExportColumn kModuleArray[] = {
    {"Mod.Ser.", {}, [](const D& d) { return Q(d.Solar.ModulesInSeries); }},
    {"Mod.Par.", {}, [](const D& d) { return Q(d.Solar.ModulesInParallel); }},
};

// Every group reads D::Solar, has no group predicate and ends with kStartsWith. Only the "Module"
// group uses the alternate heading field, and the last group leaves both headings empty.
const ExportGroup kGroups[] = {
    {"Funct_PANEL", {}, Of<&D::Solar>, Parts{kPanel}, nullptr, kStartsWith},
    {"Funct_UoIsc", {}, Of<&D::Solar>, Parts{kOpenCircuit}, nullptr, kStartsWith},
    {"Funct_UI", {}, Of<&D::Solar>, Parts{kCurve}, nullptr, kStartsWith},
    {"Funct_INVERT", {}, Of<&D::Solar>, Parts{kInverter}, nullptr, kStartsWith},
    {"Funct_ENV", {}, Of<&D::Solar>, Parts{kEnvironment}, nullptr, kStartsWith},
    {{}, "Module", Of<&D::Solar>, Parts{kModule}, nullptr, kStartsWith},
    {{}, {}, Of<&D::Solar>, Parts{kModuleArray}, nullptr, kStartsWith},
};

}  // namespace

// Returns a span over the static array, which stays valid for the program's lifetime.
std::span<const ExportGroup> PhotovoltaicGroups() {
    return kGroups;
}

}  // namespace veltro
