// Drag and drop of structure items inside a document window and between
// document windows. The rules and the moves live in the core's structure
// editing; this file connects the tree views to them.
#include <QTreeView>
#include <set>

#include "core/structure/attachments.h"
#include "gui/app/message_boxes.h"
#include "gui/structure/child_form.h"
#include "gui/structure/drop_marker_style.h"
#include "gui/structure/struct_tree_model.h"
#include "platform/texts.h"

namespace veltro {
// The open document windows, so a drop only trusts a source that still exists.
std::set<TfrmChildForm*>& TfrmChildForm::OpenDocuments() {
    // The set outlives every window; each window adds itself in CreateDragAndDrop and its
    // destructor erases it, so a pointer found here names a window not yet destroyed.
    static std::set<TfrmChildForm*> documents;
    return documents;
}

void TfrmChildForm::CreateDragAndDrop() {
    OpenDocuments().insert(this);
    tlTreeList->setDragEnabled(true);
    tlTreeList->setAcceptDrops(true);
    tlTreeList->setDropIndicatorShown(true);
    tlTreeList->setDragDropMode(QAbstractItemView::DragDrop);
    tlTreeList->setDefaultDropAction(Qt::MoveAction);
    // QWidget::setStyle does not take ownership, so parenting the style to this window is what
    // deletes it with the window.
    dropMarkerStyle_ = new DropMarkerStyle;
    dropMarkerStyle_->setParent(this);
    tlTreeList->setStyle(dropMarkerStyle_);
    model_->Document = this;
    // The source arrives as an untyped pointer and is dereferenced only after it is found in
    // OpenDocuments, so a destroyed window is refused.
    model_->CanDrop = [this](void* source, TItemsData& dragged, TItemsData& target) {
        auto* document = static_cast<TfrmChildForm*>(source);
        return OpenDocuments().count(document) > 0 && CanDropHere(*document, dragged, target);
    };
    model_->Drop = [this](void* source, TItemsData& dragged, TItemsData& target) {
        DropHere(*static_cast<TfrmChildForm*>(source), dragged, target);
    };
}

bool TfrmChildForm::CanDropHere(TfrmChildForm& source, TItemsData& dragged, TItemsData& target) {
    // Without a CurrentDropMode callback every drop counts as a move.
    const DropMode mode = CurrentDropMode ? CurrentDropMode() : DropMode::Move;
    // Attachment IDs are read from the source's folder only when it has attachments; otherwise the
    // check gets an empty set.
    const std::set<int32_t> withFiles =
        source.HasAttachments ? ItemIdsWithAttachments(source.AttachmentFolderPath()) : std::set<int32_t>{};
    return CheckDrop(dragged, source.Tree(), target, Tree(), mode, source.HasAttachments, HasFileName,
                     withFiles) == DropCheck::Accepted;
}

void TfrmChildForm::DropHere(TfrmChildForm& source, TItemsData& dragged, TItemsData& target) {
    const DropMode mode = CurrentDropMode ? CurrentDropMode() : DropMode::Move;
    const DropDocument from{source.Tree(), source.AttachmentFolderPath(), source.HasAttachments};
    const DropDocument to{Tree(), AttachmentFolderPath(), HasAttachments};
    DropResult result;
    const auto perform = [&] {
        // Within one window the source description serves as the target too, so PerformDrop sees
        // one tree and one folder.
        result = PerformDrop(dragged, from, target, &source == this ? from : to, mode);
    };
    // Across windows the source model's change wraps the target model's change, so both views are
    // told of the edit.
    if (&source == this) {
        model_->ChangeStructure(perform);
    } else {
        source.model_->ChangeStructure([&] { model_->ChangeStructure(perform); });
    }
    tlTreeList->expandAll();
    source.tlTreeList->expandAll();
    // The level-limit message still shows although nothing moved; any outcome other than Done
    // leaves the flags and markers as they were.
    if (result.Outcome == DropOutcome::LevelLimit && Messages != nullptr)
        Messages->Information(Tr("msgMaxLevel_35"));
    if (result.Outcome != DropOutcome::Done)
        return;
    HasAttachments = result.TargetHasAttachments;
    // These flags are only raised here, never cleared, so earlier unsaved changes survive a drop
    // that left this window untouched.
    Modified = Modified || result.TargetModified;
    source.Modified = source.Modified || result.SourceModified;
    ShowAttachmentMarkers();
    if (&source != this)
        source.ShowAttachmentMarkers();
    if (result.Placed != nullptr)
        SelectItem(*result.Placed);
    // Each window's StructureChanged handler rolls its verdicts up and refreshes its results
    // table.
    emit StructureChanged();
    if (&source != this)
        emit source.StructureChanged();
}

void TfrmChildForm::SetDropMarkerReorder(bool reorder) {
    // The repaint lets a marker that is already drawn take the new colour at once.
    dropMarkerStyle_->SetReorder(reorder);
    tlTreeList->viewport()->update();
}

QColor TfrmChildForm::DropMarkerColour() const {
    return dropMarkerStyle_->Colour();
}

void TfrmChildForm::ShowAttachmentMarkers() {
    const std::filesystem::path folder = AttachmentFolderPath();
    // Markers show only with a file name, the attachments flag set and at least one file in the
    // folder; nullopt also restores the plain indentation and icon size.
    if (HasAttachments && !folder.empty() && !ListAttachmentFiles(folder).empty()) {
        SetAttachmentIds(ItemIdsWithAttachments(folder));
    } else {
        SetAttachmentIds(std::nullopt);
    }
}

}  // namespace veltro
