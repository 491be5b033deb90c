// The Qt adapters of the core's interfaces: settings in a file, code pages and why a port did not open.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/port_open_failure.h"
#include "platform/qt_code_page.h"
#include "platform/qt_settings_store.h"
#include "support/marked_language.h"

using namespace veltro;

// These slots check the settings file store, code-page conversion, and the text that explains a
// failed port open.
class TestPlatformAdapters : public QObject {
    Q_OBJECT

  private slots:
    void settingsFileKeepsValuesAndFlagsAsIntegers();
    void flagsReadInBothForms();
    void codePagesDecodeAndEncode();
    void portOpenFailureSaysWhatToDo_data();
    void portOpenFailureSaysWhatToDo();
};

void TestPlatformAdapters::settingsFileKeepsValuesAndFlagsAsIntegers() {
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    {
        // The first store goes out of scope before the file is reopened, so the reopened store
        // sees only what reached the file.
        auto store = QtSettingsStore::ForFile(path);
        // A fresh file has no key yet.
        QVERIFY(!store->KeyExists());
        store->WriteString("Language", "DEUTSCH");
        store->WriteInt("LangIndex", 1);
        store->WriteBool("SUB_State", false);
    }
    auto reopened = QtSettingsStore::ForFile(path);
    QVERIFY(reopened->KeyExists());
    QCOMPARE(reopened->ReadString("Language").value_or(""), std::string("DEUTSCH"));
    QCOMPARE(reopened->ReadInt("LangIndex").value_or(-1), 1);
    QCOMPARE(reopened->ReadBool("SUB_State"), std::optional<bool>(false));
    // A key that was never written reads as an empty optional, not as an empty string.
    QVERIFY(!reopened->ReadString("InstrModel").has_value());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file text stores false as the integer 0, not as a word.
    QVERIFY(file.readAll().contains("SUB_State=0"));
}

void TestPlatformAdapters::flagsReadInBothForms() {
    QTemporaryDir dir;
    QFile file(dir.filePath("settings.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The [General] section holds true/false words in mixed case, 1/0, and the unrecognised
    // "maybe", which together with an absent key must read as no value.
    file.write("[General]\nA=true\nB=False\nC=1\nD=0\nE=maybe\n");
    file.close();
    auto store = QtSettingsStore::ForFile(file.fileName());
    QCOMPARE(store->ReadBool("A"), std::optional<bool>(true));
    QCOMPARE(store->ReadBool("B"), std::optional<bool>(false));
    QCOMPARE(store->ReadBool("C"), std::optional<bool>(true));
    QCOMPARE(store->ReadBool("D"), std::optional<bool>(false));
    QVERIFY(!store->ReadBool("E").has_value());
    QVERIFY(!store->ReadBool("missing").has_value());
}

void TestPlatformAdapters::codePagesDecodeAndEncode() {
    const QtCodePageConverter western(1252);
    QCOMPARE(western.CodePage(), 1252);
    // Bytes E4, 80 and A7 are decoded through Windows-1252, and FromUtf8 must reverse the first of
    // them.
    QCOMPARE(QString::fromStdString(western.ToUtf8("Ger\xE4t \x80 \xA7")), QString::fromUtf8("Gerät € §"));
    QCOMPARE(western.FromUtf8("Gerät"), std::string("Ger\xE4t"));
    // Code page 1250 is checked at a byte where its character differs from 1252.
    const QtCodePageConverter central(1250);
    QCOMPARE(QString::fromStdString(central.ToUtf8("\x8A")), QString::fromUtf8("Š"));
    // A code page nobody knows reads as Windows-1252 rather than failing.
    const QtCodePageConverter unknown(4711);
    // The converter also reports 1252 as its code page.
    QCOMPARE(unknown.CodePage(), 1252);
    QCOMPARE(QString::fromStdString(unknown.ToUtf8("\xE4")), QString::fromUtf8("ä"));
}

void TestPlatformAdapters::portOpenFailureSaysWhatToDo_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("mayOpen");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("reason");
    // The system text is appended in parentheses to every expected reason except the last, where
    // it is the whole reason.
    const QString system = "Permission denied";
    // A device the user may not open names the group that owns it; one the user may open is held by
    // another program.
    QTest::newRow("no permission") << int(QSerialPort::PermissionError) << false << "dialout"
                                   << "<msgPortNoPermission_35> (Permission denied)\n<msgPortJoinGroup_35> "
                                      "dialout\n<msgPortLogInAgain_35>";
    // With the owning group unknown, the join-group and log-in-again lines are left out.
    QTest::newRow("no permission, owner unknown") << int(QSerialPort::PermissionError) << false << ""
                                                  << "<msgPortNoPermission_35> (Permission denied)";
    QTest::newRow("in use") << int(QSerialPort::PermissionError) << true << "dialout"
                            << "<msgPortInUse_35> (Permission denied)";
    // A device that is not found gives the not-found text even when the user may open it.
    QTest::newRow("missing") << int(QSerialPort::DeviceNotFoundError) << true << ""
                             << "<msgPortNotFound_35> (Permission denied)";
    QTest::newRow("other error: the system's text") << int(QSerialPort::UnknownError) << true << "" << system;
}

void TestPlatformAdapters::portOpenFailureSaysWhatToDo() {
    QFETCH(int, error);
    QFETCH(bool, mayOpen);
    QFETCH(QString, group);
    QFETCH(QString, reason);
    // The expected reasons show each of these five keys in angle brackets in place of its text.
    testing::MarkedLanguage language{"msgPortNoPermission_35", "msgPortJoinGroup_35", "msgPortLogInAgain_35",
                                     "msgPortInUse_35", "msgPortNotFound_35"};
    const std::string text = PortOpenFailureReason(static_cast<QSerialPort::SerialPortError>(error),
                                                   PortDeviceAccess{mayOpen, group}, "Permission denied");
    QCOMPARE(QString::fromStdString(text), reason);
}

QTEST_MAIN(TestPlatformAdapters)
#include "tst_platform_adapters.moc"
