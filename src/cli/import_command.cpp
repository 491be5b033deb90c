/*
 * Turns a transfer log into a project file. The log is converted with the configured code page,
 * and the converted bytes are opened as a project and saved under the output name. ImportLogFile
 * reports each stage's trouble on standard error and returns no document only when nothing could
 * be converted.
 */
#include "cli/import_command.h"

#include <iostream>

#include "cli/usage.h"
#include "core/app/transfer_log_import.h"
#include "core/base/language.h"
#include "platform/transfer_log_file.h"

namespace veltro::cli {
namespace {

// The order of arguments is free: "a.log --out p" and "--out p a.log" both parse. A second file
// name, a second --out, a missing value or any other "--" word fails.
bool ParseOptions(const QStringList& arguments, QString& log, QString& out) {
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--out") {
            if (i + 1 >= arguments.size() || !out.isEmpty())
                return false;
            out = arguments[++i];
        } else if (log.isEmpty() && !arguments[i].startsWith("--")) {
            log = arguments[i];
        } else {
            return false;
        }
    }
    return !log.isEmpty() && !out.isEmpty();
}

}  // namespace

std::optional<OpenedFile> ImportLogFile(const CommandContext& context, const QString& path, int wrapColumns) {
    const std::shared_ptr<const CodePageConverter> converter =
        context.Pages.ForCodePage(context.ConfiguredCodePage);
    const TransferLogFile imported = ImportTransferLogFile(path, *converter);
    // A missing file and an unreadable one get different messages; only an unreadable one prints
    // the reason.
    switch (imported.Failed) {
        case TransferLogFile::Failure::Missing:
            std::cerr << LangText("msgFileNotExist_35") << " " << path.toStdString() << "\n";
            return std::nullopt;
        case TransferLogFile::Failure::Unreadable:
            std::cerr << LangText("msgReadError_35") << " " << imported.Reason.toStdString() << "\n";
            return std::nullopt;
        case TransferLogFile::Failure::None:
            break;
    }
    const TransferLogConversion& conversion = imported.Conversion;
    // Input that is not a transfer log yields no document at all.
    if (conversion.End == TransferLogEnd::NotATransferLog) {
        std::cerr << TransferLogEndMessage(conversion) << " " << path.toStdString() << "\n";
        return std::nullopt;
    }
    // A log that ended early is still opened, and the flag is kept for the exit status.
    OpenedFile opened{OpenProject(conversion.FileBytes, CommandOpenContext(context, wrapColumns)),
                      conversion.End == TransferLogEnd::EndedEarly};
    if (opened.LogEndedEarly)
        std::cerr << TransferLogEndMessage(conversion) << "\n";
    // Read errors and unknown functions are only reported; the document is still returned and
    // saved.
    if (opened.Error)
        PrintReadError(*opened.Error);
    if (opened.Project.UnknownFunction)
        std::cerr << LangText("msgNewFunct_35") << "\n";
    return opened;
}

int ImportCommand(const CommandContext& context, const QStringList& arguments) {
    QString log;
    QString out;
    if (!ParseOptions(arguments, log, out)) {
        PrintCommandUsage(std::cerr, "import");
        return 2;
    }
    const std::optional<OpenedFile> opened = ImportLogFile(context, log);
    if (!opened)
        return 1;
    if (!SaveProjectFile(context, opened->Project, out))
        return 1;
    // Saving comes before this status, so a partial import still leaves its file written.
    return ExitStatusOf(*opened);
}

}  // namespace veltro::cli
