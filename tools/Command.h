// Subcommands of the `scrivona` command register themselves here, and share
// the exit statuses, the checked standard output and the file checks below.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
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

// One rule for every subcommand's exit status.
inline constexpr int kExitOk = 0;        // done; something was found
inline constexpr int kExitNotFound = 1;  // nothing found, or misspellings found
inline constexpr int kExitError = 2;     // usage error, or a file that cannot be read or written

// Prints "scrivona NAME: MESSAGE" and a pointer to the help to standard error
// and returns kExitError.
int usageError(const char* command, const std::string& message);
// Prints "scrivona NAME: MESSAGE" to standard error and returns kExitError.
int fileError(const char* command, const std::string& message);

// Standard output written with write(2) in blocks, every write checked. A
// closed pipe ends the process quietly, as SIGPIPE does; any other write
// error is reported once on standard error ("scrivona NAME: write error:
// ...") and from then on the output is dropped and outputFailed() is true.
class Output {
public:
    explicit Output(bool lineBuffered = false);
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void append(std::string_view s);
    void append(char c) { append(std::string_view(&c, 1)); }
    // Ends a line; flushes when line buffered (a terminal, or a client that
    // waits for each answer).
    void endLine();
    void flush();

private:
    static constexpr std::size_t kSize = 1 << 16;
    std::string buffer_;
    bool lineBuffered_;
};

// Writes all of [data, data + size) to standard output; false on a write
// error (reported as Output describes). A closed pipe ends the process.
bool writeStandardOutput(const char* data, std::size_t size);
// True once a write to standard output failed.
bool outputFailed();
// The name error messages carry ("spell", "grep", ...); set by the driver.
void setCurrentCommand(const char* name);

// Flushes standard output as stdio and iostreams hold it and turns a write
// error into kExitError (with its message); a closed pipe ends quietly.
int finishOutput(int status);

// True when both paths name one existing file, also through symbolic or hard
// links: a command refuses to write its output over one of its inputs.
bool sameFile(const std::string& a, const std::string& b);
// Returns kExitError with a message when `output` is one of the `inputs`
// (or, for an input that is a folder, one of the files in it), else kExitOk.
int refuseOutputOverInput(const char* command, const std::string& output, const std::vector<std::string>& inputs);

// "scrivona VERSION" on standard output.
void printVersion();

}  // namespace scrivona::cli

#define SCRIVONA_COMMAND(ident, name, summary, fn) \
    static const bool ident##_registered = ::scrivona::cli::registerCommand({name, summary, fn})
