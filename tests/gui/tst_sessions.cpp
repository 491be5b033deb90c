// Sessions with the instrument on their worker thread: the transfer window, Cancel, message boxes, Exit
// during a session and the trace of a failed session.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "core/link/wire/serial_link.h"
#include "gui/app/main_form.h"
#include "gui/app/startup.h"
#include "gui/link/session_runner.h"
#include "gui/link/transfer_window.h"
#include "gui_test_support.h"
#include "platform/texts.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#endif

using namespace veltro;
using namespace veltro::testing;

namespace {

// A bound for a session to end on its thread; the link's own pauses take no time on the test clock.
constexpr int kSessionEndMs = 20000;

// The sessions' clock: it stands still but for the session's own pauses, which it passes at once. A session
// that waits for an instrument that does not answer waits until it is cancelled, however slow the machine.
class TestClock final : public Clock {
  public:
    Duration Now() const override { return Duration(now_.load()); }
    void Sleep(Duration duration) override { now_ += duration.count(); }

  private:
    std::atomic<Duration::rep> now_{0};
};

// The instrument end of a fake port. The session's thread uses it while the session runs; the test reads
// it once the session has ended.
struct FakeInstrument {
    std::string Refusal;  // opening fails with this reason
    bool AnswersHandshake = false;
    std::string Written;
    PortSettings OpenedWith;
};

class FakePort final : public SerialPort {
  public:
    FakePort(FakeInstrument& instrument, int baudRate) : instrument_(instrument), baudRate_(baudRate) {}

    bool Open(std::string& reason) override {
        reason = instrument_.Refusal;
        open_ = reason.empty();
        return open_;
    }
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    void PurgeInput() override { input_.clear(); }
    void PurgeInputOutput() override { input_.clear(); }
    void Write(std::span<const uint8_t> bytes) override {
        const std::string command(bytes.begin(), bytes.end());
        instrument_.Written += command;
        if (instrument_.AnswersHandshake && command == "MRD\r")
            input_ += "SER\r";
    }
    // Waits a little for bytes, as a real port does, so the session's polling does not spin.
    std::size_t BufferedCount() override {
        if (input_.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return input_.size();
    }
    std::vector<uint8_t> Read(std::size_t count) override {
        const std::size_t taken = std::min(count, input_.size());
        std::vector<uint8_t> bytes(input_.begin(), input_.begin() + static_cast<std::ptrdiff_t>(taken));
        input_.erase(0, taken);
        return bytes;
    }
    std::vector<uint8_t> ReadAll() override { return Read(input_.size()); }
    int BaudRate() const override { return baudRate_; }

  private:
    FakeInstrument& instrument_;
    const int baudRate_;
    bool open_ = false;
    std::string input_;
};

// A session that connects to a family A instrument and ends the session.
LinkStatus Connect(SerialLink& link, SessionUi&) {
    LinkStatus connected = link.ConnectInstrument(LinkFamily::A);
    if (connected.Ok())
        link.EndSession(LinkFamily::A);
    return connected;
}

}  // namespace

class TestSessions : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void transferWindowFollowsTheSession();
    void messageBoxesInOrderAndTheSessionWaits();
    void cancelEndsAWaitingSessionWithoutError();
    void exitDuringASessionCancelsIt();
    void failedSessionKeepsItsTrace();
    void traceOptionWritesEverySession();
    void statusOfAFailedSessionIsToldBeforeWhatItBrings();
    void sessionOnAPseudoTerminal();

  private:
    void Start();
    // Starts `session`; `ended` and `succeeded` follow its result.
    void StartSession(std::function<LinkStatus(SerialLink&, SessionUi&)> session,
                      std::string model = "KT850");
    TfrmTransfering& Window() const { return *form_->frmTransfering; }
    QStringList TraceFiles() const;

    std::unique_ptr<QTemporaryDir> dir_;
    FakeInstrument instrument_;
    std::unique_ptr<AppContext> app_;
    std::unique_ptr<TfrmMainForm> form_;
    bool ended_ = false;
    bool succeeded_ = false;
};

void TestSessions::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    instrument_ = FakeInstrument();
    ended_ = false;
    succeeded_ = false;
    app_ = MakeTestContext();
    app_->Folders.Working = dir_->path();
    app_->ListSerialPorts = [] { return std::vector<SerialPortName>{{"COM3", ""}}; };
    app_->SessionClock = std::make_shared<TestClock>();
    app_->OpenSerialPort = [this](const PortSettings& settings) {
        instrument_.OpenedWith = settings;
        return std::make_unique<FakePort>(instrument_, settings.BaudRate);
    };
}

void TestSessions::cleanup() {
    form_.reset();
}

void TestSessions::Start() {
    form_ = StartVeltro(*app_);
    QVERIFY(form_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void TestSessions::StartSession(std::function<LinkStatus(SerialLink&, SessionUi&)> session,
                                std::string model) {
    QVERIFY(
        form_->Sessions().Start<LinkStatus>(std::move(model), std::move(session), [this](LinkStatus status) {
            ended_ = true;
            succeeded_ = status.Ok();
        }));
}

QStringList TestSessions::TraceFiles() const {
    return QDir(app_->Folders.Results()).entryList({"trace-*.txt"}, QDir::Files);
}

void TestSessions::transferWindowFollowsTheSession() {
    Start();
    QVERIFY(form_->OpenFile(FixturePath("gui/site.VTO")));
    std::promise<void> goOn;
    std::shared_future<void> mayGoOn = goOn.get_future().share();
    StartSession([mayGoOn](SerialLink&, SessionUi& ui) {
        ui.ShowTransferWindow("Reading the structure");
        ui.SetGauge(40);
        ui.SetGaugeGrVisible(true);
        ui.SetGaugeGr(70);
        mayGoOn.wait();
        ui.SetStepText("Reading the results");
        ui.SetGauge(100);
        ui.CloseTransferWindow();
        return LinkStatus{};
    });
    QTRY_COMPARE(Window().GaugeGr->value(), 70);
    QVERIFY(Window().isVisible());
    QCOMPARE(QApplication::activeModalWidget(), &Window());
    QCOMPARE(Window().lbDownLoading->text(), QString("Reading the structure"));
    QCOMPARE(Window().Gauge->value(), 40);
    QVERIFY(Window().GaugeGr->isVisible());
    QVERIFY(Window().btnCancel->isVisible());
    QCOMPARE(Window().windowTitle(), Tr("frmTransfering_35"));
    QVERIFY(!(Window().windowFlags() & Qt::WindowCloseButtonHint));
    SavePicture(Window(), "transfer_window.png");

    // Meanwhile nothing else that needs the port or the documents can start.
    QVERIFY(form_->SessionRunning());
    QVERIFY(!form_->mmFileExit->isEnabled());
    QVERIFY(!form_->mmConfigPort->isEnabled());
    QVERIFY(
        !form_->Sessions().Start<LinkStatus>("KT850", [](SerialLink&, SessionUi&) { return LinkStatus{}; }));
    form_->mmFileMenuOpening();
    QVERIFY(!form_->mmFileClose->isEnabled());
    form_->mmFileCloseClick();
    QCOMPARE(form_->OpenDocumentCount(), 1);

    goOn.set_value();
    QTRY_VERIFY_WITH_TIMEOUT(ended_, kSessionEndMs);
    QVERIFY(succeeded_);
    QCOMPARE(Window().lbDownLoading->text(), QString("Reading the results"));
    QCOMPARE(Window().Gauge->value(), 100);
    QVERIFY(!Window().isVisible());
    QVERIFY(form_->mmFileExit->isEnabled());
    QVERIFY(form_->mmConfigPort->isEnabled());
    QVERIFY(Messages(*app_).Shown.isEmpty());
    QVERIFY(TraceFiles().isEmpty());
}

// Each box is on the screen before the session goes on; here the recorded boxes close at once, so the
// count the session sees after each box tells whether it waited for it.
void TestSessions::messageBoxesInOrderAndTheSessionWaits() {
    Start();
    RecordingMessageBoxes& boxes = Messages(*app_);
    qsizetype seenAfterFirst = -1;
    qsizetype seenAfterSecond = -1;
    StartSession([&](SerialLink&, SessionUi& ui) {
        ui.Information("first");
        seenAfterFirst = boxes.Shown.size();
        ui.Information("second");
        seenAfterSecond = boxes.Shown.size();
        return LinkStatus{};
    });
    QTRY_VERIFY_WITH_TIMEOUT(ended_, kSessionEndMs);
    QCOMPARE(boxes.Shown, QStringList({"first", "second"}));
    QCOMPARE(seenAfterFirst, 1);
    QCOMPARE(seenAfterSecond, 2);
}

void TestSessions::cancelEndsAWaitingSessionWithoutError() {
    Start();
    StartSession(Connect);  // the instrument never answers
    QTRY_VERIFY(Window().isVisible());
    QCOMPARE(Window().lbDownLoading->text(), Tr("ConnectInstr_35"));
    QTest::mouseClick(Window().btnCancel, Qt::LeftButton);
    QVERIFY(!Window().isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(ended_, kSessionEndMs);
    QVERIFY(!succeeded_);
    QVERIFY(Messages(*app_).Shown.isEmpty());
    QVERIFY(!Window().CancelRequested);
    QVERIFY(TraceFiles().isEmpty());
    QCOMPARE(instrument_.OpenedWith.PortName, std::string("COM3"));
    QCOMPARE(instrument_.OpenedWith.BaudRate, 115200);
}

void TestSessions::exitDuringASessionCancelsIt() {
    Start();
    StartSession(Connect);
    QTRY_VERIFY(Window().isVisible());
    form_->close();
    QVERIFY(ended_);
    QVERIFY(!form_->SessionRunning());
    QVERIFY(!form_->isVisible());
    RecordingMessageBoxes& boxes = Messages(*app_);
    QVERIFY(boxes.Shown.isEmpty());
    QCOMPARE(boxes.Asked, QStringList({Tr("mbcConfirmation_20") + "|" + Tr("msgTerminate_35")}));
}

// The port cannot be opened: the session says why, and the trace is kept where the message says.
void TestSessions::failedSessionKeepsItsTrace() {
    instrument_.Refusal = "No permission on the device";
    Start();
    StartSession(Connect);
    QTRY_VERIFY_WITH_TIMEOUT(ended_, kSessionEndMs);
    QVERIFY(!succeeded_);
    const QStringList traces = TraceFiles();
    QCOMPARE(traces.size(), 1);
    QVERIFY(QRegularExpression("^trace-\\d{8}-\\d{6}\\.txt$").match(traces[0]).hasMatch());
    const QString path = QDir(app_->Folders.Results()).filePath(traces[0]);
    QCOMPARE(Messages(*app_).Shown,
             QStringList({Tr("msgNotAvailPort_35") + "\nNo permission on the device",
                          Tr("msgTraceSaved_35") + "\n" + QDir::toNativeSeparators(path)}));
    QFile trace(path);
    QVERIFY(trace.open(QIODevice::ReadOnly));
    const QByteArray text = trace.readAll();
    QVERIFY(text.contains("COM3, 115200 baud"));
    QVERIFY(text.contains("open failed: No permission on the device"));

    // A second failure in the same second gets a file of its own.
    ended_ = false;
    StartSession(Connect);
    QTRY_VERIFY_WITH_TIMEOUT(ended_, kSessionEndMs);
    QCOMPARE(TraceFiles().size(), 2);
}

// With "--trace FILE" a session that went well leaves its bytes in FILE too, on the port "--port" named; a
// second session is added after the first, each under a head line with its time and model.
void TestSessions::traceOptionWritesEverySession() {
    instrument_.AnswersHandshake = true;
    app_->TraceFile = dir_->filePath("session.trace");
    app_->PortOption = "/dev/pts/41";
    Start();
    StartSession(Connect, "KT850");
    QTRY_VERIFY_WITH_TIMEOUT(ended_, kSessionEndMs);
    QVERIFY(succeeded_);
    ended_ = false;
    StartSession(Connect, "AutoFind");
    QTRY_VERIFY_WITH_TIMEOUT(ended_, kSessionEndMs);
    QVERIFY(succeeded_);
    QVERIFY(Messages(*app_).Shown.isEmpty());
    QCOMPARE(instrument_.OpenedWith.PortName, std::string("/dev/pts/41"));
    QVERIFY(instrument_.Written.starts_with("MRD\r"));
    QVERIFY(instrument_.Written.ends_with("MEX\r"));
    QFile trace(app_->TraceFile);
    QVERIFY(trace.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(trace.readAll());
    const QRegularExpression head(
        "^Veltro - PRO [^,]+, (\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d), model (\\w+), /dev/pts/41, 115200 "
        "baud$",
        QRegularExpression::MultilineOption);
    QStringList models;
    for (const QRegularExpressionMatch& match : head.globalMatch(text)) {
        QVERIFY(QDateTime::fromString(match.captured(1), Qt::ISODate).isValid());
        models.append(match.captured(2));
    }
    QCOMPARE(models, QStringList({"KT850", "AutoFind"}));
    QCOMPARE(text.count("TX 4D 52 44 0D"), 2);
    QCOMPARE(text.count("RX 53 45 52 0D"), 2);
    // The second session comes after the whole first one.
    QVERIFY(text.indexOf("model AutoFind") >
            text.lastIndexOf("TX 4D 45 58 0D", text.indexOf("model AutoFind")));
    QVERIFY(TraceFiles().isEmpty());
}

// The runner tells why a session failed from the status it ended with, then where the trace is, and only
// then hands the session's result over (whose own messages come last).
void TestSessions::statusOfAFailedSessionIsToldBeforeWhatItBrings() {
    Start();
    RecordingMessageBoxes& boxes = Messages(*app_);
    QVERIFY(form_->Sessions().Start<LinkStatus>(
        "KT850",
        [](SerialLink&, SessionUi& ui) {
            ui.Information("in the course of the session");
            return LinkFailure(LinkReason::LinkBroken, LinkStep::Records);
        },
        [this, &boxes](LinkStatus status) {
            ended_ = true;
            QCOMPARE(status.Reason, LinkReason::LinkBroken);
            boxes.Information("delivered");
        }));
    QTRY_VERIFY_WITH_TIMEOUT(ended_, kSessionEndMs);
    const QStringList traces = TraceFiles();
    QCOMPARE(traces.size(), 1);
    QCOMPARE(boxes.Shown,
             QStringList({"in the course of the session", Tr("msgCommunFail_35"), Tr("msgCorectRecData_35"),
                          Tr("msgTraceSaved_35") + "\n" +
                              QDir::toNativeSeparators(QDir(app_->Folders.Results()).filePath(traces[0])),
                          "delivered"}));

    // A status the session has told already is not told again; its failure still keeps the trace.
    boxes.Shown.clear();
    ended_ = false;
    StartSession([](SerialLink&, SessionUi& ui) {
        return TellLinkStatus(ui, LinkFailure(LinkReason::Incomplete, LinkStep::Records));
    });
    QTRY_VERIFY_WITH_TIMEOUT(ended_, kSessionEndMs);
    QCOMPARE(boxes.Shown.size(), 2);
    QCOMPARE(boxes.Shown[0], Tr("msgDLoadNotCompl_50"));
    QVERIFY(boxes.Shown[1].startsWith(Tr("msgTraceSaved_35")));
}

// The program's own serial port, opened on the session's thread, against a pseudo-terminal whose other
// end answers the handshake.
void TestSessions::sessionOnAPseudoTerminal() {
#ifdef Q_OS_UNIX
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
    const QString device = QString::fromLocal8Bit(ptsname(master));
    // Kept open so the terminal stays usable while the port is closed.
    const int keeper = ::open(ptsname(master), O_RDWR | O_NOCTTY);
    QVERIFY(keeper >= 0);
    std::atomic<bool> stop = false;
    std::string heard;
    std::thread instrument([&] {
        while (!stop && heard.find("MEX\r") == std::string::npos) {
            pollfd ready{master, POLLIN, 0};
            if (::poll(&ready, 1, 10) <= 0)
                continue;
            char bytes[64];
            const ssize_t count = ::read(master, bytes, sizeof bytes);
            if (count <= 0)
                continue;
            heard.append(bytes, static_cast<std::size_t>(count));
            if (heard.ends_with("MRD\r"))
                (void)!::write(master, "SER\r", 4);
        }
    });
    app_ = MakeTestContext();
    app_->Folders.Working = dir_->path();
    app_->PortOption = device;
    Start();
    StartSession(Connect);
    QTRY_VERIFY_WITH_TIMEOUT(ended_, kSessionEndMs);
    stop = true;
    instrument.join();
    ::close(keeper);
    ::close(master);
    QCOMPARE(Messages(*app_).Shown, QStringList());
    QVERIFY(succeeded_);
    QVERIFY(heard.ends_with("MEX\r"));
#else
    QSKIP("pseudo-terminals are a Unix matter");
#endif
}

QTEST_MAIN(TestSessions)
#include "tst_sessions.moc"
