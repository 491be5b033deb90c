// The temporary project file of a record-by-record download, which the project reader then opens as the new
// document.

#include <algorithm>
#include <array>

#include "core/link/download/r1/r1_default_names.h"
#include "core/link/download/r1/r1_download.h"
#include "core/link/download/r1/r1_location_nodes.h"
#include "core/model/function_codes.h"
#include "core/structure/project_lines.h"

namespace veltro {

namespace {

// Instruments that keep a fixed three-level structure they never name.
constexpr std::array<std::string_view, 9> kFixedStructureModels{"KT610", "KT610H", "KT620", "KT630", "RQ712",
                                                                "RQ715", "NW310",  "NW330", "NW340"};

// Lightning protection instruments among them report this type code.
constexpr std::string_view kLightningProtectionTypeCode = "53";

// At level 4 a panel keeps its default name even when the instrument named it.
constexpr int kPanelInstrumentType = 20;

struct Measurement {
    int Type = 23;
    std::vector<std::string> Records;
    std::string Curve;
};

Measurement MeasurementOf(const R1Record& record) {
    Measurement measurement{23, record.FLines, {}};
    if (measurement.Records.empty()) {
        return measurement;
    }
    std::string& first = measurement.Records.front();
    // A recorded curve inside its record stays there.
    if (CurveInRecord(first) != nullptr) {
        measurement.Type = 24;
        return measurement;
    }
    // A curve behind the record: the record is cut after its own fields and the rest, behind the function
    // code, is the curve text of the item.
    const FunctionCodeRules* curve = CurveBehindRecord(first);
    if (curve == nullptr) {
        return measurement;
    }
    measurement.Type = 24;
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

class FileWriter {
  public:
    explicit FileWriter(const CodePageConverter& converter) : converter_(converter) {}

    void Line(std::string_view bytes) {
        out_ += bytes;
        out_ += "\r\n";
    }

    // A value as the instrument sent it. A line break inside it would start a line of its own, which the
    // reader could take for a key of the item ("Type: …"): it becomes a blank.
    void Bytes(std::string_view key, std::string_view bytes) {
        out_ += key;
        out_ += ": ";
        Line(LineBreaksToBlanks(bytes));
    }

    // A text of the program (UTF-8), in the file's code page.
    void Text(std::string_view key, std::string_view text) { Bytes(key, converter_.FromUtf8(text)); }

    void Number(std::string_view key, int number) { Bytes(key, std::to_string(number)); }

    void EmptySection(std::string_view title) {
        Line(title);
        EndSection();
    }

    void EndSection() {
        Line("------");
        Line("");
    }

    std::string Take() { return std::move(out_); }

  private:
    const CodePageConverter& converter_;
    std::string out_;
};

// The download carries the identification of the instrument into the document, so that the document
// reads its results in the instrument's edition.
void WriteInstrumentData(FileWriter& file, const TInstrumentData& data) {
    const std::string firmData = LineBreaksToUnderscores(data.FirmData);
    const std::string userData = LineBreaksToUnderscores(data.UserData);
    const std::array<std::string_view, 11> values{
        data.TypeCode,     data.InstrName, data.Model, data.FwVersion,  data.HwVersion, data.InfoLine06,
        data.SerialNumber, firmData,       userData,   data.DocVersion, data.CalDate};
    file.Line("$InstrumentData%");
    for (std::size_t key = 0; key < values.size(); ++key) {
        if (!values[key].empty()) {
            file.Bytes(std::to_string(key + 1), values[key]);
        }
    }
    file.EndSection();
}

class ItemWriter {
  public:
    ItemWriter(FileWriter& file, const R1DownloadContent& content, int depth)
        : file_(file),
          content_(content),
          depth_(depth),
          fixedStructure_(std::ranges::find(kFixedStructureModels, content.ModelKey) !=
                          kFixedStructureModels.end()),
          lightningProtection_(content.Instrument.TypeCode == kLightningProtectionTypeCode),
          hungarian_(content.Instrument.EditionKey == "HUNGARIAN") {}

    void Write(const LocationNode& node, int position) {
        file_.Number("ID", node.ID);
        file_.Number("PID", node.PID);
        file_.Number("BID", node.BID);
        if (node.IsLocation) {
            WriteLocation(node);
        } else {
            WriteMeasurement(content_.Records[node.Record]);
        }
        file_.Line("----------" + std::to_string(position));
    }

  private:
    void WriteName(const std::optional<R1ItemName>& name) {
        if (name) {
            file_.Text("Name", name->Name);
            file_.Number("Type", name->Type);
        }
    }

    void WriteLocation(const LocationNode& node) {
        if (fixedStructure_) {
            WriteName(R1FixedPositionName(node, lightningProtection_));
            return;
        }
        const bool panelAtLevel4 = depth_ == 4 && node.Level() == 4 && node.Type == kPanelInstrumentType;
        if (!panelAtLevel4 && !node.Name.empty() && node.Type != -1) {
            file_.Bytes("Name", node.Name);
            file_.Number("Type", node.Type);
            return;
        }
        WriteName(R1DefaultName(node, depth_, hungarian_));
    }

    void WriteMeasurement(const R1Record& record) {
        file_.Text("Name", record.Name);
        if (fixedStructure_) {
            file_.Number("Type", 23);
            WriteResultText(record.ResultTextLine);
            for (const std::string& line : record.FLines) {
                file_.Bytes("FP_String", line);
            }
            return;
        }
        const Measurement measurement = MeasurementOf(record);
        file_.Number("Type", measurement.Type);
        if (record.ProtVer > 1) {
            file_.Number("ProtVer", record.ProtVer);
        }
        WriteResultText(record.ResultTextLine);
        if (depth_ == 4) {
            WriteResultText(record.AutoTestLine);
        }
        for (const std::string& line : measurement.Records) {
            file_.Bytes("FP_String", line);
        }
        if (!measurement.Curve.empty()) {
            file_.Bytes("GraphString", measurement.Curve);
        }
    }

    // A record without the line adds no empty display line.
    void WriteResultText(std::string_view line) {
        if (!line.empty()) {
            file_.Bytes("ResText", line);
        }
    }

    FileWriter& file_;
    const R1DownloadContent& content_;
    int depth_;
    bool fixedStructure_;
    bool lightningProtection_;
    bool hungarian_;
};

void WriteHead(FileWriter& file, const TInstrumentData& instrument) {
    file.Line("Version: 25");
    file.Line("");
    WriteInstrumentData(file, instrument);
    file.EmptySection("$HeaderOperator%");
    file.EmptySection("$HeaderInstrData%");
    file.EmptySection("$EndTableData%");
    file.EmptySection("$ReportComments%");
    file.Line("$StructureItems%");
}

}  // namespace

std::string WriteDownloadFileHead(const TInstrumentData& instrument, const CodePageConverter& converter) {
    FileWriter file(converter);
    WriteHead(file, instrument);
    return file.Take();
}

std::string WriteR1DownloadFile(const R1DownloadContent& content, const CodePageConverter& converter) {
    FileWriter file(converter);
    WriteHead(file, content.Instrument);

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
