#include "cli/download_command.h"
#include "cli/command_options.h"

#include <QSaveFile>
#include <iostream>

#include "cli/terminal_session_ui.h"
#include "cli/usage.h"
#include "core/base/language.h"
#include "core/link/download/download.h"
#include "core/structure/project_writer.h"
#include "platform/qt_serial_port.h"
#include "platform/steady_clock.h"

namespace veltro::cli {
namespace {

struct DownloadOptions : LinkOptions {
    QString Out;
};

bool ParseOptions(const QStringList& arguments, DownloadOptions& options) {
    const bool read = ReadOptions(arguments, 0, {}, [&](const QString& option, const QString& value) {
        if (option != "--out")
            return TakeLinkOption(option, value, options);
        options.Out = value;
        return true;
    });
    return read && !options.Port.isEmpty() && !options.Out.isEmpty();
}

// Why the session did not end as it should, on one line; nothing when the session has said so already.
void PrintStatus(const LinkStatus& status) {
    if (const std::string line = LinkStatusLine(status); !line.empty())
        std::cerr << line << "\n";
}

// The document as the program makes it from the download; a file read back only in part keeps what was
// read, the reason printed.
ProjectReadResult MakeDocument(const CommandContext& context, const DownloadRun& run) {
    ProjectReadResult made = DocumentFromDownload(run, CommandOpenContext(context));
    if (made.Error)
        PrintReadError(*made.Error);
    if (made.Project.UnknownFunction)
        std::cerr << LangText("msgNewFunct_35") << "\n";
    return made;
}

}  // namespace

int DownloadCommand(const CommandContext& context, const QStringList& arguments) {
    DownloadOptions options;
    if (!ParseOptions(arguments, options)) {
        PrintCommandUsage(std::cerr, "download");
        return 2;
    }
    if (options.Model != kAutoFindKey && FindModel(options.Model) == nullptr) {
        std::cerr << LangText("msgCliUnknownModel_35") << " " << options.Model << "\n";
        return 2;
    }
    if (!DownloadVariantBuilt(options.Model)) {
        std::cerr << LangText("msgDownloadNotAvailable_35") << "\n";
        return 1;
    }
    TerminalSessionUi ui;
    SteadyClock clock;
    QtSerialPort port(options.Port, options.Baud);
    SerialLink link(port, clock, ui, false);
    const std::shared_ptr<const CodePageConverter> converter =
        context.Pages.ForCodePage(context.ConfiguredCodePage);
    const DownloadRun run = RunDownload(link, ui, options.Model, *converter);
    if (!run.VariantBuilt) {
        std::cerr << LangText("msgDownloadNotAvailable_35") << "\n";
        return 1;
    }
    if (!run.MakesDocument()) {
        PrintStatus(run.Status);
        return 1;
    }
    const ProjectReadResult made = MakeDocument(context, run);
    const ProjectWriteResult written = WriteProject(made.Project, *converter);
    QSaveFile file(options.Out);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(written.Bytes.data(), static_cast<qint64>(written.Bytes.size())) !=
            static_cast<qint64>(written.Bytes.size()) ||
        !file.commit()) {
        std::cerr << LangText("msgWriteError_35") << " " << file.errorString().toStdString() << "\n";
        return 1;
    }
    // The download ended early (Cancel, a broken link, records missing): the file holds what arrived.
    if (run.Partial()) {
        PrintStatus(run.Status);
        return kExitPartial;
    }
    return ExitStatusOf(made);
}

}  // namespace veltro::cli
