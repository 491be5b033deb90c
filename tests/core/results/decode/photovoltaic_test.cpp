// PV records (66): panel, Uoc and Isc, inverter, environment and U-I curve, worked out field by field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/language.h"
#include "core/results/decode/pv_curve.h"
#include "core/results/decode/result_decoder.h"
#include "core/results/results_test_support.h"

namespace veltro {
namespace {

using testing::ExpectedText;
using testing::ExpectedValue;

// Degree Celsius unit, used alone and as the suffix of the per-degree units such as "V/" +
// kDegree.
const std::string kDegree = "\u00B0C";

// One record and what decoding it must give: the layout version goes to DecodeRecord, and the
// other fields are compared with the decoded Solar block and the UnknownFunction flag.
struct PvCase {
    std::string Record;
    int LayoutVersion;
    int SubFunction;
    Verdict Status;
    int TemperatureKind;   // Second.Setting
    int IrradianceSource;  // Second.SubFunction
    int InverterKind;      // Setting
    // True when the record must be flagged for carrying a field or a code the decoder does not
    // know; the known values are still checked either way.
    bool Unknown;
    std::vector<ExpectedValue> Values;
    std::vector<ExpectedText> Texts = {};
};

// Decodes into a fresh TResultsData so nothing carries over between cases. The curve table is
// passed through when one is given, and the verdicts are compared by their VerdictWord on both
// sides.
void CheckPv(const PvCase& c, TGraphData_Solar* curve = nullptr) {
    SCOPED_TRACE(c.Record);
    TResultsData data;
    const DecodeResult result = DecodeRecord(c.Record, c.LayoutVersion, "", data, curve);
    EXPECT_TRUE(result.IsRecord);
    EXPECT_EQ(result.UnknownFunction, c.Unknown);
    const TFunct_SOLAR& solar = data.Solar;
    EXPECT_EQ(solar.SubFunction, c.SubFunction);
    EXPECT_EQ(VerdictWord(solar.Status), VerdictWord(c.Status));
    EXPECT_EQ(solar.Second.Setting, c.TemperatureKind);
    EXPECT_EQ(solar.Second.SubFunction, c.IrradianceSource);
    EXPECT_EQ(solar.Setting, c.InverterKind);
    testing::ExpectValues(data, c.Values);
    testing::ExpectTexts(data, c.Texts);
}

// The language texts of the temperature sensors, for the module block.
class PvRecords : public ::testing::Test {
  protected:
    // Loads English texts for the two sensor keys so the temperature sensor code decodes to "T
    // amb" or "T cell". TearDown puts back an empty text set so later tests start without them.
    void SetUp() override {
        SetActiveLanguage(
            "ENGLISH",
            LanguageTexts(IniFile::Parse("[Language]\nTamb_15=T amb\nTcell_15=T cell\n"), nullptr));
    }
    void TearDown() override { SetActiveLanguage("ENGLISH", LanguageTexts()); }
};

// Module block fields m to m + 17 as sent, and what they decode to.
const std::string kModuleFields =
    "SunPower X22;290;0;45;31.4;9.24;9.77;38.6;4.3m;-0.121;-0.41;0.35;2;3;2;500;12;2;";
// Field by field from kModuleFields. Alfa's "4.3m" loses its m to the unit, giving "4.3" in mA/°C,
// while Rs keeps "0.35" as sent. The three codes 2;3;2 after Rs become texts and so do not appear
// here.
const std::vector<ExpectedValue> kModuleValues = {
    VALUE(Solar.Pmax, "290", "W"),
    VALUE(Solar.ModuleSpare, "0", ""),
    VALUE(Solar.NOCT, "45", kDegree),
    VALUE(Solar.ModuleUmpp, "31.4", "V"),
    VALUE(Solar.ModuleImpp, "9.24", "A"),
    VALUE(Solar.ModuleIsc, "9.77", "A"),
    VALUE(Solar.ModuleUoc, "38.6", "V"),
    VALUE(Solar.Alfa, "4.3", "mA/" + kDegree),
    VALUE(Solar.Beta, "-0.121", "V/" + kDegree),
    VALUE(Solar.Gamma, "-0.41", "%/" + kDegree),
    VALUE(Solar.Rs, "0.35", "#S258"),
    VALUE(Solar.IrrMin, "500", "W/m2"),
};
// The codes 2, 3 and 2 decode to the standard, the irradiance sensor and "T cell"; the last comes
// from the language text loaded in SetUp. The module counts are read as texts.
const std::vector<ExpectedText> kModuleTexts = {
    TEXT(Solar.ModuleName, "SunPower X22"), TEXT(Solar.TestStandard, "IEC_60891"),
    TEXT(Solar.IrradianceSensor, "Pyran."), TEXT(Solar.TemperatureSensor, "T cell"),
    TEXT(Solar.ModulesInSeries, "12"),      TEXT(Solar.ModulesInParallel, "2"),
};

// first is taken by value, so the caller's vector is left as it was, and the result holds first's
// elements followed by second's.
template <class T>
std::vector<T> Join(std::vector<T> first, const std::vector<T>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST_F(PvRecords, PanelUocIscEnvironmentAndInverter) {
    const std::vector<ExpectedValue> panel = Join(
        {
            VALUE(Solar.Stc.U, "35.2", "V"),
            VALUE(Solar.Stc.I, "8.12", "A"),
            VALUE(Solar.Stc.P, "285.8", "W"),
            VALUE(Solar.Measured.U, "33.9", "V"),
            VALUE(Solar.Measured.I, "7.45", "A"),
            VALUE(Solar.Measured.P, "252.6", "W"),
            VALUE(Solar.PmStc, "290", "W"),
            VALUE(Solar.EtaStc, "98.6", "%"),
            VALUE(Solar.PtMeasured, "255.1", "W"),
            VALUE(Solar.EtaMeasured, "99.0", "%"),
            VALUE(Solar.Irr, "850", "W/m2"),
            VALUE(Solar.T, "45.3", kDegree),
            VALUE(Solar.CorrectT, "1", ""),
            VALUE(Solar.WarnIrr, "5", "%"),
            VALUE(Solar.WarnUoc, "3", "%"),
            VALUE(Solar.Tcell_5, "44.8", kDegree),
            VALUE(Solar.Tcell_10, "45.1", kDegree),
            VALUE(Solar.Tcell_15, "45.3", kDegree),
        },
        kModuleValues);
    const std::vector<ExpectedText> panelTexts = Join({TEXT(Solar.HiddenText, "ok")}, kModuleTexts);
    // The "2;1" after EtaMeasured are the temperature kind (Second.Setting = 2) and the irradiance
    // source (Second.SubFunction = 1); status 0 gives Passed.
    const std::string panelRecord =
        "F;66;1;0;35.2;8.12;285.8;33.9;7.45;252.6;290;98.6;255.1;99.0;2;1;850;45.3;" + kModuleFields +
        "1;5;3;44.8;45.1;45.3;ok;";

    // Subfunction 2 with status 1 (NotEvaluated) carries STC Uoc and Isc, then measured Uoc and
    // Isc, then kinds 1 and 0, followed by the same tail as the panel record. Its final empty
    // field leaves the hidden text blank.
    const std::string uocIscRecord =
        "F;66;2;1;38.4;9.71;36.9;8.02;1;0;812;21.5;Mono 60;250;x;44;30.1;8.31;8.87;37.9;0.0043;-0.13;-0.45;"
        "0.5k;1;4;1;400;10;1;0;10;2;20.4;20.9;21.5;;";
    // The spare field keeps "x" as sent. Alfa's "0.0043" has no prefix, so its unit stays A/°C,
    // and Rs keeps its k. Stc.U and Measured.U are filled by subfunction 1, so here they are
    // expected empty.
    const std::vector<ExpectedValue> uocIsc = {
        VALUE(Solar.Stc.Uoc, "38.4", "V"),
        VALUE(Solar.Stc.Isc, "9.71", "A"),
        VALUE(Solar.Measured.Uoc, "36.9", "V"),
        VALUE(Solar.Measured.Isc, "8.02", "A"),
        VALUE(Solar.Irr, "812", "W/m2"),
        VALUE(Solar.T, "21.5", kDegree),
        VALUE(Solar.Pmax, "250", "W"),
        VALUE(Solar.ModuleSpare, "x", ""),
        VALUE(Solar.NOCT, "44", kDegree),
        VALUE(Solar.ModuleUmpp, "30.1", "V"),
        VALUE(Solar.ModuleImpp, "8.31", "A"),
        VALUE(Solar.ModuleIsc, "8.87", "A"),
        VALUE(Solar.ModuleUoc, "37.9", "V"),
        VALUE(Solar.Alfa, "0.0043", "A/" + kDegree),
        VALUE(Solar.Beta, "-0.13", "V/" + kDegree),
        VALUE(Solar.Gamma, "-0.45", "%/" + kDegree),
        VALUE(Solar.Rs, "0.5k", "#S258"),
        VALUE(Solar.IrrMin, "400", "W/m2"),
        VALUE(Solar.CorrectT, "0", ""),
        VALUE(Solar.WarnIrr, "10", "%"),
        VALUE(Solar.WarnUoc, "2", "%"),
        VALUE(Solar.Tcell_5, "20.4", kDegree),
        VALUE(Solar.Tcell_10, "20.9", kDegree),
        VALUE(Solar.Tcell_15, "21.5", kDegree),
        VALUE(Solar.Stc.U, "", "V"),
        VALUE(Solar.Measured.U, "", "V"),
    };
    // Codes 1, 4 and 1 give the other standard, the "PV Cell" sensor and "T amb".
    const std::vector<ExpectedText> uocIscTexts = {
        TEXT(Solar.ModuleName, "Mono 60"),
        TEXT(Solar.TestStandard, "CEI_82_25"),
        TEXT(Solar.IrradianceSensor, "PV Cell"),
        TEXT(Solar.TemperatureSensor, "T amb"),
        TEXT(Solar.ModulesInSeries, "10"),
        TEXT(Solar.ModulesInParallel, "1"),
        TEXT(Solar.HiddenText, ""),
    };

    // Inverter DC and AC quantities in record order: voltages, then currents, then powers, then
    // efficiency, with each AC value after its DC one.
    const std::vector<ExpectedValue> sides = {
        VALUE(Solar.InverterUdc, "520.4", "V"), VALUE(Solar.InverterUac, "231.2", "V"),
        VALUE(Solar.InverterIdc, "9.85", "A"),  VALUE(Solar.InverterIac, "21.30", "A"),
        VALUE(Solar.InverterPdc, "5126", "W"),  VALUE(Solar.InverterPac, "4925", "W"),
        VALUE(Solar.InverterEta, "96.1", "%"),
    };
    // Inverter kind 2 adds four values each of P, Q and S, three each of U and I, and the phase
    // efficiency. Index 3 of P, Q and S is read from the record; here it equals the sum of the
    // three phases, as 1650 + 1648 + 1652 = 4950.
    const std::vector<ExpectedValue> threePhases =
        Join(sides, {
                        VALUE(Solar.PhaseP[0], "1650", "W"),  VALUE(Solar.PhaseP[1], "1648", "W"),
                        VALUE(Solar.PhaseP[2], "1652", "W"),  VALUE(Solar.PhaseP[3], "4950", "W"),
                        VALUE(Solar.PhaseQ[0], "120", "W"),   VALUE(Solar.PhaseQ[1], "118", "W"),
                        VALUE(Solar.PhaseQ[2], "121", "W"),   VALUE(Solar.PhaseQ[3], "359", "W"),
                        VALUE(Solar.PhaseS[0], "1654", "W"),  VALUE(Solar.PhaseS[1], "1652", "W"),
                        VALUE(Solar.PhaseS[2], "1656", "W"),  VALUE(Solar.PhaseS[3], "4962", "W"),
                        VALUE(Solar.PhaseU[0], "230.1", "V"), VALUE(Solar.PhaseU[1], "229.8", "V"),
                        VALUE(Solar.PhaseU[2], "230.4", "V"), VALUE(Solar.PhaseI[0], "7.19", "A"),
                        VALUE(Solar.PhaseI[1], "7.18", "A"),  VALUE(Solar.PhaseI[2], "7.20", "A"),
                        VALUE(Solar.PhaseEta, "96.5", "%"),
                    });
    const std::string sidesFields = "520.4;231.2;9.85;21.30;5126;4925;96.1;";
    // The fields after the function number are subfunction 3, status 3 (Failed2) and inverter kind
    // 2.
    const std::string threePhaseRecord = "F;66;3;3;2;" + sidesFields +
                                         "1650;1648;1652;4950;120;118;121;359;1654;1652;1656;4962;"
                                         "230.1;229.8;230.4;7.19;7.18;7.20;96.5;";

    // Most good records are paired with a copy carrying one more field; the copy decodes the same
    // values but is flagged unknown. Kind 0 reads the seven side values and leaves the phases
    // empty. Kind 1 reads Pdc, Pac and Eta and leaves Udc empty. Kind 3 is outside the list, so
    // Setting stays 0. A temperature kind or irradiance source outside its list is stored as 0 and
    // flagged, while the other field still decodes. Status 4 gives Verdict::None, and subfunction
    // 6 leaves SubFunction at 0.
    const PvCase cases[] = {
        {panelRecord, 1, 1, Verdict::Passed, 2, 1, 0, false, panel, panelTexts},
        {panelRecord + "x;", 1, 1, Verdict::Passed, 2, 1, 0, true, panel, panelTexts},
        {uocIscRecord, 1, 2, Verdict::NotEvaluated, 1, 0, 0, false, uocIsc, uocIscTexts},
        {uocIscRecord + "x;", 1, 2, Verdict::NotEvaluated, 1, 0, 0, true, uocIsc, uocIscTexts},
        {"F;66;3;0;0;" + sidesFields, 1, 3, Verdict::Passed, 0, 0, 0, false,
         Join(sides, {VALUE(Solar.PhaseP[0], "", "W")})},
        {"F;66;3;0;0;" + sidesFields + "1650;", 1, 3, Verdict::Passed, 0, 0, 0, true, sides},
        {"F;66;3;2;1;5126;4925;96.1;",
         1,
         3,
         Verdict::Failed,
         0,
         0,
         1,
         false,
         {VALUE(Solar.InverterPdc, "5126", "W"), VALUE(Solar.InverterPac, "4925", "W"),
          VALUE(Solar.InverterEta, "96.1", "%"), VALUE(Solar.InverterUdc, "", "V")}},
        {"F;66;3;2;1;5126;4925;96.1;0;", 1, 3, Verdict::Failed, 0, 0, 1, true, {}},
        {threePhaseRecord, 1, 3, Verdict::Failed2, 0, 0, 2, false, threePhases},
        {threePhaseRecord + "0;", 1, 3, Verdict::Failed2, 0, 0, 2, true, threePhases},
        {"F;66;3;0;3;", 1, 3, Verdict::Passed, 0, 0, 0, true, {}},
        {"F;66;4;0;1;2;905;24.8;",
         1,
         4,
         Verdict::Passed,
         1,
         2,
         0,
         false,
         {VALUE(Solar.Irr, "905", "W/m2"), VALUE(Solar.T, "24.8", kDegree)}},
        {"F;66;4;0;1;2;905;24.8;0;", 1, 4, Verdict::Passed, 1, 2, 0, true, {}},
        // Enumerations and the status outside their lists.
        {"F;66;4;0;3;2;905;24.8;", 1, 4, Verdict::Passed, 0, 2, 0, true, {VALUE(Solar.Irr, "905", "W/m2")}},
        {"F;66;4;0;1;3;905;24.8;", 1, 4, Verdict::Passed, 1, 0, 0, true, {VALUE(Solar.T, "24.8", kDegree)}},
        {"F;66;4;4;1;2;", 1, 4, Verdict::None, 1, 2, 0, true, {}},
        {"F;66;6;0;1;", 1, 0, Verdict::Passed, 0, 0, 0, true, {}},
    };
    for (const PvCase& c : cases)
        CheckPv(c);
}

// Unknown values of the module's text fields leave them empty without flagging.
TEST_F(PvRecords, ModuleTextFieldsOutsideTheirLists) {
    // Codes 3, 5 and 0 fall outside the standard, irradiance sensor and temperature sensor lists.
    // The record also stops right after the module block, and neither makes the decoder flag it.
    TResultsData data;
    const DecodeResult result = DecodeRecord(
        "F;66;2;0;1;2;3;4;1;0;812;21.5;M;250;0;44;30;8;8;37;0;0;0;0;3;5;0;400;10;1;", 1, "", data);
    EXPECT_FALSE(result.UnknownFunction);
    EXPECT_EQ(data.Solar.TestStandard, "");
    EXPECT_EQ(data.Solar.IrradianceSensor, "");
    EXPECT_EQ(data.Solar.TemperatureSensor, "");
    // The series count after the bad codes still decodes, so decoding goes on past them.
    EXPECT_EQ(data.Solar.ModulesInSeries, "10");
}

// A U-I record up to its module block: fields 5 to 36.
const std::string kCurveLeading =
    "F;66;5;0;38.4;36.9;9.71;8.02;31.6;30.2;9.20;7.60;290.7;229.5;2;1;812;41.0;" + kModuleFields;

// The U-I record interleaves its pairs: Uoc STC then measured, and Isc, Umpp, Impp and Pmpp the
// same way. The kind codes 2 and 1, Irr, T and the module block follow.
const std::vector<ExpectedValue> kCurveLeadingValues = Join(
    {
        VALUE(Solar.Stc.Uoc, "38.4", "V"),
        VALUE(Solar.Measured.Uoc, "36.9", "V"),
        VALUE(Solar.Stc.Isc, "9.71", "A"),
        VALUE(Solar.Measured.Isc, "8.02", "A"),
        VALUE(Solar.Stc.Umpp, "31.6", "V"),
        VALUE(Solar.Measured.Umpp, "30.2", "V"),
        VALUE(Solar.Stc.Impp, "9.20", "A"),
        VALUE(Solar.Measured.Impp, "7.60", "A"),
        VALUE(Solar.Stc.Pmpp, "290.7", "W"),
        VALUE(Solar.Measured.Pmpp, "229.5", "W"),
        VALUE(Solar.Irr, "812", "W/m2"),
        VALUE(Solar.T, "41.0", kDegree),
    },
    kModuleValues);

// One curve point as its six column strings. Only the measured power's unit is expected to vary,
// so it is the only unit with a field here, defaulting to W.
struct PointValues {
    std::string UMeasured, IMeasured, UStc, IStc, PMeasured, PStc;
    std::string PMeasuredUnit = "W";
};

// The size is asserted first so the loop never reads past the decoded table. Voltages must carry
// V, currents A and the STC power W.
void CheckPoints(const TGraphData_Solar& curve, const std::vector<PointValues>& expected) {
    ASSERT_EQ(curve.Points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        const TGraph_Piont& point = curve.Points[i];
        EXPECT_EQ(point.UMeasured.Value, expected[i].UMeasured);
        EXPECT_EQ(point.IMeasured.Value, expected[i].IMeasured);
        EXPECT_EQ(point.UStc.Value, expected[i].UStc);
        EXPECT_EQ(point.IStc.Value, expected[i].IStc);
        EXPECT_EQ(point.PMeasured.Value, expected[i].PMeasured);
        EXPECT_EQ(point.PStc.Value, expected[i].PStc);
        EXPECT_EQ(point.UMeasured.Unit, "V");
        EXPECT_EQ(point.IMeasured.Unit, "A");
        EXPECT_EQ(point.UStc.Unit, "V");
        EXPECT_EQ(point.IStc.Unit, "A");
        EXPECT_EQ(point.PMeasured.Unit, expected[i].PMeasuredUnit);
        EXPECT_EQ(point.PStc.Unit, "W");
    }
}

// The side label names the scale in the failure output.
void CheckScale(const SolarCurveScale& scale, const SolarCurveScale& expected, const char* side) {
    SCOPED_TRACE(side);
    EXPECT_DOUBLE_EQ(scale.LargestU, expected.LargestU);
    EXPECT_DOUBLE_EQ(scale.LargestI, expected.LargestI);
    EXPECT_DOUBLE_EQ(scale.LargestP, expected.LargestP);
    EXPECT_DOUBLE_EQ(scale.AxisMaxU, expected.AxisMaxU);
    EXPECT_DOUBLE_EQ(scale.AxisMaxI, expected.AxisMaxI);
    EXPECT_DOUBLE_EQ(scale.AxisMaxP, expected.AxisMaxP);
}

// Layout version 3, n = 2: the warning limits in 37 to 39, the count in 40, the six blocks in 41 to 52,
// Tcell_5, Tcell_10, Tcell_15 and a text in 53 to 56. Blank values become "0"; the measured power keeps
// its prefix in the unit.
const std::string kVersion3Record = kCurveLeading +
                                    "0;5;3;2;"
                                    "0.0;36.9;"
                                    "8.02;0.00;"
                                    "0.0;38.4;"
                                    "9.71;#S272#S272#S272#S272;"
                                    "0;1.2k;"
                                    "0;#S272#S272#S272;"
                                    "40.2;40.6;41.0;x;";

TEST_F(PvRecords, CurveFromLayoutVersion3) {
    const std::vector<ExpectedValue> values =
        Join(kCurveLeadingValues, {
                                      VALUE(Solar.CorrectT, "0", ""),
                                      VALUE(Solar.WarnIrr, "5", "%"),
                                      VALUE(Solar.WarnUoc, "3", "%"),
                                      VALUE(Solar.Tcell_5, "40.2", kDegree),
                                      VALUE(Solar.Tcell_10, "40.6", kDegree),
                                      VALUE(Solar.Tcell_15, "41.0", kDegree),
                                  });
    const std::vector<ExpectedText> texts = Join({TEXT(Solar.HiddenText, "x")}, kModuleTexts);
    // The same record is decoded without and with a trailing field. The extra field must set the
    // unknown flag, while the curve and the values come out the same.
    for (const bool extraField : {false, true}) {
        TGraphData_Solar curve;
        curve.Points.resize(7);  // left from an earlier record
        const std::string record = kVersion3Record + (extraField ? "y;" : "");
        CheckPv({record, 3, 5, Verdict::Passed, 2, 1, 0, extraField, values, texts}, &curve);
        // Point 1 shows the conversions: IStc with four repeats of "#S272" becomes "0", PMeasured
        // "1.2k" becomes "1.2" with unit kW, and PStc with three repeats becomes "0".
        CheckPoints(curve, {{"0.0", "8.02", "0.0", "9.71", "0", "0"},
                            {"36.9", "0.00", "38.4", "0", "1.2", "0", "kW"}});
        // The measured largest power is 1.2, the number without its k, and it falls on the
        // smallest power step, 20. 36.9 V and 8.02 A round up to the 50 V and 10 A steps.
        CheckScale(curve.Measured,
                   {.LargestI = 8.02,
                    .LargestU = 36.9,
                    .LargestP = 1.2,
                    .AxisMaxI = 10,
                    .AxisMaxU = 50,
                    .AxisMaxP = 20},
                   "measured");
        // The STC power column holds only zeros after conversion, so LargestP is 0 and the axis
        // takes the first step, 20.
        CheckScale(curve.Stc,
                   {.LargestI = 9.71,
                    .LargestU = 38.4,
                    .LargestP = 0,
                    .AxisMaxI = 10,
                    .AxisMaxU = 50,
                    .AxisMaxP = 20},
                   "STC");
    }
    // Without a curve table the record reads the same.
    CheckPv({kVersion3Record, 3, 5, Verdict::Passed, 2, 1, 0, false, values, texts});
    // Layout version 4 reads with the version 3 layout, and the extra field again sets the flag.
    CheckPv({kVersion3Record + "y;", 4, 5, Verdict::Passed, 2, 1, 0, true, values, texts});
}

// Up to layout version 2 the count follows the module block directly (field 37), and nothing follows the
// six blocks.
TEST_F(PvRecords, CurveUpToLayoutVersion2) {
    // Three points, column after column: measured U, measured I, STC U, STC I, measured P, STC P.
    const std::string record = kCurveLeading +
                               "3;"
                               "0.0;30.2;36.9;"
                               "8.02;7.60;0.00;"
                               "0.0;31.6;38.4;"
                               "9.71;9.20;0.00;"
                               "0;229.5;0;"
                               "0;290.7;0;";
    // Versions 1 and 2 carry no CorrectT, warning or cell temperature fields, so these stay empty
    // but keep their units.
    const std::vector<ExpectedValue> values = Join(kCurveLeadingValues, {
                                                                            VALUE(Solar.CorrectT, "", ""),
                                                                            VALUE(Solar.WarnIrr, "", "%"),
                                                                            VALUE(Solar.Tcell_5, "", kDegree),
                                                                        });
    for (const int version : {1, 2}) {
        for (const bool extraField : {false, true}) {
            TGraphData_Solar curve;
            // "41.0;" looks like a cell temperature, but these versions have no field for it, so
            // it sets the unknown flag.
            CheckPv({record + (extraField ? "41.0;" : ""), version, 5, Verdict::Passed, 2, 1, 0, extraField,
                     values, kModuleTexts},
                    &curve);
            // The third point's STC current keeps "0.00" exactly as sent.
            CheckPoints(curve, {{"0.0", "8.02", "0.0", "9.71", "0", "0"},
                                {"30.2", "7.60", "31.6", "9.20", "229.5", "290.7"},
                                {"36.9", "0.00", "38.4", "0.00", "0", "0"}});
            // The largest measured power, 229.5 W, rounds up to the 500 W step, and the STC side's
            // 290.7 W lands on the same step.
            CheckScale(curve.Measured,
                       {.LargestI = 8.02,
                        .LargestU = 36.9,
                        .LargestP = 229.5,
                        .AxisMaxI = 10,
                        .AxisMaxU = 50,
                        .AxisMaxP = 500},
                       "measured");
            CheckScale(curve.Stc,
                       {.LargestI = 9.71,
                        .LargestU = 38.4,
                        .LargestP = 290.7,
                        .AxisMaxI = 10,
                        .AxisMaxU = 50,
                        .AxisMaxP = 500},
                       "STC");
        }
    }
}

// A version 3 record whose six blocks hold `blocks` (one list per column, all of the same length).
std::string CurveRecord(const std::vector<std::vector<std::string>>& blocks) {
    // The count written is the length of the first block, so every block should have that length,
    // and blocks must not be empty since front() is read. CorrectT 0 and the two warnings come
    // before the count; the three cell temperatures and the hidden text come after the blocks.
    std::string record = kCurveLeading + "0;5;3;" + std::to_string(blocks.front().size()) + ";";
    for (const auto& block : blocks) {
        for (const std::string& value : block)
            record += value + ";";
    }
    return record + "40.2;40.6;41.0;x;";
}

TEST_F(PvRecords, CurveAxisMaximaFromTheLargestValues) {
    using Pick = double SolarCurveScale::*;
    // column indexes the six blocks in the order UMeasured, IMeasured, UStc, IStc, PMeasured,
    // PStc. largest and axis point at the scale members to check.
    const struct {
        int column;
        std::vector<std::string> values;
        Pick largest;
        Pick axis;
        double expectedLargest;
        double expectedAxis;
    } cases[] = {
        {0, {"600", "1200"}, &SolarCurveScale::LargestU, &SolarCurveScale::AxisMaxU, 1200, 25},  // beyond the
                                                                                                 // table
        {0, {"1000", "12"}, &SolarCurveScale::LargestU, &SolarCurveScale::AxisMaxU, 1000, 1000},
        {0, {"abc", "30,5"}, &SolarCurveScale::LargestU, &SolarCurveScale::AxisMaxU, 30.5, 50},
        {0, {"-5", "-"}, &SolarCurveScale::LargestU, &SolarCurveScale::AxisMaxU, 0, 25},
        {1, {"1", "5"}, &SolarCurveScale::LargestI, &SolarCurveScale::AxisMaxI, 5, 5},
        {1, {"5.1", "0"}, &SolarCurveScale::LargestI, &SolarCurveScale::AxisMaxI, 5.1, 10},
        {3, {"0.4", "0.2"}, &SolarCurveScale::LargestI, &SolarCurveScale::AxisMaxI, 0.4, 1},
        {4, {"100000", "5"}, &SolarCurveScale::LargestP, &SolarCurveScale::AxisMaxP, 100000, 100000},
        {5, {"100001", "5"}, &SolarCurveScale::LargestP, &SolarCurveScale::AxisMaxP, 100001, 20},
        {2, {"700", "650"}, &SolarCurveScale::LargestU, &SolarCurveScale::AxisMaxU, 700, 700},
    };
    // Worked cases: 1200 V is past the largest voltage step, so the axis falls back to the first,
    // 25. "abc" is skipped and "30,5" reads as 30.5, giving 50. "-5" and "-" leave the largest at
    // 0. 5.1 A moves up to the 10 A step, and 100001 W is past the power table, giving 20.
    for (const auto& c : cases) {
        // The other five columns hold "1", so every point has all six values and the other
        // quantities keep a fixed largest value.
        std::vector<std::vector<std::string>> blocks(6, std::vector<std::string>(c.values.size(), "1"));
        blocks[static_cast<std::size_t>(c.column)] = c.values;
        const std::string record = CurveRecord(blocks);
        TGraphData_Solar curve;
        TResultsData data;
        EXPECT_FALSE(DecodeRecord(record, 3, "", data, &curve).UnknownFunction) << record;
        // Columns 2, 3 and 5 are the STC ones, matching the CurveColumn order used by
        // StoreCurveValue.
        const bool stc = c.column == 2 || c.column == 3 || c.column == 5;
        const SolarCurveScale& scale = stc ? curve.Stc : curve.Measured;
        EXPECT_DOUBLE_EQ(scale.*c.largest, c.expectedLargest) << record;
        EXPECT_DOUBLE_EQ(scale.*c.axis, c.expectedAxis) << record;
    }
}

// A largest value equal to a step keeps that step (25 V, 25 A, 20 W). Anything above a step rounds
// up to the next one (25.01 to 50, 950 to 1000, 4999 to 5000). A value past the last step returns
// the first step (1000.5 V to 25, 26 A to 1, 150000 W to 20).
TEST(CurveAxisMaximum, StepTables) {
    const struct {
        CurveColumn column;
        double largest;
        double axis;
    } cases[] = {
        {CurveColumn::UMeasured, 0, 25},      {CurveColumn::UMeasured, 25, 25},
        {CurveColumn::UStc, 25.01, 50},       {CurveColumn::UStc, 950, 1000},
        {CurveColumn::UMeasured, 1000.5, 25}, {CurveColumn::IMeasured, 0.2, 1},
        {CurveColumn::IStc, 1.5, 5},          {CurveColumn::IStc, 25, 25},
        {CurveColumn::IMeasured, 26, 1},      {CurveColumn::PMeasured, 20, 20},
        {CurveColumn::PStc, 21, 50},          {CurveColumn::PStc, 4999, 5000},
        {CurveColumn::PMeasured, 150000, 20},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(CurveAxisMaximum(c.column, c.largest), c.axis)
            << static_cast<int>(c.column) << " " << c.largest;
    }
}

// CurveNumber returns a number when the whole trimmed text is one. A comma may stand for the
// decimal point, and one leading sign and an exponent are allowed. Anything left over, a unit
// prefix, a blank, an overflow to infinity, "inf" or "nan" gives nullopt.
TEST(CurveNumber, NumbersAndOtherTexts) {
    const struct {
        const char* text;
        std::optional<double> number;
    } cases[] = {
        {"12.5", 12.5},
        {"12,5", 12.5},
        {" 7 ", 7.0},
        {"+3", 3.0},
        {"-2", -2.0},
        {"1e3", 1000.0},
        {"2E+10", 2e10},
        {"1+2", std::nullopt},
        {"++1", std::nullopt},
        {"1e999", std::nullopt},
        {"abc", std::nullopt},
        {"1.2k", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1.2.3", std::nullopt},
        {">5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurveNumber(c.text), c.number) << c.text;
}

// Three or four repeats of "#S272" become "0", while two are kept as sent. A k on the measured
// power moves into the unit as kW, but the same suffix on a voltage, or an m on a current, stays
// in the value.
TEST(StoreCurveValue, BlanksPrefixesAndPointCreation) {
    const struct {
        CurveColumn column;
        const char* text;
        const char* value;
        const char* unit;
    } cases[] = {
        {CurveColumn::UMeasured, "#S272#S272#S272#S272", "0", "V"},
        {CurveColumn::IStc, "#S272#S272#S272", "0", "A"},
        {CurveColumn::UStc, "#S272#S272", "#S272#S272", "V"},
        {CurveColumn::PMeasured, "2.5k", "2.5", "kW"},
        {CurveColumn::PStc, "#S272#S272", "#S272#S272", "W"},
        {CurveColumn::PStc, "#S272#S272#S272#S272", "0", "W"},
        {CurveColumn::UMeasured, "2.5k", "2.5k", "V"},
        {CurveColumn::IMeasured, "350m", "350m", "A"},
    };
    for (const auto& c : cases) {
        TGraphData_Solar curve;
        // Point 0 is first created by a measured voltage, so the column under test has a point to
        // write into.
        StoreCurveValue(curve, CurveColumn::UMeasured, 0, "1");
        StoreCurveValue(curve, c.column, 0, c.text);
        ASSERT_EQ(curve.Points.size(), 1u);
        const TGraph_Piont& point = curve.Points[0];
        // This array is indexed by the CurveColumn value, so it must follow the enum's order.
        const TResultValue* values[] = {&point.UMeasured, &point.IMeasured, &point.UStc,
                                        &point.IStc,      &point.PMeasured, &point.PStc};
        EXPECT_EQ(values[static_cast<int>(c.column)]->Value, c.value) << c.text;
        EXPECT_EQ(values[static_cast<int>(c.column)]->Unit, c.unit) << c.text;
    }
    // Only a measured voltage for the next point creates it.
    TGraphData_Solar curve;
    // Neither write adds a point: the current is not a measured voltage, and index 1 is not the
    // next free index of an empty table.
    StoreCurveValue(curve, CurveColumn::IMeasured, 0, "1");
    StoreCurveValue(curve, CurveColumn::UMeasured, 1, "1");
    EXPECT_TRUE(curve.Points.empty());
    // Index 0 and then index 1 are each the next free index, so both writes append.
    StoreCurveValue(curve, CurveColumn::UMeasured, 0, "1");
    StoreCurveValue(curve, CurveColumn::UMeasured, 1, "2");
    EXPECT_EQ(curve.Points.size(), 2u);
}

// The count empties the table; the points are only those the record carries, so a huge count in a short
// record allocates nothing large, and the fields after the few values still count as curve values.
TEST_F(PvRecords, CurveCountBoundedByTheRecord) {
    // points is the expected table size, tcell5 the first cell temperature the decoder should find
    // after the curve, and count the value CurvePoints must hold.
    const struct {
        std::string record;
        int version;
        std::size_t points;
        bool unknown;
        const char* tcell5;
        int32_t count;  // the point count the record gives
    } cases[] = {
        {kCurveLeading + "0;5;3;4000000;1;2;3;", 3, 3, false, "", 4000000},
        {kCurveLeading + "0;5;3;999999999;1;2;", 3, 2, false, "", 999999999},
        {kCurveLeading + "4000000;1;2;", 2, 2, false, "", 4000000},
        {kCurveLeading + "0;5;3;0;40.2;40.6;41.0;x;", 3, 0, false, "40.2", 0},
        {kCurveLeading + "0;5;3;0;40.2;40.6;41.0;x;y;", 3, 0, true, "40.2", 0},
        {kCurveLeading + "0;5;3;abc;40.2;", 3, 0, false, "40.2", 0},  // not a number: no points
        {kCurveLeading + "-2;1;", 2, 0, true, "", 0},
        {kCurveLeading + "0;", 1, 0, false, "", 0},
    };
    // With a count of 4000000 and three values left, those values become three points and the cell
    // temperatures stay empty, while CurvePoints still keeps 4000000. "abc" gives no points and a
    // count of 0, and the next field is still read as Tcell_5. "-2" gives no points and leaves "1"
    // as an unknown field.
    for (const auto& c : cases) {
        TGraphData_Solar curve;
        // The table and both scales start dirty: 5 old points, AxisMaxU 300 and LargestP 7. The
        // checks below show the U-I record clears them.
        curve.Points.resize(5);
        curve.Measured.AxisMaxU = 300;
        curve.Stc.LargestP = 7;
        TResultsData data;
        const DecodeResult result = DecodeRecord(c.record, c.version, "", data, &curve);
        EXPECT_EQ(result.UnknownFunction, c.unknown) << c.record;
        EXPECT_EQ(curve.Points.size(), c.points) << c.record;
        EXPECT_EQ(curve.Measured.AxisMaxU, 0) << c.record;
        EXPECT_EQ(curve.Stc.LargestP, 0) << c.record;
        EXPECT_EQ(data.Solar.Tcell_5.Value, c.tcell5) << c.record;
        EXPECT_EQ(data.Solar.CurvePoints, c.count) << c.record;
        // Values fill the measured voltage column first, so point i holds i + 1 from the record's
        // "1;2;3;".
        for (std::size_t i = 0; i < curve.Points.size(); ++i)
            EXPECT_EQ(curve.Points[i].UMeasured.Value, std::to_string(i + 1)) << c.record;
    }
}

// The point count is kept in the decoded values of the U-I record; the next record starts without one and
// reads its curve by its own count.
TEST_F(PvRecords, CurvePointCountBelongsToItsRecord) {
    // One data block and one curve table are reused across the records, so anything that carries
    // over from one record to the next shows up.
    TResultsData data;
    TGraphData_Solar curve;
    // The version 2 count of 2 is followed by twelve values, exactly six blocks of two.
    EXPECT_FALSE(
        DecodeRecord(kCurveLeading + "2;1;2;3;4;5;6;7;8;9;10;11;12;", 2, "", data, &curve).UnknownFunction);
    EXPECT_EQ(data.Solar.CurvePoints, 2);
    EXPECT_EQ(curve.Points.size(), 2u);

    // A subfunction 4 record decoded into the same TResultsData resets CurvePoints to 0.
    EXPECT_FALSE(DecodeRecord("F;66;4;0;1;2;905;24.8;", 1, "", data, &curve).UnknownFunction);
    EXPECT_EQ(data.Solar.CurvePoints, 0);
    EXPECT_EQ(curve.Points.size(), 2u);  // only a U-I record touches the curve table

    // A count of 1 takes six values, one per block, so the single point's PStc is the sixth value,
    // "6".
    EXPECT_FALSE(DecodeRecord(kCurveLeading + "1;1;2;3;4;5;6;", 2, "", data, &curve).UnknownFunction);
    EXPECT_EQ(data.Solar.CurvePoints, 1);
    ASSERT_EQ(curve.Points.size(), 1u);
    EXPECT_EQ(curve.Points[0].PStc.Value, "6");
    // A seventh value has no block left and sets the unknown flag.
    EXPECT_TRUE(DecodeRecord(kCurveLeading + "1;1;2;3;4;5;6;7;", 2, "", data, &curve).UnknownFunction);
}

}  // namespace
}  // namespace veltro
