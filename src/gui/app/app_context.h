#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ini_file.h"
#include "core/base/language_list.h"
#include "core/base/printer_info.h"
#include "core/base/settings_store.h"
#include "gui/app/file_dialogs.h"
#include "gui/app/message_boxes.h"
#include "gui/link/serial_ports.h"
#include "platform/program_folders.h"
#include "platform/qt_code_page.h"
#include "platform/steady_clock.h"

namespace veltro {

// Everything the windows share that lives from start-up to exit.
struct AppContext {
    ProgramFolders Folders;
    std::unique_ptr<SettingsStore> Settings;
    std::unique_ptr<PrinterInfo> Printer;
    std::unique_ptr<MessageBoxes> Messages;
    std::unique_ptr<FileDialogs> Dialogs = std::make_unique<QtFileDialogs>();
    QtCodePages CodePages;
    // Language files are read in this code page.
    std::shared_ptr<const CodePageConverter> CodePage = CodePages.ForCodePage(kDefaultCodePage);
    // Positional command-line arguments, options removed.
    std::vector<std::string> Arguments;
    // How long the wait window stays up at start-up.
    int WaitWindowMilliseconds = 3000;
    // The system's serial ports, and how a session opens its port.
    SerialPortLister ListSerialPorts = SystemSerialPorts;
    SerialPortFactory OpenSerialPort = MakeSystemSerialPort;
    // The clock of the sessions' links (a steady clock; tests give one that moves only when asked).
    std::shared_ptr<Clock> SessionClock = std::make_shared<SteadyClock>();
    // --port DEVICE: the port of this run, used in place of the stored one and not stored.
    QString PortOption;
    // --trace FILE: every session's trace is written there.
    QString TraceFile;

    // Filled by start-up.
    IniFile MainIni;
    StartupLanguage Language;
    std::string NextLanguage;
    // The port and baud rate sessions open, as the port window applied them.
    PortSettings Port;

    QString HelpFilePath() const;
    // The code page project files are written in unless they name their own:
    // the setting "CodePage", Windows-1252 when it is missing.
    int ConfiguredCodePage() const;
};

}  // namespace veltro
