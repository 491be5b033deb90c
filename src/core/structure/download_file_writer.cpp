/*
 * Builds a download's temporary project file in memory as CR LF lines. The constructor writes the
 * fixed head, and each item is then written by BeginItem, any number of Bytes, Text or Number
 * calls, and EndItem, in that order. All writing ends in Line, so every keyed value first passes
 * through LineBreaksToBlanks. Take moves the text out.
 */
#include "core/structure/download_file_writer.h"

#include <array>

#include "core/structure/project_lines.h"

namespace veltro {

namespace {

constexpr std::string_view kSectionEnd = "------";
constexpr std::string_view kItemEnd = "----------";

// The header sections a download leaves empty; the user fills them in the document.
constexpr std::array<std::string_view, 4> kEmptySections = {"$HeaderOperator%", "$HeaderInstrData%",
                                                            "$EndTableData%", "$ReportComments%"};

// Gives the key text each ItemLine value is written under. A value outside the enum yields an
// empty key.
std::string_view KeyOf(ItemLine line) {
    switch (line) {
        case ItemLine::Name:
            return "Name";
        case ItemLine::Type:
            return "Type";
        case ItemLine::ProtVer:
            return "ProtVer";
        case ItemLine::ResText:
            return "ResText";
        case ItemLine::FPString:
            return "FP_String";
        case ItemLine::GraphString:
            return "GraphString";
    }
    return {};
}

}  // namespace

DownloadFileWriter::DownloadFileWriter(const CodePageConverter& converter, const TInstrumentData& instrument)
    : converter_(converter) {
    // The head's order is fixed: version line, instrument section, the four empty sections, and
    // then "$StructureItems%". Item blocks can only follow it.
    Line("Version: 25");
    Line("");

    // The download carries the identification of the instrument into the document, so that the document
    // reads its results in the instrument's edition. The multi-line firm and user data keep their line
    // breaks as "_", as the instrument sends them.
    const std::string firmData = LineBreaksToUnderscores(instrument.FirmData);
    // The instrument texts are passed on as raw bytes, with no code-page conversion; only Text
    // goes through the converter.
    const std::string userData = LineBreaksToUnderscores(instrument.UserData);
    const std::array<std::string_view, 11> values{instrument.TypeCode,
                                                  instrument.InstrName,
                                                  instrument.Model,
                                                  instrument.FwVersion,
                                                  instrument.HwVersion,
                                                  instrument.InfoLine06,
                                                  instrument.SerialNumber,
                                                  firmData,
                                                  userData,
                                                  instrument.DocVersion,
                                                  instrument.CalDate};
    Line("$InstrumentData%");
    for (std::size_t key = 0; key < values.size(); ++key) {
        if (!values[key].empty()) {
            // Keys are positions in values counted from 1, and empty values are skipped without
            // renumbering. With an empty Model, no "3" line is written and FwVersion is still
            // written as "4".
            Keyed(std::to_string(key + 1), values[key]);
        }
    }
    Line(kSectionEnd);
    Line("");

    for (std::string_view section : kEmptySections) {
        Line(section);
        Line(kSectionEnd);
        Line("");
    }
    Line("$StructureItems%");
}

void DownloadFileWriter::BeginItem(long long id, long long parentId, std::optional<long long> brotherId) {
    Keyed("ID", std::to_string(id));
    Keyed("PID", std::to_string(parentId));
    // With no brother, the BID line is left out entirely rather than written as -1.
    if (brotherId) {
        Keyed("BID", std::to_string(*brotherId));
    }
}

void DownloadFileWriter::Bytes(ItemLine line, std::string_view bytes) {
    Keyed(KeyOf(line), bytes);
}

void DownloadFileWriter::Text(ItemLine line, std::string_view text) {
    Keyed(KeyOf(line), converter_.FromUtf8(text));
}

void DownloadFileWriter::Number(ItemLine line, long long number) {
    Keyed(KeyOf(line), std::to_string(number));
}

void DownloadFileWriter::EndItem(long long number) {
    Line(std::string(kItemEnd) + std::to_string(number));
}

// Only the value has its line breaks replaced; the key is written as given.
void DownloadFileWriter::Keyed(std::string_view key, std::string_view bytes) {
    bytes_ += key;
    bytes_ += ": ";
    Line(LineBreaksToBlanks(bytes));
}

void DownloadFileWriter::Line(std::string_view bytes) {
    bytes_ += bytes;
    bytes_ += "\r\n";
}

}  // namespace veltro
