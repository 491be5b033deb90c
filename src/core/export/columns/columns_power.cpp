// The export columns of the power analyser and of power, energy, harmonics and wave shapes.
#include "core/export/columns/column_groups.h"

namespace veltro {
namespace {

using D = TResultsData;
using enum ColumnNotSet;
using enum HeadingForm;
using enum ListColumn;
using namespace cell;

// The power analyser's columns L1 and L2 (two-phase form), then L12, L23 and L31 (three-phase form); the
// three currents are the analyser's first three.
constexpr ExportColumn kPowerAnalysis[] = {
    {"  U1", "Unit_V", [](const D& d) { return Q(d.UIf.U[0]); }},
    {"  U2", "Unit_V", [](const D& d) { return Q(d.UIf.U[1]); }},
    {"  U12", "Unit_V", [](const D& d) { return Q(d.UIf.U[2]); }},
    {"  U23", "Unit_V", [](const D& d) { return Q(d.UIf.U[3]); }},
    {"  U31", "Unit_V", [](const D& d) { return Q(d.UIf.U[4]); }},
    {"  I1", "Unit_A", [](const D& d) { return Q(d.UIf.I[0]); }, nullptr, kNormalised},
    {"  I2", "Unit_A", [](const D& d) { return Q(d.UIf.I[1]); }, nullptr, kNormalised},
    {"  I3", "Unit_A", [](const D& d) { return Q(d.UIf.I[2]); }, nullptr, kNormalised},
    {"  fiU1 [°]", {}, [](const D& d) { return Q(d.UIf.PhiU[0]); }},
    {"  fiU2 [°]", {}, [](const D& d) { return Q(d.UIf.PhiU[1]); }},
    {"  fiU12 [°]", {}, [](const D& d) { return Q(d.UIf.PhiU[2]); }},
    {"  fiU23 [°]", {}, [](const D& d) { return Q(d.UIf.PhiU[3]); }},
    {"  fiU31 [°]", {}, [](const D& d) { return Q(d.UIf.PhiU[4]); }},
    {"  fiI1 [°]", {}, [](const D& d) { return Q(d.UIf.PhiI[0]); }},
    {"  fiI2 [°]", {}, [](const D& d) { return Q(d.UIf.PhiI[1]); }},
    {"  fiI3 [°]", {}, [](const D& d) { return Q(d.UIf.PhiI[2]); }},
    {"  fiUI1 [°]", {}, [](const D& d) { return Q(d.UIf.PhiUI[0]); }},
    {"  fiUI2 [°]", {}, [](const D& d) { return Q(d.UIf.PhiUI[1]); }},
    {"  fiI12 [°]", {}, [](const D& d) { return Q(d.UIf.PhiII); }},
    {"  f", "Unit_Hz", [](const D& d) { return Q(d.UIf.f); }},
    {"  P1", "Unit_kW", [](const D& d) { return Q(d.UIf.Phases[0].P); }, nullptr, kNormalised},
    {"  Q1", "Unit_kVAR", [](const D& d) { return Q(d.UIf.Phases[0].Q); }, nullptr, kNormalised},
    {"  S1", "Unit_VA", [](const D& d) { return Q(d.UIf.Phases[0].S); }, nullptr, kNormalised},
    {"  PF1", {}, [](const D& d) { return Q(d.UIf.Phases[0].PF); }},
    {"  cosfi1", {}, [](const D& d) { return Q(d.UIf.Phases[0].DPF); }},
    {"  P2", "Unit_kW", [](const D& d) { return Q(d.UIf.Phases[1].P); }, nullptr, kNormalised},
    {"  Q2", "Unit_kVAR", [](const D& d) { return Q(d.UIf.Phases[1].Q); }, nullptr, kNormalised},
    {"  S2", "Unit_VA", [](const D& d) { return Q(d.UIf.Phases[1].S); }, nullptr, kNormalised},
    {"  PF2", {}, [](const D& d) { return Q(d.UIf.Phases[1].PF); }},
    {"  cosfi2", {}, [](const D& d) { return Q(d.UIf.Phases[1].DPF); }},
    {"  Ptot", "Unit_kW", [](const D& d) { return Q(d.UIf.TotalP); }, nullptr, kNormalised},
    {"  Qtot", "Unit_kVAR", [](const D& d) { return Q(d.UIf.TotalQ); }, nullptr, kNormalised},
    {"  Stot", "Unit_VA", [](const D& d) { return Q(d.UIf.TotalS); }, nullptr, kNormalised},
    {"  PFtot", {}, [](const D& d) { return Q(d.UIf.TotalPF); }},
    {"  thdU1", "Unit_%", [](const D& d) { return Q(d.UIf.VoltageDistortionPercent[0]); }},
    {"  thdU1", "Unit_V", [](const D& d) { return Q(d.UIf.VoltageDistortionVolt[0]); }},
    {"  thdI1", "Unit_%", [](const D& d) { return Q(d.UIf.CurrentDistortionPercent[0]); }, nullptr,
     kNormalised},
    {"  thdI1", "Unit_A", [](const D& d) { return Q(d.UIf.CurrentDistortionAmpere[0]); }, nullptr,
     kNormalised},
    {"  thdU2", "Unit_%", [](const D& d) { return Q(d.UIf.VoltageDistortionPercent[1]); }},
    {"  thdU2", "Unit_V", [](const D& d) { return Q(d.UIf.VoltageDistortionVolt[1]); }},
    {"  thdI2", "Unit_%", [](const D& d) { return Q(d.UIf.CurrentDistortionPercent[1]); }, nullptr,
     kNormalised},
    {"  thdI2", "Unit_A", [](const D& d) { return Q(d.UIf.CurrentDistortionAmpere[1]); }, nullptr,
     kNormalised},
    {"  thdI3", "Unit_%", [](const D& d) { return Q(d.UIf.CurrentDistortionPercent[2]); }, nullptr,
     kNormalised},
    {"  thdI3", "Unit_A", [](const D& d) { return Q(d.UIf.CurrentDistortionAmpere[2]); }, nullptr,
     kNormalised},
    {"  thdU12", "Unit_%", [](const D& d) { return Q(d.UIf.VoltageDistortionPercent[2]); }},
    {"  thdU12", "Unit_V", [](const D& d) { return Q(d.UIf.VoltageDistortionVolt[2]); }},
    {"  thdU23", "Unit_%", [](const D& d) { return Q(d.UIf.VoltageDistortionPercent[3]); }},
    {"  thdU23", "Unit_V", [](const D& d) { return Q(d.UIf.VoltageDistortionVolt[3]); }},
    {"  thdU31", "Unit_%", [](const D& d) { return Q(d.UIf.VoltageDistortionPercent[4]); }},
    {"  thdU31", "Unit_V", [](const D& d) { return Q(d.UIf.VoltageDistortionVolt[4]); }},
};

// P, THD_U and THD_I are gated by IsPower because kEnergy and kHarmonics read the same Power
// fields under IsEnergy and IsHarmonics. S, Q and PF have no gate. The units here are W and Var,
// while the analyser columns use kW and kVAR.
constexpr ExportColumn kPower[] = {
    {"  P", "Unit_W", [](const D& d) { return Q(d.Power.P); }, IsPower},
    {"  S", "Unit_VA", [](const D& d) { return Q(d.Power.S); }},
    {"  Q", "Unit_Var", [](const D& d) { return Q(d.Power.Q); }},
    {"  PF", {}, [](const D& d) { return Q(d.Power.PF); }},
    {"  THD_U", "Unit_%", [](const D& d) { return Q(d.Power.THD_U); }, IsPower, kCutLast},
    {"  THD_I", "Unit_A", [](const D& d) { return Q(d.Power.THD_I); }, IsPower},
};

// Shares Power.P with kPower, each copy behind its own predicate. The E+ and E- counters and Time
// have no condition.
constexpr ExportColumn kEnergy[] = {
    {"  E+", "Unit_Wh", [](const D& d) { return Q(d.Power.EPlus); }},
    {"  E-", "Unit_Wh", [](const D& d) { return Q(d.Power.EMinus); }},
    {"  P", "Unit_W", [](const D& d) { return Q(d.Power.P); }, IsEnergy},
    {"  Time", {}, [](const D& d) { return Q(d.Power.Time); }},
};

// THD_U and THD_I repeat kPower's columns, this time gated by IsHarmonics. Uh and Ih have no
// getter or predicate and take their values from the VoltageHarmonics and CurrentHarmonics list
// selectors.
constexpr ExportColumn kHarmonics[] = {
    {"  THD_U", "Unit_%", [](const D& d) { return Q(d.Power.THD_U); }, IsHarmonics, kCutLast},
    {"  THD_I", "Unit_A", [](const D& d) { return Q(d.Power.THD_I); }, IsHarmonics},
    {"  Uh", "Unit_V", nullptr, nullptr, 0, Equals, {}, Label, VoltageHarmonics},
    {"  Ih", "Unit_A", nullptr, nullptr, 0, Equals, {}, Label, CurrentHarmonics},
};

// The two RMS values come from plain getters. The voltage and current wave columns have no getter
// and read the VoltageWave and CurrentWave list selectors under the Equals heading form.
constexpr ExportColumn kWave[] = {
    {"  Uef", "Unit_V", [](const D& d) { return Q(d.Power.Uef); }},
    {"  Ief", "Unit_A", [](const D& d) { return Q(d.Power.Ief); }},
    {"  (U1 ... Un)", "Unit_V", nullptr, nullptr, 0, Equals, {}, Label, VoltageWave},
    {"  (I1 ... In)", "Unit_A", nullptr, nullptr, 0, Equals, {}, Label, CurrentWave},
};

// Every group but the analyser's reads D::Power, and each sets kStartsWith with no group
// predicate. Inside Funct_UIf, headings such as "thdU1" repeat and are told apart only by their %
// or V and A units.
const ExportGroup kGroups[] = {
    {"Funct_UIf", {}, Of<&D::UIf>, Parts{kPowerAnalysis}, nullptr, kStartsWith},
    {"Funct_POWER", {}, Of<&D::Power>, Parts{kPower}, nullptr, kStartsWith},
    {"Funct_ENERGY", {}, Of<&D::Power>, Parts{kEnergy}, nullptr, kStartsWith},
    {"Funct_HARMONICS", {}, Of<&D::Power>, Parts{kHarmonics}, nullptr, kStartsWith},
    {"Funct_SCOPE", {}, Of<&D::Power>, Parts{kWave}, nullptr, kStartsWith},
};

}  // namespace

// Returns a span over the static array, valid for the whole program.
std::span<const ExportGroup> PowerGroups() {
    return kGroups;
}

}  // namespace veltro
