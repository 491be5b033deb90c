/*
 * Reads the identity of the instrument on a serial port and prints it as labelled lines or as
 * JSON. When a clock or user-data write is requested, a send session runs first, and after it the
 * command waits one second before receiving. Text crosses the configured code page both ways: user
 * data from UTF-8 before sending, and the received fields to UTF-8 before printing.
 */
#include "cli/instrument_data_command.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>

#include "cli/command_options.h"
#include "cli/json_text.h"
#include "cli/terminal_session_ui.h"
#include "cli/usage.h"
#include "core/base/language.h"
#include "core/link/instrument_data/instrument_data_receive.h"
#include "core/link/instrument_data/instrument_data_send.h"
#include "platform/qt_serial_port.h"
#include "platform/steady_clock.h"
#include "platform/system_local_clock.h"

namespace veltro::cli {
namespace {

// The user data box takes this many characters.
constexpr qsizetype kUserDataLength = 37;

// The link options, extended with --json, --set-clock and the optional user data.
struct InstrumentDataOptions : LinkOptions {
    bool Json = false;
    bool SetClock = false;
    std::optional<QString> UserData;
};

bool ParseOptions(const QStringList& arguments, InstrumentDataOptions& options) {
    const auto flag = [&](const QString& option) {
        if (option != "--json" && option != "--set-clock")
            return false;
        (option == "--json" ? options.Json : options.SetClock) = true;
        return true;
    };
    const bool read = ReadOptions(arguments, 0, flag, [&](const QString& option, const QString& value) {
        if (option != "--set-user-data")
            return TakeLinkOption(option, value, options);
        options.UserData = value;
        return true;
    });
    if (!read)
        return false;
    // Lines are separated by CR on the instrument.
    if (options.UserData) {
        // The length check runs after newlines become CR. Each counts as one character, so text up
        // to 37 characters passes and a 38-character text fails as a usage error.
        options.UserData->replace('\n', '\r');
        if (options.UserData->size() > kUserDataLength)
            return false;
    }
    return !options.Port.isEmpty();
}

// In text mode, each CR in a field is printed as '|', so a multi-line field stays on one output
// line.
void PrintIdentity(const TInstrumentData& data, const std::string& key, bool json) {
    if (json) {
        std::cout << "{\"model\": " << JsonString(key) << ", \"instrument\": " << InstrumentJson(data)
                  << "}\n";
        return;
    }
    const std::pair<const char*, const std::string*> lines[] = {
        {"Name:      ", &data.InstrName},    {"Model:     ", &data.Model},
        {"FW ver.:   ", &data.FwVersion},    {"HW ver.:   ", &data.HwVersion},
        {"Doc. ver.: ", &data.DocVersion},   {"Cal. date: ", &data.CalDate},
        {"Serial:    ", &data.SerialNumber}, {"Firm data: ", &data.FirmData},
        {"User data: ", &data.UserData}};
    for (const auto& [label, value] : lines) {
        std::string shown = *value;
        std::replace(shown.begin(), shown.end(), '\r', '|');
        std::cout << label << shown << "\n";
    }
}

// Newlines inside a message become spaces, so each message takes exactly one line on standard
// error.
void PrintMessages(const std::vector<std::string>& messages) {
    for (std::string message : messages) {
        std::replace(message.begin(), message.end(), '\n', ' ');
        std::cerr << message << "\n";
    }
}

}  // namespace

int InstrumentDataCommand(const CommandContext& context, const QStringList& arguments) {
    InstrumentDataOptions options;
    if (!ParseOptions(arguments, options)) {
        PrintCommandUsage(std::cerr, "instrument-data");
        return 2;
    }
    const ModelInfo* chosen = FindModel(options.Model);
    // Only a key other than the automatic one must name a known model; chosen is passed as it is
    // to the send.
    if (options.Model != kAutoFindKey && chosen == nullptr) {
        std::cerr << LangText("msgCliUnknownModel_35") << " " << options.Model << "\n";
        return 2;
    }
    const std::shared_ptr<const CodePageConverter> converter =
        context.Pages.ForCodePage(context.ConfiguredCodePage);
    TerminalSessionUi ui;
    SteadyClock clock;
    QtSerialPort port(options.Port, options.Baud);
    SerialLink link(port, clock, ui, false);

    if (options.SetClock || options.UserData) {
        InstrumentDataWrites writes;
        writes.Clock = options.SetClock;
        if (options.UserData)
            writes.UserData = converter->FromUtf8(options.UserData->toStdString());
        const InstrumentDataSendResult sent =
            SendInstrumentData(link, ui, chosen, writes, SystemLocalClock(), std::nullopt);
        // Any result other than Sent ends the command with status 1, and the receive is not
        // attempted.
        if (sent.Result != InstrumentDataSendResult::Kind::Sent) {
            PrintMessages(InstrumentDataSendMessages(sent));
            return 1;
        }
        // The instrument is given time after the session before the next one connects.
        clock.Sleep(Milliseconds(1000));
    }

    TInstrumentData data;
    // The receive is given the model key from the command line, not the chosen model, and reports
    // the model it settled on.
    const InstrumentDataReceiveResult received = ReceiveInstrumentData(link, ui, options.Model, data);
    if (!received.Status.Ok()) {
        if (const std::string line = LinkStatusLine(received.Status); !line.empty())
            std::cerr << line << "\n";
        return 1;
    }
    // Only these nine fields are converted to UTF-8; the JSON output also carries TypeCode and
    // InfoLine06 as they were received.
    for (std::string* text :
         {&data.InstrName, &data.Model, &data.FwVersion, &data.HwVersion, &data.DocVersion, &data.CalDate,
          &data.SerialNumber, &data.FirmData, &data.UserData})
        *text = converter->ToUtf8(*text);
    PrintIdentity(data, received.Model.Key, options.Json);
    return 0;
}

}  // namespace veltro::cli
