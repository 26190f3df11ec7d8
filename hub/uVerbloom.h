// Verbloom's main window. It lives hidden for the whole run: the tray icon
// and its menu are the program's face, and the window itself is the options
// window, shown modally on demand. It starts the suite's other programs,
// serialises all work through the busy state (animated icon, menu
// detached) and ends the program on "Exit".
#pragma once

#include "platform/gui/CoolTrayIcon.h"
#include "shared/AppLanguage.h"

#include <QDialog>

class QAction;
class QMenu;

namespace scrivona {

class SettingsStore;

// Mouse-action codes of the tray clicks (the stored values of "OnSingleClick"
// and "OnDblCLick").
enum TmoTypes {
    moNoAction = 0,
    moSpellCheckClipBoard = 1,
    moThesaurusClipBoard = 2,
    moDefinitionsClipBoard = 3,
    moOpenEditor = 4,
    moOpenInstantSpell = 5,
    moSpellCheckConfiguration = 6,
    moOpenPreferences = 7,
    moShowSmartBar = 8,
    moShowPopupMenu = 9,
};

// Set when the session ends or the main window goes; stays set to the end.
bool HubClosing();
void SetHubClosing(bool closing);

class TfrmVerbloom : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVerbloom(SettingsStore& store, QWidget* parent = nullptr);
    ~TfrmVerbloom() override;

    // Tray menu commands.
    void pmtEditorClick();
    void pmtEditor2Click();
    void pmtVantrelClick();
    void pmtSearch1Click();
    void pmtWebSiteClick();
    void pmtAbout1Click();
    void pmtExitClick();

    // The busy state: while an action runs the tray icon animates and has no
    // menu, and clicks, hotkeys and "Exit" do nothing.
    void SetWorking();
    void SetIdle();
    bool IsBusy() const;
    // Whether the tray icon has its menu (not while busy, nor while a dialog
    // opened from the menu is showing).
    bool IsMenuAttached() const;

    void PerformMouseAction(int code);
    void CoolTrayIcon1Click();
    void CoolTrayIcon1DblClick();

    // Starts a new Verbloom and ends this one.
    void RestartHub();

    // Reads the hub's settings, writing every missing one with its default.
    void LoadSettings();

    // Components.
    gui::TCoolTrayIcon* CoolTrayIcon1 = nullptr;
    TLanguageDispatcher* siLangDispatcher1 = nullptr;
    QMenu* pmtMain = nullptr;
    QAction* pmtExit = nullptr;
    QAction* pmtPreferences = nullptr;
    QAction* pmtSpellOptions = nullptr;
    QAction* pmtEditCustDict = nullptr;
    QMenu* pmtHelp = nullptr;
    QAction* pmtSearch = nullptr;
    QAction* pmtWebSite = nullptr;
    QAction* pmtVantrel = nullptr;
    QAction* pmtAbout = nullptr;
    QAction* pmtEditor = nullptr;
    QAction* pmtEditor2 = nullptr;
    QAction* pmtInstantSpell = nullptr;
    QAction* pmtSmartBar = nullptr;
    QAction* pmtDefinitions = nullptr;
    QAction* pmtSpellClipboard = nullptr;
    QAction* pmtThesClip = nullptr;

    // Settings of the suite options key.
    int OnSingleClick = moSpellCheckClipBoard;
    int OnDblClick = moThesaurusClipBoard;
    bool SilentSpellMode = false;
    bool SpellViewerAlwaysOnTop = false;
    bool WMCopyMode = false;
    bool ShowSmartBarOnOpen = true;
    bool AutoRun = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createMenu();
    void retranslateUi();
    void bindLanguage();

    SettingsStore& store_;
};

}  // namespace scrivona
