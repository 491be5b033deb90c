// A model the program has never served, described by one row alone: automatic identification finds it,
// the identity check accepts its instruments, and its download runs by its session kind with its traits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/link/download/download.h"
#include "core/link/identity/identification.h"
#include "core/link/identity/session_kinds.h"
#include "support/download_file_blocks.h"
#include "support/latin1_code_page.h"
#include "support/marked_language.h"
#include "support/scripted_instrument.h"

namespace veltro {
namespace {

using testing::ItemBlocks;
using testing::Latin1CodePage;
using testing::MarkedLanguage;
using testing::RecordingSessionUi;
using testing::ScriptedPort;
using testing::VirtualClock;

constexpr std::string_view kMadeUpLeftToTheUser[] = {"ZZ 100T"};

// A record-by-record tester of protocol level 3 that keeps a fixed structure, with a variant that
// automatic identification leaves to the user.
const ModelInfo kMadeUpModel{"ZZ100",
                             "ZZ 100",
                             3,
                             SessionKind::R1,
                             false,
                             false,
                             {"ZZ 100", "ZZ 100T"},
                             {.FixedStructure = true, .NamesLeftToTheUser = kMadeUpLeftToTheUser}};

// A table of the made-up row and a row of the program's own table.
std::vector<ModelInfo> TestTable() {
    return {*FindModel("KT850"), kMadeUpModel};
}

TEST(NewModelRow, AutomaticIdentificationFindsIt) {
    const std::vector<ModelInfo> table = TestTable();
    const struct {
        LinkFamily Family;
        const char* Name;
        const char* Key;  // "" when nothing is found
    } cases[] = {
        {LinkFamily::A, "ZZ 100", "ZZ100"}, {LinkFamily::A, "KT 850", "KT850"},
        {LinkFamily::A, "ZZ 100T", ""},  // left to the user
        {LinkFamily::E, "ZZ 100", ""},   // its instruments speak family A
        {LinkFamily::A, "ZZ 1000", ""},
    };
    for (const auto& c : cases) {
        const ModelInfo* found = ModelFoundAutomatically(table, c.Family, c.Name);
        EXPECT_EQ(found == nullptr ? std::string_view() : found->Key, c.Key) << c.Name;
    }
    EXPECT_EQ(LinkFamilyOf(kMadeUpModel), LinkFamily::A);
}

TEST(NewModelRow, TheIdentityCheckFollowsItsSessionKind) {
    const struct {
        const char* TypeCode;
        const char* Name;
        bool Matches;
    } cases[] = {
        {"73", "ZZ 100", true},
        {"73", "ZZ 100T", true},
        {"50", "ZZ 100", false},  // a structure-first instrument
        {"73", "KT 850", false},
    };
    for (const auto& c : cases) {
        TInstrumentData data;
        data.TypeCode = c.TypeCode;
        data.Model = c.Name;
        EXPECT_EQ(InstrumentIsModel(data, kMadeUpModel), c.Matches) << c.TypeCode << " " << c.Name;
    }
}

// The download runs the record-by-record session in the syntax of the row's protocol level, and the file
// names the positions by level, as the row's fixed structure asks, whatever kinds the instrument gives its
// positions (here a distribution board and a circuit).
TEST(NewModelRow, DownloadsByItsSessionKindWithItsTraits) {
    MarkedLanguage language{"labObject_15", "labBlock_15", "labFuse_15", "DLoadResults_35"};
    VirtualClock clock;
    ScriptedPort port{clock};
    RecordingSessionUi ui{clock};
    SerialLink link{port, clock, ui, false};
    port.AnswerTo("MRD\r", "SER\r", Milliseconds(30));
    port.AnswerTo("MWH\r", "01.73\r03.ZZ 100\rSER\r", Milliseconds(30));
    port.AnswerTo("MNU\r", "1\rSER\r");
    port.AnswerTo("MR1;1\r", "P;001;002;003;02;04;06\rD;#L1 Loop\rF;1;0;230\r");
    Latin1CodePage latin1;

    const DownloadRun run = RunModelDownload(link, ui, kMadeUpModel, latin1);

    EXPECT_TRUE(run.VariantBuilt);
    EXPECT_TRUE(run.Status.Ok());
    EXPECT_EQ(run.Instrument.Model, "ZZ 100");
    EXPECT_EQ(port.Writes(), (std::vector<std::string>{"MRD\r", "MWH\r", "MNU\r", "MR1;1\r", "MEX\r"}));
    const auto blocks = ItemBlocks(run.FileBytes);
    ASSERT_EQ(blocks.size(), 4u);
    // The record's position first, then the ancestors it lacks.
    const std::vector<std::vector<std::string>> names = {{"Name: <labFuse_15>3", "Type: 5"},
                                                         {"Name: <labBlock_15>2", "Type: 2"},
                                                         {"Name: <labObject_15>1", "Type: 1"}};
    for (std::size_t block = 0; block < names.size(); ++block)
        EXPECT_EQ(std::vector<std::string>(blocks[block].begin() + 3, blocks[block].end()), names[block]);
}

}  // namespace
}  // namespace veltro
