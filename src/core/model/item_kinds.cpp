/*
 * Keeps the code-sorted table of item kinds, each with a name, a tree image and the set of kinds
 * it may be dropped under, and answers lookups by binary search on the code. The image query and
 * the drag-and-drop query both go through FindItemKind, so a code missing from the table yields no
 * image and no allowed parent.
 */
#include "core/model/item_kinds.h"

#include <algorithm>
#include <array>

namespace veltro {

namespace {

using P = ParentKinds;

// Kinds that may carry stored tests: both structure families and the undefined item.
constexpr ParentKinds kMeasurementParents = P::Range(1, 17) | P::Of({22}) | P::Range(30, 42);

// The four-level kinds (44-47) come only from downloads: they have no allowed parent, and as no row names
// them as a parent, nothing can be dropped under them either.
constexpr std::array kKinds = {
    ItemKind{0, "Root", -1, P{}},
    ItemKind{1, "Object", 9, P::Of({kRootType})},
    ItemKind{2, "Block", 10, P::Of({1, 2, 5, 6})},
    ItemKind{3, "Lightning rod", 11, P::Of({1})},
    ItemKind{4, "MPE", 12, P::Of({1})},
    ItemKind{5, "Fuse", 13, P::Of({2, 5, 6})},
    ItemKind{6, "RCD", 14, P::Of({2, 5, 6})},
    ItemKind{7, "Electrode", 15, P::Of({3})},
    ItemKind{8, "Connection El", 16, P::Of({3})},
    ItemKind{9, "Connection MPE", 17, P::Of({4})},
    ItemKind{10, "Earthing", 18, P::Of({4})},
    ItemKind{11, "Floor", 19, P::Of({1})},
    ItemKind{12, "Room", 20, P::Of({11})},
    ItemKind{13, "Table", 21, P::Of({12})},
    ItemKind{14, "Connection", 71, P::Of({5, 33})},
    ItemKind{15, "Inverter", 72, P::Of({1})},
    ItemKind{16, "Panel", 73, P::Of({15, 17})},
    ItemKind{17, "String", 74, P::Of({15})},
    ItemKind{22, "Undefined item", 22, P::Range(1, 6) | P::Of({11, 12, 15, 22}) | P::Range(30, 42)},
    ItemKind{kMeasurementType, "Measurement", 23, kMeasurementParents},
    ItemKind{kMeasurementWithCurveType, "Measurement with curve", 62, kMeasurementParents},
    ItemKind{30, "Object", 9, P::Of({kRootType})},
    ItemKind{31, "Distribution board", 10, P::Of({30})},
    ItemKind{32, "Sub distribution board", 55, P::Of({31, 32, 33})},
    ItemKind{33, "Circuit", 13, P::Of({31, 32, 33})},
    ItemKind{34, "Earthing conductor", 42, P::Of({31})},
    ItemKind{35, "Main equipotential bonding", 43, P::Of({31})},
    ItemKind{36, "Water service", 44, P::Of({31})},
    ItemKind{37, "Oil service", 45, P::Of({31})},
    ItemKind{38, "Lightning protection", 46, P::Of({31})},
    ItemKind{39, "Gas service", 47, P::Of({31})},
    ItemKind{40, "Structural steel", 48, P::Of({31})},
    ItemKind{41, "Other service", 49, P::Of({31})},
    ItemKind{42, "Earth electrode", 50, P::Of({31})},
    ItemKind{44, "EVSE", 85, P{}},
    ItemKind{45, "Level 1 group", 86, P{}},
    ItemKind{46, "Level 2 group", 87, P{}},
    ItemKind{47, "Level 3 group", 88, P{}},
};

// FindItemKind relies on lower_bound, which needs ascending codes; this is why the measurement
// kinds 23 and 24 sit between 22 and 30. A row added out of order stops the build.
static_assert(std::ranges::is_sorted(kKinds, {}, &ItemKind::Code), "the kinds table is looked up by code");

}  // namespace

std::span<const ItemKind> ItemKinds() {
    return kKinds;
}

const ItemKind* FindItemKind(int32_t type) {
    // lower_bound lands on the first row whose code is not below type; a code between rows, such
    // as 18 or 43, lands on another code and gives nullptr.
    const auto* row = std::ranges::lower_bound(kKinds, type, {}, &ItemKind::Code);
    return row != kKinds.end() && row->Code == type ? row : nullptr;
}

int ItemTypeImage(int32_t type) {
    const ItemKind* kind = FindItemKind(type);
    // The root row's own image is -1, so the root and unknown codes give the same result.
    return kind != nullptr ? kind->Image : -1;
}

int ItemImage(const TStructItemData& item) {
    // Any recorded graph point overrides the item's own type, so an item of any kind that has
    // points shows the curve picture.
    return ItemTypeImage(item.Graph.Points.empty() ? item.Type : kMeasurementWithCurveType);
}

bool AllowedParent(int32_t draggedKind, int32_t targetKind) {
    const ItemKind* kind = FindItemKind(draggedKind);
    // Kinds 0 and 44-47 have an empty parent set and so can never be dropped anywhere; Contains
    // also rejects target codes outside 0-63.
    return kind != nullptr && kind->AllowedParents.Contains(targetKind);
}

bool IsMeasurementKind(int32_t type) {
    return type == kMeasurementType || type == kMeasurementWithCurveType;
}

}  // namespace veltro
