#include "core/app/model_choice.h"

#include <gtest/gtest.h>

namespace veltro {
namespace {

TEST(ModelChoice, ChoosingStoresKeyAndSetsLevel) {
    const struct {
        const char* key;
        int level;
    } cases[] = {{"KT850", 3}, {"KT510", 1}, {"KT610", 2}, {"AutoFind", 0}};
    MemorySettingsStore settings;
    ModelChoice choice;
    for (const auto& c : cases) {
        ChooseModel(settings, choice, c.key);
        EXPECT_EQ(choice.Key, c.key);
        EXPECT_EQ(choice.ProtocolLevel, c.level) << c.key;
        EXPECT_EQ(settings.ReadString("InstrModel"), c.key);
    }
}

TEST(ModelChoice, LoadingChecksStoredKeyOrFallsBackToAutoFind) {
    const struct {
        const char* stored;  // nullptr: no value
        const char* key;
        int level;
    } cases[] = {
        {"KT805", "KT805", 3},    {"LM947", "LM947", 1},    {"KA77", "AutoFind", 2},  // no menu entry
        {"kt805", "AutoFind", 2},  // identifiers match exactly
        {"", "AutoFind", 2},      {nullptr, "AutoFind", 2}, {"AutoFind", "AutoFind", 2},
    };
    for (const auto& c : cases) {
        MemorySettingsStore settings;
        settings.WriteString("Language", "ENGLISH");
        if (c.stored != nullptr)
            settings.WriteString("InstrModel", c.stored);
        ModelChoice choice{"KT810", 2};
        LoadModelSetting(settings, choice);
        EXPECT_EQ(choice.Key, c.key) << (c.stored ? c.stored : "(none)");
        // Auto Find leaves the level as it was.
        EXPECT_EQ(choice.ProtocolLevel, c.level) << (c.stored ? c.stored : "(none)");
    }
}

TEST(ModelChoice, MissingKeyChangesNothing) {
    const MemorySettingsStore settings;
    ModelChoice choice{"KT810", 3};
    LoadModelSetting(settings, choice);
    EXPECT_EQ(choice.Key, "KT810");
}

TEST(ModelTable, MenuOrderVisibleEntriesAndReportedNames) {
    std::vector<std::string_view> visible;
    for (const ModelInfo& model : ModelTable()) {
        if (model.VisibleInMenu)
            visible.push_back(model.Key);
    }
    EXPECT_EQ(visible, (std::vector<std::string_view>{"KT510", "KT511", "KT805", "KT809", "KT810", "KT842",
                                                      "KT850", "KT852", "KT895M", "AutoFind"}));
    EXPECT_EQ(ModelTable().size(), 51u);
    const ModelInfo* kt650 = FindModel("KT650");
    ASSERT_NE(kt650, nullptr);
    EXPECT_EQ(kt650->ReportedNames.size(), 12u);
    EXPECT_EQ(FindModel("NW380")->ReportedNames[1], "Norvane NW380BT");
    EXPECT_EQ(FindModel("LM947")->Family, LinkFamily::C);
    EXPECT_EQ(FindModel("KT410")->Session, SessionKind::RA);
    EXPECT_TRUE(FindModel("BT13")->FetchesItemNames);
    EXPECT_EQ(FindModel("KA77"), nullptr);
    EXPECT_EQ(KA77Model().ProtocolLevel, 3);
}

}  // namespace
}  // namespace veltro
