/*
 * Keeps the symbols of "#S" markup in one compile-time table ordered by code and answers three
 * questions about it. FindSymbol looks a code up by binary search, which is why a static_assert
 * checks the order. ClipboardText gives the text a symbol copies as. SymbolPictureNames lists
 * every picture the table refers to. Repeated codes share picture names, so the list can be
 * shorter than the number of picture entries.
 */
#include "core/results/markup/symbol_table.h"

#include <algorithm>
#include <array>

namespace veltro {
namespace {

using enum SymbolDrawing;

constexpr SymbolClipboardText kNoText{};
// Check boxes, verdict marks and similar pictures are copied as two blanks.
constexpr const char* kTwoBlanks = "  ";

// The symbols of "#S" markup: code, drawing, written text or picture name,
// font, clipboard text. Codes ascend. 330 to 333 repeat 300 to 303.
constexpr std::array kSymbols = {
    SymbolInfo{257, Picture, "imSmer", nullptr, LangKey("imSmer")},  // phase sequence
    SymbolInfo{258, GreekCharacter, "Ω", kGreekSymbolFont, LangKey("imOhm")},
    SymbolInfo{270, Text, "≥", nullptr, ">="},
    SymbolInfo{272, Text, "_", "Courier New", "_"},                   // fixed-width blank
    SymbolInfo{274, GreekCharacter, "ρ", kGreekSymbolFont, kNoText},  // specific resistance
    SymbolInfo{275, GreekCharacter, "φ", kGreekSymbolFont, kNoText},  // phase angle
    SymbolInfo{276, GreekCharacter, "η", kGreekSymbolFont, kNoText},  // efficiency
    SymbolInfo{277, Picture, "imX12", nullptr, "x 1/2"},              // test current multiples
    SymbolInfo{278, Picture, "imX1", nullptr, "x 1"},
    SymbolInfo{279, Picture, "imX5", nullptr, "x 5"},
    SymbolInfo{300, Picture, "imAC0", nullptr, "AC 0°"},  // RCD types and starting phase
    SymbolInfo{301, Picture, "imAC180", nullptr, "AC 180°"},
    SymbolInfo{302, Picture, "imA0", nullptr, "A 0°"},
    SymbolInfo{303, Picture, "imA180", nullptr, "A 180°"},
    SymbolInfo{304, Picture, "imAc120", nullptr, "AC x 1/2 0°"},
    SymbolInfo{305, Picture, "imAc12180", nullptr, "AC x 1/2 180"},  // copied without the degree sign
    SymbolInfo{306, Picture, "imA120", nullptr, "A x 1/2 0°"},
    SymbolInfo{307, Picture, "imA12180", nullptr, "A x 1/2 180°"},
    SymbolInfo{308, Picture, "imAC10", nullptr, "AC x 1 0°"},
    SymbolInfo{309, Picture, "imAC1180", nullptr, "AC x 1 180°"},
    SymbolInfo{310, Picture, "imA10", nullptr, "A x 1 0°"},
    SymbolInfo{311, Picture, "imA1180", nullptr, "A x 1 180°"},
    SymbolInfo{312, Picture, "imAC50", nullptr, "AC x 5 0°"},
    SymbolInfo{313, Picture, "imAC5180", nullptr, "AC x 5 180°"},
    SymbolInfo{314, Picture, "imA50", nullptr, "A x 5 0°"},
    SymbolInfo{315, Picture, "imA5180", nullptr, "A x 5 180°"},
    SymbolInfo{316, Picture, "imGen", nullptr, "G"},  // general (undelayed) RCD
    SymbolInfo{317, Picture, "imSel", nullptr, "S"},  // selective RCD
    SymbolInfo{318, Picture, "imAC0_v", nullptr, "AC"},
    SymbolInfo{319, Picture, "imA0_v", nullptr, "A"},
    SymbolInfo{320, Picture, "imStep", nullptr, LangKey("imStep")},  // ramp test
    SymbolInfo{321, Picture, "imBm", nullptr, "B neg"},
    SymbolInfo{322, Picture, "imBp", nullptr, "B pos"},
    SymbolInfo{323, Picture, "imB", nullptr, "B"},
    SymbolInfo{324, Picture, "imB12p", nullptr, "B x 1/2 pos"},
    SymbolInfo{325, Picture, "imB12m", nullptr, "B x 1/2 neg"},
    SymbolInfo{326, Picture, "imB1p", nullptr, "B x 1 pos"},
    SymbolInfo{327, Picture, "imB1m", nullptr, "B x 1 neg"},
    SymbolInfo{328, Picture, "imB5p", nullptr, "B x 5 pos"},
    SymbolInfo{329, Picture, "imB5m", nullptr, "B x 5 neg"},
    SymbolInfo{330, Picture, "imAC0", nullptr, "AC 0°"},
    SymbolInfo{331, Picture, "imAC180", nullptr, "AC 180°"},
    SymbolInfo{332, Picture, "imA0", nullptr, "A 0°"},
    SymbolInfo{333, Picture, "imA180", nullptr, "A 180°"},
    SymbolInfo{341, Picture, "imClamp", nullptr, " "},             // current clamp
    SymbolInfo{342, Picture, "imUnChecked", nullptr, kTwoBlanks},  // check boxes
    SymbolInfo{343, Picture, "imNonSelected", nullptr, kTwoBlanks},
    SymbolInfo{344, Picture, "imChecked", nullptr, kTwoBlanks},
    SymbolInfo{346, Picture, "imEmpty", nullptr, kNoText},
    SymbolInfo{348, Picture, "imPass", nullptr, kTwoBlanks},  // verdict marks
    SymbolInfo{349, Picture, "imFail", nullptr, kTwoBlanks},
    SymbolInfo{350, Picture, "imBlanc", nullptr, kTwoBlanks},
    SymbolInfo{351, Picture, "imL", nullptr, kTwoBlanks},
    SymbolInfo{352, Picture, "imMinus", nullptr, kTwoBlanks},
    SymbolInfo{356, Picture, "imAC20", nullptr, "AC x 2 0°"},
    SymbolInfo{357, Picture, "imAC2180", nullptr, "AC x 2 180°"},
    SymbolInfo{358, Picture, "imA20", nullptr, "A x 2 0°"},
    SymbolInfo{359, Picture, "imA2180", nullptr, "A x 2 180°"},
    SymbolInfo{360, Picture, "imB2p", nullptr, "B x 2 pos"},
    SymbolInfo{361, Picture, "imB2m", nullptr, "B x 2 neg"},
    SymbolInfo{363, Picture, "imNA", nullptr, kTwoBlanks},  // not applicable, FI, C1 to C3
    SymbolInfo{364, Picture, "imFI", nullptr, kTwoBlanks},
    SymbolInfo{365, Picture, "imC1", nullptr, kTwoBlanks},
    SymbolInfo{366, Picture, "imC2", nullptr, kTwoBlanks},
    SymbolInfo{367, Picture, "imC3", nullptr, kTwoBlanks},
    SymbolInfo{370, Picture, "imC_charact", nullptr, kNoText},  // capacitive load
    SymbolInfo{371, Picture, "imL_charact", nullptr, kNoText},  // inductive load
    SymbolInfo{375, Picture, "imAC0_s", nullptr, "AC 0°"},      // small RCD type marks
    SymbolInfo{376, Picture, "imAC180_s", nullptr, "AC 180°"},
    SymbolInfo{377, Picture, "imA0_s", nullptr, "A 0°"},
    SymbolInfo{378, Picture, "imA180_s", nullptr, "A 180°"},
    SymbolInfo{379, Picture, "imBm_s", nullptr, "B neg"},
    SymbolInfo{380, Picture, "imBp_s", nullptr, "B pos"},
};

// FindSymbol's lower_bound only finds codes in an ascending table. An entry out of order stops
// compilation instead of making lookups miss silently. Equal codes would pass this check, and
// lookup would then return the first of them.
static_assert(std::ranges::is_sorted(kSymbols, {}, &SymbolInfo::Code), "the lookup needs ascending codes");

}  // namespace

std::string SymbolInfo::ClipboardText() const {
    // A literal text is returned as stored. A language text is looked up through LangText with the
    // stored key, so 258 copies the current language's text for "imOhm". No text, or any value
    // outside the switch, gives an empty string.
    switch (Clipboard.From) {
        case SymbolClipboardText::Source::Literal:
            return Clipboard.Text;
        case SymbolClipboardText::Source::Language:
            return LangText(std::string_view(Clipboard.Text));
        case SymbolClipboardText::Source::None:
            break;
    }
    return {};
}

const SymbolInfo* FindSymbol(int code) {
    // FindSymbol(258) finds the Ω entry. FindSymbol(259) lands on 270, whose code differs, and
    // gives nullptr. FindSymbol(400) runs past the end and gives nullptr too.
    const auto* it = std::ranges::lower_bound(kSymbols, code, {}, &SymbolInfo::Code);
    return (it != kSymbols.end() && it->Code == code) ? &*it : nullptr;
}

std::vector<std::string> SymbolPictureNames() {
    std::vector<std::string> names;
    for (const SymbolInfo& symbol : kSymbols) {
        // Text and Greek-character symbols are written in a font and have no picture.
        if (symbol.Drawing != Picture)
            continue;
        // Each name appears once, in the order it first occurs in the table. So 330 to 333 add
        // nothing after 300 to 303.
        if (std::ranges::find(names, symbol.Write) == names.end())
            names.emplace_back(symbol.Write);
    }
    return names;
}

}  // namespace veltro
