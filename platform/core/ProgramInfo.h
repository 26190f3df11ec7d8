// --help and --version for the suite's desktop programs. They are answered
// before the program makes its application object, so they work without a
// display and never open a window or a tray icon.
#pragma once

#include <optional>
#include <ostream>

namespace scrivona {

struct ProgramDescription {
    const char* name;             // the program's file name: "verbloom"
    const char* summary;          // one line saying what it is
    const char* details;          // further paragraphs of the help, or "" (ends with "\n")
    const char* usage = nullptr;  // the arguments after the name; "[OPTION]" when null
};

// When the command line asks for the help or the version, writes it to `out`
// and answers the exit status; answers nothing when the program is to start.
// Other arguments (the toolkit's own, such as -platform) are left alone.
std::optional<int> answerProgramInfo(int argc, char** argv, const ProgramDescription& program, std::ostream& out);

}  // namespace scrivona
