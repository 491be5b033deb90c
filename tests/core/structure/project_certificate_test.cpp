/*
 * Tests how certificate lines in project files are recognised and how the project reader passes
 * over them. The key tests call IsCertificateLine and StartsPictureBlock directly with a line and
 * a file version, and compare the key families of HD384 and KEHE. The reader tests build files
 * with the shared support helpers. They place certificate lines between item lines and require the
 * items read to match those of the same file without them; a fixture covers picture blocks.
 * Whether a line counts depends on the file version, so the same lines are also read under a
 * version where they are only unknown lines.
 */
#include "core/structure/certificate_keys.h"

#include <gtest/gtest.h>

#include "core/structure/project_reader.h"
#include "project_test_support.h"

namespace veltro {
namespace {

using namespace veltro::testing;

// Each case pairs a line with a file version, because a key counts only for some versions and
// parameter numbers: EditBox_DE_P4 counts in version 31 but not in 25, and EditBox_DE_P5 does not
// count in 7.
TEST(ProjectCertificateKeys, KeysByFamilyAndVersion) {
    const struct {
        std::string_view line;
        int32_t version;
        bool certificate;
    } cases[] = {
        {"EditBox_DE_P1: x", 7, true},
        {"EditBox_DE_P4: x", 31, true},
        {"EditBox_DE_P5: x", 7, false},
        {"EditBox_DE_P4: x", 25, false},
        {"CheckBox_DE_P3: 1", 12, true},
        {"CheckBox_DE_P4: 1", 12, false},
        {"ArrProtVals_DE_P217: x", 12, true},
        {"DeviceArr_DE_P32: x", 7, true},
        {"ShowIndex: 1", 7, true},
        {"Created: x", 31, true},
        {"EditBox_SINA_P4: x", 31, true},
        {"EditBox_SINA_P4: x", 7, false},
        {"CheckBox_SINA_P3: x", 12, false},
        {"Created_SINA: x", 12, true},
        {"EditBox_ICR3_P5: x", 10, true},
        {"EditBox_ICR3_P6: x", 10, false},
        {"ArrProtVals_ICR3_P451: x", 11, true},
        {"1RowProtVal_DCR6_P3: x", 13, true},
        {"EditBox_IPR3_P8: x", 14, true},
        {"EditBox_IPR3_P9: x", 14, false},
        {"EditBox_DPR5_P7: x", 10, true},
        {"EditBox_IMR3_P1: x", 14, true},
        {"EditBox_IMR3_P2: x", 14, false},
        {"ShowIndex_NCIC: 1", 13, true},
        {"Created: x", 10, false},
        {"EditBox_ICR3_P1: x", 12, false},
        {"O_Edits: x", 3, true},
        {"ProArrVals12: x", 36, true},
        {"Used: 1", 9, true},
        {"Used: 1", 31, false},
        {"EditBox_REBT_P7: x", 8, true},
        {"CheckBox_REBT_P8: x", 34, false},
        {"REBT_Created: x", 36, true},
        {"REBT_Created: x", 35, false},
        {"EditBox_PV_P6: x", 14, true},
        {"ArrProtVals_PV_P63: x", 30, true},
        {"PV_ShowIndex: 1", 29, false},
        {"EditBox_HD384_P5: x", 32, true},
        {"EditBox_HD384_P6: x", 32, false},
        {"DeviceArr_HD384_P41: x", 35, true},
        {"HD384_Created: x", 34, false},
        {"EditBox_KEHE_P5: x", 33, true},
        {"CheckBox_KEHE_P3: x", 35, true},
        {"CheckBox_KEHE_P2: x", 35, false},
        {"KEHE_ShowIndex: 1", 32, true},
        {"ArrProtVals_KEHE_P121: x", 33, true},
        {"EditBox_RS_P11: x", 33, true},
        {"EditBox_RS_P28: x", 35, true},
        {"InstrVals_RS_P14: x", 35, false},
        {"InstrVals_RS_P22: x", 33, true},
        {"EquipVals_RS_P29: x", 35, true},
        {"RS_ShowIndex: x", 34, false},
        {"Name: x", 33, false},
        {"", 33, false},
        {"editbox_DE_P1: x", 7, false},
        {" EditBox_DE_P1: x", 7, false},
    };
    // The last cases show that matching is case-sensitive and starts at the first character: a
    // lowercase key, a leading blank or an empty line is not a certificate line. The line and
    // version go into the message because the table has no case names.
    for (const auto& c : cases) {
        EXPECT_EQ(IsCertificateLine(c.line, c.version), c.certificate) << c.line << " in " << c.version;
    }
}

// Of the versions 0 to 41, only 3, 9, 30 and 32 to 36 open picture blocks. The key may stand with
// or without a value but must be whole, as "Pictur" shows.
TEST(ProjectCertificateKeys, PictureBlocksBelongToTheGeneralFamily) {
    for (int version = 0; version <= 41; ++version) {
        const bool general =
            version == 3 || version == 9 || version == 30 || (version >= 32 && version <= 36);
        EXPECT_EQ(StartsPictureBlock("Picture: 1", version), general) << version;
        EXPECT_EQ(StartsPictureBlock("Picture", version), general) << version;
    }
    EXPECT_FALSE(StartsPictureBlock("Pictur", 30));
    EXPECT_FALSE(StartsPictureBlock("O_Edits: x", 30));
}

// KEHE must mirror HD384 key for key: the same count of 13, the same order, each KEHE key being
// the HD384 key with the family name swapped, and the same versions.
TEST(ProjectCertificateKeys, KeheHasTheKeysOfHd384UnderItsOwnName) {
    const auto families = CertificateKeyFamilies();
    const auto hd384 = std::ranges::find(families, "HD384", &CertificateKeyFamily::Name);
    const auto kehe = std::ranges::find(families, "KEHE", &CertificateKeyFamily::Name);
    ASSERT_NE(hd384, families.end());
    ASSERT_NE(kehe, families.end());
    ASSERT_EQ(kehe->Keys.size(), hd384->Keys.size());
    EXPECT_EQ(hd384->Keys.size(), 13u);
    for (std::size_t k = 0; k < kehe->Keys.size(); ++k) {
        std::string key = hd384->Keys[k];
        // Replaces the five characters of "HD384" with "KEHE", so EditBox_HD384_P5 is expected as
        // EditBox_KEHE_P5.
        key.replace(key.find("HD384"), 5, "KEHE");
        EXPECT_EQ(kehe->Keys[k], key);
    }
    EXPECT_EQ(kehe->Versions, hd384->Versions);
}

// Item lines with places ("@") where certificate lines can stand.
constexpr std::string_view kItemsWithPlaces =
    "ID: 1\nPID: -1\nBID: -1\n@Name: Board\nType: 31\n@ResText: X#PRboard\n----------1\n"
    "ID: 2\nPID: 1\nBID: -1\nName: Test\nType: 23\n@FP_String: F;51;0;1;\nResText: A;0;2;\n@----------2\n";

// Puts the given lines at every "@" place: before Name and ResText of item 1, and before FP_String
// and the closing line of item 2. With an empty string the places just vanish, giving the plain
// two-item file the reader tests compare against.
std::string Items(std::string_view certificateLines) {
    std::string items(kItemsWithPlaces);
    for (std::size_t at = items.find('@'); at != std::string::npos; at = items.find('@', at)) {
        items.replace(at, 1, certificateLines);
        // Moving past the inserted text keeps an "@" inside it from being replaced again and the
        // loop from running on without end.
        at += certificateLines.size();
    }
    return items;
}

// For each family, all of its keys are placed at every place, in a version where they count, and
// the file must read exactly as it does without them.
TEST(ProjectCertificates, EveryFamilyIsPassedOverWithItsValues) {
    // A value carries line feeds (0x11), carriage returns (0x12) and list separators (0x14); what follows
    // them would read as item lines if they ended the line.
    const std::string value = ": a\x11Name: Wrong\x12Type: 99;\x14ResText: X#PRwrong";
    const struct {
        std::string_view family;
        int32_t version;
        std::vector<std::string_view> keys;
    } cases[] = {
        {"DE",
         7,
         {"EditBox_DE_P3", "CheckBox_DE_P1", "ArrProtVals_DE_P21", "DeviceArr_DE_P37", "ShowIndex",
          "Created"}},
        {"SINA",
         12,
         {"EditBox_SINA_P2", "CheckBox_SINA_P2", "ArrProtVals_SINA_P24", "ShowIndex_SINA", "Created_SINA"}},
        {"NICEIC",
         11,
         {"EditBox_ICR3_P4", "ArrProtVals_ICR3_P451", "EditBox_DCR6_P2", "1RowProtVal_DCR6_P3",
          "ArrProtVals_DCR6_P32", "EditBox_IPR3_P7", "ArrProtVals_IPR3_P783", "EditBox_DPR5_P6",
          "1RowProtVal_DPR5_P7", "ArrProtVals_DPR5_P71", "EditBox_IMR3_P1", "ShowIndex_NCIC",
          "Created_NCIC"}},
        {"general",
         9,
         {"O_Edits", "B_Edits", "B_Checks", "S_Edits", "T_Edits", "S_Checks", "ProArrVals3", "Used",
          "ShowIndex", "Created"}},
        {"REBT",
         34,
         {"EditBox_REBT_P5", "CheckBox_REBT_P7", "ArrProtVals_REBT_P712", "REBT_ShowIndex", "REBT_Created"}},
        {"PV",
         31,
         {"EditBox_PV_P6", "CheckBox_PV_P2", "ArrProtVals_PV_P41", "ArrProtVals_PV_P62", "PV_ShowIndex",
          "PV_Created"}},
        {"HD384",
         35,
         {"EditBox_HD384_P4", "CheckBox_HD384_P5", "ArrProtVals_HD384_P123", "DeviceArr_HD384_P31",
          "DeviceArr_HD384_P44", "HD384_ShowIndex", "HD384_Created"}},
        {"KEHE",
         32,
         {"EditBox_KEHE_P1", "CheckBox_KEHE_P3", "ArrProtVals_KEHE_P121", "DeviceArr_KEHE_P42",
          "KEHE_ShowIndex", "KEHE_Created"}},
        {"RS",
         33,
         {"EditBox_RS_P10", "EditBox_RS_P26", "ArrProtVals_RS_P171", "InstrVals_RS_P28", "EquipVals_RS_P29",
          "RS_ShowIndex", "RS_Created"}},
    };
    for (const auto& c : cases) {
        std::string lines;
        for (std::string_view key : c.keys) {
            // Every key gets the same value, so a reader that ended lines at those control bytes
            // would find "Name: Wrong", "Type: 99" or a stray ResText and change the items.
            lines += std::string(key) + value + "\n";
        }
        const ProjectReadResult plain = Read(FileWithItems(c.version, Items("")));
        const ProjectReadResult with = Read(FileWithItems(c.version, Items(lines)));
        ASSERT_FALSE(plain.Error);
        ASSERT_FALSE(with.Error) << c.family;
        EXPECT_EQ(ItemNames(plain.Project), (std::vector<std::string>{"Board", "Test"}));
        // Comparing the descriptions of both reads catches any certificate text taken into an
        // item; the verdict stored for Test is checked on its own.
        EXPECT_EQ(Describe(with.Project), Describe(plain.Project)) << c.family;
        EXPECT_EQ(FindItem(with.Project, "Test").StoredVerdict, 1) << c.family;
        EXPECT_TRUE(with.Project.HasCertificateLines) << c.family;
        EXPECT_FALSE(plain.Project.HasCertificateLines);

        // Files of version 25 carry no certificates: there such lines are merely unknown lines.
        const ProjectReadResult other = Read(FileWithItems(25, Items(lines)));
        // Under version 25 the item names still come out unchanged, so the unknown lines are
        // skipped there too, but the project is not flagged as having certificate lines.
        EXPECT_EQ(ItemNames(other.Project), (std::vector<std::string>{"Board", "Test"})) << c.family;
        EXPECT_FALSE(other.Project.HasCertificateLines) << c.family;
    }
}

// The reader skips the fixture's picture blocks, yet still finds both items and the ResText line
// of Object that follows its picture.
TEST(ProjectCertificates, PictureBlocksAreReadToTheirEndOrTheEndOfTheFile) {
    const std::string file = Fixture("picture_blocks.VTO");
    const ProjectReadResult read = Read(file);
    ASSERT_FALSE(read.Error);
    EXPECT_TRUE(read.Project.HasCertificateLines);
    EXPECT_EQ(ItemNames(read.Project), (std::vector<std::string>{"Object", "Last"}));
    const TStructItemData& object = FindItem(read.Project, "Object");
    EXPECT_EQ(object.ID, 1);
    EXPECT_EQ(object.ResText, std::vector<std::string>{"X#PRafter picture"});
    EXPECT_EQ(FindItem(read.Project, "Last").ID, 2);

    // Where pictures cannot occur, the lines after "Picture" are item lines.
    for (const std::string version : {"25", "31"}) {
        std::string bytes = file;
        // Swaps the first "30" in the fixture for another version, which the test takes to be the
        // version line; 25 and 31 are outside the picture versions listed above.
        bytes.replace(bytes.find("30"), 2, version);
        const ProjectReadResult plain = Read(bytes);
        ASSERT_FALSE(plain.Error);
        EXPECT_FALSE(plain.Project.HasCertificateLines);
        // There the picture's lines are read as item lines, and the only item left is one named
        // "Not an item line".
        EXPECT_EQ(ItemNames(plain.Project), std::vector<std::string>{"Not an item line"}) << version;
    }
}

}  // namespace
}  // namespace veltro
