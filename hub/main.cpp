// Verbloom, the suite's resident tray program.
#include "definitions/ui/HubDefinitions.h"
#include "hub/InstantSpellWindow.h"
#include "hub/SpellViewer.h"
#include "hub/VerbloomWindow.h"
#include "platform/core/ProgramInfo.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/SingleInstance.h"
#include "platform/gui/TerminationSignals.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"
#include "shared/Suite.h"
#include "spelling/ui/HubSpelling.h"
#include "spelling/ui/OrthexSpell3.h"
#include "thesaurus/ui/ThesaurusComponent.h"

#include <QMessageBox>
#include <QSystemTrayIcon>

#include <csignal>
#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    using namespace scrivona;
    // For arguments this call answers itself, writing to std::cout, it yields a status, and main
    // returns that status before any Qt object exists.
    if (const auto status = answerProgramInfo(
            argc, argv,
            {kVerbloomFile, "The Scrivona writing aids in the notification area, on hotkeys and the tray menu.",
             "Started while it already runs, verbloom opens the options window of the\n"
             "running one and exits.\n"},
            std::cout))
        return *status;
    // Hold the termination signals until their handlers are in place, so a
    // signal during start-up ends the hub in order instead of killing it
    // halfway through writing its settings.
    sigset_t termination;
    sigemptyset(&termination);
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) sigaddset(&termination, sig);
    // The mask is set before the application object exists, so threads started later inherit it
    // and these signals stay pending until they are unblocked below.
    sigprocmask(SIG_BLOCK, &termination, nullptr);

    TScrivonaApplication app(argc, argv, QStringLiteral("Scrivona"));
    QApplication::setApplicationName(QStringLiteral("Verbloom"));
    QGuiApplication::setDesktopFileName(QStringLiteral("scrivona"));
    // The hub has no window at start and keeps running when its dialogs close.
    QApplication::setQuitOnLastWindowClosed(false);
    // One hub per user: a later start opens the running hub's options window.
    gui::TSingleInstance instance(QString::fromLatin1(kVerbloomFile));
    // Returns true when the arguments went to an already running hub; this process then ends with
    // 0 and never touches the settings.
    if (instance.handOverOrListen(QApplication::arguments().mid(1))) return 0;

    SettingsStore& store = SettingsStore::user();
    // A damaged settings file is reported but not fatal: the store names the copy it kept, and
    // start-up goes on.
    if (const auto& damaged = store.damagedCopy())
        QMessageBox::warning(nullptr, QGuiApplication::applicationDisplayName(),
                             QCoreApplication::translate("Verbloom",
                                                         "The settings file was damaged. It has been kept as\n%1\n"
                                                         "and Scrivona starts with its default settings.")
                                 .arg(QString::fromStdString(*damaged)));
    if (!store.isOpen())
        QMessageBox::warning(nullptr, QGuiApplication::applicationDisplayName(),
                             QCoreApplication::translate("Verbloom",
                                                         "The settings file\n%1\ncould not be opened. Scrivona runs "
                                                         "with its default settings and cannot keep changes.")
                                 .arg(QString::fromStdString(store.path())));
    // Only a note on stderr; start-up continues without a notification area.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        std::fprintf(stderr,
                     "verbloom: the desktop has no notification area yet; "
                     "the icon appears when one starts.\n");

    // The services and the window both work on the same store, which lives until main returns. The
    // services are made first, so they are destroyed after the window.
    TSuiteServices services(store);
    TfrmVerbloom frmVerbloom(store);
    // Connects the window to the engine modules through function objects, so the window reaches
    // them only through THubEngines; the tests fill the same fields with their own recorders.
    THubEngines engines;
    engines.SpellViewerCheckClipboard = [](TDataManagedSpelling* m, const TSpellViewerOptions& options) {
        return SpellViewerCheckClipboard(m, options);
    };
    engines.SpellingComponent = [](TDataManagedSpelling* m) -> QObject* { return SpellingComponentOf(m); };
    engines.ThesaurusComponent = [](TDataManagedThesaurus* m) -> QObject* { return ThesaurusComponentOf(m); };
    engines.ThesaurusLookupWord = ThesaurusLookupWord;
    engines.DefinitionsExecute = SennicDefinitionsExecute;
    engines.OpenSpellingOptions = [](TDataManagedSpelling* m, QWidget* owner) { OpenSpellingOptions(m, owner); };
    engines.OpenCustomDictionaries = [](TDataManagedSpelling* m, QWidget* owner) {
        OpenEditCustomDictionary(m, owner);
    };
    // Instant spell gets the spelling component and the two look-ups handed in by the window,
    // moved into the call.
    engines.OpenInstantSpell = [](TDataManagedSpelling* m, TWordLookup definitions, TWordLookup thesaurus) {
        ShowInstantSpell(SpellingComponentOf(m), false, std::move(definitions), std::move(thesaurus));
    };
    frmVerbloom.SetEngines(engines);
    // Runs only after SetEngines, so the SmartBar opens with the engines in place.
    if (frmVerbloom.ShowSmartBarOnOpen) frmVerbloom.pmtSmartBarClick();
    // Queued, so a later start's request opens the options window from the event loop rather than
    // inside the signal emission.
    QObject::connect(
        &instance, &gui::TSingleInstance::started, &frmVerbloom, [&frmVerbloom] { frmVerbloom.pmtPreferencesClick(); },
        Qt::QueuedConnection);

    // The end of the session (or a signal) ends the hub in order.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &frmVerbloom, [] { SetHubClosing(true); });
    // The handler marks the hub as closing, as the session end above does, and then leaves the
    // event loop so main returns from exec.
    gui::handleTerminationSignals(&frmVerbloom, [](int) {
        SetHubClosing(true);
        QCoreApplication::quit();
    });
    // Unblocked only now that the handler is in place; a signal that came during start-up is
    // delivered at this point.
    sigprocmask(SIG_UNBLOCK, &termination, nullptr);
    return app.exec();
}
