// veltro-cli: the program's work without a window. Messages go to standard
// error in the language chosen in the settings. Exit status: 0 on success, 1
// when the work failed (one line on standard error says why), 2 for a wrong
// command line, 3 partial: a download that ended early, its file holding what
// arrived, or a project file read only in part, the command working with what
// was read.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <iostream>
#include <memory>

#include "cli/decode_command.h"
#include "cli/download_command.h"
#include "cli/export_command.h"
#include "cli/graph_command.h"
#include "cli/identify_command.h"
#include "cli/import_command.h"
#include "cli/instrument_data_command.h"
#include "cli/ports_command.h"
#include "cli/project_commands.h"
#include "cli/report_command.h"
#include "cli/show_command.h"
#include "cli/usage.h"
#include "core/app/version.h"
#include "core/base/ini_file.h"
#include "core/base/language.h"
#include "core/base/language_list.h"
#include "platform/program_folders.h"
#include "platform/qt_code_page.h"
#include "platform/qt_settings_store.h"

namespace {

struct Options {
    QString ProgramDir;
    QString SettingsFile;
    bool Version = false;
    bool Help = false;
    QStringList Command;
};

// Options come before the command; an option that needs a value and has none
// leaves the command empty so that the usage is shown.
bool ParseOptions(const QStringList& arguments, Options& options) {
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--version") {
            options.Version = true;
        } else if (argument == "--help") {
            options.Help = true;
        } else if (argument == "--program-dir" || argument == "--settings") {
            if (i + 1 >= arguments.size())
                return false;
            (argument == "--program-dir" ? options.ProgramDir : options.SettingsFile) = arguments[++i];
        } else {
            options.Command = arguments.mid(i);
            break;
        }
    }
    return true;
}

void LoadLanguage(const veltro::ProgramFolders& folders, veltro::SettingsStore& settings) {
    const veltro::IniFile mainIni =
        veltro::IniFile::Load(
            folders.ProgramFile(QString::fromUtf8(veltro::kMainIniName.data())).toStdString())
            .value_or(veltro::IniFile());
    const veltro::StartupLanguage language = veltro::ResolveStartupLanguage(settings, mainIni);
    if (language.LanguageFile.empty())
        return;
    if (auto texts = veltro::IniFile::Load(
            folders.ProgramFile(QString::fromStdString(language.LanguageFile)).toStdString())) {
        veltro::SetActiveLanguage(
            language.ActiveLanguage,
            veltro::LanguageTexts(*texts, std::make_shared<veltro::QtCodePageConverter>()));
    }
}

// The report and graph commands draw, which needs Qt's fonts and so a QGuiApplication; without a display
// they run on the offscreen platform. The other commands need no window system at all.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    Options options;
    if (ParseOptions(arguments, options) && !options.Command.isEmpty() &&
        (options.Command.front() == "report" || options.Command.front() == "graph")) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::unique_ptr<QCoreApplication> application = MakeApplication(argc, argv);
    QCoreApplication::setApplicationName("Veltro");

    Options options;
    if (!ParseOptions(QCoreApplication::arguments(), options)) {
        veltro::cli::PrintSynopses(std::cerr);
        return 2;
    }
    // The help needs neither the program folder nor the settings.
    if (options.Help) {
        veltro::cli::PrintHelp(std::cout);
        return 0;
    }
    const veltro::ProgramFolders folders = veltro::ResolveProgramFolders(options.ProgramDir);
    auto settings = options.SettingsFile.isEmpty() ? veltro::QtSettingsStore::ForCurrentUser()
                                                   : veltro::QtSettingsStore::ForFile(options.SettingsFile);
    LoadLanguage(folders, *settings);

    if (options.Version) {
        std::cout << QString(veltro::kApplicationTitle).trimmed().toStdString() << " " << veltro::kVersionText
                  << "\n";
        std::cout << folders.Program.toStdString() << "\n";
        return 0;
    }
    if (options.Command.isEmpty()) {
        veltro::cli::PrintSynopses(std::cerr);
        return 2;
    }
    veltro::QtCodePages codePages;
    const veltro::cli::CommandContext context{
        codePages, settings->ReadInt("CodePage").value_or(veltro::kDefaultCodePage)};
    const QString command = options.Command.front();
    const QStringList rest = options.Command.mid(1);
    if (command == "help") {
        if (rest.isEmpty()) {
            veltro::cli::PrintHelp(std::cout);
            return 0;
        }
        if (veltro::cli::PrintCommandHelp(std::cout, rest.front().toStdString()))
            return 0;
        std::cerr << veltro::LangText("msgCliUnknownCommand_35") << " " << rest.front().toStdString() << "\n";
        return 2;
    }
    if (command == "tree")
        return veltro::cli::TreeCommand(context, rest);
    if (command == "convert")
        return veltro::cli::ConvertCommand(context, rest);
    if (command == "decode")
        return veltro::cli::DecodeCommand(rest);
    if (command == "show")
        return veltro::cli::ShowCommand(context, rest);
    if (command == "export")
        return veltro::cli::ExportCommand(context, rest);
    if (command == "identify")
        return veltro::cli::IdentifyCommand(rest);
    if (command == "instrument-data")
        return veltro::cli::InstrumentDataCommand(context, rest);
    if (command == "ports")
        return veltro::cli::PortsCommand(*settings, rest);
    if (command == "download")
        return veltro::cli::DownloadCommand(context, rest);
    if (command == "report")
        return veltro::cli::ReportCommand(context, folders, rest);
    if (command == "pdf-report")
        return veltro::cli::PdfReportCommand(context, folders, rest);
    if (command == "import")
        return veltro::cli::ImportCommand(context, rest);
    if (command == "graph")
        return veltro::cli::GraphCommand(context, rest);
    std::cerr << veltro::LangText("msgCliUnknownCommand_35") << " " << command.toStdString() << "\n";
    veltro::cli::PrintSynopses(std::cerr);
    return 2;
}
