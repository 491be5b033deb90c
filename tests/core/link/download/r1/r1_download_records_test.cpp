/*
 * Checks the R1 exchange helpers with tables of cases: how RewriteR1ResultRecord turns an
 * instrument's function code into the program's according to the type code, how R1AutoTestName
 * names an auto test, how ZeroBasedField picks a field, and which texts ParseCount accepts as a
 * count.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/link/download/r1/r1_download.h"
#include "core/link/download/r1/r1_exchange.h"

namespace veltro {
namespace {

// Shared by both table tests: Line is a result line or an auto test line, and Expected is the
// rewritten line or the name.
struct RewriteCase {
    const char* TypeCode;
    const char* Line;
    const char* Expected;
};

// Each instrument group numbers its functions in its own way; every group's rules, and the codes they leave.
TEST(R1ResultRecordRewrite, GivesTheProgramsFunctionCodes) {
    // The same code maps by group: 6 becomes 61, 62 or 56 under 52, 51 or 53, and stays 6 under
    // 50; the following field matters too, since 52 turns a bare "F;6" into 56. A rewritten code
    // is not rewritten again: under 55, 13 becomes 71 and 71 becomes 731. For 80 and 82, code 16
    // also changes a later field.
    const RewriteCase cases[] = {
        {"52", "F;6;3;0;", "F;61;3;0;"},
        {"52", "F;10;0;1;", "F;64;0;1;"},
        {"52", "F;4;0;1;", "F;54;0;1;"},
        {"51", "F;6;5;0;", "F;62;5;0;"},
        {"53", "F;6;1;0;", "F;56;1;0;"},
        {"54", "F;9;1;0;", "F;63;1;0;"},
        {"55", "F;13;0;", "F;71;0;"},
        {"55", "F;12;0;", "F;72;0;"},
        {"55", "F;71;0;", "F;731;0;"},
        {"55", "F;5;0;", "F;5;0;"},
        {"70", "F;11;0;", "F;65;0;"},
        {"72", "F;12;0;", "F;66;0;"},
        {"73", "F;13;0;", "F;68;0;"},
        {"70", "F;14;0;", "F;69;0;"},
        {"72", "F;6;7;0;", "F;61;7;0;"},
        {"73", "F;3;0;", "F;53;0;"},
        {"82", "F;16;0;2;7;", "F;113;0;1;7;"},
        {"80", "F;16;0;1;", "F;113;0;5;"},
        {"86", "F;116;0;3;", "F;116;0;2;"},
        {"81", "F;116;0;4;", "F;116;0;4;"},
        {"83", "F;4;0;", "F;54;0;"},
        {"85", "F;6;2;0;", "F;61;2;0;"},
        {"80", "F;6;6;0;", "F;62;6;0;"},
        {"80", "F;9;0;", "F;63;0;"},
        {"80", "F;10;0;", "F;64;0;"},
        {"81", "F;11;0;", "F;65;0;"},
        {"82", "F;13;0;", "F;68;0;"},
        {"83", "F;14;0;", "F;69;0;"},
        {"80", "F;12;0;", "F;12;0;"},
        {"75", "F;13;0;", "F;67;0;"},
        {"75", "F;8;0;", "F;58;0;"},
        {"75", "F;9;0;", "F;9;0;"},
        {"62", "F;1;0;", "F;81;0;"},
        {"62", "F;2;0;", "F;80;0;"},
        {"62", "F;3;0;", "F;3;0;"},
        {"50", "F;6;3;0;", "F;6;3;0;"},
        {"60", "F;10;0;", "F;10;0;"},
        {"52", "F;6", "F;56"},
    };
    for (const RewriteCase& c : cases) {
        EXPECT_EQ(RewriteR1ResultRecord(c.TypeCode, c.Line), c.Expected) << c.TypeCode << " " << c.Line;
    }
}

TEST(R1AutoTestName, ByTypeCodeAndSequenceKind) {
    // 80 with "A;3;0;1;" gives AUTO TT and 73 with the same line AUTO SEQUENCE; 81 with
    // "A;2;0;9;", 83 with an empty line and 52 all fall back to AUTOTEST.
    const RewriteCase cases[] = {
        {"73", "A;3;0;1;", "AUTO SEQUENCE"},
        {"80", "A;3;0;1;", "AUTO TT"},
        {"82", "A;2;0;2;", "AUTO TN (rcd)"},
        {"85", "A;2;0;3;", "AUTO TN"},
        {"86", "A;2;0;4;", "AUTO IT"},
        {"81", "A;2;0;9;", "AUTOTEST"},
        {"83", "", "AUTOTEST"},
        {"52", "A;2;0;1;", "AUTOTEST"},
    };
    for (const RewriteCase& c : cases) {
        EXPECT_EQ(R1AutoTestName(c.TypeCode, c.Line), c.Expected) << c.TypeCode << " " << c.Line;
    }
}

// The fields of an instrument's lines are counted from the line's letter on; a field past the last is empty.
TEST(R1LineFields, CountedFromTheLetter) {
    // Index 0 is the line's letter; an index past the last field, an empty line or an empty field
    // between two semicolons all give "".
    const struct {
        const char* Line;
        int Index;
        const char* Field;
    } cases[] = {
        {"A;3;0;4;", 0, "A"}, {"A;3;0;4;", 1, "3"}, {"A;3;0;4;", 3, "4"}, {"A;3;0;4;", 4, ""},
        {"A;3;0;4;", 9, ""},  {"F;51", 1, "51"},    {"", 0, ""},          {"F;;7;", 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZeroBasedField(c.Line, c.Index), c.Field) << c.Line << " " << c.Index;
    }
}

// A leading minus sign is accepted, but an empty text, a trailing space, any letter, or a value
// beyond int range such as 99999999999 gives nullopt.
TEST(R1Counts, OnlyAWholeDecimalLine) {
    const struct {
        const char* Text;
        std::optional<int> Count;
    } cases[] = {{"12", 12},
                 {"0", 0},
                 {"-3", -3},
                 {"", std::nullopt},
                 {"12 ", std::nullopt},
                 {"1x", std::nullopt},
                 {"x1", std::nullopt},
                 {"99999999999", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(ParseCount(c.Text), c.Count) << "'" << c.Text << "'";
    }
}

}  // namespace
}  // namespace veltro
