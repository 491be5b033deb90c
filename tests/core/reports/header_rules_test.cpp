/*
 * Checks the header rules of the report through tables of cases run in loops. It covers how a
 * comment memo splits into lines and how many lines it counts, and whether comment text still fits
 * while it is typed. It also covers how a typed footer is cut back, which message key names an
 * overlong footer or comment, and the check of footer and comments before printing. Widths come
 * from CharacterWidths, a font with a fixed number of units per UTF-8 character, so each limit
 * reads as a count of characters. Each failing case streams its name or text into the failure
 * message.
 */
#include "core/reports/header_rules.h"

#include <gtest/gtest.h>

#include "core/reports/report_test_support.h"

namespace veltro {
namespace {

using testing::CharacterWidths;

// Lets EXPECT_EQ compare an optional message key with a plain string; an empty optional reads as
// "(none)".
std::string KeyOf(const std::optional<LangKey>& key) {
    return key ? key->Key : "(none)";
}

// n lines of one character each, joined by CR LF, with a break at the end when asked.
std::string LinesOfText(int count, bool breakAtEnd) {
    std::string text;
    for (int n = 0; n < count; ++n) {
        // The CR LF goes between lines, not before the first, so a count of 3 without a final
        // break gives "x\r\nx\r\nx".
        if (n > 0)
            text += "\r\n";
        text += "x";
    }
    // With the break the last line is followed by CR LF too; a count of 0 gives "" without the
    // break and a lone "\r\n" with it.
    return breakAtEnd ? text + "\r\n" : text;
}

// The lines drop an empty last line after a final break while the count keeps it: "one\r\ntwo\r\n"
// gives two lines but a count of 3, and a lone "\r\n" gives one empty line but a count of 2. CR,
// LF and CR LF each end a line, and empty text gives no lines and a count of 0.
TEST(ReportHeaderRules, CommentLinesAndTheLineCountOfTheMemo) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
        int count;
    } cases[] = {
        {"", {}, 0},
        {"one", {"one"}, 1},
        {"one\r\ntwo", {"one", "two"}, 2},
        {"one\r\ntwo\r\n", {"one", "two"}, 3},  // the break at the end counts one more line
        {"one\ntwo\rthree", {"one", "two", "three"}, 3},
        {"\r\n", {""}, 2},
        {"one\r\n\r\nthree", {"one", "", "three"}, 3},
        {"one\r\n\r\n", {"one", ""}, 3},
        {"one\n\rtwo", {"one", "", "two"}, 3},  // LF then CR are two breaks
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommentLines(c.text), c.lines) << c.text;
        EXPECT_EQ(CommentLineCount(c.text), c.count) << c.text;
    }
}

// The fourteen lines are counted as CommentLineCount counts them. So 14 lines plus a final break
// count 15 and fail, while 13 lines with a break count 14 and fit. Each line may be 85 % of the
// summary band wide, halves going to the even neighbour: 8.5 gives 8 and 25.5 gives 26.
TEST(ReportHeaderRules, CommentTypingKeepsFourteenLinesEachWithinItsShareOfTheBand) {
    const std::string narrow8(8, 'n');
    // In CharacterWidths every character is one unit, so only the counts 8 and 9 decide, not the
    // letters.
    const std::string wide9(9, 'w');
    const struct {
        const char* name;
        std::string text;
        int summaryBand;
        bool fits;
    } cases[] = {
        {"no text", "", 10, true},
        {"13 lines and a break", LinesOfText(13, true), 10, true},
        {"14 lines", LinesOfText(14, false), 10, true},
        {"14 lines and a break", LinesOfText(14, true), 10, false},
        {"15 lines", LinesOfText(15, false), 10, false},
        // 85 % of 10 is 8.5, rounded to 8.
        {"line of 8 on a band of 10", narrow8, 10, true},
        {"line of 9 on a band of 10", wide9, 10, false},
        {"second line too wide", narrow8 + "\r\n" + wide9 + "\r\n" + narrow8, 10, false},
        // 85 % of 30 is 25.5, rounded to 26.
        {"line of 26 on a band of 30", std::string(26, 'n'), 30, true},
        {"line of 27 on a band of 30", std::string(27, 'w'), 30, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommentTextFitsWhileTyping(c.text, CharacterWidths(), c.summaryBand), c.fits) << c.name;
}

// The footer may be 80 % of its band wide, rounded; text past that is cut from the end however far
// over it is, so a paste of 16 characters keeps 8. A band of 1 gives 0.8, rounded to 1, and keeps
// "a"; a band of 0 keeps nothing.
TEST(ReportHeaderRules, FooterTypingShortensFromTheEndUntilItFits) {
    // Each byte one unit wide, so a character of two bytes can leave a half behind when cut bytewise.
    const MeasureText bytes = [](std::string_view text) { return static_cast<int>(text.size()); };
    const struct {
        const char* name;
        std::string footer;
        MeasureText font;
        int footerBand;
        std::string kept;
    } cases[] = {
        // 80 % of 10 is 8.
        {"exactly the limit", "abcdefgh", CharacterWidths(), 10, "abcdefgh"},
        {"one over", "abcdefghi", CharacterWidths(), 10, "abcdefgh"},
        {"pasted far over", "abcdefghijklmnop", CharacterWidths(), 10, "abcdefgh"},
        // 80 % of 13 is 10.4, rounded to 10.
        {"exactly the limit, odd band", "0123456789", CharacterWidths(), 13, "0123456789"},
        {"one over, odd band", "0123456789A", CharacterWidths(), 13, "0123456789"},
        // 80 % of 18 is 14.4: "Prüfstelle Süd" is 16 bytes; the "ü" goes as a whole.
        {"two-byte character", "Prüfstelle Süd", bytes, 18, "Prüfstelle S"},
        {"empty", "", CharacterWidths(), 10, ""},
        // 80 % of 7 is 5.6, rounded to 6.
        {"odd band rounding up", "abcdefg", CharacterWidths(), 7, "abcdef"},
        {"band of 1", "abc", CharacterWidths(), 1, "a"},
        {"band of 0", "abc", CharacterWidths(), 0, ""},
    };
    for (const auto& c : cases) {
        // With the byte measure the limit 14.4 rounds to 14. "Prüfstelle Sü" is 15 bytes, and
        // cutting one byte would leave 14 bytes ending in half a "ü". The whole "ü" goes instead,
        // and 13 bytes, "Prüfstelle S", stay.
        const FooterTyping typed = FitFooterWhileTyping(c.footer, c.font, c.footerBand);
        EXPECT_EQ(typed.Footer, c.kept) << c.name;
        // Shortened must be set exactly when text was cut, so a footer at its limit and an empty
        // footer report no shortening.
        EXPECT_EQ(typed.Shortened, c.kept != c.footer) << c.name;
    }
}

// Each of the four combinations gets its own answer: no key when both fit, one key for each that
// is too long alone, and a third key when both are too long.
TEST(ReportHeaderRules, TooLongMessageNamesWhatDoesNotFit) {
    const struct {
        bool footer, comment;
        const char* key;
    } cases[] = {
        {false, false, "(none)"},
        {true, false, "msgFooterLong_35"},
        {false, true, "msgComentLong_35"},
        {true, true, "msgFotComLong_35"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyOf(HeaderTooLongMessage(c.footer, c.comment)), c.key) << c.footer << c.comment;
}

TEST(ReportHeaderRules, PrintCheckOfFooterAndComments) {
    // The footer font is one unit per character, the comment font two, so a mix-up of fonts shows.
    // Footer band 20: the footer may be 18 wide. Summary band 35: 31.5 rounds to 32, a line of 16 fits.
    const std::string footer18(18, 'f');
    // At print the share of each band is 90 %, wider than the 80 % and 85 % allowed while typing.
    // That is why a footer of 18 fits a band of 20, and a line of 16 two-unit characters fits a
    // band of 35.
    const std::string footer19(19, 'f');
    const std::string line16(16, 'c');
    const std::string line17(17, 'c');
    // In this table the footer is printed only when it fits and is emptied when too long. The
    // comment caption is set when there is a comment line and the first one fits, even if a later
    // line is too long. The summary band is printed whenever there is a footer or a comment,
    // including a footer too long to print.
    const struct {
        const char* name;
        std::string footer;
        std::vector<std::string> comments;
        std::string printedFooter;
        bool footerTooLong, commentTooLong, captionSet, summaryPrinted;
        const char* message;
    } cases[] = {
        {"everything fits", footer18, {line16, "short"}, footer18, false, false, true, true, "(none)"},
        {"no footer, no comments", "", {}, "", false, false, false, false, "(none)"},
        {"footer too long, no comments", footer19, {}, "", true, false, false, true, "msgFooterLong_35"},
        {"first comment too long",
         footer18,
         {line17, "short"},
         footer18,
         false,
         true,
         false,
         true,
         "msgComentLong_35"},
        {"second comment too long",
         footer18,
         {"short", line17},
         footer18,
         false,
         true,
         true,
         true,
         "msgComentLong_35"},
        {"both too long", footer19, {line16, line17}, "", true, true, true, true, "msgFotComLong_35"},
        {"one empty comment line", "", {""}, "", false, false, true, true, "(none)"},
    };
    for (const auto& c : cases) {
        const HeaderPrintCheck check =
            CheckHeaderForPrint(c.footer, c.comments, CharacterWidths(1), 20, CharacterWidths(2), 35);
        EXPECT_EQ(check.Footer, c.printedFooter) << c.name;
        EXPECT_EQ(check.FooterTooLong, c.footerTooLong) << c.name;
        EXPECT_EQ(check.CommentTooLong, c.commentTooLong) << c.name;
        EXPECT_EQ(check.CommentCaptionSet, c.captionSet) << c.name;
        EXPECT_EQ(check.SummaryBandPrinted, c.summaryPrinted) << c.name;
        EXPECT_EQ(KeyOf(check.Message), c.message) << c.name;
    }
}

}  // namespace
}  // namespace veltro
