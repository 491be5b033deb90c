// Display lines of the machine tester: codes 301 to 305. Its records carry no verdict, so the headings end
// without one, and every value text already holds its unit.
#include "core/results/display/display_builders.h"
#include "core/results/display/function_names.h"

namespace veltro {
namespace {

// Code 301: high-voltage test, the leakage current against its highest allowed value.
void HighVoltageLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_HV_MT& hv = record.Data.HvMt;
    WriteHeading(record, hv, out);
    out.Result(2, "I: ", hv.I);
    out.Result(2, "U: ", hv.U);
    out.Result(3, "Un: ", hv.Un);
    out.Result(3, "Imax: ", hv.Imax);
}

// Code 302: voltage drop along a cable.
void VoltageDropLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_dU_MT& du = record.Data.DuMt;
    WriteHeading(record, du, out);
    out.Result(2, "dU: ", du.dU);
    out.Result(2, "I: ", du.I);
    out.Result(2, "U: ", du.U);
    out.Result(3, "dUmax: ", du.dUmax);
}

// Code 303: protective-conductor resistance at 10 A.
void ResistanceLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_R10A_MT& r10a = record.Data.R10aMt;
    WriteHeading(record, r10a, out);
    out.Result(2, "R: ", r10a.R);
    out.Result(2, "I: ", r10a.I);
    out.Result(2, "U: ", r10a.U);
    out.Result(3, "Rmax: ", r10a.Rmax);
}

// Code 304: insulation resistance.
void InsulationLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_MOhm_MT& mohm = record.Data.MOhmMt;
    WriteHeading(record, mohm, out);
    out.Result(2, "R: ", mohm.R);
    out.Result(3, "Un: ", mohm.Un);
    out.Result(3, "Rmin: ", mohm.Rmin);
}

// Code 305: discharge time, with the measuring method (two- or four-point) as its system.
void DischargeTimeLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_dt_MT& dt = record.Data.DtMt;
    WriteHeading(record, dt, out);
    out.Result(2, "t: ", dt.t);
    out.Result(3, "Syst: ", dt.System);
}

constexpr DisplayBuilder kBuilders[] = {
    {301, HighVoltageLines}, {302, VoltageDropLines},   {303, ResistanceLines},
    {304, InsulationLines},  {305, DischargeTimeLines},
};

}  // namespace

std::span<const DisplayBuilder> MachineTesterDisplays() {
    return kBuilders;
}

}  // namespace veltro
