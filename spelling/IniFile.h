// A small INI file of sections and "key=value" lines, read whole and written
// back whole (the spelling configuration file "Spell.cfg").
//
// Reading: sections and keys compare without regard to ASCII case, and the
// first of several equal sections or keys is the one that counts. Blanks
// around names and values are dropped, and so is one pair of matching quotes
// around a value. Lines that are neither a section header nor a "key=value"
// line (comments, blank lines, stray text) are ignored and kept as they are.
//
// Writing changes the value in its own line, or appends the key at the end of
// its section (a new section goes to the end of the file). Every line not
// written to stays byte for byte. A value that would not read back as written
// (blanks or quotes at its ends) is written in double quotes. `UpdateFile`
// replaces the file through a temporary file and a rename, so a crash leaves
// the old file or the new one, never half of either.
//
// Several programs may share one file. When another program has written the
// file since this object read it, `UpdateFile` applies this object's own
// changes (its writes, erasures and deletions, in order) to the file as it
// now is, under an advisory lock of its folder, so that neither loses the
// other's changes.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace scrivona {

class EIniFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TIniFile {
public:
    // Files above this size are not read: reads give the defaults and writes
    // are refused, so such a file is never overwritten.
    static constexpr std::size_t kMaxFileSize = 16 * 1024 * 1024;

    // Reads FileName now. A missing file is an empty one; an empty name makes
    // an object that only lives in memory.
    explicit TIniFile(std::string FileName = {});

    const std::string& FileName() const { return FFileName; }
    // False when the file exists but could not be read (or is too large).
    bool Readable() const { return FReadable; }
    bool Modified() const { return FModified; }

    // Replaces the contents by the bytes of an INI text, as if read from a file.
    void LoadFromBytes(std::string_view Bytes);
    // The text as UpdateFile writes it.
    std::string ToBytes() const;

    std::string ReadString(std::string_view Section, std::string_view Ident, std::string_view Default) const;
    bool SectionExists(std::string_view Section) const;
    bool ValueExists(std::string_view Section, std::string_view Ident) const;
    // Section names in file order (the first spelling of each), and the keys
    // of a section.
    std::vector<std::string> ReadSections() const;
    std::vector<std::string> ReadSection(std::string_view Section) const;

    // Throws EIniFileError when the object holds an unreadable file, or when
    // the names or the value cannot be written as an INI line: an empty or
    // blank-edged name, a section name with "]", a key with "=" or beginning
    // with "[" or ";", and any line break or NUL.
    void WriteString(std::string_view Section, std::string_view Ident, std::string_view Value);
    // Removes every line of the section (its first occurrence), or one key.
    void EraseSection(std::string_view Section);
    void DeleteKey(std::string_view Section, std::string_view Ident);

    // Writes the file when modified. False when that fails (the old file is
    // then left whole); true when nothing needed writing.
    bool UpdateFile();

private:
    enum class LineKind { Other, Section, Key };
    struct Line {
        std::string Text;  // without its line end
        LineKind Kind = LineKind::Other;
        std::string Name;   // section or key, trimmed
        std::string Value;  // for keys, as read
    };
    struct SectionIndex {
        std::size_t Header = 0;                             // line of the header
        std::size_t End = 0;                                // one past its last line
        std::unordered_map<std::string, std::size_t> Keys;  // folded key -> first line
    };

    struct Change {
        enum class Kind { Write, EraseSection, DeleteKey } What = Kind::Write;
        std::string Section, Ident, Value;
    };

    static Line ParseLine(std::string_view Text);
    void Apply(const Change& C);
    void Reindex();
    const SectionIndex* FindSection(std::string_view Section) const;
    void CheckWritable() const;

    std::string FFileName;
    bool FReadable = true;
    bool FModified = false;
    bool FBom = false;
    bool FCrLf = false;  // the file's lines end in CR LF
    bool FFinalNewline = true;
    std::vector<Line> FLines;
    std::unordered_map<std::string, SectionIndex> FIndex;  // folded section -> first occurrence
    std::string FDiskBytes;                                // the file as last read or written; empty when missing
    std::vector<Change> FJournal;                          // the changes since then
};

}  // namespace scrivona
