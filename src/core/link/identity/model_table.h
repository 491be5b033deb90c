#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace veltro {

// How an instrument is wired to the program: the link family of its serial
// protocol and the way its stored data is downloaded.
enum class LinkFamily { None, A, E, C };
enum class SessionKind { None, R1, RA, RE, RG, RC };

// One instrument model the program serves. `Key` is the model's compact
// identifier, stored as "InstrModel" and used everywhere else.
struct ModelInfo {
    std::string_view Key;
    std::string_view Caption;
    uint8_t ProtocolLevel = 0;
    LinkFamily Family = LinkFamily::None;
    SessionKind Session = SessionKind::None;
    bool FetchesItemNames = false;
    bool VisibleInMenu = false;
    // The texts of the identity's model field accepted for this key; empty for
    // a model whose identity carries no name to check.
    std::vector<std::string_view> ReportedNames;
};

inline constexpr std::string_view kAutoFindKey = "AutoFind";

// Every key of the Model menu in menu order, Auto Find last.
const std::vector<ModelInfo>& ModelTable();
// A key of the menu, or nullptr.
const ModelInfo* FindModel(std::string_view key);
// The model that automatic identification knows beyond the menu ("KA 77").
const ModelInfo& KA77Model();

}  // namespace veltro
