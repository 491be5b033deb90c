#pragma once

#include <string>
#include <string_view>

namespace veltro {

// What a session with an instrument shows and asks: the transfer window (`TfrmTransfering`: the step
// text `lbDownLoading`, the progress bars `Gauge` and `GaugeGr`, `btnCancel` and its `CancelRequested`
// flag), message boxes and the processing of pending events. The program implements it with its windows
// (the session runs on a worker thread and each call reaches the windows in order), the command line on
// the terminal, tests with a recorder.
class SessionUi {
  public:
    virtual ~SessionUi() = default;

    // Shows the transfer window with a step text (already looked up in the language).
    virtual void ShowTransferWindow(std::string_view stepText) = 0;
    virtual void SetStepText(std::string_view stepText) = 0;
    virtual void HideTransferWindow() = 0;
    // Closes the transfer window at the end of a session or on a failure.
    virtual void CloseTransferWindow() = 0;

    virtual void SetGauge(int percent) = 0;
    virtual void SetGaugeVisible(bool visible) = 0;
    virtual void SetGaugeGr(int percent) = 0;
    virtual void SetGaugeGrVisible(bool visible) = 0;
    virtual void SetCancelVisible(bool visible) = 0;
    virtual void SetWaitCursor(bool wait) = 0;

    // Set by the Cancel button; every polling loop tests it. Cleared when a session ends.
    virtual bool CancelRequested() const = 0;
    virtual void ClearCancel() = 0;

    // An information box with an OK button; returns when the user has closed it.
    virtual void Information(std::string_view text) = 0;
    // Lets the windows handle pending events (between polls).
    virtual void ProcessMessages() = 0;
};

}  // namespace veltro
