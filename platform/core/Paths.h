// Where the suite's files live on Linux, and finding a file in a folder
// whatever the case of its name (the suite names its files as Windows does).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace scrivona {

// The folder of the running executable, without a trailing slash. The
// suite's programs lie side by side here; siblings are started from here.
std::string executableFolder();

// The program folder ("%AppDir%"), where the suite's data lies, without a
// trailing slash: the executable's folder when the suite's data lies there
// (a build tree, a copied folder), else the installed data folder
// PREFIX/share/scrivona (found from PREFIX/bin, so an installed tree may be
// moved) when it exists, else the executable's folder again.
std::string programFolder();

// True when programFolder() is the installed data folder. Nothing is ever
// written there, whoever runs the program.
bool programFolderIsInstalled();

// programFolder()'s choice between `executableFolder` and
// `installedDataFolder` (absolute paths); empty when the executable's
// folder is the program folder.
std::string installedProgramFolder(const std::string& executableFolder, const std::string& installedDataFolder);

// "%AppData%": $XDG_DATA_HOME, else ~/.local/share.
std::string userDataFolder();
// $XDG_CONFIG_HOME, else ~/.config.
std::string userConfigFolder();
// "%MyDocuments%": the XDG documents folder (user-dirs.dirs), else ~/Documents.
std::string documentsFolder();
// "%UserName%": the login name.
std::string userName();
// The user's home folder.
std::string homeFolder();

// Whether `folder` holds an installation shared by the machine's users: it
// lies under a system prefix (/usr, /opt, /bin, /sbin, /lib, /snap), is not
// owned by the current user, or cannot be written by them. A folder the user
// owns and writes (a build tree, a copy in the home folder) is their own.
bool isSharedInstallation(const std::string& folder);

// Where the suite writes files that belong beside the programs (user
// dictionaries, learning list, downloaded dictionaries): the program folder
// when it is the user's own (isSharedInstallation) and not the installed
// data folder, else $XDG_DATA_HOME/scrivona (created on demand), so that
// nothing per user lands beside the programs of a shared installation,
// even when run by an administrator who could write there.
std::string writableDataFolder();

// Folders searched for data files, in order: the program folder, then
// $XDG_DATA_HOME/scrivona.
std::vector<std::string> dataFolders();

// The path of `name` inside `folder`, matching the name without regard to
// ASCII case; an exact match wins. Empty when nothing matches. `name` must be
// a bare file name (no "/"); anything else finds nothing.
std::optional<std::string> findFileNoCase(const std::string& folder, const std::string& name);

// findFileNoCase over dataFolders().
std::optional<std::string> findDataFile(const std::string& name);

// Joins a folder and a name with exactly one "/".
std::string joinPath(const std::string& folder, const std::string& name);

bool fileExists(const std::string& path);
bool isDirectory(const std::string& path);

}  // namespace scrivona
