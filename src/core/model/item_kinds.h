#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/model/struct_item.h"

namespace veltro {

// Type code of the root item; the placeholder parent of items whose parent is unknown uses it too.
inline constexpr int32_t kRootType = 0;
// The kinds of the installation tree of the older instruments: an object (1), the parts directly below an
// object, from the block (2) to the equipotential bonding (4), and the parts below those, from the fuse (5)
// to the earthing (10). The results table colours its rows by them; the downloads name the first two
// levels by them.
inline constexpr int32_t kObjectType = 1;
inline constexpr int32_t kBlockType = 2;
inline constexpr int32_t kMpeType = 4;
inline constexpr int32_t kFuseType = 5;
inline constexpr int32_t kEarthingType = 10;
// One stored test, and one stored test with a recorded graph.
inline constexpr int32_t kMeasurementType = 23;
inline constexpr int32_t kMeasurementWithCurveType = 24;

// No item may sit deeper than this level below the root.
inline constexpr int kMaxLevel = 10;

// Marker images of the attachment column: the item has attachment files / has none.
inline constexpr int kAttachmentMarkerImage = 76, kNoAttachmentMarkerImage = 77;

// The set of kinds an item may be dropped under, one bit per type code (all codes are below 64).
class ParentKinds {
  public:
    constexpr ParentKinds() = default;
    static constexpr ParentKinds Of(std::initializer_list<int32_t> codes) {
        ParentKinds set;
        for (int32_t code : codes) {
            set.bits_ |= Bit(code);
        }
        return set;
    }
    static constexpr ParentKinds Range(int32_t first, int32_t last) {
        ParentKinds set;
        for (int32_t code = first; code <= last; ++code) {
            set.bits_ |= Bit(code);
        }
        return set;
    }
    constexpr ParentKinds operator|(ParentKinds other) const {
        ParentKinds set;
        set.bits_ = bits_ | other.bits_;
        return set;
    }
    constexpr bool Contains(int32_t code) const { return code >= 0 && code < 64 && (bits_ & Bit(code)) != 0; }

  private:
    static constexpr uint64_t Bit(int32_t code) { return uint64_t{1} << code; }
    uint64_t bits_ = 0;
};

// One row of the item kinds table.
struct ItemKind {
    int32_t Code;
    std::string_view Name;
    int Image;  // index in the shared tool bar image list; -1: no image
    ParentKinds AllowedParents;
};

// Every known kind, in code order.
std::span<const ItemKind> ItemKinds();

// The row of a type code; nullptr for codes that are not in the table.
const ItemKind* FindItemKind(int32_t type);

// Tree image of a kind; -1 for the root, the placeholder and codes that are not in the table.
int ItemTypeImage(int32_t type);

// Tree image of an item: its kind's, or the measurement-with-curve picture for an item with a resistance
// recording.
int ItemImage(const TStructItemData& item);

// Whether an item of draggedKind may be moved under an item of targetKind by drag and drop.
bool AllowedParent(int32_t draggedKind, int32_t targetKind);

// Stored tests (with or without a recorded graph): the only items that carry result records.
bool IsMeasurementKind(int32_t type);

}  // namespace veltro
