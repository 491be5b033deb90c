#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/base/code_page.h"
#include "core/link/identity/model_table.h"
#include "core/model/instrument_data.h"
#include "core/results/binary/conversion_messages.h"

namespace veltro {

using BinaryRecord = std::vector<uint8_t>;

// Where the recorded graph of a high-voltage record starts: the first zero byte followed by "G" from the
// record's sixth byte on (the bytes before it are the record's own and may hold anything). nullopt for a
// record without a graph.
std::optional<std::size_t> GraphMarker(std::span<const uint8_t> record);

// A high-voltage record split at its graph marker: the measurement before the marker, and the graph text
// (from four bytes after the marker, up to its first "*#", each LF CR pair as the single byte 20, which
// keeps the points of the graph on one line of the project file). Without a marker the record stays whole
// and has no graph.
struct GraphSplit {
    std::span<const uint8_t> Measurement;
    std::optional<std::string> Graph;
};
GraphSplit SplitGraph(std::span<const uint8_t> record);

// What a download of binary records brought: the instrument's identity and its records as they came (the
// graph blocks of the high-voltage testers appended to their records).
struct BinaryDownloadContent {
    SessionKind Session = SessionKind::RE;  // RE: installation testers, RG: high-voltage testers
    TInstrumentData Instrument;
    std::vector<BinaryRecord> Records;
};

struct BinaryDownloadFile {
    std::string Bytes;
    // Installation-tester records that did not convert; they are written with an empty result record.
    int Corrupted = 0;
};

// The temporary project file of a binary download, lines ended by CR LF: the header sections,
// "$StructureItems%" and an item block per structure position and per record. Installation testers place
// each record at the object, block and fuse numbers of its first six bytes; the high-voltage testers keep
// all records under one object. Each record is converted into a result record and its name; the
// high-voltage conversion reports what it cannot convert through `messages`. The program's texts are
// encoded with `converter`, the graph texts are written as the instrument sent them.
BinaryDownloadFile WriteBinaryDownloadFile(const BinaryDownloadContent& content, ConversionMessages& messages,
                                           const CodePageConverter& converter);

}  // namespace veltro
