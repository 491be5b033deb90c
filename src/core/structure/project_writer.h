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
    // The links every item but the root has in the file, in depth-first order: the document takes them
    // (ItemTree::ApplyNumbering) once the file is saved.
    std::vector<ItemLinks> Numbering;
};

// Writes the project as a version 25 project file in the converter's code page, CR LF line ends. The items
// are written with the save-time numbering (IDs 1 … n in depth-first order, links derived from them); the
// project itself is not changed. Certificate values are never written. Applying the numbering and clearing
// the document's Modified flag are the caller's part.
ProjectWriteResult WriteProject(const ProjectData& project, const CodePageConverter& converter);

// The display lines of an item that its block keeps. An item with result records keeps its date line
// ("X#PD…") unless its first record is of a function without a date (201, 202, 204, 206, 207) or cannot be
// decoded, its "X#PN" lines and its lines beginning with "D" or "A": the rest is rebuilt from the records
// when the file is read. An item without records keeps exactly its lines beginning with "X".
std::vector<std::string_view> DisplayLinesToWrite(const TStructItemData& item);

}  // namespace veltro
