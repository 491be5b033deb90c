// A high-voltage record: four bytes of its own, the function byte, then the quantities. "P" and "R" are
// followed by a quantity byte, a unit byte and the value text; "D" (date) and "T" (time) by the text alone.
// Each quantity fills one field of the result record, which starts as "F", the code, sub-function "0" and
// status "1"; the instrument's verdict comes as "R" 0 into field 4.
#include "core/results/binary/binary_high_voltage.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/results/display/function_names.h"

namespace veltro {
namespace {

constexpr std::size_t kFunctionByteOffset = 4;

// The unit bytes of these instruments; 15 and every byte after 17 are no unit.
constexpr std::array<const char*, 18> kUnitTexts = {"",    "V",  "kOhm", "MOhm",  "GOhm", "TOhm",
                                                    "mA",  "uA", "uF",   "nF",    "pF",   "min",
                                                    "Ohm", "kV", "nA",   nullptr, "Hz",   "s"};

// What a function stores for a unit byte: most keep only the prefix, since the decoder appends the base
// unit of the quantity.
struct StoredUnit {
    uint8_t Byte;
    const char* Text;
};

// The voltage test drops "none" and "Hz" and keeps every other unit whole.
constexpr StoredUnit kVoltageUnits[] = {{0, ""}, {16, ""}};
// The insulation, diagnosis and step-voltage tests. The step-voltage test keeps "s" for its step times, so
// it takes this table without the first row.
constexpr StoredUnit kInsulationUnits[] = {{17, ""}, {0, ""},  {1, ""},  {2, "k"}, {13, "k"},
                                           {3, "M"}, {4, "G"}, {5, "T"}, {6, "m"}, {7, "u"},
                                           {8, "u"}, {9, "n"}, {14, "n"}};
// The withstanding-voltage test knows no other unit.
constexpr StoredUnit kWithstandUnits[] = {{0, ""}, {1, ""}, {9, ""}, {17, ""}, {6, "m"}, {13, "k"}};

struct UnitStorage {
    std::span<const StoredUnit> Table;
    bool OthersKeepText;  // a unit the table does not list keeps its full text; otherwise it is not valid
};

// Quantity bytes First to Last of a letter fill the fields from Field on, one byte a field.
struct QuantityRow {
    char Letter;
    uint8_t First;
    uint8_t Last;
    int Field;
};

constexpr QuantityRow Quantity(char letter, uint8_t byte, int field) {
    return {letter, byte, byte, field};
}

constexpr QuantityRow kVoltageQuantities[] = {Quantity('R', 0, 4), Quantity('R', 48, 5),
                                              Quantity('R', 49, 6)};
constexpr QuantityRow kInsulationQuantities[] = {
    {'R', 0, 6, 4}, Quantity('P', 64, 11), Quantity('P', 66, 12)};
constexpr QuantityRow kDiagnosisQuantities[] = {
    {'R', 0, 4, 4},        Quantity('R', 7, 9),   Quantity('R', 8, 10),  Quantity('R', 9, 11),
    Quantity('R', 13, 12), Quantity('R', 14, 13), Quantity('R', 12, 14), Quantity('P', 64, 15),
    Quantity('P', 66, 16), Quantity('P', 67, 17), Quantity('P', 68, 18), Quantity('P', 69, 19)};
constexpr QuantityRow kStepVoltageQuantities[] = {
    {'R', 0, 4, 4},        {'R', 17, 26, 9},      Quantity('P', 64, 19),
    Quantity('P', 66, 20), Quantity('P', 70, 21), Quantity('P', 71, 22),
    Quantity('P', 72, 23), Quantity('P', 73, 24), Quantity('P', 74, 25)};
constexpr QuantityRow kWithstandQuantities[] = {
    Quantity('R', 0, 4),   Quantity('R', 32, 5),  Quantity('R', 33, 6),
    Quantity('P', 80, 7),  Quantity('P', 81, 8),  Quantity('P', 83, 9),
    Quantity('P', 84, 10), Quantity('P', 85, 11), Quantity('P', 82, 12)};

struct HighVoltageFunction {
    int Code;
    std::size_t ItemCount;  // the fields the record has even when the instrument sends fewer quantities
    int TimeField;
    int DateField;
    std::span<const QuantityRow> Quantities;
    UnitStorage Units;
};

constexpr std::array kFunctions = {
    HighVoltageFunction{201, 8, 7, 8, kVoltageQuantities, {kVoltageUnits, true}},
    HighVoltageFunction{202, 14, 13, 14, kInsulationQuantities, {kInsulationUnits, true}},
    HighVoltageFunction{204, 21, 20, 21, kDiagnosisQuantities, {kInsulationUnits, true}},
    HighVoltageFunction{
        206, 27, 26, 27, kStepVoltageQuantities, {std::span(kInsulationUnits).subspan<1>(), true}},
    HighVoltageFunction{207, 14, 13, 14, kWithstandQuantities, {kWithstandUnits, false}},
};

// Every field a quantity fills lies within the record's items, so the record never grows.
constexpr bool FieldsFitRecord(const HighVoltageFunction& function) {
    const auto fits = [&](int field) {
        return field >= 1 && static_cast<std::size_t>(field) <= function.ItemCount;
    };
    return fits(function.TimeField) && fits(function.DateField) &&
           std::ranges::all_of(function.Quantities, [&](const QuantityRow& row) {
               return fits(row.Field) && fits(row.Field + (row.Last - row.First));
           });
}
static_assert(std::ranges::all_of(kFunctions, FieldsFitRecord));

// Function bytes 1 to 7.
constexpr std::array<int, 8> kCodeOfFunctionByte = {0, 201, 202, 202, 204, 204, 206, 207};

const HighVoltageFunction* FunctionOf(uint8_t functionByte) {
    if (functionByte >= kCodeOfFunctionByte.size())
        return nullptr;
    const int code = kCodeOfFunctionByte[functionByte];
    const auto* found = std::ranges::find(kFunctions, code, &HighVoltageFunction::Code);
    return found == kFunctions.end() ? nullptr : found;
}

// The field of a "P" or "R" quantity; 0 when the code's table has none.
int FieldOf(const HighVoltageFunction& function, uint8_t letter, uint8_t quantity) {
    for (const QuantityRow& row : function.Quantities) {
        if (row.Letter == letter && quantity >= row.First && quantity <= row.Last)
            return row.Field + (quantity - row.First);
    }
    return 0;
}

std::optional<std::string> StoredUnitText(const UnitStorage& units, uint8_t unitByte) {
    if (unitByte >= kUnitTexts.size() || kUnitTexts[unitByte] == nullptr)
        return std::nullopt;
    const auto stored = std::ranges::find(units.Table, unitByte, &StoredUnit::Byte);
    if (stored != units.Table.end())
        return stored->Text;
    if (units.OthersKeepText)
        return kUnitTexts[unitByte];
    return std::nullopt;
}

}  // namespace

std::optional<ConvertedRecord> ConvertHighVoltageRecord(std::span<const uint8_t> bytes,
                                                        ConversionMessages& messages) {
    const HighVoltageFunction* function =
        bytes.size() > kFunctionByteOffset ? FunctionOf(bytes[kFunctionByteOffset]) : nullptr;
    if (function == nullptr) {
        messages.ShowMessage("Function Fail");
        return std::nullopt;
    }
    std::vector<std::string> items(function->ItemCount);
    items[0] = "F";
    items[1] = std::to_string(function->Code);
    items[2] = "0";
    items[3] = "1";

    BinaryRecordReader reader(bytes, kFunctionByteOffset + 1);
    while (!reader.AtEnd()) {
        const uint8_t letter = *reader.ReadByte();
        if (letter == 'T' || letter == 'D') {
            const int field = letter == 'T' ? function->TimeField : function->DateField;
            items[static_cast<std::size_t>(field - 1)] = ValueText(reader.ReadText());
            continue;
        }
        const std::optional<uint8_t> quantity = reader.ReadByte();
        if (!quantity)
            break;  // the record ends inside the quantity
        const int field = letter == 'P' || letter == 'R' ? FieldOf(*function, letter, *quantity) : 0;
        // A quantity that cannot be stored is passed over as a "P" or "R" quantity is built: its unit byte
        // and its text.
        const std::optional<uint8_t> unit = reader.ReadByte();
        const std::span<const uint8_t> text = reader.ReadText();
        if (field == 0) {
            messages.ShowMessage("Quantity Fail FC:" + std::to_string(function->Code) +
                                 " QC:" + std::to_string(*quantity));
            continue;
        }
        if (!unit)
            break;
        const std::optional<std::string> prefix = StoredUnitText(function->Units, *unit);
        if (!prefix) {
            messages.ShowMessage("Unit Fail");
            continue;
        }
        items[static_cast<std::size_t>(field - 1)] = ValueText(text) + *prefix;
    }
    return ConvertedRecord{JoinRecordItems(items), FunctionName(function->Code, 0, FunctionNaming::Download)};
}

}  // namespace veltro
