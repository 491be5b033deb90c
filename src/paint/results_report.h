#pragma once

#include <QString>
#include <string>

#include "core/model/report_header.h"
#include "paint/report_pages.h"

namespace veltro {

class MarkupRenderer;
class ResultsTable;

// What the printed results report prints besides the table: the header texts and identity of the document
// reported, and the report date as it is printed; and what the table's lines were built with: the
// document's edition key and the width in characters its inspection texts are wrapped to.
struct ReportContents {
    ReportHeader Header;
    InstrumentIdentity Identity;
    QString Date;
    std::string EditionKey;
    int WrapColumns = 0;
};

// The printed results report of a results table: its rows as the window draws them (the same renderer,
// measured on the device printed on; a row that shows nothing at the detail level takes no space;
// inspection checklists wrapped for the printed column), the captions in the active language.
// `renderer` and `table` must outlive the report.
ReportPages MakeResultsReport(MarkupRenderer& renderer, const ResultsTable& table, ReportContents contents);

}  // namespace veltro
