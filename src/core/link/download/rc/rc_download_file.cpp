// The temporary project file of a machine-tester download, which the project reader then opens as the new
// document. Each machine is a position of the first level; the positions and the measurements under them
// are linked as in the record-by-record download.
#include <cstdio>

#include "core/base/language.h"
#include "core/link/download/r1/r1_download.h"
#include "core/link/download/r1/r1_location_nodes.h"
#include "core/link/download/rc/rc_records.h"
#include "core/structure/project_lines.h"

namespace veltro {

namespace {

constexpr int kMachineType = 1;
constexpr int kMeasurementType = 23;

// A machine as a location line of the three-number form: its number at the first level.
std::string MachineLocationLine(int objectNumber) {
    char line[24];
    std::snprintf(line, sizeof line, "P;%03d;000;000", objectNumber);
    return line;
}

class ItemWriter {
  public:
    ItemWriter(std::string& file, const CodePageConverter& converter) : file_(file), converter_(converter) {}

    void Number(std::string_view key, int number) { Line(key, std::to_string(number)); }

    // A text of the program (UTF-8) in the file's code page, kept on its line.
    void Text(std::string_view key, std::string_view text) {
        Line(key, LineBreaksToBlanks(converter_.FromUtf8(text)));
    }

    void End(int position) {
        file_ += "----------" + std::to_string(position);
        file_ += "\r\n";
    }

  private:
    void Line(std::string_view key, std::string_view value) {
        file_ += key;
        file_ += ": ";
        file_ += value;
        file_ += "\r\n";
    }

    std::string& file_;
    const CodePageConverter& converter_;
};

}  // namespace

std::string WriteRcDownloadFile(const RcDownloadContent& content, const CodePageConverter& converter) {
    std::string file = WriteDownloadFileHead(content.Instrument, converter);

    std::vector<R1Record> positions;
    positions.reserve(content.Records.size());
    for (const RcRecord& record : content.Records)
        positions.emplace_back().LocationLine = MachineLocationLine(record.ObjectNumber);
    const R1Structure structure = BuildR1Structure(positions, {}, {});

    ItemWriter items(file, converter);
    int position = 0;
    for (const LocationNode& node : structure.Nodes) {
        items.Number("ID", node.ID);
        items.Number("PID", node.PID);
        items.Number("BID", node.BID);
        if (node.IsLocation) {
            items.Text("Name", LangText("labMachine_15") + std::to_string(node.Numbers[0]));
            items.Number("Type", kMachineType);
        } else {
            const RcRecord& record = content.Records[node.Record];
            items.Text("Name", record.Result.Name);
            items.Number("Type", kMeasurementType);
            items.Text("ResText", "X#PD" + record.Date + "  " + record.Time);
            items.Text("FP_String", record.Result.Record);
        }
        items.End(++position);
    }
    return file;
}

}  // namespace veltro
