#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/code_page.h"

namespace veltro {

// Walks the lines of a project file's bytes. A line ends at CR LF, at a lone CR or at a lone LF; a last
// line without a line end still counts. Every other byte, the 0x11, 0x12 and 0x14 that certificate
// values carry included, stays inside its line. Lines are decoded from the file's code page to UTF-8;
// lines of plain ASCII read the same in every code page and are handed out without conversion.
class ProjectLineReader {
  public:
    // converter may be null: the lines are then handed out as they are.
    ProjectLineReader(std::string_view bytes, const CodePageConverter* converter);

    // The next line, decoded; nullopt at the end of the file. The text stays valid until the next call.
    std::optional<std::string_view> Next();
    // Back to the first line.
    void Rewind();
    // 1-based number of the line Next returned last; 0 before the first.
    int LineNumber() const { return lineNumber_; }

  private:
    std::string_view bytes_;
    const CodePageConverter* converter_;
    std::size_t position_ = 0;
    int lineNumber_ = 0;
    std::string decoded_;
};

// The next raw line of bytes at position (moved past its line end), nullopt at the end.
std::optional<std::string_view> NextRawLine(std::string_view bytes, std::size_t& position);

bool IsAscii(std::string_view text);

// A number of an ID, PID, BID, Type, ProtVer or Version line: decimal with an optional sign, blanks
// around it allowed, within 32 bits. nullopt for anything else.
std::optional<int32_t> ParseProjectNumber(std::string_view text);

// Older files keep the date of a test as a value "D;day;month;year;hour;minute;second;". The date display
// line made of it: "X#PD" + "day.month.year  hour:minute:second" (only up to the minute when "!" stands
// for the second). A value that gives no text at all is kept as it is.
std::string ConvertDateValue(std::string_view value);

// Single-line values (names, header texts, display lines, records, curve texts) would be cut in two by a
// line break inside them; each break (CR LF, CR or LF) becomes a blank.
std::string LineBreaksToBlanks(std::string_view text);
// The instrument's multi-line identification texts keep their lines as "_" in the file, as the instrument
// itself sends them; each break (CR LF, CR or LF) becomes "_".
std::string LineBreaksToUnderscores(std::string_view text);
// And back: every "_" becomes a CR, the line separator of those texts.
std::string UnderscoresToLineBreaks(std::string_view text);
// The parts of a text between its line breaks (CR LF, CR or LF); one part for a text without breaks.
std::vector<std::string_view> SplitAtLineBreaks(std::string_view text);

}  // namespace veltro
