/*
 * Carries out the structure-tree edits: checking and performing drag-and-drop drops, deleting and
 * renaming items, the name history and the MaxID after reading. PerformDrop collects the source's
 * attachment IDs, runs CheckDrop again, then reorders, moves within the tree or copies into
 * another tree. A copy is numbered in SubtreeOrder with targetDoc.Tree.NextID(), and
 * MoveCopiedAttachments then carries each copy's files, found through FilesById and moved with
 * MoveFileTo, while recording counts and new IDs in the shared DropResult. DeleteItem removes the
 * subtree's files before the nodes, while their IDs can still be read.
 */
#include "core/structure/structure_editing.h"

#include <algorithm>
#include <map>
#include <system_error>
#include <utility>

#include "core/model/item_kinds.h"
#include "core/structure/attachments.h"

namespace veltro {

namespace fs = std::filesystem;

namespace {

// The nodes of a subtree, the top first, parents before children and children in row order: the tree
// order in which copies are numbered.
template <typename Node>
std::vector<Node*> SubtreeOrder(Node& top) {
    // An explicit stack replaces recursion. Pushing children in reverse makes the first child pop
    // first: with top A, children B and C, and D under B, the order is A, B, D, C.
    std::vector<Node*> order;
    std::vector<Node*> pending{&top};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        order.push_back(node);
        const auto& children = node->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            pending.push_back(child->get());
        }
    }
    return order;
}

bool SubtreeHasAttachments(const TItemsData& top, const std::set<int32_t>& idsWithFiles) {
    // With no IDs to match, the subtree walk is skipped.
    if (idsWithFiles.empty()) {
        return false;
    }
    const std::vector<const TItemsData*> order = SubtreeOrder(top);
    return std::any_of(order.begin(), order.end(),
                       [&](const TItemsData* node) { return idsWithFiles.count(node->Data.ID) != 0; });
}

// Moves one file to a new path without replacing anything there. A file that cannot be renamed across
// file systems is copied and the original removed.
bool MoveFileTo(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // The same path needs no move and counts as success.
    if (from == to) {
        return true;
    }
    // symlink_status also sees a dangling link, so any existing entry at the target refuses the
    // move. An error while querying gives a type other than not_found and refuses too.
    if (fs::symlink_status(to, ec).type() != fs::file_type::not_found) {
        return false;
    }
    ec.clear();
    fs::rename(from, to, ec);
    if (!ec) {
        return true;
    }
    ec.clear();
    // copy_options::none fails on an existing target. Once the copy exists the move counts as
    // done, whatever remove reports.
    if (!fs::copy_file(from, to, fs::copy_options::none, ec) || ec) {
        return false;
    }
    fs::remove(from, ec);
    return true;
}

// The attachment files of the source folder grouped by the ID of the item they belong to.
std::map<int32_t, std::vector<fs::path>> FilesById(const fs::path& folder) {
    std::map<int32_t, std::vector<fs::path>> files;
    for (const fs::path& file : ListAttachmentFiles(folder)) {
        // Files whose name yields no item ID are never moved.
        if (std::optional<int32_t> id = AttachmentItemId(file.filename().string())) {
            files[*id].push_back(file);
        }
    }
    return files;
}

// Carries the attachment files of the copied items from the source folder into the target folder.
void MoveCopiedAttachments(const std::vector<const TItemsData*>& copies, const std::vector<IdChange>& ids,
                           const DropDocument& source, const DropDocument& targetDoc, DropResult& result) {
    // Without files in the source or without both folders there is nothing to carry.
    if (!source.HasAttachments || source.AttachmentFolder.empty() || targetDoc.AttachmentFolder.empty()) {
        return;
    }
    std::map<int32_t, std::vector<fs::path>> files = FilesById(source.AttachmentFolder);
    const fs::path& targetFolder = targetDoc.AttachmentFolder;
    // copies and ids are parallel: PerformDrop fills NewIds in the same SubtreeOrder as copies.
    for (std::size_t index = 0; index < copies.size(); ++index) {
        auto owned = files.find(ids[index].OldID);
        if (owned == files.end() || owned->second.empty()) {
            continue;
        }
        std::error_code ec;
        // The target folder is created only when the first copy that owns files is reached. If
        // creation fails, all of that item's files count as failed, and the next item tries again.
        if (!fs::is_directory(targetFolder, ec)) {
            ec.clear();
            fs::create_directories(targetFolder, ec);
            if (ec || !fs::is_directory(targetFolder, ec)) {
                result.FilesFailed += static_cast<int>(owned->second.size());
                continue;
            }
            result.TargetFolderCreated = true;
        }
        const TItemsData& copy = *copies[index];
        for (const fs::path& file : owned->second) {
            const std::string oldName = file.filename().string();
            // An unchanged ID keeps the file name; otherwise the name is rebuilt from the copy's
            // name, its new ID and the old name.
            const std::string newName = ids[index].NewID == ids[index].OldID
                                            ? oldName
                                            : AttachmentFileName(copy.Data.Name, ids[index].NewID, oldName);
            if (MoveFileTo(file, targetFolder / newName)) {
                ++result.FilesMoved;
                // copy.Data.ID already holds the new ID, because PerformDrop renumbers before
                // calling here.
                result.TargetItemsWithFiles.insert(copy.Data.ID);
                result.TargetHasAttachments = true;
            } else {
                ++result.FilesFailed;
            }
        }
        // Files shared by two items of the same ID (possible in downloads) move only once.
        owned->second.clear();
    }
}

}  // namespace

bool IsFixedKind(int32_t type) {
    // The type codes 44 to 47, bounds included.
    return type >= 44 && type <= 47;
}

DropCheck CheckDrop(const TItemsData& dragged, const ItemTree& sourceTree, const TItemsData& target,
                    const ItemTree& targetTree, DropMode mode, bool sourceHasAttachments,
                    bool targetHasFileName, const std::set<int32_t>& sourceAttachmentIds) {
    // The order of the tests decides which refusal is reported: root first, then the same-tree
    // structure, then the attachment rule, then the mode rules.
    if (dragged.IsRoot()) {
        return DropCheck::DraggedIsRoot;
    }
    const bool sameTree = &sourceTree == &targetTree;
    if (sameTree) {
        // Within one tree only; between trees the target is never the dragged item's parent.
        if (dragged.Parent() == &target) {
            return DropCheck::OntoOwnParent;
        }
        if (target.IsInSubtreeOf(dragged)) {
            return DropCheck::IntoOwnSubtree;
        }
    } else if (sourceHasAttachments && !targetHasFileName &&
               SubtreeHasAttachments(dragged, sourceAttachmentIds)) {
        return DropCheck::NoAttachmentFolder;
    }
    if (mode == DropMode::Reorder) {
        if (!sameTree) {
            return DropCheck::ReorderOtherTree;
        }
        // Reorder mode tests only for a shared parent; the kind rules apply to Move mode alone.
        return target.Parent() == dragged.Parent() ? DropCheck::Accepted : DropCheck::ReorderOtherParent;
    }
    if (IsFixedKind(dragged.Data.Type) || IsFixedKind(target.Data.Type)) {
        return DropCheck::FixedKind;
    }
    return AllowedParent(dragged.Data.Type, target.Data.Type) ? DropCheck::Accepted
                                                              : DropCheck::KindNotAllowed;
}

DropResult PerformDrop(TItemsData& dragged, const DropDocument& source, TItemsData& target,
                       const DropDocument& targetDoc, DropMode mode) {
    DropResult result;
    result.TargetHasAttachments = targetDoc.HasAttachments;
    const bool sameTree = &source.Tree == &targetDoc.Tree;
    // The folder is scanned only between trees, the one case where CheckDrop uses the IDs.
    const std::set<int32_t> sourceIds = !sameTree && source.HasAttachments && !source.AttachmentFolder.empty()
                                            ? ItemIdsWithAttachments(source.AttachmentFolder)
                                            : std::set<int32_t>{};
    result.Check = CheckDrop(dragged, source.Tree, target, targetDoc.Tree, mode, source.HasAttachments,
                             !targetDoc.AttachmentFolder.empty(), sourceIds);
    if (result.Check != DropCheck::Accepted) {
        return result;
    }

    if (mode == DropMode::Reorder) {
        // Counted after the dragged item has left: it lands before a target that followed it, after a
        // target that preceded it, in both cases at the target's old row.
        source.Tree.Move(dragged, *target.Parent(), target.Row());
        result.Outcome = DropOutcome::Done;
        result.Placed = &dragged;
        result.SourceModified = result.TargetModified = true;
        return result;
    }

    // The level limit is tested only after the rules accept. A refusal then leaves Check at
    // Accepted and Outcome at LevelLimit, with the trees untouched.
    if (!FitsLevelLimit(dragged, target)) {
        result.Outcome = DropOutcome::LevelLimit;
        return result;
    }
    result.Outcome = DropOutcome::Done;
    result.SourceModified = result.TargetModified = true;
    if (sameTree) {
        // A row of ChildCount() appends the item as the last child.
        source.Tree.Move(dragged, target, target.ChildCount());
        result.Placed = &dragged;
        return result;
    }

    // The copies keep their source IDs until the loop below gives them target IDs.
    TItemsData& top = CopySubtree(dragged, targetDoc.Tree, target, target.ChildCount());
    std::vector<TItemsData*> copies = SubtreeOrder(top);
    for (TItemsData* copy : copies) {
        const int32_t oldId = copy->Data.ID;
        // Each copy in tree order takes the target tree's next ID, so NewIds[i] belongs to
        // copies[i].
        copy->Data.ID = targetDoc.Tree.NextID();
        result.NewIds.push_back({oldId, copy->Data.ID, copy->Data.Name});
    }
    // Files are moved after renumbering, so their new names carry the new IDs. This happens before
    // the dragged subtree leaves the source tree.
    MoveCopiedAttachments({copies.begin(), copies.end()}, result.NewIds, source, targetDoc, result);
    // The source item is removed even when some files failed; those files stay in the source
    // folder.
    source.Tree.Remove(dragged);
    result.Placed = &top;
    return result;
}

bool DeleteItem(ItemTree& tree, TItemsData& item, const fs::path& attachmentFolder, bool& hasAttachments) {
    if (item.IsRoot()) {
        return false;
    }
    if (hasAttachments && !attachmentFolder.empty()) {
        std::set<int32_t> ids;
        // std::as_const selects the const instantiation, so the walk yields const nodes.
        for (const TItemsData* node : SubtreeOrder(std::as_const(item))) {
            ids.insert(node->Data.ID);
        }
        // The flag is cleared only when DeleteItemAttachments returns true.
        if (DeleteItemAttachments(attachmentFolder, ids)) {
            hasAttachments = false;
        }
    }
    // Removal comes last because the IDs were read from the nodes still in the tree.
    tree.Remove(item);
    return true;
}

void RenameItem(TItemsData& item, std::string newName) {
    item.Data.Name = std::move(newName);
}

bool RenameItemFiles(const TItemsData& item, const fs::path& attachmentFolder, bool hasAttachments) {
    if (!hasAttachments || attachmentFolder.empty() || item.IsRoot() ||
        ItemIdsWithAttachments(attachmentFolder).count(item.Data.ID) == 0) {
        return true;
    }
    return RenameItemAttachments(attachmentFolder, item.Data.ID, item.Data.Name);
}

void RememberName(std::vector<std::string>& history, const std::string& name) {
    // A name already present keeps its place. With history [b, a], remembering a leaves it
    // unchanged, and remembering c gives [c, b, a].
    if (std::find(history.begin(), history.end(), name) == history.end()) {
        history.insert(history.begin(), name);
    }
}

void TrimNameHistory(std::vector<std::string>& history) {
    // The history may grow past the limit between RememberName and the next trim.
    if (history.size() > kNameHistoryLimit) {
        history.resize(kNameHistoryLimit);
    }
}

int32_t MaxIdAfterReading(const ItemTree& tree) {
    // The count is lowered by one, for the root. With the root, three items and IDs 2, 7 and 9,
    // this starts at 3 and is raised to 9.
    int32_t highest = static_cast<int32_t>(tree.Count()) - 1;
    for (const TItemsData* node : tree.DepthFirst()) {
        if (!node->IsRoot()) {
            highest = std::max(highest, node->Data.ID);
        }
    }
    return highest;
}

}  // namespace veltro
