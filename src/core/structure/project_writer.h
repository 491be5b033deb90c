#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/code_page.h"
#include "core/model/project.h"

namespace veltro {

// How saving renumbered one item; attachment files follow their item from OldID to NewID.
struct IdChange {
    int32_t OldID;
    int32_t NewID;
    std::string Name;
};

struct ProjectWriteResult {
    std::string Bytes;
    // Every item but the root, in depth-first order.
    std::vector<IdChange> Renumbered;
};

// Writes the project as a version 25 project file in the converter's code page, CR LF line ends. The tree is
// renumbered first (IDs 1 … n in depth-first order, links derived from them), in the document itself.
// Certificate values are never written. Clearing the document's Modified flag is the caller's part.
ProjectWriteResult WriteProject(ProjectData& project, const CodePageConverter& converter);

// The display lines of an item that its block keeps. An item with result records keeps its date line
// ("X#PD…") unless its first record is of a function without a date (201, 202, 204, 206, 207) or cannot be
// decoded, its "X#PN" lines and its lines beginning with "D" or "A": the rest is rebuilt from the records
// when the file is read. An item without records keeps exactly its lines beginning with "X".
std::vector<std::string_view> DisplayLinesToWrite(const TStructItemData& item);

}  // namespace veltro
