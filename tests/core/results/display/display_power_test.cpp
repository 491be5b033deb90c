// Display lines of the power measurements (65) and the power analyser (67). The analyser takes its units
// from the language, so the tests load short ones that leave the ruled cells their padding.
#include <gtest/gtest.h>

#include "display_test_support.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/ini_file.h"
#include "core/base/language.h"
#include "core/results/decode/result_decoder.h"
#include "core/results/display/display_lines.h"
#include "core/results/markup/graph_scales.h"

namespace veltro {
namespace {

using Lines = std::vector<std::string>;

class PowerDisplay : public ::testing::Test {
  protected:
    // Each Funct_ and Unit_ key here supplies the heading and unit texts the expected lines show.
    // For example, the analyser's first line joins Funct_UIf, the phase count and Phase_15 into
    // "Power analysis  2 phase", and its Q column takes "var" from Unit_VAR.
    void SetUp() override {
        SetActiveLanguage(
            std::string(kEnglishSection),
            LanguageTexts(IniFile::Parse("[Language]\n"
                                         "Funct_POWER=Power\nFunct_ENERGY=Energy\n"
                                         "Funct_HARMONICS=Harmonics\nFunct_SCOPE=Scope\n"
                                         "Funct_UIf=Power analysis\nPhase_15=phase\nTotal_4=tot\n"
                                         "Unit_V=V\nUnit_A=A\nUnit_W=W\nUnit_VAR=var\nUnit_VA=VA\n"
                                         "Unit_Hz=Hz\n"),
                          nullptr));
    }
    // Puts empty texts back for the English section, so later tests do not see these keys.
    void TearDown() override { SetActiveLanguage(std::string(kEnglishSection), LanguageTexts()); }

    // Builds with the default options: layout version 1, no edition and no wrapping. A record that
    // does not decode, or that names an unknown function, fails the test before the comparison.
    static Lines Build(const std::string& record) { return testing::DisplayLinesOf(record); }
};

// The whole line vector is compared, so a missing, extra or reordered line fails the case.
struct Case {
    const char* Record;
    Lines Expected;
};

// Sub-functions 1, 2, 3 and 6 of code 65 give the Power, Energy, Harmonics and Scope headings. A
// "-" or an empty field drops its line: the second record has "-" for S and nothing for PF, so
// only P, Q and the THD lines remain. In the harmonics records the field after THD_I is the count,
// followed by that many voltages and then as many currents. For example, a count of 3 gives U
// 230.1, 1.2, 0.8 and I 5.1, 0.03, 0.2, which fill both the table rows and the X#PU and X#PI
// lines.
TEST_F(PowerDisplay, PowerEnergyHarmonicsAndWaveShape) {
    const Case cases[] = {
        {"F;65;1;0;1.25k;1.30k;350;0.96;3.2%;0.85;",
         {"X#PR#L1Power#Cb#AR#K023", "X#PR#L2P: 1.25kW", "X#PR#L3S: 1.30kVA", "X#PR#L3Q: 350Var",
          "X#PR#L3PF: 0.96", "X#PR#L3THD_U: 3.2%", "X#PR#L3THD_I: 0.85A"}},
        {"F;65;1;2;1.25k;-;350;;3.2%;0.85;",
         {"X#PR#L1Power#CR#AR#K020", "X#PR#L2P: 1.25kW", "X#PR#L3Q: 350Var", "X#PR#L3THD_U: 3.2%",
          "X#PR#L3THD_I: 0.85A"}},
        {"F;65;2;1;1.25k;3.40k;20;01:15:00;",
         {"X#PR#L1Energy#Cb#AR#K000", "X#PR#L2E+: 3.40kWh", "X#PR#L2E-: 20Wh", "X#PR#L3P: 1.25kW",
          "X#PR#L3Time: 01:15:00"}},
        // The harmonics table is ruled from its own header line on.
        {"F;65;3;0;3.2%;0.85;3;230.1;1.2;0.8;5.1;0.03;0.2;",
         {"X#PR#L1Harmonics#Cb#AR#K023", "X#PR#L2THD_U: 3.2%", "X#PR#L2THD_I: 0.85A", "X#PR#L2 h    Uh    Ih",
          "X#PR#L2 0  230.1V  5.1A", "X#PR#L2 1  1.2V    0.03A", "X#PR#L2 2  0.8V    0.2A",
          "X#PG3,4.2,22,4.2;7,3.4,7,7.2;15,3.4,15,7.2;", "X#PU230.1;1.2;0.8;", "X#PI5.1;0.03;0.2;"}},
        {"F;65;3;3;3.2%;-;2;230.1;1.2;5.1;0.03;",
         {"X#PR#L1Harmonics#CR#AR#K024", "X#PR#L2THD_U: 3.2%", "X#PR#L2 h    Uh    Ih",
          "X#PR#L2 0  230.1V  5.1A", "X#PR#L2 1  1.2V    0.03A",
          "X#PG3,3.2,22,3.2;7,2.4,7,5.2;15,2.4,15,5.2;", "X#PU230.1;1.2;", "X#PI5.1;0.03;"}},
        {"F;65;6;0;230;4.1;3;0;325;-325;0;5.8;-5.8;",
         {"X#PR#L1Scope#Cb#AR#K023", "X#PR#L2Uef: 230V", "X#PR#L2Ief: 4.1A", "X#PW0;325;-325;",
          "X#PY0;5.8;-5.8;", "X#PQ0;325;-325;0;5.8;-5.8;"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Build(c.Record), c.Expected) << c.Record;
}

// The bar charts show h0 to h11 and the wave lines 205 samples, whatever more the record carries; the
// table lists every harmonic.
TEST_F(PowerDisplay, GraphLinesHoldWhatTheDrawingReads) {
    // The count field says 13 harmonics, so the loops below append the voltages 1 to 13 and then
    // the currents 100 to 112.
    std::string harmonics = "F;65;3;0;1%;1;13;";
    // The wave record declares 206 samples: a voltage channel 0 to 205, then a current channel 0
    // to -205. That is more than the kWaveSamples the lines keep.
    std::string waves = "F;65;6;0;230;4;206;";
    for (int i = 0; i < 13; ++i)
        harmonics += std::to_string(i + 1) + ";";
    for (int i = 0; i < 13; ++i)
        harmonics += std::to_string(100 + i) + ";";
    for (int i = 0; i < 206; ++i)
        waves += std::to_string(i) + ";";
    for (int i = 0; i < 206; ++i)
        waves += std::to_string(-i) + ";";

    // Parses the values after the first line that starts with the given prefix. A missing line
    // yields an empty vector, so the comparison fails instead of reading from end.
    const auto values = [](const Lines& lines, std::string_view kind) {
        const auto line =
            std::ranges::find_if(lines, [&](const std::string& l) { return l.starts_with(kind); });
        return line == lines.end() ? std::vector<double>{} : ReadGraphValues(line->substr(kind.size()));
    };
    // The bars expect the first 12 voltages, 1 to 12 (that is h0 to h11), and the wave lines
    // expect the first kWaveSamples samples of each channel.
    std::vector<double> bars(12), voltages(kWaveSamples), currents(kWaveSamples);
    for (std::size_t i = 0; i < bars.size(); ++i)
        bars[i] = static_cast<double>(i + 1);
    for (std::size_t i = 0; i < kWaveSamples; ++i) {
        voltages[i] = static_cast<double>(i);
        currents[i] = -static_cast<double>(i);
    }
    // X#PQ carries both channels back to back, voltages first.
    std::vector<double> both = voltages;
    both.insert(both.end(), currents.begin(), currents.end());

    const Lines harmonicLines = Build(harmonics);
    EXPECT_EQ(values(harmonicLines, "X#PU"), bars);
    EXPECT_EQ(values(harmonicLines, "X#PI").size(), 12u);
    // The table still lists the 13th harmonic, at index 12, with 13V and 112A, although the bar
    // lines stop at 12 values.
    EXPECT_NE(std::ranges::find(harmonicLines, "X#PR#L212  13V     112A"), harmonicLines.end());
    const Lines waveLines = Build(waves);
    EXPECT_EQ(values(waveLines, "X#PW"), voltages);
    EXPECT_EQ(values(waveLines, "X#PY"), currents);
    EXPECT_EQ(values(waveLines, "X#PQ"), both);
}

// Q and PF show the load character: capacitive "1", "2" (#S370), inductive "3", "4" (#S371).
TEST_F(PowerDisplay, AnalyserTables) {
    // In the two-phase record each Q and PF value is followed by its load flag. Q "250;3" becomes
    // "250var#S371" and "260;1" becomes "260var#S370"; PF "0.97;4" gets #S371 and "0.97;0" gets no
    // mark. The three-phase table drops the per-phase u-i, P, Q, S, PF and DPF rows and prints
    // totals below it, where "0.9k;3" marks Qtot with #S371 and "0.97;2" marks PFtot with #S370.
    const Case cases[] = {
        {"F;67;1;0;230.1;229.8;5.02;4.98;12.5;13.0;50.0;180.0;179.5;1.13k;1.11k;250;3;260;1;1.16k;1.14k;0.97;"
         "4;"
         "0.97;0;0.98;0.98;0;-12.5;180;167.0;2.1;2.3;4.8;5.3;8.5;9.1;0.43;0.45;",
         {
             "X#PR#L1Power analysis  2 phase",
             "X#PR#L2       L1          L2",
             "X#PR#L2 U    230.1V      229.8V",
             "X#PR#L2 I    5.02A       4.98A",
             "X#PR#L2#S275u-i  12.5°       13.0°",
             "X#PR#L2 P    1.13kW      1.11kW",
             "X#PR#L2 Q    250var#S371     260var#S370",
             "X#PR#L2 S    1.16kVA     1.14kVA",
             "X#PR#L2 PF   0.97#S371       0.97",
             "X#PR#L2DPF   0.98        0.98",
             "X#PR#L2 #S275u   0°          180°",
             "X#PR#L2 #S275i   -12.5°      167.0°",
             "X#PR#L2thdU  2.1%        2.3%",
             "X#PR#L2thdU  4.8V        5.3V",
             "X#PR#L2thdI  8.5%        9.1%",
             "X#PR#L2thdI  0.43A       0.45A",
             "X#PR#L2",
             "X#PR#L2f:    50.0Hz",
             "X#PR#L2#S275u-u: 180.0°",
             "X#PR#L2#S275i-i: 179.5°",
             "X#PG3,2.2,27,2.2;8,1.4,8,16.2;",
         }},
        {"F;67;2;2;400;401;399;5.0;5.1;4.9;0;120;240;-15;105;225;50.0;3.4k;0.9k;3;3.5k;0.97;2;2.0;2.1;2.2;8."
         "0;8.4;"
         "8.8;5.0;5.5;6.0;0.25;0.28;0.29;",
         {
             "X#PR#L1Power analysis  3 phase",
             "X#PR#L2       L12       L23       L31",
             "X#PR#L2 U    400V        401V        399V",
             "X#PR#L2 I    5.0A        5.1A        4.9A",
             "X#PR#L2 #S275u   0°          120°        240°",
             "X#PR#L2 #S275i   -15°        105°        225°",
             "X#PR#L2thdU  2.0%        2.1%        2.2%",
             "X#PR#L2thdU  8.0V        8.4V        8.8V",
             "X#PR#L2thdI  5.0%        5.5%        6.0%",
             "X#PR#L2thdI  0.25A       0.28A       0.29A",
             "X#PR#L2",
             "X#PR#L2f:     50.0Hz",
             "X#PR#L2Ptot:  3.4kW",
             "X#PR#L2Qtot:  0.9kvar#S371",
             "X#PR#L2Stot:  3.5kVA",
             "X#PR#L2PFtot: 0.97#S370",
             "X#PG3,2.2,37,2.2;8,1.4,8,10.2;",
         }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Build(c.Record), c.Expected) << c.Record;
}

}  // namespace
}  // namespace veltro
