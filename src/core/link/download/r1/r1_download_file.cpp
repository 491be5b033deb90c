// The temporary project file of a record-by-record download, which the project reader then opens as the new
// document.

#include <algorithm>
#include <array>

#include "core/link/download/r1/r1_default_names.h"
#include "core/link/download/r1/r1_download.h"
#include "core/link/download/r1/r1_location_nodes.h"
#include "core/model/function_codes.h"
#include "core/model/item_kinds.h"
#include "core/structure/download_file_writer.h"

namespace veltro {

namespace {

// Lightning protection instruments among those of a fixed structure report this type code.
constexpr std::string_view kLightningProtectionTypeCode = "53";

// At level 4 a panel keeps its default name even when the instrument named it.
constexpr int kPanelInstrumentType = 20;

struct Measurement {
    int Type = kMeasurementType;
    std::vector<std::string> Records;
    std::string Curve;
};

Measurement MeasurementOf(const R1Record& record) {
    Measurement measurement{kMeasurementType, record.FLines, {}};
    if (measurement.Records.empty()) {
        return measurement;
    }
    std::string& first = measurement.Records.front();
    // A recorded curve inside its record stays there.
    if (CurveInRecord(first) != nullptr) {
        measurement.Type = kMeasurementWithCurveType;
        return measurement;
    }
    // A curve behind the record: the record is cut after its own fields and the rest, behind the function
    // code, is the curve text of the item.
    const FunctionCodeRules* curve = CurveBehindRecord(first);
    if (curve == nullptr) {
        return measurement;
    }
    measurement.Type = kMeasurementWithCurveType;
    std::size_t cut = 0;
    for (int field = 0; field < curve->CurveRecordFields && cut != std::string::npos; ++field) {
        cut = first.find(';', field == 0 ? 0 : cut + 1);
    }
    // A record too short for its curve keeps its fields and gives no curve text.
    if (cut != std::string::npos) {
        measurement.Curve = std::to_string(curve->First) + ";" + first.substr(cut + 1);
        first.resize(cut + 1);
    }
    return measurement;
}

class ItemWriter {
  public:
    ItemWriter(DownloadFileWriter& file, const R1DownloadContent& content, int depth)
        : file_(file),
          content_(content),
          depth_(depth),
          fixedStructure_(content.FixedStructure),
          lightningProtection_(content.Instrument.TypeCode == kLightningProtectionTypeCode),
          hungarian_(content.Instrument.EditionKey == "HUNGARIAN") {}

    void Write(const LocationNode& node, int position) {
        file_.BeginItem(node.ID, node.PID, node.BID);
        if (node.IsLocation) {
            WriteLocation(node);
        } else {
            WriteMeasurement(content_.Records[node.Record]);
        }
        file_.EndItem(position);
    }

  private:
    void WriteName(const std::optional<R1ItemName>& name) {
        if (name) {
            file_.Text(ItemLine::Name, name->Name);
            file_.Number(ItemLine::Type, name->Type);
        }
    }

    void WriteLocation(const LocationNode& node) {
        if (fixedStructure_) {
            WriteName(R1FixedPositionName(node, lightningProtection_));
            return;
        }
        const bool panelAtLevel4 = depth_ == 4 && node.Level() == 4 && node.Type == kPanelInstrumentType;
        if (!panelAtLevel4 && !node.Name.empty() && node.Type != -1) {
            file_.Bytes(ItemLine::Name, node.Name);
            file_.Number(ItemLine::Type, node.Type);
            return;
        }
        WriteName(R1DefaultName(node, depth_, hungarian_));
    }

    void WriteMeasurement(const R1Record& record) {
        file_.Text(ItemLine::Name, record.Name);
        if (fixedStructure_) {
            file_.Number(ItemLine::Type, kMeasurementType);
            WriteResultText(record.ResultTextLine);
            for (const std::string& line : record.FLines) {
                file_.Bytes(ItemLine::FPString, line);
            }
            return;
        }
        const Measurement measurement = MeasurementOf(record);
        file_.Number(ItemLine::Type, measurement.Type);
        if (record.ProtVer > 1) {
            file_.Number(ItemLine::ProtVer, record.ProtVer);
        }
        WriteResultText(record.ResultTextLine);
        if (depth_ == 4) {
            WriteResultText(record.AutoTestLine);
        }
        for (const std::string& line : measurement.Records) {
            file_.Bytes(ItemLine::FPString, line);
        }
        if (!measurement.Curve.empty()) {
            file_.Bytes(ItemLine::GraphString, measurement.Curve);
        }
    }

    // A record without the line adds no empty display line.
    void WriteResultText(std::string_view line) {
        if (!line.empty()) {
            file_.Bytes(ItemLine::ResText, line);
        }
    }

    DownloadFileWriter& file_;
    const R1DownloadContent& content_;
    int depth_;
    bool fixedStructure_;
    bool lightningProtection_;
    bool hungarian_;
};

}  // namespace

std::string WriteR1DownloadFile(const R1DownloadContent& content, const CodePageConverter& converter) {
    DownloadFileWriter file(converter, content.Instrument);

    const R1Structure structure =
        BuildR1Structure(content.Records, content.Instrument.StructureDepth, content.Names);
    ItemWriter items(file, content, structure.Depth);
    int position = 0;
    for (const LocationNode& node : structure.Nodes) {
        items.Write(node, ++position);
    }
    return file.Take();
}

}  // namespace veltro
