#include "core/structure/listed_items.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/base/hex_text.h"
#include "core/base/language.h"
#include "core/model/item_kinds.h"
#include "core/structure/packed_records.h"

namespace veltro {
namespace {

// The instrument's link to no item.
constexpr std::string_view kNoItem = "FFFF";
// The program's item kinds run from 1 to 42; anything else is an undefined item.
constexpr int kFirstKind = 1;
constexpr int kLastKind = 42;
constexpr int kUndefinedKind = 22;

// A listed ID as the project file can keep it: the lenient hexadecimal reading wraps at 32 bits, and the
// project reader stops at a number beyond the signed 32-bit range.
std::optional<long long> ListedNumber(std::string_view line) {
    const uint32_t number = ParseHexLenient(line);
    if (number > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return number;
}

long long LinkOf(std::string_view line) {
    if (line.empty() || line == kNoItem)
        return -1;
    return ListedNumber(line).value_or(-1);
}

int KindOf(std::string_view line) {
    const auto kind = static_cast<int>(ParseHexLenient(line.substr(0, 2)));
    return kind >= kFirstKind && kind <= kLastKind ? kind : kUndefinedKind;
}

}  // namespace

void WriteListedItem(DownloadFileWriter& file, const ListedItem& item, long long position,
                     long long& nextUnnumbered) {
    const std::optional<long long> id =
        item[kListedId].empty() ? std::nullopt : ListedNumber(item[kListedId]);
    file.BeginItem(id ? *id : nextUnnumbered++, LinkOf(item[kListedParent]), LinkOf(item[kListedBrother]));
    file.Bytes(ItemLine::Name, item[kListedName]);
    file.Number(ItemLine::Type, KindOf(item[kListedKind]));
    file.EndItem(position);
}

std::string_view MeasurementOwner(std::string_view head) {
    return head.substr(std::min<std::size_t>(1, head.size()));
}

bool IsKeptMeasurementLine(std::string_view line) {
    return line.starts_with('X') || line.starts_with('D') || line.starts_with('F');
}

void WriteListedMeasurement(DownloadFileWriter& file, const ListedMeasurement& measurement, long long id,
                            const std::optional<std::string>& name, std::string_view resultTextClasses,
                            std::span<const int> packedCodes) {
    // Measurements carry no brother link: they stand under their item in the order they are listed.
    file.BeginItem(id, ListedNumber(measurement.Owner).value_or(-1), std::nullopt);
    if (name)
        file.Bytes(ItemLine::Name, *name);
    else
        file.Text(ItemLine::Name, LangText("Result_10"));
    file.Number(ItemLine::Type, kMeasurementType);
    for (const std::string& line : measurement.Lines) {
        if (line.starts_with('F')) {
            for (const std::string& record : SplitPackedRecord(line, packedCodes))
                file.Bytes(ItemLine::FPString, record);
        } else if (!line.empty() && resultTextClasses.find(line.front()) != std::string_view::npos) {
            file.Bytes(ItemLine::ResText, line);
        }
    }
    file.EndItem(id);
}

}  // namespace veltro
