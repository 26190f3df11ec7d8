// scrivona spell: the spelling engine on the command line, with the suite's
// shared spelling configuration. "-l" lists the misspelled words of files;
// "-a" speaks the ispell pipe protocol on standard input and output, for
// editors that drive an ispell-compatible checker. Text is read and written
// in UTF-8 and converted to the engine's code page at this edge.
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AsciiCase.h"
#include "platform/core/CodePage.h"
#include "platform/core/SettingsStore.h"
#include "spelling/IspellPipe.h"
#include "spelling/OrthexSpell.h"
#include "spelling/StringParser.h"
#include "spelling/SuiteSpelling.h"
#include "spelling/TextPieceReader.h"
#include "tools/Command.h"

namespace {

using namespace scrivona;

const char kUsage[] =
    "Usage: scrivona spell -l [OPTIONS] [FILE...]\n"
    "       scrivona spell -a [OPTIONS]\n"
    "Checks spelling with the suite's dictionaries and spelling configuration.\n\n"
    "  -l          print each misspelled word of the files (or of standard input),\n"
    "              one per line, in the order found\n"
    "  -a          the ispell pipe protocol on standard input and output: a version\n"
    "              line, then for each input line \"*\" (correct), \"+ ROOT\",\n"
    "              \"& WORD COUNT OFFSET: SUGGESTIONS\" or \"# WORD OFFSET\" per word and\n"
    "              an empty line; offsets count characters. Lines beginning with\n"
    "              * (add a word), & (add it in lower case), @ (accept it for this\n"
    "              session), # (save), ! and % (terse mode on, off) are commands;\n"
    "              ^ protects a line that begins with such a character\n"
    "  -d NAMES    main dictionaries for this run, separated by commas: file names\n"
    "              looked for in the dictionary folders (\".qxm\" may be left out)\n"
    "              or paths\n"
    "  -p FILE     the user dictionary words are added to (created when missing)\n"
    "  -i UTF-8    the input encoding; only UTF-8 is read\n"
    "  -m -B -C -S accepted for ispell clients, and ignored\n\n"
    "Without -d and -p the configuration the suite's programs share is used and\n"
    "kept (words added go to the active custom dictionary, where every program\n"
    "finds them); with either, it is only read.\n"
    "Exit status: 0 when everything could be read, 1 on a file or dictionary\n"
    "error, 2 on a usage error.\n";

// Buffered standard output.
class Output {
public:
    ~Output() { Flush(); }
    void Append(std::string_view s) {
        FBuffer.append(s);
        if (FBuffer.size() >= kSize) Flush();
    }
    void Flush() {
        const char* p = FBuffer.data();
        std::size_t n = FBuffer.size();
        while (n > 0) {
            const ssize_t w = ::write(STDOUT_FILENO, p, n);
            if (w < 0) {
                if (errno == EINTR) continue;
                break;  // a closed pipe ends the process by SIGPIPE; other errors drop output
            }
            p += w;
            n -= static_cast<std::size_t>(w);
        }
        FBuffer.clear();
    }

private:
    static constexpr std::size_t kSize = 1 << 14;
    std::string FBuffer;
};

void warn(const std::string& message) { std::fprintf(stderr, "scrivona spell: %s\n", message.c_str()); }

std::vector<std::string> splitNames(const std::string& list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        if (comma > start) names.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

std::string absolutePath(const std::string& path) {
    if (!path.empty() && path.front() == '/') return path;
    std::string cwd(4096, '\0');
    if (!::getcwd(cwd.data(), cwd.size())) return path;
    cwd.resize(std::strlen(cwd.c_str()));
    return cwd + "/" + path;
}

bool hasExtension(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) && dot + 1 < name.size();
}

struct Options {
    bool list = false;
    bool pipe = false;
    std::string dictionaries;
    std::string personal;
    std::vector<std::string> files;
};

// Lists the misspelled words of one input. Short lines are checked several
// at a time, unless a rule looks at whole lines (quoted lines), which needs
// each line on its own.
bool listFile(TOrthexSpell3Base& engine, int fd, const std::string& name, Output& out) {
    constexpr std::size_t kBatch = 1 << 14;
    TTextPieceReader reader(fd);
    TTextPiece piece;
    TStringParser parser;
    std::string batch, text;
    const CodePage cp = engine.TextCodePage();
    bool lineRules = false;
    for (std::size_t i = 0; i < engine.IgnoreRules().Count(); ++i)
        lineRules = lineRules || engine.IgnoreRules().Rule(i).IsLineRule();
    const auto check = [&](const std::string& utf8) {
        if (utf8.empty()) return;
        text = fromUtf8(utf8, cp);
        parser.BindTarget(text);
        engine.SilentScan(parser, TParsingEngine::ParseWholeText, true, false,
                          [&](const std::string& word, TWordCheckType verdict, TControlParser&) {
                              if (verdict == TWordCheckType::wcDenied || verdict == TWordCheckType::wcExcluded) {
                                  out.Append(toUtf8(word, cp));
                                  out.Append("\n");
                              }
                              return true;
                          });
    };
    std::size_t warnedLine = 0;
    while (reader.Next(piece)) {
        if (piece.SkippedChars > 0 && piece.Line != warnedLine) {
            warnedLine = piece.Line;
            warn(name + ":" + std::to_string(piece.Line) + ": a run of more than " +
                 std::to_string(TTextPieceReader::kMaxPiece) + " bytes without a break is no word; left out");
        }
        if (!lineRules && piece.LineStart && piece.LineEnd) {
            batch += piece.Text;
            batch += '\n';
            if (batch.size() >= kBatch) {
                check(batch);
                batch.clear();
            }
            continue;
        }
        check(batch);
        batch.clear();
        check(piece.Text);
    }
    check(batch);
    if (reader.Error() != 0) {
        warn(name + ": " + std::strerror(reader.Error()));
        return false;
    }
    return true;
}

int runPipe(TOrthexSpell3Base& engine) {
    Output out;
    out.Append(TIspellPipe::Banner());
    out.Flush();
    TIspellPipe pipe(engine, [&](std::string_view text) {
        out.Append(text);
        out.Flush();  // the client waits for each answer
    });
    TTextPieceReader reader(STDIN_FILENO);
    TTextPiece piece;
    while (reader.Next(piece)) {
        if (piece.SkippedChars > 0) warn("line " + std::to_string(piece.Line) + ": a run of more than " +
                                         std::to_string(TTextPieceReader::kMaxPiece) +
                                         " bytes without a break is no word; left out");
        pipe.Feed(piece);
    }
    if (reader.Error() != 0) {
        warn(std::string("standard input: ") + std::strerror(reader.Error()));
        return 1;
    }
    return 0;
}

// A read-only view of the shared configuration: values come from the
// settings store, and nothing is written back.
void useSharedConfigurationReadOnly(TOrthexSpell3Base& engine) {
    engine.OnConfigReadString = [](TOrthexSpell3Base&, const std::string& id, const std::string& key,
                                   const std::string& def, std::string& value) {
        value = RegIniFile(SettingsStore::user(), kSuiteSpellingKey).readString(id, key, def);
    };
    engine.OnConfigWriteString = nullptr;
    engine.SetConfigStorage(TConfigStorage::csCallback);
}

int run(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // The value of "-dVALUE" or "-d VALUE".
        const auto value = [&](std::string& into) {
            if (a.size() > 2) {
                into = a.substr(2);
                return true;
            }
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "-l") {
            o.list = true;
        } else if (a == "-a") {
            o.pipe = true;
        } else if (a == "-m" || a == "-B" || a == "-C" || a == "-S") {
            // ispell clients pass these; they change nothing here
        } else if (a.rfind("-d", 0) == 0) {
            if (!value(o.dictionaries) || o.dictionaries.empty())
                return cli::usageError("spell", "-d needs dictionary names");
        } else if (a.rfind("-p", 0) == 0) {
            if (!value(o.personal) || o.personal.empty())
                return cli::usageError("spell", "-p needs a file");
        } else if (a.rfind("-i", 0) == 0) {
            std::string encoding;
            if (!value(encoding)) return cli::usageError("spell", "-i needs an encoding");
            if (!equalsNoCase(encoding, "utf-8") && !equalsNoCase(encoding, "utf8"))
                return cli::usageError("spell", "only UTF-8 input is read, not " + encoding);
        } else if (a == "--") {
            for (++i; i < argc; ++i) o.files.push_back(argv[i]);
        } else if (a.size() > 1 && a[0] == '-') {
            return cli::usageError("spell", "unknown option " + a);
        } else {
            o.files.push_back(a);
        }
    }
    if (o.list == o.pipe) return cli::usageError("spell", "choose one of -l and -a");
    if (o.pipe && !o.files.empty()) return cli::usageError("spell", "-a reads standard input only");

    TOrthexSpell3Base engine;
    ConfigureSuiteSpelling(engine);
    engine.UIType = TSpellUI::suiSilent;
    engine.UseHourglassCursor = false;
    engine.SetMaxSuggestions(15);
    if (!o.dictionaries.empty() || !o.personal.empty()) useSharedConfigurationReadOnly(engine);
    engine.SetKeepDictionariesActive(true);
    engine.Config().EnsureLoaded();

    if (!o.dictionaries.empty()) {
        std::vector<std::string> resolved;
        for (const std::string& name : splitNames(o.dictionaries)) {
            std::string found;
            if (engine.OpenMainDictionary(name))
                found = name;
            else if (!hasExtension(name) && engine.OpenMainDictionary(name + ".qxm"))
                found = name + ".qxm";
            if (found.empty()) {
                warn("no main dictionary \"" + name + "\" in the dictionary folders");
                return 1;
            }
            resolved.push_back(found);
        }
        engine.Config().SetMainDictionaries(resolved);
    }
    if (!o.personal.empty()) {
        const std::string path = absolutePath(o.personal);
        if (!engine.OpenCustomDictionary(path)) {
            warn(o.personal + ": not a user dictionary, or it cannot be created");
            return 1;
        }
        engine.Config().SetActiveCustom(path);
    }
    const TMainDictionary* primary = engine.MainDictionarySet().Primary();
    if (!primary) {
        warn("no main dictionary could be opened (configured: " +
             [&] {
                 std::string list;
                 for (const auto& n : engine.Config().MainDictionaries()) list += (list.empty() ? "" : ", ") + n;
                 return list.empty() ? std::string("none") : list;
             }() +
             ")");
        return 1;
    }
    engine.SetTextCodePage(primary->Charset());

    int status = 0;
    if (o.pipe) {
        status = runPipe(engine);
    } else {
        Output out;
        if (o.files.empty()) o.files.push_back("-");
        for (const std::string& file : o.files) {
            const bool stdinput = file == "-";
            const int fd = stdinput ? STDIN_FILENO : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                out.Flush();
                warn(file + ": " + std::strerror(errno));
                status = 1;
                continue;
            }
            if (!listFile(engine, fd, stdinput ? "standard input" : file, out)) status = 1;
            if (!stdinput) ::close(fd);
        }
    }
    // Saves the configuration and the dictionaries changed on the way.
    engine.SetKeepDictionariesActive(false);
    return status;
}

}  // namespace

SCRIVONA_COMMAND(spell, "spell", "check spelling: list misspelled words, or the ispell pipe protocol", run);
