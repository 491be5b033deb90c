#include "core/structure/packed_records.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace veltro {
namespace {

// The character positions of one slice in the packed field, counted from 1, both ends included.
struct Slice {
    int First;
    int Last;
};

struct PackedLayout {
    int Code;
    std::vector<Slice> Slices;
};

const std::array<PackedLayout, 10>& PackedLayouts() {
    static const std::array<PackedLayout, 10> layouts{{
        {22, {{1, 8}, {9, 13}, {14, 29}, {30, 58}, {59, 74}}},
        {23, {{1, 7}, {8, 10}, {11, 18}, {19, 47}, {48, 60}}},
        {24, {{1, 2}}},
        {30, {{1, 7}, {8, 14}, {15, 17}, {18, 19}, {20, 30}, {31, 35}, {36, 40}, {41, 42}}},
        {31, {{1, 7}, {8, 12}, {13, 14}, {15, 25}, {26, 30}, {31, 35}, {36, 37}}},
        {32, {{1, 7}, {8, 11}, {12, 13}, {14, 21}, {22, 24}, {25, 29}, {30, 31}}},
        {36, {{1, 7}, {8, 10}, {11, 19}, {20, 48}, {49, 61}}},
        {37, {{1, 34}, {35, 63}, {64, 100}}},
        {38, {{1, 8}, {9, 13}, {14, 29}, {30, 58}, {59, 74}}},
        {39, {{1, 47}, {48, 92}, {93, 146}}},
    }};
    return layouts;
}

// The function code of a result record: the two digits after "F;", closed by ";". A record of a
// three-digit code that starts with the same two digits packs nothing.
std::optional<int> TwoDigitCode(std::string_view line) {
    if (line.size() < 5 || !line.starts_with("F;") || line[4] != ';')
        return std::nullopt;
    int code = 0;
    const auto [end, error] = std::from_chars(line.data() + 2, line.data() + 4, code);
    if (error != std::errc() || end != line.data() + 4)
        return std::nullopt;
    return code;
}

// The end of the n-th ";" of the line (the position after it), or npos when the line has fewer.
std::size_t AfterSeparator(std::string_view line, int n) {
    std::size_t position = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t separator = line.find(';', position);
        if (separator == std::string_view::npos)
            return std::string_view::npos;
        position = separator + 1;
    }
    return position;
}

}  // namespace

std::vector<std::string> SplitPackedRecord(std::string_view line, std::span<const int> packedCodes) {
    const std::optional<int> code = TwoDigitCode(line);
    const auto layout = std::ranges::find_if(
        PackedLayouts(), [&](const PackedLayout& packed) { return code && packed.Code == *code; });
    const std::size_t fieldStart = AfterSeparator(line, 4);
    if (layout == PackedLayouts().end() || std::ranges::find(packedCodes, *code) == packedCodes.end() ||
        fieldStart == std::string_view::npos) {
        return {std::string(line)};
    }
    const std::string_view head = line.substr(0, fieldStart);
    const std::string_view packed = line.substr(fieldStart, line.find(';', fieldStart) - fieldStart);
    std::vector<std::string> records;
    int number = 0;
    for (const Slice& slice : layout->Slices) {
        const auto first = std::min(static_cast<std::size_t>(slice.First - 1), packed.size());
        const std::string_view text =
            packed.substr(first, static_cast<std::size_t>(slice.Last - slice.First + 1));
        records.push_back(std::string(head) + std::string(text) + ";" + std::to_string(++number) + ";");
    }
    return records;
}

}  // namespace veltro
