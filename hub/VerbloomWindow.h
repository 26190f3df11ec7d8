// Verbloom's main window. It lives hidden for the whole run: the tray icon
// and its menu are the program's face, and the window itself is the options
// window, shown modally on demand. It owns the ten system-wide hotkeys,
// starts the suite's other programs and ends the program on "Exit".
//
// The window is the published face of the hub: its components and the
// operations the other programs and tests use are declared here. The work
// behind them lives in classes of their own, each holding no more than its
// job and reaching the window's components through it:
//   THubTray              (TrayMenu.h)         the tray icon, its menu, the busy state
//   TOptionsWindow        (OptionsWindow.h)    the options window's controls and navigation
//   THubSettings          (HubSettings.h)      the hub's settings in the store
//   TTextCapture          (TextCapture.h)      text captured from other applications
//   THubClipboardActions  (ClipboardActions.h) the engine windows run on the clipboard
#pragma once

#include "hub/HotKeys.h"
#include "hub/HubEngines.h"
#include "hub/MouseActions.h"
#include "hub/OptionsWindow.h"
#include "hub/TextCapture.h"
#include "platform/gui/CoolTrayIcon.h"
#include "platform/gui/SysHotKey.h"
#include "shared/AppLanguage.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace scrivona {

class SettingsStore;
class THubClipboardActions;
class THubSettings;
class THubTray;
class TOptionsWindow;
class TTextCapture;

// Set when the session ends or the main window goes; stays set to the end.
bool HubClosing();
void SetHubClosing(bool closing);

class TfrmVerbloom : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVerbloom(SettingsStore& store, QWidget* parent = nullptr);
    ~TfrmVerbloom() override;

    // The engine windows the actions open; an action whose operation is
    // missing is off, and its menu item disabled.
    void SetEngines(THubEngines engines);
    const THubEngines& Engines() const { return engines_; }

    // Tray menu commands.
    void pmtEditorClick();
    void pmtEditor2Click();
    void pmtVantrelClick();
    void pmtInstantSpellClick();
    // Shows the Smart Bar (made on first demand; the hub forgets it when it closes).
    void pmtSmartBarClick();
    QWidget* SmartBar() const { return smartBar_; }
    void pmtPreferencesClick();
    // The spelling component's options and dictionaries dialogs (the tray
    // menu is detached while they are open).
    void pmtSpellOptionsClick();
    void pmtEditCustDictClick();
    void pmtSearch1Click();
    void pmtWebSiteClick();
    void pmtAbout1Click();
    void pmtExitClick();

    // The busy state: while an action runs the tray icon animates and has no
    // menu, and clicks, hotkeys and "Exit" do nothing. Nested actions (a
    // clipboard action inside a capture) keep it until the outermost ends.
    void SetWorking();
    void SetIdle();
    bool IsBusy() const;
    // Whether the tray icon has its menu (not while busy, nor while a dialog
    // opened from the menu is showing).
    bool IsMenuAttached() const;

    void PerformMouseAction(int code);
    void CoolTrayIcon1Click();
    void CoolTrayIcon1DblClick();

    // Starts a new Verbloom and ends this one (once the running capture has
    // put the user's clipboard text back).
    void RestartHub();
    // How RestartHub starts the new Verbloom; the tests replace it.
    std::function<void()> StartNewHub;

    // --- Hotkeys --------------------------------------------------------------
    // Registers the ten records, in the order of kHotKeys; each action's
    // index is its place in the hotkey list.
    void RegisterHotKeys();
    // At start: a tray notice naming the actions whose hotkeys are held by
    // another program.
    void NotifyUnavailableHotKeys();
    // A hotkey was pressed: unless busy, handed on to the main window.
    void SaSysHotKey1HotKey(int index);
    // Runs the action whose index is `index`, unless the tray menu is detached.
    void HotKeyMessage(int index);
    void ShowHotKey(int action, const THotKeyRec& rec);

    std::array<THotKeyRec, kHotKeyCount> HotKeys;
    std::array<int, kHotKeyCount> HotKeyIndex;
    // The actions with a key that could not be registered on the X server
    // (another program, usually the window manager, holds it), in order.
    std::vector<int> UnavailableHotKeys;
    // The notice shown at start about them; empty when all were registered.
    QString HotKeyNotice;

    // --- Capture and the clipboard actions -------------------------------------
    void SpellCheckSelected();
    void SpellCheckAll();
    void ThesaurusSelected();
    void DefinitionsSelected();
    // With a sender they do nothing while busy; without (a capture, the Smart
    // Bar) they run regardless. DefinitionsClipboard answers whether the
    // definitions window's Execute returned true.
    void SpellClipboard(QObject* sender);
    void ThesClipboard(QObject* sender);
    bool DefinitionsClipboard(QObject* sender);
    // Vaziver Irezo's look-ups: the chosen word, or empty text.
    QString DefinitionsLookup(const QString& word);
    QString ThesaurusLookup(const QString& word);
    // The clipboard changed.
    void PBClipBoard1Change();

    unsigned long CaptureWindow = 0;
    int CaptureRequest = crNone;
    bool AwaitingClipboard = false;

    // --- Settings and the options window --------------------------------------
    // Reads the hub's settings, writing every missing one with its default,
    // shows them in the options window and registers the hotkeys. Also the
    // "Cancel" of the options window.
    void LoadSettings();
    void btnOKClick();
    void btnCancelClick();
    void BuildNavigation();
    void tvNavChange(QTreeWidgetItem* node);
    void siLang1ChangeLanguage();

    // Components.
    gui::TCoolTrayIcon* CoolTrayIcon1 = nullptr;
    gui::TSaSysHotKey* SaSysHotKey1 = nullptr;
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

    // The options window.
    QTreeWidget* tvNav = nullptr;
    QLabel* pnlCaption = nullptr;
    QStackedWidget* nbkPages = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
    QCheckBox* chkAutoRun = nullptr;
    QCheckBox* chkSilentSpellMode = nullptr;
    QCheckBox* chkCompatibilityMode = nullptr;
    QCheckBox* chkSpellViewerAlwaysOnTop = nullptr;
    QCheckBox* chkShowSmartBar = nullptr;
    QComboBox* LanguageComboBox = nullptr;
    QComboBox* cboSingle = nullptr;
    QComboBox* cboDouble = nullptr;
    QLineEdit* edtQuoteCharacter = nullptr;
    std::array<THotKeyControls, kHotKeyCount> HotKeyControls;

    // Settings of the suite options key.
    int OnSingleClick = moSpellCheckClipBoard;
    int OnDblClick = moThesaurusClipBoard;
    bool SilentSpellMode = false;
    bool SpellViewerAlwaysOnTop = false;
    bool WMCopyMode = false;
    bool ShowSmartBarOnOpen = true;
    bool AutoRun = false;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void bindLanguage();
    void updateEngineItems();

    SettingsStore& store_;
    THubEngines engines_;
    std::unique_ptr<THubTray> tray_;
    std::unique_ptr<TOptionsWindow> options_;
    std::unique_ptr<THubSettings> settings_;
    std::unique_ptr<THubClipboardActions> clipboardActions_;
    std::unique_ptr<TTextCapture> capture_;
    QPointer<QWidget> smartBar_;
};

}  // namespace scrivona
