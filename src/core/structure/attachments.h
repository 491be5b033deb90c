#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace veltro {

// Attachments are photographs and documents of structure items, kept beside the project file in its
// attachment folder. A file belongs to an item through its name: item name, "_", item ID, "_", any rest
// ("Board 1_7_front.jpg" belongs to item 7). File names are UTF-8 text here, as everywhere in the core.

// The attachment folder of a project file: "." + the file name (with its extension) + "_data", beside
// the project file ("/p/Plant.VTO" -> "/p/.Plant.VTO_data").
std::filesystem::path AttachmentFolder(const std::filesystem::path& projectFile);

// The ID of the item a file belongs to: the text between the first and the second "_" of its name, when
// that text is a decimal number of digits only that fits an int32_t. No item for fewer than two "_", an
// empty ID part, a sign ("a_-3_z", "a_+3_z") or any other character there; saved projects number their
// items 1 … n, so a signed ID part never names an item.
std::optional<int32_t> AttachmentItemId(std::string_view fileName);

// The item name made fit to lead an attachment file name: every "_" (it would shift the ID part), path
// separator, character Windows rejects (: * ? " < > |) and control character becomes "-", and a name that
// would be empty, "." or ".." becomes "-".
std::string SafeAttachmentNamePart(std::string_view itemName);

// The name an attachment file gets when its item is renumbered or renamed: the safe name part, "_", the
// ID and the old name's rest from its second "_" on (that "_" included). An old name with fewer than two
// "_" belongs to no item and contributes no rest.
std::string AttachmentFileName(std::string_view itemName, int32_t id, std::string_view oldFileName);

// Whether two paths name the same folder once "." / ".." and symbolic links are resolved (without regard
// to case on Windows, whose file systems ignore it). Neither folder needs to exist.
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

// The attachment files of a folder: the regular files directly in it, sorted by name. Subfolders and
// symbolic links are not attachments, so nothing outside the folder is ever taken for one. Empty when the
// folder is missing or cannot be read.
std::vector<std::filesystem::path> ListAttachmentFiles(const std::filesystem::path& folder);

// The IDs of the items that own at least one attachment file of the folder.
std::set<int32_t> ItemIdsWithAttachments(const std::filesystem::path& folder);

// One item renumbered or renamed by a save: its files (ID part OldID) are carried to Name + "_" + NewID.
struct AttachmentMove {
    int32_t OldID;
    int32_t NewID;
    std::string Name;
};

// Files that stand under the name the save gives them (copied, renamed or already right), and files that
// could not be copied or renamed and were left as they are.
struct AttachmentCarryResult {
    int Carried = 0;
    int Failed = 0;
};

// Carries the attachments while a project is saved from oldProjectFile (empty when it was never saved) to
// newProjectFile; moves are applied in their order.
// - Nothing happens when the old attachment folder holds no files.
// - Another folder: the new folder is first emptied and removed (links inside are removed, never
//   followed) unless it is, contains or lies inside the old folder; then each moved item's files are
//   copied into it under their new names, overwriting. The old folder stays as it is.
// - The same folder: the files are renamed in place, each file once even when IDs shift; a file whose new
//   name belongs to a file that keeps its name stays under its old name and counts as failed.
// Errors are counted, never thrown; the save completes whatever happens here.
AttachmentCarryResult CarryAttachments(const std::filesystem::path& oldProjectFile,
                                       const std::filesystem::path& newProjectFile,
                                       const std::vector<AttachmentMove>& moves);

// Deletes the attachment files of the items with these IDs (an item deleted with its subtree). Returns
// true when the folder holds no attachment files afterwards; an empty folder is then removed too.
bool DeleteItemAttachments(const std::filesystem::path& folder, const std::set<int32_t>& ids);

// Gives every attachment file of item id the item's new name, keeping ID and rest. Returns true when every
// file now has that name; a file whose new name is taken keeps its old one.
bool RenameItemAttachments(const std::filesystem::path& folder, int32_t id, std::string_view newName);

}  // namespace veltro
