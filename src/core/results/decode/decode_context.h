#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "core/model/struct_item.h"
#include "core/results/decode/results_data.h"

namespace veltro {

// What the rules of one function see while a record is decoded.
struct DecodeContext {
    TResultsData& Data;
    int Code = 0;           // the record's function code (101, 102 … for the binary twins)
    int LayoutVersion = 1;  // the item's ProtVer; 1 when the item has none
    std::string_view EditionKey;
    TGraphData_Solar* Curve = nullptr;  // the item's PV curve table, when there is an item
    bool Unknown = false;

    // An unknown function, an enumerated value outside its list, or a field
    // beyond a layout that does not allow it.
    void Flag() { Unknown = true; }

    // The status field under the function's mapping; flags an unknown value.
    void ReadStatus(FamilySettings& family, std::string_view text);
    // The supply system "0" to "5" or "255"; flags any other value.
    void ReadSupplySystem(FamilySettings& family, std::string_view text);
    // An enumerated field: its number when it is one of `allowed`, else flags.
    std::optional<int> ReadEnum(std::string_view text, std::initializer_list<int> allowed);
    // An enumerated setting (sub-function, connection, loop kind …): stored
    // when its number is one of `allowed`; otherwise flags and keeps `setting`.
    void ReadSetting(uint8_t& setting, std::string_view text, std::initializer_list<int> allowed);
    // The edition keys whose line and loop limits are impedances, not currents.
    bool LimitIsImpedance() const;
};

// A decimal field as a number (no sign, no blanks); nullopt otherwise.
std::optional<int> FieldNumber(std::string_view text);

}  // namespace veltro
