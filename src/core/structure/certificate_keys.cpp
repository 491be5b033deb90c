/*
 * Expands a compact table of certificate key families into their full key and version lists and
 * answers, for a file version, whether a line of an item block is a certificate value line or
 * opens a picture block. The table is written out once, on first use, into a static vector; after
 * that, every lookup reads only that vector. Key matching is by prefix, so keys of table rows
 * match whatever row number and colon follow them.
 */
#include "core/structure/certificate_keys.h"

#include <algorithm>
#include <charconv>

namespace veltro {

namespace {

// One row per certificate family. Keys and versions are blank-separated; "Key1..4" stands for Key1, Key2,
// Key3 and Key4, and "30-36" for the versions 30 to 36. A family whose keys are empty takes the keys of the
// family named in SameKeysAs with its own name in place of that family's name.
struct FamilyRow {
    // Matched against the SameKeysAs of later rows, and also the name written into copied keys.
    std::string_view Name;
    std::string_view Keys;
    std::string_view Versions;
    // Empty for a family with keys of its own. Otherwise it names a family that must come earlier
    // in the table, because expansion looks only among the families already built.
    std::string_view SameKeysAs = {};
};

constexpr std::string_view kGeneralFamily = "general";
constexpr std::string_view kPictureKey = "Picture";

// Table order matters: it is the order CertificateKeyFamilies returns, and the order in which
// IsCertificateLine tries the families.
constexpr FamilyRow kFamilies[] = {
    {"DE", "EditBox_DE_P1..4 CheckBox_DE_P1..3 ArrProtVals_DE_P2 DeviceArr_DE_P3 ShowIndex Created",
     "7 12 31"},
    {"SINA",
     "EditBox_SINA_P1..4 CheckBox_SINA_P1 CheckBox_SINA_P2 ArrProtVals_SINA_P2 ShowIndex_SINA Created_SINA",
     "12 31"},
    // The NICEIC forms: ICR3, DCR6, IPR3, DPR5 and IMR3, with the family's own index and date.
    {"NICEIC",
     "EditBox_ICR3_P1..5 ArrProtVals_ICR3_P45 "
     "EditBox_DCR6_P1..3 1RowProtVal_DCR6_P3 ArrProtVals_DCR6_P3 "
     "EditBox_IPR3_P1..8 ArrProtVals_IPR3_P78 "
     "EditBox_DPR5_P1..7 1RowProtVal_DPR5_P7 ArrProtVals_DPR5_P7 "
     "EditBox_IMR3_P1 ShowIndex_NCIC Created_NCIC",
     "10 11 13 14"},
    {kGeneralFamily,
     "O_Edits B_Edits B_Checks S_Edits T_Edits S_Checks ProArrVals Picture Used ShowIndex Created",
     "3 9 30 32-36"},
    {"REBT", "EditBox_REBT_P1..7 CheckBox_REBT_P1..7 ArrProtVals_REBT_P7 REBT_ShowIndex REBT_Created",
     "8 9 34 36"},
    {"PV", "EditBox_PV_P1..6 CheckBox_PV_P1..6 ArrProtVals_PV_P4 ArrProtVals_PV_P6 PV_ShowIndex PV_Created",
     "14 30-36"},
    {"HD384",
     "EditBox_HD384_P1..5 CheckBox_HD384_P1 CheckBox_HD384_P3 CheckBox_HD384_P5 ArrProtVals_HD384_P12 "
     "DeviceArr_HD384_P3 DeviceArr_HD384_P4 HD384_ShowIndex HD384_Created",
     "32 33 35"},
    {"KEHE", "", "32 33 35", "HD384"},
    {"RS",
     "EditBox_RS_P1..11 EditBox_RS_P13 EditBox_RS_P14 EditBox_RS_P16 EditBox_RS_P17 EditBox_RS_P19 "
     "EditBox_RS_P20 EditBox_RS_P22 EditBox_RS_P23 EditBox_RS_P25 EditBox_RS_P26 EditBox_RS_P28 "
     "ArrProtVals_RS_P11 ArrProtVals_RS_P14 ArrProtVals_RS_P17 ArrProtVals_RS_P20 ArrProtVals_RS_P23 "
     "ArrProtVals_RS_P26 InstrVals_RS_P13 InstrVals_RS_P16 InstrVals_RS_P19 InstrVals_RS_P22 "
     "InstrVals_RS_P25 InstrVals_RS_P28 EquipVals_RS_P29 RS_ShowIndex RS_Created",
     "33 35"},
};

// Splits on single blanks and skips runs of them, so "7  12" gives "7" and "12". Leading and
// trailing blanks yield no empty words.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos) {
            break;
        }
        text.remove_prefix(start);
        // find returns npos for the last word, which min turns into the word's full length.
        const std::size_t end = std::min(text.find(' '), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

// from_chars leaves value untouched on failure, so text with no leading digits reads as 0.
int ToInt(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// "EditBox_DE_P1..4" → EditBox_DE_P1 … EditBox_DE_P4; a word without ".." is the key itself.
void AddKeys(std::string_view word, std::vector<std::string>& keys) {
    const std::size_t dots = word.find("..");
    if (dots == std::string_view::npos) {
        keys.emplace_back(word);
        return;
    }
    // Walks back over the digits just before "..". For "EditBox_ICR3_P1..5" it stops at 'P',
    // giving the stem "EditBox_ICR3_P" and the range 1 to 5; the "3" of "ICR3" is never reached.
    std::size_t digits = dots;
    while (digits > 0 && word[digits - 1] >= '0' && word[digits - 1] <= '9') {
        --digits;
    }
    const std::string_view stem = word.substr(0, digits);
    const int last = ToInt(word.substr(dots + 2));
    // A range whose first number is above its last adds no keys.
    for (int page = ToInt(word.substr(digits, dots - digits)); page <= last; ++page) {
        keys.push_back(std::string(stem) + std::to_string(page));
    }
}

void AddVersions(std::string_view word, std::vector<int32_t>& versions) {
    const std::size_t dash = word.find('-');
    const int first = ToInt(word.substr(0, dash));
    // Without a dash, substr(0, npos) is the whole word, so "7" gives just 7; "32-36" gives 32,
    // 33, 34, 35 and 36.
    const int last = dash == std::string_view::npos ? first : ToInt(word.substr(dash + 1));
    for (int version = first; version <= last; ++version) {
        versions.push_back(version);
    }
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::vector<CertificateKeyFamily> ExpandFamilies() {
    std::vector<CertificateKeyFamily> families;
    for (const FamilyRow& row : kFamilies) {
        CertificateKeyFamily family;
        family.Name = row.Name;
        if (row.SameKeysAs.empty()) {
            for (std::string_view word : Words(row.Keys)) {
                AddKeys(word, family.Keys);
            }
        } else {
            // Assumes the source family is already in families, which holds only if it appears
            // earlier in kFamilies.
            const auto source = std::ranges::find(families, row.SameKeysAs, &CertificateKeyFamily::Name);
            for (const std::string& key : source->Keys) {
                // Renames the source family's name inside each key: "EditBox_HD384_P1" becomes
                // "EditBox_KEHE_P1" and "HD384_ShowIndex" becomes "KEHE_ShowIndex".
                family.Keys.push_back(ReplaceAll(key, row.SameKeysAs, row.Name));
            }
        }
        for (std::string_view word : Words(row.Versions)) {
            AddVersions(word, family.Versions);
        }
        families.push_back(std::move(family));
    }
    return families;
}

const std::vector<CertificateKeyFamily>& Families() {
    // A function-local static, built on the first call and shared by every later call.
    static const std::vector<CertificateKeyFamily> families = ExpandFamilies();
    return families;
}

bool ValidIn(const CertificateKeyFamily& family, int32_t version) {
    return std::ranges::find(family.Versions, version) != family.Versions.end();
}

}  // namespace

std::span<const CertificateKeyFamily> CertificateKeyFamilies() {
    return Families();
}

// Returns on the first key that prefixes the line, in any family whose versions include version.
// For version 12 only DE and SINA are tried, so "ShowIndex_SINA 2: x" matches through SINA's
// "ShowIndex_SINA" key, and DE's plain "ShowIndex" would match it too.
bool IsCertificateLine(std::string_view line, int32_t version) {
    for (const CertificateKeyFamily& family : Families()) {
        if (!ValidIn(family, version)) {
            continue;
        }
        for (const std::string& key : family.Keys) {
            if (line.starts_with(key)) {
                return true;
            }
        }
    }
    return false;
}

bool StartsPictureBlock(std::string_view line, int32_t version) {
    if (!line.starts_with(kPictureKey)) {
        return false;
    }
    // Version validity comes from the general family alone (3, 9, 30 and 32 to 36), not from the
    // whole table.
    const auto general = std::ranges::find(Families(), kGeneralFamily, &CertificateKeyFamily::Name);
    return ValidIn(*general, version);
}

}  // namespace veltro
