/*
 * Builds the text description of a PDF report from a document's header, identity, report date and
 * results table, writes it as labelled CR LF lines, and reads such text back. kHeadLines and
 * kTailLines pair each label with a ReportDescription member, and both writing and reading use
 * them, so a label changed there changes both. The numbered comment lines stand between the two
 * tables, and "===" separates the labelled part from the TAB-joined table.
 */
#include "core/reports/report_description.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/base/language.h"
#include "core/base/text_lines.h"

namespace veltro {
namespace {

using Field = std::string ReportDescription::*;

struct LabelledField {
    std::string_view Label;
    Field Member;
};

// The labelled lines before the comments, in the order they are written. The labels are the file's own,
// blanks and underscores as they stand ("Operator value_1" against "TestSite_value_2").
constexpr std::array kHeadLines{
    LabelledField{"Title_caption: ", &ReportDescription::TitleCaption},
    LabelledField{"Operator_caption: ", &ReportDescription::OperatorCaption},
    LabelledField{"Operator value_1: ", &ReportDescription::Operator1},
    LabelledField{"Operator value_2: ", &ReportDescription::Operator2},
    LabelledField{"TestSite_caption: ", &ReportDescription::TestSiteCaption},
    LabelledField{"TestSite value_1: ", &ReportDescription::TestSite1},
    LabelledField{"TestSite_value_2: ", &ReportDescription::TestSite2},
    LabelledField{"InstrumentsData_caption: ", &ReportDescription::InstrumentsDataCaption},
    LabelledField{"Type_caption: ", &ReportDescription::TypeCaption},
    LabelledField{"Type_value: ", &ReportDescription::TypeValue},
    LabelledField{"Model_caption: ", &ReportDescription::ModelCaption},
    LabelledField{"Model_value: ", &ReportDescription::ModelValue},
    LabelledField{"SerialNo_caption: ", &ReportDescription::SerialNoCaption},
    LabelledField{"SerialNo_value: ", &ReportDescription::SerialNoValue},
    LabelledField{"Producer_caption: ", &ReportDescription::ProducerCaption},
    LabelledField{"Producer_value: ", &ReportDescription::ProducerValue},
    LabelledField{"ReportCreatedOn_caption: ", &ReportDescription::ReportCreatedOnCaption},
    LabelledField{"ReportCreatedOn_value: ", &ReportDescription::ReportCreatedOnValue},
    LabelledField{"Comment_caption: ", &ReportDescription::CommentCaption},
};
// After the comment lines.
constexpr std::array kTailLines{
    LabelledField{"Footer_value: ", &ReportDescription::FooterValue},
    LabelledField{"Page_caption: ", &ReportDescription::PageCaption},
};
// A comment label is this text, a decimal number and ": ". Reading ignores the number and keeps
// comments in file order.
constexpr std::string_view kCommentLabel = "Comment_value_";
constexpr std::string_view kSeparator = "===";
constexpr std::string_view kLineEnd = "\r\n";

// A value as one line and one cell: CR LF, a lone CR or LF and a TAB each become one blank; other control
// characters are dropped.
std::string OneLine(std::string_view value) {
    std::string line;
    line.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto byte = static_cast<unsigned char>(value[i]);
        if (byte == '\r' || byte == '\n' || byte == '\t') {
            line += ' ';
            // CR LF counts as one break: "a\r\nb" becomes "a b", while "a\n\nb" keeps two blanks,
            // "a  b".
            if (byte == '\r' && i + 1 < value.size() && value[i + 1] == '\n')
                ++i;
        } else if (byte >= 0x20 && byte != 0x7F) {
            line += value[i];
        }
    }
    return line;
}

bool IsCommentLine(std::string_view line) {
    if (!line.starts_with(kCommentLabel))
        return false;
    std::size_t i = kCommentLabel.size();
    // At least one digit must follow the label, and ": " must follow the digits.
    // "Comment_value_12: x" matches, but "Comment_value_: x" and "Comment_value_1:x" do not.
    const std::size_t digits = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9')
        ++i;
    return i > digits && line.substr(i).starts_with(": ");
}

// Takes a labelled line into its field; false when none of `fields` has its label.
bool TakeLabelled(std::string_view line, std::span<const LabelledField> fields,
                  ReportDescription& description) {
    // The first label that begins the line wins, and everything after the label, including further
    // blanks, is the value.
    for (const LabelledField& field : fields) {
        if (line.starts_with(field.Label)) {
            description.*field.Member = std::string(line.substr(field.Label.size()));
            return true;
        }
    }
    return false;
}

}  // namespace

ReportDescription DescribeReport(const ReportHeader& header, const InstrumentIdentity& identity,
                                 std::string_view reportDate, const ResultsTable& table) {
    ReportDescription description;
    description.TitleCaption = LangText("qrlPageHeader_50");
    description.OperatorCaption = LangText("qrlOperator_30");
    description.Operator1 = OneLine(header.Operator1);
    description.Operator2 = OneLine(header.Operator2);
    description.TestSiteCaption = LangText("qrlTestSite_30");
    description.TestSite1 = OneLine(header.TestSite1);
    description.TestSite2 = OneLine(header.TestSite2);
    description.InstrumentsDataCaption = LangText("qrlInstrumentsData_30");
    description.TypeCaption = LangText("qrlType_8");
    description.TypeValue = OneLine(identity.InstrName);
    description.ModelCaption = LangText("qrlModel_8");
    description.ModelValue = OneLine(identity.Model);
    description.SerialNoCaption = LangText("qrlSerNo_12");
    description.SerialNoValue = OneLine(identity.SerialNumber);
    description.ProducerCaption = LangText("qrlProducer_12");
    description.ProducerValue = OneLine(identity.FirmData);
    description.ReportCreatedOnCaption = LangText("qrlTestDate_30");
    description.ReportCreatedOnValue = OneLine(reportDate);
    description.CommentCaption = LangText("qrlComment_30");
    for (const std::string& comment : header.Comments)
        description.Comments.push_back(OneLine(comment));
    description.FooterValue = OneLine(header.Footer);
    description.PageCaption = LangText("qrlPage_12");

    // Without items the table stays empty, so WriteReportDescription writes nothing for this
    // description.
    if (table.ItemCount() == 0)
        return description;
    description.Table.push_back({LangText("No_3"), LangText("Results_10")});
    for (int row = 1; row < table.RowCount(); ++row) {
        const std::vector<std::string> lines = table.LinesOfRow(row);
        // Column 0 gives the number cells (the trailing true is passed only here) and column 1 the
        // results. A row may give more lines in one column than in the other.
        const std::vector<std::string> numbers = ClipboardCells(lines, 0, table.Detail(), true);
        const std::vector<std::string> results = ClipboardCells(lines, 1, table.Detail());
        // The shorter column is padded with empty cells. A row with 1 number cell and 3 result
        // cells gives 3 table lines, with empty numbers in the last two.
        for (std::size_t i = 0; i < std::max(numbers.size(), results.size()); ++i) {
            description.Table.push_back({i < numbers.size() ? OneLine(numbers[i]) : std::string(),
                                         i < results.size() ? OneLine(results[i]) : std::string()});
        }
    }
    return description;
}

std::string WriteReportDescription(const ReportDescription& description) {
    if (description.Table.size() < 2)
        return {};
    std::string text;
    const auto line = [&](std::string_view label, std::string_view value) {
        text.append(label).append(value).append(kLineEnd);
    };
    for (const LabelledField& field : kHeadLines)
        line(field.Label, description.*field.Member);
    // Comments are numbered from 1 in their order, so the second is written as "Comment_value_2:
    // ".
    for (std::size_t k = 0; k < description.Comments.size(); ++k)
        line(std::string(kCommentLabel) + std::to_string(k + 1) + ": ", description.Comments[k]);
    for (const LabelledField& field : kTailLines)
        line(field.Label, description.*field.Member);
    // The separator has no line break after it. Each table line begins with one, so the last table
    // line ends without one.
    text.append(kSeparator);
    for (const ReportDescription::TableLine& cells : description.Table)
        text.append(kLineEnd).append(cells.Number).append("\t").append(cells.Result);
    return text;
}

ReportDescription ReadReportDescription(std::string_view text) {
    ReportDescription description;
    bool inTable = false;
    for (const std::string_view line : SplitLines(text)) {
        if (inTable) {
            // A line without a TAB becomes a number cell with an empty result cell.
            const std::size_t tab = line.find('\t');
            description.Table.push_back(
                {std::string(line.substr(0, tab)),
                 tab == std::string_view::npos ? std::string() : std::string(line.substr(tab + 1))});
            continue;
        }
        // Only the first "===" switches to the table. Any later one is read as a table line.
        if (line == kSeparator) {
            inTable = true;
            continue;
        }
        if (IsCommentLine(line)) {
            // The value starts after the first ": ", which IsCommentLine has checked comes right
            // after the digits.
            description.Comments.emplace_back(line.substr(line.find(": ") + 2));
            continue;
        }
        // A line that matches no label, a blank one included, is ignored.
        TakeLabelled(line, kHeadLines, description) || TakeLabelled(line, kTailLines, description);
    }
    return description;
}

}  // namespace veltro
