#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/report_header.h"
#include "core/results/table/results_table.h"

namespace veltro {

// The description of a PDF report, the file "ExportForPDFPrint.txt" the report program lays out: the
// captions in the language of the program, the header texts of the document, the report date, and the
// results table as text. Texts are UTF-8.
struct ReportDescription {
    std::string TitleCaption;
    std::string OperatorCaption, Operator1, Operator2;
    std::string TestSiteCaption, TestSite1, TestSite2;
    std::string InstrumentsDataCaption;
    std::string TypeCaption, TypeValue;
    std::string ModelCaption, ModelValue;
    std::string SerialNoCaption, SerialNoValue;
    std::string ProducerCaption, ProducerValue;
    std::string ReportCreatedOnCaption, ReportCreatedOnValue;
    std::string CommentCaption;
    std::vector<std::string> Comments;
    std::string FooterValue;
    std::string PageCaption;
    // The table's lines, line 0 the two headings: the number cell (of a numbered line, the number and the
    // colour tag of its row) and the results cell.
    struct TableLine {
        std::string Number;
        std::string Result;
        bool operator==(const TableLine&) const = default;
    };
    std::vector<TableLine> Table;

    bool operator==(const ReportDescription&) const = default;
};

// The description of a document's report: the captions from the active language, the header and identity
// of the document, the report date as printed, and every row of `table` at its detail level as copying
// writes it, numbers with their colour tags. A value never adds a line or a cell: a line break in it
// becomes one blank, as does a TAB, and other control characters are dropped.
ReportDescription DescribeReport(const ReportHeader& header, const InstrumentIdentity& identity,
                                 std::string_view reportDate, const ResultsTable& table);

// The file's text: one labelled line per text ("Operator value_1: J. Meier"), one per comment line
// numbered from 1, the line "===", then the table, cells joined by TAB; lines end in CR LF, the last
// table line without. Empty when the table has no line below its headings.
std::string WriteReportDescription(const ReportDescription& description);

// Reads a description back: labelled lines in any order (unknown ones ignored, missing ones empty),
// comment lines in the order they stand, the table after the first "===" line with cells split at the
// first TAB. Lines may end in CR LF, LF or CR. Bytes are kept as they are (invalid UTF-8 included).
ReportDescription ReadReportDescription(std::string_view text);

}  // namespace veltro
