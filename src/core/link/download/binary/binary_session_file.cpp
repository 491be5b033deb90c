// The temporary project file of a download of binary records, which the project reader then opens as the
// new document.

#include "core/link/download/binary/binary_session_file.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/base/language.h"
#include "core/link/download/r1/r1_default_names.h"
#include "core/link/download/r1/r1_download.h"
#include "core/link/download/r1/r1_location_nodes.h"
#include "core/model/item_kinds.h"
#include "core/results/binary/binary_high_voltage.h"
#include "core/results/binary/binary_installation.h"
#include "core/structure/download_file_writer.h"

namespace veltro {

namespace {

// The graph text starts after the marker's zero byte, its "G" and two bytes of its own.
constexpr std::size_t kGraphMarkerSearchStart = 5;
constexpr std::size_t kGraphTextOffset = 4;
constexpr std::string_view kGraphTextEnd = "*#";
constexpr std::string_view kGraphLineEnd = "\n\r";
constexpr char kGraphPointSeparator = 20;

// The high-voltage testers keep no structure: every record belongs to this object.
constexpr PositionNumbers kHighVoltageObject = {1, 0, 0, 0};

// Installation testers whose second level is a block, and those whose second level is a distribution
// board; the others leave it unnamed.
constexpr std::array<std::string_view, 2> kBlockTypeCodes = {"20", "26"};
constexpr std::array<std::string_view, 2> kDistBoardTypeCodes = {"24", "25"};

// The object, block and fuse numbers of an installation-tester record: big-endian 16-bit numbers in its
// first six bytes; a number the record is too short for is 0.
PositionNumbers InstallationPosition(const BinaryRecord& record) {
    PositionNumbers numbers{};
    for (std::size_t level = 0; level < 3; ++level) {
        const std::size_t high = 2 * level;
        if (high + 1 < record.size())
            numbers[level] = record[high] * 256 + record[high + 1];
    }
    return numbers;
}

// The structure builder of the record-by-record download reads positions from location lines; the
// four-number form carries numbers of any size, and its depth digit 3 keeps the three-level rules.
R1Record LocatedRecord(const PositionNumbers& numbers) {
    R1Record record;
    record.LocationLine = "P2;3";
    for (std::size_t level = 0; level < 3; ++level)
        record.LocationLine += ";" + std::to_string(numbers[level]) + ";0";
    return record;
}

struct Measurement {
    std::string Record;
    std::string Name;
    std::optional<std::string> Graph;
};

class ItemWriter {
  public:
    ItemWriter(DownloadFileWriter& file, const BinaryDownloadContent& content)
        : file_(file), content_(content) {}

    void Write(const LocationNode& node, const std::vector<Measurement>& measurements, int position) {
        file_.BeginItem(node.ID, node.PID, node.BID);
        if (node.IsLocation)
            WriteLocation(node);
        else
            WriteMeasurement(measurements[node.Record]);
        file_.EndItem(position);
    }

  private:
    static bool Among(std::span<const std::string_view> codes, std::string_view code) {
        return std::ranges::find(codes, code) != codes.end();
    }

    // Objects and fuses keep the fixed names of the instruments that never name their positions; the
    // second level is named by the kind of instrument and is always a block.
    void WriteLocation(const LocationNode& node) {
        const std::string_view typeCode = content_.Instrument.TypeCode;
        if (node.Level() == 2 && !Among(kBlockTypeCodes, typeCode)) {
            if (Among(kDistBoardTypeCodes, typeCode))
                file_.Text(ItemLine::Name, LangText("labDistBoard_15") + std::to_string(node.Numbers[1]));
            file_.Number(ItemLine::Type, kBlockType);
            return;
        }
        if (const std::optional<R1ItemName> name = R1FixedPositionName(node, false)) {
            file_.Text(ItemLine::Name, name->Name);
            file_.Number(ItemLine::Type, name->Type);
        }
    }

    void WriteMeasurement(const Measurement& measurement) {
        file_.Text(ItemLine::Name, measurement.Name);
        file_.Number(ItemLine::Type, measurement.Graph ? kMeasurementWithCurveType : kMeasurementType);
        file_.Text(ItemLine::FPString, measurement.Record);
        // The high-voltage testers' items always carry their graph line, empty without a graph.
        if (content_.Session == SessionKind::RG)
            file_.Bytes(ItemLine::GraphString, measurement.Graph.value_or(std::string()));
    }

    DownloadFileWriter& file_;
    const BinaryDownloadContent& content_;
};

}  // namespace

std::optional<std::size_t> GraphMarker(std::span<const uint8_t> record) {
    for (std::size_t at = kGraphMarkerSearchStart; at + 1 < record.size(); ++at) {
        if (record[at] == 0 && record[at + 1] == 'G')
            return at;
    }
    return std::nullopt;
}

GraphSplit SplitGraph(std::span<const uint8_t> record) {
    const std::optional<std::size_t> marker = GraphMarker(record);
    if (!marker)
        return {record, std::nullopt};
    const std::size_t start = std::min(*marker + kGraphTextOffset, record.size());
    std::string_view text(reinterpret_cast<const char*>(record.data()) + start, record.size() - start);
    text = text.substr(0, text.find(kGraphTextEnd));
    std::string graph;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at).starts_with(kGraphLineEnd)) {
            graph += kGraphPointSeparator;
            ++at;
        } else {
            graph += text[at];
        }
    }
    return {record.first(*marker), std::move(graph)};
}

BinaryDownloadFile WriteBinaryDownloadFile(const BinaryDownloadContent& content, ConversionMessages& messages,
                                           const CodePageConverter& converter) {
    BinaryDownloadFile file;
    std::vector<Measurement> measurements;
    std::vector<R1Record> located;
    for (const BinaryRecord& record : content.Records) {
        Measurement& measurement = measurements.emplace_back();
        std::optional<ConvertedRecord> converted;
        if (content.Session == SessionKind::RG) {
            GraphSplit split = SplitGraph(record);
            measurement.Graph = std::move(split.Graph);
            converted = ConvertHighVoltageRecord(split.Measurement, messages);
            located.push_back(LocatedRecord(kHighVoltageObject));
        } else {
            converted = ConvertInstallationRecord(record, content.Instrument.TypeCode);
            if (!converted)
                ++file.Corrupted;
            located.push_back(LocatedRecord(InstallationPosition(record)));
        }
        if (converted) {
            measurement.Record = std::move(converted->Record);
            measurement.Name = std::move(converted->Name);
        }
    }

    DownloadFileWriter writer(converter, content.Instrument);
    const R1Structure structure = BuildR1Structure(located, "3", {});
    ItemWriter items(writer, content);
    int position = 0;
    for (const LocationNode& node : structure.Nodes)
        items.Write(node, measurements, ++position);
    file.Bytes = writer.Take();
    return file;
}

}  // namespace veltro
