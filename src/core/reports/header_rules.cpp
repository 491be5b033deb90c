/*
 * Applies the line and width limits to the header texts of a report, both while the comment memo
 * or the footer edit is typed and when footer and comments are checked for the printed page. Each
 * width check measures a text with the caller's MeasureText and compares it with a percent share
 * of a band width from BandWidthLimit. A text exactly as wide as the limit fits.
 */
#include "core/reports/header_rules.h"

#include "core/base/text_lines.h"

namespace veltro {
namespace {

bool EndsInLineBreak(std::string_view text) {
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

bool FitsLimit(std::string_view text, const MeasureText& font, int limit) {
    return font(text) <= limit;
}

// The length of `text` without its last character: a UTF-8 lead byte and its continuation bytes go
// together, so a shortened footer never ends in part of a character.
std::size_t WithoutLastCharacter(std::string_view text) {
    // Steps back over continuation bytes (10xxxxxx) to the byte that starts the last character.
    // For "aé" (61 C3 A9), end goes to 2, then stops at 1 on the lead byte C3, so the result is 1.
    std::size_t end = text.size();
    while (end > 0) {
        --end;
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80)
            break;
    }
    return end;
}

}  // namespace

std::vector<std::string> CommentLines(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    return {lines.begin(), lines.end()};
}

int CommentLineCount(std::string_view text) {
    const int lines = static_cast<int>(CommentLines(text).size());
    // SplitLines starts no line for a break at the very end, so "ab\n" has one line but counts as
    // two, since the caret stands on the second.
    return EndsInLineBreak(text) ? lines + 1 : lines;
}

bool CommentTextFitsWhileTyping(std::string_view text, const MeasureText& commentFont, int summaryBandWidth) {
    if (CommentLineCount(text) > kMaxCommentLines)
        return false;
    const int limit = BandWidthLimit(summaryBandWidth, kCommentTypingPercent);
    for (const std::string& line : CommentLines(text)) {
        if (!FitsLimit(line, commentFont, limit))
            return false;
    }
    return true;
}

FooterTyping FitFooterWhileTyping(std::string_view footer, const MeasureText& footerFont,
                                  int footerBandWidth) {
    const int limit = BandWidthLimit(footerBandWidth, kFooterTypingPercent);
    FooterTyping result;
    // Each pass drops one whole character and measures again. An empty footer ends the loop, so it
    // cannot run forever.
    while (!footer.empty() && !FitsLimit(footer, footerFont, limit)) {
        footer = footer.substr(0, WithoutLastCharacter(footer));
        result.Shortened = true;
    }
    result.Footer = std::string(footer);
    return result;
}

std::optional<LangKey> HeaderTooLongMessage(bool footerTooLong, bool commentTooLong) {
    if (footerTooLong && commentTooLong)
        return LangKey("msgFotComLong_35");
    if (commentTooLong)
        return LangKey("msgComentLong_35");
    if (footerTooLong)
        return LangKey("msgFooterLong_35");
    return std::nullopt;
}

HeaderPrintCheck CheckHeaderForPrint(std::string_view footer, const std::vector<std::string>& commentLines,
                                     const MeasureText& footerFont, int footerBandWidth,
                                     const MeasureText& commentFont, int summaryBandWidth) {
    HeaderPrintCheck check;
    if (FitsLimit(footer, footerFont, BandWidthLimit(footerBandWidth, kPrintedPercent)))
        check.Footer = std::string(footer);
    else
        check.FooterTooLong = true;

    const int commentLimit = BandWidthLimit(summaryBandWidth, kPrintedPercent);
    // Only lines before the first one that is too wide are measured. CommentCaptionSet stays false
    // when the very first line does not fit.
    for (const std::string& line : commentLines) {
        if (!FitsLimit(line, commentFont, commentLimit)) {
            check.CommentTooLong = true;
            break;
        }
        check.CommentCaptionSet = true;
    }

    check.Message = HeaderTooLongMessage(check.FooterTooLong, check.CommentTooLong);
    // The band prints when there are comments, and also without any when a message is shown.
    check.SummaryBandPrinted = check.Message.has_value() || !commentLines.empty();
    return check;
}

}  // namespace veltro
