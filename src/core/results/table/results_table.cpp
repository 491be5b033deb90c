/*
 * Lays out the results table for a selected structure item. Refresh walks the tree and numbers
 * measurement items into items_, firstRows_ and colours_ in row order, sizing each item by the
 * detail level. Row queries map a row back to its item by binary search and build its display
 * lines from the item's result texts on demand. The copy functions parse those lines and lay each
 * row's column cells out as tab-separated lines. Refresh must run before any row query.
 */
#include "core/results/table/results_table.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/base/language.h"
#include "core/model/item_kinds.h"
#include "core/results/markup/markup.h"
#include "core/results/table/clipboard_text.h"
#include "core/results/table/item_path.h"
#include "core/results/verdicts/verdict_evaluation.h"

namespace veltro {
namespace {

bool Contains(const std::string& line, std::string_view part) {
    return line.find(part) != std::string::npos;
}

bool IsDateLine(const std::string& line) {
    return Contains(line, "#PD");
}
// These bar lines are dropped from measurement rows at any detail but Full.
bool IsBarLine(const std::string& line) {
    return Contains(line, "#PI") || Contains(line, "#PU");
}

// Lines a "Low" row leaves out: dates, bars, wave shapes and curves.
bool IsPictureOrDateLine(const std::string& line) {
    constexpr std::array<std::string_view, 8> kKinds = {"#PD", "#PU", "#PI", "#PW",
                                                        "#PY", "#PQ", "#PM", "#PK"};
    return std::ranges::any_of(kKinds, [&](std::string_view kind) { return Contains(line, kind); });
}

// Each "#L1" line opens one measurement of an item's result texts; MeasurementRowLines counts them
// to find the k-th.
bool IsResultStart(const std::string& line) {
    return Contains(line, "#L1");
}

// The verdict of the item's parent as the heading row shows it: passed, incomplete or failed; nothing
// for a parent without a verdict.
std::string ParentVerdictText(const TItemsData& item) {
    const TItemsData* parent = item.Parent();
    if (parent == nullptr)
        return {};
    switch (parent->Data.ItemVerdict) {
        case kItemPassed:
            return NumberedText(23);
        case kItemIncomplete:
            return NumberedText(22);
        case kItemFailed:
            return NumberedText(20);
        default:
            return {};
    }
}

// A heading row plus one row per result, except at Low, where all results share one row:
// ResultCount 3 gives 4 rows at Full or Medium and 2 at Low; ResultCount 0 gives 1 row at every
// detail.
int RowsOf(const TStructItemData& item, DetailLevel detail) {
    if (detail == DetailLevel::Low)
        return 1 + (item.ResultCount > 0 ? 1 : 0);
    return item.ResultCount + 1;
}

std::vector<std::string> HeadingRowLines(const TItemsData& item, int number, char colour) {
    const TStructItemData& data = item.Data;
    std::vector<std::string> lines = {std::string("X#PC") + colour, "X#PS" + std::to_string(number),
                                      "X#PV" + ResultPath(item) + "#Cb#AR" + ParentVerdictText(item)};
    // Only the first date line goes on the heading row; the measurement and Low rows leave dates
    // out.
    const auto date = std::ranges::find_if(data.ResText, IsDateLine);
    if (date != data.ResText.end())
        lines.push_back(*date);
    return lines;
}

// The k-th measurement (from 1) of an item: from its k-th line with "#L1" to the line before the next.
std::vector<std::string> MeasurementRowLines(const TStructItemData& data, int k, DetailLevel detail) {
    std::vector<std::string> lines = {k % 2 == 1 ? "X#PC1" : "X#PC0"};
    int group = 0;
    for (const std::string& line : data.ResText) {
        // Lines before the first "#L1" stay in group 0 and never show; for k = 2 the row takes the
        // second "#L1" line and those after it, stopping at the third.
        if (IsResultStart(line) && ++group > k)
            break;
        if (group != k || IsDateLine(line) || (detail != DetailLevel::Full && IsBarLine(line)))
            continue;
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> LowRowLines(const TStructItemData& data) {
    std::vector<std::string> lines = {"X#PC1"};
    for (const std::string& line : data.ResText) {
        if (!IsPictureOrDateLine(line))
            lines.push_back(line);
    }
    return lines;
}

// The text after a line's markup.
std::string LineData(const ParsedLine& line) {
    std::string data;
    for (const TResultText& segment : line.Segments)
        data += segment.Text;
    return data;
}

}  // namespace

int RowColourDigit(const std::vector<std::string>& rowLines) {
    for (const std::string& text : rowLines) {
        // Only the first "C" line decides: text not starting with a digit gives -1 without looking
        // at later lines.
        const ParsedLine line = ParseDisplayLine(text, MarkupTarget::Write);
        if (line.Kind != 'C')
            continue;
        const std::string data = LineData(line);
        return !data.empty() && data.front() >= '0' && data.front() <= '9' ? data.front() - '0' : -1;
    }
    return -1;
}

void ResultsTable::Refresh(TItemsData* selected, DetailLevel detail, bool subItems) {
    items_.clear();
    firstRows_.clear();
    colours_.clear();
    // The marks depend on the selection alone.
    orangeGiven_.clear();
    detail_ = detail;
    // Row 0 is the fixed heading, so numbering starts at row 1; a table left without items gets a
    // second, empty row.
    rowCount_ = 1;
    if (selected != nullptr) {
        // A selected measurement item is numbered alone, without a mark; any other node numbers
        // the measurements below it.
        if (IsMeasurementKind(selected->Data.Type))
            NumberItem(*selected, kNoMark);
        else
            NumberChildren(*selected, subItems);
    }
    if (items_.empty())
        rowCount_ = 2;
}

int ResultsTable::FirstRowOf(const TItemsData& item) const {
    const auto found = std::ranges::find(items_, &item);
    return found == items_.end() ? 0 : firstRows_[static_cast<std::size_t>(found - items_.begin())];
}

void ResultsTable::NumberItem(TItemsData& item, char colour) {
    items_.push_back(&item);
    // Items are appended in row order and each takes at least one row, so firstRows_ stays
    // strictly ascending, which ItemIndexOfRow's binary search needs.
    firstRows_.push_back(rowCount_);
    colours_.push_back(colour);
    rowCount_ += RowsOf(item.Data, detail_);
}

void ResultsTable::NumberChildren(TItemsData& group, bool subItems) {
    bool first = true;
    // A group's own measurement items are numbered before its subgroups' items, and only the first
    // may get a mark; the second pass descends depth first, so FirstChildMark sees the marks given
    // by groups numbered earlier.
    for (const auto& child : group.Children()) {
        if (!IsMeasurementKind(child->Data.Type))
            continue;
        NumberItem(*child, first ? FirstChildMark(group) : kNoMark);
        first = false;
    }
    if (!subItems)
        return;
    for (const auto& child : group.Children()) {
        if (!IsMeasurementKind(child->Data.Type))
            NumberChildren(*child, subItems);
    }
}

// Orange marks the first measurement numbered under an object or a part directly below it (kinds 1 to 4).
// Under the parts below those (kinds 5 to 10) the first measurement is orange while a block, lightning rod
// or bonding above it (kinds 2 to 4) has not given its orange mark yet, and yellow once one has.
char ResultsTable::FirstChildMark(const TItemsData& group) {
    // These groups always give orange and record themselves, so a part below them reads their
    // orange mark as given.
    const int32_t type = group.Data.Type;
    if (type >= kObjectType && type <= kMpeType) {
        orangeGiven_.insert(&group);
        return kOrange;
    }
    if (type < kFuseType || type > kEarthingType)
        return kNoMark;
    char mark = kNoMark;
    // Ancestors are checked nearest first: the first block-to-MPE ancestor not yet recorded gives
    // orange and is recorded; any recorded one met before it turns the mark yellow, and a part
    // with none above gets no mark.
    for (const TItemsData* ancestor = group.Parent(); ancestor != nullptr; ancestor = ancestor->Parent()) {
        const int32_t kind = ancestor->Data.Type;
        if (kind < kBlockType || kind > kMpeType)
            continue;
        if (orangeGiven_.insert(ancestor).second)
            return kOrange;
        mark = kYellow;
    }
    return mark;
}

int ResultsTable::ItemIndexOfRow(int row) const {
    // Row 0, rows past the end and the empty row of an itemless table belong to no item.
    if (row < 1 || row >= rowCount_ || items_.empty())
        return -1;
    // upper_bound finds the first item starting after the row, so the one before holds it: with
    // firstRows_ {1, 4, 5} and rowCount_ 7, row 4 gives index 1 and row 6 index 2.
    const auto after = std::ranges::upper_bound(firstRows_, row);
    return static_cast<int>(after - firstRows_.begin()) - 1;
}

TableRowKind ResultsTable::KindOfRow(int row) const {
    if (row == 0)
        return TableRowKind::Heading;
    const int index = ItemIndexOfRow(row);
    if (index < 0)
        return TableRowKind::Empty;
    return row == firstRows_[static_cast<std::size_t>(index)] ? TableRowKind::ItemHeading
                                                              : TableRowKind::Measurement;
}

const TItemsData* ResultsTable::ItemOfRow(int row) const {
    const int index = ItemIndexOfRow(row);
    return index < 0 ? nullptr : items_[static_cast<std::size_t>(index)];
}

std::vector<std::string> ResultsTable::LinesOfRow(int row) const {
    const int index = ItemIndexOfRow(row);
    return index < 0 ? std::vector<std::string>{}
                     : LinesOfItemRow(index, row, items_[static_cast<std::size_t>(index)]->Data);
}

std::vector<std::string> ResultsTable::LinesOfRow(int row, const TStructItemData& data) const {
    const int index = ItemIndexOfRow(row);
    // The heading row still comes from the stored item; only measurement rows read the given data.
    return index < 0 ? std::vector<std::string>{} : LinesOfItemRow(index, row, data);
}

std::vector<std::string> ResultsTable::LinesOfItemRow(int index, int row, const TStructItemData& data) const {
    // k is the row's offset within its item: 0 is the heading, 1 upward its measurements; at Low
    // only k = 1 exists.
    const int k = row - firstRows_[static_cast<std::size_t>(index)];
    if (k == 0)
        return HeadingRowLines(*items_[static_cast<std::size_t>(index)], index + 1,
                               colours_[static_cast<std::size_t>(index)]);
    if (detail_ == DetailLevel::Low)
        return LowRowLines(data);
    return MeasurementRowLines(data, k, detail_);
}

std::vector<std::string> ClipboardCells(const std::vector<std::string>& rowLines, int column,
                                        DetailLevel detail, bool colourTags) {
    std::vector<std::string> cells;
    for (const std::string& text : rowLines) {
        const ParsedLine line = ParseDisplayLine(text, MarkupTarget::ClipBrd);
        // Column 0 takes only the row's first "S" line; columns other than 0 and 1 give no cells.
        if (column == 0 && line.Kind == 'S') {
            cells.push_back(
                ClipboardNumberCell(LineData(line), colourTags ? RowColourDigit(rowLines) : -1, colourTags));
            break;  // the first number ends column 0
        }
        if (column == 1 && IsTextKind(line.Kind) && ShowsAtDetail(line.Level, detail))
            cells.push_back(ClipboardLineText(line));
    }
    return cells;
}

std::string CopyTableRectangle(const ResultsTable& table, int firstRow, int lastRow, int firstColumn,
                               int lastColumn, bool colourTags) {
    std::string text;
    bool firstLine = true;
    for (int row = firstRow; row <= lastRow; ++row) {
        const std::vector<std::string> lines = table.LinesOfRow(row);
        std::vector<std::vector<std::string>> columns;
        std::size_t height = 0;
        // A table row becomes as many lines as its tallest column has cells; a row with no cells,
        // such as the heading row, adds no line.
        for (int column = firstColumn; column <= lastColumn; ++column) {
            columns.push_back(ClipboardCells(lines, column, table.Detail(), colourTags));
            height = std::max(height, columns.back().size());
        }
        for (std::size_t gridRow = 0; gridRow < height; ++gridRow) {
            if (!firstLine)
                text += "\r\n";
            firstLine = false;
            // Shorter columns leave empty cells, keeping tabs aligned: a column 0 of one cell
            // beside a column 1 of three gives "12\tA", "\tB" and "\tC".
            for (std::size_t column = 0; column < columns.size(); ++column) {
                if (column > 0)
                    text += '\t';
                if (gridRow < columns[column].size())
                    text += columns[column][gridRow];
            }
        }
    }
    return text;
}

}  // namespace veltro
