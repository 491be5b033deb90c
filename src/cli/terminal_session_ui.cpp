/*
 * Shows a transfer session on the terminal: step texts and messages go to standard error, and the
 * progress calls do nothing. A single shared flag carries cancellation. The constructor clears it
 * and installs a SIGINT handler that sets it, and the destructor sets SIGINT back to its default
 * action.
 */
#include "cli/terminal_session_ui.h"

#include <csignal>
#include <iostream>

namespace veltro::cli {
namespace {

// Set by Ctrl+C; the session's waits test it.
std::atomic<bool> cancelRequested{false};

extern "C" void RequestCancel(int) {
    cancelRequested = true;
}

}  // namespace

TerminalSessionUi::TerminalSessionUi() {
    // Cleared first, so a Ctrl+C from before this session does not cancel it.
    cancelRequested = false;
    std::signal(SIGINT, RequestCancel);
}

TerminalSessionUi::~TerminalSessionUi() {
    // After the session, Ctrl+C ends the process again.
    std::signal(SIGINT, SIG_DFL);
}

// On the terminal there is no window, so the step text is all there is to show.
void TerminalSessionUi::ShowTransferWindow(std::string_view stepText) {
    SetStepText(stepText);
}

void TerminalSessionUi::SetStepText(std::string_view stepText) {
    std::cerr << stepText << "\n";
}

bool TerminalSessionUi::CancelRequested() const {
    return cancelRequested;
}

void TerminalSessionUi::ClearCancel() {
    cancelRequested = false;
}

void TerminalSessionUi::Information(std::string_view text) {
    std::cerr << text << "\n";
}

}  // namespace veltro::cli
