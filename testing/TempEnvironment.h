// A process environment of a test's own: HOME, the XDG folders and the
// settings store point into a fresh temporary folder for the life of the
// object, and every variable it changed is put back as it was when it goes.
#pragma once

#include "testing/TempFiles.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace scrivona::testing {

class TempUserEnvironment {
public:
    TempUserEnvironment();
    ~TempUserEnvironment();
    TempUserEnvironment(const TempUserEnvironment&) = delete;
    TempUserEnvironment& operator=(const TempUserEnvironment&) = delete;

    // The temporary folder, holding "home", "config", "data", "cache" and
    // "runtime"; the settings store is "registry.db" in it.
    const std::string& path() const { return folder_.path(); }
    std::string file(std::string_view name) const { return folder_.file(name); }

    // Sets (or, with nullopt, removes) a variable, to be put back with the rest.
    void set(const std::string& name, const std::optional<std::string>& value);

private:
    TempFolder folder_{"scrivona-env"};
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace scrivona::testing
