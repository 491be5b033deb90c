// The rules the table of function codes must obey, checked against the parts of the program that depend on
// them: the decoder's layouts, the display rules, the checklists and the language files.
#include "core/model/function_codes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/language.h"
#include "core/results/decode/result_decoder.h"
#include "core/results/display/display_lines.h"
#include "core/results/display/function_names.h"
#include "core/results/display/inspection_checklists.h"
#include "support/latin1_code_page.h"
#include "support/marked_language.h"

namespace veltro {
namespace {

// A record of `code` with sub-function and status "0" and `fields` fields in all, each further one "1".
std::string RecordWithFields(int code, int subFunction, int fields) {
    std::string record = "F;" + std::to_string(code) + ";" + std::to_string(subFunction) + ";0;";
    for (int field = 5; field <= fields; ++field)
        record += "1;";
    return record;
}

TEST(FunctionCodeTable, RowsAreOrderedAndApart) {
    int previousLast = 0;
    for (const FunctionCodeRules& rules : FunctionCodeTable()) {
        EXPECT_LE(rules.First, rules.Last) << rules.First;
        EXPECT_GT(rules.First, previousLast) << rules.First;
        previousLast = rules.Last;
        for (int code = rules.First; code <= rules.Last; ++code)
            EXPECT_EQ(FunctionCodeRulesOf(code), &rules) << code;
        // High and low are digits of mapping A only; the other mappings read "4" and "5" otherwise.
        if (rules.HighLowStatus) {
            EXPECT_EQ(rules.Mapping, StatusMapping::A) << rules.First;
        }
        // A curve belongs to one code and one of its sub-functions; a checklist to one code.
        if (rules.CurveSubFunction != kNoCurve || rules.WrappedChecklistKeys > 0) {
            EXPECT_EQ(rules.First, rules.Last);
        }
        if (rules.CurveRecordFields > 0) {
            EXPECT_NE(rules.CurveSubFunction, kNoCurve) << rules.First;
        }
    }
}

// Every function the program can name has its rules.
TEST(FunctionCodeTable, EveryNamedFunctionHasARow) {
    for (int code = 0; code <= 400; ++code) {
        if (IsKnownFunctionName(code)) {
            EXPECT_NE(FunctionCodeRulesOf(code), nullptr) << code;
        }
    }
}

// The records that carry their own date are exactly those whose display lines begin with a date line;
// for every other function the project file keeps the date line of the download.
TEST(FunctionCodeTable, DateInRecordIsWhereTheDisplayLinesShowADate) {
    const testing::MarkedLanguage language;
    TResultsData data;
    for (int code = 0; code <= 400; ++code) {
        if (!IsKnownFunctionName(code))
            continue;
        const std::string record = RecordWithFields(code, 1, 40);
        const DecodeResult decoded = DecodeRecord(record, 1, "", data);
        ASSERT_TRUE(decoded.IsRecord) << record;
        std::vector<std::string> lines;
        BuildDisplayLines(decoded.Code, data, DisplayContext{}, lines);
        const bool dated = !lines.empty() && lines.front().starts_with("X#PD");
        EXPECT_EQ(FunctionCodeRulesOf(code)->DateInRecord, dated) << code;
    }
}

// A curve behind its record begins after the record's last field: a record of that many fields is whole,
// one more field is beyond the function's layout.
TEST(FunctionCodeTable, CurveFollowsTheLastFieldOfTheRecord) {
    int curves = 0;
    TResultsData data;
    for (const FunctionCodeRules& rules : FunctionCodeTable()) {
        if (rules.CurveRecordFields == 0)
            continue;
        ++curves;
        const std::string whole =
            RecordWithFields(rules.First, rules.CurveSubFunction, rules.CurveRecordFields);
        EXPECT_FALSE(DecodeRecord(whole, 1, "", data).UnknownFunction) << whole;
        const std::string longer = whole + "1;";
        EXPECT_TRUE(DecodeRecord(longer, 1, "", data).UnknownFunction) << longer;
        EXPECT_EQ(CurveBehindRecord(whole), &rules) << whole;
    }
    EXPECT_GT(curves, 0);
}

TEST(FunctionCodeTable, CurveRecordsByCodeAndSubFunction) {
    const struct {
        const char* Record;
        int BehindRecord;  // the code of the row found, 0 for none
        int InRecord;
    } cases[] = {
        {"F;202;2;1;", 202, 0},
        {"F;204;2;", 204, 0},
        {"F;206;2;1;2;", 206, 0},
        {"F;66;5;1;", 0, 66},
        // Other sub-functions, other codes, and texts that are no record beginning.
        {"F;202;1;1;", 0, 0},
        {"F;202;20;1;", 0, 0},
        {"F;207;2;1;", 0, 0},
        {"F;66;4;1;", 0, 0},
        {"F;2020;2;", 0, 0},
        {"F;202;2", 0, 0},
        {"F;202;;", 0, 0},
        {"X;202;2;", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        const FunctionCodeRules* behind = CurveBehindRecord(c.Record);
        const FunctionCodeRules* inside = CurveInRecord(c.Record);
        EXPECT_EQ(behind != nullptr ? behind->First : 0, c.BehindRecord) << c.Record;
        EXPECT_EQ(inside != nullptr ? inside->First : 0, c.InRecord) << c.Record;
    }
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A wrapped checklist's key count is the number of its item keys in each language file: the last key is
// there, the one after it is not.
TEST(FunctionCodeTable, WrappedChecklistsCountTheKeysOfTheLanguageFiles) {
    for (const char* file : {"English.ini", "Deutsch.ini"}) {
        const LanguageTexts texts(
            IniFile::Parse(ReadBytes(std::filesystem::path(VELTRO_SOURCE_DIR) / "data" / file)),
            std::make_shared<testing::Latin1CodePage>());
        for (const FunctionCodeRules& rules : FunctionCodeTable()) {
            if (rules.WrappedChecklistKeys == 0)
                continue;
            const std::optional<Checklist> checklist = ChecklistOf(rules.First);
            ASSERT_TRUE(checklist) << rules.First;
            const std::string prefix = checklist->KeyPrefix;
            EXPECT_NE(texts.Text(prefix + std::to_string(rules.WrappedChecklistKeys)), "**")
                << file << " " << rules.First;
            EXPECT_EQ(texts.Text(prefix + std::to_string(rules.WrappedChecklistKeys + 1)), "**")
                << file << " " << rules.First;
        }
    }
}

}  // namespace
}  // namespace veltro
