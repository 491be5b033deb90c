/*
 * Builds the markup lines of the results table into a vector the caller owns, plus the small text
 * helpers the per-function builders use for labels and ruled tables. Writer methods append in call
 * order, and those taking a value or text skip it when HasValue fails or the text is empty, so
 * builders can call them for every field without checking. The writer keeps only a reference, so
 * the vector must outlive it.
 */
#include "core/results/display/display_writer.h"

#include <cstdio>

#include "core/base/language.h"
#include "core/results/decode/value_text.h"
#include "core/results/display/supply_system.h"
#include "core/results/display/text_wrap.h"

namespace veltro {

std::string LangLabel(std::string_view key) {
    return LangText(key) + ": ";
}

std::string TextCodeMarkup(int textCode) {
    char code[8];
    // The "%03d" format pads to three digits, so text code 7 becomes "#K007".
    std::snprintf(code, sizeof code, "%03d", textCode);
    return std::string("#K") + code;
}

std::string TextCodeLabel(int textCode) {
    return TextCodeMarkup(textCode) + ": ";
}

bool HasValue(const TResultValue& value) {
    return !value.Value.empty() && value.Value != "-";
}

bool IsLimitNotSet(const TResultValue& value) {
    return value.Value == kLimitNotSet;
}

// Any level of 2 or less takes the level-2 prefix, and any level above 2 takes level 3.
std::string ResultPrefix(int level) {
    return level <= 2 ? "X#PR#L2" : "X#PR#L3";
}

void DisplayLineWriter::Add(std::string line) {
    lines_.push_back(std::move(line));
}

void DisplayLineWriter::Heading(std::string_view name, std::string_view qualifiers, Verdict verdict) {
    std::string line = "X#PR#L1";
    line += name;
    line += qualifiers;
    line += StatusMarkup(verdict);
    lines_.push_back(std::move(line));
}

// Only the filter lives here; the line itself is built in ResultAlways, so both forms stay alike.
void DisplayLineWriter::Result(int level, std::string_view label, const TResultValue& value) {
    if (HasValue(value))
        ResultAlways(level, label, value);
}

void DisplayLineWriter::ResultAlways(int level, std::string_view label, const TResultValue& value) {
    std::string line = ResultPrefix(level);
    line += label;
    line += value.Value;
    line += value.Unit;
    lines_.push_back(std::move(line));
}

void DisplayLineWriter::Setting(std::string_view label, std::string_view text) {
    if (text.empty())
        return;
    std::string line = ResultPrefix(3);
    line += label;
    line += text;
    lines_.push_back(std::move(line));
}

void DisplayLineWriter::Limit(std::string_view label, const TResultValue& value) {
    if (!HasValue(value))
        return;
    std::string line = "X#PL#L3";
    line += label;
    line += value.Value;
    line += value.Unit;
    lines_.push_back(std::move(line));
}

void DisplayLineWriter::System(int system) {
    const std::string text = SupplySystemLine(system);
    if (!text.empty())
        lines_.push_back(ResultPrefix(3) + text);
}

std::string CellText(const TResultValue& value) {
    return HasValue(value) ? value.Value + value.Unit : std::string();
}

void AddRuledRow(DisplayLineWriter& out, std::string_view label, std::initializer_list<std::string> cells,
                 std::size_t width) {
    std::string line = ResultPrefix(2);
    line += label;
    for (auto cell = cells.begin(); cell != cells.end(); ++cell)
        line += RuledCell(*cell, cell + 1 == cells.end() ? 0 : width);
    out.Add(std::move(line));
}

std::string RuledCell(std::string_view text, std::size_t width) {
    constexpr std::string_view kBlank = "#S272";
    std::string cell;
    int blanks = 0;
    // At most four leading "#S272" turn into underscores, so "#S272#S27212" gives "__12" and a
    // fifth stays as text.
    while (blanks < 4 && text.starts_with(kBlank)) {
        text.remove_prefix(kBlank.size());
        ++blanks;
    }
    cell.assign(static_cast<std::size_t>(blanks), '_');
    cell += text;
    const bool marked = cell.find("#S370") != std::string::npos || cell.find("#S371") != std::string::npos;
    const std::size_t padded = marked ? width + 4 : width;
    const std::size_t columns = TextColumns(cell);
    // For width 10, a marked cell is padded up to 14 columns; a cell already that wide is left as
    // it is.
    if (columns < padded)
        cell.append(padded - columns, ' ');
    return cell;
}

}  // namespace veltro
