// scrivona grep: the search engine over files and folders, printing every
// matching line as it is found. The printer is one sink of the engine's
// on-found event; walking folders and telling binary files apart are done
// here, around the engine.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "editor/search/SearchFile.h"
#include "platform/core/MappedFile.h"
#include "tools/Command.h"

namespace {

using scrivona::TSearcher;

const char kUsage[] =
    "Usage: scrivona grep [-i] [-w] [-r] [-n] [-E] PATTERN PATH...\n"
    "Prints every line of the files that matches PATTERN, as \"file:line:text\".\n\n"
    "  -i  ignore the case of ASCII letters (the search is case sensitive otherwise)\n"
    "  -w  whole words only: no letter right before or after the match\n"
    "  -r  search folders and everything under them (symbolic links inside\n"
    "      folders are not followed)\n"
    "  -n  print the line number of each line\n"
    "  -E  read PATTERN in the grep language; otherwise it is a plain string\n\n"
    "The grep language: . any character, ^ start of line, $ end of line, [abc] one\n"
    "of, [^abc] none of, [a-z0-9] ranges, :a a letter, :d a digit, :n a non-digit,\n"
    "\": \" a symbol, \\c the character c. There is no repetition or alternation.\n\n"
    "Lines end at LF, CR LF or CR. A file holding a zero byte is binary: its lines\n"
    "are not printed, only a note that it matches. PATH \"-\" is standard input;\n"
    "with no PATH, -r searches \".\" and otherwise standard input is read.\n"
    "Exit status: 0 when a line was selected, 1 when none was, 2 on an error.\n";

// Buffered standard output. Flushed line by line on a terminal, so results
// show as they are found; in 64 KiB blocks otherwise.
class Output {
public:
    Output() : lineBuffered_(isatty(STDOUT_FILENO) != 0) { buffer_.reserve(kSize); }
    ~Output() { flush(); }

    void append(std::string_view s) {
        if (buffer_.size() + s.size() > kSize) flush();
        if (s.size() > kSize) {
            writeAll(s.data(), s.size());
            return;
        }
        buffer_.append(s);
    }
    void append(char c) { buffer_ += c; }
    void endLine() {
        buffer_ += '\n';
        if (lineBuffered_ || buffer_.size() >= kSize) flush();
    }
    void flush() {
        writeAll(buffer_.data(), buffer_.size());
        buffer_.clear();
    }

private:
    static constexpr std::size_t kSize = 1 << 16;
    void writeAll(const char* p, std::size_t n) {
        while (n > 0) {
            const ssize_t w = ::write(STDOUT_FILENO, p, n);
            if (w < 0) {
                if (errno == EINTR) continue;
                return;  // a closed pipe ends the process by SIGPIPE; other errors drop output
            }
            p += w;
            n -= static_cast<std::size_t>(w);
        }
    }
    std::string buffer_;
    bool lineBuffered_;
};

struct Settings {
    bool recursive = false;
    bool lineNumbers = false;
    bool withNames = false;
};

class Grep {
public:
    Grep(TSearcher& searcher, const Settings& settings) : searcher_(searcher), settings_(settings) {}

    // Searches one operand of the command line.
    void operand(const std::string& path) {
        if (path == "-") {
            searchStdin();
            return;
        }
        struct stat st;
        if (::stat(path.c_str(), &st) != 0) {
            error(path, errno);
            return;
        }
        if (S_ISDIR(st.st_mode)) {
            if (settings_.recursive)
                walk(path);
            else
                error(path, EISDIR);
            return;
        }
        searchFile(path, AT_FDCWD, path.c_str());
    }

    bool selected() const { return selected_; }
    bool failed() const { return failed_; }

private:
    void error(const std::string& path, int err) {
        out_.flush();
        std::fprintf(stderr, "scrivona grep: %s: %s\n", path.c_str(), std::strerror(err));
        failed_ = true;
    }

    // Folders in the byte order of their entries' names; symbolic links,
    // devices, pipes and sockets met inside them are skipped.
    void walk(const std::string& folder) {
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) {
            error(folder, errno);
            return;
        }
        std::vector<std::pair<std::string, unsigned char>> entries;
        while (const dirent* e = ::readdir(dir)) {
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
            entries.emplace_back(e->d_name, e->d_type);
        }
        const int fd = ::dirfd(dir);
        const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
        std::sort(entries.begin(), entries.end());
        for (auto& [name, type] : entries) {
            if (type == DT_UNKNOWN) {
                struct stat st;
                if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                    error(prefix + name, errno);
                    continue;
                }
                type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_LNK;
            }
            if (type == DT_DIR)
                walk(prefix + name);
            else if (type == DT_REG)
                searchFile(prefix + name, fd, name.c_str());
        }
        ::closedir(dir);
    }

    // Small files are read into one reused buffer; large ones are mapped.
    // Files in a folder are opened relative to it, which spares the kernel
    // walking the whole path again for each.
    void searchFile(const std::string& path, int folder, const char* name) {
        const int fd = ::openat(folder, name, O_RDONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            error(path, errno);
            return;
        }
        struct stat st;
        if (::fstat(fd, &st) != 0) {
            error(path, errno);
            ::close(fd);
            return;
        }
        if (S_ISDIR(st.st_mode)) {  // a folder named on the command line without -r
            error(path, EISDIR);
            ::close(fd);
            return;
        }
        constexpr off_t kMapFrom = 8 << 20;
        if (S_ISREG(st.st_mode) && st.st_size >= kMapFrom) {
            ::close(fd);
            scrivona::MappedFile file;
            if (!file.open(path)) {
                error(path, EIO);
                return;
            }
            search(path, {reinterpret_cast<const char*>(file.data()), file.size()});
            return;
        }
        const bool ok = readAll(fd);
        const int err = errno;
        ::close(fd);
        if (!ok) {
            error(path, err);
            return;
        }
        search(path, {buffer_.get(), size_});
    }

    void searchStdin() {
        if (!readAll(STDIN_FILENO)) {
            error("(standard input)", errno);
            return;
        }
        search("(standard input)", {buffer_.get(), size_});
    }

    bool readAll(int fd) {
        size_ = 0;
        for (;;) {
            if (capacity_ - size_ < 65536) {
                // Grown without zero-filling: every byte used is read first.
                const std::size_t grown = std::max<std::size_t>(capacity_ * 2, 1 << 20);
                std::unique_ptr<char[]> bigger(new char[grown]);
                if (size_ > 0) std::memcpy(bigger.get(), buffer_.get(), size_);
                buffer_ = std::move(bigger);
                capacity_ = grown;
            }
            const ssize_t n = ::read(fd, buffer_.get() + size_, capacity_ - size_);
            if (n == 0) return true;
            if (n < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            size_ += static_cast<std::size_t>(n);
        }
    }

    void search(const std::string& name, std::string_view text) {
        // A zero byte marks a binary file, as GNU grep decides in the C locale:
        // its lines are not printed; one note says whether it matches.
        const bool binary = std::memchr(text.data(), 0, text.size()) != nullptr;
        std::size_t lastLine = 0;
        bool matched = false;
        if (binary) {
            searcher_.SetOnFound([&](TSearcher& sender, std::size_t, std::string_view, std::size_t, std::size_t) {
                matched = true;
                sender.Stop();
            });
        } else {
            searcher_.SetOnFound([&](TSearcher& sender, std::size_t line, std::string_view, std::size_t, std::size_t) {
                if (line == lastLine) return;  // one output line per text line
                lastLine = line;
                matched = true;
                if (settings_.withNames) {
                    out_.append(name);
                    out_.append(':');
                }
                if (settings_.lineNumbers) {
                    char number[24];
                    const int n = std::snprintf(number, sizeof number, "%zu:", line);
                    out_.append(std::string_view(number, static_cast<std::size_t>(n)));
                }
                out_.append(sender.CurrentLine());
                out_.endLine();
            });
        }
        searcher_.Reset();
        searcher_.Stream().Attach(text);
        searcher_.Execute();
        searcher_.Stream().Clear();
        if (matched) selected_ = true;
        if (binary && matched) {
            out_.flush();
            std::fprintf(stderr, "scrivona grep: %s: binary file matches\n", name.c_str());
        }
    }

    TSearcher& searcher_;
    const Settings& settings_;
    Output out_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
    bool selected_ = false;
    bool failed_ = false;
};

int runGrep(int argc, char** argv) {
    Settings settings;
    TSearcher searcher;
    searcher.Options().CaseSensitive = true;
    std::vector<std::string> operands;
    bool optionsEnd = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (optionsEnd || arg.size() < 2 || arg[0] != '-') {
            operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg.starts_with("--")) {
            return scrivona::cli::usageError("grep", "unknown option '" + arg + "'");
        } else {
            for (std::size_t k = 1; k < arg.size(); ++k) {
                switch (arg[k]) {
                    case 'i': searcher.Options().CaseSensitive = false; break;
                    case 'w': searcher.Options().WholeWord = true; break;
                    case 'r': settings.recursive = true; break;
                    case 'n': settings.lineNumbers = true; break;
                    case 'E': searcher.Options().RegularExpression = true; break;
                    default: return scrivona::cli::usageError("grep", std::string("unknown option '-") + arg[k] + "'");
                }
            }
        }
    }
    if (operands.empty()) return scrivona::cli::usageError("grep", "no pattern given");
    const std::string pattern = operands.front();
    operands.erase(operands.begin());
    if (operands.empty()) operands.push_back(settings.recursive ? "." : "-");

    try {
        searcher.SetPattern(pattern);
    } catch (const scrivona::ESearchError& e) {
        std::fprintf(stderr, "scrivona grep: %s\n", e.what());
        return 2;
    }

    // Names are printed when more than one file can be searched.
    settings.withNames = operands.size() > 1;
    if (settings.recursive && !settings.withNames) {
        struct stat st;
        settings.withNames = ::stat(operands.front().c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }

    Grep grep(searcher, settings);
    for (const auto& path : operands) grep.operand(path);
    if (grep.failed()) return 2;
    return grep.selected() ? 0 : 1;
}

}  // namespace

SCRIVONA_COMMAND(grep, "grep", "search files for lines matching a pattern", runGrep);
