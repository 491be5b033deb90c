// Display lines of the inspection records: visual inspection groups (16), the schedules of inspection
// (22 to 24, 30 to 32, 36 to 39) and the safety-measure entry (43). Each test loads a small language of
// its own, since the item texts carry the format codes that style the lines.
#include <gtest/gtest.h>

#include "display_test_support.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/base/ini_file.h"
#include "core/base/language.h"
#include "core/results/decode/result_decoder.h"
#include "core/results/display/display_lines.h"
#include "core/results/display/inspection_checklists.h"

namespace veltro {
namespace {

using Lines = std::vector<std::string>;

// The language of one test: the given "key=text" lines.
class TestLanguage {
  public:
    explicit TestLanguage(const std::string& entries) {
        SetActiveLanguage(std::string(kEnglishSection),
                          LanguageTexts(IniFile::Parse("[Language]\n" + entries), nullptr));
    }
    ~TestLanguage() { SetActiveLanguage(std::string(kEnglishSection), LanguageTexts()); }
    TestLanguage(const TestLanguage&) = delete;
    TestLanguage& operator=(const TestLanguage&) = delete;
};

// Keys prefix + first to prefix + last, each with its own name as item text after `format`.
std::string NamedItems(const std::string& prefix, int first, int last, const std::string& format) {
    std::string entries;
    for (int n = first; n <= last; ++n)
        entries += prefix + std::to_string(n) + "=" + format + prefix + std::to_string(n) + "\n";
    return entries;
}

// Keys prefix + 1 on, one per text.
std::string Items(const std::string& prefix, std::initializer_list<const char*> texts) {
    std::string entries;
    int n = 0;
    for (const char* text : texts)
        entries += prefix + std::to_string(++n) + "=" + text + "\n";
    return entries;
}

struct Case {
    const char* Record;
    Lines Expected;
    int WrapColumns = 0;
};

void Check(const Case& c) {
    EXPECT_EQ(testing::DisplayLinesOf(c.Record, {"", c.WrapColumns}), c.Expected)
        << c.Record << " at " << c.WrapColumns << " columns";
}

TEST(InspectionDisplay, VisualInspectionGroups) {
    const TestLanguage language(NamedItems("Visual_G", 1, 10, "") + NamedItems("Visual_E", 1, 17, "") +
                                NamedItems("Visual_EE", 1, 15, ""));
    const Case cases[] = {
        // Every answer symbol; an answer the group does not know, and a missing one, show none.
        {"F;16;0;0;0123;",
         {"X#PR#L1#K316: #K555#Cb#AR#K023", "X#PR#L2 #S343 Visual_G1", "X#PR#L2 #S344 Visual_G2",
          "X#PR#L2 #S342 Visual_G3", "X#PR#L2 Visual_G4", "X#PR#L2 Visual_G5"}},
        // The second group of a kind asks the second half of its keys.
        {"F;16;6;1;11111;",
         {"X#PR#L1#K316: #K555#CR#AR#K020", "X#PR#L2 #S344 Visual_G6", "X#PR#L2 #S344 Visual_G7",
          "X#PR#L2 #S344 Visual_G8", "X#PR#L2 #S344 Visual_G9", "X#PR#L2 #S344 Visual_G10"}},
        {"F;16;10;0;2222222;",
         {"X#PR#L1#K316: #K551#Cb#AR#K023", "X#PR#L2 #S342 Visual_EE8", "X#PR#L2 #S342 Visual_EE9",
          "X#PR#L2 #S342 Visual_EE10", "X#PR#L2 #S342 Visual_EE11", "X#PR#L2 #S342 Visual_EE12",
          "X#PR#L2 #S342 Visual_EE13", "X#PR#L2 #S342 Visual_EE14", "X#PR#L2 Visual_EE15"}},
        {"F;16;5;5;00000000;",
         {"X#PR#L1#K316: #K550#Cb#AR#K000", "X#PR#L2 #S343 Visual_E1", "X#PR#L2 #S343 Visual_E2",
          "X#PR#L2 #S343 Visual_E3", "X#PR#L2 #S343 Visual_E4", "X#PR#L2 #S343 Visual_E5",
          "X#PR#L2 #S343 Visual_E6", "X#PR#L2 #S343 Visual_E7", "X#PR#L2 #S343 Visual_E8"}},
    };
    for (const Case& c : cases)
        Check(c);
}

// The part number picks the first key; only part 1 carries the heading with the verdict; a part the
// checklist does not list shows nothing.
TEST(InspectionDisplay, ChecklistHeadingsAndParts) {
    const TestLanguage language(
        "Funct_Visual_DCR=DCR schedule\nFunct_Visual_DPR=DPR schedule\nFunct_Visual_ICR=ICR schedule\n"
        "Funct_Visual_IPR=IPR schedule\n" +
        NamedItems("VisualFS_", 1, 65, "(3)") + NamedItems("VisualDS_", 1, 45, "(3)") +
        NamedItems("VisualFI_", 1, 5, "(3)") + NamedItems("Visual_02_", 1, 45, "(3)") +
        NamedItems("Visual_73_", 1, 40, "(3)") + NamedItems("Visual_75_", 1, 40, "(3)") +
        NamedItems("Visual_DCR_", 1, 61, "F4~") + NamedItems("Visual_DPR_", 1, 100, "F4~") +
        NamedItems("Visual_ICR_", 1, 74, "F4~") + NamedItems("Visual_IPR_", 1, 136, "F4~"));
    const Case cases[] = {
        {"F;22;0;0;12;1;", {"X#PR#FB#L1#K522#Cb#AR#K023", "X#PR #S348 VisualFS_1", "X#PR #S349 VisualFS_2"}},
        {"F;22;0;1;12;2;", {"X#PR #S348 VisualFS_9", "X#PR #S349 VisualFS_10"}},
        {"F;22;0;0;1;5;", {"X#PR #S348 VisualFS_59"}},
        {"F;23;0;1;1;1;", {"X#PR#FB#L1#K523#CR#AR#K020", "X#PR #S348 VisualDS_1"}},
        {"F;23;0;0;1;4;", {"X#PR #S348 VisualDS_19"}},
        {"F;24;0;2;1;1;", {"X#PR#FB#L1#K524#CR#AR#K024", "X#PR #S348 VisualFI_1"}},
        {"F;30;0;0;1;1;", {"X#PR#FB#L1#K530#Cb#AR#K023", "X#PR #S348 Visual_02_1"}},
        {"F;30;0;0;1;8;", {"X#PR #S348 Visual_02_41"}},
        {"F;31;0;5;1;1;", {"X#PR#FB#L1#K531#Cb#AR#K000", "X#PR #S348 Visual_73_1"}},
        {"F;31;0;0;1;5;", {"X#PR #S348 Visual_73_26"}},
        {"F;32;0;0;1;1;", {"X#PR#FB#L1#K532#Cb#AR#K023", "X#PR #S348 Visual_75_1"}},
        {"F;32;0;0;1;7;", {"X#PR #S348 Visual_75_30"}},
        {"F;36;0;0;1;1;", {"X#PR#FB#L1DCR schedule#Cb#AR#K023", "X#PR#FB#L1 #S348 Visual_DCR_1"}},
        {"F;36;0;0;1;4;", {"X#PR#FB#L1 #S348 Visual_DCR_20"}},
        {"F;37;0;0;1;1;", {"X#PR#FB#L1DPR schedule#Cb#AR#K023", "X#PR#FB#L1 #S348 Visual_DPR_1"}},
        {"F;37;0;0;1;3;", {"X#PR#FB#L1 #S348 Visual_DPR_64"}},
        {"F;38;0;0;1;1;", {"X#PR#FB#L1ICR schedule#Cb#AR#K023", "X#PR#FB#L1 #S348 Visual_ICR_1"}},
        {"F;38;0;0;1;5;", {"X#PR#FB#L1 #S348 Visual_ICR_59"}},
        {"F;39;0;0;1;1;", {"X#PR#FB#L1IPR schedule#Cb#AR#K023", "X#PR#FB#L1 #S348 Visual_IPR_1"}},
        {"F;39;0;0;1;3;", {"X#PR#FB#L1 #S348 Visual_IPR_93"}},
        // Parts the checklists do not list.
        {"F;22;0;0;11;6;", {}},
        {"F;24;0;0;11;2;", {}},
        {"F;39;0;0;11;4;", {}},
        {"F;30;0;0;11;;", {}},
    };
    for (const Case& c : cases)
        Check(c);
}

// The checklists 36 to 39 know five more answers than the other schedules.
TEST(InspectionDisplay, ChecklistAnswerSymbols) {
    const TestLanguage language(NamedItems("VisualFS_", 1, 14, "(3)") +
                                NamedItems("Visual_ICR_", 1, 14, "F8~") + "Funct_Visual_ICR=ICR\n");
    Check({"F;22;0;0;0123456789ABCD;1;",
           {"X#PR#FB#L1#K522#Cb#AR#K023", "X#PRVisualFS_1", "X#PR #S348 VisualFS_2", "X#PR #S349 VisualFS_3",
            "X#PR #S352 VisualFS_4", "X#PR #S351 VisualFS_5", "X#PR #S350 VisualFS_6", "X#PRVisualFS_7",
            "X#PRVisualFS_8", "X#PRVisualFS_9", "X#PRVisualFS_10", "X#PRVisualFS_11", "X#PRVisualFS_12",
            "X#PRVisualFS_13", "X#PRVisualFS_14"}});
    Check({"F;38;0;0;0123456789ABCD;1;",
           {"X#PR#FB#L1ICR#Cb#AR#K023", "X#PR#H9#L1Visual_ICR_1", "X#PR#H9#L1 #S348 Visual_ICR_2",
            "X#PR#H9#L1 #S349 Visual_ICR_3", "X#PR#H9#L1 #S352 Visual_ICR_4", "X#PR#H9#L1 #S351 Visual_ICR_5",
            "X#PR#H9#L1 #S350 Visual_ICR_6", "X#PR#H9#L1Visual_ICR_7", "X#PR#H9#L1 #S363 Visual_ICR_8",
            "X#PR#H9#L1 #S364 Visual_ICR_9", "X#PR#H9#L1Visual_ICR_10", "X#PR#H9#L1 #S365 Visual_ICR_11",
            "X#PR#H9#L1 #S366 Visual_ICR_12", "X#PR#H9#L1 #S367 Visual_ICR_13", "X#PR#H9#L1Visual_ICR_14"}});
}

// The three families read the format code differently and style the same code differently. A text too
// short to hold a deciding character, or without "~" for 36 to 39, has no style.
TEST(InspectionDisplay, FormatCodesPerFamily) {
    const auto threeCharacters = {"(3)three", "(4)four", "(6)six", "(7)seven", "(8)eight", "(9)nine", "7"};
    const TestLanguage language(Items("VisualFI_", threeCharacters) + Items("Visual_02_", threeCharacters) +
                                Items("Visual_DCR_", {"F3~three", "F4~four", "F6~six", "F7~seven", "F8~eight",
                                                      "F10~ten", "F9~nine", "plain text", "4~four again"}) +
                                "Funct_Visual_DCR=DCR\n");
    const Case cases[] = {
        {"F;24;0;0;0000000;1;",
         {"X#PR#FB#L1#K524#Cb#AR#K023", "X#PRthree", "X#PR#FB#L1four", "X#PR#FB#FU#L1six",
          "X#PR#H9#FB#L1seven", "X#PR#H9#L1eight", "X#PRnine", "X#PR"}},
        {"F;30;0;0;0000000;1;",
         {"X#PR#FB#L1#K530#Cb#AR#K023", "X#PRthree", "X#PR#FB#L1four", "X#PRsix", "X#PR#H9#FB#L1seven",
          "X#PR#H9#L2eight", "X#PRnine", "X#PR"}},
        {"F;36;0;0;000000000;1;",
         {"X#PR#FB#L1DCR#Cb#AR#K023", "X#PR#FB#L1three", "X#PR#FB#L1four", "X#PRsix", "X#PR#H9#FB#L1seven",
          "X#PR#H9#L1eight", "X#PR#FB#FU#L1ten", "X#PRnine", "X#PRplain text", "X#PRfour again"}},
    };
    for (const Case& c : cases)
        Check(c);
}

// A long item text wraps to the table: the answer symbol and the style stand before the first line, the
// further lines go on at level 2 (a line without level markup keeps none) after three blanks. Part 2 of
// codes 22, 30 and 39 starts at keys 9, 8 and 48.
TEST(InspectionDisplay, LongTextsWrapToTheTable) {
    const std::string text = "Main switch is easy to reach";
    const TestLanguage language("Visual_G1=" + text + "\n" + NamedItems("Visual_G", 2, 5, "") +
                                "VisualFS_9=(4)" + text + "\nVisual_02_8=(8)" + text + "\nVisualFI_1=(3)" +
                                text + "\nVisual_IPR_48=F10~" + text + "\n");
    const Case cases[] = {
        {"F;16;0;0;1;",
         {"X#PR#L1#K316: #K555#Cb#AR#K023", "X#PR#L2 #S344 Main switch is easy", "X#PR#L2   to reach",
          "X#PR#L2 Visual_G2", "X#PR#L2 Visual_G3", "X#PR#L2 Visual_G4", "X#PR#L2 Visual_G5"},
         20},
        {"F;16;0;0;1;",
         {"X#PR#L1#K316: #K555#Cb#AR#K023", "X#PR#L2 #S344 Main switch", "X#PR#L2   is easy to",
          "X#PR#L2   reach", "X#PR#L2 Visual_G2", "X#PR#L2 Visual_G3", "X#PR#L2 Visual_G4",
          "X#PR#L2 Visual_G5"},
         12},
        {"F;22;0;0;1;2;", {"X#PR#FB#L1 #S348 Main switch is easy", "X#PR#FB#L2   to reach"}, 20},
        {"F;22;0;0;1;2;",
         {"X#PR#FB#L1 #S348 Main switch", "X#PR#FB#L2   is easy to", "X#PR#FB#L2   reach"},
         12},
        {"F;30;0;0;2;2;",
         {"X#PR#H9#L2 #S349 Main switch", "X#PR#H9#L2   is easy to", "X#PR#H9#L2   reach"},
         12},
        {"F;24;0;0;0;1;",
         {"X#PR#FB#L1#K524#Cb#AR#K023", "X#PRMain switch", "X#PR   is easy to", "X#PR   reach"},
         12},
        {"F;39;0;0;C;2;",
         {"X#PR#FB#FU#L1 #S367 Main switch", "X#PR#FB#FU#L2   is easy to", "X#PR#FB#FU#L2   reach"},
         12},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST(InspectionDisplay, ChecklistWrappedLineCount) {
    // One long text on the last key of the checklists 23 and 36 and one just past it; every other key is
    // missing and reads "**", one line. The format code does not count.
    const std::string text = "Main switch is easy to reach";
    const TestLanguage language("VisualDS_45=(4)" + text + "\nVisualDS_46=(4)" + text +
                                "\nVisual_DCR_61=F10~" + text + "\nVisual_DCR_62=F10~" + text + "\n");
    const struct {
        int Code;
        int Columns;
        std::optional<int> Lines;
    } cases[] = {
        {23, 20, 44 + 2}, {23, 12, 44 + 3}, {36, 20, 60 + 2}, {36, 12, 60 + 3}, {22, 12, 65},
        {37, 12, 100},    {38, 12, 74},     {39, 12, 136},    {24, 12, {}},     {30, 12, {}},
        {31, 12, {}},     {32, 12, {}},     {16, 12, {}},     {43, 12, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChecklistWrappedLineCount(c.Code, c.Columns), c.Lines) << c.Code << " at " << c.Columns;
}

TEST(InspectionDisplay, SafetyMeasure) {
    const TestLanguage language("text316=Visual inspection\nProtect_10=Protective measure\n");
    const Case cases[] = {
        {"F;43;0;0;Automatic disconnection of supply;",
         {"X#PR#L1#K316#Cb#AR#K023", "X#PR#L2Protective measure: Automatic disconnection of supply"}},
        {"F;43;0;1;;", {"X#PR#L1#K316#Cb#AR#K000"}},
    };
    for (const Case& c : cases)
        Check(c);
}

}  // namespace
}  // namespace veltro
