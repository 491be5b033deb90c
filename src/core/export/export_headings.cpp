/*
 * Builds a column heading from the group's function text and the column's label, insert and unit
 * keys. Keys are translated through LangText, in the shape the column's HeadingForm selects.
 */
#include "core/export/export_headings.h"

#include "core/base/language.h"
#include "core/export/export_cell_text.h"

namespace veltro {

std::string ColumnHeading(const ExportGroup& group, const ExportColumn& column, std::size_t index) {
    std::string heading =
        group.FunctionKey.empty() ? std::string(group.Function) : LangText(group.FunctionKey);
    std::string units;
    // Each blank-separated unit key is translated and the texts are joined with nothing between
    // them, so "Unit_Ohm Unit_m" gives the two unit texts run together.
    for (std::string_view rest = column.Units; !rest.empty();) {
        const std::size_t blank = rest.find(' ');
        units += LangText(rest.substr(0, blank));
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    }
    const std::string bracket = units.empty() ? std::string() : " [" + units + "]";
    switch (column.Form) {
        case HeadingForm::Label:
            heading += std::string(column.Insert) + std::string(column.Label);
            if (IsHarmonicColumn(column))
                heading += std::to_string(index);
            return heading + bracket;
        case HeadingForm::Key:
            return heading + std::string(column.Insert) + "  " + LangText(column.Label) + bracket;
        case HeadingForm::KeyTight:
            // This form always writes the brackets, even when there are no units.
            return heading + "  " + LangText(column.Label) + "[" + units + "]";
        case HeadingForm::KeyCut:
            return heading + "  " + WithoutLastCharacter(LangText(column.Label));
    }
    return heading;
}

}  // namespace veltro
