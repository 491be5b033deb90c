#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/item_tree.h"
#include "core/structure/project_writer.h"

namespace veltro {

// What the user does with a document's structure tree: moving items by drag and drop inside a document and
// between documents, deleting and renaming items, and the name history of the name box. The document
// window maps its gestures to these functions and shows the results.

// The application-wide drag and drop mode: reorder among siblings (tool button pressed) or move under
// another item (released).
enum class DropMode { Reorder, Move };

// Why a drop is refused; Accepted when it is not.
enum class DropCheck {
    Accepted,
    // The root is not an installation part and cannot be dragged.
    DraggedIsRoot,
    // Within one tree: the target is the dragged item's parent.
    OntoOwnParent,
    // Within one tree: the target is the dragged item itself or one of its descendants.
    IntoOwnSubtree,
    // Between trees: items with attachment files would go to a never-saved document, which has no
    // attachment folder.
    NoAttachmentFolder,
    // Reorder mode works only within one tree.
    ReorderOtherTree,
    // Reorder mode: the target is not a sibling of the dragged item.
    ReorderOtherParent,
    // Move mode: four-level download items (EVSE, level groups) never change parent and never receive
    // items.
    FixedKind,
    // Move mode: the dragged kind may not hang under the target's kind.
    KindNotAllowed,
};

// The information shown when a moved subtree would reach below the deepest level.
inline constexpr std::string_view kMaxLevelMessage = "msgMaxLevel_35";

// Kinds created only by downloads from four-level instruments.
bool IsFixedKind(int32_t type);

// Whether dragged (of sourceTree) may be dropped onto target (of targetTree), checked continuously while
// dragging. sourceHasAttachments is the source document's attachment flag, targetHasFileName tells whether
// the target document was ever saved, and sourceAttachmentIds are the IDs owning files in the source
// document's attachment folder (ItemIdsWithAttachments, taken once when the drag starts). The level limit
// is not part of this check: it is tested when the item is dropped (FitsLevelLimit).
DropCheck CheckDrop(const TItemsData& dragged, const ItemTree& sourceTree, const TItemsData& target,
                    const ItemTree& targetTree, DropMode mode, bool sourceHasAttachments,
                    bool targetHasFileName, const std::set<int32_t>& sourceAttachmentIds = {});

// One document taking part in a drop.
struct DropDocument {
    ItemTree& Tree;
    // The document's attachment folder (AttachmentFolder of its project file); empty when the document was
    // never saved.
    std::filesystem::path AttachmentFolder;
    bool HasAttachments = false;
};

enum class DropOutcome {
    Done,
    // The rules refuse the drop (see Check); nothing changed.
    Refused,
    // The moved subtree would reach below the deepest level: show kMaxLevelMessage; nothing changed.
    LevelLimit,
};

// What a drop changed.
struct DropResult {
    DropOutcome Outcome = DropOutcome::Refused;
    DropCheck Check = DropCheck::Accepted;
    // The dropped item at its new place (the copy when it went to another tree), to be selected.
    TItemsData* Placed = nullptr;
    // Between trees: every copied item's ID in the source, its new ID in the target and its name, in tree
    // order.
    std::vector<IdChange> NewIds;
    bool SourceModified = false;
    bool TargetModified = false;
    // The target document's attachment flag after the drop.
    bool TargetHasAttachments = false;
    // The target's attachment folder was created by the drop: every item of the target tree gets the
    // no-attachment marker except the items in TargetItemsWithFiles.
    bool TargetFolderCreated = false;
    // New IDs of the copied items whose files now lie in the target folder (they get the attachment
    // marker).
    std::set<int32_t> TargetItemsWithFiles;
    // Attachment files moved into the target folder, and files that could not be moved and stayed.
    int FilesMoved = 0;
    int FilesFailed = 0;
};

// Drops dragged (of source.Tree) onto target (of targetDoc.Tree); source and targetDoc are the same
// document for a drop inside one tree. The drop is checked again first and refused as by CheckDrop.
// - Reorder: the dragged item takes the target's position among their siblings.
// - Move within one tree: the dragged item with its subtree becomes the target's last child, IDs kept.
// - Move to another tree: the subtree is copied deeply under the target as its last child, every copy gets
//   a new ID from the target's MaxID, the attachment files of the copied items move from the source folder
//   into the target folder (created when missing) under their new names, and the dragged item is deleted
//   from its own tree.
DropResult PerformDrop(TItemsData& dragged, const DropDocument& source, TItemsData& target,
                       const DropDocument& targetDoc, DropMode mode);

// Deletes item with its whole subtree (never the root; returns false then). When the document has
// attachments (attachmentFolder not empty), the files of the item and of all its descendants are deleted
// too, and hasAttachments is cleared when the folder holds no attachment files afterwards (the empty folder
// is removed).
bool DeleteItem(ItemTree& tree, TItemsData& item, const std::filesystem::path& attachmentFolder,
                bool& hasAttachments);

// Typing in the name box: the item's name follows the text at once (the caller sets Modified).
void RenameItem(TItemsData& item, std::string newName);

// Leaving the name box: when the document has attachments and the item owns attachment files, they take
// the item's current name, keeping ID part and rest. Returns false when some file could not be renamed
// (it keeps its old name); true otherwise, also when there was nothing to rename.
bool RenameItemFiles(const TItemsData& item, const std::filesystem::path& attachmentFolder,
                     bool hasAttachments);

// The per-document name history feeding the name box's suggestions, newest first.
inline constexpr std::size_t kNameHistoryLimit = 10;
// Leaving the name box: a name not yet in the history goes to its front.
void RememberName(std::vector<std::string>& history, const std::string& name);
// On every selection change the history keeps only its first kNameHistoryLimit entries.
void TrimNameHistory(std::vector<std::string>& history);

// The document's MaxID after reading a project file or a download: the item count (root excluded), raised
// to the highest ID present, so that an item copied in later never shares an ID with a loaded one.
int32_t MaxIdAfterReading(const ItemTree& tree);

}  // namespace veltro
