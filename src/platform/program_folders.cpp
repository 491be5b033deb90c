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

// The program's data beside the executable: the build tree's staged folder, or a program folder unpacked as
// a whole (as on Windows).
bool HoldsProgramData(const QString& folder) {
    return QFileInfo::exists(QDir(folder).filePath("Veltro_Main.ini"));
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
    // An installed program keeps its data in the shared data folder (share/veltro beside bin/), which is
    // read-only: its working folders always go to the user's data folder.
    bool installed = false;
    if (program.isEmpty()) {
        program = QCoreApplication::applicationDirPath();
        const QString shared = QDir(program).filePath(QStringLiteral(VELTRO_INSTALLED_DATA_DIR));
        if (!HoldsProgramData(program) && HoldsProgramData(shared)) {
            program = QDir::cleanPath(shared);
            installed = true;
        }
    }
    folders.Program = QFileInfo(program).absoluteFilePath();

    if (!installed && CanWriteInto(folders.Program) && MakeWorkingFolders(folders.Program)) {
        folders.Working = folders.Program;
        return folders;
    }
    folders.Working = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    folders.WorkingBesideProgram = false;
    MakeWorkingFolders(folders.Working);
    return folders;
}

}  // namespace veltro
