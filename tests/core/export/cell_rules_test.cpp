// The rules that turn a decoded value into an export cell, and the number format they write.
#include "core/export/cell_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "core/base/general_format.h"
#include "core/export/export_text_cells.h"

namespace veltro {
namespace {

// With the default 15 significant digits, values from 1E-5 up to 15 integer digits print fixed and
// others in E form. So 123456789012345 stays fixed, while 1E15 and 1.5E-6 do not. 0.1 + 0.2 rounds
// to 0.3.
TEST(GeneralFormatForExport, FixedInsideTheRangeScientificOutside) {
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {0, "0"},
        {1500, "1500"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.3"},  // 15 significant digits hide the binary rest
        {0.00001, "0.00001"},
        {0.0000015, "1.5E-6"},
        {123456789012345, "123456789012345"},
        {1e15, "1E15"},
        {-2.5e20, "-2.5E20"},
        {1.0 / 3, "0.333333333333333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralFormat(c.Value), c.Text) << c.Value;
}

// The prefix on the value wins over the unit's: "2.2k" in MOhm gives 2200, not 2.2E9. Comparison
// signs stay in front and a comma is read as the decimal mark, so "<0,01" in MOhm becomes <10000.
// A value that needs no scaling keeps its text, comma included.
TEST(NormalisedValue, ScalesByThePrefixOfTheValueOrElseOfTheUnit) {
    const std::string fourHundredDigits(400, '9');
    const struct {
        const char* Value;
        const char* Unit;
        std::string Cell;
    } cases[] = {
        {"1.5", "kOhm", "1500"},    {"<0,01", "MOhm", "<10000"},
        {"2.2k", "Ohm", "2200"},    {"2.2k", "MOhm", "2200"},  // the value's own prefix counts
        {"1.5m", "A", "0.0015"},    {">999", "GOhm", ">999000000000"},
        {"-1.5k", "W", "-1500"},  // a power flowing back stays negative
        {"230", "V", "230"},      // nothing to scale: the digits as they stand
        {"0,5", "A", "0,5"},        {"", "kW", ""},
        {"-", "kW", "-"},           {"OL", "MOhm", "OL"},
        {"1.2.3", "kOhm", "1.2.3"},  // no number: the text as decoded
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalisedValue(c.Value, c.Unit), c.Cell) << c.Value << " " << c.Unit;
    // A number of 400 digits is written as it stands, and keeps its text when scaling leaves the range.
    EXPECT_EQ(NormalisedValue(fourHundredDigits, "Ohm"), fourHundredDigits);
    EXPECT_EQ(NormalisedValue(fourHundredDigits, "kOhm"), fourHundredDigits);
    EXPECT_EQ(NormalisedValue("1" + std::string(307, '0'), "GW"), "1" + std::string(307, '0'));
}

TEST(MillisecondsValue, OnlyATimeInSecondsIsConverted) {
    // Only a value in s is multiplied by 1000; "nan" and "-" keep their text.
    EXPECT_EQ(MillisecondsValue("0.4", "s"), "400");
    EXPECT_EQ(MillisecondsValue("5", "s"), "5000");
    EXPECT_EQ(MillisecondsValue("400", "ms"), "400");
    EXPECT_EQ(MillisecondsValue("nan", "s"), "nan");
    EXPECT_EQ(MillisecondsValue("-", "s"), "-");
}

// The kind letter comes from a kind symbol or, failing that, from the last character of an AC_
// type. Each phase symbol then adds " / 0" or " / 180". A type with neither, as "B", gives an
// empty cell, and with only phase symbols the kind stays empty.
TEST(RcdTypeCell, KindFromSymbolsOrLastCharactersThenEveryStartingPhase) {
    const struct {
        const char* Type;
        const char* Cell;
    } cases[] = {
        {"#S316#S300", "G / 0"},
        {"#S317#S302", "S / 180"},
        {"AC_G", "G"},
        {"AC_S", "S"},
        {"B", ""},
        {"#S330#S331", " / 0 / 180"},
        {"#S316#S317", "G"},
        {"#S332#S333#S301#S303", " / 0 / 0 / 180 / 180"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RcdTypeCell(c.Type), c.Cell) << c.Type;
}

// Equals needs the placeholder alone, Contains finds it anywhere, and StartsWith finds it only at
// the front, so it misses the placeholder after "1.5".
TEST(NotSet, EachTestFindsThePlaceholderWhereItLooks) {
    const std::string placeholder(kNotSetPlaceholder);
    const struct {
        std::string Value;
        bool Equals, Contains, StartsWith;
    } cases[] = {
        {placeholder, true, true, true},
        {placeholder + "#S272", false, true, true},
        {"1.5" + placeholder, false, true, false},
        {"#S272#S272", false, false, false},
        {"1.5", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(IsNotSet(c.Value, NotSetTest::Equals), c.Equals);
        EXPECT_EQ(IsNotSet(c.Value, NotSetTest::Contains), c.Contains);
        EXPECT_EQ(IsNotSet(c.Value, NotSetTest::StartsWith), c.StartsWith);
    }
}

TEST(WithoutLastCharacter, CutsOneCharacterEvenOfSeveralBytes) {
    // ° takes two bytes in UTF-8; both are removed, leaving "20".
    EXPECT_EQ(WithoutLastCharacter("95%"), "95");
    EXPECT_EQ(WithoutLastCharacter("Mult."), "Mult");
    EXPECT_EQ(WithoutLastCharacter("20°"), "20");
    EXPECT_EQ(WithoutLastCharacter(""), "");
}

// Only the active delimiter is replaced by a space, and CR and LF each become a space, so CRLF
// gives two. A leading quote becomes an apostrophe, and a leading =, @, + or, for a path or date,
// - gets one in front. A Value cell keeps a leading minus, as in -1.5.
TEST(SafeCell, DelimitersLineEndsQuotesAndFormulasAreDefused) {
    const struct {
        const char* Text;
        char Delimiter;
        CellKind Kind;
        const char* Cell;
    } cases[] = {
        {"A;B", ';', CellKind::Value, "A B"},
        {"A;B", '\t', CellKind::Value, "A;B"},
        {"A\tB", '\t', CellKind::Value, "A B"},
        {"x\r\ny", ';', CellKind::PathOrDate, "x  y"},
        {"\"Main", '\t', CellKind::PathOrDate, "'Main"},
        {"=1+1", '\t', CellKind::Value, "'=1+1"},
        {"@SUM(A1)", ';', CellKind::PathOrDate, "'@SUM(A1)"},
        {"+49 Hall", '\t', CellKind::PathOrDate, "'+49 Hall"},
        {"-1", '\t', CellKind::PathOrDate, "'-1"},
        {"-", '\t', CellKind::Value, "-"},
        {"-1.5", '\t', CellKind::Value, "-1.5"},
    };
    for (const auto& c : cases) {
        // The "|" shows that the cell is appended to the row text, not assigned.
        std::string cell = "|";  // appended to what the row holds
        AppendSafeCell(cell, c.Text, c.Delimiter, c.Kind);
        EXPECT_EQ(cell, std::string("|") + c.Cell) << c.Text;
    }
}

}  // namespace
}  // namespace veltro
