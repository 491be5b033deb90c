// The structure of a record-by-record download. The instrument does not send its structure: every record
// names its position by numbers per level, and the tree is built from those numbers, from the names the
// instrument sends for its positions, and from the links between them.

#include "core/link/download/r1/r1_location_nodes.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace veltro {

namespace {

// The form of the location lines: "P;" with three numbers at fixed places, "P2" with four numbers and
// the structure depth between ";". "P3" lines are "P2" lines with six more characters after their mark.
enum class LocationForm { ThreeNumbers, FourNumbers };

constexpr std::size_t kP3ExtraStart = 2, kP3ExtraLength = 6;

struct Position {
    PositionNumbers Numbers{};
    std::array<int, 4> LevelTypes{-1, -1, -1, -1};
};

bool ReachesNoLevel(const PositionNumbers& numbers) {
    return std::ranges::all_of(numbers, [](int number) { return number == 0; });
}

// A decimal number of digits only, blanks around it allowed.
std::optional<int> ParseDecimal(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? std::optional<int>(value) : std::nullopt;
}

std::string_view Slice(std::string_view line, std::size_t start, std::size_t length) {
    return start < line.size() ? line.substr(start, length) : std::string_view();
}

// A position number that does not parse counts as 0: the position does not reach that level.
int NumberOr0(std::string_view text) {
    return ParseDecimal(text).value_or(0);
}
// A type code that does not parse is unknown.
int TypeOrUnknown(std::string_view text) {
    return ParseDecimal(text).value_or(-1);
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(';', start);
        fields.push_back(
            line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return fields;
        }
        start = end + 1;
    }
}

std::string_view FieldOrEmpty(const std::vector<std::string_view>& fields, std::size_t index) {
    return index < fields.size() ? fields[index] : std::string_view();
}

// A "P3" line read as the "P2" line it holds, for the first record and every later one alike.
std::string_view WithoutP3Extra(std::string_view line, std::string& buffer) {
    if (!line.starts_with("P3")) {
        return line;
    }
    buffer = std::string(line.substr(0, kP3ExtraStart)) +
             std::string(Slice(line, kP3ExtraStart + kP3ExtraLength, std::string_view::npos));
    return buffer;
}

// Numbers and level types of a three-number line: three-digit numbers at characters 3, 7 and 11, the type
// codes at characters 15, 18 and 21.
Position ParseThreeNumbers(std::string_view line) {
    Position position;
    for (std::size_t level = 0; level < 3; ++level) {
        position.Numbers[level] = NumberOr0(Slice(line, 2 + 4 * level, 3));
        position.LevelTypes[level] = TypeOrUnknown(Slice(line, 14 + 3 * level, 2));
    }
    return position;
}

// Numbers and level types of a four-number line: after the mark and the depth, number and type per level.
Position ParseFourNumbers(std::string_view line) {
    const std::vector<std::string_view> fields = SplitFields(line.substr(0, line.find('!')));
    Position position;
    for (std::size_t level = 0; level < 4; ++level) {
        position.Numbers[level] = NumberOr0(FieldOrEmpty(fields, 2 + 2 * level));
        position.LevelTypes[level] = TypeOrUnknown(FieldOrEmpty(fields, 3 + 2 * level));
    }
    return position;
}

std::optional<Position> ParseLocationLine(std::string_view line, LocationForm form) {
    if (line.empty()) {
        return std::nullopt;
    }
    std::string buffer;
    const std::string_view readable = WithoutP3Extra(line, buffer);
    Position position =
        form == LocationForm::FourNumbers ? ParseFourNumbers(readable) : ParseThreeNumbers(readable);
    if (ReachesNoLevel(position.Numbers)) {
        return std::nullopt;
    }
    return position;
}

// A node's parent adds the missing ancestor made of the node's numbers up to `kept` levels, when the node
// has a number at level `nonZeroLevel` (1-based; 0: any) and none at `zeroLevel` (0: no condition).
struct AncestorPass {
    std::size_t Kept;
    std::size_t NonZeroLevel;
    std::size_t ZeroLevel;
};

constexpr std::array<AncestorPass, 3> kFourLevelPasses{{{3, 4, 0}, {2, 3, 4}, {1, 2, 0}}};
constexpr std::array<AncestorPass, 2> kThreeLevelPasses{{{2, 3, 0}, {1, 0, 3}}};

class StructureBuilder {
  public:
    explicit StructureBuilder(R1Structure& structure) : structure_(structure) {}

    std::optional<std::size_t> Find(const PositionNumbers& numbers) const {
        const auto found = index_.find(numbers);
        return found == index_.end() ? std::nullopt : std::optional<std::size_t>(found->second);
    }

    LocationNode& Add(const PositionNumbers& numbers) {
        index_.emplace(numbers, structure_.Nodes.size());
        LocationNode& node = structure_.Nodes.emplace_back();
        node.Numbers = numbers;
        return node;
    }

    void AddPosition(const Position& position, std::string_view locationLine) {
        if (Find(position.Numbers)) {
            return;
        }
        LocationNode& node = Add(position.Numbers);
        node.LevelTypes = position.LevelTypes;
        node.Type = position.LevelTypes[static_cast<std::size_t>(node.Level() - 1)];
        node.LocationLine = locationLine;
    }

    template <std::size_t N>
    void AddMissingAncestors(const std::array<AncestorPass, N>& passes) {
        for (const AncestorPass& pass : passes) {
            for (std::size_t index = 0; index < structure_.Nodes.size(); ++index) {
                const LocationNode node = structure_.Nodes[index];
                if ((pass.NonZeroLevel != 0 && node.Numbers[pass.NonZeroLevel - 1] == 0) ||
                    (pass.ZeroLevel != 0 && node.Numbers[pass.ZeroLevel - 1] != 0)) {
                    continue;
                }
                PositionNumbers numbers = node.Numbers;
                std::fill(numbers.begin() + static_cast<std::ptrdiff_t>(pass.Kept), numbers.end(), 0);
                if (ReachesNoLevel(numbers) || Find(numbers)) {
                    continue;
                }
                LocationNode& ancestor = Add(numbers);
                ancestor.LevelTypes = node.LevelTypes;
                ancestor.Type = node.LevelTypes[pass.Kept - 1];
                ancestor.LocationLine = node.LocationLine;
            }
        }
    }

    void ApplyName(R1PositionName&& reply) {
        if (ReachesNoLevel(reply.Numbers)) {
            return;
        }
        const std::optional<std::size_t> found = Find(reply.Numbers);
        LocationNode& node = found ? structure_.Nodes[*found] : Add(reply.Numbers);
        node.Name = std::move(reply.Name);
        node.Type = ProgramTypeOfInstrumentType(reply.InstrumentType);
        node.NamedByInstrument = true;
    }

    // IDs are positions in the list; the parent is the position with a 0 at the node's own level; siblings
    // (and the level-1 positions among themselves) are chained in the order of their numbers.
    void LinkLocations() {
        std::map<int, std::vector<std::size_t>> children;
        for (std::size_t index = 0; index < structure_.Nodes.size(); ++index) {
            LocationNode& node = structure_.Nodes[index];
            node.ID = static_cast<int>(index);
            const auto level = static_cast<std::size_t>(node.Level());
            node.PID = -1;
            if (level > 1) {
                PositionNumbers parent = node.Numbers;
                parent[level - 1] = 0;
                if (const std::optional<std::size_t> found = Find(parent)) {
                    node.PID = static_cast<int>(*found);
                } else if (structure_.Depth == 4 && !node.NamedByInstrument) {
                    node.Type = kUndefinedInstrumentType;
                }
            }
            children[node.PID].push_back(index);
        }
        for (auto& [parent, siblings] : children) {
            std::ranges::stable_sort(siblings, {}, [this](std::size_t index) {
                const LocationNode& node = structure_.Nodes[index];
                return node.Numbers[static_cast<std::size_t>(node.Level() - 1)];
            });
            int previous = -1;
            for (const std::size_t index : siblings) {
                structure_.Nodes[index].BID = previous;
                previous = structure_.Nodes[index].ID;
            }
        }
    }

    // Each record's measurement goes under its position, after the measurements already there; a record
    // without a position stays at the top level.
    void PlaceMeasurements(const std::vector<std::optional<Position>>& positions) {
        int topLevelCounter = 0;
        for (std::size_t record = 0; record < positions.size(); ++record) {
            const std::optional<std::size_t> location =
                positions[record] ? Find(positions[record]->Numbers) : std::nullopt;
            int& counter = location ? structure_.Nodes[*location].ChildCounter : topLevelCounter;
            LocationNode measurement;
            measurement.IsLocation = false;
            measurement.Record = record;
            measurement.ID = kR1MeasurementIdBase + static_cast<int>(record);
            measurement.PID = location ? structure_.Nodes[*location].ID : -1;
            measurement.BID = counter - 1;
            ++counter;
            if (location) {
                measurement.Numbers = structure_.Nodes[*location].Numbers;
            }
            structure_.Nodes.push_back(std::move(measurement));
        }
    }

  private:
    // A four-level position whose parent the instrument did not report.
    static constexpr int kUndefinedInstrumentType = 22;

    R1Structure& structure_;
    std::map<PositionNumbers, std::size_t> index_;
};

// Instrument type codes 1 to 37 and the program's kinds; codes not listed are undefined items (22).
constexpr std::array<std::pair<int, int>, 32> kProgramTypes{{
    {1, 1},   {2, 30},  {3, 2},   {4, 31},  {5, 5},   {6, 33},  {7, 42},  {8, 34},
    {9, 36},  {10, 37}, {11, 38}, {12, 39}, {13, 40}, {14, 41}, {19, 15}, {20, 16},
    {21, 17}, {22, 14}, {23, 6},  {24, 3},  {25, 4},  {26, 7},  {27, 8},  {28, 9},
    {29, 10}, {30, 11}, {31, 12}, {32, 13}, {34, 44}, {35, 45}, {36, 46}, {37, 47},
}};

int DepthOf(LocationForm form, std::string_view firstLine, std::string_view structureDepth) {
    int depth = 3;
    if (form == LocationForm::ThreeNumbers) {
        depth = ParseDecimal(structureDepth).value_or(3);
    } else if (firstLine.size() >= 4 && firstLine[3] >= '0' && firstLine[3] <= '9') {
        depth = firstLine[3] - '0';
    }
    return depth >= 4 ? 4 : 3;
}

}  // namespace

int LocationNode::Level() const {
    for (int level = 4; level > 0; --level) {
        if (Numbers[static_cast<std::size_t>(level - 1)] != 0) {
            return level;
        }
    }
    return 0;
}

int ProgramTypeOfInstrumentType(int instrumentType) {
    const auto found = std::ranges::find(kProgramTypes, instrumentType, &std::pair<int, int>::first);
    return found == kProgramTypes.end() ? 22 : found->second;
}

std::optional<R1PositionName> ParseR1NameReply(std::string_view reply) {
    R1PositionName name;
    if (reply.starts_with("S;")) {
        for (std::size_t level = 0; level < 3; ++level) {
            name.Numbers[level] = NumberOr0(Slice(reply, 2 + 4 * level, 3));
        }
        name.InstrumentType = TypeOrUnknown(Slice(reply, 14, 2));
        name.Name = FieldOrEmpty(SplitFields(reply), 5);
        return name;
    }
    if (reply.starts_with("S2")) {
        const std::vector<std::string_view> fields = SplitFields(reply.substr(0, reply.find('!')));
        for (std::size_t level = 0; level < 4; ++level) {
            name.Numbers[level] = NumberOr0(FieldOrEmpty(fields, 1 + level));
        }
        name.InstrumentType = TypeOrUnknown(FieldOrEmpty(fields, 5));
        name.Name = FieldOrEmpty(fields, 6);
        return name;
    }
    return std::nullopt;
}

R1Structure BuildR1Structure(const std::vector<R1Record>& records, std::string_view structureDepth,
                             const std::vector<R1NameReply>& names) {
    R1Structure structure;
    const auto first =
        std::ranges::find_if(records, [](const R1Record& record) { return !record.LocationLine.empty(); });
    if (first == records.end()) {
        StructureBuilder(structure).PlaceMeasurements(std::vector<std::optional<Position>>(records.size()));
        return structure;
    }
    const LocationForm form = first->LocationLine.starts_with("P2") || first->LocationLine.starts_with("P3")
                                  ? LocationForm::FourNumbers
                                  : LocationForm::ThreeNumbers;
    std::string buffer;
    structure.Depth = DepthOf(form, WithoutP3Extra(first->LocationLine, buffer), structureDepth);

    StructureBuilder builder(structure);
    std::vector<std::optional<Position>> positions;
    positions.reserve(records.size());
    for (const R1Record& record : records) {
        positions.push_back(ParseLocationLine(record.LocationLine, form));
        if (positions.back()) {
            builder.AddPosition(*positions.back(), record.LocationLine);
        }
    }
    if (form == LocationForm::FourNumbers) {
        builder.AddMissingAncestors(kFourLevelPasses);
    } else {
        builder.AddMissingAncestors(kThreeLevelPasses);
    }
    // At three levels the kinds come from the names or from the default names, never from the location lines.
    if (structure.Depth == 3) {
        for (LocationNode& node : structure.Nodes) {
            node.Type = -1;
        }
    }
    for (const R1NameReply& reply : names) {
        if (std::optional<R1PositionName> name = ParseR1NameReply(reply)) {
            builder.ApplyName(std::move(*name));
        }
    }
    builder.LinkLocations();
    builder.PlaceMeasurements(positions);
    return structure;
}

}  // namespace veltro
