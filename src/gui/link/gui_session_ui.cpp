/*
 * Carries each call of a worker-thread session over to the transfer window and the message boxes.
 * Every text is turned into a QString on the calling thread, and a lambda then runs on the
 * window's thread while the caller blocks until it returns. The bar values and the wait-cursor
 * state are cached so that repeated calls cost nothing. Reading and clearing Cancel go straight to
 * the window's atomic flag.
 */
#include "gui/link/gui_session_ui.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <string>
#include <utility>

#include "gui/app/message_boxes.h"
#include "gui/link/transfer_window.h"

namespace veltro {
namespace {

// Uses the pointer and the length, so the view need not end with a null. The lambdas capture the
// resulting QString by value, not the view.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

GuiSessionUi::GuiSessionUi(TfrmTransfering& window, MessageBoxes& messages)
    : window_(window), messages_(messages) {}

GuiSessionUi::~GuiSessionUi() {
    // Runs on the window thread, so the call below runs at once. Because of the waitCursor_ check,
    // a cursor that is already off is not restored a second time.
    SetWaitCursor(false);
}

// A call from the window thread itself runs at once; waiting for the own event loop would never end.
template <typename Call>
void GuiSessionUi::OnWindowThread(Call&& call) {
    if (QThread::currentThread() == window_.thread()) {
        call();
        return;
    }
    // The caller sleeps until the window thread has run the call. A message box therefore returns
    // only after the user closes it.
    QMetaObject::invokeMethod(&window_, std::forward<Call>(call), Qt::BlockingQueuedConnection);
}

void GuiSessionUi::ShowTransferWindow(std::string_view stepText) {
    OnWindowThread([this, text = Text(stepText)] { window_.ShowStep(text); });
}

void GuiSessionUi::SetStepText(std::string_view stepText) {
    OnWindowThread([this, text = Text(stepText)] { window_.lbDownLoading->setText(text); });
}

void GuiSessionUi::HideTransferWindow() {
    OnWindowThread([this] { window_.hide(); });
}

void GuiSessionUi::CloseTransferWindow() {
    // Closing only hides the window; the same window is used again by the next session.
    HideTransferWindow();
}

void GuiSessionUi::SetGauge(int percent) {
    // gauge_ starts at -1, so the first 0 is sent. A run of 40, 40, 41 sends 40 and 41 only.
    if (percent == gauge_)
        return;
    gauge_ = percent;
    OnWindowThread([this, percent] { window_.Gauge->setValue(percent); });
}

void GuiSessionUi::SetGaugeVisible(bool visible) {
    OnWindowThread([this, visible] { window_.Gauge->setVisible(visible); });
}

void GuiSessionUi::SetGaugeGr(int percent) {
    if (percent == gaugeGr_)
        return;
    gaugeGr_ = percent;
    OnWindowThread([this, percent] { window_.GaugeGr->setValue(percent); });
}

void GuiSessionUi::SetGaugeGrVisible(bool visible) {
    OnWindowThread([this, visible] { window_.GaugeGr->setVisible(visible); });
}

void GuiSessionUi::SetCancelVisible(bool visible) {
    OnWindowThread([this, visible] { window_.btnCancel->setVisible(visible); });
}

void GuiSessionUi::SetWaitCursor(bool wait) {
    OnWindowThread([this, wait] {
        // Checked on the window thread, so the override-cursor stack stays balanced. Two calls
        // with true push it once, and one call with false then pops it.
        if (wait == waitCursor_)
            return;
        waitCursor_ = wait;
        if (wait) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QApplication::restoreOverrideCursor();
        }
    });
}

bool GuiSessionUi::CancelRequested() const {
    return window_.CancelRequested;
}

void GuiSessionUi::ClearCancel() {
    window_.CancelRequested = false;
}

void GuiSessionUi::Information(std::string_view text) {
    OnWindowThread([this, message = Text(text)] { messages_.Information(message); });
}

}  // namespace veltro
