#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/base/settings_store.h"

namespace veltro {

// The recently opened and saved project files, oldest first. Only the newest
// entry is compared when a path is added, so opening A, B, A keeps three
// entries; the File menu and the settings show the newest four.
class RecentFiles {
  public:
    static constexpr int kShown = 4;

    void Add(const std::string& path);
    const std::vector<std::string>& Paths() const { return paths_; }
    // Newest first, at most four: the File menu entries "1: " … "4: ".
    std::vector<std::string> MenuEntries() const;

    // "LastOpFiles": "File_1" is the newest, "File_4" the oldest of the four.
    void Load(const SettingsStore& settings);
    void Save(SettingsStore& settings) const;

  private:
    std::vector<std::string> paths_;
};

// A long path for the File menu: "..." and the shortest tail of the path that
// begins with a backslash and is longer than 15 characters; a path without
// such a tail is shown whole. Systems whose paths use "/" pass it as the
// separator.
std::string ShortenPath(std::string_view path, char separator = '\\');

}  // namespace veltro
