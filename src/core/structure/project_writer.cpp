#include "core/structure/project_writer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/model/function_codes.h"
#include "core/model/item_kinds.h"
#include "core/model/record_fields.h"
#include "core/structure/project_lines.h"

namespace veltro {

namespace {

constexpr std::string_view kSectionEnd = "------";
constexpr std::string_view kItemEnd = "----------";

class Writer {
  public:
    explicit Writer(const CodePageConverter& converter) : converter_(converter) {}

    // One line of text, encoded in the file's code page; ASCII reads the same in every code page.
    void Line(std::string_view text) {
        if (IsAscii(text)) {
            out_ += text;
        } else {
            out_ += converter_.FromUtf8(text);
        }
        out_ += "\r\n";
    }

    // "key: value", with the line breaks of a single-line value made blanks.
    void Keyed(std::string_view key, std::string_view value) {
        std::string line(key);
        line += ": ";
        line += LineBreaksToBlanks(value);
        Line(line);
    }

    void KeyedIfSet(int key, std::string_view value) {
        if (!value.empty()) {
            Keyed(std::to_string(key), value);
        }
    }

    void EndSection() {
        Line(kSectionEnd);
        Line("");
    }

    void Header(const ProjectData& project) {
        Line("Version: " + std::to_string(kWrittenVersion));
        Line("CodePage: " + std::to_string(converter_.CodePage()));
        for (int blank = 0; blank < 4; ++blank) {
            Line("");
        }

        const TInstrumentData& data = project.Instrument;
        Line("$InstrumentData%");
        // The multi-line firm and user data keep their line breaks as "_", as the instrument sends them.
        const std::string firmData = LineBreaksToUnderscores(data.FirmData);
        const std::string userData = LineBreaksToUnderscores(data.UserData);
        WriteKeyed(std::array<std::string_view, 11>{data.TypeCode, data.InstrName, data.Model, data.FwVersion,
                                                    data.HwVersion, data.InfoLine06, data.SerialNumber,
                                                    firmData, userData, data.DocVersion, data.CalDate});
        EndSection();

        const ReportHeader& header = project.Header;
        Line("$HeaderOperator%");
        WriteKeyed(std::array<std::string_view, 7>{header.Operator1, header.Operator2, header.TestSite1,
                                                   header.TestSite2, header.Footer, header.Operator3,
                                                   header.TestSite3});
        EndSection();

        const InstrumentIdentity& identity = project.Identity;
        Line("$HeaderInstrData%");
        const std::string identityFirmData = LineBreaksToUnderscores(identity.FirmData);
        WriteKeyed(std::array<std::string_view, 4>{identity.InstrName, identity.Model, identity.SerialNumber,
                                                   identityFirmData});
        EndSection();

        // Three lines no reader interprets, but the block must be there for the sections after it.
        Line("$EndTableData%");
        Line("0");
        Line("-");
        Line("0");
        EndSection();

        Line("$ReportComments%");
        for (const std::string& comment : header.Comments) {
            for (std::string_view part : SplitAtLineBreaks(comment)) {
                // A comment line reading exactly like the section end would end the comments there on
                // reading and cut off the rest of the file; a blank behind it keeps it a comment.
                if (part == kSectionEnd) {
                    Line(std::string(part) + " ");
                } else {
                    Line(part);
                }
            }
        }
        EndSection();
    }

    // One item block, with the item's links in the file.
    void Item(const TStructItemData& item, const ItemLinks& links) {
        Keyed("ID", std::to_string(links.ID));
        Keyed("PID", std::to_string(links.PID));
        Keyed("BID", std::to_string(links.BID));
        Keyed("Name", item.Name);
        Keyed("Type", std::to_string(item.Type));
        if (item.ProtVer > 1) {
            Keyed("ProtVer", std::to_string(item.ProtVer));
        }
        for (std::string_view line : DisplayLinesToWrite(item)) {
            Keyed("ResText", line);
        }
        if (IsMeasurementKind(item.Type)) {
            for (const std::string& record : item.FPString) {
                if (record.starts_with('F')) {
                    Keyed("FP_String", record);
                }
            }
        }
        Keyed("GraphString", item.GraphString);
        Line(std::string(kItemEnd) + std::to_string(links.ID));
    }

    std::string Take() { return std::move(out_); }

  private:
    template <std::size_t N>
    void WriteKeyed(const std::array<std::string_view, N>& values) {
        for (std::size_t key = 0; key < N; ++key) {
            KeyedIfSet(static_cast<int>(key) + 1, values[key]);
        }
    }

    const CodePageConverter& converter_;
    std::string out_;
};

}  // namespace

std::vector<std::string_view> DisplayLinesToWrite(const TStructItemData& item) {
    std::vector<std::string_view> lines;
    if (item.FPString.empty()) {
        for (const std::string& line : item.ResText) {
            if (line.starts_with('X')) {
                lines.emplace_back(line);
            }
        }
        return lines;
    }
    // A record that carries its own date shows it as its first display line when read back; a saved date
    // line would show twice. A record that cannot be decoded keeps none.
    const std::optional<int> function = ResultRecordFunctionCode(item.FPString.front());
    const FunctionCodeRules* rules = function ? FunctionCodeRulesOf(*function) : nullptr;
    const bool keepDate = function && (rules == nullptr || !rules->DateInRecord);
    for (const std::string& line : item.ResText) {
        if ((keepDate && line.starts_with("X#PD")) || line.starts_with("X#PN") || line.starts_with('D') ||
            line.starts_with('A')) {
            lines.emplace_back(line);
        }
    }
    return lines;
}

ProjectWriteResult WriteProject(const ProjectData& project, const CodePageConverter& converter) {
    ProjectWriteResult result;
    Writer writer(converter);
    writer.Header(project);
    writer.Line("$StructureItems%");
    if (project.Tree) {
        const std::vector<const TItemsData*> order = project.Tree->DepthFirst();
        result.Numbering = project.Tree->SaveNumbering();
        result.Renumbered.reserve(result.Numbering.size());
        for (std::size_t index = 1; index < order.size(); ++index) {
            const TStructItemData& item = order[index]->Data;
            const ItemLinks& links = result.Numbering[index - 1];
            result.Renumbered.push_back({item.ID, links.ID, item.Name});
            writer.Item(item, links);
        }
    }
    result.Bytes = writer.Take();
    return result;
}

}  // namespace veltro
