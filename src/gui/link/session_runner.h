#pragma once

#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "core/link/ports/port_settings.h"
#include "core/link/wire/serial_link.h"

class QEventLoop;
class QThread;

namespace veltro {

struct AppContext;
class GuiSessionUi;
class TfrmTransfering;

// Runs a session with an instrument (a download, an identification, the instrument data exchange) on a
// worker thread, one at a time. The session gets a link over its own port, opened on the worker with the
// applied port settings and traced byte by byte, and the transfer window through a `SessionUi`. After a
// failed session the trace is kept in "Results/" and the user is told where, so it can be sent in; with
// `--trace FILE` every session's trace is written to FILE.
class SessionRunner : public QObject {
    Q_OBJECT
  public:
    SessionRunner(AppContext& app, TfrmTransfering& window);
    // A session still running is cancelled and awaited; its result is dropped.
    ~SessionRunner() override;

    bool Running() const { return thread_ != nullptr; }

    // Starts `session`; `finished` gets its result on the window thread once the session has ended. A
    // result that converts to false (false, an empty optional) is a failed session. False when a session
    // is already running.
    template <typename Result>
    bool Start(std::function<Result(SerialLink&, SessionUi&)> session,
               std::function<void(Result)> finished = {}) {
        auto result = std::make_shared<Result>();
        return StartSession(
            [session = std::move(session), result](SerialLink& link, SessionUi& ui) {
                *result = session(link, ui);
                return static_cast<bool>(*result);
            },
            [finished = std::move(finished), result] {
                if (finished)
                    finished(std::move(*result));
            });
    }

    // Cancels the running session as the transfer window's Cancel button does and returns once it has
    // ended. The windows keep handling events meanwhile, so the session's last calls to them go through.
    void CancelAndWait();

  signals:
    // A session began or ended.
    void RunningChanged();

  private:
    struct Outcome {
        bool Succeeded = false;
        std::string Trace;
    };

    bool StartSession(std::function<bool(SerialLink&, SessionUi&)> session, std::function<void()> deliver);
    void SessionEnded();
    void KeepTrace(const Outcome& outcome, bool failed);
    QString NewTracePath() const;

    AppContext& app_;
    TfrmTransfering& window_;
    QThread* thread_ = nullptr;
    std::unique_ptr<GuiSessionUi> ui_;
    std::shared_ptr<Outcome> outcome_;
    std::function<void()> deliver_;
    PortSettings port_;
    QDateTime startedAt_;
    bool cancelled_ = false;
    QEventLoop* waiting_ = nullptr;
};

}  // namespace veltro
