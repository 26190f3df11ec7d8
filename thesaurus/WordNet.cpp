/*
 * Reads a WordNet database folder into WordNetDatabase in four passes that must run in this order.
 * The data files give the synsets and the licence notice. The index files then give each lemma's
 * senses as synset numbers. cntlist.rev adds tag counts keyed by those numbers, and the exception
 * lists give the base forms of inflected words. Synsets are numbered by their position in Synsets
 * across all four kinds, and FByOffset maps each file's own (kind, offset) pair to that number;
 * pointers, index lines and sense keys are all resolved through it. A malformed line throws
 * WordNetError naming its file and line, produced through TLineError.
 */
#include "thesaurus/WordNet.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/core/Paths.h"

namespace scrivona {

namespace {

// File name stems in kind order: the array index is the kind number used throughout (0 noun, 1
// verb, 2 adjective, 3 adverb), the same numbers KindOfPosChar returns.
const char* const kKindFiles[4] = {"noun", "verb", "adj", "adv"};

// Takes the word by value and returns the changed copy, e.g. "domestic_dog" -> "domestic dog".
std::string Underscores(std::string Word) {
    for (char& c : Word)
        if (c == '_') c = ' ';
    return Word;
}

// Splits a line at blanks.
std::vector<std::string_view> Fields(std::string_view Line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < Line.size()) {
        while (i < Line.size() && (Line[i] == ' ' || Line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < Line.size() && Line[i] != ' ' && Line[i] != '\r') ++i;
        // Runs of blanks and leading or trailing blanks yield no empty fields.
        if (i > start) out.push_back(Line.substr(start, i - start));
    }
    return out;
}

// Holds a file path and its 1-based line number, so every parse failure reads "path:line: what".
class TLineError {
public:
    TLineError(std::string File, std::size_t Line) : FFile(std::move(File)), FLine(Line) {}
    [[noreturn]] void Fail(const std::string& What) const {
        throw WordNetError(FFile + ":" + std::to_string(FLine) + ": " + What);
    }
    // The whole field must parse in Base: an empty field, a sign, trailing characters or a value
    // above 32 bits all fail. For example "0101" in base 16 gives 257.
    std::uint32_t Number(std::string_view Field, int Base) const {
        std::uint32_t value = 0;
        const auto [end, ec] = std::from_chars(Field.data(), Field.data() + Field.size(), value, Base);
        if (ec != std::errc() || end != Field.data() + Field.size())
            Fail("not a number: \"" + std::string(Field) + "\"");
        return value;
    }

private:
    std::string FFile;
    std::size_t FLine;
};

// Binary mode keeps any '\r' in the lines, which Fields and the trimming loops then drop.
std::ifstream OpenFile(const std::string& Path) {
    std::ifstream in(Path, std::ios::binary);
    if (!in) throw WordNetError("cannot read " + Path);
    return in;
}

// Satellite adjectives ('s') count as adjectives (kind 2); any other character gives -1, which
// every caller treats as an error.
int KindOfPosChar(char Pos) {
    switch (Pos) {
        case 'n': return 0;
        case 'v': return 1;
        case 'a':
        case 's': return 2;
        case 'r': return 3;
        default: return -1;
    }
}

}  // namespace

// Returns (size_t)-1 as the "no such synset" value that the callers test for.
std::size_t WordNetDatabase::SynsetAt(WordNetKind Kind, std::uint32_t Offset) const {
    const auto found = FByOffset.find({static_cast<int>(Kind), Offset});
    return found == FByOffset.end() ? static_cast<std::size_t>(-1) : found->second;
}

// nullptr when the lemma has no sense of that kind; the returned pointer stays valid until the
// next Load.
const std::vector<std::size_t>* WordNetDatabase::Senses(const std::string& Lemma, WordNetKind Kind) const {
    const auto& map = FSenses[static_cast<int>(Kind)];
    const auto found = map.find(Lemma);
    return found == map.end() ? nullptr : &found->second;
}

// The NUL between lemma and synset number keeps the two parts of the key apart; Load builds the
// key the same way.
std::uint32_t WordNetDatabase::TagCount(const std::string& Lemma, std::size_t Synset) const {
    const auto found = FTagCounts.find(Lemma + '\0' + std::to_string(Synset));
    return found == FTagCounts.end() ? 0 : found->second;
}

void WordNetDatabase::Load(const std::string& Folder) {
    Synsets.clear();
    FByOffset.clear();
    FTagCounts.clear();
    FExceptions.clear();
    FNotice.clear();

    // Synsets. Pointers name their targets by offset, which is known only
    // when every file has been read; they are resolved afterwards.
    struct Pending {
        // Number of the synset that holds the pointer.
        std::size_t Synset;
        std::string Symbol;
        int Kind;
        // The target's offset in its own kind's file, resolved only after every data file has been
        // read.
        std::uint32_t Offset;
        // Source and target word numbers, taken from the high and low byte of the four-digit hex
        // field.
        int Source;
        int Target;
    };
    std::vector<Pending> pending;
    // Synset numbers run on across the files, so noun synsets come first, then verbs, adjectives
    // and adverbs.
    for (int kind = 0; kind < 4; ++kind) {
        const std::string path = joinPath(Folder, std::string("data.") + kKindFiles[kind]);
        auto in = OpenFile(path);
        std::string line;
        // number counts every line, empty ones included, so error messages give the real line of
        // the file.
        for (std::size_t number = 1; std::getline(in, line); ++number) {
            if (line.empty()) continue;
            const TLineError err(path, number);
            // Lines starting with two blanks are licence lines; only those of data.noun (kind 0)
            // are kept. For example "  1 Test licence line one.  " becomes "Test licence line
            // one.\n".
            if (line.size() >= 2 && line[0] == ' ' && line[1] == ' ') {
                // Licence lines: "  N text  ".
                if (kind != 0) continue;
                std::size_t at = 2;
                while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) ++at;
                if (at < line.size() && line[at] == ' ') ++at;
                std::string text = line.substr(at);
                while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
                FNotice += text + "\n";
                continue;
            }
            // The gloss follows " | "; only the part before it is split, so the words of the gloss
            // never become fields.
            const std::size_t bar = line.find(" | ");
            const auto f = Fields(std::string_view(line).substr(0, bar == std::string::npos ? line.size() : bar));
            // A first, rough check; the word and pointer counts below check the field count
            // exactly.
            if (f.size() < 6) err.Fail("too few fields");
            WordNetSynset synset;
            const std::uint32_t offset = err.Number(f[0], 10);
            synset.LexFile = static_cast<int>(err.Number(f[1], 10));
            // The synset type must match the file: 'a' or 's' in data.adj, 'n' in data.noun, and
            // so on.
            if (f[2].size() != 1 || KindOfPosChar(f[2][0]) != kind) err.Fail("unexpected synset type");
            synset.Kind = static_cast<WordNetKind>(kind);
            synset.Satellite = f[2][0] == 's';
            // The word count is hex, and each word is followed by a field that the loop skips (at
            // += 2).
            const std::size_t words = err.Number(f[3], 16);
            std::size_t at = 4;
            // Two fields per word plus the pointer count must be present: for 2 words, at = 4 and
            // f needs at least 9 fields.
            if (words == 0 || f.size() < at + 2 * words + 1) err.Fail("bad word count");
            for (std::size_t w = 0; w < words; ++w, at += 2) {
                std::string word(f[at]);
                const std::size_t marker = word.find('(');
                // A marker is removed only when the word ends in ')': "Content(p)" -> "Content";
                // the case is kept.
                if (marker != std::string::npos && word.back() == ')') word.resize(marker);
                synset.Words.push_back(Underscores(word));
            }
            // The pointer count is decimal; each pointer takes four fields: symbol, target offset,
            // target type and source/target word numbers.
            const std::size_t pointers = err.Number(f[at++], 10);
            if (f.size() < at + 4 * pointers) err.Fail("bad pointer count");
            // The number this synset will get once pushed; it is known beforehand so that its
            // pending pointers can name it.
            const std::size_t index = Synsets.size();
            for (std::size_t p = 0; p < pointers; ++p, at += 4) {
                const int targetKind = f[at + 2].size() == 1 ? KindOfPosChar(f[at + 2][0]) : -1;
                if (targetKind < 0 || f[at + 3].size() != 4) err.Fail("bad pointer");
                // "0101" gives source word 1 and target word 1; "0000" links the whole synsets.
                const std::uint32_t st = err.Number(f[at + 3], 16);
                pending.push_back({index, std::string(f[at]), targetKind, err.Number(f[at + 1], 10),
                                   static_cast<int>(st >> 8), static_cast<int>(st & 0xFF)});
            }
            // The gloss keeps everything after the bar except trailing blanks and '\r'.
            if (bar != std::string::npos) {
                synset.Gloss = line.substr(bar + 3);
                while (!synset.Gloss.empty() && (synset.Gloss.back() == ' ' || synset.Gloss.back() == '\r'))
                    synset.Gloss.pop_back();
            }
            FByOffset[{kind, offset}] = index;
            Synsets.push_back(std::move(synset));
        }
    }
    // Resolving only after all four files lets pointers that cross kinds (adjective to noun,
    // adverb to adjective) find their targets.
    for (const auto& p : pending) {
        const std::size_t target = SynsetAt(static_cast<WordNetKind>(p.Kind), p.Offset);
        if (target == static_cast<std::size_t>(-1)) continue;  // a dangling pointer is left out
        Synsets[p.Synset].Pointers.push_back({p.Symbol, target, p.Source, p.Target});
    }

    // Senses of each lemma, in index order.
    for (int kind = 0; kind < 4; ++kind) {
        // FSenses is cleared here, one kind at a time, not at the head of Load.
        FSenses[kind].clear();
        const std::string path = joinPath(Folder, std::string("index.") + kKindFiles[kind]);
        auto in = OpenFile(path);
        std::string line;
        for (std::size_t number = 1; std::getline(in, line); ++number) {
            // Index lines starting with a blank are licence lines and are skipped.
            if (line.empty() || line[0] == ' ') continue;
            const TLineError err(path, number);
            const auto f = Fields(line);
            if (f.size() < 4) err.Fail("too few fields");
            // The fields are lemma, type, synset count, pointer count, the pointer symbols, two
            // counts, then the offsets. For "happy a 1 3 & + ! 1 1 00000001": synsets = 1,
            // pointers = 3, first = 9, and f[9] is the offset.
            const std::size_t synsets = err.Number(f[2], 10);
            const std::size_t pointers = err.Number(f[3], 10);
            const std::size_t first = 4 + pointers + 2;
            if (f.size() < first + synsets) err.Fail("bad synset count");
            // operator[] creates the entry, so a lemma listed twice gets the second line's senses
            // appended; underscores become spaces, and the case is left as in the file.
            auto& senses = FSenses[kind][Underscores(std::string(f[0]))];
            for (std::size_t s = 0; s < synsets; ++s) {
                const std::size_t synset = SynsetAt(static_cast<WordNetKind>(kind), err.Number(f[first + s], 10));
                // Unlike a data pointer, an index offset with no synset is an error.
                if (synset == static_cast<std::size_t>(-1)) err.Fail("unknown synset");
                senses.push_back(synset);
            }
        }
    }

    // Tag counts: "lemma%type:... sense-number count".
    {
        const std::string path = joinPath(Folder, "cntlist.rev");
        auto in = OpenFile(path);
        std::string line;
        for (std::size_t number = 1; std::getline(in, line); ++number) {
            const TLineError err(path, number);
            const auto f = Fields(line);
            if (f.empty()) continue;
            if (f.size() != 3) err.Fail("expected three fields");
            const std::size_t percent = f[0].find('%');
            if (percent == std::string_view::npos || percent + 1 >= f[0].size()) err.Fail("bad sense key");
            const char type = f[0][percent + 1];
            // The digit after '%' gives the type: 1 noun, 2 verb, 3 or 5 adjective, 4 adverb. For
            // example "happy%3:00:00::" gives kind 2.
            const int kind = type == '1' ? 0 : type == '2' ? 1 : (type == '3' || type == '5') ? 2 : type == '4' ? 3 : -1;
            if (kind < 0) err.Fail("bad synset type in sense key");
            const std::string lemma = Underscores(std::string(f[0].substr(0, percent)));
            const std::size_t sense = err.Number(f[1], 10);
            const auto* senses = Senses(lemma, static_cast<WordNetKind>(kind));
            // The second field is a 1-based position in the lemma's sense list of that kind. For
            // "happy%3:00:00:: 1 37", 37 goes to happy's first adjective sense; senses the index
            // lacks are skipped without error.
            if (!senses || sense == 0 || sense > senses->size()) continue;  // a sense the index lacks
            // += makes repeated sense keys add their counts together.
            FTagCounts[lemma + '\0' + std::to_string((*senses)[sense - 1])] += err.Number(f[2], 10);
        }
    }

    // Exception lists: "inflected base...".
    for (int kind = 0; kind < 4; ++kind) {
        const std::string path = joinPath(Folder, std::string(kKindFiles[kind]) + ".exc");
        auto in = OpenFile(path);
        std::string line;
        while (std::getline(in, line)) {
            const auto f = Fields(line);
            // Lines with fewer than two fields are skipped without error.
            if (f.size() < 2) continue;
            // A form listed in several kinds' files gathers the bases from all of them, in file
            // order.
            auto& bases = FExceptions[Underscores(std::string(f[0]))];
            for (std::size_t i = 1; i < f.size(); ++i) bases.push_back(Underscores(std::string(f[i])));
        }
    }
}

}  // namespace scrivona
