/*
 * Each session runs on a QThread built from a lambda that owns the port, the tracer and the link,
 * and it writes its result into a shared Outcome. When the thread finishes, SessionEnded runs on
 * the runner's thread. It tears the session down, warns about the status, keeps the trace and only
 * then hands the result to the caller. A non-null thread_ is the running state; CancelAndWait
 * spins a local event loop until SessionEnded clears it.
 */
#include "gui/link/session_runner.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <exception>
#include <sstream>
#include <utility>

#include "core/app/command_line.h"
#include "core/link/wire/link_trace.h"
#include "gui/app/app_context.h"
#include "gui/app/startup.h"
#include "gui/link/gui_session_ui.h"
#include "gui/link/transfer_window.h"
#include "platform/texts.h"

namespace veltro {

SessionRunner::SessionRunner(AppContext& app, TfrmTransfering& window, Clock& clock)
    : app_(app), window_(window), clock_(clock) {
    // Recorded only while a session runs. KeepTrace uses it to leave a cancelled session's failure
    // unreported.
    connect(&window_, &TfrmTransfering::CancelClicked, this, [this] { cancelled_ = Running(); });
}

SessionRunner::~SessionRunner() {
    // With deliver_ cleared, the pending result is dropped. With signals blocked, no
    // RunningChanged is sent while the runner is being destroyed.
    deliver_ = nullptr;
    blockSignals(true);
    CancelAndWait();
}

bool SessionRunner::StartSession(std::string modelKey,
                                 std::function<LinkStatus(SerialLink&, SessionUi&)> session,
                                 std::function<void()> deliver) {
    if (Running())
        return false;
    // The window and the flags are reset before the worker starts, because the worker polls
    // CancelRequested from its first step.
    window_.Reset();
    window_.CancelRequested = false;
    cancelled_ = false;
    deliver_ = std::move(deliver);
    // A copy of the applied settings, so the trace head names the port this session actually used.
    port_ = app_.Port;
    modelKey_ = std::move(modelKey);
    startedAt_ = QDateTime::currentDateTime();
    ui_ = std::make_unique<GuiSessionUi>(window_, *app_.Messages);
    outcome_ = std::make_shared<Outcome>();

    // Everything is captured by value except the clock. ui is a raw pointer into ui_, which
    // SessionEnded frees only after the thread has finished.
    thread_ = QThread::create([session = std::move(session), outcome = outcome_, ui = ui_.get(),
                               settings = port_, makePort = app_.OpenSerialPort, &clock = clock_,
                               replyDebug = IsReplyDebugMode(app_.Arguments)] {
        // The port is made and opened on the worker, so all of its I/O stays on that thread.
        const std::unique_ptr<SerialPort> port = makePort(settings);
        TracingPort trace(*port, clock);
        SerialLink link(trace, clock, *ui, replyDebug);
        std::string stoppedBy;
        // An exception is caught so that the trace is still written. Status then keeps the
        // Outcome's default.
        try {
            outcome->Status = session(link, *ui);
        } catch (const std::exception& error) {
            stoppedBy = error.what();
        }
        // The port belongs to the session; one that ended without closing it is closed here.
        if (trace.IsOpen())
            trace.Close();
        std::ostringstream text;
        trace.WriteTrace(text);
        if (!stoppedBy.empty())
            text << "-- session stopped: " << stoppedBy << '\n';
        outcome->Stopped = !stoppedBy.empty();
        outcome->Trace = text.str();
    });
    // finished is emitted on the worker thread, so SessionEnded is queued to the runner's thread.
    connect(thread_, &QThread::finished, this, &SessionRunner::SessionEnded);
    thread_->start();
    emit RunningChanged();
    return true;
}

void SessionRunner::SessionEnded() {
    // Waits until the thread has fully returned before its object is scheduled for deletion.
    thread_->wait();
    thread_->deleteLater();
    thread_ = nullptr;
    window_.hide();
    window_.CancelRequested = false;
    // Freed on the window thread; its destructor restores a wait cursor the session left on.
    ui_.reset();
    // Moved into locals, so a session started from a message box's event loop or from deliver
    // itself can fill the members anew.
    const std::shared_ptr<Outcome> outcome = std::move(outcome_);
    const std::function<void()> deliver = std::move(deliver_);
    deliver_ = nullptr;
    // Wakes CancelAndWait, whose loop then sees Running() false.
    if (waiting_ != nullptr)
        waiting_->quit();

    emit RunningChanged();
    // Why the session failed comes first, then where its trace is kept, then what the session's result
    // brings (a document, a message of its own).
    for (const std::string& message : LinkStatusMessages(outcome->Status))
        app_.Messages->Warning(QString::fromStdString(message));
    KeepTrace(*outcome);
    if (deliver)
        deliver();
}

void SessionRunner::Cancel() {
    if (Running())
        window_.btnCancelClick();
}

void SessionRunner::CancelAndWait() {
    if (!Running())
        return;
    Cancel();
    QEventLoop loop;
    waiting_ = &loop;
    // exec() is re-entered until SessionEnded has cleared thread_; quit alone does not end the
    // wait.
    while (Running())
        loop.exec();
    waiting_ = nullptr;
}

// A cancelled session is not a failure the user needs to report. The trace file of "--trace" collects
// every session, one after the other, each under a head line with the time and the model.
void SessionRunner::KeepTrace(const Outcome& outcome) {
    // report is true for a failure or an exception, unless the user cancelled. Without --trace and
    // with nothing to report, no file is written.
    const bool report = (outcome.Status.Failed() || outcome.Stopped) && !cancelled_;
    QString path = app_.TraceFile;
    if (path.isEmpty()) {
        if (!report)
            return;
        path = NewTracePath();
    }
    const QByteArray header =
        QString("%1%2, %3, model %4, %5, %6 baud\n")
            .arg(kApplicationTitle, kVersionText, startedAt_.toString(Qt::ISODate),
                 QString::fromStdString(modelKey_), QString::fromStdString(port_.PortName))
            .arg(port_.BaudRate)
            .toUtf8();
    QFile file(path);
    // Each step runs only if the one before it succeeded, so a failed open, a short write or a
    // failed flush leaves written false and no message is shown.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Append) &&
                         file.write(header) == header.size() &&
                         file.write(outcome.Trace.data(), static_cast<qint64>(outcome.Trace.size())) ==
                             static_cast<qint64>(outcome.Trace.size()) &&
                         file.flush();
    // With --trace, a session that reports nothing is appended without a message.
    if (report && written)
        app_.Messages->Information(Tr("msgTraceSaved_35") + "\n" + QDir::toNativeSeparators(path));
}

QString SessionRunner::NewTracePath() const {
    const QDir folder(app_.Folders.Results());
    folder.mkpath(".");
    const QString stem = "trace-" + startedAt_.toString("yyyyMMdd-HHmmss");
    QString path = folder.filePath(stem + ".txt");
    // If stem.txt exists, stem-2.txt is tried, then stem-3.txt, and so on until a free name is
    // found.
    for (int copy = 2; QFile::exists(path); ++copy)
        path = folder.filePath(QString("%1-%2.txt").arg(stem).arg(copy));
    return path;
}

}  // namespace veltro
