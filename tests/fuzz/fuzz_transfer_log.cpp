// Any bytes imported as a transfer log: the conversion must return, never crash, give a file no larger
// than a fixed multiple of the log, and that file must open without a reading error.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "core/app/open_project.h"
#include "core/app/transfer_log_import.h"
#include "support/latin1_code_page.h"

namespace {

// An item or measurement takes a few bytes of the log and gives a block of a few lines; a packed record
// gives at most eight records of its own length. The head of the file is of fixed size but for the
// identification, which is part of the log.
constexpr std::size_t kOutputPerInputByte = 32;
constexpr std::size_t kFileHead = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const veltro::testing::Latin1CodePage codePage;
    std::istringstream log(std::string(reinterpret_cast<const char*>(data), size));
    const veltro::TransferLogConversion conversion = veltro::ImportTransferLog(log, codePage);
    if (conversion.FileBytes.size() > kOutputPerInputByte * size + kFileHead)
        __builtin_trap();
    if (conversion.FileBytes.empty())
        return 0;
    const veltro::ProjectReadResult read =
        veltro::OpenProject(conversion.FileBytes, veltro::OpenContext{codePage, 1252, "All", "Unknown"});
    if (read.Error || !read.Project.Tree)
        __builtin_trap();
    return 0;
}
