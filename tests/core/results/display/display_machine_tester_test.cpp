// Display lines of the machine tester (codes 301 to 305): records as the download assembles them from the
// instrument's BCD values, decoded and built, against the lines worked out by hand. The marked language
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

TEST(DisplayMachineTester, ValuesWithTheirOwnUnitsAndNoVerdict) {
    const testing::MarkedLanguage language({"HV_16", "dU_16", "R-10A_16", "MOhm_16", "dT_16"});
    const DisplayCase cases[] = {
        {"F;301;2.50mA;;1005V;5mA;1000V;;",
         {"X#PR#L1<HV_16>", "X#PR#L2I: 2.50mA", "X#PR#L2U: 1005V", "X#PR#L3Un: 1000V", "X#PR#L3Imax: 5mA"}},
        {"F;302;1.25V;10.0A;230V;5.0V,0.50mm2;;;",
         {"X#PR#L1<dU_16>", "X#PR#L2dU: 1.25V", "X#PR#L2I: 10.0A", "X#PR#L2U: 230V",
          "X#PR#L3dUmax: 5.0V,0.50mm2"}},
        {"F;303;85mOhm;10.0A;0.85V;100mOhm;;;",
         {"X#PR#L1<R-10A_16>", "X#PR#L2R: 85mOhm", "X#PR#L2I: 10.0A", "X#PR#L2U: 0.85V",
          "X#PR#L3Rmax: 100mOhm"}},
        {"F;304;*****MOhm;;;1.0MOhm;500V;;",
         {"X#PR#L1<MOhm_16>", "X#PR#L2R: *****MOhm", "X#PR#L3Un: 500V", "X#PR#L3Rmin: 1.0MOhm"}},
        // An empty BCD value leaves its line out.
        {"F;304;;;;1.0MOhm;500V;;", {"X#PR#L1<MOhm_16>", "X#PR#L3Un: 500V", "X#PR#L3Rmin: 1.0MOhm"}},
        {"F;305;0.8s;;;;4-point;;", {"X#PR#L1<dT_16>", "X#PR#L2t: 0.8s", "X#PR#L3Syst: 4-point"}},
    };
    for (const DisplayCase& c : cases)
        testing::ExpectDisplayLines(c.Record, c.Lines);
}

}  // namespace
}  // namespace veltro
