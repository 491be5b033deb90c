#include "core/structure/attachments.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <cwctype>
#endif

namespace veltro {

namespace fs = std::filesystem;

namespace {

// One entry of an attachment folder. Every entry occupies its name; only regular files are attachments.
struct FolderEntry {
    fs::path Path;
    fs::path::string_type Key;  // the name as the file system compares it
    std::string Name;           // UTF-8; empty when the name cannot be shown as UTF-8
    bool IsAttachment = false;
    std::optional<int32_t> Id;
};

// A file name as the file system compares names: Windows ignores case, other systems do not.
fs::path::string_type NameKey(const fs::path& name) {
    fs::path::string_type key = name.native();
#ifdef _WIN32
    std::transform(key.begin(), key.end(), key.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c))); });
#endif
    return key;
}

std::optional<std::string> Utf8(const fs::path& path) {
    try {
        const std::u8string text = path.u8string();
        return std::string(reinterpret_cast<const char*>(text.data()), text.size());
    } catch (const std::exception&) {
        return std::nullopt;  // a name the system cannot express in UTF-8
    }
}

std::optional<fs::path> PathFromUtf8(std::string_view text) {
    try {
        return fs::path(std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
    } catch (const std::exception&) {
        return std::nullopt;  // not valid UTF-8 where the system has to convert it
    }
}

// The path of a file name inside the folder, or nothing when the name would leave the folder or name the
// folder itself: it must be exactly one plain name, no root, no separator, not "." or "..".
std::optional<fs::path> PathInFolder(const fs::path& folder, std::string_view fileName) {
    const std::optional<fs::path> name = PathFromUtf8(fileName);
    if (!name || name->empty() || name->has_root_path() || name->has_parent_path() ||
        *name != name->filename() || *name == "." || *name == "..") {
        return std::nullopt;
    }
    fs::path target = folder / *name;
    if (target.parent_path() / "" != folder / "") {  // compared with one trailing separator each
        return std::nullopt;
    }
    return target;
}

// The path with ".", ".." and symbolic links resolved, split into names as the file system compares them.
std::vector<fs::path::string_type> ResolvedParts(const fs::path& path) {
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(path, ec);
    if (ec) {
        resolved = fs::absolute(path, ec);
        resolved = (ec ? path : resolved).lexically_normal();
    }
    std::vector<fs::path::string_type> parts;
    for (const fs::path& part : resolved) {
        if (!part.empty()) {  // a trailing separator adds an empty name
            parts.push_back(NameKey(part));
        }
    }
    return parts;
}

// Whether inner is outer or lies somewhere below it.
bool IsSameOrInside(const std::vector<fs::path::string_type>& inner,
                    const std::vector<fs::path::string_type>& outer) {
    return inner.size() >= outer.size() && std::equal(outer.begin(), outer.end(), inner.begin());
}

bool Occupied(const fs::path& path) {
    std::error_code ec;
    // Anything but a clear "not found" counts as taken, so no rename ever replaces an unseen file.
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

std::vector<FolderEntry> ReadFolder(const fs::path& folder) {
    std::vector<FolderEntry> entries;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (const fs::directory_iterator end{}; !ec && it != end; it.increment(ec)) {
        FolderEntry entry;
        entry.Path = it->path();
        entry.Key = NameKey(entry.Path.filename());
        std::error_code statusError;
        // symlink_status: a link is never followed, so a link to a file elsewhere is no attachment.
        entry.IsAttachment = it->symlink_status(statusError).type() == fs::file_type::regular;
        if (const std::optional<std::string> name = Utf8(entry.Path.filename())) {
            entry.Name = *name;
            entry.Id = AttachmentItemId(entry.Name);
        } else {
            entry.IsAttachment = false;  // cannot be named in the program's text, so it cannot be carried
        }
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.Path < b.Path; });
    return entries;
}

bool BelongsTo(const FolderEntry& entry, int32_t id) {
    return entry.IsAttachment && entry.Id == id;
}

// Copies the moved items' files into another folder, after clearing that folder when it is safe to.
AttachmentCarryResult CopyIntoOtherFolder(const fs::path& oldFolder, const fs::path& newFolder,
                                          const std::vector<FolderEntry>& entries,
                                          const std::vector<AttachmentMove>& moves) {
    std::error_code ec;
    if (Occupied(newFolder)) {
        const auto oldParts = ResolvedParts(oldFolder);
        const auto newParts = ResolvedParts(newFolder);
        // Deleting a folder that holds the old one, or lies in it, would destroy the files being carried.
        if (!IsSameOrInside(oldParts, newParts) && !IsSameOrInside(newParts, oldParts)) {
            fs::remove_all(newFolder, ec);  // removes links themselves, never what they point at
        }
    }
    AttachmentCarryResult result;
    std::set<fs::path::string_type> written;
    bool folderMade = false;
    for (const AttachmentMove& move : moves) {
        for (const FolderEntry& file : entries) {
            if (!BelongsTo(file, move.OldID)) {
                continue;
            }
            const std::optional<fs::path> target =
                PathInFolder(newFolder, AttachmentFileName(move.Name, move.NewID, file.Name));
            // A name already written by this save belongs to another carried file; keep that one.
            if (!target || !written.insert(NameKey(target->filename())).second) {
                ++result.Failed;
                continue;
            }
            if (!folderMade) {
                fs::create_directories(newFolder, ec);
                folderMade = true;
            }
            // A link left under the target name would make the copy write through it, outside the folder.
            if (fs::symlink_status(*target, ec).type() == fs::file_type::symlink) {
                fs::remove(*target, ec);
            }
            ec.clear();
            fs::copy_file(file.Path, *target, fs::copy_options::overwrite_existing, ec);
            if (ec) {
                ++result.Failed;
            } else {
                ++result.Carried;
            }
        }
    }
    return result;
}

// A name, beside the file, to park it under while names are exchanged: not in use and not reserved. Nothing
// when the system cannot say whether a name is free (a name too long for it, for one), since a rename onto
// a name in use would replace that file.
std::optional<fs::path> FreeTemporaryName(const FolderEntry& file, int& counter,
                                          std::set<fs::path::string_type>& reserved) {
    for (;;) {
        fs::path temporary = file.Path.parent_path() / (".veltro-tmp-" + std::to_string(counter++) + "-");
        temporary += file.Path.filename();
        if (reserved.count(NameKey(temporary.filename()))) {
            continue;
        }
        std::error_code ec;
        const fs::file_type type = fs::symlink_status(temporary, ec).type();
        if (type == fs::file_type::not_found) {
            reserved.insert(NameKey(temporary.filename()));
            return temporary;
        }
        if (ec) {
            return std::nullopt;
        }
    }
}

struct PlannedRename {
    const FolderEntry* File;
    fs::path Target;
    fs::path Temporary;
    bool Failed = false;
};

// Renames the moved items' files inside their folder. Renumbering shifts IDs (item 3 becomes 2 while item
// 2 becomes 1), so a file's new name may be another file's old one: every file first steps aside under a
// temporary name, and only then takes its new name, so no file is picked up twice.
AttachmentCarryResult RenameInPlace(const fs::path& folder, const std::vector<FolderEntry>& entries,
                                    const std::vector<AttachmentMove>& moves) {
    AttachmentCarryResult result;
    std::vector<PlannedRename> plan;
    std::set<const FolderEntry*> carried;
    for (const AttachmentMove& move : moves) {
        for (const FolderEntry& file : entries) {
            if (!BelongsTo(file, move.OldID) || !carried.insert(&file).second) {
                continue;  // each file is carried by the first move of its ID only
            }
            const std::string name = AttachmentFileName(move.Name, move.NewID, file.Name);
            const std::optional<fs::path> target = PathInFolder(folder, name);
            if (!target) {
                ++result.Failed;
            } else if (name == file.Name) {
                ++result.Carried;
            } else {
                plan.push_back({&file, *target, {}});
            }
        }
    }

    // Names that stay: every entry that is not renamed. A rename onto such a name fails and the file keeps
    // its old name, which then stays too and may in turn stop another rename, and so on.
    std::set<const FolderEntry*> renamed;
    for (const PlannedRename& rename : plan) {
        renamed.insert(rename.File);
    }
    std::set<fs::path::string_type> staying;
    for (const FolderEntry& entry : entries) {
        if (!renamed.count(&entry)) {
            staying.insert(entry.Key);
        }
    }
    std::map<fs::path::string_type, std::vector<PlannedRename*>> claims;
    for (PlannedRename& rename : plan) {
        claims[NameKey(rename.Target.filename())].push_back(&rename);
    }
    std::vector<fs::path::string_type> newlyStaying;
    auto fail = [&](PlannedRename& rename) {
        rename.Failed = true;
        if (staying.insert(rename.File->Key).second) {
            newlyStaying.push_back(rename.File->Key);
        }
    };
    for (auto& [key, claimants] : claims) {
        // The first claimant of a free name wins it; files that would share it keep their names.
        for (std::size_t i = staying.count(key) ? 0 : 1; i < claimants.size(); ++i) {
            fail(*claimants[i]);
        }
    }
    while (!newlyStaying.empty()) {
        const fs::path::string_type key = std::move(newlyStaying.back());
        newlyStaying.pop_back();
        if (const auto found = claims.find(key); found != claims.end()) {
            for (PlannedRename* rename : found->second) {
                if (!rename->Failed) {
                    fail(*rename);
                }
            }
        }
    }

    // Step aside under temporary names that no entry has and no file is to get.
    std::set<fs::path::string_type> reserved;
    for (const FolderEntry& entry : entries) {
        reserved.insert(entry.Key);
    }
    for (const auto& [key, claimants] : claims) {
        reserved.insert(key);
    }
    int counter = 0;
    std::error_code ec;
    for (PlannedRename& rename : plan) {
        if (rename.Failed) {
            continue;
        }
        std::optional<fs::path> temporary = FreeTemporaryName(*rename.File, counter, reserved);
        if (temporary) {
            fs::rename(rename.File->Path, *temporary, ec);
        }
        if (!temporary || ec) {
            rename.Failed = true;  // still under its old name
        } else {
            rename.Temporary = std::move(*temporary);
        }
    }

    // Take the new names. A name found taken now (a file that could not step aside, or one that appeared
    // meanwhile) is not replaced: the file goes back to its old name when that is still free.
    for (PlannedRename& rename : plan) {
        if (rename.Failed) {
            ++result.Failed;
            continue;
        }
        if (!Occupied(rename.Target)) {
            fs::rename(rename.Temporary, rename.Target, ec);
            if (!ec) {
                ++result.Carried;
                continue;
            }
        }
        if (!Occupied(rename.File->Path)) {
            fs::rename(rename.Temporary, rename.File->Path, ec);
        }
        ++result.Failed;
    }
    return result;
}

}  // namespace

fs::path AttachmentFolder(const fs::path& projectFile) {
    fs::path name = ".";
    name += projectFile.filename();
    name += "_data";
    return projectFile.parent_path() / name;
}

std::optional<int32_t> AttachmentItemId(std::string_view fileName) {
    const std::size_t first = fileName.find('_');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t second = fileName.find('_', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view digits = fileName.substr(first + 1, second - first - 1);
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int32_t id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;  // beyond the range of IDs
    }
    return id;
}

std::string SafeAttachmentNamePart(std::string_view itemName) {
    static constexpr std::string_view kUnsafe = "_/\\:*?\"<>|";
    std::string safe;
    safe.reserve(itemName.size());
    for (char c : itemName) {
        const bool control = static_cast<unsigned char>(c) < 0x20;
        safe.push_back(control || kUnsafe.find(c) != std::string_view::npos ? '-' : c);
    }
    if (safe.empty() || safe == "." || safe == "..") {
        return "-";
    }
    return safe;
}

std::string AttachmentFileName(std::string_view itemName, int32_t id, std::string_view oldFileName) {
    std::string name = SafeAttachmentNamePart(itemName) + "_" + std::to_string(id);
    const std::size_t first = oldFileName.find('_');
    const std::size_t second = first == std::string_view::npos ? first : oldFileName.find('_', first + 1);
    if (second != std::string_view::npos) {
        name += oldFileName.substr(second);
    }
    return name;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    return ResolvedParts(a) == ResolvedParts(b);
}

std::vector<fs::path> ListAttachmentFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (FolderEntry& entry : ReadFolder(folder)) {
        if (entry.IsAttachment) {
            files.push_back(std::move(entry.Path));
        }
    }
    return files;
}

std::set<int32_t> ItemIdsWithAttachments(const fs::path& folder) {
    std::set<int32_t> ids;
    for (const FolderEntry& entry : ReadFolder(folder)) {
        if (entry.IsAttachment && entry.Id) {
            ids.insert(*entry.Id);
        }
    }
    return ids;
}

AttachmentCarryResult CarryAttachments(const fs::path& oldProjectFile, const fs::path& newProjectFile,
                                       const std::vector<AttachmentMove>& moves) {
    if (oldProjectFile.empty() || newProjectFile.empty()) {
        return {};  // a document never saved has no attachment folder
    }
    const fs::path oldFolder = AttachmentFolder(oldProjectFile);
    const fs::path newFolder = AttachmentFolder(newProjectFile);
    const std::vector<FolderEntry> entries = ReadFolder(oldFolder);
    if (std::none_of(entries.begin(), entries.end(), [](const FolderEntry& e) { return e.IsAttachment; })) {
        return {};
    }
    if (SameFolder(oldFolder, newFolder)) {
        return RenameInPlace(oldFolder, entries, moves);
    }
    return CopyIntoOtherFolder(oldFolder, newFolder, entries, moves);
}

bool DeleteItemAttachments(const fs::path& folder, const std::set<int32_t>& ids) {
    std::error_code ec;
    for (const FolderEntry& entry : ReadFolder(folder)) {
        if (entry.IsAttachment && entry.Id && ids.count(*entry.Id)) {
            fs::remove(entry.Path, ec);
        }
    }
    if (!ListAttachmentFiles(folder).empty()) {
        return false;
    }
    // Only a real, empty folder goes; a link standing for the folder is left to whoever made it.
    if (fs::symlink_status(folder, ec).type() == fs::file_type::directory && fs::is_empty(folder, ec) &&
        !ec) {
        fs::remove(folder, ec);
    }
    return true;
}

bool RenameItemAttachments(const fs::path& folder, int32_t id, std::string_view newName) {
    return RenameInPlace(folder, ReadFolder(folder), {{id, id, std::string(newName)}}).Failed == 0;
}

}  // namespace veltro
