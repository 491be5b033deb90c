// The automatic port search: the ports and rates it tries in which order and for how long, the instrument
// it finds and the model it names, Cancel, and ports it may not use.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/link/identity/identification_test_session.h"
#include "core/link/ports/port_search.h"

namespace veltro {
namespace {

using testing::BinaryIdentityBlock;
using testing::BinaryReply;
using testing::BorrowedPort;
using testing::MarkedLanguage;
using testing::PortEvent;
using testing::RecordingSessionUi;
using testing::ScriptedPort;
using testing::Seconds;
using testing::VirtualClock;

// The first request each family's probe writes: MRD\r for family A, MRD for E and P for C. Probes
// counts a try only when one of these reached the port.
const std::string kProbeRequests[] = {"MRD\r", "MRD", "P"};

// Stands in for the search window. Probing records each port and rate index as the search reaches
// it, and Run builds a fresh scripted port for every open.
struct SearchBench : PortSearchProgress {
    MarkedLanguage language{"mmInstrModelAutoFind_15", "msgConnectError_35", "AutoIdentify_50"};
    VirtualClock clock;
    RecordingSessionUi ui{clock};
    // What is connected to each port, scripted anew for every rate the search opens it at.
    std::map<std::string, std::function<void(ScriptedPort&)>> instruments;
    // Ports named here refuse to open, as one held by another program would, so their writes stay
    // empty.
    std::vector<std::string> held;
    struct Made {
        std::string Name;
        std::unique_ptr<ScriptedPort> Port;
    };
    // Keeps every port the factory made after the search has closed it, so its writes and events
    // can still be read.
    std::vector<Made> made;
    std::vector<std::pair<std::string, int>> shown;

    void Probing(std::string_view port, int baudIndex) override { shown.emplace_back(port, baudIndex); }

    PortSearchResult Run(const PortSearchRequest& request) {
        const SerialPortFactory factory =
            [this](const PortSettings& settings) -> std::unique_ptr<SerialPort> {
            // Each open gets a new port at the requested rate, so an instrument script sees that
            // rate and can stay silent at all others.
            auto port = std::make_unique<ScriptedPort>(clock, settings.BaudRate);
            if (std::ranges::find(held, settings.PortName) != held.end())
                port->RefuseOpen("Device or resource busy");
            if (const auto instrument = instruments.find(settings.PortName); instrument != instruments.end())
                instrument->second(*port);
            made.push_back({settings.PortName, std::move(port)});
            // The search gets only a BorrowedPort around the scripted port, while ownership stays
            // in made. The scripted port lives on the heap and does not move when made grows, so
            // the reference stays valid.
            return std::make_unique<BorrowedPort>(*made.back().Port);
        };
        return SearchPort(factory, clock, ui, *this, request);
    }

    // The tries that sent a probe, as "port@rate", in order.
    std::vector<std::string> Probes() const {
        std::vector<std::string> probes;
        for (const Made& m : made) {
            const std::vector<std::string> writes = m.Port->Writes();
            if (std::ranges::any_of(writes, [](const std::string& w) {
                    return std::ranges::find(kProbeRequests, w) != std::end(kProbeRequests);
                }))
                probes.push_back(m.Name + "@" + std::to_string(m.Port->BaudRate()));
        }
        return probes;
    }
    // Joins the writes of every try on one port name, in the order the ports were made.
    std::vector<std::string> WritesTo(const std::string& name) const {
        std::vector<std::string> writes;
        for (const Made& m : made) {
            if (m.Name == name)
                std::ranges::copy(m.Port->Writes(), std::back_inserter(writes));
        }
        return writes;
    }
    // Holds only when every port the search opened was closed again, whether it found, failed or
    // was cancelled.
    bool AllClosed() const {
        return std::ranges::none_of(made, [](const Made& m) { return m.Port->IsOpen(); });
    }
};

// A family A instrument that answers at one rate only and reports `name`.
std::function<void(ScriptedPort&)> FamilyAAt(int baudRate, std::string name = "KT 850") {
    // The script runs for every port made, so returning early leaves the port silent at any other
    // rate. MRD is answered on every write, the identity only once.
    return [baudRate, name](ScriptedPort& port) {
        if (port.BaudRate() != baudRate)
            return;
        port.AnswerTo("MRD\r", "SER\r", Milliseconds(30), ScriptedPort::kEveryTime);
        port.AnswerTo("MWH\r", "01.73\r02.Veltro\r03." + name + "\r04.1.02\rSER\r", Milliseconds(20));
    };
}

std::vector<std::string> Rates(const std::string& port, std::initializer_list<int> rates) {
    std::vector<std::string> tries;
    for (const int rate : rates)
        tries.push_back(port + "@" + std::to_string(rate));
    return tries;
}

TEST(PortSearch, SilentPortTriesEachFamilyAtEveryRateForItsTimeEach) {
    // First pass on the selection, then 7 rates per family; a silent try costs the wait before opening
    // (and after it) plus the probe's 2.16 s, and each port of the second pass a 0.2 s look first.
    const auto silent = [](double settle) { return (0.2 + settle + 2.16) + 0.2 + 7 * (settle + 2.16); };
    const struct {
        const char* model;
        std::vector<std::string> requests;
        double seconds;
    } cases[] = {
        {"KT850", {"MRD\r"}, silent(0.2)},
        {"KT420", {"MRD"}, silent(0.2)},
        {"LM947", {"P"}, silent(0.4)},
        {"AutoFind", {"MRD\r", "MRD", "P"}, 2 * silent(0.2) + silent(0.4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        SearchBench bench;
        // The request holds the port list, the selected port, the selected rate index and the
        // checked model. Index 5 is 115200, so each family's first-pass probe is at that rate.
        const PortSearchResult result = bench.Run({{"ttyUSB0"}, "ttyUSB0", 5, c.model});
        EXPECT_FALSE(result.Found);
        EXPECT_FALSE(result.Cancelled);
        const std::size_t families = c.requests.size();
        const std::vector<std::string> probes = bench.Probes();
        ASSERT_EQ(probes.size(), families * 8);  // the second pass: 7 rates per family, 21 at most
        for (std::size_t f = 0; f < families; ++f) {
            EXPECT_EQ(probes[f], "ttyUSB0@115200");
            // The first `families` entries are the first pass, one per family. After them, each
            // family's seven second-pass tries follow in a block, highest rate first.
            const auto secondPass = std::vector<std::string>(probes.begin() + families + 7 * f,
                                                             probes.begin() + families + 7 * (f + 1));
            EXPECT_EQ(secondPass, Rates("ttyUSB0", {256000, 115200, 57600, 38400, 19200, 9600, 4800}));
        }
        std::vector<std::string> requests;
        // The distinct writes, in order of first use, must be the probe requests alone, so a
        // silent port never gets an identity request.
        for (const std::string& w : bench.WritesTo("ttyUSB0")) {
            if (std::ranges::find(requests, w) == requests.end())
                requests.push_back(w);
        }
        EXPECT_EQ(requests, c.requests);
        // Time is virtual, so these bounds check the summed waits exactly, with 0.1 s of slack.
        EXPECT_GE(bench.clock.Now(), Seconds(c.seconds));
        EXPECT_LE(bench.clock.Now(), Seconds(c.seconds + 0.1));
        // A silent port is not an error: the search ends without any message to the user.
        EXPECT_TRUE(bench.ui.Messages().empty());
        EXPECT_TRUE(bench.AllClosed());
    }
}

TEST(PortSearch, EveryProbeEndsAtItsLimitEvenWhileALineIsAwaited) {
    SearchBench bench;
    // Busy notices keep the reply window open, but not the probe past its 2.16 s.
    bench.instruments["ttyUSB0"] = [](ScriptedPort& port) {
        // Every MRD is answered after 500 ms with a busy notice, so a reply line is always still
        // awaited when the limit comes.
        port.AnswerTo("MRD\r", "%\r", Milliseconds(500), ScriptedPort::kEveryTime);
    };
    bench.Run({{"ttyUSB0"}, "ttyUSB0", 5, "KT850"});
    for (const auto& m : bench.made) {
        const std::vector<Clock::Duration> writes = m.Port->TimesOf(PortEvent::Kind::Write);
        const std::vector<Clock::Duration> closes = m.Port->TimesOf(PortEvent::Kind::Close);
        if (writes.empty())
            continue;
        ASSERT_FALSE(closes.empty());
        // On each port, the span from the first write to the last close must be the 2.16 s probe
        // limit within 5 ms.
        EXPECT_LE(closes.back() - writes.front(), Seconds(2.16 + 0.005));
        EXPECT_GE(closes.back() - writes.front(), Seconds(2.16 - 0.005));
    }
}

TEST(PortSearch, FindsARateOnlyAfterTheFasterOnesOnThatPort) {
    SearchBench bench;
    bench.instruments["ttyUSB1"] = FamilyAAt(57600);
    // Index 1 is 9600, so the first pass probes only the selection at 9600. The second pass then
    // runs the listed ports in list order, from 256000 down, and stops at the first answer:
    // ttyUSB1 at 57600, index 4.
    const PortSearchResult result = bench.Run({{"ttyUSB0", "ttyUSB1"}, "ttyUSB1", 1, "KT850"});
    ASSERT_TRUE(result.Found);
    EXPECT_EQ(result.Port, "ttyUSB1");
    EXPECT_EQ(result.BaudIndex, 4);
    EXPECT_EQ(result.Family, LinkFamily::A);
    std::vector<std::string> expected = {"ttyUSB1@9600"};
    for (const char* port : {"ttyUSB0", "ttyUSB1"}) {
        for (const std::string& t : Rates(port, {256000, 115200, 57600, 38400, 19200, 9600, 4800})) {
            expected.push_back(t);
            if (t == "ttyUSB1@57600")
                break;
        }
    }
    EXPECT_EQ(bench.Probes(), expected);
    // The window's selection followed the search and ends on the port that answered.
    EXPECT_EQ(bench.shown.back(), (std::pair<std::string, int>("ttyUSB1", 4)));
    EXPECT_EQ(bench.WritesTo("ttyUSB1").back(), "MEX\r") << "the identity session is ended";
    EXPECT_TRUE(bench.AllClosed());
    EXPECT_TRUE(bench.ui.Messages().empty());
}

TEST(PortSearch, TheIdentityNamesTheModelAndItsLabel) {
    const struct {
        const char* reported;
        const char* key;
        const char* label;
        uint8_t level;
    } cases[] = {
        {"KT 850", "KT850", "KT 850", 3},
        {"DX 63", "KT650", "Pellmar DX 61 / 63 / 64", 3},
        {"DX 61T", "KT650", "Pellmar DX 61 / 63 / 64", 3},
        {"DX 70T", "KT650", "Solvek DX 70", 3},
        {"DXP-T", "KT650", "Gastor - DXP", 3},
        {"KT 650", "KT650", "KT 650", 3},
        {"KA 77", "", "", 0},  // known to automatic identification, not a model the search sets
        {"XY 1", "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reported);
        SearchBench bench;
        // The instrument answers at 115200, the selected rate, so it is found on the first pass,
        // and only the reported name changes between cases.
        bench.instruments["ttyS0"] = FamilyAAt(115200, c.reported);
        const PortSearchResult result = bench.Run({{"ttyS0"}, "ttyS0", 5, "AutoFind"});
        EXPECT_TRUE(result.Found);  // an unknown name still ends the search with its port
        EXPECT_EQ(result.ModelKey, c.key);
        EXPECT_EQ(result.Label, c.label);
        // Known keys carry the protocol level of their model entry, while an empty key leaves
        // nothing to compare.
        if (*c.key != '\0') {
            EXPECT_EQ(result.ProtocolLevel, FindModel(c.key)->ProtocolLevel);
        }
    }
    // Reopened, the window names the model by its caption.
    EXPECT_EQ(ModelLabel("KT650"), "KT 650");
}

TEST(PortSearch, FamilyEAndCInstruments) {
    {
        SearchBench bench;
        bench.instruments["ttyS0"] = [](ScriptedPort& port) {
            // Family E answers the MRD probe with SER and CR LF and answers the identity with a
            // binary block. The model key and the label both follow from the names inside that
            // block.
            port.AnswerTo("MRD", "SER\r\n", Milliseconds(30), ScriptedPort::kEveryTime);
            port.AnswerTo("MWH", BinaryReply("SWH", BinaryIdentityBlock(31, "Brovik\rBT 12\r1.20\rSN 2\r")),
                          Milliseconds(20));
        };
        const PortSearchResult result = bench.Run({{"ttyS0"}, "ttyS0", 5, "AutoFind"});
        EXPECT_TRUE(result.Found);
        EXPECT_EQ(result.Family, LinkFamily::E);
        EXPECT_EQ(result.ModelKey, "BT12B");
        EXPECT_EQ(result.Label, "Brovik BT 12 / 12 B");
        EXPECT_EQ(std::ranges::count(bench.WritesTo("ttyS0"), "MHW"), 0);
    }
    {
        SearchBench bench;
        bench.instruments["ttyS0"] = [](ScriptedPort& port) {
            // A family C instrument that answers P is found with its family but an empty model
            // key, and its port is still closed afterwards.
            port.AnswerTo("P", "E", Milliseconds(30), ScriptedPort::kEveryTime);
        };
        const PortSearchResult result = bench.Run({{"ttyS0"}, "ttyS0", 5, "AutoFind"});
        EXPECT_TRUE(result.Found);
        EXPECT_EQ(result.Family, LinkFamily::C);
        EXPECT_EQ(result.ModelKey, "");
        EXPECT_EQ(bench.WritesTo("ttyS0").back(), "u");
        EXPECT_TRUE(bench.AllClosed());
    }
}

TEST(PortSearch, CancelEndsTheSearchAtOnceInEveryWait) {
    // Times in the waits before opening, after it, in a line read, in a family E and a family C probe.
    const struct {
        const char* model;
        double cancelAt;
    } cases[] = {
        {"KT850", 0.1}, {"KT850", 0.3}, {"KT850", 1.0}, {"KT850", 2.5},
        {"KT420", 1.0}, {"LM947", 0.5}, {"LM947", 3.0}, {"AutoFind", 30.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " at " + std::to_string(c.cancelAt));
        SearchBench bench;
        // From this virtual time on, the recording UI reports Cancel. Whatever wait the search is
        // in, it must return within 0.1 s.
        bench.ui.PressCancelAt(Seconds(c.cancelAt));
        const PortSearchResult result = bench.Run({{"ttyUSB0", "ttyUSB1"}, "ttyUSB0", 5, c.model});
        EXPECT_TRUE(result.Cancelled);
        EXPECT_FALSE(result.Found);
        EXPECT_LE(bench.clock.Now(), Seconds(c.cancelAt + 0.1));
        EXPECT_TRUE(bench.ui.Messages().empty());
        EXPECT_TRUE(bench.AllClosed());
        EXPECT_FALSE(bench.ui.CancelRequested()) << "the request is cleared for the next session";
    }
}

TEST(PortSearch, AHeldPortIsPassedOverWithoutAByte) {
    SearchBench bench;
    bench.held = {"ttyUSB0"};
    bench.instruments["ttyUSB1"] = FamilyAAt(115200);
    // Every open of ttyUSB0 fails, so no byte reaches it and no error is shown. The search goes on
    // and finds ttyUSB1 at 115200, the second of the descending rates.
    const PortSearchResult result = bench.Run({{"ttyUSB0", "ttyUSB1"}, "ttyUSB0", 5, "KT850"});
    ASSERT_TRUE(result.Found);
    EXPECT_EQ(result.Port, "ttyUSB1");
    EXPECT_TRUE(bench.WritesTo("ttyUSB0").empty());
    EXPECT_TRUE(bench.ui.Messages().empty());
}

TEST(PortSearch, OnlyTheListedPortsAndNoneWithoutAList) {
    SearchBench bench;
    // An empty list with an empty selection makes no port at all and spends no virtual time.
    const PortSearchResult result = bench.Run({{}, "", 5, "AutoFind"});
    EXPECT_FALSE(result.Found);
    EXPECT_FALSE(result.Cancelled);
    EXPECT_TRUE(bench.made.empty());
    EXPECT_EQ(bench.clock.Now(), Clock::Duration{0});
}

TEST(PortSearch, ASelectionThatIsNotListedIsNotTried) {
    SearchBench bench;
    bench.instruments["ttyUSB9"] = FamilyAAt(115200);
    // ttyUSB9 has an instrument connected but is not listed, so it is never opened: the selection
    // alone never adds a port.
    const PortSearchResult result = bench.Run({{"ttyUSB0"}, "ttyUSB9", 5, "KT850"});
    EXPECT_FALSE(result.Found);
    EXPECT_TRUE(bench.WritesTo("ttyUSB9").empty());
    // The window's typed path is listed, last.
    PortChoice choice{{{"ttyS0", ""}, {"ttyS1", "USB"}}, "/dev/pts/4", 5};
    EXPECT_EQ(SearchablePorts(choice), (std::vector<std::string>{"ttyS0", "ttyS1", "/dev/pts/4"}));
    choice.Port = "ttyS1";
    EXPECT_EQ(SearchablePorts(choice), (std::vector<std::string>{"ttyS0", "ttyS1"}));
}

TEST(PortSearch, FamiliesFollowTheCheckedModel) {
    // AutoFind tries families A, E and C in that order, while a single model gives only its own
    // family.
    EXPECT_EQ(SearchFamilies("AutoFind"), (std::vector{LinkFamily::A, LinkFamily::E, LinkFamily::C}));
    EXPECT_EQ(SearchFamilies("KT850"), std::vector{LinkFamily::A});
    EXPECT_EQ(SearchFamilies("KT650"), std::vector{LinkFamily::A});
    EXPECT_EQ(SearchFamilies("BT12B"), std::vector{LinkFamily::E});
    EXPECT_EQ(SearchFamilies("LM947"), std::vector{LinkFamily::C});
}

}  // namespace
}  // namespace veltro
