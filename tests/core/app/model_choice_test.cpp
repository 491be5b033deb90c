/*
 * Checks that choosing a model stores its key under "InstrModel" and sets its protocol level, and
 * that loading the setting keeps a key with a menu entry or falls back to AutoFind.
 */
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
        // Starting from KT810 at level 2 shows that a known stored key replaces both the key and
        // the level; for example, KT805 gives 3.
        ModelChoice choice{"KT810", 2};
        LoadModelSetting(settings, choice);
        EXPECT_EQ(choice.Key, c.key) << (c.stored ? c.stored : "(none)");
        // Auto Find leaves the level as it was.
        EXPECT_EQ(choice.ProtocolLevel, c.level) << (c.stored ? c.stored : "(none)");
    }
}

TEST(ModelChoice, MissingKeyChangesNothing) {
    // With neither InstrModel nor Language stored, the key stays KT810 instead of becoming
    // AutoFind, unlike the case above where only Language is set.
    const MemorySettingsStore settings;
    ModelChoice choice{"KT810", 3};
    LoadModelSetting(settings, choice);
    EXPECT_EQ(choice.Key, "KT810");
}

}  // namespace
}  // namespace veltro
