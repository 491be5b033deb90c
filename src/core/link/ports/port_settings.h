#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/settings_store.h"

namespace veltro {

// The baud rates of the port window, by item index.
inline constexpr std::array<int, 7> kBaudRates = {4800, 9600, 19200, 38400, 57600, 115200, 256000};
// The rate a session uses until port settings have been applied.
inline constexpr int kDefaultBaudRate = 115200;

// A serial port the system offers: its name (COM3 on Windows, ttyUSB0 elsewhere) and the description of
// the adapter where the system gives one.
struct SerialPortName {
    std::string Name;
    std::string Description;
};

// What a session opens: a port name or device path, and the rate in bits per second.
struct PortSettings {
    std::string PortName;
    int BaudRate = kDefaultBaudRate;
};

// The port window's choice: the ports of its box, the box's text (a listed name or a typed device path;
// empty when nothing is chosen) and the selected baud-rate item.
struct PortChoice {
    std::vector<SerialPortName> Ports;
    std::string Port;
    std::optional<int> BaudIndex;
};

// The number of a Windows port name "COMn", or nothing for any other name.
std::optional<int> ComPortNumber(std::string_view name);
// Port names in natural order: the numbers in them compare by value, so COM4 comes before COM10 and
// ttyS2 before ttyS10.
bool PortNameLess(std::string_view a, std::string_view b);
// The ports in natural order, each once (the first of equal names is kept, with its description).
std::vector<SerialPortName> OrderPortList(std::vector<SerialPortName> ports);

// Fills the box from the system's ports and keeps the chosen port when it is still listed. A typed device
// path stays chosen too; otherwise the first port is chosen.
void RefreshPortList(PortChoice& choice, std::vector<SerialPortName> systemPorts);
// Chooses the stored port and baud rate. Nothing changes when the settings key does not exist.
void LoadPortSettings(const SettingsStore& settings, PortChoice& choice);
// What the sessions open from now on: the chosen port (the first listed one when nothing is chosen) and
// the rate of the chosen item. Without a choice the applied value stays.
void ApplyPortSettings(const PortChoice& choice, PortSettings& applied);
// Stores the choice, then applies it.
void SavePortSettings(SettingsStore& settings, const PortChoice& choice, PortSettings& applied);

// The rate of a baud-rate item; an index beyond the last item means the last rate.
int BaudRateOfIndex(int index);

// The current model as the port window shows it: the model's caption, with the full names of the Brovik
// instruments, and the Auto Find text when no model is fixed.
std::string ModelLabel(std::string_view modelKey);

}  // namespace veltro
