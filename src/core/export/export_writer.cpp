#include "core/export/export_writer.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "core/base/language.h"
#include "core/export/export_columns.h"
#include "core/export/export_encoding.h"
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
        built.GroupStarts.push_back(built.Columns.size());
        built.FlagCount = flagged.size();
        return built;
    }();
    return table;
}

std::string JoinCurve(const TGraphData_Solar& curve, ListColumn list) {
    std::string cell;
    for (const TGraph_Piont& point : curve.Points) {
        switch (list) {
            case ListColumn::CurveUMeasured:
                cell += point.UMeasured.Value;
                break;
            case ListColumn::CurveIMeasured:
                cell += point.IMeasured.Value;
                break;
            case ListColumn::CurvePMeasured:
                cell += NormalisedValue(point.PMeasured.Value, point.PMeasured.Unit);
                break;
            case ListColumn::CurveUStc:
                cell += point.UStc.Value;
                break;
            case ListColumn::CurveIStc:
                cell += point.IStc.Value;
                break;
            default:
                cell += NormalisedValue(point.PStc.Value, point.PStc.Unit);
                break;
        }
        cell += '?';
    }
    return cell;
}

std::string JoinSamples(const std::vector<TResultValue>& samples) {
    std::string cell;
    for (const TResultValue& sample : samples)
        cell += sample.Value + "?";
    return cell;
}

// The cell of a list column; `index` is the harmonic of a harmonic column.
std::string ListCell(const ExportRecord& record, ListColumn list, std::size_t index) {
    const TFunct_POWER& power = record.Data.Power;
    const auto harmonic = [&](const std::vector<TResultValue>& values) {
        return IsHarmonics(record) && index < values.size() ? values[index].Value : std::string();
    };
    switch (list) {
        case ListColumn::None:
            return {};
        case ListColumn::VoltageHarmonics:
            return harmonic(power.VoltageHarmonics);
        case ListColumn::CurrentHarmonics:
            return harmonic(power.CurrentHarmonics);
        case ListColumn::VoltageWave:
            return JoinSamples(power.VoltageSamples);
        case ListColumn::CurrentWave:
            return JoinSamples(power.CurrentSamples);
        default:
            return JoinCurve(record.Item.SolarGraph, list);
    }
}

NotSetTest NotSetTestOf(const ExportGroup& group, const ExportColumn& column) {
    switch (column.NotSet) {
        case ColumnNotSet::OfGroup:
            return group.NotSet;
        case ColumnNotSet::Equals:
            return NotSetTest::Equals;
        case ColumnNotSet::StartsWith:
            return NotSetTest::StartsWith;
    }
    return group.NotSet;
}

// What a record writes in a column; empty where the column does not apply to the record.
// Whether the group takes values from the record's family record.
bool FillsGroup(const ExportRecord& record, const ExportGroup& group) {
    return &group.Family(record.Data) == record.Family;
}

bool Applies(const ExportRecord& record, const ExportGroup& group, const ExportColumn& column) {
    return (group.Variant == nullptr || group.Variant(record)) &&
           (column.When == nullptr || column.When(record));
}

std::string CellText(const ExportRecord& record, const ExportGroup& group, const ExportColumn& column,
                     std::size_t index) {
    if (!FillsGroup(record, group))
        return {};
    if (column.List != ListColumn::None)
        return Applies(record, group, column) ? ListCell(record, column.List, index) : std::string();
    // Most columns hold nothing for a record; the value is looked at before the record's variant.
    const QuantityText quantity = column.Quantity(record.Data);
    const std::string_view value = quantity.Value;
    const uint16_t rules = column.Rules;
    if (value.empty() || !Applies(record, group, column) || IsNotSet(value, NotSetTestOf(group, column)) ||
        ((rules & cell::kDashLimit) != 0 && value == "-") ||
        ((rules & cell::kFuseType) != 0 && value == "*F"))
        return {};
    const bool behindRcd =
        (rules & (cell::kNormalisedBehindRcd | cell::kMillisecondsBehindRcd)) != 0 && IsLoopBehindRcd(record);
    if ((rules & cell::kRcdType) != 0)
        return RcdTypeCell(value);
    if ((rules & cell::kCutLast) != 0)
        return WithoutLastCharacter(value);
    if ((rules & cell::kNormalised) != 0 || ((rules & cell::kNormalisedBehindRcd) != 0 && behindRcd))
        return NormalisedValue(value, quantity.Unit);
    if ((rules & cell::kMilliseconds) != 0 || ((rules & cell::kMillisecondsBehindRcd) != 0 && behindRcd))
        return MillisecondsValue(value, quantity.Unit);
    return std::string(value);
}

bool IsHarmonicColumn(const ExportColumn& column) {
    return column.List == ListColumn::VoltageHarmonics || column.List == ListColumn::CurrentHarmonics;
}

std::string Heading(const ExportGroup& group, const ExportColumn& column, std::size_t index) {
    std::string heading =
        group.FunctionKey.empty() ? std::string(group.Function) : LangText(group.FunctionKey);
    std::string units;
    for (std::string_view rest = column.Units; !rest.empty();) {
        const std::size_t blank = rest.find(' ');
        units += LangText(rest.substr(0, blank));
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    }
    const std::string bracket = units.empty() ? std::string() : " [" + units + "]";
    switch (column.Form) {
        case HeadingForm::Label:
            heading += std::string(column.Insert) + std::string(column.Label);
            if (IsHarmonicColumn(column))
                heading += std::to_string(index);
            return heading + bracket;
        case HeadingForm::Key:
            return heading + std::string(column.Insert) + "  " + LangText(column.Label) + bracket;
        case HeadingForm::KeyTight:
            return heading + "  " + LangText(column.Label) + "[" + units + "]";
        case HeadingForm::KeyCut:
            return heading + "  " + WithoutLastCharacter(LangText(column.Label));
    }
    return heading;
}

// The numbered measurement items in tree order.
std::vector<const TItemsData*> ItemsInTreeOrder(const ResultsTable& table) {
    if (table.Items().empty())
        return {};
    const std::unordered_set<const TItemsData*> numbered(table.Items().begin(), table.Items().end());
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
            if (!decoded.IsRecord)
                continue;
            const FamilySettings* family = DecodedSettings(scratch, decoded.Code);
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
                if (flags[column.Flag] == 0 && !CellText(record, groups[g], *column.Column, 0).empty())
                    flags[column.Flag] = 1;
            }
        }
        if (IsHarmonics(record)) {
            harmonics = std::max({harmonics, record.Data.Power.VoltageHarmonics.size(),
                                  record.Data.Power.CurrentHarmonics.size()});
        }
    });
    std::vector<PlannedColumn> planned;
    for (const TableColumn& column : table.Columns) {
        const ExportGroup& group = groups[column.Group];
        const bool harmonic = IsHarmonicColumn(*column.Column);
        const bool occurs = harmonic ? harmonics > 0 : flags[column.Flag] != 0;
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
    const std::vector<PlannedColumn> columns = PlanColumns(items, source.EditionKey, *scratch);
    const char d = format.Delimiter;

    const InstrumentIdentity& identity = source.Identity;
    std::string text;
    AppendSafeCell(text, identity.InstrName + "?" + identity.Model + "?" + identity.SerialNumber, d,
                   CellKind::Value);
    text += d;
    text += "Date/Time";
    text += d;
    for (const PlannedColumn& column : columns) {
        AppendSafeCell(text, Heading(*column.Group, *column.Column, column.Index), d, CellKind::Value);
        text += d;
    }
    text += format.LineEnd;

    const TItemsData* rowItem = nullptr;
    std::string itemCells;  // the path and date cells of the item the rows belong to
    std::string row;
    ForEachRecord(items, source.EditionKey, *scratch,
                  [&](const TItemsData& item, const ExportRecord& record) {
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
                      std::ranges::replace(row, '.', ',');
                      text += row;
                      text += format.LineEnd;
                  });
    return text;
}

std::string ExportFileBytes(const ExportSource& source, const ExportFormat& format,
                            const CodePageConverter& converter) {
    return EncodeExportText(ExportResultsText(source, format), converter);
}

}  // namespace veltro
