// Speaks the ispell pipe protocol with arbitrary input: commands, text,
// broken UTF-8, long lines cut into pieces (the reader works with pieces of
// at most 64 bytes here). Every input line must be answered by exactly one
// empty line when it is text, and never when it is a command ("$$cr" answers
// one line that is not empty).
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "spelling/IspellPipe.h"
#include "spelling/MainDictionaryCompiler.h"
#include "spelling/OrthexSpell.h"
#include "spelling/TextPieceReader.h"

using namespace scrivona;

namespace {

TOrthexSpell3Base& engine() {
    static std::unique_ptr<TOrthexSpell3Base> e = [] {
        char folder[] = "/tmp/scrivona-fuzz-ispell-XXXXXX";
        if (!::mkdtemp(folder)) std::abort();
        TMainDictionaryCompileOptions options;
        options.TitleUtf8 = "Fuzz";
        options.LanguageId = 1033;
        const std::string bytes =
            CompileMainDictionary({"a", "cat", "dog", "hello", "the", "world", "caf\xE9", "na\xEFve"}, options);
        const std::string path = std::string(folder) + "/Fuzz.qxm";
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
        std::fclose(f);
        auto spell = std::make_unique<TOrthexSpell3Base>();
        spell->SetConfigStorage(TConfigStorage::csNone);
        spell->SetConfigDictionaryDir({folder});
        spell->ConfigDefaultMain = {"Fuzz.qxm"};
        spell->ConfigDefaultActiveCustom = "";  // nothing is written anywhere
        spell->ConfigDefaultOptions = {TSpellOption::soHTML, TSpellOption::soInternet, TSpellOption::soRepeated};
        spell->SetSuggestionsLearning(false);
        // The protocol is what is fuzzed here: no generated suggestions (they
        // are tested on their own and are slow under the sanitizers), only
        // the correction pair below, so that both "&" and "#" answers occur.
        spell->SetPhoneticSuggestions(false);
        spell->Suggestions().Generator().SetCandidateKinds(0);
        spell->UseHourglassCursor = false;
        spell->SetKeepDictionariesActive(true);
        spell->Config().EnsureLoaded();
        if (!spell->IsInMainDictionaries("the")) std::abort();  // maps the file, which then may go
        spell->IgnoreAllList().AddCorrectionPair("teh", "the");
        std::filesystem::remove_all(folder);
        return spell;
    }();
    return *e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TOrthexSpell3Base& spell = engine();
    // "@" words of earlier inputs go; the correction pair stays.
    for (std::int32_t i = spell.IgnoreAllList().AddedCount(); i > 0; --i)
        spell.IgnoreAllList().RemoveWord(spell.IgnoreAllList().AddedWordAt(i - 1));
    std::string out;
    TIspellPipe pipe(spell, [&](std::string_view text) { out.append(text); });

    const int fd = ::memfd_create("ispell-input", 0);
    if (fd < 0) return 0;
    if (size > 0 && ::write(fd, data, size) != static_cast<ssize_t>(size)) std::abort();
    ::lseek(fd, 0, SEEK_SET);
    TTextPieceReader reader(fd, 64);
    TTextPiece piece;
    std::size_t textLines = 0;
    bool lineIsText = false;
    while (reader.Next(piece)) {
        if (piece.LineStart) {
            const char first = piece.Text.empty() ? '\0' : piece.Text.front();
            const bool dollar = piece.Text.size() >= 2 && first == '$' && piece.Text[1] == '$';
            lineIsText = piece.SkippedChars > 0 ||
                         (std::string("*&@#!%+-~").find(first) == std::string::npos && !dollar) || first == '\0';
        }
        pipe.Feed(piece);
        if (piece.LineEnd && lineIsText) ++textLines;
    }
    ::close(fd);
    // Each answer is one line; a text line ends with an empty one.
    std::size_t empty = 0;
    for (std::size_t at = 0; at < out.size();) {
        const std::size_t nl = out.find('\n', at);
        if (nl == std::string::npos) std::abort();  // every answer ends its line
        if (nl == at) ++empty;
        at = nl + 1;
    }
    if (empty != textLines) std::abort();
    return 0;
}
