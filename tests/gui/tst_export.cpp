// File > Export...: the options dialog, the save dialog and the file written, which holds the bytes the
// command line writes for the same selection.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "gui/app/main_form.h"
#include "gui/app/startup.h"
#include "gui/export/export_dialog.h"
#include "gui/structure/child_form.h"
#include "gui_test_support.h"

using namespace veltro;
using namespace veltro::testing;

// Each test starts from a new main window on the installation fixture, with full detail and the
// tree's root selected, so File > Export has visible results to write. The save dialog takes its
// answers from the test context's Dialogs queue and records what it proposes. Message boxes are
// recorded in Messages.
class TestExport : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void exportWritesTheBytesOfTheCommandLine();
    void cancelInEitherDialogWritesNothing();
    void unwritableTargetIsReportedWithTheSystemsReason();
    void withoutVisibleResultsNothingIsAsked();

  private:
    // Answers the options dialog once it is shown: `choose` sets its controls, then OK or Cancel.
    void AnswerOptions(std::function<void(TfrmExport&)> choose, bool ok);
    QByteArray CommandLineExport(const QStringList& options);

    // The context is created before the form and destroyed after it, because the form is started
    // from it in init.
    std::unique_ptr<AppContext> app_;
    std::unique_ptr<TfrmMainForm> form_;
    TfrmChildForm* document_ = nullptr;
    // Created in init, before the form, so each test's exported files and the command-line
    // settings file go into a new empty folder.
    std::unique_ptr<QTemporaryDir> folder_;  // a fresh one for every test
};

// Selecting the root with full detail makes the whole project the export's selection. The
// command-line export is expected to write the same selection.
void TestExport::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    app_ = MakeTestContext();
    form_ = StartVeltro(*app_);
    form_->show();
    QVERIFY(form_->OpenFile(FixturePath("gui/installation.VTO")));
    document_ = form_->ActiveDocument();
    document_->SetDetail(DetailLevel::Full, true);
    document_->SelectItem(document_->Tree().Root());
}

void TestExport::cleanup() {
    // The form is released first, so it goes while the context it was started from still exists.
    form_.reset();
    app_.reset();
}

// The zero-delay timer fires only once an event loop runs, which is the modal loop of the options
// dialog opened by the trigger call that follows. So this must be called before triggering the
// command. `choose` is captured by value because the parameter is gone by the time the timer
// fires.
void TestExport::AnswerOptions(std::function<void(TfrmExport&)> choose, bool ok) {
    QTimer::singleShot(0, [this, choose, ok] {
        TfrmExport* dialog = form_->frmExport;
        QVERIFY(dialog->isVisible());
        choose(*dialog);
        (ok ? dialog->btnOK : dialog->btnCancel)->click();
    });
}

// Runs veltro-cli on the same fixture, with a settings file of its own in the temporary folder.
// Extra options are appended after the fixed arguments. Returns an empty array when no output file
// appears, so the comparison with the GUI file fails instead of reading stale data.
QByteArray TestExport::CommandLineExport(const QStringList& options) {
    const QString out = folder_->filePath("cli.txt");
    QProcess cli;
    cli.start(QDir(StagedProgramDir()).filePath("veltro-cli"),
              QStringList{"--program-dir", StagedProgramDir(), "--settings", folder_->filePath("cli.ini"),
                          "export", FixturePath("gui/installation.VTO"), "--out", out} +
                  options);
    // waitForFinished uses Qt's default of 30 seconds. On a timeout or a non-zero exit, stderr is
    // logged and whatever file exists is still read.
    if (!cli.waitForFinished() || cli.exitCode() != 0)
        qWarning() << cli.readAllStandardError();
    QFile file(out);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns "(missing)" rather than an empty array, so a missing GUI file never equals a command
// line that wrote nothing.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void TestExport::exportWritesTheBytesOfTheCommandLine() {
    const QString target = folder_->filePath("gui.txt");
    // One queued answer for the save dialog: it returns this path.
    Dialogs(*app_).Paths = {target};
    AnswerOptions(
        [](TfrmExport& dialog) { dialog.rbDelimSem->setChecked(true), dialog.rbEOLSignLF->click(); }, true);
    form_->mmFileExport->trigger();
    // The save dialog proposed the test-results folder with the fixture's base name and a .txt
    // suffix.
    QCOMPARE(Dialogs(*app_).Proposed, QStringList{app_->Folders.TestResults() + "/installation.txt"});
    const QByteArray written = Contents(target);
    // A semicolon on each side of the Date/Time column shows the chosen delimiter reached the
    // file.
    QVERIFY(written.contains(";Date/Time;"));
    QCOMPARE(written, CommandLineExport({"--sub", "--delimiter", "semicolon", "--eol", "lf"}));

    // The choice lasts for the run: the next export is offered the same options.
    Dialogs(*app_).Paths = {target};
    // The dialog is left untouched. Identical bytes show that the delimiter and line end chosen in
    // the first export were still set.
    AnswerOptions([](TfrmExport&) {}, true);
    form_->mmFileExport->trigger();
    QCOMPARE(Contents(target), written);
    QVERIFY(Messages(*app_).Shown.isEmpty());
}

void TestExport::cancelInEitherDialogWritesNothing() {
    const QString target = folder_->filePath("never.txt");
    Dialogs(*app_).Paths = {target};
    // Cancelling the options dialog must stop the command before the save dialog, even though a
    // path is queued for it.
    AnswerOptions([](TfrmExport&) {}, false);
    form_->mmFileExport->trigger();
    QVERIFY(Dialogs(*app_).Proposed.isEmpty());

    // With no queued path, the save dialog counts as cancelled. Proposed holding one entry shows
    // that it was asked.
    Dialogs(*app_).Paths.clear();  // the save dialog is cancelled
    AnswerOptions([](TfrmExport&) {}, true);
    form_->mmFileExport->trigger();
    QCOMPARE(Dialogs(*app_).Proposed.size(), 1);
    QVERIFY(!QFile::exists(target));
    // Nothing at all appeared in the folder, so no partial or temporary file was left behind.
    QVERIFY(QDir(folder_->path()).isEmpty());
    QVERIFY(Messages(*app_).Shown.isEmpty());
}

// Below a regular file nothing can be written, whoever runs the test; the file stays as it was.
void TestExport::unwritableTargetIsReportedWithTheSystemsReason() {
    // A regular file used as a directory component makes the target path impossible to create.
    const QString blocker = folder_->filePath("plain");
    QFile plain(blocker);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("kept");
    plain.close();
    Dialogs(*app_).Paths = {blocker + "/results.txt"};
    AnswerOptions([](TfrmExport&) {}, true);
    form_->mmFileExport->trigger();
    // The expected text is read from the staged English language file, so the check follows that
    // file's wording.
    const QString message = LanguageFileText(StagedProgramDir(), "English.ini", "msgWriteError_35");
    QCOMPARE(Messages(*app_).Shown.size(), 1);
    // The message must start with the language file's text and a newline. The next check requires
    // more after it, which is the reason the system gave.
    QVERIFY2(Messages(*app_).Shown.first().startsWith(message + "\n"),
             qPrintable(Messages(*app_).Shown.first()));
    QVERIFY(Messages(*app_).Shown.first().size() > message.size() + 1);
    // The failed write must not have touched the blocking file's contents.
    QCOMPARE(Contents(blocker), QByteArray("kept"));
}

void TestExport::withoutVisibleResultsNothingIsAsked() {
    // Hiding the only document leaves no visible results. The click handler is called directly
    // rather than through the action.
    document_->hide();
    form_->mmFileExportClick();
    QCOMPARE(Messages(*app_).Shown,
             QStringList{LanguageFileText(StagedProgramDir(), "English.ini", "msgNoDatToExp_50")});
    // The options dialog never opened and no save path was proposed; only the no-data message was
    // shown.
    QVERIFY(!form_->frmExport->isVisible());
    QVERIFY(Dialogs(*app_).Proposed.isEmpty());
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
