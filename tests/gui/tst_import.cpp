// File > Open imports a transfer log into a new document: read back from its temporary file in "Results/",
// the other documents untouched; a file that is no log, or cannot be read, leaves no window.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "gui/app/main_form.h"
#include "gui/app/startup.h"
#include "gui/structure/child_form.h"
#include "gui_test_support.h"
#include "platform/texts.h"

using namespace veltro;
using namespace veltro::testing;
using Answer = MessageBoxes::Answer;

// Qt Test runs each private slot as one case and calls init before and cleanup after every case,
// so each case gets a fresh temporary folder, context and shown main window.
class TestImport : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void openImportsALogBesideTheOpenDocuments();
    void onlyPxrAndpxrNamesAreImported();
    void aFileThatIsNoLogLeavesNoWindow();
    void aLogCutShortOpensWithAWarning();
    void discardingTheImportDeletesItsTemporaryFile();
    void startupImportsALogArgument();

  private:
    // Puts a fixture into the temporary folder under the given name and returns that path, or an
    // empty string when the copy fails, so a later open of that path fails too.
    QString Copy(const QString& fixture, const QString& name);
    QString TemporaryPath(const TfrmChildForm& document) const;
    // Message texts come straight from the staged English.ini, so the expected wording follows the
    // file.
    QString Text(const char* key) const { return LanguageFileText(StagedProgramDir(), "English.ini", key); }

    // Replaced in init; destroying the old one removes the copies of the previous case.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<AppContext> app_;
    // Declared after app_, so it is destroyed before the context it was started on.
    std::unique_ptr<TfrmMainForm> form_;
};

namespace {

// Every item of a document: level, ID, name and lines.
QString Contents(TfrmChildForm& document) {
    // One line per item in depth-first order; an item at level 3 with ID 5002, name Board
    // inspection and one result line reads "3 5002 Board inspection | X#PNBoard inspection".
    QStringList items;
    for (const TItemsData* node : document.Tree().DepthFirst()) {
        QString item = QString("%1 %2 %3")
                           .arg(node->Level())
                           .arg(node->Data.ID)
                           .arg(QString::fromStdString(node->Data.Name));
        for (const std::string& line : node->Data.ResText)
            item += " | " + QString::fromStdString(line);
        items << item;
    }
    return items.join("\n");
}

}  // namespace

void TestImport::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    app_ = MakeTestContext();
    form_ = StartVeltro(*app_);
    // StartVeltro gives null when start-up fails; QVERIFY stops the case before show would use it.
    QVERIFY(form_);
    form_->show();
}

// The documents close without saving, so their temporary files go.
void TestImport::cleanup() {
    const int open = form_->OpenDocumentCount();
    // The answers are used in order, one No for each close below.
    Messages(*app_).Answers = std::deque<Answer>(static_cast<std::size_t>(open), Answer::No);
    // Each call closes the active document, so open calls close them all.
    for (int document = 0; document < open; ++document)
        form_->mmFileCloseClick();
    QCOMPARE(form_->OpenDocumentCount(), 0);
    form_.reset();
}

QString TestImport::Copy(const QString& fixture, const QString& name) {
    const QString path = dir_->filePath(name);
    // QFile::copy does not overwrite, so a copy left under this name is removed first.
    QFile::remove(path);
    if (!QFile::copy(FixturePath(fixture), path))
        return {};
    return path;
}

QString TestImport::TemporaryPath(const TfrmChildForm& document) const {
    return QDir(app_->Folders.Results()).filePath(document.TempName);
}

void TestImport::openImportsALogBesideTheOpenDocuments() {
    QVERIFY(form_->OpenFile(FixturePath("gui/site.VTO")));
    TfrmChildForm* site = form_->ActiveDocument();
    const QString siteBefore = Contents(*site);

    const QString log = Copy("import/KT410.PXR", "KT410.PXR");
    // The queued path is what the open dialog returns.
    Dialogs(*app_).Paths = {log};
    form_->mmFileOpenClick();
    // A complete log opens without any message.
    QCOMPARE(Messages(*app_).Shown, QStringList());
    QCOMPARE(form_->OpenDocumentCount(), 2);
    TfrmChildForm* imported = form_->ActiveDocument();
    QVERIFY(imported != site);
    QCOMPARE(imported->windowTitle(), QString("KT410.PXR[*]"));
    // The proposed project name is the log's name with .DLV in the log's folder, yet HasFileName
    // is false.
    QCOMPARE(imported->FileName, dir_->filePath("KT410.DLV"));
    QVERIFY(!imported->HasFileName);
    QVERIFY(!imported->Busy);
    // The temporary name is framed by "#Import" and "#", and its file exists in Results.
    QVERIFY(imported->TempName.startsWith("#Import"));
    QVERIFY(imported->TempName.endsWith("#"));
    QVERIFY(QFileInfo::exists(TemporaryPath(*imported)));
    // The document of the log's identification and items, the first item selected.
    QCOMPARE(imported->Project.Instrument.SerialNumber, std::string("41020077"));
    QCOMPARE(imported->Project.Instrument.FirmData, std::string("Elektro Horvat\rIlica 5"));
    QVERIFY(Contents(*imported).contains("3 5002 Board inspection | X#PNBoard inspection"));
    QVERIFY(imported->SelectedItemData() != nullptr);
    QCOMPARE(imported->SelectedItemData()->Name, std::string("House 7"));
    // The open document is as it was, and the log is no recent file.
    QCOMPARE(Contents(*site), siteBefore);
    QVERIFY(!site->Modified);
    // Only the project opened first is in the recent list.
    QCOMPARE(form_->Recent().Paths(), std::vector<std::string>{FixturePath("gui/site.VTO").toStdString()});

    // A second import gets a temporary file of its own.
    QVERIFY(form_->OpenFile(log));
    QVERIFY(form_->ActiveDocument()->TempName != imported->TempName);
    QCOMPARE(Contents(*form_->ActiveDocument()), Contents(*imported));
}

void TestImport::onlyPxrAndpxrNamesAreImported() {
    QVERIFY(form_->OpenFile(Copy("import/ZR4012.pxr", "ZR4012.pxr")));
    QVERIFY(form_->ActiveDocument()->TempName.startsWith("#Import"));
    // Any other mix of cases is a project file, and this one is none: it is refused.
    QVERIFY(!form_->OpenFile(Copy("import/ZR4012.pxr", "ZR4012.Pxr")));
    QCOMPARE(form_->OpenDocumentCount(), 1);
    QVERIFY(Messages(*app_).Shown.back().startsWith(Tr("msgNotAProject_35")));
}

void TestImport::aFileThatIsNoLogLeavesNoWindow() {
    // A project under a .PXR name is read as a log and refused.
    const QString project = Copy("gui/site.VTO", "site.PXR");
    // This listing of Results shows later that neither failure leaves a temporary file.
    const QStringList resultsBefore = QDir(app_->Folders.Results()).entryList(QDir::Files);
    QVERIFY(!form_->OpenFile(project));
    // A folder cannot be read as a log.
    QVERIFY(QDir(dir_->path()).mkdir("logs.PXR"));
    QVERIFY(!form_->OpenFile(dir_->filePath("logs.PXR")));
    QCOMPARE(form_->OpenDocumentCount(), 0);
    QCOMPARE(Messages(*app_).Shown.size(), 2);
    // The first message is the text, a space and the path.
    QCOMPARE(Messages(*app_).Shown[0], Text("msgNotTransferLog_35") + " " + project);
    // A read error adds its details after a line break.
    QVERIFY(Messages(*app_).Shown[1].startsWith(Text("msgReadError_35") + "\n"));
    QCOMPARE(QDir(app_->Folders.Results()).entryList(QDir::Files), resultsBefore);
}

void TestImport::aLogCutShortOpensWithAWarning() {
    QFile full(FixturePath("import/KT410.PXR"));
    QVERIFY(full.open(QIODevice::ReadOnly));
    QFile cut(dir_->filePath("cut.PXR"));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    // readLine keeps each line ending, so the cut file is exactly the first 45 lines of the log.
    for (int line = 0; line < 45; ++line)
        cut.write(full.readLine());
    cut.close();
    QVERIFY(form_->OpenFile(cut.fileName()));
    // The only message is the warning with %1 replaced by 45, the number of lines kept.
    QCOMPARE(Messages(*app_).Shown, QStringList{Text("msgTransferLogEndedEarly_35").replace("%1", "45")});
    const QString contents = Contents(*form_->ActiveDocument());
    // Items within the kept lines are imported and later ones are not.
    QVERIFY(contents.contains("F2 Bath"));
    QVERIFY(!contents.contains("Garden"));
}

void TestImport::discardingTheImportDeletesItsTemporaryFile() {
    QVERIFY(form_->OpenFile(Copy("import/KT410.PXR", "KT410.PXR")));
    TfrmChildForm* imported = form_->ActiveDocument();
    const QString temporary = TemporaryPath(*imported);
    QVERIFY(QFileInfo::exists(temporary));
    // No answers the save question, so the document is discarded.
    Messages(*app_).Answers = {Answer::No};
    form_->mmFileCloseClick();
    QCOMPARE(form_->OpenDocumentCount(), 0);
    QVERIFY(!QFileInfo::exists(temporary));

    // Saving deletes it too; Save As proposes the log's name.
    QVERIFY(form_->OpenFile(Copy("import/KT410.PXR", "KT410.PXR")));
    imported = form_->ActiveDocument();
    const QString saved = TemporaryPath(*imported);
    // Save As returns house.VTO in the temporary folder.
    Dialogs(*app_).Paths = {dir_->filePath("house.VTO")};
    QVERIFY(form_->SaveDocument(*imported));
    // The name offered in the dialog was the log's DLV name.
    QCOMPARE(Dialogs(*app_).Proposed.last(), dir_->filePath("KT410.DLV"));
    // The temporary file is gone and the project is written.
    QVERIFY(!QFileInfo::exists(saved));
    QVERIFY(QFileInfo::exists(dir_->filePath("house.VTO")));
}

void TestImport::startupImportsALogArgument() {
    auto app = MakeTestContext();
    // The log path is passed as a start-up argument.
    app->Arguments = {Copy("import/ZR4012.pxr", "ZR4012.pxr").toStdString()};
    auto form = StartVeltro(*app);
    QCOMPARE(form->OpenDocumentCount(), 1);
    QVERIFY(form->ActiveDocument()->TempName.startsWith("#Import"));
    // No discards the import, which deletes its temporary file.
    Messages(*app).Answers = {Answer::No};
    form->mmFileCloseClick();
    QCOMPARE(form->OpenDocumentCount(), 0);
}

QTEST_MAIN(TestImport)
#include "tst_import.moc"
