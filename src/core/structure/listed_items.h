#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/structure/download_file_writer.h"

namespace veltro {

// The structure items and measurements as the instruments of the structure-first family list them, and
// their item blocks in a download's temporary project file. The download and the import of a transfer log
// (a record of such a download) convert them alike.

// The five lines of a listed structure item: its ID, its parent's and its previous brother's IDs in
// hexadecimal, its name, and its kind in the first two hexadecimal characters.
enum ListedItemLine { kListedId, kListedParent, kListedBrother, kListedName, kListedKind, kListedItemLines };
using ListedItem = std::array<std::string, kListedItemLines>;

// Items listed without an ID are numbered from here, above every ID an instrument gives.
inline constexpr long long kFirstUnnumberedId = 10000;
// Measurements are numbered from here, apart from the structure items' IDs.
inline constexpr long long kFirstMeasurementId = 5000;

// Writes a listed structure item as its item block, closed by `position`. An item without an ID (or with
// one the project reader could not take back) gets `nextUnnumbered`, which then counts on. An empty link,
// "FFFF" or one the reader could not take is −1; a kind outside the program's kinds is the undefined item.
void WriteListedItem(DownloadFileWriter& file, const ListedItem& item, long long position,
                     long long& nextUnnumbered);

// One listed measurement: its head line names the structure item it belongs to, in hexadecimal from its
// second character; its lines are those the program keeps (result texts and result records).
struct ListedMeasurement {
    std::string Owner;
    std::vector<std::string> Lines;
};

// The head line's text after its first character, the owner's ID.
std::string_view MeasurementOwner(std::string_view head);
// Whether a line of a measurement is kept: result texts ("X", "D") and result records ("F").
bool IsKeptMeasurementLine(std::string_view line);

// Writes a listed measurement as the measurement item `id` under its owner, named `name` (the program's
// "Result_10" without one). Of its result texts those whose class letter is in `resultTextClasses` are
// written; its result records are unpacked for the function codes among `packedCodes`.
void WriteListedMeasurement(DownloadFileWriter& file, const ListedMeasurement& measurement, long long id,
                            const std::optional<std::string>& name, std::string_view resultTextClasses,
                            std::span<const int> packedCodes);

}  // namespace veltro
