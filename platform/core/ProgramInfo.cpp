/*
 * Scans the arguments after the program name for a help or version request. The first one found is
 * written to `out` and answered with 0, or 1 when the stream failed. With neither, it answers
 * nothing so the program starts.
 */
#include "ProgramInfo.h"

#include <string_view>

namespace scrivona {

std::optional<int> answerProgramInfo(int argc, char** argv, const ProgramDescription& program, std::ostream& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Whatever follows "--" belongs to the program, so "name -- -h" starts normally.
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") {
            out << "Usage: " << program.name << " " << (program.usage ? program.usage : "[OPTION]") << "\n"
                << program.summary << "\n\n"
                << program.details << (*program.details ? "\n" : "")
                << "Options:\n"
                   "  -h, --help     show this help and exit\n"
                   "  -V, --version  show the version and exit\n";
            out.flush();
            return out ? 0 : 1;
        }
        if (arg == "--version" || arg == "-V") {
            out << program.name << " (Scrivona) " << SCRIVONA_VERSION << "\n";
            out.flush();
            return out ? 0 : 1;
        }
    }
    return std::nullopt;
}

}  // namespace scrivona
