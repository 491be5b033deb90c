/*
 * Tests structure editing on item trees: the checks that accept or refuse a drag, reordering among
 * siblings, and moves within one tree or into another. Moves into another tree take new IDs and
 * carry along the attachment files named "<name>_<id>_<rest>". Also covered are deleting items
 * with their files, renaming items and their files, the name history and the MaxID chosen after
 * reading. MakeSourceTree, MakeTargetTree and MakeDeepTree build the inputs. Outline, Ids and Find
 * describe or search the results. StructureEditingFiles gives each test its own temporary folders,
 * cleared before and after.
 */
#include "core/structure/structure_editing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "core/structure/attachments.h"
#include "tree_outline.h"

namespace veltro {
namespace {

namespace fs = std::filesystem;
using testing::Outline;

// Item type codes used by these tests.
constexpr int32_t kObject = 1, kBlock = 2, kFuse = 5, kRcd = 6, kFloor = 11, kMeasurement = 23, kEvse = 44,
                  kLevel1 = 45;

// Only name, type and ID are set; every other field keeps its default.
TStructItemData Item(const std::string& name, int32_t type, int32_t id) {
    TStructItemData data;
    data.Name = name;
    data.Type = type;
    data.ID = id;
    return data;
}

// Returns the first node in depth-first order with that name, or nullptr.
TItemsData* Find(ItemTree& tree, const std::string& name) {
    for (TItemsData* node : tree.DepthFirst()) {
        if (node->Data.Name == name) {
            return node;
        }
    }
    return nullptr;
}

// "Name=ID" of every item but the root, in tree order.
std::string Ids(const ItemTree& tree) {
    std::string text;
    for (const TItemsData* node : tree.DepthFirst()) {
        if (!node->IsRoot()) {
            text += (text.empty() ? "" : " ") + node->Data.Name + "=" + std::to_string(node->Data.ID);
        }
    }
    return text;
}

// All(O1(B1(F1(M1),F2,R1),Fl),O2(B2,E(L1)))
ItemTree MakeSourceTree() {
    ItemTree tree("All");
    TItemsData& o1 = tree.AddChild(tree.Root(), Item("O1", kObject, 1));
    TItemsData& b1 = tree.AddChild(o1, Item("B1", kBlock, 2));
    TItemsData& f1 = tree.AddChild(b1, Item("F1", kFuse, 3));
    TStructItemData m1 = Item("M1", kMeasurement, 4);
    m1.ResText = {"#L1 RLOW", "A;x;1"};
    m1.FPString = {"F;1;2;3"};
    m1.GraphString = "curve";
    tree.AddChild(f1, m1);
    tree.AddChild(b1, Item("F2", kFuse, 5));
    tree.AddChild(b1, Item("R1", kRcd, 6));
    tree.AddChild(o1, Item("Fl", kFloor, 7));
    TItemsData& o2 = tree.AddChild(tree.Root(), Item("O2", kObject, 8));
    tree.AddChild(o2, Item("B2", kBlock, 9));
    TItemsData& evse = tree.AddChild(o2, Item("E", kEvse, 10));
    tree.AddChild(evse, Item("L1", kLevel1, 11));
    // MaxID is set by hand to the largest ID. Tests below check that moves within this tree leave
    // it at 11.
    tree.MaxID = 11;
    return tree;
}

// All(X(Y)), MaxID above its IDs as after earlier deletions.
ItemTree MakeTargetTree() {
    ItemTree tree("All");
    TItemsData& x = tree.AddChild(tree.Root(), Item("X", kObject, 1));
    tree.AddChild(x, Item("Y", kBlock, 2));
    tree.MaxID = 20;
    return tree;
}

struct DropCase {
    // Name is the test-case suffix. Dragged and Target are item names, and OtherTree puts Target
    // in MakeTargetTree instead of the source. AttachmentIds lists the source items that own
    // files.
    const char* Name;
    const char* Dragged;
    const char* Target;
    bool OtherTree;
    DropMode Mode;
    bool SourceHasAttachments;
    bool TargetHasFileName;
    std::set<int32_t> AttachmentIds;
    DropCheck Expected;
};

class StructureEditingDropCheck : public ::testing::TestWithParam<DropCase> {};

TEST_P(StructureEditingDropCheck, AcceptsOrRefuses) {
    const DropCase& c = GetParam();
    ItemTree source = MakeSourceTree();
    ItemTree other = MakeTargetTree();
    ItemTree& targetTree = c.OtherTree ? other : source;
    // "All" names the source root; the dragged root is taken from the tree directly.
    const TItemsData* dragged = std::string(c.Dragged) == "All" ? &source.Root() : Find(source, c.Dragged);
    const TItemsData* target = Find(targetTree, c.Target);
    ASSERT_NE(dragged, nullptr);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(CheckDrop(*dragged, source, *target, targetTree, c.Mode, c.SourceHasAttachments,
                        c.TargetHasFileName, c.AttachmentIds),
              c.Expected);
}

// Short aliases keep the case table below on one line per case.
constexpr DropMode R = DropMode::Reorder, M = DropMode::Move;

INSTANTIATE_TEST_SUITE_P(
    StructureEditing, StructureEditingDropCheck,
    ::testing::Values(
        DropCase{"OntoOwnParentMove", "F1", "B1", false, M, false, true, {}, DropCheck::OntoOwnParent},
        DropCase{"OntoOwnParentReorder", "F1", "B1", false, R, false, true, {}, DropCheck::OntoOwnParent},
        DropCase{"OntoOwnChild", "B1", "F1", false, M, false, true, {}, DropCheck::IntoOwnSubtree},
        DropCase{"OntoOwnGrandchild", "B1", "M1", false, M, false, true, {}, DropCheck::IntoOwnSubtree},
        DropCase{"OntoItself", "B1", "B1", false, R, false, true, {}, DropCheck::IntoOwnSubtree},
        DropCase{"RootDragged", "All", "O1", false, M, false, true, {}, DropCheck::DraggedIsRoot},
        DropCase{"ReorderSibling", "F1", "R1", false, R, false, true, {}, DropCheck::Accepted},
        DropCase{"ReorderOtherParent", "F1", "Fl", false, R, false, true, {}, DropCheck::ReorderOtherParent},
        DropCase{"ReorderCousin", "F2", "B2", false, R, false, true, {}, DropCheck::ReorderOtherParent},
        DropCase{"ReorderFixedKind", "E", "B2", false, R, false, true, {}, DropCheck::Accepted},
        DropCase{"ReorderOtherTree", "O1", "X", true, R, false, true, {}, DropCheck::ReorderOtherTree},
        DropCase{"MeasurementUnderFuse", "M1", "F2", false, M, false, true, {}, DropCheck::Accepted},
        DropCase{"MeasurementUnderObject", "M1", "O2", false, M, false, true, {}, DropCheck::Accepted},
        DropCase{"FuseUnderObject", "F2", "O2", false, M, false, true, {}, DropCheck::KindNotAllowed},
        DropCase{"BlockUnderFuse", "B2", "F1", false, M, false, true, {}, DropCheck::Accepted},
        DropCase{"BlockUnderRcd", "B2", "R1", false, M, false, true, {}, DropCheck::Accepted},
        DropCase{"BlockUnderFloor", "B2", "Fl", false, M, false, true, {}, DropCheck::KindNotAllowed},
        DropCase{"ObjectUnderObject", "O2", "O1", false, M, false, true, {}, DropCheck::KindNotAllowed},
        DropCase{"FixedKindMoved", "E", "O1", false, M, false, true, {}, DropCheck::FixedKind},
        DropCase{"FixedKindChildMoved", "L1", "O1", false, M, false, true, {}, DropCheck::FixedKind},
        DropCase{"MeasurementUnderFixedKind", "M1", "E", false, M, false, true, {}, DropCheck::FixedKind},
        DropCase{"MeasurementUnderLevelGroup", "M1", "L1", false, M, false, true, {}, DropCheck::FixedKind},
        // Between trees the parent rule does not apply: B1's parent is an Object like X.
        DropCase{"OtherTreeBlockUnderObject", "B1", "X", true, M, false, false, {}, DropCheck::Accepted},
        DropCase{"OtherTreeFuseUnderBlock", "F2", "Y", true, M, false, true, {}, DropCheck::Accepted},
        DropCase{"OtherTreeFuseUnderObject", "F2", "X", true, M, false, true, {}, DropCheck::KindNotAllowed},
        DropCase{"NeverSavedTargetDescendantFiles",
                 "B1",
                 "X",
                 true,
                 M,
                 true,
                 false,
                 {4},
                 DropCheck::NoAttachmentFolder},
        DropCase{"NeverSavedTargetOwnFiles",
                 "B1",
                 "X",
                 true,
                 M,
                 true,
                 false,
                 {2, 9},
                 DropCheck::NoAttachmentFolder},
        DropCase{"NeverSavedTargetFilesElsewhere",
                 "B1",
                 "X",
                 true,
                 M,
                 true,
                 false,
                 {1, 7, 9},
                 DropCheck::Accepted},
        DropCase{"SavedTargetWithFiles", "B1", "X", true, M, true, true, {4}, DropCheck::Accepted},
        DropCase{"SourceWithoutAttachments", "B1", "X", true, M, false, false, {4}, DropCheck::Accepted}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.Name); });

struct ReorderCase {
    const char* Dragged;
    const char* Target;
    const char* Expected;
};

class StructureEditingReorder : public ::testing::TestWithParam<ReorderCase> {};

// The dragged item takes the target's index among their siblings, and the others shift. In
// B1(F1,F2,R1), F1 dropped on R1 takes index 2, giving F2,R1,F1; R1 dropped on F1 takes index 0,
// giving R1,F1,F2.
TEST_P(StructureEditingReorder, TakesTheTargetsPosition) {
    const ReorderCase& c = GetParam();
    ItemTree tree = MakeSourceTree();
    // A DropDocument holds a tree, its attachment folder (empty here) and whether the document has
    // attachments. Using the same document twice makes the drop stay within one tree.
    DropDocument doc{tree, {}, false};
    TItemsData* dragged = Find(tree, c.Dragged);
    DropResult result = PerformDrop(*dragged, doc, *Find(tree, c.Target), doc, DropMode::Reorder);
    ASSERT_EQ(result.Outcome, DropOutcome::Done);
    EXPECT_EQ(result.Placed, dragged);
    EXPECT_TRUE(result.SourceModified);
    EXPECT_EQ(Outline(*Find(tree, "B1")), c.Expected);
    // Reordering changes neither MaxID nor the dragged item's ID.
    EXPECT_EQ(tree.MaxID, 11);
    ItemTree original = MakeSourceTree();
    EXPECT_EQ(dragged->Data.ID, Find(original, c.Dragged)->Data.ID);
}

INSTANTIATE_TEST_SUITE_P(StructureEditing, StructureEditingReorder,
                         ::testing::Values(ReorderCase{"F1", "R1", "B1(F2,R1,F1(M1))"},
                                           ReorderCase{"F1", "F2", "B1(F2,F1(M1),R1)"},
                                           ReorderCase{"R1", "F1", "B1(R1,F1(M1),F2)"},
                                           ReorderCase{"R1", "F2", "B1(F1(M1),R1,F2)"},
                                           ReorderCase{"F2", "F1", "B1(F2,F1(M1),R1)"}));

TEST(StructureEditingDrop, RefusedDropChangesNothing) {
    ItemTree tree = MakeSourceTree();
    DropDocument doc{tree, {}, false};
    const std::string before = Outline(tree);
    // Both drops break a rule: F1 and Fl have different parents, and a Fuse may not hang under an
    // Object.
    DropResult reorder = PerformDrop(*Find(tree, "F1"), doc, *Find(tree, "Fl"), doc, DropMode::Reorder);
    DropResult move = PerformDrop(*Find(tree, "F2"), doc, *Find(tree, "O2"), doc, DropMode::Move);
    EXPECT_EQ(reorder.Outcome, DropOutcome::Refused);
    EXPECT_EQ(reorder.Check, DropCheck::ReorderOtherParent);
    EXPECT_EQ(move.Outcome, DropOutcome::Refused);
    EXPECT_EQ(move.Check, DropCheck::KindNotAllowed);
    EXPECT_FALSE(move.SourceModified || move.TargetModified);
    EXPECT_EQ(Outline(tree), before);
}

TEST(StructureEditingDrop, MoveWithinOneTreeBecomesLastChildKeepingIds) {
    ItemTree tree = MakeSourceTree();
    DropDocument doc{tree, {}, false};
    TItemsData* f1 = Find(tree, "F1");
    DropResult result = PerformDrop(*f1, doc, *Find(tree, "O2"), doc, DropMode::Move);
    // A Fuse may not hang under an Object: refused. Under B2 it may, as B2's last child.
    EXPECT_EQ(result.Outcome, DropOutcome::Refused);
    // F3 is added with ID 12, yet MaxID still reads 11 at the end. Neither AddChild nor a move
    // within the tree raises it.
    tree.AddChild(*Find(tree, "B2"), Item("F3", kFuse, 12));
    result = PerformDrop(*f1, doc, *Find(tree, "B2"), doc, DropMode::Move);
    ASSERT_EQ(result.Outcome, DropOutcome::Done);
    EXPECT_EQ(result.Placed, f1);
    // Within one tree the moved subtree keeps its IDs, so no new IDs are reported.
    EXPECT_TRUE(result.NewIds.empty());
    EXPECT_EQ(Outline(tree), "All(O1(B1(F2,R1),Fl),O2(B2(F3,F1(M1)),E(L1)))");
    EXPECT_EQ(Ids(tree), "O1=1 B1=2 F2=5 R1=6 Fl=7 O2=8 B2=9 F3=12 F1=3 M1=4 E=10 L1=11");
    EXPECT_EQ(tree.MaxID, 11);
}

// Blocks nested to a chosen level: O(C2(C3(…))) with Ck at level k.
ItemTree MakeDeepTree(int deepest) {
    ItemTree tree("All");
    TItemsData* parent = &tree.AddChild(tree.Root(), Item("O", kObject, 1));
    for (int level = 2; level <= deepest; ++level) {
        parent = &tree.AddChild(*parent, Item("C" + std::to_string(level), kBlock, level));
    }
    // The dragged Block with a child and a grandchild, hanging at level 2 beside C2.
    TItemsData& d = tree.AddChild(*tree.Root().Child(0), Item("D", kBlock, 100));
    TItemsData& d1 = tree.AddChild(d, Item("D1", kBlock, 101));
    tree.AddChild(d1, Item("D2", kMeasurement, 102));
    return tree;
}

struct LevelCase {
    const char* Dragged;
    int TargetLevel;
    DropOutcome Expected;
};

class StructureEditingLevelLimit : public ::testing::TestWithParam<LevelCase> {};

TEST_P(StructureEditingLevelLimit, RefusesItemsBelowTheDeepestLevel) {
    const LevelCase& c = GetParam();
    ItemTree tree = MakeDeepTree(10);
    DropDocument doc{tree, {}, false};
    const std::string before = Outline(tree);
    TItemsData* target = Find(tree, "C" + std::to_string(c.TargetLevel));
    // Confirms the level count the cases rely on.
    ASSERT_EQ(target->Level(), c.TargetLevel);
    DropResult result = PerformDrop(*Find(tree, c.Dragged), doc, *target, doc, DropMode::Move);
    EXPECT_EQ(result.Outcome, c.Expected);
    if (c.Expected == DropOutcome::LevelLimit) {
        EXPECT_EQ(Outline(tree), before);
        EXPECT_FALSE(result.SourceModified);
    } else {
        // On success the dragged item hangs directly under the target.
        EXPECT_EQ(result.Placed->Parent(), target);
    }
}

// Level 10 is the deepest allowed. D under C8 would put D2 at level 11 and is refused, while under
// C7 D2 reaches 10 and is accepted. D1 under C9 and D2 under C10 also reach 11; one level higher,
// each fits.
INSTANTIATE_TEST_SUITE_P(
    StructureEditing, StructureEditingLevelLimit,
    ::testing::Values(LevelCase{"D", 8, DropOutcome::LevelLimit}, LevelCase{"D", 7, DropOutcome::Done},
                      LevelCase{"D1", 9, DropOutcome::LevelLimit}, LevelCase{"D1", 8, DropOutcome::Done},
                      LevelCase{"D2", 10, DropOutcome::LevelLimit}, LevelCase{"D2", 9, DropOutcome::Done}));

TEST(StructureEditingDrop, CopyToAnotherTreeTakesNewIdsAndDeepCopies) {
    ItemTree source = MakeSourceTree();
    ItemTree target = MakeTargetTree();
    DropDocument from{source, {}, false};
    DropDocument to{target, {}, false};
    // Between trees the drop removes B1 from the source and puts a copy under X.
    DropResult result = PerformDrop(*Find(source, "B1"), from, *Find(target, "X"), to, DropMode::Move);
    ASSERT_EQ(result.Outcome, DropOutcome::Done);
    EXPECT_TRUE(result.SourceModified);
    EXPECT_TRUE(result.TargetModified);
    EXPECT_EQ(Outline(source), "All(O1(Fl),O2(B2,E(L1)))");
    EXPECT_EQ(Outline(target), "All(X(Y,B1(F1(M1),F2,R1)))");
    // The copies take IDs from the target's MaxID plus one, in depth-first order. With MaxID 20
    // that gives B1 21, F1 22, M1 23, F2 24 and R1 25. The source's MaxID stays 11.
    EXPECT_EQ(Ids(target), "X=1 Y=2 B1=21 F1=22 M1=23 F2=24 R1=25");
    EXPECT_EQ(target.MaxID, 25);
    EXPECT_EQ(source.MaxID, 11);
    ASSERT_EQ(result.NewIds.size(), 5u);
    const std::vector<std::pair<int32_t, int32_t>> expected{{2, 21}, {3, 22}, {4, 23}, {5, 24}, {6, 25}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(result.NewIds[i].OldID, expected[i].first);
        EXPECT_EQ(result.NewIds[i].NewID, expected[i].second);
    }
    EXPECT_EQ(result.Placed, Find(target, "B1"));
    // The copy is deep: M1 keeps its type, display lines, records and curve.
    const TStructItemData& m1 = Find(target, "M1")->Data;
    EXPECT_EQ(m1.Type, kMeasurement);
    EXPECT_EQ(m1.ResText, (std::vector<std::string>{"#L1 RLOW", "A;x;1"}));
    EXPECT_EQ(m1.FPString, (std::vector<std::string>{"F;1;2;3"}));
    EXPECT_EQ(m1.GraphString, "curve");
    EXPECT_FALSE(result.TargetHasAttachments);
    EXPECT_EQ(result.FilesMoved, 0);
}

TEST(StructureEditingDrop, CopyToAnotherTreeRespectsTheLevelLimit) {
    ItemTree deep = MakeDeepTree(10);
    ItemTree source = MakeSourceTree();
    DropDocument from{source, {}, false};
    DropDocument to{deep, {}, false};
    const std::string before = Outline(source) + Outline(deep);
    // B1 has grandchildren: under level 8 they would reach level 11.
    DropResult result = PerformDrop(*Find(source, "B1"), from, *Find(deep, "C8"), to, DropMode::Move);
    // Refused before anything changes, so neither tree differs from its starting outline.
    EXPECT_EQ(result.Outcome, DropOutcome::LevelLimit);
    EXPECT_EQ(Outline(source) + Outline(deep), before);
}

// Creates the parent folders first and writes the bytes unchanged.
void WriteFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using FolderImage = std::map<std::string, std::string>;

// Maps each entry's file name to its content; a missing folder gives an empty map.
FolderImage Image(const fs::path& folder) {
    FolderImage image;
    if (!fs::exists(folder)) {
        return image;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        image[entry.path().filename().string()] = ReadFile(entry.path());
    }
    return image;
}

class StructureEditingFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test gets its own folder named after the test, removed first so that leftovers from
        // an earlier run don't count. AttachmentFolder derives the folders from project paths, and
        // only their parents a and b are created here.
        root = fs::temp_directory_path() /
               ("veltro_structure_editing_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        sourceFolder = AttachmentFolder(root / "a" / "Plant.VTO");
        targetFolder = AttachmentFolder(root / "b" / "Other.VTO");
        fs::create_directories(root / "a");
        fs::create_directories(root / "b");
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root, sourceFolder, targetFolder;
};

TEST_F(StructureEditingFiles, CopyBetweenSavedProjectsMovesFilesUnderTheNewIds) {
    // Each file holds its own original name, so the images below show where each file came from.
    // IDs 3 and 4 belong to F1 and M1, ID 1 to O1 and ID 5 to F2.
    for (const char* name :
         {"F1_3_front.jpg", "F1_3_x_y.pdf", "M1_4_curve.png", "O1_1_photo.jpg", "F2_5_a"}) {
        WriteFile(sourceFolder / name, name);
    }
    ItemTree source = MakeSourceTree();
    ItemTree target = MakeTargetTree();
    // The copied fuse is renamed in the source first: the new names follow the item's current name.
    TItemsData& fuse = *Find(source, "F1");
    RenameItem(fuse, "Main_fuse");
    DropDocument from{source, sourceFolder, true};
    DropDocument to{target, targetFolder, false};
    DropResult result = PerformDrop(fuse, from, *Find(target, "Y"), to, DropMode::Move);
    ASSERT_EQ(result.Outcome, DropOutcome::Done);
    EXPECT_EQ(Ids(target), "X=1 Y=2 Main_fuse=21 M1=22");
    EXPECT_TRUE(result.TargetFolderCreated);
    EXPECT_TRUE(result.TargetHasAttachments);
    EXPECT_EQ(result.TargetItemsWithFiles, (std::set<int32_t>{21, 22}));
    EXPECT_EQ(result.FilesMoved, 3);
    EXPECT_EQ(result.FilesFailed, 0);
    // F1's files move under its current name and new ID 21, and M1's under 22. The underscore in
    // "Main_fuse" is written as "-", while the "_x_y" rest keeps its underscores.
    EXPECT_EQ(Image(targetFolder), (FolderImage{{"Main-fuse_21_front.jpg", "F1_3_front.jpg"},
                                                {"Main-fuse_21_x_y.pdf", "F1_3_x_y.pdf"},
                                                {"M1_22_curve.png", "M1_4_curve.png"}}));
    // Files of items that were not dragged stay in the source folder.
    EXPECT_EQ(Image(sourceFolder), (FolderImage{{"O1_1_photo.jpg", "O1_1_photo.jpg"}, {"F2_5_a", "F2_5_a"}}));
}

TEST_F(StructureEditingFiles, CopyIntoAnExistingFolderKeepsFilesThatWouldBeReplaced) {
    WriteFile(sourceFolder / "M1_4_a.jpg", "moved");
    WriteFile(sourceFolder / "M1_4_b.jpg", "clash");
    // M1 gets ID 21 in the target, so "b.jpg" would land on a file that already exists.
    WriteFile(targetFolder / "M1_21_b.jpg", "already there");
    ItemTree source = MakeSourceTree();
    ItemTree target = MakeTargetTree();
    DropDocument from{source, sourceFolder, true};
    DropDocument to{target, targetFolder, true};
    DropResult result = PerformDrop(*Find(source, "M1"), from, *Find(target, "Y"), to, DropMode::Move);
    ASSERT_EQ(result.Outcome, DropOutcome::Done);
    EXPECT_FALSE(result.TargetFolderCreated);
    EXPECT_TRUE(result.TargetHasAttachments);
    EXPECT_EQ(result.FilesMoved, 1);
    EXPECT_EQ(result.FilesFailed, 1);
    // The existing file is not replaced. The clash counts as a failure, and its source file stays
    // where it was.
    EXPECT_EQ(Image(targetFolder), (FolderImage{{"M1_21_a.jpg", "moved"}, {"M1_21_b.jpg", "already there"}}));
    EXPECT_EQ(Image(sourceFolder), (FolderImage{{"M1_4_b.jpg", "clash"}}));
}

TEST_F(StructureEditingFiles, NeverSavedTargetRefusesItemsWithFiles) {
    WriteFile(sourceFolder / "M1_4_a.jpg", "x");
    ItemTree source = MakeSourceTree();
    ItemTree target = MakeTargetTree();
    DropDocument from{source, sourceFolder, true};
    DropDocument to{target, {}, false};
    const std::string before = Outline(source) + Outline(target);
    // F1 is refused because its descendant M1 owns a file and the target has no folder to take it.
    DropResult refused = PerformDrop(*Find(source, "F1"), from, *Find(target, "Y"), to, DropMode::Move);
    EXPECT_EQ(refused.Outcome, DropOutcome::Refused);
    EXPECT_EQ(refused.Check, DropCheck::NoAttachmentFolder);
    EXPECT_EQ(Outline(source) + Outline(target), before);
    // F2 owns no files: it may go.
    DropResult done = PerformDrop(*Find(source, "F2"), from, *Find(target, "Y"), to, DropMode::Move);
    EXPECT_EQ(done.Outcome, DropOutcome::Done);
    // Moving F2 left M1's file where it was.
    EXPECT_EQ(Image(sourceFolder), (FolderImage{{"M1_4_a.jpg", "x"}}));
}

TEST_F(StructureEditingFiles, DeletingTheLastItemWithFilesRemovesTheFolder) {
    WriteFile(sourceFolder / "F1_3_a.jpg", "a");
    WriteFile(sourceFolder / "M1_4_b.jpg", "b");
    WriteFile(sourceFolder / "O2_8_c.jpg", "c");
    ItemTree tree = MakeSourceTree();
    bool hasAttachments = true;
    // Deleting B1 takes the files of its descendants F1 and M1; O2's file keeps the folder.
    EXPECT_TRUE(DeleteItem(tree, *Find(tree, "B1"), sourceFolder, hasAttachments));
    EXPECT_EQ(Outline(tree), "All(O1(Fl),O2(B2,E(L1)))");
    EXPECT_TRUE(hasAttachments);
    EXPECT_EQ(Image(sourceFolder), (FolderImage{{"O2_8_c.jpg", "c"}}));
    EXPECT_TRUE(DeleteItem(tree, *Find(tree, "O2"), sourceFolder, hasAttachments));
    // Once the last file is gone, hasAttachments becomes false and the folder itself is removed.
    EXPECT_FALSE(hasAttachments);
    EXPECT_FALSE(fs::exists(sourceFolder));
    EXPECT_EQ(Outline(tree), "All(O1(Fl))");
}

TEST_F(StructureEditingFiles, DeleteNeverTakesTheRootNorFilesOfADocumentWithoutAttachments) {
    WriteFile(sourceFolder / "F1_3_a.jpg", "a");
    ItemTree tree = MakeSourceTree();
    const std::string before = Outline(tree);
    bool hasAttachments = true;
    // Deleting the root returns false and leaves both the tree and the flag alone.
    EXPECT_FALSE(DeleteItem(tree, tree.Root(), sourceFolder, hasAttachments));
    EXPECT_EQ(Outline(tree), before);
    EXPECT_TRUE(hasAttachments);
    bool none = false;
    // With the document's attachment flag false, the item is deleted but its file stays.
    EXPECT_TRUE(DeleteItem(tree, *Find(tree, "F1"), sourceFolder, none));
    EXPECT_EQ(Image(sourceFolder), (FolderImage{{"F1_3_a.jpg", "a"}}));
}

TEST_F(StructureEditingFiles, RenamingKeepsTheIdPart) {
    WriteFile(sourceFolder / "F1_3_front.jpg", "f");
    WriteFile(sourceFolder / "F2_5_x.jpg", "x");
    ItemTree tree = MakeSourceTree();
    TItemsData& f1 = *Find(tree, "F1");
    // RenameItem changes only the name; the ID and the files stay as they were.
    RenameItem(f1, "Main fuse");
    EXPECT_EQ(f1.Data.Name, "Main fuse");
    EXPECT_EQ(f1.Data.ID, 3);
    // Without attachments in the document nothing is renamed.
    EXPECT_TRUE(RenameItemFiles(f1, sourceFolder, false));
    EXPECT_EQ(Image(sourceFolder), (FolderImage{{"F1_3_front.jpg", "f"}, {"F2_5_x.jpg", "x"}}));
    EXPECT_TRUE(RenameItemFiles(f1, sourceFolder, true));
    // The name part is replaced and the ID and rest are kept. Unlike an underscore, a space in the
    // name stays as it is.
    EXPECT_EQ(Image(sourceFolder), (FolderImage{{"Main fuse_3_front.jpg", "f"}, {"F2_5_x.jpg", "x"}}));
    // An item without files leaves the folder alone.
    TItemsData& r1 = *Find(tree, "R1");
    RenameItem(r1, "Other");
    EXPECT_TRUE(RenameItemFiles(r1, sourceFolder, true));
    EXPECT_EQ(Image(sourceFolder), (FolderImage{{"Main fuse_3_front.jpg", "f"}, {"F2_5_x.jpg", "x"}}));
}

struct HistoryCase {
    std::vector<std::string> Before;
    std::string Name;
    std::vector<std::string> Expected;
};

class StructureEditingNameHistory : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(StructureEditingNameHistory, NewNamesGoToTheFront) {
    std::vector<std::string> history = GetParam().Before;
    // A new name goes to the front. A name already present, compared case-sensitively, leaves the
    // list unchanged and is not moved to the front.
    RememberName(history, GetParam().Name);
    EXPECT_EQ(history, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(StructureEditing, StructureEditingNameHistory,
                         ::testing::Values(HistoryCase{{}, "A", {"A"}},
                                           HistoryCase{{"A", "B"}, "C", {"C", "A", "B"}},
                                           HistoryCase{{"A", "B"}, "B", {"A", "B"}},
                                           HistoryCase{{"A", "B"}, "b", {"b", "A", "B"}}));

TEST(StructureEditingNameHistory, TrimKeepsTheNewestTen) {
    std::vector<std::string> history;
    for (int i = 0; i < 12; ++i) {
        RememberName(history, "N" + std::to_string(i));
    }
    // RememberName alone does not cap the list, so all twelve names are still there.
    ASSERT_EQ(history.size(), 12u);
    TrimNameHistory(history);
    ASSERT_EQ(history.size(), 10u);
    EXPECT_EQ(history.front(), "N11");
    // Trimming keeps the first ten entries, newest first: N11 down to N2. Shorter lists stay
    // untouched.
    EXPECT_EQ(history.back(), "N2");
    std::vector<std::string> shorter{"x", "y"};
    TrimNameHistory(shorter);
    EXPECT_EQ(shorter, (std::vector<std::string>{"x", "y"}));
}

struct MaxIdCase {
    std::vector<int32_t> Ids;
    int32_t Expected;
};

class StructureEditingMaxId : public ::testing::TestWithParam<MaxIdCase> {};

TEST_P(StructureEditingMaxId, NeverBelowALoadedId) {
    ItemTree tree("All");
    for (int32_t id : GetParam().Ids) {
        tree.AddChild(tree.Root(), Item("I", kObject, id));
    }
    // Every case equals the larger of the highest ID and the item count. {0, 0, 0} gives 3, {-5,
    // 1} gives 2 and {1, 40, 2} gives 40.
    EXPECT_EQ(MaxIdAfterReading(tree), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(StructureEditing, StructureEditingMaxId,
                         ::testing::Values(MaxIdCase{{}, 0}, MaxIdCase{{1, 2, 3}, 3},
                                           MaxIdCase{{1, 40, 2}, 40}, MaxIdCase{{7, 7}, 7},
                                           MaxIdCase{{0, 0, 0}, 3}, MaxIdCase{{-5, 1}, 2}));

}  // namespace
}  // namespace veltro
