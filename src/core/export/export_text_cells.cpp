/*
 * Appends one cell so that delimiters, line ends and quotes inside it cannot split or end it; with
 * ';' as delimiter, "=a;b" becomes "'=a b".
 */
#include "core/export/export_text_cells.h"

namespace veltro {

void AppendSafeCell(std::string& cell, std::string_view text, char delimiter, CellKind kind) {
    if (!text.empty()) {
        const char first = text.front();
        if (first == '=' || first == '@' || (kind == CellKind::PathOrDate && (first == '+' || first == '-')))
            cell += '\'';
    }
    for (const char c : text) {
        if (c == delimiter || c == '\r' || c == '\n')
            cell += ' ';
        else if (c == '"')
            cell += '\'';
        else
            cell += c;
    }
}

}  // namespace veltro
