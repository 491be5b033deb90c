// The port window's rules: the port list, the stored choice, what is applied and what is stored.
#include "core/link/ports/port_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/marked_language.h"

namespace veltro {
namespace {

// Builds port names with empty descriptions, the form most cases need.
std::vector<SerialPortName> Ports(std::initializer_list<const char*> names) {
    std::vector<SerialPortName> ports;
    for (const char* name : names)
        ports.push_back({name, ""});
    return ports;
}

std::vector<std::string> Names(const std::vector<SerialPortName>& ports) {
    std::vector<std::string> names;
    for (const SerialPortName& port : ports)
        names.push_back(port.Name);
    return names;
}

// Returns a choice as the window holds it right after a refresh, with the refresh's own pick of
// port.
PortChoice Listed(std::initializer_list<const char*> names) {
    PortChoice choice;
    RefreshPortList(choice, Ports(names));
    return choice;
}

TEST(PortSettings, ListIsInNaturalOrderWithEachPortOnce) {
    const struct {
        std::vector<SerialPortName> system;
        std::vector<std::string> shown;
    } cases[] = {
        {Ports({"COM4", "COM1", "COM4", "COM10"}), {"COM1", "COM4", "COM10"}},
        {Ports({"ttyS10", "ttyUSB0", "ttyS2", "ttyACM1", "ttyS0"}),
         {"ttyACM1", "ttyS0", "ttyS2", "ttyS10", "ttyUSB0"}},
        {Ports({"COM3", "COM03"}), {"COM3"}},
        {Ports({"COM20", "COM100", "COM3"}), {"COM3", "COM20", "COM100"}},
        {{}, {}},
    };
    // Names are compared with digit runs taken as numbers, so COM4 comes before COM10 and ttyS2
    // before ttyS10. COM3 and COM03 count as one name, and only the first is kept.
    for (const auto& c : cases)
        EXPECT_EQ(Names(OrderPortList(c.system)), c.shown);

    // The first of two equal names keeps its description.
    const auto ordered = OrderPortList({{"COM4", "USB-Serial"}, {"COM1", ""}, {"COM4", "other"}});
    ASSERT_EQ(ordered.size(), 2u);
    EXPECT_EQ(ordered[1].Description, "USB-Serial");
}

TEST(PortSettings, ComPortNumbers) {
    // The COM prefix matches in any case and must be followed by digits only. A number of eight
    // digits gives none.
    EXPECT_EQ(ComPortNumber("COM3"), 3);
    EXPECT_EQ(ComPortNumber("COM10"), 10);
    EXPECT_EQ(ComPortNumber("com7"), 7);
    for (const char* other : {"COM", "COMX", "COM3a", "ttyS3", "/dev/COM3", "COM12345678"})
        EXPECT_EQ(ComPortNumber(other), std::nullopt) << other;
}

TEST(PortSettings, RefreshKeepsTheChosenPortOrChoosesTheFirst) {
    const struct {
        const char* chosen;
        std::vector<SerialPortName> system;
        const char* after;
    } cases[] = {
        {"COM4", Ports({"COM10", "COM4", "COM1"}), "COM4"},
        {"COM7", Ports({"COM10", "COM4"}), "COM4"},  // the adapter was unplugged
        {"", Ports({"COM10", "COM4"}), "COM4"},
        {"/dev/pts/7", Ports({"ttyS0"}), "/dev/pts/7"},  // a typed device path stays
        {"ttyUSB3", Ports({"ttyS0"}), "ttyS0"},
        {"COM4", {}, ""},
    };
    for (const auto& c : cases) {
        PortChoice choice;
        choice.Port = c.chosen;
        // An unlisted choice falls back to the first port in natural order, so COM4 comes before
        // COM10, and an empty list leaves no port. A typed device path is kept though unlisted,
        // but an unlisted bare name is not.
        RefreshPortList(choice, c.system);
        EXPECT_EQ(choice.Port, c.after) << c.chosen;
    }
}

TEST(PortSettings, LoadChoosesTheStoredPortAndRate) {
    const struct {
        const char* name;
        std::vector<SerialPortName> system;
        std::vector<std::pair<const char*, const char*>> stored;
        const char* port;
        std::optional<int> baudIndex;
    } cases[] = {
        {"stored number 2 is COM3",
         Ports({"COM1", "COM3", "COM4"}),
         {{"COMPort", "2"}},
         "COM3",
         std::nullopt},
        {"COM3 not listed", Ports({"COM1", "COM4"}), {{"COMPort", "2"}, {"BaudRate", "1"}}, "COM1", 1},
        {"rate beyond the last item", Ports({"COM1"}), {{"BaudRate", "9"}}, "COM1", 6},
        {"negative rate selects none", Ports({"COM1"}), {{"BaudRate", "-1"}}, "COM1", std::nullopt},
        {"stored device name",
         Ports({"ttyS0", "ttyUSB0"}),
         {{"COMPortName", "ttyUSB0"}},
         "ttyUSB0",
         std::nullopt},
        {"device gone", Ports({"ttyS0"}), {{"COMPortName", "ttyUSB0"}}, "ttyS0", std::nullopt},
        {"typed path", Ports({"ttyS0"}), {{"COMPortName", "/dev/pts/4"}}, "/dev/pts/4", std::nullopt},
        // A COM port chosen last leaves the name empty, and the number decides.
        {"number after a name",
         Ports({"COM1", "COM3"}),
         {{"COMPortName", ""}, {"COMPort", "2"}},
         "COM3",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySettingsStore settings;
        for (const auto& [value, text] : c.stored)
            settings.WriteString(value, text);
        PortChoice choice;
        RefreshPortList(choice, c.system);
        choice.Port = c.system.back().Name;  // a choice left from a cancelled visit
        LoadPortSettings(settings, choice);
        EXPECT_EQ(choice.Port, c.port);
        EXPECT_EQ(choice.BaudIndex, c.baudIndex);
    }
}

// With nothing stored, the port and rate already chosen stay as they were.
TEST(PortSettings, LoadWithoutSettingsKeepsTheChoice) {
    MemorySettingsStore settings;
    PortChoice choice = Listed({"COM1", "COM2"});
    choice.Port = "COM2";
    choice.BaudIndex = 3;
    LoadPortSettings(settings, choice);
    EXPECT_EQ(choice.Port, "COM2");
    EXPECT_EQ(choice.BaudIndex, 3);
}

TEST(PortSettings, ApplyGivesPortAndRate) {
    const struct {
        PortChoice choice;
        PortSettings applied;
    } cases[] = {
        {{Ports({"COM1", "COM3"}), "COM3", 0}, {"COM3", 4800}},
        {{Ports({"COM1", "COM3"}), "COM3", 6}, {"COM3", 256000}},
        {{Ports({"COM1", "COM3"}), "COM3", 12}, {"COM3", 256000}},
        {{Ports({"COM2", "COM3"}), "", 2}, {"COM2", 19200}},  // nothing chosen: the first port
        {{{}, "", std::nullopt}, {"before", 57600}},          // nothing to apply: unchanged
        {{{}, "/dev/pts/3", 5}, {"/dev/pts/3", 115200}},
    };
    // Index 0 gives 4800 and 6 gives 256000, and higher indexes are clamped to 256000. An empty
    // choice takes the first listed port, and with neither a list nor a port the applied settings
    // stay untouched.
    for (const auto& c : cases) {
        PortSettings applied{"before", 57600};
        ApplyPortSettings(c.choice, applied);
        EXPECT_EQ(applied.PortName, c.applied.PortName);
        EXPECT_EQ(applied.BaudRate, c.applied.BaudRate);
    }
    // BaudRateOfIndex agrees with kBaudRates at every valid index.
    for (std::size_t i = 0; i < kBaudRates.size(); ++i)
        EXPECT_EQ(BaudRateOfIndex(static_cast<int>(i)), kBaudRates[i]);
}

TEST(PortSettings, SaveStoresNumberOrNameAndApplies) {
    const struct {
        const char* port;
        std::optional<int> baudIndex;
        std::optional<std::string> number;
        std::optional<std::string> name;
        std::optional<std::string> baud;
    } cases[] = {
        {"COM1", 5, "0", "", "5"},
        {"COM10", 2, "9", "", "2"},
        {"ttyUSB0", 0, std::nullopt, "ttyUSB0", "0"},
        // Without a rate chosen none is stored (never -1).
        {"/dev/pts/3", std::nullopt, std::nullopt, "/dev/pts/3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        MemorySettingsStore settings;
        PortSettings applied;
        // A COM port is stored by its zero-based number with an empty name, so COM10 gives 9. Any
        // other port is stored by name with no number. The rate index is stored as text, and
        // BaudRate is left out when no rate is chosen.
        SavePortSettings(settings, {Ports({"COM1", "COM10", "ttyUSB0"}), c.port, c.baudIndex}, applied);
        EXPECT_EQ(settings.ReadString("COMPort"), c.number);
        EXPECT_EQ(settings.ReadString("COMPortName"), c.name);
        EXPECT_EQ(settings.ReadString("BaudRate"), c.baud);
        EXPECT_EQ(applied.PortName, c.port);

        // What was stored is chosen again the next time the window opens.
        PortChoice reopened = Listed({"COM1", "COM10", "ttyUSB0"});
        // Loading what was saved must give back the same port and rate index, including a missing
        // rate.
        LoadPortSettings(settings, reopened);
        EXPECT_EQ(reopened.Port, c.port);
        EXPECT_EQ(reopened.BaudIndex, c.baudIndex);
    }
}

TEST(PortSettings, ModelLabels) {
    // The AutoFind label is its language text, so under MarkedLanguage it shows as the key in
    // angle brackets, while the model keys give fixed captions.
    testing::MarkedLanguage language{"mmInstrModelAutoFind_15"};
    EXPECT_EQ(ModelLabel("BT12B"), "Brovik BT 12 / 12 B");
    EXPECT_EQ(ModelLabel("BT13"), "Brovik BT 13");
    EXPECT_EQ(ModelLabel("KT650"), "KT 650");
    EXPECT_EQ(ModelLabel("AutoFind"), "<mmInstrModelAutoFind_15>");
}

}  // namespace
}  // namespace veltro
