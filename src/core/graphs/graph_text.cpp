#include "core/graphs/graph_text.h"

#include <array>
#include <charconv>
#include <optional>
#include <vector>

#include "core/results/decode/pv_curve.h"

namespace veltro {
namespace {

constexpr char kSectionMark = '\x14';

// Header fields by index.
enum HeaderField {
    kCode,
    kDateTime,
    kRhi,
    kRlo,
    kRnom,
    kRScale,
    kUHigh,
    kULow,
    kUScale = 9,
    kTEnd = 10,
    kTStart = 11,
    kHeaderFields = 14
};

// The fields of a text in which each field is ended by ";"; a rest without ";" is no field.
std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (std::size_t end = text.find(';'); end != std::string_view::npos; end = text.find(';')) {
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return fields;
}

std::optional<int> Integer(std::string_view text) {
    int value = 0;
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || last != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// The digits at a fixed position of a date text; 0 where the text is too short or holds no number there.
int DigitsAt(std::string_view text, std::size_t position, std::size_t count) {
    if (position + count > text.size())
        return 0;
    return Integer(text.substr(position, count)).value_or(0);
}

// "1" is the linear, "2" the logarithmic scale; any other text keeps the scale as it was.
void ReadScale(std::string_view text, std::string& scale) {
    if (text == "1")
        scale = "LIN";
    else if (text == "2")
        scale = "LOG";
}

// A resistance or voltage with an optional multiplier letter; "k" is looked for first, then "M", "G", "T".
double MultipliedNumber(std::string_view text) {
    constexpr std::array<std::pair<char, double>, 4> kMultipliers{
        {{'k', 1e3}, {'M', 1e6}, {'G', 1e9}, {'T', 1e12}}};
    for (const auto& [letter, factor] : kMultipliers) {
        const std::size_t at = text.find(letter);
        if (at != std::string_view::npos)
            return CurveNumber(text.substr(0, at)).value_or(0) * factor;
    }
    return CurveNumber(text).value_or(0);
}

// "mm:ss": two digits, a separator, two digits.
std::optional<double> MinutesSeconds(std::string_view text) {
    if (text.size() != 5)
        return std::nullopt;
    const std::optional<int> minutes = Integer(text.substr(0, 2));
    const std::optional<int> seconds = Integer(text.substr(3, 2));
    if (!minutes || !seconds || *minutes < 0 || *seconds < 0)
        return std::nullopt;
    return 60.0 * *minutes + *seconds;
}

TGraphData ReadLayoutA(std::string_view text) {
    const std::vector<std::string_view> fields = Fields(text);
    TGraphData data;
    if (fields.size() <= kCode)
        return data;
    const std::optional<int> code = Integer(fields[kCode]);
    if (!code)
        return data;
    data.FunctionCode = *code;
    const auto field = [&](std::size_t index) {
        return index < fields.size() ? fields[index] : std::string_view();
    };
    const std::string_view date = field(kDateTime);
    data.Start = {DigitsAt(date, 6, 4),  DigitsAt(date, 3, 2),  DigitsAt(date, 0, 2),
                  DigitsAt(date, 11, 2), DigitsAt(date, 14, 2), DigitsAt(date, 17, 2)};
    data.Rhi = MultipliedNumber(field(kRhi));
    data.Rlo = MultipliedNumber(field(kRlo));
    data.Rnom = MultipliedNumber(field(kRnom));
    ReadScale(field(kRScale), data.RScale);
    data.UHigh = MultipliedNumber(field(kUHigh));
    data.ULow = MultipliedNumber(field(kULow));
    ReadScale(field(kUScale), data.UScale);
    data.TEnd = MinutesSeconds(field(kTEnd)).value_or(0);
    data.TStart = MinutesSeconds(field(kTStart)).value_or(0);
    const std::size_t stated = fields.size() > kHeaderFields ? Integer(fields[kHeaderFields]).value_or(0) : 0;
    const std::size_t present =
        fields.size() > kHeaderFields + 1 ? (fields.size() - kHeaderFields - 1) / 3 : 0;
    for (std::size_t i = 0; i < std::min(stated, present); ++i) {
        const std::size_t at = kHeaderFields + 1 + 3 * i;
        const std::optional<double> time = MinutesSeconds(fields[at + 2]);
        if (!time)
            continue;  // a point without a time cannot be placed
        const std::string_view resistance = fields[at];
        data.Points.push_back({MultipliedNumber(fields[at + 1]),
                               resistance.starts_with('>') ? data.Rnom : MultipliedNumber(resistance),
                               *time});
    }
    return data;
}

// A header field that is not a number leaves the value as it was.
void ReadNumber(std::string_view text, double& value) {
    if (const std::optional<double> number = CurveNumber(text))
        value = *number;
}

TGraphData ReadLayoutB(std::string_view text) {
    std::vector<std::string_view> sections;
    for (std::size_t end = text.find(kSectionMark);; end = text.find(kSectionMark)) {
        sections.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    TGraphData data;
    std::vector<std::string_view> header = Fields(sections.front());
    header.resize(kHeaderFields);
    if (const std::optional<int> code = Integer(header[kCode]))
        data.FunctionCode = *code;
    const std::string_view date = header[kDateTime];  // yyMMddhhmmss
    data.Start = {2000 + DigitsAt(date, 0, 2), DigitsAt(date, 2, 2), DigitsAt(date, 4, 2),
                  DigitsAt(date, 6, 2),        DigitsAt(date, 8, 2), DigitsAt(date, 10, 2)};
    ReadNumber(header[kRhi], data.Rhi);
    ReadNumber(header[kRlo], data.Rlo);
    ReadNumber(header[kRnom], data.Rnom);
    ReadScale(header[kRScale], data.RScale);
    ReadNumber(header[kUHigh], data.UHigh);
    ReadNumber(header[kULow], data.ULow);
    ReadScale(header[kUScale], data.UScale);
    ReadNumber(header[kTEnd], data.TEnd);
    ReadNumber(header[kTStart], data.TStart);
    // From the third section on, every piece ended by the mark is one point; the rest after the last mark
    // is none.
    for (std::size_t i = 2; i + 1 < sections.size(); ++i) {
        std::vector<std::string_view> point = Fields(sections[i]);
        point.resize(3);
        const auto number = [](std::string_view field) { return CurveNumber(field).value_or(0); };
        data.Points.push_back({number(point[1]), number(point[0]), number(point[2])});
    }
    return data;
}

}  // namespace

TGraphData ReadGraphText(std::string_view firstRecord, std::string_view text) {
    const std::string_view kind = firstRecord.substr(0, 8);
    const bool layoutA = kind == "F;202;2;" || kind == "F;204;2;" || kind == "F;206;2;";
    return layoutA ? ReadLayoutA(text) : ReadLayoutB(text);
}

void ReadItemGraph(TStructItemData& item) {
    if (!item.FPString.empty())
        item.Graph = ReadGraphText(item.FPString.front(), item.GraphString);
}

}  // namespace veltro
