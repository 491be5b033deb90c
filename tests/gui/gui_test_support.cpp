/*
 * Test doubles and helpers for an application context: message boxes and file dialogs record what
 * they get and answer from scripted queues, and MakeTestContext wires them up with in-memory
 * settings, a printer and no wait window. Messages and Dialogs downcast the context's interfaces,
 * so they only hold for a context made by MakeTestContext.
 */
#include "gui_test_support.h"

#include <QDir>
#include <QWidget>

#include "core/base/ini_file.h"
#include "core/base/language.h"
#include "platform/qt_code_page.h"

namespace veltro::testing {

// Each question is noted as "caption|text" and answers are taken front first; the cancel flag
// plays no part in the answer.
MessageBoxes::Answer RecordingMessageBoxes::Question(const QString& caption, const QString& text, bool) {
    Asked.append(caption + "|" + text);
    if (Answers.empty())
        return Answer::Yes;
    const Answer answer = Answers.front();
    Answers.pop_front();
    return answer;
}

// The proposed name is noted even when no path is left and an empty string, read as cancel, is
// returned.
QString RecordingFileDialogs::Next(const QString& proposed) {
    Proposed.append(proposed);
    if (Paths.empty())
        return {};
    const QString path = Paths.front();
    Paths.pop_front();
    return path;
}

RecordingFileDialogs& Dialogs(AppContext& app) {
    return static_cast<RecordingFileDialogs&>(*app.Dialogs);
}

QString FixturePath(const QString& name) {
    return QDir(VELTRO_FIXTURE_DIR).filePath(name);
}

QString StagedProgramDir() {
    return qEnvironmentVariable("VELTRO_PROGRAM_DIR");
}

std::unique_ptr<AppContext> MakeTestContext(const QString& programDir) {
    auto app = std::make_unique<AppContext>();
    // An empty argument falls back to the folder named by VELTRO_PROGRAM_DIR.
    app->Folders = ResolveProgramFolders(programDir.isEmpty() ? StagedProgramDir() : programDir);
    app->Settings = std::make_unique<MemorySettingsStore>();
    app->Printer = std::make_unique<FakePrinterInfo>(true);
    app->Messages = std::make_unique<RecordingMessageBoxes>();
    app->Dialogs = std::make_unique<RecordingFileDialogs>();
    app->WaitWindowMilliseconds = 0;
    return app;
}

RecordingMessageBoxes& Messages(AppContext& app) {
    return static_cast<RecordingMessageBoxes&>(*app.Messages);
}

QString LanguageFileText(const QString& programDir, const QString& fileName, const char* key) {
    const auto file = IniFile::Load(QDir(programDir).filePath(fileName).toStdString());
    if (!file)
        return {};
    const auto value = file->Value("Language", key);
    // Line-break marks are applied before the text is converted to UTF-8; a missing file or key
    // gives an empty string.
    return value ? QString::fromStdString(QtCodePageConverter().ToUtf8(ApplyLineBreakMarks(*value)))
                 : QString();
}

QString SavePicture(QWidget& widget, const QString& name) {
    // VELTRO_TEST_OUTPUT, when set, replaces the system's temporary folder.
    const QString path = QDir(qEnvironmentVariable("VELTRO_TEST_OUTPUT", QDir::tempPath())).filePath(name);
    widget.grab().save(path);
    return path;
}

}  // namespace veltro::testing
