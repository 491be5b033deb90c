#pragma once

#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "core/link/ports/port_settings.h"
#include "core/link/wire/link_clock.h"
#include "core/link/wire/link_status.h"
#include "core/link/wire/serial_link.h"

class QEventLoop;
class QThread;

namespace veltro {

struct AppContext;
class GuiSessionUi;
class TfrmTransfering;

// How a session that ends with a bare status ended.
inline const LinkStatus& StatusOf(const LinkStatus& status) {
    return status;
}

// Runs a session with an instrument (a download, an identification, the instrument data exchange) on a
// worker thread, one at a time. The session gets a link over its own port, opened on the worker with the
// applied port settings, timed by the runner's clock and traced byte by byte, and the transfer window
// through a `SessionUi`. Once the session is over the user is told why it failed, from the status it
// ended with; after a failure the trace is kept in "Results/" and the user is told where, so it can be
// sent in; with `--trace FILE` every session's trace is added to FILE.
class SessionRunner : public QObject {
    Q_OBJECT
  public:
    // `clock` times the sessions' links; it is used on the sessions' thread and outlives the runner.
    SessionRunner(AppContext& app, TfrmTransfering& window, Clock& clock);
    // A session still running is cancelled and awaited; its result is dropped.
    ~SessionRunner() override;

    bool Running() const { return thread_ != nullptr; }

    // Starts `session` for the instrument model `modelKey` (named in the trace); `finished` gets its result
    // on the window thread once the session has ended and the user has been told its status
    // (`StatusOf(result)`, found with the result's type). False when a session is already running.
    template <typename Result>
    bool Start(std::string modelKey, std::function<Result(SerialLink&, SessionUi&)> session,
               std::function<void(Result)> finished = {}) {
        auto result = std::make_shared<Result>();
        return StartSession(
            std::move(modelKey),
            [session = std::move(session), result](SerialLink& link, SessionUi& ui) {
                *result = session(link, ui);
                return LinkStatus(StatusOf(*result));
            },
            [finished = std::move(finished), result] {
                if (finished)
                    finished(std::move(*result));
            });
    }

    // Cancels the running session as the transfer window's Cancel button does, without waiting for its end.
    void Cancel();
    // Cancels the running session as the transfer window's Cancel button does and returns once it has
    // ended. The windows keep handling events meanwhile, so the session's last calls to them go through.
    void CancelAndWait();

  signals:
    // A session began or ended.
    void RunningChanged();

  private:
    struct Outcome {
        LinkStatus Status;
        // The session stopped by an error of the program (an exception), not with a status.
        bool Stopped = false;
        std::string Trace;
    };

    bool StartSession(std::string modelKey, std::function<LinkStatus(SerialLink&, SessionUi&)> session,
                      std::function<void()> deliver);
    void SessionEnded();
    void KeepTrace(const Outcome& outcome);
    QString NewTracePath() const;

    AppContext& app_;
    TfrmTransfering& window_;
    Clock& clock_;
    QThread* thread_ = nullptr;
    std::unique_ptr<GuiSessionUi> ui_;
    std::shared_ptr<Outcome> outcome_;
    std::function<void()> deliver_;
    PortSettings port_;
    std::string modelKey_;
    QDateTime startedAt_;
    bool cancelled_ = false;
    QEventLoop* waiting_ = nullptr;
};

}  // namespace veltro
