// An installation-tester record: the object, block and fuse numbers (two bytes each), the function byte,
// then the quantities, each a letter ("M", "P" or "R"), a quantity byte, a unit byte and the value text.
// The function byte gives code and sub-function; each quantity fills the field its code's table names, with
// its unit reduced to what the record stores.
#include "core/results/binary/binary_installation.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/base/language.h"
#include "core/results/binary/binary_installation_texts.h"
#include "core/results/display/function_names.h"

namespace veltro {
namespace {

constexpr std::size_t kFunctionByteOffset = 6;
constexpr std::size_t kStatusItem = 4;
// Code 101: the phase sequence, "3" once line voltages come.
constexpr std::size_t kPhaseSequenceItem = 7;

// A set of byte values (quantity bytes, sub-functions).
class ByteSet {
  public:
    constexpr ByteSet(std::initializer_list<int> bytes) {
        for (const int byte : bytes)
            words_[static_cast<std::size_t>(byte / 64)] |= uint64_t{1} << (byte % 64);
    }
    constexpr ByteSet operator|(const ByteSet& other) const {
        ByteSet both = *this;
        for (std::size_t i = 0; i < words_.size(); ++i)
            both.words_[i] |= other.words_[i];
        return both;
    }
    constexpr bool Empty() const {
        return std::ranges::all_of(words_, [](uint64_t word) { return word == 0; });
    }
    constexpr bool Contains(int byte) const {
        return byte >= 0 && byte < 256 &&
               ((words_[static_cast<std::size_t>(byte / 64)] >> (byte % 64)) & 1) != 0;
    }

  private:
    std::array<uint64_t, 4> words_{};
};

// ---- Function bytes.

// The instruments whose function bytes 2 and 15 mean different tests.
enum class Instruments {
    Any,
    LowOhm,  // `TypeCode` 20 and 26: low-ohm resistance and plain insulation test
    Ring,    // `TypeCode` 24 and 25: ring continuity and insulation L-PE
};

bool AreInstruments(Instruments instruments, std::string_view typeCode) {
    switch (instruments) {
        case Instruments::Any:
            return true;
        case Instruments::LowOhm:
            return typeCode == "20" || typeCode == "26";
        case Instruments::Ring:
            return typeCode == "24" || typeCode == "25";
    }
    return false;
}

// Function bytes First, First + Step … (Count bytes) give the code and the sub-functions from FirstSub on,
// one a byte; kNoSubFunction for a record without a sub-function field.
struct FunctionRow {
    uint8_t First;
    int Count;
    int Step;
    Instruments For;
    int Code;
    int FirstSub;
    LangKey Name;
    int NameSuffixText = -1;  // a text code shown after a blank
};

constexpr FunctionRow One(uint8_t byte, int code, int sub, LangKey name,
                          Instruments instruments = Instruments::Any) {
    return {byte, 1, 1, instruments, code, sub, name};
}

constexpr FunctionRow Run(uint8_t first, int count, int step, int code, int firstSub, LangKey name) {
    return {first, count, step, Instruments::Any, code, firstSub, name};
}

constexpr int kNone = kNoSubFunction;

const FunctionRow kFunctionRows[] = {
    One(2, 103, 1, LangKey("Funct_R-LowOhm"), Instruments::LowOhm),
    One(2, 125, 4, LangKey("Funct_CONT"), Instruments::Ring),
    One(6, 106, 3, LangKey("Funct_RCD-Uc")),
    One(7, 106, 0, LangKey("Funct_RCD-t")),
    One(8, 106, 1, LangKey("Funct_RCD-I")),
    One(9, 106, 2, LangKey("Funct_RCD-Auto")),
    One(11, 108, 0, LangKey("Funct_EARTH")),
    {12, 1, 1, Instruments::Any, 108, 2, LangKey("Funct_EARTH"), 342},
    One(15, 102, 0, LangKey("Funct_R-ISO"), Instruments::LowOhm),
    One(15, 102, 11, LangKey("Funct_R-ISO"), Instruments::Ring),
    Run(16, 3, 1, 102, 12, LangKey("Funct_R-ISO")),
    One(21, 109, 0, LangKey("Funct_CURRENT")),
    One(28, 105, 0, LangKey("Funct_Z-LOOP")),
    One(30, 104, 0, LangKey("Funct_Z-LINE")),
    One(33, 101, kNone, LangKey("Funct_PHASEROT")),
    One(34, 103, 0, LangKey("Funct_CONT")),
    Run(36, 2, 1, 125, 5, LangKey("Funct_CONT")),
    Run(38, 2, 1, 127, 4, LangKey("Funct_CONT")),
    One(56, 105, 3, LangKey("Funct_ZsRCD")),
    One(57, 113, kNone, LangKey("Funct_ILLUM")),
    One(61, 104, 0, LangKey("Funct_R-LINE")),
    One(62, 105, 0, LangKey("Funct_R-LOOP")),
    One(63, 101, kNone, LangKey("Funct_VOLT")),
    One(64, 115, kNone, LangKey("Funct_ISFL")),
    One(65, 114, kNone, LangKey("Funct_IMD-CHECK")),
    One(66, 116, kNone, LangKey("Funct_R_DIAGN")),
    Run(100, 10, 1, 102, 20, LangKey("Funct_R-ISO")),
    Run(120, 6, 1, 104, 10, LangKey("Funct_Z-LINE")),
    Run(130, 3, 1, 105, 10, LangKey("Funct_Z-LOOP")),
    Run(135, 3, 1, 105, 13, LangKey("Funct_ZsRCD")),
    // The RCD tests on L1/PE, L2/PE and L3/PE.
    Run(140, 3, 4, 106, 10, LangKey("Funct_RCD-Uc")),
    Run(141, 3, 4, 106, 13, LangKey("Funct_RCD-t")),
    Run(142, 3, 4, 106, 16, LangKey("Funct_RCD-I")),
    Run(143, 3, 4, 106, 19, LangKey("Funct_RCD-Auto")),
};

struct Function {
    const FunctionRow* Row;
    int SubFunction;
};

std::optional<Function> FunctionOf(uint8_t functionByte, std::string_view typeCode) {
    for (const FunctionRow& row : kFunctionRows) {
        const int offset = functionByte - row.First;
        if (offset < 0 || offset % row.Step != 0 || offset / row.Step >= row.Count ||
            !AreInstruments(row.For, typeCode))
            continue;
        return Function{&row, row.FirstSub == kNone ? kNone : row.FirstSub + offset / row.Step};
    }
    return std::nullopt;
}

std::string NameOf(const FunctionRow& row) {
    std::string name = LangText(row.Name);
    if (row.NameSuffixText >= 0)
        name += " " + NumberedText(row.NameSuffixText);
    return name;
}

// ---- Units.

struct UnitByte {
    uint8_t Byte;
    const char* Text;
};

// Bytes 32 to 75 name the test-current phase, the RCD type and the supply system rather than a unit.
constexpr UnitByte kUnitBytes[] = {
    {0, ""},
    {1, "V"},
    {3, "A"},
    {4, "mA"},
    {5, "Ohm"},
    {6, "mOhm"},
    {7, "MOhm"},
    {8, "s"},
    {9, "mA"},
    {10, "ms"},
    {11, "Ohmm"},
    {12, "m"},
    {13, "%"},
    {14, "W"},
    {15, "kW"},
    {16, "VA"},
    {17, "kVA"},
    {18, "VAR"},
    {19, "kVAR"},
    {20, "PF"},
    {21, "kOhm"},
    {22, "kOhmm"},
    {23, "Hz"},
    {24, "kA"},
    {25, "mWh"},
    {26, "Wh"},
    {27, "kWh"},
    {28, "h"},
    {29, "min"},
    {32, "0\u00B0"},
    {33, "180\u00B0"},
    {34, "AC_General"},
    {35, "AC_Selective"},
    {36, "lux"},
    {37, "klux"},
    {60, "General_Pulse"},
    {61, "Selective_Pulse"},
    {62, "TN/TT"},
    {63, "IT"},
    {64, "REDUCED 55V"},
    {65, "REDUCED 63V"},
    {66, "GOhm"},
    {67, "General_B"},
    {68, "Selective_B"},
    {69, "F_Pulse"},
    {70, "F_Selective_Pulse"},
    {71, "B+_B"},
    {72, "B+_Selective_B"},
    {73, "AC"},
    {74, "Pulse"},
    {75, "B"},
};

const char* UnitText(uint8_t unitByte) {
    const auto* unit = std::ranges::find(kUnitBytes, unitByte, &UnitByte::Byte);
    return unit == std::end(kUnitBytes) ? nullptr : unit->Text;
}

// What a code stores of a unit: the prefix alone where the decoder appends the quantity's base unit.
struct UnitReduction {
    std::string_view Unit;
    std::string_view Stored;
};

constexpr UnitReduction kVoltageUnits[] = {{"V", ""}, {"Hz", ""}};
constexpr UnitReduction kInsulationUnits[] = {{"MOhm", "M"}, {"GOhm", "G"}, {"V", ""}};
constexpr UnitReduction kResistanceUnits[] = {{"Ohm", ""}};
constexpr UnitReduction kImpedanceUnits[] = {{"Ohm", ""}, {"A", ""}, {"s", ""}, {"ms", "m"}, {"kA", "k"}};
constexpr UnitReduction kRcdUnits[] = {{"mA", "m"}, {"V", ""}, {"ms", "m"}, {"Ohm", ""}};
constexpr UnitReduction kEarthUnits[] = {{"Ohm", ""}, {"kOhm", "k"}};
constexpr UnitReduction kCurrentUnits[] = {{"A", ""}, {"mA", "m"}, {"kA", "k"}};
constexpr UnitReduction kIlluminanceUnits[] = {{"lux", ""}, {"klux", "k"}};
constexpr UnitReduction kMonitorUnits[] = {{"Ohm", ""}, {"A", ""}, {"kOhm", "k"}, {"mA", "m"}};

// ---- Quantities.

// Quantity bytes of a letter and the field they fill; a row with sub-functions applies to those alone.
struct QuantityRow {
    char Letter;
    ByteSet Quantities;
    int Field;
    ByteSet SubFunctions = {};
};

// The quantity bytes of the measured resistances and voltages that several tests share.
constexpr ByteSet kGroupA = {1, 4, 22, 26, 28, 50, 53, 57};

constexpr QuantityRow kVoltageQuantities[] = {
    {'P', {0}, 5},
    {'R', {0}, 4},
    {'R', {16}, 7},
    {'R', {17, 244, 247}, 8},
    {'R', {18, 245, 248}, 9},
    {'R', {19, 246, 249}, 10},
    {'R', {243}, 11},
};
constexpr QuantityRow kInsulationQuantities[] = {
    {'M', kGroupA, 6},
    {'P', {0}, 13},
    {'P', {90}, 5},
    {'R', {0}, 4},
    {'R', kGroupA | ByteSet{100, 101, 102}, 7},
    {'R', {5}, 8},
};
constexpr QuantityRow kContinuityQuantities[] = {
    {'M', kGroupA, 5}, {'P', {0}, 12}, {'R', {0}, 4}, {'R', kGroupA, 6}, {'R', {2}, 7}, {'R', {3}, 8},
};
constexpr QuantityRow kLineQuantities[] = {
    {'M', {8, 9, 74, 22}, 8},
    {'P', {0}, 18},
    {'P', {240}, 5},
    {'P', {241}, 6},
    {'P', {242}, 7},
    {'R', {0}, 4},
    {'R', kGroupA | ByteSet{20, 24}, 9},
    {'R', {21, 25, 29}, 10},
};
constexpr QuantityRow kLoopQuantities[] = {
    {'M', {8, 9, 74, 22}, 9},
    {'P', {0}, 5},
    {'P', {240}, 6},
    {'P', {241}, 7},
    {'P', {242}, 8},
    {'R', {0}, 4},
    {'R', kGroupA | ByteSet{215}, 12},
    {'R', {20, 24, 214}, 10},
    {'R', {21, 25, 29, 216}, 11},
    {'R', {217}, 13},
};
// The trip-time tests take their limit in field 9, the others in field 8.
constexpr QuantityRow kRcdQuantities[] = {
    {'M', {22}, 11},
    {'M', {31}, 9, {0, 13, 14, 15}},
    {'M', {31}, 8},
    {'P', {0}, 5},
    {'P', {87}, 6},
    {'P', {88}, 8},
    {'P', {89, 91}, 7},
    {'R', {0}, 4},
    {'R', {30, 36, 40, 220}, 9},
    {'R', {32, 33, 38, 41, 218}, 10},
    {'R', {35, 39, 42, 221}, 11},
    {'R', {43, 219}, 12},
    {'R', {44}, 13},
    {'R', {45}, 14},
    {'R', {46}, 15},
};
constexpr QuantityRow kEarthQuantities[] = {
    {'M', kGroupA, 5}, {'P', {0}, 10},         {'R', {0}, 4},
    {'R', kGroupA, 6}, {'R', {51, 55, 59}, 7}, {'R', {52, 56, 60}, 8},
};
constexpr QuantityRow kCurrentQuantities[] = {{'M', {74}, 5}, {'P', {0}, 7}, {'R', {0}, 4}, {'R', {8, 9}, 6}};
constexpr QuantityRow kIlluminanceQuantities[] = {
    {'M', {95}, 5}, {'P', {0}, 7}, {'R', {0}, 4}, {'R', {95}, 6}};
constexpr QuantityRow kMonitorQuantities[] = {
    {'M', {74}, 6},  {'P', {0}, 11},  {'R', {0}, 4},    {'R', {224}, 7},
    {'R', {225}, 8}, {'R', {218}, 9}, {'R', {219}, 10},
};
constexpr QuantityRow kFirstFaultQuantities[] = {
    {'M', {74}, 5}, {'P', {0}, 9}, {'R', {0}, 4}, {'R', {222}, 6}, {'R', {223}, 7},
};
constexpr QuantityRow kDiagnosisQuantities[] = {
    {'P', {0}, 11},  {'P', {90}, 10}, {'R', {0}, 4},   {'R', {250}, 5},
    {'R', {251}, 6}, {'R', {252}, 7}, {'R', {253}, 8}, {'R', {254}, 9},
};
constexpr QuantityRow kRingQuantities[] = {
    {'M', kGroupA, 11}, {'P', {0}, 10}, {'R', {0}, 4},  {'R', kGroupA, 5},
    {'R', {2}, 8},      {'R', {3}, 9},  {'R', {96}, 6}, {'R', {97}, 7},
};
constexpr QuantityRow kProtectiveConductorQuantities[] = {
    {'M', kGroupA, 6}, {'P', {0}, 10}, {'R', {0}, 4}, {'R', {2}, 8}, {'R', {3}, 9}, {'R', {98, 99}, 7},
};

// An item the record starts with before any quantity is read; item 0 marks an unused place.
struct PresetItem {
    std::size_t Item = 0;
    const char* Text = "";
};

struct InstallationCode {
    int Code;
    std::size_t ItemCount;  // the items the record starts with
    std::array<PresetItem, 2> Presets;
    std::span<const QuantityRow> Quantities;
    std::span<const UnitReduction> Units;
};

// "-" marks a limit that is not set, "*F" a fuse that is not named; the insulation monitor check starts with
// a resistance limit ("2").
const InstallationCode kCodes[] = {
    {101, 7, {{{6, "0"}, {7, "0"}}}, kVoltageQuantities, kVoltageUnits},
    {102, 6, {{{6, "-"}}}, kInsulationQuantities, kInsulationUnits},
    {103, 5, {{{5, "-"}}}, kContinuityQuantities, kResistanceUnits},
    {104, 8, {{{5, "*F"}, {8, "-"}}}, kLineQuantities, kImpedanceUnits},
    {105, 9, {{{6, "*F"}, {9, "-"}}}, kLoopQuantities, kImpedanceUnits},
    {106, 4, {}, kRcdQuantities, kRcdUnits},
    {108, 5, {{{5, "-"}}}, kEarthQuantities, kEarthUnits},
    {109, 5, {{{5, "-"}}}, kCurrentQuantities, kCurrentUnits},
    {113, 5, {{{5, "-"}}}, kIlluminanceQuantities, kIlluminanceUnits},
    {114, 6, {{{5, "2"}, {6, "-"}}}, kMonitorQuantities, kMonitorUnits},
    {115, 5, {{{5, "-"}}}, kFirstFaultQuantities, kMonitorUnits},
    {116, 4, {}, kDiagnosisQuantities, kInsulationUnits},
    {125, 4, {}, kRingQuantities, kResistanceUnits},
    {127, 4, {}, kProtectiveConductorQuantities, kResistanceUnits},
};

const InstallationCode& CodeOf(int code) {
    return *std::ranges::find(kCodes, code, &InstallationCode::Code);
}

// The field of a quantity; 0 when the code's table has none.
int FieldOf(const InstallationCode& code, int subFunction, uint8_t letter, uint8_t quantity) {
    for (const QuantityRow& row : code.Quantities) {
        if (row.Letter == letter && row.Quantities.Contains(quantity) &&
            (row.SubFunctions.Empty() || row.SubFunctions.Contains(subFunction)))
            return row.Field;
    }
    return 0;
}

std::string_view ReducedUnit(const InstallationCode& code, std::string_view unit) {
    const auto reduction = std::ranges::find(code.Units, unit, &UnitReduction::Unit);
    return reduction == code.Units.end() ? unit : reduction->Stored;
}

constexpr uint8_t kVerdictQuantity = 0;
constexpr uint8_t kPhaseSequenceQuantity = 16;
constexpr uint8_t kTestCurrentPhaseQuantity = 91;

// What a quantity stores at its item; nullopt for a unit byte that is no verdict character where one must be.
std::optional<std::string> ItemText(int code, int subFunction, uint8_t quantity, uint8_t unitByte,
                                    std::string_view unit, std::string_view storedUnit,
                                    std::span<const uint8_t> text) {
    if (code == 106 && quantity == kTestCurrentPhaseQuantity)
        return RcdTypeText(ValueText(text), unit, subFunction);
    if (code == 101 && quantity == kPhaseSequenceQuantity)
        return PhaseSequenceNumber(text);
    if (quantity == kVerdictQuantity) {
        if (unitByte == 0)
            return std::to_string(PassFailStatus(text));
        const std::optional<int> number = VerdictCharacterNumber(unitByte);
        return number ? std::optional(std::to_string(*number)) : std::nullopt;
    }
    return ValueText(text) + std::string(storedUnit);
}

}  // namespace

std::optional<ConvertedRecord> ConvertInstallationRecord(std::span<const uint8_t> bytes,
                                                         std::string_view typeCode) {
    if (bytes.size() <= kFunctionByteOffset)
        return std::nullopt;
    const std::optional<Function> function = FunctionOf(bytes[kFunctionByteOffset], typeCode);
    if (!function)
        return std::nullopt;
    const InstallationCode& code = CodeOf(function->Row->Code);

    std::vector<std::string> items(code.ItemCount);
    items[0] = "F";
    items[1] = std::to_string(code.Code);
    if (function->SubFunction != kNone)
        items[2] = std::to_string(function->SubFunction);
    items[kStatusItem - 1] = "3";
    for (const PresetItem& preset : code.Presets) {
        if (preset.Item != 0)
            items[preset.Item - 1] = preset.Text;
    }

    BinaryRecordReader reader(bytes, kFunctionByteOffset + 1);
    while (!reader.AtEnd()) {
        const uint8_t letter = *reader.ReadByte();
        const std::optional<uint8_t> quantity = reader.ReadByte();
        const std::optional<uint8_t> unitByte = reader.ReadByte();
        if (!quantity || !unitByte)
            return std::nullopt;
        const int field = FieldOf(code, function->SubFunction, letter, *quantity);
        const char* unit = UnitText(*unitByte);
        if (field == 0 || unit == nullptr)
            return std::nullopt;
        const std::optional<std::string> text =
            ItemText(code.Code, function->SubFunction, *quantity, *unitByte, unit, ReducedUnit(code, unit),
                     TrimBlanks(reader.ReadText()));
        if (!text)
            return std::nullopt;
        // The line voltages U21, U31 and U32 set the phase sequence mark.
        if (code.Code == 101 && *quantity >= 17 && *quantity <= 19)
            items[kPhaseSequenceItem - 1] = "3";
        const auto item = static_cast<std::size_t>(field);
        if (items.size() < item)
            items.resize(item);
        items[item - 1] = *text;
    }
    return ConvertedRecord{JoinRecordItems(items), NameOf(*function->Row)};
}

}  // namespace veltro
