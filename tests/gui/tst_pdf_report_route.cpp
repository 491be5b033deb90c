// The PDF report route over stand-in report programs (shell scripts): what is published, what is said,
// and that nothing old, partial or temporary is left behind.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/pdf_report_route.h"
#include "platform/texts.h"

using namespace veltro;

// init runs before each slot and gives it a fresh temporary folder with an empty PDF_Report
// subfolder. StandIn writes a shell script that plays the report program and records what it saw
// into log_.
class TestPdfReportRoute : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void outcomesOfTheProgram_data();
    void outcomesOfTheProgram();
    void cancelStopsAProgramThatNeverEnds();
    void programPathIsNeverReadByAShell();

  private:
    // A stand-in program: logs its working folder and the folder of its argument, then runs `body`.
    QString StandIn(const QString& folder, const QString& body);
    PdfReportTargets Targets() const;
    // The old published files, which every run removes first.
    void PublishOldReport();

    std::unique_ptr<QTemporaryDir> dir_;
    QString log_;
};

void TestPdfReportRoute::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(dir_->path()).mkdir("PDF_Report"));
    log_ = dir_->filePath("log");
}

// The script overwrites the log with the folder of its first argument, appends a listing of its
// working folder, then runs `body`, which is inserted verbatim. It returns an empty path if the
// file cannot be written. The owner-only rwx permissions make the script executable.
QString TestPdfReportRoute::StandIn(const QString& folder, const QString& body) {
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath("report");
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write(QString("#!/bin/sh\n"
                         "dirname \"$1\" > '%1'\n"
                         "ls -A \"$PWD\" >> '%1'\n"
                         "%2\n")
                     .arg(log_, body)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Both targets live in PDF_Report under the temporary folder: the PDF and the description text.
PdfReportTargets TestPdfReportRoute::Targets() const {
    return {dir_->filePath("PDF_Report/ExportForPDFPrint.pdf"),
            dir_->filePath("PDF_Report/ExportForPDFPrint.txt")};
}

// Both targets are filled with "old", so a failing run can be seen to have removed them.
void TestPdfReportRoute::PublishOldReport() {
    for (const QString& path : {Targets().Pdf, Targets().Description}) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
}

void TestPdfReportRoute::outcomesOfTheProgram_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("published");
    QTest::addColumn<QString>("reason");
    // printf turns %% into a single %, so the file holds exactly the bytes the success check
    // compares.
    const QString writePdf = "printf '%%PDF-1.4 stand-in' > \"$(dirname \"$1\")/ExportForPDFPrint.pdf\"";
    QTest::newRow("succeeds") << writePdf + "\nexit 0" << true << QString();
    // Only the last stderr line is expected after the exit status. The first line must not appear
    // there.
    QTest::newRow("exits 3") << "echo 'first line' >&2\necho 'no table to report' >&2\nexit 3" << false
                             << Tr("msgPdfProgramStatus_35") + " 3: no table to report";
    QTest::newRow("crashes") << "kill -SEGV $$" << false << Tr("msgPdfProgramCrashed_35");
    // Writing a PDF does not count as success when the exit status is non-zero.
    QTest::newRow("writes a PDF and exits 1")
        << writePdf + "\nexit 1" << false << Tr("msgPdfProgramStatus_35") + " 1";
    QTest::newRow("ends without a PDF") << "exit 0" << false << Tr("msgPdfProgramNoFile_35");
    // An empty body means no script is written at all, and the program path points into a folder
    // that does not exist.
    QTest::newRow("missing") << QString() << false << Tr("msgPdfProgramMissing_35");
}

void TestPdfReportRoute::outcomesOfTheProgram() {
    QFETCH(QString, body);
    QFETCH(bool, published);
    QFETCH(QString, reason);
    const QString program =
        body.isEmpty() ? dir_->filePath("nowhere/report") : StandIn(dir_->filePath("program"), body);
    PublishOldReport();
    PdfReportRoute route(program, Targets());
    const PdfReportOutcome outcome =
        route.Run("Title_caption: Report\r\n===\r\nNo\tResults\r\n1\tA", [] { return true; });

    if (published) {
        QCOMPARE(outcome.Ended, PdfReportOutcome::Result::Published);
        QCOMPARE(outcome.Message, QString());
        QFile pdf(Targets().Pdf);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.readAll(), QByteArray("%PDF-1.4 stand-in"));
        QFile description(Targets().Description);
        QVERIFY(description.open(QIODevice::ReadOnly));
        QVERIFY(description.readAll().startsWith("Title_caption: Report\r\n"));
    } else {
        QCOMPARE(outcome.Ended, PdfReportOutcome::Result::Failed);
        // startsWith leaves room for text after the reason.
        QVERIFY2(outcome.Message.startsWith("No source file for open PDF report\n" + reason),
                 qPrintable(outcome.Message));
        // Neither the old report nor a part of the new one is left to be taken for it.
        QVERIFY(!QFile::exists(Targets().Pdf));
        QVERIFY(!QFile::exists(Targets().Description));
    }
    // The private folder the program worked in is gone.
    QFile log(log_);
    // The log's first line is the folder of the program's argument. A log that cannot be opened is
    // accepted only for the row whose program does not exist.
    if (log.open(QIODevice::ReadOnly)) {
        const QString folder = QString::fromUtf8(log.readLine()).trimmed();
        QVERIFY(!folder.isEmpty());
        QVERIFY2(!QDir(folder).exists(), qPrintable(folder));
    } else {
        QVERIFY(body.isEmpty());  // only a missing program never ran
    }
}

// The callback returns true twice and false on the third call. A script that sleeps for 30 seconds
// must therefore end as Cancelled within 10 seconds and leave no PDF.
void TestPdfReportRoute::cancelStopsAProgramThatNeverEnds() {
    PdfReportRoute route(StandIn(dir_->filePath("program"), "sleep 30"), Targets());
    int asked = 0;
    QElapsedTimer timer;
    timer.start();
    const PdfReportOutcome outcome = route.Run("===\r\nNo\tResults\r\n1\tA", [&] { return ++asked < 3; });
    QCOMPARE(outcome.Ended, PdfReportOutcome::Result::Cancelled);
    QCOMPARE(outcome.Message, QString());
    QVERIFY(timer.elapsed() < 10000);
    QVERIFY(!QFile::exists(Targets().Pdf));
}

void TestPdfReportRoute::programPathIsNeverReadByAShell() {
    // The folder name contains a space, quotes, &, ; and $(touch x). Any shell that parsed the
    // path would create x or break the command.
    const QString folder = dir_->filePath("a b\"c&d;e$(touch x)'f");
    const QString program =
        StandIn(folder, "printf '%%PDF-1.4' > \"$(dirname \"$1\")/ExportForPDFPrint.pdf\"");
    QVERIFY(!program.isEmpty());
    PdfReportRoute route(program, Targets());
    QCOMPARE(route.Run("===\r\nNo\tResults\r\n1\tA", [] { return true; }).Ended,
             PdfReportOutcome::Result::Published);
    QVERIFY(QFile::exists(Targets().Pdf));
    // The working folder held the description alone when the program started: no "x" was made there.
    QFile log(log_);
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The first log line is skipped. The rest is the ls -A listing of the working folder, which
    // must name only the description file.
    log.readLine();
    QCOMPARE(QString::fromUtf8(log.readAll()).trimmed(), QString(kPdfDescriptionName));
    QVERIFY(!QFile::exists(dir_->filePath("x")));
}

QTEST_GUILESS_MAIN(TestPdfReportRoute)
#include "tst_pdf_report_route.moc"
