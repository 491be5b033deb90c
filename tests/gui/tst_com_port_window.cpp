// The port window: the port list, the stored choice, OK and Cancel, a typed device path, the model shown.
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <thread>

#include "gui/app/main_form.h"
#include "gui/app/startup.h"
#include "gui/link/com_port_window.h"
#include "gui_test_support.h"
#include "platform/texts.h"
#include "support/scripted_instrument.h"

using namespace veltro;
using namespace veltro::testing;

namespace {

// A port that lets real time pass while it is polled, so a search lasts long enough to be cancelled.
class PacedPort final : public BorrowedPort {
  public:
    using BorrowedPort::BorrowedPort;
    // Each poll sleeps 200 microseconds of real time before asking the borrowed port.
    std::size_t BufferedCount() override {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        return BorrowedPort::BufferedCount();
    }
};

}  // namespace

// Qt Test runs every private slot as a test, with init before each, so each test starts from a
// fresh context and port list.
class TestComPortWindow : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void listInOrderAndStoredSettingsAppliedAtStart();
    void opensOnTheStoredPort_data();
    void opensOnTheStoredPort();
    void okStoresAndAppliesCancelKeeps();
    void typedDevicePathIsAccepted();
    void dropDownReadsThePortsAgain();
    void showsTheCurrentModel();
    void portOptionServesOneRun();
    void autoFindFindsAnInstrumentAndKeepsItForTheRun();
    void autoFindCancelledRestoresTheSelection();
    void autoFindWithoutAnswer();

  private:
    // The search's ports are scripted: `instrument` scripts each port the search makes.
    void ScriptPorts(std::function<void(const PortSettings&, ScriptedPort&)> instrument, bool paced);
    // Shared by every scripted port and, through SessionClock, by the session, so both see the
    // same time.
    std::shared_ptr<VirtualClock> clock_ = std::make_shared<VirtualClock>();
    // Owns every port a search opens, keyed by the port name it was asked for; the session only
    // borrows them, so a test can inspect writes and events after the window has closed.
    std::vector<std::pair<std::string, std::unique_ptr<ScriptedPort>>> madePorts_;
    void Start();
    // Opens the window through Config ▸ COM Port…; `act` runs in it and must close it.
    void UsePortWindow(const std::function<void(TfrmCOM_Port&)>& act);
    QStringList ListedPorts() const;
    TfrmCOM_Port& Window() const { return *form_->frmCOM_Port; }

    // Returned by the ListSerialPorts hook at each call, so changing it mid-test changes what the
    // window reads next.
    std::vector<SerialPortName> systemPorts_;
    std::unique_ptr<AppContext> app_;
    std::unique_ptr<TfrmMainForm> form_;
};

void TestComPortWindow::init() {
    // The previous test's form goes before the context it was started on is replaced.
    form_.reset();
    // Unsorted, with COM4 twice and the description only on its first entry; the window is
    // expected to list COM1, COM4, COM10 and show that description for COM4.
    systemPorts_ = {{"COM4", "USB-Serial Controller"}, {"COM1", ""}, {"COM4", ""}, {"COM10", ""}};
    app_ = MakeTestContext();
    app_->ListSerialPorts = [this] { return systemPorts_; };
}

void TestComPortWindow::Start() {
    // The form reads the stored settings here, so tests write them before calling Start.
    form_ = StartVeltro(*app_);
    QVERIFY(form_);
    form_->show();
}

void TestComPortWindow::UsePortWindow(const std::function<void(TfrmCOM_Port&)>& act) {
    bool acted = false;
    // The zero-delay timer fires once the event loop runs, which is the window's own loop while it
    // is open, so `act` finds it shown; tied to the window, it is dropped if the window goes.
    QTimer::singleShot(0, &Window(), [this, &act, &acted] {
        acted = true;
        act(Window());
        if (Window().isVisible())
            Window().done(QDialog::Rejected);  // a failed check must not leave the window open
    });
    // A disabled action does nothing on trigger, so `acted` would stay false.
    QVERIFY(form_->mmConfigPort->isEnabled());
    form_->mmConfigPort->trigger();
    QVERIFY(acted);
    QVERIFY(!Window().isVisible());
}

QStringList TestComPortWindow::ListedPorts() const {
    QStringList ports;
    for (int i = 0; i < Window().cbCOMPort->count(); ++i)
        ports.append(Window().cbCOMPort->itemText(i));
    return ports;
}

void TestComPortWindow::listInOrderAndStoredSettingsAppliedAtStart() {
    // Stored port 9 is COM10 and stored rate 2 is 19200, as the checks below show.
    app_->Settings->WriteInt("COMPort", 9);
    app_->Settings->WriteInt("BaudRate", 2);
    Start();
    // Sessions use the stored port without the window ever being opened.
    QCOMPARE(app_->Port.PortName, std::string("COM10"));
    QCOMPARE(app_->Port.BaudRate, 19200);

    UsePortWindow([this](TfrmCOM_Port& window) {
        QCOMPARE(ListedPorts(), QStringList({"COM1", "COM4", "COM10"}));
        QCOMPARE(window.cbCOMPort->currentText(), QString("COM10"));
        QVERIFY(window.rgBaudRateItems->button(2)->isChecked());
        // Index 1 is COM4 in the sorted list, which carries the description of its first listed
        // entry.
        window.cbCOMPort->setCurrentIndex(1);
        QCOMPARE(window.lbPortDescription->text(), QString("USB-Serial Controller"));
        // Retried because the label's width follows the new text only after layout.
        QTRY_VERIFY(window.lbPortDescription->width() >= window.lbPortDescription->sizeHint().width());
        // Keyboard access: the groups' mnemonics lead into them.
        QTest::keyClick(&window, Qt::Key_B, Qt::AltModifier);
        QVERIFY(window.rgBaudRate->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
        QVERIFY(window.rgComPort->isAncestorOf(QApplication::focusWidget()));
        // An idle window hides the search label and its cancel button and keeps Auto Find and
        // Cancel available.
        QVERIFY(window.lbAutoFinding->isHidden());
        QVERIFY(window.btnCancelAF->isHidden());
        QVERIFY(window.btnAutoFind->isEnabled());
        QVERIFY(window.btnCancel->isVisible());
        SavePicture(window, "com_port_window.png");
        // Escape closes without OK; UsePortWindow then checks the window is gone.
        QTest::keyClick(&window, Qt::Key_Escape);
    });
}

void TestComPortWindow::opensOnTheStoredPort_data() {
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<int>("storedBaud");
    QTest::addColumn<QString>("shownPort");
    QTest::addColumn<int>("shownBaud");
    // Stored port 2 is COM3: shown when listed, otherwise the first sorted port; a rate of 11 is
    // shown as 6.
    QTest::newRow("COM3 listed") << QStringList({"COM1", "COM3", "COM4"}) << 0 << "COM3" << 0;
    QTest::newRow("COM3 missing") << QStringList({"COM4", "COM1"}) << 6 << "COM1" << 6;
    QTest::newRow("rate beyond the last") << QStringList({"COM3"}) << 11 << "COM3" << 6;
}

// A stored "COMPort" of 2 is COM3; the window shows it each time it opens, also after a choice that
// was cancelled.
void TestComPortWindow::opensOnTheStoredPort() {
    QFETCH(QStringList, system);
    QFETCH(int, storedBaud);
    QFETCH(QString, shownPort);
    QFETCH(int, shownBaud);
    systemPorts_.clear();
    for (const QString& name : system)
        systemPorts_.push_back({name.toStdString(), ""});
    app_->Settings->WriteInt("COMPort", 2);
    app_->Settings->WriteInt("BaudRate", storedBaud);
    Start();
    // The first visit's changes, last port and rate 3, are cancelled, so the second visit must
    // still show the stored values.
    for (int visit = 0; visit < 2; ++visit) {
        UsePortWindow([&](TfrmCOM_Port& window) {
            QCOMPARE(window.cbCOMPort->currentText(), shownPort);
            QCOMPARE(window.rgBaudRateItems->checkedId(), shownBaud);
            window.cbCOMPort->setCurrentIndex(window.cbCOMPort->count() - 1);
            window.rgBaudRateItems->button(3)->click();
            QTest::mouseClick(window.btnCancel, Qt::LeftButton);
        });
    }
}

void TestComPortWindow::okStoresAndAppliesCancelKeeps() {
    // Stored 0 is COM1 and 5 is 115200; index 2 of the default list is COM10.
    app_->Settings->WriteInt("COMPort", 0);
    app_->Settings->WriteInt("BaudRate", 5);
    Start();
    UsePortWindow([](TfrmCOM_Port& window) {
        window.cbCOMPort->setCurrentIndex(2);
        window.rgBaudRateItems->button(0)->click();
        QTest::mouseClick(window.btnCancel, Qt::LeftButton);
    });
    // After Cancel neither the settings nor the port in use have changed.
    QCOMPARE(app_->Settings->ReadInt("COMPort"), std::optional<int>(0));
    QCOMPARE(app_->Settings->ReadInt("BaudRate"), std::optional<int>(5));
    QCOMPARE(app_->Port.PortName, std::string("COM1"));
    QCOMPARE(app_->Port.BaudRate, 115200);

    UsePortWindow([](TfrmCOM_Port& window) {
        window.cbCOMPort->setCurrentIndex(2);
        window.rgBaudRateItems->button(1)->click();
        QTest::mouseClick(window.btnOK, Qt::LeftButton);
    });
    // After OK, COM10 is stored as 9 and button 1 as rate 1, and the port in use follows as COM10
    // at 9600.
    QCOMPARE(app_->Settings->ReadInt("COMPort"), std::optional<int>(9));
    QCOMPARE(app_->Settings->ReadInt("BaudRate"), std::optional<int>(1));
    QCOMPARE(app_->Port.PortName, std::string("COM10"));
    QCOMPARE(app_->Port.BaudRate, 9600);
}

// The simulator's pseudo-terminal is not in the system's list; its path is typed, and Enter is OK.
void TestComPortWindow::typedDevicePathIsAccepted() {
    Start();
    UsePortWindow([](TfrmCOM_Port& window) {
        QLineEdit* edit = window.cbCOMPort->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, "/dev/pts/7");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QCOMPARE(app_->Port.PortName, std::string("/dev/pts/7"));
    // A typed path is stored as text under its own key, and the next opening shows it.
    QCOMPARE(app_->Settings->ReadString("COMPortName"), std::optional<std::string>("/dev/pts/7"));
    UsePortWindow([](TfrmCOM_Port& window) {
        QCOMPARE(window.cbCOMPort->currentText(), QString("/dev/pts/7"));
        QTest::keyClick(&window, Qt::Key_Escape);
    });
}

void TestComPortWindow::dropDownReadsThePortsAgain() {
    Start();
    UsePortWindow([this](TfrmCOM_Port& window) {
        // COM4 is selected at index 1 before the list grows.
        window.cbCOMPort->setCurrentIndex(1);
        systemPorts_.push_back({"COM2", "Bluetooth"});
        // Opening the drop-down calls ListSerialPorts again; COM2 sorts in, and the selection
        // stays on COM4 by name although its index moves to 2.
        window.cbCOMPort->showPopup();
        QCOMPARE(ListedPorts(), QStringList({"COM1", "COM2", "COM4", "COM10"}));
        QCOMPARE(window.cbCOMPort->currentText(), QString("COM4"));
        window.cbCOMPort->hidePopup();
        QTest::keyClick(&window, Qt::Key_Escape);
    });
}

void TestComPortWindow::showsTheCurrentModel() {
    Start();
    const struct {
        const char* key;
        QString shown;
    } cases[] = {
        {"BT12B", "Brovik BT 12 / 12 B"},
        {"BT13", "Brovik BT 13"},
        {"KT650", "KT 650"},
        {"AutoFind", Tr("mmInstrModelAutoFind_15")},
    };
    for (const auto& c : cases) {
        // The model is chosen on the main form; the window shows its display name beside a fixed
        // caption.
        form_->ModelEntryClick(c.key);
        UsePortWindow([&c](TfrmCOM_Port& window) {
            QCOMPARE(window.lbInstrModel->text(), c.shown);
            QCOMPARE(window.lbInstrModel1->text(), Tr("InstrModel_25"));
            QTest::keyClick(&window, Qt::Key_Escape);
        });
    }
}

// "--port" names the port of one run: sessions open it, nothing is stored, and OK in the window applies
// the window's choice again.
void TestComPortWindow::portOptionServesOneRun() {
    // Stored port 3 is COM4, but the option overrides it for this run without writing any setting.
    app_->Settings->WriteInt("COMPort", 3);
    app_->PortOption = "/dev/pts/9";
    Start();
    QCOMPARE(app_->Port.PortName, std::string("/dev/pts/9"));
    QCOMPARE(app_->Settings->ReadInt("COMPort"), std::optional<int>(3));
    QVERIFY(!app_->Settings->ReadString("COMPortName"));
    // The window shows the port in use; OK makes it the stored choice.
    UsePortWindow([](TfrmCOM_Port& window) {
        QCOMPARE(window.cbCOMPort->currentText(), QString("/dev/pts/9"));
        // A rate is checked even though the port came from the option.
        QVERIFY(window.rgBaudRateItems->checkedButton() != nullptr);
        SavePicture(window, "port-window.png");
        QTest::keyClick(&window, Qt::Key_Return);
    });
    QCOMPARE(app_->Port.PortName, std::string("/dev/pts/9"));
    QCOMPARE(app_->Settings->ReadString("COMPortName"), std::optional<std::string>("/dev/pts/9"));
}

void TestComPortWindow::ScriptPorts(std::function<void(const PortSettings&, ScriptedPort&)> instrument,
                                    bool paced) {
    // A fresh clock and an empty port list for each call; the hooks are set before Start in every
    // test using them.
    clock_ = std::make_shared<VirtualClock>();
    madePorts_.clear();
    app_->SessionClock = clock_;
    app_->OpenSerialPort = [this, instrument,
                            paced](const PortSettings& settings) -> std::unique_ptr<SerialPort> {
        // Each opening makes a new scripted port at the requested rate, recorded under the
        // requested name.
        madePorts_.emplace_back(settings.PortName,
                                std::make_unique<ScriptedPort>(*clock_, settings.BaudRate));
        ScriptedPort& port = *madePorts_.back().second;
        instrument(settings, port);
        // Paced ports slow every poll with real time; both wrappers borrow the port kept in
        // madePorts_.
        if (paced)
            return std::make_unique<PacedPort>(port);
        return std::make_unique<BorrowedPort>(port);
    };
}

// COM1 is held by another program; COM4 has a DX 63 at 57600 baud. The search finds it on the session
// worker while the window shows where it is; Cancel afterwards keeps the port in use for the run, not stored.
void TestComPortWindow::autoFindFindsAnInstrumentAndKeepsItForTheRun() {
    ScriptPorts(
        [](const PortSettings& settings, ScriptedPort& port) {
            // COM1 refuses to open; only COM4 at 57600 answers, each MRD with SER and a first MWH
            // with four numbered identification lines, so every other port and rate stays silent.
            if (settings.PortName == "COM1")
                port.RefuseOpen("Device or resource busy");
            if (settings.PortName == "COM4" && settings.BaudRate == 57600) {
                port.AnswerTo("MRD\r", "SER\r", Milliseconds(30), ScriptedPort::kEveryTime);
                port.AnswerTo("MWH\r", "01.73\r02.Pellmar\r03.DX 63\r04.1.0\rSER\r", Milliseconds(20));
            }
        },
        false);
    // Stored COM10 at 9600, so the found port and rate differ from the stored ones.
    app_->Settings->WriteInt("COMPort", 9);
    app_->Settings->WriteInt("BaudRate", 1);
    Start();
    // With no stored model, Auto Find is the entry checked at start.
    QVERIFY(form_->modelEntries.at("AutoFind")->isChecked());
    UsePortWindow([this](TfrmCOM_Port& window) {
        QTest::mouseClick(window.btnAutoFind, Qt::LeftButton);
        QVERIFY(window.Searching());
        QVERIFY(window.lbAutoFinding->isVisible());
        QVERIFY(window.btnCancelAF->isVisible());
        QVERIFY(window.btnCancel->isHidden());
        // While searching, OK, Auto Find and both groups are disabled, and the search's cancel
        // button replaces Cancel.
        for (QWidget* disabled :
             {static_cast<QWidget*>(window.btnOK), static_cast<QWidget*>(window.btnAutoFind),
              static_cast<QWidget*>(window.rgBaudRate), static_cast<QWidget*>(window.rgComPort)})
            QVERIFY(!disabled->isEnabled());
        // Waits up to 20 seconds for the search to end.
        QTRY_VERIFY_WITH_TIMEOUT(!window.Searching(), 20000);
        QVERIFY(window.lbAutoFinding->isHidden());
        QVERIFY(window.btnOK->isEnabled());
        QVERIFY(window.btnCancel->isVisible());
        QCOMPARE(window.cbCOMPort->currentText(), QString("COM4"));
        // Button 4 is 57600; the model label shows the family name for the DX 63 that answered.
        QCOMPARE(window.rgBaudRateItems->checkedId(), 4);
        QCOMPARE(window.lbInstrModel->text(), QString("Pellmar DX 61 / 63 / 64"));
        // Exactly one information box, naming the found port and rate.
        QCOMPARE(Messages(*app_).Shown,
                 QStringList({Tr("rgComPort_10") + ":  COM4\n\n" + Tr("rgBaudRate_15") + ":  57600\n"}));
        QTest::mouseClick(window.btnCancel, Qt::LeftButton);
    });
    for (const auto& [name, port] : madePorts_) {
        if (name == "COM1")
            QVERIFY(port->Writes().empty());  // held by another program: not a byte
    }
    // The found instrument checks the KT650 model entry, yet no model is stored.
    QVERIFY(form_->modelEntries.at("KT650")->isChecked());
    QVERIFY(!app_->Settings->ReadString("InstrModel"));
    // The found port and rate are used for the run while the stored settings stay 9 and 1.
    QCOMPARE(app_->Port.PortName, std::string("COM4"));
    QCOMPARE(app_->Port.BaudRate, 57600);
    QCOMPARE(app_->Settings->ReadInt("COMPort"), std::optional<int>(9));
    QCOMPARE(app_->Settings->ReadInt("BaudRate"), std::optional<int>(1));
    // Opened again, the window shows the port in use for the run and the stored rate.
    UsePortWindow([](TfrmCOM_Port& window) {
        QCOMPARE(window.cbCOMPort->currentText(), QString("COM4"));
        QCOMPARE(window.rgBaudRateItems->checkedId(), 1);
        QCOMPARE(window.lbInstrModel->text(), QString("KT 650"));
        QTest::keyClick(&window, Qt::Key_Escape);
    });
}

void TestComPortWindow::autoFindCancelledRestoresTheSelection() {
    // Unscripted, paced ports never answer, so the search keeps going long enough to be cancelled.
    ScriptPorts([](const PortSettings&, ScriptedPort&) {}, true);
    // Stored 3 is COM4 and 2 is 19200.
    app_->Settings->WriteInt("COMPort", 3);
    app_->Settings->WriteInt("BaudRate", 2);
    Start();
    form_->ModelEntryClick("KT850");
    UsePortWindow([](TfrmCOM_Port& window) {
        QTest::mouseClick(window.btnAutoFind, Qt::LeftButton);
        // The selection follows the search past the first pass.
        QTRY_VERIFY(window.rgBaudRateItems->checkedId() == 6);
        // Cancelling the search puts back the selection it started from and leaves the window
        // open.
        QTest::mouseClick(window.btnCancelAF, Qt::LeftButton);
        QTRY_VERIFY(!window.Searching());
        QCOMPARE(window.cbCOMPort->currentText(), QString("COM4"));
        QCOMPARE(window.rgBaudRateItems->checkedId(), 2);
        QVERIFY(window.isVisible());
        QTest::mouseClick(window.btnCancel, Qt::LeftButton);
    });
    // A cancelled search shows no message, and the port in use stays the stored one.
    QVERIFY(Messages(*app_).Shown.isEmpty());
    QCOMPARE(app_->Port.PortName, std::string("COM4"));
    QCOMPARE(app_->Port.BaudRate, 19200);
}

void TestComPortWindow::autoFindWithoutAnswer() {
    // With no ports listed, the search has nothing to try and ends with the connect error alone.
    systemPorts_.clear();
    ScriptPorts([](const PortSettings&, ScriptedPort&) {}, false);
    Start();
    UsePortWindow([](TfrmCOM_Port& window) {
        QTest::mouseClick(window.btnAutoFind, Qt::LeftButton);
        QTRY_VERIFY(!window.Searching());
        QTest::mouseClick(window.btnCancel, Qt::LeftButton);
    });
    QCOMPARE(Messages(*app_).Shown, QStringList({Tr("msgConnectError_35")}));
    for (const auto& [name, port] : madePorts_)
        QVERIFY2(port->Events().empty(), name.c_str());  // nothing listed: nothing opened
}

// Builds the application object and runs every test slot.
QTEST_MAIN(TestComPortWindow)
#include "tst_com_port_window.moc"
