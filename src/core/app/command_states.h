#pragma once

#include "core/model/struct_item.h"

namespace veltro {

// What decides which commands of the main window can be used.
struct CommandStateInput {
    bool HasDocument = false;
    bool PortOpen = false;
    // The selected structure item of the active document, if any.
    const TStructItemData* SelectedItem = nullptr;
    bool ResultsTableVisible = false;
};

struct CommandStates {
    bool Save = false;         // Save and its tool button
    bool LightReport = false;  // the report preview and the Report bar's button
    bool Graph = false;        // Draw Graph and the Graph tool button
    bool ShowResults = false;  // Show Table and the Show Results tool button
    bool MoveUpDown = false;
    bool ReleaseMoveUpDown = false;  // no document: the toggle pops out
    bool DownLoad = false;
    // File menu entries, set each time the menu opens.
    bool Close = false;
    bool SaveAs = false;
    bool PdfReport = false;
    bool Export = false;
};

// Curves decide Graph and Show Results for the selected item: a graph needs a
// resistance recording or a PV curve; the table needs a resistance recording
// whose function code is not 6.
CommandStates ComputeCommandStates(const CommandStateInput& input);

}  // namespace veltro
