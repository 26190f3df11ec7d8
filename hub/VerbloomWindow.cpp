/*
 * Implements the hub's hidden main window, which also serves as the modal options window, and
 * routes its work to helper objects it owns: the tray, the options controls, the settings, text
 * capture and the clipboard actions. The construction order matters: the tray comes first because
 * later steps use pmtMain and CoolTrayIcon1, and the settings object needs the options controls.
 * Hotkeys from the hotkey component are re-posted as a custom event, run from the event loop, and
 * dropped while the tray menu is detached. Commands that open dialogs detach the menu for their
 * duration and reattach it through scope guards.
 */
#include "hub/VerbloomWindow.h"

#include "hub/ClipboardActions.h"
#include "hub/HubMessage.h"
#include "hub/HubSettings.h"
#include "hub/SmartBarWindow.h"
#include "hub/TrayMenu.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/X11Desktop.h"
#include "shared/AboutBox.h"
#include "shared/AppFiles.h"
#include "shared/AppLanguage.h"
#include "shared/DataManagedSpelling.h"
#include "shared/DataManagedThesaurus.h"
#include "shared/ErrorReport.h"
#include "shared/HelpTopics.h"
#include "shared/ManagedServices.h"
#include "shared/Suite.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

namespace scrivona {

namespace {

// Read through HubClosing(). The shown code sets it only to true, in the destructor and in
// RestartHub.
bool gHubClosing = false;

// The hotkey message the main window posts to itself.
const QEvent::Type kHotKeyEvent = static_cast<QEvent::Type>(QEvent::User + 1);

// Carries the index the hotkey component reported, not an action number; HotKeyMessage maps it
// back through HotKeyIndex.
class THotKeyEvent : public QEvent {
public:
    explicit THotKeyEvent(int index) : QEvent(kHotKeyEvent), Index(index) {}
    int Index;
};

}  // namespace

bool HubClosing() { return gHubClosing; }
void SetHubClosing(bool closing) { gHubClosing = closing; }

TfrmVerbloom::TfrmVerbloom(SettingsStore& store, QWidget* parent) : QDialog(parent), store_(store) {
    setObjectName(QStringLiteral("frmVerbloom"));
    // With every index at -1, no component index matches an action until RegisterHotKeys fills the
    // table.
    HotKeyIndex.fill(-1);
    for (int i = 0; i < kHotKeyCount; ++i) HotKeys[static_cast<std::size_t>(i)] = DefaultHotKey(i);
    // Starts the same executable again, detached and with no arguments.
    StartNewHub = [] { QProcess::startDetached(QCoreApplication::applicationFilePath(), {}); };

    siLangDispatcher1 = new TLanguageDispatcher(this);
    siLangDispatcher1->setObjectName(QStringLiteral("siLangDispatcher1"));
    // tray_ must come first because the connect to pmtMain and the calls on CoolTrayIcon1 below
    // need its components. settings_ takes options_, and capture_ takes settings_, so their order
    // is fixed too.
    tray_ = std::make_unique<THubTray>(*this);
    options_ = std::make_unique<TOptionsWindow>(*this);
    settings_ = std::make_unique<THubSettings>(*this, *options_, store_);
    clipboardActions_ = std::make_unique<THubClipboardActions>(*this);
    capture_ = std::make_unique<TTextCapture>(*this, *settings_);

    // The language may have been changed by another program of the suite.
    connect(pmtMain, &QMenu::aboutToShow, this, Guarded([this] { bindLanguage(); }));

    SaSysHotKey1 = new gui::TSaSysHotKey(this);
    SaSysHotKey1->setObjectName(QStringLiteral("SaSysHotKey1"));
    connect(SaSysHotKey1, &gui::TSaSysHotKey::HotKey, this, [this](int index) { SaSysHotKey1HotKey(index); });
    // Queued: the change is taken up from the event loop, not from inside
    // the clipboard's own event handling.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, Guarded([this] { PBClipBoard1Change(); }),
            Qt::QueuedConnection);

    tray_->Retranslate();
    options_->Retranslate();
    BuildNavigation();
    CoolTrayIcon1->SetIconVisible(true);

    // Loading registers the hotkeys and fills UnavailableHotKeys. The zero-delay timer shows the
    // notice only once the event loop runs, after the icon is visible.
    LoadSettings();
    QTimer::singleShot(0, this, Guarded([this] { NotifyUnavailableHotKeys(); }));

    // The spelling engine stays for the whole run; the thesaurus module is
    // taken for the language binding.
    if (auto* spelling = ManagedSpelling()) spelling->Acquire();
    if (auto* thesaurus = ManagedThesaurus()) thesaurus->Acquire();
    // SetEngines repeats both of these steps once the engines are supplied.
    bindLanguage();
    updateEngineItems();
}

TfrmVerbloom::~TfrmVerbloom() {
    // The closing flag is set first, so anything checking HubClosing during teardown sees it. The
    // QPointer is null if the Smart Bar is already gone.
    SetHubClosing(true);
    if (auto* bar = qobject_cast<TfrmSmartBar*>(smartBar_.data())) bar->CloseForShutdown();
    SaSysHotKey1->Clear();
    CoolTrayIcon1->SetPopupMenu(nullptr);
}

// The component callbacks may have changed, so the items and the language binding are both
// refreshed.
void TfrmVerbloom::SetEngines(THubEngines engines) {
    engines_ = std::move(engines);
    updateEngineItems();
    bindLanguage();
}

void TfrmVerbloom::updateEngineItems() { tray_->UpdateEngineItems(); }

void TfrmVerbloom::bindLanguage() {
    TAppLanguage* language = AppLanguage();
    if (!language) return;
    // The components of the modules that exist now: the hub holds the
    // spelling module for its whole run; the thesaurus module comes and goes
    // with its idle time-out, and its component binds itself when made.
    QObject* spelling = nullptr;
    QObject* thesaurus = nullptr;
    // A component is passed only when the service, the callback and its data module all exist;
    // otherwise nullptr is passed. The cast relies on the data module being a
    // TDataManagedSpelling.
    if (TManagedSpelling* service = ManagedSpelling(); service && engines_.SpellingComponent)
        if (QObject* module = service->DataModule())
            spelling = engines_.SpellingComponent(static_cast<TDataManagedSpelling*>(module));
    if (TManagedThesaurus* service = ManagedThesaurus(); service && engines_.ThesaurusComponent)
        if (QObject* module = service->DataModule())
            thesaurus = engines_.ThesaurusComponent(static_cast<TDataManagedThesaurus*>(module));
    language->SetupLanguage(siLangDispatcher1, LanguageComboBox, nullptr, thesaurus, spelling);
}

// --- The options window ------------------------------------------------------

void TfrmVerbloom::BuildNavigation() { options_->BuildNavigation(); }

void TfrmVerbloom::tvNavChange(QTreeWidgetItem* node) { options_->ShowPage(node); }

void TfrmVerbloom::siLang1ChangeLanguage() { options_->LanguageChanged(); }

void TfrmVerbloom::ShowHotKey(int action, const THotKeyRec& rec) { options_->ShowHotKey(action, rec); }

void TfrmVerbloom::LoadSettings() { settings_->Load(); }

void TfrmVerbloom::btnOKClick() {
    // Two actions on one key: only one of them could ever run.
    if (const auto shared = options_->SharedHotKey()) {
        // Both actions share the key, so the first action's record names it. Returning without
        // saving keeps the window open for a fix.
        ShowHubMessage(QMessageBox::Warning,
                       tr("\"%1\" and \"%2\" have the same hotkey, %3. Please choose another key for one of them.")
                           .arg(options_->ActionCaption(shared->first), options_->ActionCaption(shared->second),
                                TOptionsWindow::HotKeyDisplayText(HotKeys[static_cast<std::size_t>(shared->first)])));
        return;
    }
    settings_->Save();
    accept();
}

void TfrmVerbloom::btnCancelClick() { reject(); }

// LoadSettings also registers the hotkeys again, so hotkeys edited in the window are reverted as
// well.
void TfrmVerbloom::reject() {
    // "Cancel", Escape and the close button alike: what was changed in the
    // window is undone by reading the settings again.
    LoadSettings();
    QDialog::reject();
}

void TfrmVerbloom::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        tray_->Retranslate();
        options_->Retranslate();
        siLang1ChangeLanguage();
    }
    QDialog::changeEvent(event);
}

void TfrmVerbloom::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // For example, an available area of 1920x1040 at the origin has its centre at (959,519). A
    // 600x400 window has its rect centre at (299,199), so it moves to (660,320).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    settings_->Refresh();
    // Settings and the language binding are re-read on each show, since another program of the
    // suite may have changed them. Forcing the window to the front waits until the show has
    // finished.
    bindLanguage();
    QTimer::singleShot(0, this, [this] { gui::forceForegroundWindow(this); });
}

void TfrmVerbloom::keyPressEvent(QKeyEvent* event) {
    // F1: the help topic of the focused control, else of the window.
    if (event->key() == Qt::Key_F1) {
        // The context is read before the help call, while the focus is still on the control.
        const int context = options_->FocusedHelpContext();
        Guarded([context] { ShowHelp(QString::fromLatin1(help::Options.Page), context); })();
        return;
    }
    QDialog::keyPressEvent(event);
}

// --- Hotkeys ---------------------------------------------------------------

void TfrmVerbloom::RegisterHotKeys() {
    // Earlier grabs and indices are dropped first, so calling this again (Load, Cancel) leaves no
    // stale registrations.
    SaSysHotKey1->Clear();
    HotKeyIndex.fill(-1);
    for (int i = 0; i < kHotKeyCount; ++i) {
        const THotKeyRec& rec = HotKeys[static_cast<std::size_t>(i)];
        HotKeyIndex[static_cast<std::size_t>(i)] =
            SaSysHotKey1->Add(KeyNameToKeyCode(rec.KeyName), HotKeyModifiers(rec.Modifiers));
    }
    // Without an X server nothing can be registered, and nothing is held.
    UnavailableHotKeys.clear();
    if (gui::x11Display())
        for (int i = 0; i < kHotKeyCount; ++i) {
            const int index = HotKeyIndex[static_cast<std::size_t>(i)];
            // A record whose key name maps to code 0 has no key set and is not reported, nor is
            // one the component gave no index.
            if (KeyNameToKeyCode(HotKeys[static_cast<std::size_t>(i)].KeyName) != 0 && index >= 0 &&
                !SaSysHotKey1->At(index).registered)
                UnavailableHotKeys.push_back(i);
        }
    options_->MarkUnavailable(UnavailableHotKeys);
}

void TfrmVerbloom::NotifyUnavailableHotKeys() {
    // Cleared first, so an empty list leaves the notice empty.
    HotKeyNotice.clear();
    if (UnavailableHotKeys.empty()) return;
    QStringList names;
    for (int action : UnavailableHotKeys)
        names << QStringLiteral("%1 (%2)").arg(
            options_->ActionCaption(action),
            TOptionsWindow::HotKeyDisplayText(HotKeys[static_cast<std::size_t>(action)]));
    // X11 does not say which program holds a grab, so the notice cannot name it.
    HotKeyNotice = tr("These hotkeys do nothing because another program, usually the window manager, "
                      "already uses them:\n%1\nChoose other keys in the Options window.")
                       .arg(names.join(QLatin1Char('\n')));
    // The last argument is the display time in milliseconds, so the notice stays for 15 seconds.
    CoolTrayIcon1->trayIcon()->showMessage(QGuiApplication::applicationDisplayName(), HotKeyNotice,
                                           QSystemTrayIcon::Warning, 15000);
}

void TfrmVerbloom::SaSysHotKey1HotKey(int index) {
    // The action runs from the event loop, not inside the hotkey's handler.
    if (!IsBusy()) QCoreApplication::postEvent(this, new THotKeyEvent(index));
}

bool TfrmVerbloom::event(QEvent* event) {
    if (event->type() == kHotKeyEvent) {
        const int index = static_cast<THotKeyEvent*>(event)->Index;
        Guarded([this, index] { HotKeyMessage(index); })();
        return true;
    }
    return QDialog::event(event);
}

void TfrmVerbloom::HotKeyMessage(int index) {
    // Busy, or a dialog of the tray menu is open.
    if (!IsMenuAttached()) return;
    int action = -1;
    for (int i = 0; i < kHotKeyCount && action < 0; ++i)
        if (HotKeyIndex[static_cast<std::size_t>(i)] == index) action = i;
    switch (action) {
        case haSpellApp: SpellCheckSelected(); break;
        case haSpellAppAll: SpellCheckAll(); break;
        case haThesApp: ThesaurusSelected(); break;
        case haEditor: pmtEditorClick(); break;
        case haEditor2: pmtEditor2Click(); break;
        case haSpellClip: SpellClipboard(this); break;
        case haThesClip: ThesClipboard(this); break;
        case haDefClip: DefinitionsClipboard(this); break;
        case haDefApp: DefinitionsSelected(); break;
        case haInstantSpell: pmtInstantSpellClick(); break;
        default: break;
    }
}

// --- Capture and the clipboard actions ------------------------------------------

void TfrmVerbloom::SpellCheckSelected() { capture_->Capture(crSpellCheckSelected); }
void TfrmVerbloom::SpellCheckAll() { capture_->Capture(crSpellCheckAll); }
void TfrmVerbloom::ThesaurusSelected() { capture_->Capture(crThesaurusSelected); }

void TfrmVerbloom::DefinitionsSelected() {
    // The guard releases the definitions service when Capture returns, and only if it was created.
    auto release = qScopeGuard([] {
        if (auto* definitions = ManagedDefinitions(); definitions && definitions->Created()) definitions->Release();
    });
    capture_->Capture(crDefinitionsSelected);
}

void TfrmVerbloom::PBClipBoard1Change() { capture_->ClipboardChanged(); }

void TfrmVerbloom::SpellClipboard(QObject* sender) { clipboardActions_->SpellClipboard(sender); }
void TfrmVerbloom::ThesClipboard(QObject* sender) { clipboardActions_->ThesClipboard(sender); }
bool TfrmVerbloom::DefinitionsClipboard(QObject* sender) { return clipboardActions_->DefinitionsClipboard(sender); }
QString TfrmVerbloom::DefinitionsLookup(const QString& word) { return clipboardActions_->DefinitionsLookup(word); }
QString TfrmVerbloom::ThesaurusLookup(const QString& word) { return clipboardActions_->ThesaurusLookup(word); }

// --- Busy state and tray clicks ----------------------------------------------

void TfrmVerbloom::SetWorking() { tray_->SetWorking(); }
void TfrmVerbloom::SetIdle() { tray_->SetIdle(); }
// False while tray_ does not exist yet.
bool TfrmVerbloom::IsBusy() const { return tray_ && tray_->IsBusy(); }
bool TfrmVerbloom::IsMenuAttached() const { return tray_->IsMenuAttached(); }
void TfrmVerbloom::PerformMouseAction(int code) { tray_->PerformMouseAction(code); }

void TfrmVerbloom::CoolTrayIcon1Click() {
    // The action is taken from the OnSingleClick setting; clicks are ignored while busy.
    if (!IsBusy()) PerformMouseAction(OnSingleClick);
}

void TfrmVerbloom::CoolTrayIcon1DblClick() {
    if (!IsBusy()) PerformMouseAction(OnDblClick);
}

// --- Menu commands ------------------------------------------------------------

void TfrmVerbloom::pmtEditorClick() { StartEditorProgram(kPenwickFile); }

void TfrmVerbloom::pmtEditor2Click() { StartEditorProgram(kLexaroFile); }

void TfrmVerbloom::pmtVantrelClick() { ExecuteAppDirFile(kVantrelFile); }

void TfrmVerbloom::pmtInstantSpellClick() {
    // The early return comes before SetWorking, so no unpaired busy step is left.
    if (!engines_.OpenInstantSpell || IsBusy()) return;
    EnsureMainDictionaryFiles(kVerbloomKey);
    // Opened from a hotkey while another program has the focus, the window
    // still comes to the front.
    gui::TForegroundScope forward;
    // The hub stays busy, its hotkeys without effect, while the window is open.
    SetWorking();
    // Guards run in reverse order, so the spelling service is released before the hub goes idle.
    // Release balances the Acquire made in the call below.
    auto idle = qScopeGuard([this] { SetIdle(); });
    TManagedSpelling* service = ManagedSpelling();
    auto release = qScopeGuard([service] {
        if (service) service->Release();
    });
    std::function<QString(const QString&)> definitions, thesaurus;
    // A look-up is handed on only when its engine exists; otherwise an empty function is passed.
    if (engines_.DefinitionsExecute) definitions = [this](const QString& word) { return DefinitionsLookup(word); };
    if (engines_.ThesaurusLookupWord) thesaurus = [this](const QString& word) { return ThesaurusLookup(word); };
    engines_.OpenInstantSpell(service ? service->Acquire() : nullptr, definitions, thesaurus);
}

void TfrmVerbloom::pmtSmartBarClick() {
    auto* bar = qobject_cast<TfrmSmartBar*>(smartBar_.data());
    // The QPointer turns null once the bar is deleted, so the next click makes a new one. ShowBar
    // runs only for a new bar.
    if (!bar) {
        bar = new TfrmSmartBar(*this, store_);
        smartBar_ = bar;
        bar->ShowBar();
    }
    bar->show();
    bar->raise();
}

void TfrmVerbloom::pmtPreferencesClick() {
    // A visible window is only brought forward, which avoids starting a second modal loop with
    // exec.
    if (isVisible()) {
        gui::forceForegroundWindow(this);
        return;
    }
    // While the options window is open the tray icon has no menu, and
    // hotkeys are dropped.
    tray_->DetachMenu();
    auto attach = qScopeGuard([this] { tray_->AttachMenuUnlessBusy(); });
    // exec blocks until the window closes, then the guard reattaches the menu.
    exec();
}

void TfrmVerbloom::pmtSpellOptionsClick() {
    // The dialogs below receive the acquired spelling module, or nullptr if there is no service.
    if (!engines_.OpenSpellingOptions) return;
    TManagedSpelling* service = ManagedSpelling();
    tray_->DetachMenu();
    auto attach = qScopeGuard([this] { tray_->AttachMenuUnlessBusy(); });
    engines_.OpenSpellingOptions(service ? service->Acquire() : nullptr, this);
}

void TfrmVerbloom::pmtEditCustDictClick() {
    if (!engines_.OpenCustomDictionaries) return;
    TManagedSpelling* service = ManagedSpelling();
    tray_->DetachMenu();
    auto attach = qScopeGuard([this] { tray_->AttachMenuUnlessBusy(); });
    engines_.OpenCustomDictionaries(service ? service->Acquire() : nullptr, this);
}

void TfrmVerbloom::pmtSearch1Click() { ShowHelp(help::TrayMenu); }

void TfrmVerbloom::pmtWebSiteClick() { OpenWebAddress(QString::fromLatin1(kWebAddress)); }

void TfrmVerbloom::pmtAbout1Click() {
    ShowAboutBox(QStringLiteral("Scrivona"), VersionText(),
                 tr("Spelling, thesaurus and definitions for every application on your desktop.\n\n"
                    "The bundled dictionaries are built from the SCOWL word lists and from WordNet 3.0, "
                    "Copyright 2006 by Princeton University."),
                 QIcon(), QString::fromLatin1(kWebAddress));
}

// Exiting goes through closeEvent, which decides between quitting and refusing.
void TfrmVerbloom::pmtExitClick() { close(); }

void TfrmVerbloom::closeEvent(QCloseEvent* event) {
    // Three cases: busy ignores the close, a visible window closes only the options window, and a
    // hidden window ends the application.
    if (IsBusy()) {  // the running action must end first
        event->ignore();
        return;
    }
    if (isVisible()) {  // the options window closes; the hub stays
        QDialog::closeEvent(event);
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

void TfrmVerbloom::RestartHub() {
    // The hotkeys are released before the new hub starts, so it can register them. The closing
    // flag is set and the icon hidden before the capture is told to quit when done.
    SaSysHotKey1->Clear();
    if (StartNewHub) StartNewHub();
    SetHubClosing(true);
    CoolTrayIcon1->SetIconVisible(false);
    capture_->QuitWhenDone();
}

}  // namespace scrivona
