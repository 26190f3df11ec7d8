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
    auto list = commands();
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return std::strcmp(a.name, b.name) < 0; });
    for (const auto& c : list) {
        std::string name = c.name;
        name.resize(std::max<std::size_t>(name.size() + 2, 20), ' ');
        std::cout << "  " << name << c.summary << "\n";
    }
    std::cout << "\nOptions:\n  --help     show this help\n  --version  show the version\n\n"
                 "'scrivona COMMAND --help' describes one command.\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        printHelp();
        return 2;
    }
    const std::string first = argv[1];
    if (first == "--help" || first == "-h" || first == "help") {
        printHelp();
        return 0;
    }
    if (first == "--version" || first == "-V") {
        std::cout << "scrivona " << SCRIVONA_VERSION << "\n";
        return 0;
    }
    for (const auto& c : commands())
        if (first == c.name) return c.run(argc - 1, argv + 1);
    std::cerr << "scrivona: unknown command '" << first << "'\nTry 'scrivona --help'.\n";
    return 2;
}
