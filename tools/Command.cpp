/*
 * Keeps the registry of subcommands and the helpers they share for errors, standard output and
 * file checks. registerCommand appends to a function-local static list, so registrations made
 * while other files are being initialised find the list ready. Output buffers text and passes it
 * to writeStandardOutput; both share the `failed` flag. After the first write error other than a
 * closed pipe, every later write is dropped, and finishOutput turns the run's status into
 * kExitError. refuseOutputOverInput compares device and inode numbers so that a command does not
 * write over one of its inputs.
 */
#include "Command.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace scrivona::cli {

namespace {
// Built on the first call, not at a fixed point in static initialisation, so SCRIVONA_COMMAND
// registrations in any file can use it.
std::vector<Command>& registry() {
    static std::vector<Command> list;
    return list;
}

// Holds the pointer as given, so the name must stay valid for as long as write errors can be
// reported.
const char* currentCommand = nullptr;
// Set once by reportWriteError and never cleared; every output path checks it.
bool failed = false;

std::string prefix() { return currentCommand ? std::string("scrivona ") + currentCommand : std::string("scrivona"); }

// A reader that went away: end as a process killed by SIGPIPE does, without
// a message, whether or not the signal was ignored by whoever started us.
[[noreturn]] void endForClosedPipe() {
    // Restoring the default action makes the raise end the process even when SIGPIPE was ignored;
    // _exit covers a raise that returns, so the function never returns.
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);
    _exit(kExitError);
}

void reportWriteError(int err) {
    // A closed pipe ends the process before the flag is looked at; any other error prints one
    // message, and later errors print nothing.
    if (err == EPIPE) endForClosedPipe();
    if (failed) return;
    failed = true;
    std::fprintf(stderr, "%s: write error: %s\n", prefix().c_str(), std::strerror(err));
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
    return kExitError;
}

int fileError(const char* command, const std::string& message) {
    std::cerr << "scrivona " << command << ": " << message << "\n";
    return kExitError;
}

void setCurrentCommand(const char* name) { currentCommand = name; }

bool outputFailed() { return failed; }

bool writeStandardOutput(const char* data, std::size_t size) {
    if (failed) return false;
    // write may take fewer bytes than asked, so the loop advances by what was written: 100000
    // bytes taken 65536 at a time leave 34464 for the next call. An interrupted call (EINTR) is
    // retried.
    while (size > 0) {
        const ssize_t w = ::write(STDOUT_FILENO, data, size);
        if (w < 0) {
            if (errno == EINTR) continue;
            reportWriteError(errno);
            return false;
        }
        data += w;
        size -= static_cast<std::size_t>(w);
    }
    return true;
}

Output::Output(bool lineBuffered) : lineBuffered_(lineBuffered) { buffer_.reserve(kSize); }

Output::~Output() { flush(); }

void Output::append(std::string_view s) {
    // Flushing first keeps the order of bytes. With kSize 65536, 60000 buffered and 10000 more,
    // the 60000 go out before the 10000 are buffered.
    if (buffer_.size() + s.size() > kSize) flush();
    // A piece larger than the whole buffer is written directly, after the flush above has emptied
    // the buffer.
    if (s.size() > kSize) {
        writeStandardOutput(s.data(), s.size());
        return;
    }
    buffer_.append(s);
}

void Output::endLine() {
    // The newline is always added, so the buffer can hold one byte more than kSize until the flush
    // that follows.
    buffer_ += '\n';
    if (lineBuffered_ || buffer_.size() >= kSize) flush();
}

void Output::flush() {
    if (!buffer_.empty()) writeStandardOutput(buffer_.data(), buffer_.size());
    // Cleared even when the write failed, so dropped output is not retried.
    buffer_.clear();
}

int finishOutput(int status) {
    // iostreams write through stdio's buffer; the first failing flush tells
    // the reason. An error met earlier in the run leaves only the flag.
    errno = 0;
    std::cout.flush();
    int err = errno;
    // The errno from fflush is taken only when the iostream flush left none.
    if (std::fflush(stdout) != 0 && err == 0) err = errno;
    // EIO stands in as the reason when the stream is in error but errno gives none.
    if (std::ferror(stdout) || !std::cout.good()) reportWriteError(err != 0 ? err : EIO);
    return failed ? kExitError : status;
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    // If either path cannot be stat'ed, for example an output that does not exist yet, they are
    // not the same file.
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

int refuseOutputOverInput(const char* command, const std::string& output, const std::vector<std::string>& inputs) {
    const auto refuse = [&](const std::string& input) {
        return fileError(command, "the output " + output + " is the input " + input + "; not overwritten");
    };
    for (const std::string& input : inputs) {
        // Empty entries stand for optional inputs that were not given.
        if (input.empty()) continue;
        if (sameFile(output, input)) return refuse(input);
        struct stat st;
        // Only a directory gets its entries scanned, and only one level deep; an input that cannot
        // be stat'ed is skipped.
        if (::stat(input.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
        // A folder of inputs: none of its files may be the output.
        if (DIR* dir = ::opendir(input.c_str())) {
            while (const dirent* e = ::readdir(dir)) {
                const std::string path = input + "/" + e->d_name;
                // Names starting with '.' are skipped, which covers "." and ".." as well as hidden
                // files.
                if (e->d_name[0] != '.' && sameFile(output, path)) {
                    ::closedir(dir);
                    return refuse(path);
                }
            }
            ::closedir(dir);
        }
    }
    return kExitOk;
}

void printVersion() { std::cout << "scrivona " << SCRIVONA_VERSION << "\n"; }

}  // namespace scrivona::cli
