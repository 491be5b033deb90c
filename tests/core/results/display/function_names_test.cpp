// Function names by code and sub-function, the supply-system line and the RCD
// type names.
#include "core/results/display/function_names.h"

#include <gtest/gtest.h>

#include "support/latin1_code_page.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/base/language.h"
#include "core/results/display/rcd_types.h"
#include "core/results/display/supply_system.h"
#include "core/results/markup/markup.h"
#include "core/results/table/clipboard_text.h"

namespace veltro {
namespace {

// Every language key the names use; the test language gives each key the text
// "<key>" and every text code n the text "Tn", so a name shows which texts it
// was made of.
constexpr const char* kKeys[] = {
    "Funct_VOLT",
    "Funct_VOLTAGE",
    "Funct_R-ISO",
    "Funct_ISO_PV",
    "ROC+",
    "ROC-",
    "ROC",
    "Funct_R_DIAGN",
    "Funct_INSUL-RES",
    "Funct_DIAGN-TEST",
    "Funct_STEP-VOLT",
    "Funct_WITH-VOLT",
    "Funct_CONT",
    "Funct_R-LowOhm",
    "Funct_RESIST",
    "Funct_Z-LINE",
    "Funct_Z-LOOP",
    "Funct_ZsRCD",
    "Funct_RCD-t",
    "Funct_RCD-I",
    "Funct_RCD-Auto",
    "Funct_RCD-Uc",
    "Funct_EARTH",
    "Funct_EARTH_RE",
    "Funct_CONTVOLT",
    "Funct_STEPVOLT",
    "Funct_CURRENT",
    "Funct_ILLUM",
    "Funct_IMD-CHECK",
    "Funct_ISFL",
    "Funct_SOCKET",
    "Funct_POWER",
    "Funct_ENERGY",
    "Funct_HARMONICS",
    "Funct_SCOPE",
    "Funct_UIf",
    "Funct_PANEL",
    "Funct_UoIsc",
    "Funct_INVERT",
    "Funct_ENV",
    "Funct_UI",
    "Funct_Visual_DCR",
    "Funct_Visual_DPR",
    "Funct_Visual_ICR",
    "Funct_Visual_IPR",
    "Rpe",
    "Rpe (rcd)",
    "Zs",
    "Phase_15",
    "HV_16",
    "dU_16",
    "R-10A_16",
    "MOhm_16",
    "dT_16",
    "System_7",
    "Unit_SYS-TN/TT",
    "Unit_SYS-IT",
    "Unit_SYS-RV55",
    "Unit_SYS-RV63",
    "Unit_SYS-PP230",
};

// Writes an ini text in which each numbered text n below kNumberedTextCount reads "Tn" and each
// key of kKeys reads "<key>", for example text301=T301 and Funct_CONT=<Funct_CONT>. It then parses
// this into the language the name tests run with.
LanguageTexts MarkedLanguage() {
    std::string ini = "[Language]\n";
    for (int n = 0; n < LanguageTexts::kNumberedTextCount; ++n)
        ini += "text" + std::to_string(n) + "=T" + std::to_string(n) + "\n";
    for (const char* key : kKeys)
        ini += std::string(key) + "=<" + key + ">\n";
    return LanguageTexts(IniFile::Parse(ini), nullptr);
}

// Installs the marked language before each test and empty English texts after it. The
// function-name and supply-system tests share this fixture through the aliases below.
class MarkedLanguageTest : public ::testing::Test {
  protected:
    void SetUp() override { SetActiveLanguage(std::string(kEnglishSection), MarkedLanguage()); }
    void TearDown() override { SetActiveLanguage(std::string(kEnglishSection), LanguageTexts()); }
};

using FunctionNameTest = MarkedLanguageTest;

// Short alias the tables use for cases asked without a sub-function.
constexpr int kNone = kNoSubFunction;

// One code and sub-function pair, with the name expected in each naming; an empty string means the
// pair has no name.
struct NameCase {
    int Code;
    int SubFunction;
    const char* Download;
    const char* Heading;
};

// Read each expected name through the marked language: "T302" is numbered text 302, "<Funct_CONT>"
// is the key Funct_CONT, and words such as " dU", " TRMS" or "  2 <Phase_15>" are suffixes joined
// to the main text. Some sub-functions fall back to the download name, as code 2 with 11 or 25 and
// code 19 with 7 show. For codes such as 52, 54 or 65, an unlisted sub-function gives no name at
// all.
constexpr NameCase kNameCases[] = {
    {1, 0, "T301", "T301"},
    // Code 2: the heading names the variant of field 3 "0" to "9".
    {2, 0, "T302", "T320"},
    {2, 1, "T302", "T321"},
    {2, 2, "T302", "T322"},
    {2, 3, "T302", "T323"},
    {2, 4, "T302", "T343"},
    {2, 5, "T302", "T344"},
    {2, 6, "T302", "T589"},
    {2, 7, "T302", "T590"},
    {2, 8, "T302", "T591"},
    {2, 9, "T302", "T592"},
    {2, 11, "T302", "T302"},
    {2, 25, "T302", "T302"},
    {3, 1, "T303", "T303"},
    {4, 10, "T304", "T304"},
    {5, 13, "T305", "T305"},
    {6, 2, "T538", "T538"},
    {8, 3, "T308", "T308"},
    {9, 0, "T309", "T309"},
    {13, 0, "T313", "T313"},
    {14, 0, "T314", "T314"},
    {15, 0, "T315", "T315"},
    {16, 5, "T316", "T316"},
    {17, 3, "T317", "T317"},
    {18, 1, "T318", "T318"},
    // Code 19: the heading names the variants 0 to 6.
    {19, 0, "T319", "T565"},
    {19, 1, "T319", "T566"},
    {19, 2, "T319", "T567"},
    {19, 3, "T319", "T568"},
    {19, 4, "T319", "T569"},
    {19, 5, "T319", "T570"},
    {19, 6, "T319", "T571"},
    {19, 7, "T319", "T319"},
    // Code 20: the variants with limits.
    {20, 0, "T520", "T520"},
    {20, 4, "T520", "T520"},
    {20, 5, "T549", "T549"},
    {20, 6, "T549", "T549"},
    // Code 21: the heading names the resistance and the impedance form.
    {21, 0, "T521", "T580"},
    {21, 1, "T521", "T581"},
    {22, kNone, "T522", "T522"},
    {23, kNone, "T523", "T523"},
    {23, 0, "T523", "T523"},
    {24, 0, "T524", "T524"},
    {25, 2, "T525", "T525"},
    {26, 0, "T526", "T526"},
    {27, 1, "T527", "T527"},
    {28, 0, "T528", "T528"},
    {29, 0, "T529", "T529"},
    {30, 0, "T530", "T530"},
    {31, 0, "T531", "T531"},
    {32, 0, "T532", "T532"},
    {33, 0, "T533", "T533"},
    {35, 0, "T535", "T535"},
    {36, 0, "<Funct_Visual_DCR>", "<Funct_Visual_DCR>"},
    {37, 0, "<Funct_Visual_DPR>", "<Funct_Visual_DPR>"},
    {38, 0, "<Funct_Visual_ICR>", "<Funct_Visual_ICR>"},
    {39, 0, "<Funct_Visual_IPR>", "<Funct_Visual_IPR>"},
    {40, 1, "<Rpe>", "<Rpe>"},
    {40, 2, "<Rpe (rcd)>", "<Rpe (rcd)>"},
    {40, 0, "", ""},
    {41, 0, "T528", "T528"},
    {42, 0, "<Zs>", "<Zs>"},
    {43, 0, "T316", "T316"},
    {51, 0, "<Funct_VOLT>", "<Funct_VOLT>"},
    {52, 0, "T304", "T304"},
    {52, 10, "T304", "T304"},
    {52, 15, "T304", "T304"},
    {52, 1, "T304 dU", "T304 dU"},
    {52, 16, "T304 dU", "T304 dU"},
    {52, 21, "T304 dU", "T304 dU"},
    {52, 2, "", ""},
    {52, 22, "", ""},
    {53, 1, "T305", "T305"},
    {53, 12, "T305", "T305"},
    {53, 2, "<Funct_ZsRCD>", "<Funct_ZsRCD>"},
    {53, 13, "<Funct_ZsRCD>", "<Funct_ZsRCD>"},
    {53, 15, "<Funct_ZsRCD>", "<Funct_ZsRCD>"},
    {53, 0, "", ""},
    {54, 1, "<Funct_RCD-t>", "<Funct_RCD-t>"},
    {54, 15, "<Funct_RCD-t>", "<Funct_RCD-t>"},
    {54, 2, "<Funct_RCD-I>", "<Funct_RCD-I>"},
    {54, 16, "<Funct_RCD-I>", "<Funct_RCD-I>"},
    {54, 3, "<Funct_RCD-Auto>", "<Funct_RCD-Auto>"},
    {54, 21, "<Funct_RCD-Auto>", "<Funct_RCD-Auto>"},
    {54, 4, "<Funct_RCD-Uc>", "<Funct_RCD-Uc>"},
    {54, 10, "<Funct_RCD-Uc>", "<Funct_RCD-Uc>"},
    {54, 0, "", ""},
    {55, 0, "<Funct_R-ISO>", "<Funct_R-ISO>"},
    {55, 17, "<Funct_R-ISO>", "<Funct_R-ISO>"},
    {55, 5, "<Funct_ISO_PV>", "<Funct_ISO_PV>"},
    {55, 6, "<ROC+>", "<ROC+>"},
    {55, 7, "<ROC->", "<ROC->"},
    {55, 18, "<ROC>", "<ROC>"},
    {56, 0, "<Funct_CONT>", "<Funct_CONT>"},
    {56, 1, "<Funct_R-LowOhm>", "<Funct_R-LowOhm>"},
    {56, 2, "", ""},
    {57, 3, "T308", "T308"},
    {58, 4, "T309", "T309"},
    {61, 7, "<Funct_CONT>", "<Funct_CONT>"},
    {62, 5, "<Funct_CONT>", "<Funct_CONT>"},
    {63, 0, "T525", "T525"},
    {64, 1, "<Funct_SOCKET>", "<Funct_SOCKET>"},
    {65, 1, "<Funct_POWER>", "<Funct_POWER>"},
    {65, 2, "<Funct_ENERGY>", "<Funct_ENERGY>"},
    {65, 3, "<Funct_HARMONICS>", "<Funct_HARMONICS>"},
    {65, 6, "<Funct_SCOPE>", "<Funct_SCOPE>"},
    {65, 4, "", ""},
    {66, 1, "<Funct_PANEL>", "<Funct_PANEL>"},
    {66, 2, "<Funct_UoIsc>", "<Funct_UoIsc>"},
    {66, 3, "<Funct_INVERT>", "<Funct_INVERT>"},
    {66, 4, "<Funct_ENV>", "<Funct_ENV>"},
    {66, 5, "<Funct_UI>", "<Funct_UI>"},
    {66, 0, "", ""},
    {67, 1, "<Funct_UIf>  2 <Phase_15>", "<Funct_UIf>  2 <Phase_15>"},
    {67, 2, "<Funct_UIf>  3 <Phase_15>", "<Funct_UIf>  3 <Phase_15>"},
    {67, 0, "", ""},
    // The heading names of 68 and 69 differ from the download's.
    {68, 0, "<Funct_ISFL>", "T315"},
    {69, 0, "<Funct_IMD-CHECK>", "T314"},
    {71, 0, "<Funct_CONTVOLT>", "<Funct_CONTVOLT>"},
    {72, 0, "<Funct_STEPVOLT>", "<Funct_STEPVOLT>"},
    {73, 3, "<Funct_EARTH>", "<Funct_EARTH>"},
    {73, 4, "<Funct_EARTH>", "<Funct_EARTH>"},
    {73, 0, "<Funct_EARTH_RE>", "<Funct_EARTH_RE>"},
    {73, 2, "<Funct_EARTH_RE>", "<Funct_EARTH_RE>"},
    {80, 1, "<Funct_RESIST>", "<Funct_RESIST>"},
    {81, 0, "<Funct_VOLT>", "<Funct_VOLT>"},
    {101, kNone, "<Funct_VOLT>", "<Funct_VOLT>"},
    {102, 12, "<Funct_R-ISO>", "<Funct_R-ISO>"},
    {103, 1, "<Funct_R-LowOhm>", "<Funct_R-LowOhm>"},
    {103, 0, "<Funct_CONT>", "<Funct_CONT>"},
    {104, 0, "<Funct_Z-LINE>", "<Funct_Z-LINE>"},
    {104, 12, "<Funct_Z-LINE>", "<Funct_Z-LINE>"},
    {105, 0, "<Funct_Z-LOOP>", "<Funct_Z-LOOP>"},
    {105, 11, "<Funct_Z-LOOP>", "<Funct_Z-LOOP>"},
    {105, 3, "<Funct_ZsRCD>", "<Funct_ZsRCD>"},
    {105, 14, "<Funct_ZsRCD>", "<Funct_ZsRCD>"},
    // Code 106 numbers the four RCD tests from 0.
    {106, 0, "<Funct_RCD-t>", "<Funct_RCD-t>"},
    {106, 13, "<Funct_RCD-t>", "<Funct_RCD-t>"},
    {106, 1, "<Funct_RCD-I>", "<Funct_RCD-I>"},
    {106, 18, "<Funct_RCD-I>", "<Funct_RCD-I>"},
    {106, 2, "<Funct_RCD-Auto>", "<Funct_RCD-Auto>"},
    {106, 20, "<Funct_RCD-Auto>", "<Funct_RCD-Auto>"},
    {106, 3, "<Funct_RCD-Uc>", "<Funct_RCD-Uc>"},
    {106, 11, "<Funct_RCD-Uc>", "<Funct_RCD-Uc>"},
    {106, 4, "", ""},
    {108, 0, "<Funct_EARTH>", "<Funct_EARTH>"},
    {108, 2, "<Funct_EARTH> T342", "<Funct_EARTH> T342"},
    {109, 0, "<Funct_CURRENT>", "<Funct_CURRENT>"},
    {113, kNone, "T313", "<Funct_ILLUM>"},
    {114, kNone, "<Funct_IMD-CHECK>", "<Funct_IMD-CHECK>"},
    {115, kNone, "<Funct_ISFL>", "<Funct_ISFL>"},
    {116, kNone, "<Funct_DIAGN-TEST>", "<Funct_R_DIAGN>"},
    {125, 4, "<Funct_CONT>", "<Funct_CONT>"},
    {127, 5, "<Funct_CONT>", "<Funct_CONT>"},
    {201, 0, "<Funct_VOLTAGE> TRMS", "<Funct_VOLTAGE> TRMS"},
    {202, 1, "<Funct_INSUL-RES>", "<Funct_INSUL-RES>"},
    {204, 0, "<Funct_DIAGN-TEST>", "<Funct_DIAGN-TEST>"},
    {206, 0, "<Funct_STEP-VOLT>", "<Funct_STEP-VOLT>"},
    {207, 0, "<Funct_WITH-VOLT>", "<Funct_WITH-VOLT>"},
    {301, kNone, "<HV_16>", "<HV_16>"},
    {302, kNone, "<dU_16>", "<dU_16>"},
    {303, kNone, "<R-10A_16>", "<R-10A_16>"},
    {304, kNone, "<MOhm_16>", "<MOhm_16>"},
    {305, kNone, "<dT_16>", "<dT_16>"},
    // Codes that no instrument stores.
    {0, 0, "", ""},
    {7, 0, "", ""},
    {34, 0, "", ""},
    {70, 0, "", ""},
    {107, 0, "", ""},
    {203, 0, "", ""},
    {306, 0, "", ""},
    {-1, 0, "", ""},
};

// Both namings are checked for every case, and the streamed code/sub pair identifies a failing
// row.
TEST_F(FunctionNameTest, ByCodeSubFunctionAndNaming) {
    for (const NameCase& c : kNameCases) {
        EXPECT_EQ(FunctionName(c.Code, c.SubFunction, FunctionNaming::Download), c.Download)
            << c.Code << "/" << c.SubFunction;
        EXPECT_EQ(FunctionName(c.Code, c.SubFunction, FunctionNaming::Heading), c.Heading)
            << c.Code << "/" << c.SubFunction;
    }
}

// The codes of the function-name table; every other code has no name.
const std::set<int> kNamedCodes = {
    1,   2,   3,   4,   5,   6,   8,   9,   13,  14,  15,  16,  17,  18,  19,  20,  21,  22,  23,  24,  25,
    26,  27,  28,  29,  30,  31,  32,  33,  35,  36,  37,  38,  39,  40,  41,  42,  43,  51,  52,  53,  54,
    55,  56,  57,  58,  61,  62,  63,  64,  65,  66,  67,  68,  69,  71,  72,  73,  80,  81,  101, 102, 103,
    104, 105, 106, 108, 109, 113, 114, 115, 116, 125, 127, 201, 202, 204, 206, 207, 301, 302, 303, 304, 305,
};

// A heading name made of text codes writes each as "#K" and three digits, of language keys as their texts.
TEST_F(FunctionNameTest, HeadingMarkupKeepsTextCodes) {
    // Expected heading markup: a numbered text is written as "#K" with its three digits, so 301
    // becomes "#K301". Keys are already resolved to their marked texts, and a suffix such as " dU"
    // follows the code unchanged; pairs without a name give an empty string.
    const struct {
        int Code;
        int SubFunction;
        const char* Markup;
    } cases[] = {
        {1, 0, "#K301"},
        {2, 4, "#K343"},
        {19, 6, "#K571"},
        {22, kNone, "#K522"},
        {52, 16, "#K304 dU"},
        {68, 0, "#K315"},
        {69, 0, "#K314"},
        {108, 2, "<Funct_EARTH> #K342"},
        {113, kNone, "<Funct_ILLUM>"},
        {67, 1, "<Funct_UIf>  2 <Phase_15>"},
        {201, 0, "<Funct_VOLTAGE> TRMS"},
        {52, 2, ""},
        {7, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FunctionHeadingMarkup(c.Code, c.SubFunction), c.Markup) << c.Code << "/" << c.SubFunction;
}

// Sweeps codes -2 to 400, so codes below the table, the gaps inside it and codes past 305 must all
// agree with kNamedCodes.
TEST_F(FunctionNameTest, KnownCodesAreExactlyTheNamedOnes) {
    for (int code = -2; code <= 400; ++code) {
        const bool named = kNamedCodes.count(code) == 1;
        EXPECT_EQ(IsKnownFunctionName(code), named) << code;
        // A known code has a name for at least one sub-function; an unknown
        // one has none at all.
        bool anyName = false;
        // A code counts as named when any sub-function from kNoSubFunction to 30 gives a download
        // name, and the loop stops at the first one found. Sweeping the sub-functions matters:
        // code 40, for example, has no name with sub-function 0 but has one with 1 and 2.
        for (int sub = kNoSubFunction; sub <= 30 && !anyName; ++sub)
            anyName = !FunctionName(code, sub, FunctionNaming::Download).empty();
        EXPECT_EQ(anyName, named) << code;
    }
}

// Reads the whole file in binary mode, so the parser gets the bytes without newline translation; a
// file that cannot be opened yields an empty string.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Loads a language file from the data folder under VELTRO_SOURCE_DIR and decodes its text bytes
// through the test support's Latin-1 code page.
LanguageTexts RealLanguage(const char* file) {
    const std::string bytes = ReadBytes(std::filesystem::path(VELTRO_SOURCE_DIR) / "data" / file);
    return LanguageTexts(IniFile::Parse(bytes), std::make_shared<testing::Latin1CodePage>());
}

// Each test installs a real language file itself, and TearDown puts empty English texts back so
// the loaded texts do not reach other tests.
class FunctionNameLanguageFilesTest : public ::testing::Test {
  protected:
    void TearDown() override { SetActiveLanguage(std::string(kEnglishSection), LanguageTexts()); }
};

// Every name the table can give is in both language files: a missing key or
// text code would show as "**" or as an empty text.
TEST_F(FunctionNameLanguageFilesTest, EveryNameIsInBothLanguageFiles) {
    // In each file, every named code is tried with every sub-function from kNoSubFunction to 30
    // and with both namings. Pairs without a name give an empty string, which passes both checks.
    for (const char* file : {"English.ini", "Deutsch.ini"}) {
        SetActiveLanguage(std::string(kEnglishSection), RealLanguage(file));
        for (const int code : kNamedCodes) {
            for (int sub = kNoSubFunction; sub <= 30; ++sub) {
                for (const FunctionNaming naming : {FunctionNaming::Download, FunctionNaming::Heading}) {
                    const std::string name = FunctionName(code, sub, naming);
                    EXPECT_EQ(name.find("**"), std::string::npos) << file << " " << code << "/" << sub;
                    // A name made only of its suffix lacks its main text.
                    EXPECT_FALSE(name.starts_with(" ")) << file << " " << code << "/" << sub;
                }
            }
        }
        // The supply-system lines for codes 1 to 5 draw on the same files and must not show "**"
        // either.
        for (int system : {1, 2, 3, 4, 5})
            EXPECT_EQ(SupplySystemLine(system).find("**"), std::string::npos) << file << " " << system;
    }
}

// The text a heading line shows on the screen (its segments' texts) and on the clipboard.
std::string ShownText(const std::string& line) {
    // Joins the segment texts of the line as parsed for drawing, so only the visible texts are
    // compared, not the markup that places them.
    std::string shown;
    for (const TResultText& segment : ParseDisplayLine(line, MarkupTarget::Write).Segments)
        shown += segment.Text;
    return shown;
}

// The same line as it would be put on the clipboard, parsed for the clipboard target.
std::string CopiedText(const std::string& line) {
    return ClipboardLineText(ParseDisplayLine(line, MarkupTarget::ClipBrd));
}

// The heading line writes text codes as "#K" markup; drawn or copied in either language, it shows what the
// looked-up heading name shows.
TEST_F(FunctionNameLanguageFilesTest, HeadingMarkupShowsTheHeadingName) {
    for (const char* file : {"English.ini", "Deutsch.ini"}) {
        SetActiveLanguage(std::string(kEnglishSection), RealLanguage(file));
        for (const int code : kNamedCodes) {
            for (int sub = kNoSubFunction; sub <= 30; ++sub) {
                // Both forms get the "X#PR#L1" prefix that heading lines carry, so they are parsed
                // alike. The "#K" markup must then resolve to the text the looked-up heading name
                // already holds.
                const std::string markup = "X#PR#L1" + FunctionHeadingMarkup(code, sub);
                const std::string text = "X#PR#L1" + FunctionName(code, sub, FunctionNaming::Heading);
                EXPECT_EQ(ShownText(markup), ShownText(text)) << file << " " << code << "/" << sub;
                EXPECT_EQ(CopiedText(markup), CopiedText(text)) << file << " " << code << "/" << sub;
            }
        }
    }
}

// Checks with the real English file that suffixes join as the marked tests show. Code 67 puts two
// spaces before the phase count, code 108 one space before numbered text 342, and code 201 adds "
// TRMS" after the voltage text.
TEST_F(FunctionNameLanguageFilesTest, EnglishNamesWithSuffixes) {
    SetActiveLanguage(std::string(kEnglishSection), RealLanguage("English.ini"));
    const std::string analysis = LangText("Funct_UIf");
    const std::string phase = LangText("Phase_15");
    EXPECT_EQ(FunctionName(67, 2, FunctionNaming::Download), analysis + "  3 " + phase);
    EXPECT_EQ(FunctionName(108, 2, FunctionNaming::Download),
              LangText("Funct_EARTH") + " " + NumberedText(342));
    EXPECT_EQ(FunctionName(201, 0, FunctionNaming::Heading), LangText("Funct_VOLTAGE") + " TRMS");
    EXPECT_EQ(FunctionName(68, 0, FunctionNaming::Heading), NumberedText(315));
    // Without this check, the line above would also pass if both sides were empty.
    EXPECT_FALSE(NumberedText(315).empty());
}

using SupplySystemLineTest = MarkedLanguageTest;

// System codes 1 to 5 give the System_7 label, a colon, a space and that system's name. Code 255
// keeps the label with an empty name, and 0, 6, 254, 256 and -1 give no line.
TEST_F(SupplySystemLineTest, LineBySystemCode) {
    const struct {
        int System;
        const char* Line;
    } cases[] = {
        {0, ""},
        {1, "<System_7>: <Unit_SYS-TN/TT>"},
        {2, "<System_7>: <Unit_SYS-IT>"},
        {3, "<System_7>: <Unit_SYS-RV55>"},
        {4, "<System_7>: <Unit_SYS-RV63>"},
        {5, "<System_7>: <Unit_SYS-PP230>"},
        {255, "<System_7>: "},
        {6, ""},
        {254, ""},
        {256, ""},
        {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SupplySystemLine(c.System), c.Line) << c.System;
}

// The name alone is empty for 255 as well as for 0, although SupplySystemLine still writes the
// label for 255.
TEST_F(SupplySystemLineTest, NameAlone) {
    EXPECT_EQ(SupplySystemName(2), "<Unit_SYS-IT>");
    EXPECT_EQ(SupplySystemName(255), "");
    EXPECT_EQ(SupplySystemName(0), "");
}

// Needs no language. The cases list the names in the order of kRcdTypeNames, and the ASSERT on the
// count stops the test before cases[i] could be read past its end.
TEST(RcdTypes, GeneralSelectiveAndWaveformOfEachName) {
    using enum RcdWaveform;
    // A name ending in Pulse gives waveform A, or F with the F_ prefix, and the B+_ prefix gives
    // BPlus. General and Selective alone leave the waveform Unknown.
    const struct {
        std::string_view Name;
        bool General;
        bool Selective;
        RcdWaveform Waveform;
    } cases[] = {
        {"General", true, false, Unknown},
        {"Selective", false, true, Unknown},
        {"AC_General", true, false, AC},
        {"AC_Selective", false, true, AC},
        {"AC", false, false, AC},
        {"General_Pulse", true, false, A},
        {"Selective_Pulse", false, true, A},
        {"Pulse", false, false, A},
        {"F_Pulse", false, false, F},
        {"F_Selective_Pulse", false, true, F},
        {"General_B", true, false, B},
        {"Selective_B", false, true, B},
        {"B", false, false, B},
        {"B+_B", false, false, BPlus},
        {"B+_Selective_B", false, true, BPlus},
    };
    ASSERT_EQ(std::size(cases), kRcdTypeNames.size());
    for (std::size_t i = 0; i < kRcdTypeNames.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(kRcdTypeNames[i], c.Name);
        EXPECT_TRUE(IsRcdTypeName(c.Name)) << c.Name;
        EXPECT_EQ(IsGeneralRcd(c.Name), c.General) << c.Name;
        EXPECT_EQ(IsSelectiveRcd(c.Name), c.Selective) << c.Name;
        EXPECT_EQ(RcdWaveformOf(c.Name), c.Waveform) << c.Name;
    }
}

// Matching is exact: lower-case "general", the bare prefixes "AC_" and "B+" and the text "Type B"
// are not type names. The empty text and "general" get waveform Unknown, "" is not general, and
// "selective" is not selective.
TEST(RcdTypes, OtherTexts) {
    for (const std::string_view text : {"", "general", "AC_", "B+", "Type B"})
        EXPECT_FALSE(IsRcdTypeName(text));
    EXPECT_EQ(RcdWaveformOf(""), RcdWaveform::Unknown);
    EXPECT_EQ(RcdWaveformOf("general"), RcdWaveform::Unknown);
    EXPECT_FALSE(IsGeneralRcd(""));
    EXPECT_FALSE(IsSelectiveRcd("selective"));
}

}  // namespace
}  // namespace veltro
