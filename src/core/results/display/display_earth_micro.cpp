// Display lines of the earth and step-voltage testers and the micro-ohmmeter: codes 71, 72, 73, 80 and 81;
// also the earth resistance lines that code 57 of the installation testers shares.
#include <array>
#include <string>
#include <string_view>

#include "core/base/language.h"
#include "core/results/display/display_builders.h"
#include "core/results/display/edition_variants.h"
#include "core/results/display/function_names.h"

namespace veltro {

// The earth resistance lines of codes 57 and 73: R or the specific resistance ρ, the resistances of the
// current and the potential probe, the limit under `limitLabel` (an empty label: the function shows no
// limit) and the probe distance. Australian instruments name the two probes T1 and T2.
void EarthResistanceLines(const TFunct_EARTH& earth, std::string_view editionKey, std::string_view limitLabel,
                          DisplayLineWriter& out) {
    const bool probesNamedT = ProbesNamedByTerminal(editionKey);
    out.Result(2, "R: ", earth.R);
    out.Result(2, "#S274: ", earth.Rho);
    out.Result(3, probesNamedT ? "T1: " : "Rc: ", earth.Rc);
    out.Result(3, probesNamedT ? "T2: " : "Rp: ", earth.Rp);
    if (!limitLabel.empty())
        out.Limit(limitLabel, earth.Limit);
    out.Result(3, "Dist: ", earth.Distance);
}

namespace {

// Codes 71 (contact voltage) and 72 (step voltage) fill records of the same kind.
template <TFunct_CONTVOLT TResultsData::*Family>
void ContactVoltageLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_CONTVOLT& volt = record.Data.*Family;
    WriteHeading(record, volt, out);
    out.Result(2, "U: ", volt.U);
    out.Result(2, "Um: ", volt.Um);
    out.Result(3, "Igen: ", volt.Igen);
    out.Result(3, "Iset: ", volt.Iset);
    out.Result(3, "Iflt: ", volt.Iflt);
    out.Result(3, "Rinp: ", volt.Rinp);
    out.Limit("Ulim: ", volt.Ulim);
}

// Code 73: the earth tester names no limit line.
void EarthLines(const DisplayRecord& record, DisplayLineWriter& out) {
    WriteHeading(record, record.Data.Earth, out);
    EarthResistanceLines(record.Data.Earth, record.Context.EditionKey, {}, out);
}

// Code 80: the mode of the micro-ohmmeter. The measurement mode (0) sends its mode text in the record;
// modes 1 to 3 are named by language texts and mode 4 by text code 595.
constexpr std::array kModeNames = {LangKey("Single_10"), LangKey("Contin_10"), LangKey("Induct_10")};
constexpr std::string_view kFourthModeName = "#K595";

std::string ModeName(const TFunct_RES_MICRO& micro) {
    const std::size_t mode = micro.SubFunction;
    if (mode == 0)
        return micro.Mode;
    if (mode <= kModeNames.size())
        return LangText(kModeNames[mode - 1]);
    return std::string(kFourthModeName);
}

// The test current of the micro-ohmmeter is labelled by text code 560.
constexpr int kTestCurrentTextCode = 560;

void MicroOhmLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_RES_MICRO& micro = record.Data.ResMicro;
    WriteHeading(record, micro, out);
    out.Result(2, "Rx: ", micro.Rx);
    out.Result(2, "R+: ", micro.RPlus);
    out.Result(2, "R-: ", micro.RMinus);
    out.Result(2, "Ux: ", micro.Ux);
    out.Result(2, "Ix: ", micro.Ix);
    out.Result(2, "Amb: ", micro.Amb);
    out.Result(2, "Ref: ", micro.Ref);
    out.Limit(TextCodeLabel(kTestCurrentTextCode), micro.Limit);
    out.Result(3, LangLabel(LangKey("Range_15").Key), micro.Range);
    out.Result(3, LangLabel(LangKey("Duration_15").Key), micro.Duration);
    out.Setting(LangLabel(LangKey("Mode_10").Key), ModeName(micro));
}

// Code 81: voltage of the micro-ohmmeter.
void MicroVoltageLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_VOLT_MICRO& volt = record.Data.VoltMicro;
    WriteHeading(record, volt, out);
    out.Result(2, "U: ", volt.U);
    out.Result(2, "f: ", volt.f);
}

constexpr DisplayBuilder kBuilders[] = {
    {71, ContactVoltageLines<&TResultsData::ContVolt>},
    {72, ContactVoltageLines<&TResultsData::StepVolt>},
    {73, EarthLines},
    {80, MicroOhmLines},
    {81, MicroVoltageLines},
};

}  // namespace

std::span<const DisplayBuilder> EarthAndMicroOhmDisplays() {
    return kBuilders;
}

}  // namespace veltro
