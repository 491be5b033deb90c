#pragma once

class QAction;

namespace veltro {

class TfrmChildForm;
struct CommandStateInput;

// Sets a command's enabled state from its rule. Commands whose work is not part
// of the program yet stay disabled whatever the rule says.
void SetCommandEnabled(QAction* command, bool rule);
bool IsCommandBuilt(const QAction* command);

// The command state inputs of the active document (nullptr: none active).
CommandStateInput DocumentCommandInput(const TfrmChildForm* active, int openDocumentCount);

}  // namespace veltro
