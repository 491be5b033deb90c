// The clipboard cell texts of display lines.
#include "core/results/table/clipboard_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/language.h"

namespace veltro {
namespace {

using Alignment = TResultText::Alignment;

// A plain text segment with no picture; left alignment by default.
TResultText Seg(std::string text, Alignment align = Alignment::Left) {
    TResultText segment;
    segment.Text = std::move(text);
    segment.Align = align;
    return segment;
}

// Level 1 is the default and, as the indentation test shows, adds no blanks.
ParsedLine Line(std::vector<TResultText> segments, int level = 1) {
    ParsedLine line;
    line.Segments = std::move(segments);
    line.Level = level;
    return line;
}

struct JoinCase {
    const char* Before;
    const char* Segment;
    const char* Joined;
};

// The rules are tried in order and only the first that matches applies: a two-character overlap,
// then a one-character one, then a leading "A".
TEST(ClipboardText, LeftAlignedSegmentsJoinDroppingWhatTheyShare) {
    const JoinCase cases[] = {
        // The first two characters repeat the last two: both are dropped.
        {"U: 230", "30 V", "U: 230 V"},
        {"xab", "abc", "xabc"},
        // Two repeated characters are dropped before one is considered.
        {"xaa", "aab", "xaab"},
        // Else the first character repeats the last one: it is dropped.
        {"Rpe: ", " 0.42", "Rpe: 0.42"},
        {"x:", ":y", "x:y"},
        {"x°", "°y", "x°y"},
        {"ab", "b", "ab"},
        // Else a leading "A" after "F", "F " or "A " is dropped.
        {"xF", "AC", "xFC"},
        {"xF ", "AC", "xF C"},
        {"xA ", "A1", "xA 1"},
        {"xA", "AC", "xAC"},  // one repeated character
        {"xB ", "AC", "xB AC"},
        {"xF  ", "AC", "xF  AC"},
        {"xf", "AC", "xfAC"},
        // Nothing shared.
        {"ab", "cd", "abcd"},
        {"a b", "c", "a bc"},
        {"ab", "ca", "abca"},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(std::string(c.Before) + "|" + c.Segment);
        // Each case joins just two segments, so only the rule for that one boundary is tested.
        EXPECT_EQ(ClipboardLineText(Line({Seg(c.Before), Seg(c.Segment)})), c.Joined);
    }
}

// Nothing comes before the first segment, so no joining rule applies: "AC" keeps its "A", and
// blanks are kept.
TEST(ClipboardText, TheFirstSegmentIsTakenWhole) {
    for (const char* text : {"AC", "  ", "a", "F A"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ClipboardLineText(Line({Seg(text)})), text);
    }
}

TEST(ClipboardText, CentredSegmentsJoinLikeLeftAlignedOnes) {
    EXPECT_EQ(ClipboardLineText(Line({Seg("x:"), Seg(":y", Alignment::Centre)})), "x:y");
}

// Six blanks come before a right-aligned segment whatever precedes it, even with nothing before
// it.
TEST(ClipboardText, ARightAlignedSegmentFollowsAfterSixBlanks) {
    struct Case {
        std::vector<TResultText> Segments;
        const char* Text;
    };
    const Case cases[] = {
        {{Seg("Rpe: 0.42 Ohm"), Seg("Failed", Alignment::Right)}, "Rpe: 0.42 Ohm      Failed"},
        // Right-aligned segments are not joined.
        {{Seg("ab"), Seg("bc", Alignment::Right)}, "ab      bc"},
        {{Seg("ab"), Seg("  ", Alignment::Right)}, "ab        "},
        {{Seg("Path", Alignment::Right)}, "      Path"},
        // A left-aligned segment after it joins the text so far.
        {{Seg("a"), Seg("xy", Alignment::Right), Seg("yz")}, "a      xyz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ClipboardLineText(Line(c.Segments)), c.Text);
    }
}

TEST(ClipboardText, PictureSegmentsAddNothing) {
    TResultText picture;
    // Only the picture is set and the text stays empty, so the segment contributes no characters.
    picture.Picture = "imAC0";
    // "ab" and "cd" share nothing, so "abcd" shows the picture did not disturb the join around it.
    EXPECT_EQ(ClipboardLineText(Line({Seg("ab"), picture, Seg("cd")})), "abcd");
    picture.Align = Alignment::Right;
    // Even right-aligned, a picture adds no blanks.
    EXPECT_EQ(ClipboardLineText(Line({Seg("ab"), picture})), "ab");
}

TEST(ClipboardText, LevelsTwoAndThreeAreIndented) {
    const std::vector<TResultText> segments = {Seg("Uln: 230 V"), Seg("OK", Alignment::Right)};
    EXPECT_EQ(ClipboardLineText(Line(segments, 1)), "Uln: 230 V      OK");
    EXPECT_EQ(ClipboardLineText(Line(segments, 2)), "  Uln: 230 V      OK");
    EXPECT_EQ(ClipboardLineText(Line(segments, 3)), "    Uln: 230 V      OK");
    // The indentation comes before the segments, so a line without segments at level 2 is still
    // two blanks.
    EXPECT_EQ(ClipboardLineText(Line({}, 2)), "  ");
}

TEST(ClipboardText, ParsedResultLine) {
    // A one-off language supplies the two texts that the markup refers to.
    SetActiveLanguage(std::string(kEnglishSection),
                      LanguageTexts(IniFile::Parse("[Language]\ntext20=Failed\nimOhm=Ohm\n"), nullptr));
    const ParsedLine parsed = ParseDisplayLine("X#PR#L2Rpe: 0.42 #S258#CR#AR#K020", MarkupTarget::ClipBrd);
    // The expected text shows the level-2 indentation, the joined unit and the right-aligned
    // verdict after six blanks.
    EXPECT_EQ(ClipboardLineText(parsed), "  Rpe: 0.42 Ohm      Failed");
    // Restoring an empty language runs even if the check above fails, since EXPECT does not
    // return.
    SetActiveLanguage(std::string(kEnglishSection), LanguageTexts());
}

struct NumberCellCase {
    int ColourDigit;
    bool WithColours;
    const char* Cell;
};

TEST(ClipboardText, NumberCellCarriesTheRowColourWhenAsked) {
    // Only digits 2 to 4 with colours asked for append a colour; every other digit, and any digit
    // without colours, gives the bare number.
    const NumberCellCase cases[] = {
        {2, true, "17 #EBA056"}, {3, true, "17 #F0D575"}, {4, true, "17 #FFFFC8"},
        {0, true, "17"},         {1, true, "17"},         {5, true, "17"},
        {2, false, "17"},        {3, false, "17"},        {4, false, "17"},
    };
    for (const NumberCellCase& c : cases) {
        SCOPED_TRACE(c.ColourDigit);
        EXPECT_EQ(ClipboardNumberCell("17", c.ColourDigit, c.WithColours), c.Cell);
    }
}

}  // namespace
}  // namespace veltro
