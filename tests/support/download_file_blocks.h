/*
 * Splits a download's temporary file into item blocks: the lines after the first
 * "$StructureItems%" line, cut at each line that starts with "----------".
 */
#pragma once

#include <string>
#include <vector>

namespace veltro::testing {

// The item blocks of a download's temporary file, each as its lines without the closing "----------" line.
inline std::vector<std::vector<std::string>> ItemBlocks(const std::string& file) {
    std::vector<std::vector<std::string>> blocks;
    const std::string items = "$StructureItems%\r\n";
    const std::size_t start = file.find(items);
    // A file without the marker has no blocks.
    if (start == std::string::npos)
        return blocks;
    std::vector<std::string> block;
    for (std::size_t position = start + items.size(); position < file.size();) {
        const std::size_t end = file.find("\r\n", position);
        const std::string line = file.substr(position, end - position);
        // A last line without "\r\n" runs to the file's end, which also ends the loop.
        position = end == std::string::npos ? file.size() : end + 2;
        if (line.starts_with("----------")) {
            blocks.push_back(std::move(block));
            block.clear();
        } else {
            block.push_back(line);
        }
    }
    // Lines after the last separator line form no block and are not returned.
    return blocks;
}

}  // namespace veltro::testing
