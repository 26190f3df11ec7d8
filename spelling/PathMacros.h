// Macros in the spelling engine's file names and settings: "%AppName%",
// "%UserName%", "%AppDir%", "%AppData%", "%MyDocuments%" and environment
// variables written as "%NAME%".
#pragma once

#include <string>
#include <string_view>

namespace scrivona {

// The values the named macros stand for.
struct TPathMacroValues {
    std::string AppName;      // the executable's file name without extension
    std::string UserName;     // the login name, "default" when unknown
    std::string AppDir;       // the executable's folder
    std::string AppData;      // $XDG_DATA_HOME
    std::string MyDocuments;  // the XDG documents folder

    // The values of this process.
    static const TPathMacroValues& Current();
};

// Replaces the first occurrence of each named macro (compared without regard
// to ASCII case), in the order above, then every "%NAME%" that names an
// environment variable (exact case; other "%" text stays as written). An
// expansion of the environment variables that would reach 4096 characters
// is not made.
std::string ExpandPathMacros(std::string_view Name);
std::string ExpandPathMacros(std::string_view Name, const TPathMacroValues& Values);

// Replaces the first occurrence of Macro (without regard to ASCII case).
std::string ReplaceFirstMacro(std::string_view Text, std::string_view Macro, std::string_view Value);

// Where a file the suite writes beside its programs lives: `Path` itself,
// unless it lies directly in the program folder and that folder is not
// where the user's files go (an installation for all users, or the
// installed data folder: see writableDataFolder()); then the same name in
// the user's writable data folder.
std::string WritableLocation(const std::string& Path);

}  // namespace scrivona
