#include "uVerbloom.h"

#include "hub/AutoRun.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/SuiteIcon.h"
#include "shared/AboutBox.h"
#include "shared/AppFiles.h"
#include "shared/ErrorReport.h"
#include "shared/ManagedServices.h"
#include "shared/Suite.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QProcess>

namespace scrivona {

namespace {

bool gHubClosing = false;

// A number or boolean of the suite options key (kept as a 32-bit value; a
// decimal string written by hand is accepted too).
std::optional<long long> readNumber(const SettingsStore& store, const char* name) {
    if (auto n = store.readDWord(RegRoot::CurrentUser, kSuiteOptionsKey, name)) return static_cast<std::int32_t>(*n);
    if (auto s = store.readString(RegRoot::CurrentUser, kSuiteOptionsKey, name)) {
        bool ok = false;
        const long long v = QString::fromStdString(*s).trimmed().toLongLong(&ok);
        if (ok) return v;
    }
    return std::nullopt;
}

bool missing(const SettingsStore& store, const char* name) {
    return !store.valueExists(RegRoot::CurrentUser, kSuiteOptionsKey, name);
}

}  // namespace

bool HubClosing() { return gHubClosing; }
void SetHubClosing(bool closing) { gHubClosing = closing; }

TfrmVerbloom::TfrmVerbloom(SettingsStore& store, QWidget* parent) : QDialog(parent), store_(store) {
    setObjectName(QStringLiteral("frmVerbloom"));
    siLangDispatcher1 = new TLanguageDispatcher(this);
    siLangDispatcher1->setObjectName(QStringLiteral("siLangDispatcher1"));
    createMenu();

    CoolTrayIcon1 = new gui::TCoolTrayIcon(this);
    CoolTrayIcon1->setObjectName(QStringLiteral("CoolTrayIcon1"));
    QList<QIcon> icons;
    for (int i = 0; i < gui::kSuiteIconFrames; ++i) icons << gui::suiteIcon(i);
    CoolTrayIcon1->SetIconList(icons);
    CoolTrayIcon1->SetCycleInterval(400);
    CoolTrayIcon1->SetPopupMenu(pmtMain);
    connect(CoolTrayIcon1, &gui::TCoolTrayIcon::Click, this, Guarded([this] { CoolTrayIcon1Click(); }));
    connect(CoolTrayIcon1, &gui::TCoolTrayIcon::DblClick, this, Guarded([this] { CoolTrayIcon1DblClick(); }));

    retranslateUi();
    CoolTrayIcon1->SetIconVisible(true);

    LoadSettings();

    // The spelling engine stays for the whole run; the thesaurus module is
    // taken for the language binding.
    if (auto* spelling = ManagedSpelling()) spelling->Acquire();
    if (auto* thesaurus = ManagedThesaurus()) thesaurus->Acquire();
    bindLanguage();
}

TfrmVerbloom::~TfrmVerbloom() {
    SetHubClosing(true);
    CoolTrayIcon1->SetPopupMenu(nullptr);
}

void TfrmVerbloom::createMenu() {
    pmtMain = new QMenu(this);
    pmtMain->setObjectName(QStringLiteral("pmtMain"));
    auto item = [this](QMenu* menu, const char* name, void (TfrmVerbloom::*slot)()) {
        auto* action = new QAction(menu);
        action->setObjectName(QString::fromLatin1(name));
        menu->addAction(action);
        if (slot)
            connect(action, &QAction::triggered, this, Guarded([this, slot] { (this->*slot)(); }));
        else
            action->setEnabled(false);  // its window arrives with a later part of the hub
        return action;
    };

    pmtExit = item(pmtMain, "pmtExit", &TfrmVerbloom::pmtExitClick);
    pmtMain->addSeparator();
    pmtPreferences = item(pmtMain, "pmtPreferences", nullptr);
    pmtSpellOptions = item(pmtMain, "pmtSpellOptions", nullptr);
    pmtEditCustDict = item(pmtMain, "pmtEditCustDict", nullptr);
    pmtMain->addSeparator();
    pmtHelp = new QMenu(pmtMain);
    pmtHelp->setObjectName(QStringLiteral("pmtHelp"));
    pmtHelp->menuAction()->setObjectName(QStringLiteral("pmtHelp"));
    pmtMain->addMenu(pmtHelp);
    pmtSearch = item(pmtHelp, "pmtSearch", &TfrmVerbloom::pmtSearch1Click);
    pmtHelp->addSeparator();
    pmtWebSite = item(pmtHelp, "pmtWebSite", &TfrmVerbloom::pmtWebSiteClick);
    pmtVantrel = item(pmtHelp, "pmtVantrel", &TfrmVerbloom::pmtVantrelClick);
    pmtHelp->addSeparator();
    pmtAbout = item(pmtHelp, "pmtAbout", &TfrmVerbloom::pmtAbout1Click);
    pmtMain->addSeparator();
    pmtEditor = item(pmtMain, "pmtEditor", &TfrmVerbloom::pmtEditorClick);
    pmtEditor2 = item(pmtMain, "pmtEditor2", &TfrmVerbloom::pmtEditor2Click);
    pmtMain->addSeparator();
    pmtInstantSpell = item(pmtMain, "pmtInstantSpell", nullptr);
    pmtSmartBar = item(pmtMain, "pmtSmartBar", nullptr);
    pmtMain->addSeparator();
    pmtDefinitions = item(pmtMain, "pmtDefinitions", nullptr);
    pmtSpellClipboard = item(pmtMain, "pmtSpellClipboard", nullptr);
    pmtThesClip = item(pmtMain, "pmtThesClip", nullptr);

    // The language may have been changed by another program of the suite.
    connect(pmtMain, &QMenu::aboutToShow, this, Guarded([this] { bindLanguage(); }));
    // "Vantrel Wizard..." only when Vantrel is there.
    connect(pmtHelp, &QMenu::aboutToShow, this,
            Guarded([this] { pmtVantrel->setEnabled(FindAppDirFile(kVantrelFile).has_value()); }));
}

void TfrmVerbloom::retranslateUi() {
    setWindowTitle(tr("Options"));
    pmtExit->setText(tr("E&xit"));
    pmtPreferences->setText(tr("General O&ptions"));
    pmtSpellOptions->setText(tr("Spe&lling Options"));
    pmtEditCustDict->setText(tr("E&dit Custom Dictionary"));
    pmtHelp->setTitle(tr("&Help"));
    pmtSearch->setText(tr("Help &Topics"));
    pmtWebSite->setText(tr("Internet &Web Site"));
    pmtVantrel->setText(tr("Vantrel Wizard..."));
    pmtAbout->setText(tr("&About"));
    pmtEditor->setText(tr("&Penwick"));
    pmtEditor2->setText(tr("&Lexaro"));
    pmtInstantSpell->setText(tr("&Vaziver Irezo"));
    pmtSmartBar->setText(tr("&Smart Bar"));
    pmtDefinitions->setText(tr("Definitions ClipBoard"));
    pmtSpellClipboard->setText(tr("Spell Check ClipBoard"));
    pmtThesClip->setText(tr("Thesaurus ClipBoard"));
    CoolTrayIcon1->SetHint(IsBusy() ? tr("Working...") : tr("Scrivona"));
}

void TfrmVerbloom::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

void TfrmVerbloom::bindLanguage() {
    if (auto* language = AppLanguage()) language->SetupLanguage(siLangDispatcher1);
}

// --- Settings ---------------------------------------------------------------

void TfrmVerbloom::LoadSettings() {
    SettingsStore& s = store_;
    constexpr RegRoot cu = RegRoot::CurrentUser;
    const char* key = kSuiteOptionsKey;
    s.createKey(cu, key);

    if (missing(s, "OnSingleClick")) {
        s.writeDWord(cu, key, "OnSingleClick", moSpellCheckClipBoard);
        s.writeDWord(cu, key, "OnDblCLick", moThesaurusClipBoard);
    }
    if (missing(s, "QuoteCharacters")) s.writeString(cu, key, "QuoteCharacters", ">");
    if (missing(s, "IgnorePrefix")) s.writeString(cu, key, "IgnorePrefix", "'");
    if (missing(s, "IgnoreSuffix")) s.writeString(cu, key, "IgnoreSuffix", "';'s;.");
    if (missing(s, "SilentSpellMode")) s.writeBool(cu, key, "SilentSpellMode", false);
    if (missing(s, "SpellViewerAlwaysOnTop")) s.writeBool(cu, key, "SpellViewerAlwaysOnTop", false);
    SpellViewerAlwaysOnTop = readNumber(s, "SpellViewerAlwaysOnTop").value_or(0) != 0;
    if (missing(s, "WMCopyMode")) s.writeBool(cu, key, "WMCopyMode", false);
    WMCopyMode = readNumber(s, "WMCopyMode").value_or(0) != 0;
    if (missing(s, "ShowSmartBarOnOpen")) s.writeBool(cu, key, "ShowSmartBarOnOpen", true);
    ShowSmartBarOnOpen = readNumber(s, "ShowSmartBarOnOpen").value_or(1) != 0;
    OnSingleClick = static_cast<int>(readNumber(s, "OnSingleClick").value_or(moNoAction));
    OnDblClick = static_cast<int>(readNumber(s, "OnDblCLick").value_or(moNoAction));
    SilentSpellMode = readNumber(s, "SilentSpellMode").value_or(0) != 0;
    AutoRun = IsAutoRunEnabled(s, QCoreApplication::applicationFilePath().toStdString());
}

// --- Busy state and tray clicks ----------------------------------------------

void TfrmVerbloom::SetWorking() {
    CoolTrayIcon1->SetPopupMenu(nullptr);
    CoolTrayIcon1->SetHint(tr("Working..."));
    CoolTrayIcon1->SetCycleIcons(true);
}

void TfrmVerbloom::SetIdle() {
    CoolTrayIcon1->SetPopupMenu(pmtMain);
    CoolTrayIcon1->SetHint(tr("Scrivona"));
    CoolTrayIcon1->SetCycleIcons(false);
    CoolTrayIcon1->SetIconIndex(0);
}

bool TfrmVerbloom::IsBusy() const { return CoolTrayIcon1 && CoolTrayIcon1->CycleIcons(); }

bool TfrmVerbloom::IsMenuAttached() const { return CoolTrayIcon1->PopupMenu() != nullptr; }

void TfrmVerbloom::PerformMouseAction(int code) {
    // Each code does what its menu item does; an item whose window is not
    // there yet is disabled, and triggering it does nothing.
    switch (code) {
    case moSpellCheckClipBoard: pmtSpellClipboard->trigger(); break;
    case moThesaurusClipBoard: pmtThesClip->trigger(); break;
    case moDefinitionsClipBoard: pmtDefinitions->trigger(); break;
    case moOpenEditor: pmtEditor->trigger(); break;
    case moOpenInstantSpell: pmtInstantSpell->trigger(); break;
    case moSpellCheckConfiguration: pmtSpellOptions->trigger(); break;
    case moOpenPreferences: pmtPreferences->trigger(); break;
    case moShowSmartBar: pmtSmartBar->trigger(); break;
    case moShowPopupMenu: pmtMain->popup(QCursor::pos()); break;
    default: break;
    }
}

void TfrmVerbloom::CoolTrayIcon1Click() {
    if (!IsBusy()) PerformMouseAction(OnSingleClick);
}

void TfrmVerbloom::CoolTrayIcon1DblClick() {
    if (!IsBusy()) PerformMouseAction(OnDblClick);
}

// --- Menu commands ------------------------------------------------------------

void TfrmVerbloom::pmtEditorClick() { StartEditorProgram(kPenwickFile); }

void TfrmVerbloom::pmtEditor2Click() { StartEditorProgram(kLexaroFile); }

void TfrmVerbloom::pmtVantrelClick() { ExecuteAppDirFile(kVantrelFile); }

void TfrmVerbloom::pmtSearch1Click() { ShowHelp(QStringLiteral("verbloom"), 10); }

void TfrmVerbloom::pmtWebSiteClick() { OpenWebAddress(QString::fromLatin1(kWebAddress)); }

void TfrmVerbloom::pmtAbout1Click() {
    ShowAboutBox(QStringLiteral("Scrivona"), VersionText(),
                 tr("Spelling, thesaurus and definitions for every application on your desktop.\n\n"
                    "The bundled dictionaries are built from the SCOWL word lists and from WordNet 3.0, "
                    "Copyright 2006 by Princeton University."),
                 QIcon(), QString::fromLatin1(kWebAddress));
}

void TfrmVerbloom::pmtExitClick() { close(); }

void TfrmVerbloom::closeEvent(QCloseEvent* event) {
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
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    SetHubClosing(true);
    QCoreApplication::quit();
}

}  // namespace scrivona
