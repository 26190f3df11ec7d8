/*
 * Expands the macros in file names and settings, and picks a writable place for files kept beside
 * the program. The five named macros are each replaced at their first match, ignoring case, using
 * values that Current() works out once per process. After that, "%NAME%" references to environment
 * variables are expanded from left to right. WritableLocation moves a file that sits directly in
 * the program folder into the writable data folder when those two folders differ.
 */
#include "spelling/PathMacros.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/core/AsciiCase.h"
#include "platform/core/Paths.h"

namespace scrivona {

namespace {

// When an expansion reaches this length, the original text is returned unchanged rather than a
// partial result.
constexpr std::size_t kEnvironmentBuffer = 4096;

std::string executableName() {
    std::string buf(4096, '\0');
    // readlink does not add a terminating null, so its return value n is the length. On failure
    // the name is empty.
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return {};
    buf.resize(static_cast<std::size_t>(n));
    // If there is no '/', npos + 1 wraps to 0 and the whole string is kept. For example,
    // "/usr/bin/tool.bin" gives "tool", and ".hidden" keeps its leading dot.
    std::string name = buf.substr(buf.rfind('/') + 1);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

// "%NAME%" of defined environment variables; everything else as written. A
// "%" that does not open a defined name is copied, and its closing "%" may
// open the next one.
std::string expandEnvironment(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('%', i);
        if (open == std::string::npos) {
            out.append(text, i, std::string::npos);
            break;
        }
        out.append(text, i, open - i);
        const std::size_t close = text.find('%', open + 1);
        if (close == std::string::npos) {
            out.append(text, open, std::string::npos);
            break;
        }
        const std::string name = text.substr(open + 1, close - open - 1);
        // An empty name, as in "%%", is not looked up. Neither is a name containing '='.
        const char* value = name.empty() || name.find('=') != std::string::npos ? nullptr : std::getenv(name.c_str());
        if (value) {
            out += value;
            i = close + 1;
        } else {
            out += '%';
            // Scanning resumes at the closing '%'. For "a%X%HOME%" with X undefined, this copies
            // "a%X" and then expands "%HOME%".
            i = open + 1;
        }
        if (out.size() >= kEnvironmentBuffer) return text;
    }
    return out.size() >= kEnvironmentBuffer ? text : out;
}

}  // namespace

const TPathMacroValues& TPathMacroValues::Current() {
    // A function-local static is built once, on the first call, even if several threads call at
    // once.
    static const TPathMacroValues values = [] {
        TPathMacroValues v;
        v.AppName = executableName();
        v.UserName = userName();
        if (v.UserName.empty()) v.UserName = "default";
        v.AppDir = programFolder();
        v.AppData = userDataFolder();
        v.MyDocuments = documentsFolder();
        return v;
    }();
    return values;
}

std::string ReplaceFirstMacro(std::string_view Text, std::string_view Macro, std::string_view Value) {
    std::string out(Text);
    // An empty Macro never matches, so the text comes back unchanged.
    const std::size_t at = Macro.empty() ? std::string_view::npos : findNoCase(Text, Macro);
    if (at != std::string_view::npos) out.replace(at, Macro.size(), Value);
    return out;
}

std::string ExpandPathMacros(std::string_view Name, const TPathMacroValues& Values) {
    std::string s(Name);
    if (s.find('%') == std::string::npos) return s;
    s = ReplaceFirstMacro(s, "%AppName%", Values.AppName);
    s = ReplaceFirstMacro(s, "%UserName%", Values.UserName.empty() ? "default" : Values.UserName);
    s = ReplaceFirstMacro(s, "%AppDir%", Values.AppDir);
    // Because the environment pass runs afterwards, any "%NAME%" inside these values is expanded
    // too.
    s = ReplaceFirstMacro(s, "%AppData%", Values.AppData.empty() ? Values.AppDir : Values.AppData);
    s = ReplaceFirstMacro(s, "%MyDocuments%", Values.MyDocuments);
    return expandEnvironment(s);
}

std::string ExpandPathMacros(std::string_view Name) { return ExpandPathMacros(Name, TPathMacroValues::Current()); }

std::string WritableLocation(const std::string& Path) {
    const auto slash = Path.rfind('/');
    if (slash == std::string::npos) return Path;
    // A file in the root, such as "/f", has "/" as its folder.
    const std::string folder = slash == 0 ? "/" : Path.substr(0, slash);
    const std::string program = programFolder();
    // The folders are compared as exact strings.
    if (folder != program || writableDataFolder() == program) return Path;
    return joinPath(writableDataFolder(), Path.substr(slash + 1));
}

}  // namespace scrivona
