// The main window offscreen: start-up, texts, the model menu, documents and exit.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>

#include <QTreeView>

#include "core/model/item_tree.h"
#include "core/structure/build_tree.h"
#include "gui/app/help_window.h"
#include "gui/app/main_form.h"
#include "gui/app/startup.h"
#include "gui/structure/child_form.h"
#include "gui/structure/struct_tree_model.h"
#include "gui_test_support.h"

using namespace veltro;
using namespace veltro::testing;

// A small installation with one item of several kinds, for the picture.
static ItemTree SampleTree() {
    // Builds one item from the given fields; types 23 and 24 get one result line, every other type
    // none.
    const auto item = [](int32_t id, int32_t pid, int32_t bid, int32_t type, const char* name) {
        TStructItemData data;
        data.ID = id;
        data.PID = pid;
        data.BID = bid;
        data.Type = type;
        data.Name = name;
        if (type == 23 || type == 24)
            data.ResText = {"X#L1"};
        return data;
    };
    // Arguments follow the lambda: ID, PID, BID, type, name; the two strings are handed over as
    // the names of the root and of unassigned items.
    return BuildTreeFromLinks({item(1, -1, -1, 30, "Workshop Nord"), item(2, 1, -1, 31, "Main board DB1"),
                               item(3, 2, -1, 33, "Circuit 1 lights"), item(4, 3, -1, 23, "Loop impedance"),
                               item(5, 3, 4, 23, "Insulation"), item(6, 2, 3, 33, "Circuit 2 sockets"),
                               item(7, 6, -1, 24, "RCD ramp"), item(8, 2, 6, 42, "Earth electrode"),
                               item(9, -1, 1, 1, "PV plant roof"), item(10, 9, -1, 15, "Inverter 1"),
                               item(11, 10, -1, 17, "String A"), item(12, 11, -1, 16, "Panel 1")},
                              "All items", "Unassigned items");
}

// No init or cleanup: each case builds its own context and main window, and some need settings or
// files in place before start-up.
class TestMainForm : public QObject {
    Q_OBJECT

  private slots:
    void firstStartWritesEnglishAndShowsItsTexts();
    void germanSettingShowsGermanTexts();
    void noPrinterTerminatesWithMessage();
    void missingLanguageFileTerminates();
    void modelMenuStoresKeyAndLevel();
    void storedModelIsRestored_data();
    void storedModelIsRestored();
    void documentsWindowListAndClose();
    void busyDocumentRefusesToClose();
    void exitAsksAndStoresModel();
    void commandStatesFollowDocuments();
    void noTwoActionsShareAKey();
    void helpShowsTheGuideInAWindowOfItsOwn();
    void tiledDocumentsKeepTheirPanesApart_data();
    void tiledDocumentsKeepTheirPanesApart();
};

void TestMainForm::firstStartWritesEnglishAndShowsItsTexts() {
    auto app = MakeTestContext();
    auto form = StartVeltro(*app);
    QVERIFY(form);
    // With empty settings, start-up writes ENGLISH and index 0.
    QCOMPARE(app->Settings->ReadString("Language").value_or(""), std::string("ENGLISH"));
    QCOMPARE(app->Settings->ReadInt("LangIndex").value_or(-1), 0);
    // AutoFind is the checked model entry when none is stored.
    QVERIFY(form->modelEntries.at("AutoFind")->isChecked());
    // Without a document the platform shows the program's name alone.
    QCOMPARE(form->windowTitle(), QString());

    const QString dir = StagedProgramDir();
    // Each menu title carries its keyboard letter (Alt+F opens File).
    QCOMPARE(form->mmFile->title(), "&" + LanguageFileText(dir, "English.ini", "mmFile_15"));
    QCOMPARE(form->mmFileExit->toolTip(), LanguageFileText(dir, "English.ini", "ExitHint_30"));
    // Every caption and hint of the menus and tool bars comes from the file.
    for (QAction* action : form->findChildren<QAction*>()) {
        QVERIFY2(!action->text().contains("**"), qPrintable(action->objectName()));
        QVERIFY2(!action->toolTip().contains("**"), qPrintable(action->objectName()));
    }
    for (QMenu* menu : form->findChildren<QMenu*>())
        QVERIFY2(!menu->title().contains("**"), qPrintable(menu->objectName()));

    // A fixed size keeps the picture and the visibility checks below the same from run to run.
    form->resize(1000, 700);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // An empty second argument gives the plain file title; documentsWindowListAndClose shows a
    // named one.
    TfrmChildForm* document = form->CreateDocument("/tmp/Demo.VTO", QString());
    document->SetTree(SampleTree());
    document->tlTreeList->expandAll();
    SavePicture(*form, "main_window.png");
    // The picture shows every item of the expanded tree inside the tree view, with its name and the
    // picture of its kind.
    QTreeView* view = document->tlTreeList;
    // Every item's rectangle must lie inside the viewport, so the expanded tree fits without
    // scrolling.
    const QRect shown = view->viewport()->rect();
    for (const TItemsData* node : document->Tree().DepthFirst()) {
        const QModelIndex index = document->TreeModel().IndexOf(*node);
        QCOMPARE(index.data(Qt::DisplayRole).toString(), QString::fromStdString(node->Data.Name));
        QVERIFY2(shown.contains(view->visualRect(index)), node->Data.Name.c_str());
        // The root alone needs no icon.
        if (!node->IsRoot())
            QVERIFY2(!index.data(Qt::DecorationRole).value<QIcon>().isNull(), node->Data.Name.c_str());
    }
}

void TestMainForm::germanSettingShowsGermanTexts() {
    auto app = MakeTestContext();
    app->Settings->WriteString("Language", "DEUTSCH");
    auto form = StartVeltro(*app);
    QVERIFY(form);
    const QString german = LanguageFileText(StagedProgramDir(), "Deutsch.ini", "mmFile_15");
    // The German text must exist and differ from the English one, or the title check would prove
    // nothing.
    QVERIFY(!german.isEmpty());
    QVERIFY(german != LanguageFileText(StagedProgramDir(), "English.ini", "mmFile_15"));
    QCOMPARE(form->mmFile->title(), "&" + german);
    // The & is removed because the caption carries its keyboard letter somewhere inside.
    QCOMPARE(QString(form->mmConfigLanguage->text()).remove('&'),
             LanguageFileText(StagedProgramDir(), "Deutsch.ini", "mmConfigLanguage_15"));
    // No two entries of a menu, and no two menu titles, share a keyboard letter.
    const auto letters = [](const QList<QAction*>& entries) {
        QStringList used;
        for (const QAction* entry : entries) {
            // Finds the first & followed by a character other than &; "&File" gives "f", and
            // entries without one add nothing.
            const qsizetype mark = entry->text().indexOf(QRegularExpression("&[^&]"));
            if (mark >= 0)
                used << entry->text().mid(mark + 1, 1).toLower();
        }
        return used;
    };
    // One group holds the menu bar titles, then one group per menu holds its entries.
    QList<QList<QAction*>> groups{form->menuBar()->actions()};
    for (QMenu* menu : form->menuBar()->findChildren<QMenu*>())
        groups << menu->actions();
    for (const QList<QAction*>& group : groups) {
        const QStringList used = letters(group);
        // A set as large as the list means no letter occurs twice.
        QCOMPARE(QSet<QString>(used.begin(), used.end()).size(), used.size());
    }
    // Every menu bar title has a letter.
    QCOMPARE(letters(form->menuBar()->actions()).size(), form->menuBar()->actions().size());
    // Qt's own texts too: the buttons of message boxes answer "Ja" with J.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Ja"));
}

void TestMainForm::noPrinterTerminatesWithMessage() {
    auto app = MakeTestContext();
    // The printer info reports no printer, so start-up returns null with a fixed English message.
    app->Printer = std::make_unique<FakePrinterInfo>(false);
    QVERIFY(!StartVeltro(*app));
    QCOMPARE(Messages(*app).Shown, QStringList{"No printer installed. Application will be terminated!"});
}

void TestMainForm::missingLanguageFileTerminates() {
    QTemporaryDir dir;
    const QString staged = StagedProgramDir();
    // Only the main ini and English.ini are copied, so the stored DEUTSCH has no file.
    for (const char* name : {"Veltro_Main.ini", "English.ini"})
        QVERIFY(QFile::copy(staged + "/" + name, dir.filePath(name)));
    auto app = MakeTestContext(dir.path());
    app->Settings->WriteString("Language", "DEUTSCH");
    QVERIFY(!StartVeltro(*app));
    QCOMPARE(Messages(*app).Shown, QStringList{"Language Error !"});
}

void TestMainForm::modelMenuStoresKeyAndLevel() {
    auto app = MakeTestContext();
    auto form = StartVeltro(*app);
    const struct {
        const char* key;
        int level;
    } cases[] = {{"KT850", 3}, {"KT510", 1}, {"AutoFind", 0}};
    // Each trigger stores the key as InstrModel and applies its level; AutoFind last restores
    // level 0.
    for (const auto& c : cases) {
        form->modelEntries.at(c.key)->trigger();
        QCOMPARE(app->Settings->ReadString("InstrModel").value_or(""), std::string(c.key));
        QCOMPARE(int(form->Model().ProtocolLevel), c.level);
        QVERIFY(form->modelEntries.at(c.key)->isChecked());
    }
}

void TestMainForm::storedModelIsRestored_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("level");
    // Rows: a visible entry, an entry that exists but is hidden, and an unknown value that falls
    // back to AutoFind at level 0.
    QTest::newRow("visible") << "KT805"
                             << "KT805" << 3;
    QTest::newRow("hidden entry") << "KT610"
                                  << "KT610" << 2;
    QTest::newRow("unknown value") << "KT999"
                                   << "AutoFind" << 0;
}

void TestMainForm::storedModelIsRestored() {
    QFETCH(QString, stored);
    QFETCH(QString, checked);
    QFETCH(int, level);
    auto app = MakeTestContext();
    app->Settings->WriteString("InstrModel", stored.toStdString());
    auto form = StartVeltro(*app);
    QVERIFY(form->modelEntries.at(checked)->isChecked());
    QCOMPARE(int(form->Model().ProtocolLevel), level);
    // A hidden entry is checked without showing a check mark on a visible one.
    int visibleChecked = 0;
    // A bool adds as 0 or 1, so this counts visible checked entries.
    for (const auto& [key, entry] : form->modelEntries)
        visibleChecked += entry->isVisible() && entry->isChecked();
    QCOMPARE(visibleChecked, form->modelEntries.at(checked)->isVisible() ? 1 : 0);
}

void TestMainForm::documentsWindowListAndClose() {
    auto app = MakeTestContext();
    auto form = StartVeltro(*app);
    form->show();
    TfrmChildForm* first = form->CreateDocument("/data/Site A.VTO", QString());
    // A non-empty name becomes the title, followed by five spaces and the file name in
    // parentheses.
    TfrmChildForm* second = form->CreateDocument("/data/KT850.VTO", "DownLoad");
    QCOMPARE(form->OpenDocumentCount(), 2);
    QCOMPARE(first->windowTitle(), QString("Site A.VTO[*]"));
    QCOMPARE(second->windowTitle(), QString("DownLoad     (KT850.VTO)[*]"));
    // Tags count from 1 in the order documents are created.
    QCOMPARE(first->Tag, 1);
    QCOMPARE(second->Tag, 2);
    QCOMPARE(first->Tree().Root().Data.Name, std::string("All items"));

    // Calling the opening handler directly fills windowListEntries as opening the menu would;
    // hidden entries are not counted.
    form->mmWindowMenuOpening();
    QStringList captions;
    for (QAction* entry : form->windowListEntries) {
        if (!entry->isVisible())
            continue;
        captions << entry->text();
        // An entry's data is its document's Tag, and only the active document's entry is checked.
        QCOMPARE(entry->isChecked(), entry->data().toInt() == form->ActiveDocument()->Tag);
    }
    QCOMPARE(captions.size(), 2);
    // Entries show the file name alone, without the name or [*].
    QVERIFY(captions.contains("Site A.VTO") && captions.contains("KT850.VTO"));

    // Choosing an entry by Tag activates that document.
    form->WindowListEntryClick(first->Tag);
    QCOMPARE(form->ActiveDocument(), first);
    // No answers the save question of the closing document.
    Messages(*app).Answers = {MessageBoxes::Answer::No};
    form->mmFileCloseClick();
    QCOMPARE(form->OpenDocumentCount(), 1);
    // The document left becomes active.
    QCOMPARE(form->ActiveDocument(), second);
}

void TestMainForm::busyDocumentRefusesToClose() {
    auto app = MakeTestContext();
    auto form = StartVeltro(*app);
    form->show();
    TfrmChildForm* document = form->CreateDocument("/data/Reading.VTO", QString());
    document->Busy = true;
    // No answer is queued before this close; the busy document stays open.
    form->mmFileCloseClick();
    QCOMPARE(form->OpenDocumentCount(), 1);
    document->Busy = false;
    Messages(*app).Answers = {MessageBoxes::Answer::No};
    form->mmFileCloseClick();
    QCOMPARE(form->OpenDocumentCount(), 0);
}

void TestMainForm::exitAsksAndStoresModel() {
    auto app = MakeTestContext();
    auto form = StartVeltro(*app);
    form->show();
    form->CreateDocument("/data/One.VTO", QString());
    TfrmChildForm* busy = form->CreateDocument("/data/Two.VTO", QString());
    form->modelEntries.at("KT842")->trigger();
    // Overwriting the stored model shows below whether an exit writes it.
    app->Settings->WriteString("InstrModel", "changed elsewhere");

    // A single No answers the exit question, so close is refused and both documents stay.
    Messages(*app).Answers = {MessageBoxes::Answer::No};
    QVERIFY(!form->close());
    QCOMPARE(form->OpenDocumentCount(), 2);

    // A document that refuses to close stops the exit; the others may be gone.
    busy->Busy = true;
    QVERIFY(!form->close());
    QVERIFY(form->OpenDocumentCount() >= 1);
    // A refused exit leaves the overwritten model in place.
    QCOMPARE(app->Settings->ReadString("InstrModel").value_or(""), std::string("changed elsewhere"));

    busy->Busy = false;
    // Yes to the exit question, then No to each document's save question.
    Messages(*app).Answers = {MessageBoxes::Answer::Yes, MessageBoxes::Answer::No, MessageBoxes::Answer::No};
    QVERIFY(form->close());
    QCOMPARE(form->OpenDocumentCount(), 0);
    // Only a completed exit stores the model chosen in the menu.
    QCOMPARE(app->Settings->ReadString("InstrModel").value_or(""), std::string("KT842"));
    const QString terminate = LanguageFileText(StagedProgramDir(), "English.ini", "msgTerminate_35");
    // Asked records each question with its text after "|"; the first one is the exit question.
    QVERIFY(Messages(*app).Asked.first().endsWith("|" + terminate));
}

void TestMainForm::helpShowsTheGuideInAWindowOfItsOwn() {
    auto app = MakeTestContext();
    auto form = StartVeltro(*app);
    form->show();
    form->mmHelpContents->trigger();
    // The help window is a child of the main form, found by its type.
    auto* help = form->findChild<THelpWindow*>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    // It opens the guide's index.html and shows some text.
    QVERIFY(help->tbPages->source().toLocalFile().endsWith("index.html"));
    QVERIFY(!help->tbPages->toPlainText().trimmed().isEmpty());
    SavePicture(*help, "help-window.png");
    // No message is shown.
    QVERIFY(Messages(*app).Shown.isEmpty());
}

void TestMainForm::tiledDocumentsKeepTheirPanesApart_data() {
    // Runs once in English and once in German, as the captions differ by language.
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "ENGLISH";
    QTest::newRow("German") << "DEUTSCH";
}

void TestMainForm::tiledDocumentsKeepTheirPanesApart() {
    QFETCH(QString, language);
    auto app = MakeTestContext();
    app->Settings->WriteString("Language", language.toStdString());
    auto form = StartVeltro(*app);
    form->resize(1000, 700);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(form->OpenFile(FixturePath("gui/site.VTO")));
    QVERIFY(form->OpenFile(FixturePath("gui/installation.VTO")));
    form->mmWinVertic->trigger();
    // processEvents lets the tiling and layouts take effect before any geometry is read.
    QApplication::processEvents();
    for (QMdiSubWindow* window : form->findChild<QMdiArea*>()->subWindowList()) {
        auto* document = qobject_cast<TfrmChildForm*>(window->widget());
        QVERIFY(document);
        // Both rectangles are mapped into the document's coordinates so they can be compared.
        const QRect tree(document->tlTreeList->mapTo(document, QPoint(0, 0)), document->tlTreeList->size());
        const QRect results(document->pnlResults->mapTo(document, QPoint(0, 0)),
                            document->pnlResults->size());
        QVERIFY2(!tree.intersects(results), qPrintable(document->windowTitle()));
        // Each button is at least as wide as its size hint, so its caption is not cut.
        for (QAbstractButton* choice : document->pnlResults->findChildren<QAbstractButton*>())
            QVERIFY2(choice->width() >= choice->sizeHint().width(), qPrintable(choice->text()));
    }
    // The picture's file name carries the language, e.g. tiled-documents-deutsch.png.
    SavePicture(*form, "tiled-documents-" + language.toLower() + ".png");
    // One No for each of the two documents still open.
    Messages(*app).Answers = {MessageBoxes::Answer::No, MessageBoxes::Answer::No};
}

void TestMainForm::noTwoActionsShareAKey() {
    auto app = MakeTestContext();
    auto form = StartVeltro(*app);
    form->show();
    form->CreateDocument("/data/One.VTO", QString());
    // Every action of the main window, the document window and its window menu, by key.
    QMap<QString, QStringList> byKey;
    // Every shortcut of every action is listed under its key, by object name or else by text.
    for (QAction* action : form->findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts())
            byKey[key.toString()] << (action->objectName().isEmpty() ? action->text() : action->objectName());
    }
    // Ctrl+W must be there, so an empty collection cannot pass.
    QVERIFY(byKey.contains("Ctrl+W"));
    // Each key must belong to exactly one action; the failure message lists all actions on that
    // key.
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        QVERIFY2(it.value().size() == 1, qPrintable(it.key() + ": " + it.value().join(", ")));
    // No for the save question of the document still open.
    Messages(*app).Answers = {MessageBoxes::Answer::No};
}

void TestMainForm::commandStatesFollowDocuments() {
    auto app = MakeTestContext();
    auto form = StartVeltro(*app);
    form->show();
    // The opening handler is called directly to refresh the states without showing the menu.
    form->mmFileMenuOpening();
    QVERIFY(!form->mmFileClose->isEnabled());
    QVERIFY(form->mmFileExit->isEnabled());
    QVERIFY(form->mmConfigLanguage->isEnabled());
    // Without a document the Window menu is disabled.
    QVERIFY(!form->mmWindow->isEnabled());

    TfrmChildForm* document = form->CreateDocument("/data/One.VTO", QString());
    form->mmFileMenuOpening();
    QVERIFY(form->mmFileClose->isEnabled());
    QVERIFY(form->mmWindow->isEnabled());
    // The title names the active document and marks unsaved changes.
    QCOMPARE(form->windowTitle(), QString("One.VTO[*]"));
    QVERIFY(!form->isWindowModified());
    document->Modified = true;
    // UpdateCommandStates carries Modified to both the main and the document window.
    form->UpdateCommandStates();
    QVERIFY(form->isWindowModified());
    QVERIFY(document->isWindowModified());
    document->Modified = false;
    QVERIFY(form->mmFilePreview->isEnabled());
    QVERIFY(form->mmFilePrintPROreporttoPDF->isEnabled());
    // Commands whose work is not in the program yet stay disabled.
    for (QAction* command : {form->mmFileDrawGraph})
        QVERIFY2(!command->isEnabled(), qPrintable(command->objectName()));
    // The download works for Auto Find and every model (record by record, binary records …).
    for (const char* model : {"KT510", "KT850"}) {
        // ModelEntryClick picks a model by key as its menu entry does.
        form->ModelEntryClick(model);
        QVERIFY2(form->mmInstrDwnLoad->isEnabled(), model);
    }

    Messages(*app).Answers = {MessageBoxes::Answer::No};
    form->mmFileCloseClick();
    QCOMPARE(form->OpenDocumentCount(), 0);
    // tbnMoveUpDn ends unchecked once no document is open.
    QVERIFY(!form->tbnMoveUpDn->isChecked());
}

QTEST_MAIN(TestMainForm)
#include "tst_main_form.moc"
