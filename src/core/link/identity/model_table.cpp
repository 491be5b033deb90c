/*
 * Holds the fixed table of instrument models the program serves and the lookups over it.
 * ModelTable builds its rows once, on first call, as a function-local static, so the row pointers
 * FindModel returns and the names listed in rows stay valid for the rest of the program. FindModel
 * matches keys, ReportsName matches the texts an instrument reports, and GraphLinesOfReportedName
 * walks the rows in table order, so the first row listing a name decides. KA77Model is a separate
 * row outside the table: no lookup over the table reaches it.
 */
#include "core/link/identity/model_table.h"

#include <algorithm>

namespace veltro {
namespace {

// Short aliases keep each row readable; a row's session kind is what decides its link family.
constexpr SessionKind R1 = SessionKind::R1;
constexpr SessionKind RA = SessionKind::RA;
constexpr SessionKind RE = SessionKind::RE;
constexpr SessionKind RG = SessionKind::RG;
constexpr SessionKind RC = SessionKind::RC;

// Names for the two positional flags of a row, FetchesItemNames and VisibleInMenu, so the
// initializers read as words rather than bare true and false.
constexpr bool kVisible = true;
constexpr bool kHidden = false;
constexpr bool kNames = true;
constexpr bool kNoNames = false;

// Shared trait sets for the rows that need one; a row that gives none takes the all-default
// ModelTraits.
constexpr ModelTraits kAsksHardwareVersion{.AsksHardwareVersion = true};
constexpr ModelTraits kFixedStructure{.FixedStructure = true};
constexpr ModelTraits kResistanceCurves{.Graphs = GraphLines::ResistanceCurve};
constexpr ModelTraits kPvCurves{.Graphs = GraphLines::PvPoints};

// The DX instruments served by the KT 650 row are not found automatically: the user chooses KT 650 for
// them, or the port search finds them.
constexpr std::string_view kDxNames[] = {"DX 61", "DX 61T", "DX 63", "DX 63T", "DX 64",
                                         "DX 70", "DX 70T", "DXP",   "DXP-T"};

}  // namespace

// Rows are positional: key, caption, protocol level, session kind, item-name flag, menu
// visibility, reported names, then traits. Row order is the menu order, and name lookups return
// the first row that lists a name.
const std::vector<ModelInfo>& ModelTable() {
    // Initialised once, on the first call; every later call returns the same vector, so addresses
    // into it never move.
    static const std::vector<ModelInfo> table = {
        {"KT230", "KT 230", 3, R1, kNoNames, kHidden, {"KT 230"}},
        {"KT300", "KT 300", 1, RE, kNoNames, kHidden, {"KT 300"}, kAsksHardwareVersion},
        {"KT400SE", "KT 400SE", 3, R1, kNames, kHidden, {"KT 400SE"}},
        {"KT400BSE", "KT 400B SE", 3, R1, kNames, kHidden, {"KT 400B SE"}},
        {"KT410", "KT 410", 2, RA, kNoNames, kHidden, {"KT 410"}},
        {"KT420", "KT 420", 1, RE, kNoNames, kHidden, {"KT 420"}, kAsksHardwareVersion},
        {"KT420H", "KT 420H", 1, RE, kNoNames, kHidden, {"KT 420H"}, kAsksHardwareVersion},
        {"KT420HSE", "KT 420H SE", 3, R1, kNames, kHidden, {"KT 420H SE"}},
        {"KT420BT", "KT 420BT", 3, R1, kNames, kHidden, {"KT 420BT"}},
        {"KT420HBT", "KT 420HBT", 3, R1, kNames, kHidden, {"KT 420HBT"}},
        {"KT415", "KT 415", 2, RA, kNoNames, kHidden, {"KT 415"}},
        {"KT710", "KT 710", 3, R1, kNames, kHidden, {"KT 710"}, kResistanceCurves},
        {"KT720", "KT 720", 3, R1, kNames, kHidden, {"KT 720"}, kResistanceCurves},
        {"KT730", "KT 730", 3, R1, kNames, kHidden, {"KT 730"}},
        {"KT610", "KT 610", 2, R1, kNoNames, kHidden, {"KT 610"}, kFixedStructure},
        {"KT610H", "KT 610H", 2, R1, kNoNames, kHidden, {"KT 610H"}, kFixedStructure},
        {"KT620", "KT 620", 2, R1, kNoNames, kHidden, {"KT 620"}, kFixedStructure},
        {"KT630", "KT 630", 2, R1, kNoNames, kHidden, {"KT 630"}, kFixedStructure},
        {"KT650",
         "KT 650",
         3,
         R1,
         kNames,
         kHidden,
         {"KT 650", "KT 650B", "KT 650BT", "DX 61", "DX 61T", "DX 63", "DX 64", "DX 63T", "DX 70", "DX 70T",
          "DXP", "DXP-T"},
         {.NamesLeftToTheUser = kDxNames}},
        {"KT510", "KT 510", 1, RG, kNoNames, kVisible, {"KT 510"}},
        {"KT511", "KT 511", 1, RG, kNoNames, kVisible, {"KT 511"}},
        {"KT805", "KT 805", 3, R1, kNoNames, kVisible, {"KT 805"}, kPvCurves},
        {"KT809", "KT 809", 3, R1, kNoNames, kVisible, {"KT 809"}, kPvCurves},
        {"KT810", "KT 810", 3, R1, kNoNames, kVisible, {"KT 810"}, kPvCurves},
        {"KT842", "KT 842", 3, R1, kNoNames, kVisible, {"KT 842"}},
        {"KT850", "KT 850", 3, R1, kNoNames, kVisible, {"KT 850"}},
        {"KT852", "KT 852", 3, R1, kNoNames, kVisible, {"KT 852"}},
        {"KT895M", "KT 895M", 3, R1, kNoNames, kVisible, {"KT 895M"}},
        {"ZR4012", "ZR 4012", 2, RA, kNoNames, kHidden, {"ZR 4012"}},
        {"ZS4077", "ZS 4077", 2, RA, kNoNames, kHidden, {"ZS 4077"}},
        {"ZP4031", "ZP 4031", 1, RE, kNoNames, kHidden, {"ZP 4031"}, kAsksHardwareVersion},
        {"ZP4058", "ZP 4058", 3, R1, kNames, kHidden, {"ZP 4058"}},
        {"PD418", "PD418", 1, RG, kNoNames, kHidden, {"PD418"}},
        {"PD266M", "PD266M", 3, R1, kNoNames, kHidden, {"PD266M"}},
        {"NW310", "NW 310", 2, R1, kNoNames, kHidden, {"Norvane NW310"}, kFixedStructure},
        {"NW330", "NW 330", 2, R1, kNoNames, kHidden, {"Norvane NW330"}, kFixedStructure},
        {"NW340", "NW 340", 2, R1, kNoNames, kHidden, {"Norvane NW340"}, kFixedStructure},
        {"NW375", "NW 375", 3, R1, kNames, kHidden, {"Norvane NW375"}},
        {"NW380", "NW 380", 3, R1, kNames, kHidden, {"Norvane NW380B", "Norvane NW380BT"}},
        {"VL17", "VL-17", 1, RG, kNoNames, kHidden, {"VL-17"}},
        {"VL31", "VL-31", 1, RG, kNoNames, kHidden, {"VL-31"}},
        {"BT12B",
         "BT 12B",
         1,
         RE,
         kNoNames,
         kHidden,
         {"Brovik BT 12", "Brovik BT 12 B", "BT 12"},
         {.AsksHardwareVersion = true, .Label = "Brovik BT 12 / 12 B"}},
        {"BT13", "BT 13", 3, R1, kNames, kHidden, {"BT 13"}, {.Label = "Brovik BT 13"}},
        {"RQ712", "RQ712", 2, R1, kNoNames, kHidden, {"RQ712"}, kFixedStructure},
        {"RQ715", "RQ715", 2, R1, kNoNames, kHidden, {"RQ715"}, kFixedStructure},
        {"RQ724", "RQ/724", 1, RE, kNoNames, kHidden, {"RQ/724"}, kAsksHardwareVersion},
        {"RQ736", "RQ/736", 1, RE, kNoNames, kHidden, {"RQ/736"}, kAsksHardwareVersion},
        {"RQ748", "RQ748", 3, R1, kNames, kHidden, {"RQ748"}},
        {"GX880", "GX880", 3, R1, kNames, kHidden, {"GX880"}},
        {"LM947", "LM 947", 1, RC, kNoNames, kHidden, {}},
        {kAutoFindKey, "Auto Find", 0, SessionKind::None, kNoNames, kVisible, {}},
    };
    return table;
}

// A linear search with exact key comparison: "KT230" finds its row, but the caption "KT 230" gives
// nullptr. The Auto Find key also finds a row, the last one.
const ModelInfo* FindModel(std::string_view key) {
    const std::vector<ModelInfo>& table = ModelTable();
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const ModelInfo& m) { return m.Key == key; });
    return found == table.end() ? nullptr : &*found;
}

// Exact, case-sensitive comparison. A row with an empty name list, such as LM947 or Auto Find,
// reports no name.
bool ReportsName(const ModelInfo& model, std::string_view name) {
    return std::ranges::find(model.ReportedNames, name) != model.ReportedNames.end();
}

// For example, "KT 710" gives ResistanceCurve and "KT 805" gives PvPoints. "KA 77" gives None,
// because its row is not in the table.
GraphLines GraphLinesOfReportedName(std::string_view name) {
    for (const ModelInfo& model : ModelTable()) {
        if (ReportsName(model, name))
            return model.Traits.Graphs;
    }
    return GraphLines::None;
}

// Kept out of ModelTable, so FindModel("KA77") gives nullptr; AutoIdentify therefore treats this
// model as having no menu entry and only sets its protocol level.
const ModelInfo& KA77Model() {
    static const ModelInfo ka77{"KA77", "KA 77", 3, SessionKind::IdentityOnly, kNoNames, kHidden, {"KA 77"}};
    return ka77;
}

}  // namespace veltro
