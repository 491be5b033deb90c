// Display lines of the high-voltage insulation testers (codes 201, 202, 204, 206, 207): records as the
// download converts them, decoded and built, against the lines worked out by hand. The marked language
// shows each language text as "<key>".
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
};

void ExpectLines(const DisplayCase& c) {
    testing::ExpectDisplayLines(c.Record, c.Lines);
}

TEST(DisplayHighVoltage, DateLineThenHeadingAndValues) {
    const testing::MarkedLanguage language(
        {"Funct_VOLTAGE", "Funct_INSUL-RES", "Funct_DIAGN-TEST", "Funct_STEP-VOLT", "Funct_WITH-VOLT"});
    const DisplayCase cases[] = {
        {"F;201;0;0;231.5;50.0;12:30;05.03.2015;",
         {"X#PD05.03.2015  12:30", "X#PR#L1<Funct_VOLTAGE> TRMS#Cb#AR#K023", "X#PR#L2U: 231.5V",
          "X#PR#L2f: 50.0Hz"}},
        // Status 9 carries no verdict; without date and time there is no date line.
        {"F;201;0;9;231.5;-;;;", {"X#PR#L1<Funct_VOLTAGE> TRMS", "X#PR#L2U: 231.5V"}},
        {"F;202;0;0;12.5G;1020;81.6n;0.21u;13.1G;12.2G;1000;60;10:15:42;05.03.2015;12.6G;1.00G;",
         {"X#PD05.03.2015  10:15:42", "X#PR#L1<Funct_INSUL-RES>#Cb#AR#K023", "X#PR#L2R: 12.5G#S258",
          "X#PR#L2U: 1020V", "X#PR#L2I: 81.6nA", "X#PR#L2C: 0.21uF", "X#PR#L2Rmax: 13.1G#S258",
          "X#PR#L2Rmin: 12.2G#S258", "X#PR#L3Un: 1000V", "X#PR#L3tm: 60", "X#PL#L3Lim: 1.00G#S258",
          "X#PR#L3AVG: 12.6G"}},
        // A graph variant that failed (status 2 of the diagnostic test).
        {"F;204;1;2;1.2G;5010;4.1n;0.95u;0.8G;1.1G;1.2G;1.38;1.09;0.7;5000;600;30;60;600;11:00:00;06.03.2015;"
         "1.1G;",
         {"X#PD06.03.2015  11:00:00", "X#PR#L1<Funct_DIAGN-TEST>#CR#AR#K020", "X#PR#L2R: 1.2G#S258",
          "X#PR#L2U: 5010V", "X#PR#L2I: 4.1nA", "X#PR#L2C: 0.95uF", "X#PR#L2R(t1): 0.8G#S258",
          "X#PR#L2R(t2): 1.1G#S258", "X#PR#L2R(t3): 1.2G#S258", "X#PR#L3Un: 5000V", "X#PR#L3tm: 600",
          "X#PR#L3DAR: 1.38", "X#PR#L3PI: 1.09", "X#PR#L3DD: 0.7", "X#PR#L3t1: 30s", "X#PR#L3t2: 60s",
          "X#PR#L3t3: 600s", "X#PR#L3AVG: 1.1G"}},
        // Status 1 of the step test is passed; the fifth step was not reached.
        {"F;206;0;1;2.5G;2000;0.8n;0.5u;2.4G;2.5G;2.5G;2.6G;-;500;1000;1500;2000;-;2500;300;60s;60s;60s;60s;-"
         ";"
         "14:20:00;08.03.2015;2.5G;",
         {"X#PD08.03.2015  14:20:00", "X#PR#L1<Funct_STEP-VOLT>#Cb#AR#K023", "X#PR#L2R: 2.5G#S258",
          "X#PR#L2U: 2000V", "X#PR#L2I: 0.8nA", "X#PR#L2C: 0.5uF", "X#PR#L2R1: 2.4G#S258  U1: 500V",
          "X#PR#L2R2: 2.5G#S258  U2: 1000V", "X#PR#L2R3: 2.5G#S258  U3: 1500V",
          "X#PR#L2R4: 2.6G#S258  U4: 2000V", "X#PR#L3Un: 2500V", "X#PR#L3tm: 300", "X#PR#L3t1: 60s",
          "X#PR#L3t2: 60s", "X#PR#L3t3: 60s", "X#PR#L3t4: 60s", "X#PR#L3AVG: 2.5G"}},
        {"F;207;0;3;5010;0.52m;1000;5000;1.00m;10;60;70;09:00:00;07.03.2015;0;",
         {"X#PD07.03.2015  09:00:00", "X#PR#L1<Funct_WITH-VOLT>#CR#AR#K024", "X#PR#L2U: 5010V",
          "X#PR#L2I: 0.52mA", "X#PR#L3Itrigg: 1.00mA", "X#PR#L3Ustart: 1000V", "X#PR#L3Uend: 5000V",
          "X#PR#L3Tramp: 10", "X#PR#L3Tstart: 0", "X#PR#L3Tend: 60", "X#PR#L3tm: 70"}},
    };
    for (const DisplayCase& c : cases)
        ExpectLines(c);
}

}  // namespace
}  // namespace veltro
