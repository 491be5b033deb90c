// Binary records of the installation testers converted into result records of the codes 101 to 127, and
// decoded as the results table will show them.
#include "core/results/binary/binary_installation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "binary_test_encoder.h"
#include "core/results/decode/result_decoder.h"
#include "core/results/results_test_support.h"

namespace veltro {
namespace {

using testing::BinaryQuantity;
using testing::Bytes;
using testing::ExpectedText;
using testing::ExpectedValue;
using testing::InstallationRecord;
using testing::M;
using testing::P;
using testing::PickSettings;
using testing::R;
using testing::RecordField;

// The unit bytes of these instruments.
enum UnitByte : int {
    kNoUnit = 0,
    kV = 1,
    kA = 3,
    kmA = 4,
    kOhmByte = 5,
    kmOhm = 6,
    kMOhm = 7,
    ks = 8,
    kmA9 = 9,
    kms = 10,
    kOhmm = 11,
    kkOhm = 21,
    kHz = 23,
    kkA = 24,
    kAcGeneral = 34,
    kAcSelective = 35,
    klux = 36,
    kklux = 37,
    kGeneralPulse = 60,
    kSelectivePulse = 61,
    kTNTT = 62,  // also the verdict character ">"
    kIT = 63,    // "?"
    kRV55 = 64,  // "@"
    kRV63 = 65,  // "A"
    kGOhm = 66,
    kGeneralB = 67,
    kSelectiveB = 68,
    kFPulse = 69,
    kFSelectivePulse = 70,
    kBPlusB = 71,
    kBPlusSelectiveB = 72,
    kAC = 73,
    kPulse = 74,
    kB = 75,
};

constexpr const char* kOhm = "#S258";
constexpr const char* kDegree = "\xB0";  // as the instruments send it
constexpr int kAnySub = -1;

const std::initializer_list<const char*> kNameKeys = {
    "Funct_R-LowOhm", "Funct_CONT",     "Funct_RCD-Uc", "Funct_RCD-t",     "Funct_RCD-I",
    "Funct_RCD-Auto", "Funct_EARTH",    "Funct_R-ISO",  "Funct_CURRENT",   "Funct_Z-LOOP",
    "Funct_Z-LINE",   "Funct_PHASEROT", "Funct_ZsRCD",  "Funct_ILLUM",     "Funct_R-LINE",
    "Funct_R-LOOP",   "Funct_VOLT",     "Funct_ISFL",   "Funct_IMD-CHECK", "Funct_R_DIAGN",
};

std::optional<ConvertedRecord> Convert(const char* typeCode, int functionByte,
                                       const std::vector<BinaryQuantity>& quantities) {
    return ConvertInstallationRecord(InstallationRecord(functionByte, quantities), typeCode);
}

// A record of no quantities shows the code, the sub-function, the status "3" and the fields the code starts
// with; the name is the function's.
TEST(BinaryInstallation, FunctionBytesGiveCodeSubFunctionAndName) {
    // The marked language stays installed while this object lives. With these keys installed, a
    // converted name comes back as its key in angle brackets, so each row can check which key a
    // function byte picks.
    const testing::MarkedLanguage language(kNameKeys);
    struct FunctionCase {
        const char* TypeCode;
        int FunctionByte;
        // The whole record converted from an empty quantity list. For example, "20" with byte 12
        // gives "F;108;2;3;-;": code 108, sub-function 2, status 3 (no verdict word was sent) and
        // "-" in the limit field because no limit quantity came.
        const char* Record;
        const char* Name;
    };
    // Ranges of bytes map onto runs of sub-functions. 100 to 109 give code 102 with 20 to 29. 120
    // to 125 give code 104 with 10 to 15. In 140 to 151 the bytes step by 4 within one RCD test:
    // 140, 144 and 148 give Uc sub-functions 10, 11 and 12, while 143, 147 and 151 give Auto 19,
    // 20 and 21.
    const FunctionCase cases[] = {
        {"20", 2, "F;103;1;3;-;", "<Funct_R-LowOhm>"},
        {"26", 2, "F;103;1;3;-;", "<Funct_R-LowOhm>"},
        {"24", 2, "F;125;4;3;", "<Funct_CONT>"},
        {"25", 2, "F;125;4;3;", "<Funct_CONT>"},
        {"20", 6, "F;106;3;3;", "<Funct_RCD-Uc>"},
        {"20", 7, "F;106;0;3;", "<Funct_RCD-t>"},
        {"20", 8, "F;106;1;3;", "<Funct_RCD-I>"},
        {"20", 9, "F;106;2;3;", "<Funct_RCD-Auto>"},
        {"20", 11, "F;108;0;3;-;", "<Funct_EARTH>"},
        {"20", 12, "F;108;2;3;-;", "<Funct_EARTH> T342"},
        {"20", 15, "F;102;0;3;;-;", "<Funct_R-ISO>"},
        {"26", 15, "F;102;0;3;;-;", "<Funct_R-ISO>"},
        {"24", 15, "F;102;11;3;;-;", "<Funct_R-ISO>"},
        {"25", 15, "F;102;11;3;;-;", "<Funct_R-ISO>"},
        {"20", 16, "F;102;12;3;;-;", "<Funct_R-ISO>"},
        {"24", 18, "F;102;14;3;;-;", "<Funct_R-ISO>"},
        {"20", 21, "F;109;0;3;-;", "<Funct_CURRENT>"},
        {"20", 28, "F;105;0;3;;*F;;;-;", "<Funct_Z-LOOP>"},
        {"20", 30, "F;104;0;3;*F;;;-;", "<Funct_Z-LINE>"},
        {"20", 33, "F;101;;3;;0;0;", "<Funct_PHASEROT>"},
        {"20", 34, "F;103;0;3;-;", "<Funct_CONT>"},
        {"24", 36, "F;125;5;3;", "<Funct_CONT>"},
        {"24", 37, "F;125;6;3;", "<Funct_CONT>"},
        {"24", 38, "F;127;4;3;", "<Funct_CONT>"},
        {"24", 39, "F;127;5;3;", "<Funct_CONT>"},
        {"20", 56, "F;105;3;3;;*F;;;-;", "<Funct_ZsRCD>"},
        {"20", 57, "F;113;;3;-;", "<Funct_ILLUM>"},
        {"20", 61, "F;104;0;3;*F;;;-;", "<Funct_R-LINE>"},
        {"20", 62, "F;105;0;3;;*F;;;-;", "<Funct_R-LOOP>"},
        {"20", 63, "F;101;;3;;0;0;", "<Funct_VOLT>"},
        {"20", 64, "F;115;;3;-;", "<Funct_ISFL>"},
        {"20", 65, "F;114;;3;2;-;", "<Funct_IMD-CHECK>"},
        {"20", 66, "F;116;;3;", "<Funct_R_DIAGN>"},
        {"20", 100, "F;102;20;3;;-;", "<Funct_R-ISO>"},
        {"20", 109, "F;102;29;3;;-;", "<Funct_R-ISO>"},
        {"20", 120, "F;104;10;3;*F;;;-;", "<Funct_Z-LINE>"},
        {"20", 125, "F;104;15;3;*F;;;-;", "<Funct_Z-LINE>"},
        {"20", 130, "F;105;10;3;;*F;;;-;", "<Funct_Z-LOOP>"},
        {"20", 132, "F;105;12;3;;*F;;;-;", "<Funct_Z-LOOP>"},
        {"20", 135, "F;105;13;3;;*F;;;-;", "<Funct_ZsRCD>"},
        {"20", 137, "F;105;15;3;;*F;;;-;", "<Funct_ZsRCD>"},
        {"20", 140, "F;106;10;3;", "<Funct_RCD-Uc>"},
        {"20", 144, "F;106;11;3;", "<Funct_RCD-Uc>"},
        {"20", 148, "F;106;12;3;", "<Funct_RCD-Uc>"},
        {"20", 141, "F;106;13;3;", "<Funct_RCD-t>"},
        {"20", 149, "F;106;15;3;", "<Funct_RCD-t>"},
        {"20", 142, "F;106;16;3;", "<Funct_RCD-I>"},
        {"20", 150, "F;106;18;3;", "<Funct_RCD-I>"},
        {"20", 143, "F;106;19;3;", "<Funct_RCD-Auto>"},
        {"20", 147, "F;106;20;3;", "<Funct_RCD-Auto>"},
        {"20", 151, "F;106;21;3;", "<Funct_RCD-Auto>"},
    };
    for (const FunctionCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "type code " << c.TypeCode << " function byte " << c.FunctionByte);
        // No quantities, so only the fields each code starts with appear; trailing fields are not
        // written.
        const std::optional<ConvertedRecord> converted = Convert(c.TypeCode, c.FunctionByte, {});
        // ASSERT ends the whole test, so the first byte that fails to convert hides every row
        // after it.
        ASSERT_TRUE(converted.has_value());
        EXPECT_EQ(converted->Record, c.Record);
        EXPECT_EQ(converted->Name, c.Name);
    }
}

TEST(BinaryInstallation, FunctionBytesOutsideTheTableFail) {
    // The rows "" and "2" show that the type code must match whole: "2" is a prefix of "20" and is
    // still rejected. The numeric rows sit just past the ends of the runs: 110 after 109, 126
    // after 125, 133 between 132 and 135, 138 after 137, and 152 after 151.
    const std::pair<const char*, int> cases[] = {
        // Bytes 2 and 15 belong to the type codes 20, 24, 25 and 26 alone.
        {"30", 2},
        {"", 2},
        {"21", 15},
        {"2", 15},
        // Bytes between and after the rows.
        {"20", 0},
        {"20", 1},
        {"20", 3},
        {"20", 10},
        {"20", 35},
        {"20", 40},
        {"20", 110},
        {"20", 126},
        {"20", 133},
        {"20", 138},
        {"20", 152},
        {"20", 255},
    };
    for (const auto& [typeCode, functionByte] : cases)
        EXPECT_FALSE(Convert(typeCode, functionByte, {}).has_value()) << typeCode << " " << functionByte;
}

// One conversion and decode check. Quantities go to the encoder in the order listed, and Record is
// the exact text expected from them. Family selects the settings block of the decoded data that
// the remaining fields are compared against.
struct DecodeCase {
    const char* TypeCode;
    int FunctionByte;
    std::vector<BinaryQuantity> Quantities;
    const char* Record;
    PickSettings Family;
    int SubFunction;  // kAnySub where the decoder keeps a variant number of its own
    Verdict Status;
    // The number from a verdict character such as kTNTT or kIT when the code stores it as the
    // supply system. For example, "24" byte 2 with kIT ends its record in "2" and expects 2 here.
    int SupplySystem;
    // Codes 101, 105 and 114 take the verdict character here instead of in SupplySystem. Byte 56
    // with kRV55 writes "3" into field 5 of "F;105;3;0;3;…" and expects Setting 3.
    int Setting;
    std::vector<ExpectedValue> Values;
    std::vector<ExpectedText> Texts = {};
};

// Converts the case, compares the record text exactly, then decodes it. It checks sub-function,
// status, supply system, setting, values and texts on the family the case picks.
void CheckDecoded(const DecodeCase& c) {
    SCOPED_TRACE(::testing::Message() << "function byte " << c.FunctionByte << ": " << c.Record);
    const std::optional<ConvertedRecord> converted = Convert(c.TypeCode, c.FunctionByte, c.Quantities);
    ASSERT_TRUE(converted.has_value());
    EXPECT_EQ(converted->Record, c.Record);

    TResultsData data;
    // A record the decoder cannot place reports UnknownFunction, and the settings checks below
    // would then only see defaults.
    EXPECT_FALSE(DecodeRecord(converted->Record, 1, "", data).UnknownFunction);
    const FamilySettings& settings = c.Family(data);
    // Rows that expect kAnySub skip only this comparison; status and everything after are still
    // checked.
    if (c.SubFunction != kAnySub) {
        EXPECT_EQ(settings.SubFunction, c.SubFunction);
    }
    // Both statuses pass through VerdictWord, so the comparison is made on those words rather than
    // on the enum values.
    EXPECT_EQ(VerdictWord(settings.Status), VerdictWord(c.Status));
    EXPECT_EQ(settings.SupplySystem, c.SupplySystem);
    EXPECT_EQ(settings.Setting, c.Setting);
    testing::ExpectValues(data, c.Values);
    testing::ExpectTexts(data, c.Texts);
}

// One record per row of the function bytes (a row of several bytes by one of them), decoded.
TEST(BinaryInstallation, RecordsOfEveryFunctionDecodeToTheirValues) {
    // The phase text of quantity 91. The RCD rows below expect it turned into part of the type
    // symbol, never stored as a phase.
    const std::string phase180 = std::string("180") + kDegree;
    // The records show how each unit byte shapes the stored text. kOhmByte values are stored bare
    // ("0.45"), while kkOhm gains "k" ("1.20k") and decodes as "1.20" in "k#S258". A quantity the
    // case does not send leaves its field empty, as in ";;;" before the trailing supply number.
    const DecodeCase cases[] = {
        {"20",
         2,
         {R(0, kNoUnit, "Pass"), M(1, kOhmByte, "2.00"), R(4, kOhmByte, "0.45"), R(2, kOhmByte, "0.44"),
          R(3, kOhmByte, "0.46"), P(0, kTNTT, "")},
         "F;103;1;0;2.00;0.45;0.44;0.46;;;;1;",
         FAMILY(Cont),
         1,
         Verdict::Passed,
         1,
         0,
         {VALUE(Cont.Limit559, "2.00", kOhm), VALUE(Cont.R, "0.45", kOhm), VALUE(Cont.RPlus, "0.44", kOhm),
          VALUE(Cont.RMinus, "0.46", kOhm)}},
        {"24",
         2,
         {R(0, kNoUnit, "Vyhovuje"), R(22, kOhmByte, "0.52"), R(96, kOhmByte, "0.50"),
          R(97, kOhmByte, "0.51"), R(2, kOhmByte, "0.02"), R(3, kOhmByte, "0.03"), P(0, kIT, ""),
          M(26, kOhmByte, "1.00")},
         "F;125;4;0;0.52;0.50;0.51;0.02;0.03;2;1.00;",
         FAMILY(Ring),
         4,
         Verdict::Passed,
         2,
         0,
         {VALUE(Ring.r1, "0.52", kOhm), VALUE(Ring.rN, "0.50", kOhm), VALUE(Ring.r2, "0.51", kOhm),
          VALUE(Ring.RPlus, "0.02", kOhm), VALUE(Ring.RMinus, "0.03", kOhm),
          VALUE(Ring.Limit, "1.00", kOhm)}},
        {"20",
         6,
         {R(0, kNoUnit, "Fail!"), P(0, kTNTT, ""), P(87, kmA, "30"), P(91, kAcGeneral, ""), M(31, kV, "50"),
          R(30, kV, "12.3"), R(32, kOhmByte, "1.20"), R(35, kOhmByte, "1666")},
         "F;106;3;1;1;30m;#S330 AC;50;12.3;1.20;1666;",
         FAMILY(Rcd),
         3,
         Verdict::Failed,
         1,
         0,
         {VALUE(Rcd.Idn, "30", "mA"), VALUE(Rcd.Ulim, "50", "V"), VALUE(Rcd.Uc, "12.3", "V"),
          VALUE(Rcd.Rl, "1.20", kOhm), VALUE(Rcd.Rlim, "1666", kOhm)},
         {TEXT(Rcd.RcdType, "#S330 AC")}},
        {"20",
         7,
         {R(0, kNoUnit, "Pass"), P(0, kTNTT, ""), P(87, kmA, "300"), P(91, kSelectivePulse, phase180),
          P(88, kNoUnit, "x1"), M(31, kV, "50"), R(33, kms, "25"), R(35, kV, "3.1")},
         "F;106;0;0;1;300m;#S333SA ;x1;50;25m;3.1;",
         FAMILY(Rcd),
         0,
         Verdict::Passed,
         1,
         0,
         {VALUE(Rcd.Idn, "300", "mA"), VALUE(Rcd.Ulim, "50", "V"), VALUE(Rcd.t, "25", "ms"),
          VALUE(Rcd.Uc, "3.1", "V")},
         {TEXT(Rcd.RcdType, "#S333SA "), TEXT(Rcd.Multiplier, "x1")}},
        {"20",
         8,
         {R(0, kNoUnit, "OK"), P(0, kTNTT, ""), P(87, kmA, "30"), P(91, kB, phase180), M(31, kV, "50"),
          R(30, kmA, "18.0"), R(32, kV, "4.2"), R(35, kms, "20")},
         "F;106;1;0;1;30m;#S321 B ;50;18.0m;4.2;20m;",
         FAMILY(Rcd),
         1,
         Verdict::Passed,
         1,
         0,
         {VALUE(Rcd.Ulim, "50", "V"), VALUE(Rcd.I, "18.0", "mA"), VALUE(Rcd.Uci, "4.2", "V"),
          VALUE(Rcd.t, "20", "ms")},
         {TEXT(Rcd.RcdType, "#S321 B ")}},
        {"20",
         9,
         {R(0, kNoUnit, "Pass"), P(0, kTNTT, ""), P(87, kmA, "30"), P(91, kGeneralB, phase180),
          M(31, kV, "50"), R(30, kms, "150"), R(32, kms, "160"), R(35, kms, "25"), R(43, kms, "26"),
          R(44, kms, "12"), R(45, kms, "13"), R(46, kV, "2.9")},
         "F;106;2;0;1;30m;#S323 B ;50;150m;160m;25m;26m;12m;13m;2.9;",
         FAMILY(Rcd),
         2,
         Verdict::Passed,
         1,
         0,
         {VALUE(Rcd.t12_0, "150", "ms"), VALUE(Rcd.t12_180, "160", "ms"), VALUE(Rcd.t1_0, "25", "ms"),
          VALUE(Rcd.t1_180, "26", "ms"), VALUE(Rcd.t5_0, "12", "ms"), VALUE(Rcd.t5_180, "13", "ms"),
          VALUE(Rcd.Uc, "2.9", "V")},
         {TEXT(Rcd.RcdType, "#S323 B ")}},
        {"20",
         11,
         {R(0, kNoUnit, "Pass"), M(1, kOhmByte, "10.0"), R(4, kOhmByte, "3.21"), R(51, kkOhm, "1.20"),
          R(52, kkOhm, "2.40"), P(0, kTNTT, "")},
         "F;108;0;0;10.0;3.21;1.20k;2.40k;;1;",
         FAMILY(Earth),
         0,
         Verdict::Passed,
         1,
         0,
         {VALUE(Earth.Limit, "10.0", kOhm), VALUE(Earth.R, "3.21", kOhm), VALUE(Earth.Rc, "1.20", "k#S258"),
          VALUE(Earth.Rp, "2.40", "k#S258")}},
        {"20",
         12,
         {R(0, kNoUnit, "Fail!"), M(1, kOhmByte, "10.0"), R(4, kOhmByte, "12.5"), P(0, kTNTT, "")},
         "F;108;2;1;10.0;12.5;;;;1;",
         FAMILY(Earth),
         2,
         Verdict::Failed,
         1,
         0,
         {VALUE(Earth.Limit, "10.0", kOhm), VALUE(Earth.R, "12.5", kOhm)}},
        {"20",
         15,
         {R(0, kNoUnit, "Pass"), P(90, kV, "500"), M(1, kMOhm, "1.00"), R(1, kMOhm, "250"), R(5, kV, "520"),
          P(0, kTNTT, "")},
         "F;102;0;0;500;1.00M;250M;520;;;;;1;",
         FAMILY(Iso),
         kAnySub,
         Verdict::Passed,
         1,
         0,
         {VALUE(Iso.Uiso, "500", "V"), VALUE(Iso.Limit, "1.00", "M#S258"),
          VALUE(Iso.R[kRln], "250", "M#S258"), VALUE(Iso.Um[kRln], "520", "V")}},
        {"25",
         15,
         {R(22, kGOhm, "1.5"), R(5, kV, "510")},
         "F;102;11;3;;-;1.5G;510;",
         FAMILY(Iso),
         kAnySub,
         Verdict::None,
         0,
         0,
         {VALUE(Iso.R[kRlpe], "1.5", "G#S258"), VALUE(Iso.Um[kRlpe], "510", "V")}},
        {"20",
         17,
         {R(57, kMOhm, "99")},
         "F;102;13;3;;-;99M;",
         FAMILY(Iso),
         kAnySub,
         Verdict::None,
         0,
         0,
         {VALUE(Iso.R[kR12], "99", "M#S258")}},
        {"20",
         21,
         {R(0, kNoUnit, "Pass"), M(74, kmA, "30"), R(8, kmA, "25.0"), P(0, kTNTT, "")},
         "F;109;0;0;30m;25.0m;1;",
         FAMILY(Current),
         0,
         Verdict::Passed,
         1,
         0,
         {VALUE(Current.Limit, "30m", "A"), VALUE(Current.I, "25.0", "mA")}},
        {"20",
         28,
         {R(0, kNoUnit, "Pass"), P(0, kTNTT, ""), P(240, kNoUnit, "gG"), P(241, kA, "16"), P(242, ks, "0.4"),
          M(22, kA, "80"), R(20, kOhmByte, "0.54"), R(21, kA, "426"), R(1, kOhmByte, "0.50"),
          R(217, kOhmByte, "0.20")},
         "F;105;0;0;1;gG;16;0.4;80;0.54;426;0.50;0.20;",
         FAMILY(ZLoop),
         0,
         Verdict::Passed,
         0,
         1,
         {VALUE(ZLoop.FuseCurrent, "16", "A"), VALUE(ZLoop.FuseTime, "0.4", "s"),
          VALUE(ZLoop.Isc_lim, "80", "A"), VALUE(ZLoop.Z, "0.54", kOhm), VALUE(ZLoop.Isc, "426", "A"),
          VALUE(ZLoop.R, "0.50", kOhm), VALUE(ZLoop.Xl, "0.20", kOhm)},
         {TEXT(ZLoop.FuseType, "gG")}},
        {"20",
         30,
         {R(0, kNoUnit, "Pass"), P(240, kNoUnit, "B"), P(241, kA, "16"), P(242, kms, "400"), M(8, kkA, "1.2"),
          R(20, kOhmByte, "0.45"), R(21, kkA, "1.05"), P(0, kTNTT, "")},
         "F;104;0;0;B;16;400m;1.2k;0.45;1.05k;;;;;;;;1;",
         FAMILY(ZLine),
         0,
         Verdict::Passed,
         1,
         0,
         {VALUE(ZLine.FuseCurrent, "16", "A"), VALUE(ZLine.FuseTime, "400", "ms"),
          VALUE(ZLine.Isc_lim, "1.2k", "A"), VALUE(ZLine.Z, "0.45", kOhm), VALUE(ZLine.Isc, "1.05", "kA")},
         {TEXT(ZLine.FuseType, "B")}},
        {"20",
         33,
         {R(0, kNoUnit, "Pass"), P(0, kTNTT, ""), R(16, kNoUnit, "2.1.3"), R(244, kV, "400"),
          R(245, kV, "401"), R(246, kV, "399"), R(243, kHz, "50.0")},
         "F;101;;0;1;0;2;400;401;399;50.0;",
         FAMILY(Volt),
         0,
         Verdict::Passed,
         0,
         1,
         {VALUE(Volt.U21, "400", "V"), VALUE(Volt.U31, "401", "V"), VALUE(Volt.U32, "399", "V"),
          VALUE(Volt.f, "50.0", "Hz"), VALUE(Volt.Uln, "", "V")}},
        {"20",
         34,
         {R(0, kNoUnit, "Pass"), M(1, kOhmByte, "1.00"), R(1, kOhmByte, "0.12"), P(0, kTNTT, "")},
         "F;103;0;0;1.00;0.12;;;;;;1;",
         FAMILY(Cont),
         0,
         Verdict::Passed,
         1,
         0,
         {VALUE(Cont.Limit559, "1.00", kOhm), VALUE(Cont.R, "0.12", kOhm)}},
        {"24",
         36,
         {R(0, kNoUnit, "Pass"), R(1, kOhmByte, "0.30"), R(2, kOhmByte, "0.01"), R(3, kOhmByte, "0.02"),
          P(0, kTNTT, ""), M(1, kOhmByte, "0.50")},
         "F;125;5;0;0.30;;;0.01;0.02;1;0.50;",
         FAMILY(Ring),
         5,
         Verdict::Passed,
         1,
         0,
         {VALUE(Ring.r1, "0.30", kOhm), VALUE(Ring.RPlus, "0.01", kOhm), VALUE(Ring.RMinus, "0.02", kOhm),
          VALUE(Ring.Limit, "0.50", kOhm)}},
        {"24",
         38,
         {R(0, kNoUnit, "Pass"), M(1, kOhmByte, "2.00"), R(98, kOhmByte, "0.85"), R(2, kOhmByte, "0.84"),
          R(3, kOhmByte, "0.86"), P(0, kTNTT, "")},
         "F;127;4;0;;2.00;0.85;0.84;0.86;1;",
         FAMILY(ContAt),
         4,
         Verdict::Passed,
         1,
         0,
         {VALUE(ContAt.Limit, "2.00", kOhm), VALUE(ContAt.R1R2, "0.85", kOhm),
          VALUE(ContAt.RPlus, "0.84", kOhm), VALUE(ContAt.RMinus, "0.86", kOhm)}},
        // The second variants of bytes 37 and 39 decode like their first.
        {"24",
         37,
         {R(0, kNoUnit, "Pass"), R(1, kOhmByte, "0.30"), P(0, kTNTT, "")},
         "F;125;6;0;0.30;;;;;1;",
         FAMILY(Ring),
         6,
         Verdict::Passed,
         1,
         0,
         {VALUE(Ring.r1, "0.30", kOhm)}},
        {"24",
         39,
         {R(0, kNoUnit, "Pass"), R(98, kOhmByte, "0.85"), P(0, kTNTT, "")},
         "F;127;5;0;;;0.85;;;1;",
         FAMILY(ContAt),
         5,
         Verdict::Passed,
         1,
         0,
         {VALUE(ContAt.R1R2, "0.85", kOhm)}},
        // The RCD-friendly loop, loop kind 3 from the verdict character "@".
        {"20",
         56,
         {R(0, kNoUnit, "Pass"), P(0, kRV55, ""), R(214, kOhmByte, "1.10"), R(216, kOhmByte, "1.20"),
          R(215, kA, "209"), R(217, kA, "191")},
         "F;105;3;0;3;*F;;;-;1.10;1.20;209;191;",
         FAMILY(ZLoop),
         3,
         Verdict::Passed,
         0,
         3,
         {VALUE(ZLoop.Z1, "1.10", kOhm), VALUE(ZLoop.Z2, "1.20", kOhm), VALUE(ZLoop.Isc1, "209", "A"),
          VALUE(ZLoop.Isc2, "191", "A")},
         {TEXT(ZLoop.FuseType, "*F")}},
        {"20",
         57,
         {R(0, kNoUnit, "Pass"), M(95, kklux, "0.3"), R(95, kklux, "1.25"), P(0, kTNTT, "")},
         "F;113;;0;0.3k;1.25k;1;",
         FAMILY(Sensor),
         0,
         Verdict::Passed,
         1,
         0,
         {VALUE(Sensor.Limit, "0.3k", "lux"), VALUE(Sensor.E, "1.25k", "lux")}},
        {"20",
         61,
         {R(22, kOhmByte, "0.45")},
         "F;104;0;3;*F;;;-;0.45;",
         FAMILY(ZLine),
         0,
         Verdict::None,
         0,
         0,
         {VALUE(ZLine.Z, "0.45", kOhm), VALUE(ZLine.Isc_lim, "-", "A")},
         {TEXT(ZLine.FuseType, "*F")}},
        {"20",
         62,
         {P(0, kTNTT, ""), R(1, kOhmByte, "0.50")},
         "F;105;0;3;1;*F;;;-;;;0.50;",
         FAMILY(ZLoop),
         0,
         Verdict::None,
         0,
         1,
         {VALUE(ZLoop.R, "0.50", kOhm)}},
        {"20",
         63,
         {R(0, kNoUnit, "Pass"), P(0, kTNTT, ""), R(247, kV, "230"), R(248, kV, "229"), R(249, kV, "1.2"),
          R(243, kHz, "50.0")},
         "F;101;;0;1;0;0;230;229;1.2;50.0;",
         FAMILY(Volt),
         0,
         Verdict::Passed,
         0,
         1,
         {VALUE(Volt.Uln, "230", "V"), VALUE(Volt.Ulpe, "229", "V"), VALUE(Volt.Unpe, "1.2", "V"),
          VALUE(Volt.f, "50.0", "Hz")}},
        {"20",
         64,
         {R(0, kNoUnit, "Pass"), M(74, kmA, "30"), R(222, kmA, "12.5"), R(223, kA, "1.05"), P(0, kIT, "")},
         "F;115;;0;30m;12.5m;1.05;;2;",
         FAMILY(Isfl),
         0,
         Verdict::Passed,
         2,
         0,
         {VALUE(Isfl.Limit, "30", "mA"), VALUE(Isfl.Isc1, "12.5", "mA"), VALUE(Isfl.Isc2, "1.05", "A")}},
        {"20",
         65,
         {R(0, kNoUnit, "Pass"), M(74, kkOhm, "50"), R(224, kmA, "0.3"), R(225, kmA, "0.4"),
          R(218, kkOhm, "45"), R(219, kkOhm, "46"), P(0, kIT, "")},
         "F;114;;0;2;50k;0.3m;0.4m;45k;46k;2;",
         FAMILY(Imd),
         0,
         Verdict::Passed,
         2,
         2,
         {VALUE(Imd.ResistanceLimit, "50", "k#S258"), VALUE(Imd.I1, "0.3", "mA"), VALUE(Imd.I2, "0.4", "mA"),
          VALUE(Imd.R1, "45", "k#S258"), VALUE(Imd.R2, "46", "k#S258")}},
        {"20",
         66,
         {R(0, kNoUnit, "Pass"), R(250, kGOhm, "5.2"), R(251, kV, "1000"), R(252, kGOhm, "6.1"),
          R(253, kNoUnit, "1.6"), R(254, kNoUnit, "2.1"), P(90, kV, "1000"), P(0, kTNTT, "")},
         "F;116;;0;5.2G;1000;6.1G;1.6;2.1;1000;1;",
         FAMILY(Iso),
         0,
         Verdict::Passed,
         1,
         0,
         {VALUE(Iso.R[kR], "5.2G", kOhm), VALUE(Iso.Um[kR], "1000", "V"), VALUE(Iso.R60, "6.1G", kOhm),
          VALUE(Iso.DAR, "1.6", ""), VALUE(Iso.PI, "2.1", ""), VALUE(Iso.Uiso, "1000", "V")}},
        {"20",
         105,
         {R(102, kMOhm, "33"), R(5, kV, "255")},
         "F;102;25;3;;-;33M;255;",
         FAMILY(Iso),
         kAnySub,
         Verdict::None,
         0,
         0,
         {VALUE(Iso.R[kR], "33", "M#S258"), VALUE(Iso.Um[kR], "255", "V")}},
        {"20",
         123,
         {R(24, kOhmByte, "0.38")},
         "F;104;13;3;*F;;;-;0.38;",
         FAMILY(ZLine),
         13,
         Verdict::None,
         0,
         0,
         {VALUE(ZLine.Z, "0.38", kOhm)}},
        {"20",
         131,
         {P(0, kTNTT, ""), R(25, kA, "530")},
         "F;105;11;3;1;*F;;;-;;530;",
         FAMILY(ZLoop),
         11,
         Verdict::None,
         0,
         1,
         {VALUE(ZLoop.Isc, "530", "A")}},
        {"20",
         136,
         {P(0, kRV63, ""), R(214, kOhmByte, "0.9")},
         "F;105;14;3;4;*F;;;-;0.9;",
         FAMILY(ZLoop),
         14,
         Verdict::None,
         0,
         4,
         {VALUE(ZLoop.Z1, "0.9", kOhm)}},
        // Under a reduced low voltage the contact-voltage test measures two contact voltages.
        {"20",
         144,
         {P(0, kRV55, ""), P(91, kBPlusB, ""), R(30, kV, "20.1"), R(32, kOhmByte, "3.0"), R(35, kV, "21.0"),
          R(43, kOhmByte, "3.1")},
         "F;106;11;3;3;;#S322 B+;;20.1;3.0;21.0;3.1;",
         FAMILY(Rcd),
         11,
         Verdict::None,
         3,
         0,
         {VALUE(Rcd.Uc1, "20.1", "V"), VALUE(Rcd.Rl1, "3.0", kOhm), VALUE(Rcd.Uc2, "21.0", "V"),
          VALUE(Rcd.Rl2, "3.1", kOhm)},
         {TEXT(Rcd.RcdType, "#S322 B+")}},
        {"20",
         149,
         {P(0, kTNTT, ""), M(31, kV, "25")},
         "F;106;15;3;1;;;;25;",
         FAMILY(Rcd),
         15,
         Verdict::None,
         1,
         0,
         {VALUE(Rcd.Ulim, "25", "V")}},
        {"20",
         142,
         {P(0, kTNTT, ""), M(31, kV, "50"), R(30, kmA, "21")},
         "F;106;16;3;1;;;50;21m;",
         FAMILY(Rcd),
         16,
         Verdict::None,
         1,
         0,
         {VALUE(Rcd.Ulim, "50", "V"), VALUE(Rcd.I, "21", "mA")}},
        {"20",
         151,
         {P(0, kIT, ""), R(44, kms, "12")},
         "F;106;21;3;2;;;;;;;;12m;",
         FAMILY(Rcd),
         21,
         Verdict::None,
         2,
         0,
         {VALUE(Rcd.t5_0, "12", "ms")}},
    };
    // Every case runs through CheckDecoded, so each one asserts both the converted text and the
    // decoded values.
    for (const DecodeCase& c : cases)
        CheckDecoded(c);
}

// What each code stores of a unit: the prefix alone where the decoder appends the base unit; a unit the
// code does not reduce stays whole.
TEST(BinaryInstallation, UnitsReduceToTheStoredPrefixPerCode) {
    // One quantity converted alone, with the text stored at one field of the record.
    struct UnitCase {
        int FunctionByte;
        BinaryQuantity Quantity;  // text "1"
        // Fields count from 1, with "F" as field 1. Byte 63's record "F;101;;0;1;0;0;230;…" has
        // the first voltage at field 8.
        int Field;
        const char* Stored;
    };
    // Which units lose their symbol depends on the code. Code 102 (byte 15) keeps "M" and "G" but
    // stores kkOhm whole as "1kOhm". Code 104 (byte 30) reduces kkA to "1k" but keeps kmOhm whole
    // as "1mOhm". For byte 7, kmA and kmA9 both become "1m", and ks stays "1s".
    const UnitCase cases[] = {
        {63, R(247, kV, "1"), 8, "1"},       {63, R(243, kHz, "1"), 11, "1"},
        {63, R(247, kA, "1"), 8, "1A"},      {15, R(1, kMOhm, "1"), 7, "1M"},
        {15, R(1, kGOhm, "1"), 7, "1G"},     {15, P(90, kV, "1"), 5, "1"},
        {15, R(1, kkOhm, "1"), 7, "1kOhm"},  {34, R(1, kOhmByte, "1"), 6, "1"},
        {34, R(1, kmOhm, "1"), 6, "1mOhm"},  {30, R(20, kOhmByte, "1"), 9, "1"},
        {30, R(21, kA, "1"), 10, "1"},       {30, R(21, kkA, "1"), 10, "1k"},
        {30, P(242, ks, "1"), 7, "1"},       {30, P(242, kms, "1"), 7, "1m"},
        {30, R(20, kmOhm, "1"), 9, "1mOhm"}, {28, R(20, kOhmByte, "1"), 10, "1"},
        {28, R(21, kkA, "1"), 11, "1k"},     {28, P(242, kms, "1"), 8, "1m"},
        {7, P(87, kmA, "1"), 6, "1m"},       {7, P(87, kmA9, "1"), 6, "1m"},
        {7, M(31, kV, "1"), 9, "1"},         {7, R(33, kms, "1"), 10, "1m"},
        {7, R(32, kOhmByte, "1"), 10, "1"},  {7, R(33, ks, "1"), 10, "1s"},
        {11, R(4, kOhmByte, "1"), 6, "1"},   {11, R(51, kkOhm, "1"), 7, "1k"},
        {11, R(4, kOhmm, "1"), 6, "1Ohmm"},  {21, R(8, kA, "1"), 6, "1"},
        {21, R(8, kmA, "1"), 6, "1m"},       {21, R(9, kkA, "1"), 6, "1k"},
        {57, R(95, klux, "1"), 6, "1"},      {57, R(95, kklux, "1"), 6, "1k"},
        {65, R(218, kOhmByte, "1"), 9, "1"}, {65, R(218, kkOhm, "1"), 9, "1k"},
        {65, R(224, kA, "1"), 7, "1"},       {65, R(224, kmA, "1"), 7, "1m"},
        {64, R(222, kA, "1"), 6, "1"},       {64, R(222, kmA, "1"), 6, "1m"},
        {66, R(250, kMOhm, "1"), 5, "1M"},   {66, R(250, kGOhm, "1"), 5, "1G"},
        {66, R(251, kV, "1"), 6, "1"},       {36, R(1, kOhmByte, "1"), 5, "1"},
        {36, R(1, kmOhm, "1"), 5, "1mOhm"},  {38, R(98, kOhmByte, "1"), 7, "1"},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "function byte " << c.FunctionByte << " unit " << c.Quantity.Unit);
        // Every row uses type code "24", which the function-byte test accepts for byte 15 (giving
        // sub-function 11). The stored field is the same one used under "20" for the other bytes.
        const std::optional<ConvertedRecord> converted = Convert("24", c.FunctionByte, {c.Quantity});
        ASSERT_TRUE(converted.has_value());
        EXPECT_EQ(RecordField(converted->Record, c.Field), c.Stored);
    }
    // Bytes that name no unit.
    for (const int unit : {2, 30, 31, 38, 59, 76, 255})
        EXPECT_FALSE(Convert("20", 34, {R(1, unit, "1")}).has_value()) << unit;
}

// The instrument's verdict as a word (quantity 0, unit byte 0), compared byte for byte, or as a verdict
// character in the unit byte.
TEST(BinaryInstallation, VerdictWordsAndCharactersGiveTheStatus) {
    // Field 4 receives "1" for a failing word, "0" for a passing one and "-1" for anything else.
    // The spaces around " Pass " do not stop a match, but case and extra characters do.
    // "Nevyhovuje!" matches while "Nevyhovuje!!" does not, and "PASS" does not match "Pass".
    const std::pair<std::string, const char*> words[] = {
        {"Fail!", "1"},
        {"NEIN!", "1"},
        {"NO PASA", "1"},
        {"Nevyhovuje", "1"},
        {"Fejl", "1"},
        {"Nem jo", "1"},
        {"ZLY!", "1"},
        {"MAUVAIS", "1"},
        {"Fout", "1"},
        {"Fallito", "1"},
        {"Fel", "1"},
        {"Nao Passo", "1"},
        {"\xCD\xE5 \xF1\xEE\xEE\xF2\xE2.!", "1"},
        {"Virhe!", "1"},
        {"Nevyhovuje!", "1"},
        {"Pass", "0"},
        {"JA", "0"},
        {"PASA", "0"},
        {"Vyhovuje", "0"},
        {"Rendben", "0"},
        {"BON", "0"},
        {"DOBRY", "0"},
        {"Goed", "0"},
        {"Buono", "0"},
        {"OK", "0"},
        {"Passa", "0"},
        {"\xD1\xEE\xEE\xF2\xE2.", "0"},
        {"Ohitus", "0"},
        {" Pass ", "0"},
        // Neither: case, punctuation and code page count.
        {"Fail", "-1"},
        {"PASS", "-1"},
        {"fail!", "-1"},
        {"Nevyhovuje!!", "-1"},
        {"", "-1"},
        {"\xD0\xA1\xD0\xBE\xD0\xBE\xD1\x82\xD0\xB2.", "-1"},
    };
    // Each word goes alone through byte 34 as quantity 0 with unit byte 0, and only field 4 is
    // inspected.
    for (const auto& [word, status] : words) {
        const std::optional<ConvertedRecord> converted = Convert("20", 34, {R(0, kNoUnit, word)});
        ASSERT_TRUE(converted.has_value()) << word;
        EXPECT_EQ(RecordField(converted->Record, 4), status) << word;
    }
    // A word that is neither leaves a status the decoder rejects.
    TResultsData data;
    const std::optional<ConvertedRecord> neither = Convert("20", 34, {R(0, kNoUnit, "Fail")});
    ASSERT_TRUE(neither.has_value());
    EXPECT_TRUE(DecodeRecord(neither->Record, 1, "", data).UnknownFunction);
    // The rejected record leaves the continuity status untouched at Verdict::None.
    EXPECT_EQ(data.Cont.Status, Verdict::None);

    // Quantity 0 sent with one of the four verdict characters as its unit byte stores that
    // character's number, 1 to 4, in field 4.
    const std::pair<int, const char*> characters[] = {{kTNTT, "1"}, {kIT, "2"}, {kRV55, "3"}, {kRV63, "4"}};
    for (const auto& [unit, number] : characters) {
        const std::optional<ConvertedRecord> converted = Convert("20", 34, {R(0, unit, "x")});
        ASSERT_TRUE(converted.has_value()) << unit;
        EXPECT_EQ(RecordField(converted->Record, 4), number);
    }
    // A unit byte that is no verdict character.
    for (const int unit : {kV, kGOhm, kB})
        EXPECT_FALSE(Convert("20", 34, {R(0, unit, "")}).has_value()) << unit;
}

// The RCD type text: the phase of the test current as the symbol of the type, never as "0°" or "180°".
TEST(BinaryInstallation, RcdTypeAndPhaseBecomeSymbols) {
    // Type is the unit byte of quantity 91, and Phase is its text. Field 7 is where code 106
    // stores the resulting type text.
    struct PhaseCase {
        int FunctionByte;
        int Type;
        std::string Phase;
        const char* Stored;
    };
    const std::string zero = std::string("0") + kDegree;
    const std::string halfTurn = std::string("180") + kDegree;
    // The stored text depends on the type byte and the phase together. kAC and kPulse with no
    // phase give the same texts as kAcGeneral and kGeneralPulse at zero, while kFPulse and
    // kFSelectivePulse follow the phase the other way round. Bytes 9 and 6 drop the phase for the
    // B types but not for kAcGeneral.
    const PhaseCase cases[] = {
        {7, kAcGeneral, zero, "#S330 AC"},
        {7, kAcSelective, halfTurn, "#S331SAC"},
        {7, kAC, "", "#S330 AC"},
        {7, kNoUnit, halfTurn, "#S331 "},
        {7, kGeneralPulse, zero, "#S332 A "},
        {7, kSelectivePulse, halfTurn, "#S333SA "},
        {7, kPulse, "", "#S332 A "},
        {7, kFPulse, halfTurn, "#S333 F "},
        {7, kFSelectivePulse, zero, "#S332SF "},
        {8, kGeneralB, zero, "#S322 B "},
        {8, kSelectiveB, halfTurn, "#S321SB "},
        {8, kB, halfTurn, "#S321 B "},
        {8, kBPlusB, zero, "#S322 B+"},
        {8, kBPlusSelectiveB, halfTurn, "#S321SB+"},
        {141, kB, halfTurn, "#S321 B "},
        {143, kB, halfTurn, "#S321 B "},
        // The automatic sequence and the contact-voltage test of a type B RCD: the B symbol without phase.
        {9, kB, halfTurn, "#S323 B "},
        {9, kSelectiveB, zero, "#S323SB "},
        {6, kGeneralB, zero, "#S323 B "},
        {6, kAcGeneral, halfTurn, "#S331 AC"},
    };
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "function byte " << c.FunctionByte << " type " << c.Type);
        const std::optional<ConvertedRecord> converted =
            Convert("20", c.FunctionByte, {P(91, c.Type, c.Phase)});
        ASSERT_TRUE(converted.has_value());
        EXPECT_EQ(RecordField(converted->Record, 7), c.Stored);
    }
}

// Code 101: the phase sequence text as its number; the line voltages U21, U31 and U32 set the mark "3".
TEST(BinaryInstallation, PhaseSequenceBecomesItsNumber) {
    // Surrounding spaces are ignored, as " 1.2.3 " shows. Any text other than the two known
    // sequences, including "3.2.1" and "", stores 0.
    const std::pair<const char*, const char*> texts[] = {{"1.2.3", "1"}, {"2.1.3", "2"}, {" 1.2.3 ", "1"},
                                                         {"3.2.1", "0"}, {"", "0"},      {"123", "0"}};
    for (const auto& [text, number] : texts) {
        const std::optional<ConvertedRecord> converted = Convert("20", 33, {R(16, kNoUnit, text)});
        ASSERT_TRUE(converted.has_value()) << text;
        EXPECT_EQ(RecordField(converted->Record, 7), number) << text;
    }
    // Any one of quantities 17, 18 or 19 sets field 7 to "3" and stores its value at field
    // quantity minus 9. For example, 17 lands in field 8 and 19 in field 10.
    for (const int quantity : {17, 18, 19}) {
        const std::optional<ConvertedRecord> converted = Convert("20", 63, {R(quantity, kV, "400")});
        ASSERT_TRUE(converted.has_value()) << quantity;
        EXPECT_EQ(RecordField(converted->Record, 7), "3");
        EXPECT_EQ(RecordField(converted->Record, quantity - 9), "400");
    }
    TResultsData data;
    const std::optional<ConvertedRecord> line =
        Convert("20", 63, {P(0, kTNTT, ""), R(17, kV, "400"), R(18, kV, "401"), R(19, kV, "399")});
    ASSERT_TRUE(line.has_value());
    // Status 3 because no verdict word was sent. Supply 1 comes from kTNTT, and the record stops
    // after the last voltage because no frequency was sent.
    EXPECT_EQ(line->Record, "F;101;;3;1;0;3;400;401;399;");
    EXPECT_FALSE(DecodeRecord(line->Record, 1, "", data).UnknownFunction);
    testing::ExpectValues(
        data, {VALUE(Volt.U21, "400", "V"), VALUE(Volt.U31, "401", "V"), VALUE(Volt.U32, "399", "V")});
}

// Records that end inside a quantity or carry a quantity the code's table does not know fail; a text
// without its zero byte runs to the end of the record.
TEST(BinaryInstallation, DamagedRecordsFailAndStayInsideTheirBytes) {
    // A valid byte-34 record with extra bytes appended. Each tail follows the per-quantity layout
    // shown below: letter byte, quantity byte, unit byte, text and a closing zero byte.
    const auto withTail = [](std::initializer_list<uint8_t> tail) {
        Bytes bytes = InstallationRecord(34, {R(1, kOhmByte, "0.12")});
        bytes.insert(bytes.end(), tail);
        return bytes;
    };
    // A tail that stops before its unit byte, names an unknown letter, or pairs the letter with a
    // quantity the code does not know each makes the whole record fail. So does a lone zero byte
    // after the last quantity.
    const std::pair<const char*, Bytes> failing[] = {
        {"nothing after the numbers", {0, 1, 0, 2, 0, 3}},
        {"empty", {}},
        {"letter alone", withTail({'R'})},
        {"no unit byte", withTail({'R', 1})},
        {"letter unknown", withTail({'X', 1, kOhmByte, '1', 0})},
        {"quantity not of the code", withTail({'R', 95, kOhmByte, '1', 0})},
        {"letter not of the quantity", withTail({'P', 1, kOhmByte, '1', 0})},
        {"trailing zero byte", withTail({0})},
    };
    // Type code "20" is passed directly here, with no encoder, so the bytes are exactly those
    // listed.
    for (const auto& [why, bytes] : failing)
        EXPECT_FALSE(ConvertInstallationRecord(bytes, "20").has_value()) << why;

    // Quantity 0 with unit byte 0 carries the text "Pass" with no zero byte. The text runs to the
    // last byte of the record and still counts as a passing word.
    const std::optional<ConvertedRecord> unterminated =
        ConvertInstallationRecord(withTail({'R', 0, 0, 'P', 'a', 's', 's'}), "20");
    ASSERT_TRUE(unterminated.has_value());
    // Status 0 comes from the unterminated "Pass", and the limit field shows "-" because no limit
    // quantity was sent. The record ends after the one resistance.
    EXPECT_EQ(unterminated->Record, "F;103;0;0;-;0.12;");
}

}  // namespace
}  // namespace veltro
