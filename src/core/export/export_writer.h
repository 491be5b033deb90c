#pragma once

#include <string>
#include <string_view>

#include "core/base/code_page.h"
#include "core/model/report_header.h"
#include "core/results/table/results_table.h"

namespace veltro {

// The delimiter and line end the user chose for an export.
struct ExportFormat {
    char Delimiter = '\t';
    std::string_view LineEnd = "\r\n";
};

// What an export needs of the document besides its results table.
struct ExportSource {
    const ResultsTable& Table;           // as last refreshed for the current selection
    const InstrumentIdentity& Identity;  // the header line names the instrument
    std::string_view EditionKey;         // the regional variant the records decode with
};

// The export text (UTF-8) of the measurement items the results table numbers: a header line naming the
// instrument and the columns of every quantity that occurs, then one row per result record, items in tree
// order. Every row holds the item's path and date and one cell per column, each cell followed by the
// delimiter; "." becomes "," in the rows. Nothing numbered gives an empty text. The records are decoded
// into values of the export's own, so the document stays as it is.
std::string ExportResultsText(const ExportSource& source, const ExportFormat& format);

// The bytes of the export file: the export text in the converter's code page (see EncodeExportText).
std::string ExportFileBytes(const ExportSource& source, const ExportFormat& format,
                            const CodePageConverter& converter);

}  // namespace veltro
