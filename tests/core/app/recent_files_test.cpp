/*
 * Checks the recent-files list and path shortening. RecentFiles::Add drops a path only when it
 * equals the newest entry. Save writes up to four paths into File_1 (newest) through File_4 and
 * blanks any unused slot. Load reads the slots back so that Paths lists them oldest first, passing
 * over empty ones. ShortenPath replaces the head of a long path with "...".
 */
#include "core/app/recent_files.h"

#include <gtest/gtest.h>

namespace veltro {
namespace {

TEST(RecentFiles, OnlyTheNewestEntryIsCompared) {
    RecentFiles recent;
    // The second "A" equals the newest entry and is dropped; the last "A" follows "B", so it stays
    // even though "A" is already listed.
    for (const char* path : {"A", "A", "B", "A"})
        recent.Add(path);
    EXPECT_EQ(recent.Paths(), (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_EQ(recent.MenuEntries(), (std::vector<std::string>{"A", "B", "A"}));
}

TEST(RecentFiles, SavesTheNewestFourAndEmptiesMissingSlots) {
    MemorySettingsStore settings;
    RecentFiles two;
    two.Add("old");
    two.Add("new");
    two.Save(settings);
    EXPECT_EQ(settings.ReadString("File_1"), "new");
    EXPECT_EQ(settings.ReadString("File_2"), "old");
    EXPECT_EQ(settings.ReadString("File_3"), "");
    EXPECT_EQ(settings.ReadString("File_4"), "");

    // The same store is reused: this Save overwrites all four slots, so nothing of the two-entry
    // list survives, and the oldest two of the six paths are lost.
    RecentFiles six;
    for (const char* path : {"1", "2", "3", "4", "5", "6"})
        six.Add(path);
    six.Save(settings);
    EXPECT_EQ(settings.ReadString("File_1"), "6");
    EXPECT_EQ(settings.ReadString("File_4"), "3");

    RecentFiles reloaded;
    reloaded.Load(settings);
    EXPECT_EQ(reloaded.Paths(), (std::vector<std::string>{"3", "4", "5", "6"}));
}

TEST(RecentFiles, EmptyListWritesNothingAndEmptySlotsAreSkipped) {
    MemorySettingsStore settings;
    RecentFiles().Save(settings);
    // Saving an empty list does not even create the settings key.
    EXPECT_FALSE(settings.KeyExists());
    settings.WriteString("File_1", "newest");
    settings.WriteString("File_2", "");
    settings.WriteString("File_3", "oldest");
    RecentFiles recent;
    recent.Load(settings);
    // File_2 is empty and File_4 was never written; both are skipped rather than loaded as empty
    // paths.
    EXPECT_EQ(recent.Paths(), (std::vector<std::string>{"oldest", "newest"}));
}

// The kept tail is the shortest one starting at a backslash that is longer than 15 characters. For
// the first path, "\Site.VTO" (9) and "\2026\Site.VTO" (14) are too short, so
// "\Results\2026\Site.VTO" (22) is taken. When no tail qualifies, the whole path is shown.
TEST(ShortenPath, KeepsTheShortestTailBeginningWithABackslash) {
    const struct {
        const char* path;
        const char* shown;
    } cases[] = {
        {"C:\\Veltro\\Results\\2026\\Site.VTO", "...\\Results\\2026\\Site.VTO"},
        {"C:\\Data\\Workshop Nord Main.VTO", "...\\Workshop Nord Main.VTO"},
        {"C:\\Data\\Short.VTO", "C:\\Data\\Short.VTO"},                    // "\Short.VTO" is not long enough
        {"C:\\abcdefghijklmn.VTO", "...\\abcdefghijklmn.VTO"},             // 19 characters after the cut
        {"C:\\abcdefghij.VTO", "C:\\abcdefghij.VTO"},                      // exactly 15: not longer
        {"/home/user/projects/site.VTO", "/home/user/projects/site.VTO"},  // no backslash
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortenPath(c.path), c.shown) << c.path;
    // Where paths use slashes, the slash takes the backslash's part.
    EXPECT_EQ(ShortenPath("/home/user/Results/2026/Site.VTO", '/'), ".../Results/2026/Site.VTO");
}

}  // namespace
}  // namespace veltro
