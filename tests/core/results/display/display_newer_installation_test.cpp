// Display lines of the newer installation testers (codes 40 to 42, 51 to 53, 55 to 58, 61 to 64, 68, 69):
// records as the instruments send them, decoded and built, against the lines worked out by hand. The marked
// language shows each language text as "<key>" and each numbered text n as "Tn".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/results/decode/result_decoder.h"
#include "core/results/display/display_lines.h"
#include "display_test_support.h"
#include "support/marked_language.h"

namespace veltro {
namespace {

// One case per record: Record is the semicolon-separated record as the instrument sends it,
// Edition selects edition-specific labels and limits (an empty string keeps the default ones), and
// Lines are the expected display lines in order.
struct DisplayCase {
    const char* Record;
    const char* Edition;
    std::vector<std::string> Lines;
};

// The edition is the only option passed, so the wrap width stays at its default and no case here
// wraps.
void ExpectLines(const DisplayCase& c) {
    testing::ExpectDisplayLines(c.Record, c.Lines, {c.Edition});
}

// Returned by value so that each test can hold the language for its whole body; these are the keys
// whose texts the expected lines show as "<key>".
testing::MarkedLanguage Language() {
    return testing::MarkedLanguage({"Rpe", "Rpe (rcd)", "Zs", "Funct_VOLT", "Funct_ZsRCD", "Funct_R-ISO",
                                    "ROC+", "Funct_CONT", "Funct_R-LowOhm", "Funct_SOCKET", "Quant_Isc",
                                    "Quant_Isc_lim", "Quant_type", "System_7", "Unit_SYS-IT"});
}

// Across these cases the status field after the variant picks the heading's tail: 0 gives
// "#Cb#AR#K023", 1 gives "#Cb#AR#K000" and 2 gives "#CR#AR#K020". Limits are written with "#PL",
// measured values with "#PR".
TEST(DisplayNewerInstallation, ProtectiveConductorVaristorAndZs) {
    const auto language = Language();
    // In code 40 the limit comes before the resistance in the record, yet its line is drawn last;
    // variant 1 heads with <Rpe> and variant 2 with <Rpe (rcd)>.
    const DisplayCase cases[] = {
        {"F;40;1;0;0.50;0.12;",
         "",
         {"X#PR#L1<Rpe>#Cb#AR#K023", "X#PR#L2R: 0.12#S258", "X#PL#L3#K559: 0.50#S258"}},
        {"F;40;2;2;1.00;1.35;",
         "",
         {"X#PR#L1<Rpe (rcd)>#CR#AR#K020", "X#PR#L2R: 1.35#S258", "X#PL#L3#K559: 1.00#S258"}},
        {"F;41;0;0;200;300;245;248;2;",
         "",
         {"X#PR#L1#K528#Cb#AR#K023", "X#PR#L2U: 245V", "X#PR#L2Uac: 248V", "X#PL#L3Lo lim: 200V",
          "X#PL#L3Hi lim: 300V", "X#PR#L3<System_7>: <Unit_SYS-IT>"}},
        {"F;42;0;0;30m;#S318#S316;50.0;0.85;4.2;",
         "",
         {"X#PR#L1<Zs>#Cb#AR#K023", "X#PR#L2Zs: 0.85#S258", "X#PR#L2Uc: 4.2V", "X#PR#L3Idn: 30mA",
          "X#PR#L3<Quant_type>: #S318#S316", "X#PL#L3#K559: 50.0V"}},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

// The two fields after the status are connection and rotation; a "-" value leaves its line out, as
// with the two earth voltages in the first case.
TEST(DisplayNewerInstallation, VoltageLabelsFollowConnectionAndRotation) {
    const auto language = Language();
    // Connection 1 with rotation 0 gives only Uln; connection 2 gives U12, U1pe and U2pe; any
    // nonzero rotation gives U12, U13, U23 and a rotation line, 1 showing "1.2.3" and 2 showing
    // "3.2.1".
    const DisplayCase cases[] = {
        // Line to neutral; the two earth voltages not measured.
        {"F;51;0;0;1;0;230;-;-;50.0;",
         "",
         {"X#PR#L1<Funct_VOLT>#Cb#AR#K023", "X#PR#L2Uln: 230V", "X#PR#L2f: 50.0Hz"}},
        {"F;51;0;0;2;0;400;231;229;50.0;",
         "",
         {"X#PR#L1<Funct_VOLT>#Cb#AR#K023", "X#PR#L2U12: 400V", "X#PR#L2U1pe: 231V", "X#PR#L2U2pe: 229V",
          "X#PR#L2f: 50.0Hz"}},
        {"F;51;0;0;0;1;401;399;400;50.0;",
         "",
         {"X#PR#L1<Funct_VOLT>#Cb#AR#K023", "X#PR#L2U12: 401V", "X#PR#L2U13: 399V", "X#PR#L2U23: 400V",
          "X#PR#L2f: 50.0Hz", "X#PR#L2#S257: 1.2.3"}},
        // A measured rotation names the three line-to-line voltages whatever the connection.
        {"F;51;0;2;2;2;401;399;400;50.0;",
         "",
         {"X#PR#L1<Funct_VOLT>#CR#AR#K020", "X#PR#L2U12: 401V", "X#PR#L2U13: 399V", "X#PR#L2U23: 400V",
          "X#PR#L2f: 50.0Hz", "X#PR#L2#S257: 3.2.1"}},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

// Code 52 fields in order: fuse type, rating, trip time, limit, Z, Isc, then three further
// short-circuit currents that only one edition shows.
TEST(DisplayNewerInstallation, LineImpedanceVariantsAndEditions) {
    const auto language = Language();
    // The same plain record serves both the default edition and one that adds the three Isc(…%)
    // lines.
    const char* const plain = "F;52;0;0;gG;16;5;85.0;0.42;548;540;530;520;";
    const std::vector<std::string> fuse = {"X#PR#L3#K582: gG", "X#PR#L3#K536: 16A", "X#PR#L3#K537: 5s"};
    // Takes the first list by value, so head and fuse are left unchanged and can be reused by
    // every case.
    auto join = [](std::vector<std::string> lines, const std::vector<std::string>& more) {
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    };
    // Shared first lines for variant 0: heading, Z with the ohm sign #S258, and the Isc line.
    const std::vector<std::string> head = {"X#PR#L1#K304#Cb#AR#K023", "X#PR#L2Z: 0.42#S258",
                                           "X#PR#L3<Quant_Isc>: 548A"};
    // Two edition names turn the limit into Z_lim in ohms, 0.86 here, instead of a current.
    // Variant 12 appends the pair "L3/N" to the heading, and variant 17 leads with dU and moves Z
    // and Zref below the drop limit.
    const DisplayCase cases[] = {
        {plain, "", join(join(head, fuse), {"X#PL#L3<Quant_Isc_lim>: 85.0A"})},
        {plain, "Pandor",
         join(join(head, fuse), {"X#PL#L3<Quant_Isc_lim>: 85.0A", "X#PR#L3Isc(0.38%): 540A",
                                 "X#PR#L3Isc(0.76%): 530A", "X#PR#L3Isc(1.15%): 520A"})},
        {"F;52;0;0;gG;16;5;0.86;0.42;548;;;;", "Aus", join(join(head, fuse), {"X#PL#L3Z_lim: 0.86#S258"})},
        {"F;52;0;0;gG;16;5;0.86;0.42;548;;;;", "NEWZELAND",
         join(join(head, fuse), {"X#PL#L3Z_lim: 0.86#S258"})},
        // A line pair in the heading.
        {"F;52;12;0;gG;16;5;85.0;0.42;548;;;;", "",
         join(join({"X#PR#L1#K304 L3/N#Cb#AR#K023", "X#PR#L2Z: 0.42#S258", "X#PR#L3<Quant_Isc>: 548A"}, fuse),
              {"X#PL#L3<Quant_Isc_lim>: 85.0A"})},
        // Voltage drop of the pair L2/N: dU leads, Z follows the drop limit.
        {"F;52;17;0;gG;16;5;85.0;0.42;548;4.0%;2.1%;0.35;", "",
         join(join({"X#PR#L1#K304 dU L2/N#Cb#AR#K023", "X#PR#L2dU: 2.1%", "X#PR#L3<Quant_Isc>: 548A"}, fuse),
              {"X#PL#L3<Quant_Isc_lim>: 85.0A", "X#PL#L3dU_lim: 4.0%", "X#PR#L3Z: 0.42#S258",
               "X#PR#L3Zref: 0.35#S258"})},
        // No fuse chosen: the limit is not set and the fuse lines are left out.
        {"F;52;0;1;---;#S272#S272#S272;#S272#S272#S272;#S272#S272#S272;0.42;548;;;;",
         "",
         {"X#PR#L1#K304#Cb#AR#K000", "X#PR#L2Z: 0.42#S258", "X#PR#L3<Quant_Isc>: 548A",
          "X#PL#L3<Quant_Isc_lim>: #S272#S272#S272A"}},
    };
    // With "---" as fuse type the three fuse lines are dropped, but the limit still shows its
    // #S272 placeholders with the unit A appended.
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

// Variant 11 appends "L2/PE" to the heading and the "-" reactance gives no line; variant 2
// switches to <Funct_ZsRCD> with paired Z1/Z2 and Isc1/Isc2, and with variant 15 that heading
// gains "L3/PE".
TEST(DisplayNewerInstallation, LoopImpedanceVariantsAndEditions) {
    const auto language = Language();
    // As in code 52, an edition can replace <Quant_Isc_lim> with Z_lim; without a fuse the fuse
    // lines are omitted.
    const DisplayCase cases[] = {
        // Plain loop L2/PE; the reactance not measured.
        {"F;53;11;0;gG;16;0.4;85.0;0.56;411;0.48;-;",
         "",
         {"X#PR#L1#K305 L2/PE#Cb#AR#K023", "X#PR#L2Z: 0.56#S258", "X#PR#L3Isc: 411A", "X#PR#L3R: 0.48#S258",
          "X#PR#L3#K582: gG", "X#PR#L3#K536: 16A", "X#PR#L3#K537: 0.4s", "X#PL#L3<Quant_Isc_lim>: 85.0A"}},
        {"F;53;2;2;B;10;0.4;2.73;0.61;0.63;377;365;",
         "Alquin",
         {"X#PR#L1<Funct_ZsRCD>#CR#AR#K020", "X#PR#L2Z1: 0.61#S258", "X#PR#L2Z2: 0.63#S258",
          "X#PR#L3Isc1: 377A", "X#PR#L3Isc2: 365A", "X#PR#L3#K582: B", "X#PR#L3#K536: 10A",
          "X#PR#L3#K537: 0.4s", "X#PL#L3Z_lim: 2.73#S258"}},
        {"F;53;15;0;---;#S272#S272#S272;#S272#S272#S272;#S272#S272#S272;0.61;0.63;377;365;",
         "",
         {"X#PR#L1<Funct_ZsRCD> L3/PE#Cb#AR#K023", "X#PR#L2Z1: 0.61#S258", "X#PR#L2Z2: 0.63#S258",
          "X#PR#L3Isc1: 377A", "X#PR#L3Isc2: 365A", "X#PL#L3<Quant_Isc_lim>: #S272#S272#S272A"}},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

// The variant names the resistance label: 0 gives R, 1 gives Rlpe with DAR, PI and R60, 6 gives
// Roc+ under <ROC+>, and 3 gives R1R2. The test voltage Um follows on the same line after two
// blanks, and only when the record holds it.
TEST(DisplayNewerInstallation, InsulationShowsTheResistanceOfItsVariant) {
    const auto language = Language();
    // A "-" limit, as for Roc+ here, leaves the limit line out, and an empty time field leaves out
    // the Time line.
    const DisplayCase cases[] = {
        {"F;55;0;0;500;1.00M;550M;512;60s;",
         "",
         {"X#PR#L1<Funct_R-ISO>#Cb#AR#K023", "X#PR#L2R: 550M#S258  Um: 512V", "X#PR#L3Uiso: 500V",
          "X#PL#L3#K559: 1.00M#S258", "X#PR#L3Time: 60s"}},
        {"F;55;1;0;500;1.00M;220M;508;1.45;2.10;180M;",
         "",
         {"X#PR#L1<Funct_R-ISO>#Cb#AR#K023", "X#PR#L2Rlpe: 220M#S258  Um: 508V", "X#PR#L2DAR: 1.45",
          "X#PR#L2PI: 2.10", "X#PR#L2R60: 180M", "X#PR#L3Uiso: 500V", "X#PL#L3#K559: 1.00M#S258"}},
        // Roc+ without a limit.
        {"F;55;6;2;1000;-;0.8M;1010;30s;",
         "",
         {"X#PR#L1<ROC+>#CR#AR#K020", "X#PR#L2Roc+: 0.8M#S258  Um: 1010V", "X#PR#L3Uiso: 1000V",
          "X#PR#L3Time: 30s"}},
        {"F;55;3;0;250;0.50M;95.0M;;",
         "",
         {"X#PR#L1<Funct_R-ISO>#Cb#AR#K023", "X#PR#L2R1R2: 95.0M#S258", "X#PR#L3Uiso: 250V",
          "X#PL#L3#K559: 0.50M#S258"}},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

// Code 56 with status 1 and limit "---" keeps only the resistance. For 57 the edition relabels
// Rc/Rp as T1/T2, and in both spellings used here the result is the same.
TEST(DisplayNewerInstallation, ContinuityEarthAndCurrent) {
    const auto language = Language();
    // Variant 3 of code 57 shows a specific resistance with unit "#S258m" together with the probe
    // distance, and shows no limit line.
    const DisplayCase cases[] = {
        {"F;56;1;0;2.00;0.35;0.36;0.34;",
         "",
         {"X#PR#L1<Funct_R-LowOhm>#Cb#AR#K023", "X#PR#L2R: 0.35#S258", "X#PR#L3R+: 0.36#S258",
          "X#PR#L3R-: 0.34#S258", "X#PL#L3#K559: 2.00#S258"}},
        {"F;56;0;1;---;0.35;", "", {"X#PR#L1<Funct_CONT>#Cb#AR#K000", "X#PR#L2R: 0.35#S258"}},
        {"F;57;0;0;;10.0;1.25;1.20k;3.40k;",
         "",
         {"X#PR#L1#K308#Cb#AR#K023", "X#PR#L2R: 1.25#S258", "X#PR#L3Rc: 1.20k#S258", "X#PR#L3Rp: 3.40k#S258",
          "X#PL#L3#K559: 10.0#S258"}},
        {"F;57;0;0;;10.0;1.25;1.20k;3.40k;",
         "AUS",
         {"X#PR#L1#K308#Cb#AR#K023", "X#PR#L2R: 1.25#S258", "X#PR#L3T1: 1.20k#S258", "X#PR#L3T2: 3.40k#S258",
          "X#PL#L3#K559: 10.0#S258"}},
        // Specific resistance at a probe distance.
        {"F;57;3;0;;20.0m;125k;1.20k;3.40k;",
         "Aus",
         {"X#PR#L1#K308#Cb#AR#K023", "X#PR#L2#S274: 125k#S258m", "X#PR#L3T1: 1.20k#S258",
          "X#PR#L3T2: 3.40k#S258", "X#PR#L3Dist: 20.0m"}},
        {"F;57;2;2;;10.0;12.5;",
         "",
         {"X#PR#L1#K308#CR#AR#K020", "X#PR#L2R: 12.5#S258", "X#PL#L3#K559: 10.0#S258"}},
        {"F;58;0;0;100m;23.5m;", "", {"X#PR#L1#K309#Cb#AR#K023", "X#PR#L2I: 23.5mA", "X#PL#L3#K559: 100mA"}},
        {"F;58;4;1;2.31;2.29;", "", {"X#PR#L1#K309#Cb#AR#K000", "X#PR#L2I1: 2.31A", "X#PR#L2I2: 2.29A"}},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

// Code 61 variant 3 labels the result rn and variant 7 labels it R1+RN; the "-" limit is dropped.
// Code 62 variant 5 has empty R+ and R- fields, so those lines are absent.
TEST(DisplayNewerInstallation, RingSocketLeakageAndMonitor) {
    const auto language = Language();
    // For code 64 the variant decides the last line: 1 adds "Socket switch OFF", 2 adds "Socket
    // switch ON" and 0 adds none. A "-" Rpe drops the Rpe line.
    const DisplayCase cases[] = {
        {"F;61;3;0;0.50;0.21;0.22;0.20;",
         "",
         {"X#PR#L1<Funct_CONT>#Cb#AR#K023", "X#PR#L2rn: 0.21#S258", "X#PR#L3R+: 0.22#S258",
          "X#PR#L3R-: 0.20#S258", "X#PL#L3#K559: 0.50#S258"}},
        {"F;61;7;2;-;0.62;0.63;0.61;",
         "",
         {"X#PR#L1<Funct_CONT>#CR#AR#K020", "X#PR#L2R1+RN: 0.62#S258", "X#PR#L3R+: 0.63#S258",
          "X#PR#L3R-: 0.61#S258"}},
        {"F;62;6;0;1.00;0.48;0.49;0.47;",
         "",
         {"X#PR#L1<Funct_CONT>#Cb#AR#K023", "X#PR#L2R1+R2: 0.48#S258", "X#PR#L3R+: 0.49#S258",
          "X#PR#L3R-: 0.47#S258", "X#PL#L3#K559: 1.00#S258"}},
        {"F;62;5;0;1.00;0.27;;;",
         "",
         {"X#PR#L1<Funct_CONT>#Cb#AR#K023", "X#PR#L2R2: 0.27#S258", "X#PL#L3#K559: 1.00#S258"}},
        {"F;63;0;0;0.52;0.53;0.86;0.27;0.35;0.26;0.35;",
         "",
         {"X#PR#L1#K525#Cb#AR#K023", "X#PR#L2r1: 0.52#S258", "X#PR#L2rN: 0.53#S258", "X#PR#L2r2: 0.86#S258",
          "X#PR#L2R1+RN: 0.27#S258", "X#PR#L2R1+R2: 0.35#S258", "X#PR#L2(r1+rN)/4: 0.26#S258",
          "X#PR#L2(r1+r2)/4: 0.35#S258"}},
        {"F;64;1;0;0.50;0.31;0.42;0.38;0.12;",
         "",
         {"X#PR#L1<Funct_SOCKET>#Cb#AR#K023", "X#PR#L2Rln: 0.31#S258", "X#PR#L2Rlpe: 0.42#S258",
          "X#PR#L2Rnpe: 0.38#S258", "X#PR#L2Rpe: 0.12#S258", "X#PL#L3Limits: 0.50#S258",
          "X#PR#L3Socket switch OFF"}},
        {"F;64;2;2;0.50;0.31;0.62;0.38;-;",
         "",
         {"X#PR#L1<Funct_SOCKET>#CR#AR#K020", "X#PR#L2Rln: 0.31#S258", "X#PR#L2Rlpe: 0.62#S258",
          "X#PR#L2Rnpe: 0.38#S258", "X#PL#L3Limits: 0.50#S258", "X#PR#L3Socket switch ON"}},
        {"F;64;0;0;0.50;0.31;0.42;0.38;0.12;",
         "",
         {"X#PR#L1<Funct_SOCKET>#Cb#AR#K023", "X#PR#L2Rln: 0.31#S258", "X#PR#L2Rlpe: 0.42#S258",
          "X#PR#L2Rnpe: 0.38#S258", "X#PR#L2Rpe: 0.12#S258", "X#PL#L3Limits: 0.50#S258"}},
        {"F;68;0;0;10.0m;3.2m;4.1m;",
         "",
         {"X#PR#L1#K315#Cb#AR#K023", "X#PR#L2Isc1: 3.2mA", "X#PR#L2Isc2: 4.1mA", "X#PL#L3#K559: 10.0mA"}},
        {"F;69;0;0;2;50k;48k;0.25m;52k;0.24m;",
         "",
         {"X#PR#L1#K314#Cb#AR#K023", "X#PR#L2R1: 48k#S258", "X#PR#L2R2: 52k#S258", "X#PR#L2I1: 0.25mA",
          "X#PR#L2I2: 0.24mA", "X#PL#L3#K559: 50k#S258"}},
        {"F;69;0;2;1;0.50m;48k;0.25m;52k;0.24m;",
         "",
         {"X#PR#L1#K314#CR#AR#K020", "X#PR#L2R1: 48k#S258", "X#PR#L2R2: 52k#S258", "X#PR#L2I1: 0.25mA",
          "X#PR#L2I2: 0.24mA", "X#PL#L3#K559: 0.50mA"}},
    };
    // For code 69 the field after the status sets the limit's kind: 2 reads "50k" as a resistance
    // with #S258, while 1 reads "0.50m" as a current in mA.
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

}  // namespace
}  // namespace veltro
