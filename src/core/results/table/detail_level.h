#pragma once

#include <string_view>

namespace veltro {

// The detail setting of the document window ("Full", "Medium", "Low"): Full shows levels 1 to 3, Medium
// hides level 3, Low hides levels 2 and 3 and the strokes.
enum class DetailLevel { Full = 0, Medium = 1, Low = 2 };

// Whether a display line of `level` shows at `detail`.
constexpr bool ShowsAtDetail(int level, DetailLevel detail) {
    switch (detail) {
        case DetailLevel::Full:
            return true;
        case DetailLevel::Medium:
            return level <= 2;
        case DetailLevel::Low:
            return level <= 1;
    }
    return true;
}

// Line kinds drawn as text in the results column: structure path, date, results and limits (and lines
// without a kind).
constexpr bool IsTextKind(char kind) {
    return kind == 0 || kind == 'V' || kind == 'D' || kind == 'R' || kind == 'L';
}

// Line kinds drawn as pictures: harmonic bars, wave shapes and curves.
constexpr bool IsGraphKind(char kind) {
    return kind != 0 && std::string_view("UIWYQMK").find(kind) != std::string_view::npos;
}

}  // namespace veltro
