#include "platform/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace veltro {
namespace {

constexpr const char* kWorkingFolders[] = {"Results", "TestResults", "PDF_Report"};

bool CanWriteInto(const QString& folder) {
    QTemporaryFile probe(folder + "/.veltro-write-probe-XXXXXX");
    return probe.open();
}

bool MakeWorkingFolders(const QString& base) {
    QDir dir(base);
    for (const char* name : kWorkingFolders) {
        if (!dir.mkpath(name))
            return false;
    }
    return true;
}

}  // namespace

QString ProgramFolders::ProgramFile(const QString& name) const {
    return QDir(Program).filePath(name);
}
QString ProgramFolders::Results() const {
    return QDir(Working).filePath("Results");
}
QString ProgramFolders::TestResults() const {
    return QDir(Working).filePath("TestResults");
}
QString ProgramFolders::PdfReport() const {
    return QDir(Working).filePath("PDF_Report");
}
QString ProgramFolders::Images() const {
    return QDir(Program).filePath("images");
}
QString ProgramFolders::Help() const {
    return QDir(Program).filePath("help");
}

ProgramFolders ResolveProgramFolders(const QString& explicitDir) {
    ProgramFolders folders;
    QString program = explicitDir;
    if (program.isEmpty())
        program = qEnvironmentVariable("VELTRO_PROGRAM_DIR");
    if (program.isEmpty())
        program = QCoreApplication::applicationDirPath();
    folders.Program = QFileInfo(program).absoluteFilePath();

    if (CanWriteInto(folders.Program) && MakeWorkingFolders(folders.Program)) {
        folders.Working = folders.Program;
        return folders;
    }
    folders.Working = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    folders.WorkingBesideProgram = false;
    MakeWorkingFolders(folders.Working);
    return folders;
}

}  // namespace veltro
