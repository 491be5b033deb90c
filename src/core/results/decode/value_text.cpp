/*
 * Splits a decoded field text into the value and unit of a TResultValue. SetNamedValue keeps the
 * leading numeric run as the value and puts the rest in front of the unit already set; the dash
 * variants store "-" for fields marked not measured and otherwise fall back to whole or named
 * storage.
 */
#include "core/results/decode/value_text.h"

#include <string>

namespace veltro {
namespace {

bool IsNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == ' ' || c == ',' || c == '-' || c == '.' || c == '<' || c == '=' ||
           c == '>';
}

bool IsNotMeasured(std::string_view text) {
    return !text.empty() && text.front() == '-';
}

}  // namespace

void SetValue(TResultValue& quantity, std::string_view text) {
    quantity.Value = std::string(text);
}

void SetNamedValue(TResultValue& quantity, std::string_view text) {
    // "#" is no number character, so splitting these would leave the value empty and move the
    // whole text into the unit.
    if (text.empty() || text == kLimitNotSet || text.starts_with("#S")) {
        quantity.Value = std::string(text);
        return;
    }
    std::size_t number = 0;
    while (number < text.size() && IsNumberCharacter(text[number]))
        ++number;
    quantity.Value = std::string(text.substr(0, number));
    // For example, "12.5k" with unit "#S258" stops at 'k' (number = 4), giving value "12.5" and
    // unit "k#S258".
    quantity.Unit = std::string(text.substr(number)) + quantity.Unit;
}

void SetDashValue(TResultValue& quantity, std::string_view text) {
    quantity.Value = IsNotMeasured(text) ? std::string("-") : std::string(text);
}

void SetNamedDashValue(TResultValue& quantity, std::string_view text) {
    if (IsNotMeasured(text)) {
        quantity.Value = "-";
        return;
    }
    SetNamedValue(quantity, text);
}

}  // namespace veltro
