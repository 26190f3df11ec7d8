/*
 * Builds the download server's base address from an environment variable or a stored setting,
 * normalises it, and appends the list's path to it.
 */
#include "DownloadServer.h"

#include <cstdlib>

#include "platform/core/SettingsStore.h"

namespace scrivona {

namespace {

std::string normalise(std::string server) {
    while (!server.empty() && static_cast<unsigned char>(server.back()) <= 0x20) server.pop_back();
    std::size_t b = 0;
    while (b < server.size() && static_cast<unsigned char>(server[b]) <= 0x20) ++b;
    server.erase(0, b);
    while (!server.empty() && server.back() == '/') server.pop_back();
    if (server.empty()) return std::string(kDefaultDownloadServer);
    if (server.find("://") == std::string::npos) server = "https://" + server;
    return server;
}

}  // namespace

std::string downloadServer(SettingsStore& store) {
    auto value = store.readString(RegRoot::CurrentUser, kSuiteOptionsKey, kDownloadServerValue);
    // The missing setting is stored with the default before the environment is checked, so it is
    // written even when the variable overrides it.
    if (!value) {
        value = std::string(kDefaultDownloadServer);
        store.writeString(RegRoot::CurrentUser, kSuiteOptionsKey, kDownloadServerValue, *value);
    }
    // An empty variable counts as unset.
    if (const char* env = std::getenv(kDownloadServerEnv); env && *env) return normalise(env);
    return normalise(*value);
}

std::string downloadServer() { return downloadServer(SettingsStore::user()); }

std::string dictionaryListUrl(std::string_view server) {
    return std::string(server) + std::string(kDictionaryListPath);
}

}  // namespace scrivona
