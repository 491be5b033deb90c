#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/code_page.h"
#include "core/model/project.h"

namespace veltro {

// Where reading stopped: the 1-based number of the offending line of the file and its decoded text.
struct ProjectReadError {
    int LineNumber = 0;
    std::string LineText;
};

// A project as far as it could be read. With an error, Project keeps everything read before the offending
// line: the header texts, and the items of the complete item blocks built into the tree.
struct ProjectReadResult {
    ProjectData Project;
    std::optional<ProjectReadError> Error;
};

// Reads a project file (also the temporary files of downloads and imports) of any version. The bytes are
// decoded in the code page the file names in its "CodePage" line, else in configuredCodePage. rootName and
// placeholderName name the tree's root and the parent of items whose parent is not in the file. A file
// that ends early leaves whatever was read; a file without "$StructureItems%" gives no tree. Every result
// record is decoded as it is read: measurement items get their verdicts and the display lines of their
// records, with inspection texts wrapped to `wrapColumns` characters (0: not wrapped).
ProjectReadResult ReadProject(std::string_view bytes, const CodePages& codePages, int configuredCodePage,
                              const std::string& rootName, const std::string& placeholderName,
                              int wrapColumns = 0);

}  // namespace veltro
