// scrivona: the suite's engines and data compilers on the command line.
#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>

#include "Command.h"

using scrivona::cli::commands;

namespace {

void printHelp() {
    std::cout << "Usage: scrivona COMMAND [ARGS...]\n"
                 "Writing aids on the command line: the spelling, thesaurus and definitions\n"
                 "engines of the Scrivona suite, its data compilers and its settings store.\n\n"
                 "Commands:\n";
    // auto makes a copy here, which is sorted with strcmp. Help therefore lists commands
    // alphabetically, whatever the registration order.
    auto list = commands();
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return std::strcmp(a.name, b.name) < 0; });
    // Summaries in one column, after the longest name.
    std::size_t width = 0;
    // The column width is the longest name plus two. Example: "compile-thesaurus" (17) gives width
    // 19, so "grep" is padded with 15 spaces.
    for (const auto& c : list) width = std::max(width, std::strlen(c.name) + 2);
    for (const auto& c : list) {
        std::string name = c.name;
        name.resize(width, ' ');
        std::cout << "  " << name << c.summary << "\n";
    }
    std::cout << "\nOptions:\n  --help     show this help\n  --version  show the version\n\n"
                 "Run as \"scrivona-spell\" (a link to scrivona), the program is \"scrivona spell\",\n"
                 "for editors whose ispell client runs one program by name.\n"
                 "'scrivona COMMAND --help' describes one command; 'scrivona COMMAND --version'\n"
                 "shows the version.\n\n"
                 "Exit status, the same for every command:\n"
                 "  0  done: the word, value or line was found, or the text is spelled right\n"
                 "  1  nothing found: no such word, value or line, or misspelled words\n"
                 "  2  a usage error, or a file that could not be read or written\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Run as "scrivona-spell" (a link), the program is "scrivona spell": for
    // editors whose ispell client takes one program name.
    const char* slash = std::strrchr(argv[0], '/');
    // Only the text after the last '/' is compared, so the link works from any path. spell then
    // gets the whole argv, with argv[0] "scrivona-spell" as its name.
    if (std::strcmp(slash ? slash + 1 : argv[0], "scrivona-spell") == 0) {
        for (const auto& c : commands())
            if (std::strcmp(c.name, "spell") == 0) {
                scrivona::cli::setCurrentCommand(c.name);
                return scrivona::cli::finishOutput(c.run(argc, argv));
            }
    }
    // With no command, help is printed but the status is an error.
    if (argc < 2) {
        printHelp();
        return scrivona::cli::finishOutput(scrivona::cli::kExitError);
    }
    const std::string first = argv[1];
    if (first == "--help" || first == "-h" || first == "help") {
        printHelp();
        return scrivona::cli::finishOutput(scrivona::cli::kExitOk);
    }
    if (first == "--version" || first == "-V") {
        scrivona::cli::printVersion();
        return scrivona::cli::finishOutput(scrivona::cli::kExitOk);
    }
    for (const auto& c : commands()) {
        if (first != c.name) continue;
        scrivona::cli::setCurrentCommand(c.name);
        // Only "COMMAND --version" with nothing after it is handled here. With more arguments,
        // --version reaches the command itself.
        if (argc == 3 && std::strcmp(argv[2], "--version") == 0) {
            scrivona::cli::printVersion();
            return scrivona::cli::finishOutput(scrivona::cli::kExitOk);
        }
        // argv + 1 makes the command name the command's argv[0], so commands parse their arguments
        // from index 1.
        return scrivona::cli::finishOutput(c.run(argc - 1, argv + 1));
    }
    std::cerr << "scrivona: unknown command '" << first << "'\nTry 'scrivona --help'.\n";
    // This path returns kExitError directly, without finishOutput.
    return scrivona::cli::kExitError;
}
