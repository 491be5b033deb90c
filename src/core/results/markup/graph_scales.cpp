/*
 * Holds the full-scale tables of voltage, current and power graphs and reads the number texts of
 * graph lines. ReadGraphNumber reads each single number. ReadGraphValues, ReadGraphStrokes and
 * ReadGraphCurve first cut their text with Split at ";" (strokes again at ","), then read each
 * piece with it. Pieces it rejects are dropped, so these readers return what they could read
 * rather than failing as a whole.
 */
#include "core/results/markup/graph_scales.h"

#include <array>
#include <charconv>
#include <string>

namespace veltro {
namespace {

constexpr std::array<double, 11> kVoltageScales = {50, 100, 150, 200, 250, 400, 750, 1000, 1250, 1500, 2000};
constexpr std::array<double, 11> kCurrentScales = {0.1, 1, 2, 5, 10, 20, 50, 100, 200, 300, 500};
constexpr std::array<double, 11> kPowerScales = {10,   100,   200,   500,   1000,  2000,
                                                 5000, 10000, 20000, 50000, 100000};

// Only blanks and tabs are removed, because std::from_chars accepts neither before nor after a
// number.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Splits at `separator`; an empty last piece after a final separator is not
// a piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // "1;2;" gives "1" and "2", "1;;2" keeps an empty middle piece, and an empty text gives no
    // pieces.
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace

std::span<const double> VoltageFullScales() {
    return kVoltageScales;
}
std::span<const double> CurrentFullScales() {
    return kCurrentScales;
}
std::span<const double> PowerFullScales() {
    return kPowerScales;
}

double FullScale(double largest, std::span<const double> scales) {
    // The scales must ascend, so the first one above `largest` is the smallest fitting one. With
    // the voltage scales, 180 gives 200 and 200 gives 250, because the test is strictly above.
    // 2500 falls back to 50.
    for (const double scale : scales) {
        if (scale > largest)
            return scale;
    }
    return scales.front();
}

std::optional<double> ReadGraphNumber(std::string_view text) {
    std::string number(Trimmed(text));
    // std::from_chars takes a leading "-" but not "+", so one "+" is removed here after trimming.
    if (!number.empty() && number.front() == '+')
        number.erase(0, 1);
    if (number.empty())
        return std::nullopt;
    for (char& c : number) {
        // "3,5" becomes "3.5", since from_chars only knows "." as decimal mark.
        if (c == ',')
            c = '.';
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text must be used: "12V" stops at "V" and counts as no number.
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

std::vector<double> ReadGraphValues(std::string_view text) {
    std::vector<double> values;
    for (const std::string_view piece : Split(text, ';')) {
        if (const auto value = ReadGraphNumber(piece))
            values.push_back(*value);
    }
    return values;
}

std::vector<GraphStroke> ReadGraphStrokes(std::string_view text) {
    std::vector<GraphStroke> strokes;
    for (const std::string_view piece : Split(text, ';')) {
        const std::vector<std::string_view> parts = Split(piece, ',');
        // A final "," adds no part, so "1,2,3,4," is still taken as four numbers.
        if (parts.size() != 4)
            continue;
        std::array<double, 4> numbers{};
        bool readable = true;
        for (std::size_t i = 0; i < 4 && readable; ++i) {
            // Strokes separate their numbers by ",", so only "." is a decimal mark.
            const auto value = ReadGraphNumber(parts[i]);
            readable = value.has_value();
            if (readable)
                numbers[i] = *value;
        }
        if (readable)
            strokes.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    return strokes;
}

GraphCurve ReadGraphCurve(std::string_view text) {
    GraphCurve curve;
    const std::vector<std::string_view> pieces = Split(text, ';');
    if (pieces.empty())
        return curve;
    const auto count = ReadGraphNumber(pieces[0]);
    if (!count || *count < 0)
        return curve;
    // A fractional count is cut down, so 2.7 reads two points.
    const auto n = static_cast<std::size_t>(*count);
    // For "2;230;231;0.5;0.6", point i takes piece 1+i as voltage and piece 3+i as value, giving
    // (230, 0.5) and (231, 0.6).
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t voltageIndex = 1 + i;
        const std::size_t valueIndex = 1 + n + i;
        // A text shorter than 1+2n pieces ends the curve at the first missing value. The voltage
        // index is always below the value index, so it is then in range too.
        if (valueIndex >= pieces.size())
            break;
        const auto voltage = ReadGraphNumber(pieces[voltageIndex]);
        const auto value = ReadGraphNumber(pieces[valueIndex]);
        if (voltage && value)
            curve.Points.push_back({*voltage, *value});
    }
    return curve;
}

}  // namespace veltro
