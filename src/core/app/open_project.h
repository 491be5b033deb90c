#pragma once

#include <string>
#include <string_view>

#include "core/base/code_page.h"
#include "core/link/download/download.h"
#include "core/structure/project_reader.h"

namespace veltro {

// What opening a document takes besides the file's bytes: the code pages (the configured one for files
// that name none), the names of the tree's root and of the parent of items whose parent is not in the
// file, and the width, in characters of the table font, that inspection texts are wrapped to (0: whole).
struct OpenContext {
    const CodePages& Pages;
    int ConfiguredCodePage = 0;
    std::string RootName;
    std::string PlaceholderName;
    int WrapColumns = 0;
};

// Opens a project file (also the temporary file of a download or import) as a document: reads it, derives
// the document's edition key from the identification the file keeps, decodes every result record
// (measurement items get their verdicts and the display lines of their records, PV U-I records fill their
// item's curve table, `UnknownFunction` notes a record of a function the program does not know) and rolls
// the verdicts up to the groups. A file that stops with an error opens with what was read before it; the
// error says where.
ProjectReadResult OpenProject(std::string_view bytes, const OpenContext& context);

// The document a finished download makes: its temporary project file opened as above, but with the
// session's identity in place of the one the file keeps. The records are decoded for the session's edition
// key, which can differ from the one the file's versions name (one suffix counts only for the instrument
// itself): the document shows the lines of the instrument's own edition.
ProjectReadResult DocumentFromDownload(const DownloadRun& run, const OpenContext& context);

}  // namespace veltro
