/*
 * Points HOME, the XDG folders and the settings store at subfolders of a temporary folder. Each
 * change goes through set, which records the variable's prior value in saved_ before changing it,
 * and the destructor replays saved_ backwards to restore them.
 */
#include "testing/TempEnvironment.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

namespace scrivona::testing {

TempUserEnvironment::TempUserEnvironment() {
    // The subfolders exist before any variable points at them; mode 0700 keeps them to the owner,
    // as XDG_RUNTIME_DIR requires.
    for (const char* sub : {"home", "config", "data", "cache", "runtime"}) ::mkdir(file(sub).c_str(), 0700);
    set("HOME", file("home"));
    set("XDG_CONFIG_HOME", file("config"));
    set("XDG_DATA_HOME", file("data"));
    set("XDG_CACHE_HOME", file("cache"));
    set("XDG_RUNTIME_DIR", file("runtime"));
    set("SCRIVONA_REGISTRY", file("registry.db"));
}

TempUserEnvironment::~TempUserEnvironment() {
    // Last change first, so a variable set twice ends as it was before both.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        // A saved nullopt means the variable was unset before, so it is removed rather than set to
        // an empty string.
        if (it->second)
            ::setenv(it->first.c_str(), it->second->c_str(), 1);
        else
            ::unsetenv(it->first.c_str());
    }
}

void TempUserEnvironment::set(const std::string& name, const std::optional<std::string>& value) {
    const char* old = std::getenv(name.c_str());
    // The old value is copied into saved_ before setenv runs, since the pointer getenv returned
    // may not survive the change.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
}

}  // namespace scrivona::testing
