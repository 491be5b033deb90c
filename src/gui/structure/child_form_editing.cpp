// Editing the structure tree of a document window: the name box, Delete Item
// and the Attachments menu. The rules live in the core's structure editing;
// this file maps the user's gestures to them.
#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTreeView>
#include <QUrl>

#include "core/base/language.h"
#include "core/model/item_kinds.h"
#include "core/structure/attachments.h"
#include "core/structure/structure_editing.h"
#include "gui/app/message_boxes.h"
#include "gui/results/results_grid.h"
#include "gui/structure/child_form.h"
#include "gui/structure/struct_tree_model.h"
#include "platform/fs_path.h"
#include "platform/texts.h"

namespace veltro {

void TfrmChildForm::CreateEditing() {
    connect(cbItemName, &QComboBox::editTextChanged, this, &TfrmChildForm::NameBoxEdited);
    cbItemName->installEventFilter(this);
    cbItemName->lineEdit()->installEventFilter(this);
    tlTreeList->installEventFilter(this);
    connect(tlTreeList, &QTreeView::doubleClicked, this, [this] {
        if (cbItemName->isEnabled())
            cbItemName->setFocus();
    });

    pmEdit = new QMenu(this);
    pmEdit->setObjectName("pmEdit");
    pmCopy = pmEdit->addAction(QString());
    pmCopy->setObjectName("pmCopy");
    pmSelectAll = pmEdit->addAction(QString());
    pmSelectAll->setObjectName("pmSelectAll");
    pmDelete = pmEdit->addAction(QString());
    pmDelete->setObjectName("pmDelete");
    connect(pmDelete, &QAction::triggered, this, &TfrmChildForm::pmDeleteClick);
    pmAttachments = pmEdit->addMenu(QString());
    pmAttachments->setObjectName("pmAttachments");
    tlTreeList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tlTreeList, &QWidget::customContextMenuRequested, this, &TfrmChildForm::ShowContextMenu);
    // Copy and Select All work on the results table; the tree's menu leaves them out while it is open
    // (a hidden action's key does nothing, so they come back when the menu closes).
    connect(pmEdit, &QMenu::aboutToHide, this, [this] {
        pmCopy->setVisible(true);
        pmSelectAll->setVisible(true);
    });
}

// The name box shows the selected item's name; the root and stored tests keep
// the names they have.
void TfrmChildForm::ShowSelectedItem() {
    const TItemsData* node = model_->Node(tlTreeList->currentIndex());
    const QSignalBlocker blocker(cbItemName);
    cbItemName->setEditText(node != nullptr ? QString::fromStdString(node->Data.Name) : QString());
    cbItemName->setEnabled(node != nullptr && !node->IsRoot() && !IsMeasurementKind(node->Data.Type));
    TrimNameHistory(nameHistory_);
    cbItemName->clear();
    for (const std::string& name : nameHistory_)
        cbItemName->addItem(QString::fromStdString(name));
    cbItemName->setEditText(node != nullptr ? QString::fromStdString(node->Data.Name) : QString());
}

// Every change typed into the name box becomes the item's name at once; an empty box leaves the last
// name. The paths in the results table follow.
void TfrmChildForm::NameBoxEdited(const QString& text) {
    if (!cbItemName->hasFocus() && !cbItemName->lineEdit()->hasFocus())
        return;
    TItemsData* node = model_->Node(tlTreeList->currentIndex());
    if (node == nullptr || node->IsRoot() || IsMeasurementKind(node->Data.Type) || text.trimmed().isEmpty())
        return;
    RenameItem(*node, text.toStdString());
    const QModelIndex index = model_->IndexOf(*node);
    emit model_->dataChanged(index, index);
    sgResults->viewport()->update();
    Modified = true;
}

// Escape puts back the name the item had when the box was entered.
void TfrmChildForm::NameBoxEscaped() {
    TItemsData* node = model_->Node(tlTreeList->currentIndex());
    if (node != nullptr && !node->IsRoot() && !IsMeasurementKind(node->Data.Type) &&
        node->Data.Name != nameOnEntry_) {
        RenameItem(*node, nameOnEntry_);
        const QModelIndex index = model_->IndexOf(*node);
        emit model_->dataChanged(index, index);
        sgResults->viewport()->update();
    }
    tlTreeList->setFocus();
}

// Leaving the name box keeps the name for the suggestions and gives the
// item's attachment files the new name.
void TfrmChildForm::NameBoxLeft() {
    const TItemsData* node = model_->Node(tlTreeList->currentIndex());
    if (node == nullptr || node->IsRoot() || IsMeasurementKind(node->Data.Type))
        return;
    // A box left empty shows the name the item kept.
    if (cbItemName->currentText() != QString::fromStdString(node->Data.Name)) {
        const QSignalBlocker blocker(cbItemName);
        cbItemName->setEditText(QString::fromStdString(node->Data.Name));
    }
    RememberName(nameHistory_, node->Data.Name);
    if (HasAttachments)
        RenameItemFiles(*node, AttachmentFolderPath(), HasAttachments);
}

bool TfrmChildForm::eventFilter(QObject* watched, QEvent* event) {
    const bool nameBox = watched == cbItemName || watched == cbItemName->lineEdit();
    if (nameBox && event->type() == QEvent::FocusIn) {
        if (const TItemsData* node = model_->Node(tlTreeList->currentIndex()))
            nameOnEntry_ = node->Data.Name;
    }
    if (nameBox && event->type() == QEvent::FocusOut)
        NameBoxLeft();
    // Holding Shift over the tree shows the reorder colour, releasing it the move colour.
    if (watched == tlTreeList && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift)
        SetDropMarkerReorder(event->type() == QEvent::KeyPress);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter && nameBox) {
            tlTreeList->setFocus();
            return true;
        }
        if (key == Qt::Key_Escape && nameBox) {
            NameBoxEscaped();
            return true;
        }
        if (key == Qt::Key_Delete && watched == tlTreeList) {
            pmDeleteClick();
            return true;
        }
        if (enter && watched == tlTreeList && cbItemName->isEnabled()) {
            cbItemName->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

std::filesystem::path TfrmChildForm::AttachmentFolderPath() const {
    return HasFileName ? AttachmentFolder(ToFsPath(FileName)) : std::filesystem::path();
}

void TfrmChildForm::ShowContextMenu(const QPoint& position) {
    const TItemsData* node = model_->Node(tlTreeList->currentIndex());
    pmDelete->setEnabled(node != nullptr && node->Level() >= 1);
    pmAttachments->clear();
    const std::vector<QString> files = SelectedItemAttachments();
    for (const QString& file : files) {
        QAction* entry = pmAttachments->addAction(QFileInfo(file).fileName());
        connect(entry, &QAction::triggered, this, [this, file] { OpenAttachment(file); });
    }
    pmAttachments->menuAction()->setVisible(!files.empty());
    pmCopy->setVisible(false);
    pmSelectAll->setVisible(false);
    pmEdit->popup(tlTreeList->viewport()->mapToGlobal(position));
}

std::vector<QString> TfrmChildForm::SelectedItemAttachments() const {
    const TItemsData* node = model_->Node(tlTreeList->currentIndex());
    std::vector<QString> files;
    if (node == nullptr || node->IsRoot() || !HasAttachments)
        return files;
    for (const std::filesystem::path& file : ListAttachmentFiles(AttachmentFolderPath())) {
        if (AttachmentItemId(file.filename().string()) == node->Data.ID)
            files.push_back(QString::fromStdString(file.string()));
    }
    return files;
}

void TfrmChildForm::OpenAttachment(const QString& path) {
    if (!QFileInfo::exists(path)) {
        if (Messages != nullptr)
            Messages->Warning(Tr("msgFileNotExist_35"));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TfrmChildForm::pmDeleteClick() {
    TItemsData* node = model_->Node(tlTreeList->currentIndex());
    if (node == nullptr || node->Level() < 1 || Messages == nullptr)
        return;
    const std::string question =
        QuestionAboutName(ActiveLanguageName(), LangText("msgDelItemConfirm_3"), node->Data.Name);
    if (Messages->Question(Tr("mbcConfirmation_20"), QString::fromStdString(question), false) !=
        MessageBoxes::Answer::Yes)
        return;
    TItemsData* parent = node->Parent();
    model_->RemoveNode(*node, [&] { DeleteItem(Tree(), *node, AttachmentFolderPath(), HasAttachments); });
    ShowAttachmentMarkers();
    SelectItem(*parent);
    Modified = true;
    emit StructureChanged();
}

}  // namespace veltro
