// Display lines of the older installation testers and their binary twins: records as the instruments send
// them (or the download converts them), decoded and built, against the lines worked out by hand. The marked
// language shows each language text as "<key>" and each numbered text n as "Tn".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/ini_file.h"
#include "core/base/language.h"
#include "core/results/decode/result_decoder.h"
#include "core/results/display/display_lines.h"
#include "display_test_support.h"
#include "support/marked_language.h"

namespace veltro {
namespace {

// Checks, case by case, that each older tester record and its binary twin (whose function number
// is a hundred higher, such as 1 and 101 or 8 and 108) decodes and builds into exactly the
// hand-worked display lines. Each TEST_F fills an array of DisplayCase and hands every entry to
// ExpectLines, with the fixture's marked language in force for the whole test. The wrap test runs
// as a plain TEST with its own PolarityLanguage, so its headings show real text and can be
// measured in columns. Edition and WrapColumns have defaults, so most cases give only a record and
// its lines.
struct DisplayCase {
    const char* Record;
    std::vector<std::string> Lines;
    // Empty means no edition; the cases below pass "Aus", "AUS" and "NEWZELAND" to change probe
    // names, limit labels and loop layouts.
    const char* Edition = "";
    // Zero leaves the heading unwrapped, as the first wrap case shows; only the wrap test sets a
    // width.
    int WrapColumns = 0;
};

// Passes the record, the expected lines and the edition/width pair to the shared helper, so each
// test's case list can stay a plain array of aggregates.
void ExpectLines(const DisplayCase& c) {
    testing::ExpectDisplayLines(c.Record, c.Lines, {c.Edition, c.WrapColumns});
}

// A fresh fixture is built for every TEST_F, so the marked language is in place before the first
// case is built and removed after the last. Each key in the list appears in angle brackets in at
// least one expected line below.
class DisplayOlderMeasurement : public ::testing::Test {
  protected:
    const testing::MarkedLanguage language_{
        {"System_7",      "Unit_SYS-TN/TT", "Unit_SYS-IT",    "Unit_SYS-RV55", "Unit_A",
         "Unit_V",        "Quant_Isc",      "Quant_Isc_lim",  "Funct_VOLT",    "Funct_R-ISO",
         "Funct_R_DIAGN", "Funct_CONT",     "Funct_R-LowOhm", "Funct_Z-LINE",  "Funct_Z-LOOP",
         "Funct_ZsRCD",   "Funct_EARTH",    "Funct_CURRENT",  "Funct_ILLUM",   "Funct_IMD-CHECK",
         "Funct_ISFL"}};
};

// The closing system line shared by many cases. In the insulation records the last field picks it:
// 1 gives kTnTt and 2 gives kIt, while the low-ohm record ending in 3 shows the RV55 unit instead.
constexpr const char* kTnTt = "X#PR#L3<System_7>: <Unit_SYS-TN/TT>";
constexpr const char* kIt = "X#PR#L3<System_7>: <Unit_SYS-IT>";

// The fourth field is the status, and it sets the end of the heading: 0 gives #Cb#AR#K023, 1 and 2
// give #CR#AR# with K020 and K024, and 3 gives no ending. With the fifth field at 1, a seventh
// field of 0 keeps the Uln/Ulpe/Unpe labels and adds no sequence line, while 1 and 2 switch to
// U21/U31/U32 and show 1.2.3 and 3.2.1.
TEST_F(DisplayOlderMeasurement, VoltageFormsAndPhaseSequence) {
    const DisplayCase cases[] = {
        {"F;1;0;0;1;0;0;230.1;229.8;0.4;50.0;",
         {"X#PR#L1#K301#Cb#AR#K023", "X#PR#L2Uln: 230.1V", "X#PR#L2Ulpe: 229.8V", "X#PR#L2Unpe: 0.4V",
          "X#PR#L2f: 50.0Hz"}},
        // A rotation gives the line voltages and the sequence.
        {"F;1;0;1;1;0;1;400;401;399;50.0;",
         {"X#PR#L1#K301#CR#AR#K020", "X#PR#L2U21: 400V", "X#PR#L2U31: 401V", "X#PR#L2U32: 399V",
          "X#PR#L2f: 50.0Hz", "X#PR#L2#S257: 1.2.3"}},
        {"F;1;0;0;1;0;2;400;400;401;50.0;",
         {"X#PR#L1#K301#Cb#AR#K023", "X#PR#L2U21: 400V", "X#PR#L2U31: 400V", "X#PR#L2U32: 401V",
          "X#PR#L2f: 50.0Hz", "X#PR#L2#S257: 3.2.1"}},
        // Another connection measures between two phases; U2pe was not measured.
        {"F;1;0;2;2;0;0;398;231;-;49.9;",
         {"X#PR#L1#K301#CR#AR#K024", "X#PR#L2U12: 398V", "X#PR#L2U1pe: 231V", "X#PR#L2f: 49.9Hz"}},
        // The binary twin writes the sequence its own way; status 3 shows no verdict.
        {"F;101;;3;1;0;2;401;402;403;50.0;",
         {"X#PR#L1<Funct_VOLT>", "X#PR#L2U21: 401V", "X#PR#L2U31: 402V", "X#PR#L2U32: 403V",
          "X#PR#L2f: 50.0Hz", "X#PR#L2Ph: 2.1.3"}},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

// Each resistance line carries its own measured test voltage after two blanks. In the IT record
// the fields 12.5M, 3.20M and 0.80M with 251, 252 and 253 V are shown as Rlpe 3.20M/252V, Rnpe
// 0.80M/253V and Rln 12.5M/251V, so each value keeps its voltage when the order changes. The Uiso
// line takes the fifth field (500, 250) and does not appear for function 18.
TEST_F(DisplayOlderMeasurement, InsulationResistancesWithTheirTestVoltage) {
    const DisplayCase cases[] = {
        {"F;2;1;0;500;1.00M;>999M;500;1;",
         {"X#PR#L1#K321#Cb#AR#K023", "X#PR#L2Rlpe: >999M#S258  Um: 500V", "X#PR#L3Uiso: 500V", kTnTt}},
        {"F;2;3;1;250;0.50M;12.5M;3.20M;0.80M;251;252;253;2;",
         {"X#PR#L1#K323#CR#AR#K020", "X#PR#L2Rlpe: 3.20M#S258  Um: 252V", "X#PR#L2Rnpe: 0.80M#S258  Um: 253V",
          "X#PR#L2Rln: 12.5M#S258  Um: 251V", "X#PR#L3Uiso: 250V", kIt}},
        {"F;18;2;0;1.00M;45.0M;500;60.0M;510;1;",
         {"X#PR#L1#K318#Cb#AR#K023", "X#PR#L2Rlpe: 45.0M#S258  Um: 500V", "X#PR#L2Rnpe: 60.0M#S258  Um: 510V",
          kTnTt}},
        // The binary twin names its resistance R and shows its limit.
        {"F;102;14;0;500;1.00M;25.3M;512;;;;;1;",
         {"X#PR#L1<Funct_R-ISO>#Cb#AR#K023", "X#PR#L2R: 25.3M#S258  Um: 512V", "X#PR#L3Uiso: 500V",
          "X#PL#L3#K559: 1.00M#S258", kTnTt}},
        {"F;116;;0;25.3G;1000;24.1G;1.05;2.10;1000;1;",
         {"X#PR#L1<Funct_R_DIAGN>#Cb#AR#K023", "X#PR#L2R: 25.3G#S258  Um: 1000V", "X#PR#L3Uiso: 1000V",
          "X#PR#L3R60: 24.1G#S258", "X#PR#L3DAR: 1.05", "X#PR#L3PI: 2.10", kTnTt}},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

TEST_F(DisplayOlderMeasurement, LowOhmResistanceAndProtectiveConductor) {
    const DisplayCase cases[] = {
        {"F;3;1;1;2.00;0.52;0.51;0.53;2;",
         {"X#PR#L1#K303#CR#AR#K020", "X#PR#L2R: 0.52#S258", "X#PR#L3R+: 0.51#S258", "X#PR#L3R-: 0.53#S258",
          kIt}},
        {"F;3;5;0;25;50;1.67;1.50;0.30;1;0.35;3;",
         {"X#PR#L1#K303#Cb#AR#K023", "X#PR#L2Rpe: 0.30#S258", "X#PR#L3Fuse_I: 25<Unit_A>",
          "X#PR#L3Uc: 50<Unit_V>", "X#PR#L3RPEcal: 1.50#S258", "X#PL#L3RPE_lim: 1.67#S258",
          "X#PR#L3<System_7>: <Unit_SYS-RV55>"}},
        {"F;103;1;0;2.00;0.52;0.51;0.53;;;;1;",
         {"X#PR#L1<Funct_R-LowOhm>#Cb#AR#K023", "X#PR#L2R: 0.52#S258", "X#PR#L3R+: 0.51#S258",
          "X#PR#L3R-: 0.53#S258", "X#PL#L3#K559: 2.00#S258", kTnTt}},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

// Edition "Aus" turns the Isc limit line into Z_lim with the same 80. An unset limit of
// #S272#S272#S272 keeps the value lines but drops the three fuse lines. Subfunction 3 puts dU
// first and Z/Zref after the fuse lines. The IT record in subfunction 1 appends IscMaxLN, IscMinLN
// and IscStd from 1.5k, 180 and 190.
TEST_F(DisplayOlderMeasurement, LineImpedanceVariantsLimitsAndEditions) {
    // Shared by the first two cases, which differ only in edition.
    const char* const plain = "F;4;0;0;gG;16;0.4;80;0.52;442;0.50;0.12;3;1;";
    const std::vector<std::string> plainValues = {"X#PR#L2Z: 0.52#S258", "X#PR#L3R: 0.50#S258",
                                                  "X#PR#L3Xl: 0.12#S258", "X#PR#L3<Quant_Isc>: 442A"};
    const std::vector<std::string> fuse = {"X#PR#L3#K582: gG", "X#PR#L3#K536: 16A", "X#PR#L3#K537: 0.4s"};
    // Flattens the blocks in order, so cases can reuse plainValues and fuse around their own
    // heading and limit lines.
    const auto join = [](std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> lines;
        for (const auto& part : parts)
            lines.insert(lines.end(), part.begin(), part.end());
        return lines;
    };
    const DisplayCase cases[] = {
        {plain,
         join({{"X#PR#L1#K304#Cb#AR#K023"}, plainValues, fuse, {"X#PL#L3<Quant_Isc_lim>: 80A", kTnTt}})},
        {plain, join({{"X#PR#L1#K304#Cb#AR#K023"}, plainValues, fuse, {"X#PL#L3Z_lim: 80#S258", kTnTt}}),
         "Aus"},
        // A limit that is not set hides the fuse data.
        {"F;4;13;0;gG;16;0.4;#S272#S272#S272;0.52;442;0.50;0.12;3;1;",
         join({{"X#PR#L1#K304 L1/L2#Cb#AR#K023"},
               plainValues,
               {"X#PL#L3<Quant_Isc_lim>: #S272#S272#S272A", kTnTt}})},
        {"F;4;3;0;gG;16;0.4;4.0;2.5;442;0.52;0.40;3;1;",
         join({{"X#PR#L1#K304 dU#Cb#AR#K023", "X#PR#L2dU: 2.5%", "X#PR#L3<Quant_Isc>: 442A"},
               fuse,
               {"X#PR#L3Z: 0.52#S258", "X#PR#L3Zref: 0.40#S258", "X#PL#L3dU_lim: 4.0%", kTnTt}})},
        {"F;4;1;1;B;10;0.4;50;1.20;192;1.18;0.20;1.5k;180;190;0;2;",
         {"X#PR#L1#K304#CR#AR#K020", "X#PR#L2Z: 1.20#S258", "X#PR#L3R: 1.18#S258", "X#PR#L3Xl: 0.20#S258",
          "X#PR#L3<Quant_Isc>: 192A", "X#PR#L3#K582: B", "X#PR#L3#K536: 10A", "X#PR#L3#K537: 0.4s",
          "X#PL#L3<Quant_Isc_lim>: 50A", "X#PR#L3IscMaxLN: 1.5kA", "X#PR#L3IscMinLN: 180A",
          "X#PR#L3IscStd: 190A", kIt}},
        // The binary twin: its limit "-" is left out.
        {"F;104;10;3;*F;16;0.4;-;0.52;442;;;;;;;;1;",
         {"X#PR#L1<Funct_Z-LINE> L1/N", "X#PR#L2Z: 0.52#S258", "X#PR#L3<Quant_Isc>: 442A", "X#PR#L3#K582: *F",
          "X#PR#L3#K536: 16A", "X#PR#L3#K537: 0.4s", kTnTt}},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

// Under NEWZELAND, subfunction 13 gives paired values Z1/Z2 and Isc1/Isc2 against a Z_lim of 1.10.
// Subfunction 9 replaces the fuse lines with RCD ones: R becomes Rs(RCD), followed by RCD 30mA,
// Rlim 1.66k and Uc 50V. Subfunction 2 adds the LPE currents and Ub. Twin 105 with limit "-" shows
// no limit line, and with status 3 no heading ending.
TEST_F(DisplayOlderMeasurement, LoopImpedanceVariantsAndEditions) {
    const DisplayCase cases[] = {
        {"F;5;0;0;1;gG;16;0.4;80;0.60;383;0.58;0.15;3;",
         {"X#PR#L1#K305#Cb#AR#K023", "X#PR#L2Z: 0.60#S258", "X#PR#L3R: 0.58#S258", "X#PR#L3Xl: 0.15#S258",
          "X#PR#L3<Quant_Isc>: 383A", "X#PR#L3#K582: gG", "X#PR#L3#K536: 16A", "X#PR#L3#K537: 0.4s",
          "X#PL#L3<Quant_Isc_lim>: 80A"}},
        // The RCD-friendly loop on L1/PE against an impedance limit.
        {"F;5;13;1;3;C;10;0.2;1.10;1.05;1.07;215;210;0;",
         {"X#PR#L1#K305 L1/PE#CR#AR#K020", "X#PR#L2Z1: 1.05#S258", "X#PR#L2Z2: 1.07#S258",
          "X#PR#L3Isc1: 215A", "X#PR#L3Isc2: 210A", "X#PR#L3#K582: C", "X#PR#L3#K536: 10A",
          "X#PR#L3#K537: 0.2s", "X#PL#L3Z_lim: 1.10#S258"},
         "NEWZELAND"},
        // RCD settings in place of the fuse: the loop resistance goes with them.
        {"F;5;9;0;1;30;1.66k;50;70.0;0.60;383;0.58;0.15;0;",
         {"X#PR#L1#K305#Cb#AR#K023", "X#PR#L2Z: 0.60#S258", "X#PR#L3Xl: 0.15#S258",
          "X#PR#L3<Quant_Isc>: 383A", "X#PL#L3<Quant_Isc_lim>: 70.0A", "X#PR#L3Rs(RCD): 0.58#S258",
          "X#PR#L3RCD: 30mA", "X#PL#L3Rlim: 1.66k#S258", "X#PR#L3Uc: 50V"}},
        {"F;5;2;0;2;B;16;0.4;80;0.60;383;0.58;0.15;400;350;380;230;3;",
         {"X#PR#L1#K305#Cb#AR#K023", "X#PR#L2Z: 0.60#S258", "X#PR#L3R: 0.58#S258", "X#PR#L3Xl: 0.15#S258",
          "X#PR#L3<Quant_Isc>: 383A", "X#PR#L3#K582: B", "X#PR#L3#K536: 16A", "X#PR#L3#K537: 0.4s",
          "X#PL#L3<Quant_Isc_lim>: 80A", "X#PR#L3IscMaxLPE: 400A", "X#PR#L3IscMinLPE: 350A",
          "X#PR#L3IscStd: 380A", "X#PR#L3Ub: 230V"}},
        {"F;105;12;3;1;*F;16;0.4;-;0.61;377;0.60;0.11;",
         {"X#PR#L1<Funct_Z-LOOP> L3/PE", "X#PR#L2Z: 0.61#S258", "X#PR#L3<Quant_Isc>: 377A",
          "X#PR#L3#K582: *F", "X#PR#L3#K536: 16A", "X#PR#L3#K537: 0.4s"}},
        {"F;105;13;0;3;*F;16;0.4;-;0.82;0.80;;;",
         {"X#PR#L1<Funct_ZsRCD> L1/PE#Cb#AR#K023", "X#PR#L2R1: 0.82#S258", "X#PR#L2R2: 0.80#S258",
          "X#PR#L3#K582: *F", "X#PR#L3#K536: 16A", "X#PR#L3#K537: 0.4s"}},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

// The first record is run twice: with no edition the probe lines read Rc and Rp, with "AUS" they
// read T1 and T2. "Aus" gives T1/T2 as well, while NEWZELAND keeps Rc/Rp. Subfunction 3 shows the
// specific value 126k with m after its #S258 code, and twin 108 subfunction 2 adds " #K342" to its
// heading.
TEST_F(DisplayOlderMeasurement, EarthResistanceAndProbeNamesByEdition) {
    const DisplayCase cases[] = {
        {"F;8;0;0;10.0;2.35;120;1.1k;1;",
         {"X#PR#L1#K308#Cb#AR#K023", "X#PR#L2R: 2.35#S258", "X#PR#L3Rc: 120#S258", "X#PR#L3Rp: 1.1k#S258",
          kTnTt}},
        {"F;8;0;0;10.0;2.35;120;1.1k;1;",
         {"X#PR#L1#K308#Cb#AR#K023", "X#PR#L2R: 2.35#S258", "X#PR#L3T1: 120#S258", "X#PR#L3T2: 1.1k#S258",
          kTnTt},
         "AUS"},
        {"F;8;1;1;10.0;12.5;3.0;150;2.0k;2;",
         {"X#PR#L1#K308#CR#AR#K020", "X#PR#L2R: 12.5#S258", "X#PR#L3Re: 3.0#S258", "X#PR#L3T1: 150#S258",
          "X#PR#L3T2: 2.0k#S258", kIt},
         "Aus"},
        // The specific earth resistance; New Zealand keeps the probe names.
        {"F;8;3;0;5m;9.9;126k;200;300;2;",
         {"X#PR#L1#K308#Cb#AR#K023", "X#PR#L2#S274: 126k#S258m", "X#PR#L3Rc: 200#S258", "X#PR#L3Rp: 300#S258",
          kIt},
         "NEWZELAND"},
        {"F;108;2;0;10.0;4.2;;;;1;",
         {"X#PR#L1<Funct_EARTH> #K342#Cb#AR#K023", "X#PR#L2R: 4.2#S258", "X#PL#L3#K559: 10.0#S258", kTnTt}},
        {"F;108;0;0;10.0;2.35;120;1.1k;;2;",
         {"X#PR#L1<Funct_EARTH>#Cb#AR#K023", "X#PR#L2R: 2.35#S258", "X#PR#L3T1: 120#S258",
          "X#PR#L3T2: 1.1k#S258", "X#PL#L3#K559: 10.0#S258", kIt},
         "AUS"},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

// Record 13 with status 5 ends its heading in #Cb#AR#K000. Twin 113's last field 255 leaves the
// system line with nothing after the colon. Record 15 shows neither its 15m nor its x field, while
// twin 115 shows the same 15m as a 15mA limit.
TEST_F(DisplayOlderMeasurement, CurrentIlluminanceMonitorAndFirstFault) {
    const DisplayCase cases[] = {
        {"F;9;0;0;10.0;2.5m;1;", {"X#PR#L1#K309#Cb#AR#K023", "X#PR#L2I: 2.5mA", kTnTt}},
        // The twin shows its limit, here not measured.
        {"F;109;0;3;--;1k;2;", {"X#PR#L1<Funct_CURRENT>", "X#PR#L2I: 1kA", kIt}},
        {"F;13;0;5;500;1.2k;1;", {"X#PR#L1#K313#Cb#AR#K000", "X#PR#L2E: 1.2klux", kTnTt}},
        {"F;113;;0;300;520;255;",
         {"X#PR#L1<Funct_ILLUM>#Cb#AR#K023", "X#PR#L2E: 520lux", "X#PL#L3#K559: 300lux",
          "X#PR#L3<System_7>: "}},
        {"F;14;0;0;1;5.0m;2.1m;1.9m;48k;52k;2;",
         {"X#PR#L1#K314#Cb#AR#K023", "X#PR#L2R1: 48k#S258", "X#PR#L2R2: 52k#S258", "X#PR#L2I1: 2.1mA",
          "X#PR#L2I2: 1.9mA", kIt}},
        {"F;114;;1;2;50k;2.1m;1.9m;48k;52k;1;",
         {"X#PR#L1<Funct_IMD-CHECK>#CR#AR#K020", "X#PR#L2R1: 48k#S258", "X#PR#L2R2: 52k#S258",
          "X#PR#L2I1: 2.1mA", "X#PR#L2I2: 1.9mA", "X#PL#L3#K559: 50k#S258", kTnTt}},
        {"F;15;0;0;15m;3.2m;3.5m;x;1;",
         {"X#PR#L1#K315#Cb#AR#K023", "X#PR#L2Isc1: 3.2mA", "X#PR#L2Isc2: 3.5mA", kTnTt}},
        {"F;115;;1;15m;3.2m;3.5m;;1;",
         {"X#PR#L1<Funct_ISFL>#CR#AR#K020", "X#PR#L2Isc1: 3.2mA", "X#PR#L2Isc2: 3.5mA", "X#PL#L3#K559: 15mA",
          kTnTt}},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

// Subfunction 3 adds a 200mA test-current line whose value is in no field of the record.
// Subfunction 1 turns fuse type 2 into C and lists cross-section, rating and Re_lim. With the
// limit unset as #S272#S272#S272, only Re_lim is left of that block.
TEST_F(DisplayOlderMeasurement, EarthContinuityWithFuseData) {
    const DisplayCase cases[] = {
        {"F;17;3;0;1;1.00;0.45;0.44;0.46;1;",
         {"X#PR#L1#K317#Cb#AR#K023", "X#PR#L2R: 0.45#S258", "X#PR#L3#K560: 200mA", "X#PR#L3R+: 0.44#S258",
          "X#PR#L3R-: 0.46#S258", kTnTt}},
        {"F;17;1;0;2;1.5;16;2.87;0.45;0.44;0.46;1;",
         {"X#PR#L1#K317#Cb#AR#K023", "X#PR#L2R: 0.45#S258", "X#PR#L3R+: 0.44#S258", "X#PR#L3R-: 0.46#S258",
          "X#PR#L3#K582: C", "X#PR#L3#K563: 1.5mm2", "X#PR#L3#K564: 16A", "X#PL#L3Re_lim: 2.87#S258", kTnTt}},
        {"F;17;1;1;2;1.5;16;#S272#S272#S272;0.45;0.44;0.46;1;",
         {"X#PR#L1#K317#CR#AR#K020", "X#PR#L2R: 0.45#S258", "X#PR#L3R+: 0.44#S258", "X#PR#L3R-: 0.46#S258",
          "X#PL#L3Re_lim: #S272#S272#S272#S258", kTnTt}},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

// Record 19 appends #K568 in subfunction 3 and #K570 in subfunction 5 to its heading. Record 20
// subfunction 5 switches the heading to #K549 and reorders the pairs: the fields 0.30, 0.35 and
// 0.40 are shown as Rlpe 0.35, Rnpe 0.40 and Rln 0.30, and their limits 1.00, 1.50 and 2.00 follow
// the same order.
TEST_F(DisplayOlderMeasurement, PolarityAndSocketNameTheConductorPair) {
    const DisplayCase cases[] = {
        {"F;19;3;0;0.35;1;1;", {"X#PR#L1#K319 #K568#Cb#AR#K023", "X#PR#L2R lpe: 0.35#S258", kTnTt}},
        {"F;19;5;1;230;2;", {"X#PR#L1#K319 #K570#CR#AR#K020", "X#PR#L2U: 230V", kIt}},
        {"F;26;0;0;0.25;1;", {"X#PR#L1#K526#Cb#AR#K023", "X#PR#L2R: 0.25#S258", kTnTt}},
        {"F;20;1;0;0.40;2;1;", {"X#PR#L1#K520#Cb#AR#K023", "X#PR#L2Rnpe: 0.40#S258", kTnTt}},
        {"F;20;5;1;0.30;0.35;0.40;1.00;1.50;2.00;1;",
         {"X#PR#L1#K549#CR#AR#K020", "X#PR#L2Rlpe: 0.35#S258", "X#PR#L2Rnpe: 0.40#S258",
          "X#PR#L2Rln: 0.30#S258", "X#PL#L3Rlpe_lim: 1.50#S258", "X#PL#L3Rnpe_lim: 2.00#S258",
          "X#PL#L3Rln_lim: 1.00#S258", kTnTt}},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

// A language whose polarity test has a name of nine characters in ten bytes.
class PolarityLanguage {
  public:
    // Builds a language from an INI text holding only text319 and text568 and makes it active
    // under the English section, so that, as the wrap cases show, #K319 and #K568 show these texts
    // while the object lives.
    PolarityLanguage() {
        const std::string ini =
            "[Language]\ntext319=Polarit\xC3\xA4t\ntext568=(Widerstand zwischen Leitern)\n";
        SetActiveLanguage(std::string(kEnglishSection), LanguageTexts(IniFile::Parse(ini), nullptr));
    }
    // Installs an empty text set under the English section again, so these texts do not outlive
    // the object.
    ~PolarityLanguage() { SetActiveLanguage(std::string(kEnglishSection), LanguageTexts()); }
    // Copies would run the restore in the destructor more than once, so copying is deleted.
    PolarityLanguage(const PolarityLanguage&) = delete;
    PolarityLanguage& operator=(const PolarityLanguage&) = delete;
};

// The heading wraps as the texts of the language wrap. A line that holds whole names keeps their text codes,
// so that it shows in the language active when it is drawn; a line that breaks inside a name holds its text.
TEST(DisplayOlderMeasurementWrap, PolarityHeadingWrapsUnderTheVariant) {
    // Lives for the whole test, so every ExpectLines call below builds and wraps its heading
    // against these two texts.
    const PolarityLanguage language;
    const std::string indent = "X#PR#L2         ";  // nine blanks: the characters of the test's name
    const std::string values = "X#PR#L2R ln: 0.35#S258";
    // The whole heading is 9 + 1 + 29 = 39 characters, so at 39 columns it stays on one line with
    // its codes. At 38 the break comes after "zwischen" (30 characters), inside the variant, so
    // the line holds text. At 20 the name plus the next word needs 21, so the name stands alone
    // and keeps #K319.
    const struct {
        int Columns;
        std::vector<std::string> Lines;
    } cases[] = {
        // Without a width, or wide enough, the heading stays whole.
        {0, {"X#PR#L1#K319 #K568#Cb#AR#K023", values}},
        {39, {"X#PR#L1#K319 #K568#Cb#AR#K023", values}},
        // A break inside the variant's name: both lines hold parts of it.
        {38, {"X#PR#L1Polarit\xC3\xA4t (Widerstand zwischen#Cb#AR#K023", indent + "Leitern)", values}},
        // The test's name alone on the first line.
        {20, {"X#PR#L1#K319#Cb#AR#K023", indent + "(Widerstand zwischen", indent + "Leitern)", values}},
        // Narrower than the test's name, that breaks too.
        {5,
         {"X#PR#L1Polar#Cb#AR#K023", indent + "it\xC3\xA4t", indent + "(Wide", indent + "rstan", indent + "d",
          indent + "zwisc", indent + "hen", indent + "Leite", indent + "rn)", values}},
    };
    // Record 19 subfunction 3 ends in 0, which gives no system line, so the values line closes
    // every expected list.
    for (const auto& c : cases)
        ExpectLines({"F;19;3;0;0.35;0;", c.Lines, "", c.Columns});
}

// Subfunction 0 is headed #K580 and shows a resistance R against Rphe_lim. Subfunction 1 is headed
// #K581 and shows impedances against Zphe_lim, with Z1 1.10 and Z2 1.05 kept in record order. With
// the limit unset, as in the third case, the fuse lines go and only Z and the limit are left.
TEST_F(DisplayOlderMeasurement, FaultLoopAgainstFuseOrRcd) {
    const DisplayCase cases[] = {
        {"F;21;0;0;0;2;2.5;1.5;16;1.44;0.80;",
         {"X#PR#L1#K580#Cb#AR#K023", "X#PR#L2R: 0.80#S258", "X#PR#L3#K582: C", "X#PR#L3#K578: 2.5mm2",
          "X#PR#L3#K579: 1.5mm2", "X#PR#L3#K564: 16A", "X#PL#L3Rphe_lim: 1.44#S258"}},
        // Protected by an RCD: no fuse type ("-"), the RCD named before its limit.
        {"F;21;1;1;3;1;0;30m;0.3;1.66k;1.10;1.05;",
         {"X#PR#L1#K581#CR#AR#K020", "X#PR#L2Z1: 1.10#S258", "X#PR#L2Z2: 1.05#S258", "X#PR#L3#K564: 30mA",
          "X#PR#L3#K584: 0.3s", "X#PR#L3RCD", "X#PL#L3Zphe_lim: 1.66k#S258"}},
        {"F;21;1;0;1;0;1;16;0.4;#S272#S272#S272;0.95;",
         {"X#PR#L1#K581#Cb#AR#K023", "X#PR#L2Z: 0.95#S258", "X#PL#L3Zphe_lim: #S272#S272#S272#S258"}},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

// Subfunction 2 shows 0.27 and 0.13 after 0.34 and 0.21, so the R1+R2 pair comes before the R1+Rn
// pair. Record 25 subfunction 4 and twin 125 skip the two empty fields and take their limit from
// the last field. Record 27 subfunction 2 shows a 7mA test current that is in no field.
TEST_F(DisplayOlderMeasurement, RingAndR1R2Continuity) {
    const DisplayCase cases[] = {
        {"F;25;2;0;0.52;0.53;0.85;0.27;0.34;0.13;0.21;1;",
         {"X#PR#L1#K525#Cb#AR#K023", "X#PR#L2r1: 0.52#S258", "X#PR#L2rN: 0.53#S258", "X#PR#L2r2: 0.85#S258",
          "X#PR#L2(R1+R2)max: 0.34#S258", "X#PR#L2(r1+r2)/4: 0.21#S258", "X#PR#L2(R1+Rn)max: 0.27#S258",
          "X#PR#L2(r1+rN)/4: 0.13#S258", kTnTt}},
        {"F;25;4;1;0.52;;;0.51;0.53;2;1.00;",
         {"X#PR#L1#K525#CR#AR#K020", "X#PR#L2R: 0.52#S258", "X#PR#L3R+: 0.51#S258", "X#PR#L3R-: 0.53#S258",
          "X#PL#L3#K559: 1.00#S258", kIt}},
        {"F;125;5;0;0.45;;;0.44;0.46;1;2.00;",
         {"X#PR#L1<Funct_CONT>#Cb#AR#K023", "X#PR#L2R: 0.45#S258", "X#PR#L3R+: 0.44#S258",
          "X#PR#L3R-: 0.46#S258", "X#PL#L3#K559: 2.00#S258", kTnTt}},
        {"F;27;1;0;0;2.00;0.64;0.63;0.65;1;",
         {"X#PR#L1#K527#Cb#AR#K023", "X#PR#L2R1+R2: 0.64#S258", "X#PR#L3R+: 0.63#S258",
          "X#PR#L3R-: 0.65#S258", "X#PL#L3#K559: 2.00#S258", kTnTt}},
        {"F;27;2;1;0;2.00;0.64;2;",
         {"X#PR#L1#K527#CR#AR#K020", "X#PR#L2R: 0.64#S258", "X#PR#L3#K560: 7mA", "X#PL#L3#K559: 2.00#S258",
          kIt}},
        {"F;127;4;0;;2.00;0.64;0.63;0.65;1;",
         {"X#PR#L1<Funct_CONT>#Cb#AR#K023", "X#PR#L2R: 0.64#S258", "X#PR#L3R+: 0.63#S258",
          "X#PR#L3R-: 0.65#S258", "X#PL#L3#K559: 2.00#S258", kTnTt}},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

// Record 28 shows both limits (200, 300) and It 1mA; record 29 shows only Re. Record 33 keeps the
// V already in its "50V" limit field without adding another. Record 35 puts its 1.00 limit last as
// Z_lim.
TEST_F(DisplayOlderMeasurement, VaristorLoopReTouchVoltageAndNeutral) {
    const DisplayCase cases[] = {
        {"F;28;0;0;200;300;1m;255;262;1;",
         {"X#PR#L1#K528#Cb#AR#K023", "X#PR#L2U: 255V", "X#PR#L2Uac: 262V", "X#PL#L3Lo lim: 200V",
          "X#PL#L3Hi lim: 300V", "X#PR#L3It: 1mA", kTnTt}},
        {"F;29;0;1;12.5;2;", {"X#PR#L1#K529#CR#AR#K020", "X#PR#L2Re: 12.5#S258", kIt}},
        {"F;33;0;0;50V;0.3;12.1;1;",
         {"X#PR#L1#K533#Cb#AR#K023", "X#PR#L2Udc: 0.3V", "X#PR#L2Uac: 12.1V", "X#PL#L3#K559: 50V", kTnTt}},
        {"F;35;0;0;1.00;0.52;442;0.50;0.12;1;",
         {"X#PR#L1#K535#Cb#AR#K023", "X#PR#L2Z: 0.52#S258", "X#PR#L3R: 0.50#S258", "X#PR#L3Xl: 0.12#S258",
          "X#PR#L3<Quant_Isc>: 442A", "X#PL#L3Z_lim: 1.00#S258", kTnTt}},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

}  // namespace
}  // namespace veltro
