// The core's folders stand in layers: each includes only itself and the folders below it, so the plain
// data and the file format never depend on the instruments' sessions or on the program's rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace veltro {
namespace {

namespace fs = std::filesystem;

// The folders each folder of the core may include besides itself.
const std::map<std::string, std::set<std::string>> kAllowedBelow = {
    {"base", {}},
    {"model", {}},
    {"structure", {"model", "base"}},
    {"results", {"model", "base"}},
    {"reports", {"results", "structure", "model", "base"}},
    {"link", {"results", "structure", "model", "base"}},
    {"export", {"results", "model", "base"}},
    {"graphs", {"results", "model", "base"}},
    {"app", {"link", "reports", "graphs", "results", "structure", "model", "base"}},
};

// Every core include of the folder's files that names a folder it may not include, as "file: folder".
std::vector<std::string> ForbiddenIncludes(const std::string& folder, const std::set<std::string>& allowed) {
    const std::regex include(R"re(#include "core/([a-z_]+)/)re");
    const fs::path root = fs::path(VELTRO_SOURCE_DIR) / "src" / "core";
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (!std::regex_search(line, match, include))
                continue;
            const std::string target = match[1].str();
            if (target != folder && !allowed.contains(target))
                found.push_back(fs::relative(entry.path(), root).string() + ": " + target);
        }
    }
    return found;
}

TEST(CoreLayering, EveryFolderIncludesOnlyTheFoldersBelowIt) {
    const fs::path root = fs::path(VELTRO_SOURCE_DIR) / "src" / "core";
    // Every folder of the core has its place in the layers.
    for (const auto& entry : fs::directory_iterator(root)) {
        if (entry.is_directory()) {
            EXPECT_TRUE(kAllowedBelow.contains(entry.path().filename().string())) << entry.path();
        }
    }
    for (const auto& [folder, allowed] : kAllowedBelow) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(ForbiddenIncludes(folder, allowed), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace veltro
