// Records of the earth and step-voltage testers and the micro-ohmmeter (71, 72, 73, 80, 81), the
// high-voltage insulation testers (201 to 207) and the machine tester (301 to 305), worked out field by
// field from their layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/results/result_decoder.h"

namespace veltro {
namespace {

using PickValue = const TResultValue& (*)(const TResultsData&);
using PickText = const std::string& (*)(const TResultsData&);
using PickSettings = const FamilySettings& (*)(const TResultsData&);

// Expands to two initializers: the member path as a string for failure messages, and a captureless
// lambda returning that member, which converts to PickValue. So QUANTITY(ContVolt.Iflt) fills Name
// with "ContVolt.Iflt" and Pick with a reader of d.ContVolt.Iflt; a path that does not name a
// TResultValue fails to compile.
#define QUANTITY(path) #path, [](const TResultsData& d) -> const TResultValue& { return d.path; }
// The same two-initializer form for std::string members such as the Time and Date texts, filling
// Name and Pick of ExpectedText.
#define TEXT(path) #path, [](const TResultsData& d) -> const std::string& { return d.path; }
// Yields only the reader, converted to PickSettings; it chooses which family's settings a case
// checks, since each record code fills a different member of TResultsData.
#define FAMILY(member) [](const TResultsData& d) -> const FamilySettings& { return d.member; }

// Unit expected for resistances given without a prefix letter; when the decoder moves a prefix out
// of the value, the letter stands in front of it, as in "k#S258".
constexpr const char* kOhmUnit = "#S258";

// One quantity to check: Value and Unit are compared separately with the decoded TResultValue, and
// Name only labels failures. Expecting "" for both asserts that the field stayed empty.
struct ExpectedValue {
    const char* Name;
    PickValue Pick;
    const char* Value;
    const char* Unit;
};

// One text field to check, compared whole; it has no unit part.
struct ExpectedText {
    const char* Name;
    PickText Pick;
    const char* Text;
};

// A record line and what decoding it must give: the family it fills, the stored SubFunction, the
// Status, and whether UnknownFunction is set. Empty Values and Texts check the settings alone, and
// Texts defaults to empty so most cases can leave it out.
struct RecordCase {
    const char* Record;
    PickSettings Family;
    int SubFunction;
    Verdict Status;
    bool Unknown;
    std::vector<ExpectedValue> Values;
    std::vector<ExpectedText> Texts = {};
};

// Decodes into a fresh TResultsData for each case, so no field left by an earlier record can
// satisfy a later expectation; only the listed quantities and texts are compared, anything else
// goes unchecked.
void CheckRecord(const RecordCase& c) {
    // Tags every failure with the record text, since one test body runs many records through here.
    SCOPED_TRACE(c.Record);
    TResultsData data;
    const DecodeResult result = DecodeRecord(c.Record, 1, "", data);
    // Every record in this file starts with "F;" and must count as a record, including those with
    // unknown codes or extra fields.
    EXPECT_TRUE(result.IsRecord);
    EXPECT_EQ(result.UnknownFunction, c.Unknown);
    const FamilySettings& settings = c.Family(data);
    EXPECT_EQ(settings.SubFunction, c.SubFunction);
    EXPECT_EQ(VerdictWord(settings.Status), VerdictWord(c.Status));
    // SupplySystem and Setting must stay 0 for every code here; no case expects any of these
    // records to set them.
    EXPECT_EQ(settings.SupplySystem, 0);
    EXPECT_EQ(settings.Setting, 0);
    for (const ExpectedValue& expected : c.Values) {
        const TResultValue& quantity = expected.Pick(data);
        EXPECT_EQ(quantity.Value, expected.Value) << expected.Name;
        EXPECT_EQ(quantity.Unit, expected.Unit) << expected.Name;
    }
    for (const ExpectedText& expected : c.Texts)
        EXPECT_EQ(expected.Pick(data), expected.Text) << expected.Name;
}

// Layout as the cases use it: field 1 is "F", field 2 the code, field 3 the sub-function where the
// code has one, field 4 the status, then the code's own fields. Codes 71, 72 and 81 keep
// SubFunction at 0 whatever field 3 holds, while 73 and 80 store it, so "F;73;3;..." gives 3.
TEST(EarthAndMicroOhmRecords, DecodeFieldByField) {
    // Shared by both 71 cases: the second differs only by a trailing field, which sets
    // UnknownFunction yet leaves all values decoded. "---" in the Rinp field becomes "-" with the
    // ohm unit.
    const std::vector<ExpectedValue> contactVoltage = {
        {QUANTITY(ContVolt.Iflt), "30.0", "A"}, {QUANTITY(ContVolt.Iset), "1.00", "A"},
        {QUANTITY(ContVolt.Igen), "0.98", "A"}, {QUANTITY(ContVolt.Rinp), "-", kOhmUnit},
        {QUANTITY(ContVolt.Ulim), "50.0", "V"}, {QUANTITY(ContVolt.U), "12.3", "V"},
        {QUANTITY(ContVolt.Um), "45.6", "V"},
    };
    // Worked case, 73 method 4, "F;73;4;2;0;---;12.7;850;1.10k;": status 2 gives Failed, "---"
    // gives Limit "-", 12.7 goes to R and 850 to Rc with the plain unit, and "1.10k" splits into
    // "1.10" and "k#S258". Splitting depends on the field: ResMicro.Rx keeps "1.234m" whole and
    // StepVolt.Rinp keeps "1.5k". Fields a method does not own stay empty.
    const RecordCase cases[] = {
        // 71: field 3 and field 5 are not read; Rinp marked not measured.
        {"F;71;1;0;1;30.0;1.00;0.98;---;50.0;12.3;45.6;", FAMILY(ContVolt), 0, Verdict::Passed, false,
         contactVoltage},
        // A field after Um.
        {"F;71;1;0;1;30.0;1.00;0.98;---;50.0;12.3;45.6;0;", FAMILY(ContVolt), 0, Verdict::Passed, true,
         contactVoltage},
        // 72 fills its own record; Rinp has no name, so its prefix stays in the value.
        {"F;72;0;2;0;500;20.0;19.5;1.5k;25.0;8.2;31.7;",
         FAMILY(StepVolt),
         0,
         Verdict::Failed,
         false,
         {{QUANTITY(StepVolt.Iflt), "500", "A"},
          {QUANTITY(StepVolt.Iset), "20.0", "A"},
          {QUANTITY(StepVolt.Igen), "19.5", "A"},
          {QUANTITY(StepVolt.Rinp), "1.5k", kOhmUnit},
          {QUANTITY(StepVolt.Ulim), "25.0", "V"},
          {QUANTITY(StepVolt.U), "8.2", "V"},
          {QUANTITY(StepVolt.Um), "31.7", "V"},
          {QUANTITY(ContVolt.U), "", ""}}},
        // 73 method 3: distance, ρ ("ro"), Rc and Rp with prefixes.
        {"F;73;3;0;9;10.0;125k;1.20k;3.40k;",
         FAMILY(Earth),
         3,
         Verdict::Passed,
         false,
         {{QUANTITY(Earth.Distance), "10.0", ""},
          {QUANTITY(Earth.Rho), "125", "k#S258m"},
          {QUANTITY(Earth.Rc), "1.20", "k#S258"},
          {QUANTITY(Earth.Rp), "3.40", "k#S258"},
          {QUANTITY(Earth.Limit), "", kOhmUnit},
          {QUANTITY(Earth.R), "", kOhmUnit},
          {QUANTITY(Earth.Re), "", ""}}},
        // 73 method 4: limit (here not set) and R.
        {"F;73;4;2;0;---;12.7;850;1.10k;",
         FAMILY(Earth),
         4,
         Verdict::Failed,
         false,
         {{QUANTITY(Earth.Limit), "-", kOhmUnit},
          {QUANTITY(Earth.R), "12.7", kOhmUnit},
          {QUANTITY(Earth.Rc), "850", kOhmUnit},
          {QUANTITY(Earth.Rp), "1.10", "k#S258"},
          {QUANTITY(Earth.Distance), "", ""},
          {QUANTITY(Earth.Rho), "", "#S258m"}}},
        // 73 method 1: fields 6 and 7 belong to methods 3 and 4 only.
        {"F;73;1;1;0;20.0;15.2;1.2k;2.5k;",
         FAMILY(Earth),
         1,
         Verdict::NotEvaluated,
         false,
         {{QUANTITY(Earth.Limit), "", kOhmUnit},
          {QUANTITY(Earth.R), "", kOhmUnit},
          {QUANTITY(Earth.Distance), "", ""},
          {QUANTITY(Earth.Rc), "1.2", "k#S258"},
          {QUANTITY(Earth.Rp), "2.5", "k#S258"}}},
        {"F;73;3;0;0;10.0;125k;1.20k;3.40k;0;", FAMILY(Earth), 3, Verdict::Passed, true, {}},
        {"F;73;5;0;", FAMILY(Earth), 0, Verdict::Passed, true, {}},
        // 80 measurement mode, HIGH: fields 5, 12 and 13 are not read.
        {"F;80;0;4;9;1.234m;12.3m;10.0;20mOhm;10.0;5;7;8;1.240m;1.228m;23.5;20.0;1;",
         FAMILY(ResMicro),
         0,
         Verdict::High,
         false,
         {{QUANTITY(ResMicro.Rx), "1.234m", kOhmUnit},
          {QUANTITY(ResMicro.Ux), "12.3m", "V"},
          {QUANTITY(ResMicro.Ix), "10.0", "A"},
          {QUANTITY(ResMicro.Range), "20mOhm", ""},
          {QUANTITY(ResMicro.Limit), "10.0", "A"},
          {QUANTITY(ResMicro.Duration), "5", "s"},
          {QUANTITY(ResMicro.RPlus), "1.240m", kOhmUnit},
          {QUANTITY(ResMicro.RMinus), "1.228m", kOhmUnit},
          {QUANTITY(ResMicro.Amb), "23.5", "\u00B0C"},
          {QUANTITY(ResMicro.Ref), "20.0", "\u00B0C"}},
         {{TEXT(ResMicro.Mode), "1"}}},
        {"F;80;0;0;9;1.234m;12.3m;10.0;20mOhm;10.0;5;7;8;1.240m;1.228m;23.5;20.0;1;0;",
         FAMILY(ResMicro),
         0,
         Verdict::Passed,
         true,
         {}},
        // 80 continuous mode, LOW: the short layout.
        {"F;80;2;5;0.512m;0.515m;0.509m;10.0;1.0;",
         FAMILY(ResMicro),
         2,
         Verdict::Low,
         false,
         {{QUANTITY(ResMicro.Rx), "0.512m", kOhmUnit},
          {QUANTITY(ResMicro.RPlus), "0.515m", kOhmUnit},
          {QUANTITY(ResMicro.RMinus), "0.509m", kOhmUnit},
          {QUANTITY(ResMicro.Ix), "10.0", "A"},
          {QUANTITY(ResMicro.Limit), "1.0", "A"},
          {QUANTITY(ResMicro.Ux), "", "V"},
          {QUANTITY(ResMicro.Duration), "", "s"},
          {QUANTITY(ResMicro.Amb), "", "\u00B0C"}},
         {{TEXT(ResMicro.Mode), ""}}},
        {"F;80;2;5;0.512m;0.515m;0.509m;10.0;1.0;23.5;", FAMILY(ResMicro), 2, Verdict::Low, true, {}},
        {"F;80;6;0;", FAMILY(ResMicro), 0, Verdict::Passed, true, {}},
        // 81: field 3 not read.
        {"F;81;2;4;231.5;50.02;",
         FAMILY(VoltMicro),
         0,
         Verdict::High,
         false,
         {{QUANTITY(VoltMicro.U), "231.5", "V"}, {QUANTITY(VoltMicro.f), "50.02", "Hz"}}},
        {"F;81;0;5;231.5;50.02;", FAMILY(VoltMicro), 0, Verdict::Low, false, {}},
        {"F;81;0;0;231.5;50.02;0;", FAMILY(VoltMicro), 0, Verdict::Passed, true, {}},
    };
    // Sub-functions a code does not know, 5 for 73 and 6 for 80, set UnknownFunction and leave
    // SubFunction at 0; a record one field longer than its layout is flagged as well.
    for (const RecordCase& c : cases)
        CheckRecord(c);
}

// Statuses 4 and 5 give High and Low only for 80 and 81; for 71, 72 and 73 the same numbers yield
// Verdict::None and flag the record unknown, as 81 with status 6 does. 80 with status 3 gives
// Failed2.
TEST(EarthAndMicroOhmRecords, HighAndLowBelongToMicroOhmCodesOnly) {
    const struct {
        const char* record;
        PickSettings family;
        Verdict status;
        bool unknown;
    } cases[] = {
        {"F;80;1;4;", FAMILY(ResMicro), Verdict::High, false},
        {"F;80;1;5;", FAMILY(ResMicro), Verdict::Low, false},
        {"F;81;0;4;", FAMILY(VoltMicro), Verdict::High, false},
        {"F;81;0;5;", FAMILY(VoltMicro), Verdict::Low, false},
        {"F;80;1;3;", FAMILY(ResMicro), Verdict::Failed2, false},
        {"F;81;0;6;", FAMILY(VoltMicro), Verdict::None, true},
        {"F;71;0;4;", FAMILY(ContVolt), Verdict::None, true},
        {"F;72;0;5;", FAMILY(StepVolt), Verdict::None, true},
        {"F;73;0;5;", FAMILY(Earth), Verdict::None, true},
    };
    for (const auto& c : cases) {
        TResultsData data;
        // Each record stops after the status field; apart from an unknown status, these short
        // records are not flagged.
        const DecodeResult result = DecodeRecord(c.record, 1, "", data);
        EXPECT_EQ(VerdictWord(c.family(data).Status), VerdictWord(c.status)) << c.record;
        EXPECT_EQ(result.UnknownFunction, c.unknown) << c.record;
    }
}

// The quantities of a diagnostic test record, the same for the plain and the graph variant.
const std::vector<ExpectedValue> kDiagnosticValues = {
    {QUANTITY(DiagnTo.R), "25.3G", kOhmUnit},   {QUANTITY(DiagnTo.U), "5000", "V"},
    {QUANTITY(DiagnTo.I), "198n", "A"},         {QUANTITY(DiagnTo.C), "120n", "F"},
    {QUANTITY(DiagnTo.Rt1), "20.1G", kOhmUnit}, {QUANTITY(DiagnTo.Rt2), "23.4G", kOhmUnit},
    {QUANTITY(DiagnTo.Rt3), "25.3G", kOhmUnit}, {QUANTITY(DiagnTo.DAR), "1.16", ""},
    {QUANTITY(DiagnTo.PI), "1.08", ""},         {QUANTITY(DiagnTo.DD), "0.02", ""},
    {QUANTITY(DiagnTo.Un), "5000", "V"},        {QUANTITY(DiagnTo.tm), "10:00min", ""},
    {QUANTITY(DiagnTo.t1), "30", "s"},          {QUANTITY(DiagnTo.t2), "60", "s"},
    {QUANTITY(DiagnTo.t3), "600", "s"},         {QUANTITY(DiagnTo.AVG), "24.0G", ""},
};
// Shared by the three 204 cases. Their t1 to t3 fields carry no prefix letter, so the plain and
// graph variants decode alike here; the difference shows only in the diagnostic-times test below.
const std::vector<ExpectedText> kDiagnosticTexts = {{TEXT(DiagnTo.Time), "14:02"},
                                                    {TEXT(DiagnTo.Date), "06.03.2024"}};

// Status mappings differ by code: for 202 status 1 is NotEvaluated and 3 is Failed2, while 204
// maps 2 to Failed, 206 maps 3 to Failed2 and 207 maps 1 to Passed. Values keep any letter they
// carry ("230V" with unit "V", "12.5G" with the ohm unit), durations such as "1:00min" have no
// unit, and a trailing field on 204 still leaves its values decoded.
TEST(HighVoltageRecords, DecodeFieldByField) {
    const RecordCase cases[] = {
        {"F;201;0;0;230V;50.0;12:30;05.03.2024;",
         FAMILY(VoltTo),
         0,
         Verdict::Passed,
         false,
         {{QUANTITY(VoltTo.U), "230V", "V"}, {QUANTITY(VoltTo.f), "50.0", "Hz"}},
         {{TEXT(VoltTo.Time), "12:30"}, {TEXT(VoltTo.Date), "05.03.2024"}}},
        {"F;201;0;0;230V;50.0;12:30;05.03.2024;x;", FAMILY(VoltTo), 0, Verdict::Passed, true, {}},
        // 202, graph variant 2, not evaluated (mapping A).
        {"F;202;2;1;12.5G;1000;1.2n;85.0n;15.0G;10.2G;1000;1:00min;10:15;05.03.2024;12.1G;500M;",
         FAMILY(IsoTo),
         2,
         Verdict::NotEvaluated,
         false,
         {{QUANTITY(IsoTo.R), "12.5G", kOhmUnit},
          {QUANTITY(IsoTo.U), "1000", "V"},
          {QUANTITY(IsoTo.I), "1.2n", "A"},
          {QUANTITY(IsoTo.C), "85.0n", "F"},
          {QUANTITY(IsoTo.Rmax), "15.0G", kOhmUnit},
          {QUANTITY(IsoTo.Rmin), "10.2G", kOhmUnit},
          {QUANTITY(IsoTo.Un), "1000", "V"},
          {QUANTITY(IsoTo.tm), "1:00min", ""},
          {QUANTITY(IsoTo.AVG), "12.1G", ""},
          {QUANTITY(IsoTo.Lim), "500M", kOhmUnit}},
         {{TEXT(IsoTo.Time), "10:15"}, {TEXT(IsoTo.Date), "05.03.2024"}}},
        {"F;202;0;3;12.5G;1000;1.2n;85.0n;15.0G;10.2G;1000;1:00min;10:15;05.03.2024;12.1G;500M;0;",
         FAMILY(IsoTo),
         0,
         Verdict::Failed2,
         true,
         {}},
        // 204 plain and graph variant 1 with status 2 (mapping B: failed) decode alike.
        {"F;204;0;2;25.3G;5000;198n;120n;20.1G;23.4G;25.3G;1.16;1.08;0.02;5000;10:00min;30;60;600;14:02;"
         "06.03.2024;24.0G;",
         FAMILY(DiagnTo), 0, Verdict::Failed, false, kDiagnosticValues, kDiagnosticTexts},
        {"F;204;1;2;25.3G;5000;198n;120n;20.1G;23.4G;25.3G;1.16;1.08;0.02;5000;10:00min;30;60;600;14:02;"
         "06.03.2024;24.0G;",
         FAMILY(DiagnTo), 1, Verdict::Failed, false, kDiagnosticValues, kDiagnosticTexts},
        {"F;204;1;2;25.3G;5000;198n;120n;20.1G;23.4G;25.3G;1.16;1.08;0.02;5000;10:00min;30;60;600;14:02;"
         "06.03.2024;24.0G;x;",
         FAMILY(DiagnTo), 1, Verdict::Failed, true, kDiagnosticValues, kDiagnosticTexts},
        // 206, status 3 (mapping B: failed, second kind).
        {"F;206;0;3;5.2G;2500;480n;95.0n;4.8G;5.0G;5.1G;5.2G;5.3G;500;1000;1500;2000;2500;2500;5:00min;30s;"
         "45s;"
         "60s;75s;90s;09:41;07.03.2024;5.1G;",
         FAMILY(StepVTo),
         0,
         Verdict::Failed2,
         false,
         {{QUANTITY(StepVTo.R), "5.2G", kOhmUnit},
          {QUANTITY(StepVTo.U), "2500", "V"},
          {QUANTITY(StepVTo.I), "480n", "A"},
          {QUANTITY(StepVTo.C), "95.0n", "F"},
          {QUANTITY(StepVTo.StepR[0]), "4.8G", kOhmUnit},
          {QUANTITY(StepVTo.StepR[1]), "5.0G", kOhmUnit},
          {QUANTITY(StepVTo.StepR[2]), "5.1G", kOhmUnit},
          {QUANTITY(StepVTo.StepR[3]), "5.2G", kOhmUnit},
          {QUANTITY(StepVTo.StepR[4]), "5.3G", kOhmUnit},
          {QUANTITY(StepVTo.StepU[0]), "500", "V"},
          {QUANTITY(StepVTo.StepU[1]), "1000", "V"},
          {QUANTITY(StepVTo.StepU[2]), "1500", "V"},
          {QUANTITY(StepVTo.StepU[3]), "2000", "V"},
          {QUANTITY(StepVTo.StepU[4]), "2500", "V"},
          {QUANTITY(StepVTo.Un), "2500", "V"},
          {QUANTITY(StepVTo.tm), "5:00min", ""},
          {QUANTITY(StepVTo.StepTime[0]), "30s", ""},
          {QUANTITY(StepVTo.StepTime[1]), "45s", ""},
          {QUANTITY(StepVTo.StepTime[2]), "60s", ""},
          {QUANTITY(StepVTo.StepTime[3]), "75s", ""},
          {QUANTITY(StepVTo.StepTime[4]), "90s", ""},
          {QUANTITY(StepVTo.AVG), "5.1G", ""}},
         {{TEXT(StepVTo.Time), "09:41"}, {TEXT(StepVTo.Date), "07.03.2024"}}},
        // 207, status 1 (mapping B: passed).
        {"F;207;0;1;5000;1.5m;500;5000;3.0m;20;60;80;11:20;08.03.2024;5;",
         FAMILY(WithstTo),
         0,
         Verdict::Passed,
         false,
         {{QUANTITY(WithstTo.U), "5000", "V"},
          {QUANTITY(WithstTo.I), "1.5m", "A"},
          {QUANTITY(WithstTo.Ustart), "500", "V"},
          {QUANTITY(WithstTo.Uend), "5000", "V"},
          {QUANTITY(WithstTo.Itrigg), "3.0m", "A"},
          {QUANTITY(WithstTo.Tramp), "20", ""},
          {QUANTITY(WithstTo.Tend), "60", ""},
          {QUANTITY(WithstTo.tm), "80", ""},
          {QUANTITY(WithstTo.Tstart), "5", ""}},
         {{TEXT(WithstTo.Time), "11:20"}, {TEXT(WithstTo.Date), "08.03.2024"}}},
        {"F;207;0;1;5000;1.5m;500;5000;3.0m;20;60;80;11:20;08.03.2024;5;0;",
         FAMILY(WithstTo),
         0,
         Verdict::Passed,
         true,
         {}},
    };
    for (const RecordCase& c : cases)
        CheckRecord(c);
}

// The times t1 to t3 of code 204 are split into number and prefix only in the plain variant; a
// sub-function other than 1 and 2 counts as plain.
TEST(HighVoltageRecords, DiagnosticTimesNamedOnlyWhenPlain) {
    // Each case gives the sub-function field as text, the SubFunction expected to be stored, and
    // how t1 "0.5k" must come out.
    const struct {
        const char* subFunction;
        int stored;
        const char* value;
        const char* unit;
    } cases[] = {
        {"0", 0, "0.5", "ks"}, {"7", 0, "0.5", "ks"}, {"x", 0, "0.5", "ks"},
        {"1", 1, "0.5k", "s"}, {"2", 2, "0.5k", "s"},
    };
    // Worked: with "0" the record is F;204;0;1; with twelve empty fields, then "0.5k", so t1
    // becomes "0.5" with unit "ks"; with "1" it stays "0.5k" with unit "s". "7" and "x" are stored
    // as 0 and not flagged unknown, unlike the unknown sub-functions of 73 and 80.
    for (const auto& c : cases) {
        // Fields 5 to 16 empty, t1 in field 17.
        const std::string record =
            std::string("F;204;") + c.subFunction + ";1;" + std::string(12, ';') + "0.5k;";
        TResultsData data;
        const DecodeResult result = DecodeRecord(record, 1, "", data);
        EXPECT_FALSE(result.UnknownFunction) << record;
        EXPECT_EQ(data.DiagnTo.SubFunction, c.stored) << record;
        EXPECT_EQ(data.DiagnTo.t1.Value, c.value) << record;
        EXPECT_EQ(data.DiagnTo.t1.Unit, c.unit) << record;
    }
}

// Status 9 gives Verdict::None without the unknown flag for 201, 202, 206 and 207, as status 0
// does for 206. Statuses outside a code's mapping, 4 for 202 and 204 and 8 for 207, give None and
// flag the record.
TEST(HighVoltageRecords, StatusByMappingAndNine) {
    const struct {
        const char* record;
        PickSettings family;
        Verdict status;
        bool unknown;
    } cases[] = {
        {"F;201;0;9;", FAMILY(VoltTo), Verdict::None, false},
        {"F;202;0;9;", FAMILY(IsoTo), Verdict::None, false},
        {"F;206;0;9;", FAMILY(StepVTo), Verdict::None, false},
        {"F;207;0;9;", FAMILY(WithstTo), Verdict::None, false},
        {"F;201;0;2;", FAMILY(VoltTo), Verdict::Failed, false},
        {"F;206;0;0;", FAMILY(StepVTo), Verdict::None, false},
        {"F;207;0;2;", FAMILY(WithstTo), Verdict::Failed, false},
        {"F;202;0;4;", FAMILY(IsoTo), Verdict::None, true},
        {"F;204;0;4;", FAMILY(DiagnTo), Verdict::None, true},
        {"F;207;0;8;", FAMILY(WithstTo), Verdict::None, true},
    };
    for (const auto& c : cases) {
        TResultsData data;
        const DecodeResult result = DecodeRecord(c.record, 1, "", data);
        EXPECT_EQ(VerdictWord(c.family(data).Status), VerdictWord(c.status)) << c.record;
        EXPECT_EQ(result.UnknownFunction, c.unknown) << c.record;
    }
}

// Machine tester records hold no sub-function or status: every case expects SubFunction 0 and
// Verdict::None, and values are taken whole, units included, with an empty Unit. Spare members
// stay empty even when their field holds text, as 302's "7.7V" and "8.8V" show. A ninth field
// flags the record unknown, yet 305 still decodes t.
TEST(MachineTesterRecords, DecodeFieldByField) {
    const RecordCase cases[] = {
        // 301: fields 4 and 8 are not read.
        {"F;301;2.50mA;99.9s;1010V;10mA;1000V (R);1.00s;",
         FAMILY(HvMt),
         0,
         Verdict::None,
         false,
         {{QUANTITY(HvMt.I), "2.50mA", ""},
          {QUANTITY(HvMt.U), "1010V", ""},
          {QUANTITY(HvMt.Imax), "10mA", ""},
          {QUANTITY(HvMt.Un), "1000V (R)", ""},
          {QUANTITY(HvMt.Spare), "", ""}}},
        {"F;302;1.25V;10.0A;230V;5.0V,0.50mm2;7.7V;8.8V;",
         FAMILY(DuMt),
         0,
         Verdict::None,
         false,
         {{QUANTITY(DuMt.dU), "1.25V", ""},
          {QUANTITY(DuMt.I), "10.0A", ""},
          {QUANTITY(DuMt.U), "230V", ""},
          {QUANTITY(DuMt.dUmax), "5.0V,0.50mm2", ""},
          {QUANTITY(DuMt.Spare1), "", ""},
          {QUANTITY(DuMt.Spare2), "", ""}}},
        {"F;303;85mOhm;10.0A;0.85V;100mOhm;7;8;",
         FAMILY(R10aMt),
         0,
         Verdict::None,
         false,
         {{QUANTITY(R10aMt.R), "85mOhm", ""},
          {QUANTITY(R10aMt.I), "10.0A", ""},
          {QUANTITY(R10aMt.U), "0.85V", ""},
          {QUANTITY(R10aMt.Rmax), "100mOhm", ""},
          {QUANTITY(R10aMt.Spare), "", ""}}},
        // 304: fields 4, 5 and 8 are not read.
        {"F;304;>999MOhm;512V;5;0.5MOhm;500V;8;",
         FAMILY(MOhmMt),
         0,
         Verdict::None,
         false,
         {{QUANTITY(MOhmMt.R), ">999MOhm", ""},
          {QUANTITY(MOhmMt.Rmin), "0.5MOhm", ""},
          {QUANTITY(MOhmMt.Un), "500V", ""},
          {QUANTITY(MOhmMt.Spare), "", ""}}},
        {"F;305;0.8s;4;5;6;Two-point;8;",
         FAMILY(DtMt),
         0,
         Verdict::None,
         false,
         {{QUANTITY(DtMt.t), "0.8s", ""},
          {QUANTITY(DtMt.System), "Two-point", ""},
          {QUANTITY(DtMt.Spare), "", ""}}},
        {"F;305;0.8s;4;5;6;Two-point;8;9;",
         FAMILY(DtMt),
         0,
         Verdict::None,
         true,
         {{QUANTITY(DtMt.t), "0.8s", ""}}},
        {"F;301;2.50mA;;1010V;10mA;1000V;;x;", FAMILY(HvMt), 0, Verdict::None, true, {}},
    };
    for (const RecordCase& c : cases)
        CheckRecord(c);
}

}  // namespace
}  // namespace veltro
