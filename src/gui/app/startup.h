#pragma once

#include <memory>

#include "core/app/version.h"
#include "gui/app/app_context.h"

namespace veltro {

class TfrmMainForm;

// Runs the start-up sequence: the language from the settings, the printer
// check, the main window with its menus and texts, the language dialog's check
// of the language file, and the wait window. Returns nullptr when the program
// must terminate (the reason has been shown).
std::unique_ptr<TfrmMainForm> StartVeltro(AppContext& app);

}  // namespace veltro
