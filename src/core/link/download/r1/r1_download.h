#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/code_page.h"
#include "core/model/instrument_data.h"

namespace veltro {

// What a record-by-record download (the R1 variant) receives for one stored measurement, the lines kept by
// their first character as they arrived (checksums included).
struct R1Record {
    std::string LocationLine;         // "P…": the structure position
    std::string ResultTextLine;       // "X…" (protocol levels 1, 2) or "D…" (level 3)
    std::string AutoTestLine;         // "A…": an automatic test sequence
    std::vector<std::string> FLines;  // result records, rewritten for the instrument and ended by ";"
    std::string Name;                 // the function's name, or the auto test's fixed name
    int ProtVer = 0;                  // from the "V" line; 0 when none came
};

// A structure position's name as the instrument sent it in reply to "MN1": the raw reply line ("S;…" or
// "S2…").
using R1NameReply = std::string;

// Rewrites a result record of an instrument with type code `typeCode` into the function codes of the
// program (the instruments number some functions differently). Lines of other type codes stay as they are.
std::string RewriteR1ResultRecord(std::string_view typeCode, std::string_view line);

// The fixed name of an automatic test (a record with more than one result record) by the instrument's type
// code and the auto-test line's kind.
std::string R1AutoTestName(std::string_view typeCode, std::string_view autoTestLine);

// Everything the temporary project file of an R1 download is made of.
struct R1DownloadContent {
    std::string ModelKey;
    bool FixedStructure = false;  // the model's: positions named by level alone
    TInstrumentData Instrument;   // the session's identity, copied into the document
    std::vector<R1Record> Records;
    std::vector<R1NameReply> Names;  // empty when the model does not fetch names or none came
};

// The temporary project file of an R1 download, lines ended by CR LF: the header sections,
// "$StructureItems%", and an item block per location node and measurement node (location nodes from the
// records' positions with their missing ancestors, links, names from the replies or the default names,
// measurement types and the graph text split off the high-voltage records). The instrument's bytes are
// written as they came (the project reader decodes the file in the configured code page, as the
// instrument's texts need); the program's own texts (the default names, in UTF-8) are encoded with
// `converter`. Every value stays on its line: a CR or LF inside an instrument's text never starts a line
// of its own.
std::string WriteR1DownloadFile(const R1DownloadContent& content, const CodePageConverter& converter);

}  // namespace veltro
