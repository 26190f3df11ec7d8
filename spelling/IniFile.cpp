/*
 * Keeps an INI text as a vector of parsed lines, each holding its original text, plus a map from
 * case-folded section names to the first header, its line range and its first key lines. Every
 * edit changes the line vector and then calls Reindex, since inserting or erasing shifts every
 * later line number the map holds. Reads go only through FindSection and the key maps. Each edit
 * is also journaled, so that UpdateFile, under the folder lock, can reread the file, replay the
 * journal onto a version another program wrote, and only then replace it.
 */
#include "spelling/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <span>

#include "platform/core/AsciiCase.h"
#include "spelling/CustomDictionaryFiles.h"

namespace scrivona {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Drops spaces and tabs at both ends and a carriage return at the end, so a line from a CR LF file
// trims like one from an LF file.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (isBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool isQuote(char c) { return c == '"' || c == '\''; }

// The value as a reader sees it: trimmed, one pair of matching quotes removed.
std::string readValue(std::string_view raw) {
    std::string_view v = trim(raw);
    // Both ends must be the same quote mark: 'x' reads as x, but a value opening with a double
    // quote and closing with a single one keeps both, and a lone quote mark stays as it is.
    if (v.size() >= 2 && isQuote(v.front()) && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    return std::string(v);
}

bool hasLineBreakOrNul(std::string_view s) {
    // The explicit length 3 keeps the NUL in the set; a view built from the literal alone would
    // stop before it.
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Reads a whole regular file of at most `limit` bytes. False when it exists
// but cannot be read, is not a regular file, or is larger.
enum class ReadResult { Read, Missing, Failed };
// Only ENOENT counts as missing; any other open error, such as a denied permission, is Failed, so
// the caller will not write over that file.
ReadResult readFile(const std::string& path, std::size_t limit, std::string& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat st {};
    // The size is checked here and again inside the loop, since the file may grow between fstat
    // and the last read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) > limit) {
        ::close(fd);
        return ReadResult::Failed;
    }
    out.clear();
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            // A read cut short by a signal is retried rather than taken as a failure.
            if (errno == EINTR) continue;
            ::close(fd);
            return ReadResult::Failed;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        if (out.size() > limit) {  // grew while being read
            ::close(fd);
            return ReadResult::Failed;
        }
    }
    ::close(fd);
    return ReadResult::Read;
}

}  // namespace

// A failed read leaves FReadable false and FLines empty, so reads give defaults and CheckWritable
// stops every edit; a missing file leaves FDiskBytes empty for UpdateFile to compare against.
TIniFile::TIniFile(std::string FileName) : FFileName(std::move(FileName)) {
    if (FFileName.empty()) return;
    std::string bytes;
    switch (readFile(FFileName, kMaxFileSize, bytes)) {
        case ReadResult::Read:
            LoadFromBytes(bytes);
            // The exact bytes read are kept so that UpdateFile can tell whether another program
            // has changed the file since.
            FDiskBytes = std::move(bytes);
            break;
        case ReadResult::Missing: break;
        case ReadResult::Failed: FReadable = false; break;
    }
}

// Text keeps the line untouched for writing back; Kind, Name and Value are only what reads use.
TIniFile::Line TIniFile::ParseLine(std::string_view Text) {
    Line line;
    line.Text = std::string(Text);
    const std::string_view t = trim(Text);
    if (t.empty() || t.front() == ';') return line;
    if (t.front() == '[') {
        // A header without "]" takes the rest of the line as its name: "[Main" names Main, "[ Main
        // ] x" also names Main with the text after "]" dropped, and "[]" gives a section with an
        // empty name.
        const std::size_t close = t.find(']');
        line.Kind = LineKind::Section;
        line.Name =
            std::string(trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
        return line;
    }
    // The first "=" splits, so in "a=b=c" the key is a and the value b=c; a line such as "=x" has
    // an empty name and stays Other.
    const std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) return line;
    line.Name = std::string(trim(t.substr(0, eq)));
    if (line.Name.empty()) return line;
    line.Kind = LineKind::Key;
    line.Value = readValue(t.substr(eq + 1));
    return line;
}

void TIniFile::LoadFromBytes(std::string_view Bytes) {
    FLines.clear();
    FModified = false;
    FJournal.clear();
    FReadable = true;
    // A UTF-8 byte order mark is removed before parsing and remembered so that ToBytes puts it
    // back.
    FBom = Bytes.substr(0, 3) == "\xEF\xBB\xBF";
    if (FBom) Bytes.remove_prefix(3);
    FCrLf = false;
    // A final "\n" ends the loop without starting another line, so "a\nb\n" and "a\nb" both give
    // two lines; this flag is what tells them apart for ToBytes.
    FFinalNewline = Bytes.empty() || Bytes.back() == '\n';
    std::size_t start = 0;
    bool first = true;
    while (start < Bytes.size()) {
        std::size_t end = Bytes.find('\n', start);
        if (end == std::string_view::npos) end = Bytes.size();
        std::string_view text = Bytes.substr(start, end - start);
        const bool cr = !text.empty() && text.back() == '\r';
        if (cr) text.remove_suffix(1);
        // Only the first line decides the line end; a CR is stripped from any line that has one,
        // and ToBytes writes the first line's ending after every line.
        if (first) FCrLf = cr;
        first = false;
        FLines.push_back(ParseLine(text));
        start = end + 1;
    }
    Reindex();
}

std::string TIniFile::ToBytes() const {
    std::string out;
    if (FBom) out = "\xEF\xBB\xBF";
    const char* eol = FCrLf ? "\r\n" : "\n";
    for (std::size_t i = 0; i < FLines.size(); ++i) {
        out += FLines[i].Text;
        // The last line gets a line end only when the text had one, so a file without a final line
        // end still has none.
        if (i + 1 < FLines.size() || FFinalNewline) out += eol;
    }
    return out;
}

// Only the first header of each folded name is indexed; a repeated header sets current to null, so
// its keys are unreachable by reads and the first section's End stops before it. Keys above every
// header are never indexed.
void TIniFile::Reindex() {
    FIndex.clear();
    SectionIndex* current = nullptr;  // null while outside a section, or in a repeated one
    for (std::size_t i = 0; i < FLines.size(); ++i) {
        const Line& line = FLines[i];
        if (line.Kind == LineKind::Section) {
            auto [it, inserted] = FIndex.try_emplace(toAsciiLower(line.Name));
            current = inserted ? &it->second : nullptr;
            if (current) current->Header = i;
        } else if (line.Kind == LineKind::Key && current) {
            // try_emplace keeps the first line of a repeated key, so reads ignore later
            // duplicates.
            current->Keys.try_emplace(toAsciiLower(line.Name), i);
        }
        // End grows with every line inside the indexed section, blank lines and comments included,
        // so the range runs up to the next header.
        if (current) current->End = i + 1;
    }
}

// The name is trimmed and folded the same way as when indexed, so " main " finds [Main].
const TIniFile::SectionIndex* TIniFile::FindSection(std::string_view Section) const {
    const auto it = FIndex.find(toAsciiLower(trim(Section)));
    return it == FIndex.end() ? nullptr : &it->second;
}

std::string TIniFile::ReadString(std::string_view Section, std::string_view Ident, std::string_view Default) const {
    if (const SectionIndex* s = FindSection(Section)) {
        const auto k = s->Keys.find(toAsciiLower(trim(Ident)));
        if (k != s->Keys.end()) return FLines[k->second].Value;
    }
    return std::string(Default);
}

bool TIniFile::SectionExists(std::string_view Section) const { return FindSection(Section) != nullptr; }

bool TIniFile::ValueExists(std::string_view Section, std::string_view Ident) const {
    const SectionIndex* s = FindSection(Section);
    return s && s->Keys.count(toAsciiLower(trim(Ident))) != 0;
}

std::vector<std::string> TIniFile::ReadSections() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < FLines.size(); ++i) {
        if (FLines[i].Kind != LineKind::Section) continue;
        const SectionIndex* s = FindSection(FLines[i].Name);
        // Header == i passes only the indexed header, so each folded name is listed once, with the
        // spelling of its first header.
        if (s && s->Header == i) out.push_back(FLines[i].Name);
    }
    return out;
}

std::vector<std::string> TIniFile::ReadSection(std::string_view Section) const {
    std::vector<std::string> out;
    const SectionIndex* s = FindSection(Section);
    if (!s) return out;
    for (std::size_t i = s->Header + 1; i < s->End; ++i) {
        const Line& line = FLines[i];
        if (line.Kind != LineKind::Key) continue;
        const auto k = s->Keys.find(toAsciiLower(line.Name));
        // Only the first line of each key passes, so each key is listed once, in file order.
        if (k != s->Keys.end() && k->second == i) out.push_back(line.Name);
    }
    return out;
}

void TIniFile::CheckWritable() const {
    if (!FReadable) throw EIniFileError("the file " + FFileName + " could not be read, so it is not written");
}

void TIniFile::WriteString(std::string_view Section, std::string_view Ident, std::string_view Value) {
    CheckWritable();
    if (Section.empty() || trim(Section) != Section || Section.find(']') != std::string_view::npos ||
        hasLineBreakOrNul(Section))
        throw EIniFileError("the section name \"" + std::string(Section) + "\" cannot stand in " + FFileName);
    if (Ident.empty() || trim(Ident) != Ident || Ident.find('=') != std::string_view::npos || Ident.front() == '[' ||
        Ident.front() == ';' || hasLineBreakOrNul(Ident))
        throw EIniFileError("the key name \"" + std::string(Ident) + "\" cannot stand in section [" +
                            std::string(Section) + "] of " + FFileName);
    if (hasLineBreakOrNul(Value))
        throw EIniFileError("the value of " + std::string(Ident) + " in [" + std::string(Section) + "] of " +
                            FFileName + " holds a line break or NUL");

    std::string text = std::string(Ident) + "=";
    // Quoting is needed when a reader would change the value: " x" is written as Ident=" x" and
    // reads back as " x", and a value "a" with its own quotes gains an outer pair and reads back
    // with them.
    const bool quote =
        !Value.empty() && (isBlank(Value.front()) || isBlank(Value.back()) ||
                           (Value.size() >= 2 && isQuote(Value.front()) && Value.back() == Value.front()));
    if (quote)
        text += "\"" + std::string(Value) + "\"";
    else
        text += Value;
    // Parsing the built text gives the new line the same Name and Value a reader would see, which
    // the index and later reads rely on.
    Line line = ParseLine(text);

    const SectionIndex* s = FindSection(Section);
    if (s) {
        const auto k = s->Keys.find(toAsciiLower(Ident));
        if (k != s->Keys.end()) {
            Line& old = FLines[k->second];
            // Writing the value a key already holds changes nothing: the object is not marked
            // modified and nothing is journaled.
            if (old.Value == Value) return;
            // Replacing in place keeps the line count and the folded name, so no Reindex is needed
            // here.
            old = std::move(line);
            FModified = true;
            FJournal.push_back({Change::Kind::Write, std::string(Section), std::string(Ident), std::string(Value)});
            return;
        }
        // After the section's last non-blank line.
        std::size_t at = s->End;
        while (at > s->Header + 1 && trim(FLines[at - 1].Text).empty()) --at;
        // Trailing blank lines are stepped back over: with the header at 3, "a=1" at 4, a blank at
        // 5 and End 6, the key goes in at 5, keeping the blank before the next section. Comment
        // lines are not blank and are not stepped over.
        FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    } else {
        // A blank line separates the new section from the text before it, unless the file is empty
        // or already ends in a blank line.
        if (!FLines.empty() && !trim(FLines.back().Text).empty()) FLines.push_back(ParseLine(""));
        FLines.push_back(ParseLine("[" + std::string(Section) + "]"));
        FLines.push_back(std::move(line));
        // The appended key line must be followed by a line end even if the file had no final one.
        FFinalNewline = true;
    }
    FModified = true;
    // Section and Ident are journaled as passed, so a replay in UpdateFile writes the same names.
    FJournal.push_back({Change::Kind::Write, std::string(Section), std::string(Ident), std::string(Value)});
    Reindex();
}

void TIniFile::EraseSection(std::string_view Section) {
    CheckWritable();
    const SectionIndex* s = FindSection(Section);
    if (!s) return;
    // Only the first occurrence's range is erased; after Reindex a repeated header of the same
    // name, if any, becomes the indexed section with its keys.
    FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(s->Header),
                 FLines.begin() + static_cast<std::ptrdiff_t>(s->End));
    FModified = true;
    FJournal.push_back({Change::Kind::EraseSection, std::string(Section), {}, {}});
    Reindex();
}

void TIniFile::DeleteKey(std::string_view Section, std::string_view Ident) {
    CheckWritable();
    const SectionIndex* s = FindSection(Section);
    if (!s) return;
    const auto k = s->Keys.find(toAsciiLower(trim(Ident)));
    if (k == s->Keys.end()) return;
    // Only the first line of the key goes; a later duplicate in the same section becomes the one
    // reads see after Reindex.
    FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(k->second));
    FModified = true;
    FJournal.push_back({Change::Kind::DeleteKey, std::string(Section), std::string(Ident), {}});
    Reindex();
}

// Replays a journal entry through the public edit methods, so each replayed edit is checked,
// journaled and reindexed as the first time.
void TIniFile::Apply(const Change& C) {
    switch (C.What) {
        case Change::Kind::Write: WriteString(C.Section, C.Ident, C.Value); break;
        case Change::Kind::EraseSection: EraseSection(C.Section); break;
        case Change::Kind::DeleteKey: DeleteKey(C.Section, C.Ident); break;
    }
}

bool TIniFile::UpdateFile() {
    if (!FModified) return true;
    // An object that lives only in memory, or whose file could not be read, is never written.
    if (FFileName.empty() || !FReadable) return false;
    const std::string target = customdict::saveTarget(FFileName);
    // Held until the file is replaced: no other program writes between the
    // look at the file and the write. Without a lock the write still goes on.
    customdict::FolderLock lock(customdict::folderOf(target));
    std::string now;
    const ReadResult read = readFile(FFileName, kMaxFileSize, now);
    // A missing file reads as empty and is compared like any other, matching an FDiskBytes left
    // empty when it was missing before.
    if (read == ReadResult::Failed) return false;  // never write over what cannot be read
    if (now != FDiskBytes) {
        // Another program wrote the file: this object's changes go onto its version.
        const std::vector<Change> changes = std::move(FJournal);
        // LoadFromBytes clears FJournal and FModified, which is why the journal was moved out
        // first.
        LoadFromBytes(now);
        FDiskBytes = std::move(now);
        for (const Change& c : changes) Apply(c);
        // The replay journals only edits that still change something; restoring the full list
        // keeps every change in case the replace below fails.
        FJournal = changes;
        // When every change is already in the other program's version, there is nothing to write.
        if (!FModified) {
            FJournal.clear();
            return true;
        }
    }
    const std::string bytes = ToBytes();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // On failure FModified and the journal stay, so a later UpdateFile tries again.
    if (!customdict::replaceFile(target, std::span<const std::uint8_t>(data, bytes.size()))) return false;
    FModified = false;
    FJournal.clear();
    // The written bytes become the reference for the next comparison.
    FDiskBytes = bytes;
    return true;
}

}  // namespace scrivona
