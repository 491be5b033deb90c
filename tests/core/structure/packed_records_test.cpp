// Result records that pack several values into their fifth field, unpacked one record per slice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/structure/packed_records.h"

namespace veltro {
namespace {

using Records = std::vector<std::string>;

// A packed field whose slices are filled with the digits 1, 2, 3 … so that a slice cut one character off
// shows at once.
std::string PackedField(const std::vector<int>& widths) {
    std::string field;
    for (std::size_t slice = 0; slice < widths.size(); ++slice)
        field += std::string(static_cast<std::size_t>(widths[slice]), static_cast<char>('1' + slice));
    return field;
}

TEST(PackedRecords, SplitsTheFifthFieldAtTheSlicesOfItsFunctionCode) {
    const struct {
        std::string Line;
        Records Expected;
    } cases[] = {
        {"F;22;1;0;" + PackedField({8, 5, 16, 29, 16}) + ";",
         {"F;22;1;0;11111111;1;", "F;22;1;0;22222;2;", "F;22;1;0;" + std::string(16, '3') + ";3;",
          "F;22;1;0;" + std::string(29, '4') + ";4;", "F;22;1;0;" + std::string(16, '5') + ";5;"}},
        {"F;30;2;1;" + PackedField({7, 7, 3, 2, 11, 5, 5, 2}) + ";",
         {"F;30;2;1;1111111;1;", "F;30;2;1;2222222;2;", "F;30;2;1;333;3;", "F;30;2;1;44;4;",
          "F;30;2;1;55555555555;5;", "F;30;2;1;66666;6;", "F;30;2;1;77777;7;", "F;30;2;1;88;8;"}},
        {"F;39;0;0;" + PackedField({47, 45, 54}) + ";",
         {"F;39;0;0;" + std::string(47, '1') + ";1;", "F;39;0;0;" + std::string(45, '2') + ";2;",
          "F;39;0;0;" + std::string(54, '3') + ";3;"}},
        {"F;32;0;0;" + PackedField({7, 4, 2, 8, 3, 5, 2}) + ";",
         {"F;32;0;0;1111111;1;", "F;32;0;0;2222;2;", "F;32;0;0;33;3;", "F;32;0;0;44444444;4;",
          "F;32;0;0;555;5;", "F;32;0;0;66666;6;", "F;32;0;0;77;7;"}},
        {"F;36;1;0;" + PackedField({7, 3, 9, 29, 13}) + ";",
         {"F;36;1;0;1111111;1;", "F;36;1;0;222;2;", "F;36;1;0;333333333;3;",
          "F;36;1;0;" + std::string(29, '4') + ";4;", "F;36;1;0;" + std::string(13, '5') + ";5;"}},
        // One slice only; the fields after the packed one are not part of any slice.
        {"F;24;3;0;12;9;9;", {"F;24;3;0;12;1;"}},
        // A short field leaves its last slices short or empty.
        {"F;37;0;2;" + std::string(40, 'x'),
         {"F;37;0;2;" + std::string(34, 'x') + ";1;", "F;37;0;2;xxxxxx;2;", "F;37;0;2;;3;"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(SplitPackedRecord(c.Line, kDownloadPackedCodes), c.Expected);
    }
}

TEST(PackedRecords, KeepsRecordsThatPackNothingWhole) {
    const struct {
        std::string Line;
        bool TransferLog;
    } cases[] = {
        {"F;1;0;0;230;-;", false},
        // Three-digit codes that begin with the digits of a packing code.
        {"F;301;1;0;" + std::string(20, '7') + ";", false},
        {"F;220;1;0;" + std::string(20, '7') + ";", false},
        // No fifth field to unpack.
        {"F;22;1;0", false},
        {"X;22;1;0;12345678;", false},
        // Transfer logs keep the records of the codes 36 to 39 whole.
        {"F;36;0;0;" + std::string(61, '6') + ";", true},
        {"F;39;0;0;" + std::string(146, '9') + ";", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(SplitPackedRecord(c.Line, c.TransferLog ? std::span<const int>(kTransferLogPackedCodes)
                                                          : std::span<const int>(kDownloadPackedCodes)),
                  Records{c.Line});
    }
}

TEST(PackedRecords, TransferLogsUnpackTheirCodes) {
    const Records expected = {"F;23;0;0;1111111;1;", "F;23;0;0;222;2;", "F;23;0;0;33333333;3;",
                              "F;23;0;0;" + std::string(29, '4') + ";4;",
                              "F;23;0;0;" + std::string(13, '5') + ";5;"};
    EXPECT_EQ(SplitPackedRecord("F;23;0;0;" + PackedField({7, 3, 8, 29, 13}) + ";", kTransferLogPackedCodes),
              expected);
}

}  // namespace
}  // namespace veltro
