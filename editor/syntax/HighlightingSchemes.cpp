/*
 * Loads the scheme files of a folder into a list of THighlightingScheme records, reads and writes
 * the style table they share, and answers lookups over that list. Load collects names ending in
 * ".xs", sorts them and replaces FStyles from a "styles.ini" found in any letter case. It then
 * reads each file whole, takes name, filter and description from its first three lines, and
 * disables it when its lower-cased file name appears in the stored "UnusedSyntax" list. The
 * lookups walk FItems in order and return the first matching index or -1. FCompiled is a cache
 * parallel to FItems that Clear empties and CompiledShared fills on demand.
 */
#include "editor/syntax/HighlightingSchemes.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/core/Paths.h"
#include "spelling/IniFile.h"

namespace scrivona {

namespace {

// Only A-Z are folded; bytes above 0x7F pass unchanged, so UTF-8 names compare byte for byte.
std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

// Case-insensitive for ASCII letters only, e.g. "Makefile" equals "MAKEFILE".
bool equalNoCase(const std::string& a, const std::string& b) { return lowerAscii(a) == lowerAscii(b); }

// Empty fields are kept: "a;;b" gives {"a", "", "b"} and "" gives a single empty string, which
// callers skip or compare like any other field.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t p = s.find(sep, start);
        parts.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 1;
    }
    return parts;
}

// Only '/' counts as a separator; a path without one comes back whole.
std::string baseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Integers as an ini file holds them: decimal with a sign, or hexadecimal
// after "$" or "0x". Anything else, or a value outside 32 bits, is `def`.
std::int32_t parseInteger(const std::string& text, std::int32_t def) {
    // Spaces and tabs around the value are trimmed first, so " $FF " still parses.
    std::string s = text;
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    s = s.substr(i);
    if (s.empty()) return def;
    // The sign is taken before the hex prefix, so "-$10" reads 16 in hex and is then negated to
    // -16.
    bool negative = false;
    if (s[0] == '-' || s[0] == '+') {
        negative = s[0] == '-';
        s = s.substr(1);
    }
    // "0x" counts as a prefix only with at least one byte after it; "0x" alone stays decimal,
    // strtoull stops at the 'x' and the result is `def`.
    int base = 10;
    if (!s.empty() && s[0] == '$') {
        base = 16;
        s = s.substr(1);
    } else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s = s.substr(2);
    }
    if (s.empty()) return def;
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(s.c_str(), &end, base);
    // The first-byte test rejects a second sign or inner blanks, which strtoull would otherwise
    // skip or accept; trailing garbage fails through `*end`.
    if (errno != 0 || *end != '\0' || !std::isxdigit(static_cast<unsigned char>(s[0]))) return def;
    // Unsigned hex may use all 32 bits and wraps into the negative int32 range, e.g. "$FFFFFFFF"
    // gives -1.
    if (base == 16 && !negative) {
        if (v > 0xFFFFFFFFull) return def;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));  // $FF000005 is a system colour
    }
    const long long signedValue = negative ? -static_cast<long long>(v) : static_cast<long long>(v);
    // Decimal and negative values must fit int32: "2147483648" and "-2147483649" give `def`, while
    // "-2147483648" is kept.
    if (v > 0x80000000ull || signedValue > INT32_MAX || signedValue < INT32_MIN) return def;
    return static_cast<std::int32_t>(signedValue);
}

// Splits at LF, CR LF or a lone CR and stops after `max` lines; an empty line in the middle is
// kept, and a final line end adds no empty line.
std::vector<std::string> readLines(const std::string& text, std::size_t max) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size() && lines.size() < max) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        // CR LF is stepped over as one break; a lone CR or LF advances one byte.
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

}  // namespace

namespace syscolor {
// Plain colours lose their high byte; a high byte of 0xFF picks a fixed value by the low byte, and
// any index not listed gives black.
std::int32_t ResolveColor(std::int32_t Color) {
    if (Color == -1) return -1;
    if ((static_cast<std::uint32_t>(Color) >> 24) != 0xFF) return Color & 0xFFFFFF;
    switch (static_cast<std::uint32_t>(Color) & 0xFF) {
        case 5: return 0xFFFFFF;   // window
        case 8: return 0x000000;   // window text
        case 13: return 0xD77800;  // highlight (blue, red in the low byte)
        case 14: return 0xFFFFFF;  // highlight text
        case 15: return 0xF0F0F0;  // button face
        default: return 0x000000;
    }
}
}  // namespace syscolor

// The first thirteen records are named after token classes, the last five after editor areas; the
// exporter matches scheme class names and "tnone" against these names ignoring ASCII case.
std::vector<TStyleRecord> DefaultStyleTable() {
    using namespace syscolor;
    return {
        {"tnone", 0x000000, kWindow, 0, "None"},
        {"tstring", 0x000080, kWindow, 0, "String"},
        {"tcomment", 0x800000, kWindow, fsItalic, "Comment"},
        {"tident", 0x000000, kWindow, 0, "Ident"},
        {"tinteger", 0x000000, kWindow, 0, "Integer"},
        {"tfloat", 0x000000, kWindow, 0, "Float"},
        {"tresword", 0x000000, kWindow, fsBold, "Resword"},
        {"tresword1", 0x808000, kWindow, fsBold | fsItalic, "Resword 1"},
        {"tresword2", 0x000000, kWindow, fsBold | fsItalic, "Resword 2"},
        {"tassembler", 0x008000, kWindow, 0, "Assembler"},
        {"turl", 0xFF0000, kWindow, fsUnderline, "URL"},
        {"twhitespace", 0x000000, kWindow, 0, "White Space"},
        {"tdirective", 0x008000, kWindow, 0, "Directive"},
        {"Active Selection", kHighlightText, kHighlight, 0, "Active Selection"},
        {"Inactive Selection", kWindowText, kButtonFace, 0, "Inactive Selection"},
        {"Search Match", 0x00FF00, 0x000000, 0, "Search Match"},
        {"Disabled Color", kButtonFace, -1, 0, "Disabled Color"},
        {"ReadOnly Color", kButtonFace, -1, 0, "ReadOnly Color"},
    };
}

// Starts from the built-in table so Styles() is usable before Load and stays so when the folder
// has no styles.ini.
THighlightingSchemes::THighlightingSchemes(SettingsStore& Store) : FStore(Store), FStyles(DefaultStyleTable()) {}

// Schemes and compiled cache are emptied together so no cache slot outlives its scheme; the style
// table and folder are kept.
void THighlightingSchemes::Clear() {
    FItems.clear();
    FCompiled.clear();
}

// The stored value is read on every call and is a semicolon-separated list compared ignoring ASCII
// case, e.g. "c.xs;Pascal.XS" disables "pascal.xs".
bool THighlightingSchemes::IsSchemeEnabled(const std::string& FileName) const {
    RegIniFile ini(FStore, kRegistryKey);
    const std::string unused = ini.readString("Options", "UnusedSyntax", "");
    for (const std::string& part : split(unused, ';'))
        if (equalNoCase(part, FileName)) return false;
    return true;
}

// Schemes are appended to FItems, not substituted; Clear must come first for a fresh list.
void THighlightingSchemes::Load(const std::string& Folder) {
    FFolder = Folder;
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(Folder.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            // At least one byte must precede ".xs", so a file named just ".xs" is skipped; the
            // extension matches in any case.
            if (name.size() < 4 || lowerAscii(name.substr(name.size() - 3)) != ".xs") continue;
            struct stat st {};
            // stat follows symbolic links, so a link to a file counts; entries that cannot be
            // stat'ed or that are directories are dropped.
            if (::stat(joinPath(Folder, name).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
            names.push_back(name);
        }
        ::closedir(dir);
    }
    // Directory listings have no order of their own here: byte order of the
    // names gives every machine the same one.
    std::sort(names.begin(), names.end());

    // Section order in the ini becomes table order; a missing key gives colour 0, background
    // 16777215 (0xFFFFFF) and no font styles.
    if (const auto styles = findFileNoCase(Folder, "styles.ini")) {
        TIniFile ini(*styles);
        std::vector<TStyleRecord> table;
        for (const std::string& section : ini.ReadSections()) {
            TStyleRecord r;
            r.Name = section;
            r.Color = parseInteger(ini.ReadString(section, "Color", ""), 0);
            r.BkColor = parseInteger(ini.ReadString(section, "BkColor", ""), 16777215);
            // Only the low byte survives the cast, so a stored 257 becomes 1.
            r.FontStyles = static_cast<std::uint8_t>(parseInteger(ini.ReadString(section, "FontStyles", ""), 0));
            r.Desc = ini.ReadString(section, "Desc", "");
            table.push_back(std::move(r));
        }
        // FStyles is replaced only when Readable() reports true; otherwise the table already held
        // stays.
        if (ini.Readable()) FStyles = std::move(table);
    }

    // A file that cannot be opened is skipped silently, so FItems may hold fewer entries than
    // `names`.
    for (const std::string& name : names) {
        const std::string path = joinPath(Folder, name);
        // Binary mode keeps CR bytes, so readLines and the scheme compiler see the file's own line
        // ends.
        std::ifstream in(path, std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        THighlightingScheme scheme;
        scheme.Text = text.str();
        const std::vector<std::string> lines = readLines(scheme.Text, 3);
        // A file too short to hold the three headers is no scheme.
        if (lines.size() < 3) continue;
        // Labels are cut by length, not checked: "//Language: Pascal" gives "Pascal", and a line
        // of 12 bytes or fewer gives an empty name.
        scheme.Name = lines[0].size() > 12 ? lines[0].substr(12) : std::string();
        scheme.Filter = lines[1].size() > 10 ? lines[1].substr(10) : std::string();
        scheme.Description = lines[2].size() > 20 ? lines[2].substr(20) : std::string();
        scheme.Path = path;
        // The stored list is matched against the lower-cased file name, not the path.
        scheme.Enabled = IsSchemeEnabled(lowerAscii(name));
        FItems.push_back(std::move(scheme));
    }
    // New slots start empty; compiled schemes already cached keep their indices because Load only
    // appends.
    FCompiled.resize(FItems.size());
}

// Every record of FStyles becomes one section with decimal values, after all sections already in
// the file are erased, so records removed from the table also leave the file.
bool THighlightingSchemes::SaveStyles() {
    // The file Load read, whatever the case of its name.
    const auto found = findFileNoCase(FFolder, "styles.ini");
    TIniFile ini(found ? *found : joinPath(FFolder, "styles.ini"));
    // Nothing is written and false is returned when Readable() reports false.
    if (!ini.Readable()) return false;
    try {
        // ReadSections is asked again until it returns nothing, so the write phase starts from a
        // file with no sections.
        for (std::vector<std::string> sections = ini.ReadSections(); !sections.empty(); sections = ini.ReadSections())
            for (const std::string& s : sections) ini.EraseSection(s);
        for (const TStyleRecord& r : FStyles) {
            // Colours go out as signed decimals, so a system colour is written negative;
            // parseInteger reads that back to the same value.
            ini.WriteString(r.Name, "Color", std::to_string(r.Color));
            ini.WriteString(r.Name, "BkColor", std::to_string(r.BkColor));
            ini.WriteString(r.Name, "FontStyles", std::to_string(r.FontStyles));
            ini.WriteString(r.Name, "Desc", r.Desc);
        }
    } catch (const EIniFileError&) {
        return false;
    }
    // An EIniFileError while erasing or writing returns false before UpdateFile is reached;
    // otherwise UpdateFile's result is the answer.
    return ini.UpdateFile();
}

// The ints are positions in FItems, usable with operator[] and Compiled, not positions in `List`.
void THighlightingSchemes::EnabledNames(std::vector<std::pair<std::string, int>>& List) const {
    List.clear();
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<std::size_t>(i)].Enabled) List.emplace_back(FItems[static_cast<std::size_t>(i)].Name, i);
}

// Unlike EnabledNames, `List` is not cleared first.
void THighlightingSchemes::AllFilters(std::vector<std::string>& List) const {
    for (const THighlightingScheme& s : FItems) List.push_back(s.Filter);
}

// Only ASCII case is ignored; separators and ".." are not normalised, so `Path` must be spelled as
// Load built it, the folder joined with the file name.
int THighlightingSchemes::IndexOfEnabledPath(const std::string& Path) const {
    for (int i = 0; i < Count(); ++i) {
        const THighlightingScheme& s = FItems[static_cast<std::size_t>(i)];
        if (s.Enabled && equalNoCase(s.Path, Path)) return i;
    }
    return -1;
}

// The first enabled scheme in load order wins. The extension is taken from the last dot of the
// base name, lower-cased and with its dot, so "/src/Main.PAS" gives ".pas"; a mask such as "*.pas"
// loses its stars and must then equal it exactly.
int THighlightingSchemes::SchemeIndexForFile(const std::string& Path) const {
    const std::string name = baseName(Path);
    const std::size_t dot = name.rfind('.');
    const std::string ext = dot == std::string::npos ? std::string() : lowerAscii(name.substr(dot));
    for (int i = 0; i < Count(); ++i) {
        const THighlightingScheme& s = FItems[static_cast<std::size_t>(i)];
        if (!s.Enabled) continue;
        for (const std::string& raw : split(s.Filter, ';')) {
            if (raw.empty()) continue;
            // A mask without wild cards ("Makefile") names whole files.
            if (raw.find_first_of("*?") == std::string::npos && raw[0] != '.') {
                if (equalNoCase(raw, name)) return i;
                continue;
            }
            // A name with no dot can match only whole-name masks; from here on a mask is compared
            // as an extension, so "*.pas" and ".pas" behave alike.
            if (ext.empty()) continue;
            std::string part = raw;
            part.erase(std::remove(part.begin(), part.end(), '*'), part.end());
            if (lowerAscii(part) == ext) return i;
        }
    }
    return -1;
}

// Description and mask pairs joined by '|', the form file dialogs take: "All Files (*.*)|*.*|"
// first, then e.g. "Pascal (*.pas;*.pp)|*.pas;*.pp" for each enabled scheme.
std::string THighlightingSchemes::BuildOpenFilter() const {
    std::string filter = "All Files (*.*)|*.*|";
    for (int i = 0; i < Count(); ++i) {
        const THighlightingScheme& s = FItems[static_cast<std::size_t>(i)];
        if (!s.Enabled) continue;
        filter += s.Name + " (" + s.Filter + ")|" + s.Filter;
        if (i != Count() - 1) filter += "|";
    }
    return filter;
}

// For each scheme in order, tries the display name, then the file name, then the file name with
// ".xs" added, so "pascal" finds "Pascal.xs"; disabled schemes are included.
int THighlightingSchemes::IndexOfName(const std::string& Name) const {
    for (int i = 0; i < Count(); ++i) {
        const THighlightingScheme& s = FItems[static_cast<std::size_t>(i)];
        if (equalNoCase(s.Name, Name) || equalNoCase(baseName(s.Path), Name) ||
            equalNoCase(baseName(s.Path), Name + ".xs"))
            return i;
    }
    return -1;
}

// Index must lie in [0, Count()). The cache is resized to FItems first; a compile error throws
// before the slot is filled, so the next call tries again, and errors name the path or, without
// one, the scheme name.
std::shared_ptr<const syntax::TSyntaxScheme> THighlightingSchemes::CompiledShared(int Index) const {
    FCompiled.resize(FItems.size());
    auto& slot = FCompiled[static_cast<std::size_t>(Index)];
    if (!slot) {
        const THighlightingScheme& s = FItems[static_cast<std::size_t>(Index)];
        slot = std::make_shared<const syntax::TSyntaxScheme>(s.Text, s.Path.empty() ? s.Name : s.Path);
    }
    return slot;
}

}  // namespace scrivona
