#include "Command.h"

#include <iostream>

namespace scrivona::cli {

namespace {
std::vector<Command>& registry() {
    static std::vector<Command> list;
    return list;
}
}  // namespace

bool registerCommand(const Command& command) {
    registry().push_back(command);
    return true;
}

const std::vector<Command>& commands() { return registry(); }

int usageError(const char* command, const std::string& message) {
    std::cerr << "scrivona " << command << ": " << message << "\n"
              << "Try 'scrivona " << command << " --help'.\n";
    return 2;
}

}  // namespace scrivona::cli
