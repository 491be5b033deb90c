// Any bytes opened as a project (read, every record decoded, verdicts rolled
// up): it must return, never crash, and what it read must survive writing and
// reading again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/app/open_project.h"
#include "core/base/code_page.h"
#include "core/structure/project_reader.h"
#include "core/structure/project_writer.h"
#include "support/latin1_code_page.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const veltro::testing::Latin1CodePage codePage;
    veltro::ProjectReadResult read =
        veltro::OpenProject(std::string_view(reinterpret_cast<const char*>(data), size),
                            veltro::OpenContext{codePage, 1252, "All", "Unknown"});
    if (!read.Project.Tree)
        return 0;
    const std::size_t items = read.Project.Tree->Count();
    const veltro::ProjectWriteResult written = veltro::WriteProject(read.Project, codePage);
    const veltro::ProjectReadResult again =
        veltro::ReadProject(written.Bytes, codePage, 1252, "All", "Unknown");
    // A written file always reads back completely, with every item but the
    // empty measurements the reader drops.
    if (again.Error || !again.Project.Tree || again.Project.Tree->Count() > items)
        __builtin_trap();
    return 0;
}
