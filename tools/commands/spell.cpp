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
    "       scrivona spell --list-dictionaries\n"
    "Checks spelling with the suite's dictionaries and spelling configuration.\n\n"
    "  -l                  print each misspelled word of the files (or of standard\n"
    "                      input), one per line, in the order found\n"
    "  -a                  the ispell pipe protocol on standard input and output, as\n"
    "                      editors speak it: a version line, then for each input\n"
    "                      line \"*\" (correct), \"+ ROOT\", \"& WORD COUNT OFFSET:\n"
    "                      SUGGESTIONS\" or \"# WORD OFFSET\" per word and an empty\n"
    "                      line; offsets count characters. Lines beginning with\n"
    "                      * (add a word), & (add it in lower case), @ (accept it\n"
    "                      for this session), # (save), ! and % (terse mode on,\n"
    "                      off), + - ~ (input format; ignored), $$ra MISS,RIGHT\n"
    "                      and $$cr NAME are commands; ^ protects a line that\n"
    "                      begins with such a character\n"
    "  -d NAMES            main dictionaries for this run, separated by commas:\n"
    "                      file names looked for in the dictionary folders (\".qxm\"\n"
    "                      may be left out), paths, or en_US (American) and en_GB\n"
    "                      (British)\n"
    "  -p FILE             the user dictionary words are added to and saved in\n"
    "                      (created when missing)\n"
    "  -i, --encoding=ENC  the text encoding; only UTF-8 is read and written\n"
    "  -v, -vv             print the version line ispell clients look for\n"
    "  --list-dictionaries list the main dictionaries found, with their titles\n"
    "  -m -B -C -S -P -b -x -w CHARS -W N -T TYPE\n"
    "                      accepted for ispell clients, and ignored\n"
    "  -t -n -H            TeX, nroff and HTML input: accepted with a note; the\n"
    "                      text is checked as plain text\n\n"
    "The suite's shared spelling configuration is read and never written: words\n"
    "added with * or & are saved only by the # command (to the active custom\n"
    "dictionary, or to the -p FILE), or at the end of the run with -p.\n"
    "Editors that take one program name can run the link \"scrivona-spell\",\n"
    "which is \"scrivona spell\".\n"
    "Exit status: 0 no misspelled word, 1 misspelled words were listed (-l), 2 a\n"
    "usage error or a file or dictionary that could not be read.\n";

// Every message goes to standard error, so words listed on standard output stay apart from it.
void warn(const std::string& message) { std::fprintf(stderr, "scrivona spell: %s\n", message.c_str()); }

// Empty items are dropped: "a,,b," gives {"a", "b"} and "" gives an empty list.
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

// The -p path is made absolute, so that PersonalPath holds the same path that is opened, which
// TCommandLineDictionary::Save compares with FileName(). If getcwd fails, the path comes back as
// given.
std::string absolutePath(const std::string& path) {
    if (!path.empty() && path.front() == '/') return path;
    std::string cwd(4096, '\0');
    if (!::getcwd(cwd.data(), cwd.size())) return path;
    // getcwd fills only part of the 4096 bytes, so the string is cut at the first NUL.
    cwd.resize(std::strlen(cwd.c_str()));
    return cwd + "/" + path;
}

// A dot counts only after the last slash and before the last character: "x.qxm" has an extension,
// while "dir.v/American" and "American." do not.
bool hasExtension(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) && dot + 1 < name.size();
}

struct Options {
    bool list = false;
    bool pipe = false;
    bool listDictionaries = false;
    std::string dictionaries;
    std::string personal;
    std::vector<std::string> files;
};

std::string lowerAscii(const std::string& s) { return toAsciiLower(s); }

// Names users of other checkers type for the two bundled dictionaries.
struct Alias {
    const char* name;
    const char* file;
};
// The names are stored in lower case because aliasFile lowercases what the user typed;
// listDictionaries shows only the ones with an underscore.
constexpr Alias kAliases[] = {
    {"en_us", "American.qxm"},   {"en-us", "American.qxm"}, {"en", "American.qxm"},   {"american", "American.qxm"},
    {"english", "American.qxm"}, {"en_gb", "British.qxm"},  {"en-gb", "British.qxm"}, {"british", "British.qxm"},
};

// "en_US.UTF-8" and "en_US.utf8" name the same dictionary as "en_US".
const char* aliasFile(const std::string& name) {
    std::string key = lowerAscii(name);
    const std::size_t dot = key.find('.');
    if (dot != std::string::npos && (key.substr(dot) == ".utf-8" || key.substr(dot) == ".utf8")) key.resize(dot);
    for (const Alias& a : kAliases)
        if (key == a.name) return a.file;
    return nullptr;
}

bool isUtf8Name(const std::string& encoding) {
    const std::string lower = lowerAscii(encoding);
    return lower == "utf-8" || lower == "utf8";
}

// The custom dictionaries of the command: read as every program reads them,
// but written only when the user asked for it (the pipe's "#" command, or a
// dictionary named with -p), so that checking text leaves no files behind.
class TCommandLineDictionary : public TCustomDictionary {
public:
    // Both members are static and shared by every custom dictionary the engine creates:
    // SavesAllowed is set only around the pipe's "#" command, and PersonalPath is set from -p.
    static inline bool SavesAllowed = false;
    static inline std::string PersonalPath;
    bool Save() override {
        // A save that is not allowed still returns true, so the engine treats it as done even
        // though nothing was written.
        if (!SavesAllowed && (PersonalPath.empty() || FileName() != PersonalPath)) return true;
        return TCustomDictionary::Save();
    }
};

// A main dictionary whose file is cut short or damaged answers nothing; the
// command says so instead of calling every word misspelled.
bool damagedDictionary(TOrthexSpell3Base& engine) {
    TMainDictionarySet& set = engine.MainDictionarySet();
    for (std::size_t i = 0; i < set.Count(); ++i) {
        TMainDictionary& d = set[i];
        if (!d.Active()) d.SetActive(true);
        if (!d.Active() || d.Damaged()) {
            warn(d.FileName() + ": the main dictionary is damaged or cut short; reinstall or recompile it");
            return true;
        }
    }
    return false;
}

// Prints one line per dictionary: the file name, a tab and its title (or "(unreadable)"), followed
// by the -d aliases that name it. Each alias with an underscore has five characters, and
// upper-casing its characters 3 and 4 turns "en_us" into "en_US".
int listDictionaries(TOrthexSpell3Base& engine) {
    cli::Output out;
    for (const std::string& name : engine.AvailableMainDictionaries()) {
        std::unique_ptr<TMainDictionary> d = engine.OpenMainDictionary(name);
        out.append(name);
        out.append('\t');
        out.append(d ? d->TitleUtf8() : std::string("(unreadable)"));
        std::string aliases;
        for (const Alias& a : kAliases)
            if (lowerAscii(a.file) == lowerAscii(name) && std::strchr(a.name, '_')) {
                std::string shown = a.name;
                shown[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[3])));
                shown[4] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[4])));
                aliases += (aliases.empty() ? "" : ", ") + shown;
            }
        if (!aliases.empty()) out.append("\t(-d " + aliases + ")");
        out.endLine();
    }
    return cli::kExitOk;
}

// Lists the misspelled words of one input. Short lines are checked several
// at a time, unless a rule looks at whole lines (quoted lines), which needs
// each line on its own. Returns false when the input could not be read;
// counts the words listed in `found`.
bool listFile(TOrthexSpell3Base& engine, int fd, const std::string& name, cli::Output& out, std::size_t& found) {
    constexpr std::size_t kBatch = 1 << 14;
    TTextPieceReader reader(fd);
    TTextPiece piece;
    TStringParser parser;
    std::string batch, text;
    const CodePage cp = engine.TextCodePage();
    bool lineRules = false;
    // Line rules are searched for once per input, not once per line.
    for (std::size_t i = 0; i < engine.IgnoreRules().Count(); ++i)
        lineRules = lineRules || engine.IgnoreRules().Rule(i).IsLineRule();
    // Text is converted to the engine's code page before the scan, and each word found is
    // converted back to UTF-8 for output; the callback returns false once output has failed, to
    // stop the scan early.
    const auto check = [&](const std::string& utf8) {
        if (utf8.empty()) return;
        text = fromUtf8(utf8, cp);
        parser.BindTarget(text);
        engine.SilentScan(parser, TParsingEngine::ParseWholeText, true, false,
                          [&](const std::string& word, TWordCheckType verdict, TControlParser&) {
                              // Both denied and excluded words count as misspelled, and each one
                              // adds to `found`, which decides the exit status.
                              if (verdict == TWordCheckType::wcDenied || verdict == TWordCheckType::wcExcluded) {
                                  out.append(toUtf8(word, cp));
                                  out.endLine();
                                  ++found;
                              }
                              return !cli::outputFailed();
                          });
    };
    std::size_t warnedLine = 0;
    while (reader.Next(piece) && !cli::outputFailed()) {
        // The warning is given once per line, however many pieces of that line had skipped bytes.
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
    // The last partial batch is checked even when reading stopped on an error, so words read
    // before the error are still listed.
    check(batch);
    if (reader.Error() != 0) {
        warn(name + ": " + std::strerror(reader.Error()));
        return false;
    }
    return true;
}

// Prints the version banner at once, because clients read it before they send text. OnSave lets
// custom dictionaries write only for the length of one SaveAll. OnReadSetting answers the pipe's
// settings by name and returns false for any name it does not know.
int runPipe(TOrthexSpell3Base& engine, const Options& o) {
    cli::Output out(true);
    out.append(TIspellPipe::Banner());
    out.flush();
    TIspellPipe pipe(engine, [&](std::string_view text) {
        out.append(text);
        out.flush();  // the client waits for each answer
    });
    pipe.OnSave = [&engine] {
        TCommandLineDictionary::SavesAllowed = true;
        engine.CustomDictionarySet().SaveAll();
        TCommandLineDictionary::SavesAllowed = false;
    };
    pipe.OnReadSetting = [&engine, &o](const std::string& name, std::string& value) {
        const TMainDictionary* primary = engine.MainDictionarySet().Primary();
        if (name == "encoding") {
            value = "utf-8";
        } else if (name == "master") {
            value = primary ? primary->FileName() : std::string();
        } else if (name == "lang") {
            // The raw -d text, or the primary dictionary's file, with anything up to the last
            // slash removed: "-d en_GB" gives "en_GB", and "dicts/British.qxm" gives
            // "British.qxm".
            value = o.dictionaries.empty() ? (primary ? primary->FileName() : std::string()) : o.dictionaries;
            const std::size_t slash = value.rfind('/');
            if (slash != std::string::npos) value.erase(0, slash + 1);
        } else if (name == "personal") {
            value = o.personal;
        } else {
            return false;
        }
        return true;
    };
    TTextPieceReader reader(STDIN_FILENO);
    TTextPiece piece;
    while (reader.Next(piece) && !cli::outputFailed()) {
        // Unlike listFile, this warns for every piece that had skipped bytes, not once per line.
        if (piece.SkippedChars > 0)
            warn("line " + std::to_string(piece.Line) + ": a run of more than " +
                 std::to_string(TTextPieceReader::kMaxPiece) + " bytes without a break is no word; left out");
        pipe.Feed(piece);
    }
    if (reader.Error() != 0) {
        warn(std::string("standard input: ") + std::strerror(reader.Error()));
        return cli::kExitError;
    }
    return cli::kExitOk;
}

// A read-only view of the shared configuration: values come from the
// settings store, and nothing is written back (not even the first run's
// defaults). A store that does not exist yet is not created.
void useSharedConfigurationReadOnly(TOrthexSpell3Base& engine) {
    engine.OnConfigReadString = [](TOrthexSpell3Base&, const std::string& id, const std::string& key,
                                   const std::string& def, std::string& value) {
        static const bool exists = ::access(SettingsStore::defaultPath().c_str(), F_OK) == 0;
        value = exists ? RegIniFile(SettingsStore::user(), kSuiteSpellingKey).readString(id, key, def) : def;
    };
    engine.OnConfigWriteString = nullptr;
    engine.SetConfigStorage(TConfigStorage::csCallback);
}

// Options are parsed first, and exactly one mode must be chosen. The engine is then set up with
// the read-only configuration and custom dictionaries that write only on request, after which the
// -d and -p choices are applied and the primary dictionary is checked before any text is read.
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
        std::string ignored;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return cli::kExitOk;
        } else if (a == "--version" || a == "-v" || a == "-vv") {
            // ispell clients run "-v" or "-vv" first and read the version
            // from this line.
            std::fputs(TIspellPipe::Banner().c_str(), stdout);
            return cli::kExitOk;
        } else if (a == "--list-dictionaries") {
            o.listDictionaries = true;
        } else if (a == "-l") {
            o.list = true;
        } else if (a == "-a") {
            o.pipe = true;
        } else if (a == "-m" || a == "-B" || a == "-C" || a == "-S" || a == "-P" || a == "-b" || a == "-x" ||
                   a == "-o" || a == "-M" || a == "-N" || a == "-V") {
            // ispell clients pass these; they change nothing here
        } else if (a == "-t" || a == "-n" || a == "-H") {
            const char* kind = a == "-t" ? "TeX" : a == "-n" ? "nroff" : "HTML";
            // "warning: " lets clients that read standard error with the
            // answers (Emacs) pass the line over.
            warn("warning: " + a + ": " + kind + " input is not read specially; text is checked as plain text");
        } else if (a.rfind("-w", 0) == 0 || a.rfind("-W", 0) == 0 || a.rfind("-T", 0) == 0) {
            // extra word characters, the shortest word, the input type: the
            // tokenizer's own rules stand
            if (!value(ignored)) return cli::usageError("spell", a.substr(0, 2) + " needs a value");
        } else if (a.rfind("-d", 0) == 0) {
            if (!value(o.dictionaries) || o.dictionaries.empty())
                return cli::usageError("spell", "-d needs dictionary names");
        } else if (a.rfind("-p", 0) == 0) {
            if (!value(o.personal) || o.personal.empty()) return cli::usageError("spell", "-p needs a file");
        } else if (a.rfind("--encoding=", 0) == 0 || a == "--encoding" || a.rfind("-i", 0) == 0) {
            std::string encoding;
            // "--encoding" as the last word leaves the encoding empty, which the UTF-8 test then
            // refuses as a usage error.
            if (a.rfind("--encoding=", 0) == 0)
                encoding = a.substr(11);
            else if (a == "--encoding" && i + 1 < argc)
                encoding = argv[++i];
            else if (a != "--encoding" && !value(encoding))
                return cli::usageError("spell", "-i needs an encoding");
            if (!isUtf8Name(encoding)) return cli::usageError("spell", "only UTF-8 input is read, not " + encoding);
        } else if (a == "--") {
            // Every word after "--" is a file, even one that starts with '-'.
            for (++i; i < argc; ++i) o.files.push_back(argv[i]);
        } else if (a.size() > 1 && a[0] == '-') {
            return cli::usageError("spell", "unknown option " + a);
        } else {
            o.files.push_back(a);
        }
    }
    // Unless --list-dictionaries was given, -l and -a are both set or both unset here when the
    // choice is wrong, and either case is a usage error.
    if (!o.listDictionaries && o.list == o.pipe) return cli::usageError("spell", "choose one of -l and -a");
    if (o.pipe && !o.files.empty()) return cli::usageError("spell", "-a reads standard input only");

    TOrthexSpell3Base engine;
    ConfigureSuiteSpelling(engine);
    engine.UIType = TSpellUI::suiSilent;
    engine.UseHourglassCursor = false;
    engine.SetMaxSuggestions(15);
    // The callbacks are installed before EnsureLoaded, so loading the configuration already reads
    // through them.
    useSharedConfigurationReadOnly(engine);
    // Every custom dictionary the engine opens is a TCommandLineDictionary, so every save passes
    // through its check.
    engine.OnCreateCustomDictionary = [](TOrthexSpell3Base&, std::unique_ptr<TCustomDictionary>& d) {
        d = std::make_unique<TCommandLineDictionary>();
    };
    // The programs copy the default auto-correct list into a user's new list;
    // the command writes no files unless asked to, so it starts none.
    engine.CustomDictionarySet().DefaultsFolder = std::string();
    engine.SetKeepDictionariesActive(true);
    engine.Config().EnsureLoaded();
    if (o.listDictionaries) return listDictionaries(engine);

    // Each name is tried as given, then with ".qxm" added if it has no extension, then as an
    // alias; the first that opens wins. "en_GB" fails as given, then "en_GB.qxm" is tried, then
    // British.qxm. The opened dictionary is only a probe and is released at once.
    if (!o.dictionaries.empty()) {
        std::vector<std::string> resolved;
        for (const std::string& name : splitNames(o.dictionaries)) {
            std::string found;
            if (engine.OpenMainDictionary(name))
                found = name;
            else if (!hasExtension(name) && engine.OpenMainDictionary(name + ".qxm"))
                found = name + ".qxm";
            else if (const char* file = aliasFile(name); file && engine.OpenMainDictionary(file))
                found = file;
            if (found.empty()) {
                warn("no main dictionary \"" + name + "\" in the dictionary folders, or it is not one " +
                     "(see scrivona spell --list-dictionaries)");
                return cli::kExitError;
            }
            resolved.push_back(found);
        }
        engine.Config().SetMainDictionaries(resolved);
    }
    if (!o.personal.empty()) {
        const std::string path = absolutePath(o.personal);
        TCommandLineDictionary::PersonalPath = path;
        if (!engine.OpenCustomDictionary(path)) {
            warn(o.personal + ": not a user dictionary, or it cannot be created");
            return cli::kExitError;
        }
        engine.Config().SetActiveCustom(path);
    }
    const TMainDictionary* primary = engine.MainDictionarySet().Primary();
    if (!primary) {
        warn("no main dictionary could be opened (configured: " + [&] {
            std::string list;
            for (const auto& n : engine.Config().MainDictionaries()) list += (list.empty() ? "" : ", ") + n;
            return list.empty() ? std::string("none") : list;
        }() + ")");
        return cli::kExitError;
    }
    if (damagedDictionary(engine)) return cli::kExitError;
    // listFile converts text to and from this code page, so it must be set before any text is
    // checked.
    engine.SetTextCodePage(primary->Charset());

    int status = cli::kExitOk;
    std::size_t misspelled = 0;
    if (o.pipe) {
        status = runPipe(engine, o);
    } else {
        cli::Output out(isatty(STDOUT_FILENO) != 0);
        // "-" stands for standard input, the input used when no file is named.
        if (o.files.empty()) o.files.push_back("-");
        for (const std::string& file : o.files) {
            if (cli::outputFailed()) break;
            const bool stdinput = file == "-";
            const int fd = stdinput ? STDIN_FILENO : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                // Flushing first puts the error after the words already listed from earlier files.
                out.flush();
                warn(file + ": " + std::strerror(errno));
                status = cli::kExitError;
                continue;
            }
            if (!listFile(engine, fd, stdinput ? "standard input" : file, out, misspelled)) status = cli::kExitError;
            // Standard input is not closed, because it may be named again as "-".
            if (!stdinput) ::close(fd);
        }
    }
    // A dictionary found damaged on the way made every later answer "misspelled".
    if (damagedDictionary(engine)) status = cli::kExitError;
    // Releases the dictionaries; only a -p dictionary is saved here.
    engine.SetKeepDictionariesActive(false);
    // Misspelled words give status 1 only when nothing else failed; a read or dictionary error
    // keeps status 2.
    if (status == cli::kExitOk && misspelled > 0) status = cli::kExitNotFound;
    return status;
}

}  // namespace

SCRIVONA_COMMAND(spell, "spell", "check spelling: list misspelled words, or the ispell pipe protocol", run);
