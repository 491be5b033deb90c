#pragma once

#include <istream>
#include <string>
#include <string_view>

#include "core/base/code_page.h"
#include "core/structure/transfer_log_import.h"

namespace veltro {

// Whether File ▸ Open imports the file instead of opening it as a project: its name ends in "PXR" or
// "pxr". Any other mix of cases is taken for a project file.
bool IsTransferLogName(std::string_view path);

// Converts a transfer log into the temporary project file of its document, the measurements named as a
// download names them. Opening that file (OpenProject) makes the document, as for any project file: its
// edition follows the identification the log records.
TransferLogConversion ImportTransferLog(std::istream& log, const CodePageConverter& converter);

// What the user is told about a log that did not convert whole: that it is no transfer log (the file's
// name follows the text), or the line where it ends early; empty for a log converted whole.
std::string TransferLogEndMessage(const TransferLogConversion& conversion);

}  // namespace veltro
