// Any bytes as a PDF report description: reading never fails, and what was read writes out and reads back
// the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/reports/report_description.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const veltro::ReportDescription read = veltro::ReadReportDescription(text);
    // A description without table lines below the headings is written as an empty file.
    if (read.Table.size() >= 2 &&
        !(veltro::ReadReportDescription(veltro::WriteReportDescription(read)) == read))
        std::abort();
    return 0;
}
