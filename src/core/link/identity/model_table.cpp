#include "core/link/identity/model_table.h"

#include <algorithm>

namespace veltro {
namespace {

constexpr LinkFamily A = LinkFamily::A;
constexpr LinkFamily E = LinkFamily::E;
constexpr LinkFamily C = LinkFamily::C;
constexpr SessionKind R1 = SessionKind::R1;
constexpr SessionKind RA = SessionKind::RA;
constexpr SessionKind RE = SessionKind::RE;
constexpr SessionKind RG = SessionKind::RG;
constexpr SessionKind RC = SessionKind::RC;

constexpr bool kVisible = true;
constexpr bool kHidden = false;
constexpr bool kNames = true;
constexpr bool kNoNames = false;

}  // namespace

const std::vector<ModelInfo>& ModelTable() {
    static const std::vector<ModelInfo> table = {
        {"KT230", "KT 230", 3, A, R1, kNoNames, kHidden, {"KT 230"}},
        {"KT300", "KT 300", 1, E, RE, kNoNames, kHidden, {"KT 300"}},
        {"KT400SE", "KT 400SE", 3, A, R1, kNames, kHidden, {"KT 400SE"}},
        {"KT400BSE", "KT 400B SE", 3, A, R1, kNames, kHidden, {"KT 400B SE"}},
        {"KT410", "KT 410", 2, A, RA, kNoNames, kHidden, {"KT 410"}},
        {"KT420", "KT 420", 1, E, RE, kNoNames, kHidden, {"KT 420"}},
        {"KT420H", "KT 420H", 1, E, RE, kNoNames, kHidden, {"KT 420H"}},
        {"KT420HSE", "KT 420H SE", 3, A, R1, kNames, kHidden, {"KT 420H SE"}},
        {"KT420BT", "KT 420BT", 3, A, R1, kNames, kHidden, {"KT 420BT"}},
        {"KT420HBT", "KT 420HBT", 3, A, R1, kNames, kHidden, {"KT 420HBT"}},
        {"KT415", "KT 415", 2, A, RA, kNoNames, kHidden, {"KT 415"}},
        {"KT710", "KT 710", 3, A, R1, kNames, kHidden, {"KT 710"}},
        {"KT720", "KT 720", 3, A, R1, kNames, kHidden, {"KT 720"}},
        {"KT730", "KT 730", 3, A, R1, kNames, kHidden, {"KT 730"}},
        {"KT610", "KT 610", 2, A, R1, kNoNames, kHidden, {"KT 610"}},
        {"KT610H", "KT 610H", 2, A, R1, kNoNames, kHidden, {"KT 610H"}},
        {"KT620", "KT 620", 2, A, R1, kNoNames, kHidden, {"KT 620"}},
        {"KT630", "KT 630", 2, A, R1, kNoNames, kHidden, {"KT 630"}},
        {"KT650",
         "KT 650",
         3,
         A,
         R1,
         kNames,
         kHidden,
         {"KT 650", "KT 650B", "KT 650BT", "DX 61", "DX 61T", "DX 63", "DX 64", "DX 63T", "DX 70", "DX 70T",
          "DXP", "DXP-T"}},
        {"KT510", "KT 510", 1, E, RG, kNoNames, kVisible, {"KT 510"}},
        {"KT511", "KT 511", 1, E, RG, kNoNames, kVisible, {"KT 511"}},
        {"KT805", "KT 805", 3, A, R1, kNoNames, kVisible, {"KT 805"}},
        {"KT809", "KT 809", 3, A, R1, kNoNames, kVisible, {"KT 809"}},
        {"KT810", "KT 810", 3, A, R1, kNoNames, kVisible, {"KT 810"}},
        {"KT842", "KT 842", 3, A, R1, kNoNames, kVisible, {"KT 842"}},
        {"KT850", "KT 850", 3, A, R1, kNoNames, kVisible, {"KT 850"}},
        {"KT852", "KT 852", 3, A, R1, kNoNames, kVisible, {"KT 852"}},
        {"KT895M", "KT 895M", 3, A, R1, kNoNames, kVisible, {"KT 895M"}},
        {"ZR4012", "ZR 4012", 2, A, RA, kNoNames, kHidden, {"ZR 4012"}},
        {"ZS4077", "ZS 4077", 2, A, RA, kNoNames, kHidden, {"ZS 4077"}},
        {"ZP4031", "ZP 4031", 1, E, RE, kNoNames, kHidden, {"ZP 4031"}},
        {"ZP4058", "ZP 4058", 3, A, R1, kNames, kHidden, {"ZP 4058"}},
        {"PD418", "PD418", 1, E, RG, kNoNames, kHidden, {"PD418"}},
        {"PD266M", "PD266M", 3, A, R1, kNoNames, kHidden, {"PD266M"}},
        {"NW310", "NW 310", 2, A, R1, kNoNames, kHidden, {"Norvane NW310"}},
        {"NW330", "NW 330", 2, A, R1, kNoNames, kHidden, {"Norvane NW330"}},
        {"NW340", "NW 340", 2, A, R1, kNoNames, kHidden, {"Norvane NW340"}},
        {"NW375", "NW 375", 3, A, R1, kNames, kHidden, {"Norvane NW375"}},
        {"NW380", "NW 380", 3, A, R1, kNames, kHidden, {"Norvane NW380B", "Norvane NW380BT"}},
        {"VL17", "VL-17", 1, E, RG, kNoNames, kHidden, {"VL-17"}},
        {"VL31", "VL-31", 1, E, RG, kNoNames, kHidden, {"VL-31"}},
        {"BT12B", "BT 12B", 1, E, RE, kNoNames, kHidden, {"Brovik BT 12", "Brovik BT 12 B", "BT 12"}},
        {"BT13", "BT 13", 3, A, R1, kNames, kHidden, {"BT 13"}},
        {"RQ712", "RQ712", 2, A, R1, kNoNames, kHidden, {"RQ712"}},
        {"RQ715", "RQ715", 2, A, R1, kNoNames, kHidden, {"RQ715"}},
        {"RQ724", "RQ/724", 1, E, RE, kNoNames, kHidden, {"RQ/724"}},
        {"RQ736", "RQ/736", 1, E, RE, kNoNames, kHidden, {"RQ/736"}},
        {"RQ748", "RQ748", 3, A, R1, kNames, kHidden, {"RQ748"}},
        {"GX880", "GX880", 3, A, R1, kNames, kHidden, {"GX880"}},
        {"LM947", "LM 947", 1, C, RC, kNoNames, kHidden, {}},
        {kAutoFindKey, "Auto Find", 0, LinkFamily::None, SessionKind::None, kNoNames, kVisible, {}},
    };
    return table;
}

const ModelInfo* FindModel(std::string_view key) {
    const std::vector<ModelInfo>& table = ModelTable();
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const ModelInfo& m) { return m.Key == key; });
    return found == table.end() ? nullptr : &*found;
}

const ModelInfo& KA77Model() {
    static const ModelInfo ka77{"KA77", "KA 77", 3, A, SessionKind::None, kNoNames, kHidden, {"KA 77"}};
    return ka77;
}

}  // namespace veltro
