/*
 * Carries out the hub's clipboard commands (spell-checking the clipboard, a thesaurus lookup and a
 * definitions lookup of its text) and the plain thesaurus and definitions lookups of a given word.
 * Each command calls an engine function taken from the form's engines and does nothing when that
 * engine is absent. The clipboard commands skip the run when a sender is given and the form is
 * busy. They bring their windows to the front and keep the form marked working until they return.
 * A replacement the engine gives back is written to the clipboard. Where a managed service exists
 * it is acquired and handed to the engine, and the thesaurus paths release it on return.
 */
#include "hub/ClipboardActions.h"

#include "hub/HubMessage.h"
#include "hub/VerbloomWindow.h"
#include "platform/gui/X11Desktop.h"
#include "shared/AppFiles.h"
#include "shared/ManagedServices.h"
#include "shared/Suite.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScopeGuard>

namespace scrivona {

namespace {

QClipboard* clipboard() { return QGuiApplication::clipboard(); }

// The definitions window looks up nothing for a text longer than a word or
// phrase could be.
QString definitionsLookupWord(const QString& text) { return text.size() > 50 ? QString() : text; }

// The definitions file found in the application folders, else the path AppDirFile gives for it.
QString definitionsDatabase() {
    return QString::fromStdString(FindAppDirFile(kDefinitionsFile).value_or(AppDirFile(kDefinitionsFile)));
}

}  // namespace

void THubClipboardActions::SpellClipboard(QObject* sender) {
    const THubEngines& engines = form_.Engines();
    if (!engines.SpellViewerCheckClipboard) return;
    EnsureMainDictionaryFiles(kVerbloomKey);
    // A null sender skips the busy check, so a direct call runs even while the form is busy.
    if (sender && form_.IsBusy()) return;
    // The user acted in another program (a hotkey, a copy) or on the tray:
    // the windows the action opens come to the front, whatever the window
    // manager's focus-stealing prevention would make of them.
    gui::TForegroundScope forward;
    // An empty clipboard gets a message and returns before the form is marked working.
    if (clipboard()->text().isEmpty()) {
        ShowHubMessage(QMessageBox::Information,
                       tr("You have attempted to use Spell Check Clipboard, however there is nothing on the "
                          "Clipboard.\n\nPlease verify that you have copied the desired text and perform Spell Check "
                          "Clipboard again.\n\n") +
                           tr("If you need help, please contact Customer Support at %1.")
                               .arg(QString::fromLatin1(kSupportAddress)));
        return;
    }
    form_.SetWorking();
    // The guard calls SetIdle on every return after this point.
    auto idle = qScopeGuard([this] { form_.SetIdle(); });
    TSpellViewerOptions options;
    options.UseSavedPlacement = true;
    options.SavePlacement = true;
    options.NotTopmost = !form_.SpellViewerAlwaysOnTop;
    options.Silent = form_.SilentSpellMode;
    TManagedSpelling* service = ManagedSpelling();
    engines.SpellViewerCheckClipboard(service ? service->Acquire() : nullptr, options);
}

void THubClipboardActions::ThesClipboard(QObject* sender) {
    const THubEngines& engines = form_.Engines();
    if (!engines.ThesaurusLookupWord) return;
    if (sender && form_.IsBusy()) return;
    gui::TForegroundScope forward;
    CheckAppDirFile(kThesaurusFile);
    form_.SetWorking();
    auto idle = qScopeGuard([this] { form_.SetIdle(); });
    // Surrounding white space is trimmed before the word is looked up.
    const QString word = clipboard()->text().trimmed();
    TManagedThesaurus* service = ManagedThesaurus();
    // The guard is set before Acquire and releases the service whenever the function returns.
    auto release = qScopeGuard([service] {
        if (service) service->Release();
    });
    const QString replacement = engines.ThesaurusLookupWord(service ? service->Acquire() : nullptr, word);
    // An empty replacement leaves the clipboard as it was.
    if (!replacement.isEmpty()) clipboard()->setText(replacement);
}

bool THubClipboardActions::DefinitionsClipboard(QObject* sender) {
    const THubEngines& engines = form_.Engines();
    if (!engines.DefinitionsExecute) return false;
    if (sender && form_.IsBusy()) return false;
    gui::TForegroundScope forward;
    form_.SetWorking();
    auto idle = qScopeGuard([this] { form_.SetIdle(); });
    CheckAppDirFile(kDefinitionsFile);
    TManagedDefinitions* service = ManagedDefinitions();
    TDataManagedDefinitions* definitions = service ? service->Acquire() : nullptr;
    const std::optional<QString> chosen =
        engines.DefinitionsExecute(definitions, definitionsLookupWord(clipboard()->text()), definitionsDatabase());
    if (chosen) clipboard()->setText(*chosen);
    // True whenever the engine returned a value, even an empty string.
    return chosen.has_value();
}

// Unlike the clipboard commands, this has no busy check, no foreground scope and no working state;
// the engine gets the word unchanged apart from the 50-character cut.
QString THubClipboardActions::DefinitionsLookup(const QString& word) {
    const THubEngines& engines = form_.Engines();
    if (!engines.DefinitionsExecute) return {};
    CheckAppDirFile(kDefinitionsFile);
    TManagedDefinitions* service = ManagedDefinitions();
    const std::optional<QString> chosen = engines.DefinitionsExecute(
        service ? service->Acquire() : nullptr, definitionsLookupWord(word), definitionsDatabase());
    // When nothing is chosen, the caller gets an empty string.
    return chosen.value_or(QString());
}

QString THubClipboardActions::ThesaurusLookup(const QString& word) {
    const THubEngines& engines = form_.Engines();
    if (!engines.ThesaurusLookupWord) return {};
    CheckAppDirFile(kThesaurusFile);
    TManagedThesaurus* service = ManagedThesaurus();
    auto release = qScopeGuard([service] {
        if (service) service->Release();
    });
    // The word is trimmed as in ThesClipboard, and the release guard runs after the engine
    // returns.
    return engines.ThesaurusLookupWord(service ? service->Acquire() : nullptr, word.trimmed());
}

}  // namespace scrivona
