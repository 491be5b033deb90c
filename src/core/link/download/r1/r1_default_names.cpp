/*
 * Builds the name and program item kind of a structure position the instrument left unnamed.
 * Constant tables map a level and an instrument type code to an optional language key, a literal
 * text, a numbering rule and the item kind. R1DefaultName chooses the code and the tables to
 * search by structure depth and edition, while R1FixedPositionName matches by level alone. NameOf
 * joins language text, literal text and number.
 */
#include "core/link/download/r1/r1_default_names.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "core/base/language.h"

namespace veltro {

namespace {

// Which number follows the text of a default name.
enum class Numbering {
    Position,         // the position's number at its own level
    CircuitPosition,  // circuits are numbered after the eight fixed service positions: c - 8, not below 0
    PairedPosition,   // level-4 connections counted in pairs: d / 2 rounded up
    None,
};

// One default name: for a position at `Level` with the instrument's type `Code`, the language text of `Key`
// (when there is one), `Text`, and the number.
struct DefaultName {
    int Level;
    int Code;
    std::optional<LangKey> Key;
    std::string_view Text;
    Numbering Number;
    // The program's item kind, written with the name.
    int Type;
};

// Searched first at every depth, so a level and code listed here wins over the later tables; code
// 20 appears here at level 3 and in the level-4 tables at level 4, kept apart by the level.
constexpr std::array<DefaultName, 20> kThreeLevelNames{{
    {1, 1, LangKey("labObject_15"), "", Numbering::Position, 1},
    {1, 2, LangKey("labObject_15"), "", Numbering::Position, 30},
    {1, 16, LangKey("labObject_15"), " ", Numbering::Position, 1},
    {2, 3, LangKey("labBlock_15"), "", Numbering::Position, 2},
    {2, 4, LangKey("labDistBoard_15"), "", Numbering::Position, 31},
    {2, 17, LangKey("labLocation_15"), "1  ", Numbering::Position, 12},
    {2, 19, LangKey("labInverter_15"), "", Numbering::Position, 15},
    {3, 5, LangKey("labFuse_15"), "", Numbering::Position, 5},
    {3, 6, LangKey("labCicuit_15"), "", Numbering::CircuitPosition, 33},
    {3, 7, LangKey("labEarthElectr_15"), "", Numbering::None, 42},
    {3, 8, LangKey("labEarthCond_15"), "", Numbering::None, 34},
    {3, 9, LangKey("labWaterServ_15"), "", Numbering::None, 36},
    {3, 10, LangKey("labOilServ_15"), "", Numbering::None, 37},
    {3, 11, LangKey("labLightProt_15"), "", Numbering::None, 38},
    {3, 12, LangKey("labGasServ_15"), "", Numbering::None, 39},
    {3, 13, LangKey("labStructSteel_15"), "", Numbering::None, 40},
    {3, 14, LangKey("labOtherServ_15"), "", Numbering::None, 41},
    {3, 18, LangKey("labLocation_15"), "2  ", Numbering::Position, 13},
    {3, 20, LangKey("labPanel_15"), "", Numbering::Position, 16},
    {3, 21, LangKey("labString_15"), "", Numbering::Position, 17},
}};

// The charging stations and grouped installations of four-level instruments.
constexpr std::array<DefaultName, 5> kFourLevelNames{{
    {1, 34, std::nullopt, "EVSE", Numbering::Position, 44},
    {2, 23, std::nullopt, "DUT", Numbering::Position, 2},
    {2, 35, std::nullopt, "LEVEL1", Numbering::Position, 45},
    {3, 24, std::nullopt, "LINE", Numbering::Position, 5},
    {3, 36, std::nullopt, "LEVEL2", Numbering::Position, 46},
}};

// Only consulted at depth 4, after the three- and four-level tables found no row.
constexpr std::array<DefaultName, 3> kLevel4Names{{
    {4, 20, LangKey("labPanel_15"), "", Numbering::Position, 16},
    {4, 22, LangKey("labConnection_15"), "", Numbering::Position, 14},
    {4, 37, std::nullopt, "LEVEL3", Numbering::Position, 47},
}};

// Hungarian instruments number both ends of a connection: two positions make one connection.
constexpr std::array<DefaultName, 4> kHungarianLevel4Names{{
    {4, 20, LangKey("labPanel_15"), "", Numbering::Position, 16},
    {4, 22, LangKey("labConnection_15"), "", Numbering::PairedPosition, 14},
    {4, 33, LangKey("labFixConnection_15"), "", Numbering::PairedPosition, 14},
    {4, 37, std::nullopt, "LEVEL3", Numbering::Position, 47},
}};

// Code 0 because R1FixedPositionName always searches code 0: the level alone picks the row, and a
// level-4 node finds none.
constexpr std::array<DefaultName, 3> kFixedNames{{
    {1, 0, LangKey("labObject_15"), "", Numbering::Position, 1},
    {2, 0, LangKey("labBlock_15"), "", Numbering::Position, 2},
    {3, 0, LangKey("labFuse_15"), "", Numbering::Position, 5},
}};

constexpr std::array<DefaultName, 3> kFixedLightningNames{{
    {1, 0, LangKey("labObject_15"), "", Numbering::Position, 1},
    {2, 0, LangKey("labLightRod_15"), "", Numbering::Position, 3},
    {3, 0, LangKey("labElectrode_15"), "", Numbering::Position, 7},
}};

const DefaultName* FindName(std::span<const DefaultName> table, int level, int code) {
    const auto found = std::ranges::find_if(
        table, [&](const DefaultName& row) { return row.Level == level && row.Code == code; });
    // The first row with both level and code equal; nullptr when none matches.
    return found == table.end() ? nullptr : &*found;
}

R1ItemName NameOf(const DefaultName& row, const LocationNode& node) {
    // The row's level equals the node's level, since FindName matched it against node.Level(), so
    // the index runs from 0 to 3.
    const int position = node.Numbers[static_cast<std::size_t>(row.Level - 1)];
    std::string name = row.Key ? LangText(*row.Key) : std::string();
    name += row.Text;
    switch (row.Number) {
        case Numbering::Position:
            name += std::to_string(position);
            break;
        case Numbering::CircuitPosition:
            // For example, position 11 gives 3, and positions 1 to 8 give 0 rather than a negative
            // number.
            name += std::to_string(std::max(position - 8, 0));
            break;
        case Numbering::PairedPosition:
            // For example, positions 5 and 6 both give connection 3, since two positions make one
            // connection.
            name += std::to_string((position + 1) / 2);
            break;
        case Numbering::None:
            break;
    }
    return {std::move(name), row.Type};
}

}  // namespace

std::optional<R1ItemName> R1DefaultName(const LocationNode& node, int depth, bool hungarian) {
    const int level = node.Level();
    // A node whose numbers are all 0 reaches no level and gets no name; this also keeps the
    // LevelTypes index below from becoming -1.
    if (level == 0) {
        return std::nullopt;
    }
    // At three levels BuildR1Structure has reset each node's Type to -1, so the type code of the
    // position's level in its location line is used instead.
    const int code = depth == 4 ? node.Type : node.LevelTypes[static_cast<std::size_t>(level - 1)];
    const DefaultName* row = FindName(kThreeLevelNames, level, code);
    // Three-level instruments only search the first table; at depth 4 a code missing there falls
    // through to the four-level table, then to the edition's level-4 table.
    if (row == nullptr && depth == 4) {
        row = FindName(kFourLevelNames, level, code);
        if (row == nullptr) {
            const std::span<const DefaultName> level4 =
                hungarian ? std::span<const DefaultName>(kHungarianLevel4Names)
                          : std::span<const DefaultName>(kLevel4Names);
            row = FindName(level4, level, code);
        }
    }
    if (row == nullptr) {
        return std::nullopt;
    }
    return NameOf(*row, node);
}

std::optional<R1ItemName> R1FixedPositionName(const LocationNode& node, bool lightningProtection) {
    const DefaultName* row =
        FindName(lightningProtection ? kFixedLightningNames : kFixedNames, node.Level(), 0);
    if (row == nullptr) {
        return std::nullopt;
    }
    return NameOf(*row, node);
}

}  // namespace veltro
