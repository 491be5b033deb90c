#include "core/structure/project_reader.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/model/item_kinds.h"
#include "core/structure/build_tree.h"
#include "core/structure/certificate_keys.h"
#include "core/structure/project_lines.h"

namespace veltro {

namespace {

constexpr std::string_view kSectionEnd = "------";
constexpr std::string_view kItemEnd = "----------";
constexpr std::string_view kPictureEnd = "PictureEnd";

// Versions whose files carry a "$ReportComments%" section after the "$EndTableData%" block.
constexpr std::array kVersionsWithComments = {3, 7, 8, 9, 12, 15, 20, 25, 30, 31, 32, 33, 34, 35, 36, 40};
// Versions whose item blocks carry the curve text; other versions' "GraphString" lines are not read.
constexpr std::array kVersionsWithCurves = {15, 25};

bool IsOneOf(int32_t version, std::span<const int> versions) {
    return std::ranges::find(versions, version) != versions.end();
}

bool StartsWithDigit(std::string_view line) {
    return !line.empty() && line.front() >= '0' && line.front() <= '9';
}

// The value of a keyed line: the rest of the line from a fixed position (just after "key: "); empty when
// the line is shorter.
std::string_view ValueFrom(std::string_view line, std::size_t position) {
    return position < line.size() ? line.substr(position) : std::string_view{};
}

// The file's "CodePage" number, found the way the reader meets the line: the line after the "Version" line
// (empty lines before it skipped), or the first line of a file without one. 0 when absent or not a number.
int FileCodePage(std::string_view bytes) {
    std::size_t position = 0;
    std::optional<std::string_view> line;
    do {
        line = NextRawLine(bytes, position);
    } while (line && line->empty());
    if (!line) {
        return 0;
    }
    if (line->starts_with("Version")) {
        line = NextRawLine(bytes, position);
    } else {
        position = 0;
        line = NextRawLine(bytes, position);
    }
    if (!line || !line->starts_with("CodePage")) {
        return 0;
    }
    const std::optional<int32_t> number = ParseProjectNumber(ValueFrom(*line, 10));
    return number && *number > 0 ? *number : 0;
}

// The stored verdict of an item from its "A" display line: the line's third field ("A;…;n;…").
std::optional<uint8_t> StoredVerdictOf(std::string_view line) {
    std::size_t start = 0;
    for (int field = 0; field < 2; ++field) {
        start = line.find(';', start);
        if (start == std::string_view::npos) {
            return std::nullopt;
        }
        ++start;
    }
    const std::string_view field = line.substr(start, line.find(';', start) - start);
    if (field == "0") {
        return 0;  // passed
    }
    if (field == "1") {
        return 5;  // no verdict
    }
    if (field == "2") {
        return 1;  // failed
    }
    if (field == "3") {
        return 2;  // failed, second kind
    }
    return std::nullopt;
}

class Reader {
  public:
    Reader(std::string_view bytes, const CodePageConverter* converter, ProjectReadResult& result)
        : lines_(bytes, converter), result_(result), project_(result.Project) {}

    void Run(const std::string& rootName, const std::string& placeholderName) {
        // The line after the version names the code page, which the decoding of the lines already follows.
        if (!ReadVersion() || !Line()) {
            return;
        }
        if (project_.Version >= 2 && !ReadInstrumentData()) {
            return;
        }
        if (!ReadHeaderOperator() || !ReadHeaderInstrData()) {
            return;
        }
        if (project_.Version >= 2 && !PassEndTableData()) {
            return;
        }
        if (IsOneOf(project_.Version, kVersionsWithComments) && !ReadComments()) {
            return;
        }
        if (ScanFor("$StructureItems%", kSectionEnd) != "$StructureItems%") {
            return;  // no structure: the document has no tree
        }
        std::vector<TStructItemData> items;
        while (ReadItemBlock(items)) {
        }
        project_.Tree = BuildTreeFromLinks(std::move(items), rootName, placeholderName);
    }

  private:
    std::optional<std::string_view> Line() { return lines_.Next(); }

    // Reads on until a line equal to one of the two texts; returns the text found, nothing at the end.
    std::optional<std::string_view> ScanFor(std::string_view first, std::string_view second) {
        while (const std::optional<std::string_view> line = Line()) {
            if (*line == first) {
                return first;
            }
            if (*line == second) {
                return second;
            }
        }
        return std::nullopt;
    }

    bool Fail(std::string_view line) {
        result_.Error = ProjectReadError{lines_.LineNumber(), std::string(line)};
        return false;
    }

    // Reads the number of a line from position; false (with the error) when it is not one.
    bool Number(std::string_view line, std::size_t position, int32_t& target) {
        const std::optional<int32_t> number = ParseProjectNumber(ValueFrom(line, position));
        if (!number) {
            return Fail(line);
        }
        target = *number;
        return true;
    }

    bool ReadVersion() {
        std::optional<std::string_view> line;
        do {
            line = Line();
        } while (line && line->empty());
        if (line && line->starts_with("Version")) {
            return Number(*line, 9, project_.Version);
        }
        project_.Version = 1;
        if (!line) {
            return false;
        }
        // Files of the first layout have no version line; their first line is read as the code page line.
        lines_.Rewind();
        return true;
    }

    bool ReadInstrumentData() {
        const std::optional<std::string_view> found = ScanFor("$InstrumentData%", kSectionEnd);
        if (found != "$InstrumentData%") {
            return found.has_value();
        }
        TInstrumentData& data = project_.Instrument;
        const std::array<std::string*, 10> byKey = {
            nullptr,         &data.TypeCode,   &data.InstrName,    &data.Model,    &data.FwVersion,
            &data.HwVersion, &data.InfoLine06, &data.SerialNumber, &data.FirmData, &data.UserData};
        bool ended = false;
        while (const std::optional<std::string_view> line = Line()) {
            if (*line == kSectionEnd) {
                ended = true;
                break;
            }
            if (!StartsWithDigit(*line)) {
                continue;
            }
            if (line->size() >= 2 && (*line)[1] == ':') {
                std::string* field = byKey[static_cast<std::size_t>(line->front() - '0')];
                if (field != nullptr) {
                    *field = ValueFrom(*line, 3);
                }
            } else if (line->starts_with("10")) {
                data.DocVersion = ValueFrom(*line, 4);
            } else if (line->starts_with("11")) {
                data.CalDate = ValueFrom(*line, 4);
            }
        }
        // The instrument sends its firm and user data as several lines; the file keeps each line break as
        // "_", and the document holds them with CR between the lines again.
        data.FirmData = UnderscoresToLineBreaks(data.FirmData);
        data.UserData = UnderscoresToLineBreaks(data.UserData);
        return ended;
    }

    bool ReadHeaderOperator() {
        const std::optional<std::string_view> found = ScanFor("$HeaderOperator%", "****");
        if (found != "$HeaderOperator%") {
            return found.has_value();
        }
        ReportHeader& header = project_.Header;
        if (project_.Version < 2) {
            // The first layout holds the texts as bare lines in a fixed order, starting over after the
            // footer.
            const std::array order = {&header.Operator1, &header.Operator2, &header.TestSite1,
                                      &header.TestSite2, &header.Footer};
            std::size_t next = 0;
            return ReadBareLines([&](std::string_view line) {
                *order[next] = line;
                next = (next + 1) % order.size();
            });
        }
        const std::array<std::string*, 8> byKey = {nullptr,           &header.Operator1, &header.Operator2,
                                                   &header.TestSite1, &header.TestSite2, &header.Footer,
                                                   &header.Operator3, &header.TestSite3};
        while (const std::optional<std::string_view> line = Line()) {
            if (*line == kSectionEnd) {
                return true;
            }
            if (!StartsWithDigit(*line)) {
                return Fail(*line);
            }
            const auto key = static_cast<std::size_t>(line->front() - '0');
            if (key < byKey.size() && byKey[key] != nullptr) {
                *byKey[key] = ValueFrom(*line, 3);
            }
        }
        return false;
    }

    bool ReadHeaderInstrData() {
        const std::optional<std::string_view> found = ScanFor("$HeaderInstrData%", kSectionEnd);
        if (found != "$HeaderInstrData%") {
            return found.has_value();
        }
        InstrumentIdentity& identity = project_.Identity;
        const std::array order = {&identity.InstrName, &identity.Model, &identity.SerialNumber,
                                  &identity.FirmData};
        bool more = true;
        if (project_.Version < 2) {
            std::size_t next = 0;
            more = ReadBareLines([&](std::string_view line) {
                *order[next] = line;
                next = (next + 1) % order.size();
            });
        } else {
            more = false;
            while (const std::optional<std::string_view> line = Line()) {
                if (*line == kSectionEnd || !StartsWithDigit(*line)) {
                    more = true;  // a line that is not keyed ends the section early
                    break;
                }
                const auto key = static_cast<std::size_t>(line->front() - '0');
                if (key >= 1 && key <= order.size()) {
                    *order[key - 1] = ValueFrom(*line, 3);
                }
            }
        }
        // The copy of the firm data keeps its line breaks as "_" like the instrument section.
        identity.FirmData = UnderscoresToLineBreaks(identity.FirmData);
        return more;
    }

    // Hands every line up to "------" to take; false at the end of the file.
    template <typename Take>
    bool ReadBareLines(Take take) {
        while (const std::optional<std::string_view> line = Line()) {
            if (*line == kSectionEnd) {
                return true;
            }
            take(*line);
        }
        return false;
    }

    bool PassEndTableData() {
        if (!ScanFor("$EndTableData%", "$EndTableData%")) {
            return false;
        }
        // Three lines nobody interprets and the section end; a block cut short after its first line is
        // passed over with that line and the one after it.
        const std::optional<std::string_view> first = Line();
        if (first && *first != kSectionEnd) {
            Line();
            Line();
        }
        return Line().has_value();
    }

    bool ReadComments() {
        const std::optional<std::string_view> found = ScanFor("$ReportComments%", kSectionEnd);
        if (!found) {
            return false;
        }
        if (*found != kSectionEnd &&
            !ReadBareLines([&](std::string_view line) { project_.Header.Comments.emplace_back(line); })) {
            return false;
        }
        if (project_.Version == 35 || project_.Version == 36) {
            // Certificate programs keep four more comment lists; this program has no use for them.
            for (int section = 1; section <= 4; ++section) {
                const std::string header = "$ReportComments_" + std::to_string(section) + "%";
                const std::optional<std::string_view> numbered = ScanFor(header, kSectionEnd);
                if (!numbered || (*numbered != kSectionEnd && !ReadBareLines([](std::string_view) {}))) {
                    return false;
                }
            }
        }
        return true;
    }

    // Reads one item block and keeps the item; false when the items end (a block without ID and Type, or
    // an error).
    bool ReadItemBlock(std::vector<TStructItemData>& items) {
        TStructItemData item;
        item.ID = item.PID = item.BID = item.Type = -1;
        item.ProtVer = 0;
        item.StoredVerdict = 5;
        while (const std::optional<std::string_view> next = Line()) {
            const std::string_view line = *next;
            if (line.starts_with(kItemEnd)) {
                break;
            }
            if (!ReadItemLine(line, item)) {
                return false;  // the incomplete item is not kept
            }
        }
        if (item.ID == -1 && item.Type == -1) {
            return false;
        }
        // A stored test with neither display lines nor result records carries nothing to show.
        if (!(IsMeasurementKind(item.Type) && item.ResText.empty() && item.FPString.empty())) {
            items.push_back(std::move(item));
        }
        return true;
    }

    // One line of an item block, matched by its beginning; the first match wins. False on a bad number.
    bool ReadItemLine(std::string_view line, TStructItemData& item) {
        const int32_t version = project_.Version;
        if (line.empty()) {
            return true;
        }
        if (line.starts_with("ID")) {
            return Number(line, 4, item.ID);
        }
        if (line.starts_with("PID")) {
            return Number(line, 5, item.PID);
        }
        if (line.starts_with("BID")) {
            return Number(line, 5, item.BID);
        }
        if (line.starts_with("Name")) {
            item.Name = ValueFrom(line, 6);
        } else if (line.starts_with("Type")) {
            return Number(line, 6, item.Type);
        } else if (line.starts_with("ProtVer")) {
            return Number(line, 9, item.ProtVer);
        } else if (line.starts_with("ResText")) {
            AddDisplayLine(ValueFrom(line, 9), item);
        } else if (line.starts_with("FP_String")) {
            const std::string_view record = ValueFrom(line, 11);
            // Only stored tests carry records, and the type must be known by the time the record comes.
            if (IsMeasurementKind(item.Type) && !record.empty()) {
                item.FPString.emplace_back(record);
            }
        } else if (line.starts_with("GraphString")) {
            if (IsOneOf(version, kVersionsWithCurves)) {
                item.GraphString = ValueFrom(line, 13);
            }
        } else if (StartsPictureBlock(line, version)) {
            project_.HasCertificateLines = true;
            PassPictureBlock();
        } else if (IsCertificateLine(line, version)) {
            project_.HasCertificateLines = true;
        }
        return true;
    }

    static void AddDisplayLine(std::string_view value, TStructItemData& item) {
        if (value.starts_with('D')) {
            item.ResText.push_back(ConvertDateValue(value));
            return;
        }
        if (value.starts_with('A')) {
            if (const std::optional<uint8_t> verdict = StoredVerdictOf(value)) {
                item.StoredVerdict = *verdict;
            }
        }
        item.ResText.emplace_back(value);
    }

    // The certificate's bitmap, hex digit pairs up to "PictureEnd" or the end of the file: none of its lines
    // is an item line.
    void PassPictureBlock() {
        while (const std::optional<std::string_view> line = Line()) {
            if (line->starts_with(kPictureEnd)) {
                return;
            }
        }
    }

    ProjectLineReader lines_;
    ProjectReadResult& result_;
    ProjectData& project_;
};

}  // namespace

ProjectReadResult ReadProject(std::string_view bytes, const CodePages& codePages, int configuredCodePage,
                              const std::string& rootName, const std::string& placeholderName) {
    ProjectReadResult result;
    result.Project.FileCodePage = FileCodePage(bytes);
    std::shared_ptr<const CodePageConverter> converter;
    if (result.Project.FileCodePage != 0) {
        converter = codePages.ForCodePage(result.Project.FileCodePage);
    }
    if (!converter) {
        converter = codePages.ForCodePage(configuredCodePage);
    }
    Reader reader(bytes, converter.get(), result);
    reader.Run(rootName, placeholderName);
    return result;
}

bool HasProjectSections(std::string_view bytes) {
    constexpr std::array<std::string_view, 6> kSectionHeaders = {"$InstrumentData%",  "$HeaderOperator%",
                                                                 "$HeaderInstrData%", "$EndTableData%",
                                                                 "$ReportComments%",  "$StructureItems%"};
    std::size_t position = 0;
    while (const std::optional<std::string_view> line = NextRawLine(bytes, position)) {
        if (std::ranges::find(kSectionHeaders, *line) != kSectionHeaders.end())
            return true;
    }
    return false;
}

}  // namespace veltro
