/*
 * Opens project files or transfer logs, saves projects, and implements the tree and convert
 * commands. OpenProjectFile is the shared entry point. It either hands a transfer log to the
 * importer or reads the file, checks that it is a project and parses it, printing any reason for
 * failure to standard error. The commands then print or save the opened document and end with
 * ExitStatusOf, which turns a partly read file into kExitPartial. SaveProjectFile writes in the
 * file's own code page, or the configured one when the file named none.
 */
#include "cli/project_commands.h"

#include <QFile>
#include <QSaveFile>
#include <iostream>

#include "cli/import_command.h"
#include "cli/json_text.h"
#include "cli/usage.h"
#include "core/app/transfer_log_import.h"
#include "core/base/language.h"
#include "core/structure/project_writer.h"

namespace veltro::cli {

// The language texts are fetched on each call. A wrapColumns of 0 is the default the callers pass
// when they need no wrapping width.
OpenContext CommandOpenContext(const CommandContext& context, int wrapColumns) {
    return OpenContext{context.Pages, context.ConfiguredCodePage, LangText("AllItems_15"),
                       LangText("UnKnown_15"), wrapColumns};
}

void PrintReadError(const ProjectReadError& error) {
    std::cerr << LangText("msgReadError_35") << "\n"
              << LangText("lbLine_15") << " " << error.LineNumber << ": " << error.LineText << "\n";
}

// A transfer-log name is checked first, so a log goes to ImportLogFile without the existence and
// project-section checks below.
std::optional<OpenedFile> OpenProjectFile(const CommandContext& context, const QString& path,
                                          int wrapColumns) {
    if (IsTransferLogName(path.toStdString()))
        return ImportLogFile(context, path, wrapColumns);
    QFile file(path);
    // Existence is tested apart from opening, so a missing file gets its own message rather than
    // the system's error text.
    if (!file.exists()) {
        std::cerr << LangText("msgFileNotExist_35") << " " << path.toStdString() << "\n";
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        std::cerr << LangText("msgReadError_35") << " " << file.errorString().toStdString() << "\n";
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    const std::string_view content(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Files without project sections are rejected before parsing, so OpenProject only ever sees
    // text that looks like a project.
    if (!HasProjectSections(content)) {
        std::cerr << LangText("msgNotAProject_35") << " " << path.toStdString() << "\n";
        return std::nullopt;
    }
    // The document is built from OpenProject's result, with LogEndedEarly left false because this
    // path never reads a log.
    OpenedFile result{OpenProject(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                  CommandOpenContext(context, wrapColumns))};
    // A read error is printed, but the partly read document is still returned. Callers then use it
    // and end with kExitPartial.
    if (result.Error)
        PrintReadError(*result.Error);
    return result;
}

int ExitStatusOf(const ProjectReadResult& opened) {
    return opened.Error ? kExitPartial : 0;
}

// The cast picks the ProjectReadResult overload. Without it, the call would resolve to this same
// function and recurse forever.
int ExitStatusOf(const OpenedFile& opened) {
    return opened.LogEndedEarly ? kExitPartial : ExitStatusOf(static_cast<const ProjectReadResult&>(opened));
}

bool SaveProjectFile(const CommandContext& context, const ProjectData& project, const QString& path) {
    // A FileCodePage of 0 means the file named no code page, so the configured one is used.
    const int codePage = project.FileCodePage != 0 ? project.FileCodePage : context.ConfiguredCodePage;
    const ProjectWriteResult written = WriteProject(project, *context.Pages.ForCodePage(codePage));
    // QSaveFile writes to a temporary file and replaces path only on commit. A failed open, a
    // short write or a failed commit leaves any existing file untouched.
    QSaveFile out(path);
    // The || chain stops at the first failure, so commit runs only after the whole buffer has been
    // written.
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(written.Bytes.data(), static_cast<qint64>(written.Bytes.size())) !=
            static_cast<qint64>(written.Bytes.size()) ||
        !out.commit()) {
        std::cerr << LangText("msgWriteError_35") << " " << path.toStdString() << "\n";
        return false;
    }
    return true;
}

namespace {

// Joins the lines as a JSON array. For example, {"a", "b"} gives ["a", "b"], and an empty vector
// gives [].
std::string JsonList(const std::vector<std::string>& lines) {
    std::string out = "[";
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += (i ? ", " : "") + JsonString(lines[i]);
    return out + "]";
}

// Builds the JSON by hand on one line. The header fields are name and pointer pairs, so the object
// lambda can serialize them in a fixed order without copying the strings.
void PrintJson(const ProjectData& project, int codePage) {
    const ReportHeader& header = project.Header;
    const std::pair<const char*, const std::string*> headerFields[] = {
        {"Operator1", &header.Operator1}, {"Operator2", &header.Operator2}, {"Operator3", &header.Operator3},
        {"TestSite1", &header.TestSite1}, {"TestSite2", &header.TestSite2}, {"TestSite3", &header.TestSite3},
        {"Footer", &header.Footer}};
    const auto object = [](const auto& fields) {
        std::string out = "{";
        bool first = true;
        for (const auto& [name, value] : fields) {
            out += std::string(first ? "" : ", ") + JsonString(name) + ": " + JsonString(*value);
            first = false;
        }
        return out + "}";
    };

    std::cout << "{\"version\": " << project.Version << ", \"codePage\": " << codePage
              << ", \"instrument\": " << InstrumentJson(project.Instrument)
              << ", \"header\": " << object(headerFields) << ", \"comments\": " << JsonList(header.Comments)
              << ", \"items\": [";
    bool first = true;
    // A project without a tree still prints a valid document, with an empty items array.
    if (project.Tree) {
        for (const TItemsData* node : project.Tree->DepthFirst()) {
            // The root is skipped in both outputs, so only the items below it are listed.
            if (node->IsRoot())
                continue;
            const TStructItemData& item = node->Data;
            std::cout << (first ? "" : ", ") << "{\"depth\": " << node->Level() << ", \"id\": " << item.ID
                      << ", \"pid\": " << item.PID << ", \"bid\": " << item.BID << ", \"type\": " << item.Type
                      << ", \"name\": " << JsonString(item.Name) << ", \"protVer\": " << item.ProtVer
                      << ", \"verdict\": " << static_cast<int>(item.ItemVerdict)
                      << ", \"resText\": " << JsonList(item.ResText)
                      << ", \"fpString\": " << JsonList(item.FPString)
                      << ", \"graphString\": " << JsonString(item.GraphString) << "}";
            first = false;
        }
    }
    std::cout << "]}\n";
}

void PrintText(const ProjectData& project) {
    if (!project.Tree)
        return;
    for (const TItemsData* node : project.Tree->DepthFirst()) {
        if (node->IsRoot())
            continue;
        const TStructItemData& item = node->Data;
        // Each level below the first indents by two more spaces. Level 1 starts at column 0, and
        // level 3 is indented four spaces.
        const std::string indent(static_cast<std::size_t>(2 * (node->Level() - 1)), ' ');
        std::cout << indent << node->Level() << " ID " << item.ID << " PID " << item.PID << " BID "
                  << item.BID << " Type " << item.Type << " ProtVer " << item.ProtVer << " Verdict "
                  << static_cast<int>(item.ItemVerdict) << " " << item.Name << "\n";
        for (const std::string& line : item.ResText)
            std::cout << indent << "  ResText: " << line << "\n";
        for (const std::string& line : item.FPString)
            std::cout << indent << "  FP_String: " << line << "\n";
        if (!item.GraphString.empty())
            std::cout << indent << "  GraphString: " << item.GraphString << "\n";
    }
}

}  // namespace

int TreeCommand(const CommandContext& context, const QStringList& arguments) {
    // --json is accepted only as the second of exactly two arguments. "tree --json FILE" is
    // therefore wrong usage, because arguments[1] is then "FILE".
    const bool json = arguments.size() == 2 && arguments[1] == "--json";
    if (arguments.size() != 1 && !json) {
        PrintCommandUsage(std::cerr, "tree");
        return 2;
    }
    const std::optional<OpenedFile> opened = OpenProjectFile(context, arguments[0]);
    if (!opened)
        return 1;
    const ProjectData& project = opened->Project;
    // The code page shown in JSON is the one the file named, or the configured one when it named
    // none, matching SaveProjectFile's rule.
    const int codePage = project.FileCodePage != 0 ? project.FileCodePage : context.ConfiguredCodePage;
    json ? PrintJson(project, codePage) : PrintText(project);
    return ExitStatusOf(*opened);
}

int ConvertCommand(const CommandContext& context, const QStringList& arguments) {
    if (arguments.size() != 2) {
        PrintCommandUsage(std::cerr, "convert");
        return 2;
    }
    const std::optional<OpenedFile> opened = OpenProjectFile(context, arguments[0]);
    if (!opened)
        return 1;
    // A partly read project is still saved, and the command then ends with kExitPartial rather
    // than 0.
    if (!SaveProjectFile(context, opened->Project, arguments[1]))
        return 1;
    return ExitStatusOf(*opened);
}

}  // namespace veltro::cli
