#pragma once

#include <QDialog>
#include <atomic>

class QLabel;
class QProgressBar;
class QPushButton;

namespace veltro {

// The transfer window of a session with an instrument: the current step, the progress over records or
// items (`Gauge`), the progress within one long reply (`GaugeGr`, hidden until a reply shows it) and the
// Cancel button. While it is shown no other window of the program takes input.
class TfrmTransfering : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmTransfering(QWidget* parent);

    // Set by Cancel; the session's polling loops read it on their own thread.
    std::atomic<bool> CancelRequested{false};

    // Shows the window with a step text, centred on the screen.
    void ShowStep(const QString& stepText);
    // Back to the state a session starts from: no step, both bars at 0, only `Gauge` and Cancel shown.
    void Reset();
    void btnCancelClick();

    QLabel* lbDownLoading = nullptr;
    QProgressBar* Gauge = nullptr;
    QProgressBar* GaugeGr = nullptr;
    QPushButton* btnCancel = nullptr;

  signals:
    void CancelClicked();

  protected:
    // Esc cancels the session, as the button does; the window has no close button.
    void reject() override;
};

}  // namespace veltro
