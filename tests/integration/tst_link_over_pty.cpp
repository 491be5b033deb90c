// The link over a pseudo-terminal: veltro-sim plays the instrument, the program's side is the real serial
// port adapter, the steady clock and the core's link primitives. Real time passes here, so the waits are
// the link's own limits and the simulator's pauses, never a guess at how fast the machine is.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "core/link/identity/identification.h"
#include "core/link/identity/instrument_identity.h"
#include "core/link/identity/session_kinds.h"
#include "core/link/wire/serial_link.h"
#include "platform/qt_serial_port.h"
#include "platform/steady_clock.h"
#include "simulated_instrument_process.h"
#include "support/marked_language.h"
#include "support/scripted_instrument.h"

using namespace veltro;

Q_DECLARE_METATYPE(veltro::LinkFamily)

namespace {

// An instrument file written for one test.
QString WriteInstrument(const QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.filePath("instrument.ini");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

// The program's side of one session: port, clock, a recording transfer window and the link.
struct ProgramSide {
    explicit ProgramSide(const QString& device, int baudRate = 115200) : port(device, baudRate) {}

    testing::MarkedLanguage language{"msgNotAvailPort_35", "msgPortNotFound_35", "msgPortInUse_35",
                                     "msgCommunFail_35",   "msgConnectError_35", "ConnectInstr_35"};
    QtSerialPort port;
    SteadyClock clock;
    testing::RecordingSessionUi ui{clock};
    SerialLink link{port, clock, ui, false};
};

}  // namespace

class TestLinkOverPty : public QObject {
    Q_OBJECT

  private slots:
    void eachFamilyConnectsAndEndsItsSession_data();
    void eachFamilyConnectsAndEndsItsSession();
    void silentAndBusyInstrumentConnectsOnALaterRequest();
    void textRepliesAndEndOfFileBlock();
    void headerAndBlockAtTheInstrumentsPace();
    void openFailureSaysWhy();
    void eachFamilyIdentifiesItsInstrument_data();
    void eachFamilyIdentifiesItsInstrument();
    void autoFindTellsTextFromBinaryInstruments_data();
    void autoFindTellsTextFromBinaryInstruments();
};

void TestLinkOverPty::eachFamilyConnectsAndEndsItsSession_data() {
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<LinkFamily>("family");
    QTest::addColumn<QStringList>("heard");
    // Each handshake request is answered at once, so it is sent once; family C sends nothing at the end.
    QTest::newRow("A") << "KT850.ini" << LinkFamily::A << QStringList{"MRD\\r", "MEX\\r"};
    QTest::newRow("E") << "KT420.ini" << LinkFamily::E << QStringList{"MRD", "MEX"};
    QTest::newRow("C") << "LM947.ini" << LinkFamily::C << QStringList{"P"};
}

void TestLinkOverPty::eachFamilyConnectsAndEndsItsSession() {
    QFETCH(QString, instrument);
    QFETCH(LinkFamily, family);
    QFETCH(QStringList, heard);
    testing::SimulatedInstrumentProcess sim(QDir(VELTRO_SIM_DATA_DIR).filePath(instrument));
    QVERIFY(!sim.DevicePath().isEmpty());
    QCOMPARE(QFileInfo(sim.LinkPath()).symLinkTarget(), sim.DevicePath());
    {
        ProgramSide program(sim.LinkPath());
        QVERIFY(program.link.ConnectInstrument(family).Ok());
        QVERIFY(program.port.IsOpen());
        QCOMPARE(program.ui.Messages(), std::vector<std::string>{});
        program.link.EndSession(family);
        QVERIFY(!program.port.IsOpen());
    }
    QTRY_COMPARE_WITH_TIMEOUT(sim.Heard(), heard, testing::kSimProcessWaitMs);
    QVERIFY(sim.Stop());
    QVERIFY(!QFileInfo::exists(sim.LinkPath()));
}

void TestLinkOverPty::silentAndBusyInstrumentConnectsOnALaterRequest() {
    QTemporaryDir dir;
    testing::SimulatedInstrumentProcess sim(
        WriteInstrument(dir, "[Instrument]\nFamily=A\nBusy=2\nSilent=1\n[Reply MRD\\r]\nLine=SER\n"));
    QVERIFY(!sim.DevicePath().isEmpty());
    ProgramSide program(sim.DevicePath());
    // The first request goes unanswered until the reply line times out; the second is answered after two
    // busy notices half a second apart, within the reply window each notice opens again.
    QVERIFY(program.link.ConnectInstrument(LinkFamily::A).Ok());
    QCOMPARE(sim.Heard(), (QStringList{"MRD\\r", "MRD\\r"}));
    program.link.EndSession(LinkFamily::A);
}

void TestLinkOverPty::textRepliesAndEndOfFileBlock() {
    QTemporaryDir dir;
    testing::SimulatedInstrumentProcess sim(
        WriteInstrument(dir,
                        "[Instrument]\nFamily=A\nLineEnd=LF CR\n"
                        "[Reply MRD\\r]\nLine=SER\n"
                        "[Reply MWH\\r]\nLine=02.KT 850\nLine=SER\n"
                        "[Reply MST\\r]\nEof=1;F1\nEof=2;F2\nEof=3;F3\n"));
    QVERIFY(!sim.DevicePath().isEmpty());
    ProgramSide program(sim.DevicePath());
    QVERIFY(program.link.ConnectInstrument(LinkFamily::A).Ok());

    program.link.Send("MWH\r");
    const ReplyLine line = program.link.ReadReplyLine(kReplyLineUnits);
    QVERIFY(line.Complete);
    QCOMPARE(line.Text, std::string("02.KT 850\n"));  // the LF of the instrument's LF CR stays in the line
    QCOMPARE(program.link.AwaitSer(), std::optional<std::string>("\n"));

    program.link.Send("MST\r");
    const LinkResult<std::string> block = program.link.ReadEofBlock();
    QVERIFY(block.Ok());
    QCOMPARE(block.Value, std::string("1;F1\n\r2;F2\n\r3;F3\n\r#EOF;"));
    QCOMPARE(program.ui.GaugeGrValues(), (std::vector<int>{33, 67}));
    QCOMPARE(program.ui.Messages(), std::vector<std::string>{});
    program.link.EndSession(LinkFamily::A);
    QTRY_COMPARE_WITH_TIMEOUT(sim.Heard(), (QStringList{"MRD\\r", "MWH\\r", "MST\\r", "MEX\\r"}),
                              testing::kSimProcessWaitMs);
}

void TestLinkOverPty::headerAndBlockAtTheInstrumentsPace() {
    // 500 bytes at 9600 baud take about half a second on the line: the block arrives in many pieces while
    // the link waits for all of it.
    QByteArray block;
    QByteArray escaped;
    for (int i = 0; i < 500; ++i) {
        block += static_cast<char>(i % 256);
        escaped += QByteArray("\\x") + QByteArray::number(i % 256, 16).rightJustified(2, '0');
    }
    QTemporaryDir dir;
    testing::SimulatedInstrumentProcess sim(
        WriteInstrument(dir, "[Instrument]\nFamily=E\n[Reply MRD]\nBytes=SER\\r\\n\n[Reply MWH]\nBlock=" +
                                 escaped + "\n"),
        {"--baud", "9600"});
    QVERIFY(!sim.DevicePath().isEmpty());
    ProgramSide program(sim.DevicePath(), 9600);
    QVERIFY(program.link.ConnectInstrument(LinkFamily::E).Ok());
    const LinkResult<std::size_t> header = program.link.RequestHeader("MWH", "SWH", LinkFamily::E);
    QVERIFY(header.Ok());
    QCOMPARE(header.Value, std::size_t{500});
    QVERIFY(program.link.ReadBlock(500).Ok());
    const std::vector<uint8_t>& received = program.link.ReceiveBuffer();
    QCOMPARE(
        QByteArray(reinterpret_cast<const char*>(received.data()), static_cast<qsizetype>(received.size())),
        block);
    QCOMPARE(program.ui.Messages(), std::vector<std::string>{});
    program.link.EndSession(LinkFamily::E);
    // Each request was answered while the link still waited for it: none was sent again.
    QTRY_COMPARE_WITH_TIMEOUT(sim.Heard(), (QStringList{"MRD", "MWH", "MEX"}), testing::kSimProcessWaitMs);
}

void TestLinkOverPty::openFailureSaysWhy() {
    QTemporaryDir dir;
    std::string reason;
    {
        testing::MarkedLanguage language{"msgPortNotFound_35"};
        QtSerialPort missing(dir.filePath("no-such-port"), 115200);
        QVERIFY(!missing.Open(reason));
        QVERIFY2(reason.starts_with("<msgPortNotFound_35>"), reason.c_str());
    }

    testing::SimulatedInstrumentProcess sim(QDir(VELTRO_SIM_DATA_DIR).filePath("KT850.ini"));
    QVERIFY(!sim.DevicePath().isEmpty());
    QtSerialPort holder(sim.DevicePath(), 115200);
    QVERIFY(holder.Open(reason));
    // The program's own message comes first, the reason on a line of its own.
    ProgramSide program(sim.DevicePath());
    const LinkStatus status = program.link.OpenPortIfClosed();
    QVERIFY(status.Reason == LinkReason::PortNotAvailable);
    QCOMPARE(program.ui.Messages(), std::vector<std::string>{});
    const std::vector<std::string> messages = LinkStatusMessages(status);
    QCOMPARE(messages.size(), std::size_t{1});
    QVERIFY2(messages.front().starts_with("<msgNotAvailPort_35>\n<msgPortInUse_35>"),
             messages.front().c_str());
}

void TestLinkOverPty::eachFamilyIdentifiesItsInstrument_data() {
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("serialNumber");
    QTest::newRow("A, text identity") << "KT850.ini"
                                      << "KT850"
                                      << "KT 850"
                                      << "21430017";
    QTest::newRow("E, binary identity") << "KT420.ini"
                                        << "KT420"
                                        << "KT 420"
                                        << "20310042";
    QTest::newRow("C, block identity") << "LM947.ini"
                                       << "LM947"
                                       << "LM 947"
                                       << "19470051";
}

// The identity exchange of each family through the real port: the fields the simulated instrument tells.
void TestLinkOverPty::eachFamilyIdentifiesItsInstrument() {
    QFETCH(QString, instrument);
    QFETCH(QString, model);
    QFETCH(QString, name);
    QFETCH(QString, serialNumber);
    testing::SimulatedInstrumentProcess sim(QDir(VELTRO_SIM_DATA_DIR).filePath(instrument));
    QVERIFY(!sim.DevicePath().isEmpty());
    const ModelInfo* info = FindModel(model.toStdString());
    QVERIFY(info != nullptr);
    ProgramSide program(sim.LinkPath());
    TInstrumentData data;
    const LinkFamily family = LinkFamilyOf(*info);
    QVERIFY(program.link.ConnectInstrument(family).Ok());
    QVERIFY(IdentifyInstrument(program.link, program.ui, family, info->Key, data).Ok());
    program.link.EndSession(family);
    QCOMPARE(QString::fromStdString(data.InstrName), name);
    QCOMPARE(QString::fromStdString(data.SerialNumber), serialNumber);
    QCOMPARE(program.ui.Messages(), std::vector<std::string>{});
}

void TestLinkOverPty::autoFindTellsTextFromBinaryInstruments_data() {
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<QString>("model");
    QTest::newRow("family A") << "KT850.ini"
                              << "KT850";
    QTest::newRow("family E") << "KT420.ini"
                              << "KT420";
}

// Automatic identification asks with the text handshake first; a binary instrument answers only its own.
void TestLinkOverPty::autoFindTellsTextFromBinaryInstruments() {
    QFETCH(QString, instrument);
    QFETCH(QString, model);
    testing::SimulatedInstrumentProcess sim(QDir(VELTRO_SIM_DATA_DIR).filePath(instrument));
    QVERIFY(!sim.DevicePath().isEmpty());
    ProgramSide program(sim.LinkPath());
    TInstrumentData data;
    const AutoIdentifyResult found =
        AutoIdentify(program.port, program.clock, program.ui, program.link, data);
    QCOMPARE(QString::fromStdString(found.Key), model);
    QVERIFY(!program.port.IsOpen());
}

QTEST_GUILESS_MAIN(TestLinkOverPty)
#include "tst_link_over_pty.moc"
