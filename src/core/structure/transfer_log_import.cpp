#include "core/structure/transfer_log_import.h"

#include <string_view>

#include "core/model/identity_lines.h"
#include "core/structure/download_file_writer.h"
#include "core/structure/listed_items.h"
#include "core/structure/packed_records.h"
#include "core/structure/transfer_log_lines.h"

namespace veltro {
namespace {

constexpr std::string_view kIdentificationStart = ">>MWH<<";
constexpr std::string_view kStructureStart = ">>MST<<";
constexpr std::string_view kResultsStart = ">>MRA<<";
// The instrument's "SER" closing the identification and the structure; the line only has to hold it.
constexpr std::string_view kSerClose = ">>>SER";
constexpr std::string_view kAcknowledged = ">+<";
constexpr std::string_view kMeasurementEnd = ">-<";
constexpr std::string_view kResultsEnd = ">P---<";

// The log records the identification lines "01." to "11."; the structure depth is not among them.
constexpr std::size_t kLoggedIdentityLines = 11;

// The blocks in the order a log records them.
enum class Block { None, Identification, Structure, Results };

Block BlockStartedBy(std::string_view line) {
    if (line == kIdentificationStart)
        return Block::Identification;
    if (line == kStructureStart)
        return Block::Structure;
    if (line == kResultsStart)
        return Block::Results;
    return Block::None;
}

// Where reading a measurement stands.
enum class MeasurementPart { Head, Lines, Acknowledgement };

// The conversion as the log's lines arrive, one at a time.
class LogConverter {
  public:
    LogConverter(const CodePageConverter& converter, const MeasurementNamer& name)
        : converter_(converter), name_(name) {}

    // Takes the next line; false once the log is closed (">P---<"): what follows is not read.
    bool Take(std::string_view line) {
        const Block starts = BlockStartedBy(line);
        if (starts != Block::None && starts >= begun_) {
            Begin(starts);
            return true;
        }
        if (!open_)
            return true;
        switch (begun_) {
            case Block::Identification:
                TakeIdentification(line);
                return true;
            case Block::Structure:
                TakeStructure(line);
                return true;
            case Block::Results:
                return TakeResults(line);
            case Block::None:
                return true;
        }
        return true;
    }

    TransferLogConversion Finish(bool damaged, long long lastLine) && {
        TransferLogConversion conversion;
        if (begun_ == Block::None)
            return conversion;
        conversion.End = damaged || open_ ? TransferLogEnd::EndedEarly : TransferLogEnd::Complete;
        if (conversion.End == TransferLogEnd::EndedEarly)
            conversion.EndLine = lastLine;
        conversion.FileBytes = File().Take();
        conversion.Instrument = std::move(instrument_);
        return conversion;
    }

  private:
    // A block begins; the block it ends drops the item or measurement it cut.
    void Begin(Block block) {
        begun_ = block;
        open_ = true;
        itemLines_ = 0;
        part_ = MeasurementPart::Head;
    }

    void TakeIdentification(std::string_view line) {
        if (line.find(kSerClose) != std::string_view::npos) {
            open_ = false;
            return;
        }
        StoreIdentityLine(line, instrument_, std::span(kIdentityLines).first(kLoggedIdentityLines));
    }

    void TakeStructure(std::string_view line) {
        if (line.find(kSerClose) != std::string_view::npos) {
            open_ = false;
            return;
        }
        const bool acknowledged = line == kAcknowledged;
        if (itemLines_ < kListedItemLines) {
            // An acknowledgement before an item's first line belongs to no item.
            if (acknowledged && itemLines_ == 0)
                return;
            if (acknowledged) {
                WriteItem();
                itemLines_ = 0;
                return;
            }
            item_[itemLines_++] = std::string(line);
            if (itemLines_ == kListedItemLines)
                WriteItem();
            return;
        }
        if (acknowledged)
            itemLines_ = 0;
    }

    // The item's lines not listed stay empty.
    void WriteItem() {
        for (int line = itemLines_; line < kListedItemLines; ++line)
            item_[line].clear();
        WriteListedItem(File(), item_, position_++, nextUnnumbered_);
    }

    bool TakeResults(std::string_view line) {
        if (line == kResultsEnd) {
            open_ = false;
            return false;
        }
        switch (part_) {
            case MeasurementPart::Head:
                // Stray acknowledgements name no item.
                if (line == kAcknowledged || line == kMeasurementEnd)
                    return true;
                measurement_.Owner = std::string(MeasurementOwner(line));
                measurement_.Lines.clear();
                part_ = MeasurementPart::Lines;
                return true;
            case MeasurementPart::Lines:
                if (line == kMeasurementEnd || line == kAcknowledged) {
                    WriteMeasurement();
                    part_ = line == kAcknowledged ? MeasurementPart::Head : MeasurementPart::Acknowledgement;
                } else if (IsKeptMeasurementLine(line)) {
                    measurement_.Lines.emplace_back(line);
                }
                return true;
            case MeasurementPart::Acknowledgement:
                if (line == kAcknowledged)
                    part_ = MeasurementPart::Head;
                return true;
        }
        return true;
    }

    // A log keeps both kinds of result text, whatever the instrument's protocol level, and the records of
    // the codes 36 to 39 whole.
    void WriteMeasurement() {
        const long long id = nextMeasurement_++;
        WriteListedMeasurement(File(), measurement_, id, name_(measurement_.Lines), "XD",
                               kTransferLogPackedCodes);
    }

    // The file begins with the identification, which the log records before anything else: it is written
    // when the first item comes, or at the end.
    DownloadFileWriter& File() {
        if (!file_)
            file_.emplace(converter_, instrument_);
        return *file_;
    }

    const CodePageConverter& converter_;
    const MeasurementNamer& name_;
    TInstrumentData instrument_;
    std::optional<DownloadFileWriter> file_;
    Block begun_ = Block::None;
    // Inside the block begun last, before its closing line.
    bool open_ = false;

    ListedItem item_;
    int itemLines_ = 0;
    long long position_ = 0;
    long long nextUnnumbered_ = kFirstUnnumberedId;

    ListedMeasurement measurement_;
    MeasurementPart part_ = MeasurementPart::Head;
    long long nextMeasurement_ = kFirstMeasurementId;
};

}  // namespace

TransferLogConversion ConvertTransferLog(std::istream& log, const CodePageConverter& converter,
                                         const MeasurementNamer& name) {
    LogConverter conversion(converter, name);
    TransferLogLines lines(log);
    std::string line;
    for (;;) {
        switch (lines.Next(line)) {
            case TransferLogLines::Read::Line:
                if (conversion.Take(line))
                    continue;
                return std::move(conversion).Finish(false, lines.LineNumber());
            case TransferLogLines::Read::End:
                return std::move(conversion).Finish(false, lines.LineNumber());
            case TransferLogLines::Read::TooLong:
                return std::move(conversion).Finish(true, lines.LineNumber());
        }
    }
}

}  // namespace veltro
