// A machine-tester measurement becomes the record "F;", the code, and six values: the measured values in
// fields 3 to 5 (each with its unit, as the decoder keeps them), the limit in field 6, the test setting in
// field 7 and an empty spare.
#include "core/results/binary/binary_machine_tester.h"

#include <array>
#include <vector>

#include "core/base/language.h"
#include "core/results/display/function_names.h"

namespace veltro {
namespace {

constexpr std::size_t kSettingsByte = 5;
constexpr std::size_t kLimitByte = 6;
constexpr std::size_t kFirstValueByte = 7;
constexpr std::size_t kMeasuredValues = 3;
constexpr std::size_t kBcdValueBytes = 3;

// The 4-bit unit codes of BCD values; any other code has no unit.
constexpr std::array<const char*, 9> kBcdUnits = {"", "V", "kV", "A", "mA", "Ohm", "mOhm", "MOhm", "s"};

std::string BcdUnit(int code) {
    return code < static_cast<int>(kBcdUnits.size()) ? kBcdUnits[static_cast<std::size_t>(code)] : "";
}

constexpr uint8_t kStarsMark = 0xAA;
constexpr uint8_t kUnderscoresMark = 0xBB;
constexpr uint8_t kNotMeasured = 0xFF;
constexpr uint8_t kOverRange = 0x80;

// ---- Limits (byte 6) and settings (byte 5) of the five functions.

// High-voltage test: the current limit; at 1500 V the 350 mA step is 333 mA.
std::string CurrentLimit(uint8_t limit, uint8_t settings) {
    constexpr const char* kSmallLimits[] = {"1mA", "3mA", "5mA"};
    if (limit < std::size(kSmallLimits))
        return kSmallLimits[limit];
    const int milliampere = limit < 12 ? 10 * limit - 20 : 50 * limit - 500;
    if (milliampere == 350 && (settings & 3) == 2)
        return "333mA";
    return std::to_string(milliampere) + "mA";
}

// Voltage drop: the cable test setting, test voltage and cross-section.
std::string CableSetting(uint8_t limit, uint8_t /*settings*/) {
    constexpr const char* kCables[] = {"5.0V,0.50mm2", "5.0V,0.75mm2", "3.3V, 1.0mm2", "2.6V, 1.5mm2",
                                       "1.9V, 2.5mm2", "1.4V, 4.0mm2", "1.0V,>6.0mm2"};
    return limit < std::size(kCables) ? kCables[limit] : "";
}

// Protective conductor: the largest resistance; "*" where the code gives none.
std::string ResistanceLimit(uint8_t limit, uint8_t /*settings*/) {
    std::string milliohm = "*";
    if (limit >= 1 && limit <= 100)
        milliohm = std::to_string(10 * limit);
    else if (limit >= 101 && limit <= 109)
        milliohm = std::to_string(100 * limit - 9000);
    else if (limit == 110)
        milliohm = "2000";
    return milliohm + "mOhm";
}

// Insulation resistance: the smallest resistance; "*" when none is set.
std::string InsulationLimit(uint8_t limit, uint8_t /*settings*/) {
    std::string megohm;
    if (limit == 0)
        megohm = "*";
    else if (limit <= 8)
        megohm = "0." + std::to_string(limit + 1);
    else if (limit <= 18)
        megohm = std::to_string(limit - 8);
    else
        megohm = std::to_string(10 * limit - 170);
    return megohm + "MOhm";
}

std::string NoText(uint8_t /*limit*/, uint8_t /*settings*/) {
    return {};
}

// High-voltage test: the test voltage, and whether the test ran as (R) or (C).
std::string HighVoltageSetting(uint8_t /*limit*/, uint8_t settings) {
    constexpr const char* kVoltages[] = {"1000V", "1250V", "1500V", ""};
    std::string setting = kVoltages[settings & 3];
    if (settings < 4)
        setting += " (R)";
    else if (settings < 8)
        setting += " (C)";
    return setting;
}

std::string InsulationSetting(uint8_t /*limit*/, uint8_t settings) {
    return (settings & 1) != 0 ? "1000V" : "500V";
}

// Discharge time: the measuring method.
std::string DischargeSetting(uint8_t /*limit*/, uint8_t settings) {
    return (settings & 1) != 0 ? LangText(LangKey("FourPoint_14")) : LangText(LangKey("TwoPoint_14"));
}

using SettingText = std::string (*)(uint8_t limit, uint8_t settings);

struct MachineTesterFunction {
    int Code;
    SettingText Limit;
    SettingText Setting;
};

// Kinds 1 to 5.
constexpr MachineTesterFunction kFunctions[] = {
    {301, CurrentLimit, HighVoltageSetting}, {302, CableSetting, NoText},
    {303, ResistanceLimit, NoText},          {304, InsulationLimit, InsulationSetting},
    {305, NoText, DischargeSetting},
};

}  // namespace

std::string DecodeBcdValue(uint8_t b0, uint8_t b1, uint8_t b2) {
    if (b0 == 0 && b1 == kNotMeasured && b2 == kNotMeasured)
        return {};
    if (b1 == kStarsMark && b2 == kStarsMark)
        return "*****" + BcdUnit(b0 >> 3);
    if (b1 == kUnderscoresMark && b2 == kUnderscoresMark)
        return "____" + BcdUnit(b0 >> 3);

    std::string text = (b0 & kOverRange) != 0 ? ">" : "";
    // The point follows the first 4 - (b0 & 7) digits; other counts write no point.
    const int digitsBeforePoint = 4 - (b0 & 7);
    if (digitsBeforePoint == 0)
        text += '.';
    const std::array<int, 4> digits = {b1 >> 4, b1 & 15, b2 >> 4, b2 & 15};
    for (std::size_t i = 0; i < digits.size() && digits[i] <= 9; ++i) {
        text += static_cast<char>('0' + digits[i]);
        if (static_cast<int>(i) + 1 == digitsBeforePoint && digitsBeforePoint < 4)
            text += '.';
    }
    return text + BcdUnit((b0 >> 3) & 15);
}

std::optional<ConvertedRecord> ConvertMachineTesterRecord(int kind, std::span<const uint8_t> record) {
    if (kind < 1 || kind > static_cast<int>(std::size(kFunctions)) ||
        record.size() < kFirstValueByte + kMeasuredValues * kBcdValueBytes)
        return std::nullopt;
    const MachineTesterFunction& function = kFunctions[kind - 1];
    std::vector<std::string> items = {"F", std::to_string(function.Code)};
    for (std::size_t value = 0; value < kMeasuredValues; ++value) {
        const std::size_t at = kFirstValueByte + value * kBcdValueBytes;
        items.push_back(DecodeBcdValue(record[at], record[at + 1], record[at + 2]));
    }
    items.push_back(function.Limit(record[kLimitByte], record[kSettingsByte]));
    items.push_back(function.Setting(record[kLimitByte], record[kSettingsByte]));
    items.emplace_back();  // spare
    return ConvertedRecord{JoinRecordItems(items), FunctionName(function.Code, 0, FunctionNaming::Download)};
}

}  // namespace veltro
