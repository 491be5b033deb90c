// The one check the display-line tests share: a record as an instrument sends it, decoded and built, must
// give the expected display lines.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/results/decode/result_decoder.h"
#include "core/results/display/display_lines.h"

namespace veltro::testing {

struct DisplayOptions {
    std::string_view Edition;
    int WrapColumns = 0;
    int LayoutVersion = 1;
};

// The display lines of `record`; a record that does not decode cleanly fails the test.
inline std::vector<std::string> DisplayLinesOf(std::string_view record, DisplayOptions options = {},
                                               TGraphData_Solar* curve = nullptr) {
    TResultsData data;
    const DecodeResult decoded = DecodeRecord(record, options.LayoutVersion, options.Edition, data, curve);
    EXPECT_TRUE(decoded.IsRecord) << record;
    EXPECT_FALSE(decoded.UnknownFunction) << record;
    std::vector<std::string> lines;
    BuildDisplayLines(decoded.Code, data, DisplayContext{options.Edition, options.WrapColumns}, lines, curve);
    return lines;
}

inline void ExpectDisplayLines(std::string_view record, const std::vector<std::string>& expected,
                               DisplayOptions options = {}) {
    SCOPED_TRACE(std::string(record) + " edition \"" + std::string(options.Edition) + "\"");
    EXPECT_EQ(DisplayLinesOf(record, options), expected);
}

}  // namespace veltro::testing
