// Records of the newer installation testers (codes 40 to 64, 68, 69), each
// decoded into its family record. Expected values follow the field layouts
// by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/results/decode/result_decoder.h"
#include "core/results/decode/value_text.h"
#include "core/results/results_test_support.h"

namespace veltro {
namespace {

// Unit text for every resistance expectation; as a string literal it joins with neighbouring
// literals at compile time, so "k" OHM and OHM "m" build prefixed and compound units without
// runtime concatenation.
#define OHM "#S258"

using testing::ExpectedText;
using testing::ExpectedValue;

// Expected settings of the decoded family. CheckCase compares all four fields every time, so a
// two-element brace list such as {2, Verdict::Passed} also asserts that supplySystem and setting
// stay 0.
struct Settings {
    // Expected SubFunction; a case whose field 3 is rejected expects 0 here, e.g. "F;40;3;0;0.50;"
    // expects 0 while Limit still decodes to "0.50".
    int subFunction;
    // Expected Status as mapped from field 4, e.g. "3" on function 51 gives Verdict::Failed2.
    Verdict status;
    // For 41 the cases expect the value of field 9 (3 or 1), and 0 when that field is "6" and the
    // record flags; every RCD case expects 1.
    int supplySystem = 0;
    // For 69 the cases expect the limit kind from field 5 when it is accepted (1 or 2), and 0 for
    // kind 0 and for the rejected kind 3; the 51 case expects 2.
    int setting = 0;
};

// One record and what it must decode to. Quantities not listed are only
// checked where a case names them (usually as empty, to show where a value
// must not go).
struct Case {
    // Raw semicolon-separated record: "F", the function code, the sub-function in field 3, the
    // status in field 4, then the layout fields, e.g. "F;40;2;0;0.50;0.12;".
    const char* record;
    // Selector for the FamilySettings that the record must fill; a function pointer lets cases of
    // different families share one array and be checked by one helper.
    const FamilySettings& (*family)(const TResultsData&);
    Settings settings;
    std::vector<ExpectedValue> quantities;
    // Defaults to empty, so most cases check no text quantity at all.
    std::vector<ExpectedText> texts = {};
    // Expected UnknownFunction. Cases here set it for a record one field longer than its layout, a
    // rejected sub-function or a rejected selector field; fields before the break still decode,
    // e.g. "F;40;1;2;0.50;0.12;0;" still yields R "0.12".
    bool unknown = false;
    // Layout version passed to DecodeRecord; only the automatic RCD sequence sets 2.
    int version = 1;
    // Edition name passed to DecodeRecord. For function 52 it decides what field 8 means, and the
    // cases show the match depends on letter case: "Aus" reads an impedance limit, "AUS" a current
    // limit.
    const char* edition = "";
};

// Decodes into a fresh TResultsData so no value from an earlier case can satisfy an expectation,
// then compares the flag, all four settings and only the listed quantities and texts.
void CheckCase(const Case& c) {
    // Labels every failure below with the record, version and edition, since the arrays hold many
    // similar records and a failure message would not otherwise show which one.
    SCOPED_TRACE(std::string(c.record) + " version " + std::to_string(c.version) + " edition '" + c.edition +
                 "'");
    TResultsData data;
    const DecodeResult result = DecodeRecord(c.record, c.version, c.edition, data);
    // ASSERT_TRUE in a void helper returns only from CheckCase; the calling loop goes on with the
    // next case.
    ASSERT_TRUE(result.IsRecord);
    EXPECT_EQ(result.UnknownFunction, c.unknown);
    // Selected after decoding so the reference points at the settings DecodeRecord just wrote.
    const FamilySettings& family = c.family(data);
    EXPECT_EQ(family.SubFunction, c.settings.subFunction);
    EXPECT_EQ(family.Status, c.settings.status);
    EXPECT_EQ(family.SupplySystem, c.settings.supplySystem);
    EXPECT_EQ(family.Setting, c.settings.setting);
    testing::ExpectValues(data, c.quantities);
    testing::ExpectTexts(data, c.texts);
}

// Function codes with one fixed layout or a few sub-function layouts. Named quantities split a
// trailing prefix letter into the unit ("12.5m" gives "12.5" with "mA", "3.50k" gives "3.50" with
// "kA"), while Zs.Idn keeps "30m" whole; a limit of "---" decodes to "-" and 51's "-1" gives Unpe
// "-".
TEST(NewerInstallationLayouts, SimpleFunctions) {
    // For 58 the sub-function chooses between one clamp (Limit, I) and two clamps (I1, I2);
    // sub-function 2 flags and leaves SubFunction 0 though field 5 still lands in Limit. For 69
    // kind 1 puts field 6 in CurrentLimit, kind 2 in ResistanceLimit, kind 0 in neither.
    const Case cases[] = {
        // 40: limit and R.
        {"F;40;2;0;0.50;0.12;",
         FAMILY(Rpe),
         {2, Verdict::Passed},
         {VALUE(Rpe.Limit, "0.50", OHM), VALUE(Rpe.R, "0.12", OHM)}},
        {"F;40;1;2;0.50;0.12;0;",
         FAMILY(Rpe),
         {1, Verdict::Failed},
         {VALUE(Rpe.R, "0.12", OHM)},
         {},
         true},  // one field more than the layout
        {"F;40;3;0;0.50;", FAMILY(Rpe), {0, Verdict::Passed}, {VALUE(Rpe.Limit, "0.50", OHM)}, {}, true},
        // 41: field 3 not read; limits, U, Uac, supply system.
        {"F;41;9;2;200;400;275;230;3;",
         FAMILY(Varistor),
         {0, Verdict::Failed, 3},
         {VALUE(Varistor.LoLim, "200", "V"), VALUE(Varistor.HiLim, "400", "V"), VALUE(Varistor.U, "275", "V"),
          VALUE(Varistor.Uac, "230", "V"), VALUE(Varistor.It, "", "")}},
        {"F;41;0;0;200;400;275;230;6;", FAMILY(Varistor), {0, Verdict::Passed}, {}, {}, true},
        {"F;41;0;0;200;400;275;230;1;x;", FAMILY(Varistor), {0, Verdict::Passed, 1}, {}, {}, true},
        // 42: Idn has no name, so its text stays whole.
        {"F;42;0;0;0.03;AC_General;50;1.25;12.4;",
         FAMILY(Zs),
         {0, Verdict::Passed},
         {VALUE(Zs.Idn, "0.03", "A"), VALUE(Zs.Limit, "50", "V"), VALUE(Zs.Zs, "1.25", OHM),
          VALUE(Zs.Uc, "12.4", "V")},
         {TEXT(Zs.RcdType, "AC_General")}},
        {"F;42;0;1;30m;B;25;1.25;12.4;0;",
         FAMILY(Zs),
         {0, Verdict::NotEvaluated},
         {VALUE(Zs.Idn, "30m", "A")},
         {TEXT(Zs.RcdType, "B")},
         true},
        // 43: field 6 is not read; from field 7 on flags.
        {"F;43;0;1;TN-S system;extra;",
         FAMILY(VisualEas),
         {0, Verdict::NotEvaluated},
         {},
         {TEXT(VisualEas.SafetyMeasure, "TN-S system")}},
        {"F;43;0;0;TT;x;y;",
         FAMILY(VisualEas),
         {0, Verdict::Passed},
         {},
         {TEXT(VisualEas.SafetyMeasure, "TT")},
         true},
        // 51 with a phase-to-phase connection and a rotation.
        {"F;51;0;3;2;1;400;401;-1;50.0;",
         FAMILY(Volt),
         {0, Verdict::Failed2, 0, 2},
         {VALUE(Volt.Uln, "400", "V"), VALUE(Volt.Ulpe, "401", "V"), VALUE(Volt.Unpe, "-", "V"),
          VALUE(Volt.f, "50.0", "Hz")}},
        // 56: continuity reads limit and R; R+ and R- only for low-ohm; extra
        // fields are ignored.
        {"F;56;0;0;2.00;0.35;0.36;0.34;",
         FAMILY(Cont),
         {0, Verdict::Passed},
         {VALUE(Cont.Limit, "2.00", OHM), VALUE(Cont.R, "0.35", OHM), VALUE(Cont.RPlus, "", OHM),
          VALUE(Cont.RMinus, "", OHM)}},
        {"F;56;1;2;---;1.85;1.84;1.86;9;",
         FAMILY(Cont),
         {1, Verdict::Failed},
         {VALUE(Cont.Limit, "-", OHM), VALUE(Cont.R, "1.85", OHM), VALUE(Cont.RPlus, "1.84", OHM),
          VALUE(Cont.RMinus, "1.86", OHM), VALUE(Cont.Limit559, "", "")}},
        {"F;56;2;0;2.00;0.35;", FAMILY(Cont), {0, Verdict::Passed}, {VALUE(Cont.R, "0.35", OHM)}, {}, true},
        // 58: one clamp (limit with dash, I named) or two clamps.
        {"F;58;0;0;---;12.5m;",
         FAMILY(Current),
         {0, Verdict::Passed},
         {VALUE(Current.Limit, "-", "A"), VALUE(Current.I, "12.5", "mA"), VALUE(Current.I1, "", "A")}},
        {"F;58;4;1;1.25;3.50k;",
         FAMILY(Current),
         {4, Verdict::NotEvaluated},
         {VALUE(Current.I1, "1.25", "A"), VALUE(Current.I2, "3.50", "kA"), VALUE(Current.Limit, "", "A"),
          VALUE(Current.I, "", "A")}},
        {"F;58;4;0;1.25;3.50;0;", FAMILY(Current), {4, Verdict::Passed}, {}, {}, true},
        {"F;58;2;0;1.25;",
         FAMILY(Current),
         {0, Verdict::Passed},
         {VALUE(Current.Limit, "1.25", "A")},
         {},
         true},
        // 62: "5" R2, "6" R1+R2.
        {"F;62;6;2;---;0.95;0.96;0.94;7;",
         FAMILY(ContAt),
         {6, Verdict::Failed},
         {VALUE(ContAt.Limit, "-", OHM), VALUE(ContAt.R1R2, "0.95", OHM), VALUE(ContAt.R2, "", OHM),
          VALUE(ContAt.RPlus, "0.96", OHM), VALUE(ContAt.RMinus, "0.94", OHM)}},
        {"F;62;5;0;1.00;0.41;",
         FAMILY(ContAt),
         {5, Verdict::Passed},
         {VALUE(ContAt.Limit, "1.00", OHM), VALUE(ContAt.R2, "0.41", OHM), VALUE(ContAt.R1R2, "", OHM)}},
        // 63: field 3 not read; seven resistances; field 12 flags.
        {"F;63;9;0;0.31;0.32;0.52;0.16;0.21;0.08;0.13;",
         FAMILY(Ring),
         {0, Verdict::Passed},
         {VALUE(Ring.r1, "0.31", OHM), VALUE(Ring.rN, "0.32", OHM), VALUE(Ring.r2, "0.52", OHM),
          VALUE(Ring.R1RN, "0.16", OHM), VALUE(Ring.R1R2, "0.21", OHM), VALUE(Ring.r1rN4, "0.08", OHM),
          VALUE(Ring.r1r24, "0.13", OHM), VALUE(Ring.R1RNSum, "", "")}},
        {"F;63;0;0;0.31;0.32;0.52;0.16;0.21;0.08;0.13;0;", FAMILY(Ring), {0, Verdict::Passed}, {}, {}, true},
        // 64: switch position, limit and four resistances.
        {"F;64;1;0;0.80;0.45;0.62;0.58;0.12;",
         FAMILY(Socket),
         {1, Verdict::Passed},
         {VALUE(Socket.Limit, "0.80", OHM), VALUE(Socket.Rln, "0.45", OHM), VALUE(Socket.Rlpe, "0.62", OHM),
          VALUE(Socket.Rnpe, "0.58", OHM), VALUE(Socket.Rpe, "0.12", OHM)}},
        {"F;64;2;2;0.80;0.45;0.62;0.58;0.12;1;", FAMILY(Socket), {2, Verdict::Failed}, {}, {}, true},
        {"F;64;3;0;", FAMILY(Socket), {0, Verdict::Passed}, {}, {}, true},
        // 68: all three named; extra fields ignored.
        {"F;68;5;0;15m;2.3m;2.4m;x;",
         FAMILY(Isfl),
         {0, Verdict::Passed},
         {VALUE(Isfl.Limit, "15", "mA"), VALUE(Isfl.Isc1, "2.3", "mA"), VALUE(Isfl.Isc2, "2.4", "mA")}},
        // 69: the limit kind decides where the limit goes.
        {"F;69;0;0;1;2.5m;150k;1.8m;160k;1.7m;x;",
         FAMILY(Imd),
         {0, Verdict::Passed, 0, 1},
         {VALUE(Imd.CurrentLimit, "2.5", "mA"), VALUE(Imd.ResistanceLimit, "", OHM),
          VALUE(Imd.R1, "150", "k" OHM), VALUE(Imd.I1, "1.8", "mA"), VALUE(Imd.R2, "160", "k" OHM),
          VALUE(Imd.I2, "1.7", "mA")}},
        {"F;69;0;2;2;100k;95k;;;;",
         FAMILY(Imd),
         {0, Verdict::Failed, 0, 2},
         {VALUE(Imd.ResistanceLimit, "100", "k" OHM), VALUE(Imd.CurrentLimit, "", "A"),
          VALUE(Imd.R1, "95", "k" OHM)}},
        {"F;69;0;1;0;100k;",
         FAMILY(Imd),
         {0, Verdict::NotEvaluated},
         {VALUE(Imd.ResistanceLimit, "", OHM), VALUE(Imd.CurrentLimit, "", "A")}},
        {"F;69;0;0;3;100k;",
         FAMILY(Imd),
         {0, Verdict::Passed},
         {VALUE(Imd.ResistanceLimit, "", OHM)},
         {},
         true},
    };
    // Each case is checked independently; a failing case neither stops the loop nor hides later
    // failures.
    for (const Case& c : cases)
        CheckCase(c);
}

// Function 52 reads the fuse type, current and time in fields 5 to 7, the limit in field 8, then Z
// and Isc. Field 7 decodes by its prefix: "400m" gives "400" with "ms", while "0.4" keeps unit
// "s".
TEST(NewerInstallationLayouts, LineImpedance) {
    // Records ending at field 8 are accepted under every edition, so length only matters when it
    // exceeds the layout. Sub-function 22 flags with SubFunction 0 yet still stores the fuse type
    // from field 5.
    const Case cases[] = {
        // Phase pair L1/N: the limit is a current outside the impedance
        // editions; fields 11 to 13 are the Isc at the three ratios.
        {"F;52;10;0;gG;16;400m;80.0;0.45;512;3.1k;1.6k;1.0k;",
         FAMILY(ZLine),
         {10, Verdict::Passed},
         {VALUE(ZLine.FuseCurrent, "16", "A"), VALUE(ZLine.FuseTime, "400", "ms"),
          VALUE(ZLine.Isc_lim, "80.0", "A"), VALUE(ZLine.Z_lim, "", OHM), VALUE(ZLine.Z, "0.45", OHM),
          VALUE(ZLine.Isc, "512", "A"), VALUE(ZLine.Isc038, "3.1", "kA"), VALUE(ZLine.Isc076, "1.6", "kA"),
          VALUE(ZLine.Isc115, "1.0", "kA"), VALUE(ZLine.dU, "", "")},
         {TEXT(ZLine.FuseType, "gG")}},
        // Voltage drop on L1/N: dU_lim, dU (with their own unit text) and Zref;
        // extra fields are ignored.
        {"F;52;16;2;gG;16;0.4;80.0;0.52;443;4.0%;2.3%;0.30;9;",
         FAMILY(ZLine),
         {16, Verdict::Failed},
         {VALUE(ZLine.FuseTime, "0.4", "s"), VALUE(ZLine.Z, "0.52", OHM), VALUE(ZLine.Isc, "443", "A"),
          VALUE(ZLine.dU_lim, "4.0", "%"), VALUE(ZLine.dU, "2.3", "%"), VALUE(ZLine.Zref, "0.30", OHM),
          VALUE(ZLine.Isc038, "", "A")}},
        {"F;52;22;0;gG;", FAMILY(ZLine), {0, Verdict::Passed}, {}, {TEXT(ZLine.FuseType, "gG")}, true},
        // The same limit field under the impedance editions.
        {"F;52;0;0;gG;16;0.4;1.44;0.45;512;",
         FAMILY(ZLine),
         {0, Verdict::Passed},
         {VALUE(ZLine.Z_lim, "1.44", OHM), VALUE(ZLine.Isc_lim, "", "A")},
         {},
         false,
         1,
         "Aus"},
        {"F;52;0;0;gG;16;0.4;1.44;",
         FAMILY(ZLine),
         {0, Verdict::Passed},
         {VALUE(ZLine.Z_lim, "1.44", OHM)},
         {},
         false,
         1,
         "Alquin"},
        {"F;52;0;0;gG;16;0.4;1.44;",
         FAMILY(ZLine),
         {0, Verdict::Passed},
         {VALUE(ZLine.Z_lim, "1.44", OHM)},
         {},
         false,
         1,
         "NEWZELAND"},
        {"F;52;0;0;gG;16;0.4;80.0;",
         FAMILY(ZLine),
         {0, Verdict::Passed},
         {VALUE(ZLine.Isc_lim, "80.0", "A"), VALUE(ZLine.Z_lim, "", OHM)},
         {},
         false,
         1,
         "AUS"},
        {"F;52;0;0;gG;16;0.4;80.0;",
         FAMILY(ZLine),
         {0, Verdict::Passed},
         {VALUE(ZLine.Isc_lim, "80.0", "A")},
         {},
         false,
         1,
         "Pandor"},
    };
    // Runs every edition and sub-function case through CheckCase.
    for (const Case& c : cases)
        CheckCase(c);
}

// Sub-functions 1, 16 and 21 switch 52 to the voltage-drop layout; 0, 10 and 15 keep the
// short-circuit layout. The built record holds "1.2" in field 12, which must land in dU for
// voltage drop and in Isc076 otherwise.
TEST(NewerInstallationLayouts, LineImpedanceVoltageDropSubFunctions) {
    const struct {
        const char* subFunction;
        bool voltageDrop;
    } cases[] = {{"0", false}, {"1", true}, {"10", false}, {"15", false}, {"16", true}, {"21", true}};
    // A fresh TResultsData per round keeps a value from the previous sub-function from masking a
    // missing one.
    for (const auto& c : cases) {
        TResultsData data;
        // Thirteen fields fit both layouts, so no sub-function here flags on length and only the
        // field meaning changes.
        const std::string record =
            std::string("F;52;") + c.subFunction + ";0;gG;16;0.4;80;0.5;460;5.0;1.2;0.3;";
        EXPECT_FALSE(DecodeRecord(record, 1, "", data).UnknownFunction) << record;
        // Checking both destinations proves the value goes to exactly one of them.
        EXPECT_EQ(data.ZLine.dU.Value, c.voltageDrop ? "1.2" : "") << record;
        EXPECT_EQ(data.ZLine.Isc076.Value, c.voltageDrop ? "" : "1.2") << record;
    }
}

// Function 53 reads fuse data and the limit like 52; after that the plain layout puts Z, Isc, R
// and Xl in fields 9 to 12, while the RCD-friendly layout puts Z1, Z2, Isc1 and Isc2 in the same
// positions. Isc "1.2k" decodes to "1.2" with "kA".
TEST(NewerInstallationLayouts, LoopImpedance) {
    // Sub-function 0 is rejected by 53 and flags with empty quantities; "F;53;2;0;...;0.69;" ends
    // early without flagging.
    const Case cases[] = {
        // Plain loop on L2/PE: Z, Isc, R, Xl, all named.
        {"F;53;11;0;B;16;0.4;80.0;0.62;1.2k;0.55;0.28;",
         FAMILY(ZLoop),
         {11, Verdict::Passed},
         {VALUE(ZLoop.FuseCurrent, "16", "A"), VALUE(ZLoop.FuseTime, "0.4", "s"),
          VALUE(ZLoop.Isc_lim, "80.0", "A"), VALUE(ZLoop.Z, "0.62", OHM), VALUE(ZLoop.Isc, "1.2", "kA"),
          VALUE(ZLoop.R, "0.55", OHM), VALUE(ZLoop.Xl, "0.28", OHM), VALUE(ZLoop.Z1, "", OHM)},
         {TEXT(ZLoop.FuseType, "B")}},
        // RCD-friendly loop on L2/PE under an impedance edition; extra fields
        // are ignored.
        {"F;53;14;3;gL;10;5;1.44;0.71;0.69;324;333;x;",
         FAMILY(ZLoop),
         {14, Verdict::Failed2},
         {VALUE(ZLoop.Z_lim, "1.44", OHM), VALUE(ZLoop.Isc_lim, "", "A"), VALUE(ZLoop.Z1, "0.71", OHM),
          VALUE(ZLoop.Z2, "0.69", OHM), VALUE(ZLoop.Isc1, "324", "A"), VALUE(ZLoop.Isc2, "333", "A"),
          VALUE(ZLoop.Z, "", OHM), VALUE(ZLoop.R, "", OHM)},
         {TEXT(ZLoop.FuseType, "gL")},
         false,
         1,
         "Aus"},
        {"F;53;2;0;B;16;0.4;80;0.71;0.69;",
         FAMILY(ZLoop),
         {2, Verdict::Passed},
         {VALUE(ZLoop.Z1, "0.71", OHM), VALUE(ZLoop.Z2, "0.69", OHM)}},
        {"F;53;0;0;", FAMILY(ZLoop), {0, Verdict::Passed}, {}, {}, true},
    };
    // Runs each loop impedance case.
    for (const Case& c : cases)
        CheckCase(c);
}

// Sub-functions 2, 13 and 15 are RCD-friendly; 1, 10 and 12 are plain. Field 9 carries "0.71", so
// it must appear in Z1 or Z and never both.
TEST(NewerInstallationLayouts, LoopImpedanceRcdFriendlySubFunctions) {
    const struct {
        const char* subFunction;
        bool rcdFriendly;
    } cases[] = {{"1", false}, {"2", true}, {"10", false}, {"12", false}, {"13", true}, {"15", true}};
    for (const auto& c : cases) {
        TResultsData data;
        // Twelve fields, the full length of both 53 layouts.
        const std::string record = std::string("F;53;") + c.subFunction + ";0;B;16;0.4;80;0.71;0.69;324;333;";
        EXPECT_FALSE(DecodeRecord(record, 1, "", data).UnknownFunction) << record;
        EXPECT_EQ(data.ZLoop.Z1.Value, c.rcdFriendly ? "0.71" : "") << record;
        EXPECT_EQ(data.ZLoop.Z.Value, c.rcdFriendly ? "" : "0.71") << record;
    }
}

// Function 55 reads Uiso, limit, R and Um in fields 5 to 8; field 9 onward depend on the
// sub-function. "1.00M" splits into "1.00" with a mega-prefixed unit, while Time keeps "60s" whole
// with an empty unit.
TEST(NewerInstallationLayouts, Insulation) {
    // The third record repeats the second plus one trailing field and flags, even though it
    // reaches the same sub-function and values.
    const Case cases[] = {
        // Plain test: R with its Um, the test time in field 9.
        {"F;55;0;0;500;1.00M;285.3;532;60s;",
         FAMILY(Iso),
         {0, Verdict::Passed},
         {VALUE(Iso.Uiso, "500", "V"), VALUE(Iso.Limit, "1.00", "M" OHM), VALUE(Iso.R[kR], "285.3", OHM),
          VALUE(Iso.Um[kR], "532", "V"), VALUE(Iso.Time, "60s", ""), VALUE(Iso.DAR, "", "")}},
        // Rlpe with DAR, PI and R60; the limit is not set.
        {"F;55;1;2;1000;---;12.5;1041;1.45;2.10;18.2;",
         FAMILY(Iso),
         {1, Verdict::Failed},
         {VALUE(Iso.Limit, "-", OHM), VALUE(Iso.R[kRlpe], "12.5", OHM), VALUE(Iso.Um[kRlpe], "1041", "V"),
          VALUE(Iso.DAR, "1.45", ""), VALUE(Iso.PI, "2.10", ""), VALUE(Iso.R60, "18.2", ""),
          VALUE(Iso.Time, "", ""), VALUE(Iso.R[kR], "", OHM)}},
        {"F;55;1;0;1000;-;12.5;1041;1.45;2.10;18.2;0;", FAMILY(Iso), {1, Verdict::Passed}, {}, {}, true},
    };
    // Runs each insulation case.
    for (const Case& c : cases)
        CheckCase(c);
}

// Maps every sub-function to the R and Um slot it fills. Rejected 8, 9 and 19 flag yet still fill
// slot kR and read field 9 as Time.
TEST(NewerInstallationLayouts, InsulationResistanceOfEachSubFunction) {
    const struct {
        const char* subFunction;
        IsoResistance resistance;
        bool testTime;  // field 9 is the test time, else DAR
        // Defaults to false, so three-element initialisers expect an accepted sub-function.
        bool unknown = false;
    } cases[] = {
        {"0", kR, true},       {"1", kRlpe, false},    {"2", kRln, false},    {"3", kR12, false},
        {"4", kRnpe, false},   {"5", kR, true},        {"6", kRocPlus, true}, {"7", kRocMinus, true},
        {"10", kR, true},      {"17", kR, true},       {"18", kRoc, true},    {"8", kR, true, true},
        {"9", kR, true, true}, {"19", kR, true, true},
    };
    for (const auto& c : cases) {
        TResultsData data;
        // Field 7 "42.0", field 8 "510" and field 9 "7" are distinct, so each destination can be
        // traced to one field.
        const std::string record = std::string("F;55;") + c.subFunction + ";0;500;1M;42.0;510;7;";
        EXPECT_EQ(DecodeRecord(record, 1, "", data).UnknownFunction, c.unknown) << record;
        // Scans all kIsoResistanceCount slots so a value written to a second slot is caught as
        // well as a missing one.
        for (int r = 0; r < kIsoResistanceCount; ++r) {
            EXPECT_EQ(data.Iso.R[r].Value, r == c.resistance ? "42.0" : "") << record << " resistance " << r;
            EXPECT_EQ(data.Iso.Um[r].Value, r == c.resistance ? "510" : "") << record << " voltage " << r;
        }
        // Field 9 must land in exactly one of Time and DAR, chosen by the sub-function.
        EXPECT_EQ(data.Iso.Time.Value, c.testTime ? "7" : "") << record;
        EXPECT_EQ(data.Iso.DAR.Value, c.testTime ? "" : "7") << record;
    }
}

// Function 57 reads the limit in field 6, R in 7, Rc and Rp in 8 and 9. Method 3 reads fields 6
// and 7 as distance and rho instead, leaving Limit and R empty. Rc "950" keeps plain OHM, "1.2k"
// moves its prefix into the unit.
TEST(NewerInstallationLayouts, Earth) {
    // Method 4 reads like method 0; method 5 is rejected, flags and leaves SubFunction 0.
    const Case cases[] = {
        // Method 0: field 5 not read; limit, R, Rc and Rp.
        {"F;57;0;0;x;10.0;4.8;1.2k;2.5k;",
         FAMILY(Earth),
         {0, Verdict::Passed},
         {VALUE(Earth.Limit, "10.0", OHM), VALUE(Earth.R, "4.8", OHM), VALUE(Earth.Rc, "1.2", "k" OHM),
          VALUE(Earth.Rp, "2.5", "k" OHM), VALUE(Earth.Distance, "", ""), VALUE(Earth.Rho, "", OHM "m")}},
        // Method 2 has no probes: fields 8 and 9 are not read.
        {"F;57;2;2;x;---;12.1;1.2k;2.5k;",
         FAMILY(Earth),
         {2, Verdict::Failed},
         {VALUE(Earth.Limit, "-", OHM), VALUE(Earth.R, "12.1", OHM), VALUE(Earth.Rc, "", OHM),
          VALUE(Earth.Rp, "", OHM)}},
        // Method 3: distance (with its own unit text) and ρ; extra fields are
        // ignored.
        {"F;57;3;1;x;5m;72.4;1.1k;2.0k;0;",
         FAMILY(Earth),
         {3, Verdict::NotEvaluated},
         {VALUE(Earth.Distance, "5", "m"), VALUE(Earth.Rho, "72.4", OHM "m"), VALUE(Earth.Limit, "", OHM),
          VALUE(Earth.R, "", OHM), VALUE(Earth.Rc, "1.1", "k" OHM), VALUE(Earth.Rp, "2.0", "k" OHM)}},
        {"F;57;4;0;x;10.0;4.8;950;1.9k;",
         FAMILY(Earth),
         {4, Verdict::Passed},
         {VALUE(Earth.R, "4.8", OHM), VALUE(Earth.Rc, "950", OHM), VALUE(Earth.Rp, "1.9", "k" OHM)}},
        {"F;57;5;0;", FAMILY(Earth), {0, Verdict::Passed}, {}, {}, true},
    };
    // Runs each earth case.
    for (const Case& c : cases)
        CheckCase(c);
}

// Function 61 reads the limit in field 5 and puts field 6 in a slot chosen by the sub-function: 2
// r1 (with R+ and R- in 7 and 8), 3 rN, 4 r2, 7 R1RNSum. The trailing "9" on the first record is
// ignored without flagging.
TEST(NewerInstallationLayouts, RingResistanceOfEachSubFunction) {
    // Each case also checks a neighbouring slot stays empty, so a value in the wrong slot fails.
    const Case cases[] = {
        {"F;61;2;0;0.50;0.21;0.22;0.20;9;",
         FAMILY(Ring),
         {2, Verdict::Passed},
         {VALUE(Ring.Limit, "0.50", OHM), VALUE(Ring.r1, "0.21", OHM), VALUE(Ring.RPlus, "0.22", OHM),
          VALUE(Ring.RMinus, "0.20", OHM), VALUE(Ring.rN, "", OHM), VALUE(Ring.r2, "", OHM)}},
        {"F;61;3;2;---;0.33;",
         FAMILY(Ring),
         {3, Verdict::Failed},
         {VALUE(Ring.Limit, "-", OHM), VALUE(Ring.rN, "0.33", OHM), VALUE(Ring.r1, "", OHM)}},
        {"F;61;4;0;0.50;0.52;",
         FAMILY(Ring),
         {4, Verdict::Passed},
         {VALUE(Ring.r2, "0.52", OHM), VALUE(Ring.R1RNSum, "", OHM)}},
        {"F;61;7;0;0.50;0.16;",
         FAMILY(Ring),
         {7, Verdict::Passed},
         {VALUE(Ring.R1RNSum, "0.16", OHM), VALUE(Ring.R1RN, "", ""), VALUE(Ring.r1, "", OHM)}},
        {"F;61;5;0;", FAMILY(Ring), {0, Verdict::Passed}, {}, {}, true},
    };
    // Runs each ring case.
    for (const Case& c : cases)
        CheckCase(c);
}

// Function 54 layouts by sub-function: trip time (1, 13), ramp (17) and contact voltage (10, 4).
// Contact voltage "1" gives Idn "1" with "A", and Rlim keeps "1.66k" whole.
TEST(NewerInstallationLayouts, Rcd) {
    // Sub-function 13 with twelve fields flags but keeps SubFunction 13, showing it shares the
    // eleven-field trip-time layout; 4 does likewise with the contact-voltage shape. Sub-function
    // 5 flags with SubFunction 0 yet Idn still decodes.
    const Case cases[] = {
        // Trip time: the multiplier text, Ulim, t; Uc is sent twice and the
        // later field is kept. The supply system is always TN/TT.
        {"F;54;1;0;30m;AC_General;x1;50;25.3m;3.2;3.4;",
         FAMILY(Rcd),
         {1, Verdict::Passed, 1},
         {VALUE(Rcd.Idn, "30", "mA"), VALUE(Rcd.Ulim, "50", "V"), VALUE(Rcd.t, "25.3", "ms"),
          VALUE(Rcd.Uc, "3.4", "V")},
         {TEXT(Rcd.RcdType, "AC_General"), TEXT(Rcd.Multiplier, "x1")}},
        {"F;54;13;0;30m;AC_General;x1;50;25.3m;3.2;3.4;0;",
         FAMILY(Rcd),
         {13, Verdict::Passed, 1},
         {},
         {},
         true},
        // Trip current by ramp on L2/PE.
        {"F;54;17;2;300m;A_Selective;25;165m;8.1;41.0m;7.9;",
         FAMILY(Rcd),
         {17, Verdict::Failed, 1},
         {VALUE(Rcd.Idn, "300", "mA"), VALUE(Rcd.Ulim, "25", "V"), VALUE(Rcd.I, "165", "mA"),
          VALUE(Rcd.Uci, "8.1", "V"), VALUE(Rcd.t, "41.0", "ms"), VALUE(Rcd.Uc, "7.9", "V")},
         {TEXT(Rcd.RcdType, "A_Selective"), TEXT(Rcd.Multiplier, "")}},
        // Contact voltage on L1/PE: Rmax is kept as the resistance limit;
        // field 11 is not read, field 12 flags.
        {"F;54;10;1;1;B;50;4.2;138;1.66k;x;",
         FAMILY(Rcd),
         {10, Verdict::NotEvaluated, 1},
         {VALUE(Rcd.Idn, "1", "A"), VALUE(Rcd.Ulim, "50", "V"), VALUE(Rcd.Uc, "4.2", "V"),
          VALUE(Rcd.Rl, "138", OHM), VALUE(Rcd.Rlim, "1.66k", OHM)}},
        {"F;54;4;0;30m;B;50;4.2;138;1.66k;x;0;", FAMILY(Rcd), {4, Verdict::Passed, 1}, {}, {}, true},
        {"F;54;5;0;30m;", FAMILY(Rcd), {0, Verdict::Passed, 1}, {VALUE(Rcd.Idn, "30", "mA")}, {}, true},
        {"F;54;0;0;", FAMILY(Rcd), {0, Verdict::Passed, 1}, {}, {}, true},
    };
    // Runs each RCD case.
    for (const Case& c : cases)
        CheckCase(c);
}

// The automatic sequence: from layout version 2 the trip times at 2 × Idn sit
// in fields 10 and 11 and everything after them moves two fields on.
TEST(NewerInstallationLayouts, RcdAutomaticSequenceByLayoutVersion) {
    // Twenty-two fields: Ulim in 7, trip times in 8 to 13, Id in 14 and 15, Uc in 16; fields 17 to
    // 22 hold "9" and no listed quantity takes them.
    const char* version1 =
        "F;54;3;0;30m;AC_General;50;24.1m;26.0m;11.2m;12.0m;>300m;>300m;21.0m;22.5m;2.1;9;9;9;9;9;9;";
    // Also twenty-two fields, so version 1 reads it without flagging. Adjacent string literals
    // join at compile time; DC currents keep "52m" whole with unit "A", while "8.0m" splits into
    // "8.0" with "ms".
    const char* version2 =
        "F;54;19;0;30m;AC_General;50;24.1m;26.0m;18.3m;19.0m;11.2m;12.0m;>300m;>300m;21.0m;22.5m;2.1;52m;-"
        "49m;8.0m;"
        "9.5m;";
    // One field more than the version-1 layout, so it must flag under version 1.
    const std::string version1Longer = std::string(version1) + "0;";
    // One field more than the version-2 layout. The c_str() pointers stay valid because both
    // strings outlive the cases array.
    const std::string version2Longer = std::string(version2) + "0;";
    // Under version 1 the version-2 record shifts every meaning: field 10 "18.3m" becomes t5_0,
    // field 14 ">300m" becomes Id_0 with "mA", and field 16 "21.0m" becomes Uc, kept whole with
    // "V".
    const Case cases[] = {
        {version1,
         FAMILY(Rcd),
         {3, Verdict::Passed, 1},
         {VALUE(Rcd.Ulim, "50", "V"), VALUE(Rcd.t1_0, "24.1", "ms"), VALUE(Rcd.t1_180, "26.0", "ms"),
          VALUE(Rcd.t5_0, "11.2", "ms"), VALUE(Rcd.t5_180, "12.0", "ms"), VALUE(Rcd.t12_0, ">300", "ms"),
          VALUE(Rcd.t12_180, ">300", "ms"), VALUE(Rcd.Id_0, "21.0", "mA"), VALUE(Rcd.Id_180, "22.5", "mA"),
          VALUE(Rcd.Uc, "2.1", "V"), VALUE(Rcd.t2_0, "", "s"), VALUE(Rcd.Idc_0, "", "A"),
          VALUE(Rcd.tdc_180, "", "s")}},
        {version2,
         FAMILY(Rcd),
         {19, Verdict::Passed, 1},
         {VALUE(Rcd.Ulim, "50", "V"), VALUE(Rcd.t1_0, "24.1", "ms"), VALUE(Rcd.t1_180, "26.0", "ms"),
          VALUE(Rcd.t2_0, "18.3", "ms"), VALUE(Rcd.t2_180, "19.0", "ms"), VALUE(Rcd.t5_0, "11.2", "ms"),
          VALUE(Rcd.t5_180, "12.0", "ms"), VALUE(Rcd.t12_0, ">300", "ms"), VALUE(Rcd.t12_180, ">300", "ms"),
          VALUE(Rcd.Id_0, "21.0", "mA"), VALUE(Rcd.Id_180, "22.5", "mA"), VALUE(Rcd.Uc, "2.1", "V"),
          VALUE(Rcd.Idc_0, "52m", "A"), VALUE(Rcd.Idc_180, "-49m", "A"), VALUE(Rcd.tdc_0, "8.0", "ms"),
          VALUE(Rcd.tdc_180, "9.5", "ms")},
         {},
         false,
         2},
        // The longer record read with version 1: fields 10 on keep their
        // version-1 meaning and 17 to 22 are not read.
        {version2,
         FAMILY(Rcd),
         {19, Verdict::Passed, 1},
         {VALUE(Rcd.t1_0, "24.1", "ms"), VALUE(Rcd.t5_0, "18.3", "ms"), VALUE(Rcd.t5_180, "19.0", "ms"),
          VALUE(Rcd.t12_0, "11.2", "ms"), VALUE(Rcd.Id_0, ">300", "mA"), VALUE(Rcd.Uc, "21.0m", "V"),
          VALUE(Rcd.t2_0, "", "s"), VALUE(Rcd.Idc_0, "", "A"), VALUE(Rcd.tdc_0, "", "s")}},
        {version2Longer.c_str(), FAMILY(Rcd), {19, Verdict::Passed, 1}, {}, {}, true, 2},
        {version1Longer.c_str(), FAMILY(Rcd), {3, Verdict::Passed, 1}, {}, {}, true},
    };
    // Runs each version case.
    for (const Case& c : cases)
        CheckCase(c);
}

// Every function of the group reads its status by mapping A: "1" not
// evaluated, "3" failed of the second kind; "4" and "5" belong to other
// functions and flag.
TEST(NewerInstallationLayouts, StatusMappingA) {
    // Each prefix uses a sub-function the function accepts, so only the status can cause a flag;
    // records end after field 4 and, for statuses 0 to 3, are not flagged for being short.
    const struct {
        const char* prefix;  // "F;", the code and a valid field 3
        // Ring appears twice because 61 and 63 both decode into that family.
        const FamilySettings& (*family)(const TResultsData&);
    } functions[] = {
        {"F;40;1;", FAMILY(Rpe)},       {"F;41;0;", FAMILY(Varistor)}, {"F;42;0;", FAMILY(Zs)},
        {"F;43;0;", FAMILY(VisualEas)}, {"F;51;0;", FAMILY(Volt)},     {"F;52;0;", FAMILY(ZLine)},
        {"F;53;1;", FAMILY(ZLoop)},     {"F;54;1;", FAMILY(Rcd)},      {"F;55;0;", FAMILY(Iso)},
        {"F;56;0;", FAMILY(Cont)},      {"F;57;0;", FAMILY(Earth)},    {"F;58;0;", FAMILY(Current)},
        {"F;61;2;", FAMILY(Ring)},      {"F;62;5;", FAMILY(ContAt)},   {"F;63;0;", FAMILY(Ring)},
        {"F;64;0;", FAMILY(Socket)},    {"F;68;0;", FAMILY(Isfl)},     {"F;69;0;", FAMILY(Imd)},
    };
    // "6" also flags, so any value above "3" is rejected and leaves Verdict::None.
    const struct {
        const char* status;
        Verdict verdict;
        bool unknown;
    } statuses[] = {
        {"0", Verdict::Passed, false},  {"1", Verdict::NotEvaluated, false}, {"2", Verdict::Failed, false},
        {"3", Verdict::Failed2, false}, {"4", Verdict::None, true},          {"5", Verdict::None, true},
        {"6", Verdict::None, true},
    };
    // Eighteen functions by seven statuses gives 126 records, each decoded into its own
    // TResultsData.
    for (const auto& function : functions) {
        for (const auto& s : statuses) {
            // E.g. "F;40;1;" with "3" gives "F;40;1;3;", which must map to Verdict::Failed2.
            const std::string record = std::string(function.prefix) + s.status + ";";
            TResultsData data;
            EXPECT_EQ(DecodeRecord(record, 1, "", data).UnknownFunction, s.unknown) << record;
            EXPECT_EQ(function.family(data).Status, s.verdict) << record;
        }
    }
}

}  // namespace
}  // namespace veltro
