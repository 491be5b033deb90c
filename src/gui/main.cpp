// The desktop program: reads its options, starts up and runs the window loop.
#include <QApplication>
#include <QCommandLineParser>

#include "gui/app/main_form.h"
#include "gui/app/startup.h"
#include "platform/qt_printer_info.h"
#include "platform/qt_settings_store.h"

int main(int argc, char* argv[]) {
    // The names are set before process() so that --help and --version show them.
    QApplication application(argc, argv);
    QApplication::setApplicationName("Veltro");
    QApplication::setApplicationDisplayName(QString(veltro::kApplicationTitle).trimmed());
    QApplication::setApplicationVersion(veltro::kVersionText);

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption programDir("program-dir", "Folder of Veltro_Main.ini and the language files.",
                                        "DIR");
    const QCommandLineOption settingsFile(
        "settings", "Keep the settings in this INI file instead of the user's.", "FILE");
    const QCommandLineOption port("port", "Talk to the instrument on this port for this run (not stored).",
                                  "DEVICE");
    const QCommandLineOption trace(
        "trace", "Write the byte trace of every session with the instrument to FILE.", "FILE");
    parser.addOptions({programDir, settingsFile, port, trace});
    parser.addPositionalArgument("file", "A project file to open.");
    // Ends the program for --help, --version or an option it does not know.
    parser.process(application);

    veltro::AppContext app;
    app.Folders = veltro::ResolveProgramFolders(parser.value(programDir));
    // With --settings the given INI file holds the settings; otherwise the current user's store is
    // used.
    app.Settings = parser.isSet(settingsFile) ? veltro::QtSettingsStore::ForFile(parser.value(settingsFile))
                                              : veltro::QtSettingsStore::ForCurrentUser();
    app.Printer = std::make_unique<veltro::QtPrinterInfo>();
    auto messages = std::make_unique<veltro::QtMessageBoxes>();
    // A raw pointer is kept because ownership moves into app. The boxes get their parent only once
    // the main window exists.
    auto* messageBoxes = messages.get();
    app.Messages = std::move(messages);
    for (const QString& argument : parser.positionalArguments())
        app.Arguments.push_back(argument.toStdString());
    // Empty when the option is not given, as is TraceFile below.
    app.PortOption = parser.value(port);
    app.TraceFile = parser.value(trace);

    std::unique_ptr<veltro::TfrmMainForm> mainForm = veltro::StartVeltro(app);
    // A null result means start-up made no main window; the program exits with 1.
    if (!mainForm)
        return 1;
    messageBoxes->SetParent(mainForm.get());
    mainForm->show();
    // Runs until the application quits.
    return QApplication::exec();
}
