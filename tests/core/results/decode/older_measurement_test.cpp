// Decoding of the older installation-tester measurements: codes 1 to 15, their binary twins 101 to 115,
// and 116. Every expectation below is worked out by hand from the record's fields.
#include <gtest/gtest.h>

#include <string>

#include "core/base/language.h"
#include "core/results/decode/result_decoder.h"
#include "core/results/results_test_support.h"

namespace veltro {
namespace {

using testing::BaseUnitsCase;
using testing::CheckBaseUnits;
using testing::CheckSnapshots;
using testing::SnapshotCase;
using testing::Take;
using testing::Units;
using testing::Values;

// Codes 1 to 15 and 116 in one language whose volt and ampere texts differ from the plain symbols, so
// that a unit taken from the language shows.
class OlderMeasurement : public ::testing::Test {
  protected:
    void SetUp() override {
        SetActiveLanguage(std::string(kEnglishSection),
                          LanguageTexts(IniFile::Parse("[Language]\nUnit_V=Volt\nUnit_A=Amp\n"), nullptr));
    }
    void TearDown() override { SetActiveLanguage(std::string(kEnglishSection), LanguageTexts()); }
};

// Every quantity of the function gets its base unit before the fields are read, whatever the record holds.
TEST_F(OlderMeasurement, BaseUnits) {
    const std::string iso =
        "Rln=#S258; Roc+=#S258; Roc-=#S258; Roc=#S258; Rlpe=#S258; Rnpe=#S258; R=#S258; R12=#S258; "
        "R13=#S258; "
        "R23=#S258; Um Rln=V; Um Roc+=V; Um Roc-=V; Um Roc=V; Um Rlpe=V; Um Rnpe=V; Um R=V; Um R12=V; Um "
        "R13=V; "
        "Um R23=V; Uiso=V; Limit=#S258";
    const BaseUnitsCase cases[] = {
        {"F;1;", Units<&TResultsData::Volt>, "Uln=V; Ulpe=V; Unpe=V; U21=V; U31=V; U32=V; f=Hz"},
        {"F;2;", Units<&TResultsData::Iso>, iso},
        {"F;3;", Units<&TResultsData::Cont>,
         "R=#S258; R+=#S258; R-=#S258; Limit=#S258; Limit559=#S258; Rpe=#S258; 596=#S258; RPEcal=#S258; "
         "RPE_lim=#S258; Fuse_I=Amp; Uc=Volt"},
        {"F;4;", Units<&TResultsData::ZLine>,
         "Z=#S258; R=#S258; Xl=#S258; Z_lim=#S258; Zref=#S258; Isc=A; FuseCurrent=A; Isc_lim=A; IscMaxLN=A; "
         "IscMinLN=A; IscMax3ph=A; IscMin3ph=A; IscMax2ph=A; IscMin2ph=A; IscStd=A; FuseTime=s; dU=%; "
         "dU_lim=%"},
        {"F;5;", Units<&TResultsData::ZLoop>,
         "Z=#S258; Z1=#S258; Z2=#S258; R=#S258; Xl=#S258; Z_lim=#S258; Rlim=#S258; Isc=A; Isc1=A; Isc2=A; "
         "Isc_lim=A; IscMaxLPE=A; IscMinLPE=A; IscStd=A; FuseCurrent=A; FuseTime=s; Ub=V; Uc=V; "
         "RcdCurrent=mA"},
        {"F;6;", Units<&TResultsData::Rcd>,
         "I=A; Id_0=A; Id_180=A; Idc_0=A; Idc_180=A; Idn=A; Uci=V; Uc=V; Uc1=V; Uc2=V; Ulim=V; t=s; t12_0=s; "
         "t12_180=s; t1_0=s; t1_180=s; t5_0=s; t5_180=s; t2_0=s; t2_180=s; tdc_0=s; tdc_180=s; Rl=#S258; "
         "Rl1=#S258; Rl2=#S258; Rlim=#S258"},
        {"F;8;", Units<&TResultsData::Earth>,
         "R=#S258; Re=#S258; Rc=#S258; Rp=#S258; Limit=#S258; Rho=#S258m"},
        {"F;9;", Units<&TResultsData::Current>, "I=A; Limit=A"},
        {"F;13;", Units<&TResultsData::Sensor>, "E=lux; Limit=lux"},
        {"F;14;", Units<&TResultsData::Imd>, "I1=A; I2=A; LimI=A; R1=#S258; R2=#S258; LimR=#S258"},
        {"F;15;", Units<&TResultsData::Isfl>, "Isc1=A; Isc2=A; Limit=A"},
        {"F;116;", Units<&TResultsData::Iso>, iso + "; R60=#S258"},
    };
    for (const BaseUnitsCase& c : cases)
        CheckBaseUnits(c);
}

constexpr Take kVolt = Values<&TResultsData::Volt>;
constexpr Take kIso = Values<&TResultsData::Iso>;
constexpr Take kCont = Values<&TResultsData::Cont>;
constexpr Take kLine = Values<&TResultsData::ZLine>;
constexpr Take kLoop = Values<&TResultsData::ZLoop>;
constexpr Take kRcd = Values<&TResultsData::Rcd>;
constexpr Take kEarth = Values<&TResultsData::Earth>;

// Connection 1 without rotation reads Uln, Ulpe, Unpe; another connection U12 (kept as U21), U1pe, U2pe; a
// rotation the line voltages U21, U31, U32. Field 3 is not read: the binary twin sends it empty. The second
// connection field keeps its number (0 to 255); any other text leaves 0 and does not flag.
TEST_F(OlderMeasurement, Voltage) {
    const SnapshotCase cases[] = {
        {"F;1;0;0;1;0;0;230.1;229.8;0.4;50.0;", kVolt,
         "status=passed; setting=1; Uln=230.1|V; Ulpe=229.8|V; Unpe=0.4|V; f=50.0|Hz"},
        {"F;1;0;1;1;0;1;400;401;399;50.0;", kVolt,
         "status=failed; setting=1; rotation=1; U21=400|V; U31=401|V; U32=399|V; f=50.0|Hz"},
        {"F;1;0;2;2;0;0;398;231;230;49.9;", kVolt,
         "status=failed2; setting=2; U21=398|V; Ulpe=231|V; Unpe=230|V; f=49.9|Hz"},
        {"F;101;;3;1;0;3;401;402;403;50.0;", kVolt,
         "setting=1; rotation=3; U21=401|V; U31=402|V; U32=403|V; f=50.0|Hz"},
        // Fields after f are ignored.
        {"F;1;7;0;1;9;0;230;-;-;50.0;7;", kVolt,
         "status=passed; setting=1; connection2=9; Uln=230|V; Ulpe=-|V; Unpe=-|V; f=50.0|Hz"},
        {"F;101;;0;2;255;0;398;;;50.0;", kVolt,
         "status=passed; setting=2; connection2=255; U21=398|V; f=50.0|Hz"},
        {"F;1;0;0;1;256;0;230;", kVolt, "status=passed; setting=1; Uln=230|V"},
        {"F;1;0;0;1;x;0;230;", kVolt, "status=passed; setting=1; Uln=230|V"},
        {"F;1;0;0;1;-1;0;230;", kVolt, "status=passed; setting=1; Uln=230|V"},
        {"F;1;0;0;6;0;0;230;", kVolt, "status=passed; U21=230|V", true},
        {"F;1;0;0;1;0;4;230;", kVolt, "status=passed; setting=1; Uln=230|V", true},
    };
    CheckSnapshots(cases);
}

// The sub-function numbers "11" to "14" and "20" to "29" are kept as the variants 10 to 23.
TEST_F(OlderMeasurement, Insulation) {
    const SnapshotCase cases[] = {
        {"F;2;1;0;500;1.00M;>999M;500;1;", kIso,
         "sub=1; status=passed; system=1; Uiso=500|V; Limit=1.00|M#S258; Rlpe=>999|M#S258; Um Rlpe=500|V"},
        {"F;2;3;1;250;0.50M;12.5M;3.20M;0.80M;251;252;253;2;", kIso,
         "sub=3; status=failed; system=2; Uiso=250|V; Limit=0.50|M#S258; Rln=12.5|M#S258; Rlpe=3.20|M#S258; "
         "Rnpe=0.80|M#S258; Um Rln=251|V; Um Rlpe=252|V; Um Rnpe=253|V"},
        {"F;2;4;0;500;1M;30M;40M;501;502;5;", kIso,
         "sub=4; status=passed; system=5; Uiso=500|V; Limit=1|M#S258; Rlpe=30|M#S258; Rnpe=40|M#S258; Um "
         "Rlpe=501|V; Um Rnpe=502|V"},
        {"F;2;9;5;1000;2M;10M;20M;30M;1001;1002;1003;255;", kIso,
         "sub=9; status=notEvaluated; system=255; Uiso=1000|V; Limit=2|M#S258; R12=10|M#S258; R13=20|M#S258; "
         "R23=30|M#S258; Um R12=1001|V; Um R13=1002|V; Um R23=1003|V"},
        {"F;2;12;2;1000;-;5.5G;1010;4;", kIso,
         "sub=11; status=failed2; system=4; Uiso=1000|V; Limit=-|#S258; Rln=5.5|G#S258; Um Rln=1010|V"},
        {"F;2;24;6;500;1M;20M;505;0;", kIso,
         "sub=18; status=blank; Uiso=500|V; Limit=1|M#S258; R=20|M#S258; Um R=505|V"},
        // The binary twin: one resistance, the fields 9 to 12 empty and the system in field 13.
        {"F;102;14;3;500;-;25.3M;512;;;;;1;", kIso,
         "sub=13; system=1; Uiso=500|V; Limit=-|#S258; Rnpe=25.3|M#S258; Um Rnpe=512|V"},
        {"F;2;10;0;500;", kIso, "status=passed; Uiso=500|V", true},
        {"F;2;7;0;500;1M;8M;500;6;", kIso,
         "sub=7; status=passed; Uiso=500|V; Limit=1|M#S258; R13=8|M#S258; Um R13=500|V", true},
    };
    CheckSnapshots(cases);
}

// Variant 2 reads the fuse current (language unit "Unit_A") and Uc ("Unit_V") only with the fuse flag "0".
// The binary twin keeps its supply system in field 12.
TEST_F(OlderMeasurement, Continuity) {
    const SnapshotCase cases[] = {
        {"F;3;0;0;2.00;0.15;1;", kCont, "status=passed; system=1; Limit559=2.00|#S258; R=0.15|#S258"},
        {"F;3;1;1;---;0.52;0.51;0.53;2;", kCont,
         "sub=1; status=failed; system=2; Limit559=-|#S258; R=0.52|#S258; R+=0.51|#S258; R-=0.53|#S258"},
        {"F;3;2;0;0;500m;50;1.44;1.20;0.35;0.40;1;", kCont,
         "sub=2; status=passed; system=1; FuseFlag=0; Fuse_I=500|mAmp; Uc=50|Volt; Limit=1.44|#S258; "
         "596=1.20|#S258; Rpe=0.35|#S258; 598=0.40|"},
        {"F;3;2;0;1;16;50;1.44;1.20;0.35;0.40;1;", kCont,
         "sub=2; status=passed; system=1; FuseFlag=1; Limit=1.44|#S258; 596=1.20|#S258; Rpe=0.35|#S258; "
         "598=0.40|"},
        {"F;3;5;0;25;50;1.67;1.50;0.30;1;0.35;3;", kCont,
         "sub=5; status=passed; system=3; Fuse_I=25|Amp; Uc=50|Volt; RPE_lim=1.67|#S258; RPEcal=1.50|#S258; "
         "Rpe=0.30|#S258; 598=0.35|"},
        {"F;3;4;0;2.00;0.15;1;9;", kCont,
         "sub=4; status=passed; system=1; Limit559=2.00|#S258; R=0.15|#S258"},
        {"F;103;1;3;-;0.52;0.51;0.53;;;;1;", kCont,
         "sub=1; system=1; Limit559=-|#S258; R=0.52|#S258; R+=0.51|#S258; R-=0.53|#S258"},
        {"F;103;0;0;-;0.15;;;;;;2;", kCont, "status=passed; system=2; Limit559=-|#S258; R=0.15|#S258"},
        {"F;3;2;0;2;16;", kCont, "sub=2; status=passed", true},
        {"F;3;6;0;", kCont, "status=passed", true},
    };
    CheckSnapshots(cases);
}

// The limit is Z_lim for the edition keys "Alquin", "Aus" and "NEWZELAND", else Isc_lim; the voltage drop
// reads dU_lim whatever the edition. The REBT mark is the text "3".
TEST_F(OlderMeasurement, LineImpedance) {
    const std::string plain =
        "status=passed; system=1; second setting=3; FuseType=gG; FuseCurrent=16|A; FuseTime=0.4|s; "
        "Z=0.52|#S258; Isc=442|A; R=0.50|#S258; Xl=0.12|#S258; ";
    const std::string plainCurrentLimit = plain + "Isc_lim=80|A",
                      plainImpedanceLimit = plain + "Z_lim=80|#S258";
    const SnapshotCase cases[] = {
        {"F;4;0;0;gG;16;0.4;80;0.52;442;0.50;0.12;3;1;", kLine, plainCurrentLimit},
        {"F;4;0;0;gG;16;0.4;80;0.52;442;0.50;0.12;3;1;", kLine, plainImpedanceLimit, false, "Aus"},
        {"F;4;0;0;gG;16;0.4;80;0.52;442;0.50;0.12;3;1;", kLine, plainImpedanceLimit, false, "NEWZELAND"},
        {"F;4;1;1;B;10;0.4;50;1.20;192;1.18;0.20;1.5k;180;190;0;2;", kLine,
         "sub=1; status=failed; system=2; FuseType=B; FuseCurrent=10|A; FuseTime=0.4|s; Isc_lim=50|A; "
         "Z=1.20|#S258; Isc=192|A; R=1.18|#S258; Xl=0.20|#S258; IscMaxLN=1.5k|A; IscMinLN=180|A; "
         "IscStd=190|A"},
        {"F;4;99;0;C;20;5m;100;0.30;767;0.29;0.05;1.3k;700;1.1k;600;750;3;4;", kLine,
         "sub=99; status=passed; system=4; second setting=3; FuseType=C; FuseCurrent=20|A; FuseTime=5|ms; "
         "Isc_lim=100|A; Z=0.30|#S258; Isc=767|A; R=0.29|#S258; Xl=0.05|#S258; IscMax3ph=1.3k|A; "
         "IscMin3ph=700|A; IscMax2ph=1.1k|A; IscMin2ph=600|A; IscStd=750|A"},
        {"F;4;3;0;gG;16;0.4;4.0;2.5;442;0.52;0.40;3;1;", kLine,
         "sub=3; status=passed; system=1; second setting=3; FuseType=gG; FuseCurrent=16|A; FuseTime=0.4|s; "
         "dU_lim=4.0|%; dU=2.5|%; Isc=442|A; Z=0.52|#S258; Zref=0.40|#S258",
         false, "Aus"},
        // The binary twin: fuse type "*F", limit "-", the fields 11 to 17 empty, the system in field 18.
        {"F;104;10;3;*F;16;0.4;-;0.52;442;;;;;;;;1;", kLine,
         "sub=10; system=1; FuseType=*F; FuseCurrent=16|A; FuseTime=0.4|s; Isc_lim=-|A; Z=0.52|#S258; "
         "Isc=442|A"},
        // In the twin field 18 is the supply system, not the REBT mark, and field 19 is not read.
        {"F;104;99;0;C;20;5m;100;0.30;767;0.29;0.05;1.3k;700;1.1k;600;750;3;9;", kLine,
         "sub=99; status=passed; system=3; FuseType=C; FuseCurrent=20|A; FuseTime=5|ms; Isc_lim=100|A; "
         "Z=0.30|#S258; Isc=767|A; R=0.29|#S258; Xl=0.05|#S258; IscMax3ph=1.3k|A; IscMin3ph=700|A; "
         "IscMax2ph=1.1k|A; IscMin2ph=600|A; IscStd=750|A"},
        {"F;4;16;0;", kLine, "status=passed", true},
        {"F;4;0;0;gG;16;0.4;80;0.52;442;0.50;0.12;0;9;", kLine,
         "status=passed; FuseType=gG; FuseCurrent=16|A; FuseTime=0.4|s; Isc_lim=80|A; Z=0.52|#S258; "
         "Isc=442|A; R=0.50|#S258; Xl=0.12|#S258",
         true},
    };
    CheckSnapshots(cases);
}

// Loop kinds 3 to 5 read the RCD-friendly loop Z1, Z2, Isc1, Isc2. Sub-function "9" sends the RCD settings
// in place of the fuse data; "2" the prospective currents, with the REBT mark moved to field 18. Without a
// fuse type a limit of "70.0" sets the mark.
TEST_F(OlderMeasurement, LoopImpedance) {
    auto with = [](std::string settings) {
        return settings + "; Z=0.60|#S258; Isc=383|A; R=0.58|#S258; Xl=0.15|#S258";
    };
    const SnapshotCase cases[] = {
        {"F;5;0;0;1;gG;16;0.4;80;0.60;383;0.58;0.15;3;", kLoop,
         with("status=passed; setting=1; second setting=3; FuseType=gG; FuseCurrent=16|A; FuseTime=0.4|s; "
              "Isc_lim=80|A")},
        {"F;5;13;1;3;C;10;0.2;1.10;1.05;1.07;215;210;0;", kLoop,
         "sub=13; status=failed; setting=3; FuseType=C; FuseCurrent=10|A; FuseTime=0.2|s; Z_lim=1.10|#S258; "
         "Z1=1.05|#S258; Z2=1.07|#S258; Isc1=215|A; Isc2=210|A",
         false, "Alquin"},
        {"F;5;2;0;2;B;16;0.4;80;0.60;383;0.58;0.15;400;350;380;230;3;", kLoop,
         with("sub=2; status=passed; setting=2; second setting=3; FuseType=B; FuseCurrent=16|A; "
              "FuseTime=0.4|s; Isc_lim=80|A; IscMaxLPE=400|A; IscMinLPE=350|A; IscStd=380|A; Ub=230|V")},
        // Field 14 "3" is the prospective current here, not the mark.
        {"F;5;2;0;2;B;16;0.4;80;0.60;383;0.58;0.15;3;", kLoop,
         with("sub=2; status=passed; setting=2; FuseType=B; FuseCurrent=16|A; FuseTime=0.4|s; Isc_lim=80|A; "
              "IscMaxLPE=3|A")},
        {"F;5;9;0;1;30;1.66k;50;70.0;0.60;383;0.58;0.15;0;", kLoop,
         with("sub=9; status=passed; setting=1; second setting=3; RcdCurrent=30|mA; Rlim=1.66k|#S258; "
              "Uc=50|V; Isc_lim=70.0|A")},
        {"F;5;0;0;1;gG;16;0.4;70.0;0.60;383;0.58;0.15;0;", kLoop,
         with("status=passed; setting=1; FuseType=gG; FuseCurrent=16|A; FuseTime=0.4|s; Isc_lim=70.0|A")},
        {"F;5;0;0;0;;;;70.0;", kLoop, "status=passed; second setting=3; Isc_lim=70.0|A"},
        // The binary twin: the loop kind carries the supply system, fuse type "*F" and limit "-".
        {"F;105;12;3;1;*F;16;0.4;-;0.61;377;0.60;0.11;", kLoop,
         "sub=12; setting=1; FuseType=*F; FuseCurrent=16|A; FuseTime=0.4|s; Isc_lim=-|A; Z=0.61|#S258; "
         "Isc=377|A; R=0.60|#S258; Xl=0.11|#S258"},
        {"F;5;4;0;", kLoop, "status=passed", true},
        {"F;5;0;0;6;", kLoop, "status=passed", true},
    };
    CheckSnapshots(cases);
}

// Field 5 the supply system; with a reduced low voltage or PP230 supply the contact-voltage group reads
// two contact voltages. Fields the group never sends flag; "not read" fields and those after the
// automatic sequence's DC trip times do not.
TEST_F(OlderMeasurement, Rcd) {
    const SnapshotCase cases[] = {
        {"F;6;0;0;1;30m;G;x1;50;25.3m;3.2;", kRcd,
         "status=passed; system=1; Idn=30|mA; RcdType=G; Multiplier=x1; Ulim=50|V; t=25.3|ms; Uc=3.2|V"},
        {"F;6;16;1;2;30m;S;25;21.0m;4.1;31m;7;", kRcd,
         "sub=16; status=failed; system=2; Idn=30|mA; RcdType=S; Ulim=25|V; I=21.0|mA; Uci=4.1|V; t=31|ms",
         true},
        {"F;6;2;0;1;30m;G;50;>300m;>300m;24m;26m;12m;13m;2.1;30m;32m;150m;160m;99;", kRcd,
         "sub=2; status=passed; system=1; Idn=30|mA; RcdType=G; Ulim=50|V; t12_0=>300|ms; t12_180=>300|ms; "
         "t1_0=24|ms; t1_180=26|ms; t5_0=12|ms; t5_180=13|ms; Uc=2.1|V; t2_0=30|ms; t2_180=32|ms; "
         "tdc_0=150|ms; tdc_180=160|ms"},
        {"F;6;3;0;1;30m;G;50;3.5;117;1.66k;5;", kRcd,
         "sub=3; status=passed; system=1; Idn=30|mA; RcdType=G; Ulim=50|V; Uc=3.5|V; Rl=117|#S258; "
         "Rlim=1.66k|#S258"},
        {"F;6;10;0;3;30m;G;25;3.5;117;3.7;123;", kRcd,
         "sub=10; status=passed; system=3; Idn=30|mA; RcdType=G; Ulim=25|V; Uc1=3.5|V; Rl1=117|#S258; "
         "Uc2=3.7|V; Rl2=123|#S258"},
        {"F;106;13;3;1;30m;#S330 AC;x1;50;24.5m;1.2;", kRcd,
         "sub=13; system=1; Idn=30|mA; RcdType=#S330 AC; Multiplier=x1; Ulim=50|V; t=24.5|ms; Uc=1.2|V"},
        {"F;6;3;0;1;30m;G;50;3.5;117;1.66k;5;6;", kRcd,
         "sub=3; status=passed; system=1; Idn=30|mA; RcdType=G; Ulim=50|V; Uc=3.5|V; Rl=117|#S258; "
         "Rlim=1.66k|#S258",
         true},
        {"F;6;4;0;", kRcd, "status=passed", true},
        {"F;6;22;0;", kRcd, "status=passed", true},
    };
    CheckSnapshots(cases);
}

// Field 3 the method; the binary twin sends its supply system only in field 10.
TEST_F(OlderMeasurement, Earth) {
    const SnapshotCase cases[] = {
        {"F;8;0;0;10.0;2.35;120;1.1k;1;", kEarth,
         "status=passed; system=1; Limit=10.0|#S258; R=2.35|#S258; Rc=120|#S258; Rp=1.1|k#S258"},
        {"F;8;1;1;10.0;12.5;3.0;150;2.0k;2;", kEarth,
         "sub=1; status=failed; system=2; Limit=10.0|#S258; R=12.5|#S258; Re=3.0|#S258; Rc=150|#S258; "
         "Rp=2.0|k#S258"},
        {"F;8;2;0;10.0;4.2;1;", kEarth, "sub=2; status=passed; system=1; Limit=10.0|#S258; R=4.2|#S258"},
        // Specific earth resistance: field 6 is not read.
        {"F;8;3;0;5m;9.9;126k;200;300;2;", kEarth,
         "sub=3; status=passed; system=2; Distance=5|m; Rho=126|k#S258m; Rc=200|#S258; Rp=300|#S258"},
        {"F;108;2;3;-;4.2;;;;1;", kEarth, "sub=2; system=1; Limit=-|#S258; R=4.2|#S258"},
        {"F;108;0;0;10.0;2.35;120;1.1k;;2;", kEarth,
         "status=passed; system=2; Limit=10.0|#S258; R=2.35|#S258; Rc=120|#S258; Rp=1.1|k#S258"},
        {"F;8;4;0;", kEarth, "status=passed", true},
        {"F;8;2;0;10.0;4.2;6;", kEarth, "sub=2; status=passed; Limit=10.0|#S258; R=4.2|#S258", true},
    };
    CheckSnapshots(cases);
}

// Current, illuminance, insulation monitor check, first fault leakage current and insulation diagnosis:
// field 3 is not read (their binary twins send it empty).
TEST_F(OlderMeasurement, SingleLayoutFunctions) {
    const Take current = Values<&TResultsData::Current>, sensor = Values<&TResultsData::Sensor>;
    const Take imd = Values<&TResultsData::Imd>, isfl = Values<&TResultsData::Isfl>;
    const SnapshotCase cases[] = {
        {"F;9;0;0;10.0;2.5m;1;", current, "status=passed; system=1; Limit=10.0|A; I=2.5|mA"},
        {"F;109;0;3;--;1k;2;", current, "system=2; Limit=-|A; I=1|kA"},
        {"F;13;x;5;500;1.2k;1;", sensor, "status=notEvaluated; system=1; Limit=500|lux; E=1.2k|lux"},
        {"F;113;;0;300;520;255;9;", sensor, "status=passed; system=255; Limit=300|lux; E=520|lux"},
        {"F;14;0;0;1;5.0m;2.1m;1.9m;48k;52k;2;", imd,
         "status=passed; system=2; setting=1; LimI=5.0|mA; I1=2.1|mA; I2=1.9|mA; R1=48|k#S258; R2=52|k#S258"},
        {"F;114;;3;2;50k;2.1m;1.9m;48k;52k;1;", imd,
         "system=1; setting=2; LimR=50|k#S258; I1=2.1|mA; I2=1.9|mA; R1=48|k#S258; R2=52|k#S258"},
        {"F;14;0;0;0;5.0m;2.1m;", imd, "status=passed; I1=2.1|mA"},
        {"F;14;0;0;3;5.0m;", imd, "status=passed", true},
        {"F;15;0;0;15m;3.2m;3.5m;x;1;", isfl,
         "status=passed; system=1; Limit=15|mA; Isc1=3.2|mA; Isc2=3.5|mA"},
        {"F;115;;1;15m;3.2m;3.5m;;6;", isfl, "status=failed; Limit=15|mA; Isc1=3.2|mA; Isc2=3.5|mA", true},
        {"F;116;;0;25.3G;1000;24.1G;1.05;2.10;1000;1;", kIso,
         "status=passed; system=1; R=25.3G|#S258; Um R=1000|V; R60=24.1G|#S258; DAR=1.05|; PI=2.10|; "
         "Uiso=1000|V"},
    };
    CheckSnapshots(cases);
}

// Mapping C: "0" passed, "1" failed, "2" failed (second kind), "3" and "4" no status, "5" not evaluated,
// "6" blank; anything else marks the record as of an unknown function.
TEST_F(OlderMeasurement, StatusMappingC) {
    const struct {
        const char* Status;
        Verdict Expected;
        bool Unknown;
    } cases[] = {
        {"0", Verdict::Passed, false}, {"1", Verdict::Failed, false}, {"2", Verdict::Failed2, false},
        {"3", Verdict::None, false},   {"4", Verdict::None, false},   {"5", Verdict::NotEvaluated, false},
        {"6", Verdict::Blank, false},  {"7", Verdict::None, true},    {"-1", Verdict::None, true},
    };
    for (const auto& c : cases) {
        for (const char* code : {"2", "102", "116"}) {
            TResultsData data;
            const std::string record = std::string("F;") + code + ";0;" + c.Status + ";";
            EXPECT_EQ(DecodeRecord(record, 1, "", data).UnknownFunction, c.Unknown) << record;
            EXPECT_EQ(data.Iso.Status, c.Expected) << record;
        }
        TResultsData data;
        const std::string record = std::string("F;106;0;") + c.Status + ";";
        EXPECT_EQ(DecodeRecord(record, 1, "", data).UnknownFunction, c.Unknown) << record;
        EXPECT_EQ(data.Rcd.Status, c.Expected) << record;
    }
}

// Codes without a layout in this group stay unknown; the twins reach the layout of the code minus 100.
TEST_F(OlderMeasurement, KnownCodes) {
    for (const int code :
         {1, 2, 3, 4, 5, 6, 8, 9, 13, 14, 15, 101, 102, 103, 104, 105, 106, 108, 109, 113, 114, 115, 116})
        EXPECT_TRUE(IsKnownFunctionCode(code)) << code;
    for (const int code : {7, 10, 11, 12, 107, 110, 111, 112, 117})
        EXPECT_FALSE(IsKnownFunctionCode(code)) << code;
}

}  // namespace
}  // namespace veltro
