#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace veltro {

// How an instrument is wired to the program: the link family of its serial
// protocol, and the session that downloads its stored data, which decides the
// family (the table of session kinds, session_kinds.h). `IdentityOnly` is a
// family A instrument that automatic identification knows but nothing downloads.
enum class LinkFamily { None, A, E, C };
enum class SessionKind { None, IdentityOnly, R1, RA, RE, RG, RC };

// The long reply lines whose arrival the transfer window follows: the curves of
// the resistance recorders and the point lists of the PV testers.
enum class GraphLines { None, ResistanceCurve, PvPoints };

// What sets a model apart beyond its session kind; most models have none of it.
struct ModelTraits {
    // Family E instruments that answer "MHW" with their hardware version (from
    // firmware 1.1 on).
    bool AsksHardwareVersion = false;
    // Record-by-record instruments that keep a fixed three-level structure they
    // never name.
    bool FixedStructure = false;
    GraphLines Graphs = GraphLines::None;
    // The port window's label when it is not the caption.
    std::string_view Label{};
    // Reported names the model accepts that automatic identification leaves to
    // the user's choice.
    std::span<const std::string_view> NamesLeftToTheUser{};
};

// One instrument model the program serves. `Key` is the model's compact
// identifier, stored as "InstrModel" and used everywhere else.
struct ModelInfo {
    std::string_view Key;
    std::string_view Caption;
    uint8_t ProtocolLevel = 0;
    SessionKind Session = SessionKind::None;
    bool FetchesItemNames = false;
    bool VisibleInMenu = false;
    // The texts of the identity's model field accepted for this key; empty for
    // a model whose identity carries no name to check.
    std::vector<std::string_view> ReportedNames;
    ModelTraits Traits{};
};

inline constexpr std::string_view kAutoFindKey = "AutoFind";

// Every key of the Model menu in menu order, Auto Find last.
const std::vector<ModelInfo>& ModelTable();
// A key of the menu, or nullptr.
const ModelInfo* FindModel(std::string_view key);
// The model that automatic identification knows beyond the menu ("KA 77").
const ModelInfo& KA77Model();

// Whether `name` is one of the model's reported names.
bool ReportsName(const ModelInfo& model, std::string_view name);
// The graph lines of the instrument that reports `name`, as the row listing the name
// gives them; none for a name in no row.
GraphLines GraphLinesOfReportedName(std::string_view name);

}  // namespace veltro
