// The temporary project file of a machine-tester download, which the project reader then opens as the new
// document. Each machine is a position of the first level; the positions and the measurements under them
// are linked as in the record-by-record download.
#include <cstdio>

#include "core/base/language.h"
#include "core/link/download/r1/r1_download.h"
#include "core/link/download/r1/r1_location_nodes.h"
#include "core/link/download/rc/rc_records.h"
#include "core/model/item_kinds.h"
#include "core/structure/download_file_writer.h"

namespace veltro {

namespace {

// A machine as a location line of the three-number form: its number at the first level.
std::string MachineLocationLine(int objectNumber) {
    char line[24];
    std::snprintf(line, sizeof line, "P;%03d;000;000", objectNumber);
    return line;
}

}  // namespace

std::string WriteRcDownloadFile(const RcDownloadContent& content, const CodePageConverter& converter) {
    DownloadFileWriter file(converter, content.Instrument);

    std::vector<R1Record> positions;
    positions.reserve(content.Records.size());
    for (const RcRecord& record : content.Records)
        positions.emplace_back().LocationLine = MachineLocationLine(record.ObjectNumber);
    const R1Structure structure = BuildR1Structure(positions, {}, {});

    int position = 0;
    for (const LocationNode& node : structure.Nodes) {
        file.BeginItem(node.ID, node.PID, node.BID);
        if (node.IsLocation) {
            file.Text(ItemLine::Name, LangText("labMachine_15") + std::to_string(node.Numbers[0]));
            file.Number(ItemLine::Type, kObjectType);
        } else {
            const RcRecord& record = content.Records[node.Record];
            file.Text(ItemLine::Name, record.Result.Name);
            file.Number(ItemLine::Type, kMeasurementType);
            file.Text(ItemLine::ResText, "X#PD" + record.Date + "  " + record.Time);
            file.Text(ItemLine::FPString, record.Result.Record);
        }
        file.EndItem(++position);
    }
    return file.Take();
}

}  // namespace veltro
