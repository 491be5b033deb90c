/*
 * Builds the whole text export in two passes over the same decoded records. PlanColumns decodes
 * every record of the numbered items to find which columns of the static table hold any value and
 * how many harmonics to lay out. ExportResultsText then writes the identity and heading line and
 * decodes the records again, one row each, with the item's path and date first. Both passes share
 * one scratch record, so an ExportRecord is valid only inside its callback; ExportFileBytes
 * converts the finished text to the code page.
 */
#include "core/export/export_writer.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "core/export/export_cell_text.h"
#include "core/export/export_columns.h"
#include "core/export/export_encoding.h"
#include "core/export/export_headings.h"
#include "core/export/export_text_cells.h"
#include "core/results/decode/quantity_list.h"
#include "core/results/decode/result_decoder.h"

namespace veltro {
namespace {

// One column of the static table with the flag that says whether it occurs. Columns the loop groups and
// the continuity groups list alike share their flag.
struct TableColumn {
    std::size_t Group = 0;
    const ExportColumn* Column = nullptr;
    std::size_t Flag = 0;
};

struct ColumnTable {
    std::vector<TableColumn> Columns;
    // Where each group's columns begin in Columns, and the end of the last group.
    std::vector<std::size_t> GroupStarts;
    std::size_t FlagCount = 0;
};

// Built once: every column of every group in order. A column reached twice through the same
// ExportColumn object, as the paired groups do through shared part spans, gets the flag of its
// first appearance.
const ColumnTable& Table() {
    static const ColumnTable table = [] {
        ColumnTable built;
        std::vector<const ExportColumn*> flagged;  // the column behind each flag
        const std::span<const ExportGroup> groups = ExportGroups();
        for (std::size_t g = 0; g < groups.size(); ++g) {
            built.GroupStarts.push_back(built.Columns.size());
            for (const std::span<const ExportColumn> part : groups[g].Parts) {
                for (const ExportColumn& column : part) {
                    auto found = std::ranges::find(flagged, &column);
                    if (found == flagged.end()) {
                        flagged.push_back(&column);
                        found = flagged.end() - 1;
                    }
                    built.Columns.push_back({g, &column, static_cast<std::size_t>(found - flagged.begin())});
                }
            }
        }
        // The closing entry lets GroupStarts[g + 1] bound the last group too.
        built.GroupStarts.push_back(built.Columns.size());
        built.FlagCount = flagged.size();
        return built;
    }();
    return table;
}

// The numbered measurement items in tree order.
std::vector<const TItemsData*> ItemsInTreeOrder(const ResultsTable& table) {
    if (table.Items().empty())
        return {};
    const std::unordered_set<const TItemsData*> numbered(table.Items().begin(), table.Items().end());
    // The root is found from the first item, so only items in that item's tree are reached.
    // Children are pushed in reverse so the first child is popped first, giving pre-order.
    const TItemsData* root = table.Items().front();
    while (root->Parent() != nullptr)
        root = root->Parent();
    std::vector<const TItemsData*> ordered;
    std::vector<const TItemsData*> pending{root};
    while (!pending.empty()) {
        const TItemsData* node = pending.back();
        pending.pop_back();
        if (numbered.contains(node))
            ordered.push_back(node);
        for (auto child = node->Children().rbegin(); child != node->Children().rend(); ++child)
            pending.push_back(child->get());
    }
    return ordered;
}

std::string PathOf(const TItemsData& item) {
    std::vector<const std::string*> names;
    // The root and the item itself are left out: an item under Root, Building, Floor gets
    // "Building\Floor".
    for (const TItemsData* ancestor = item.Parent(); ancestor != nullptr && !ancestor->IsRoot();
         ancestor = ancestor->Parent())
        names.push_back(&ancestor->Data.Name);
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!path.empty())
            path += '\\';
        path += **name;
    }
    return path;
}

// Only a date line gives the measurement's date and time.
std::string DateOf(const TStructItemData& item) {
    constexpr std::string_view kDateLine = "X#PD";
    // Only the first result-text line is looked at; the cell is the text after the four-character
    // prefix.
    if (item.ResText.empty() || !item.ResText.front().starts_with(kDateLine))
        return {};
    return item.ResText.front().substr(kDateLine.size());
}

// Decodes the records of the numbered items one by one, handing each to `use`.
template <class Use>
void ForEachRecord(const std::vector<const TItemsData*>& items, std::string_view editionKey,
                   TResultsData& scratch, Use use) {
    for (const TItemsData* item : items) {
        for (const std::string& text : item->Data.FPString) {
            const DecodeResult decoded = DecodeRecord(text, item->Data.ProtVer, editionKey, scratch);
            // Texts that do not decode as records are skipped and give no row.
            if (!decoded.IsRecord)
                continue;
            const FamilySettings* family = DecodedSettings(scratch, decoded.Code);
            // A code with no family settings gets sub-function -1 and a null family, so FillsGroup
            // rejects it for every group.
            use(*item, ExportRecord{scratch, family, decoded.Code,
                                    family != nullptr ? family->SubFunction : -1, item->Data});
        }
    }
}

// The columns of the header, in order, with the harmonic index of harmonic columns.
struct PlannedColumn {
    const ExportGroup* Group;
    const ExportColumn* Column;
    std::size_t Index;
};

std::vector<PlannedColumn> PlanColumns(const std::vector<const TItemsData*>& items,
                                       std::string_view editionKey, TResultsData& scratch) {
    const ColumnTable& table = Table();
    const std::span<const ExportGroup> groups = ExportGroups();
    std::vector<char> flags(table.FlagCount, 0);
    std::vector<char> groupSeen(groups.size(), 0);
    std::size_t harmonics = 0;
    ForEachRecord(items, editionKey, scratch, [&](const TItemsData&, const ExportRecord& record) {
        for (std::size_t g = 0; g < groups.size(); ++g) {
            if (!FillsGroup(record, groups[g]) ||
                (groups[g].Variant != nullptr && !groups[g].Variant(record)))
                continue;
            groupSeen[g] = 1;
            for (std::size_t c = table.GroupStarts[g]; c < table.GroupStarts[g + 1]; ++c) {
                const TableColumn& column = table.Columns[c];
                // A flag, once set by any group sharing it, stays set. Cells are tested at
                // harmonic 0 only, since harmonic columns are judged by the harmonics count
                // instead.
                if (flags[column.Flag] == 0 && !CellText(record, groups[g], *column.Column, 0).empty())
                    flags[column.Flag] = 1;
            }
        }
        if (IsHarmonics(record)) {
            // The count is the longest voltage or current list of any harmonics record: records
            // with 3 and 7 harmonics lay out 7 columns per harmonic column.
            harmonics = std::max({harmonics, record.Data.Power.VoltageHarmonics.size(),
                                  record.Data.Power.CurrentHarmonics.size()});
        }
    });
    std::vector<PlannedColumn> planned;
    for (const TableColumn& column : table.Columns) {
        const ExportGroup& group = groups[column.Group];
        const bool harmonic = IsHarmonicColumn(*column.Column);
        const bool occurs = harmonic ? harmonics > 0 : flags[column.Flag] != 0;
        // A column is dropped when its group met no record of its variant, even if a partner group
        // set the shared flag.
        if (!occurs || groupSeen[column.Group] == 0)
            continue;
        const std::size_t count = harmonic ? harmonics : 1;
        for (std::size_t index = 0; index < count; ++index)
            planned.push_back({&group, column.Column, index});
    }
    return planned;
}

}  // namespace

std::string ExportResultsText(const ExportSource& source, const ExportFormat& format) {
    const std::vector<const TItemsData*> items = ItemsInTreeOrder(source.Table);
    if (items.empty())
        return {};
    // The decoded values are large; one record serves every row.
    const auto scratch = std::make_unique<TResultsData>();
    // The planned columns fix the header, and every row writes exactly one cell per planned
    // column.
    const std::vector<PlannedColumn> columns = PlanColumns(items, source.EditionKey, *scratch);
    const char d = format.Delimiter;

    const InstrumentIdentity& identity = source.Identity;
    std::string text;
    // The identity goes into the first heading cell, above the path column, joined by "?";
    // "Date/Time" heads the date column.
    AppendSafeCell(text, identity.InstrName + "?" + identity.Model + "?" + identity.SerialNumber, d,
                   CellKind::Value);
    text += d;
    text += "Date/Time";
    text += d;
    for (const PlannedColumn& column : columns) {
        AppendSafeCell(text, ColumnHeading(*column.Group, *column.Column, column.Index), d, CellKind::Value);
        // Every cell, the last one included, is followed by the delimiter.
        text += d;
    }
    text += format.LineEnd;

    const TItemsData* rowItem = nullptr;
    std::string itemCells;  // the path and date cells of the item the rows belong to
    std::string row;
    ForEachRecord(items, source.EditionKey, *scratch,
                  [&](const TItemsData& item, const ExportRecord& record) {
                      // Consecutive records of one item reuse its path and date cells, which are
                      // built once per item.
                      if (&item != rowItem) {
                          rowItem = &item;
                          itemCells.clear();
                          AppendSafeCell(itemCells, PathOf(item), d, CellKind::PathOrDate);
                          itemCells += d;
                          AppendSafeCell(itemCells, DateOf(item.Data), d, CellKind::PathOrDate);
                          itemCells += d;
                      }
                      row = itemCells;
                      for (const PlannedColumn& column : columns) {
                          AppendSafeCell(row, CellText(record, *column.Group, *column.Column, column.Index),
                                         d, CellKind::Value);
                          row += d;
                      }
                      // Every '.' in the row, the path and date cells included, becomes a decimal
                      // comma.
                      std::ranges::replace(row, '.', ',');
                      text += row;
                      text += format.LineEnd;
                  });
    return text;
}

std::string ExportFileBytes(const ExportSource& source, const ExportFormat& format,
                            const CodePageConverter& converter) {
    // Encoding runs on the whole text, after the delimiter and decimal-comma replacements.
    return EncodeExportText(ExportResultsText(source, format), converter);
}

}  // namespace veltro
