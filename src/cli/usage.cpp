/*
 * Holds the help text for each command in one constant table. It prints it in four forms: the
 * general help, the list of synopses, one command's full help, and a single usage line for wrong
 * usage. FindCommand looks up an entry by name, and Indented lays out the multi-line descriptions
 * under their synopses.
 */
#include "cli/usage.h"

#include <array>

namespace veltro::cli {
namespace {

// The views refer to string literals, so the table needs no allocation and can be constexpr.
struct CommandUsage {
    std::string_view Name;
    std::string_view Synopsis;
    std::string_view Description;
};

// The element type and count are deduced from the initializers. The order here is the order of the
// synopses and of the command list in the help.
constexpr std::array kCommands{
    CommandUsage{
        "tree", "tree FILE [--json]",
        "Reads a project file (a transfer log when its name ends in PXR or pxr) and prints its tree\n"
        "depth-first: each item with its depth, ID, PID, BID, type, name, ProtVer, verdict and its\n"
        "ResText, FP_String and GraphString lines. --json prints one JSON document with the\n"
        "identification, the report header and the items."},
    CommandUsage{
        "convert", "convert IN OUT",
        "Reads IN (a project file, or a transfer log by its name) and saves it as a project file of\n"
        "the current version, renumbered."},
    CommandUsage{"decode", "decode RECORD [--protver N] [--edition KEY] [--json]",
                 "Decodes one result record: function, verdict, unknown-function flag, the quantities with\n"
                 "value and unit, and the display lines built from it."},
    CommandUsage{
        "show", "show FILE [--item ID] [--level full|medium|low] [--sub] [--width N]",
        "Prints the results table of the selected item (default: the root) as the copy command puts\n"
        "it on the clipboard; --sub takes the items of every group below it, --width wraps inspection\n"
        "texts to N characters (80 by default)."},
    CommandUsage{
        "export", "export FILE [--item ID] [--sub] [--delimiter tab|semicolon] [--eol crlf|cr|lf] --out OUT",
        "Writes the results of the selected item (default: the root) as the text file File > Export\n"
        "writes: a header line, then one row per result record with a column for every quantity\n"
        "that occurs. --sub takes the items of every group below it; TAB and CR LF by default."},
    CommandUsage{
        "identify", "identify --port P [--baud B] [--model KEY]",
        "Identifies the instrument connected to port P: its identity fields, edition key and model."},
    CommandUsage{
        "instrument-data",
        "instrument-data --port P [--baud B] [--model KEY] [--set-clock] [--set-user-data TEXT] [--json]",
        "Reads the identity of the instrument on port P as Instrument data > Receive does. --set-clock\n"
        "and --set-user-data (line breaks become CR, at most 37 characters) write the clock and the user\n"
        "data first, once the instrument is known to be the model; exit 1 when a write failed."},
    CommandUsage{
        "ports", "ports [--search] [--port P]... [--baud B] [--model KEY] [--json]",
        "Lists the serial ports as the port window does, with their descriptions, and the stored port\n"
        "and rate. --search looks for an instrument (the families of --model, Auto Find by default):\n"
        "first on the first --port (else the stored port) at --baud (else the stored rate), then on\n"
        "every --port (else every listed port) at every rate. Exit 1 when nothing answered. The\n"
        "settings are never written."},
    CommandUsage{"download", "download --port P [--baud B] [--model KEY] --out FILE",
                 "Downloads the instrument on port P into a new document and saves it as the project file\n"
                 "FILE. Without --model the instrument is found automatically."},
    CommandUsage{
        "report",
        "report FILE [--item ID] [--sub] [--level full|medium|low] [--date YYYY-MM-DD] --pdf OUT.pdf",
        "Writes the printed results report of the selected item (default: the root) as the PDF file\n"
        "OUT.pdf: header, comments and footer from the project, the date (default: today) in the\n"
        "system's short date format. Prints the page count. OUT.pdf appears complete or not at all."},
    CommandUsage{
        "pdf-report",
        "pdf-report FILE [--item ID] [--sub] [--level full|medium|low] [--date YYYY-MM-DD] [--out OUT.pdf] "
        "[--description OUT.txt]",
        "Makes the PDF report of the selected item through the report program of the program folder\n"
        "(PDF_Report/report) and publishes the PDF and its description in PDF_Report/ (or as OUT.pdf\n"
        "and OUT.txt) only when the program made a complete PDF. Ctrl+C cancels."},
    CommandUsage{"import", "import LOG --out FILE",
                 "Imports the transfer log LOG (whatever its name) into a new document and saves it as the\n"
                 "project file FILE. A log that ends early saves what was converted and ends with status 3."},
    CommandUsage{
        "graph",
        "graph FILE --item ID [--png OUT.png] [--width W --height H] [--pdf OUT.pdf] [--table] [--json]",
        "Draws the graph of the item's recorded curve as the graph window shows it (a PV curve: the\n"
        "current chart above the power chart) into OUT.png of W x H pixels (default 1000 x 600) and\n"
        "onto a landscape PDF page. --table prints the measurement table's rows tab-separated, --json\n"
        "each chart's plot rectangle, axis ranges and titles."},
    CommandUsage{"help", "help COMMAND", "Prints the synopsis and description of COMMAND."},
};

// Linear search by exact name, returning the first match, or nullptr for an unknown name.
const CommandUsage* FindCommand(std::string_view name) {
    for (const CommandUsage& command : kCommands) {
        if (command.Name == name)
            return &command;
    }
    return nullptr;
}

// Indents every line of the text by four spaces. "a\nb" becomes "    a\n    b\n". A newline always
// ends the output, so each description is followed by a line break.
void Indented(std::ostream& out, std::string_view text) {
    out << "    ";
    for (char c : text) {
        out << c;
        if (c == '\n')
            out << "    ";
    }
    out << '\n';
}

}  // namespace

void PrintSynopses(std::ostream& out) {
    // The first line shows the global options, and then each command's synopsis follows on its own
    // "or:" line.
    out << "Usage: veltro-cli [--program-dir DIR] [--settings FILE] [--version] [--help] COMMAND ...\n";
    for (const CommandUsage& command : kCommands)
        out << "  or:  veltro-cli " << command.Synopsis << '\n';
}

// Prints the introduction, the synopses, the global options, each command with its indented
// description, and the exit statuses, in that order.
void PrintHelp(std::ostream& out) {
    out << "veltro-cli does the work of the Veltro program without a window: it reads, converts and shows\n"
           "project files, decodes result records, and identifies and downloads instruments on a serial "
           "port.\n"
           "Messages go to standard error in the language chosen in the settings.\n\n";
    PrintSynopses(out);
    out << "\nOptions:\n"
           "  --program-dir DIR  the program folder (Veltro_Main.ini, language files, working folders)\n"
           "  --settings FILE    keep the settings in FILE instead of the user's own\n"
           "  --version          print the version and the program folder\n"
           "  --help             print this help\n"
           "\nCommands:\n";
    for (const CommandUsage& command : kCommands) {
        out << "  " << command.Synopsis << '\n';
        Indented(out, command.Description);
    }
    out << "\nExit status: 0 success, 1 failure (one line on standard error says why), 2 wrong usage,\n"
           "3 partial (a download or a transfer log ended early: the file holds what arrived).\n";
}

// Returns false and prints nothing for an unknown name, leaving the message to the caller.
bool PrintCommandHelp(std::ostream& out, std::string_view name) {
    const CommandUsage* command = FindCommand(name);
    if (command == nullptr)
        return false;
    out << "Usage: veltro-cli " << command->Synopsis << "\n\n";
    Indented(out, command->Description);
    return true;
}

// Writes one lowercase "usage:" line for wrong usage, and nothing when the name is not in the
// table.
void PrintCommandUsage(std::ostream& out, std::string_view name) {
    if (const CommandUsage* command = FindCommand(name))
        out << "usage: veltro-cli " << command->Synopsis << '\n';
}

}  // namespace veltro::cli
