#pragma once

#include <ostream>
#include <string_view>

namespace veltro::cli {

// The usage of veltro-cli: every command with its synopsis and what it does. `--help` prints it on standard
// output (the manual page is made from it), a wrong call prints the synopses on standard error.
void PrintHelp(std::ostream& out);
void PrintSynopses(std::ostream& out);
// `help COMMAND`: the synopsis and the description of one command; false when there is no such command.
bool PrintCommandHelp(std::ostream& out, std::string_view command);
// The synopsis of one command after "usage:", for a command called with wrong arguments.
void PrintCommandUsage(std::ostream& out, std::string_view command);

}  // namespace veltro::cli
