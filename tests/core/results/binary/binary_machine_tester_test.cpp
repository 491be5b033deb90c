// Records of the machine tester: BCD values, limits and test settings converted into result records of the
// codes 301 to 305, and decoded as the results table will show them.
#include "core/results/binary/binary_machine_tester.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "binary_test_encoder.h"
#include "core/results/decode/result_decoder.h"
#include "core/results/results_test_support.h"

namespace veltro {
namespace {

using testing::Bcd;
using testing::BcdBytes;
using testing::ExpectedValue;
using testing::kBcdA;
using testing::kBcdmA;
using testing::kBcdMOhm;
using testing::kBcdmOhm;
using testing::kBcds;
using testing::kBcdV;
using testing::kNotMeasured;
using testing::MachineTesterRecord;
using testing::RecordField;

// DecodeBcdValue reads b0 as the over-range bit 0x80, a unit code in bits 3 to 6 and a point code
// in bits 0 to 2, and b1 and b2 as four digit halves, high half first. For 0xAA the top bit is
// set, (0xAA >> 3) & 0xF is 5 (Ohm) and 0xAA & 7 is 2, so the point follows 4 - 2 = 2 digits and
// the text is ">12.34Ohm". Unit codes 9 (0x48) and 15 (0x78) write no unit.
TEST(BinaryMachineTester, BcdValuesGiveTheirTextAndUnit) {
    struct BcdCase {
        BcdBytes Bytes;
        // The expected text; the first case equals kNotMeasured and decodes to nothing at all.
        const char* Text;
    };
    // For the marks, 0x38 >> 3 is 7, so the stars keep MOhm, while 0xB8 >> 3 is 23, which is no
    // unit code, so the same stars get neither a unit nor the over-range '>'.
    const BcdCase cases[] = {
        {{0x00, 0xFF, 0xFF}, ""},
        // The decimal point after 4 - (b0 & 7) digits; 0 and 5 to 7 write none.
        {{0x08, 0x12, 0x34}, "1234V"},
        {{0x09, 0x12, 0x34}, "123.4V"},
        {{0x0A, 0x12, 0x34}, "12.34V"},
        {{0x0B, 0x12, 0x34}, "1.234V"},
        {{0x0C, 0x12, 0x34}, ".1234V"},
        {{0x0D, 0x12, 0x34}, "1234V"},
        {{0x0F, 0x12, 0x34}, "1234V"},
        // The unit code in bits 3 to 6; the top bit marks a value over the range.
        {{0x10, 0x05, 0x00}, "0500kV"},
        {{0x19, 0x10, 0x00}, "100.0A"},
        {{0x22, 0x02, 0x50}, "02.50mA"},
        {{0xAA, 0x12, 0x34}, ">12.34Ohm"},
        {{0x30, 0x00, 0x85}, "0085mOhm"},
        {{0xB8, 0x05, 0x00}, ">0500MOhm"},
        {{0x43, 0x10, 0x00}, "1.000s"},
        {{0x48, 0x12, 0x34}, "1234"},
        {{0x78, 0x12, 0x34}, "1234"},
        // A half above 9 ends the number, also before its point.
        {{0x0A, 0x1F, 0xFF}, "1V"},
        {{0x0A, 0x12, 0xFF}, "12.V"},
        {{0x0C, 0xF1, 0x23}, ".V"},
        // The instrument's marks keep the unit of b0 shifted right by three.
        {{0x38, 0xAA, 0xAA}, "*****MOhm"},
        {{0x08, 0xBB, 0xBB}, "____V"},
        {{0xB8, 0xAA, 0xAA}, "*****"},
    };
    for (const BcdCase& c : cases) {
        // Streaming the three bytes in hex names the case that failed.
        EXPECT_EQ(DecodeBcdValue(c.Bytes[0], c.Bytes[1], c.Bytes[2]), c.Text)
            << std::hex << int{c.Bytes[0]} << " " << int{c.Bytes[1]} << " " << int{c.Bytes[2]};
    }
}

// Field 6 is the limit (byte 6), field 7 the test setting (byte 5).
TEST(BinaryMachineTester, LimitsAndSettingsGiveTheirTexts) {
    // Texts looked up through this language read as their key in angle brackets, which is why the
    // discharge-time cases expect "<TwoPoint_14>" and "<FourPoint_14>".
    const testing::MarkedLanguage language({"TwoPoint_14", "FourPoint_14"});
    struct SettingCase {
        // Function kind 1 to 5, converted to the codes 301 to 305.
        int Kind;
        uint8_t Settings;
        uint8_t Limit;
        const char* LimitText;
        const char* SettingText;
    };
    // High voltage: settings 0 to 2 give 1000, 1250 and 1500 V, adding 4 turns (R) into (C), and 8
    // drops the mark; limit 17 gives 350mA at 1250V but 333mA at 1500V. Protective conductor:
    // limits 1 to 100 count 10 mOhm each, 101 to 110 add 100 mOhm each past 1000, and 0 or 111
    // give a star. Insulation: bit 0 of the settings picks 1000V over 500V. Discharge: settings 1
    // picks four-point, 0 and 2 two-point.
    const SettingCase cases[] = {
        // High-voltage test: current limit, test voltage and (R) or (C).
        {1, 0, 0, "1mA", "1000V (R)"},
        {1, 1, 1, "3mA", "1250V (R)"},
        {1, 2, 2, "5mA", "1500V (R)"},
        {1, 4, 3, "10mA", "1000V (C)"},
        {1, 5, 11, "90mA", "1250V (C)"},
        {1, 6, 12, "100mA", "1500V (C)"},
        {1, 8, 20, "500mA", "1000V"},
        {1, 1, 17, "350mA", "1250V (R)"},
        {1, 2, 17, "333mA", "1500V (R)"},
        {1, 6, 17, "333mA", "1500V (C)"},
        // Voltage drop: the cable test setting.
        {2, 0, 0, "5.0V,0.50mm2", ""},
        {2, 0, 1, "5.0V,0.75mm2", ""},
        {2, 0, 2, "3.3V, 1.0mm2", ""},
        {2, 0, 3, "2.6V, 1.5mm2", ""},
        {2, 0, 4, "1.9V, 2.5mm2", ""},
        {2, 0, 5, "1.4V, 4.0mm2", ""},
        {2, 0, 6, "1.0V,>6.0mm2", ""},
        {2, 0, 7, "", ""},
        // Protective conductor: the resistance limit.
        {3, 0, 1, "10mOhm", ""},
        {3, 0, 100, "1000mOhm", ""},
        {3, 0, 101, "1100mOhm", ""},
        {3, 0, 109, "1900mOhm", ""},
        {3, 0, 110, "2000mOhm", ""},
        {3, 0, 0, "*mOhm", ""},
        {3, 0, 111, "*mOhm", ""},
        // Insulation: the resistance limit and the test voltage.
        {4, 0, 0, "*MOhm", "500V"},
        {4, 1, 1, "0.2MOhm", "1000V"},
        {4, 2, 8, "0.9MOhm", "500V"},
        {4, 3, 9, "1MOhm", "1000V"},
        {4, 0, 18, "10MOhm", "500V"},
        {4, 0, 19, "20MOhm", "500V"},
        {4, 0, 50, "330MOhm", "500V"},
        // Discharge time: the measuring method.
        {5, 0, 9, "", "<TwoPoint_14>"},
        {5, 1, 9, "", "<FourPoint_14>"},
        {5, 2, 9, "", "<TwoPoint_14>"},
    };
    // With all three values unmeasured, fields 3 to 5 stay empty, and only the limit and setting
    // fields differ between cases.
    const std::array<BcdBytes, 3> noValues = {kNotMeasured, kNotMeasured, kNotMeasured};
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "kind " << c.Kind << " settings " << int{c.Settings} << " limit " << int{c.Limit});
        const std::optional<ConvertedRecord> converted =
            ConvertMachineTesterRecord(c.Kind, MachineTesterRecord(c.Settings, c.Limit, noValues));
        // A failed ASSERT ends the whole test, before the empty optional would be dereferenced.
        ASSERT_TRUE(converted.has_value());
        // Field 1 is "F", field 2 the code and fields 3 to 5 the three values, so the limit lands
        // in field 6.
        EXPECT_EQ(RecordField(converted->Record, 6), c.LimitText);
        EXPECT_EQ(RecordField(converted->Record, 7), c.SettingText);
    }
}

// Converts a full record of each kind, checks its text and name, then feeds the text back through
// DecodeRecord, so the converter's layout has to match the decoder's.
TEST(BinaryMachineTester, RecordsOfEveryKindDecodeToTheirValues) {
    const testing::MarkedLanguage language(
        {"TwoPoint_14", "FourPoint_14", "HV_16", "dU_16", "R-10A_16", "MOhm_16", "dT_16"});
    struct RecordCase {
        int Kind;
        uint8_t Settings;
        uint8_t Limit;
        std::array<BcdBytes, 3> Values;
        const char* Record;
        const char* Name;
        std::vector<ExpectedValue> Decoded;
    };
    // Kind 1 with limit 10 gives 80mA at 1250V (R); kind 3 with limit 10 gives 10 x 10 = 100mOhm;
    // kind 4 with limit 11 and settings 1 gives 3MOhm and 1000V; kind 5 leaves the limit field
    // empty even though byte 6 is 0. The decoded units are empty because the unit stays in the
    // value text.
    const RecordCase cases[] = {
        {1,
         1,
         10,
         {Bcd("2.50", kBcdmA), kNotMeasured, Bcd("1250", kBcdV)},
         "F;301;2.50mA;;1250V;80mA;1250V (R);;",
         "<HV_16>",
         {VALUE(HvMt.I, "2.50mA", ""), VALUE(HvMt.U, "1250V", ""), VALUE(HvMt.Imax, "80mA", ""),
          VALUE(HvMt.Un, "1250V (R)", "")}},
        {2,
         0,
         2,
         {Bcd("1.25", kBcdV), Bcd("10.0", kBcdA), Bcd("4.98", kBcdV)},
         "F;302;1.25V;10.0A;4.98V;3.3V, 1.0mm2;;;",
         "<dU_16>",
         {VALUE(DuMt.dU, "1.25V", ""), VALUE(DuMt.I, "10.0A", ""), VALUE(DuMt.U, "4.98V", ""),
          VALUE(DuMt.dUmax, "3.3V, 1.0mm2", "")}},
        {3,
         0,
         10,
         {Bcd("85", kBcdmOhm), Bcd("10.0", kBcdA), Bcd(".850", kBcdV)},
         "F;303;85mOhm;10.0A;.850V;100mOhm;;;",
         "<R-10A_16>",
         {VALUE(R10aMt.R, "85mOhm", ""), VALUE(R10aMt.I, "10.0A", ""), VALUE(R10aMt.U, ".850V", ""),
          VALUE(R10aMt.Rmax, "100mOhm", "")}},
        {4,
         1,
         11,
         {Bcd("500", kBcdMOhm, true), kNotMeasured, kNotMeasured},
         "F;304;>500MOhm;;;3MOhm;1000V;;",
         "<MOhm_16>",
         {VALUE(MOhmMt.R, ">500MOhm", ""), VALUE(MOhmMt.Rmin, "3MOhm", ""), VALUE(MOhmMt.Un, "1000V", "")}},
        {5,
         1,
         0,
         {Bcd("1.2", kBcds), kNotMeasured, kNotMeasured},
         "F;305;1.2s;;;;<FourPoint_14>;;",
         "<dT_16>",
         {VALUE(DtMt.t, "1.2s", ""), VALUE(DtMt.System, "<FourPoint_14>", "")}},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.Record);
        const std::optional<ConvertedRecord> converted =
            ConvertMachineTesterRecord(c.Kind, MachineTesterRecord(c.Settings, c.Limit, c.Values));
        ASSERT_TRUE(converted.has_value());
        EXPECT_EQ(converted->Record, c.Record);
        EXPECT_EQ(converted->Name, c.Name);
        TResultsData data;
        // UnknownFunction stays false only when the code is known and the record has no field past
        // its layout.
        EXPECT_FALSE(DecodeRecord(converted->Record, 1, "", data).UnknownFunction);
        testing::ExpectValues(data, c.Decoded);
    }
}

TEST(BinaryMachineTester, OtherKindsAndShortRecordsDoNotConvert) {
    // A 21-byte record with settings 0 and limit 0, long enough for every kind.
    const testing::Bytes full = MachineTesterRecord(0, 0, {kNotMeasured, kNotMeasured, kNotMeasured});
    // Only kinds 1 to 5 convert; 0, 6 and -1 give no record.
    for (const int kind : {0, 6, -1})
        EXPECT_FALSE(ConvertMachineTesterRecord(kind, full).has_value()) << kind;
    // The three values end with byte 15.
    EXPECT_FALSE(ConvertMachineTesterRecord(1, std::span(full).first(15)).has_value());
    // Sixteen bytes, indices 0 to 15, already hold the last value, so bytes 16 to 20 are not
    // needed.
    EXPECT_TRUE(ConvertMachineTesterRecord(1, std::span(full).first(16)).has_value());
    // An empty span has no settings byte and gives nothing.
    EXPECT_FALSE(ConvertMachineTesterRecord(1, {}).has_value());
}

}  // namespace
}  // namespace veltro
