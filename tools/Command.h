// Subcommands of the `scrivona` command register themselves here.
#pragma once

#include <string>
#include <vector>

namespace scrivona::cli {

struct Command {
    const char* name;     // "reg", "spell", ...
    const char* summary;  // one line for `scrivona --help`
    // argv[0] is the subcommand's name; the return value is the exit status.
    int (*run)(int argc, char** argv);
};

bool registerCommand(const Command& command);
const std::vector<Command>& commands();

// Prints "scrivona NAME: MESSAGE" to standard error and returns 2 (usage) .
int usageError(const char* command, const std::string& message);

}  // namespace scrivona::cli

#define SCRIVONA_COMMAND(ident, name, summary, fn) \
    static const bool ident##_registered = ::scrivona::cli::registerCommand({name, summary, fn})
