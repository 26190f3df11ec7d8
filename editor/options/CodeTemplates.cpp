/*
 * Turns templates into text and back, and reads and writes the templates file. FormatCodeTemplates
 * writes the header line, then for each template a "template" line, a "description" line, one
 * "code" line per code line and an "end" line, with every value escaped. ParseCodeTemplates walks
 * the text line by line, tracking the open template, and throws on the first fault with its line
 * number. LoadCodeTemplates adds the file path to those errors. SaveCodeTemplates replaces the
 * file by writing a mkstemp file in the same folder and renaming it over the target.
 */
#include "editor/options/CodeTemplates.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/Paths.h"

namespace scrivona {

namespace {

// Must be the whole first line, after a trailing CR is dropped.
constexpr const char* kHeader = "Scrivona code templates 1";

// Maps only backslash, LF, CR and tab to two-character sequences, so no value holds a line end;
// "a<tab>b" becomes "a\tb".
std::string escape(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out;
}

// False on a backslash that starts no known escape.
bool unescape(const std::string& s, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size()) return false;
        switch (s[i]) {
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            default: return false;
        }
    }
    return true;
}

[[noreturn]] void fail(std::size_t line, const std::string& what) {
    throw ECodeTemplatesError("line " + std::to_string(line) + ": " + what);
}

// Examples: "t.dat" gives ".", "/t.dat" gives "/", "/a/b/t.dat" gives "/a/b".
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

// n lines give n-1 line feeds; no lines give an empty text.
std::string JoinCodeLines(const std::vector<std::string>& Lines) {
    std::string out;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        if (i) out += '\n';
        out += Lines[i];
    }
    return out;
}

// Examples: "a\r\nb\n" gives {"a","b"}, "a\n\nb" gives {"a","","b"} and "" gives none; text after
// the last line end is kept only when it is not empty.
std::vector<std::string> SplitCodeLines(const std::string& Text) {
    std::vector<std::string> lines;
    std::string cur;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            // Skips the LF of a CR LF pair, so that pair ends one line, not two.
            if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

std::string FormatCodeTemplates(const TCodeTemplates& Templates) {
    std::string out = std::string(kHeader) + "\n";
    for (const TCodeTemplate& t : Templates) {
        out += "template " + escape(t.Name) + "\n";
        out += "description " + escape(t.Description) + "\n";
        for (const std::string& line : t.Code) out += "code " + escape(line) + "\n";
        out += "end\n";
    }
    return out;
}

// open points into result and is used only while it points at the last element; push_back happens
// only when no template is open, so a growing vector never leaves open dangling.
TCodeTemplates ParseCodeTemplates(const std::string& Bytes) {
    TCodeTemplates result;
    std::size_t pos = 0, lineNo = 0;
    TCodeTemplate* open = nullptr;
    // Allows one description per template, and only before its first code line.
    bool described = false;
    while (pos < Bytes.size()) {
        std::size_t end = Bytes.find('\n', pos);
        if (end == std::string::npos) end = Bytes.size();
        std::string line = Bytes.substr(pos, end - pos);
        // Moves one past the line feed; at the last line this passes Bytes.size(), so a final line
        // feed adds no empty line.
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a file edited on another system
        if (line.find('\0') != std::string::npos) fail(lineNo, "a NUL byte");
        if (lineNo == 1) {
            if (line != kHeader) fail(lineNo, "not a code templates file");
            continue;
        }
        // Blank lines are allowed only between templates; inside one an empty line reaches the "an
        // unknown line" error.
        if (line.empty() && !open) continue;
        const std::size_t space = line.find(' ');
        const std::string word = line.substr(0, space);
        // "code" with nothing after it gives an empty code line; "end" counts only with nothing
        // after it.
        const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
        std::string value;
        if (word == "template") {
            if (open) fail(lineNo, "\"template\" before \"end\"");
            if (!unescape(rest, value)) fail(lineNo, "a bad escape");
            if (value.empty()) fail(lineNo, "a template without a name");
            result.push_back({value, {}, {}});
            open = &result.back();
            described = false;
        } else if (word == "description") {
            if (!open || described || !open->Code.empty()) fail(lineNo, "\"description\" out of place");
            if (!unescape(rest, value)) fail(lineNo, "a bad escape");
            open->Description = value;
            described = true;
        } else if (word == "code") {
            if (!open) fail(lineNo, "\"code\" outside a template");
            if (!unescape(rest, value)) fail(lineNo, "a bad escape");
            open->Code.push_back(value);
        } else if (word == "end" && rest.empty()) {
            if (!open) fail(lineNo, "\"end\" without \"template\"");
            open = nullptr;
        } else {
            fail(lineNo, "an unknown line");
        }
    }
    // Reached only for empty input; LoadCodeTemplates returns no templates for an empty file
    // before it gets here.
    if (lineNo == 0) fail(1, "not a code templates file");
    if (open) fail(lineNo, "the last template has no \"end\"");
    return result;
}

// A missing or empty file gives no templates and is never parsed.
TCodeTemplates LoadCodeTemplates(const std::string& Path) {
    if (!fileExists(Path)) return {};
    std::ifstream in(Path, std::ios::binary);
    if (!in.is_open()) throw ECodeTemplatesError("The file \"" + Path + "\" cannot be read.");
    std::ostringstream bytes;
    bytes << in.rdbuf();  // sets failbit on an empty file, which holds no templates
    if (in.bad()) throw ECodeTemplatesError("The file \"" + Path + "\" cannot be read.");
    if (bytes.str().empty()) return {};
    try {
        return ParseCodeTemplates(bytes.str());
    } catch (const ECodeTemplatesError& e) {
        throw ECodeTemplatesError("The code templates file \"" + Path + "\" is damaged (" + e.what() + ").");
    }
}

void SaveCodeTemplates(const std::string& Path, const TCodeTemplates& Templates) {
    const std::string bytes = FormatCodeTemplates(Templates);
    // Kept in the target's folder so the rename stays within one file system; mkstemp overwrites
    // the X's in place, hence a writable string.
    std::string temp = folderOf(Path) + "/.templates-XXXXXX";
    // Builds the error with the system's text for the error number; each failing step first
    // removes the temporary file.
    const auto failed = [&](int err) {
        return ECodeTemplatesError("The file \"" + Path + "\" cannot be written: " + std::strerror(err) + ".");
    };
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) throw failed(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted write is retried; a write of zero bytes counts as EIO, so the loop cannot
        // spin without making progress.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(temp.c_str());
            throw failed(err);
        }
        done += static_cast<std::size_t>(n);
    }
    // mkstemp makes the file private: give it the old file's mode, or what a
    // new file would get.
    struct stat old {};
    if (::stat(Path.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        // The umask can only be read by setting it, so it is set to zero and restored at once;
        // with umask 022 the new file gets 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    // Syncs before the rename so the renamed file holds all its bytes; a close error counts only
    // when fsync succeeded.
    int err = ::fsync(fd) != 0 ? errno : 0;
    if (::close(fd) != 0 && !err) err = errno;
    if (err) {
        ::unlink(temp.c_str());
        throw failed(err);
    }
    // On a failed rename the old file stays and the temporary file is removed.
    if (::rename(temp.c_str(), Path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw failed(err);
    }
}

std::optional<std::string> FindCodeTemplatesFile() {
    // The file the programs write wins over one shipped beside them.
    if (auto own = findFileNoCase(writableDataFolder(), "templates.dat")) return own;
    // Reached only when the writable data folder holds no "templates.dat", in any letter case.
    return findDataFile("templates.dat");
}

std::string CodeTemplatesFileForWriting() { return joinPath(writableDataFolder(), "templates.dat"); }

}  // namespace scrivona
