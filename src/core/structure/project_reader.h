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

// Whether the bytes are a project file at all: some line is one of the format's section headers. Random
// bytes, an empty file, a picture or a transfer log have none, and must not open as an empty document that
// a save would then write over.
bool HasProjectSections(std::string_view bytes);

// Reads a project file (also the temporary files of downloads and imports) of any version. The bytes are
// decoded in the code page the file names in its "CodePage" line, else in configuredCodePage. rootName and
// placeholderName name the tree's root and the parent of items whose parent is not in the file. A file
// that ends early leaves whatever was read; a file without "$StructureItems%" gives no tree. The items keep
// their lines as the file holds them: the result records are not decoded here, and the instrument's
// edition key is left empty: opening a document (OpenProject) derives both.
ProjectReadResult ReadProject(std::string_view bytes, const CodePages& codePages, int configuredCodePage,
                              const std::string& rootName, const std::string& placeholderName);

}  // namespace veltro
