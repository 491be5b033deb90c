/*
 * Turns text fields of the installation testers' binary records into the numbers and symbol texts
 * that the result record stores. Verdict words and phase sequences are matched as whole strings,
 * byte for byte, with no trimming or case folding. The RCD type text takes a phase symbol from the
 * table whose type list holds the RCD type. It then appends a selective mark and the waveform
 * mark.
 */
#include "core/results/binary/binary_installation_texts.h"

#include <algorithm>
#include <iterator>

#include "core/results/display/rcd_types.h"

namespace veltro {
namespace {

// Views the bytes as characters without copying or converting code pages. This keeps every
// comparison below byte for byte, and the view lasts only as long as the record's bytes.
std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// "Не соотв.!" and "Соотв." in Windows-1251, as the instruments send them.
constexpr char kRussianFail[] = {'\xCD', '\xE5', ' ', '\xF1', '\xEE', '\xEE', '\xF2', '\xE2', '.', '!'};
constexpr char kRussianPass[] = {'\xD1', '\xEE', '\xEE', '\xF2', '\xE2', '.'};

// Searched before the pass words, and only whole words match. A padded word such as "Pass " or a
// lower-case one matches neither list and gives -1.
constexpr std::string_view kFailWords[] = {
    "Fail!",
    "NEIN!",
    "NO PASA",
    "Nevyhovuje",
    "Fejl",
    "Nem jo",
    "ZLY!",
    "MAUVAIS",
    "Fout",
    "Fallito",
    "Fel",
    "Nao Passo",
    std::string_view(kRussianFail, sizeof kRussianFail),
    "Virhe!",
    "Nevyhovuje!",
};
constexpr std::string_view kPassWords[] = {
    "Pass",   "JA",   "PASA",  "Vyhovuje", "Rendben", "BON",
    "DOBRY",  "Goed", "Buono", "OK",       "Passa",   std::string_view(kRussianPass, sizeof kRussianPass),
    "Ohitus",
};

// The symbols of the test-current phase by the RCD types they are drawn for.
struct PhaseSymbols {
    std::span<const std::string_view> Types;
    const char* Zero;
    const char* HalfTurn;
};

// The empty type belongs to the AC list, so a record that names no RCD type still gets the AC
// phase symbols.
constexpr std::string_view kAcTypes[] = {"General", "Selective", "AC_General", "AC_Selective", "AC", ""};
constexpr std::string_view kPulseTypes[] = {"General_Pulse", "Pulse", "Selective_Pulse", "F_Pulse",
                                            "F_Selective_Pulse"};
constexpr std::string_view kTypeBTypes[] = {"General_B", "B", "Selective_B", "B+_B", "B+_Selective_B"};
constexpr PhaseSymbols kAcPhases = {kAcTypes, "#S330", "#S331"};
constexpr PhaseSymbols kPulsePhases = {kPulseTypes, "#S332", "#S333"};
constexpr PhaseSymbols kTypeBPhases = {kTypeBTypes, "#S322", "#S321"};
// The automatic sequence (2) and the contact-voltage test (3) of a type B RCD show the B symbol alone.
constexpr const char* kTypeBSymbol = "#S323";

constexpr std::string_view kZeroPhase = "0\u00B0";
constexpr std::string_view kHalfTurnPhase = "180\u00B0";

// Returns the first table whose type list holds `type`. nullptr makes RcdTypeText keep the phase
// as plain text.
const PhaseSymbols* PhaseSymbolsOf(std::string_view type) {
    for (const PhaseSymbols* symbols : {&kAcPhases, &kPulsePhases, &kTypeBPhases}) {
        if (std::ranges::find(symbols->Types, type) != symbols->Types.end())
            return symbols;
    }
    return nullptr;
}

// Every mark is two characters wide ("F ", "A " and "B " carry a trailing blank), so the type
// texts keep one width. An unknown waveform adds nothing.
std::string_view WaveformMark(RcdWaveform waveform) {
    switch (waveform) {
        case RcdWaveform::BPlus:
            return "B+";
        case RcdWaveform::F:
            return "F ";
        case RcdWaveform::AC:
            return "AC";
        case RcdWaveform::A:
            return "A ";
        case RcdWaveform::B:
            return "B ";
        case RcdWaveform::Unknown:
            break;
    }
    return "";
}

}  // namespace

int PassFailStatus(std::span<const uint8_t> word) {
    const std::string_view text = AsText(word);
    if (std::ranges::find(kFailWords, text) != std::end(kFailWords))
        return 1;
    if (std::ranges::find(kPassWords, text) != std::end(kPassWords))
        return 0;
    return -1;
}

// '>' is 62 in ASCII, so '>' gives 1, '?' 2, '@' 3 and 'A' 4.
std::optional<int> VerdictCharacterNumber(uint8_t unitByte) {
    if (unitByte >= '>' && unitByte <= 'A')
        return unitByte - '>' + 1;
    return std::nullopt;
}

std::string PhaseSequenceNumber(std::span<const uint8_t> text) {
    const std::string_view sequence = AsText(text);
    // Only the exact texts count. A blank around them or another separator gives "0".
    if (sequence == "1.2.3")
        return "1";
    if (sequence == "2.1.3")
        return "2";
    return "0";
}

std::string RcdTypeText(std::string phase, std::string_view type, int subFunction) {
    // An empty phase is treated as 0°, so it gets the Zero symbol instead of staying empty.
    if (phase.empty())
        phase = kZeroPhase;
    // A type without symbols (not an RCD type) keeps the phase as text.
    std::string text = phase;
    if (const PhaseSymbols* symbols = PhaseSymbolsOf(type)) {
        // For a type-B RCD, sub-functions 2 and 3 take the B symbol whatever the phase. Every
        // other case chooses by phase, and a phase other than 0° or 180° stays as its own text.
        if (symbols == &kTypeBPhases && (subFunction == 2 || subFunction == 3)) {
            text = kTypeBSymbol;
        } else if (phase == kZeroPhase) {
            text = symbols->Zero;
        } else if (phase == kHalfTurnPhase) {
            text = symbols->HalfTurn;
        }
    }
    // The selective mark or a blank always adds exactly one character, so the waveform mark keeps
    // a fixed place after the symbol.
    text += IsSelectiveRcd(type) ? "S" : " ";
    text += WaveformMark(RcdWaveformOf(type));
    return text;
}

}  // namespace veltro
