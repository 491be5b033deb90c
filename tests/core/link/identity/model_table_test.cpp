// The rules every row of the model table and of the session kinds table obeys, whatever the rows are.
#include "core/link/identity/model_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/link/identity/identification.h"
#include "core/link/identity/session_kinds.h"

namespace veltro {
namespace {

// Every model the program knows: the menu's and the one automatic identification knows beyond it.
std::vector<ModelInfo> AllModels() {
    std::vector<ModelInfo> models = ModelTable();
    models.push_back(KA77Model());
    return models;
}

bool IsAutoFind(const ModelInfo& model) {
    return model.Key == kAutoFindKey;
}

TEST(ModelTableRules, EveryKeyIsUnique) {
    std::set<std::string_view> keys;
    for (const ModelInfo& model : AllModels())
        EXPECT_TRUE(keys.insert(model.Key).second) << model.Key;
}

// A reported name leads to its own row: no other row of the same family claims it first, automatic
// identification finds the row unless the row leaves the name to the user, and the graph lines followed
// for the name are the row's.
TEST(ModelTableRules, EveryReportedNameIsReachable) {
    const std::vector<ModelInfo> models = AllModels();
    for (const ModelInfo& model : models) {
        for (const std::string_view name : model.Traits.NamesLeftToTheUser)
            EXPECT_TRUE(ReportsName(model, name))
                << model.Key << " leaves '" << name << "' but never reports it";
        for (const std::string_view name : model.ReportedNames) {
            SCOPED_TRACE(std::string(model.Key) + " reporting '" + std::string(name) + "'");
            const LinkFamily family = LinkFamilyOf(model);
            const ModelInfo* reporting = ModelReportingName(models, family, name);
            ASSERT_NE(reporting, nullptr);
            EXPECT_EQ(reporting->Key, model.Key);
            const bool leftToTheUser = std::ranges::find(model.Traits.NamesLeftToTheUser, name) !=
                                       model.Traits.NamesLeftToTheUser.end();
            const ModelInfo* found = ModelFoundAutomatically(models, family, name);
            EXPECT_EQ(found == nullptr ? std::string_view() : found->Key,
                      leftToTheUser ? std::string_view() : model.Key);
            EXPECT_EQ(GraphLinesOfReportedName(name), model.Traits.Graphs);
        }
    }
}

// Every model of the menu but Auto Find has a session that runs, in a link family; what its session checks
// of the instrument, the row can give.
TEST(ModelTableRules, EverySessionKindIsRunnable) {
    const std::vector<ModelInfo>& table = ModelTable();
    ASSERT_FALSE(table.empty());
    EXPECT_TRUE(IsAutoFind(table.back()));
    EXPECT_TRUE(table.back().VisibleInMenu);
    for (const ModelInfo& model : table) {
        SCOPED_TRACE(model.Key);
        const SessionKindInfo* kind = FindSessionKind(model.Session);
        if (IsAutoFind(model)) {
            EXPECT_EQ(kind, nullptr);
            EXPECT_EQ(LinkFamilyOf(model), LinkFamily::None);
            continue;
        }
        ASSERT_NE(kind, nullptr);
        EXPECT_NE(kind->Run, nullptr);
        EXPECT_NE(kind->Family, LinkFamily::None);
        EXPECT_GE(model.ProtocolLevel, 1);
        EXPECT_LE(model.ProtocolLevel, 3);
        // A model without names accepts any reported name: only the machine tester, whose identity carries
        // none, may leave them out.
        if (kind->Family != LinkFamily::C) {
            EXPECT_FALSE(model.ReportedNames.empty());
        }
    }
    // Automatic identification sets the level of the model beyond the menu, which nothing downloads.
    const SessionKindInfo* identityOnly = FindSessionKind(KA77Model().Session);
    ASSERT_NE(identityOnly, nullptr);
    EXPECT_EQ(identityOnly->Run, nullptr);
    EXPECT_EQ(identityOnly->Family, LinkFamily::A);
    EXPECT_EQ(FindModel(KA77Model().Key), nullptr);
}

TEST(SessionKindRules, EachKindOnceInAFamily) {
    std::set<SessionKind> kinds;
    for (const SessionKindInfo& kind : SessionKinds()) {
        EXPECT_TRUE(kinds.insert(kind.Kind).second) << static_cast<int>(kind.Kind);
        EXPECT_NE(kind.Kind, SessionKind::None);
        EXPECT_NE(kind.Family, LinkFamily::None);
        EXPECT_EQ(FindSessionKind(kind.Kind), &kind);
    }
    EXPECT_EQ(FindSessionKind(SessionKind::None), nullptr);
}

// A trait means something only to the sessions that use it: the hardware-version request is a binary
// exchange, fixed structures and position names belong to the record-by-record download, and graph lines
// are text reply lines.
TEST(ModelTableRules, TraitsFitTheSessionKind) {
    for (const ModelInfo& model : AllModels()) {
        SCOPED_TRACE(model.Key);
        if (model.Traits.AsksHardwareVersion) {
            EXPECT_EQ(LinkFamilyOf(model), LinkFamily::E);
        }
        if (model.Traits.FixedStructure || model.FetchesItemNames) {
            EXPECT_EQ(model.Session, SessionKind::R1);
        }
        if (model.Traits.Graphs != GraphLines::None) {
            EXPECT_EQ(LinkFamilyOf(model), LinkFamily::A);
        }
    }
}

}  // namespace
}  // namespace veltro
