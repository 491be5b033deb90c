// Display lines of the PV tester (66): the ruled tables of each sub-function, the U-I curve lines, and the
// environment and module blocks.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/results/decode/result_decoder.h"
#include "core/results/display/display_lines.h"
#include "display_test_support.h"
#include "support/marked_language.h"

namespace veltro {
namespace {

using Lines = std::vector<std::string>;

// Checks the display lines of function 66, where the second field picks the table: sub-function 1
// is headed <Funct_PANEL>, 2 <Funct_UoIsc>, 3 <Funct_INVERT>, 4 <Funct_ENV> and 5 <Funct_UI>. Each
// case runs a record through DisplayLinesOf with a curve object and compares the whole list of
// lines at once. Join and kNoModuleData let the records that send no module fields share one fixed
// module block after their own lines. The fixture's marked language shows the function names and
// the two temperature-sensor texts as <key>.
Lines Join(std::initializer_list<Lines> blocks) {
    Lines lines;
    for (const Lines& block : blocks)
        lines.insert(lines.end(), block.begin(), block.end());
    return lines;
}

// The module block of a record that sends none of the module data.
const Lines kNoModuleData = {
    "X#PR#L3Module settings:            Measurement settings:",
    "X#PR#L3 Module:                     Test std: ",
    "X#PR#L3 Pmax:                       Irr. sens.: ",
    "X#PR#L3 Umpp:                       Irr. min.: ",
    "X#PR#L3 Impp:                       T. sensor: ",
    "X#PR#L3 Uoc:                        Mod.Ser.: ",
    "X#PR#L3 Isc:                        Mod.Par.: ",
    "X#PR#L3 NOCT:                       Correct. T: ",
    "X#PR#L3 alfa:                       Warn. Irr: ",
    "X#PR#L3 beta:                       Warn. Uoc: ",
    "X#PR#L3 gamma: ",
    "X#PR#L3 Rs: ",
};

struct Case {
    const char* Record;
    Lines Expected;
};

// Passes no edition or width and a fresh curve object for each check. Only the returned lines are
// compared, and the record is streamed on failure to name the failing case.
void Check(const Case& c) {
    TGraphData_Solar curve;
    EXPECT_EQ(testing::DisplayLinesOf(c.Record, {}, &curve), c.Expected) << c.Record;
}

// Tamb_15 and Tcell_15 appear only as the "T. sensor" value in the module block; the other keys
// head the tables.
class PhotovoltaicDisplay : public ::testing::Test {
  protected:
    veltro::testing::MarkedLanguage language{
        {"Funct_PANEL", "Funct_UoIsc", "Funct_INVERT", "Funct_ENV", "Funct_UI", "Tamb_15", "Tcell_15"}};
};

// The panel with every block filled: the cell temperatures and warning limits of the newer records too.
// The tester's status does not show.
TEST_F(PhotovoltaicDisplay, Panel) {
    // Traced: the STC fields 36.2, 8.10 and 245 and the measured 35.1, 7.95 and 230 fill the two
    // columns. 250 gives Pm in the first column and 228 gives Pt in the second. 15.1 and 14.2 fill
    // the efficiency row. The fields 2;1 before 812 give the "MEAS." header with Tcell, and 44.8,
    // 45.1 and 45.4 near the end add the three Tcell_n lines.
    Check(
        {"F;66;1;2;36.2;8.10;245;35.1;7.95;230;250;15.1;228;14.2;2;1;812;45.3;SUN-250;250;0;45;30.5;8.2;8.7;"
         "37.6;0.0048;-0.12;-0.43;0.35;2;1;2;500;10;2;0;3;5;44.8;45.1;45.4;x;",
         {
             "X#PR#L1<Funct_PANEL>",
             "X#PR#L2     STC        MEAS",
             "X#PR#L2U   36.2V      35.1V",
             "X#PR#L2I   8.10A      7.95A",
             "X#PR#L2P   245W       230W",
             "X#PR#L2Pm  250W",
             "X#PR#L2Pt             228W",
             "X#PR#L2#S276   15.1%      14.2%",
             "X#PG3,2.2,25,2.2;6,1.4,6,8.2;",
             "X#PR#L3<Funct_ENV> - MEAS.",
             "X#PR#L3 Irr: 812W/m2",
             "X#PR#L3 Tcell: 45.3°C",
             "X#PR#L3 Tcell_5: 44.8°C",
             "X#PR#L3 Tcell_10: 45.1°C",
             "X#PR#L3 Tcell_15: 45.4°C",
             "X#PR#L3Module settings:            Measurement settings:",
             "X#PR#L3 Module: SUN-250             Test std: IEC_60891",
             "X#PR#L3 Pmax: 250W                  Irr. sens.: Mono",
             "X#PR#L3 Umpp: 30.5V                 Irr. min.: 500W/m2",
             "X#PR#L3 Impp: 8.2A                  T. sensor: <Tcell_15>",
             "X#PR#L3 Uoc: 37.6V                  Mod.Ser.: 10",
             "X#PR#L3 Isc: 8.7A                   Mod.Par.: 2",
             "X#PR#L3 NOCT: 45°C                  Correct. T: 0",
             "X#PR#L3 alfa: 0.0048A/°C            Warn. Irr: 3%",
             "X#PR#L3 beta: -0.12V/°C             Warn. Uoc: 5%",
             "X#PR#L3 gamma: -0.43%/°C",
             "X#PR#L3 Rs: 0.35#S258",
         }});
}

// The curve lines carry the item's curve table: the point count, the measured voltages, then the measured
// currents or powers.
TEST_F(PhotovoltaicDisplay, CurveRecord) {
    // The record's two points arrive as six pairs: 20.0/30.0, 8.4/7.9, 20.5/30.6, 8.6/8.1, 168/237
    // and 176/248. The X#PM line takes the first voltages and currents, the X#PK line the first
    // voltages and powers, and the other three pairs appear in no line. The fields 1;0 give the
    // MANUAL header with Tamb.
    Check(
        {"F;66;5;0;37.6;36.9;8.7;8.5;30.5;29.8;8.2;8.0;250;238;1;0;1000;25.0;SUN-250;250;0;45;30.5;8.2;8.7;"
         "37.6;"
         "0.0048;-0.12;-0.43;0.35;1;4;1;200;12;1;2;20.0;30.0;8.4;7.9;20.5;30.6;8.6;8.1;168;237;176;248;",
         {
             "X#PR#L1<Funct_UI>",
             "X#PR#L2       STC       MEAS",
             "X#PR#L2Uoc   37.6V      36.9V",
             "X#PR#L2Isc   8.7A       8.5A",
             "X#PR#L2Umpp  30.5V      29.8V",
             "X#PR#L2Impp  8.2A       8.0A",
             "X#PR#L2Pmpp  250W       238W",
             "X#PG3,2.2,26,2.2;8,1.4,8,7.2;",
             "X#PR#L2",
             "X#PM2;20.0;30.0;8.4;7.9;",
             "X#PR#L2",
             "X#PK2;20.0;30.0;168;237;",
             "X#PR#L3<Funct_ENV> - MANUAL",
             "X#PR#L3 Irr: 1000W/m2",
             "X#PR#L3 Tamb: 25.0°C",
             "X#PR#L3Module settings:            Measurement settings:",
             "X#PR#L3 Module: SUN-250             Test std: CEI_82_25",
             "X#PR#L3 Pmax: 250W                  Irr. sens.: PV Cell",
             "X#PR#L3 Umpp: 30.5V                 Irr. min.: 200W/m2",
             "X#PR#L3 Impp: 8.2A                  T. sensor: <Tamb_15>",
             "X#PR#L3 Uoc: 37.6V                  Mod.Ser.: 12",
             "X#PR#L3 Isc: 8.7A                   Mod.Par.: 1",
             "X#PR#L3 NOCT: 45°C                  Correct. T: ",
             "X#PR#L3 alfa: 0.0048A/°C            Warn. Irr: ",
             "X#PR#L3 beta: -0.12V/°C             Warn. Uoc: ",
             "X#PR#L3 gamma: -0.43%/°C",
             "X#PR#L3 Rs: 0.35#S258",
         }});
    // A curve record without points.
    Check({"F;66;5;0;37.6;36.9;8.7;8.5;30.5;29.8;8.2;8.0;250;238;2;2;1000;45.0;;;;;;;;;;;;;;;;;;;0;",
           Join({{
                     "X#PR#L1<Funct_UI>",
                     "X#PR#L2       STC       MEAS",
                     "X#PR#L2Uoc   37.6V      36.9V",
                     "X#PR#L2Isc   8.7A       8.5A",
                     "X#PR#L2Umpp  30.5V      29.8V",
                     "X#PR#L2Impp  8.2A       8.0A",
                     "X#PR#L2Pmpp  250W       238W",
                     "X#PG3,2.2,26,2.2;8,1.4,8,7.2;",
                     "X#PR#L2",
                     "X#PM0;",
                     "X#PR#L2",
                     "X#PK0;",
                     "X#PR#L3<Funct_ENV> - SYNCH.",
                     "X#PR#L3 Irr: 1000W/m2",
                     "X#PR#L3 Tcell: 45.0°C",
                 },
                 kNoModuleData})});
}

// A value not measured leaves its cell empty, blanks of a value not set show as "_"; the other tables and
// the environment alone.
TEST_F(PhotovoltaicDisplay, OpenCircuitInverterAndEnvironment) {
    const Case cases[] = {
        {"F;66;2;0;37.6;#S272#S272#S272;-;8.5;1;2;1000;25.0;", Join({{
                                                                         "X#PR#L1<Funct_UoIsc>",
                                                                         "X#PR#L2      STC       MEAS",
                                                                         "X#PR#L2Uoc  37.6V     ",
                                                                         "X#PR#L2Isc  ___A      8.5A",
                                                                         "X#PG3,2.2,25,2.2;7,1.4,7,4.2;",
                                                                         "X#PR#L3<Funct_ENV> - SYNCH.",
                                                                         "X#PR#L3 Irr: 1000W/m2",
                                                                         "X#PR#L3 Tamb: 25.0°C",
                                                                     },
                                                                     kNoModuleData})},
        // Only the powers and the efficiency.
        {"F;66;3;1;1;6.3k;6.1k;96.8;",
         {
             "X#PR#L1<Funct_INVERT>",
             "X#PR#L2     DC        AC",
             "X#PR#L2U              ",
             "X#PR#L2I              ",
             "X#PR#L2P   6.3kW      6.1kW",
             "X#PG3,2.2,24,2.2;6,1.4,6,5.2;",
             "X#PR#L2",
             "X#PR#L2#S276: 96.8%",
         }},
        {"F;66;3;0;0;620;400;10.2;8.9;6.3k;6.1k;96.8;",
         {
             "X#PR#L1<Funct_INVERT>",
             "X#PR#L2     DC        AC",
             "X#PR#L2U   620V       400V",
             "X#PR#L2I   10.2A      8.9A",
             "X#PR#L2P   6.3kW      6.1kW",
             "X#PG3,2.2,24,2.2;6,1.4,6,5.2;",
             "X#PR#L2",
             "X#PR#L2#S276: 96.8%",
         }},
        // The three-phase inverter adds its phases and their total.
        {"F;66;3;0;2;620;400;10.2;8.9;6.3k;6.1k;96.8;2.03k;2.04k;2.03k;6.10k;10;12;11;33;2.04k;2.05k;2.04k;6."
         "13k;"
         "230;231;229;8.9;8.8;8.9;97.1;",
         {
             "X#PR#L1<Funct_INVERT>",
             "X#PR#L2     DC        AC",
             "X#PR#L2U   620V       400V",
             "X#PR#L2I   10.2A      8.9A",
             "X#PR#L2P   6.3kW      6.1kW",
             "X#PG3,2.2,24,2.2;6,1.4,6,5.2;",
             "X#PR#L2",
             "X#PR#L2#S276: 96.8%",
             "X#PR#L2",
             "X#PR#L2    PHASE 1    PHASE 2    PHASE 3    Total",
             "X#PR#L2U   230V       231V       229V",
             "X#PR#L2I   8.9A       8.8A       8.9A",
             "X#PR#L2P   2.03kW     2.04kW     2.03kW     6.10kW",
             "X#PR#L2Q   10W        12W        11W        33W",
             "X#PR#L2S   2.04kW     2.05kW     2.04kW     6.13kW",
             "X#PG3,9.2,48,9.2;6,8.2,6,14.2;",
             "X#PR#L2",
             "X#PR#L2#S276: 97.1%",
         }},
        {"F;66;4;0;2;1;950;48.0;", {"X#PR#L1<Funct_ENV>", "X#PR#L2Irr: 950W/m2", "X#PR#L2Tcell: 48.0°C"}},
        {"F;66;4;0;1;0;-;21.5;", {"X#PR#L1<Funct_ENV>", "X#PR#L2Tamb: 21.5°C"}},
    };
    for (const Case& c : cases)
        Check(c);
}

}  // namespace
}  // namespace veltro
