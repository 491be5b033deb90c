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
#include <functional>

#include "gui/app/main_form.h"
#include "gui/app/startup.h"
#include "gui/link/com_port_window.h"
#include "gui_test_support.h"
#include "platform/texts.h"

using namespace veltro;
using namespace veltro::testing;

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

  private:
    void Start();
    // Opens the window through Config ▸ COM Port…; `act` runs in it and must close it.
    void UsePortWindow(const std::function<void(TfrmCOM_Port&)>& act);
    QStringList ListedPorts() const;
    TfrmCOM_Port& Window() const { return *form_->frmCOM_Port; }

    std::vector<SerialPortName> systemPorts_;
    std::unique_ptr<AppContext> app_;
    std::unique_ptr<TfrmMainForm> form_;
};

void TestComPortWindow::init() {
    form_.reset();
    systemPorts_ = {{"COM4", "USB-Serial Controller"}, {"COM1", ""}, {"COM4", ""}, {"COM10", ""}};
    app_ = MakeTestContext();
    app_->ListSerialPorts = [this] { return systemPorts_; };
}

void TestComPortWindow::Start() {
    form_ = StartVeltro(*app_);
    QVERIFY(form_);
    form_->show();
}

void TestComPortWindow::UsePortWindow(const std::function<void(TfrmCOM_Port&)>& act) {
    bool acted = false;
    QTimer::singleShot(0, &Window(), [this, &act, &acted] {
        acted = true;
        act(Window());
        if (Window().isVisible())
            Window().reject();  // a failed check must not leave the window open
    });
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
        window.cbCOMPort->setCurrentIndex(1);
        QCOMPARE(window.lbPortDescription->text(), QString("USB-Serial Controller"));
        QTRY_VERIFY(window.lbPortDescription->width() >= window.lbPortDescription->sizeHint().width());
        // Keyboard access: the groups' mnemonics lead into them.
        QTest::keyClick(&window, Qt::Key_B, Qt::AltModifier);
        QVERIFY(window.rgBaudRate->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
        QVERIFY(window.rgComPort->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(window.lbAutoFinding->isHidden());
        QVERIFY(window.btnCancelAF->isHidden());
        QVERIFY(!window.btnAutoFind->isEnabled());
        QVERIFY(window.btnCancel->isVisible());
        SavePicture(window, "com_port_window.png");
        QTest::keyClick(&window, Qt::Key_Escape);
    });
}

void TestComPortWindow::opensOnTheStoredPort_data() {
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<int>("storedBaud");
    QTest::addColumn<QString>("shownPort");
    QTest::addColumn<int>("shownBaud");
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
    app_->Settings->WriteInt("COMPort", 0);
    app_->Settings->WriteInt("BaudRate", 5);
    Start();
    UsePortWindow([](TfrmCOM_Port& window) {
        window.cbCOMPort->setCurrentIndex(2);
        window.rgBaudRateItems->button(0)->click();
        QTest::mouseClick(window.btnCancel, Qt::LeftButton);
    });
    QCOMPARE(app_->Settings->ReadInt("COMPort"), std::optional<int>(0));
    QCOMPARE(app_->Settings->ReadInt("BaudRate"), std::optional<int>(5));
    QCOMPARE(app_->Port.PortName, std::string("COM1"));
    QCOMPARE(app_->Port.BaudRate, 115200);

    UsePortWindow([](TfrmCOM_Port& window) {
        window.cbCOMPort->setCurrentIndex(2);
        window.rgBaudRateItems->button(1)->click();
        QTest::mouseClick(window.btnOK, Qt::LeftButton);
    });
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
    QCOMPARE(app_->Settings->ReadString("COMPortName"), std::optional<std::string>("/dev/pts/7"));
    UsePortWindow([](TfrmCOM_Port& window) {
        QCOMPARE(window.cbCOMPort->currentText(), QString("/dev/pts/7"));
        QTest::keyClick(&window, Qt::Key_Escape);
    });
}

void TestComPortWindow::dropDownReadsThePortsAgain() {
    Start();
    UsePortWindow([this](TfrmCOM_Port& window) {
        window.cbCOMPort->setCurrentIndex(1);
        systemPorts_.push_back({"COM2", "Bluetooth"});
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
    app_->Settings->WriteInt("COMPort", 3);
    app_->PortOption = "/dev/pts/9";
    Start();
    QCOMPARE(app_->Port.PortName, std::string("/dev/pts/9"));
    QCOMPARE(app_->Settings->ReadInt("COMPort"), std::optional<int>(3));
    QVERIFY(!app_->Settings->ReadString("COMPortName"));
    UsePortWindow([](TfrmCOM_Port& window) {
        QCOMPARE(window.cbCOMPort->currentText(), QString("COM4"));
        QTest::keyClick(&window, Qt::Key_Return);
    });
    QCOMPARE(app_->Port.PortName, std::string("COM4"));
}

QTEST_MAIN(TestComPortWindow)
#include "tst_com_port_window.moc"
