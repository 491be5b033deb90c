// The download command against the simulated KT 850 on a pseudo-terminal: Auto Find identifies it, its
// records become a new document read back from the temporary file in "Results/".
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "core/base/language.h"
#include "core/results/verdicts/verdict_evaluation.h"
#include "gui/app/main_form.h"
#include "gui/app/startup.h"
#include "gui/structure/child_form.h"
#include "gui_test_support.h"

using namespace veltro;
using namespace veltro::testing;

namespace {

// Starting the simulator (under the sanitizers) and a whole download take a few seconds at most.
constexpr int kWaitMs = 30000;

}  // namespace

class TestDownload : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void autoFindDownloadsTheRecordsIntoANewDocument();
    void aLogImportedAfterADownloadKeepsOnlyItsOwnIdentification();

  private:
    QTemporaryDir dir_;
    QProcess sim_;
    std::unique_ptr<AppContext> app_;
    std::unique_ptr<TfrmMainForm> form_;
};

void TestDownload::init() {
    const QString link = dir_.filePath("kt850");
    const QDir program(StagedProgramDir());
    sim_.start(program.filePath("veltro-sim"),
               {"--instrument", program.filePath("sim/KT850.ini"), "--link", link});
    QVERIFY(sim_.waitForReadyRead(kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(link), kWaitMs);
    app_ = MakeTestContext();
    form_ = StartVeltro(*app_);
    form_->show();
    app_->Port.PortName = link.toStdString();
}

void TestDownload::cleanup() {
    form_.reset();
    app_.reset();
    sim_.terminate();
    sim_.waitForFinished(kWaitMs);
}

void TestDownload::autoFindDownloadsTheRecordsIntoANewDocument() {
    QCOMPARE(form_->Model().Key, std::string("AutoFind"));
    form_->DownLoadNewINSTRExecute();
    QVERIFY(form_->SessionRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!form_->SessionRunning(), kWaitMs);
    QCOMPARE(Messages(*app_).Shown.join("|"), QString());
    // Auto Find checked the model it found.
    QCOMPARE(form_->Model().Key, std::string("KT850"));

    TfrmChildForm* document = form_->ActiveDocument();
    QVERIFY(document != nullptr);
    QVERIFY(document->TempName.startsWith("#DownLoad"));
    QVERIFY(QFileInfo::exists(QDir(app_->Folders.Results()).filePath(document->TempName)));
    QCOMPARE(document->Project.Instrument.SerialNumber, std::string("21430017"));
    QCOMPARE(document->Project.Instrument.EditionKey, std::string("EU"));
    // Object 1 with two blocks; the fuses hold one measurement each, the records in the program's codes.
    std::vector<std::string> records;
    int measurements = 0;
    for (const TItemsData* node : document->Tree().DepthFirst()) {
        if (node->Data.Type == 23) {
            ++measurements;
            records.insert(records.end(), node->Data.FPString.begin(), node->Data.FPString.end());
            QCOMPARE(node->Parent()->Data.Type, 5);
        }
    }
    QCOMPARE(measurements, 3);
    QCOMPARE(records,
             (std::vector<std::string>{"F;51;0;0;0;0;231;230;1;50.0;", "F;52;0;0;gG;16;0.4;580;0.39;590;;;;",
                                       "F;54;3;0;30m;#S318#S316;50;25m;27m;12m;14m;-;-;18m;20m;1.2;"}));
    // The results table shows them with their display lines, each heading row with the verdict its fuse
    // took from the measurement below it.
    document->SelectItem(document->Tree().Root());
    const ResultsTable& table = document->Results();
    QCOMPARE(table.ItemCount(), 3);
    for (const TItemsData* item : table.Items()) {
        QCOMPARE(item->Parent()->Data.ItemVerdict, kItemPassed);
        const std::vector<std::string> heading = table.LinesOfRow(table.FirstRowOf(*item));
        QVERIFY(heading.size() > 2);
        QVERIFY2(heading[2].ends_with("#AR" + NumberedText(23)), heading[2].c_str());
    }
}

// The import reads the identification of its log only: a log without one leaves the document's empty,
// never that of the instrument downloaded before.
void TestDownload::aLogImportedAfterADownloadKeepsOnlyItsOwnIdentification() {
    form_->DownLoadNewINSTRExecute();
    QTRY_VERIFY_WITH_TIMEOUT(!form_->SessionRunning(), kWaitMs);
    TfrmChildForm* downloaded = form_->ActiveDocument();
    QVERIFY(downloaded != nullptr);
    QCOMPARE(downloaded->Project.Instrument.SerialNumber, std::string("21430017"));

    QFile log(dir_.filePath("structure.PXR"));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write(">>MST<<\r\n1\r\nFFFF\r\nFFFF\r\nHouse\r\n01\r\n>+<\r\n>>>SER\r\n");
    log.close();
    QVERIFY(form_->OpenFile(log.fileName()));
    TfrmChildForm* imported = form_->ActiveDocument();
    QVERIFY(imported != downloaded);
    QCOMPARE(imported->Project.Instrument.SerialNumber, std::string());
    QCOMPARE(imported->Project.Instrument.Model, std::string());
    QCOMPARE(downloaded->Project.Instrument.SerialNumber, std::string("21430017"));
    for (TfrmChildForm* document : {imported, downloaded}) {
        Messages(*app_).Answers = {MessageBoxes::Answer::No};
        document->parentWidget()->close();
    }
}

QTEST_MAIN(TestDownload)
#include "tst_download.moc"
