// Power, energy, harmonics and wave-shape records (65) and the power
// analyser (67). Expected values follow the field layouts by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/ini_file.h"
#include "core/base/language.h"
#include "core/results/decode/result_decoder.h"
#include "core/results/results_test_support.h"

namespace veltro {
namespace {

using testing::ExpectedValue;
using testing::ExpectValues;

// Compares two value lists element by element. ASSERT on the size stops the test before indexing
// past the shorter list, and the streamed index names the element that differs.
void ExpectList(const std::vector<TResultValue>& list, const std::vector<TResultValue>& expected) {
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].Value, expected[i].Value) << i;
        EXPECT_EQ(list[i].Unit, expected[i].Unit) << i;
    }
}

// Each row decodes one code-65 record into a fresh TResultsData. Status 0 is Passed, 1
// NotEvaluated and 2 Failed. Sub-function 1 carries P, S, Q, PF, THD_U and THD_I. Sub-function 2
// carries P, E+, E- and a time text. Each leaves the other layout's quantities empty with their
// units set. A field past the layout flags UnknownFunction but keeps what was decoded: THD_I is
// still 0.85 in row two. Sub-function 4 is no layout, so SubFunction stays 0, P stays empty and
// the record is flagged.
TEST(PowerLayouts, PowerAndEnergy) {
    const struct {
        const char* record;
        int subFunction;
        Verdict status;
        bool unknown;
        std::vector<ExpectedValue> quantities;
        const char* time;
    } cases[] = {
        {"F;65;1;0;1.25k;1.30k;350;0.96;3.2%;0.85;",
         1,
         Verdict::Passed,
         false,
         {VALUE(Power.P, "1.25k", "W"), VALUE(Power.S, "1.30k", "VA"), VALUE(Power.Q, "350", "Var"),
          VALUE(Power.PF, "0.96", ""), VALUE(Power.THD_U, "3.2%", ""), VALUE(Power.THD_I, "0.85", "A"),
          VALUE(Power.EPlus, "", "Wh")},
         ""},
        {"F;65;1;2;1.25k;1.30k;350;0.96;3.2%;0.85;0;",
         1,
         Verdict::Failed,
         true,
         {VALUE(Power.THD_I, "0.85", "A")},
         ""},
        {"F;65;2;1;1.25k;3.40k;20;01:15:00;",
         2,
         Verdict::NotEvaluated,
         false,
         {VALUE(Power.P, "1.25k", "W"), VALUE(Power.EPlus, "3.40k", "Wh"), VALUE(Power.EMinus, "20", "Wh"),
          VALUE(Power.S, "", "VA")},
         "01:15:00"},
        {"F;65;2;0;1.25k;3.40k;20;01:15:00;0;", 2, Verdict::Passed, true, {}, "01:15:00"},
        {"F;65;4;0;1.25k;", 0, Verdict::Passed, true, {VALUE(Power.P, "", "W")}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        // A fresh record per row keeps values decoded for an earlier row from satisfying a later
        // row's checks.
        TResultsData data;
        // Only the UnknownFunction flag of the result is checked here; the decoded fields land in
        // data.
        EXPECT_EQ(DecodeRecord(c.record, 1, "", data).UnknownFunction, c.unknown);
        EXPECT_EQ(data.Power.SubFunction, c.subFunction);
        EXPECT_EQ(data.Power.Status, c.status);
        ExpectValues(data, c.quantities);
        EXPECT_EQ(data.Power.Time, c.time);
    }
}

TEST(PowerLayouts, HarmonicsFollowTheirCount) {
    TResultsData data;
    const DecodeResult result = DecodeRecord("F;65;3;3;3.2%;0.85;3;230.1;1.2;0.8;5.1;0.3m;0.2;", 1, "", data);
    EXPECT_FALSE(result.UnknownFunction);
    EXPECT_EQ(data.Power.SubFunction, 3);
    EXPECT_EQ(data.Power.Status, Verdict::Failed2);
    ExpectValues(data, {VALUE(Power.THD_U, "3.2%", ""), VALUE(Power.THD_I, "0.85", "A")});
    EXPECT_EQ(data.Power.HarmonicCount, 3);
    // The sample count belongs to sub-function 6, so it stays 0 when only harmonics were decoded.
    EXPECT_EQ(data.Power.SampleCount, 0);
    EXPECT_EQ(data.Power.HarmonicsText, "");  // no field of the layout fills it
    ExpectList(data.Power.VoltageHarmonics, {{"230.1", "V"}, {"1.2", "V"}, {"0.8", "V"}});
    // "0.3m" shows the trailing prefix moving into the unit: the value is "0.3" and the unit "mA".
    ExpectList(data.Power.CurrentHarmonics, {{"5.1", "A"}, {"0.3", "mA"}, {"0.2", "A"}});
    EXPECT_TRUE(data.Power.VoltageSamples.empty());
}

// Count 1 uses exactly 230 and 5.0, so a further 7 flags the record. A count of 0, a non-number or
// a negative count all store 0 and leave both lists empty, and the leftover 230 flags the record.
// Count 2 with 230, 1.0 and 5.0 gives two voltages and one current. A record that ends early is
// not flagged.
TEST(PowerLayouts, HarmonicsCountEdges) {
    const struct {
        const char* record;
        bool unknown;
        std::size_t voltages, currents;
        int32_t count;
    } cases[] = {
        {"F;65;3;0;1%;1;1;230;5.0;", false, 1, 1, 1},
        {"F;65;3;0;1%;1;1;230;5.0;7;", true, 1, 1, 1},  // a value beyond the two lists
        {"F;65;3;0;1%;1;0;230;", true, 0, 0, 0},
        {"F;65;3;0;1%;1;abc;230;", true, 0, 0, 0},  // not a number: no harmonics
        {"F;65;3;0;1%;1;-2;230;", true, 0, 0, 0},
        {"F;65;3;0;1%;1;2;230;1.0;5.0;", false, 2, 1, 2},  // a short record keeps what it has
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        TResultsData data;
        EXPECT_EQ(DecodeRecord(c.record, 1, "", data).UnknownFunction, c.unknown);
        EXPECT_EQ(data.Power.HarmonicCount, c.count);
        EXPECT_EQ(data.Power.VoltageHarmonics.size(), c.voltages);
        EXPECT_EQ(data.Power.CurrentHarmonics.size(), c.currents);
    }
}

// A huge count in a short record must not make room for the count: the lists
// hold only what the record carries.
TEST(PowerLayouts, HugeCountDoesNotReserveTheLists) {
    // One harmonics record (sub-function 3) and one wave record (sub-function 6). Each claims
    // 4000000 entries but carries two values. Both values land in the voltage list because that
    // list is filled first.
    for (const char* record : {"F;65;3;0;1%;1;4000000;230;1.1;", "F;65;6;0;230;5;4000000;-325;325;"}) {
        SCOPED_TRACE(record);
        TResultsData data;
        EXPECT_FALSE(DecodeRecord(record, 1, "", data).UnknownFunction);
        // The sub-function picks which list and which count to inspect, so both records share the
        // checks below.
        const bool harmonics = data.Power.SubFunction == 3;
        const auto& voltages = harmonics ? data.Power.VoltageHarmonics : data.Power.VoltageSamples;
        EXPECT_EQ(harmonics ? data.Power.HarmonicCount : data.Power.SampleCount, 4000000);
        EXPECT_EQ(voltages.size(), 2u);
        // A capacity under 1000 shows the list grew from the values present rather than being
        // reserved for the 4000000 the record claims.
        EXPECT_LT(voltages.capacity(), 1000u);
        EXPECT_TRUE(data.Power.CurrentHarmonics.empty());
        EXPECT_TRUE(data.Power.CurrentSamples.empty());
    }
}

// Sub-function 6 holds Uef, Ief, a sample count n, n voltage samples, then n current samples. With
// n = 2, -325 and 325 are volts and -7.0 and 7.0 are amperes.
TEST(PowerLayouts, WaveShape) {
    TResultsData data;
    EXPECT_FALSE(DecodeRecord("F;65;6;0;229.8;4.95;2;-325;325;-7.0;7.0;", 1, "", data).UnknownFunction);
    EXPECT_EQ(data.Power.SubFunction, 6);
    ExpectValues(data, {VALUE(Power.Uef, "229.8", "V"), VALUE(Power.Ief, "4.95", "A")});
    EXPECT_EQ(data.Power.SampleCount, 2);
    EXPECT_EQ(data.Power.HarmonicCount, 0);
    EXPECT_EQ(data.Power.WaveText, "");  // no field of the layout fills it
    ExpectList(data.Power.VoltageSamples, {{"-325", "V"}, {"325", "V"}});
    ExpectList(data.Power.CurrentSamples, {{"-7.0", "A"}, {"7.0", "A"}});
    EXPECT_TRUE(data.Power.VoltageHarmonics.empty());

    // The same layout with a twelfth field, past both sample lists, is flagged as unknown. Only
    // the flag is checked, so reusing data does not matter.
    EXPECT_TRUE(DecodeRecord("F;65;6;0;229.8;4.95;2;-325;325;-7.0;7.0;0;", 1, "", data).UnknownFunction);
}

// The analyser's units come from the language file; a language whose unit
// texts differ from the symbols shows that they are looked up.
class PowerAnalyserLayout : public ::testing::Test {
  protected:
    // Installs a language whose unit texts differ from the symbols, so "Volt" in place of "V"
    // proves a unit was looked up. Degrees and percent appear unchanged in the expectations.
    void SetUp() override {
        SetActiveLanguage("ENGLISH", LanguageTexts(IniFile::Parse("[Language]\n"
                                                                  "Unit_V=Volt\n"
                                                                  "Unit_A=Amp\n"
                                                                  "Unit_W=Watt\n"
                                                                  "Unit_VAR=var\n"
                                                                  "Unit_VA=VoltAmp\n"
                                                                  "Unit_Hz=Hertz\n"),
                                                   nullptr));
    }
    // Puts back an empty English language after each test so the replaced unit texts do not reach
    // later tests in the same process.
    void TearDown() override { SetActiveLanguage("ENGLISH", LanguageTexts()); }
};

TEST_F(PowerAnalyserLayout, TwoPhaseForm) {
    // Adjacent string literals join, so the split "0." and "98;" read as the single field 0.98.
    const char* record =
        "F;67;1;0;230.5;229.8;4.95;3.10;12;-8;50.01;180;160;1.12k;705;238;3;99;1;1.14k;712;0.98;4;0.99;2;0."
        "98;0.99;"
        "0;-12;180;172;2.1;2.3;4.8;5.3;11.5;9.0;0.57;0.28;";
    TResultsData data;
    EXPECT_FALSE(DecodeRecord(record, 1, "", data).UnknownFunction);
    EXPECT_EQ(data.UIf.SubFunction, 1);
    EXPECT_EQ(data.UIf.Status, Verdict::Passed);
    ExpectValues(data, {
                           VALUE(UIf.U[0], "230.5", "Volt"),
                           VALUE(UIf.U[1], "229.8", "Volt"),
                           VALUE(UIf.I[0], "4.95", "Amp"),
                           VALUE(UIf.I[1], "3.10", "Amp"),
                           VALUE(UIf.PhiUI[0], "12", "°"),
                           VALUE(UIf.PhiUI[1], "-8", "°"),
                           VALUE(UIf.f, "50.01", "Hertz"),
                           VALUE(UIf.PhiUU, "180", "°"),
                           VALUE(UIf.PhiII, "160", "°"),
                           VALUE(UIf.Phases[0].P, "1.12k", "Watt"),
                           VALUE(UIf.Phases[1].P, "705", "Watt"),
                           VALUE(UIf.Phases[0].Q, "238", "var"),
                           VALUE(UIf.Phases[1].Q, "99", "var"),
                           VALUE(UIf.Phases[0].S, "1.14k", "VoltAmp"),
                           VALUE(UIf.Phases[1].S, "712", "VoltAmp"),
                           VALUE(UIf.Phases[0].PF, "0.98", ""),
                           VALUE(UIf.Phases[1].PF, "0.99", ""),
                           VALUE(UIf.Phases[0].DPF, "0.98", ""),
                           VALUE(UIf.Phases[1].DPF, "0.99", ""),
                           VALUE(UIf.PhiU[0], "0", "°"),
                           VALUE(UIf.PhiI[0], "-12", "°"),
                           VALUE(UIf.PhiU[1], "180", "°"),
                           VALUE(UIf.PhiI[1], "172", "°"),
                           VALUE(UIf.VoltageDistortionPercent[0], "2.1", "%"),
                           VALUE(UIf.VoltageDistortionPercent[1], "2.3", "%"),
                           VALUE(UIf.VoltageDistortionVolt[0], "4.8", "Volt"),
                           VALUE(UIf.VoltageDistortionVolt[1], "5.3", "Volt"),
                           VALUE(UIf.CurrentDistortionPercent[0], "11.5", "%"),
                           VALUE(UIf.CurrentDistortionPercent[1], "9.0", "%"),
                           VALUE(UIf.CurrentDistortionAmpere[0], "0.57", "Amp"),
                           VALUE(UIf.CurrentDistortionAmpere[1], "0.28", "Amp"),
                           // The three-phase columns stay empty.
                           VALUE(UIf.U[2], "", "Volt"),
                           VALUE(UIf.PhiU[2], "", "°"),
                           VALUE(UIf.I[2], "", "Amp"),
                           VALUE(UIf.PhiI[2], "", "°"),
                           VALUE(UIf.TotalP, "", "Watt"),
                           VALUE(UIf.VoltageDistortionPercent[2], "", "%"),
                       });
    // Each character follows its Q or PF in the record: 3 after 238, 1 after 99, 4 after 0.98 and
    // 2 after 0.99. They are kept as plain text.
    EXPECT_EQ(data.UIf.Phases[0].QCharacter, "3");
    EXPECT_EQ(data.UIf.Phases[1].QCharacter, "1");
    EXPECT_EQ(data.UIf.Phases[0].PFCharacter, "4");
    EXPECT_EQ(data.UIf.Phases[1].PFCharacter, "2");
    EXPECT_EQ(data.UIf.TotalQCharacter, "");

    // The two-phase layout ends at 39 fields, so one more trailing field flags the record.
    EXPECT_TRUE(DecodeRecord(std::string(record) + "0;", 1, "", data).UnknownFunction);  // field 40
}

// Form 2 puts the voltages, their angles and the distortion values at indexes 2 to 4, while the
// currents and their angles take indexes 0 to 2. Totals replace per-phase power: TotalP, TotalQ
// with its character, TotalS, and TotalPF with its character. Status 2 decodes as Failed.
TEST_F(PowerAnalyserLayout, ThreePhaseForm) {
    const char* record =
        "F;67;2;2;400.2;399.1;401.0;5.2;5.0;5.1;0;-120;120;-25;-145;95;49.98;3.21k;1.45k;3;3.52k;0.91;4;1.8;"
        "1.9;2.0;"
        "7.2;7.6;8.0;12.1;11.8;12.4;0.63;0.59;0.63;";
    TResultsData data;
    EXPECT_FALSE(DecodeRecord(record, 1, "", data).UnknownFunction);
    EXPECT_EQ(data.UIf.SubFunction, 2);
    EXPECT_EQ(data.UIf.Status, Verdict::Failed);
    ExpectValues(data, {
                           VALUE(UIf.U[2], "400.2", "Volt"),
                           VALUE(UIf.U[3], "399.1", "Volt"),
                           VALUE(UIf.U[4], "401.0", "Volt"),
                           VALUE(UIf.I[0], "5.2", "Amp"),
                           VALUE(UIf.I[1], "5.0", "Amp"),
                           VALUE(UIf.I[2], "5.1", "Amp"),
                           VALUE(UIf.PhiU[2], "0", "°"),
                           VALUE(UIf.PhiU[3], "-120", "°"),
                           VALUE(UIf.PhiU[4], "120", "°"),
                           VALUE(UIf.PhiI[0], "-25", "°"),
                           VALUE(UIf.PhiI[1], "-145", "°"),
                           VALUE(UIf.PhiI[2], "95", "°"),
                           VALUE(UIf.f, "49.98", "Hertz"),
                           VALUE(UIf.TotalP, "3.21k", "Watt"),
                           VALUE(UIf.TotalQ, "1.45k", "var"),
                           VALUE(UIf.TotalS, "3.52k", "VoltAmp"),
                           VALUE(UIf.TotalPF, "0.91", ""),
                           VALUE(UIf.VoltageDistortionPercent[2], "1.8", "%"),
                           VALUE(UIf.VoltageDistortionPercent[3], "1.9", "%"),
                           VALUE(UIf.VoltageDistortionPercent[4], "2.0", "%"),
                           VALUE(UIf.VoltageDistortionVolt[2], "7.2", "Volt"),
                           VALUE(UIf.VoltageDistortionVolt[3], "7.6", "Volt"),
                           VALUE(UIf.VoltageDistortionVolt[4], "8.0", "Volt"),
                           VALUE(UIf.CurrentDistortionPercent[2], "12.1", "%"),
                           VALUE(UIf.CurrentDistortionPercent[3], "11.8", "%"),
                           VALUE(UIf.CurrentDistortionPercent[4], "12.4", "%"),
                           VALUE(UIf.CurrentDistortionAmpere[2], "0.63", "Amp"),
                           VALUE(UIf.CurrentDistortionAmpere[3], "0.59", "Amp"),
                           VALUE(UIf.CurrentDistortionAmpere[4], "0.63", "Amp"),
                           // The two-phase columns stay empty.
                           VALUE(UIf.U[0], "", "Volt"),
                           VALUE(UIf.PhiU[0], "", "°"),
                           VALUE(UIf.PhiUI[0], "", "°"),
                           VALUE(UIf.PhiUU, "", "°"),
                           VALUE(UIf.PhiII, "", "°"),
                           VALUE(UIf.Phases[0].P, "", "Watt"),
                           VALUE(UIf.VoltageDistortionPercent[0], "", "%"),
                       });
    // "3" follows TotalQ and "4" follows TotalPF. The per-phase characters stay empty in this
    // form.
    EXPECT_EQ(data.UIf.TotalQCharacter, "3");
    EXPECT_EQ(data.UIf.TotalPFCharacter, "4");
    EXPECT_EQ(data.UIf.Phases[0].QCharacter, "");

    // The three-phase layout ends at 35 fields, so an added 36th flags the record.
    EXPECT_TRUE(DecodeRecord(std::string(record) + "0;", 1, "", data).UnknownFunction);  // field 36
}

// Forms 1 and 2 with only a status are accepted, so a record that stops after the status is not
// flagged. Status 4 is outside the status list: Status stays None and the record is flagged, but
// the form is kept. Forms 0 and 3 are no layouts: SubFunction stays 0, while status 0 still
// decodes as Passed.
TEST_F(PowerAnalyserLayout, FormAndStatusLists) {
    const struct {
        const char* record;
        int form;
        Verdict status;
        bool unknown;
    } cases[] = {
        {"F;67;1;1;", 1, Verdict::NotEvaluated, false}, {"F;67;2;3;", 2, Verdict::Failed2, false},
        {"F;67;1;4;", 1, Verdict::None, true},          {"F;67;0;0;230;", 0, Verdict::Passed, true},
        {"F;67;3;0;230;", 0, Verdict::Passed, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        TResultsData data;
        EXPECT_EQ(DecodeRecord(c.record, 1, "", data).UnknownFunction, c.unknown);
        EXPECT_EQ(data.UIf.SubFunction, c.form);
        EXPECT_EQ(data.UIf.Status, c.status);
    }
}

}  // namespace
}  // namespace veltro
