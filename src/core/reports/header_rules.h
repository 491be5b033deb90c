#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/language.h"
#include "core/reports/report_widths.h"

namespace veltro {

// The comment memo of the header dialog holds at most this many lines.
inline constexpr int kMaxCommentLines = 14;

// Shares of a band's width that header texts may take: the footer while it is typed (of the footer band),
// a comment line while it is typed (of the summary band), and footer and comments when they are confirmed
// or printed (of their bands; also the widest the comment memo is shown).
inline constexpr int kFooterTypingPercent = 80;
inline constexpr int kCommentTypingPercent = 85;
inline constexpr int kPrintedPercent = 90;

// The lines of a comment text as the memo holds them: lines end at CR LF, LF or CR, and a break at the
// very end starts no line of its own. An empty text has no lines.
std::vector<std::string> CommentLines(std::string_view text);

// The line count the memo is limited by: the lines of the text, and one more when it ends in a line
// break, since the caret then stands on a line of its own.
int CommentLineCount(std::string_view text);

// Whether a comment text may stand after a key press or change in the memo: at most kMaxCommentLines
// lines, each no wider than 85 % of the summary band in the comment font. The dialog puts back the text
// of the last key press (and beeps) when it may not.
bool CommentTextFitsWhileTyping(std::string_view text, const MeasureText& commentFont, int summaryBandWidth);

// The footer after a change in its edit: shortened from its end, one character (never part of one) at a
// time, until it is no wider than 80 % of the footer band in the footer font. A footer exactly as wide as
// the limit stays whole.
struct FooterTyping {
    std::string Footer;
    bool Shortened = false;  // the dialog beeps and puts the caret at the end
};
FooterTyping FitFooterWhileTyping(std::string_view footer, const MeasureText& footerFont,
                                  int footerBandWidth);

// The message that tells which header texts are too long for the report page: "msgFotComLong_35" for
// both, "msgComentLong_35" for a comment line, "msgFooterLong_35" for the footer; none when both fit.
std::optional<LangKey> HeaderTooLongMessage(bool footerTooLong, bool commentTooLong);

// The check of footer and comments against the printed bands, made when the header dialog is confirmed
// and again each time the report is generated.
struct HeaderPrintCheck {
    // The footer the page footer prints: empty when it is too long.
    std::string Footer;
    bool FooterTooLong = false;
    // The first comment line wider than the limit stops the check.
    bool CommentTooLong = false;
    // At least one comment line was checked and fits: the comment caption becomes "Comment_15" (and the
    // comment memo of the report receives the comment text).
    bool CommentCaptionSet = false;
    // Whether the summary band with the comments prints: when there are comment lines, and kept on when
    // something is too long.
    bool SummaryBandPrinted = false;
    // The information message to show, if any.
    std::optional<LangKey> Message;
};
HeaderPrintCheck CheckHeaderForPrint(std::string_view footer, const std::vector<std::string>& commentLines,
                                     const MeasureText& footerFont, int footerBandWidth,
                                     const MeasureText& commentFont, int summaryBandWidth);

}  // namespace veltro
