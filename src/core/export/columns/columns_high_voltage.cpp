// The export columns of the high-voltage insulation testers.
#include "core/export/columns/column_groups.h"

namespace veltro {
namespace {

using D = TResultsData;

// Each table of this file gives only a heading, a unit key and a getter, leaving every later field
// of ExportColumn at its default. A column without a unit key, such as "  C [F]", carries its unit
// in the heading or shows none at all.
constexpr ExportColumn kHighVoltage[] = {
    {"  U", "Unit_V", [](const D& d) { return Q(d.VoltTo.U); }},
    {"  f", "Unit_Hz", [](const D& d) { return Q(d.VoltTo.f); }},
};

// The heading "  HiLim" reads the field Lim, and tm and AVG have no unit key.
constexpr ExportColumn kInsulationTest[] = {
    {"  R", "Unit_Ohm", [](const D& d) { return Q(d.IsoTo.R); }},
    {"  U", "Unit_V", [](const D& d) { return Q(d.IsoTo.U); }},
    {"  I", "Unit_A", [](const D& d) { return Q(d.IsoTo.I); }},
    {"  C [F]", {}, [](const D& d) { return Q(d.IsoTo.C); }},
    {"  Rmax", "Unit_Ohm", [](const D& d) { return Q(d.IsoTo.Rmax); }},
    {"  Rmin", "Unit_Ohm", [](const D& d) { return Q(d.IsoTo.Rmin); }},
    {"  Un", "Unit_V", [](const D& d) { return Q(d.IsoTo.Un); }},
    {"  tm", {}, [](const D& d) { return Q(d.IsoTo.tm); }},
    {"  AVG", {}, [](const D& d) { return Q(d.IsoTo.AVG); }},
    {"  HiLim", "Unit_Ohm", [](const D& d) { return Q(d.IsoTo.Lim); }},
};

// R1 to R3 read Rt1 to Rt3; t1 to t3 are the only columns of this table whose unit key is seconds,
// and DAR, PI and DD have no unit key.
constexpr ExportColumn kDiagnosis[] = {
    {"  R", "Unit_Ohm", [](const D& d) { return Q(d.DiagnTo.R); }},
    {"  U", "Unit_V", [](const D& d) { return Q(d.DiagnTo.U); }},
    {"  I", "Unit_A", [](const D& d) { return Q(d.DiagnTo.I); }},
    {"  C [F]", {}, [](const D& d) { return Q(d.DiagnTo.C); }},
    {"  R1", "Unit_Ohm", [](const D& d) { return Q(d.DiagnTo.Rt1); }},
    {"  R2", "Unit_Ohm", [](const D& d) { return Q(d.DiagnTo.Rt2); }},
    {"  R3", "Unit_Ohm", [](const D& d) { return Q(d.DiagnTo.Rt3); }},
    {"  DAR", {}, [](const D& d) { return Q(d.DiagnTo.DAR); }},
    {"  PI", {}, [](const D& d) { return Q(d.DiagnTo.PI); }},
    {"  DD", {}, [](const D& d) { return Q(d.DiagnTo.DD); }},
    {"  Un", "Unit_V", [](const D& d) { return Q(d.DiagnTo.Un); }},
    {"  tm", {}, [](const D& d) { return Q(d.DiagnTo.tm); }},
    {"  t1", "Unit_s", [](const D& d) { return Q(d.DiagnTo.t1); }},
    {"  t2", "Unit_s", [](const D& d) { return Q(d.DiagnTo.t2); }},
    {"  t3", "Unit_s", [](const D& d) { return Q(d.DiagnTo.t3); }},
    {"  AVG", {}, [](const D& d) { return Q(d.DiagnTo.AVG); }},
};

// The step test labels its five step times Um1 to Um5.
constexpr ExportColumn kStepVoltageTest[] = {
    {"  R", "Unit_Ohm", [](const D& d) { return Q(d.StepVTo.R); }},
    {"  U", "Unit_V", [](const D& d) { return Q(d.StepVTo.U); }},
    {"  I", "Unit_A", [](const D& d) { return Q(d.StepVTo.I); }},
    {"  C [F]", {}, [](const D& d) { return Q(d.StepVTo.C); }},
    {"  R1", "Unit_Ohm", [](const D& d) { return Q(d.StepVTo.StepR[0]); }},
    {"  R2", "Unit_Ohm", [](const D& d) { return Q(d.StepVTo.StepR[1]); }},
    {"  R3", "Unit_Ohm", [](const D& d) { return Q(d.StepVTo.StepR[2]); }},
    {"  R4", "Unit_Ohm", [](const D& d) { return Q(d.StepVTo.StepR[3]); }},
    {"  R5", "Unit_Ohm", [](const D& d) { return Q(d.StepVTo.StepR[4]); }},
    {"  U1", "Unit_V", [](const D& d) { return Q(d.StepVTo.StepU[0]); }},
    {"  U2", "Unit_V", [](const D& d) { return Q(d.StepVTo.StepU[1]); }},
    {"  U3", "Unit_V", [](const D& d) { return Q(d.StepVTo.StepU[2]); }},
    {"  U4", "Unit_V", [](const D& d) { return Q(d.StepVTo.StepU[3]); }},
    {"  U5", "Unit_V", [](const D& d) { return Q(d.StepVTo.StepU[4]); }},
    {"  U", "Unit_V", [](const D& d) { return Q(d.StepVTo.Un); }},
    {"  tm", {}, [](const D& d) { return Q(d.StepVTo.tm); }},
    {"  Um1", "Unit_V", [](const D& d) { return Q(d.StepVTo.StepTime[0]); }},
    {"  Um2", "Unit_V", [](const D& d) { return Q(d.StepVTo.StepTime[1]); }},
    {"  Um3", "Unit_V", [](const D& d) { return Q(d.StepVTo.StepTime[2]); }},
    {"  Um4", "Unit_V", [](const D& d) { return Q(d.StepVTo.StepTime[3]); }},
    {"  Um5", "Unit_V", [](const D& d) { return Q(d.StepVTo.StepTime[4]); }},
    {"  AVG", {}, [](const D& d) { return Q(d.StepVTo.AVG); }},
};

// The headings Un_start and Un_stop read Ustart and Uend, "Tstep/Tramp" reads Tramp alone, and
// every time column here goes without a unit key.
constexpr ExportColumn kWithstand[] = {
    {"  U", "Unit_V", [](const D& d) { return Q(d.WithstTo.U); }},
    {"  I", "Unit_A", [](const D& d) { return Q(d.WithstTo.I); }},
    {"  Un_start", "Unit_V", [](const D& d) { return Q(d.WithstTo.Ustart); }},
    {"  Un_stop", "Unit_V", [](const D& d) { return Q(d.WithstTo.Uend); }},
    {"  Itrigg", "Unit_A", [](const D& d) { return Q(d.WithstTo.Itrigg); }},
    {"  Tstep/Tramp", {}, [](const D& d) { return Q(d.WithstTo.Tramp); }},
    {"  Tend", {}, [](const D& d) { return Q(d.WithstTo.Tend); }},
    {"  tm", {}, [](const D& d) { return Q(d.WithstTo.tm); }},
    {"  Tstart", {}, [](const D& d) { return Q(d.WithstTo.Tstart); }},
};

// Every high-voltage group passes kContains, the test under which IsNotSet treats a value as not
// set when the placeholder occurs anywhere in it, not only at its start. As in the other group
// tables, Parts{table} fills just the first span. The step-voltage table reads indexes 0 to 4 of
// StepR, StepU and StepTime, so each of those arrays needs at least five entries.
const ExportGroup kGroups[] = {
    {"Funct_VOLTAGE", {}, Of<&D::VoltTo>, Parts{kHighVoltage}, nullptr, kContains},
    {"Funct_INSUL-RES", {}, Of<&D::IsoTo>, Parts{kInsulationTest}, nullptr, kContains},
    {"Funct_DIAGN-TEST", {}, Of<&D::DiagnTo>, Parts{kDiagnosis}, nullptr, kContains},
    {"Funct_STEP-VOLT", {}, Of<&D::StepVTo>, Parts{kStepVoltageTest}, nullptr, kContains},
    {"Funct_WITH-VOLT", {}, Of<&D::WithstTo>, Parts{kWithstand}, nullptr, kContains},
};

}  // namespace

// The array lives for the whole run, so the returned span never dangles.
std::span<const ExportGroup> HighVoltageGroups() {
    return kGroups;
}

}  // namespace veltro
