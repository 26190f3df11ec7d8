// The hub as its tests start it: on a fresh settings store, with XDG folders
// and a program folder of its own; on a real desktop for the x11 tests, with
// the data files the build made in the program folder. And the main of the
// hub's test programs.
#pragma once

#include "hub/VerbloomWindow.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/X11Desktop.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/AppFiles.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace hubtest {

// A hub as the program starts it, on a fresh store, XDG folders and program
// folder of its own.
class Hub : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(env.path()).mkpath("app");
        scrivona::OverrideAppDir(env.str("app"));
        scrivona::SetHubClosing(false);
    }
    void TearDown() override {
        frm.reset();
        services.reset();
        scrivona::OverrideAppDir(std::nullopt);
    }
    void start() {
        services = std::make_unique<scrivona::TSuiteServices>(store);
        frm = std::make_unique<scrivona::TfrmVerbloom>(store);
    }
    QString app(const QString& name) const { return env.path("app/" + name); }

    scrivona::testing::TempEnvironment env;
    scrivona::SettingsStore store{env.str("registry.db")};
    std::unique_ptr<scrivona::TSuiteServices> services;
    std::unique_ptr<scrivona::TfrmVerbloom> frm;
};

// The hub on a real X server with a window manager (scripts/with-desktop
// under xvfb-run).
class DesktopHub : public Hub {
protected:
    void SetUp() override {
        ASSERT_NE(scrivona::gui::x11Display(), nullptr) << "run under xvfb-run with scripts/with-desktop";
        Hub::SetUp();
    }
    // Puts the data file `name` the build target `target` made into the
    // program folder: a link, or a copy where the test may change it.
    void bundle(const QString& name, const char* target, bool copy = false) {
        const QString built = qEnvironmentVariable("SCRIVONA_TEST_BIN_DIR") + "/" + name;
        ASSERT_TRUE(QFile::exists(built)) << "build the " << target << " target first";
        ASSERT_TRUE(copy ? QFile::copy(built, app(name)) : QFile::link(built, app(name)));
    }
    bool idle() const { return !frm->IsBusy(); }
};

// The main of the hub's test programs: the suite's application, on XDG
// folders of a temporary environment.
inline int runTests(int argc, char** argv) {
    scrivona::testing::TempEnvironment environment;
    scrivona::TScrivonaApplication app(argc, argv, QStringLiteral("Scrivona"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace hubtest
