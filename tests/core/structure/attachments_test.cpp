/*
 * Exercises the attachment folder kept beside a project file. The tests cover how the folder's
 * name and each file's name derive from the project and an item ID, how files are listed and
 * deleted, and how saving carries files to new item IDs. Carrying is tested through copies,
 * in-place renames, cycles, collisions, nesting and symbolic links. Helpers write a tree from a
 * FolderImage and read one back the same way, so each test compares a whole folder, links shown by
 * target, with an expected map. Each fixture test works in a fresh temporary folder made in SetUp
 * and removed in TearDown.
 */
#include "core/structure/attachments.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>

namespace veltro {
namespace {

namespace fs = std::filesystem;

// Name -> content of a folder tree; links are shown by their target and never followed.
using FolderImage = std::map<std::string, std::string>;

void WriteFile(const fs::path& path, const std::string& content) {
    // Parent folders are made first, so a FolderImage key such as "sub/Deep_2_x.jpg" lands in a
    // subfolder.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps the bytes as written, so contents compare exactly on every platform.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

FolderImage Image(const fs::path& folder) {
    FolderImage image;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Names are relative to the folder and use forward slashes, so expected maps hold the same
        // keys on every platform.
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        // The link test must come first: directory_entry::is_directory follows links, so a link to
        // a folder would otherwise be shown as "folder". The iterator itself does not descend into
        // linked folders.
        if (entry.is_symlink()) {
            image[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            image[name] = "folder";
        } else {
            image[name] = ReadFile(entry.path());
        }
    }
    return image;
}

void Populate(const fs::path& folder, const FolderImage& files) {
    // The folder is created even for an empty map, so a test can start from an existing empty
    // folder.
    fs::create_directories(folder);
    for (const auto& [name, content] : files) {
        WriteFile(folder / name, content);
    }
}

// Each test works in a folder of its own under the system's temporary folder, removed afterwards.
class AttachmentTempTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test name plus a random number keeps repeated or parallel runs of one test apart.
        // remove_all clears any leftover from an earlier run before the folder is made.
        std::ostringstream name;
        name << "veltro-attachments-" << ::testing::UnitTest::GetInstance()->current_test_info()->name()
             << "-" << std::random_device{}();
        root_ = fs::temp_directory_path() / name.str();
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override {
        // The error_code overload keeps a failed cleanup from throwing inside TearDown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // Symbolic links need no privilege on the systems the tests run on; elsewhere those tests are skipped.
    bool Link(const fs::path& target, const fs::path& link, bool folder) {
        std::error_code ec;
        // Folder links need the directory form because some systems tell the two kinds apart. The
        // result reports failure instead of throwing, so callers can skip.
        folder ? fs::create_directory_symlink(target, link, ec) : fs::create_symlink(target, link, ec);
        return !ec;
    }
    // Fresh per test; every path a test touches lies under it.
    fs::path root_;
};

using AttachmentFiles = AttachmentTempTest;
using AttachmentCarry = AttachmentTempTest;
using AttachmentEdit = AttachmentTempTest;

// Names that try to leave the folder, are empty or special, hold separators, drive prefixes,
// reserved or control characters, or contain an underscore that would shift where the ID is read.
const std::vector<std::string> kHostileNames = {
    "../../etc",  "..",   ".",      "",         "C:\\Windows\\x",
    "a/b",        "/abs", "name_7", "con<>|?*", "tab\there\nnew\x01\x1f",
    "quote\"d:x", "___"};

TEST(AttachmentNames, FolderIsDotProjectFileNameDataBesideTheProjectFile) {
    const struct {
        fs::path project;
        fs::path folder;
    } cases[] = {
        {"/p/Plant.VTO", "/p/.Plant.VTO_data"},
        {"/p/q/site a.vto", "/p/q/.site a.vto_data"},
        {"Plant.VTO", ".Plant.VTO_data"},
        {"dir/no extension", "dir/.no extension_data"},
        {fs::path(u8"/p/Schaltanlage Süd.VTO"), fs::path(u8"/p/.Schaltanlage Süd.VTO_data")},
    };
    for (const auto& c : cases) {
        // The folder is "." plus the full project file name, extension included, plus "_data", in
        // the project's own directory. A relative project path gives a relative folder.
        EXPECT_EQ(AttachmentFolder(c.project), c.folder) << c.project;
    }
}

TEST(AttachmentNames, ItemIdIsTheDecimalNumberBetweenTheFirstTwoUnderscores) {
    const struct {
        std::string_view name;
        std::optional<int32_t> id;
    } cases[] = {
        {"Board 1_7_front.jpg", 7},
        {"a_12_b_c_d.pdf", 12},
        {"_5_", 5},
        {"a_007_b", 7},
        {"a_0_b", 0},
        {"a_2147483647_b", 2147483647},
        {"a_2147483648_b", std::nullopt},  // beyond every ID
        {"a_b_c", std::nullopt},
        {"x_12", std::nullopt},  // no second "_"
        {"x12.jpg", std::nullopt},
        {"x__y", std::nullopt},
        {"a_-3_z", std::nullopt},  // signs never occur in IDs that saving hands out
        {"a_+3_z", std::nullopt},
        {"a_ 3_z", std::nullopt},
        {"a_3 _z", std::nullopt},
        {"a_3x_z", std::nullopt},
        {"a_0x1F_z", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // The ID must be one or more plain decimal digits between the first and second underscore,
        // leading zeros allowed, and must fit in int32. For example, 2147483647 is accepted and
        // 2147483648 is not. Signs, spaces, letters and an empty digit run all give nullopt.
        EXPECT_EQ(AttachmentItemId(c.name), c.id) << c.name;
    }
}

TEST(AttachmentNames, SafeNamePartReplacesEverythingThatCouldLeaveTheFolderOrShiftTheId) {
    const struct {
        std::string_view name;
        std::string_view safe;
    } cases[] = {
        {"Board 1", "Board 1"},
        {"Schaltschrank Süd", "Schaltschrank Süd"},  // UTF-8 passes unchanged
        {"../../etc", "..-..-etc"},
        {"..", "-"},
        {".", "-"},
        {"", "-"},
        {"...", "..."},
        {"C:\\Windows\\x", "C--Windows-x"},
        {"a/b", "a-b"},
        {"/abs", "-abs"},
        {"name_7", "name-7"},
        {"con<>|?*", "con-----"},
        {"say \"hi\"", "say -hi-"},
        {std::string_view("nul\0x", 5), "nul-x"},
        {"tab\there\nnew\x01\x1f", "tab-here-new--"},
    };
    for (const auto& c : cases) {
        // Separators, reserved characters, quotes, NUL, control characters and the underscore each
        // become one '-'. "", "." and ".." become a single "-", while "..." stays as it is. UTF-8
        // passes through.
        EXPECT_EQ(SafeAttachmentNamePart(c.name), c.safe) << c.name;
    }
}

TEST(AttachmentNames, NewFileNameIsSafeNameIdAndTheOldRestFromTheSecondUnderscore) {
    const struct {
        std::string_view item;
        int32_t id;
        std::string_view old;
        std::string_view expected;
    } cases[] = {
        {"Board 2", 9, "Board 1_7_front.jpg", "Board 2_9_front.jpg"},
        {"Pump", 1, "Old_22_a_b_c.pdf", "Pump_1_a_b_c.pdf"},
        {"Pump", 1, "Old_22_", "Pump_1_"},
        {"Pump", 12, "Old_3_x", "Pump_12_x"},
        {"name_7", 3, "a_1_p.jpg", "name-7_3_p.jpg"},
        {"../../etc", 3, "a_1_p.jpg", "..-..-etc_3_p.jpg"},
        {"Pump", 4, "no-item.txt", "Pump_4"},  // such files belong to no item and are never carried
    };
    for (const auto& c : cases) {
        // The new name is the safe item name, "_", the new ID, then the old name from its second
        // underscore on. For example, "Old_22_a_b_c.pdf" keeps "_a_b_c.pdf". An old name with no
        // second underscore contributes nothing, so the result is "Pump_4".
        EXPECT_EQ(AttachmentFileName(c.item, c.id, c.old), c.expected) << c.item << " / " << c.old;
    }
    // Whatever the item is called, the file name is one plain name that still names the item's ID.
    for (const std::string& name : kHostileNames) {
        for (int32_t id : {1, 42}) {
            const std::string fileName = AttachmentFileName(name, id, "Board_5_front.jpg");
            const fs::path path(fileName);
            EXPECT_EQ(AttachmentItemId(fileName), id) << name;
            // A path equal to its own filename has no separator that could place the file
            // elsewhere.
            EXPECT_EQ(path, path.filename()) << name;
            EXPECT_FALSE(path.has_root_path()) << name;
            EXPECT_TRUE(fileName.ends_with("_front.jpg")) << name;
        }
    }
}

TEST_F(AttachmentFiles, OnlyRegularFilesDirectlyInTheFolderAreListedByName) {
    const fs::path folder = root_ / ".Plant.VTO_data";
    // Mixed contents: two names with IDs, one without an underscore pair, and "c_x_z", whose
    // middle part is not a number.
    Populate(folder, {{"b_2_x.jpg", "b"}, {"a_1_y.pdf", "a"}, {"notes.txt", "n"}, {"c_x_z", "c"}});
    // A subfolder whose name looks like an attachment, and a file outside the folder for a link to
    // point at.
    WriteFile(folder / "d_4_sub" / "e_5_in.jpg", "e");
    WriteFile(root_ / "outside" / "h_8_far.jpg", "h");
    if (!Link(root_ / "outside" / "h_8_far.jpg", folder / "f_6_link.jpg", false) ||
        !Link(root_ / "outside", folder / "g_7_dir", true)) {
        GTEST_SKIP() << "no symbolic links here";
    }
    // Only regular files directly in the folder appear, sorted by name. The subfolder "d_4_sub",
    // the file link "f_6_link.jpg" and the folder link "g_7_dir" are left out.
    EXPECT_EQ(ListAttachmentFiles(folder), (std::vector<fs::path>{folder / "a_1_y.pdf", folder / "b_2_x.jpg",
                                                                  folder / "c_x_z", folder / "notes.txt"}));
    // "notes.txt" and "c_x_z" are listed but yield no ID, so only 1 and 2 remain.
    EXPECT_EQ(ItemIdsWithAttachments(folder), (std::set<int32_t>{1, 2}));
    // A folder that does not exist gives empty results rather than an error.
    EXPECT_TRUE(ListAttachmentFiles(root_ / "missing").empty());
    EXPECT_TRUE(ItemIdsWithAttachments(root_ / "missing").empty());
}

// The project "Plant.VTO" with attachments of items 1 to 4, a file of a deleted item 2 and one of no item.
// Item 4's two files differ only in their old name part, so they would share one new name: the first by
// name ("Breaker…") gets it, the other is not carried.
const FolderImage kPlantFiles = {
    {"Board_1_front.jpg", "front"},   {"Board_1_back.jpg", "back"}, {"Pump_3_plate.pdf", "plate"},
    {"Gone_2_x.jpg", "gone"},         {"readme.txt", "readme"},     {"Fuse_4_a_b.jpg", "fuse"},
    {"Breaker_4_a_b.jpg", "breaker"},
};
// Each move is {old ID, new ID, new item name}. For example, {3, 1, "Pump"} turns
// "Pump_3_plate.pdf" into "Pump_1_plate.pdf", and "F_1" becomes the safe part "F-1". Item 2 has no
// move, so its file is not carried.
const std::vector<AttachmentMove> kPlantMoves = {{3, 1, "Pump"}, {1, 2, "Main board"}, {4, 3, "F_1"}};
const FolderImage kPlantCarried = {
    {"Pump_1_plate.pdf", "plate"},
    {"Main board_2_front.jpg", "front"},
    {"Main board_2_back.jpg", "back"},
    {"F-1_3_a_b.jpg", "breaker"},
};

TEST_F(AttachmentCarry, SavingElsewhereCopiesUnderTheNewIdsAndLeavesTheOldFolderUntouched) {
    const fs::path oldProject = root_ / "Plant.VTO";
    Populate(AttachmentFolder(oldProject), kPlantFiles);
    // One target is a sibling of the old project; the other sits in a folder that does not exist
    // yet.
    for (const fs::path& newProject : {root_ / "Plant copy.VTO", root_ / "other" / "Plant.VTO"}) {
        const AttachmentCarryResult result = CarryAttachments(oldProject, newProject, kPlantMoves);
        EXPECT_EQ(result.Carried, 4) << newProject;
        // Four files are carried: plate, front, back and breaker. The one failure is
        // "Fuse_4_a_b.jpg", which loses the shared new name to "Breaker_4_a_b.jpg". The unmoved
        // "Gone_2_x.jpg" and "readme.txt" are simply left out and are not counted as failures.
        EXPECT_EQ(result.Failed, 1) << newProject;
        EXPECT_EQ(Image(AttachmentFolder(newProject)), kPlantCarried) << newProject;
        // The old folder is unchanged, so saving elsewhere copies and never moves.
        EXPECT_EQ(Image(AttachmentFolder(oldProject)), kPlantFiles) << newProject;
    }
    // A second save over the first copy writes the same files again.
    EXPECT_EQ(CarryAttachments(oldProject, root_ / "Plant copy.VTO", kPlantMoves).Carried, 4);
    EXPECT_EQ(Image(AttachmentFolder(root_ / "Plant copy.VTO")), kPlantCarried);
    EXPECT_EQ(Image(AttachmentFolder(oldProject)), kPlantFiles);
}

TEST_F(AttachmentCarry, AnExistingNewFolderIsClearedWithoutFollowingItsLinks) {
    const fs::path oldProject = root_ / "Plant.VTO";
    const fs::path newProject = root_ / "Copy.VTO";
    const fs::path outside = root_ / "outside";
    const FolderImage outsideFiles = {{"keep.jpg", "keep"}, {"Pump_1_plate.pdf", "outside plate"}};
    Populate(AttachmentFolder(oldProject), kPlantFiles);
    Populate(outside, outsideFiles);

    // A new folder holding stale files, a subfolder and links to the outside folder and into it.
    Populate(AttachmentFolder(newProject), {{"Stale_1_old.jpg", "stale"}, {"sub/Deep_2_x.jpg", "deep"}});
    // A link to a folder, plus a link to a file under a name that looks like an attachment of item
    // 9.
    if (!Link(outside, AttachmentFolder(newProject) / "outside-folder", true) ||
        !Link(outside / "keep.jpg", AttachmentFolder(newProject) / "Board_9_x.jpg", false)) {
        GTEST_SKIP() << "no symbolic links here";
    }
    AttachmentCarryResult result = CarryAttachments(oldProject, newProject, kPlantMoves);
    EXPECT_EQ(result.Carried, 4);
    // Exactly kPlantCarried remains, so the stale file, the subfolder and both links are all gone.
    EXPECT_EQ(Image(AttachmentFolder(newProject)), kPlantCarried);
    // The outside folder is intact: clearing removed the links themselves, not what they point to.
    EXPECT_EQ(Image(outside), outsideFiles);

    // A new folder that is itself a link to the outside folder: the link goes, the folder it names stays.
    fs::remove_all(AttachmentFolder(newProject));
    ASSERT_TRUE(Link(outside, AttachmentFolder(newProject), true));
    result = CarryAttachments(oldProject, newProject, kPlantMoves);
    EXPECT_EQ(result.Carried, 4);
    // The link is replaced by a real folder rather than written through.
    EXPECT_FALSE(fs::is_symlink(AttachmentFolder(newProject)));
    EXPECT_EQ(Image(AttachmentFolder(newProject)), kPlantCarried);
    EXPECT_EQ(Image(outside), outsideFiles);
    EXPECT_EQ(Image(AttachmentFolder(oldProject)), kPlantFiles);
}

TEST_F(AttachmentCarry, TheSameFolderSpelledAnotherWayIsRenamedInPlaceAndNotCleared) {
    const fs::path project = root_ / "proj" / "Plant.VTO";
    fs::create_directories(root_ / "proj" / "sub");
    // The link spelling is only tried where links can be made.
    const bool linked = Link(root_ / "proj", root_ / "link-to-proj", true);
    std::vector<fs::path> spellings = {root_ / "proj" / "." / "Plant.VTO",
                                       root_ / "proj" / "sub" / ".." / "Plant.VTO"};
    if (linked) {
        spellings.push_back(root_ / "link-to-proj" / "Plant.VTO");
    }
#ifdef _WIN32
    // Windows compares names without case: another case names the same project and folder.
    spellings.push_back(root_ / "PROJ" / "plant.vto");
#endif
    for (const fs::path& spelling : spellings) {
        // Each spelling starts from the same folder contents.
        fs::remove_all(AttachmentFolder(project));
        Populate(AttachmentFolder(project),
                 {{"A_1_x.jpg", "a"}, {"B_2_y.jpg", "b"}, {"Other_9_z.jpg", "other"}});
        // SameFolder must see through ".", "sub/.." and the link to one folder.
        EXPECT_TRUE(SameFolder(AttachmentFolder(project), AttachmentFolder(spelling))) << spelling;

        // The moves swap items 1 and 2 in place. "A_1_x.jpg" becomes "A_2_x.jpg" and "B_2_y.jpg"
        // becomes "B_1_y.jpg". Item 9 has no move, and unlike a copy to another folder its file
        // stays, because the folder is not cleared.
        const AttachmentCarryResult result = CarryAttachments(project, spelling, {{2, 1, "B"}, {1, 2, "A"}});
        EXPECT_EQ(result.Carried, 2) << spelling;
        EXPECT_EQ(result.Failed, 0) << spelling;
        EXPECT_EQ(Image(AttachmentFolder(project)),
                  (FolderImage{{"B_1_y.jpg", "b"}, {"A_2_x.jpg", "a"}, {"Other_9_z.jpg", "other"}}))
            << spelling;
    }
    // A folder and its subfolder, or two sibling folders, are never taken as the same.
    EXPECT_FALSE(SameFolder(root_ / "proj", root_ / "proj" / "sub"));
    EXPECT_FALSE(SameFolder(root_ / "proj" / ".a_data", root_ / "proj" / ".b_data"));
}

TEST_F(AttachmentCarry, SavingInPlaceWithShiftingIdsMovesEveryFileExactlyOnce) {
    const struct {
        const char* what;
        std::vector<AttachmentMove> moves;
        FolderImage expected;
    } cases[] = {
        {"items move up, the later first",
         {{3, 2, "Item"}, {2, 1, "Item"}, {5, 3, "Renamed"}},
         {{"Item_1_a.jpg", "2a"}, {"Item_2_a.jpg", "3a"}, {"Item_2_b.jpg", "3b"}, {"Renamed_3_a.jpg", "5a"}}},
        {"items move down, the earlier first",
         {{2, 3, "Item"}, {3, 5, "Item"}, {5, 6, "Last"}},
         {{"Item_3_a.jpg", "2a"}, {"Item_5_a.jpg", "3a"}, {"Item_5_b.jpg", "3b"}, {"Last_6_a.jpg", "5a"}}},
        {"a cycle",
         {{5, 2, "Item"}, {2, 3, "Item"}, {3, 5, "Item"}},
         {{"Item_2_a.jpg", "5a"}, {"Item_3_a.jpg", "2a"}, {"Item_5_a.jpg", "3a"}, {"Item_5_b.jpg", "3b"}}},
    };
    const fs::path project = root_ / "Plant.VTO";
    for (const auto& c : cases) {
        fs::remove_all(AttachmentFolder(project));
        Populate(
            AttachmentFolder(project),
            {{"Item_2_a.jpg", "2a"}, {"Item_3_a.jpg", "3a"}, {"Item_3_b.jpg", "3b"}, {"Item_5_a.jpg", "5a"}});
        const AttachmentCarryResult result = CarryAttachments(project, project, c.moves);
        EXPECT_EQ(result.Carried, 4) << c.what;
        EXPECT_EQ(result.Failed, 0) << c.what;
        EXPECT_EQ(Image(AttachmentFolder(project)), c.expected) << c.what;
    }
}

TEST_F(AttachmentCarry, ARenameOntoANameThatStaysFailsAndEveryFileSurvives) {
    const fs::path project = root_ / "Plant.VTO";
    const fs::path folder = AttachmentFolder(project);
    // Item 9 has no move (its file was left behind), so "Keep_9_a.jpg" stays. Item 8 cannot take that name
    // and keeps "Keep_8_a.jpg", which item 7's first file then cannot take either, and so on down the
    // chain; the chain's last link comes first, so it must not take a name that turns out to be kept.
    // A subfolder blocks item 5.
    const FolderImage files = {{"Keep_9_a.jpg", "k9"},  {"Keep_8_a.jpg", "k8"}, {"Keep_7_a.jpg", "k7a"},
                               {"Keep_7_b.jpg", "k7b"}, {"Keep_6_a.jpg", "k6"}, {"Dir_5_d", "d5"}};
    Populate(folder, files);
    // A subfolder named "Dir_4_d" holds the name that "Dir_5_d" would take.
    fs::create_directories(folder / "Dir_4_d");
    const AttachmentCarryResult result =
        CarryAttachments(project, project, {{6, 7, "Keep"}, {7, 8, "Keep"}, {8, 9, "Keep"}, {5, 4, "Dir"}});
    // The one carried file is "Keep_7_b.jpg" → "Keep_8_b.jpg", the only new name no kept file
    // holds. The four failures are "Keep_8_a", "Keep_7_a", "Keep_6_a" and "Dir_5_d".
    // "Keep_9_a.jpg" has no move and counts as neither.
    EXPECT_EQ(result.Carried, 1);
    EXPECT_EQ(result.Failed, 4);
    FolderImage expected = files;
    expected.erase("Keep_7_b.jpg");
    expected["Keep_8_b.jpg"] = "k7b";
    expected["Dir_4_d"] = "folder";
    EXPECT_EQ(Image(folder), expected);
}

TEST_F(AttachmentCarry, AFileThatCannotStepAsideIsNeverReplaced) {
    // A name of 245 bytes is allowed, but not with the temporary prefix: that file cannot step aside and
    // keeps its name, which the other item's file was meant to take.
    const std::string longName(237, 'L');
    {
        // If a 260-byte name can be created, names are not length-limited here, and the failure
        // this test needs cannot be forced.
        std::ofstream probe(root_ / std::string(260, 'p'));
        if (probe) {
            GTEST_SKIP() << "this file system takes names of any length";
        }
    }
    const fs::path project = root_ / "Plant.VTO";
    const FolderImage files = {{longName + "_2_r.jpg", "long"}, {"M_3_r.jpg", "m"}};
    Populate(AttachmentFolder(project), files);
    // Item 2's long file should become "A_1_r.jpg", and item 3's file should take the long name.
    const AttachmentCarryResult result = CarryAttachments(project, project, {{2, 1, "A"}, {3, 2, longName}});
    // Neither file is renamed and both count as failed, so the folder is left exactly as it was.
    EXPECT_EQ(result.Carried, 0);
    EXPECT_EQ(result.Failed, 2);
    EXPECT_EQ(Image(AttachmentFolder(project)), files);
}

TEST_F(AttachmentCarry, NothingHappensWithoutFilesToCarry) {
    const fs::path newProject = root_ / "New.VTO";
    const struct {
        const char* what;
        fs::path oldProject;
        bool subfolderOnly;
    } cases[] = {
        {"never saved", {}, false},
        {"no attachment folder", root_ / "Plain.VTO", false},
        {"only a subfolder", root_ / "Sub.VTO", true},
    };
    for (const auto& c : cases) {
        // The new folder is refilled each time. Its own file must survive, so with nothing to
        // carry the new folder is not cleared.
        Populate(AttachmentFolder(newProject), {{"Own_1_x.jpg", "own"}});
        if (c.subfolderOnly) {
            // "Board_1_x" matches the ID pattern but is a folder, so it is not an attachment.
            fs::create_directories(AttachmentFolder(c.oldProject) / "Board_1_x");
        }
        const AttachmentCarryResult result = CarryAttachments(c.oldProject, newProject, {{1, 1, "Board"}});
        EXPECT_EQ(result.Carried, 0) << c.what;
        EXPECT_EQ(result.Failed, 0) << c.what;
        EXPECT_EQ(Image(AttachmentFolder(newProject)), (FolderImage{{"Own_1_x.jpg", "own"}})) << c.what;
    }
}

TEST_F(AttachmentCarry, AFolderThatHoldsOrLiesInTheOldOneIsNeverCleared) {
    // The new folder holds the old one: the old project was kept inside it.
    const fs::path outer = root_ / "B.VTO";
    const fs::path innerProject = AttachmentFolder(outer) / "A.VTO";
    Populate(AttachmentFolder(innerProject), {{"Board_1_x.jpg", "x"}});
    WriteFile(AttachmentFolder(outer) / "Other_7_y.jpg", "y");
    // The inner project's folder lies inside the outer one's. Carrying into the outer folder adds
    // "Board_2_x.jpg" but removes neither the inner folder nor "Other_7_y.jpg".
    AttachmentCarryResult result = CarryAttachments(innerProject, outer, {{1, 2, "Board"}});
    EXPECT_EQ(result.Carried, 1);
    EXPECT_EQ(Image(AttachmentFolder(outer)), (FolderImage{{".A.VTO_data", "folder"},
                                                           {".A.VTO_data/Board_1_x.jpg", "x"},
                                                           {"Board_2_x.jpg", "x"},
                                                           {"Other_7_y.jpg", "y"}}));

    // The new folder lies in the old one: the project is saved into its own attachment folder.
    const fs::path project = root_ / "C.VTO";
    const fs::path nested = AttachmentFolder(project) / "D.VTO";
    Populate(AttachmentFolder(project), {{"Pump_3_p.pdf", "p"}});
    WriteFile(AttachmentFolder(nested) / "Old_9_z.jpg", "z");
    // Here the target folder lies inside the source folder. The source keeps "Pump_3_p.pdf", and
    // the target keeps its stale "Old_9_z.jpg" beside the carried "Pump_1_p.pdf".
    result = CarryAttachments(project, nested, {{3, 1, "Pump"}});
    EXPECT_EQ(result.Carried, 1);
    EXPECT_EQ(Image(AttachmentFolder(project)), (FolderImage{{"Pump_3_p.pdf", "p"},
                                                             {".D.VTO_data", "folder"},
                                                             {".D.VTO_data/Old_9_z.jpg", "z"},
                                                             {".D.VTO_data/Pump_1_p.pdf", "p"}}));
}

TEST_F(AttachmentEdit, DeletingItemsRemovesTheirFilesAndFinallyTheFolder) {
    const fs::path folder = root_ / ".Plant.VTO_data";
    Populate(folder, {{"A_1_x.jpg", "1"},
                      {"B_2_x.jpg", "2"},
                      {"B_2_y.jpg", "2"},
                      {"C_3_x.jpg", "3"},
                      {"C_33_x.jpg", "33"}});
    // IDs are compared whole, so deleting 3 leaves "C_33_x.jpg". ID 7 has no files. The result is
    // false while files remain.
    EXPECT_FALSE(DeleteItemAttachments(folder, {2, 3, 7}));
    EXPECT_EQ(Image(folder), (FolderImage{{"A_1_x.jpg", "1"}, {"C_33_x.jpg", "33"}}));
    // Once the last files go, the folder itself is removed and the result is true.
    EXPECT_TRUE(DeleteItemAttachments(folder, {1, 33}));
    EXPECT_FALSE(fs::exists(folder));
    // A folder that no longer exists also gives true.
    EXPECT_TRUE(DeleteItemAttachments(folder, {1}));  // nothing left to delete

    // A file of no item is an attachment all the same and keeps the folder.
    Populate(folder, {{"A_1_x.jpg", "1"}, {"notes.txt", "n"}});
    // "notes.txt" has no ID, so it survives deleting item 1 and keeps the folder, and the result
    // is false.
    EXPECT_FALSE(DeleteItemAttachments(folder, {1}));
    EXPECT_EQ(Image(folder), (FolderImage{{"notes.txt", "n"}}));
}

TEST_F(AttachmentEdit, RenamingAnItemKeepsItsFilesInTheFolderUnderItsId) {
    const fs::path folder = root_ / "deep" / "er" / ".Plant.VTO_data";
    for (const std::string& name : kHostileNames) {
        // The check covers all of root_/deep, so a file written anywhere above the attachment
        // folder by a hostile name would show up. Removing it resets each round.
        fs::remove_all(root_ / "deep");
        Populate(folder,
                 {{"Board_7_front.jpg", "front"}, {"Board_7_back.jpg", "back"}, {"Other_8_x.jpg", "x"}});
        // Only item 7's files take the new safe name; item 8's file keeps its name.
        EXPECT_TRUE(RenameItemAttachments(folder, 7, name)) << name;
        const std::string safe = SafeAttachmentNamePart(name);
        EXPECT_EQ(Image(root_ / "deep"),
                  (FolderImage{{"er", "folder"},
                               {"er/.Plant.VTO_data", "folder"},
                               {"er/.Plant.VTO_data/" + safe + "_7_front.jpg", "front"},
                               {"er/.Plant.VTO_data/" + safe + "_7_back.jpg", "back"},
                               {"er/.Plant.VTO_data/Other_8_x.jpg", "x"}}))
            << name;
        EXPECT_EQ(ItemIdsWithAttachments(folder), (std::set<int32_t>{7, 8})) << name;
    }

    // Two files of one item that differ only in their name part cannot both take the new name.
    fs::remove_all(folder);
    Populate(folder, {{"Old_4_x.jpg", "old"}, {"Older_4_x.jpg", "older"}});
    // "Old_4_x.jpg" becomes "New_4_x.jpg". "Older_4_x.jpg" would need that same name, so it keeps
    // its own and the result is false.
    EXPECT_FALSE(RenameItemAttachments(folder, 4, "New"));
    EXPECT_EQ(Image(folder), (FolderImage{{"New_4_x.jpg", "old"}, {"Older_4_x.jpg", "older"}}));
}

}  // namespace
}  // namespace veltro
