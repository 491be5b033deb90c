#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/link/download/r1/r1_download.h"

namespace veltro {

// The numbers of a structure position per level (a, b, c, d); 0 where the position does not reach the level.
using PositionNumbers = std::array<int, 4>;

// The identifier of the measurement node of record n (counted from 0) is this base plus n.
inline constexpr int kR1MeasurementIdBase = 5000;

// One structure position reported by the instrument, or one stored measurement under such a position.
struct LocationNode {
    PositionNumbers Numbers{};
    // The instrument's type code per level, -1 where the location line gives none.
    std::array<int, 4> LevelTypes{-1, -1, -1, -1};
    // The instrument's code of the node's own level at four structure levels, the program's kind once the
    // instrument named the position; -1 when unknown.
    int Type = -1;
    std::string Name;  // as the instrument sent it
    bool NamedByInstrument = false;
    std::string LocationLine;
    bool IsLocation = true;
    int ID = 0, PID = -1, BID = -1;
    int ChildCounter = 0;
    // The record a measurement node carries: its index in the download's records.
    std::size_t Record = 0;

    // The last level whose number is not 0; 0 for a node that reaches no level.
    int Level() const;
};

// The nodes of a download in the order their blocks are written: the structure positions first, then one
// measurement node per record.
struct R1Structure {
    // 3 or 4 levels: chooses the link rules and the default names.
    int Depth = 3;
    std::vector<LocationNode> Nodes;
};

// The structure of a download: a node for every position the records name and for their missing
// ancestors, named from the instrument's name replies ("S;…", "S2…"), linked by ID, PID and BID, and a
// measurement node per record under its position. `structureDepth` is the instrument's `StructureDepth`
// text.
R1Structure BuildR1Structure(const std::vector<R1Record>& records, std::string_view structureDepth,
                             const std::vector<R1NameReply>& names);

// A name reply's position, the instrument's type code of it and the name; nullopt for a line that is no
// name reply.
struct R1PositionName {
    PositionNumbers Numbers{};
    int InstrumentType = -1;
    std::string Name;
};
std::optional<R1PositionName> ParseR1NameReply(std::string_view reply);

// The program's item kind of a position the instrument names with its own type code (22, undefined, for
// codes the program does not know).
int ProgramTypeOfInstrumentType(int instrumentType);

}  // namespace veltro
