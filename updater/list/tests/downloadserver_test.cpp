/*
 * Checks three things about downloadServer. It reads the server address from the settings store
 * and writes the default back when none is stored. It tidies stored values. An environment
 * variable overrides the stored value for the call without changing what is stored. The test also
 * checks that dictionaryListUrl appends the list path to a base address.
 */
#include "updater/list/DownloadServer.h"

#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/core/SettingsStore.h"
#include "testing/TempFiles.h"

namespace scrivona {
namespace {

TEST(DownloadServer, SettingWithDefaultAndEnvironmentOverride) {
    const testing::TempFolder folder("dlserver");
    const std::string db = folder.file("registry.db");
    ::unsetenv(kDownloadServerEnv);
    {
        // The store lives in a fresh temporary folder, and the variable was unset just before, so
        // the first call sees neither a stored address nor an override.
        SettingsStore store(db);
        // Missing: the default, written back.
        EXPECT_EQ(downloadServer(store), kDefaultDownloadServer);
        EXPECT_EQ(store.readString(RegRoot::CurrentUser, kSuiteOptionsKey, kDownloadServerValue),
                  std::string(kDefaultDownloadServer));

        // Each stored text with the address expected back. Per these cases, trailing slashes and
        // surrounding spaces go, a bare host and port gains https, and an empty value falls back
        // to the default.
        const struct {
            const char* stored;
            std::string server;
        } cases[] = {
            {"http://mirror.example/", "http://mirror.example"},
            {"mirror.example:8080", "https://mirror.example:8080"},
            {" http://mirror.example/base// ", "http://mirror.example/base"},
            {"", std::string(kDefaultDownloadServer)},
        };
        for (const auto& tc : cases) {
            store.writeString(RegRoot::CurrentUser, kSuiteOptionsKey, kDownloadServerValue, tc.stored);
            EXPECT_EQ(downloadServer(store), tc.server) << tc.stored;
        }

        store.writeString(RegRoot::CurrentUser, kSuiteOptionsKey, kDownloadServerValue, "http://mirror.example");
        ::setenv(kDownloadServerEnv, "http://127.0.0.1:8000/", 1);
        // The override wins and also loses its trailing slash, while the stored mirror is left as
        // written.
        EXPECT_EQ(downloadServer(store), "http://127.0.0.1:8000");
        EXPECT_EQ(store.readString(RegRoot::CurrentUser, kSuiteOptionsKey, kDownloadServerValue),
                  std::string("http://mirror.example"));
        ::unsetenv(kDownloadServerEnv);
    }
    EXPECT_EQ(dictionaryListUrl("http://h:1"), "http://h:1/dl/dic/dictionaries.xml");
}

}  // namespace
}  // namespace scrivona
