/*
 * Lists the system's serial ports and the stored port and rate. With --search, it can also look
 * for an instrument and report where one answered, as plain text or as one JSON object.
 * PortsCommand parses the options, checks the model key and builds a PortChoice from the current
 * ports and the read-only settings. Only with --search does it then build a PortSearchRequest and
 * run SearchPort. It prints the result before it picks the exit status: 2 for wrong usage or an
 * unknown model, 1 when a search found nothing, and 0 otherwise.
 */
#include "cli/ports_command.h"
#include "cli/command_options.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/json_text.h"
#include "cli/terminal_session_ui.h"
#include "cli/usage.h"
#include "core/base/language.h"
#include "core/link/ports/port_search.h"
#include "core/link/ports/port_settings.h"
#include "core/link/wire/link_status.h"
#include "platform/qt_serial_port.h"
#include "platform/steady_clock.h"

namespace veltro::cli {
namespace {

// Parsed command line. Ports collects every --port in the order given. BaudIndex is a position in
// kBaudRates, not a rate. Model keeps kAutoFindKey unless --model names another key.
struct PortsOptions {
    bool Search = false;
    bool Json = false;
    std::vector<std::string> Ports;
    std::optional<int> BaudIndex;
    std::string Model{kAutoFindKey};
};

// Turns a rate into its position in kBaudRates by linear search. If the rate is the third entry,
// the result is 2. A rate that is not listed gives nullopt.
std::optional<int> BaudIndexOfRate(int rate) {
    const auto found = std::ranges::find(kBaudRates, rate);
    if (found == kBaudRates.end())
        return std::nullopt;
    return static_cast<int>(found - kBaudRates.begin());
}

// ReadOptions starts at index 0 because ports takes no file argument. The first lambda claims the
// two options that take no value. The second gets each option with its value and returns false for
// an unknown option or a bad value, which the caller treats as wrong usage.
bool ParseOptions(const QStringList& arguments, PortsOptions& options) {
    const auto flag = [&](const QString& option) {
        if (option != "--search" && option != "--json")
            return false;
        (option == "--search" ? options.Search : options.Json) = true;
        return true;
    };
    return ReadOptions(arguments, 0, flag, [&](const QString& option, const QString& value) {
        if (option == "--port") {
            options.Ports.push_back(value.toStdString());
        } else if (option == "--baud") {
            bool ok = false;
            // A --baud value must parse as an integer and also be one of kBaudRates. Text that is
            // not a number leaves ok false, and an unlisted rate leaves BaudIndex empty; either
            // one makes the usage fail.
            options.BaudIndex = BaudIndexOfRate(value.toInt(&ok));
            return ok && options.BaudIndex.has_value();
        } else if (option == "--model") {
            options.Model = value.toStdString();
        } else {
            return false;
        }
        return true;
    });
}

// The search reports nothing on the terminal while it runs; Ctrl+C ends it.
class QuietProgress final : public PortSearchProgress {
  public:
    void Probing(std::string_view, int) override {}
};

// The letter printed for a family. LinkFamily::None, and any value not in the switch, gives an
// empty string, which the JSON output prints as "".
std::string_view FamilyName(LinkFamily family) {
    switch (family) {
        case LinkFamily::A:
            return "A";
        case LinkFamily::E:
            return "E";
        case LinkFamily::C:
            return "C";
        case LinkFamily::None:
            break;
    }
    return "";
}

// Writes the whole report as one JSON object on one line, escaping each text with JsonString.
// "found" is null both when no search ran and when the search found nothing. The baud values
// printed are rates, converted back from indices with BaudRateOfIndex.
void PrintJson(const PortChoice& choice, int storedBaud, const std::optional<PortSearchResult>& found) {
    std::cout << "{\"ports\": [";
    for (std::size_t i = 0; i < choice.Ports.size(); ++i) {
        std::cout << (i == 0 ? "" : ", ") << "{\"name\": " << JsonString(choice.Ports[i].Name)
                  << ", \"description\": " << JsonString(choice.Ports[i].Description) << "}";
    }
    std::cout << "], \"stored\": {\"port\": " << JsonString(choice.Port) << ", \"baud\": " << storedBaud
              << "}, \"found\": ";
    if (found && found->Found) {
        std::cout << "{\"port\": " << JsonString(found->Port)
                  << ", \"baud\": " << BaudRateOfIndex(found->BaudIndex)
                  << ", \"family\": " << JsonString(FamilyName(found->Family))
                  << ", \"model\": " << JsonString(found->ModelKey)
                  << ", \"label\": " << JsonString(found->Label) << "}";
    } else {
        std::cout << "null";
    }
    std::cout << "}\n";
}

// Writes one line per port, adding its description after two spaces only when there is one. Then
// comes the stored choice, and, after a successful search, a "found:" line. The model key and
// label appear on that line only when the search named a model.
void PrintText(const PortChoice& choice, int storedBaud, const std::optional<PortSearchResult>& found) {
    for (const SerialPortName& port : choice.Ports)
        std::cout << port.Name << (port.Description.empty() ? "" : "  " + port.Description) << "\n";
    std::cout << "stored: " << choice.Port << " " << storedBaud << "\n";
    if (found && found->Found) {
        std::cout << "found: " << found->Port << " " << BaudRateOfIndex(found->BaudIndex) << " family "
                  << FamilyName(found->Family);
        if (!found->ModelKey.empty())
            std::cout << " " << found->ModelKey << " " << found->Label;
        std::cout << "\n";
    }
}

}  // namespace

// Exit statuses: 2 for bad options or an unknown model key, 1 when a search ran and nothing
// answered, and 0 otherwise, including when no search was asked for.
int PortsCommand(const SettingsStore& settings, const QStringList& arguments) {
    PortsOptions options;
    if (!ParseOptions(arguments, options)) {
        PrintCommandUsage(std::cerr, "ports");
        return 2;
    }
    // The auto-find key is accepted without a lookup. Any other key must name a known model.
    if (options.Model != kAutoFindKey && FindModel(options.Model) == nullptr) {
        std::cerr << LangText("msgCliUnknownModel_35") << " " << options.Model << "\n";
        return 2;
    }
    // The window's list and the choice it opens on.
    PortChoice stored;
    RefreshPortList(stored, SystemSerialPorts());
    LoadPortSettings(settings, stored);
    // If the settings hold no rate, the stored rate falls back to kDefaultBaudRate, so the output
    // always shows a number.
    const int storedBaud = stored.BaudIndex ? BaudRateOfIndex(*stored.BaudIndex) : kDefaultBaudRate;

    std::optional<PortSearchResult> found;
    if (options.Search) {
        PortSearchRequest request;
        // Ports given with --port replace the searchable list. The first one given is also the
        // port tried first, in place of the stored port.
        request.Ports = options.Ports.empty() ? SearchablePorts(stored) : options.Ports;
        request.Port = options.Ports.empty() ? stored.Port : options.Ports.front();
        // A --baud option replaces the stored rate for the search. Otherwise the stored rate is
        // turned back into its index.
        request.BaudIndex = options.BaudIndex.value_or(*BaudIndexOfRate(storedBaud));
        request.ModelKey = options.Model;
        // ui lives only for the search. Its constructor installs the Ctrl+C handler, and its
        // destructor at the end of this block sets SIGINT back to the default action.
        TerminalSessionUi ui;
        SteadyClock clock;
        QuietProgress progress;
        found = SearchPort(MakeSystemSerialPort, clock, ui, progress, request);
    }
    if (options.Json)
        PrintJson(stored, storedBaud, found);
    else
        PrintText(stored, storedBaud, found);
    // The result is printed before this check, so a failed search still lists the ports. A
    // cancelled search also exits with 1, but without the no-connection line.
    if (found && !found->Found) {
        if (!found->Cancelled)
            std::cerr << LinkStatusLine(LinkFailure(LinkReason::NoConnection, LinkStep::AutoFind)) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace veltro::cli
