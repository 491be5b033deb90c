#pragma once

#include <optional>
#include <string>

#include "core/link/download/r1/r1_location_nodes.h"

namespace veltro {

// The name (program text, UTF-8) and item kind a structure position gets when the instrument did not name
// it.
struct R1ItemName {
    std::string Name;
    int Type = 0;
};

// The default name of a position of an instrument with `depth` structure levels: at three levels by the
// instrument's type code of the position's level in its location line, at four levels by the position's
// own type code; "HUNGARIAN" editions count level-4 connections in pairs. nullopt when the code has no
// default (the block then carries neither name nor kind).
std::optional<R1ItemName> R1DefaultName(const LocationNode& node, int depth, bool hungarian);

// The names of the instruments that keep their positions as object, block and fuse (or, for lightning
// protection instruments, object, lightning rod and electrode) and never name them.
std::optional<R1ItemName> R1FixedPositionName(const LocationNode& node, bool lightningProtection);

}  // namespace veltro
