// Renaming and deleting structure items through the document window.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "core/base/language.h"
#include "core/results/verdicts/verdict_evaluation.h"
#include "gui/app/main_form.h"
#include "gui/app/startup.h"
#include "gui/structure/child_form.h"
#include "gui/structure/struct_tree_model.h"
#include "gui_test_support.h"

using namespace veltro;
using namespace veltro::testing;

// Fixture for structure edits: each test works on a fresh copy of the site project opened in the
// main form, and `document_` points at the active document window; later tests may open other
// projects and repoint it.
class TestStructureEditing : public QObject {
    Q_OBJECT

  private slots:
    // Runs before every test, so no test sees another's renames, deletions or moves.
    void init();
    void renameChangesItemAndAttachmentFiles();
    void nameBoxOnlyForNamedItems();
    void escapeRestoresAndAnEmptyNameIsRefused();
    void deleteKeyDeletesTheSelectedItem();
    void treeMenuLeavesOutTheTablesCopy();
    void panesNeverOverlap();
    void deleteAsksAndRemovesItemWithFiles();
    void dragAndDropWithinAndBetweenDocuments();
    void dropMarkerColourFollowsModeAndShift();
    void verdictsFollowEveryChangeOfTheStructure();

  private:
    // Finds an item by exact name; the returned reference is into the live tree and stays valid
    // only as long as that item is not deleted.
    TItemsData& Item(const char* name);
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<AppContext> app_;
    std::unique_ptr<TfrmMainForm> form_;
    TfrmChildForm* document_ = nullptr;
};

void TestStructureEditing::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    const QString project = dir_->filePath("site.VTO");
    QVERIFY(QFile::copy(FixturePath("gui/site.VTO"), project));
    // The copy must be writable by its owner because the tests rename, delete and move items in
    // it.
    QFile::setPermissions(project, QFile::ReadOwner | QFile::WriteOwner);
    // The attachment folder is named after the project file, "." + file name + "_data"; the drag
    // test relies on the same rule for other.VTO.
    QVERIFY(QDir(dir_->path()).mkdir(".site.VTO_data"));
    // The photo is left empty: only its name and existence are checked, and the "_3_" in it is the
    // item ID that the rename test expects to survive.
    QFile photo(dir_->filePath(".site.VTO_data/Circuit 1_3_front.jpg"));
    QVERIFY(photo.open(QIODevice::WriteOnly));
    photo.close();

    app_ = MakeTestContext();
    form_ = StartVeltro(*app_);
    form_->show();
    QVERIFY(form_->OpenFile(project));
    // Taken after OpenFile, so it is the document for site.VTO.
    document_ = form_->ActiveDocument();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

TItemsData& TestStructureEditing::Item(const char* name) {
    // Depth-first order decides which item is returned when two share a name: the first one met.
    for (TItemsData* node : document_->Tree().DepthFirst()) {
        if (node->Data.Name == name)
            return *node;
    }
    // qFatal does not return, so an unknown name ends the whole test run instead of yielding a
    // dangling reference.
    qFatal("no item %s", name);
}

void TestStructureEditing::renameChangesItemAndAttachmentFiles() {
    TItemsData& circuit = Item(
        "Stromkreis 1 K\xC3\xBC"
        "che");
    document_->SelectItem(circuit);
    document_->cbItemName->setFocus();
    document_->cbItemName->lineEdit()->selectAll();
    // Select-all makes the typed text replace the old name; the item is renamed while typing,
    // before Enter, as the next two checks show.
    QTest::keyClicks(document_->cbItemName->lineEdit(), "Kitchen");
    QCOMPARE(circuit.Data.Name, std::string("Kitchen"));
    QVERIFY(document_->Modified);
    // The tree row shows the new name at once, without waiting for the box to be left.
    const QModelIndex index = document_->tlTreeList->currentIndex();
    QCOMPARE(index.data().toString(), QString("Kitchen"));

    // Enter goes back to the tree; the files follow the name, keeping the ID.
    QTest::keyClick(document_->cbItemName->lineEdit(), Qt::Key_Return);
    // Enter leaves the name box and puts focus back on the tree.
    QVERIFY(document_->tlTreeList->hasFocus());
    // The newest name is at the front of the box's history.
    QCOMPARE(document_->NameHistory().front(), std::string("Kitchen"));
    // Attachment files are renamed as name_ID_rest, so "Circuit 1_3_front.jpg" becomes
    // "Kitchen_3_front.jpg".
    QVERIFY(QFile::exists(dir_->filePath(".site.VTO_data/Kitchen_3_front.jpg")));
    QVERIFY(!QFile::exists(dir_->filePath(".site.VTO_data/Circuit 1_3_front.jpg")));
    document_->SelectItem(Item("Stromkreis 2"));
    // Attachments go with their own item: Stromkreis 2 has none, while the renamed circuit still
    // has its one photo.
    QCOMPARE(document_->SelectedItemAttachments().size(), std::size_t{0});
    document_->SelectItem(circuit);
    QCOMPARE(document_->SelectedItemAttachments().size(), std::size_t{1});
}

void TestStructureEditing::nameBoxOnlyForNamedItems() {
    // The root and a stored test such as "Loop" have no editable name, so the box is disabled; a
    // board has one and shows it.
    document_->SelectItem(document_->Tree().Root());
    QVERIFY(!document_->cbItemName->isEnabled());
    document_->SelectItem(Item("Loop"));
    QVERIFY(!document_->cbItemName->isEnabled());
    document_->SelectItem(Item("Verteiler DB1"));
    QVERIFY(document_->cbItemName->isEnabled());
    QCOMPARE(document_->cbItemName->currentText(), QString("Verteiler DB1"));
}

void TestStructureEditing::escapeRestoresAndAnEmptyNameIsRefused() {
    TItemsData& board = Item("Verteiler DB1");
    document_->SelectItem(board);
    QLineEdit* box = document_->cbItemName->lineEdit();
    document_->cbItemName->setFocus();
    box->selectAll();
    // Typing renames live, so the name is "Main" before Escape is pressed.
    QTest::keyClicks(box, "Main");
    QCOMPARE(board.Data.Name, std::string("Main"));
    // Escape puts the name back and returns to the tree.
    QTest::keyClick(box, Qt::Key_Escape);
    // Escape brings back the name the item had before editing began.
    QCOMPARE(board.Data.Name, std::string("Verteiler DB1"));
    QVERIFY(document_->tlTreeList->hasFocus());

    // Emptying the box leaves the name; leaving the box shows it again.
    document_->cbItemName->setFocus();
    box->selectAll();
    // With the box emptied, the item keeps its old name rather than taking an empty one.
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), QString());
    QCOMPARE(board.Data.Name, std::string("Verteiler DB1"));
    QTest::keyClick(box, Qt::Key_Return);
    // Leaving the box with Return writes the kept name back into it.
    QCOMPARE(document_->cbItemName->currentText(), QString("Verteiler DB1"));
}

void TestStructureEditing::treeMenuLeavesOutTheTablesCopy() {
    document_->SelectItem(Item("Verteiler DB1"));
    // The signal is emitted directly, so the menu opens without a mouse press.
    emit document_->tlTreeList->customContextMenuRequested(QPoint(5, 5));
    QVERIFY(document_->pmEdit->isVisible());
    // The Copy entry is hidden while the tree's menu is open and shown again once it closes.
    QVERIFY(!document_->pmCopy->isVisible());
    QVERIFY(document_->pmDelete->isVisible());
    document_->pmEdit->hide();
    // Ctrl+C works in the table again.
    QVERIFY(document_->pmCopy->isVisible());
}

void TestStructureEditing::panesNeverOverlap() {
    auto* window = qobject_cast<QMdiSubWindow*>(document_->parentWidget());
    QVERIFY(window);
    QWidget* tree = document_->tlTreeList;
    QWidget* results = document_->pnlResults;
    // From wide to narrow; the loop stops at the first size where the panes overlap or a button is
    // squeezed.
    for (const QSize size : {QSize(1000, 700), QSize(500, 500), QSize(300, 400)}) {
        window->resize(size);
        // Lets the layouts react to the resize before anything is measured.
        QApplication::processEvents();
        // Both rectangles are mapped into the document's coordinates so they can be compared.
        const QRect treeArea(tree->mapTo(document_, QPoint(0, 0)), tree->size());
        const QRect resultsArea(results->mapTo(document_, QPoint(0, 0)), results->size());
        QVERIFY2(!treeArea.intersects(resultsArea), qPrintable(QString("at %1 wide").arg(size.width())));
        // The detail choice and "SUB Items" keep the room their captions need.
        for (QWidget* choice : results->findChildren<QAbstractButton*>())
            QVERIFY2(choice->width() >= choice->sizeHint().width(), qPrintable(choice->objectName()));
    }
    // Saved at the last and narrowest size, 300 by 400.
    SavePicture(*window, "document-narrow.png");
}

void TestStructureEditing::deleteKeyDeletesTheSelectedItem() {
    document_->SelectItem(Item("Stromkreis 2"));
    document_->tlTreeList->setFocus();
    // The queued Yes answers the confirmation that the Delete key raises.
    Messages(*app_).Answers = {MessageBoxes::Answer::Yes};
    const std::size_t before = document_->Tree().Count();
    QTest::keyClick(document_->tlTreeList, Qt::Key_Delete);
    QVERIFY(Messages(*app_).Asked.last().contains("Stromkreis 2"));
    QVERIFY(document_->Tree().Count() < before);
}

void TestStructureEditing::deleteAsksAndRemovesItemWithFiles() {
    TItemsData& circuit = Item(
        "Stromkreis 1 K\xC3\xBC"
        "che");
    document_->SelectItem(circuit);
    // No declines the deletion: the tree keeps its six items and the document stays unmodified.
    Messages(*app_).Answers = {MessageBoxes::Answer::No};
    document_->pmDeleteClick();
    // The question ends with two spaces, the item name and " ?".
    QVERIFY(Messages(*app_).Asked.last().endsWith(QString::fromUtf8("  Stromkreis 1 Küche ?")));
    QCOMPARE(document_->Tree().Count(), std::size_t{6});
    QVERIFY(!document_->Modified);

    Messages(*app_).Answers = {MessageBoxes::Answer::Yes};
    document_->pmDeleteClick();
    // The circuit and its measurement are gone, and with them the last attachment.
    QCOMPARE(document_->Tree().Count(), std::size_t{4});
    QVERIFY(document_->Modified);
    QVERIFY(!document_->HasAttachments);
    // With its last attachment gone, the data folder itself is removed.
    QVERIFY(!QDir(dir_->filePath(".site.VTO_data")).exists());
    // After the deletion the selection falls on the board that held the circuit.
    QCOMPARE(document_->SelectedItemData()->Name, std::string("Verteiler DB1"));
}

void TestStructureEditing::dragAndDropWithinAndBetweenDocuments() {
    StructTreeModel& model = document_->TreeModel();
    // mimeData returns a new object, so the unique_ptr takes ownership of it.
    const auto drag = [](StructTreeModel& from, TItemsData& node) {
        return std::unique_ptr<QMimeData>(from.mimeData({from.IndexOf(node)}));
    };
    // A stored test cannot hang under the root; a circuit can go under a circuit.
    TItemsData& second = Item("Stromkreis 2");
    TItemsData& first = Item(
        "Stromkreis 1 K\xC3\xBC"
        "che");
    auto loop = drag(model, Item("Loop"));
    // Row -1 and column 0 with a parent index mean a drop onto that item rather than between its
    // rows.
    QVERIFY(
        !model.canDropMimeData(loop.get(), Qt::MoveAction, -1, 0, model.IndexOf(document_->Tree().Root())));
    auto circuit = drag(model, second);
    QVERIFY(model.canDropMimeData(circuit.get(), Qt::MoveAction, -1, 0, model.IndexOf(first)));
    // Moves Stromkreis 2 under the first circuit, so the first circuit now has two children.
    model.dropMimeData(circuit.get(), Qt::MoveAction, -1, 0, model.IndexOf(first));
    QCOMPARE(Item("Stromkreis 2").Parent(), &Item("Stromkreis 1 K\xC3\xBC"
                                                  "che"));
    QVERIFY(document_->Modified);

    // To another saved project: the circuit is copied with a new ID, its
    // photo moves along, and it leaves the source.
    const QString otherPath = dir_->filePath("other.VTO");
    QVERIFY(QFile::copy(FixturePath("gui/site.VTO"), otherPath));
    QFile::setPermissions(otherPath, QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(form_->OpenFile(otherPath));
    TfrmChildForm* other = form_->ActiveDocument();
    QVERIFY(other != document_);
    TItemsData* board = nullptr;
    // The loop has no break, so the last board with this name is kept.
    for (TItemsData* node : other->Tree().DepthFirst()) {
        if (node->Data.Name == "Verteiler DB1")
            board = node;
    }
    QVERIFY(board != nullptr);
    auto moved = drag(model, Item("Stromkreis 1 K\xC3\xBC"
                                  "che"));
    StructTreeModel& otherModel = other->TreeModel();
    QVERIFY(otherModel.canDropMimeData(moved.get(), Qt::MoveAction, -1, 0, otherModel.IndexOf(*board)));
    otherModel.dropMimeData(moved.get(), Qt::MoveAction, -1, 0, otherModel.IndexOf(*board));
    // The dropped copy is appended as the board's last child.
    const TItemsData& copy = *board->Child(board->ChildCount() - 1);
    QCOMPARE(copy.Data.Name, std::string("Stromkreis 1 K\xC3\xBC"
                                         "che"));
    QVERIFY(copy.Data.ID > 5);
    QCOMPARE(copy.ChildCount(), 2);  // its test and the circuit moved under it before
    QVERIFY(other->HasAttachments);
    // The photo's name is built from the copy's new ID and goes into the target's data folder; the
    // next line checks the source folder no longer holds it.
    QVERIFY(QFile::exists(
        dir_->filePath(QString(".other.VTO_data/Stromkreis 1 K\u00fcche_%1_front.jpg").arg(copy.Data.ID))));
    QVERIFY(!QFile::exists(dir_->filePath(".site.VTO_data/Circuit 1_3_front.jpg")));
    // Root, object and board are left in the source.
    QCOMPARE(document_->Tree().Count(), std::size_t{3});
    QVERIFY(other->Modified);
}

void TestStructureEditing::dropMarkerColourFollowsModeAndShift() {
    const QColor green(0, 128, 0);
    // Green is the normal marker; checking tbnMoveUpDn or holding Shift turns it blue, and undoing
    // either turns it back.
    QCOMPARE(document_->DropMarkerColour(), green);
    QVERIFY(form_->tbnMoveUpDn->isEnabled());
    form_->tbnMoveUpDn->setChecked(true);
    QCOMPARE(document_->DropMarkerColour(), QColor(Qt::blue));
    form_->tbnMoveUpDn->setChecked(false);
    QCOMPARE(document_->DropMarkerColour(), green);
    document_->tlTreeList->setFocus();
    QTest::keyPress(document_->tlTreeList, Qt::Key_Shift);
    QCOMPARE(document_->DropMarkerColour(), QColor(Qt::blue));
    QTest::keyRelease(document_->tlTreeList, Qt::Key_Shift);
    QCOMPARE(document_->DropMarkerColour(), green);
}

// The verdict text the heading row of a measurement item shows for its parent: the end of its path line.
std::string ParentVerdictShown(const ResultsTable& table, const TItemsData& item) {
    // The third line of the item's first row is its path line; the verdict is whatever follows the
    // last "#AR", e.g. "x #ARabc" gives "abc", and the result is empty when the row has fewer than
    // three lines or no marker.
    const std::vector<std::string> lines = table.LinesOfRow(table.FirstRowOf(item));
    const std::string& path = lines.size() > 2 ? lines[2] : std::string();
    const std::size_t mark = path.rfind("#AR");
    return mark == std::string::npos ? std::string() : path.substr(mark + 3);
}

void TestStructureEditing::verdictsFollowEveryChangeOfTheStructure() {
    // The site with its loop test failed by the instrument's own verdict.
    QFile source(FixturePath("gui/site.VTO"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    QVERIFY(bytes.contains("Name: Loop\r\n"));
    // Adds a ResText line under the loop test in a copy of the fixture, so the project opens with
    // a stored result on that test.
    bytes.replace("Name: Loop\r\n", "Name: Loop\r\nResText: A;0;2;\r\n");
    const QString failedPath = dir_->filePath("failed.VTO");
    QFile failed(failedPath);
    QVERIFY(failed.open(QIODevice::WriteOnly));
    failed.write(bytes);
    failed.close();
    QVERIFY(form_->OpenFile(failedPath));
    document_ = form_->ActiveDocument();
    // Full detail is set so the rows carry their path lines.
    document_->SetDetail(DetailLevel::Full, true);
    // The text that ParentVerdictShown is expected to return while the loop's parent is failed.
    const std::string failedText = NumberedText(20);
    TItemsData& loop = Item("Loop");
    TItemsData& first = Item(
        "Stromkreis 1 K\xC3\xBC"
        "che");
    TItemsData& second = Item("Stromkreis 2");

    // Opened: the circuit holding the failed test is failed, and its test's heading row says so.
    QCOMPARE(first.Data.ItemVerdict, kItemFailed);
    QCOMPARE(second.Data.ItemVerdict, kItemNoResults);
    // The table is read with the root selected.
    document_->SelectItem(document_->Tree().Root());
    QCOMPARE(ParentVerdictShown(document_->Results(), loop), failedText);

    // Dropped into the other circuit: the verdict moves with it.
    StructTreeModel& model = document_->TreeModel();
    std::unique_ptr<QMimeData> dragged(model.mimeData({model.IndexOf(loop)}));
    QVERIFY(model.canDropMimeData(dragged.get(), Qt::MoveAction, -1, 0, model.IndexOf(second)));
    // Moving the test re-evaluates both circuits: the new parent becomes failed and the old one
    // goes back to no results.
    model.dropMimeData(dragged.get(), Qt::MoveAction, -1, 0, model.IndexOf(second));
    QCOMPARE(loop.Parent(), &second);
    QCOMPARE(second.Data.ItemVerdict, kItemFailed);
    QCOMPARE(first.Data.ItemVerdict, kItemNoResults);
    document_->SelectItem(document_->Tree().Root());
    QCOMPARE(ParentVerdictShown(document_->Results(), loop), failedText);

    // Deleted: the circuit has no results left.
    document_->SelectItem(loop);
    Messages(*app_).Answers = {MessageBoxes::Answer::Yes};
    document_->pmDeleteClick();
    // The deleted test was the only result under Stromkreis 2, so its verdict returns to no
    // results.
    QCOMPARE(second.Data.ItemVerdict, kItemNoResults);
}

// Creates the application object and runs every private slot of the class as a test, calling init
// before each one.
QTEST_MAIN(TestStructureEditing)
#include "tst_structure_editing.moc"
