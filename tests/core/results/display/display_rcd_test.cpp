// Display lines of the RCD tests (codes 6, 106 and 54): records as the instruments send them (or the
// download converts them), decoded and built, against the lines worked out by hand. The marked language shows
// each language text as "<key>" and each numbered text n as "Tn".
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
    std::vector<std::string> Lines;
    const char* Edition = "";
    int LayoutVersion = 1;
};

void ExpectLines(const DisplayCase& c) {
    testing::ExpectDisplayLines(c.Record, c.Lines, {c.Edition, 0, c.LayoutVersion});
}

class DisplayRcd : public ::testing::Test {
  protected:
    const testing::MarkedLanguage language_{{"System_7", "Unit_SYS-TN/TT", "Unit_SYS-IT", "Unit_SYS-RV55",
                                             "Quant_type", "Quant_mult", "Funct_RCD-t", "Funct_RCD-I",
                                             "Funct_RCD-Auto", "Funct_RCD-Uc"}};
};

constexpr const char* kTnTt = "X#PR#L3<System_7>: <Unit_SYS-TN/TT>";
constexpr const char* kIt = "X#PR#L3<System_7>: <Unit_SYS-IT>";

// The trip time, trip current and contact voltage tests: the test decides whether t and Uc are main values
// or details.
TEST_F(DisplayRcd, OlderTestsShowTheirMainValueFirst) {
    const DisplayCase cases[] = {
        {"F;6;0;0;1;30m;G;x1;50;25.3m;3.2;",
         {"X#PR#L1#K538#Cb#AR#K023", "X#PR#L2t: 25.3ms", "X#PR#L3Idn: 30mA", "X#PR#L3Uc: 3.2V",
          "X#PR#L3<Quant_mult>: x1", "X#PL#L3Ulim: 50V", kTnTt}},
        {"F;6;16;1;2;30m;S;25;21.0m;4.1;31m;",
         {"X#PR#L1#K538 L1/PE #S320#CR#AR#K020", "X#PR#L2I: 21.0mA", "X#PR#L3Uci: 4.1V", "X#PR#L3t: 31ms",
          "X#PR#L3Idn: 30mA", "X#PL#L3Ulim: 25V", kIt}},
        {"F;6;3;0;1;30m;G;50;3.5;117;1.66k;",
         {"X#PR#L1#K538#Cb#AR#K023", "X#PR#L2Uc: 3.5V", "X#PR#L3Idn: 30mA", "X#PR#L3Rl: 117#S258",
          "X#PL#L3Rmax: 1.66k#S258", "X#PL#L3Ulim: 50V", kTnTt}},
        // Under a reduced low voltage two contact voltages and loop resistances.
        {"F;6;10;0;3;30m;G;25;3.5;117;3.7;123;",
         {"X#PR#L1#K538 L1/PE#Cb#AR#K023", "X#PR#L2Uc1: 3.5V", "X#PR#L2Uc2: 3.7V", "X#PR#L3Idn: 30mA",
          "X#PR#L3Rl1: 117#S258", "X#PR#L3Rl2: 123#S258", "X#PL#L3Ulim: 25V",
          "X#PR#L3<System_7>: <Unit_SYS-RV55>"}},
        {"F;54;1;0;30m;#S318#S316;x1;50;25.3m;3.2;3.3;",
         {"X#PR#L1<Funct_RCD-t>#Cb#AR#K023", "X#PR#L2t: 25.3ms", "X#PR#L3Uc: 3.3V", "X#PR#L3Idn: 30mA",
          "X#PR#L3<Quant_mult>: x1", "X#PL#L3Ulim: 50V"}},
        {"F;54;17;1;30m;#S318;25;21.0m;4.1;31m;3.9;",
         {"X#PR#L1<Funct_RCD-I> L2/PE #S320#Cb#AR#K000", "X#PR#L2I: 21.0mA", "X#PR#L3Uci: 4.1V",
          "X#PR#L3t: 31ms", "X#PR#L3Uc: 3.9V", "X#PR#L3Idn: 30mA", "X#PL#L3Ulim: 25V"}},
        {"F;54;4;0;30m;#S318;50;3.5;117;1.66k;",
         {"X#PR#L1<Funct_RCD-Uc>#Cb#AR#K023", "X#PR#L2Uc: 3.5V", "X#PR#L3Idn: 30mA", "X#PR#L3Rl: 117#S258",
          "X#PL#L3Rmax: 1.66k#S258", "X#PL#L3Ulim: 50V"}},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

// The binary twin numbers its sequence, keeps the trip time of the ramp as tI and shows its type text.
TEST_F(DisplayRcd, BinaryTwinLines) {
    const DisplayCase cases[] = {
        {"F;106;13;3;1;30m;#S330 AC;x1;50;24.5m;1.2;",
         {"X#PR#L1<Funct_RCD-t> L1/PE", "X#PR#L2t: 24.5ms", "X#PR#L3Idn: 30mA", "X#PR#L3Uc: 1.2V",
          "X#PL#L3Ulim: 50V", "X#PR#L3<Quant_type>: #S330 AC", "X#PR#L3<Quant_mult>: x1", kTnTt}},
        {"F;106;1;1;1;30m;#S323 B ;25;21.0m;4.1;31m;",
         {"X#PR#L1<Funct_RCD-I> #S320#CR#AR#K020", "X#PR#L2I: 21.0mA", "X#PR#L3Uci: 4.1V", "X#PR#L3tI: 31ms",
          "X#PR#L3Idn: 30mA", "X#PL#L3Ulim: 25V", "X#PR#L3<Quant_type>: #S323 B ", kTnTt}},
        {"F;106;2;0;1;30m;#S332 A ;50;>300m;>300m;22m;25m;11m;12m;1.9;",
         {"X#PR#L1<Funct_RCD-Auto>#Cb#AR#K023", "X#PR#L2t1: >300ms", "X#PR#L2t2: >300ms", "X#PR#L2t3: 22ms",
          "X#PR#L2t4: 25ms", "X#PR#L2t5: 11ms", "X#PR#L2t6: 12ms", "X#PR#L3Idn: 30mA", "X#PR#L3Uc: 1.9V",
          "X#PL#L3Ulim: 50V", "X#PR#L3<Quant_type>: #S332 A ", kTnTt}},
        {"F;106;3;0;2;30m;#S330 AC;50;3.5;117;1.66k;",
         {"X#PR#L1<Funct_RCD-Uc>#Cb#AR#K023", "X#PR#L2Uc: 3.5V", "X#PR#L3Idn: 30mA", "X#PR#L3Rl: 117#S258",
          "X#PL#L3Ulim: 50V", "X#PL#L3Rlim: 1.66k#S258", "X#PR#L3<Quant_type>: #S330 AC", kIt}},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

// The automatic sequence labels each trip time by the symbol of its test current: the waveform comes from
// the type text, the 2 × Idn times only in the Australian and New Zealand editions.
TEST_F(DisplayRcd, AutoTripTimesBySymbolOfTheTestCurrent) {
    const char* const olderAc = "F;6;2;0;1;30m;#S318#S316;50;>300m;>300m;24m;26m;12m;13m;2.1;30m;32m;";
    const std::vector<std::string> olderDetails = {"X#PR#L3Idn: 30mA", "X#PR#L3Uc: 2.1V", "X#PL#L3Ulim: 50V",
                                                   kTnTt};
    const auto older = [&](std::vector<std::string> times) {
        std::vector<std::string> lines = {"X#PR#L1#K538#Cb#AR#K023"};
        lines.insert(lines.end(), times.begin(), times.end());
        lines.insert(lines.end(), olderDetails.begin(), olderDetails.end());
        return lines;
    };
    const char* const newerA = "F;54;3;0;30m;#S319#S316;50;24m;26m;15m;16m;12m;13m;>300m;>300m;25m;27m;2.1;";
    const std::vector<std::string> newerA1 = {"X#PR#L1<Funct_RCD-Auto>#Cb#AR#K023", "X#PR#L2t#S306: >300ms",
                                              "X#PR#L2t#S307: >300ms", "X#PR#L2t#S310: 24ms",
                                              "X#PR#L2t#S311: 26ms"};
    const std::vector<std::string> newerA5 = {
        "X#PR#L2t#S314: 12ms", "X#PR#L2t#S315: 13ms", "X#PR#L2I#S320#S377: 25mA", "X#PR#L2I#S320#S378: 27mA",
        "X#PR#L3Uc: 2.1V",     "X#PR#L3Idn: 30mA",    "X#PL#L3Ulim: 50V"};
    const auto newer = [&](std::vector<std::string> doubleIdn) {
        std::vector<std::string> lines = newerA1;
        lines.insert(lines.end(), doubleIdn.begin(), doubleIdn.end());
        lines.insert(lines.end(), newerA5.begin(), newerA5.end());
        return lines;
    };
    const DisplayCase cases[] = {
        {olderAc, older({"X#PR#L2t#S304: >300ms", "X#PR#L2t#S305: >300ms", "X#PR#L2t#S308: 24ms",
                         "X#PR#L2t#S309: 26ms", "X#PR#L2t#S312: 12ms", "X#PR#L2t#S313: 13ms"})},
        {olderAc,
         older({"X#PR#L2t#S304: >300ms", "X#PR#L2t#S305: >300ms", "X#PR#L2t#S308: 24ms",
                "X#PR#L2t#S309: 26ms", "X#PR#L2t#S356: 30ms", "X#PR#L2t#S357: 32ms", "X#PR#L2t#S312: 12ms",
                "X#PR#L2t#S313: 13ms"}),
         "AUS"},
        // A type text without a known waveform leaves the times without a symbol.
        {"F;6;2;0;1;30m;G;50;>300m;>300m;24m;26m;12m;13m;2.1;",
         older({"X#PR#L2t: >300ms", "X#PR#L2t: >300ms", "X#PR#L2t: 24ms", "X#PR#L2t: 26ms", "X#PR#L2t: 12ms",
                "X#PR#L2t: 13ms"})},
        {newerA, newer({}), "", 2},
        {newerA, newer({"X#PR#L2t#S358: 15ms", "X#PR#L2t#S359: 16ms"}), "Aus", 2},
        // A B type on L1/PE with its DC trip currents and times.
        {"F;54;19;0;30m;#S323;50;24m;26m;15m;16m;12m;13m;>300m;>300m;25m;27m;2.1;60m;65m;150m;160m;",
         {"X#PR#L1<Funct_RCD-Auto> L1/PE#Cb#AR#K023", "X#PR#L2t#S324: >300ms", "X#PR#L2t#S325: >300ms",
          "X#PR#L2t#S326: 24ms", "X#PR#L2t#S327: 26ms", "X#PR#L2t#S360: 15ms", "X#PR#L2t#S361: 16ms",
          "X#PR#L2t#S328: 12ms", "X#PR#L2t#S329: 13ms", "X#PR#L2I#S320#S380: 25mA",
          "X#PR#L2I#S320#S379: 27mA", "X#PR#L2Idc#S320#S380: 60mA", "X#PR#L2Idc#S320#S379: 65mA",
          "X#PR#L2t#S380: 150ms", "X#PR#L2t#S379: 160ms", "X#PR#L3Uc: 2.1V", "X#PR#L3Idn: 30mA",
          "X#PL#L3Ulim: 50V"},
         "NEWZELAND",
         2},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

}  // namespace
}  // namespace veltro
