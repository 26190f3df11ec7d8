// scrivona highlight: a file coloured by Penwick's highlighting schemes,
// written as a standalone HTML page, as RTF, or with ANSI colours for a
// terminal. The scheme is chosen by the file's extension as Penwick chooses
// it, from the "syntax" folder beside the program.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "editor/syntax/HighlightingSchemes.h"
#include "editor/syntax/SyntaxExport.h"
#include "platform/core/Paths.h"
#include "tools/Command.h"

namespace {

using scrivona::THighlightingSchemes;
using scrivona::syntax::TExportFormat;
using scrivona::syntax::TSyntaxExporter;
using scrivona::syntax::TSyntaxScheme;

const char kUsage[] =
    "Usage: scrivona highlight FILE [--scheme NAME] [--format html|rtf|ansi]\n"
    "       scrivona highlight --list\n"
    "Writes FILE coloured by a highlighting scheme to standard output.\n\n"
    "  --scheme NAME   use this scheme (its name or file name, as --list shows)\n"
    "                  instead of the one chosen by the file's extension\n"
    "  --format F      html: a standalone page (the default when standard output\n"
    "                  is not a terminal); rtf: rich text; ansi: terminal colours\n"
    "                  (the default on a terminal)\n"
    "  --list          list the schemes: name, file masks, file, and whether\n"
    "                  Penwick's options have disabled it\n"
    "  --syntax DIR    read the schemes from DIR instead of the program's\n"
    "                  \"syntax\" folder\n\n"
    "FILE \"-\" is standard input (give --scheme then). A file no scheme takes is\n"
    "written without colours. Lines end at LF, CR LF or CR.\n"
    "Exit status: 0 on success, 1 when FILE cannot be read or a scheme is bad,\n"
    "2 on a usage error.\n";

// Appends everything read from fd to out until end of file, retrying reads interrupted by a
// signal; on failure it returns false with errno still set, which the caller reads straight away,
// and out keeps whatever arrived before the error.
bool readAll(int fd, std::string& out) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

// Writes all of s to standard output, looping because write may accept only part of the buffer,
// and resuming after signal interruptions.
bool writeAll(const std::string& s) {
    const char* p = s.data();
    std::size_t n = s.size();
    while (n > 0) {
        const ssize_t w = ::write(STDOUT_FILENO, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// Takes the first data folder in which findFileNoCase finds a "syntax" entry that is a directory;
// otherwise it falls back to the program folder's "syntax" path, whether or not that exists.
std::string syntaxFolder() {
    for (const std::string& folder : scrivona::dataFolders())
        if (auto found = scrivona::findFileNoCase(folder, "syntax"); found && scrivona::isDirectory(*found))
            return *found;
    return scrivona::joinPath(scrivona::programFolder(), "syntax");
}

int runHighlight(int argc, char** argv) {
    std::string file, schemeName, format, folder;
    bool list = false, classes = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after an option and advances i past it, so the loop does not read it
        // again as FILE; returns false when the option is the last argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--list") {
            list = true;
        } else if (arg == "--scheme") {
            if (!value(schemeName)) return scrivona::cli::usageError("highlight", "--scheme needs a name");
        } else if (arg == "--format") {
            if (!value(format)) return scrivona::cli::usageError("highlight", "--format needs html, rtf or ansi");
        } else if (arg == "--syntax") {
            if (!value(folder)) return scrivona::cli::usageError("highlight", "--syntax needs a folder");
        } else if (arg == "--classes") {
            // Undocumented: "CLASS:BYTES" runs per line, for the accuracy benchmark.
            classes = true;
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            return scrivona::cli::usageError("highlight", "unknown option " + arg);
        } else if (file.empty()) {
            file = arg;
        } else {
            return scrivona::cli::usageError("highlight", "one FILE only");
        }
    }
    // The terminal check sets only the default; an explicit --format always overrides it.
    TExportFormat fmt = isatty(STDOUT_FILENO) ? TExportFormat::Ansi : TExportFormat::Html;
    if (format == "html")
        fmt = TExportFormat::Html;
    else if (format == "rtf")
        fmt = TExportFormat::Rtf;
    else if (format == "ansi")
        fmt = TExportFormat::Ansi;
    else if (!format.empty())
        return scrivona::cli::usageError("highlight", "unknown format " + format);
    // With --list no FILE is needed, and any FILE given is ignored.
    if (!list && file.empty()) return scrivona::cli::usageError("highlight", "no FILE given");

    THighlightingSchemes schemes;
    schemes.Load(folder.empty() ? syntaxFolder() : folder);
    if (list) {
        for (int i = 0; i < schemes.Count(); ++i) {
            const auto& s = schemes[i];
            // When the path has no '/', rfind gives npos, and npos + 1 wraps to 0, so substr
            // prints the whole path.
            const std::size_t slash = s.Path.rfind('/');
            std::cout << s.Name << "\t" << s.Filter << "\t" << s.Path.substr(slash + 1)
                      << (s.Enabled ? "" : "\t(disabled)") << "\n";
        }
        if (schemes.Count() == 0) std::cerr << "scrivona highlight: no schemes in " << schemes.Folder() << "\n";
        return 0;
    }

    // An index of -1 means no scheme, so the output is uncoloured. Standard input without --scheme
    // also keeps -1, with no warning, because there is no extension to match.
    int index = -1;
    if (!schemeName.empty()) {
        index = schemes.IndexOfName(schemeName);
        if (index < 0) {
            std::cerr << "scrivona highlight: no scheme named \"" << schemeName << "\" (see --list)\n";
            return 1;
        }
    } else if (file != "-") {
        index = schemes.SchemeIndexForFile(file);
        if (index < 0) std::cerr << "scrivona highlight: no scheme for " << file << "; writing it without colours\n";
    }

    std::string text;
    const int fd = file == "-" ? STDIN_FILENO : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    int err = 0;
    // errno is copied here, before close can overwrite it.
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        err = errno;
    } else if (S_ISDIR(st.st_mode)) {
        err = EISDIR;
    } else {
        // Only a regular file's st_size gives a useful size to reserve; for pipes and terminals,
        // nothing is reserved.
        if (S_ISREG(st.st_mode)) text.reserve(static_cast<std::size_t>(st.st_size));
        if (!readAll(fd, text)) err = errno;
    }
    // Closes only a descriptor this function opened: standard input (0) and a failed open (-1) are
    // both skipped.
    if (fd > STDIN_FILENO) ::close(fd);
    if (err != 0) {
        std::cerr << "scrivona highlight: cannot read " << file << ": " << std::strerror(err) << "\n";
        return 1;
    }

    // The scheme stays null when no index was chosen. Compiling happens only after the file has
    // been read, and a bad scheme is reported as exit status 1.
    const TSyntaxScheme* scheme = nullptr;
    if (index >= 0) {
        try {
            scheme = &schemes.Compiled(index);
        } catch (const scrivona::syntax::ESchemeError& e) {
            std::cerr << "scrivona highlight: " << e.what() << "\n";
            return 1;
        }
    }

    std::string out;
    out.reserve(1 << 17);
    const std::size_t slash = file.rfind('/');
    const std::string title = slash == std::string::npos ? file : file.substr(slash + 1);
    TSyntaxExporter exporter(fmt, schemes.Styles(), scheme, title);
    std::vector<scrivona::syntax::TSpan> spans;
    // The state returned by HighlightLine is passed into the next line, so constructs that span
    // lines carry over; it is used only in --classes mode.
    int state = TSyntaxScheme::kInitialState;
    if (!classes) exporter.Begin(out);
    std::string_view all(text);
    std::size_t start = 0;
    // Splits at LF, CR or CR LF. For "a\r\nb" the first line is "a", the LF is skipped, and the
    // next line starts at 3. A trailing line end yields no extra empty line, and empty input
    // yields no lines.
    while (start < all.size()) {
        std::size_t end = start;
        while (end < all.size() && all[end] != '\n' && all[end] != '\r') ++end;
        const std::string_view line = all.substr(start, end - start);
        if (classes) {
            if (scheme) {
                state = scheme->HighlightLine(line, state, spans);
                // Each span prints as its class name and byte length, for example "keyword:6 ",
                // all on one output line per input line.
                for (const auto& s : spans) out += scheme->ClassNames()[s.Class] + ":" + std::to_string(s.Length) + " ";
            }
            // Every input line produces an output line, even without a scheme, so line counts stay
            // aligned for the benchmark.
            out += '\n';
        } else {
            exporter.Line(line, out);
        }
        if (end < all.size() && all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n') ++end;
        start = end + 1;
        // Flushes whenever the buffer reaches 64 KiB, so large inputs are not held as output all
        // at once; any write failure ends the command with status 1.
        if (out.size() >= (1 << 16)) {
            if (!writeAll(out)) return 1;
            out.clear();
        }
    }
    // Close the document only when Begin opened it; --classes output has no header or footer.
    if (!classes) exporter.End(out);
    return writeAll(out) ? 0 : 1;
}

}  // namespace

// Registers runHighlight as the "highlight" subcommand, with its one-line description.
SCRIVONA_COMMAND(highlight, "highlight", "write a file coloured by its highlighting scheme (HTML, RTF, ANSI)",
                 runHighlight);
