// Opening, saving and closing project files in the main window.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "gui/app/main_form.h"
#include "gui/app/startup.h"
#include "gui/structure/child_form.h"
#include "gui_test_support.h"

using namespace veltro;
using namespace veltro::testing;
using Answer = MessageBoxes::Answer;

// Qt Test runs every private slot as a test, with init before each one, so each test gets a fresh
// temporary folder, test context and started main window. A slot ending in _data supplies the rows
// for the test of the same name.
class TestProjectFiles : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void openShowsTreeAndRemembersFile();
    void openRefusesMissingFiles();
    void fileThatIsNoProjectIsRefused_data();
    void fileThatIsNoProjectIsRefused();
    void openingAnOpenFileShowsItsWindow();
    void newDocumentComesToTheFront();
    void newWindowsStayInTheVisibleArea();
    void saveAsThenReopenFromRecentList();
    void failedSaveKeepsDocumentAsItWas();
    void closeQuestions();
    void exitStoresRecentFiles();
    void savingDownloadOntoItsTemporaryFileKeepsIt();
    void certificateDataIsNotLostSilently();
    void startupOpensFileArgument();
    void attachmentsShowAndFollowSaveAs();
    void unknownFunctionIsReportedOnce();

  private:
    // Lists every item depth-first, the root included, as level:name joined by ", ", so a tree's
    // shape and names can be compared as one string.
    QString Names(TfrmChildForm& document);
    // Replaced in init before each test. A QTemporaryDir removes its folder and contents when it
    // is destroyed, so files written by one test are gone before the next.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<AppContext> app_;
    // Declared last, so when the test object is destroyed the main window goes before the context
    // it was started with.
    std::unique_ptr<TfrmMainForm> form_;
};

// If a QVERIFY fails here, Qt Test skips the test function that would have followed.
void TestProjectFiles::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    app_ = MakeTestContext();
    form_ = StartVeltro(*app_);
    QVERIFY(form_);
    form_->show();
}

namespace {

// The links of every item but the root, depth-first.
std::vector<ItemLinks> Links(TfrmChildForm& document) {
    std::vector<ItemLinks> links;
    // The root is left out, so only the project's own items are compared.
    for (const TItemsData* node : document.Tree().DepthFirst()) {
        if (!node->IsRoot())
            links.push_back({node->Data.ID, node->Data.PID, node->Data.BID});
    }
    return links;
}

// Adds `offset` to every ID and link of the document's items; returns the links then.
std::vector<ItemLinks> ShiftIds(TfrmChildForm& document, int32_t offset) {
    // Unlike Links, this loop also shifts the root's ID.
    for (TItemsData* node : document.Tree().DepthFirst()) {
        TStructItemData& data = node->Data;
        data.ID += offset;
        // -1 marks a missing link and stays -1. With offset 100, ID 3, PID 1, BID -1 becomes 103,
        // 101, -1.
        data.PID += data.PID == -1 ? 0 : offset;
        data.BID += data.BID == -1 ? 0 : offset;
    }
    return Links(document);
}

}  // namespace

QString TestProjectFiles::Names(TfrmChildForm& document) {
    QStringList names;
    for (const TItemsData* node : document.Tree().DepthFirst())
        names << QString("%1:%2").arg(node->Level()).arg(QString::fromStdString(node->Data.Name));
    return names.join(", ");
}

void TestProjectFiles::openShowsTreeAndRemembersFile() {
    QVERIFY(form_->OpenFile(FixturePath("gui/site.VTO")));
    TfrmChildForm* document = form_->ActiveDocument();
    QVERIFY(document->HasFileName);
    // "[*]" is Qt's placeholder for the window-modified mark. It is shown only while the window is
    // marked modified.
    QCOMPARE(document->windowTitle(), QString("site.VTO[*]"));
    QCOMPARE(Names(*document),
             QString::fromUtf8("0:All items, 1:Werkstatt Nord, 2:Verteiler DB1, 3:Stromkreis 1 Küche, "
                               "4:Loop, 3:Stromkreis 2"));
    QCOMPARE(document->Project.Header.Operator1, std::string("J. Meier"));
    QCOMPARE(document->CodePage, 1252);
    QCOMPARE(form_->Recent().Paths(), std::vector<std::string>{FixturePath("gui/site.VTO").toStdString()});
    // Refreshes the recent-file entries as the File menu would before showing. With one remembered
    // file, the first entry is visible and numbered "1: ", and the second is hidden.
    form_->mmFileMenuOpening();
    QVERIFY(form_->recentEntries[0]->isVisible());
    QVERIFY(form_->recentEntries[0]->text().startsWith("1: "));
    QVERIFY(!form_->recentEntries[1]->isVisible());
}

// Missing projects and missing transfer logs alike.
void TestProjectFiles::openRefusesMissingFiles() {
    QVERIFY(!form_->OpenFile(dir_->filePath("missing.VTO")));
    // A transfer log path also goes through OpenFile and is refused with the same message.
    QVERIFY(!form_->OpenFile(dir_->filePath("log.pxr")));
    QCOMPARE(form_->OpenDocumentCount(), 0);
    // The message names the file.
    const QString missing = LanguageFileText(StagedProgramDir(), "English.ini", "msgFileNotExist_35");
    // Each message is the language file's text, a line break, and the path in native separators,
    // listed in the order the opens were tried.
    QCOMPARE(Messages(*app_).Shown,
             QStringList({missing + "\n" + QDir::toNativeSeparators(dir_->filePath("missing.VTO")),
                          missing + "\n" + QDir::toNativeSeparators(dir_->filePath("log.pxr"))}));
    QVERIFY(form_->Recent().Paths().empty());
}

// Four contents that are not a project: an empty file, arbitrary bytes, the start of a picture
// file, and transfer log markers.
void TestProjectFiles::fileThatIsNoProjectIsRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("random bytes") << QByteArray::fromHex("8f037a7100ff0d0a1120726e640a");
    QTest::newRow("picture") << QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000010");
    QTest::newRow("transfer log") << QByteArray(">>MWH<<\r\n01.KT 410\r\n>>MST<<\r\n");
}

void TestProjectFiles::fileThatIsNoProjectIsRefused() {
    QFETCH(QByteArray, bytes);
    // The name carries the project extension, so only the content can make OpenFile refuse it.
    const QString path = dir_->filePath("x.VTO");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QVERIFY(!form_->OpenFile(path));
    // Nothing opens, nothing enters the recent files, nothing is written over.
    QCOMPARE(form_->OpenDocumentCount(), 0);
    QVERIFY(form_->Recent().Paths().empty());
    // A warning, not a mere information.
    QCOMPARE(Messages(*app_).Warned,
             QStringList(LanguageFileText(StagedProgramDir(), "English.ini", "msgNotAProject_35") + "\n" +
                         QDir::toNativeSeparators(path)));
    // Rereading the file shows that the refused open left its bytes unchanged.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
}

void TestProjectFiles::openingAnOpenFileShowsItsWindow() {
    const QString copy = dir_->filePath("site.VTO");
    QVERIFY(QFile::copy(FixturePath("gui/site.VTO"), copy));
    QVERIFY(form_->OpenFile(copy));
    TfrmChildForm* first = form_->ActiveDocument();
    QVERIFY(form_->OpenFile(FixturePath("gui/installation.VTO")));
    QVERIFY(form_->ActiveDocument() != first);
    // The same file under another name of its folder.
    QVERIFY(form_->OpenFile(dir_->filePath("../" + QDir(dir_->path()).dirName() + "/site.VTO")));
    QCOMPARE(form_->OpenDocumentCount(), 2);
    QCOMPARE(form_->ActiveDocument(), first);
}

void TestProjectFiles::newDocumentComesToTheFront() {
    QVERIFY(form_->OpenFile(FixturePath("gui/site.VTO")));
    auto* area = form_->findChild<QMdiArea*>();
    QVERIFY(area);
    // With the first window maximized, the next opened document must also come up maximized and be
    // the active subwindow's widget.
    area->activeSubWindow()->showMaximized();
    QVERIFY(form_->OpenFile(FixturePath("gui/installation.VTO")));
    TfrmChildForm* opened = form_->ActiveDocument();
    QVERIFY(opened->windowTitle().contains("installation"));
    QVERIFY(area->activeSubWindow()->isMaximized());
    QCOMPARE(area->activeSubWindow()->widget(), opened);
}

void TestProjectFiles::newWindowsStayInTheVisibleArea() {
    form_->resize(900, 700);
    auto* area = form_->findChild<QMdiArea*>();
    QVERIFY(area);
    // Forty documents at paths that need not exist are more than fit in the area as a plain
    // cascade. Each subwindow's geometry must still lie inside the area's rectangle.
    for (int i = 0; i < 40; ++i)
        form_->CreateDocument(QString("/data/%1.VTO").arg(i), QString());
    for (QMdiSubWindow* window : area->subWindowList()) {
        QVERIFY2(area->rect().contains(window->geometry()), qPrintable(QString("%1,%2 %3x%4")
                                                                           .arg(window->x())
                                                                           .arg(window->y())
                                                                           .arg(window->width())
                                                                           .arg(window->height())));
    }
    // Forty No answers are queued, one per created document, so any close question asked about
    // them later is answered without a dialog.
    Messages(*app_).Answers.assign(40, Answer::No);
}

void TestProjectFiles::saveAsThenReopenFromRecentList() {
    QVERIFY(form_->OpenFile(FixturePath("gui/site.VTO")));
    TfrmChildForm* original = form_->ActiveDocument();
    // IDs as items copied in from other documents leave them.
    const std::vector<ItemLinks> links = ShiftIds(*original, 100);
    const QString copy = dir_->filePath("copy.VTO");
    // The fake file dialog hands this path to the save-as.
    Dialogs(*app_).Paths = {copy};
    QVERIFY(form_->SaveDocumentAs(*original));
    // The saved document is numbered as its file: IDs 1 … n depth-first, links derived from them.
    QCOMPARE(Links(*original), original->Tree().SaveNumbering());
    QVERIFY(Links(*original) != links);
    // The root's first child's first child is the second item depth-first, so it gets ID 2.
    QCOMPARE(original->Tree().Root().Child(0)->Child(0)->Data.ID, 2);
    // The dialog was offered the document's current path as its proposal.
    QCOMPARE(Dialogs(*app_).Proposed, QStringList{FixturePath("gui/site.VTO")});
    QCOMPARE(original->FileName, copy);
    QCOMPARE(original->windowTitle(), QString("copy.VTO[*]"));
    const QString names = Names(*original);

    // Reopened from the list once its document is closed (an open file is only shown again).
    form_->mmFileCloseClick();
    // Closing comes first because clicking a recent entry for a file that is still open would only
    // bring its window back.
    QCOMPARE(form_->OpenDocumentCount(), 0);
    // Entry 0 is the most recently used file: the copy just saved.
    form_->RecentFileClick(0);
    QCOMPARE(form_->OpenDocumentCount(), 1);
    TfrmChildForm* reopened = form_->ActiveDocument();
    QCOMPARE(reopened->FileName, copy);
    QCOMPARE(Names(*reopened), names);
    // Saved in depth-first order with IDs 1 … n.
    int expected = 0;
    for (const TItemsData* node : reopened->Tree().DepthFirst()) {
        if (!node->IsRoot())
            QCOMPARE(node->Data.ID, ++expected);
    }
}

void TestProjectFiles::failedSaveKeepsDocumentAsItWas() {
    QVERIFY(form_->OpenFile(FixturePath("gui/site.VTO")));
    TfrmChildForm* document = form_->ActiveDocument();
    const std::vector<ItemLinks> links = ShiftIds(*document, 100);
    document->Modified = true;
    // A path inside a folder that does not exist makes the write fail.
    Dialogs(*app_).Paths = {dir_->filePath("no such folder/x.VTO")};
    QVERIFY(!form_->SaveDocumentAs(*document));
    QCOMPARE(Messages(*app_).Shown.last(),
             LanguageFileText(StagedProgramDir(), "English.ini", "msgWriteError_35"));
    // After the failure the file name, the modified flag and the shifted IDs all stay. The
    // renumbering a successful save performs is not applied.
    QCOMPARE(document->FileName, FixturePath("gui/site.VTO"));
    QVERIFY(document->Modified);
    QCOMPARE(Links(*document), links);
}

void TestProjectFiles::closeQuestions() {
    // A never-saved document: Yes with a cancelled save-as keeps it open.
    TfrmChildForm* fresh = form_->CreateDocument("Download 1", QString());
    // No path is queued for the fake dialog in this fresh context, so the save-as that Yes leads
    // to is cancelled.
    Messages(*app_).Answers = {Answer::Yes};
    form_->mmFileCloseClick();
    QCOMPARE(form_->OpenDocumentCount(), 1);
    // The question ends with the document's name in doubled single quotes after six spaces.
    QVERIFY(Messages(*app_).Asked.last().endsWith("      ''Download 1''"));
    QVERIFY(!fresh->SaveAsCancelled);

    // No discards it together with its temporary file.
    const QString temporary = QDir(app_->Folders.Results()).filePath("#DownLoad7#");
    QFile file(temporary);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    fresh->TempName = "#DownLoad7#";
    Messages(*app_).Answers = {Answer::No};
    form_->mmFileCloseClick();
    QCOMPARE(form_->OpenDocumentCount(), 0);
    QVERIFY(!QFile::exists(temporary));

    // A changed project: Cancel keeps it, No closes it unsaved.
    const QString copy = dir_->filePath("site.VTO");
    QVERIFY(QFile::copy(FixturePath("gui/site.VTO"), copy));
    QVERIFY(form_->OpenFile(copy));
    form_->ActiveDocument()->Modified = true;
    // The bytes are read before the Cancel and No closes to prove that neither of them writes the
    // file.
    const QByteArray before = [&] {
        QFile f(copy);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    Messages(*app_).Answers = {Answer::Cancel};
    form_->mmFileCloseClick();
    QCOMPARE(form_->OpenDocumentCount(), 1);
    Messages(*app_).Answers = {Answer::No};
    form_->mmFileCloseClick();
    QCOMPARE(form_->OpenDocumentCount(), 0);
    QFile after(copy);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
}

void TestProjectFiles::exitStoresRecentFiles() {
    QVERIFY(form_->OpenFile(FixturePath("gui/site.VTO")));
    // Yes is queued for the question asked while the window closes.
    Messages(*app_).Answers = {Answer::Yes};
    QVERIFY(form_->close());
    // File_2 reads as an empty string rather than the "x" default, so unused slots are stored as
    // empty values instead of being left out.
    QCOMPARE(app_->Settings->ReadString("File_1").value_or(""), FixturePath("gui/site.VTO").toStdString());
    QCOMPARE(app_->Settings->ReadString("File_2").value_or("x"), std::string());

    // The next start lists it again.
    auto next = MakeTestContext();
    // Moving the settings store into a new context stands for a restart with the same stored
    // settings.
    next->Settings = std::move(app_->Settings);
    auto restarted = StartVeltro(*next);
    QCOMPARE(restarted->Recent().Paths(),
             std::vector<std::string>{FixturePath("gui/site.VTO").toStdString()});
}

void TestProjectFiles::savingDownloadOntoItsTemporaryFileKeepsIt() {
    TfrmChildForm* download = form_->CreateDocument("Download 1", "DownLoad");
    download->TempName = "#DownLoad1#";
    const QString temporary = QDir(app_->Folders.Results()).filePath("#DownLoad1#");
    Dialogs(*app_).Paths = {temporary};
    QVERIFY(form_->SaveDocument(*download));
    QVERIFY(QFile::exists(temporary));
    // The results folder lies outside dir_, so the test removes the file itself.
    QFile::remove(temporary);
}

void TestProjectFiles::certificateDataIsNotLostSilently() {
    const QString path = dir_->filePath("certificate.VTO");
    QFile source(FixturePath("gui/site.VTO"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    // Raising the version and adding an EditBox_DE_P1 line to the Loop item gives the project
    // certificate lines.
    bytes.replace("Version: 25", "Version: 31");
    bytes.replace("Name: Loop\r\n",
                  "Name: Loop\r\nEditBox_DE_P1: Pr\xfc"
                  "fer\x11Zeile 2\r\n");
    QFile target(path);
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write(bytes);
    target.close();

    QVERIFY(form_->OpenFile(path));
    TfrmChildForm* document = form_->ActiveDocument();
    QVERIFY(document->Project.HasCertificateLines);
    // Cancel answers the question asked before saving over a file with certificate lines. The save
    // fails and the file keeps its bytes.
    Messages(*app_).Answers = {Answer::Cancel};
    QVERIFY(!form_->SaveDocument(*document));
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), bytes);
    target.close();

    // No: the user picks another name; the file with the certificate stays.
    const QString other = dir_->filePath("other.VTO");
    // No leads to the save-as dialog, which returns the other path. The document moves there and
    // the original file stays untouched.
    Messages(*app_).Answers = {Answer::No};
    Dialogs(*app_).Paths = {other};
    QVERIFY(form_->SaveDocument(*document));
    QCOMPARE(document->FileName, other);
    QVERIFY(QFile::exists(other));
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), bytes);
}

void TestProjectFiles::startupOpensFileArgument() {
    auto app = MakeTestContext();
    app->Arguments = {FixturePath("gui/site.VTO").toStdString()};
    auto form = StartVeltro(*app);
    QCOMPARE(form->OpenDocumentCount(), 1);

    auto service = MakeTestContext();
    // With this argument the program starts without opening a document and without showing any
    // message.
    service->Arguments = {"workshopentry"};
    auto serviceForm = StartVeltro(*service);
    QCOMPARE(serviceForm->OpenDocumentCount(), 0);
    QVERIFY(Messages(*service).Shown.isEmpty());
}

void TestProjectFiles::attachmentsShowAndFollowSaveAs() {
    const QString project = dir_->filePath("site.VTO");
    QVERIFY(QFile::copy(FixturePath("gui/site.VTO"), project));
    // Attachments live in a hidden folder named after the project file: a dot, the file name, then
    // "_data".
    QVERIFY(QDir(dir_->path()).mkdir(".site.VTO_data"));
    QFile photo(dir_->filePath(".site.VTO_data/Loop_4_front.jpg"));
    QVERIFY(photo.open(QIODevice::WriteOnly));
    photo.write("jpeg");
    photo.close();

    QVERIFY(form_->OpenFile(project));
    TfrmChildForm* document = form_->ActiveDocument();
    QVERIFY(document->HasAttachments);
    QCOMPARE(document->tlTreeList->indentation(), 20);
    form_->resize(900, 600);
    // Saves a screenshot of the main window with the attachment tree showing.
    SavePicture(*form_, "project_with_attachments.png");

    Dialogs(*app_).Paths = {dir_->filePath("renamed.VTO")};
    QVERIFY(form_->SaveDocumentAs(*document));
    // Save-as copies the attachments into a folder named after the new file and leaves the old
    // folder in place.
    QVERIFY(QFile::exists(dir_->filePath(".renamed.VTO_data/Loop_4_front.jpg")));
    QVERIFY(QFile::exists(dir_->filePath(".site.VTO_data/Loop_4_front.jpg")));
    QVERIFY(document->HasAttachments);
}

void TestProjectFiles::unknownFunctionIsReportedOnce() {
    QFile source(FixturePath("gui/site.VTO"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    // Function 51 is replaced, and Stromkreis 2 becomes type 23 with another function entry. The
    // file then holds two functions the program does not know, yet the message is expected only
    // once for this open.
    bytes.replace("FP_String: F;51;", "FP_String: F;999;");
    bytes.replace("Name: Stromkreis 2\r\nType: 33\r\n",
                  "Name: Stromkreis 2\r\nType: 23\r\nFP_String: F;998;0;0;\r\n");
    const QString path = dir_->filePath("new function.VTO");
    QFile target(path);
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write(bytes);
    target.close();

    QVERIFY(form_->OpenFile(path));
    const QString message = LanguageFileText(StagedProgramDir(), "English.ini", "msgNewFunct_35");
    QCOMPARE(Messages(*app_).Shown.count(message), 1);
    // Known functions open without the message.
    QVERIFY(form_->OpenFile(FixturePath("gui/site.VTO")));
    QCOMPARE(Messages(*app_).Shown.count(message), 1);
}

// Creates the application object and runs every test slot of the class.
QTEST_MAIN(TestProjectFiles)
#include "tst_project_files.moc"
