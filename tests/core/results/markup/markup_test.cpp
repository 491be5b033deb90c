// Parsing display lines into segments and line state, and the symbol table.
#include "core/results/markup/markup.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/base/language.h"
#include "core/results/markup/symbol_table.h"

namespace veltro {
namespace {

using Alignment = TResultText::Alignment;

// Leaves bytes as they are: the test language is written in UTF-8 already.
class PassThroughConverter final : public CodePageConverter {
  public:
    // Reports 65001, the Windows code page number for UTF-8, so the language texts pass unchanged.
    int CodePage() const override { return 65001; }
    std::string ToUtf8(std::string_view bytes) const override { return std::string(bytes); }
    std::string FromUtf8(std::string_view text) const override { return std::string(text); }
};

// Rows are picked for the cases below: #K with three digits inserts textN, text5 refers to itself
// to reach the nesting limit, text40 nests text41, text77 is empty, and text600 is the highest row
// inserted. The im keys supply clipboard text for picture symbols such as imSmer and imStep.
constexpr const char* kTestLanguage =
    "[Language]\n"
    "text0=zero\n"
    "text5=a#K005\n"
    "text20=Failed\n"
    "text30=#CGok\n"
    "text40=in#K041out\n"
    "text41=#FBdeep\n"
    "text50=#S258\n"
    "text51=#L3#PV#ARpath\n"
    "text77=\n"
    "text600=last\n"
    "imSmer=Phase sequence\n"
    "imOhm=Ohm\n"
    "imStep=(ramp)\n";

// ParseDisplayLine reads the active language, so every test here installs kTestLanguage first;
// TearDown installs empty texts so it does not reach tests run without this fixture.
class MarkupTest : public testing::Test {
  protected:
    void SetUp() override {
        SetActiveLanguage(
            std::string(kEnglishSection),
            LanguageTexts(IniFile::Parse(kTestLanguage), std::make_shared<PassThroughConverter>()));
    }
    void TearDown() override { SetActiveLanguage(std::string(kEnglishSection), LanguageTexts()); }
};

// A segment with default attributes.
TResultText Seg(std::string text) {
    TResultText segment;
    segment.Text = std::move(text);
    return segment;
}

TResultText Red(TResultText segment) {
    segment.Colour = kMarkupRed;
    return segment;
}

TResultText RightAligned(TResultText segment) {
    segment.Align = Alignment::Right;
    return segment;
}

TResultText PictureSeg(std::string picture) {
    TResultText segment;
    segment.Picture = std::move(picture);
    return segment;
}

// The form a GreekCharacter symbol takes for the Write target: the letter in kGreekSymbolFont with
// kGreekCharset.
TResultText Greek(std::string letter) {
    TResultText segment = Seg(std::move(letter));
    segment.FontName = kGreekSymbolFont;
    segment.Charset = kGreekCharset;
    return segment;
}

// Keeps only the texts, for cases about where a line is cut rather than how segments look.
std::vector<std::string> Texts(const ParsedLine& line) {
    std::vector<std::string> texts;
    for (const TResultText& segment : line.Segments)
        texts.push_back(segment.Text);
    return texts;
}

// The first character of a line is its class mark and is skipped; a lone # or a dropped tab adds
// nothing, and such lines keep Level 1 and Kind 0.
TEST_F(MarkupTest, EmptyLinesAndTheClassMarkGiveNoSegment) {
    for (const char* line : {"", "X", "K", "X#", "X#\t"}) {
        SCOPED_TRACE(line);
        const ParsedLine parsed = ParseDisplayLine(line, MarkupTarget::Write);
        EXPECT_TRUE(parsed.Segments.empty());
        EXPECT_EQ(parsed.Level, 1);
        EXPECT_EQ(parsed.Kind, 0);
    }
}

struct TextCase {
    const char* Line;
    std::vector<std::string> Segments;
};

TEST_F(MarkupTest, TextIsCutIntoSegmentsAtMarkup) {
    // Worked: in "Xab#Cbcd" the X is skipped, "ab" ends at the markup, #C takes b as its value,
    // and "cd" starts a new segment. "##" gives a literal # that opens the next segment, and a
    // trailing # is dropped.
    const TextCase cases[] = {
        {"X##", {"#"}},
        {"Xa##b", {"a", "#b"}},
        {"Xa#", {"a"}},
        {"Xab#Cbcd", {"ab", "cd"}},
        // An unknown letter is skipped and the character after it is text.
        {"Xa#Zbc", {"a", "bc"}},
        {"Xa#1bc", {"a", "bc"}},
        {"Xa#z#CRb", {"a", "b"}},
        // The value after a known letter is taken even when it is no value.
        {"X#AXab", {"ab"}},
        {"X#CXab", {"ab"}},
        {"X#HGab", {"ab"}},
        {"X#L4ab", {"ab"}},
        {"X#FXab", {"ab"}},
        // A multi-byte character as a markup letter or value is passed over whole.
        {"X#éab", {"ab"}},
        {"X#Aéab", {"ab"}},
        // The class mark may be any character and is always skipped.
        {"Dabc", {"abc"}},
        {"éabc", {"abc"}},
        // Control bytes and 0xFF are dropped; other bytes are kept.
        {"Xa\tb\x01"
         "c\x1F"
         "d",
         {"abcd"}},
        {"Xa\xFF"
         "b\x7F",
         {"ab\x7F"}},
        {"X\r\ncafé 20 °C", {"café 20 °C"}},
        // A segment of dropped bytes only is empty and is not kept.
        {"Xa#Cb\t\x02#Cbb", {"a", "b"}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(Texts(ParseDisplayLine(c.Line, MarkupTarget::Write)), c.Segments);
    }
}

struct AttributeCase {
    const char* Line;
    TResultText Expected;
};

// Builds the expected segment for the text "t" by applying one change to the defaults; the
// captureless lambdas convert to the function pointer.
TResultText With(void (*change)(TResultText&)) {
    TResultText segment = Seg("t");
    change(segment);
    return segment;
}

// #C takes B, G or R, b resets the colour and an unknown letter such as X keeps it. #H takes one
// hexadecimal digit such as 5, 9, A, C or F as the size, while 4 or lowercase a leave the size
// unchanged. #A sets the alignment, L restoring the default, and the #F flags add to each other.
TEST_F(MarkupTest, AttributesApplyToTheTextAfterThem) {
    const AttributeCase cases[] = {
        {"X#CBt", With([](TResultText& s) { s.Colour = 0x0000FF; })},
        {"X#CGt", With([](TResultText& s) { s.Colour = 0x008000; })},
        {"X#CRt", With([](TResultText& s) { s.Colour = 0xFF0000; })},
        {"X#CR#Cbt", Seg("t")},
        {"X#CR#CXt", With([](TResultText& s) { s.Colour = 0xFF0000; })},
        {"X#H5t", With([](TResultText& s) { s.Size = 5; })},
        {"X#H9t", With([](TResultText& s) { s.Size = 9; })},
        {"X#HAt", With([](TResultText& s) { s.Size = 10; })},
        {"X#HCt", With([](TResultText& s) { s.Size = 12; })},
        {"X#HFt", With([](TResultText& s) { s.Size = 15; })},
        {"X#H7#H4t", With([](TResultText& s) { s.Size = 7; })},
        {"X#H7#Hat", With([](TResultText& s) { s.Size = 7; })},
        {"X#ARt", With([](TResultText& s) { s.Align = Alignment::Right; })},
        {"X#ACt", With([](TResultText& s) { s.Align = Alignment::Centre; })},
        {"X#AR#ALt", Seg("t")},
        {"X#FBt", With([](TResultText& s) { s.Bold = true; })},
        {"X#FIt", With([](TResultText& s) { s.Italic = true; })},
        {"X#FUt", With([](TResultText& s) { s.Underline = true; })},
        {"X#FB#FUt", With([](TResultText& s) { s.Bold = s.Underline = true; })},
        {"X#FI#FB#FUt", With([](TResultText& s) { s.Bold = s.Italic = s.Underline = true; })},
    };
    for (const AttributeCase& c : cases) {
        SCOPED_TRACE(c.Line);
        const ParsedLine parsed = ParseDisplayLine(c.Line, MarkupTarget::Write);
        ASSERT_EQ(parsed.Segments.size(), 1u);
        EXPECT_EQ(parsed.Segments[0], c.Expected);
    }
}

// Each markup ends the current segment and its attribute holds for the rest of the line, so
// segment e is bold, red, underlined and right-aligned together.
TEST_F(MarkupTest, StylesAccumulateUntilTheLineEnds) {
    const ParsedLine parsed = ParseDisplayLine("Xa#FBb#CRc#FUd#ARe", MarkupTarget::Write);
    ASSERT_EQ(parsed.Segments.size(), 5u);
    TResultText expected = Seg("a");
    EXPECT_EQ(parsed.Segments[0], expected);
    expected.Bold = true;
    expected.Text = "b";
    EXPECT_EQ(parsed.Segments[1], expected);
    expected.Colour = kMarkupRed;
    expected.Text = "c";
    EXPECT_EQ(parsed.Segments[2], expected);
    expected.Underline = true;
    expected.Text = "d";
    EXPECT_EQ(parsed.Segments[3], expected);
    expected.Align = Alignment::Right;
    expected.Text = "e";
    EXPECT_EQ(parsed.Segments[4], expected);
}

// The first call sets every attribute and the line state; the second still starts from defaults,
// so nothing is carried between calls.
TEST_F(MarkupTest, EveryLineStartsFromTheDefaults) {
    ParseDisplayLine("X#CR#FB#H5#AR#L3#PGa", MarkupTarget::Write);
    const ParsedLine parsed = ParseDisplayLine("Xb", MarkupTarget::Write);
    ASSERT_EQ(parsed.Segments.size(), 1u);
    EXPECT_EQ(parsed.Segments[0], Seg("b"));
    EXPECT_EQ(parsed.Level, 1);
    EXPECT_EQ(parsed.Kind, 0);
}

struct LineStateCase {
    const char* Line;
    int Level;
    char Kind;
};

// #L takes 1, 2 or 3 and ignores 0 and 9, and it applies to the whole line even when written after
// the text. #P takes the listed capital letters and ignores A, X and lowercase r; a later valid
// kind replaces an earlier one, and level and kind are set independently.
TEST_F(MarkupTest, LevelAndKindAreLineWide) {
    const LineStateCase cases[] = {
        {"X#L1a", 1, 0},
        {"X#L2a", 2, 0},
        {"Xa#L3", 3, 0},
        {"X#L3#L0a", 3, 0},
        {"X#L2#L9a", 2, 0},
        {"X#PCa", 1, 'C'},
        {"X#PDa", 1, 'D'},
        {"X#PGa", 1, 'G'},
        {"X#PIa", 1, 'I'},
        {"X#PKa", 1, 'K'},
        {"X#PLa", 1, 'L'},
        {"X#PMa", 1, 'M'},
        {"X#PNa", 1, 'N'},
        {"X#PQa", 1, 'Q'},
        {"X#PRa", 1, 'R'},
        {"X#PSa", 1, 'S'},
        {"X#PUa", 1, 'U'},
        {"X#PVa", 1, 'V'},
        {"X#PWa", 1, 'W'},
        {"X#PYa", 1, 'Y'},
        // A letter that is no line kind leaves the kind as it was.
        {"X#PAa", 1, 0},
        {"X#Pra", 1, 0},
        {"X#PR#PXa", 1, 'R'},
        {"X#PR#PSa", 1, 'S'},
        {"X#PR#L2a", 2, 'R'},
    };
    for (const LineStateCase& c : cases) {
        SCOPED_TRACE(c.Line);
        const ParsedLine parsed = ParseDisplayLine(c.Line, MarkupTarget::Write);
        EXPECT_EQ(parsed.Level, c.Level);
        EXPECT_EQ(parsed.Kind, c.Kind);
        EXPECT_EQ(Texts(parsed), std::vector<std::string>{"a"});
    }
}

// The inserted status text takes the red colour and right alignment set just before #K020, giving
// a second segment after the value.
TEST_F(MarkupTest, StatusAfterAResultValueIsARedRightAlignedSegment) {
    const ParsedLine parsed = ParseDisplayLine("X#PR#L2Rx: 0.42 MΩ#CR#AR#K020", MarkupTarget::Write);
    EXPECT_EQ(parsed.Kind, 'R');
    EXPECT_EQ(parsed.Level, 2);
    ASSERT_EQ(parsed.Segments.size(), 2u);
    EXPECT_EQ(parsed.Segments[0], Seg("Rx: 0.42 MΩ"));
    EXPECT_EQ(parsed.Segments[1], RightAligned(Red(Seg("Failed"))));
}

// #K reads exactly three characters; when they are digits naming a non-empty row from 000 to 600,
// that text is parsed in place. Worked: "Xa#K02" has only two characters left, so nothing is
// inserted. Both targets give the same segments here.
TEST_F(MarkupTest, TextCodesAreParsedInPlace) {
    const TextCase cases[] = {
        {"X#K020", {"Failed"}},
        {"X#K000", {"zero"}},
        {"X#K600", {"last"}},
        // The text code ends its own segment.
        {"Xa#K020b", {"a", "Failed", "b"}},
        // Nested text codes.
        {"X#K040", {"in", "deep", "out"}},
        // A text that names itself is shown four texts deep, then nothing.
        {"X#K005", {"a", "a", "a", "a"}},
        {"Xx#K005y", {"x", "a", "a", "a", "a", "y"}},
        // Rows outside the table, empty rows, and no three digits insert
        // nothing; the three characters are passed over.
        {"Xa#K601b", {"a", "b"}},
        {"Xa#K999b", {"a", "b"}},
        {"Xa#K077b", {"a", "b"}},
        {"Xa#K0x1b", {"a", "b"}},
        {"Xa#K-01b", {"a", "b"}},
        {"Xa#K02", {"a"}},
        {"Xa#K", {"a"}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(Texts(ParseDisplayLine(c.Line, MarkupTarget::Write)), c.Segments);
        EXPECT_EQ(Texts(ParseDisplayLine(c.Line, MarkupTarget::ClipBrd)), c.Segments);
    }
}

// Markup from an inserted text stays in force after it: text30 turns the line green for "b" and
// for text40, and the bold set by text41 inside text40 reaches "out".
TEST_F(MarkupTest, MarkupInsideATextCodeKeepsItsEffectAfterIt) {
    const ParsedLine parsed = ParseDisplayLine("Xa#K030b#K040", MarkupTarget::Write);
    TResultText green = Seg("ok");
    green.Colour = kMarkupGreen;
    TResultText afterwards = green;
    afterwards.Text = "b";
    TResultText in = green;
    in.Text = "in";
    TResultText deep = green;
    deep.Text = "deep";
    deep.Bold = true;
    TResultText out = deep;
    out.Text = "out";
    const std::vector<TResultText> expected = {Seg("a"), green, afterwards, in, deep, out};
    EXPECT_EQ(parsed.Segments, expected);
}

// text51 sets level 3, kind V and right alignment, replacing the L2 and PR written earlier on the
// line.
TEST_F(MarkupTest, ATextCodeSetsTheLineState) {
    const ParsedLine parsed = ParseDisplayLine("X#PR#L2a#K051", MarkupTarget::Write);
    EXPECT_EQ(parsed.Level, 3);
    EXPECT_EQ(parsed.Kind, 'V');
    const std::vector<TResultText> expected = {Seg("a"), RightAligned(Seg("path"))};
    EXPECT_EQ(parsed.Segments, expected);
}

struct SymbolCase {
    const char* Line;
    std::vector<TResultText> Write;
    std::vector<TResultText> ClipBrd;
};

// Symbol 272 is drawn as "_" in Courier New with the default charset for the Write target.
TResultText InCourierNew(TResultText segment) {
    segment.FontName = "Courier New";
    segment.Charset = kDefaultCharset;
    return segment;
}

// For Write, Greek letters use the Greek font, pictures become segments holding only a picture
// name, and text symbols keep the line's font except 272. For ClipBrd every symbol becomes text:
// picture names with an im key in kTestLanguage take that text, and an empty text adds no segment.
// "#S25x8" consumes "25x", so "8" is text again.
TEST_F(MarkupTest, SymbolsAreDrawnOnScreenAndWrittenAsTextToTheClipboard) {
    const SymbolCase cases[] = {
        {"X#S258", {Greek("Ω")}, {Seg("Ohm")}},
        {"X#S274", {Greek("ρ")}, {}},
        {"X#S275", {Greek("φ")}, {}},
        {"X#S276", {Greek("η")}, {}},
        {"X#S270", {Seg("≥")}, {Seg(">=")}},
        {"X#S272", {InCourierNew(Seg("_"))}, {Seg("_")}},
        {"X#S257", {PictureSeg("imSmer")}, {Seg("Phase sequence")}},
        {"X#S320", {PictureSeg("imStep")}, {Seg("(ramp)")}},
        {"X#S300", {PictureSeg("imAC0")}, {Seg("AC 0°")}},
        {"X#S331", {PictureSeg("imAC180")}, {Seg("AC 180°")}},
        {"X#S305", {PictureSeg("imAc12180")}, {Seg("AC x 1/2 180")}},
        {"X#S344", {PictureSeg("imChecked")}, {Seg("  ")}},
        {"X#S341", {PictureSeg("imClamp")}, {Seg(" ")}},
        {"X#S346", {PictureSeg("imEmpty")}, {}},
        {"X#S380", {PictureSeg("imBp_s")}, {Seg("B pos")}},
        // Text around a symbol makes segments of its own, in the line's font.
        {"XR#S258x", {Seg("R"), Greek("Ω"), Seg("x")}, {Seg("R"), Seg("Ohm"), Seg("x")}},
        // Two symbols in a row give two segments.
        {"X#S300#S301", {PictureSeg("imAC0"), PictureSeg("imAC180")}, {Seg("AC 0°"), Seg("AC 180°")}},
        {"X#S258#S258", {Greek("Ω"), Greek("Ω")}, {Seg("Ohm"), Seg("Ohm")}},
        // The attributes in force apply to the symbol.
        {"X#CR#AR#S349", {Red(RightAligned(PictureSeg("imFail")))}, {Red(RightAligned(Seg("  ")))}},
        {"X#CR#S258", {Red(Greek("Ω"))}, {Red(Seg("Ohm"))}},
        // Codes outside the table and no three digits draw nothing.
        {"Xa#S334b", {Seg("a"), Seg("b")}, {Seg("a"), Seg("b")}},
        {"Xa#S999b", {Seg("a"), Seg("b")}, {Seg("a"), Seg("b")}},
        {"Xa#S25x8", {Seg("a"), Seg("8")}, {Seg("a"), Seg("8")}},
        {"Xa#S25", {Seg("a")}, {Seg("a")}},
        // A text code is parsed for screen and printer also when copying.
        {"X#K050", {Greek("Ω")}, {Greek("Ω")}},
    };
    for (const SymbolCase& c : cases) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(ParseDisplayLine(c.Line, MarkupTarget::Write).Segments, c.Write);
        EXPECT_EQ(ParseDisplayLine(c.Line, MarkupTarget::ClipBrd).Segments, c.ClipBrd);
    }
}

// Each "#Cb" ends a segment, giving 25 text segments plus the symbol; only s1 to s20 survive, and
// the symbol is dropped with the rest.
TEST_F(MarkupTest, SegmentsAfterTheTwentiethAreDropped) {
    std::string line = "X#L2s1";
    std::vector<std::string> expected = {"s1"};
    for (int i = 2; i <= 25; ++i) {
        line += "#Cbs" + std::to_string(i);
        if (i <= 20)
            expected.push_back("s" + std::to_string(i));
    }
    // Level goes from 2 to 3 and the kind becomes R, although these codes come after the cap.
    line += "#S258#L3#PR";
    const ParsedLine parsed = ParseDisplayLine(line, MarkupTarget::Write);
    EXPECT_EQ(Texts(parsed), expected);
    // Markup after the twentieth segment still sets the line state.
    EXPECT_EQ(parsed.Level, 3);
    EXPECT_EQ(parsed.Kind, 'R');
}

// Nineteen "t" segments, each ended by #Cb, leave room for one more: the first symbol fills the
// last place, and #S301 and x are dropped.
TEST_F(MarkupTest, ASymbolAsTheTwentyFirstSegmentIsDropped) {
    std::string line = "X";
    for (int i = 1; i <= 19; ++i)
        line += "t#Cb";
    line += "#S300#S301x";
    const ParsedLine parsed = ParseDisplayLine(line, MarkupTarget::Write);
    ASSERT_EQ(parsed.Segments.size(), kMaxSegments);
    EXPECT_EQ(parsed.Segments.back(), PictureSeg("imAC0"));
}

// The codes of the symbol table; every other code draws nothing.
std::set<int> ListedSymbolCodes() {
    // Seven single codes plus inclusive ranges; 300 to 333 also covers the repeats from 330.
    std::set<int> codes = {257, 258, 270, 272, 346, 370, 371};
    const std::pair<int, int> ranges[] = {{274, 279}, {300, 333}, {341, 344}, {348, 352},
                                          {356, 361}, {363, 367}, {375, 380}};
    for (const auto& [first, last] : ranges)
        for (int code = first; code <= last; ++code)
            codes.insert(code);
    return codes;
}

// Scanning from -1 to 1000 covers a negative code and codes on both sides of the table; FindSymbol
// must return the row whose Code matches, or nullptr.
TEST(SymbolTable, HoldsExactlyTheListedCodes) {
    const std::set<int> listed = ListedSymbolCodes();
    for (int code = -1; code <= 1000; ++code) {
        const SymbolInfo* symbol = FindSymbol(code);
        if (listed.contains(code)) {
            ASSERT_NE(symbol, nullptr) << code;
            EXPECT_EQ(symbol->Code, code);
        } else {
            EXPECT_EQ(symbol, nullptr) << code;
        }
    }
}

// 330 to 333 must match 300 to 303 in Write name and clipboard text.
TEST(SymbolTable, RepeatsTheFirstRcdTypesFrom330) {
    for (int code = 300; code <= 303; ++code) {
        SCOPED_TRACE(code);
        const SymbolInfo* first = FindSymbol(code);
        const SymbolInfo* repeat = FindSymbol(code + 30);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(repeat, nullptr);
        EXPECT_STREQ(first->Write, repeat->Write);
        EXPECT_EQ(first->ClipboardText(), repeat->ClipboardText());
    }
}

struct SymbolRow {
    int Code;
    SymbolDrawing Drawing;
    const char* Write;
    const char* Clipboard;
};

// Runs under the fixture, so 257 and 320 report the texts kTestLanguage gives for imSmer and
// imStep.
TEST_F(MarkupTest, SymbolTableRows) {
    using enum SymbolDrawing;
    const SymbolRow rows[] = {
        {257, Picture, "imSmer", "Phase sequence"},
        {258, GreekCharacter, "Ω", "Ohm"},
        {270, Text, "≥", ">="},
        {272, Text, "_", "_"},
        {274, GreekCharacter, "ρ", ""},
        {277, Picture, "imX12", "x 1/2"},
        {279, Picture, "imX5", "x 5"},
        {304, Picture, "imAc120", "AC x 1/2 0°"},
        {311, Picture, "imA1180", "A x 1 180°"},
        {316, Picture, "imGen", "G"},
        {317, Picture, "imSel", "S"},
        {319, Picture, "imA0_v", "A"},
        {320, Picture, "imStep", "(ramp)"},
        {325, Picture, "imB12m", "B x 1/2 neg"},
        {329, Picture, "imB5m", "B x 5 neg"},
        {343, Picture, "imNonSelected", "  "},
        {350, Picture, "imBlanc", "  "},
        {352, Picture, "imMinus", "  "},
        {359, Picture, "imA2180", "A x 2 180°"},
        {361, Picture, "imB2m", "B x 2 neg"},
        {363, Picture, "imNA", "  "},
        {367, Picture, "imC3", "  "},
        {370, Picture, "imC_charact", ""},
        {371, Picture, "imL_charact", ""},
        {377, Picture, "imA0_s", "A 0°"},
        {379, Picture, "imBm_s", "B neg"},
    };
    for (const SymbolRow& row : rows) {
        SCOPED_TRACE(row.Code);
        const SymbolInfo* symbol = FindSymbol(row.Code);
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->Drawing, row.Drawing);
        EXPECT_STREQ(symbol->Write, row.Write);
        EXPECT_EQ(symbol->ClipboardText(), row.Clipboard);
    }
}

// The picture-name list has no duplicates, and a symbol's Write string appears in it exactly when
// the symbol is drawn as a picture, so "Ω" or "≥" must not be listed.
TEST(SymbolTable, PictureNamesAreDistinctAndCoverEveryPictureSymbol) {
    const std::vector<std::string> names = SymbolPictureNames();
    const std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), names.size());
    for (int code : ListedSymbolCodes()) {
        const SymbolInfo* symbol = FindSymbol(code);
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(distinct.contains(symbol->Write), symbol->Drawing == SymbolDrawing::Picture) << code;
    }
}

}  // namespace
}  // namespace veltro
