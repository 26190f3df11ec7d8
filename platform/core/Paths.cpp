/*
 * Finds the suite's folders on Linux from the environment, the XDG conventions, the password
 * database and /proc/self/exe, and looks up files by name without regard to ASCII case.
 * writableDataFolder and dataFolders build on programFolder and userDataFolder. findDataFile tries
 * the dataFolders in order through findFileNoCase.
 */
#include "Paths.h"

#include "platform/core/AsciiCase.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

namespace scrivona {

namespace {

std::string env(const char* name) {
    // An unset variable and an empty one both give an empty string.
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Calls mkdir with mode 0700 on each prefix that ends at a slash, then on the whole path, without
// checking results, so existing folders are passed over. For "/a/b" it tries "/a" and then "/a/b";
// the leading slash gives an empty prefix, which is skipped.
void makeDirs(const std::string& path) {
    std::string cur;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            if (!cur.empty()) ::mkdir(cur.c_str(), 0700);
        }
        if (i < path.size()) cur += path[i];
    }
}

}  // namespace

std::string homeFolder() {
    // Tries HOME first, then the password database, and falls back to /tmp.
    std::string h = env("HOME");
    if (!h.empty()) return h;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

std::string programFolder() {
    std::string buf(4096, '\0');
    // readlink does not terminate the buffer, so the length it returns is used to size the string.
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return ".";
    buf.resize(static_cast<std::size_t>(n));
    const auto slash = buf.rfind('/');
    if (slash == std::string::npos) return ".";
    // An executable directly under the root gives "/"; otherwise the result is the folder without
    // its trailing slash.
    return slash == 0 ? "/" : buf.substr(0, slash);
}

std::string userDataFolder() {
    std::string d = env("XDG_DATA_HOME");
    // A relative value is ignored, as the XDG base directory rules require.
    return d.empty() || d[0] != '/' ? homeFolder() + "/.local/share" : d;
}

std::string userConfigFolder() {
    std::string d = env("XDG_CONFIG_HOME");
    return d.empty() || d[0] != '/' ? homeFolder() + "/.config" : d;
}

std::string documentsFolder() {
    const std::string home = homeFolder();
    std::ifstream in(userConfigFolder() + "/user-dirs.dirs");
    std::string line;
    // Takes the first XDG_DOCUMENTS_DIR line whose value is absolute once a leading $HOME is
    // replaced; e.g. "$HOME/Docs" with home /home/u gives /home/u/Docs. A missing file yields no
    // lines, so ~/Documents is returned.
    while (std::getline(in, line)) {
        const std::string key = "XDG_DOCUMENTS_DIR=\"";
        if (line.rfind(key, 0) != 0) continue;
        std::string v = line.substr(key.size());
        if (!v.empty() && v.back() == '"') v.pop_back();
        if (v.rfind("$HOME", 0) == 0) v = home + v.substr(5);
        if (!v.empty() && v[0] == '/') return v;
    }
    return home + "/Documents";
}

std::string userName() {
    // The password entry wins over $USER; the result is "user" when neither gives a name.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name) return pw->pw_name;
    std::string u = env("USER");
    return u.empty() ? "user" : u;
}

bool isSharedInstallation(const std::string& folder) {
    // A prefix without a trailing slash matches only a whole component: "/bin" covers "/bin" and
    // "/bin/x" but not "/binary".
    for (const char* prefix : {"/usr/", "/opt/", "/bin", "/sbin", "/lib", "/snap/"}) {
        const std::size_t n = std::strlen(prefix);
        if (folder.compare(0, n, prefix) == 0 && (prefix[n - 1] == '/' || folder.size() == n || folder[n] == '/'))
            return true;
    }
    struct stat st;
    // A folder that cannot be stat'ed, or is owned by another effective user, counts as shared.
    if (::stat(folder.c_str(), &st) != 0 || st.st_uid != ::geteuid()) return true;
    return ::access(folder.c_str(), W_OK) != 0;
}

std::string writableDataFolder() {
    const std::string app = programFolder();
    if (!isSharedInstallation(app)) return app;
    std::string d = userDataFolder() + "/scrivona";
    // The folder is created on every call; folders that already exist are left as they are.
    makeDirs(d);
    return d;
}

std::vector<std::string> dataFolders() {
    std::vector<std::string> v{programFolder()};
    std::string d = userDataFolder() + "/scrivona";
    // The second folder is dropped only when its path string equals the first.
    if (d != v[0]) v.push_back(d);
    return v;
}

std::optional<std::string> findFileNoCase(const std::string& folder, const std::string& name) {
    // Rejecting names with "/", and "." and "..", keeps the lookup to entries directly inside
    // folder.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return std::nullopt;
    const std::string exact = joinPath(folder, name);
    struct stat st {};
    // An existing entry with the exact name wins, whatever its file type.
    if (::stat(exact.c_str(), &st) == 0) return exact;
    // An empty folder means the current directory, matching the bare name joinPath returns for it.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()), ::closedir);
    if (!dir) return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* e = ::readdir(dir.get())) {
        if (equalsNoCase(e->d_name, name)) {
            // Several names differing only by case: take the first in byte
            // order so the answer does not depend on the directory order.
            if (!found || std::string(e->d_name) < found->substr(found->rfind('/') + 1))
                found = joinPath(folder, e->d_name);
        }
    }
    return found;
}

std::optional<std::string> findDataFile(const std::string& name) {
    // The first folder that holds any case variant of the name wins, even if a later folder holds
    // the exact name.
    for (const auto& f : dataFolders())
        if (auto p = findFileNoCase(f, name)) return p;
    return std::nullopt;
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    // A folder already ending in "/" is not given a second slash.
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

bool fileExists(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts, but a directory does not.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace scrivona
