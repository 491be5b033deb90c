/*
 * Starts the program by reading the main ini file, resolving and loading the language texts with
 * Qt's own translations, checking for a printer and building the main window. The wait window is
 * shown before any file named on the command line is opened. A missing printer or language file
 * ends start-up with a fixed English message and no window.
 */
#include "gui/app/startup.h"

#include <QFileInfo>
#include <QTimer>

#include "core/app/command_line.h"
#include "core/base/language.h"
#include "gui/app/main_form.h"
#include "gui/app/qt_translations.h"
#include "gui/app/wait_form.h"

namespace veltro {
namespace {

// Before a language file is available only these fixed English texts exist.
constexpr const char* kNoPrinterMessage = "No printer installed. Application will be terminated!";
constexpr const char* kLanguageErrorMessage = "Language Error !";

// Fails when no language file is configured or it cannot be loaded; the texts become active, and
// Qt's catalogues are installed, only after both steps succeed.
bool LoadLanguage(AppContext& app) {
    const std::string& file = app.Language.LanguageFile;
    if (file.empty())
        return false;
    const std::optional<IniFile> texts =
        IniFile::Load(app.Folders.ProgramFile(QString::fromStdString(file)).toStdString());
    if (!texts)
        return false;
    SetActiveLanguage(app.Language.ActiveLanguage, LanguageTexts(*texts, app.CodePage));
    InstallQtTranslations(app.Language.ActiveLanguage);
    return true;
}

}  // namespace

QString AppContext::HelpFilePath() const {
    return Folders.Help() + "/" + QString::fromStdString(Language.HelpFile);
}

int AppContext::ConfiguredCodePage() const {
    return Settings->ReadInt("CodePage").value_or(kDefaultCodePage);
}

std::unique_ptr<TfrmMainForm> StartVeltro(AppContext& app) {
    // A missing or unreadable main ini file is replaced by an empty one rather than stopping
    // start-up.
    app.MainIni = IniFile::Load(app.Folders.ProgramFile(QString::fromUtf8(kMainIniName.data())).toStdString())
                      .value_or(IniFile());
    app.Language = ResolveStartupLanguage(*app.Settings, app.MainIni);
    app.NextLanguage = app.Language.ActiveLanguage;
    const bool languageLoaded = LoadLanguage(app);

    if (!app.Printer->HasPrinter()) {
        app.Messages->Information(kNoPrinterMessage);
        return nullptr;
    }
    auto mainForm = std::make_unique<TfrmMainForm>(app);
    // The language dialog checks its file when it is created, after the main window.
    if (!languageLoaded) {
        app.Messages->Information(kLanguageErrorMessage);
        return nullptr;
    }
    // The project named on the command line opens once the wait window is gone.
    const std::optional<std::string> startFile = StartupFileArgument(app.Arguments);
    TfrmMainForm* form = mainForm.get();
    const auto openStartFile = [form, startFile] {
        if (startFile)
            form->OpenFile(QString::fromStdString(*startFile));
    };
    // With a zero or negative wait time no wait window appears and the file opens at once;
    // otherwise the timer, tied to the wait window, first hides and deletes it.
    if (app.WaitWindowMilliseconds > 0) {
        auto* wait = new TfrmWait(app.Folders, form);
        wait->show();
        QTimer::singleShot(app.WaitWindowMilliseconds, wait, [wait, openStartFile] {
            wait->hide();
            wait->deleteLater();
            openStartFile();
        });
    } else {
        openStartFile();
    }
    return mainForm;
}

}  // namespace veltro
