// The column table of the text export: the groups of every instrument family, in column order.
#include "core/export/export_columns.h"

#include <vector>

#include "core/export/columns/column_groups.h"

namespace veltro {

std::span<const ExportGroup> ExportGroups() {
    static const std::vector<ExportGroup> groups = [] {
        std::vector<ExportGroup> all;
        for (const std::span<const ExportGroup> family :
             {InstallationGroups(), HighVoltageGroups(), EarthAndMicroGroups(), PowerGroups(),
              PhotovoltaicGroups()})
            all.insert(all.end(), family.begin(), family.end());
        return all;
    }();
    return groups;
}

}  // namespace veltro
