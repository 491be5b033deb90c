// Downloads over a pseudo-terminal: veltro-sim plays an instrument from data/sim, the program's side is the
// real serial port adapter, the steady clock and the download session (record by record, or the model's
// download variant chosen by the download command). What arrives is written as the download's temporary
// file, read as a project and saved; the saved project is compared with the one expected from the
// instrument file.
#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>
#include <vector>

#include "core/app/open_project.h"
#include "core/base/ini_file.h"
#include "core/base/language.h"
#include "core/link/download/download.h"
#include "core/link/download/r1/r1_session.h"
#include "core/link/identity/model_table.h"
#include "core/link/wire/serial_link.h"
#include "core/structure/project_writer.h"
#include "platform/qt_serial_port.h"
#include "platform/steady_clock.h"
#include "simulated_instrument_process.h"
#include "support/latin1_code_page.h"
#include "support/scripted_instrument.h"

using namespace veltro;
using namespace veltro::testing;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The English texts of the program, so that the default names and the function names read as the user sees
// them. Active while the object lives.
class EnglishLanguage {
  public:
    EnglishLanguage() {
        const QByteArray bytes = ReadAll(QDir(VELTRO_DATA_DIR).filePath("English.ini"));
        SetActiveLanguage(std::string(kEnglishSection),
                          LanguageTexts(IniFile::Parse(std::string_view(bytes.constData(), bytes.size())),
                                        std::make_shared<Latin1CodePage>()));
    }
    ~EnglishLanguage() { SetActiveLanguage(std::string(kEnglishSection), LanguageTexts()); }
    EnglishLanguage(const EnglishLanguage&) = delete;
    EnglishLanguage& operator=(const EnglishLanguage&) = delete;
};

// The numbered requests "MR1;1\r" … as the simulator's log writes them, request n `times[n - 1]` times
// (a faulty record is asked for again).
QStringList Requests(const QString& request, const std::vector<int>& times) {
    QStringList requests;
    for (std::size_t number = 1; number <= times.size(); ++number) {
        for (int i = 0; i < times[number - 1]; ++i)
            requests << request.arg(number);
    }
    return requests;
}

QStringList OnceEach(const QString& request, int count) {
    return Requests(request, std::vector<int>(static_cast<std::size_t>(count), 1));
}

QStringList Repeated(const QString& request, int count) {
    return QStringList(count, request);
}

// Opens a download's temporary file as a project, saves it and compares the saved project with the one
// expected for `instrument`. Every result record is of a function the program knows.
void CompareSavedProject(const std::string& downloaded, const QString& instrument) {
    const Latin1CodePage latin1;
    ProjectReadResult read = OpenProject(
        downloaded, OpenContext{latin1, latin1.CodePage(), LangText("AllItems_15"), LangText("UnKnown_15")});
    QVERIFY(!read.Error);
    QVERIFY(!read.Project.UnknownFunction);
    const std::string saved = WriteProject(read.Project, latin1).Bytes;
    const QByteArray expected =
        ReadAll(QDir(VELTRO_SOURCE_DIR "/tests/fixtures/download").filePath(instrument + ".VTO"));
    QVERIFY(!expected.isEmpty());
    QCOMPARE(QString::fromLatin1(saved.data(), static_cast<qsizetype>(saved.size())),
             QString::fromLatin1(expected));
}

}  // namespace

class TestDownloadOverPty : public QObject {
    Q_OBJECT

  private slots:
    void downloadSavesTheExpectedProject_data();
    void downloadSavesTheExpectedProject();
    void variantDownloadSavesTheExpectedProject_data();
    void variantDownloadSavesTheExpectedProject();
};

void TestDownloadOverPty::downloadSavesTheExpectedProject_data() {
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("requests");  // what the instrument hears between identity and end

    QTest::newRow("three-number positions, checksums, an auto test")
        << "KT805"
        << "KT805" << (QStringList{"MNU\\r"} + OnceEach("MR1;%1\\r", 10));
    // Protocol level 2 sends the record number on a line of its own.
    QTest::newRow("fixed positions of a lightning protection tester")
        << "KT610"
        << "KT610" << (QStringList{"MNU\\r"} + OnceEach("MR1\\r%1\\r", 5));
    QTest::newRow("four-number positions and their names")
        << "KT650"
        << "KT650"
        << (QStringList{"MNU\\r"} + OnceEach("MR1;%1\\r", 4) + QStringList{"MNN\\r"} +
            OnceEach("MN1;%1\\r", 4));
    // A refusal, a spoilt checksum and an unanswered request: each record is asked for once more.
    QTest::newRow("busy, refusing, spoilt and silent replies")
        << "KT850-faults"
        << "KT850" << (QStringList{"MNU\\r"} + Requests("MR1;%1\\r", {2, 2, 2, 1}));
}

void TestDownloadOverPty::downloadSavesTheExpectedProject() {
    QFETCH(QString, instrument);
    QFETCH(QString, model);
    QFETCH(QStringList, requests);
    const ModelInfo* info = FindModel(model.toStdString());
    QVERIFY(info != nullptr);
    SimulatedInstrumentProcess sim(QDir(VELTRO_SIM_DATA_DIR).filePath(instrument + ".ini"));
    QVERIFY(!sim.DevicePath().isEmpty());
    EnglishLanguage language;

    R1SessionResult result;
    {
        QtSerialPort port(sim.LinkPath(), 115200);
        SteadyClock clock;
        RecordingSessionUi ui(clock);
        SerialLink link(port, clock, ui, false);
        result = RunR1Session(link, port, clock, ui, *info);
        QVERIFY(result.MakesDocument);
        QCOMPARE(ui.Messages(), std::vector<std::string>{});
        QVERIFY(!port.IsOpen());
    }
    QVERIFY2(result.Status.Ok(), LinkStatusLine(result.Status).c_str());
    QCOMPARE(result.GivenUp, 0);
    QTRY_COMPARE_WITH_TIMEOUT(
        sim.Heard(), (QStringList{"MRD\\r", "MWH\\r"} + requests + QStringList{"MEX\\r"}), kSimProcessWaitMs);

    const Latin1CodePage latin1;
    CompareSavedProject(WriteR1DownloadFile(result.Content, latin1), instrument);
}

void TestDownloadOverPty::variantDownloadSavesTheExpectedProject_data() {
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("heard");  // everything the instrument hears, handshake to end

    // Four structure items and three measurements, each acknowledged; level 2 selects the results with
    // the number on a line of its own.
    QTest::newRow("structure first, then the measurements")
        << "KT410"
        << "KT410"
        << (QStringList{"MRD\\r", "MWH\\r", "MNS\\r", "MST\\r"} + Repeated("+\\r", 4) +
            QStringList{"MNU\\r", "MPR\\r1\\r", "MRA\\r"} + Repeated("+\\r", 3) + QStringList{"MEX\\r"});
    // Three records take four requests: the last reply only closes the sequence.
    QTest::newRow("binary installation records")
        << "KT420"
        << "KT420" << (QStringList{"MRD", "MWH", "MNU"} + Repeated("MRE", 4) + QStringList{"MEX"});
    QTest::newRow("binary high-voltage records and a graph")
        << "KT510"
        << "KT510" << (QStringList{"MRD", "MWH", "MNU"} + Repeated("MRG", 3) + QStringList{"MEX"});
    // The count, then the block identity, each after "P"; of the three records read the last is the slot
    // of the next measurement.
    QTest::newRow("fixed records of a machine tester")
        << "LM947"
        << "LM947" << QStringList{"P", "P", "R\\xFF", "P", "t", "P", "R\\x00", "P", "R\\x01", "P", "R\\x01"};
}

void TestDownloadOverPty::variantDownloadSavesTheExpectedProject() {
    QFETCH(QString, instrument);
    QFETCH(QString, model);
    QFETCH(QStringList, heard);
    SimulatedInstrumentProcess sim(QDir(VELTRO_SIM_DATA_DIR).filePath(instrument + ".ini"));
    QVERIFY(!sim.DevicePath().isEmpty());
    EnglishLanguage language;

    DownloadRun run;
    {
        QtSerialPort port(sim.LinkPath(), 115200);
        SteadyClock clock;
        RecordingSessionUi ui(clock);
        SerialLink link(port, clock, ui, false);
        const Latin1CodePage latin1;
        run = RunDownload(link, ui, model.toStdString(), latin1);
        QCOMPARE(ui.Messages(), std::vector<std::string>{});
        QVERIFY(!port.IsOpen());
    }
    QVERIFY(run.VariantBuilt);
    QVERIFY2(run.Status.Ok(), LinkStatusLine(run.Status).c_str());
    QTRY_COMPARE_WITH_TIMEOUT(sim.Heard(), heard, kSimProcessWaitMs);

    CompareSavedProject(run.FileBytes, instrument);
}

QTEST_GUILESS_MAIN(TestDownloadOverPty)
#include "tst_download_over_pty.moc"
