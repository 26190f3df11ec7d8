/*
 * Google tests for the shared parts of the suite: error messages and their reporting, finding and
 * checking files in the program folder, and starting programs and help pages. They also cover help
 * topics, language choice, the managed services and their idle freeing, the About box and the
 * character map. Each Shared test gets a fresh temporary environment, a program folder set through
 * OverrideAppDir and a settings store of its own, and TearDown restores the override. ModalCloser
 * closes dialogs and records what they showed, and UrlRecorder captures URLs handed to the desktop
 * instead of opening them.
 */
#include "platform/core/SettingsStore.h"
#include "platform/gui/tests/GuiTest.h"
#include "platform/gui/tests/UrlRecorder.h"
#include "shared/AboutBox.h"
#include "shared/AppFiles.h"
#include "shared/AppLanguage.h"
#include "shared/CharacterMapDialog.h"
#include "shared/ErrorReport.h"
#include "shared/HelpTopics.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"
#include "shared/Suite.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace scrivona;
using scrivona::testing::ModalCloser;
using scrivona::testing::TempEnvironment;
using scrivona::testing::UrlRecorder;
using scrivona::testing::waitFor;

namespace {

// Creates or overwrites the file; permissions are applied only when some are given, so an empty
// set keeps what the file system chose.
void touch(const QString& path, const QByteArray& content = "x", QFile::Permissions perms = {}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(content);
    f.close();
    if (perms) f.setPermissions(perms);
}

// An engine component as the language object sees it: a "UILanguage"
// property of an enumeration.
class FakeEngine : public QObject {
    Q_OBJECT
    Q_PROPERTY(TLanguageType UILanguage MEMBER UILanguage)
public:
    enum TLanguageType {
        ltEnglish,
        ltDanish,
        ltDutch,
        ltFrench,
        ltGerman,
        ltItalian,
        ltBrPortuguese,
        ltStdPortuguese,
        ltSpanish,
        ltSwedish
    };
    // Q_ENUM registers the enumerator names with the meta-object system, so the UILanguage
    // property can be read and written through QObject properties, including by name.
    Q_ENUM(TLanguageType)
    TLanguageType UILanguage = ltEnglish;
};

// Every test gets its own program folder, store and XDG folders.
class Shared : public ::testing::Test {
protected:
    // The program folder is app inside this test's own temporary folder; OverrideAppDir sends
    // every program-folder look-up there.
    void SetUp() override {
        QDir(env.path()).mkpath("app");
        OverrideAppDir(env.str("app"));
    }
    // Clearing the override keeps this test's folder from leaking into the next test.
    void TearDown() override { OverrideAppDir(std::nullopt); }
    QString app(const QString& name) const { return env.path("app/" + name); }

    // Members are built in declaration order, so env exists before store and the store file is
    // inside env's folder.
    TempEnvironment env;
    SettingsStore store{env.str("registry.db")};
};

// The fixed text before every error message; note the sixteen spaces before the blank line, which
// the comparisons must match exactly.
const QString kHead = QStringLiteral("This function is not available due to the following problem:") +
                      QString(16, u' ') + QStringLiteral("\n\n");
// Every message ends with the support address, so a whole message is head + part + tail.
const QString kTail = QStringLiteral("\n\nIf you need assistance, please contact Customer\nSupport at ") +
                      QString::fromLatin1(kSupportAddress);

}  // namespace

// --- Error report ---------------------------------------------------------

TEST_F(Shared, ErrorMessagesFollowTheExceptionClass) {
    // Each case pairs an exception with the middle of its message; the program name and folder
    // given to ErrorMessage appear in the file-not-found and program-start wordings.
    const struct {
        std::exception_ptr error;
        QString part;
    } cases[] = {
        {std::make_exception_ptr(EFileNotFoundAppDir("Definitions.ydd")),
         "A necessary file was not found:\nDefinitions.ydd\n\nThis file should be located in:\n/opt/app/"},
        {std::make_exception_ptr(EBrowserError()), "Web browser could not be started by Penwick (Scrivona)."},
        {std::make_exception_ptr(EEditorError()), "Editor could not be started by Penwick (Scrivona)."},
        {std::make_exception_ptr(std::runtime_error("Disk full")), "Disk full"},
    };
    for (const auto& c : cases) {
        try {
            // Rethrowing lets the catch see each exception's real type, which decides the wording.
            std::rethrow_exception(c.error);
        } catch (const std::exception& e) {
            EXPECT_EQ(ErrorMessage(e, "Penwick (Scrivona)", "/opt/app/"), kHead + c.part + kTail);
        }
    }
}

TEST_F(Shared, ExceptionsReachingTheEventLoopAreShownAndTheProgramGoesOn) {
    // Three errors reach the user by three paths, and each must give one critical message box that
    // the closer records and dismisses.
    ModalCloser closer;
    // From a slot wrapped for reporting.
    Guarded([] { CheckAppDirFile("Thesaurus.qxt"); })();
    // From an event handler, caught by the application object.
    struct Thrower : QObject {
        bool event(QEvent* e) override {
            // Only the User event throws; every other event goes to the normal handler.
            if (e->type() == QEvent::User) throw std::runtime_error("handler failed");
            return QObject::event(e);
        }
    } thrower;
    // processEvents delivers the event through the application's notify, which catches the throw,
    // so the test carries on.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    // Not a std::exception.
    Guarded([] { throw 42; })();

    // The title is the display name given to the application in main, not the program named in the
    // error text.
    ASSERT_EQ(closer.seen.size(), 3);
    for (const auto& s : closer.seen) {
        EXPECT_EQ(s.title, "Scrivona");
        EXPECT_EQ(s.icon, QMessageBox::Critical);
        EXPECT_TRUE(s.text.startsWith(kHead));
        EXPECT_TRUE(s.text.endsWith(kTail));
    }
    EXPECT_TRUE(closer.seen[0].text.contains("Thesaurus.qxt\n\nThis file should be located in:\n" + app("")));
    EXPECT_TRUE(closer.seen[1].text.contains("handler failed"));
    EXPECT_TRUE(closer.seen[2].text.contains("An unknown error occurred."));
}

// --- Program folder ---------------------------------------------------------

TEST_F(Shared, ProgramFolderFilesAreFoundWhateverTheirCase) {
    // The path is built even when the file does not exist.
    EXPECT_EQ(AppDirFile("penwick"), env.str("app") + "/penwick");
    touch(app("Definitions.YDD"));
    QDir(env.path()).mkpath("app/thesaurus.qxt");  // a folder is not the file
    // Both spellings find Definitions.YDD, because the match ignores case.
    EXPECT_NO_THROW(CheckAppDirFile("definitions.ydd"));
    EXPECT_NO_THROW(CheckAppDirFile("Definitions.ydd"));
    // An empty name and a name leading out of the folder fail like missing files, and what() gives
    // back the name as passed.
    for (const char* name : {"Thesaurus.qxt", "American.qxm", "", "../registry.db"}) {
        try {
            CheckAppDirFile(name);
            ADD_FAILURE() << "no exception for " << name;
        } catch (const EFileNotFoundAppDir& e) {
            EXPECT_STREQ(e.what(), name);
        }
    }
}

TEST_F(Shared, MainDictionariesListedInTheSettingsMustBeInTheProgramFolder) {
    const std::string key = "Software\\Morvane\\Penwick";
    // With nothing listed the check passes, yet the key is created.
    EXPECT_NO_THROW(CheckMainDictionaryFiles(store, key));  // nothing listed
    EXPECT_TRUE(store.keyExists(RegRoot::CurrentUser, key));

    touch(app("American.qxm"));
    // The list is _Main_count followed by _Main_0 onward; american.qxm still finds American.qxm
    // despite the case.
    store.writeString(RegRoot::CurrentUser, key, "_Main_count", "2");
    store.writeString(RegRoot::CurrentUser, key, "_Main_0", "american.qxm");
    store.writeString(RegRoot::CurrentUser, key, "_Main_1", "British.qxm");
    try {
        CheckMainDictionaryFiles(store, key);
        ADD_FAILURE() << "British.qxm is missing";
    } catch (const EFileNotFoundAppDir& e) {
        EXPECT_STREQ(e.what(), "British.qxm");
    }
    touch(app("British.qxm"));
    EXPECT_NO_THROW(CheckMainDictionaryFiles(store, key));
    // A count of 3 makes the check read _Main_2, which is not written yet, so it fails.
    store.writeDWord(RegRoot::CurrentUser, key, "_Main_count", 3);  // a count kept as a number
    EXPECT_THROW(CheckMainDictionaryFiles(store, key), EFileNotFoundAppDir);

    // The engine's other folders count too: the user's data folder, an extra
    // folder of the configuration, and a name given with its folder.
    QDir(env.path()).mkpath("data/scrivona");
    QDir(env.path()).mkpath("extra");
    // Found in the user's data folder under scrivona, again whatever its case.
    store.writeString(RegRoot::CurrentUser, key, "_Main_2", "Downloaded.qxm");
    touch(env.path("data/scrivona/downloaded.QXM"));
    EXPECT_NO_THROW(CheckMainDictionaryFiles(store, key));
    store.writeDWord(RegRoot::CurrentUser, key, "_Main_count", 5);
    store.writeString(RegRoot::CurrentUser, key, "_Main_3", "Extra.qxm");
    // A name with its folder is looked for where it says.
    store.writeString(RegRoot::CurrentUser, key, "_Main_4", env.str("elsewhere/Full.qxm"));
    QDir(env.path()).mkpath("elsewhere");
    touch(env.path("elsewhere/Full.qxm"));
    touch(env.path("extra/Extra.qxm"));
    // Extra.qxm lies in a folder the configuration does not list yet, so the check fails until
    // _NewPaths names that folder.
    EXPECT_THROW(CheckMainDictionaryFiles(store, key), EFileNotFoundAppDir);
    store.writeString(RegRoot::CurrentUser, key, "_NewPaths_count", "1");
    store.writeString(RegRoot::CurrentUser, key, "_NewPaths_0", env.str("extra"));
    EXPECT_NO_THROW(CheckMainDictionaryFiles(store, key));
}

TEST_F(Shared, MainDictionaryCheckSucceedsOncePerProcessAndRepeatsUntilThen) {
    // EnsureMainDictionaryFiles reads the user's store, which the test
    // environment points at this test's folder.
    SettingsStore& user = SettingsStore::user();
    const std::string key = "Software\\Morvane\\OncePerProcess";
    user.writeString(RegRoot::CurrentUser, key, "_Main_count", "1");
    user.writeString(RegRoot::CurrentUser, key, "_Main_0", "Once.qxm");
    EXPECT_THROW(EnsureMainDictionaryFiles(key), EFileNotFoundAppDir);
    // A failure is not remembered: the second call checks again.
    EXPECT_THROW(EnsureMainDictionaryFiles(key), EFileNotFoundAppDir);
    touch(app("Once.qxm"));
    // After one success the result holds for the process, so the file removed next goes unnoticed.
    EXPECT_NO_THROW(EnsureMainDictionaryFiles(key));
    QFile::remove(app("Once.qxm"));
    EXPECT_NO_THROW(EnsureMainDictionaryFiles(key));
}

TEST_F(Shared, EditorProgramsStartOrReportWhyNot) {
    try {
        StartEditorProgram("penwick");
        ADD_FAILURE() << "penwick is missing";
    } catch (const EFileNotFoundAppDir& e) {
        EXPECT_STREQ(e.what(), "penwick");
    }
    // The file exists, so the folder check passes, but without execute permission starting it
    // fails with the editor error.
    touch(app("lexaro"), "not a program", QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_THROW(StartEditorProgram("lexaro"), EEditorError);

    const QString marker = env.path("started");
    // A shell script that creates a marker file shows the program really ran.
    touch(app("penwick"), "#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n",
          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_NO_THROW(StartEditorProgram("penwick"));
    // The started program runs on its own, so the test polls for its marker.
    EXPECT_TRUE(waitFor([&] { return QFile::exists(marker); }));
    // A missing program is reported here by returning false, where StartEditorProgram throws.
    EXPECT_FALSE(ExecuteAppDirFile("vantrel"));
}

TEST_F(Shared, WebAddressesAndHelpPagesGoToTheBrowser) {
    // Only https URLs are captured; the recorder keeps them from reaching a browser.
    UrlRecorder web("https");
    OpenWebAddress(kWebAddress);
    ASSERT_EQ(web.urls.size(), 1);
    EXPECT_EQ(web.urls[0].toString(), QString::fromLatin1(kWebAddress));

    try {
        // The exception names the page in lower case under help, whatever case the call used.
        ShowHelp("verbloom", 10);
        ADD_FAILURE() << "the help page is missing";
    } catch (const EFileNotFoundAppDir& e) {
        EXPECT_STREQ(e.what(), "help/verbloom.html");
    }
    // A folder and page in other case are still found; context 10 becomes the URL fragment ctx10.
    QDir(env.path()).mkpath("app/Help");
    touch(app("Help/Verbloom.html"));
    UrlRecorder files("file");
    ShowHelp("verbloom", 10);
    ASSERT_EQ(files.urls.size(), 1);
    EXPECT_EQ(files.urls[0].toLocalFile(), app("Help/Verbloom.html"));
    EXPECT_EQ(files.urls[0].fragment(), "ctx10");
}

// With no browser to start, the user is told where the page is.
TEST_F(Shared, HelpWithoutABrowserSaysWhereThePageIs) {
    QDir(env.path()).mkpath("app/help");
    touch(app("help/verbloom.html"));
    // No handler and no xdg-open: the desktop cannot open the page.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", env.path("no-programs").toUtf8());
    ModalCloser closer;
    ShowHelp(help::Options);
    // PATH is restored before the assertions, so a failing check cannot leave it changed for later
    // tests.
    qputenv("PATH", path);
    ASSERT_EQ(closer.seen.size(), 1);
    EXPECT_EQ(closer.seen[0].icon, QMessageBox::Information);
    EXPECT_TRUE(closer.seen[0].text.startsWith("No web browser could be started to show the help."));
    // help::Options opens context 100, so the page's URL ends in #ctx100.
    EXPECT_TRUE(
        closer.seen[0].text.endsWith("\n" + QUrl::fromLocalFile(app("help/verbloom.html")).toString() + "#ctx100"))
        << closer.seen[0].text.toStdString();
}

// A widget's topic is one of the list's, found from the widget outwards
// and no further than asked.
TEST(HelpPages, WidgetsCarryTheirTopics) {
    QWidget outer;
    auto* middle = new QWidget(&outer);
    auto* inner = new QWidget(middle);
    // No widget up the parent chain has a topic yet.
    EXPECT_FALSE(HelpTopicOf(inner).has_value());
    SetHelpTopic(&outer, help::PenwickMainWindow);
    SetHelpTopic(inner, help::PenwickStatusBar);
    EXPECT_EQ(HelpTopicOf(inner)->Context, 2110);
    // middle has no topic of its own and takes the outer window's.
    EXPECT_EQ(HelpTopicOf(middle)->Context, 2010);
    // The second argument stops the search at middle itself, so the outer topic is never reached.
    EXPECT_FALSE(HelpTopicOf(middle, middle).has_value());
    EXPECT_STREQ(HelpTopicOf(middle)->Page, "penwick");
    // A context missing from the list of topics is refused as a programming error.
    EXPECT_THROW(SetHelpTopic(middle, THelpTopic{"penwick", 123456}), std::logic_error);
}

// Every help topic the code opens has its anchor on its page, and no code
// opens help by a bare number that bypasses the list of topics.
TEST(HelpPages, EveryTopicTheCodeOpensHasItsAnchor) {
    // The pages are read from the build's binary folder, named by a variable the test run sets.
    const QString bin = qEnvironmentVariable("SCRIVONA_TEST_BIN_DIR");
    for (const THelpTopic& topic : kHelpTopics) {
        QFile page(bin + "/help/" + topic.Page + ".html");
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
        const QString anchor = QStringLiteral("id=\"ctx%1\"").arg(topic.Context);
        EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(anchor))
            << page.fileName().toStdString() << " has no " << anchor.toStdString();
    }

    // Matches ShowHelp calls ending in a literal number, a helpContext property set to a digit,
    // HelpCtx assignments of a non-zero number and SetHelp calls whose last argument is a number.
    const QRegularExpression bareNumber(QStringLiteral(
        R"((\bShowHelp\w*\s*\([^;]*\b[0-9]+\s*\)|"helpContext"\s*,\s*[0-9]|\bHelpCtx\w+\s*=\s*[1-9]|\bSetHelp\s*\([^;]*,\s*[0-9]+\s*\)))"));
    const QString source = qEnvironmentVariable("SCRIVONA_SOURCE_DIR");
    ASSERT_TRUE(QFileInfo(source + "/shared/HelpTopics.h").exists()) << source.toStdString();
    int files = 0;
    QDirIterator it(source, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(source).relativeFilePath(file);
        // Tests open help with numbers of their own on pages of their own.
        if (relative.startsWith("build") || relative.contains("/tests/") || relative.startsWith('.')) continue;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        ++files;
        for (auto m = bareNumber.globalMatch(text); m.hasNext();)
            ADD_FAILURE() << relative.toStdString() << ": \"" << m.next().captured().toStdString()
                          << "\" opens help by a number; add the topic to shared/HelpTopics.h";
    }
    // Requiring more than 100 files shows the source folder was really found and walked, so an
    // empty scan cannot pass.
    EXPECT_GT(files, 100);
}

TEST(Version, ShowsTheReleaseOnlyWhenItIsNotZero) {
    EXPECT_EQ(VersionText(2, 5, 0), "2.5");
    EXPECT_EQ(VersionText(2, 5, 3), "2.5.3");
    // A zero release is dropped, so the expected text is the build's version without a trailing
    // .0.
    EXPECT_EQ(VersionText(), QString(SCRIVONA_VERSION).endsWith(".0") ? QString(SCRIVONA_VERSION).chopped(2)
                                                                      : QString(SCRIVONA_VERSION));
}

// --- Language -------------------------------------------------------------

TEST(Language, IdentifiersOfNames) {
    // After $ the bracketed digits are hexadecimal, otherwise decimal: $0409 gives 1033 and 1053
    // stays 1053; empty brackets, $12345, non-digits and a close before the open give 0.
    const struct {
        const char* name;
        int id;
    } cases[] = {
        {"English (United States) [$0409]", 1033},
        {"Spanish (International Sort) [$0C0A]", 3082},
        {"Plain [1053]", 1053},
        {"Empty []", 0},
        {"Too long [$12345]", 0},
        {"Five [12345]", 12345},
        {"None", 0},
        {"Not a number [$xyz]", 0},
        {"Close before ] open [$0409]", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageIdOfName(c.name), c.id) << c.name;
    EXPECT_EQ(LanguageDisplayName("German (Germany) [$0407]"), "German (Germany)");
}

// Example: 2057 has no row, but its primary language English does, so it gives 1033; 1041 matches
// neither and falls back to 1033.
TEST(Language, RowsMatchExactlyThenByPrimaryLanguageThenEnglish) {
    const struct {
        int id;
        int row;
    } cases[] = {
        {1033, 1033},
        {2057, 1033} /* en_GB */,
        {2070, 2070},
        {1046, 1046},
        {0x0016, 1046} /* other pt */,
        {0x040A, 3082} /* es, traditional sort */,
        {3079, 1031} /* de_AT */,
        {1041, 1033} /* ja */,
        {0, 1033},
        {65535, 65535},
    };
    for (const auto& c : cases) EXPECT_EQ(FindLanguageRow(c.id).Id, c.row) << c.id;
    EXPECT_EQ(FindLanguageRow(1053).StringOffset, 1800);
    EXPECT_STREQ(FindLanguageRow(2070).UILanguage, "ltStdPortuguese");
}

TEST(Language, LocalesToLanguageIdentifiers) {
    const struct {
        const char* locale;
        int id;
    } cases[] = {
        {"en_US", 0x0409}, {"en_GB", 0x0809}, {"pt_BR", 0x0416}, {"pt_PT", 0x0816}, {"pt_AO", 0x0016},
        {"de_AT", 0x0C07}, {"sv_SE", 0x041D}, {"ja_JP", 0},      {"C", 0},
    };
    // A locale without a row of its own keeps only its primary language: pt_AO gives 0x0016, and
    // unknown languages give 0.
    for (const auto& c : cases) EXPECT_EQ(LanguageIdForLocale(QLocale(c.locale)), c.id) << c.locale;
}

TEST_F(Shared, WithoutAStoredLanguageTheUsersLanguageRowIsUsedAndStored) {
    TAppLanguage language(store);
    // Replaced so the result does not depend on the machine's locale.
    language.UserDefaultLanguage = [] { return LanguageIdForLocale(QLocale("en_GB")); };
    TLanguageDispatcher dispatcher;
    int offset = -1;
    language.SetupLanguage(&dispatcher, nullptr, &offset);
    // en_GB has no row of its own, so the English row 1033 is stored and becomes active with
    // offset 0.
    EXPECT_EQ(language.StoredLanguageCode(), 1033);
    EXPECT_EQ(dispatcher.ActiveLanguage(), 1);
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(language.TranslationLocale(), "");

    language.UserDefaultLanguage = [] { return LanguageIdForLocale(QLocale("pt_AO")); };
    // Without a stored code the second setup asks the user's language again; pt_AO falls back to
    // row 1046.
    store.deleteValue(RegRoot::CurrentUser, "Software\\Morvane\\Language\\Options", "Language Code");
    language.SetupLanguage(&dispatcher, nullptr, &offset);
    EXPECT_EQ(language.StoredLanguageCode(), 1046);
    EXPECT_EQ(offset, 1200);
    EXPECT_EQ(dispatcher.ActiveLanguage(), 7);
}

TEST_F(Shared, ChoosingALanguageTranslatesStoresAndReachesTheEngines) {
    TAppLanguage language(store);
    TLanguageDispatcher dispatcher;
    QComboBox combo;
    FakeEngine spelling, thesaurus;
    int offset = -1;
    // A stored code takes precedence over the user's language.
    store.writeString(RegRoot::CurrentUser, "Software\\Morvane\\Language\\Options", "Language Code", "1031");
    language.SetupLanguage(&dispatcher, &combo, &offset, &thesaurus, &spelling);

    EXPECT_EQ(dispatcher.ActiveLanguage(), 5);
    EXPECT_EQ(offset, 200);
    EXPECT_EQ(spelling.UILanguage, FakeEngine::ltGerman);
    EXPECT_EQ(thesaurus.UILanguage, FakeEngine::ltGerman);
    ASSERT_EQ(combo.count(), 10);
    EXPECT_EQ(combo.itemText(0), "English (United States)");
    EXPECT_EQ(combo.itemData(8).toInt(), 3082);
    EXPECT_EQ(combo.currentText(), "German (Germany)");
    EXPECT_FALSE(combo.isEditable());
    EXPECT_EQ(combo.maxVisibleItems(), 10);
    EXPECT_EQ(language.TranslationLocale(), "de");
    EXPECT_EQ(QCoreApplication::translate("ErrorReport", "Editor could not be started by %1."),
              "Der Editor konnte von %1 nicht gestartet werden.");

    // The user picks French in the combo box.
    combo.setCurrentIndex(3);
    // setCurrentIndex does not emit activated, the signal of a user's choice, so it is emitted
    // here.
    emit combo.activated(3);
    EXPECT_EQ(language.StoredLanguageCode(), 1036);
    EXPECT_EQ(offset, 400);
    EXPECT_EQ(spelling.UILanguage, FakeEngine::ltFrench);
    EXPECT_EQ(combo.currentText(), "French (France)");
    EXPECT_EQ(language.TranslationLocale(), "fr");

    // Another program of the suite reads the choice when its window opens.
    {
        // A fresh language object on the same store picks up French, which shows the choice was
        // stored.
        TAppLanguage other(store);
        TLanguageDispatcher otherDispatcher;
        other.SetupLanguage(&otherDispatcher);
        EXPECT_EQ(otherDispatcher.ActiveLanguage(), 4);
    }

    // Back to English: the translations are removed.
    language.SetLanguage(1033, &combo);
    // Choosing English removes the translation, so translate returns the source text again.
    EXPECT_EQ(language.TranslationLocale(), "");
    EXPECT_EQ(QCoreApplication::translate("ErrorReport", "Editor could not be started by %1."),
              "Editor could not be started by %1.");
}

TEST_F(Shared, ALanguageBindingNeverOutlivesItsObjects) {
    TAppLanguage language(store);
    auto dispatcher = std::make_unique<TLanguageDispatcher>();
    auto engine = std::make_unique<FakeEngine>();
    auto combo = std::make_unique<QComboBox>();
    // Each binding must drop out as its object is destroyed.
    language.SetupLanguage(dispatcher.get(), combo.get(), nullptr, engine.get(), nullptr);
    engine.reset();
    combo.reset();
    dispatcher.reset();
    // Destroying the dispatcher clears the language object's pointer to it.
    EXPECT_EQ(language.Dispatcher(), nullptr);
    language.SetLanguage(1053);  // nothing left to reach; must not crash
    EXPECT_EQ(language.StoredLanguageCode(), 1053);
    EXPECT_EQ(language.TranslationLocale(), "sv");
    // Setting English again removes the Swedish translation from the application before later
    // tests run.
    language.SetLanguage(1033);
}

// --- Managed services -----------------------------------------------------

TEST_F(Shared, StayResidentIsReadWithItsDefaultWritten) {
    using std::chrono::milliseconds;
    using std::chrono::minutes;
    RegIniFile ini(store, "Software\\Morvane\\Verbloom");
    // The first read writes the default, which then reads back as the string 15.
    EXPECT_EQ(StayResidentInterval(store), minutes(15));
    EXPECT_EQ(ini.readString("Options", "Stay Resident", ""), "15");
    const struct {
        const char* stored;
        milliseconds interval;
    } cases[] = {
        {"3", minutes(3)},
        {"0", milliseconds(0)},
        {"-4", milliseconds(0)},
        {"soon", minutes(15)},
        {"999999999", milliseconds(INT_MAX / 60000 * 60000)},
    };
    for (const auto& c : cases) {
        ini.writeString("Options", "Stay Resident", c.stored);
        EXPECT_EQ(StayResidentInterval(store), c.interval) << c.stored;
    }
}

TEST_F(Shared, AnIdleServiceFreesItsModuleAndTheNextUseReadsWhatItLeft) {
    // A 50 ms idle time keeps the test short.
    TManagedDefinitions service(store, std::chrono::milliseconds(50));
    QSignalSpy freed(&service, &TObjectManager::Freed);
    TDataManagedDefinitions* module = service.Acquire();
    ASSERT_NE(module, nullptr);
    // A new module starts from its defaults: the database in the program folder and the default
    // window place.
    EXPECT_EQ(module->DatabaseFile, app("definitions.ydd"));
    EXPECT_EQ(module->WinWidth, 500);
    EXPECT_EQ(module->WinTop, 40);

    // Released and acquired again before the time-out: the same module.
    module->WinLeft = 123;
    service.Release();
    EXPECT_TRUE(service.CountingDown());
    EXPECT_EQ(service.Acquire(), module);
    EXPECT_FALSE(service.CountingDown());
    // Waiting past the idle time shows the cancelled countdown does not fire.
    QTest::qWait(120);
    EXPECT_TRUE(service.Created());

    module->WinWidth = 640;
    service.Release();
    // waitFor runs the event loop, so the timer can fire and free the module.
    ASSERT_TRUE(waitFor([&] { return freed.count() == 1; }));
    EXPECT_FALSE(service.Created());
    EXPECT_EQ(service.DataModule(), nullptr);

    // The window place written when the module went is read by the next one.
    module = service.Acquire();
    EXPECT_EQ(module->WinLeft, 123);
    EXPECT_EQ(module->WinWidth, 640);
    EXPECT_EQ(module->WinHeight, 340);
}

TEST_F(Shared, AServiceWithoutTimeOutKeepsItsModule) {
    // With zero idle time Release starts no countdown and the module stays.
    TManagedDefinitions service(store, std::chrono::milliseconds(0));
    service.Acquire();
    service.Release();
    EXPECT_FALSE(service.CountingDown());
    QTest::qWait(50);
    EXPECT_TRUE(service.Created());
}

TEST_F(Shared, TheThesaurusModuleFollowsTheLanguageUntilItIsFreed) {
    // One minute stays resident, so nothing is freed on its own during the test.
    RegIniFile(store, "SOFTWARE\\Morvane\\Verbloom").writeInteger("Options", "Stay Resident", 1);
    store.writeString(RegRoot::CurrentUser, "Software\\Morvane\\Language\\Options", "Language Code", "1043");
    // Spelling is left out of the mask, so its accessor returns null.
    TSuiteServices services(store, TSuiteServices::Thesaurus | TSuiteServices::Definitions);
    ASSERT_NE(AppLanguage(), nullptr);
    EXPECT_EQ(ManagedSpelling(), nullptr);
    EXPECT_EQ(ManagedThesaurus()->IdleInterval(), std::chrono::minutes(1));

    TDataManagedThesaurus* module = ManagedThesaurus()->Acquire();
    // While the thesaurus module exists, its dispatcher is the one bound to the shared language
    // object.
    EXPECT_EQ(AppLanguage()->Dispatcher(), module->siLangDispatcher1);
    EXPECT_EQ(module->siLangDispatcher1->ActiveLanguage(), 3);  // Dutch
    // Freeing the module unbinds its dispatcher, leaving the language object with none.
    ManagedThesaurus()->ReleaseNow();
    EXPECT_EQ(AppLanguage()->Dispatcher(), nullptr);
}

// --- About box --------------------------------------------------------------

TEST_F(Shared, TheAboutBoxShowsTitleVersionNoticeAndAddress) {
    ModalCloser closer;
    UrlRecorder web("https");
    // The callback runs while the modal box is open; clicking the address hands it to the desktop,
    // where the recorder catches it.
    closer.inspect = [&](QWidget* w) {
        auto* about = qobject_cast<TfrmAbout*>(w);
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->windowTitle(), "About");
        EXPECT_EQ(about->lblTitle->text(), "Scrivona v1.2");
        EXPECT_EQ(about->lblNotice->text(), "A notice.");
        EXPECT_EQ(about->lblWeb->text(), "Web site: https://example.org/");
        EXPECT_EQ(about->imgIcon->pixmap().size(), QSize(48, 48));
        QTest::mouseClick(about->lblWeb, Qt::LeftButton);
    };
    ShowAboutBox("Scrivona", "1.2", "A notice.", QIcon(), "https://example.org/");
    ASSERT_EQ(closer.seen.size(), 1);
    ASSERT_EQ(web.urls.size(), 1);
    EXPECT_EQ(web.urls[0], QUrl("https://example.org/"));
}

int main(int argc, char** argv) {
    TempEnvironment environment;  // before anything opens the user's store
    // The display name becomes the message-box title that the error tests expect.
    TScrivonaApplication app(argc, argv, QStringLiteral("Scrivona"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// --- Insert Character ------------------------------------------------------

TEST_F(Shared, CharacterMapLeavesCodesWithoutACharacterEmptyAndUnselectable) {
    // A family that does not exist leaves the font label empty.
    TCharacterMapDialog map(QFont(QStringLiteral("No Such Font Family")), help::LexaroInsertCharacter);
    EXPECT_EQ(map.pnlFont->text(), QString());
    // DEL and the five bytes Windows-1252 leaves undefined; codes outside the map.
    for (int code : {127, 129, 141, 143, 144, 157, 31, 256})
        EXPECT_EQ(TCharacterMapDialog::CharacterOf(code), "") << code;
    for (int code : {127, 129, 141, 143, 144, 157}) {
        // Cells hold codes from 32 in rows of 32: code 129 is at row (129-32)/32 = 3, column 97 %
        // 32 = 1.
        const QTableWidgetItem* item = map.grdCharacters->item((code - 32) / 32, (code - 32) % 32);
        EXPECT_EQ(item->text(), "") << code;
        EXPECT_FALSE(item->flags() & (Qt::ItemIsSelectable | Qt::ItemIsEnabled)) << code;
        EXPECT_EQ(item->toolTip(), QStringLiteral("#%1").arg(code));
    }
    EXPECT_EQ(map.grdCharacters->item(0, 0)->toolTip(), "#32");
    // The last cell is row 6, column 31: 32 + 6*32 + 31 = 255.
    EXPECT_EQ(map.grdCharacters->item(6, 31)->toolTip(), "#255");

    map.ShowCode(233);
    map.ShowCode(129);  // ignored: é stays the current cell
    EXPECT_EQ(map.windowTitle(), "Select Character (#233)");
    // Code 233 is the current cell at row 6, column 9: 6*32 + 9 + 32 = 233.
    EXPECT_EQ(map.grdCharacters->currentRow() * 32 + map.grdCharacters->currentColumn() + 32, 233);
    emit map.grdCharacters->cellDoubleClicked(3, 1);  // the empty cell of 129 adds nothing
    EXPECT_EQ(map.SelectedCharacters(), "");
    // Select adds the current cell's character to the selection.
    map.btnSelect->click();
    EXPECT_EQ(map.SelectedCharacters(), "é");
}

TEST_F(Shared, CharacterMapTakesTheEditorsFontWhateverItsCase) {
    const QStringList families = QFontDatabase::families();
    if (families.isEmpty()) GTEST_SKIP() << "the system has no fonts";
    // A known family keeps the expected name stable; otherwise any installed family works.
    const QString family = families.contains("DejaVu Serif") ? QStringLiteral("DejaVu Serif") : families.first();
    // The family is given in upper case to show the dialog still finds the installed family.
    TCharacterMapDialog map(QFont(family.toUpper(), 72), help::PenwickInsertCharacter);
    EXPECT_EQ(map.pnlFont->text(), "  " + family);
    EXPECT_EQ(map.grdCharacters->font().family(), family);
    EXPECT_EQ(map.edtSelected->font().family(), family);
    // The map keeps a size that fits on the screen whatever the editor's size.
    EXPECT_LT(map.grdCharacters->font().pointSize(), 72);
}

TEST_F(Shared, CharacterMapOpensTheHelpTopicItWasGiven) {
    QDir(env.path()).mkpath("app/help");
    touch(app("help/lexaro.html"));
    UrlRecorder files("file");
    TCharacterMapDialog map(QFont(), help::LexaroInsertCharacter);
    map.show();
    map.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&map));
    // F1 on the grid opens the topic the dialog was given, whose context 7210 becomes the URL
    // fragment.
    QTest::keyClick(map.grdCharacters, Qt::Key_F1);
    ASSERT_EQ(files.urls.size(), 1);
    EXPECT_EQ(files.urls[0].toLocalFile(), app("help/lexaro.html"));
    EXPECT_EQ(files.urls[0].fragment(), "ctx7210");
    EXPECT_TRUE(map.grab().save("/tmp/character_map.png"));
}

#include "shared_test.moc"
