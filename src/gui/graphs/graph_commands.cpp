/*
 * Opens the modal windows behind the Draw Graph and Show Table commands for one item. Each window
 * lives on the stack, so Prepare runs before exec and the window is gone once exec returns.
 */
#include "gui/graphs/graph_commands.h"

#include "core/model/struct_item.h"
#include "gui/graphs/graph_solar_window.h"
#include "gui/graphs/graph_urt_window.h"
#include "gui/graphs/table_graph_window.h"

namespace veltro {

void DrawGraph(QWidget* parent, const TStructItemData& item) {
    if (!item.Graph.Points.empty()) {
        TfrmGraph_URt window(parent);
        window.Prepare(item.Graph, false);
        window.exec();
    } else if (!item.SolarGraph.Points.empty()) {
        TfrmGraph_SOLAR window(parent);
        window.Prepare(item.SolarGraph);
        window.exec();
    }
}

void ShowTable(QWidget* parent, const TStructItemData& item) {
    TfrmTable_Graph window(parent);
    window.Prepare(item.Graph);
    window.exec();
}

}  // namespace veltro
