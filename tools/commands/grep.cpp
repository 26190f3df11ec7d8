// scrivona grep: search files and folders for lines matching patterns, with
// the options and pattern syntax of grep. Patterns that the search engine
// can run (plain strings, and regular expressions made only of literals,
// bracket classes and anchors) are searched with it over whole files; every
// other pattern is matched line by line with the C library's POSIX regular
// expressions in UTF-8, where "." is one character. Walking folders and
// telling binary files apart are done here, around the matchers.
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <regex.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/search/SearchFile.h"
#include "platform/core/MappedFile.h"
#include "tools/Command.h"

namespace {

using scrivona::TSearcher;
namespace cli = scrivona::cli;

const char kUsage[] =
    "Usage: scrivona grep [OPTIONS] PATTERN [FILE...]\n"
    "       scrivona grep [OPTIONS] -e PATTERN... [FILE...]\n"
    "Prints the lines of the files that match PATTERN, as grep does.\n\n"
    "Patterns:\n"
    "  -G, --basic-regexp      PATTERN is a basic regular expression (the default)\n"
    "  -E, --extended-regexp   PATTERN is an extended regular expression (| + ? ( ) {})\n"
    "  -F, --fixed-strings     PATTERN is a plain string\n"
    "  -e, --regexp=PATTERN    a pattern (may be given more than once; a line\n"
    "                          matching any of them is selected)\n"
    "  -i, --ignore-case       ignore case\n"
    "  -w, --word-regexp       the match must be a whole word: no letter, digit or\n"
    "                          \"_\" right before or after it\n"
    "  -x, --line-regexp       the match must be the whole line\n"
    "  -v, --invert-match      select the lines that do not match\n"
    "Output:\n"
    "  -n, --line-number       print the line number of each line\n"
    "  -H, --with-filename     print the file name of each line\n"
    "  -h, --no-filename       never print file names\n"
    "  -o, --only-matching     print only the matched parts, one per line\n"
    "  -c, --count             print the number of selected lines per file\n"
    "  -l, --files-with-matches  print only the names of files with selected lines\n"
    "  -L, --files-without-match print only the names of files without any\n"
    "  -q, --quiet, --silent   print nothing; the exit status tells\n"
    "  -s, --no-messages       no messages about files that cannot be read\n"
    "Files:\n"
    "  -r, --recursive         search folders and everything under them (symbolic\n"
    "                          links inside folders are not followed)\n"
    "  --include=GLOB          search only files whose name matches GLOB\n"
    "  --exclude=GLOB          skip files whose name matches GLOB\n"
    "  --exclude-dir=GLOB      skip folders whose name matches GLOB\n\n"
    "Text is UTF-8: \".\" and bracket expressions match one character. Lines end\n"
    "at LF, CR LF or CR. A file holding a zero byte is binary: its lines are not\n"
    "printed, only a note that it matches. FILE \"-\" is standard input; with no\n"
    "FILE, -r searches \".\" and otherwise standard input is read. File names are\n"
    "printed when more than one file can be searched.\n"
    "Exit status: 0 when a line was selected, 1 when none was, 2 on an error\n"
    "(unless -q found a line).\n";

enum class Syntax { Basic, Extended, Fixed };

struct Settings {
    Syntax syntax = Syntax::Basic;
    std::vector<std::string> patterns;
    bool ignoreCase = false, wholeWord = false, wholeLine = false, invert = false;
    bool recursive = false, lineNumbers = false, onlyMatching = false, count = false;
    bool filesWithMatches = false, filesWithout = false, quiet = false, noMessages = false;
    int names = -1;  // -1: when more than one file can be searched; 0 never (-h); 1 always (-H)
    bool withNames = false;
    std::vector<std::string> include, exclude, excludeDir;
};

// ---------------------------------------------------------------------------
// Word characters in UTF-8: letters and digits of any script, and "_".

unsigned decodeAt(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return c;
    const std::size_t need = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (need == 0 || i + need >= s.size()) return 0xFFFD;
    unsigned v = c & (0x3F >> need);
    for (std::size_t k = 1; k <= need; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) return 0xFFFD;
        v = (v << 6) | (cc & 0x3F);
    }
    return v;
}

bool isWordCodePoint(unsigned cp) {
    if (cp < 0x80) return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || cp == '_';
    return cp != 0xFFFD && std::iswalnum(static_cast<wint_t>(cp));
}

bool wordBefore(std::string_view line, std::size_t at) {
    if (at == 0) return false;
    std::size_t i = at - 1;
    for (int k = 0; k < 3 && i > 0 && (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80; ++k) --i;
    return isWordCodePoint(decodeAt(line, i));
}

bool wordAfter(std::string_view line, std::size_t at) {
    return at < line.size() && isWordCodePoint(decodeAt(line, at));
}

bool wholeWordAt(std::string_view line, std::size_t start, std::size_t end) {
    return !wordBefore(line, start) && !wordAfter(line, end);
}

// ---------------------------------------------------------------------------
// Patterns as the search engine reads them, where that gives the same
// matches: literals, "^" first, "$" last, and bracket classes of ASCII
// members without "^" negation or named classes. Each element covers one
// byte, so matches have a fixed length and the engine's reports of every
// start position give the leftmost matches too.

std::optional<std::string> engineForm(const std::string& p, Syntax syntax, bool ignoreCase) {
    if (p.empty()) return std::nullopt;
    for (char c : p)
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\r' || c == '\n') return std::nullopt;
    std::string out;
    const auto literal = [&](char c) {
        // Every character the engine's language gives a meaning is escaped.
        if (std::strchr("\\.^$[:", c)) out += '\\';
        out += c;
    };
    if (syntax == Syntax::Fixed) {
        for (char c : p) literal(c);
        return out;
    }
    const bool ere = syntax == Syntax::Extended;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '^') {
            if (i != 0) return std::nullopt;
            out += '^';
        } else if (c == '$') {
            if (i + 1 != p.size()) return std::nullopt;
            out += '$';
        } else if (c == '.' || c == '*') {
            return std::nullopt;
        } else if (ere && std::strchr("+?(){}|", c)) {
            return std::nullopt;
        } else if (c == '\\') {
            if (i + 1 >= p.size()) return std::nullopt;
            const char n = p[++i];
            // Escapes of letters and digits are operators or back-references.
            if (std::isalnum(static_cast<unsigned char>(n)) || std::strchr("<>`'{}()|+?", n)) return std::nullopt;
            literal(n);
        } else if (c == '[') {
            const std::size_t close = p.find(']', i + 2);
            if (close == std::string::npos || p[i + 1] == '^' || p[i + 1] == ']') return std::nullopt;
            const std::string members = p.substr(i + 1, close - i - 1);
            if (members.find_first_of("[\\") != std::string::npos) return std::nullopt;
            // A range across letters and other characters folds differently.
            if (ignoreCase && members.find('-') != std::string::npos) return std::nullopt;
            out += '[' + members + ']';
            i = close;
        } else {
            literal(c);
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// Line-by-line matching with POSIX regular expressions.

class RegexMatcher {
public:
    ~RegexMatcher() {
        for (auto& r : compiled_) regfree(&r);
        for (auto& r : acrossLines_) regfree(&r);
    }

    // Returns an error message, or "" when every pattern compiled.
    std::string compile(const Settings& s) {
        int flags = s.syntax == Syntax::Extended ? REG_EXTENDED : 0;
        if (s.ignoreCase) flags |= REG_ICASE;
        wholeWord_ = s.wholeWord;
        wholeLine_ = s.wholeLine;
        for (const std::string& p : s.patterns) {
            std::string source = p;
            if (s.syntax == Syntax::Fixed) {
                source.clear();
                for (char c : p) {
                    if (std::strchr("\\.[]*^$", c)) source += '\\';
                    source += c;
                }
            }
            compiled_.emplace_back();
            const int rc = regcomp(&compiled_.back(), source.c_str(), flags);
            if (rc != 0) {
                char message[256];
                regerror(rc, &compiled_.back(), message, sizeof message);
                compiled_.pop_back();
                return "the pattern '" + p + "': " + message;
            }
            // The same expression over a text of many lines: "^", "$", "."
            // and "[^...]" stop at line feeds.
            acrossLines_.emplace_back();
            if (regcomp(&acrossLines_.back(), source.c_str(), flags | REG_NEWLINE) != 0) acrossLines_.pop_back();
        }
        return {};
    }

    // The leftmost (then longest) match in `line` starting at or after
    // `from` that satisfies -w and -x.
    bool find(std::string_view line, std::size_t from, std::size_t& start, std::size_t& end) const {
        while (from <= line.size()) {
            if (!leftmost(line, from, line.size(), start, end)) return false;
            if (wholeLine_) return start == 0 && end == line.size();
            if (!wholeWord_ || wholeWordAt(line, start, end)) return true;
            // A shorter match at the same start may be a whole word.
            for (std::size_t e = end; e-- > start + 1;) {
                std::size_t s2 = 0, e2 = 0;
                if (leftmost(line, start, e, s2, e2) && s2 == start && e2 == e && wholeWordAt(line, start, e)) {
                    end = e;
                    return true;
                }
            }
            from = start + 1;
        }
        return false;
    }

    // The position of the first match at or after `from` in a text whose
    // lines end at LF: the line holding it is the next one that may match.
    // True with `from` itself when a pattern could not be compiled this way.
    bool nextCandidate(std::string_view text, std::size_t from, std::size_t& at) const {
        if (acrossLines_.size() != compiled_.size()) {
            at = from;
            return true;
        }
        bool found = false;
        for (const regex_t& r : acrossLines_) {
            regmatch_t m[1];
            m[0].rm_so = static_cast<regoff_t>(from);
            m[0].rm_eo = static_cast<regoff_t>(text.size());
            if (regexec(&r, text.data(), 1, m, REG_STARTEND) != 0) continue;
            const auto s = static_cast<std::size_t>(m[0].rm_so);
            if (!found || s < at) at = s;
            found = true;
        }
        return found;
    }

private:
    bool leftmost(std::string_view line, std::size_t from, std::size_t to, std::size_t& start, std::size_t& end) const {
        bool found = false;
        for (const regex_t& r : compiled_) {
            regmatch_t m[1];
            m[0].rm_so = static_cast<regoff_t>(from);
            m[0].rm_eo = static_cast<regoff_t>(to);
            const int eflags = REG_STARTEND | (to < line.size() ? REG_NOTEOL : 0);
            if (regexec(&r, line.data(), 1, m, eflags) != 0) continue;
            const auto s = static_cast<std::size_t>(m[0].rm_so), e = static_cast<std::size_t>(m[0].rm_eo);
            if (!found || s < start || (s == start && e > end)) {
                start = s;
                end = e;
                found = true;
            }
        }
        return found;
    }

    std::vector<regex_t> compiled_;
    std::vector<regex_t> acrossLines_;
    bool wholeWord_ = false, wholeLine_ = false;
};

// ---------------------------------------------------------------------------

class Grep {
public:
    Grep(const Settings& settings, TSearcher* engine, const RegexMatcher* regex)
        : s_(settings), engine_(engine), regex_(regex), out_(isatty(STDOUT_FILENO) != 0) {
        struct stat st;
        outputIsFile_ = ::fstat(STDOUT_FILENO, &st) == 0 && S_ISREG(st.st_mode);
        if (outputIsFile_) output_ = st;
    }

    // Searches one operand of the command line; "" is the current folder
    // of -r without operands, whose files are named without "./".
    void operand(const std::string& path) {
        if (path.empty()) {
            walk("");
            return;
        }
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
            if (s_.recursive)
                walk(path);
            else
                error(path, EISDIR);
            return;
        }
        if (!nameIncluded(path)) return;
        searchFile(path, AT_FDCWD, path.c_str());
    }

    bool selected() const { return selected_; }
    bool failed() const { return failed_; }
    // -q ends at the first selected line.
    bool done() const { return (s_.quiet && selected_) || cli::outputFailed(); }
    void flush() { out_.flush(); }

private:
    static std::string baseName(const std::string& path) {
        const std::size_t slash = path.find_last_of('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }
    static bool anyMatch(const std::vector<std::string>& globs, const std::string& name) {
        for (const auto& g : globs)
            if (fnmatch(g.c_str(), name.c_str(), 0) == 0) return true;
        return false;
    }
    bool nameIncluded(const std::string& path) const {
        const std::string name = baseName(path);
        if (!s_.include.empty() && !anyMatch(s_.include, name)) return false;
        return !anyMatch(s_.exclude, name);
    }

    void error(const std::string& path, int err) {
        failed_ = true;
        if (s_.noMessages) return;
        out_.flush();
        std::fprintf(stderr, "scrivona grep: %s: %s\n", path.c_str(), std::strerror(err));
    }

    // Folders in the byte order of their entries' names; symbolic links,
    // devices, pipes and sockets met inside them are skipped.
    void walk(const std::string& folder) {
        DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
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
        const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
        std::sort(entries.begin(), entries.end());
        for (auto& [name, type] : entries) {
            if (done()) break;
            if (type == DT_UNKNOWN) {
                struct stat st;
                if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                    error(prefix + name, errno);
                    continue;
                }
                type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_LNK;
            }
            if (type == DT_DIR) {
                if (!anyMatch(s_.excludeDir, name)) walk(prefix + name);
            } else if (type == DT_REG && nameIncluded(name)) {
                searchFile(prefix + name, fd, name.c_str());
            }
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
        // "grep -r x . >out.txt" would read its own output as it grows.
        if (outputIsFile_ && st.st_dev == output_.st_dev && st.st_ino == output_.st_ino && !s_.quiet &&
            !s_.filesWithMatches && !s_.filesWithout) {
            ::close(fd);
            failed_ = true;
            out_.flush();
            std::fprintf(stderr, "scrivona grep: %s: input file is also the output\n", path.c_str());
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

    // Whether a selected line's text is printed (not only counted or named).
    bool printsLines() const { return !s_.count && !s_.filesWithMatches && !s_.filesWithout && !s_.quiet; }
    // Whether the search of a file can end at its first selected line.
    bool firstLineEnough() const { return s_.filesWithMatches || s_.filesWithout || s_.quiet; }

    void prefix(const std::string& name, std::size_t line) {
        if (s_.withNames) {
            out_.append(name);
            out_.append(':');
        }
        if (s_.lineNumbers) {
            char number[24];
            const int n = std::snprintf(number, sizeof number, "%zu:", line);
            out_.append(std::string_view(number, static_cast<std::size_t>(n)));
        }
    }

    // One selected line: printed unless the binary file, -c, -l, -L or -q
    // keep it back. With -o, `matches` holds its parts.
    void selectLine(const std::string& name, std::size_t number, std::string_view text,
                    const std::vector<std::pair<std::size_t, std::size_t>>& matches) {
        ++lines_;
        if (binary_ || !printsLines()) return;
        if (s_.onlyMatching) {
            for (const auto& [start, end] : matches) {
                prefix(name, number);
                out_.append(text.substr(start, end - start));
                out_.endLine();
            }
            return;
        }
        prefix(name, number);
        out_.append(text);
        out_.endLine();
    }

    // Every line, its number and its text, in order; stops when `f` says so.
    template <typename F>
    void forEachLine(std::string_view text, F&& f) {
        std::size_t pos = 0, number = 0;
        while (pos < text.size()) {
            const void* lf = std::memchr(text.data() + pos, '\n', text.size() - pos);
            std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text.data()) : text.size();
            const void* cr = std::memchr(text.data() + pos, '\r', end - pos);
            if (cr) end = static_cast<std::size_t>(static_cast<const char*>(cr) - text.data());
            if (!f(++number, text.substr(pos, end - pos))) return;
            pos = end + 1;
            if (end < text.size() && text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
        }
    }

    void searchWithEngine(const std::string& name, std::string_view text) {
        std::size_t lastLine = 0, lastEnd = 0;
        std::vector<std::pair<std::size_t, std::size_t>> matches;
        std::string_view lineText;
        const auto finishLine = [&] {
            if (lastLine == 0) return;
            selectLine(name, lastLine, lineText, matches);
            matches.clear();
        };
        engine_->SetOnFound(
            [&](TSearcher& sender, std::size_t line, std::string_view, std::size_t first, std::size_t last) {
                const std::string_view current = sender.CurrentLine();
                const std::size_t start = first - 1, end = last;
                if (s_.wholeWord && !wholeWordAt(current, start, end)) return;
                if (line != lastLine) {
                    finishLine();
                    lastLine = line;
                    lineText = current;
                    lastEnd = 0;
                }
                if (start >= lastEnd) {  // -o parts do not overlap
                    matches.emplace_back(start, end);
                    lastEnd = end;
                }
                if (firstLineEnough() || cli::outputFailed()) sender.Stop();
            });
        engine_->Reset();
        engine_->Stream().Attach(text);
        engine_->Execute();
        finishLine();
        engine_->Stream().Clear();
    }

    // Matches one line; false when the search of the file can end.
    bool regexLine(const std::string& name, std::size_t number, std::string_view line) {
        matches_.clear();
        std::size_t start = 0, end = 0;
        const bool hit = regex_->find(line, 0, start, end);
        if (hit && s_.onlyMatching && !s_.invert) {
            // Every part, left to right; empty matches print nothing.
            std::size_t from = 0;
            while (regex_->find(line, from, start, end)) {
                if (end > start) matches_.emplace_back(start, end);
                from = end > start ? end : start + 1;
                if (from > line.size()) break;
            }
        }
        if (hit != s_.invert) selectLine(name, number, line, matches_);
        return !(firstLineEnough() && lines_ > 0) && !cli::outputFailed();
    }

    void searchWithRegex(const std::string& name, std::string_view text) {
        if (s_.invert || std::memchr(text.data(), '\r', text.size())) {
            forEachLine(text, [&](std::size_t number, std::string_view line) { return regexLine(name, number, line); });
            return;
        }
        // Lines end only at LF: the expressions search the whole text for
        // the next line that can match, and only that line is matched again
        // (for -w, -x and -o) instead of every line in turn.
        const auto count = [&](std::size_t from, std::size_t to) {
            return static_cast<std::size_t>(std::count(text.begin() + from, text.begin() + to, '\n'));
        };
        std::size_t pos = 0, linesBefore = 0, candidate = 0;
        while (pos < text.size() && regex_->nextCandidate(text, pos, candidate)) {
            if (candidate >= text.size() && text.back() == '\n') break;  // after the last line
            const void* lf = std::memchr(text.data() + candidate, '\n', text.size() - std::min(candidate, text.size()));
            const std::size_t lineEnd =
                lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text.data()) : text.size();
            std::size_t lineStart = std::min(candidate, text.size());
            while (lineStart > pos && text[lineStart - 1] != '\n') --lineStart;
            linesBefore += count(pos, lineStart) + 1;
            if (!regexLine(name, linesBefore, text.substr(lineStart, lineEnd - lineStart))) return;
            pos = lineEnd + 1;
        }
    }

    void search(const std::string& name, std::string_view text) {
        // A zero byte marks a binary file, as GNU grep decides in the C locale:
        // its lines are not printed; one note says whether it matches.
        binary_ = std::memchr(text.data(), 0, text.size()) != nullptr;
        lines_ = 0;
        if (engine_)
            searchWithEngine(name, text);
        else
            searchWithRegex(name, text);
        if (lines_ > 0) selected_ = true;  // also with -L, as grep has it
        if (s_.count) {
            if (s_.withNames) {
                out_.append(name);
                out_.append(':');
            }
            out_.append(std::to_string(lines_));
            out_.endLine();
        }
        if ((s_.filesWithMatches && lines_ > 0) || (s_.filesWithout && lines_ == 0)) {
            out_.append(name);
            out_.endLine();
        }
        if (binary_ && lines_ > 0 && printsLines()) {
            out_.flush();
            std::fprintf(stderr, "scrivona grep: %s: binary file matches\n", name.c_str());
        }
    }

    const Settings& s_;
    TSearcher* engine_;
    const RegexMatcher* regex_;
    cli::Output out_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
    std::size_t lines_ = 0;  // selected lines of the file being searched
    std::vector<std::pair<std::size_t, std::size_t>> matches_;
    bool binary_ = false;
    bool outputIsFile_ = false;
    struct stat output_ {};
    bool selected_ = false;
    bool failed_ = false;
};

// Patterns hold one per line, as grep reads them.
void addPatterns(Settings& s, const std::string& text) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', start);
        s.patterns.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) return;
        start = nl + 1;
    }
}

int runGrep(int argc, char** argv) {
    Settings s;
    std::vector<std::string> operands;
    bool optionsEnd = false, patternGiven = false;
    const auto usage = [](const std::string& m) { return cli::usageError("grep", m); };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (optionsEnd || arg.size() < 2 || arg[0] != '-') {
            operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        if (arg.starts_with("--")) {
            const std::size_t eq = arg.find('=');
            const std::string name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
            std::optional<std::string> value;
            if (eq != std::string::npos) value = arg.substr(eq + 1);
            const auto needValue = [&]() -> bool {
                if (value) return true;
                if (i + 1 >= argc) return false;
                value = argv[++i];
                return true;
            };
            bool takesValue = name == "regexp" || name == "include" || name == "exclude" || name == "exclude-dir";
            if (!takesValue && value) return usage("option '--" + name + "' takes no value");
            if (name == "help") {
                std::fputs(kUsage, stdout);
                return cli::kExitOk;
            }
            if (name == "version") {
                cli::printVersion();
                return cli::kExitOk;
            }
            if (takesValue && !needValue()) return usage("option '--" + name + "' needs a value");
            if (name == "regexp")
                addPatterns(s, *value), patternGiven = true;
            else if (name == "include")
                s.include.push_back(*value);
            else if (name == "exclude")
                s.exclude.push_back(*value);
            else if (name == "exclude-dir")
                s.excludeDir.push_back(*value);
            else if (name == "ignore-case")
                s.ignoreCase = true;
            else if (name == "word-regexp")
                s.wholeWord = true;
            else if (name == "line-regexp")
                s.wholeLine = true;
            else if (name == "invert-match")
                s.invert = true;
            else if (name == "recursive")
                s.recursive = true;
            else if (name == "line-number")
                s.lineNumbers = true;
            else if (name == "only-matching")
                s.onlyMatching = true;
            else if (name == "count")
                s.count = true;
            else if (name == "files-with-matches")
                s.filesWithMatches = true;
            else if (name == "files-without-match")
                s.filesWithout = true;
            else if (name == "quiet" || name == "silent")
                s.quiet = true;
            else if (name == "no-messages")
                s.noMessages = true;
            else if (name == "with-filename")
                s.names = 1;
            else if (name == "no-filename")
                s.names = 0;
            else if (name == "extended-regexp")
                s.syntax = Syntax::Extended;
            else if (name == "basic-regexp")
                s.syntax = Syntax::Basic;
            else if (name == "fixed-strings")
                s.syntax = Syntax::Fixed;
            else
                return usage("unknown option '" + arg + "'");
            continue;
        }
        for (std::size_t k = 1; k < arg.size(); ++k) {
            switch (arg[k]) {
                case 'e': {
                    std::string pattern;
                    if (k + 1 < arg.size())
                        pattern = arg.substr(k + 1);
                    else if (i + 1 < argc)
                        pattern = argv[++i];
                    else
                        return usage("option '-e' needs a pattern");
                    addPatterns(s, pattern);
                    patternGiven = true;
                    k = arg.size();
                    break;
                }
                case 'i': s.ignoreCase = true; break;
                case 'w': s.wholeWord = true; break;
                case 'x': s.wholeLine = true; break;
                case 'v': s.invert = true; break;
                case 'r':
                case 'R': s.recursive = true; break;
                case 'n': s.lineNumbers = true; break;
                case 'o': s.onlyMatching = true; break;
                case 'c': s.count = true; break;
                case 'l': s.filesWithMatches = true; break;
                case 'L': s.filesWithout = true; break;
                case 'q': s.quiet = true; break;
                case 's': s.noMessages = true; break;
                case 'H': s.names = 1; break;
                case 'h': s.names = 0; break;
                case 'E': s.syntax = Syntax::Extended; break;
                case 'G': s.syntax = Syntax::Basic; break;
                case 'F': s.syntax = Syntax::Fixed; break;
                default: return usage(std::string("unknown option '-") + arg[k] + "'");
            }
        }
    }
    if (!patternGiven) {
        if (operands.empty()) return usage("no pattern given");
        addPatterns(s, operands.front());
        operands.erase(operands.begin());
    }
    if (operands.empty()) operands.push_back(s.recursive ? "" : "-");

    // Text is UTF-8 whatever the user's locale: characters, case and word
    // letters of every script.
    const char* previousCType = std::setlocale(LC_CTYPE, "C.UTF-8");
    if (!previousCType) std::setlocale(LC_CTYPE, "C.utf8");
    std::setlocale(LC_COLLATE, "C.UTF-8");

    // The engine runs a single pattern it can read; everything else, and
    // inverted selection, goes line by line.
    std::optional<TSearcher> engine;
    RegexMatcher regex;
    std::optional<std::string> form;
    if (s.patterns.size() == 1 && !s.invert && !s.wholeLine)
        form = engineForm(s.patterns.front(), s.syntax, s.ignoreCase);
    if (form) {
        engine.emplace();
        engine->Options().CaseSensitive = !s.ignoreCase;
        engine->Options().RegularExpression = true;
        try {
            engine->SetPattern(*form);
        } catch (const scrivona::ESearchError&) {
            engine.reset();  // a pattern the engine refuses is left to the regular expressions
        }
    }
    if (!engine) {
        const std::string message = regex.compile(s);
        if (!message.empty()) {
            std::fprintf(stderr, "scrivona grep: %s\n", message.c_str());
            return cli::kExitError;
        }
    }

    // Names are printed when more than one file can be searched.
    if (s.names >= 0) {
        s.withNames = s.names == 1;
    } else {
        s.withNames = operands.size() > 1;
        if (s.recursive && !s.withNames) {
            struct stat st;
            s.withNames =
                operands.front().empty() || (::stat(operands.front().c_str(), &st) == 0 && S_ISDIR(st.st_mode));
        }
    }

    Grep grep(s, engine ? &*engine : nullptr, &regex);
    for (const auto& path : operands) {
        if (grep.done()) break;
        grep.operand(path);
    }
    grep.flush();
    if (s.quiet && grep.selected()) return cli::kExitOk;
    if (grep.failed()) return cli::kExitError;
    return grep.selected() ? cli::kExitOk : cli::kExitNotFound;
}

}  // namespace

SCRIVONA_COMMAND(grep, "grep", "search files for lines matching a pattern", runGrep);
