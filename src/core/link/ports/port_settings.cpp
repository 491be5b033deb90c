#include "core/link/ports/port_settings.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/base/language.h"
#include "core/link/identity/model_table.h"

namespace veltro {
namespace {

// Windows ports are stored by number ("COMPort", COM1 as 0), as the earlier program stores them, so both
// programs find the same port. Other systems name their ports (ttyUSB0, a typed device path); those names
// are stored as text beside the number. The name is written empty for a COM port, so a name stored
// earlier cannot outvote a number the earlier program has written since.
constexpr std::string_view kPortNumberValue = "COMPort";
constexpr std::string_view kPortNameValue = "COMPortName";
constexpr std::string_view kBaudRateValue = "BaudRate";

// Longer digit runs are not port numbers; they also must not overflow.
constexpr std::size_t kMaxPortDigits = 6;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view DigitRun(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return text.substr(from, end - from);
}

// Compares two digit runs by their value, whatever leading zeros they carry.
int CompareNumbers(std::string_view a, std::string_view b) {
    const auto significant = [](std::string_view digits) {
        const std::size_t first = digits.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view() : digits.substr(first);
    };
    a = significant(a);
    b = significant(b);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

int ComparePortNames(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            const std::string_view numberA = DigitRun(a, i);
            const std::string_view numberB = DigitRun(b, j);
            if (const int order = CompareNumbers(numberA, numberB); order != 0)
                return order;
            i += numberA.size();
            j += numberB.size();
            continue;
        }
        if (a[i] != b[j])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

bool SamePort(std::string_view a, std::string_view b) {
    return ComparePortNames(a, b) == 0;
}

// A typed device path (the simulator's pseudo-terminal, a link under /dev/serial/by-id) names a port the
// system list may not show; it is kept as typed.
bool IsDevicePath(std::string_view text) {
    return text.find_first_of("/\\") != std::string_view::npos;
}

const SerialPortName* FindListed(const std::vector<SerialPortName>& ports, std::string_view name) {
    const auto found = std::find_if(ports.begin(), ports.end(),
                                    [name](const SerialPortName& port) { return SamePort(port.Name, name); });
    return found == ports.end() ? nullptr : &*found;
}

std::string FirstPort(const std::vector<SerialPortName>& ports) {
    return ports.empty() ? std::string() : ports.front().Name;
}

}  // namespace

std::optional<int> ComPortNumber(std::string_view name) {
    if (name.size() < 4 || name.size() > 3 + kMaxPortDigits)
        return std::nullopt;
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::toupper(static_cast<unsigned char>(name[i])) != "COM"[i])
            return std::nullopt;
    }
    int number = 0;
    for (const char c : name.substr(3)) {
        if (!IsDigit(c))
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

bool PortNameLess(std::string_view a, std::string_view b) {
    return ComparePortNames(a, b) < 0;
}

std::vector<SerialPortName> OrderPortList(std::vector<SerialPortName> ports) {
    std::stable_sort(ports.begin(), ports.end(), [](const SerialPortName& a, const SerialPortName& b) {
        return PortNameLess(a.Name, b.Name);
    });
    ports.erase(std::unique(ports.begin(), ports.end(),
                            [](const SerialPortName& a, const SerialPortName& b) {
                                return SamePort(a.Name, b.Name);
                            }),
                ports.end());
    return ports;
}

void RefreshPortList(PortChoice& choice, std::vector<SerialPortName> systemPorts) {
    choice.Ports = OrderPortList(std::move(systemPorts));
    if (const SerialPortName* listed = FindListed(choice.Ports, choice.Port)) {
        choice.Port = listed->Name;
    } else if (choice.Port.empty() || !IsDevicePath(choice.Port)) {
        choice.Port = FirstPort(choice.Ports);
    }
}

void LoadPortSettings(const SettingsStore& settings, PortChoice& choice) {
    if (!settings.KeyExists())
        return;
    choice.Port = FirstPort(choice.Ports);
    const std::string storedName = settings.ReadString(kPortNameValue).value_or("");
    if (!storedName.empty()) {
        if (const SerialPortName* listed = FindListed(choice.Ports, storedName)) {
            choice.Port = listed->Name;
        } else if (IsDevicePath(storedName)) {
            choice.Port = storedName;
        }
    } else if (const std::optional<int> stored = settings.ReadInt(kPortNumberValue)) {
        if (const SerialPortName* listed = FindListed(choice.Ports, "COM" + std::to_string(*stored + 1)))
            choice.Port = listed->Name;
    }
    if (const std::optional<int> index = settings.ReadInt(kBaudRateValue)) {
        // A negative index selects no item, as in the window; one beyond the last selects the last.
        choice.BaudIndex =
            *index < 0 ? std::nullopt
                       : std::optional<int>(std::min<int>(*index, static_cast<int>(kBaudRates.size()) - 1));
    }
}

void ApplyPortSettings(const PortChoice& choice, PortSettings& applied) {
    const std::string port = choice.Port.empty() ? FirstPort(choice.Ports) : choice.Port;
    if (!port.empty())
        applied.PortName = port;
    if (choice.BaudIndex)
        applied.BaudRate = BaudRateOfIndex(*choice.BaudIndex);
}

void SavePortSettings(SettingsStore& settings, const PortChoice& choice, PortSettings& applied) {
    if (!choice.Port.empty()) {
        const std::optional<int> number = ComPortNumber(choice.Port);
        if (number)
            settings.WriteInt(kPortNumberValue, *number - 1);
        settings.WriteString(kPortNameValue, number ? std::string() : choice.Port);
    }
    // A rate is stored only when one is chosen: "no rate" is never written.
    if (choice.BaudIndex)
        settings.WriteInt(kBaudRateValue, *choice.BaudIndex);
    ApplyPortSettings(choice, applied);
}

int BaudRateOfIndex(int index) {
    return kBaudRates[static_cast<std::size_t>(
        std::clamp<int>(index, 0, static_cast<int>(kBaudRates.size()) - 1))];
}

std::string ModelLabel(std::string_view modelKey) {
    if (modelKey == kAutoFindKey)
        return LangText("mmInstrModelAutoFind_15");
    const ModelInfo* model = FindModel(modelKey);
    if (model == nullptr)
        return std::string(modelKey);
    return std::string(model->Traits.Label.empty() ? model->Caption : model->Traits.Label);
}

}  // namespace veltro
