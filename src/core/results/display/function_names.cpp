#include "core/results/display/function_names.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include "core/base/language.h"
#include "core/results/display/display_writer.h"

namespace veltro {
namespace {

// A name text: a row of the numbered text table or a language key.
struct NameText {
    constexpr NameText() = default;
    constexpr explicit NameText(int textCode) : TextCode(textCode) {}
    constexpr NameText(LangKey key) : Key(key.Key) {}  // NOLINT(google-explicit-constructor): table rows

    int TextCode = -1;
    const char* Key = nullptr;

    bool IsSet() const { return TextCode >= 0 || Key != nullptr; }
    // The text in the active language.
    std::string Resolve() const {
        if (Key != nullptr)
            return LangText(std::string_view(Key));
        return TextCode >= 0 ? NumberedText(TextCode) : std::string();
    }
    // The text as a display line writes it: a text code stays "#K" and its three digits, so that the line
    // shows in whatever language is active when it is drawn; a language key is written as its text.
    std::string Markup() const {
        return Key != nullptr || TextCode < 0 ? Resolve() : TextCodeMarkup(TextCode);
    }
};

constexpr NameText Text(int textCode) {
    return NameText(textCode);
}

// The sub-function codes a row applies to; an empty list applies to every code.
struct SubFunctions {
    constexpr SubFunctions() = default;
    constexpr SubFunctions(std::initializer_list<int> codes) {
        for (const int code : codes)
            Codes[Count++] = code;
    }

    std::array<int, 8> Codes{};
    std::size_t Count = 0;

    constexpr bool Contains(int subFunction) const {
        if (Count == 0)
            return true;
        for (std::size_t i = 0; i < Count; ++i) {
            if (Codes[i] == subFunction)
                return true;
        }
        return false;
    }
};

constexpr SubFunctions kAny{};

// Which naming a row serves.
enum class Use { Both, Download, Heading };

// One row of the function-name table: the name, then a suffix text, then an
// optional further name text.
struct NameRow {
    int Code;
    SubFunctions Subs;
    Use For;
    NameText Name;
    const char* Suffix = "";
    NameText SuffixName = {};
};

constexpr Use Both = Use::Both;
constexpr Use Download = Use::Download;
constexpr Use Heading = Use::Heading;

// The first row that matches code, sub-function and naming gives the name, so
// the rows of particular sub-functions come before the row for any other.
//
// Choices where the records do not tell the variants apart:
// - 20: the variants 5 and 6 (resistances with their limits) are named by
//   text code 549, the others by 520.
// - 22 and 23 (the full and the domestic schedule of inspections) carry no
//   sub-function; the full schedule is named by text code 522 and the domestic
//   one by 523, as the headings of their inspection lines.
// - 101, 104 and 105: the binary records of the phase sequence, the line
//   resistance and the loop resistance share code and sub-function with the
//   voltage, line-impedance and loop-impedance records; the table names them
//   all by the impedance or voltage name (the download conversion names its
//   items by its own function-byte table).
// - 103: sub-function 1 is the low-ohm resistance, every other continuity.
// - 108: the second variant (sub-function 2) adds text code 342.
constexpr NameRow kNames[] = {
    // Installation testers, text records.
    {1, kAny, Both, Text(301)},
    {2, {0}, Heading, Text(320)},
    {2, {1}, Heading, Text(321)},
    {2, {2}, Heading, Text(322)},
    {2, {3}, Heading, Text(323)},
    {2, {4}, Heading, Text(343)},
    {2, {5}, Heading, Text(344)},
    {2, {6}, Heading, Text(589)},
    {2, {7}, Heading, Text(590)},
    {2, {8}, Heading, Text(591)},
    {2, {9}, Heading, Text(592)},
    {2, kAny, Both, Text(302)},
    {3, kAny, Both, Text(303)},
    {4, kAny, Both, Text(304)},
    {5, kAny, Both, Text(305)},
    {6, kAny, Both, Text(538)},
    {8, kAny, Both, Text(308)},
    {9, kAny, Both, Text(309)},
    {13, kAny, Both, Text(313)},
    {14, kAny, Both, Text(314)},
    {15, kAny, Both, Text(315)},
    {16, kAny, Both, Text(316)},
    {17, kAny, Both, Text(317)},
    {18, kAny, Both, Text(318)},
    {19, {0}, Heading, Text(565)},
    {19, {1}, Heading, Text(566)},
    {19, {2}, Heading, Text(567)},
    {19, {3}, Heading, Text(568)},
    {19, {4}, Heading, Text(569)},
    {19, {5}, Heading, Text(570)},
    {19, {6}, Heading, Text(571)},
    {19, kAny, Both, Text(319)},
    {20, {5, 6}, Both, Text(549)},
    {20, kAny, Both, Text(520)},
    {21, {0}, Heading, Text(580)},
    {21, {1}, Heading, Text(581)},
    {21, kAny, Both, Text(521)},
    {22, kAny, Both, Text(522)},
    {23, kAny, Both, Text(523)},
    {24, kAny, Both, Text(524)},
    {25, kAny, Both, Text(525)},
    {26, kAny, Both, Text(526)},
    {27, kAny, Both, Text(527)},
    {28, kAny, Both, Text(528)},
    {29, kAny, Both, Text(529)},
    {30, kAny, Both, Text(530)},
    {31, kAny, Both, Text(531)},
    {32, kAny, Both, Text(532)},
    {33, kAny, Both, Text(533)},
    {35, kAny, Both, Text(535)},
    {36, kAny, Both, LangKey("Funct_Visual_DCR")},
    {37, kAny, Both, LangKey("Funct_Visual_DPR")},
    {38, kAny, Both, LangKey("Funct_Visual_ICR")},
    {39, kAny, Both, LangKey("Funct_Visual_IPR")},
    {40, {1}, Both, LangKey("Rpe")},
    {40, {2}, Both, LangKey("Rpe (rcd)")},
    {41, kAny, Both, Text(528)},
    {42, kAny, Both, LangKey("Zs")},
    {43, kAny, Both, Text(316)},
    // Installation testers, newer text records.
    {51, kAny, Both, LangKey("Funct_VOLT")},
    {52, {0, 10, 11, 12, 13, 14, 15}, Both, Text(304)},
    {52, {1, 16, 17, 18, 19, 20, 21}, Both, Text(304), " dU"},
    {53, {1, 10, 11, 12}, Both, Text(305)},
    {53, {2, 13, 14, 15}, Both, LangKey("Funct_ZsRCD")},
    {54, {1, 13, 14, 15}, Both, LangKey("Funct_RCD-t")},
    {54, {2, 16, 17, 18}, Both, LangKey("Funct_RCD-I")},
    {54, {3, 19, 20, 21}, Both, LangKey("Funct_RCD-Auto")},
    {54, {4, 10, 11, 12}, Both, LangKey("Funct_RCD-Uc")},
    {55, {5}, Both, LangKey("Funct_ISO_PV")},
    {55, {6}, Both, LangKey("ROC+")},
    {55, {7}, Both, LangKey("ROC-")},
    {55, {18}, Both, LangKey("ROC")},
    {55, kAny, Both, LangKey("Funct_R-ISO")},
    {56, {0}, Both, LangKey("Funct_CONT")},
    {56, {1}, Both, LangKey("Funct_R-LowOhm")},
    {57, kAny, Both, Text(308)},
    {58, kAny, Both, Text(309)},
    {61, kAny, Both, LangKey("Funct_CONT")},
    {62, kAny, Both, LangKey("Funct_CONT")},
    {63, kAny, Both, Text(525)},
    {64, kAny, Both, LangKey("Funct_SOCKET")},
    {65, {1}, Both, LangKey("Funct_POWER")},
    {65, {2}, Both, LangKey("Funct_ENERGY")},
    {65, {3}, Both, LangKey("Funct_HARMONICS")},
    {65, {6}, Both, LangKey("Funct_SCOPE")},
    {66, {1}, Both, LangKey("Funct_PANEL")},
    {66, {2}, Both, LangKey("Funct_UoIsc")},
    {66, {3}, Both, LangKey("Funct_INVERT")},
    {66, {4}, Both, LangKey("Funct_ENV")},
    {66, {5}, Both, LangKey("Funct_UI")},
    {67, {1}, Both, LangKey("Funct_UIf"), "  2 ", LangKey("Phase_15")},
    {67, {2}, Both, LangKey("Funct_UIf"), "  3 ", LangKey("Phase_15")},
    {68, kAny, Download, LangKey("Funct_ISFL")},
    {68, kAny, Heading, Text(315)},
    {69, kAny, Download, LangKey("Funct_IMD-CHECK")},
    {69, kAny, Heading, Text(314)},
    // Earth and step-voltage testers.
    {71, kAny, Both, LangKey("Funct_CONTVOLT")},
    {72, kAny, Both, LangKey("Funct_STEPVOLT")},
    {73, {3, 4}, Both, LangKey("Funct_EARTH")},
    {73, kAny, Both, LangKey("Funct_EARTH_RE")},
    {80, kAny, Both, LangKey("Funct_RESIST")},
    {81, kAny, Both, LangKey("Funct_VOLT")},
    // Installation testers, binary records.
    {101, kAny, Both, LangKey("Funct_VOLT")},
    {102, kAny, Both, LangKey("Funct_R-ISO")},
    {103, {1}, Both, LangKey("Funct_R-LowOhm")},
    {103, kAny, Both, LangKey("Funct_CONT")},
    {104, kAny, Both, LangKey("Funct_Z-LINE")},
    {105, {3, 13, 14, 15}, Both, LangKey("Funct_ZsRCD")},
    {105, kAny, Both, LangKey("Funct_Z-LOOP")},
    {106, {0, 13, 14, 15}, Both, LangKey("Funct_RCD-t")},
    {106, {1, 16, 17, 18}, Both, LangKey("Funct_RCD-I")},
    {106, {2, 19, 20, 21}, Both, LangKey("Funct_RCD-Auto")},
    {106, {3, 10, 11, 12}, Both, LangKey("Funct_RCD-Uc")},
    {108, {2}, Both, LangKey("Funct_EARTH"), " ", Text(342)},
    {108, kAny, Both, LangKey("Funct_EARTH")},
    {109, kAny, Both, LangKey("Funct_CURRENT")},
    {113, kAny, Download, Text(313)},
    {113, kAny, Heading, LangKey("Funct_ILLUM")},
    {114, kAny, Both, LangKey("Funct_IMD-CHECK")},
    {115, kAny, Both, LangKey("Funct_ISFL")},
    {116, kAny, Download, LangKey("Funct_DIAGN-TEST")},
    {116, kAny, Heading, LangKey("Funct_R_DIAGN")},
    {125, kAny, Both, LangKey("Funct_CONT")},
    {127, kAny, Both, LangKey("Funct_CONT")},
    // High-voltage insulation testers.
    {201, kAny, Both, LangKey("Funct_VOLTAGE"), " TRMS"},
    {202, kAny, Both, LangKey("Funct_INSUL-RES")},
    {204, kAny, Both, LangKey("Funct_DIAGN-TEST")},
    {206, kAny, Both, LangKey("Funct_STEP-VOLT")},
    {207, kAny, Both, LangKey("Funct_WITH-VOLT")},
    // Machine tester.
    {301, kAny, Both, LangKey("HV_16")},
    {302, kAny, Both, LangKey("dU_16")},
    {303, kAny, Both, LangKey("R-10A_16")},
    {304, kAny, Both, LangKey("MOhm_16")},
    {305, kAny, Both, LangKey("dT_16")},
};

bool Serves(Use use, FunctionNaming naming) {
    switch (use) {
        case Use::Both:
            return true;
        case Use::Download:
            return naming == FunctionNaming::Download;
        case Use::Heading:
            return naming == FunctionNaming::Heading;
    }
    return false;
}

const NameRow* FindName(int code, int subFunction, FunctionNaming naming) {
    for (const NameRow& row : kNames) {
        if (row.Code == code && row.Subs.Contains(subFunction) && Serves(row.For, naming))
            return &row;
    }
    return nullptr;
}

// The name of a row, its name texts given by `text` (looked up, or in markup).
std::string Compose(const NameRow* row, std::string (NameText::*text)() const) {
    if (row == nullptr)
        return {};
    std::string name = (row->Name.*text)();
    name += row->Suffix;
    if (row->SuffixName.IsSet())
        name += (row->SuffixName.*text)();
    return name;
}

}  // namespace

std::string FunctionName(int code, int subFunction, FunctionNaming naming) {
    return Compose(FindName(code, subFunction, naming), &NameText::Resolve);
}

std::string FunctionHeadingMarkup(int code, int subFunction) {
    return Compose(FindName(code, subFunction, FunctionNaming::Heading), &NameText::Markup);
}

bool IsKnownFunctionName(int code) {
    for (const NameRow& row : kNames) {
        if (row.Code == code)
            return true;
    }
    return false;
}

}  // namespace veltro
