// Records of the earth and step-voltage testers and the micro-ohmmeter (71, 72, 73, 80, 81), the
// high-voltage insulation testers (201 to 207) and the machine tester (301 to 305), worked out field by
// field from their layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/results/decode/result_decoder.h"
#include "core/results/results_test_support.h"

namespace veltro {
namespace {

using testing::CheckStatus;
using testing::ExpectedText;
using testing::ExpectedValue;
using testing::PickSettings;
using testing::StatusCase;

// The unit the decoder gives to resistances; a prefix stands before it, as in "k#S258", and the ρ
// unit adds "m" after it.
constexpr const char* kOhmUnit = "#S258";

// One result record, the family it fills and what decoding must give.
struct RecordCase {
    const char* Record;
    // Picks, from the decoded data, the FamilySettings of the family that the record fills.
    PickSettings Family;
    // The stored sub-function; it is 0 when the family does not read field 3 or when the value is
    // outside its list.
    int SubFunction;
    Verdict Status;
    // Whether DecodeRecord must flag the record, as it does for a field past the layout or for a
    // status outside the family's mapping.
    bool Unknown;
    // Only the listed quantities are checked; an empty list checks none, as in the cases that test
    // only the flag.
    std::vector<ExpectedValue> Values;
    std::vector<ExpectedText> Texts = {};
};

// Decodes the record into fresh data, then checks the flag, the family settings and the listed
// values and texts.
void CheckRecord(const RecordCase& c) {
    SCOPED_TRACE(c.Record);
    TResultsData data;
    const DecodeResult result = DecodeRecord(c.Record, 1, "", data);
    EXPECT_TRUE(result.IsRecord);
    EXPECT_EQ(result.UnknownFunction, c.Unknown);
    // The settings are read after decoding, from the family the case names.
    const FamilySettings& settings = c.Family(data);
    EXPECT_EQ(settings.SubFunction, c.SubFunction);
    EXPECT_EQ(VerdictWord(settings.Status), VerdictWord(c.Status));
    // None of these families reads a supply system or a setting, so both stay 0 in every case.
    EXPECT_EQ(settings.SupplySystem, 0);
    EXPECT_EQ(settings.Setting, 0);
    testing::ExpectValues(data, c.Values);
    testing::ExpectTexts(data, c.Texts);
}

TEST(EarthAndMicroOhmRecords, DecodeFieldByField) {
    // Shared by two 71 cases: field 4 gives the status, fields 6 to 12 give Iflt, Iset, Igen,
    // Rinp, Ulim, U and Um in that order, and Rinp "---" becomes "-".
    const std::vector<ExpectedValue> contactVoltage = {
        VALUE(ContVolt.Iflt, "30.0", "A"), VALUE(ContVolt.Iset, "1.00", "A"),
        VALUE(ContVolt.Igen, "0.98", "A"), VALUE(ContVolt.Rinp, "-", kOhmUnit),
        VALUE(ContVolt.Ulim, "50.0", "V"), VALUE(ContVolt.U, "12.3", "V"),
        VALUE(ContVolt.Um, "45.6", "V"),
    };
    // Status 0 is passed, 1 not evaluated and 2 failed. In the 72 case ContVolt.U stays empty, so
    // 72 fills only StepVolt. Method 3 splits "125k" into "125" and "k#S258m". Code 80 has two
    // layouts: sub-function 0 runs to Mode in field 18, while sub-function 2 ends with Limit in
    // field 9, so a tenth field is flagged. Sub-function 5 for 73 and 6 for 80 are flagged and
    // stored as 0.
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
         {VALUE(StepVolt.Iflt, "500", "A"), VALUE(StepVolt.Iset, "20.0", "A"),
          VALUE(StepVolt.Igen, "19.5", "A"), VALUE(StepVolt.Rinp, "1.5k", kOhmUnit),
          VALUE(StepVolt.Ulim, "25.0", "V"), VALUE(StepVolt.U, "8.2", "V"), VALUE(StepVolt.Um, "31.7", "V"),
          VALUE(ContVolt.U, "", "")}},
        // 73 method 3: distance, ρ ("ro"), Rc and Rp with prefixes.
        {"F;73;3;0;9;10.0;125k;1.20k;3.40k;",
         FAMILY(Earth),
         3,
         Verdict::Passed,
         false,
         {VALUE(Earth.Distance, "10.0", ""), VALUE(Earth.Rho, "125", "k#S258m"),
          VALUE(Earth.Rc, "1.20", "k#S258"), VALUE(Earth.Rp, "3.40", "k#S258"),
          VALUE(Earth.Limit, "", kOhmUnit), VALUE(Earth.R, "", kOhmUnit), VALUE(Earth.Re, "", "")}},
        // 73 method 4: limit (here not set) and R.
        {"F;73;4;2;0;---;12.7;850;1.10k;",
         FAMILY(Earth),
         4,
         Verdict::Failed,
         false,
         {VALUE(Earth.Limit, "-", kOhmUnit), VALUE(Earth.R, "12.7", kOhmUnit),
          VALUE(Earth.Rc, "850", kOhmUnit), VALUE(Earth.Rp, "1.10", "k#S258"), VALUE(Earth.Distance, "", ""),
          VALUE(Earth.Rho, "", "#S258m")}},
        // 73 method 1: fields 6 and 7 belong to methods 3 and 4 only.
        {"F;73;1;1;0;20.0;15.2;1.2k;2.5k;",
         FAMILY(Earth),
         1,
         Verdict::NotEvaluated,
         false,
         {VALUE(Earth.Limit, "", kOhmUnit), VALUE(Earth.R, "", kOhmUnit), VALUE(Earth.Distance, "", ""),
          VALUE(Earth.Rc, "1.2", "k#S258"), VALUE(Earth.Rp, "2.5", "k#S258")}},
        {"F;73;3;0;0;10.0;125k;1.20k;3.40k;0;", FAMILY(Earth), 3, Verdict::Passed, true, {}},
        {"F;73;5;0;", FAMILY(Earth), 0, Verdict::Passed, true, {}},
        // 80 measurement mode, HIGH: fields 5, 12 and 13 are not read.
        {"F;80;0;4;9;1.234m;12.3m;10.0;20mOhm;10.0;5;7;8;1.240m;1.228m;23.5;20.0;1;",
         FAMILY(ResMicro),
         0,
         Verdict::High,
         false,
         {VALUE(ResMicro.Rx, "1.234m", kOhmUnit), VALUE(ResMicro.Ux, "12.3m", "V"),
          VALUE(ResMicro.Ix, "10.0", "A"), VALUE(ResMicro.Range, "20mOhm", ""),
          VALUE(ResMicro.Limit, "10.0", "A"), VALUE(ResMicro.Duration, "5", "s"),
          VALUE(ResMicro.RPlus, "1.240m", kOhmUnit), VALUE(ResMicro.RMinus, "1.228m", kOhmUnit),
          VALUE(ResMicro.Amb, "23.5", "\u00B0C"), VALUE(ResMicro.Ref, "20.0", "\u00B0C")},
         {TEXT(ResMicro.Mode, "1")}},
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
         {VALUE(ResMicro.Rx, "0.512m", kOhmUnit), VALUE(ResMicro.RPlus, "0.515m", kOhmUnit),
          VALUE(ResMicro.RMinus, "0.509m", kOhmUnit), VALUE(ResMicro.Ix, "10.0", "A"),
          VALUE(ResMicro.Limit, "1.0", "A"), VALUE(ResMicro.Ux, "", "V"), VALUE(ResMicro.Duration, "", "s"),
          VALUE(ResMicro.Amb, "", "\u00B0C")},
         {TEXT(ResMicro.Mode, "")}},
        {"F;80;2;5;0.512m;0.515m;0.509m;10.0;1.0;23.5;", FAMILY(ResMicro), 2, Verdict::Low, true, {}},
        {"F;80;6;0;", FAMILY(ResMicro), 0, Verdict::Passed, true, {}},
        // 81: field 3 not read.
        {"F;81;2;4;231.5;50.02;",
         FAMILY(VoltMicro),
         0,
         Verdict::High,
         false,
         {VALUE(VoltMicro.U, "231.5", "V"), VALUE(VoltMicro.f, "50.02", "Hz")}},
        {"F;81;0;5;231.5;50.02;", FAMILY(VoltMicro), 0, Verdict::Low, false, {}},
        {"F;81;0;0;231.5;50.02;0;", FAMILY(VoltMicro), 0, Verdict::Passed, true, {}},
    };
    for (const RecordCase& c : cases)
        CheckRecord(c);
}

// Statuses 4 and 5 mean High and Low only for codes 80 and 81; codes 71, 72 and 73 flag them and
// keep no verdict, and 81 flags status 6.
TEST(EarthAndMicroOhmRecords, HighAndLowBelongToMicroOhmCodesOnly) {
    const StatusCase cases[] = {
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
    for (const StatusCase& c : cases)
        CheckStatus(c);
}

// The quantities of a diagnostic test record, the same for the plain and the graph variant.
const std::vector<ExpectedValue> kDiagnosticValues = {
    VALUE(DiagnTo.R, "25.3G", kOhmUnit),   VALUE(DiagnTo.U, "5000", "V"),
    VALUE(DiagnTo.I, "198n", "A"),         VALUE(DiagnTo.C, "120n", "F"),
    VALUE(DiagnTo.Rt1, "20.1G", kOhmUnit), VALUE(DiagnTo.Rt2, "23.4G", kOhmUnit),
    VALUE(DiagnTo.Rt3, "25.3G", kOhmUnit), VALUE(DiagnTo.DAR, "1.16", ""),
    VALUE(DiagnTo.PI, "1.08", ""),         VALUE(DiagnTo.DD, "0.02", ""),
    VALUE(DiagnTo.Un, "5000", "V"),        VALUE(DiagnTo.tm, "10:00min", ""),
    VALUE(DiagnTo.t1, "30", "s"),          VALUE(DiagnTo.t2, "60", "s"),
    VALUE(DiagnTo.t3, "600", "s"),         VALUE(DiagnTo.AVG, "24.0G", ""),
};
// Time and date are kept as plain texts, not as value and unit pairs.
const std::vector<ExpectedText> kDiagnosticTexts = {TEXT(DiagnTo.Time, "14:02"),
                                                    TEXT(DiagnTo.Date, "06.03.2024")};

TEST(HighVoltageRecords, DecodeFieldByField) {
    // Code 202 maps 1 to not evaluated and 3 to the second failed kind; codes 204, 206 and 207 map
    // 1 to passed, 2 to failed and 3 to the second failed kind, and 201 reads 0 as passed. The
    // flagged 204 case still expects every value, so the fields before the extra one are decoded.
    // For 201, "230V" stays whole as the value, while the unit V is still given.
    const RecordCase cases[] = {
        {"F;201;0;0;230V;50.0;12:30;05.03.2024;",
         FAMILY(VoltTo),
         0,
         Verdict::Passed,
         false,
         {VALUE(VoltTo.U, "230V", "V"), VALUE(VoltTo.f, "50.0", "Hz")},
         {TEXT(VoltTo.Time, "12:30"), TEXT(VoltTo.Date, "05.03.2024")}},
        {"F;201;0;0;230V;50.0;12:30;05.03.2024;x;", FAMILY(VoltTo), 0, Verdict::Passed, true, {}},
        // 202, graph variant 2, not evaluated (mapping A).
        {"F;202;2;1;12.5G;1000;1.2n;85.0n;15.0G;10.2G;1000;1:00min;10:15;05.03.2024;12.1G;500M;",
         FAMILY(IsoTo),
         2,
         Verdict::NotEvaluated,
         false,
         {VALUE(IsoTo.R, "12.5G", kOhmUnit), VALUE(IsoTo.U, "1000", "V"), VALUE(IsoTo.I, "1.2n", "A"),
          VALUE(IsoTo.C, "85.0n", "F"), VALUE(IsoTo.Rmax, "15.0G", kOhmUnit),
          VALUE(IsoTo.Rmin, "10.2G", kOhmUnit), VALUE(IsoTo.Un, "1000", "V"), VALUE(IsoTo.tm, "1:00min", ""),
          VALUE(IsoTo.AVG, "12.1G", ""), VALUE(IsoTo.Lim, "500M", kOhmUnit)},
         {TEXT(IsoTo.Time, "10:15"), TEXT(IsoTo.Date, "05.03.2024")}},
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
         {VALUE(StepVTo.R, "5.2G", kOhmUnit),
          VALUE(StepVTo.U, "2500", "V"),
          VALUE(StepVTo.I, "480n", "A"),
          VALUE(StepVTo.C, "95.0n", "F"),
          VALUE(StepVTo.StepR[0], "4.8G", kOhmUnit),
          VALUE(StepVTo.StepR[1], "5.0G", kOhmUnit),
          VALUE(StepVTo.StepR[2], "5.1G", kOhmUnit),
          VALUE(StepVTo.StepR[3], "5.2G", kOhmUnit),
          VALUE(StepVTo.StepR[4], "5.3G", kOhmUnit),
          VALUE(StepVTo.StepU[0], "500", "V"),
          VALUE(StepVTo.StepU[1], "1000", "V"),
          VALUE(StepVTo.StepU[2], "1500", "V"),
          VALUE(StepVTo.StepU[3], "2000", "V"),
          VALUE(StepVTo.StepU[4], "2500", "V"),
          VALUE(StepVTo.Un, "2500", "V"),
          VALUE(StepVTo.tm, "5:00min", ""),
          VALUE(StepVTo.StepTime[0], "30s", ""),
          VALUE(StepVTo.StepTime[1], "45s", ""),
          VALUE(StepVTo.StepTime[2], "60s", ""),
          VALUE(StepVTo.StepTime[3], "75s", ""),
          VALUE(StepVTo.StepTime[4], "90s", ""),
          VALUE(StepVTo.AVG, "5.1G", "")},
         {TEXT(StepVTo.Time, "09:41"), TEXT(StepVTo.Date, "07.03.2024")}},
        // 207, status 1 (mapping B: passed).
        {"F;207;0;1;5000;1.5m;500;5000;3.0m;20;60;80;11:20;08.03.2024;5;",
         FAMILY(WithstTo),
         0,
         Verdict::Passed,
         false,
         {VALUE(WithstTo.U, "5000", "V"), VALUE(WithstTo.I, "1.5m", "A"), VALUE(WithstTo.Ustart, "500", "V"),
          VALUE(WithstTo.Uend, "5000", "V"), VALUE(WithstTo.Itrigg, "3.0m", "A"),
          VALUE(WithstTo.Tramp, "20", ""), VALUE(WithstTo.Tend, "60", ""), VALUE(WithstTo.tm, "80", ""),
          VALUE(WithstTo.Tstart, "5", "")},
         {TEXT(WithstTo.Time, "11:20"), TEXT(WithstTo.Date, "08.03.2024")}},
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
    // subFunction is the text of field 3; stored is what the decoder keeps, and value and unit are
    // the expected split of t1.
    const struct {
        const char* subFunction;
        int stored;
        const char* value;
        const char* unit;
    } cases[] = {
        {"0", 0, "0.5", "ks"}, {"7", 0, "0.5", "ks"}, {"x", 0, "0.5", "ks"},
        {"1", 1, "0.5k", "s"}, {"2", 2, "0.5k", "s"},
    };
    // Only 1 and 2 are kept as the sub-function. For 7 and the non-number "x", 0 is stored and
    // "0.5k" is split as in a plain record, into "0.5" and "ks", while 1 and 2 keep "0.5k" whole
    // with the unit "s".
    for (const auto& c : cases) {
        // Fields 5 to 16 empty, t1 in field 17.
        const std::string record =
            std::string("F;204;") + c.subFunction + ";1;" + std::string(12, ';') + "0.5k;";
        TResultsData data;
        const DecodeResult result = DecodeRecord(record, 1, "", data);
        // A record that ends at field 17 is still not flagged, so trailing fields of the 204
        // layout may be missing.
        EXPECT_FALSE(result.UnknownFunction) << record;
        EXPECT_EQ(data.DiagnTo.SubFunction, c.stored) << record;
        EXPECT_EQ(data.DiagnTo.t1.Value, c.value) << record;
        EXPECT_EQ(data.DiagnTo.t1.Unit, c.unit) << record;
    }
}

// Status 9 gives no verdict, without a flag, for every high-voltage code here. Other statuses
// follow the code's mapping: 206 with status 0 has no verdict although 201 with status 0 is
// passed, and status 4 on 202 and 204 or status 8 on 207 is flagged.
TEST(HighVoltageRecords, StatusByMappingAndNine) {
    const StatusCase cases[] = {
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
    for (const StatusCase& c : cases)
        CheckStatus(c);
}

// Machine-tester records have no sub-function or status field, so every case expects sub-function
// 0 and no verdict, and each unit stays inside its value text, leaving the unit empty.
TEST(MachineTesterRecords, DecodeFieldByField) {
    // For 301, field 6 is Imax and field 7 is Un. The spare quantities stay empty even when fields
    // 7 and 8 hold text, as the 302 and 303 cases show. A ninth field is flagged, as in the last
    // 301 case and in the second 305 case, where t is still decoded from field 3.
    const RecordCase cases[] = {
        // 301: fields 4 and 8 are not read.
        {"F;301;2.50mA;99.9s;1010V;10mA;1000V (R);1.00s;",
         FAMILY(HvMt),
         0,
         Verdict::None,
         false,
         {VALUE(HvMt.I, "2.50mA", ""), VALUE(HvMt.U, "1010V", ""), VALUE(HvMt.Imax, "10mA", ""),
          VALUE(HvMt.Un, "1000V (R)", ""), VALUE(HvMt.Spare, "", "")}},
        {"F;302;1.25V;10.0A;230V;5.0V,0.50mm2;7.7V;8.8V;",
         FAMILY(DuMt),
         0,
         Verdict::None,
         false,
         {VALUE(DuMt.dU, "1.25V", ""), VALUE(DuMt.I, "10.0A", ""), VALUE(DuMt.U, "230V", ""),
          VALUE(DuMt.dUmax, "5.0V,0.50mm2", ""), VALUE(DuMt.Spare1, "", ""), VALUE(DuMt.Spare2, "", "")}},
        {"F;303;85mOhm;10.0A;0.85V;100mOhm;7;8;",
         FAMILY(R10aMt),
         0,
         Verdict::None,
         false,
         {VALUE(R10aMt.R, "85mOhm", ""), VALUE(R10aMt.I, "10.0A", ""), VALUE(R10aMt.U, "0.85V", ""),
          VALUE(R10aMt.Rmax, "100mOhm", ""), VALUE(R10aMt.Spare, "", "")}},
        // 304: fields 4, 5 and 8 are not read.
        {"F;304;>999MOhm;512V;5;0.5MOhm;500V;8;",
         FAMILY(MOhmMt),
         0,
         Verdict::None,
         false,
         {VALUE(MOhmMt.R, ">999MOhm", ""), VALUE(MOhmMt.Rmin, "0.5MOhm", ""), VALUE(MOhmMt.Un, "500V", ""),
          VALUE(MOhmMt.Spare, "", "")}},
        {"F;305;0.8s;4;5;6;Two-point;8;",
         FAMILY(DtMt),
         0,
         Verdict::None,
         false,
         {VALUE(DtMt.t, "0.8s", ""), VALUE(DtMt.System, "Two-point", ""), VALUE(DtMt.Spare, "", "")}},
        {"F;305;0.8s;4;5;6;Two-point;8;9;",
         FAMILY(DtMt),
         0,
         Verdict::None,
         true,
         {VALUE(DtMt.t, "0.8s", "")}},
        {"F;301;2.50mA;;1010V;10mA;1000V;;x;", FAMILY(HvMt), 0, Verdict::None, true, {}},
    };
    for (const RecordCase& c : cases)
        CheckRecord(c);
}

}  // namespace
}  // namespace veltro
