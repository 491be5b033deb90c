#pragma once

#include "core/link/wire/session_ui.h"

namespace veltro {

class MessageBoxes;
class TfrmTransfering;

// A session's windows, for a session that runs on a worker thread: every call reaches the transfer window
// or the message boxes on the window thread and returns when it is done there, so boxes appear in the
// order the session shows them and the session waits for OK. The Cancel request is an atomic flag of the
// transfer window, read without a trip to the window thread.
class GuiSessionUi final : public SessionUi {
  public:
    GuiSessionUi(TfrmTransfering& window, MessageBoxes& messages);
    // Restores the cursor when the session left the wait cursor on. Runs on the window thread.
    ~GuiSessionUi() override;

    void ShowTransferWindow(std::string_view stepText) override;
    void SetStepText(std::string_view stepText) override;
    void HideTransferWindow() override;
    void CloseTransferWindow() override;
    void SetGauge(int percent) override;
    void SetGaugeVisible(bool visible) override;
    void SetGaugeGr(int percent) override;
    void SetGaugeGrVisible(bool visible) override;
    void SetCancelVisible(bool visible) override;
    void SetWaitCursor(bool wait) override;
    bool CancelRequested() const override;
    void ClearCancel() override;
    void Information(std::string_view text) override;
    // The window thread runs its own event loop; the session has nothing to hand over.
    void ProcessMessages() override {}

  private:
    template <typename Call>
    void OnWindowThread(Call&& call);

    TfrmTransfering& window_;
    MessageBoxes& messages_;
    // The values last sent to the bars. The link sets a bar for every field of a long reply; a value that
    // did not change is not sent again.
    int gauge_ = -1;
    int gaugeGr_ = -1;
    bool waitCursor_ = false;  // of the window thread
};

}  // namespace veltro
