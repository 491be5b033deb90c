/*
 * Reads the link options, resolves the model and identifies the instrument on the serial port.
 * With a named model, that model's link-family handshake and identity exchange are done here;
 * otherwise CurrentModelKey searches for the model and supplies its status and key. On success the
 * identity fields and the model key are printed. The exit status is 2 for a wrong command line or
 * an unknown model, 1 for a link failure and 0 for success.
 */
#include "cli/identify_command.h"
#include "cli/command_options.h"

#include <iostream>
#include <utility>

#include "cli/terminal_session_ui.h"
#include "cli/usage.h"
#include "core/base/language.h"
#include "core/link/identity/identification.h"
#include "core/link/identity/session_kinds.h"
#include "core/link/wire/serial_link.h"
#include "platform/qt_serial_port.h"
#include "platform/steady_clock.h"

namespace veltro::cli {
namespace {

using IdentifyOptions = LinkOptions;

// No flags are accepted, and every option goes to TakeLinkOption. A port is required.
bool ParseOptions(const QStringList& arguments, IdentifyOptions& options) {
    const bool read = ReadOptions(arguments, 0, {}, [&](const QString& option, const QString& value) {
        return TakeLinkOption(option, value, options);
    });
    return read && !options.Port.isEmpty();
}

// Prints the fields in a fixed order as "Name: value", one line per field, followed by the model
// key.
void PrintIdentity(const TInstrumentData& data, std::string_view modelKey) {
    const std::pair<const char*, const std::string*> fields[] = {
        {"TypeCode", &data.TypeCode},     {"InstrName", &data.InstrName},
        {"Model", &data.Model},           {"FwVersion", &data.FwVersion},
        {"HwVersion", &data.HwVersion},   {"SerialNumber", &data.SerialNumber},
        {"FirmData", &data.FirmData},     {"UserData", &data.UserData},
        {"InfoLine06", &data.InfoLine06}, {"DocVersion", &data.DocVersion},
        {"CalDate", &data.CalDate},       {"StructureDepth", &data.StructureDepth},
        {"EditionKey", &data.EditionKey}};
    for (const auto& [name, value] : fields) {
        std::string shown = *value;
        for (char& c : shown) {
            // Firm data stored as "A\rB" prints as "A|B".
            if (c == '\r')
                c = '|';  // the lines of firm and user data, one output line per field
        }
        std::cout << name << ": " << shown << "\n";
    }
    std::cout << "ModelKey: " << modelKey << "\n";
}

// A chosen model: its handshake, its identity exchange and the check the downloads make that the
// instrument is that model (what the model's session kind checks).
LinkStatus IdentifyAsModel(SerialLink& link, SessionUi& ui, const ModelInfo& model, TInstrumentData& data) {
    const LinkFamily family = LinkFamilyOf(model);
    // When the handshake fails, its status is returned and no session is ended.
    if (LinkStatus connected = link.ConnectInstrument(family); !connected.Ok())
        return connected;
    const LinkStatus identified = IdentifySessionModel(link, ui, model, data);
    // The session is ended whether or not identification succeeded. The identification status, not
    // the end of the session, decides the result.
    link.EndSession(family);
    return identified;
}

}  // namespace

int IdentifyCommand(const QStringList& arguments) {
    IdentifyOptions options;
    if (!ParseOptions(arguments, options)) {
        PrintCommandUsage(std::cerr, "identify");
        return 2;
    }
    // The automatic key leaves model null and selects the search branch below.
    const ModelInfo* model = options.Model == kAutoFindKey ? nullptr : FindModel(options.Model);
    if (options.Model != kAutoFindKey && model == nullptr) {
        std::cerr << LangText("msgCliUnknownModel_35") << " " << options.Model << "\n";
        return 2;
    }
    TerminalSessionUi ui;
    SteadyClock clock;
    QtSerialPort port(options.Port, options.Baud);
    SerialLink link(port, clock, ui, false);
    TInstrumentData data;
    std::string key;
    LinkStatus status;
    if (model != nullptr) {
        status = IdentifyAsModel(link, ui, *model, data);
        key = model->Key;
    } else {
        const CurrentModel found = CurrentModelKey(kAutoFindKey, port, clock, ui, link, data);
        status = found.Identified->Status;
        key = found.Key;
    }
    if (!status.Ok()) {
        // A status whose line is empty prints nothing, yet the exit status is still 1.
        if (const std::string line = LinkStatusLine(status); !line.empty())
            std::cerr << line << "\n";
        return 1;
    }
    PrintIdentity(data, key);
    return 0;
}

}  // namespace veltro::cli
