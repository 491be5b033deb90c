// Binary records of the high-voltage insulation testers converted into result records of the codes 201 to
// 207, and decoded as the results table will show them.
#include "core/results/binary/binary_high_voltage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "binary_test_encoder.h"
#include "core/results/decode/result_decoder.h"
#include "core/results/results_test_support.h"

namespace veltro {
namespace {

using testing::BinaryQuantity;
using testing::Bytes;
using testing::Date;
using testing::ExpectedText;
using testing::ExpectedValue;
using testing::MessageRecorder;
using testing::P;
using testing::PickSettings;
using testing::R;
using testing::RecordField;
using testing::Time;

// The unit bytes of these instruments.
enum UnitByte : int {
    kNoUnit = 0,
    kV = 1,
    kkOhm = 2,
    kMOhm = 3,
    kGOhm = 4,
    kTOhm = 5,
    kmA = 6,
    kuA = 7,
    kuF = 8,
    knF = 9,
    kpF = 10,
    kmin = 11,
    kOhmByte = 12,
    kkV = 13,
    knA = 14,
    // Byte 15 has no name here; the unit cases use 15 and 18 as bytes that fail.
    kHz = 16,
    ks = 17,
};

// The unit text that decoded resistance values carry, compared as it stands.
constexpr const char* kOhm = "#S258";

// FunctionByte and Quantities build the binary input, Record is the expected converted text, and
// Name is the expected function name with its marked keys. Family picks the decoded group whose
// status is checked against Status. Values and Texts default to empty, so a case may check no
// decoded fields.
struct RecordCase {
    int FunctionByte;
    std::vector<BinaryQuantity> Quantities;
    const char* Record;
    const char* Name;
    PickSettings Family;
    Verdict Status;
    std::vector<ExpectedValue> Values = {};
    std::vector<ExpectedText> Texts = {};
};

// Each case converts one binary record, expects no message, then decodes the converted text and
// checks verdict and values. Quantity 0 fills the fourth field with the status, and without it the
// field is "1". The same status text gives different verdicts per family: "0" passes a voltage
// record, "1" is not evaluated for insulation but passes diagnosis and withstanding, "2" fails,
// and "3" gives the second fail verdict. Units shrink to their prefix, as 12.5 GOhm stored as
// "12.5G", and quantities not given leave their fields empty.
TEST(BinaryHighVoltage, RecordsOfEveryFunctionDecodeToTheirValues) {
    const testing::MarkedLanguage language(
        {"Funct_VOLTAGE", "Funct_INSUL-RES", "Funct_DIAGN-TEST", "Funct_STEP-VOLT", "Funct_WITH-VOLT"});
    const RecordCase cases[] = {
        {1,
         {R(0, kNoUnit, "0"), R(48, kNoUnit, "230"), R(49, kHz, "50.0"), Time("12:30"), Date("03.04.2024")},
         "F;201;0;0;230;50.0;12:30;03.04.2024;",
         "<Funct_VOLTAGE> TRMS",
         FAMILY(VoltTo),
         Verdict::Passed,
         {VALUE(VoltTo.U, "230", "V"), VALUE(VoltTo.f, "50.0", "Hz")},
         {TEXT(VoltTo.Time, "12:30"), TEXT(VoltTo.Date, "03.04.2024")}},
        // Function bytes 2 and 3 are both the insulation resistance; blanks around a text are dropped.
        {2,
         {R(0, kNoUnit, "2"), R(1, kGOhm, " 12.5 "), R(2, kkV, "5.00"), R(3, knA, "410"), R(4, knF, "12"),
          R(5, kTOhm, "1.2"), R(6, kMOhm, "800"), P(64, kkV, "5"), P(66, kmin, "1:00"), Time("10:05"),
          Date("01.02.2024")},
         "F;202;0;2;12.5G;5.00k;410n;12n;1.2T;800M;5k;1:00min;10:05;01.02.2024;",
         "<Funct_INSUL-RES>",
         FAMILY(IsoTo),
         Verdict::Failed,
         {VALUE(IsoTo.R, "12.5G", kOhm), VALUE(IsoTo.U, "5.00k", "V"), VALUE(IsoTo.I, "410n", "A"),
          VALUE(IsoTo.C, "12n", "F"), VALUE(IsoTo.Rmax, "1.2T", kOhm), VALUE(IsoTo.Rmin, "800M", kOhm),
          VALUE(IsoTo.Un, "5k", "V"), VALUE(IsoTo.tm, "1:00min", "")},
         {TEXT(IsoTo.Time, "10:05"), TEXT(IsoTo.Date, "01.02.2024")}},
        {3,
         {R(1, kMOhm, "950")},
         "F;202;0;1;950M;;;;;;;;;;",
         "<Funct_INSUL-RES>",
         FAMILY(IsoTo),
         Verdict::NotEvaluated,
         {VALUE(IsoTo.R, "950M", kOhm)}},
        // Function bytes 4 and 5: the diagnosis test; the instrument's "1" is a pass under its mapping.
        {4,
         {R(0, kNoUnit, "1"), R(1, kGOhm, "5.5"), R(2, kkV, "2.50"), R(3, knA, "1.1"), R(4, knF, "3.3"),
          R(7, kGOhm, "4.0"), R(8, kGOhm, "5.0"), R(9, kGOhm, "5.5"), R(13, kNoUnit, "1.25"),
          R(14, kNoUnit, "1.38"), R(12, kNoUnit, "0.4"), P(64, kkV, "2.5"), P(66, kmin, "10"),
          P(67, ks, "30"), P(68, ks, "60"), P(69, ks, "600"), Time("08:15"), Date("05.06.2024")},
         "F;204;0;1;5.5G;2.50k;1.1n;3.3n;4.0G;5.0G;5.5G;1.25;1.38;0.4;2.5k;10min;30;60;600;08:15;05.06.2024;",
         "<Funct_DIAGN-TEST>",
         FAMILY(DiagnTo),
         Verdict::Passed,
         {VALUE(DiagnTo.R, "5.5G", kOhm), VALUE(DiagnTo.Rt1, "4.0G", kOhm), VALUE(DiagnTo.Rt3, "5.5G", kOhm),
          VALUE(DiagnTo.DAR, "1.25", ""), VALUE(DiagnTo.PI, "1.38", ""), VALUE(DiagnTo.DD, "0.4", ""),
          VALUE(DiagnTo.Un, "2.5k", "V"), VALUE(DiagnTo.t1, "30", "s"), VALUE(DiagnTo.t3, "600", "s")},
         {TEXT(DiagnTo.Time, "08:15"), TEXT(DiagnTo.Date, "05.06.2024")}},
        {5,
         {R(0, kNoUnit, "2")},
         "F;204;0;2;;;;;;;;;;;;;;;;;;",
         "<Funct_DIAGN-TEST>",
         FAMILY(DiagnTo),
         Verdict::Failed},
        // The step-voltage test keeps the seconds of its step times.
        {6,
         {R(0, kNoUnit, "3"), R(1, kGOhm, "2.2"), R(17, kGOhm, "1.0"), R(21, kGOhm, "1.4"), R(22, kkV, "0.5"),
          R(26, kkV, "2.5"), P(64, kkV, "2.5"), P(70, ks, "60"), P(74, ks, "300"), Time("09:00"),
          Date("07.08.2024")},
         "F;206;0;3;2.2G;;;;1.0G;;;;1.4G;0.5k;;;;2.5k;2.5k;;60s;;;;300s;09:00;07.08.2024;",
         "<Funct_STEP-VOLT>",
         FAMILY(StepVTo),
         Verdict::Failed2,
         {VALUE(StepVTo.R, "2.2G", kOhm), VALUE(StepVTo.StepR[0], "1.0G", kOhm),
          VALUE(StepVTo.StepR[4], "1.4G", kOhm), VALUE(StepVTo.StepU[0], "0.5k", "V"),
          VALUE(StepVTo.StepU[4], "2.5k", "V"), VALUE(StepVTo.StepTime[0], "60s", ""),
          VALUE(StepVTo.StepTime[4], "300s", "")},
         {TEXT(StepVTo.Date, "07.08.2024")}},
        {7,
         {R(0, kNoUnit, "1"), R(32, kkV, "5.00"), R(33, kmA, "2.0"), P(80, kkV, "1.0"), P(81, kkV, "5.0"),
          P(83, kmA, "3.0"), P(84, ks, "10"), P(85, ks, "20"), P(82, ks, "60"), Time("11:11"),
          Date("09.10.2024")},
         "F;207;0;1;5.00k;2.0m;1.0k;5.0k;3.0m;10;20;60;11:11;09.10.2024;",
         "<Funct_WITH-VOLT>",
         FAMILY(WithstTo),
         Verdict::Passed,
         {VALUE(WithstTo.U, "5.00k", "V"), VALUE(WithstTo.I, "2.0m", "A"),
          VALUE(WithstTo.Ustart, "1.0k", "V"), VALUE(WithstTo.Uend, "5.0k", "V"),
          VALUE(WithstTo.Itrigg, "3.0m", "A"), VALUE(WithstTo.Tramp, "10", ""),
          VALUE(WithstTo.Tend, "20", ""), VALUE(WithstTo.tm, "60", "")},
         {TEXT(WithstTo.Time, "11:11")}},
    };
    for (const RecordCase& c : cases) {
        // Tags every failure below with the expected record text.
        SCOPED_TRACE(c.Record);
        MessageRecorder messages;
        const std::optional<ConvertedRecord> converted =
            ConvertHighVoltageRecord(testing::HighVoltageRecord(c.FunctionByte, c.Quantities), messages);
        ASSERT_TRUE(converted.has_value());
        // A record that converts without trouble shows no message.
        EXPECT_TRUE(messages.Shown.empty());
        EXPECT_EQ(converted->Record, c.Record);
        EXPECT_EQ(converted->Name, c.Name);

        TResultsData data;
        const DecodeResult decoded = DecodeRecord(converted->Record, 1, "", data);
        EXPECT_FALSE(decoded.UnknownFunction);
        EXPECT_EQ(VerdictWord(c.Family(data).Status), VerdictWord(c.Status));
        testing::ExpectValues(data, c.Values);
        testing::ExpectTexts(data, c.Texts);
    }
}

// A record with no quantities has the fields of its code, sub-function "0" and status "1".
TEST(BinaryHighVoltage, RecordsStartWithTheFieldsOfTheirCode) {
    // Fields counts all fields of the code, the four leading ones included, so code 201 with 8
    // fields gives "F;201;0;1;" followed by four semicolons.
    struct FieldsCase {
        int FunctionByte;
        const char* Code;
        std::size_t Fields;
    };
    // Function bytes 3 and 5 are left out, as they give the same codes as 2 and 4.
    const FieldsCase cases[] = {
        {1, "201", 8}, {2, "202", 14}, {4, "204", 21}, {6, "206", 27}, {7, "207", 14}};
    for (const FieldsCase& c : cases) {
        MessageRecorder messages;
        const std::optional<ConvertedRecord> converted =
            ConvertHighVoltageRecord(testing::HighVoltageRecord(c.FunctionByte, {}), messages);
        ASSERT_TRUE(converted.has_value()) << c.Code;
        EXPECT_EQ(converted->Record, "F;" + std::string(c.Code) + ";0;1;" + std::string(c.Fields - 4, ';'));
    }
}

// What each code stores of a unit byte in field 5; nullptr where the unit fails.
TEST(BinaryHighVoltage, UnitBytesReduceToTheStoredPrefixPerCode) {
    // Quantity is chosen per code so that its value lands in the first value field, RecordField 5;
    // a Stored of nullptr means the unit fails.
    struct UnitCase {
        int FunctionByte;
        int Quantity;  // a "R" quantity that fills field 5
        int Unit;
        const char* Stored;
    };
    const UnitCase cases[] = {
        // Voltage: "none" and "Hz" give no text, every other unit stays whole.
        {1, 48, kNoUnit, "1"},
        {1, 48, kHz, "1"},
        {1, 48, kV, "1V"},
        {1, 48, kkOhm, "1kOhm"},
        {1, 48, ks, "1s"},
        {1, 48, 15, nullptr},
        {1, 48, 18, nullptr},
        // Insulation and diagnosis: the prefix alone.
        {2, 1, kNoUnit, "1"},
        {2, 1, kV, "1"},
        {2, 1, ks, "1"},
        {2, 1, kkOhm, "1k"},
        {2, 1, kkV, "1k"},
        {2, 1, kMOhm, "1M"},
        {2, 1, kGOhm, "1G"},
        {2, 1, kTOhm, "1T"},
        {2, 1, kmA, "1m"},
        {2, 1, kuA, "1u"},
        {2, 1, kuF, "1u"},
        {2, 1, knF, "1n"},
        {2, 1, knA, "1n"},
        {2, 1, kpF, "1pF"},
        {2, 1, kmin, "1min"},
        {2, 1, kOhmByte, "1Ohm"},
        {2, 1, kHz, "1Hz"},
        {2, 1, 15, nullptr},
        {4, 1, ks, "1"},
        {4, 1, kTOhm, "1T"},
        {4, 1, kpF, "1pF"},
        // Step voltage: as insulation, but seconds stay.
        {6, 1, ks, "1s"},
        {6, 1, kV, "1"},
        {6, 1, kGOhm, "1G"},
        // Withstanding voltage: six units only.
        {7, 32, kNoUnit, "1"},
        {7, 32, kV, "1"},
        {7, 32, knF, "1"},
        {7, 32, ks, "1"},
        {7, 32, kmA, "1m"},
        {7, 32, kkV, "1k"},
        {7, 32, kMOhm, nullptr},
        {7, 32, kHz, nullptr},
        {7, 32, kOhmByte, nullptr},
    };
    // Voltage keeps whole unit names. Insulation, diagnosis and step voltage keep only the prefix,
    // except for pF, min, Ohm and Hz, and step voltage also keeps s. Withstanding accepts six
    // units and keeps a prefix only for mA and kV.
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "function byte " << c.FunctionByte << " unit " << c.Unit);
        MessageRecorder messages;
        const std::optional<ConvertedRecord> converted = ConvertHighVoltageRecord(
            testing::HighVoltageRecord(c.FunctionByte, {R(c.Quantity, c.Unit, "1")}), messages);
        ASSERT_TRUE(converted.has_value());
        // A known unit stores its text and shows nothing. A failing unit leaves the field empty
        // and shows "Unit Fail" once, yet the record is still made.
        if (c.Stored != nullptr) {
            EXPECT_EQ(RecordField(converted->Record, 5), c.Stored);
            EXPECT_TRUE(messages.Shown.empty());
        } else {
            EXPECT_EQ(RecordField(converted->Record, 5), "");
            EXPECT_EQ(messages.Shown, std::vector<std::string>{"Unit Fail"});
        }
    }
}

TEST(BinaryHighVoltage, TimeBytesFollowTheLetterDirectly) {
    // Four leading bytes come first, then function byte 1 as the fifth. Next is "T", followed at
    // once by the time text and its zero byte, with no quantity number or unit byte as the other
    // quantities have.
    const Bytes record = {0, 0, 0, 0, 1, 'T', '1', '2', ':', '3', '0', 0};
    MessageRecorder messages;
    const std::optional<ConvertedRecord> converted = ConvertHighVoltageRecord(record, messages);
    ASSERT_TRUE(converted.has_value());
    TResultsData data;
    DecodeRecord(converted->Record, 1, "", data);
    EXPECT_EQ(data.VoltTo.Time, "12:30");
    // The time lands in the seventh of the eight fields, and without a status quantity the fourth
    // is "1".
    EXPECT_EQ(converted->Record, "F;201;0;1;;;12:30;;");
}

// Failing records and quantities: the messages shown, and what the record keeps of the quantities around a
// failing one.
TEST(BinaryHighVoltage, FailuresShowTheirMessageAndConversionGoesOn) {
    // Messages lists the expected messages in the order shown; Converted is the expected record
    // text, or nullptr when no record may be made.
    struct FailureCase {
        const char* Why;
        Bytes Record;
        std::vector<std::string> Messages;
        const char* Converted;  // nullptr: no record
    };
    // A record of fewer than five bytes has no function byte, and 0 and 8 lie outside 1 to 7; each
    // gives "Function Fail" and no record. A failing quantity shows its message with the record's
    // code and the quantity number and is skipped. The quantities around it are still converted.
    const FailureCase cases[] = {
        {"no function byte", {1, 2, 3, 4}, {"Function Fail"}, nullptr},
        {"empty record", {}, {"Function Fail"}, nullptr},
        {"function byte 0", testing::HighVoltageRecord(0, {R(0, kNoUnit, "0")}), {"Function Fail"}, nullptr},
        {"function byte 8", testing::HighVoltageRecord(8, {R(0, kNoUnit, "0")}), {"Function Fail"}, nullptr},
        {"quantity not in the table",
         testing::HighVoltageRecord(2, {P(7, kV, "999"), R(1, kMOhm, "12")}),
         {"Quantity Fail FC:202 QC:7"},
         "F;202;0;1;12M;;;;;;;;;;"},
        {"letter that is no quantity",
         testing::HighVoltageRecord(1, {{'X', 5, kNoUnit, "1"}, R(48, kNoUnit, "231")}),
         {"Quantity Fail FC:201 QC:5"},
         "F;201;0;1;231;;;;"},
        {"two failing quantities, each shown",
         testing::HighVoltageRecord(7, {R(1, kV, "1"), R(0, kMOhm, "0"), R(32, kkV, "5.0")}),
         {"Quantity Fail FC:207 QC:1", "Unit Fail"},
         "F;207;0;1;5.0k;;;;;;;;;;"},
        {"text without its zero byte runs to the end",
         testing::HighVoltageRecord(1, {R(0, kNoUnit, "0"), {'R', 48, kNoUnit, "230", false}}),
         {},
         "F;201;0;0;230;;;;"},
        {"record ends inside a quantity",
         [] {
             // A letter and quantity number follow with neither unit byte nor text after them; the
             // cut-off quantity is dropped without a message.
             Bytes bytes = testing::HighVoltageRecord(1, {R(48, kNoUnit, "230")});
             bytes.insert(bytes.end(), {'R', 49});
             return bytes;
         }(),
         {},
         "F;201;0;1;230;;;;"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.Why);
        MessageRecorder messages;
        const std::optional<ConvertedRecord> converted = ConvertHighVoltageRecord(c.Record, messages);
        EXPECT_EQ(messages.Shown, c.Messages);
        // ASSERT stops the case before a missing record would be read.
        ASSERT_EQ(converted.has_value(), c.Converted != nullptr);
        if (converted) {
            EXPECT_EQ(converted->Record, c.Converted);
        }
    }
}

}  // namespace
}  // namespace veltro
