// The tray hub: its menu and settings, the program's start, hand-over and end,
// and the autorun entry.
#include "hub/tests/HubTestHelpers.h"

using namespace hubtest;

TEST_F(Hub, TheTrayMenuListsItsItemsInOrder) {
    start();
    // Each expected string pairs an action's object name with its text, with "-" standing for a
    // separator, so the check covers both order and wording of the tray menu and its Help submenu.
    EXPECT_EQ(entries(frm->pmtMain),
              QStringList({"pmtExit=E&xit", "-", "pmtPreferences=General O&ptions", "pmtSpellOptions=Spe&lling Options",
                           "pmtEditCustDict=E&dit Custom Dictionary", "-", "pmtHelp=&Help", "-", "pmtEditor=&Penwick",
                           "pmtEditor2=&Lexaro", "-", "pmtInstantSpell=&Vaziver Irezo", "pmtSmartBar=&Smart Bar", "-",
                           "pmtDefinitions=Definitions ClipBoard", "pmtSpellClipboard=Spell Check ClipBoard",
                           "pmtThesClip=Thesaurus ClipBoard"}));
    EXPECT_EQ(entries(frm->pmtHelp), QStringList({"pmtSearch=Help &Topics", "-", "pmtWebSite=Internet &Web Site",
                                                  "pmtVantrel=Vantrel Wizard...", "-", "pmtAbout=&About"}));
    EXPECT_EQ(frm->windowTitle(), "Options");
    EXPECT_EQ(frm->CoolTrayIcon1->trayIcon()->contextMenu(), frm->pmtMain);
    EXPECT_EQ(frm->CoolTrayIcon1->Hint(), "Scrivona");
    EXPECT_EQ(frm->CoolTrayIcon1->IconCount(), 3);
    EXPECT_TRUE(frm->CoolTrayIcon1->IconVisible());
    // After start only the tray icon shows: the hub's own window stays hidden.
    EXPECT_TRUE(frm->isHidden());

    // Items whose windows are not part of this build stay disabled.
    for (QAction* a : {frm->pmtSpellOptions, frm->pmtEditCustDict, frm->pmtInstantSpell, frm->pmtDefinitions,
                       frm->pmtSpellClipboard, frm->pmtThesClip})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // Streaming the object name makes a failed check say which item was wrong.
    for (QAction* a : {frm->pmtExit, frm->pmtPreferences, frm->pmtSearch, frm->pmtWebSite, frm->pmtAbout,
                       frm->pmtEditor, frm->pmtEditor2, frm->pmtSmartBar})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();

    // The engine windows switch their items on as they arrive.
    THubEngines engines;
    // These stubs only need to be present: setting an engine is what switches its menu items on,
    // and none of these four is triggered in this test.
    engines.SpellViewerCheckClipboard = [](TDataManagedSpelling*, const TSpellViewerOptions&) { return true; };
    engines.ThesaurusLookupWord = [](TDataManagedThesaurus*, const QString&) { return QString(); };
    engines.DefinitionsExecute = [](TDataManagedDefinitions*, const QString&, const QString&) {
        return std::optional<QString>();
    };
    engines.OpenInstantSpell = [](TDataManagedSpelling*, auto, auto) {};
    // The spelling dialogs get the managed spelling module, over the hub's
    // window, with the tray menu detached while they are open.
    std::vector<std::string> opened;
    // Each call builds a separate stub for one dialog name. The stub checks the module, the owner
    // window and the detached tray menu at the moment the dialog would open, then records its name
    // in opened.
    const auto spellingDialog = [&](const char* which) {
        // which is captured by value because the outer call has already returned when the stub
        // runs, so a reference to it would dangle; opened and frm outlive the stubs.
        return [&, which](TDataManagedSpelling* module, QWidget* owner) {
            EXPECT_EQ(module, ManagedSpelling()->DataModule());
            EXPECT_EQ(owner, frm.get());
            EXPECT_EQ(frm->CoolTrayIcon1->trayIcon()->contextMenu(), nullptr);
            opened.push_back(which);
        };
    };
    engines.OpenSpellingOptions = spellingDialog("options");
    engines.OpenCustomDictionaries = spellingDialog("dictionaries");
    frm->SetEngines(engines);
    for (QAction* a : {frm->pmtInstantSpell, frm->pmtDefinitions, frm->pmtSpellClipboard, frm->pmtThesClip,
                       frm->pmtSpellOptions, frm->pmtEditCustDict})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    // The check on opened straight after the two triggers requires both dialogs to run before
    // trigger returns, in trigger order.
    frm->pmtSpellOptions->trigger();
    frm->pmtEditCustDict->trigger();
    EXPECT_EQ(opened, (std::vector<std::string>{"options", "dictionaries"}));
    // Once the dialogs are done, the tray menu is attached again.
    EXPECT_EQ(frm->CoolTrayIcon1->trayIcon()->contextMenu(), frm->pmtMain);
}

// The store is empty before start, so every value read back here is the default written by the
// first start.
TEST_F(Hub, TheFirstStartWritesEveryDefault) {
    start();
    const char* key = kSuiteOptionsKey;
    const struct {
        const char* name;
        std::uint32_t value;
    } numbers[] = {{"OnSingleClick", 1},          {"OnDblCLick", 2}, {"SilentSpellMode", 0},
                   {"SpellViewerAlwaysOnTop", 0}, {"WMCopyMode", 0}, {"ShowSmartBarOnOpen", 1}};
    for (const auto& n : numbers) EXPECT_EQ(store.readDWord(kUser, key, n.name), n.value) << n.name;
    const struct {
        const char* name;
        const char* value;
    } strings[] = {{"QuoteCharacters", ">"}, {"IgnorePrefix", "'"}, {"IgnoreSuffix", "';'s;."}};
    for (const auto& s : strings) EXPECT_EQ(store.readString(kUser, key, s.name), s.value) << s.name;
    // These two defaults are stored as strings, under keys outside the suite options key.
    EXPECT_EQ(store.readString(kUser, "Software\\Morvane\\Verbloom\\Options", "Stay Resident"), "15");
    EXPECT_EQ(store.readString(kUser, "Software\\Morvane\\Language\\Options", "Language Code"), "1033");
    EXPECT_FALSE(frm->AutoRun);
    // By default auto-run is off and no autostart entry is written.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(StartupShortcutPath(kAutoRunName))));

    // The spelling and thesaurus modules are up for the whole run.
    EXPECT_TRUE(ManagedSpelling()->Created());
    EXPECT_TRUE(ManagedThesaurus()->Created());
    // The definitions module is not created at start, unlike the spelling and thesaurus modules.
    EXPECT_FALSE(ManagedDefinitions()->Created());
}

// Values written before start are read into the window's fields and are not overwritten with
// defaults.
TEST_F(Hub, StoredSettingsAreKeptAndRead) {
    store.writeDWord(kUser, kSuiteOptionsKey, "OnSingleClick", moShowPopupMenu);
    store.writeDWord(kUser, kSuiteOptionsKey, "OnDblCLick", moOpenEditor);
    store.writeBool(kUser, kSuiteOptionsKey, "WMCopyMode", true);
    store.writeString(kUser, kSuiteOptionsKey, "QuoteCharacters", "|");
    start();
    EXPECT_EQ(frm->OnSingleClick, moShowPopupMenu);
    EXPECT_EQ(frm->OnDblClick, moOpenEditor);
    EXPECT_TRUE(frm->WMCopyMode);
    // ShowSmartBarOnOpen was not stored, so it takes its default of 1 and reads as true.
    EXPECT_TRUE(frm->ShowSmartBarOnOpen);
    // The default ">" did not replace the stored "|".
    EXPECT_EQ(store.readString(kUser, kSuiteOptionsKey, "QuoteCharacters"), "|");
}

TEST_F(Hub, BusyAnimatesTheIconAndDetachesTheMenu) {
    start();
    frm->SetWorking();
    EXPECT_TRUE(frm->IsBusy());
    EXPECT_FALSE(frm->IsMenuAttached());
    EXPECT_EQ(frm->CoolTrayIcon1->trayIcon()->contextMenu(), nullptr);
    EXPECT_EQ(frm->CoolTrayIcon1->Hint(), "Working...");
    // While busy the icon cycles through its images every 400 ms. Waiting for an index other than
    // 0 shows that the cycling actually runs.
    EXPECT_EQ(frm->CoolTrayIcon1->CycleInterval(), 400);
    EXPECT_TRUE(waitFor([&] { return frm->CoolTrayIcon1->IconIndex() != 0; }));

    // SetIdle undoes everything SetWorking did, and the icon goes back to its first image.
    frm->SetIdle();
    EXPECT_FALSE(frm->IsBusy());
    EXPECT_TRUE(frm->IsMenuAttached());
    EXPECT_EQ(frm->CoolTrayIcon1->trayIcon()->contextMenu(), frm->pmtMain);
    EXPECT_EQ(frm->CoolTrayIcon1->Hint(), "Scrivona");
    EXPECT_EQ(frm->CoolTrayIcon1->IconIndex(), 0);
}

// The single-click action opens an editor that is not installed, so a message box is the visible
// sign that it ran. The double-click action is set to do nothing.
TEST_F(Hub, TrayClicksRunTheirActionsOnlyWhileIdle) {
    store.writeDWord(kUser, kSuiteOptionsKey, "OnSingleClick", moOpenEditor);  // Penwick is missing
    store.writeDWord(kUser, kSuiteOptionsKey, "OnDblCLick", moNoAction);
    start();
    // closer collects every modal window that shows in seen, so the test can count and inspect
    // them.
    ModalCloser closer;
    QSystemTrayIcon* tray = frm->CoolTrayIcon1->trayIcon();

    // Two quick clicks while an action runs do nothing.
    frm->SetWorking();
    // Waiting longer than the double-click interval after each Trigger keeps the two clicks from
    // pairing into a double click. Each therefore counts as a single click, and both are ignored
    // while busy.
    emit tray->activated(QSystemTrayIcon::Trigger);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    emit tray->activated(QSystemTrayIcon::Trigger);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    EXPECT_TRUE(closer.seen.isEmpty());

    frm->SetIdle();
    emit tray->activated(QSystemTrayIcon::Trigger);
    ASSERT_TRUE(waitFor([&] { return closer.seen.size() == 1; }));
    EXPECT_TRUE(closer.seen[0].text.contains("A necessary file was not found:\npenwick\n"));

    // A double click runs only the double-click action (none here).
    emit tray->activated(QSystemTrayIcon::Trigger);
    // A Trigger followed at once by a DoubleClick counts as a double click only. The single-click
    // message does not show a second time, so seen stays at one.
    emit tray->activated(QSystemTrayIcon::DoubleClick);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    EXPECT_EQ(closer.seen.size(), 1);
}

TEST_F(Hub, MouseActionCodes) {
    start();
    ModalCloser closer;
    // The popup opens asynchronously, so its visibility is waited for.
    frm->PerformMouseAction(moShowPopupMenu);
    EXPECT_TRUE(waitFor([&] { return frm->pmtMain->isVisible(); }));
    frm->pmtMain->hide();
    // Codes whose windows are not in this build, no action, unknown codes: nothing.
    const int codes[] = {moNoAction,
                         moSpellCheckClipBoard,
                         moThesaurusClipBoard,
                         moDefinitionsClipBoard,
                         moOpenInstantSpell,
                         moSpellCheckConfiguration,
                         10,
                         -1};
    // None of these codes may show a window or the menu. The list covers the codes whose windows
    // are not in this build, moNoAction, and the out-of-range values 10 and -1. processEvents lets
    // any posted work run before the check.
    for (int code : codes) frm->PerformMouseAction(code);
    QCoreApplication::processEvents();
    EXPECT_TRUE(closer.seen.isEmpty());
    EXPECT_FALSE(frm->pmtMain->isVisible());

    // "Show SmartBar" shows the one bar.
    frm->PerformMouseAction(moShowSmartBar);
    // The first request creates the Smart Bar and shows it.
    ASSERT_NE(frm->SmartBar(), nullptr);
    EXPECT_TRUE(frm->SmartBar()->isVisible());
    QWidget* bar = frm->SmartBar();
    // A second request reuses the existing bar instead of creating another.
    frm->PerformMouseAction(moShowSmartBar);
    EXPECT_EQ(frm->SmartBar(), bar);

    // The preferences window is the only modal seen here, and its title is "Options".
    frm->PerformMouseAction(moOpenPreferences);
    ASSERT_EQ(closer.seen.size(), 1);
    EXPECT_EQ(closer.seen[0].title, "Options");
}

TEST_F(Hub, ExitIsRefusedWhileBusy) {
    start();
    frm->SetWorking();
    frm->pmtExit->trigger();
    // Triggering Exit while busy does not close the hub, and a direct close() is refused too.
    EXPECT_FALSE(frm->close());
    EXPECT_FALSE(HubClosing());
    frm->SetIdle();
    EXPECT_TRUE(frm->close());
    // HubClosing is checked only once the window has been destroyed.
    frm.reset();
    EXPECT_TRUE(HubClosing());
}

TEST_F(Hub, SiblingProgramsAreStartedOrTheProblemIsReported) {
    start();
    ModalCloser closer;
    // No penwick file exists in the program folder. The message names the file and the folder
    // app("") in which it is expected.
    frm->pmtEditor->trigger();
    ASSERT_EQ(closer.seen.size(), 1);
    EXPECT_EQ(closer.seen[0].title, "Scrivona");
    EXPECT_TRUE(
        closer.seen[0].text.contains("A necessary file was not found:\npenwick\n\n"
                                     "This file should be located in:\n" +
                                     app("")));

    // The lexaro file exists but has no execute permission, so it is found but cannot be started,
    // which gives the other message.
    writeFile(app("lexaro"), "not a program", QFile::ReadOwner | QFile::WriteOwner);
    frm->pmtEditor2->trigger();
    ASSERT_EQ(closer.seen.size(), 2);
    EXPECT_TRUE(closer.seen[1].text.contains("Editor could not be started by Scrivona."));

    // penwick is now a shell script that creates the marker file. The marker appearing, with no
    // new message, shows that the editor was started.
    const QString marker = env.path("penwick-ran");
    writeFile(app("penwick"), "#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n",
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    frm->pmtEditor->trigger();
    EXPECT_TRUE(waitFor([&] { return QFile::exists(marker); }));
    EXPECT_EQ(closer.seen.size(), 2);

    // Vantrel: offered only when it is there; a failed start is silent.
    emit frm->pmtHelp->aboutToShow();
    // The Vantrel item is enabled or disabled each time the Help menu is about to show, according
    // to whether the file exists.
    EXPECT_FALSE(frm->pmtVantrel->isEnabled());
    writeFile(app("vantrel"), "not a program", QFile::ReadOwner | QFile::WriteOwner);
    emit frm->pmtHelp->aboutToShow();
    EXPECT_TRUE(frm->pmtVantrel->isEnabled());
    // A file without execute permission is enough to enable the item. Its failed start adds no
    // message, so seen stays at two.
    frm->pmtVantrel->trigger();
    EXPECT_EQ(closer.seen.size(), 2);
}

TEST_F(Hub, WebSiteHelpAndAbout) {
    start();
    ModalCloser closer;
    // Each recorder keeps the URLs opened with its scheme: web gets https links and files gets
    // file links.
    UrlRecorder web("https"), files("file");
    frm->pmtWebSite->trigger();
    ASSERT_EQ(web.urls.size(), 1);
    EXPECT_EQ(web.urls[0], QUrl(kWebAddress));

    // Help: the page beside the program, at the tray menu's topic.
    frm->pmtSearch->trigger();
    // Help needs help/verbloom.html beside the program. Until that file exists, a missing-file
    // message shows instead.
    ASSERT_EQ(closer.seen.size(), 1);
    EXPECT_TRUE(closer.seen[0].text.contains("A necessary file was not found:\nhelp/verbloom.html"));
    // Once the page exists, Help opens it as a file URL whose fragment is the tray menu's topic,
    // ctx10.
    QDir(env.path()).mkpath("app/help");
    writeFile(app("help/verbloom.html"), "<html></html>");
    frm->pmtSearch->trigger();
    ASSERT_EQ(files.urls.size(), 1);
    EXPECT_EQ(files.urls[0].fragment(), "ctx10");

    // inspect runs on the modal window before it is closed. It checks that the window is the About
    // dialog and what it shows.
    closer.inspect = [](QWidget* w) {
        auto* about = qobject_cast<TfrmAbout*>(w);
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->lblTitle->text(), "Scrivona v" + VersionText());
        EXPECT_TRUE(about->lblNotice->text().contains("WordNet 3.0"));
        EXPECT_EQ(about->lblWeb->Address(), QString::fromLatin1(kWebAddress));
    };
    frm->pmtAbout->trigger();
    EXPECT_EQ(closer.seen.size(), 2);
}

TEST_F(Hub, TheStoredLanguageIsShownFromTheStart) {
    store.writeString(kUser, "Software\\Morvane\\Language\\Options", "Language Code", "1036");
    start();
    // The stored code is applied after start returns, so the translated text is waited for.
    // Printing the text on failure shows what the item showed instead.
    EXPECT_TRUE(waitFor([&] { return frm->pmtExit->text() == "&Quitter"; })) << frm->pmtExit->text().toStdString();
}

TEST_F(Hub, TheLanguageIsReadAgainEachTimeTheMenuOpens) {
    start();
    EXPECT_EQ(frm->pmtExit->text(), "E&xit");
    // Another program of the suite chooses German.
    store.writeString(kUser, "Software\\Morvane\\Language\\Options", "Language Code", "1031");
    // Emitting aboutToShow stands in for opening the menu. It makes the hub read the language code
    // again, so a change made by another program is picked up.
    emit frm->pmtMain->aboutToShow();
    EXPECT_TRUE(waitFor([&] { return frm->pmtExit->text() == "&Beenden"; }));
    EXPECT_EQ(frm->pmtHelp->title(), "&Hilfe");
    // The tray hint is not translated.
    EXPECT_EQ(frm->CoolTrayIcon1->Hint(), "Scrivona");
    EXPECT_EQ(frm->siLangDispatcher1->ActiveLanguage(), 5);

    store.writeString(kUser, "Software\\Morvane\\Language\\Options", "Language Code", "1033");
    emit frm->pmtMain->aboutToShow();
    EXPECT_TRUE(waitFor([&] { return frm->pmtExit->text() == "E&xit"; }));
}

TEST(VerbloomProgram, StartsWithItsDefaultsAndEndsInOrderOnSigterm) {
    TempEnvironment env;
    QProcess verbloom;
    verbloom.setProcessChannelMode(QProcess::ForwardedChannels);
    // The real program is run from SCRIVONA_TEST_BIN_DIR in the temporary environment, with its
    // output forwarded to the test's own.
    verbloom.start(qEnvironmentVariable("SCRIVONA_TEST_BIN_DIR") + "/verbloom", {});
    ASSERT_TRUE(verbloom.waitForStarted());
    SettingsStore store(env.str("registry.db"));
    // The OnDblCLick default showing up in the store is taken as the sign that the program has
    // finished starting.
    EXPECT_TRUE(waitFor([&] { return store.valueExists(kUser, kSuiteOptionsKey, "OnDblCLick"); }, 10000));
    EXPECT_EQ(verbloom.state(), QProcess::Running);
    // terminate() sends SIGTERM. The program must handle it and exit normally with code 0 instead
    // of being killed by the signal.
    verbloom.terminate();
    ASSERT_TRUE(verbloom.waitForFinished(10000));
    EXPECT_EQ(verbloom.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(verbloom.exitCode(), 0);
}

// A second start hands over to the running hub and ends; a socket left by a
// hub that was killed does not stop the next one from starting.
TEST(VerbloomProgram, ASecondStartHandsOverToTheRunningHub) {
    TempEnvironment env;
    const QString program = qEnvironmentVariable("SCRIVONA_TEST_BIN_DIR") + "/verbloom";
    SettingsStore store(env.str("registry.db"));
    const auto startHub = [&](QProcess& hub) {
        hub.setProcessChannelMode(QProcess::ForwardedChannels);
        hub.start(program, {});
        return hub.waitForStarted();
    };
    // Whether a later start is taken over by a running hub.
    const auto handsOver = [&] {
        // A second start that does not finish within 10 s is killed and counts as not handing
        // over. An exit code of 0 after a normal exit counts as a hand-over.
        QProcess second;
        if (!startHub(second) || !second.waitForFinished(10000)) {
            second.kill();
            second.waitForFinished();
            return false;
        }
        return second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0;
    };
    QProcess first;
    ASSERT_TRUE(startHub(first));
    ASSERT_TRUE(waitFor([&] { return store.valueExists(kUser, kSuiteOptionsKey, "OnDblCLick"); }, 10000));
    EXPECT_TRUE(handsOver());
    EXPECT_EQ(first.state(), QProcess::Running);

    // Killing the first hub gives it no chance to clean up, so its socket file remains in
    // runtime/.
    first.kill();
    ASSERT_TRUE(first.waitForFinished(10000));
    ASSERT_TRUE(QFile::exists(env.path("runtime/scrivona-verbloom")));
    QProcess next;
    ASSERT_TRUE(startHub(next));
    // Ready once the socket answers (the dead hub's socket refuses).
    EXPECT_TRUE(waitFor(
        [&] {
            // The store value from the first run already exists, so it cannot show that the next
            // hub is ready. A socket that accepts a connection does, because the dead hub's socket
            // refuses connections.
            QLocalSocket socket;
            socket.connectToServer(env.path("runtime/scrivona-verbloom"));
            return socket.waitForConnected(1000);
        },
        10000));
    // The new hub takes over the hand-over from the stale socket.
    EXPECT_TRUE(handsOver());
    EXPECT_EQ(next.state(), QProcess::Running);
    next.terminate();
    EXPECT_TRUE(next.waitForFinished(10000));
}

// --help and --version are answered before the program opens its display:
// with no display to open, a program that made its application object first
// would abort instead.
TEST(DesktopPrograms, AnswerHelpAndVersionWithoutADisplay) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With both display variables removed and the xcb platform forced, any attempt to open a
    // display would fail. Only answering before the application object is created lets the program
    // exit cleanly.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // Both programs are checked with each of the four arguments, long and short forms alike.
    // SCRIVONA_VERSION is joined to the string literals by the compiler.
    for (const QString program : {"verbloom", "vantrel"}) {
        for (const auto& [arg, expected] :
             std::vector<std::pair<QString, QString>>{{"--help", "Usage: " + program + " [OPTION]\n"},
                                                      {"-h", "Usage: " + program + " [OPTION]\n"},
                                                      {"--version", program + " (Scrivona) " SCRIVONA_VERSION "\n"},
                                                      {"-V", program + " (Scrivona) " SCRIVONA_VERSION "\n"}}) {
            QProcess p;
            p.setProcessEnvironment(environment);
            p.start(qEnvironmentVariable("SCRIVONA_TEST_BIN_DIR") + "/" + program, {arg});
            ASSERT_TRUE(p.waitForFinished(10000)) << program.toStdString();
            const QString out = QString::fromUtf8(p.readAllStandardOutput());
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << " " << arg.toStdString();
            // Only the start of the output is checked. The output must begin with the expected
            // line, and stderr must stay empty.
            EXPECT_TRUE(out.startsWith(expected)) << out.toStdString();
            EXPECT_EQ(p.readAllStandardError(), QByteArray()) << program.toStdString();
        }
    }
}

// --- Auto-run -----------------------------------------------------------------

TEST(AutoRunEntry, ExecValuesAreQuotedAndEscaped) {
    // Each Exec value is the path in double quotes. % is doubled; $, ` and " each get two
    // backslashes before them; a backslash becomes four. For example, 100% becomes 100%% and
    // back\slash becomes back\\\\slash.
    const struct {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/usr/lib/scrivona/verbloom", R"("/usr/lib/scrivona/verbloom")"},
        {"/home/a b/verbloom", R"("/home/a b/verbloom")"},
        {"/opt/100%/$HOME/`x`/\"q\"/back\\slash", R"("/opt/100%%/\\$HOME/\\`x\\`/\\"q\\"/back\\\\slash")"},
    };
    for (const auto& c : cases) EXPECT_EQ(DesktopExecValue(c.path), c.exec) << c.path;
    // A path containing a newline, or an empty path, gives no value at all.
    EXPECT_EQ(DesktopExecValue("/tmp/new\nline"), std::nullopt);
    EXPECT_EQ(DesktopExecValue(""), std::nullopt);
}

TEST_F(Hub, AutoRunEntryIsWrittenReadAndRemoved) {
    // The entry lives under the environment's config/autostart folder, named Scrivona.desktop.
    const QString entry = QString::fromStdString(StartupShortcutPath(kAutoRunName));
    EXPECT_EQ(entry, env.path("config/autostart/Scrivona.desktop"));
    EXPECT_FALSE(IsAutoRunEnabled(store, "/usr/bin/verbloom"));

    // The path written into the entry differs from the one passed to IsAutoRunEnabled at 389, yet
    // the entry still counts as enabled.
    ASSERT_TRUE(WriteStartupShortcut(kAutoRunName, env.str("app/verbloom")));
    const QByteArray text = readFile(entry);
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nExec=\"" + env.path("app/verbloom").toUtf8() + "\"\n"));
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    EXPECT_TRUE(IsAutoRunEnabled(store, "/usr/bin/verbloom"));

    // Switched off by the desktop's own settings.
    writeFile(entry, text + "Hidden=true\n");
    // Appending Hidden=true turns the entry off.
    EXPECT_FALSE(IsAutoRunEnabled(store, "/usr/bin/verbloom"));
    // This replace relies on the written entry containing X-GNOME-Autostart-enabled=true. Setting
    // that value to false also turns the entry off.
    writeFile(entry, QByteArray(text).replace("X-GNOME-Autostart-enabled=true", "X-GNOME-Autostart-enabled=false"));
    EXPECT_FALSE(IsAutoRunEnabled(store, "/usr/bin/verbloom"));

    EXPECT_TRUE(DeleteStartupShortcut(kAutoRunName));
    EXPECT_FALSE(QFile::exists(entry));
    // Deleting an entry that is already gone still reports success.
    EXPECT_TRUE(DeleteStartupShortcut(kAutoRunName));
}

TEST_F(Hub, TheLegacyAutoRunValueBecomesAnEntry) {
    // A legacy Run value in the user's store is removed at start and replaced by an autostart
    // entry. The new entry points at the running test binary's own path.
    store.writeString(kUser, kRunKey, kLegacyAutoRunValue, "C:\\old\\hub.exe");
    start();
    EXPECT_FALSE(store.valueExists(kUser, kRunKey, kLegacyAutoRunValue));
    EXPECT_TRUE(frm->AutoRun);
    const QByteArray text = readFile(QString::fromStdString(StartupShortcutPath(kAutoRunName)));
    EXPECT_TRUE(text.contains("Exec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\""));
}

TEST_F(Hub, AMachineWideLegacyValueThatCannotBeRemovedIsLeftAlone) {
    // The machine-wide value is written while the store allows it, then the store is made
    // read-only again.
    store.setLocalMachineWritable(true);
    store.writeString(kMachine, kRunKey, kLegacyAutoRunValue, "C:\\old\\hub.exe");
    store.setLocalMachineWritable(false);
    // While the machine-wide value cannot be removed, it is left in place and auto-run reads as
    // off.
    EXPECT_FALSE(IsAutoRunEnabled(store, "/usr/bin/verbloom"));
    EXPECT_TRUE(store.valueExists(kMachine, kRunKey, kLegacyAutoRunValue));

    store.setLocalMachineWritable(true);  // as an administrator
    // Once the value can be removed, it is taken out and auto-run reads as on.
    EXPECT_TRUE(IsAutoRunEnabled(store, "/usr/bin/verbloom"));
    EXPECT_FALSE(store.valueExists(kMachine, kRunKey, kLegacyAutoRunValue));
}

TEST_F(Hub, AnEntryThatCannotBeSavedIsReported) {
    // The autostart folder's place is taken by a file.
    writeFile(env.path("config/autostart"), "in the way");
    // The autostart folder cannot be created, so saving the entry fails, and exactly one message
    // reports it.
    ModalCloser closer;
    CreateStartupShortcut(kAutoRunName, "/usr/bin/verbloom");
    ASSERT_EQ(closer.seen.size(), 1);
    EXPECT_EQ(closer.seen[0].text, "could not save the shortcut");
}

// main hands the arguments to the shared test runner.
int main(int argc, char** argv) { return hubtest::runTests(argc, argv); }
