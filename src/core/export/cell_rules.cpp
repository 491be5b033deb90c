/*
 * Converts the value texts of instrument readings into spreadsheet cells. SplitValue picks a value
 * apart character by character, PrefixFactor maps its prefix letter to a power of ten, and Scaled
 * reads the digits and multiplies. NormalisedValue and MillisecondsValue choose the factor and
 * fall back to the original text whenever reading or scaling fails.
 */
#include "core/export/cell_rules.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "core/base/general_format.h"

namespace veltro {
namespace {

// The number a value text holds: its digits, "," and "." read as one number, and the "<" or ">" in front.
struct ValueNumber {
    std::string Mark;
    // Set only by a "-" seen before any digit, comma or point; a later "-" is dropped.
    bool Negative = false;
    std::string Digits;  // as written, "," and "." included
    char Prefix = 0;     // the last prefix letter found
};

ValueNumber SplitValue(std::string_view value) {
    ValueNumber number;
    for (const char c : value) {
        // Every other character, spaces and unit letters included, is skipped, so "< 1,5 kV"
        // splits into mark "<", digits "1,5" and prefix k.
        if ((c >= '0' && c <= '9') || c == ',' || c == '.')
            number.Digits += c;
        else if (c == '-' && number.Digits.empty())
            number.Negative = true;
        else if (c == '<' || c == '>')
            number.Mark = std::string(1, c);
        else if (c == 'k' || c == 'M' || c == 'G' || c == 'm' || c == 'u')
            number.Prefix = c;
    }
    return number;
}

double PrefixFactor(char prefix) {
    switch (prefix) {
        case 'G':
            return 1e9;
        case 'M':
            return 1e6;
        case 'k':
            return 1e3;
        case 'm':
            return 1e-3;
        case 'u':
            return 1e-6;
        default:
            return 1;
    }
}

// The number times `factor` in the shortest general format; nullopt when the digits hold no number or
// the product is not finite.
std::optional<std::string> Scaled(const ValueNumber& number, double factor) {
    std::string digits = number.Digits;
    for (char& c : digits) {
        if (c == ',')
            c = '.';
    }
    double parsed = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, parsed);
    // Commas have become points, so "1,234.5" turns into "1.234.5"; parsing stops at the second
    // point and the text is refused.
    if (digits.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    const double product = (number.Negative ? -parsed : parsed) * factor;
    if (!std::isfinite(product))
        return std::nullopt;
    return number.Mark + GeneralFormat(product);
}

bool HasDigit(std::string_view text) {
    return text.find_first_of("0123456789") != std::string_view::npos;
}

}  // namespace

bool IsNotSet(std::string_view value, NotSetTest test) {
    switch (test) {
        case NotSetTest::Equals:
            return value == kNotSetPlaceholder;
        case NotSetTest::Contains:
            return value.find(kNotSetPlaceholder) != std::string_view::npos;
        case NotSetTest::StartsWith:
            return value.starts_with(kNotSetPlaceholder);
    }
    return false;
}

std::string NormalisedValue(std::string_view value, std::string_view unit) {
    const ValueNumber number = SplitValue(value);
    if (!HasDigit(number.Digits))
        return std::string(value);
    double factor = PrefixFactor(number.Prefix);
    // The unit lends its prefix only when the value has none, and only G, M or k: the value "12"
    // with unit "kV" scales by 1000, but with "mA" it does not.
    if (number.Prefix == 0 && !unit.empty() && (unit[0] == 'G' || unit[0] == 'M' || unit[0] == 'k'))
        factor = PrefixFactor(unit[0]);
    if (number.Prefix == 0 && factor == 1)
        return number.Mark + (number.Negative ? "-" : "") + number.Digits;
    return Scaled(number, factor).value_or(std::string(value));
}

std::string MillisecondsValue(std::string_view value, std::string_view unit) {
    if (unit != "s")
        return std::string(value);
    // Only the exact unit "s" converts: "0,2" is scaled to 200, and "<0.5" to "<" followed by 500.
    return Scaled(SplitValue(value), 1000).value_or(std::string(value));
}

std::string RcdTypeCell(std::string_view type) {
    const auto holds = [](std::string_view text, std::string_view part) {
        return text.find(part) != std::string_view::npos;
    };
    const std::string_view lastTwo = type.substr(type.size() < 2 ? 0 : type.size() - 2);
    std::string cell;
    // A "316" or "317" anywhere in the text decides before the last two characters are looked at.
    if (holds(type, "316"))
        cell = "G";
    else if (holds(type, "317"))
        cell = "S";
    else if (holds(lastTwo, "G"))
        cell = "G";
    else if (holds(lastTwo, "S"))
        cell = "S";
    constexpr std::pair<std::string_view, std::string_view> kPhases[] = {
        {"330", " / 0"},   {"332", " / 0"},   {"300", " / 0"},   {"301", " / 0"},
        {"331", " / 180"}, {"333", " / 180"}, {"302", " / 180"}, {"303", " / 180"},
    };
    // Each phase symbol the type holds appends its phase in table order, so a type holding both
    // "330" and "331" ends in " / 0 / 180".
    for (const auto& [symbol, phase] : kPhases) {
        if (holds(type, symbol))
            cell += phase;
    }
    return cell;
}

std::string WithoutLastCharacter(std::string_view text) {
    if (text.empty())
        return {};
    // For "5°", whose bytes are '5', C2 and B0, the cut steps back from B0 to C2 and "5" remains;
    // a text made only of continuation bytes ends up empty.
    std::size_t cut = text.size() - 1;
    // A character of several UTF-8 bytes goes whole.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(text.substr(0, cut));
}

}  // namespace veltro
