#include "gui/app/command_availability.h"

#include <QAction>
#include <algorithm>
#include <array>
#include <string_view>

#include "core/app/command_states.h"
#include "gui/structure/child_form.h"

namespace veltro {
namespace {

// The instrument data window is not part of the program yet. (The download is enabled for the models whose
// variant is built.)
constexpr std::array<std::string_view, 1> kNotYetBuilt = {"mmInstrData"};

}  // namespace

bool IsCommandBuilt(const QAction* command) {
    const std::string name = command->objectName().toStdString();
    return std::find(kNotYetBuilt.begin(), kNotYetBuilt.end(), name) == kNotYetBuilt.end();
}

void SetCommandEnabled(QAction* command, bool rule) {
    command->setEnabled(rule && IsCommandBuilt(command));
}

CommandStateInput DocumentCommandInput(const TfrmChildForm* active, int openDocumentCount) {
    CommandStateInput input;
    input.HasDocument = openDocumentCount > 0;
    if (active != nullptr) {
        input.SelectedItem = active->SelectedItemData();
        input.ResultsTableVisible = active->ResultsTableVisible();
    }
    return input;
}

}  // namespace veltro
