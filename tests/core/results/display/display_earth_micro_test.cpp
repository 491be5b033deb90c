// Display lines of the earth and step-voltage testers and the micro-ohmmeter (codes 71, 72, 73, 80, 81):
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

struct DisplayCase {
    const char* Record;
    const char* Edition;
    std::vector<std::string> Lines;
};

void ExpectLines(const DisplayCase& c) {
    testing::ExpectDisplayLines(c.Record, c.Lines, {c.Edition});
}

TEST(DisplayEarthAndMicroOhm, RecordsGiveTheirLines) {
    const testing::MarkedLanguage language({"Funct_CONTVOLT", "Funct_STEPVOLT", "Funct_EARTH",
                                            "Funct_EARTH_RE", "Funct_RESIST", "Funct_VOLT", "Range_15",
                                            "Duration_15", "Mode_10", "Single_10", "Contin_10", "Induct_10"});
    const DisplayCase cases[] = {
        // The input resistance not measured.
        {"F;71;1;0;1;30.0;1.00;0.98;---;50.0;12.3;45.6;",
         "",
         {"X#PR#L1<Funct_CONTVOLT>#Cb#AR#K023", "X#PR#L2U: 12.3V", "X#PR#L2Um: 45.6V", "X#PR#L3Igen: 0.98A",
          "X#PR#L3Iset: 1.00A", "X#PR#L3Iflt: 30.0A", "X#PL#L3Ulim: 50.0V"}},
        {"F;72;0;2;0;500;20.0;19.5;1.5k;25.0;8.2;31.7;",
         "",
         {"X#PR#L1<Funct_STEPVOLT>#CR#AR#K020", "X#PR#L2U: 8.2V", "X#PR#L2Um: 31.7V", "X#PR#L3Igen: 19.5A",
          "X#PR#L3Iset: 20.0A", "X#PR#L3Iflt: 500A", "X#PR#L3Rinp: 1.5k#S258", "X#PL#L3Ulim: 25.0V"}},
        // Earth: the probes alone, then the specific resistance, then R against a limit that is not shown.
        {"F;73;0;0;;;;1.20k;3.40k;",
         "",
         {"X#PR#L1<Funct_EARTH_RE>#Cb#AR#K023", "X#PR#L3Rc: 1.20k#S258", "X#PR#L3Rp: 3.40k#S258"}},
        {"F;73;0;0;;;;1.20k;3.40k;",
         "Aus",
         {"X#PR#L1<Funct_EARTH_RE>#Cb#AR#K023", "X#PR#L3T1: 1.20k#S258", "X#PR#L3T2: 3.40k#S258"}},
        {"F;73;3;0;9;10.0;125k;1.20k;3.40k;",
         "AUS",
         {"X#PR#L1<Funct_EARTH>#Cb#AR#K023", "X#PR#L2#S274: 125k#S258m", "X#PR#L3T1: 1.20k#S258",
          "X#PR#L3T2: 3.40k#S258", "X#PR#L3Dist: 10.0"}},
        {"F;73;4;2;;20.0;25.4;1.20k;-;",
         "NEWZELAND",
         {"X#PR#L1<Funct_EARTH>#CR#AR#K020", "X#PR#L2R: 25.4#S258", "X#PR#L3Rc: 1.20k#S258"}},
        // Micro-ohmmeter: the measurement mode sends its mode text, the other modes are named.
        {"F;80;0;0;;1.234m;12.3m;10.0;2;10.0;5;;;1.230m;1.238m;23.5;20.0;Normal;",
         "",
         {"X#PR#L1<Funct_RESIST>#Cb#AR#K023", "X#PR#L2Rx: 1.234m#S258", "X#PR#L2R+: 1.230m#S258",
          "X#PR#L2R-: 1.238m#S258", "X#PR#L2Ux: 12.3mV", "X#PR#L2Ix: 10.0A", "X#PR#L2Amb: 23.5\u00B0C",
          "X#PR#L2Ref: 20.0\u00B0C", "X#PL#L3#K560: 10.0A", "X#PR#L3<Range_15>: 2",
          "X#PR#L3<Duration_15>: 5s", "X#PR#L3<Mode_10>: Normal"}},
        {"F;80;1;0;1.234m;1.230m;1.238m;10.0;10.0;",
         "",
         {"X#PR#L1<Funct_RESIST>#Cb#AR#K023", "X#PR#L2Rx: 1.234m#S258", "X#PR#L2R+: 1.230m#S258",
          "X#PR#L2R-: 1.238m#S258", "X#PR#L2Ix: 10.0A", "X#PL#L3#K560: 10.0A",
          "X#PR#L3<Mode_10>: <Single_10>"}},
        {"F;80;2;4;1.234m;1.230m;1.238m;10.0;10.0;",
         "",
         {"X#PR#L1<Funct_RESIST>#Cb#ARHIGH", "X#PR#L2Rx: 1.234m#S258", "X#PR#L2R+: 1.230m#S258",
          "X#PR#L2R-: 1.238m#S258", "X#PR#L2Ix: 10.0A", "X#PL#L3#K560: 10.0A",
          "X#PR#L3<Mode_10>: <Contin_10>"}},
        {"F;80;3;0;1.234m;1.230m;1.238m;10.0;10.0;",
         "",
         {"X#PR#L1<Funct_RESIST>#Cb#AR#K023", "X#PR#L2Rx: 1.234m#S258", "X#PR#L2R+: 1.230m#S258",
          "X#PR#L2R-: 1.238m#S258", "X#PR#L2Ix: 10.0A", "X#PL#L3#K560: 10.0A",
          "X#PR#L3<Mode_10>: <Induct_10>"}},
        {"F;80;4;5;0.512m;-;-;1.00;1.00;",
         "",
         {"X#PR#L1<Funct_RESIST>#Cb#ARLOW", "X#PR#L2Rx: 0.512m#S258", "X#PR#L2Ix: 1.00A",
          "X#PL#L3#K560: 1.00A", "X#PR#L3<Mode_10>: #K595"}},
        {"F;81;0;0;230;50.0;", "", {"X#PR#L1<Funct_VOLT>#Cb#AR#K023", "X#PR#L2U: 230V", "X#PR#L2f: 50.0Hz"}},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

}  // namespace
}  // namespace veltro
