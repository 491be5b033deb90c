// Display lines of the high-voltage insulation testers: codes 201, 202, 204, 206 and 207. Every record
// carries the date and time of its measurement, which its lines show first as a date line.
#include <string>
#include <string_view>

#include "core/results/display/display_builders.h"
#include "core/results/display/function_names.h"

namespace veltro {
namespace {

// Date and time are parted by two blanks, as in the date lines of project files and of the structure-first
// downloads, so every date line of the table reads alike.
constexpr std::string_view kDateTimeGap = "  ";

// The date line and the heading. A record without date and time shows no date line.
template <class Family>
void DateAndHeading(const DisplayRecord& record, const Family& family, DisplayLineWriter& out) {
    if (!family.Date.empty() || !family.Time.empty())
        out.Add("X#PD" + family.Date + std::string(kDateTimeGap) + family.Time);
    WriteHeading(record, family, out);
}

// The values every insulation measurement of these testers starts with.
template <class Family>
void InsulationValues(const Family& family, DisplayLineWriter& out) {
    out.Result(2, "R: ", family.R);
    out.Result(2, "U: ", family.U);
    out.Result(2, "I: ", family.I);
    out.Result(2, "C: ", family.C);
}

// Code 201: voltage (the heading names it TRMS).
void VoltageLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_VOLT_TO& volt = record.Data.VoltTo;
    DateAndHeading(record, volt, out);
    out.Result(2, "U: ", volt.U);
    out.Result(2, "f: ", volt.f);
}

// Code 202: insulation resistance with the highest and lowest reading during the test.
void InsulationLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_ISO_TO& iso = record.Data.IsoTo;
    DateAndHeading(record, iso, out);
    InsulationValues(iso, out);
    out.Result(2, "Rmax: ", iso.Rmax);
    out.Result(2, "Rmin: ", iso.Rmin);
    out.Result(3, "Un: ", iso.Un);
    out.Result(3, "tm: ", iso.tm);
    out.Limit("Lim: ", iso.Lim);
    out.Result(3, "AVG: ", iso.AVG);
}

// Code 204: diagnostic test, the resistance read at three times t1, t2 and t3 and the ratios drawn from
// them.
void DiagnosticLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_DIAGN_TO& diagn = record.Data.DiagnTo;
    DateAndHeading(record, diagn, out);
    InsulationValues(diagn, out);
    out.Result(2, "R(t1): ", diagn.Rt1);
    out.Result(2, "R(t2): ", diagn.Rt2);
    out.Result(2, "R(t3): ", diagn.Rt3);
    out.Result(3, "Un: ", diagn.Un);
    out.Result(3, "tm: ", diagn.tm);
    out.Result(3, "DAR: ", diagn.DAR);
    out.Result(3, "PI: ", diagn.PI);
    out.Result(3, "DD: ", diagn.DD);
    out.Result(3, "t1: ", diagn.t1);
    out.Result(3, "t2: ", diagn.t2);
    out.Result(3, "t3: ", diagn.t3);
    out.Result(3, "AVG: ", diagn.AVG);
}

// Code 206: step voltage test, the resistance of each of the five steps shown with the step's voltage and,
// among the settings, the step's time.
void StepVoltageLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_STEPV_TO& step = record.Data.StepVTo;
    DateAndHeading(record, step, out);
    InsulationValues(step, out);
    for (std::size_t i = 0; i < step.StepR.size(); ++i) {
        if (!HasValue(step.StepR[i]))
            continue;
        const std::string number = std::to_string(i + 1);
        std::string line = ResultPrefix(2) + "R" + number + ": " + step.StepR[i].Value + step.StepR[i].Unit;
        if (HasValue(step.StepU[i]))
            line += "  U" + number + ": " + step.StepU[i].Value + step.StepU[i].Unit;
        out.Add(std::move(line));
    }
    out.Result(3, "Un: ", step.Un);
    out.Result(3, "tm: ", step.tm);
    for (std::size_t i = 0; i < step.StepTime.size(); ++i)
        out.Result(3, "t" + std::to_string(i + 1) + ": ", step.StepTime[i]);
    out.Result(3, "AVG: ", step.AVG);
}

// Code 207: withstanding voltage test, the voltage ramped from Ustart to Uend until the current trips.
void WithstandLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_WITHST_TO& withstand = record.Data.WithstTo;
    DateAndHeading(record, withstand, out);
    out.Result(2, "U: ", withstand.U);
    out.Result(2, "I: ", withstand.I);
    out.Result(3, "Itrigg: ", withstand.Itrigg);
    out.Result(3, "Ustart: ", withstand.Ustart);
    out.Result(3, "Uend: ", withstand.Uend);
    out.Result(3, "Tramp: ", withstand.Tramp);
    out.Result(3, "Tstart: ", withstand.Tstart);
    out.Result(3, "Tend: ", withstand.Tend);
    out.Result(3, "tm: ", withstand.tm);
}

constexpr DisplayBuilder kBuilders[] = {
    {201, VoltageLines},     {202, InsulationLines}, {204, DiagnosticLines},
    {206, StepVoltageLines}, {207, WithstandLines},
};

}  // namespace

std::span<const DisplayBuilder> HighVoltageDisplays() {
    return kBuilders;
}

}  // namespace veltro
