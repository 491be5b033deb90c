#pragma once

#include <atomic>

#include "core/link/wire/session_ui.h"

namespace veltro::cli {

// A session's window on the terminal: the step texts and messages go to standard error, the progress bars
// are not shown, and Ctrl+C asks the session to stop as the transfer window's Cancel button does.
class TerminalSessionUi final : public SessionUi {
  public:
    TerminalSessionUi();
    ~TerminalSessionUi() override;

    void ShowTransferWindow(std::string_view stepText) override;
    void SetStepText(std::string_view stepText) override;
    void HideTransferWindow() override {}
    void CloseTransferWindow() override {}
    void SetGauge(int) override {}
    void SetGaugeVisible(bool) override {}
    void SetGaugeGr(int) override {}
    void SetGaugeGrVisible(bool) override {}
    void SetCancelVisible(bool) override {}
    void SetWaitCursor(bool) override {}
    bool CancelRequested() const override;
    void ClearCancel() override;
    void Information(std::string_view text) override;
    void ProcessMessages() override {}
};

}  // namespace veltro::cli
