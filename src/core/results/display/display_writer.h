#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/result_value.h"
#include "core/results/verdicts/verdict.h"

namespace veltro {

// A label made of a language text: the text followed by ": ".
std::string LangLabel(std::string_view key);
// A numbered text in markup: "#K" and the three-digit text code.
std::string TextCodeMarkup(int textCode);
// A label made of a numbered text: its markup followed by ": ".
std::string TextCodeLabel(int textCode);
// Whether a value text shows: not empty and not the not-measured mark "-".
bool HasValue(const TResultValue& value);
// Whether a value is the not-set limit "#S272#S272#S272".
bool IsLimitNotSet(const TResultValue& value);

// Appends display lines in the markup of the results table. Every line starts with "X" and its kind:
// "X#PR" result lines (heading at level 1, values at level 2, settings and limits at level 3), "X#PL"
// limit lines drawn like result lines.
class DisplayLineWriter {
  public:
    explicit DisplayLineWriter(std::vector<std::string>& lines) : lines_(lines) {}

    // A ready line.
    void Add(std::string line);
    // "X#PR#L1", the function's name, its qualifiers (" L1/N", " dU" …) and the verdict markup.
    void Heading(std::string_view name, std::string_view qualifiers, Verdict verdict);
    // "X#PR#L2" or "X#PR#L3", the label, the value text and the unit text; nothing when the value is
    // empty or "-".
    void Result(int level, std::string_view label, const TResultValue& value);
    // The same line also for an empty or "-" value.
    void ResultAlways(int level, std::string_view label, const TResultValue& value);
    // A text setting at level 3 ("X#PR#L3", label, text); nothing for an empty text.
    void Setting(std::string_view label, std::string_view text);
    // A limit line "X#PL#L3", the label, the value and the unit; nothing when the value is empty or "-".
    void Limit(std::string_view label, const TResultValue& value);
    // The supply-system line at level 3; nothing for system 0 or an unknown system.
    void System(int system);

    std::vector<std::string>& Lines() { return lines_; }

  private:
    std::vector<std::string>& lines_;
};

// The "X#PR#L2"/"X#PR#L3" prefix of a level.
std::string ResultPrefix(int level);

// The text of a ruled-table cell: value and unit; empty when the value was not measured.
std::string CellText(const TResultValue& value);
// A level-2 row of a ruled table: the label, then every cell but the last padded to `width`.
void AddRuledRow(DisplayLineWriter& out, std::string_view label, std::initializer_list<std::string> cells,
                 std::size_t width);

// A cell of the ruled tables of codes 66 and 67: a leading run of one to four "#S272" becomes as many
// "_", then the text is padded with blanks to `width` characters, four more when it holds a reactive or
// capacitive mark ("#S370", "#S371"), which draws as one picture.
std::string RuledCell(std::string_view text, std::size_t width);

}  // namespace veltro
