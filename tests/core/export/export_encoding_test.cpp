// The export file's bytes in the code page: a character the page lacks becomes "_", never "?", which
// separates list values.
#include "core/export/export_encoding.h"

#include <gtest/gtest.h>

#include "support/latin1_code_page.h"

namespace veltro {
namespace {

TEST(EncodeExportText, CharactersThePageLacksBecomeUnderscores) {
    const testing::Latin1CodePage latin1;
    EXPECT_EQ(EncodeExportText("R: 5 \xCE\xA9 at 23 \xC2\xB0"
                               "C\r\n\xC3\xBF?1?\r\n",
                               latin1),
              "R: 5 _ at 23 \xB0"
              "C\r\n\xFF?1?\r\n");
    EXPECT_EQ(EncodeExportText("Main\tBoard;\n", latin1), "Main\tBoard;\n");
    EXPECT_EQ(EncodeExportText("\xE2\x82\xAC", latin1), "_");  // no line end at all
}

}  // namespace
}  // namespace veltro
