#pragma once

#include <QString>

#include "core/base/code_page.h"
#include "core/structure/transfer_log_import.h"

namespace veltro {

// A transfer log file converted into the temporary project file of its document, or why it could not be.
struct TransferLogFile {
    enum class Failure { None, Missing, Unreadable };
    Failure Failed = Failure::None;
    // The system's reason the file could not be read.
    QString Reason;
    TransferLogConversion Conversion;
};

// Reads the log at `path` piece by piece (a log of any size takes the memory of its document only) and
// converts it, the program's texts in the configured code page of `converter`.
TransferLogFile ImportTransferLogFile(const QString& path, const CodePageConverter& converter);

}  // namespace veltro
