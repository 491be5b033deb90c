// Decoding of the older installation-tester records of codes 16 to 39 and the twins 125 and 127: inspection
// checklists and the tests that go with the certificates. Every expectation below is worked out by hand
// from the record's fields.
#include <gtest/gtest.h>

#include <string>

#include "core/results/decode/result_decoder.h"
#include "core/results/results_test_support.h"

namespace veltro {
namespace {

using testing::BaseUnitsCase;
using testing::CheckBaseUnits;
using testing::CheckSnapshot;
using testing::CheckSnapshots;
using testing::SnapshotCase;
using testing::Take;
using testing::Units;
using testing::Values;

constexpr Take kVisual = Values<&TResultsData::Visual>;
constexpr Take kErt = Values<&TResultsData::ErtCont>;
constexpr Take kIso = Values<&TResultsData::Iso>;
constexpr Take kPolar = Values<&TResultsData::Polar>;
constexpr Take kSocket = Values<&TResultsData::CorrConn>;
constexpr Take kFault = Values<&TResultsData::FoltLoop>;
constexpr Take kRing = Values<&TResultsData::Ring>;
constexpr Take kContAt = Values<&TResultsData::ContAt>;

// Every quantity of the function gets its base unit before the fields are read.
TEST(OlderInspection, BaseUnits) {
    const BaseUnitsCase cases[] = {
        {"F;16;", Units<&TResultsData::Visual>, ""},
        {"F;17;", Units<&TResultsData::ErtCont>,
         "R=#S258; R+=#S258; R-=#S258; Limit=#S258; Re_lim=#S258; TestCurrent=mA; CrossSection=mm2; "
         "FuseCurrent=A"},
        {"F;18;", Units<&TResultsData::Iso>,
         "Rln=#S258; Roc+=#S258; Roc-=#S258; Roc=#S258; Rlpe=#S258; Rnpe=#S258; R=#S258; R12=#S258; "
         "R13=#S258; "
         "R23=#S258; Um Rln=V; Um Roc+=V; Um Roc-=V; Um Roc=V; Um Rlpe=V; Um Rnpe=V; Um R=V; Um R12=V; Um "
         "R13=V; "
         "Um R23=V; Uiso=V; Limit=#S258"},
        {"F;19;", Units<&TResultsData::Polar>, "R=#S258; U=V"},
        {"F;20;", Units<&TResultsData::CorrConn>,
         "R=#S258; Rln=#S258; Rlpe=#S258; Rnpe=#S258; Rln_lim=#S258; Rlpe_lim=#S258; Rnpe_lim=#S258"},
        {"F;21;", Units<&TResultsData::FoltLoop>,
         "Z=#S258; R=#S258; Z1=#S258; Z2=#S258; Rphe_lim=#S258; Zphe_lim=#S258; CrossSection1=mm2; "
         "CrossSection2=mm2; FuseCurrent=A; Time=s"},
        {"F;25;", Units<&TResultsData::Ring>,
         "r1=#S258; rN=#S258; r2=#S258; R1RN=#S258; R1R2=#S258; r1rN4=#S258; r1r24=#S258; R+=#S258; "
         "R-=#S258; "
         "Limit=#S258"},
        {"F;26;", Units<&TResultsData::Polar>, "R=#S258"},
        {"F;27;", Units<&TResultsData::ContAt>,
         "R2=#S258; R1R2=#S258; R=#S258; R+=#S258; R-=#S258; Limit=#S258; TestCurrent=mA"},
        {"F;28;", Units<&TResultsData::Varistor>, "U=V; Uac=V; LoLim=V; HiLim=V; It=A"},
        {"F;29;", Units<&TResultsData::LoopRe>, "Re=#S258"},
        {"F;33;", Units<&TResultsData::TouchVolt>, "Udc=V; Uac=V"},
        {"F;35;", Units<&TResultsData::IncNeutr>, "Z=#S258; R=#S258; Xl=#S258; Z_lim=#S258; Isc=A"},
    };
    for (const BaseUnitsCase& c : cases)
        CheckBaseUnits(c);
}

// Groups n and n + 6 share one of the six answer texts; a field after the answers flags.
TEST(OlderInspection, VisualInspection) {
    const SnapshotCase cases[] = {
        {"F;16;7;0;0120;", kVisual, "sub=7; status=passed; Answers1=0120"},
        {"F;16;5;1;22;", kVisual, "sub=5; status=failed; Answers5=22"},
        {"F;16;0;3;01;x;", kVisual, "Answers0=01", true},
        {"F;16;12;0;01;", kVisual, "status=passed; Answers0=01", true},
    };
    CheckSnapshots(cases);
}

// Every checklist code keeps the answers and the part number in its own family record and flags a
// seventh field; field 3 is not read.
TEST(OlderInspection, Checklists) {
    const struct {
        const char* Code;
        Take Family;
    } codes[] = {
        {"22", Values<&TResultsData::FulSched>},  {"23", Values<&TResultsData::DomSched>},
        {"24", Values<&TResultsData::Function>},  {"30", Values<&TResultsData::Rebt02>},
        {"31", Values<&TResultsData::Rebt73>},    {"32", Values<&TResultsData::Rebt75>},
        {"36", Values<&TResultsData::VisualDcr>}, {"37", Values<&TResultsData::VisualDpr>},
        {"38", Values<&TResultsData::VisualIcr>}, {"39", Values<&TResultsData::VisualIpr>},
    };
    for (const auto& code : codes) {
        const std::string prefix = std::string("F;") + code.Code + ";";
        CheckSnapshot({(prefix + "x;1;0120;2;").c_str(), code.Family, "status=failed; Answers=0120; Part=2"});
        CheckSnapshot(
            {(prefix + "0;0;1;1;7;").c_str(), code.Family, "status=passed; Answers=1; Part=1", true});
    }
}

// The kinds arrive as "3", "0", "1", "2", "4" for 0 to 4. Kind 0 with 7 mA has its supply system in
// field 8; the fuse type "0" is no fuse.
TEST(OlderInspection, EarthContinuity) {
    const SnapshotCase cases[] = {
        {"F;17;3;0;1;1.00;0.45;0.44;0.46;1;", kErt,
         "status=passed; system=1; TestCurrent=200|mA; Limit=1.00|#S258; R=0.45|#S258; R+=0.44|#S258; "
         "R-=0.46|#S258"},
        {"F;17;3;1;0;1.00;0.45;2;", kErt,
         "status=failed; system=2; TestCurrent=7|mA; Limit=1.00|#S258; R=0.45|#S258"},
        {"F;17;0;0;1.00;0.45;0.44;0.46;1;", kErt,
         "sub=1; status=passed; system=1; Limit=1.00|#S258; R=0.45|#S258; R+=0.44|#S258; R-=0.46|#S258"},
        {"F;17;2;2;2.00;0.55;0.54;0.56;3;", kErt,
         "sub=3; status=failed2; system=3; Limit=2.00|#S258; R=0.55|#S258; R+=0.54|#S258; R-=0.56|#S258"},
        {"F;17;1;0;2;1.5;16;2.87;0.45;0.44;0.46;1;", kErt,
         "sub=2; status=passed; system=1; FuseType=C; CrossSection=1.5|mm2; FuseCurrent=16|A; "
         "Re_lim=2.87|#S258; R=0.45|#S258; R+=0.44|#S258; R-=0.46|#S258"},
        {"F;17;4;0;0;2.5;;;0.30;", kErt, "sub=4; status=passed; CrossSection=2.5|mm2; R=0.30|#S258"},
        {"F;17;4;0;4;2.5;", kErt, "sub=4; status=passed; FuseType=Fuse; CrossSection=2.5|mm2"},
        {"F;17;4;0;5;2.5;", kErt, "sub=4; status=passed; CrossSection=2.5|mm2", true},
        {"F;17;3;0;2;1.00;", kErt, "status=passed; Limit=1.00|#S258", true},
        {"F;17;5;0;", kErt, "status=passed", true},
    };
    CheckSnapshots(cases);
}

// Kind 0 reads the resistances of insulation variant 0 to 5 (field 5), then their test voltages; kinds 1
// and 2 give each resistance with its test voltage in turn.
TEST(OlderInspection, Insulation) {
    const SnapshotCase cases[] = {
        {"F;18;0;0;4;500;1M;30M;40M;501;502;1;", kIso,
         "status=passed; setting=4; system=1; Uiso=500|V; Limit=1|M#S258; Rlpe=30|M#S258; Rnpe=40|M#S258; "
         "Um Rlpe=501|V; Um Rnpe=502|V"},
        {"F;18;0;0;3;500;1M;10M;30M;40M;501;502;503;2;", kIso,
         "status=passed; setting=3; system=2; Uiso=500|V; Limit=1|M#S258; Rln=10|M#S258; Rlpe=30|M#S258; "
         "Rnpe=40|M#S258; Um Rln=501|V; Um Rlpe=502|V; Um Rnpe=503|V"},
        {"F;18;1;1;1M;250M;510;2;", kIso,
         "sub=1; status=failed; system=2; Limit=1|M#S258; R=250|M#S258; Um R=510|V"},
        {"F;18;2;0;1M;30M;501;40M;502;3;", kIso,
         "sub=2; status=passed; system=3; Limit=1|M#S258; Rlpe=30|M#S258; Um Rlpe=501|V; Rnpe=40|M#S258; "
         "Um Rnpe=502|V"},
        {"F;18;0;0;6;500;", kIso, "status=passed; Uiso=500|V", true},
        {"F;18;3;0;", kIso, "status=passed", true},
    };
    CheckSnapshots(cases);
}

// Variant 3 names its conductor pair in field 6 (kept as 1 L-N, 2 L-PE, 3 N-PE, 0 for any other value);
// variants 4 to 6 of code 19 measure a voltage.
TEST(OlderInspection, PolarityAndSocket) {
    const SnapshotCase cases[] = {
        {"F;19;3;0;0.12;1;1;", kPolar, "sub=3; status=passed; setting=2; system=1; R=0.12|#S258"},
        {"F;19;3;0;0.12;7;1;", kPolar, "sub=3; status=passed; system=1; R=0.12|#S258"},
        {"F;19;1;0;0.12;2;", kPolar, "sub=1; status=passed; system=2; R=0.12|#S258"},
        {"F;19;5;1;230;2;", kPolar, "sub=5; status=failed; system=2; U=230|V"},
        {"F;19;7;0;", kPolar, "status=passed", true},
        {"F;26;0;0;0.25;1;", kPolar, "status=passed; system=1; R=0.25|#S258"},
        {"F;20;2;0;0.40;0;1;", kSocket, "sub=2; status=passed; setting=1; system=1; R=0.40|#S258"},
        {"F;20;0;0;0.40;2;1;", kSocket, "status=passed; setting=3; system=1; R=0.40|#S258"},
        {"F;20;4;0;0.40;0.50;0.60;2;", kSocket,
         "sub=4; status=passed; system=2; Rln=0.40|#S258; Rlpe=0.50|#S258; Rnpe=0.60|#S258"},
        {"F;20;6;1;0.40;0.50;0.60;1.00;1.10;1.20;1;", kSocket,
         "sub=6; status=failed; system=1; Rln=0.40|#S258; Rlpe=0.50|#S258; Rnpe=0.60|#S258; "
         "Rln_lim=1.00|#S258; Rlpe_lim=1.10|#S258; Rnpe_lim=1.20|#S258"},
        {"F;20;7;0;", kSocket, "status=passed", true},
    };
    CheckSnapshots(cases);
}

// Field 3 "0" the loop resistance against fuse and conductor data, "1" the loop impedance against a fuse or
// an RCD; loop kinds 3 to 5 read Z1 and Z2. The fuse type "0" is shown as "-".
TEST(OlderInspection, FaultLoop) {
    const SnapshotCase cases[] = {
        {"F;21;0;0;0;0;2.5;1.5;16;1.44;0.80;", kFault,
         "status=passed; FuseType=-; CrossSection1=2.5|mm2; CrossSection2=1.5|mm2; FuseCurrent=16|A; "
         "Rphe_lim=1.44|#S258; R=0.80|#S258"},
        {"F;21;1;0;1;0;3;20;0.4;1.15;0.90;", kFault,
         "sub=1; status=passed; setting=1; Device=FUSE; FuseType=D; FuseCurrent=20|A; Time=0.4|s; "
         "Zphe_lim=1.15|#S258; Z=0.90|#S258"},
        // Loop kind 2 is the plain loop: no Z2 in field 12.
        {"F;21;1;0;2;0;0;16;0.4;1.15;0.90;0.95;", kFault,
         "sub=1; status=passed; setting=2; Device=FUSE; FuseType=-; FuseCurrent=16|A; Time=0.4|s; "
         "Zphe_lim=1.15|#S258; Z=0.90|#S258"},
        {"F;21;1;1;4;1;1;16;0.2;1666;1.05;1.10;", kFault,
         "sub=1; status=failed; setting=4; Device=RCD; FuseType=B; FuseCurrent=16|A; Time=0.2|s; "
         "Zphe_lim=1666|#S258; Z1=1.05|#S258; Z2=1.10|#S258"},
        {"F;21;1;0;255;2;", kFault, "sub=1; status=passed; setting=255", true},
        {"F;21;0;0;6;", kFault, "status=passed", true},
        {"F;21;2;0;", kFault, "status=passed", true},
    };
    CheckSnapshots(cases);
}

// r1, rN and r2 in fields 5 to 7; the variant decides fields 8 to 12; a field from 13 on flags.
TEST(OlderInspection, RingContinuity) {
    const SnapshotCase cases[] = {
        {"F;25;0;0;0.30;0.31;0.50;0.16;0.15;1;", kRing,
         "status=passed; system=1; r1=0.30|#S258; rN=0.31|#S258; r2=0.50|#S258; R1RN=0.16|#S258; "
         "r1rN4=0.15|#S258"},
        {"F;25;1;1;0.30;0.31;0.50;0.21;0.20;2;", kRing,
         "sub=1; status=failed; system=2; r1=0.30|#S258; rN=0.31|#S258; r2=0.50|#S258; R1R2=0.21|#S258; "
         "r1r24=0.20|#S258"},
        {"F;25;2;0;0.30;0.31;0.50;0.16;0.21;0.15;0.20;1;", kRing,
         "sub=2; status=passed; system=1; r1=0.30|#S258; rN=0.31|#S258; r2=0.50|#S258; R1RN=0.16|#S258; "
         "R1R2=0.21|#S258; r1rN4=0.15|#S258; r1r24=0.20|#S258"},
        {"F;125;4;3;0.45;;;0.44;0.46;1;2.00;", kRing,
         "sub=4; system=1; r1=0.45|#S258; R+=0.44|#S258; R-=0.46|#S258; Limit=2.00|#S258"},
        {"F;25;2;0;0.30;0.31;0.50;0.16;0.21;0.15;0.20;1;x;", kRing,
         "sub=2; status=passed; system=1; r1=0.30|#S258; rN=0.31|#S258; r2=0.50|#S258; R1RN=0.16|#S258; "
         "R1R2=0.21|#S258; r1rN4=0.15|#S258; r1r24=0.20|#S258",
         true},
        {"F;25;3;0;", kRing, "status=passed", true},
    };
    CheckSnapshots(cases);
}

// Variants "0" and "1" name the test lead, "2" the test current; with 7 mA field 8 is the supply system and
// field 9 is not read. A field from 11 on flags.
TEST(OlderInspection, ContinuityR1R2) {
    const SnapshotCase cases[] = {
        {"F;27;0;0;1;1.00;0.42;0.41;0.43;1;", kContAt,
         "status=passed; system=1; Lead=Universal; Limit=1.00|#S258; R2=0.42|#S258; R+=0.41|#S258; "
         "R-=0.43|#S258"},
        {"F;27;1;1;0;1.00;0.62;0.61;0.63;2;", kContAt,
         "sub=1; status=failed; system=2; Lead=Plug; Limit=1.00|#S258; R1R2=0.62|#S258; R+=0.61|#S258; "
         "R-=0.63|#S258"},
        {"F;27;2;0;0;1.00;0.42;2;x;", kContAt,
         "sub=2; status=passed; system=2; TestCurrent=7|mA; Limit=1.00|#S258; R=0.42|#S258"},
        {"F;27;2;0;1;1.00;0.42;0.41;0.43;1;", kContAt,
         "sub=2; status=passed; system=1; TestCurrent=200|mA; Limit=1.00|#S258; R=0.42|#S258; R+=0.41|#S258; "
         "R-=0.43|#S258"},
        {"F;127;4;3;;1.00;0.52;0.51;0.53;1;", kContAt,
         "sub=4; system=1; Limit=1.00|#S258; R1R2=0.52|#S258; R+=0.51|#S258; R-=0.53|#S258"},
        {"F;27;4;0;;1.00;0.52;0.51;0.53;1;0;", kContAt,
         "sub=4; status=passed; system=1; Limit=1.00|#S258; R1R2=0.52|#S258; R+=0.51|#S258; R-=0.53|#S258",
         true},
        {"F;27;0;0;2;", kContAt, "status=passed", true},
        {"F;27;3;0;", kContAt, "status=passed", true},
    };
    CheckSnapshots(cases);
}

// Codes with one layout each: field 3 is not read and fields after the layout are ignored.
TEST(OlderInspection, SingleLayoutFunctions) {
    const SnapshotCase cases[] = {
        {"F;28;9;0;300;400;1m;350;248;1;", Values<&TResultsData::Varistor>,
         "status=passed; system=1; LoLim=300|V; HiLim=400|V; It=1|mA; U=350|V; Uac=248|V"},
        {"F;29;0;1;12.5;2;x;", Values<&TResultsData::LoopRe>, "status=failed; system=2; Re=12.5|#S258"},
        {"F;33;0;5;50 V;12.0;11.5;1;", Values<&TResultsData::TouchVolt>,
         "status=notEvaluated; system=1; Limit=50 V; Udc=12.0|V; Uac=11.5|V"},
        {"F;35;0;6;0.80;0.35;657;0.33;0.10;3;", Values<&TResultsData::IncNeutr>,
         "status=blank; system=3; Z_lim=0.80|#S258; Z=0.35|#S258; Isc=657|A; R=0.33|#S258; Xl=0.10|#S258"},
        {"F;26;0;0;0.25;9;", kPolar, "status=passed; R=0.25|#S258", true},
    };
    CheckSnapshots(cases);
}

// The twins 125 and 127 reach the layouts of 25 and 27; there is no code 34.
TEST(OlderInspection, KnownCodes) {
    for (const int code : {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,  27, 28,
                           29, 30, 31, 32, 33, 35, 36, 37, 38, 39, 125, 127})
        EXPECT_TRUE(IsKnownFunctionCode(code)) << code;
    for (const int code : {34, 122, 123, 124, 126, 128})
        EXPECT_FALSE(IsKnownFunctionCode(code)) << code;
}

}  // namespace
}  // namespace veltro
