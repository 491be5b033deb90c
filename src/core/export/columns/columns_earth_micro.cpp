// The export columns of the earth and step-voltage testers and of the micro-ohmmeter.
#include "core/export/columns/column_groups.h"

namespace veltro {
namespace {

using D = TResultsData;
using enum ColumnNotSet;
using enum HeadingForm;
using namespace cell;

// The touch-voltage columns read the record ContVolt; each lambda hands its field to Q, which
// pairs the value with its unit.
constexpr ExportColumn kTouchVoltage[] = {
    {"  U", "Unit_V", [](const D& d) { return Q(d.ContVolt.U); }},
    {"  Um", "Unit_V", [](const D& d) { return Q(d.ContVolt.Um); }},
    {"  Iset", "Unit_A", [](const D& d) { return Q(d.ContVolt.Iset); }},
    {"  Igen", "Unit_A", [](const D& d) { return Q(d.ContVolt.Igen); }},
    {"  Iflt", "Unit_A", [](const D& d) { return Q(d.ContVolt.Iflt); }},
    {"  Rinp", "Unit_Ohm", [](const D& d) { return Q(d.ContVolt.Rinp); }},
    {"  Ulim", "Unit_V", [](const D& d) { return Q(d.ContVolt.Ulim); }},
};

// This table has the same headings and units as the touch-voltage table but reads StepVolt
// instead, so a change to one table is not carried over to the other.
constexpr ExportColumn kStepVoltage[] = {
    {"  U", "Unit_V", [](const D& d) { return Q(d.StepVolt.U); }},
    {"  Um", "Unit_V", [](const D& d) { return Q(d.StepVolt.Um); }},
    {"  Iset", "Unit_A", [](const D& d) { return Q(d.StepVolt.Iset); }},
    {"  Igen", "Unit_A", [](const D& d) { return Q(d.StepVolt.Igen); }},
    {"  Iflt", "Unit_A", [](const D& d) { return Q(d.StepVolt.Iflt); }},
    {"  Rinp", "Unit_Ohm", [](const D& d) { return Q(d.StepVolt.Rinp); }},
    {"  Ulim", "Unit_V", [](const D& d) { return Q(d.StepVolt.Ulim); }},
};

// Rx, R+, R-, Ix and the limit carry kNormalised where the other columns carry 0. "Range_15",
// "text560" and "Duration_15" take KeyTight as heading form, and "text560" has the form of row 560
// of the numbered text table. Amb and Ref have no unit key and carry "[°C]" in their heading
// instead.
constexpr ExportColumn kResistance[] = {
    {"  Rx", "Unit_Ohm", [](const D& d) { return Q(d.ResMicro.Rx); }, nullptr, kNormalised},
    {"  R+", "Unit_Ohm", [](const D& d) { return Q(d.ResMicro.RPlus); }, nullptr, kNormalised},
    {"  R-", "Unit_Ohm", [](const D& d) { return Q(d.ResMicro.RMinus); }, nullptr, kNormalised},
    {"  Ux", "Unit_V", [](const D& d) { return Q(d.ResMicro.Ux); }, nullptr, 0, Equals},
    {"  Ix", "Unit_A", [](const D& d) { return Q(d.ResMicro.Ix); }, nullptr, kNormalised},
    {"Range_15",
     "Unit_Ohm",
     [](const D& d) { return Q(d.ResMicro.Range); },
     nullptr,
     0,
     Equals,
     {},
     KeyTight},
    {"text560",
     "Unit_A",
     [](const D& d) { return Q(d.ResMicro.Limit); },
     nullptr,
     kNormalised,
     Equals,
     {},
     KeyTight},
    {"Duration_15",
     "Unit_s",
     [](const D& d) { return Q(d.ResMicro.Duration); },
     nullptr,
     0,
     Equals,
     {},
     KeyTight},
    {"  Amb [°C]", {}, [](const D& d) { return Q(d.ResMicro.Amb); }, nullptr, 0, Equals},
    {"  Ref [°C]", {}, [](const D& d) { return Q(d.ResMicro.Ref); }, nullptr, 0, Equals},
};

// Only U passes Equals here; f leaves every field after its getter at the default.
constexpr ExportColumn kMicroVoltage[] = {
    {"  U", "Unit_V", [](const D& d) { return Q(d.VoltMicro.U); }, nullptr, 0, Equals},
    {"  f", "Unit_Hz", [](const D& d) { return Q(d.VoltMicro.f); }},
};

// Parts{table} fills only the first of the three column spans and leaves the other two empty. The
// micro-ohmmeter groups pass kStartsWith, the test under which IsNotSet treats a value as not set
// when it begins with the placeholder; the earth groups leave that field at its default.
const ExportGroup kGroups[] = {
    {"Funct_CONTVOLT", {}, Of<&D::ContVolt>, Parts{kTouchVoltage}},
    {"Funct_STEPVOLT", {}, Of<&D::StepVolt>, Parts{kStepVoltage}},
    {"Funct_RESIST", {}, Of<&D::ResMicro>, Parts{kResistance}, nullptr, kStartsWith},
    {"Funct_VOLT", {}, Of<&D::VoltMicro>, Parts{kMicroVoltage}, nullptr, kStartsWith},
};

}  // namespace

// kGroups has static storage, so the returned span stays valid for the whole run.
std::span<const ExportGroup> EarthAndMicroGroups() {
    return kGroups;
}

}  // namespace veltro
