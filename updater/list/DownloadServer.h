// Where the wizard fetches the dictionary list: the maker's download server,
// a setting of the settings store.
#pragma once

#include <string>
#include <string_view>

namespace scrivona {

class SettingsStore;

// The suite options key and the value naming the server.
inline constexpr std::string_view kSuiteOptionsKey = "\\Software\\Morvane\\Scrivona\\Options";
inline constexpr std::string_view kDownloadServerValue = "DownloadServer";
inline constexpr std::string_view kDefaultDownloadServer = "https://dl.scrivona.org";
// The environment variable that overrides the setting (tests, mirrors).
inline constexpr const char* kDownloadServerEnv = "SCRIVONA_DOWNLOAD_SERVER";
// Where the list lies on the server.
inline constexpr std::string_view kDictionaryListPath = "/dl/dic/dictionaries.xml";

// The server's base address: $SCRIVONA_DOWNLOAD_SERVER when set, else the
// "DownloadServer" string under the suite options key (written with the
// default when missing), else the default. A bare host name ("example.org")
// gets "https://"; a trailing "/" is dropped.
std::string downloadServer(SettingsStore& store);
std::string downloadServer();  // the user's store

// The address of the dictionary list on `server`.
std::string dictionaryListUrl(std::string_view server);

}  // namespace scrivona
