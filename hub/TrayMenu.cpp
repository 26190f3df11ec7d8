/*
 * Builds the hub's tray icon and popup menu onto the main window's component fields, and keeps
 * both in step with the hub's busy state. The constructor creates every action, connects each to a
 * main-window command through Guarded and hands the menu to the icon. The actions are made without
 * text, so Retranslate must run after construction. A busy depth counter lets nested
 * SetWorking/SetIdle pairs share one busy period: only the outermost pair removes and restores the
 * menu and starts or stops the icon animation. Mouse-action codes are carried out by triggering
 * the same actions the menu shows.
 */
#include "hub/TrayMenu.h"

#include "hub/MouseActions.h"
#include "hub/VerbloomWindow.h"
#include "platform/gui/SuiteIcon.h"
#include "shared/AppFiles.h"
#include "shared/ErrorReport.h"
#include "shared/Suite.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace scrivona {

// The window is held by reference and must outlive this object, because every later call reaches
// its components through form_. All the pmt fields and CoolTrayIcon1 set here belong to that
// window.
THubTray::THubTray(TfrmVerbloom& form) : form_(form) {
    TfrmVerbloom& f = form_;
    f.pmtMain = new QMenu(&f);
    f.pmtMain->setObjectName(QStringLiteral("pmtMain"));
    // Makes one action in the given menu, named so it can be found by object name. An empty
    // std::function means no command, so the action is left unconnected and disabled.
    auto item = [this](QMenu* menu, const char* name, std::function<void()> command) {
        auto* action = new QAction(menu);
        action->setObjectName(QString::fromLatin1(name));
        menu->addAction(action);
        if (command)
            connect(action, &QAction::triggered, this, Guarded(std::move(command)));
        else
            action->setEnabled(false);  // its window arrives with a later part of the hub
        return action;
    };

    // Items appear in the order they are added, so Exit is at the top and the clipboard items are
    // at the bottom. Each lambda captures the window by reference.
    f.pmtExit = item(f.pmtMain, "pmtExit", [&f] { f.pmtExitClick(); });
    f.pmtMain->addSeparator();
    f.pmtPreferences = item(f.pmtMain, "pmtPreferences", [&f] { f.pmtPreferencesClick(); });
    f.pmtSpellOptions = item(f.pmtMain, "pmtSpellOptions", [&f] { f.pmtSpellOptionsClick(); });
    f.pmtEditCustDict = item(f.pmtMain, "pmtEditCustDict", [&f] { f.pmtEditCustDictClick(); });
    f.pmtMain->addSeparator();
    // Both the submenu and its menu action carry the name "pmtHelp", so a lookup by that name can
    // find either object.
    f.pmtHelp = new QMenu(f.pmtMain);
    f.pmtHelp->setObjectName(QStringLiteral("pmtHelp"));
    f.pmtHelp->menuAction()->setObjectName(QStringLiteral("pmtHelp"));
    f.pmtMain->addMenu(f.pmtHelp);
    f.pmtSearch = item(f.pmtHelp, "pmtSearch", [&f] { f.pmtSearch1Click(); });
    f.pmtHelp->addSeparator();
    f.pmtWebSite = item(f.pmtHelp, "pmtWebSite", [&f] { f.pmtWebSiteClick(); });
    f.pmtVantrel = item(f.pmtHelp, "pmtVantrel", [&f] { f.pmtVantrelClick(); });
    f.pmtHelp->addSeparator();
    f.pmtAbout = item(f.pmtHelp, "pmtAbout", [&f] { f.pmtAbout1Click(); });
    f.pmtMain->addSeparator();
    f.pmtEditor = item(f.pmtMain, "pmtEditor", [&f] { f.pmtEditorClick(); });
    f.pmtEditor2 = item(f.pmtMain, "pmtEditor2", [&f] { f.pmtEditor2Click(); });
    f.pmtMain->addSeparator();
    f.pmtInstantSpell = item(f.pmtMain, "pmtInstantSpell", [&f] { f.pmtInstantSpellClick(); });
    f.pmtSmartBar = item(f.pmtMain, "pmtSmartBar", [&f] { f.pmtSmartBarClick(); });
    f.pmtMain->addSeparator();
    // The clipboard items pass the window itself as the sender, so they take the path that does
    // nothing while busy.
    f.pmtDefinitions = item(f.pmtMain, "pmtDefinitions", [&f] { f.DefinitionsClipboard(&f); });
    f.pmtSpellClipboard = item(f.pmtMain, "pmtSpellClipboard", [&f] { f.SpellClipboard(&f); });
    f.pmtThesClip = item(f.pmtMain, "pmtThesClip", [&f] { f.ThesClipboard(&f); });

    // "Vantrel Wizard..." only when Vantrel is there.
    connect(f.pmtHelp, &QMenu::aboutToShow, this,
            Guarded([&f] { f.pmtVantrel->setEnabled(FindProgramFile(kVantrelFile).has_value()); }));

    f.CoolTrayIcon1 = new gui::TCoolTrayIcon(&f);
    f.CoolTrayIcon1->setObjectName(QStringLiteral("CoolTrayIcon1"));
    QList<QIcon> icons;
    // Frames 0 to kSuiteIconFrames-1 are loaded in order; frame 0 is the idle image that SetIdle
    // returns to.
    for (int i = 0; i < gui::kSuiteIconFrames; ++i) icons << gui::suiteIcon(i);
    f.CoolTrayIcon1->SetIconList(icons);
    f.CoolTrayIcon1->SetCycleInterval(400);
    // The hub starts idle, so the menu is attached from the start.
    f.CoolTrayIcon1->SetPopupMenu(f.pmtMain);
    connect(f.CoolTrayIcon1, &gui::TCoolTrayIcon::Click, this, Guarded([&f] { f.CoolTrayIcon1Click(); }));
    connect(f.CoolTrayIcon1, &gui::TCoolTrayIcon::DblClick, this, Guarded([&f] { f.CoolTrayIcon1DblClick(); }));
}

// Called from the window's constructor and again on every language change.
void THubTray::Retranslate() {
    TfrmVerbloom& f = form_;
    f.pmtExit->setText(tr("E&xit"));
    f.pmtPreferences->setText(tr("General O&ptions"));
    f.pmtSpellOptions->setText(tr("Spe&lling Options"));
    f.pmtEditCustDict->setText(tr("E&dit Custom Dictionary"));
    f.pmtHelp->setTitle(tr("&Help"));
    f.pmtSearch->setText(tr("Help &Topics"));
    f.pmtWebSite->setText(tr("Internet &Web Site"));
    f.pmtVantrel->setText(tr("Vantrel Wizard..."));
    f.pmtAbout->setText(tr("&About"));
    f.pmtEditor->setText(tr("&Penwick"));
    f.pmtEditor2->setText(tr("&Lexaro"));
    f.pmtInstantSpell->setText(tr("&Vaziver Irezo"));
    f.pmtSmartBar->setText(tr("&Smart Bar"));
    f.pmtDefinitions->setText(tr("Definitions ClipBoard"));
    f.pmtSpellClipboard->setText(tr("Spell Check ClipBoard"));
    f.pmtThesClip->setText(tr("Thesaurus ClipBoard"));
    // The hint follows the current busy state, so a language change during an action keeps
    // "Working..." in the new language.
    f.CoolTrayIcon1->SetHint(IsBusy() ? tr("Working...") : tr("Scrivona"));
}

// Each engine item is enabled exactly when its std::function in the engines is non-empty. Items
// with no engine behind them, such as Exit, Preferences, help, the editors and the Smart Bar, are
// left as they are.
void THubTray::UpdateEngineItems() {
    TfrmVerbloom& f = form_;
    const THubEngines& engines = f.Engines();
    f.pmtSpellClipboard->setEnabled(static_cast<bool>(engines.SpellViewerCheckClipboard));
    f.pmtThesClip->setEnabled(static_cast<bool>(engines.ThesaurusLookupWord));
    f.pmtDefinitions->setEnabled(static_cast<bool>(engines.DefinitionsExecute));
    f.pmtInstantSpell->setEnabled(static_cast<bool>(engines.OpenInstantSpell));
    f.pmtSpellOptions->setEnabled(static_cast<bool>(engines.OpenSpellingOptions));
    f.pmtEditCustDict->setEnabled(static_cast<bool>(engines.OpenCustomDictionaries));
}

void THubTray::SetWorking() {
    // The post-increment makes only the 0→1 step do the work. For example, a capture goes 0→1
    // (menu off, animation on), its inner clipboard action goes 1→2 and returns, that action's
    // SetIdle goes 2→1, and the capture's SetIdle restores the idle state.
    if (busyDepth_++ > 0) return;
    // With no menu, IsMenuAttached turns false, and HotKeyMessage then drops hotkeys.
    form_.CoolTrayIcon1->SetPopupMenu(nullptr);
    form_.CoolTrayIcon1->SetHint(tr("Working..."));
    form_.CoolTrayIcon1->SetCycleIcons(true);
}

void THubTray::SetIdle() {
    // At depth 1, or at 0 after an unpaired call, the count is reset to 0 rather than going
    // negative, and the idle state is restored.
    if (busyDepth_ > 1) {
        --busyDepth_;
        return;
    }
    busyDepth_ = 0;
    form_.CoolTrayIcon1->SetPopupMenu(form_.pmtMain);
    form_.CoolTrayIcon1->SetHint(tr("Scrivona"));
    form_.CoolTrayIcon1->SetCycleIcons(false);
    // Resets to the first frame so the idle icon does not stop on whatever frame the animation
    // reached.
    form_.CoolTrayIcon1->SetIconIndex(0);
}

// Busy is read from the animation flag, not from busyDepth_. It is false while the icon does not
// exist yet.
bool THubTray::IsBusy() const { return form_.CoolTrayIcon1 && form_.CoolTrayIcon1->CycleIcons(); }

// False both while busy and after DetachMenu. It reads the icon without a null check, so it is
// valid only after the constructor.
bool THubTray::IsMenuAttached() const { return form_.CoolTrayIcon1->PopupMenu() != nullptr; }

void THubTray::DetachMenu() { form_.CoolTrayIcon1->SetPopupMenu(nullptr); }

void THubTray::AttachMenuUnlessBusy() {
    // If the dialog started a busy action that is still running, the menu stays off until SetIdle
    // puts it back.
    if (!IsBusy()) form_.CoolTrayIcon1->SetPopupMenu(form_.pmtMain);
}

void THubTray::PerformMouseAction(int code) {
    // Each code does what its menu item does; an item whose window is not
    // there yet is disabled, and triggering it does nothing.
    TfrmVerbloom& f = form_;
    // Unknown codes fall to the default branch and do nothing. moOpenEditor opens only the first
    // editor item.
    switch (code) {
        case moSpellCheckClipBoard: f.pmtSpellClipboard->trigger(); break;
        case moThesaurusClipBoard: f.pmtThesClip->trigger(); break;
        case moDefinitionsClipBoard: f.pmtDefinitions->trigger(); break;
        case moOpenEditor: f.pmtEditor->trigger(); break;
        case moOpenInstantSpell: f.pmtInstantSpell->trigger(); break;
        case moSpellCheckConfiguration: f.pmtSpellOptions->trigger(); break;
        case moOpenPreferences: f.pmtPreferences->trigger(); break;
        case moShowSmartBar: f.pmtSmartBar->trigger(); break;
        // The menu opens at the current mouse position, not at the icon.
        case moShowPopupMenu: f.pmtMain->popup(QCursor::pos()); break;
        default: break;
    }
}

}  // namespace scrivona
