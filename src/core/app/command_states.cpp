/*
 * Derives the enabled state of the main window's commands from one snapshot of the document, the
 * port and the selection; the caller applies the returned values.
 */
#include "core/app/command_states.h"

namespace veltro {
namespace {
// The step-voltage test of the older instruments has no measurement table.
constexpr int32_t kCurveWithoutTable = 6;
}  // namespace

CommandStates ComputeCommandStates(const CommandStateInput& input) {
    CommandStates states;
    const bool doc = input.HasDocument;
    // Without a selection these follow the document alone; a selected item then narrows Graph and
    // ShowResults below.
    states.Save = states.LightReport = states.Graph = states.ShowResults = states.MoveUpDown = doc;
    states.ReleaseMoveUpDown = !doc;
    states.DownLoad = !input.PortOpen;
    if (doc && input.SelectedItem != nullptr) {
        const TStructItemData& item = *input.SelectedItem;
        states.Graph = !item.Graph.Points.empty() || !item.SolarGraph.Points.empty();
        // For example, a resistance recording with function code 6 enables Graph but not
        // ShowResults.
        states.ShowResults = !item.Graph.Points.empty() && item.Graph.FunctionCode != kCurveWithoutTable;
    }
    states.Close = states.SaveAs = states.PdfReport = doc;
    states.Export = doc && input.ResultsTableVisible;
    return states;
}

}  // namespace veltro
