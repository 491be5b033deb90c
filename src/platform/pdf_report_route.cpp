#include "platform/pdf_report_route.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>

#include "core/base/language.h"
#include "platform/texts.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace veltro {
namespace {

// The route's own messages, as they have always read.
constexpr const char* kHeldOpenMessage = "Close  ExportForPDFPrint.pdf  file before printing!";
constexpr const char* kNoDescriptionMessage = "No source file for create PDF report";
constexpr const char* kNoPdfMessage = "No source file for open PDF report";
// How long a PDF that is not there yet when the program has ended is looked for again.
constexpr int kLateFileMs = 1000;
constexpr int kPollMs = 50;

PdfReportOutcome Failed(const QString& line, const QString& reason = {}) {
    return {PdfReportOutcome::Result::Failed, reason.isEmpty() ? line : line + "\n" + reason};
}

// Whether another program holds the file open (a PDF viewer on Windows does, and then it can be neither
// replaced nor removed). Elsewhere files are not locked that way.
bool HeldOpenByAnotherProgram(const QString& path) {
#ifdef Q_OS_WIN
    if (!QFile::exists(path))
        return false;
    const HANDLE handle =
        CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                    GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(handle);
    return false;
#else
    Q_UNUSED(path);
    return false;
#endif
}

// The last line the program wrote on standard error, for the message.
QString LastErrorLine(QProcess& process) {
    const QStringList lines =
        QString::fromLocal8Bit(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.back().trimmed();
}

// Why the program gave no report, after it ended.
QString FailureReason(QProcess& process, const QString& pdf) {
    if (process.exitStatus() == QProcess::CrashExit)
        return Tr("msgPdfProgramCrashed_35");
    if (process.exitCode() != 0) {
        const QString last = LastErrorLine(process);
        return Tr("msgPdfProgramStatus_35") + " " + QString::number(process.exitCode()) +
               (last.isEmpty() ? QString() : ": " + last);
    }
    return Tr("msgPdfProgramNoFile_35") + " " + QDir::toNativeSeparators(pdf);
}

bool WaitForLateFile(const QString& path) {
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(path) && waited.elapsed() < kLateFileMs)
        QThread::msleep(kPollMs);
    return QFile::exists(path);
}

// Publishes `source` under `target` whole: a reader sees the old file or the new one, never a part.
bool Publish(const QString& source, const QString& target, QString& reason) {
    QFile in(source);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly)) {
        reason = in.errorString();
        return false;
    }
    if (!out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0 || !out.commit()) {
        reason = out.errorString();
        return false;
    }
    return true;
}

}  // namespace

QString PdfReportProgramName() {
#ifdef Q_OS_WIN
    return QStringLiteral("PDF_Report/report.exe");
#else
    return QStringLiteral("PDF_Report/report");
#endif
}

PdfReportRoute::PdfReportRoute(QString program, PdfReportTargets targets)
    : program_(std::move(program)), targets_(std::move(targets)) {}

PdfReportOutcome PdfReportRoute::Run(const std::string& description,
                                     const std::function<bool()>& keepWaiting) {
    if (HeldOpenByAnotherProgram(targets_.Pdf))
        return Failed(kHeldOpenMessage);
    QFile::remove(targets_.Description);
    QFile::remove(targets_.Pdf);

    // A private folder of this user for the program's files, so no one else can swap them.
    QTemporaryDir folder;
    if (!folder.isValid())
        return Failed(kNoDescriptionMessage, folder.errorString());
    const QString descriptionPath = folder.filePath(kPdfDescriptionName);
    const QString pdfPath = folder.filePath(kPdfReportName);
    {
        QFile file(descriptionPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            file.write(description.data(), static_cast<qint64>(description.size())) !=
                static_cast<qint64>(description.size()) ||
            !file.flush()) {
            const QString reason = file.errorString();
            file.remove();
            return Failed(kNoDescriptionMessage, reason);
        }
    }

    if (!QFile::exists(program_))
        return Failed(kNoPdfMessage,
                      Tr("msgPdfProgramMissing_35") + " " + QDir::toNativeSeparators(program_));
    QProcess process;
    process.setProgram(program_);
    process.setArguments({descriptionPath});
    process.setWorkingDirectory(folder.path());
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments* arguments) { arguments->flags |= CREATE_NO_WINDOW; });
#endif
    process.start();
    if (!process.waitForStarted())
        return Failed(kNoPdfMessage, Tr("msgPdfProgramNotStarted_35") + " " + process.errorString());
    while (!process.waitForFinished(kPollMs)) {
        if (process.state() == QProcess::NotRunning)
            break;
        if (!keepWaiting()) {
            process.kill();
            process.waitForFinished();
            return {PdfReportOutcome::Result::Cancelled, {}};
        }
    }
    const bool ended = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ended || !WaitForLateFile(pdfPath))
        return Failed(kNoPdfMessage, FailureReason(process, pdfPath));

    QString reason;
    if (HeldOpenByAnotherProgram(targets_.Pdf))
        return Failed(kHeldOpenMessage);
    if (!Publish(pdfPath, targets_.Pdf, reason) || !Publish(descriptionPath, targets_.Description, reason)) {
        QFile::remove(targets_.Pdf);
        return Failed(Tr("msgWriteError_35"), reason);
    }
    return {PdfReportOutcome::Result::Published, {}};
}

}  // namespace veltro
