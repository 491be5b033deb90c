// Display lines of the power measurements (65: power, energy, harmonics, wave shape) and of the power
// analyser (67: two- and three-phase tables of per-phase values).
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/language.h"
#include "core/results/display/display_builders.h"
#include "core/results/display/function_names.h"
#include "core/results/markup/graph_scales.h"

namespace veltro {
namespace {

// ---- Code 65.

enum PowerSubFunction { kPower = 1, kEnergy = 2, kHarmonics = 3, kWaveShape = 6 };

// The harmonic bar charts show h0 to h11.
constexpr std::size_t kBars = 12;
constexpr std::size_t kOrderWidth = 4;
constexpr std::size_t kHarmonicWidth = 8;

// A graph line: the kind mark, then the value texts of up to `count` values of each list, each followed by
// ";".
std::string GraphLine(std::string_view kind, std::initializer_list<const std::vector<TResultValue>*> lists,
                      std::size_t count) {
    std::string line = "X#P";
    line += kind;
    for (const std::vector<TResultValue>* list : lists) {
        for (std::size_t i = 0; i < list->size() && i < count; ++i)
            line += (*list)[i].Value + ";";
    }
    return line;
}

// The harmonics table: the order (4 columns), Uh (8 columns) and Ih of every harmonic the record carries,
// ruled by strokes that follow the table's place in the cell: line k of a result (its heading is line 0)
// spans the heights k + 0.2 to k + 1.2, and level-2 text starts 3.5 character widths in, so the rules at 7
// and 15 fall just before the Uh and Ih columns.
void AddHarmonicsTable(const TFunct_POWER& power, std::size_t headingLine, DisplayLineWriter& out) {
    const std::size_t header = out.Lines().size() - headingLine;
    out.Add("X#PR#L2 h    Uh    Ih");
    const std::size_t rows = std::max(power.VoltageHarmonics.size(), power.CurrentHarmonics.size());
    const TResultValue none;
    for (std::size_t i = 0; i < rows; ++i) {
        const std::string order = (i < 10 ? " " : "") + std::to_string(i);
        const TResultValue& u = i < power.VoltageHarmonics.size() ? power.VoltageHarmonics[i] : none;
        const TResultValue& current = i < power.CurrentHarmonics.size() ? power.CurrentHarmonics[i] : none;
        AddRuledRow(out, RuledCell(order, kOrderWidth), {CellText(u), CellText(current)}, kHarmonicWidth);
    }
    // A rule under the header, and one before each value column.
    const std::string top = std::to_string(header) + ".4";
    const std::string underHeader = std::to_string(header + 1) + ".2";
    const std::string bottom = std::to_string(header + rows + 1) + ".2";
    out.Add("X#PG3," + underHeader + ",22," + underHeader + ";7," + top + ",7," + bottom + ";15," + top +
            ",15," + bottom + ";");
}

void PowerLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_POWER& power = record.Data.Power;
    const std::size_t headingLine = out.Lines().size();
    WriteHeading(record, power, out);
    switch (power.SubFunction) {
        case kPower:
            out.Result(2, "P: ", power.P);
            out.Result(3, "S: ", power.S);
            out.Result(3, "Q: ", power.Q);
            out.Result(3, "PF: ", power.PF);
            out.Result(3, "THD_U: ", power.THD_U);
            out.Result(3, "THD_I: ", power.THD_I);
            break;
        case kEnergy:
            out.Result(2, "E+: ", power.EPlus);
            out.Result(2, "E-: ", power.EMinus);
            out.Result(3, "P: ", power.P);
            out.Setting("Time: ", power.Time);
            break;
        case kHarmonics:
            out.Result(2, "THD_U: ", power.THD_U);
            out.Result(2, "THD_I: ", power.THD_I);
            AddHarmonicsTable(power, headingLine, out);
            out.Add(GraphLine("U", {&power.VoltageHarmonics}, kBars));
            out.Add(GraphLine("I", {&power.CurrentHarmonics}, kBars));
            break;
        case kWaveShape:
            out.Result(2, "Uef: ", power.Uef);
            out.Result(2, "Ief: ", power.Ief);
            out.Add(GraphLine("W", {&power.VoltageSamples}, kWaveSamples));
            out.Add(GraphLine("Y", {&power.CurrentSamples}, kWaveSamples));
            out.Add(GraphLine("Q", {&power.VoltageSamples, &power.CurrentSamples}, kWaveSamples));
            break;
        default:
            break;
    }
}

// ---- Code 67.

enum AnalyserForm { kTwoPhase = 1, kThreePhase = 2 };

// The load character of a Q or PF value: capacitive ("1", "2") or inductive ("3", "4").
std::string_view LoadMark(std::string_view character) {
    if (character == "1" || character == "2")
        return "#S370";
    if (character == "3" || character == "4")
        return "#S371";
    return {};
}

std::string MarkedCell(const TResultValue& value, std::string_view character) {
    return CellText(value) + std::string(LoadMark(character));
}

constexpr std::size_t kAnalyserWidth = 12;

// The columns L1 and L2. U, φu and the distortions keep the two-phase columns first in their arrays.
void TwoPhase(const TFunct_UIf& uif, DisplayLineWriter& out) {
    const auto& [l1, l2] = uif.Phases;
    const auto row = [&out](std::string_view label, const TResultValue& a, const TResultValue& b) {
        AddRuledRow(out, label, {CellText(a), CellText(b)}, kAnalyserWidth);
    };
    out.Add("X#PR#L2       L1          L2");
    row(" U    ", uif.U[0], uif.U[1]);
    row(" I    ", uif.I[0], uif.I[1]);
    row("#S275u-i  ", uif.PhiUI[0], uif.PhiUI[1]);
    row(" P    ", l1.P, l2.P);
    AddRuledRow(out, " Q    ", {MarkedCell(l1.Q, l1.QCharacter), MarkedCell(l2.Q, l2.QCharacter)},
                kAnalyserWidth);
    row(" S    ", l1.S, l2.S);
    AddRuledRow(out, " PF   ", {MarkedCell(l1.PF, l1.PFCharacter), MarkedCell(l2.PF, l2.PFCharacter)},
                kAnalyserWidth);
    row("DPF   ", l1.DPF, l2.DPF);
    row(" #S275u   ", uif.PhiU[0], uif.PhiU[1]);
    row(" #S275i   ", uif.PhiI[0], uif.PhiI[1]);
    row("thdU  ", uif.VoltageDistortionPercent[0], uif.VoltageDistortionPercent[1]);
    row("thdU  ", uif.VoltageDistortionVolt[0], uif.VoltageDistortionVolt[1]);
    row("thdI  ", uif.CurrentDistortionPercent[0], uif.CurrentDistortionPercent[1]);
    row("thdI  ", uif.CurrentDistortionAmpere[0], uif.CurrentDistortionAmpere[1]);
    out.Add("X#PR#L2");
    out.Add("X#PR#L2f:    " + CellText(uif.f));
    out.Add("X#PR#L2#S275u-u: " + CellText(uif.PhiUU));
    out.Add("X#PR#L2#S275i-i: " + CellText(uif.PhiII));
    out.Add("X#PG3,2.2,27,2.2;8,1.4,8,16.2;");
}

// The columns L12, L23 and L31: U, φu and the distortions in the last three places of their arrays, I and
// φi in their three; then the totals.
void ThreePhase(const TFunct_UIf& uif, DisplayLineWriter& out) {
    const auto row = [&out](std::string_view label, const auto& values, std::size_t first) {
        AddRuledRow(out, label,
                    {CellText(values[first]), CellText(values[first + 1]), CellText(values[first + 2])},
                    kAnalyserWidth);
    };
    out.Add("X#PR#L2       L12       L23       L31");
    row(" U    ", uif.U, 2);
    row(" I    ", uif.I, 0);
    row(" #S275u   ", uif.PhiU, 2);
    row(" #S275i   ", uif.PhiI, 0);
    row("thdU  ", uif.VoltageDistortionPercent, 2);
    row("thdU  ", uif.VoltageDistortionVolt, 2);
    row("thdI  ", uif.CurrentDistortionPercent, 2);
    row("thdI  ", uif.CurrentDistortionAmpere, 2);
    out.Add("X#PR#L2");
    out.Add("X#PR#L2f:     " + CellText(uif.f));
    const std::string total = LangText("Total_4");
    out.Add("X#PR#L2P" + total + ":  " + CellText(uif.TotalP));
    out.Add("X#PR#L2Q" + total + ":  " + MarkedCell(uif.TotalQ, uif.TotalQCharacter));
    out.Add("X#PR#L2S" + total + ":  " + CellText(uif.TotalS));
    out.Add("X#PR#L2PF" + total + ": " + MarkedCell(uif.TotalPF, uif.TotalPFCharacter));
    out.Add("X#PG3,2.2,37,2.2;8,1.4,8,10.2;");
}

// The heading names the form (two or three phases) without a verdict.
void AnalyserLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_UIf& uif = record.Data.UIf;
    out.Add("X#PR#L1" + FunctionHeadingMarkup(record.Code, uif.SubFunction));
    if (uif.SubFunction == kTwoPhase)
        TwoPhase(uif, out);
    if (uif.SubFunction == kThreePhase)
        ThreePhase(uif, out);
}

constexpr std::array kBuilders = {
    DisplayBuilder{65, PowerLines},
    DisplayBuilder{67, AnalyserLines},
};

}  // namespace

std::span<const DisplayBuilder> PowerDisplays() {
    return kBuilders;
}

}  // namespace veltro
