/*
 * Runs the suite's tray hub: a hidden options dialog that owns the tray icon and its menu,
 * registers system-wide hotkeys, and turns each hotkey or tray click into a spelling, thesaurus or
 * definitions action on text taken from another program. LoadSettings reads the suite options key
 * into fields and widgets, and btnOKClick writes them back. RegisterHotKeys stores, for each
 * hotkey slot, the index the hotkey object returns, and HotKeyMessage maps a reported index back
 * to a slot. A capture saves the clipboard text, gets the target's text by copy keystrokes or from
 * the X11 primary selection, runs the action, pastes the result and restores the text in a scope
 * guard. SetWorking and SetIdle keep a nesting count and detach the tray menu while busy, and
 * IsBusy and IsMenuAttached use that to drop new requests.
 */
#include "uVerbloom.h"

#include "hub/AutoRun.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/EventPump.h"
#include "platform/gui/SuiteIcon.h"
#include "platform/gui/SyntheticKeys.h"
#include "platform/gui/VirtualKeys.h"
#include "platform/gui/X11Desktop.h"
#include "shared/AboutBox.h"
#include "shared/AppFiles.h"
#include "shared/ErrorReport.h"
#include "shared/ManagedServices.h"
#include "shared/Suite.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace scrivona {

namespace {

// Exposed through HubClosing; set by the destructor and by RestartHub, and never cleared in this
// file.
bool gHubClosing = false;

// Checked in the application directory before a thesaurus or definitions action;
// definitionsDatabase also turns the definitions name into the path handed to the definitions
// engine.
constexpr const char* kThesaurusFile = "Thesaurus.qxt";
constexpr const char* kDefinitionsFile = "Definitions.ydd";

// How long the application has to answer the copy keystroke, and to fetch
// the pasted text before the user's clipboard text is put back.
constexpr int kCopyTimeoutMs = 2000;
// Also the longest wait for the selection to change after Select All in captureBySelection, and
// the pause after its paste.
constexpr int kPasteWaitMs = 500;
// Between selecting all and pasting over it.
constexpr int kSelectAllWaitMs = 100;
// At most this long for the user to let go of the hotkey's modifiers.
constexpr int kModifierReleaseMs = 1000;
// For the application to have the keyboard again after the hotkey's press.
constexpr int kGrabSettleMs = 100;

// The hotkey message the main window posts to itself.
const QEvent::Type kHotKeyEvent = static_cast<QEvent::Type>(QEvent::User + 1);

// Carries a hotkey press from SaSysHotKey1HotKey to event(), so that the action runs from the
// event queue rather than inside the hotkey object's signal.
class THotKeyEvent : public QEvent {
public:
    // Index is the value the hotkey object reports, not a slot number; HotKeyMessage looks it up
    // in HotKeyIndex.
    explicit THotKeyEvent(int index) : QEvent(kHotKeyEvent), Index(index) {}
    int Index;
};

// A number or boolean of the suite options key (kept as a 32-bit value; a
// decimal string written by hand is accepted too).
std::optional<long long> readNumber(const SettingsStore& store, const char* name) {
    // The DWORD form is tried first and cast to signed 32 bits, so a stored 0xFFFFFFFF reads as
    // -1, not as 4294967295.
    if (auto n = store.readDWord(RegRoot::CurrentUser, kSuiteOptionsKey, name)) return static_cast<std::int32_t>(*n);
    // String fallback: " 3 " is trimmed and gives 3; a text that is not a whole number, such as
    // "on", fails the conversion and gives nullopt.
    if (auto s = store.readString(RegRoot::CurrentUser, kSuiteOptionsKey, name)) {
        bool ok = false;
        const long long v = QString::fromStdString(*s).trimmed().toLongLong(&ok);
        if (ok) return v;
    }
    return std::nullopt;
}

// True only when the name has no value of any type; LoadSettings uses it to write a default
// without overwriting a value the user already has.
bool missing(const SettingsStore& store, const char* name) {
    return !store.valueExists(RegRoot::CurrentUser, kSuiteOptionsKey, name);
}

QClipboard* clipboard() { return QGuiApplication::clipboard(); }

    // A capture by keystrokes got no text, by request.
const char* const kBusyMessages[] = {
        nullptr,
        QT_TRANSLATE_NOOP("scrivona::TfrmVerbloom", "Spell Check Selected could not retrieve any text from the working application.\n\nThis usually "
                   "means that Windows is busy. Click OK and Spelling will reinitialize. Then please try again.\n\n "
                   "Or perhaps you do not have any text selected, or the working application does not support the "
                   "standard Windows hotkeys for Copy (Ctrl+C) and Paste (Ctrl+V). Please verify that you have "
                   "selected the desired text in your application. If you are sure the text is selected, the "
                   "application may not support standard Windows hotkeys for Copy and Paste.\n\nIf this is the "
                   "case, you will need to manually copy the text to the clipboard and perform a Spell Check "
                   "Clipboard."),
        QT_TRANSLATE_NOOP("scrivona::TfrmVerbloom", "Spell Check All could not retrieve any text from the working application.\n\nThis usually "
                   "means that Windows is busy. Click OK and Spelling will reinitialize. Then please try again.\n\n "
                   "Or perhaps you do not have any text selected, or the working application does not support the "
                   "standard Windows hotkeys for Copy (Ctrl+C), Paste (Ctrl+V), and Select All (Ctrl+A). Please "
                   "verify that there is text in the focused control in your application. If you are sure there "
                   "is text, the application may not support standard Windows hotkeys for Copy, Paste, and "
                   "Select All.\n\nIf this is the case, you will need to manually copy the text to the clipboard "
                   "and perform a Spell Check Clipboard. You may also try selecting the text and performing a "
                   "Spell Check Selected."),
        QT_TRANSLATE_NOOP("scrivona::TfrmVerbloom", "Thesaurus Selected could not retrieve any text from the working application.\n\nThis usually "
                   "means that Windows is busy, hit OK and try again.\n\n Or perhaps you do not have any text "
                   "selected, or the working application does not support the standard Windows hotkeys for Copy "
                   "(Ctrl+C) and Paste (Ctrl+V). Please verify that you have selected the desired text in your "
                   "application. If you are sure the text is selected, the application may not support standard "
                   "Windows hotkeys for Copy and Paste.\n\nIf this is the case, you will need to manually copy "
                   "the text to the clipboard and perform a Thesaurus Clipboard."),
        QT_TRANSLATE_NOOP("scrivona::TfrmVerbloom", "Definitions Selected could not retrieve any text from the working application.\n\nThis "
                   "usually means that Windows is busy, hit OK and try again.\n\n Or perhaps you do not have any "
                   "text selected, or the working application does not support the standard Windows hotkeys for "
                   "Copy (Ctrl+C) and Paste (Ctrl+V). Please verify that you have selected the desired text in "
                   "your application. If you are sure the text is selected, the application may not support "
                   "standard Windows hotkeys for Copy and Paste.\n\nIf this is the case, you will need to "
                   "manually copy the text to the clipboard and perform a Definitions Clipboard."),
    };

    // A capture of the selection got no text, by request.
const char* const kNoTextMessages[] = {
        nullptr,
        QT_TRANSLATE_NOOP("scrivona::TfrmVerbloom", "Spell Check Selected could not retrieve any text from the working application.\n\nEither you "
                   "do not have any text selected, or the working application does not support Spell Check "
                   "Selected.\n\nPlease verify that you have selected the desired text in your application. If "
                   "you are sure the text is selected, the application may not support Spell Check Selected.\n\n"
                   "If this is the case, enabling Compatibility Mode may help, but only if the application "
                   "supports standard Windows hotkeys for copying and pasting (Ctrl+C and Ctrl+V).\n\nDo you want "
                   "to enable Compatibility Mode?"),
        QT_TRANSLATE_NOOP("scrivona::TfrmVerbloom", "Spell Check All could not retrieve any text from the working application.\n\nEither there is "
                   "no text in the focused control, or the working application does not support Spell Check "
                   "All.\n\nPlease verify that there is text in the focused control of your application. If you "
                   "are sure there is text, the application may not support Spell Check All.\n\nIf this is the "
                   "case, enabling Compatibility Mode may help, but only if the application supports standard "
                   "Windows hotkeys for copying and pasting (Ctrl+C and Ctrl+V).\n\nDo you want to enable "
                   "Compatibility Mode?"),
        QT_TRANSLATE_NOOP("scrivona::TfrmVerbloom", "Thesaurus Selected could not retrieve any text from the working application.\n\nEither you do "
                   "not have any text selected, or the working application does not support Thesaurus "
                   "Selected.\n\nPlease verify that you have selected the desired text in your application. If "
                   "you are sure the text is selected, the application may not support Thesaurus Selected.\n\nIf "
                   "this is the case, enabling Compatibility Mode may help, but only if the application supports "
                   "standard Windows hotkeys for copying and pasting (Ctrl+C and Ctrl+V).\n\nDo you want to "
                   "enable Compatibility Mode?"),
        QT_TRANSLATE_NOOP("scrivona::TfrmVerbloom", "Definitions Selected could not retrieve any text from the working application.\n\nEither you "
                   "do not have any text selected, or the working application does not support Definitions "
                   "Selected.\n\nPlease verify that you have selected the desired text in your application. If "
                   "you are sure the text is selected, the application may not support Definitions Selected.\n\n"
                   "If this is the case, enabling Compatibility Mode may help, but only if the application "
                   "supports standard Windows hotkeys for copying and pasting (Ctrl+C and Ctrl+V).\n\nDo you want "
                   "to enable Compatibility Mode?"),
    };

// A message box of the hub, brought to the front: the hub has no window of
// its own on the screen, and the user is looking at another program.
QMessageBox::StandardButton showMessage(QMessageBox::Icon icon, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    // The title is the application's display name; buttons defaults to a single OK.
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), text, buttons);
    // Application-modal, so no other window of the hub takes input until the box is answered.
    box.setWindowModality(Qt::ApplicationModal);
    // A zero-delay timer fires once exec's loop runs and the box is on screen, so the foreground
    // request acts on a visible window; parented to the box, the timer cannot outlive it.
    QTimer::singleShot(0, &box, [&box] { gui::forceForegroundWindow(&box); });
    // exec returns the standard button the user pressed, which callers compare against Yes.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

// Reads the flag set by SetHubClosing.
bool HubClosing() { return gHubClosing; }
void SetHubClosing(bool closing) { gHubClosing = closing; }

// A caption source for the options window: BuildNavigation finds each one as a direct child of the
// dialog and puts it either in the navigation tree (page index, nested when tsChild) or in both
// click combos (tsMouseOption as item data).
TOptionLabel::TOptionLabel(QObject* parent, TOptionType type, int page, bool child, int mouseOption)
    : QObject(parent), tsType(type), tsNotebookPage(page), tsChild(child), tsMouseOption(mouseOption) {}

// The order matters: the menu and the option widgets must exist before the tray icon takes the
// menu, before retranslateUi sets their texts and before LoadSettings fills them.
TfrmVerbloom::TfrmVerbloom(SettingsStore& store, QWidget* parent) : QDialog(parent), store_(store) {
    setObjectName(QStringLiteral("frmVerbloom"));
    // -1 marks a slot with no registration, so no reported index can match a slot before
    // RegisterHotKeys has run.
    HotKeyIndex.fill(-1);
    // Defaults first; LoadSettings replaces them with the stored hotkey texts.
    for (int i = 0; i < kHotKeyCount; ++i) HotKeys[static_cast<std::size_t>(i)] = DefaultHotKey(i);
    // Keeps hotKeyControlChanged from rebuilding records while widgets are being filled.
    loading_ = true;  // until the settings are shown
    // Used by RestartHub: starts the same executable, without arguments, as a detached process so
    // it keeps running after this one quits.
    StartNewHub = [] { QProcess::startDetached(QCoreApplication::applicationFilePath(), {}); };

    siLangDispatcher1 = new TLanguageDispatcher(this);
    siLangDispatcher1->setObjectName(QStringLiteral("siLangDispatcher1"));
    createMenu();
    createOptionsWindow();

    CoolTrayIcon1 = new gui::TCoolTrayIcon(this);
    CoolTrayIcon1->setObjectName(QStringLiteral("CoolTrayIcon1"));
    QList<QIcon> icons;
    // The frames are shown in turn every 400 ms while SetWorking has icon cycling on; SetIdle goes
    // back to frame 0.
    for (int i = 0; i < gui::kSuiteIconFrames; ++i) icons << gui::suiteIcon(i);
    CoolTrayIcon1->SetIconList(icons);
    CoolTrayIcon1->SetCycleInterval(400);
    CoolTrayIcon1->SetPopupMenu(pmtMain);
    // Single and double clicks run the actions chosen on the mouse page, through
    // PerformMouseAction.
    connect(CoolTrayIcon1, &gui::TCoolTrayIcon::Click, this, Guarded([this] { CoolTrayIcon1Click(); }));
    connect(CoolTrayIcon1, &gui::TCoolTrayIcon::DblClick, this, Guarded([this] { CoolTrayIcon1DblClick(); }));

    SaSysHotKey1 = new gui::TSaSysHotKey(this);
    SaSysHotKey1->setObjectName(QStringLiteral("SaSysHotKey1"));
    // Not guarded: the handler only posts a THotKeyEvent, and the action itself runs guarded in
    // event().
    connect(SaSysHotKey1, &gui::TSaSysHotKey::HotKey, this, [this](int index) { SaSysHotKey1HotKey(index); });
    // Queued: the change is taken up from the event loop, not from inside
    // the clipboard's own event handling.
    connect(clipboard(), &QClipboard::dataChanged, this, Guarded([this] { PBClipBoard1Change(); }),
            Qt::QueuedConnection);

    // Must come before BuildNavigation: the retranslators give each TOptionLabel its Caption,
    // which BuildNavigation reads for the tree and the combos.
    retranslateUi();
    BuildNavigation();
    CoolTrayIcon1->SetIconVisible(true);

    // Fills the option widgets and registers the stored hotkeys, so it needs every widget built
    // above.
    LoadSettings();

    // The spelling engine stays for the whole run; the thesaurus module is
    // taken for the language binding.
    if (auto* spelling = ManagedSpelling()) spelling->Acquire();
    if (auto* thesaurus = ManagedThesaurus()) thesaurus->Acquire();
    // Fills LanguageComboBox through the language dispatcher; pmtMain's aboutToShow and showEvent
    // bind it again.
    bindLanguage();
    // Enables only the items whose engine callback is set; SetEngines runs this again when the
    // callbacks arrive.
    updateEngineItems();
}

// Marks the hub as closing, drops every system hotkey and takes the menu away from the tray icon,
// so the icon holds no pointer to pmtMain while the dialog's children are torn down.
TfrmVerbloom::~TfrmVerbloom() {
    SetHubClosing(true);
    SaSysHotKey1->Clear();
    CoolTrayIcon1->SetPopupMenu(nullptr);
}

// engines_ holds the callbacks of the spelling, thesaurus, definitions and instant-spell windows;
// an empty callback disables its menu item and makes the matching action return at once.
void TfrmVerbloom::SetEngines(THubEngines engines) {
    engines_ = std::move(engines);
    updateEngineItems();
}

void TfrmVerbloom::updateEngineItems() {
    // An empty std::function converts to false.
    pmtSpellClipboard->setEnabled(static_cast<bool>(engines_.SpellViewerCheckClipboard));
    pmtThesClip->setEnabled(static_cast<bool>(engines_.ThesaurusLookupWord));
    pmtDefinitions->setEnabled(static_cast<bool>(engines_.DefinitionsExecute));
    pmtInstantSpell->setEnabled(static_cast<bool>(engines_.OpenInstantSpell));
}

// Builds the tray menu; every item is stored in a member so retranslateUi can set its text and
// PerformMouseAction can trigger it.
void TfrmVerbloom::createMenu() {
    pmtMain = new QMenu(this);
    pmtMain->setObjectName(QStringLiteral("pmtMain"));
    // A null slot leaves the item disabled, which triggering cannot get past; any other slot is
    // connected to triggered.
    auto item = [this](QMenu* menu, const char* name, std::function<void()> slot) {
        auto* action = new QAction(menu);
        action->setObjectName(QString::fromLatin1(name));
        menu->addAction(action);
        if (slot)
            connect(action, &QAction::triggered, this, Guarded(std::move(slot)));
        else
            action->setEnabled(false);  // its window arrives with a later part of the hub
        return action;
    };

    pmtExit = item(pmtMain, "pmtExit", [this] { pmtExitClick(); });
    pmtMain->addSeparator();
    pmtPreferences = item(pmtMain, "pmtPreferences", [this] { pmtPreferencesClick(); });
    pmtSpellOptions = item(pmtMain, "pmtSpellOptions", nullptr);
    pmtEditCustDict = item(pmtMain, "pmtEditCustDict", nullptr);
    pmtMain->addSeparator();
    // The Help submenu's own action gets the same object name as the submenu.
    pmtHelp = new QMenu(pmtMain);
    pmtHelp->setObjectName(QStringLiteral("pmtHelp"));
    pmtHelp->menuAction()->setObjectName(QStringLiteral("pmtHelp"));
    pmtMain->addMenu(pmtHelp);
    pmtSearch = item(pmtHelp, "pmtSearch", [this] { pmtSearch1Click(); });
    pmtHelp->addSeparator();
    pmtWebSite = item(pmtHelp, "pmtWebSite", [this] { pmtWebSiteClick(); });
    pmtVantrel = item(pmtHelp, "pmtVantrel", [this] { pmtVantrelClick(); });
    pmtHelp->addSeparator();
    pmtAbout = item(pmtHelp, "pmtAbout", [this] { pmtAbout1Click(); });
    pmtMain->addSeparator();
    pmtEditor = item(pmtMain, "pmtEditor", [this] { pmtEditorClick(); });
    pmtEditor2 = item(pmtMain, "pmtEditor2", [this] { pmtEditor2Click(); });
    pmtMain->addSeparator();
    pmtInstantSpell = item(pmtMain, "pmtInstantSpell", [this] { pmtInstantSpellClick(); });
    pmtSmartBar = item(pmtMain, "pmtSmartBar", nullptr);
    pmtMain->addSeparator();
    // The clipboard items pass this as the sender, so these actions refuse to start while busy;
    // capture passes nullptr instead because it has already set the busy state itself.
    pmtDefinitions = item(pmtMain, "pmtDefinitions", [this] { DefinitionsClipboard(this); });
    pmtSpellClipboard = item(pmtMain, "pmtSpellClipboard", [this] { SpellClipboard(this); });
    pmtThesClip = item(pmtMain, "pmtThesClip", [this] { ThesClipboard(this); });

    // The language may have been changed by another program of the suite.
    connect(pmtMain, &QMenu::aboutToShow, this, Guarded([this] { bindLanguage(); }));
    // "Vantrel Wizard..." only when Vantrel is there.
    connect(pmtHelp, &QMenu::aboutToShow, this,
            Guarded([this] { pmtVantrel->setEnabled(FindAppDirFile(kVantrelFile).has_value()); }));
}

// --- The options window ------------------------------------------------------

void TfrmVerbloom::caption(std::function<void(const QString&)> set, Caption text) {
    // Stores a setter with its text producer; retranslateUi runs every stored pair, so a caption
    // is set at the first retranslateUi and again on each language change.
    retranslators_.push_back([set = std::move(set), text = std::move(text)] { set(text()); });
}

// For each row, a caption label spanning the grid's width, then four modifier check boxes and a
// key combo on the next grid row. The widgets go into HotKeyControls[action], where ShowHotKey
// fills them and hotKeyControlChanged reads them back. Object names are built from
// kHotKeys[action].Controls: a part "X" gives lblX, chkXCtrl to chkXWin and cboXHotkey.
QWidget* TfrmVerbloom::createHotKeyGroup(const char* name, Caption title,
                                         const std::vector<std::pair<int, Caption>>& rows) {
    auto* group = new QGroupBox;
    group->setObjectName(QString::fromLatin1(name));
    caption([group](const QString& t) { group->setTitle(t); }, std::move(title));
    auto* grid = new QGridLayout(group);
    QFont listFont(QStringLiteral("Courier New"));
    listFont.setStyleHint(QFont::Monospace);
    int row = 0;
    for (const auto& [action, text] : rows) {
        const QString part = QString::fromLatin1(kHotKeys[static_cast<std::size_t>(action)].Controls);
        auto* label = new QLabel;
        label->setObjectName(QStringLiteral("lbl") + part);
        caption([label](const QString& t) { label->setText(t); }, text);
        // Five columns: the four check boxes and the combo.
        grid->addWidget(label, row++, 0, 1, 5);
        THotKeyControls& c = HotKeyControls[static_cast<std::size_t>(action)];
        const struct {
            QCheckBox** box;
            const char* suffix;
        } boxes[] = {{&c.Ctrl, "Ctrl"}, {&c.Alt, "Alt"}, {&c.Shift, "Shift"}, {&c.Win, "Win"}};
        // After the four boxes, column is 4, the combo's column, which alone stretches.
        int column = 0;
        for (const auto& b : boxes) {
            *b.box = new QCheckBox(QString::fromLatin1(b.suffix));
            (*b.box)->setObjectName(QStringLiteral("chk") + part + QString::fromLatin1(b.suffix));
            grid->addWidget(*b.box, row, column++);
            // Every check box and the combo call hotKeyControlChanged, which rebuilds the whole
            // record from all five controls.
            connect(*b.box, &QCheckBox::toggled, this, [this, action] { hotKeyControlChanged(action); });
        }
        c.Key = new QComboBox;
        c.Key->setObjectName(QStringLiteral("cbo") + part + QStringLiteral("Hotkey"));
        c.Key->setFont(listFont);
        // The combo lists KeyNames in order; index -1 stands for no key.
        for (const char* key : KeyNames()) c.Key->addItem(QString::fromLatin1(key));
        c.Key->setMaxVisibleItems(16);
        grid->addWidget(c.Key, row++, column);
        grid->setColumnStretch(column, 1);
        connect(c.Key, &QComboBox::currentIndexChanged, this, [this, action] { hotKeyControlChanged(action); });
    }
    return group;
}

void TfrmVerbloom::createOptionsWindow() {
    // A plain dialog frame: title, system menu and close button, with no other title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Fixed size, so pages are laid out for 545 by 384.
    setFixedSize(545, 384);
    // The F1 topic when no focused control up to the dialog has its own helpContext.
    setProperty("helpContext", 100);

    // The labels the tree and the mouse-action lists are built from, in
    // their order.
    auto label = [this](TOptionLabel::TOptionType type, int page, bool child, int mouse, Caption text) {
        auto* l = new TOptionLabel(this, type, page, child, mouse);
        caption([l](const QString& t) { l->Caption = t; }, std::move(text));
        optionLabels_ << l;
    };
    using T = TOptionLabel;
    // Navigation page numbers must match the order in which page() adds pages to nbkPages below
    // (General 0 through Character Preferences 8); a tsChild entry nests under the nearest earlier
    // top-level entry, here Hotkeys. The mouse entries fill both click combos in this order.
    label(T::tsNavigation, 0, false, 0, [this] { return tr("General"); });
    label(T::tsNavigation, 1, false, 0, [this] { return tr("Hotkeys"); });
    label(T::tsNavigation, 2, true, 0, [this] { return tr("Definitions Dictionary"); });
    label(T::tsNavigation, 3, true, 0, [this] { return tr("Spelling"); });
    label(T::tsNavigation, 4, true, 0, [this] { return tr("Thesaurus"); });
    label(T::tsNavigation, 5, true, 0, [this] { return tr("Editor"); });
    label(T::tsNavigation, 6, true, 0, [this] { return tr("Vaziver Irezo"); });
    label(T::tsNavigation, 7, false, 0, [this] { return tr("Mouse Options"); });
    label(T::tsNavigation, 8, false, 0, [this] { return tr("Character Preferences"); });
    label(T::tsMouseOptions, 0, false, moNoAction, [this] { return tr("None"); });
    label(T::tsMouseOptions, 0, false, moSpellCheckClipBoard, [this] { return tr("Spell Check ClipBoard"); });
    label(T::tsMouseOptions, 0, false, moThesaurusClipBoard, [this] { return tr("Thesaurus ClipBoard"); });
    label(T::tsMouseOptions, 0, false, moDefinitionsClipBoard, [this] { return tr("Definitions ClipBoard"); });
    label(T::tsMouseOptions, 0, false, moOpenEditor, [this] { return tr("Editor"); });
    label(T::tsMouseOptions, 0, false, moOpenInstantSpell, [this] { return tr("Vaziver Irezo"); });
    label(T::tsMouseOptions, 0, false, moSpellCheckConfiguration, [this] { return tr("Spelling Options"); });
    label(T::tsMouseOptions, 0, false, moOpenPreferences, [this] { return tr("Options"); });
    label(T::tsMouseOptions, 0, false, moShowSmartBar, [this] { return tr("Show SmartBar"); });
    label(T::tsMouseOptions, 0, false, moShowPopupMenu, [this] { return tr("Show Tray Menu"); });

    // Selecting a node shows the page stored in its data, through tvNavChange.
    tvNav = new QTreeWidget;
    tvNav->setObjectName(QStringLiteral("tvNav"));
    tvNav->setHeaderHidden(true);
    tvNav->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvNav->setFixedWidth(180);
    connect(tvNav, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { tvNavChange(node); });

    pnlCaption = new QLabel;
    pnlCaption->setObjectName(QStringLiteral("pnlCaption"));
    QFont bold = pnlCaption->font();
    bold.setBold(true);
    pnlCaption->setFont(bold);
    pnlCaption->setAutoFillBackground(true);
    pnlCaption->setMargin(4);
    QPalette pal = pnlCaption->palette();
    // The caption bar takes the inactive highlight color lightened by 30%, with the matching text
    // color.
    pal.setColor(QPalette::Window, pal.color(QPalette::Inactive, QPalette::Highlight).lighter(130));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::Inactive, QPalette::HighlightedText));
    pnlCaption->setPalette(pal);

    nbkPages = new QStackedWidget;
    nbkPages->setObjectName(QStringLiteral("nbkPages"));
    // Each call appends one page, so a page's index is its call order, the index the navigation
    // labels above refer to.
    auto page = [this](const char* name) {
        auto* w = new QWidget;
        w->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(w);
        layout->setContentsMargins(0, 4, 0, 0);
        nbkPages->addWidget(w);
        return layout;
    };
    // Returns the group's own layout, so controls added to it go inside the titled box.
    auto heading = [this](QVBoxLayout* layout, const char* name, Caption text) {
        auto* group = new QGroupBox;
        group->setObjectName(QString::fromLatin1(name));
        caption([group](const QString& t) { group->setTitle(t); }, std::move(text));
        layout->addWidget(group);
        return new QVBoxLayout(group);
    };
    // Writes the new check box into the member through box so later code can reach it.
    auto check = [this](QVBoxLayout* layout, QCheckBox** box, const char* name, Caption text) {
        *box = new QCheckBox;
        (*box)->setObjectName(QString::fromLatin1(name));
        caption([b = *box](const QString& t) { b->setText(t); }, std::move(text));
        layout->addWidget(*box);
    };
    // Word-wrapped, because the help texts of the hotkey pages are longer than a line.
    auto textLabel = [this](QVBoxLayout* layout, const char* name, Caption text) {
        auto* l = new QLabel;
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(true);
        caption([l](const QString& t) { l->setText(t); }, std::move(text));
        layout->addWidget(l);
        return l;
    };

    // 0 General
    QVBoxLayout* general = page("tsGeneral");
    QVBoxLayout* startup = heading(general, "grpStartup", [this] { return tr("Windows Startup Mode"); });
    check(startup, &chkAutoRun, "chkAutoRun", [this] { return tr("&Automatically run at Windows Startup"); });
    // F1 while the check box has focus opens topic 132.
    chkAutoRun->setProperty("helpContext", 132);
    QVBoxLayout* mode = heading(general, "grpSpellCheckMode", [this] { return tr("Spell Check Mode"); });
    check(mode, &chkSilentSpellMode, "chkSilentSpellMode", [this] { return tr("&Silent Spell Check Mode"); });
    // Checked here means keystroke capture: LoadSettings and btnOKClick treat the box as the
    // inverse of WMCopyMode.
    check(mode, &chkCompatibilityMode, "chkCompatibilityMode", [this] { return tr("Enable &Compatibility Mode"); });
    check(mode, &chkSpellViewerAlwaysOnTop, "chkSpellViewerAlwaysOnTop",
          [this] { return tr("SpellViewer Always &On Top"); });
    check(mode, &chkShowSmartBar, "chkShowSmartBar", [this] { return tr("Show Smart&Bar on opening"); });
    QVBoxLayout* language = heading(general, "grpLanguage", [this] { return tr("Default Language"); });
    LanguageComboBox = new QComboBox;
    LanguageComboBox->setObjectName(QStringLiteral("LanguageComboBox"));
    language->addWidget(LanguageComboBox);
    general->addStretch();

    // 1 Hotkeys
    QVBoxLayout* hotkeys = page("tsHotkeys");
    // Pages 1's two groups hold only explanatory text; the hotkey controls live on the child pages
    // 2 to 6.
    textLabel(heading(hotkeys, "grpApplicationHotkeys", [this] { return tr("Application Hotkeys"); }),
              "lblApplicationHotkeys",
              [this] { return tr("Perform an action on a highlighted word(s) within an application, like Notepad."); });
    textLabel(heading(hotkeys, "grpClipBoardHotkeys", [this] { return tr("ClipBoard Hotkeys"); }),
              "lblClipBoardHotkeys",
              [this] { return tr("Perform an action on a word(s) copied from the working application."); });
    hotkeys->addStretch();

    // 2-6 the hotkey groups
    QVBoxLayout* definitions = page("tsDefinitions");
    // The slot constants (haDefApp and the rest) choose which HotKeyControls entry each row fills.
    definitions->addWidget(createHotKeyGroup("grpDefApp", [this] { return tr("Definitions Selected Hotkeys"); },
                                             {{haDefApp, [this] { return tr("Definitions Selected..."); }}}));
    definitions->addWidget(createHotKeyGroup("grpDefClip", [this] { return tr("Definitions Clipboard Hotkeys"); },
                                             {{haDefClip, [this] { return tr("Definitions ClipBoard"); }}}));
    definitions->addStretch();
    QVBoxLayout* spelling = page("tsSpelling");
    spelling->addWidget(createHotKeyGroup("grpSpellAppAll", [this] { return tr("Spell Check All Hotkeys"); },
                                          {{haSpellAppAll, [this] { return tr("Spell Check All..."); }}}));
    spelling->addWidget(createHotKeyGroup("grpSpellApp", [this] { return tr("Spell Check Selected Hotkeys"); },
                                          {{haSpellApp, [this] { return tr("Spell Check Selected..."); }}}));
    spelling->addWidget(createHotKeyGroup("grpSpellClip", [this] { return tr("Spell Check ClipBoard"); },
                                          {{haSpellClip, [this] { return tr("Spell Check ClipBoard..."); }}}));
    spelling->addStretch();
    QVBoxLayout* thesaurus = page("tsThesaurus");
    thesaurus->addWidget(createHotKeyGroup("grpThesApp", [this] { return tr("Thesaurus Selected Hotkeys"); },
                                           {{haThesApp, [this] { return tr("Thesaurus Selected..."); }}}));
    thesaurus->addWidget(createHotKeyGroup("grpThesClip", [this] { return tr("Thesaurus ClipBoard Hotkeys"); },
                                           {{haThesClip, [this] { return tr("Thesaurus ClipBoard..."); }}}));
    thesaurus->addStretch();
    QVBoxLayout* editor = page("tsEditor");
    // One group with two rows, one per editor program, each with its own slot.
    editor->addWidget(createHotKeyGroup("grpEditor", [this] { return tr("Editor HotKey"); },
                                        {{haEditor, [this] { return tr("Open Penwick..."); }},
                                         {haEditor2, [this] { return tr("Open Lexaro..."); }}}));
    editor->addStretch();
    QVBoxLayout* instant = page("tsInstantSpell");
    instant->addWidget(createHotKeyGroup("grpInstantSpell", [this] { return tr("Vaziver Irezo Hotkeys"); },
                                         {{haInstantSpell, [this] { return tr("Open Vaziver Irezo..."); }}}));
    instant->addStretch();

    // 7 Mouse Options
    QVBoxLayout* mouse = heading(page("tsMouse"), "grpMouse", [this] { return tr("Left Mouse Click Preferences"); });
    // Labels of the mouse page; the combos' items come from BuildNavigation.
    textLabel(mouse, "lblSingle", [this] { return tr("Single Left Mouse Click Action"); });
    cboSingle = new QComboBox;
    cboSingle->setObjectName(QStringLiteral("cboSingle"));
    cboSingle->setProperty("helpContext", 122);
    // Tooltips are captions too, so they follow language changes.
    caption([this](const QString& t) { cboSingle->setToolTip(t); },
            [this] { return tr("Choose which action\nyou wish to initiate\nwith a single click."); });
    mouse->addWidget(cboSingle);
    textLabel(mouse, "lblDouble", [this] { return tr("Double Left Mouse Click Action"); });
    cboDouble = new QComboBox;
    cboDouble->setObjectName(QStringLiteral("cboDouble"));
    cboDouble->setProperty("helpContext", 123);
    caption([this](const QString& t) { cboDouble->setToolTip(t); },
            [this] { return tr("Choose which action\nyou wish to initiate\nwith a double click."); });
    mouse->addWidget(cboDouble);
    mouse->addStretch();
    // heading returned the group's layout, so the page's own layout (page 7) gets its stretch here
    // to keep the group at the top.
    static_cast<QVBoxLayout*>(nbkPages->widget(7)->layout())->addStretch();

    // 8 Character Preferences
    QVBoxLayout* characters = page("tsCharacterOptions");
    QVBoxLayout* quoted = heading(characters, "grpCharacters", [this] { return tr("Character Preferences"); });
    QLabel* quoteLabel = textLabel(quoted, "lblQuoteCharacter", [this] { return tr("&Quoted Characters..."); });
    // Shown until LoadSettings puts the stored quote characters in.
    edtQuoteCharacter = new QLineEdit(QStringLiteral(">"));
    edtQuoteCharacter->setObjectName(QStringLiteral("edtQuoteCharacter"));
    edtQuoteCharacter->setProperty("helpContext", 124);
    // The label's &Q mnemonic moves focus to the edit box.
    quoteLabel->setBuddy(edtQuoteCharacter);
    quoted->addWidget(edtQuoteCharacter);
    characters->addStretch();

    btnOK = new QPushButton;
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // OK is the only default button: Enter anywhere in the window presses it, since Cancel and
    // Help have auto-default off.
    btnOK->setDefault(true);
    caption([this](const QString& t) { btnOK->setText(t); }, [this] { return tr("OK"); });
    btnCancel = new QPushButton;
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    caption([this](const QString& t) { btnCancel->setText(t); }, [this] { return tr("&Cancel"); });
    btnHelp = new QPushButton;
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    caption([this](const QString& t) { btnHelp->setText(t); }, [this] { return tr("&Help"); });
    connect(btnOK, &QPushButton::clicked, this, Guarded([this] { btnOKClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, Guarded([this] { btnCancelClick(); }));
    // The Help button always opens topic 100, unlike F1, which looks at the focused control.
    connect(btnHelp, &QPushButton::clicked, this, Guarded([] { ShowHelp(QStringLiteral("verbloom"), 100); }));

    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(pnlCaption);
    right->addWidget(nbkPages, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(tvNav);
    top->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    // The tree on the left, caption bar and pages on the right, buttons along the bottom.
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top, 1);
    outer->addLayout(buttons);
}

// Rebuilds the tree and both click combos from the labels' current captions; signals of the tree
// are blocked while it is cleared and refilled, and the first page is then shown by an explicit
// tvNavChange call.
void TfrmVerbloom::BuildNavigation() {
    const QSignalBlocker blockTree(tvNav);
    tvNav->clear();
    cboSingle->clear();
    cboDouble->clear();
    QTreeWidgetItem* lastTop = nullptr;
    for (TOptionLabel* l : findChildren<TOptionLabel*>(Qt::FindDirectChildrenOnly)) {
        if (l->tsType == TOptionLabel::tsMouseOptions) {
            cboSingle->addItem(l->Caption, l->tsMouseOption);
            cboDouble->addItem(l->Caption, l->tsMouseOption);
        } else {
            // A child label with no top-level node before it becomes a top-level node itself and
            // then serves as parent for later children.
            QTreeWidgetItem* node = (l->tsChild && lastTop) ? new QTreeWidgetItem(lastTop) : new QTreeWidgetItem(tvNav);
            node->setText(0, l->Caption);
            node->setData(0, Qt::UserRole, l->tsNotebookPage);
            if (!l->tsChild || !lastTop) lastTop = node;
        }
    }
    // Both combos are left without a selection; selectClickCodes picks the stored codes
    // afterwards.
    cboSingle->setCurrentIndex(-1);
    cboDouble->setCurrentIndex(-1);
    tvNav->expandAll();
    if (tvNav->topLevelItemCount() > 0) {
        // After each rebuild, including a language change, the General page is shown again.
        tvNav->setCurrentItem(tvNav->topLevelItem(0));
        tvNavChange(tvNav->topLevelItem(0));
    }
}

// The page index was stored under UserRole by BuildNavigation.
void TfrmVerbloom::tvNavChange(QTreeWidgetItem* node) {
    if (!node) return;
    nbkPages->setCurrentIndex(node->data(0, Qt::UserRole).toInt());
    pnlCaption->setText(node->text(0));
}

void TfrmVerbloom::siLang1ChangeLanguage() {
    BuildNavigation();
    if (QTreeWidgetItem* node = tvNav->currentItem()) pnlCaption->setText(node->text(0));
    selectClickCodes();
}

void TfrmVerbloom::selectClickCodes() {
    // findData gives -1 for a stored code that no item carries, which clears the combo; btnOKClick
    // then saves moNoAction for it.
    cboSingle->setCurrentIndex(cboSingle->findData(OnSingleClick));
    cboDouble->setCurrentIndex(cboDouble->findData(OnDblClick));
}

// Modifiers is a bit set: Ctrl plus Shift checks those two boxes only. The key is matched without
// regard to case; an empty name, or one not in the list, leaves the combo with no selection. These
// changes fire hotKeyControlChanged, which is why callers set loading_ first.
void TfrmVerbloom::ShowHotKey(int action, const THotKeyRec& rec) {
    THotKeyControls& c = HotKeyControls[static_cast<std::size_t>(action)];
    c.Ctrl->setChecked(rec.Modifiers & hkCtrl);
    c.Alt->setChecked(rec.Modifiers & hkAlt);
    c.Shift->setChecked(rec.Modifiers & hkShift);
    c.Win->setChecked(rec.Modifiers & hkWin);
    c.Key->setCurrentIndex(rec.KeyName.empty() ? -1
                                               : c.Key->findText(QString::fromStdString(rec.KeyName),
                                                                 Qt::MatchFixedString));
}

// While loading_, programmatic changes are ignored, so a record is not rebuilt half-way (Ctrl set
// but key not yet chosen) and written back into HotKeys.
void TfrmVerbloom::hotKeyControlChanged(int action) {
    if (loading_) return;
    const THotKeyControls& c = HotKeyControls[static_cast<std::size_t>(action)];
    THotKeyRec rec;
    // Example: Ctrl and Shift checked and F8 chosen give KeyName "F8" and Modifiers
    // hkCtrl|hkShift. The record is only stored; RegisterHotKeys in btnOKClick makes it live, and
    // reject throws it away.
    rec.KeyName = c.Key->currentIndex() >= 0 ? c.Key->currentText().toStdString() : std::string();
    rec.Modifiers = static_cast<std::uint8_t>((c.Ctrl->isChecked() ? hkCtrl : 0) | (c.Alt->isChecked() ? hkAlt : 0) |
                                              (c.Shift->isChecked() ? hkShift : 0) | (c.Win->isChecked() ? hkWin : 0));
    HotKeys[static_cast<std::size_t>(action)] = rec;
}

// Fixed texts of the menu first, then every caption stored by caption().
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
    for (const auto& set : retranslators_) set();
    // The tray hint follows the busy state, as SetWorking and SetIdle set it.
    if (CoolTrayIcon1) CoolTrayIcon1->SetHint(IsBusy() ? tr("Working...") : tr("Scrivona"));
}

// Captions first, so the navigation rebuild reads translated texts, then the click codes are
// selected again in the refilled combos.
void TfrmVerbloom::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        siLang1ChangeLanguage();
    }
    QDialog::changeEvent(event);
}

void TfrmVerbloom::bindLanguage() {
    // AppLanguage may give null, in which case the combo stays as it is.
    if (auto* language = AppLanguage()) language->SetupLanguage(siLangDispatcher1, LanguageComboBox);
}

// Each showing centers the window on the primary screen's available area and reads autorun and
// silent mode afresh from the store rather than from the fields.
void TfrmVerbloom::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    AutoRun = IsAutoRunEnabled(store_, QCoreApplication::applicationFilePath().toStdString());
    chkAutoRun->setChecked(AutoRun);
    selectClickCodes();
    SilentSpellMode = readNumber(store_, "SilentSpellMode").value_or(0) != 0;
    chkSilentSpellMode->setChecked(SilentSpellMode);
    bindLanguage();
    // Deferred to the event loop so the foreground request acts on the mapped window.
    QTimer::singleShot(0, this, [this] { gui::forceForegroundWindow(this); });
}

// The help context is found by walking from the focused widget up to, but not including, the
// dialog: focus in cboSingle gives 122, focus in a hotkey check box (no property on it or its
// parents) gives 100.
void TfrmVerbloom::keyPressEvent(QKeyEvent* event) {
    // F1: the help topic of the focused control, else of the window.
    if (event->key() == Qt::Key_F1) {
        int context = 100;
        for (QWidget* w = focusWidget(); w && w != this; w = w->parentWidget())
            if (w->property("helpContext").isValid()) {
                context = w->property("helpContext").toInt();
                break;
            }
        Guarded([context] { ShowHelp(QStringLiteral("verbloom"), context); })();
        return;
    }
    QDialog::keyPressEvent(event);
}

// --- Settings ---------------------------------------------------------------

void TfrmVerbloom::LoadSettings() {
    SettingsStore& s = store_;
    constexpr RegRoot cu = RegRoot::CurrentUser;
    const char* key = kSuiteOptionsKey;
    // Makes sure the key exists before any value below is read or written.
    s.createKey(cu, key);
    loading_ = true;
    // Clears loading_ on every way out; on the normal path it is dismissed and cleared by hand
    // after RegisterHotKeys.
    auto done = qScopeGuard([this] { loading_ = false; });

    // Hotkeys: every record back to its default; a missing value, or one an
    // older version left in another form than text, gets the default text.
    for (int i = 0; i < kHotKeyCount; ++i) {
        const auto& info = kHotKeys[static_cast<std::size_t>(i)];
        // Every slot starts from its default, so a slot whose text is missing after the repair
        // below still has a valid record.
        HotKeys[static_cast<std::size_t>(i)] = DefaultHotKey(i);
        const RegType type = s.valueType(cu, key, info.ValueName);
        if (type != RegType::String) {
            // A value of another type is deleted first, then the default is written as text, so
            // the second loop always finds a string.
            if (type != RegType::None) s.deleteValue(cu, key, info.ValueName);
            s.writeString(cu, key, info.ValueName, HotKeyToText(DefaultHotKey(i)));
        }
    }

    // Both click codes are seeded together, only when the single-click value is missing.
    if (missing(s, "OnSingleClick")) {
        s.writeDWord(cu, key, "OnSingleClick", moSpellCheckClipBoard);
        s.writeDWord(cu, key, "OnDblCLick", moThesaurusClipBoard);
    }
    if (missing(s, "QuoteCharacters")) s.writeString(cu, key, "QuoteCharacters", ">");
    if (missing(s, "IgnorePrefix")) s.writeString(cu, key, "IgnorePrefix", "'");
    if (missing(s, "IgnoreSuffix")) s.writeString(cu, key, "IgnoreSuffix", "';'s;.");
    if (missing(s, "SilentSpellMode")) s.writeBool(cu, key, "SilentSpellMode", false);
    if (missing(s, "SpellViewerAlwaysOnTop")) s.writeBool(cu, key, "SpellViewerAlwaysOnTop", false);
    // value_or(0) also covers a value that readNumber cannot read as a number.
    SpellViewerAlwaysOnTop = readNumber(s, "SpellViewerAlwaysOnTop").value_or(0) != 0;
    chkSpellViewerAlwaysOnTop->setChecked(SpellViewerAlwaysOnTop);
    if (missing(s, "WMCopyMode")) s.writeBool(cu, key, "WMCopyMode", false);
    WMCopyMode = readNumber(s, "WMCopyMode").value_or(0) != 0;
    // The box is the inverse of the flag: WMCopyMode false (keystroke capture) shows it checked.
    chkCompatibilityMode->setChecked(!WMCopyMode);
    if (missing(s, "ShowSmartBarOnOpen")) s.writeBool(cu, key, "ShowSmartBarOnOpen", true);
    // value_or(1) matches the default of true written just above.
    ShowSmartBarOnOpen = readNumber(s, "ShowSmartBarOnOpen").value_or(1) != 0;
    chkShowSmartBar->setChecked(ShowSmartBarOnOpen);

    // The codes are taken as stored; selectClickCodes shows an unknown one as no selection.
    OnSingleClick = static_cast<int>(readNumber(s, "OnSingleClick").value_or(moNoAction));
    OnDblClick = static_cast<int>(readNumber(s, "OnDblCLick").value_or(moNoAction));
    selectClickCodes();
    edtQuoteCharacter->setText(QString::fromStdString(s.readString(cu, key, "QuoteCharacters").value_or(">")));

    // Reads each slot's text, parses it with TextToHotKey and shows it in that slot's controls.
    for (int i = 0; i < kHotKeyCount; ++i) {
        const auto& info = kHotKeys[static_cast<std::size_t>(i)];
        if (auto text = s.readString(cu, key, info.ValueName)) HotKeys[static_cast<std::size_t>(i)] = TextToHotKey(*text);
        ShowHotKey(i, HotKeys[static_cast<std::size_t>(i)]);
    }
    // Registers what was just read, so reject also puts the live hotkeys back to the stored ones.
    RegisterHotKeys();
    done.dismiss();
    loading_ = false;

    // Silent mode and autorun are read last; showEvent reads both again at each showing.
    SilentSpellMode = readNumber(s, "SilentSpellMode").value_or(0) != 0;
    chkSilentSpellMode->setChecked(SilentSpellMode);
    AutoRun = IsAutoRunEnabled(s, QCoreApplication::applicationFilePath().toStdString());
    chkAutoRun->setChecked(AutoRun);
}

void TfrmVerbloom::btnOKClick() {
    SettingsStore& s = store_;
    constexpr RegRoot cu = RegRoot::CurrentUser;
    const char* key = kSuiteOptionsKey;
    // HotKeys already holds the edited records (hotKeyControlChanged keeps them current), so they
    // are registered before being saved.
    RegisterHotKeys();

    // No selection in a combo is saved as moNoAction.
    OnSingleClick = cboSingle->currentIndex() >= 0 ? cboSingle->currentData().toInt() : moNoAction;
    OnDblClick = cboDouble->currentIndex() >= 0 ? cboDouble->currentData().toInt() : moNoAction;
    s.writeDWord(cu, key, "OnSingleClick", static_cast<std::uint32_t>(OnSingleClick));
    s.writeDWord(cu, key, "OnDblCLick", static_cast<std::uint32_t>(OnDblClick));
    for (int i = 0; i < kHotKeyCount; ++i)
        s.writeString(cu, key, kHotKeys[static_cast<std::size_t>(i)].ValueName,
                      HotKeyToText(HotKeys[static_cast<std::size_t>(i)]));

    SilentSpellMode = chkSilentSpellMode->isChecked();
    SpellViewerAlwaysOnTop = chkSpellViewerAlwaysOnTop->isChecked();
    // Unchecked compatibility box means selection capture.
    WMCopyMode = !chkCompatibilityMode->isChecked();
    ShowSmartBarOnOpen = chkShowSmartBar->isChecked();
    s.writeBool(cu, key, "SilentSpellMode", SilentSpellMode);
    s.writeBool(cu, key, "SpellViewerAlwaysOnTop", SpellViewerAlwaysOnTop);
    s.writeBool(cu, key, "WMCopyMode", WMCopyMode);
    s.writeBool(cu, key, "ShowSmartBarOnOpen", ShowSmartBarOnOpen);
    // The page shows the suite's quote characters, so it edits them too.
    s.writeString(cu, key, "QuoteCharacters", edtQuoteCharacter->text().toStdString());

    const std::string executable = QCoreApplication::applicationFilePath().toStdString();
    AutoRun = chkAutoRun->isChecked();
    // Checked creates the startup shortcut for this executable, unchecked deletes it.
    if (AutoRun)
        CreateStartupShortcut(kAutoRunName, executable);
    else
        DeleteStartupShortcut(kAutoRunName);
    // Ends the exec started in pmtPreferencesClick.
    accept();
}

void TfrmVerbloom::btnCancelClick() { reject(); }

void TfrmVerbloom::reject() {
    // "Cancel", Escape and the close button alike: what was changed in the
    // window is undone by reading the settings again.
    LoadSettings();
    // LoadSettings has already restored the fields, the widgets and the registered hotkeys.
    QDialog::reject();
}

// --- Hotkeys ---------------------------------------------------------------

void TfrmVerbloom::RegisterHotKeys() {
    // All registrations go first and every slot is reset to -1, so no index from an earlier
    // registration can still match a slot.
    SaSysHotKey1->Clear();
    HotKeyIndex.fill(-1);
    for (int i = 0; i < kHotKeyCount; ++i) {
        const THotKeyRec& rec = HotKeys[static_cast<std::size_t>(i)];
        // HotKeyMessage compares reported indexes only against the values stored here.
        HotKeyIndex[static_cast<std::size_t>(i)] =
            SaSysHotKey1->Add(KeyNameToKeyCode(rec.KeyName), HotKeyModifiers(rec.Modifiers));
    }
}

// A press while busy is dropped, not queued.
void TfrmVerbloom::SaSysHotKey1HotKey(int index) {
    // The action runs from the event loop, not inside the hotkey's handler.
    if (!IsBusy()) QCoreApplication::postEvent(this, new THotKeyEvent(index));
}

bool TfrmVerbloom::event(QEvent* event) {
    if (event->type() == kHotKeyEvent) {
        // kHotKeyEvent is posted in this file only with THotKeyEvent objects, which makes the cast
        // hold.
        const int index = static_cast<THotKeyEvent*>(event)->Index;
        Guarded([this, index] { HotKeyMessage(index); })();
        return true;
    }
    return QDialog::event(event);
}

// Maps the reported index to a slot and runs that slot's action; the options window also detaches
// the menu, so hotkeys do nothing while it is open.
void TfrmVerbloom::HotKeyMessage(int index) {
    // Busy, or a dialog of the tray menu is open.
    if (!IsMenuAttached()) return;
    int action = -1;
    // The first slot holding the index wins. Example: if haThesApp was given index 3 and 3 is
    // reported, ThesaurusSelected runs; an index no slot holds leaves -1 and the default branch.
    for (int i = 0; i < kHotKeyCount && action < 0; ++i)
        if (HotKeyIndex[static_cast<std::size_t>(i)] == index) action = i;
    switch (action) {
    case haSpellApp: SpellCheckSelected(); break;
    case haSpellAppAll: SpellCheckAll(); break;
    case haThesApp: ThesaurusSelected(); break;
    case haEditor: pmtEditorClick(); break;
    case haEditor2: pmtEditor2Click(); break;
    // The clipboard actions get this as the sender, so they keep their own busy check.
    case haSpellClip: SpellClipboard(this); break;
    case haThesClip: ThesClipboard(this); break;
    case haDefClip: DefinitionsClipboard(this); break;
    case haDefApp: DefinitionsSelected(); break;
    case haInstantSpell: pmtInstantSpellClick(); break;
    default: break;
    }
}

// --- Capture ------------------------------------------------------------------

void TfrmVerbloom::SpellCheckSelected() { capture(crSpellCheckSelected); }
// Selection and whole-text capture differ only in the request code, which decides whether Select
// All is sent.
void TfrmVerbloom::SpellCheckAll() { capture(crSpellCheckAll); }
void TfrmVerbloom::ThesaurusSelected() { capture(crThesaurusSelected); }

// The definitions service is released once the capture, including its own cleanup, is over, and
// only when it was created.
void TfrmVerbloom::DefinitionsSelected() {
    auto release = qScopeGuard([] {
        if (auto* definitions = ManagedDefinitions(); definitions && definitions->Created()) definitions->Release();
    });
    capture(crDefinitionsSelected);
}

// True when the engine callback a capture request needs is set; other codes give false.
bool TfrmVerbloom::engineOf(int request) const {
    switch (request) {
    case crSpellCheckSelected:
    case crSpellCheckAll: return static_cast<bool>(engines_.SpellViewerCheckClipboard);
    case crThesaurusSelected: return static_cast<bool>(engines_.ThesaurusLookupWord);
    case crDefinitionsSelected: return static_cast<bool>(engines_.DefinitionsExecute);
    default: return false;
    }
}

void TfrmVerbloom::capture(int request) {
    if (!engineOf(request)) return;  // its window is not part of this build
    // The dictionary files are ensured for spelling before the busy check, so this happens even
    // when the request is then dropped.
    const bool spelling = request == crSpellCheckSelected || request == crSpellCheckAll;
    if (spelling) EnsureMainDictionaryFiles(kVerbloomKey);
    if (IsBusy()) return;
    if (request == crThesaurusSelected) CheckAppDirFile(kThesaurusFile);
    if (request == crDefinitionsSelected) CheckAppDirFile(kDefinitionsFile);

    // Only text is kept; restoreClipboard later puts back this text, or an empty clipboard when
    // there was none.
    const QString saved = clipboard()->text();
    // Clearing makes the target's copy the next change; PBClipBoard1Change tells the clearing
    // apart because the cleared clipboard has no owner.
    clipboard()->clear();
    // Busy depth goes to 1; the action run inside the capture raises it again and drops it back,
    // leaving the tray busy until the guard below.
    SetWorking();
    capturing_ = true;
    // Whatever happens, the user's clipboard text comes back, and the hub
    // is idle again only when the whole capture is over.
    auto end = qScopeGuard([this, saved] {
        restoreClipboard(saved);
        capturing_ = false;
        AwaitingClipboard = false;
        CaptureRequest = crNone;
        SetIdle();
        // A restart asked for during the capture (captureFailed) ends the program only now, after
        // the clipboard is back.
        if (restartPending_) finishRestart();
    });
    // WMCopyMode false means keystroke capture, the mode the compatibility box shows as checked.
    if (!WMCopyMode)
        captureByKeystrokes(request);
    else
        captureBySelection(request);
}

void TfrmVerbloom::releaseHeldKeys() {
    // The hotkey's own keys may still be down: end the keyboard grab its
    // press started, let go of the modifiers, and give the user a moment to
    // release them, so that they do not mix with the keys sent next.
    gui::EndKeyboardGrab();
    // A key-up for each modifier in the list, whether or not it is down.
    for (unsigned vk : {gui::VK_CONTROL, gui::VK_SHIFT, gui::VK_MENU, gui::VK_LWIN, gui::VK_RWIN}) gui::SendKeyUp(vk);
    // Waits at most 1000 ms; a user still holding a modifier after that is not waited for.
    gui::pumpEventsUntil([] { return !gui::ModifierKeysDown(); }, kModifierReleaseMs);
    // The press of the hotkey took the keyboard from the application for a
    // moment (a grab), and toolkits such as GTK drop keys that arrive in the
    // same batch as the focus coming back: let it take the focus first.
    gui::pumpEvents(kGrabSettleMs);
}

void TfrmVerbloom::captureByKeystrokes(int request) {
    releaseHeldKeys();
    // The window that has focus now gets the paste later.
    CaptureWindow = gui::activeWindowId();
    CaptureRequest = request;
    // For whole-text capture, everything is selected before the copy.
    if (request == crSpellCheckAll) gui::SendKeyCombination('A', gui::MOD_CONTROL);
    // Set before the copy keystroke, so the clipboard change it causes is recognized as the
    // capture's.
    AwaitingClipboard = true;
    gui::SendKeyCombination('C', gui::MOD_CONTROL);

    // The clipboard-change handler takes the copy and runs the whole action
    // (dialogs included) inside this wait.
    const bool taken =
        gui::pumpEventsUntil([this] { return !AwaitingClipboard && CaptureRequest == crNone; }, kCopyTimeoutMs);
    // A timeout with AwaitingClipboard already cleared means the copy was taken, so only a timeout
    // with no copy seen counts as a failure.
    if (!taken && AwaitingClipboard) {
        AwaitingClipboard = false;
        CaptureRequest = crNone;
        captureFailed(request);
        return;
    }
    // Time for the application to fetch the pasted text before the user's
    // text goes back into the clipboard.
    gui::pumpEvents(kPasteWaitMs);
}

// The message is chosen by request code; for spelling requests the hub is restarted as well, which
// the capture's guard completes.
void TfrmVerbloom::captureFailed(int request) {
    showMessage(QMessageBox::Information, tr(kBusyMessages[request]));
    if (request == crSpellCheckSelected || request == crSpellCheckAll) RestartHub();
}

void TfrmVerbloom::PBClipBoard1Change() {
    // Only a copy the capture waits for; a change to "no owner" is the
    // clearing at the capture's start, not the application's copy.
    if (!AwaitingClipboard || !gui::clipboardHasOwner()) return;
    // Cleared first, so the change caused by writing the action's result to the clipboard is not
    // taken as another copy.
    AwaitingClipboard = false;
    const int request = CaptureRequest;
    // Resetting CaptureRequest on return, with AwaitingClipboard already false, is what ends the
    // wait in captureByKeystrokes.
    auto done = qScopeGuard([this] { CaptureRequest = crNone; });

    // The application copied something other than text: as if nothing came.
    if (clipboard()->text().isEmpty())
        captureFailed(request);
    else
        runCaptureAction(request);

    // Give the application back its window and paste over its selection:
    // the corrected text, the chosen word, or the captured text itself.
    gui::activateWindow(CaptureWindow);
    // Nothing to paste, so the target's text is left alone.
    if (clipboard()->text().isEmpty()) return;
    // Whole-text capture selects all again, so the paste replaces the whole text rather than
    // inserting at the cursor.
    if (request == crSpellCheckAll) {
        gui::SendKeyCombination('A', gui::MOD_CONTROL);
        gui::pumpEvents(kSelectAllWaitMs);
    }
    gui::SendKeyCombination('V', gui::MOD_CONTROL);
}

// Runs the action with a null sender, since the capture has already set the busy state. Spelling
// and thesaurus always report true, so the clipboard is pasted back: when the thesaurus returns
// nothing, the captured word itself goes back and the text is unchanged. Definitions report
// whether a word was chosen.
bool TfrmVerbloom::runCaptureAction(int request) {
    switch (request) {
    case crSpellCheckSelected:
    case crSpellCheckAll: SpellClipboard(nullptr); return true;
    case crThesaurusSelected: ThesClipboard(nullptr); return true;
    case crDefinitionsSelected: return DefinitionsClipboard(nullptr);
    default: return false;
    }
}

void TfrmVerbloom::captureBySelection(int request) {
    // The highlighted text of the active window is the PRIMARY selection.
    const unsigned long window = gui::activeWindowId();
    // With no active window there is nothing to read or paste; capture's guard still restores the
    // clipboard.
    if (!window) return;
    releaseHeldKeys();
    if (request == crSpellCheckAll) {
        bool selected = false;
        // selected lives on this stack frame, so the connection must be removed before returning;
        // the wait ends at the first selection change or after 500 ms.
        auto c = connect(clipboard(), &QClipboard::selectionChanged, this, [&selected] { selected = true; });
        gui::SendKeyCombination('A', gui::MOD_CONTROL);
        gui::pumpEventsUntil([&selected] { return selected; }, kPasteWaitMs);
        disconnect(c);
    }
    const QString text = clipboard()->text(QClipboard::Selection);
    if (!text.isEmpty()) {
        // The actions read clipboard()->text(), so the selection is copied into the clipboard
        // first.
        clipboard()->setText(text);
        const bool paste = runCaptureAction(request);
        gui::activateWindow(window);
        // Pastes only when the action reports a result and the clipboard still has text.
        if (paste && !clipboard()->text().isEmpty()) {
            if (request == crSpellCheckAll) {
                gui::SendKeyCombination('A', gui::MOD_CONTROL);
                gui::pumpEvents(kSelectAllWaitMs);
            }
            gui::SendKeyCombination('V', gui::MOD_CONTROL);
            // Gives the target time to fetch the pasted text before capture's guard restores the
            // clipboard.
            gui::pumpEvents(kPasteWaitMs);
        }
    } else {
        // No selected text: the user is offered keystroke capture instead.
        if (showMessage(QMessageBox::Information, tr(kNoTextMessages[request]), QMessageBox::Yes | QMessageBox::No) ==
            QMessageBox::Yes) {
            // Yes switches to keystroke capture and stores the choice at once, without waiting for
            // OK.
            WMCopyMode = false;
            chkCompatibilityMode->setChecked(true);
            store_.writeBool(RegRoot::CurrentUser, kSuiteOptionsKey, "WMCopyMode", false);
        }
    }
    // The target window is activated again whatever happened above.
    gui::activateWindow(window);
}

// An empty saved text leaves the clipboard cleared rather than holding an empty string.
void TfrmVerbloom::restoreClipboard(const QString& saved) {
    if (saved.isEmpty())
        clipboard()->clear();
    else
        clipboard()->setText(saved);
}

// --- The clipboard actions ---------------------------------------------------------

void TfrmVerbloom::SpellClipboard(QObject* sender) {
    // No spelling engine: nothing happens, with no message.
    if (!engines_.SpellViewerCheckClipboard) return;
    EnsureMainDictionaryFiles(kVerbloomKey);
    // A null sender (from a capture) skips the busy check, since the capture itself made the hub
    // busy.
    if (sender && IsBusy()) return;
    // An empty clipboard gets an explanatory message instead of an empty check.
    if (clipboard()->text().isEmpty()) {
        showMessage(QMessageBox::Information,
                    tr("You have attempted to use Spell Check Clipboard, however there is nothing in the Windows "
                       "Clipboard.\n\nPlease verify that you have copied the desired text and perform Spell Check "
                       "Clipboard again.\n\n") +
                        tr("If you need help, please contact Customer Support at %1.")
                            .arg(QString::fromLatin1(kSupportAddress)));
        return;
    }
    SetWorking();
    // Nested inside a capture this only lowers the depth back; on its own it returns the tray to
    // idle.
    auto idle = qScopeGuard([this] { SetIdle(); });
    TSpellViewerOptions options;
    options.UseSavedPlacement = true;
    options.SavePlacement = true;
    // NotTopmost is the inverse of the always-on-top option.
    options.NotTopmost = !SpellViewerAlwaysOnTop;
    options.Silent = SilentSpellMode;
    TManagedSpelling* service = ManagedSpelling();
    // The spelling service is acquired for this call; the constructor already holds one
    // acquisition for the whole run. With no service the engine gets null.
    engines_.SpellViewerCheckClipboard(service ? service->Acquire() : nullptr, options);
}

void TfrmVerbloom::ThesClipboard(QObject* sender) {
    // Returns before the busy check, so a missing engine never touches the busy state.
    if (!engines_.ThesaurusLookupWord) return;
    if (sender && IsBusy()) return;
    CheckAppDirFile(kThesaurusFile);
    SetWorking();
    auto idle = qScopeGuard([this] { SetIdle(); });
    // Surrounding spaces and line breaks are trimmed, so a copied " word\n" is looked up as
    // "word".
    const QString word = clipboard()->text().trimmed();
    TManagedThesaurus* service = ManagedThesaurus();
    // Declared after the idle guard, so the service is released before the tray goes idle.
    auto release = qScopeGuard([service] {
        if (service) service->Release();
    });
    const QString replacement = engines_.ThesaurusLookupWord(service ? service->Acquire() : nullptr, word);
    // An empty result leaves the clipboard as it was, so a capture pastes the original word back.
    if (!replacement.isEmpty()) clipboard()->setText(replacement);
}

namespace {

// The definitions window looks up nothing for a text longer than a word or
// phrase could be.
QString definitionsLookupWord(const QString& text) { return text.size() > 50 ? QString() : text; }

// The found path, or the path the file would have in the application directory when it is not
// found.
QString definitionsDatabase() {
    return QString::fromStdString(FindAppDirFile(kDefinitionsFile).value_or(AppDirFile(kDefinitionsFile)));
}

}  // namespace

// Returns true only when the definitions window gave back a word; that word replaces the clipboard
// text so a capture can paste it.
bool TfrmVerbloom::DefinitionsClipboard(QObject* sender) {
    if (!engines_.DefinitionsExecute) return false;
    if (sender && IsBusy()) return false;
    SetWorking();
    auto idle = qScopeGuard([this] { SetIdle(); });
    CheckAppDirFile(kDefinitionsFile);
    TManagedDefinitions* service = ManagedDefinitions();
    // The service is acquired here and released, when created, by DefinitionsSelected.
    TDataManagedDefinitions* definitions = service ? service->Acquire() : nullptr;
    const std::optional<QString> chosen =
        engines_.DefinitionsExecute(definitions, definitionsLookupWord(clipboard()->text()), definitionsDatabase());
    if (chosen) clipboard()->setText(*chosen);
    return chosen.has_value();
}

// A lookup for other callers: no busy state and no clipboard use; an empty result means nothing
// was chosen or no engine is set.
QString TfrmVerbloom::DefinitionsLookup(const QString& word) {
    if (!engines_.DefinitionsExecute) return {};
    CheckAppDirFile(kDefinitionsFile);
    TManagedDefinitions* service = ManagedDefinitions();
    const std::optional<QString> chosen = engines_.DefinitionsExecute(
        service ? service->Acquire() : nullptr, definitionsLookupWord(word), definitionsDatabase());
    return chosen.value_or(QString());
}

// As DefinitionsLookup, for the thesaurus; the service is released when the lookup returns.
QString TfrmVerbloom::ThesaurusLookup(const QString& word) {
    if (!engines_.ThesaurusLookupWord) return {};
    CheckAppDirFile(kThesaurusFile);
    TManagedThesaurus* service = ManagedThesaurus();
    auto release = qScopeGuard([service] {
        if (service) service->Release();
    });
    return engines_.ThesaurusLookupWord(service ? service->Acquire() : nullptr, word.trimmed());
}

// --- Busy state and tray clicks ----------------------------------------------

void TfrmVerbloom::SetWorking() {
    // Only the first call changes the tray; nested calls only count. Example: a capture raises the
    // depth to 1, SpellClipboard inside it to 2, its SetIdle back to 1 with the tray still busy,
    // and the capture's guard to 0.
    if (busyDepth_++ > 0) return;
    CoolTrayIcon1->SetPopupMenu(nullptr);
    CoolTrayIcon1->SetHint(tr("Working..."));
    CoolTrayIcon1->SetCycleIcons(true);
}

void TfrmVerbloom::SetIdle() {
    // A call at depth 0 or 1 ends in the idle state, so an unmatched SetIdle cannot make the depth
    // negative.
    if (busyDepth_ > 1) {
        --busyDepth_;
        return;
    }
    busyDepth_ = 0;
    // The menu comes back, hotkeys are accepted again, and the icon returns to its first frame.
    CoolTrayIcon1->SetPopupMenu(pmtMain);
    CoolTrayIcon1->SetHint(tr("Scrivona"));
    CoolTrayIcon1->SetCycleIcons(false);
    CoolTrayIcon1->SetIconIndex(0);
}

// Busy is read from the icon cycling, not from busyDepth_.
bool TfrmVerbloom::IsBusy() const { return CoolTrayIcon1 && CoolTrayIcon1->CycleIcons(); }

// The menu is detached while busy and while the options window is open.
bool TfrmVerbloom::IsMenuAttached() const { return CoolTrayIcon1->PopupMenu() != nullptr; }

// Codes not listed, including moNoAction, do nothing.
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
    // Pops up the tray menu at the mouse pointer.
    case moShowPopupMenu: pmtMain->popup(QCursor::pos()); break;
    default: break;
    }
}

// Clicks on the tray icon do nothing while an action runs.
void TfrmVerbloom::CoolTrayIcon1Click() {
    if (!IsBusy()) PerformMouseAction(OnSingleClick);
}

void TfrmVerbloom::CoolTrayIcon1DblClick() {
    if (!IsBusy()) PerformMouseAction(OnDblClick);
}

// --- Menu commands ------------------------------------------------------------

void TfrmVerbloom::pmtEditorClick() { StartEditorProgram(kPenwickFile); }

void TfrmVerbloom::pmtEditor2Click() { StartEditorProgram(kLexaroFile); }

// Runs the wizard program from the application directory.
void TfrmVerbloom::pmtVantrelClick() { ExecuteAppDirFile(kVantrelFile); }

void TfrmVerbloom::pmtInstantSpellClick() {
    // Does nothing without the engine or while busy.
    if (!engines_.OpenInstantSpell || IsBusy()) return;
    engines_.OpenInstantSpell();
}

void TfrmVerbloom::pmtPreferencesClick() {
    // A second request while the window is open only brings it to the front, so exec is never
    // entered twice.
    if (isVisible()) {
        gui::forceForegroundWindow(this);
        return;
    }
    // While the options window is open the tray icon has no menu, and
    // hotkeys are dropped.
    CoolTrayIcon1->SetPopupMenu(nullptr);
    // The menu comes back when exec returns, unless an action is running, in which case SetIdle
    // attaches it later.
    auto attach = qScopeGuard([this] {
        if (!IsBusy()) CoolTrayIcon1->SetPopupMenu(pmtMain);
    });
    // Blocks in a nested event loop until OK, Cancel, Escape or the close button; hotkey presses
    // still arrive but HotKeyMessage drops them.
    exec();
}

void TfrmVerbloom::pmtSearch1Click() { ShowHelp(QStringLiteral("verbloom"), 10); }

void TfrmVerbloom::pmtWebSiteClick() { OpenWebAddress(QString::fromLatin1(kWebAddress)); }

// Name, version text, description, no icon and the web address.
void TfrmVerbloom::pmtAbout1Click() {
    ShowAboutBox(QStringLiteral("Scrivona"), VersionText(),
                 tr("Spelling, thesaurus and definitions for every application on your desktop.\n\n"
                    "The bundled dictionaries are built from the SCOWL word lists and from WordNet 3.0, "
                    "Copyright 2006 by Princeton University."),
                 QIcon(), QString::fromLatin1(kWebAddress));
}

void TfrmVerbloom::pmtExitClick() { close(); }

void TfrmVerbloom::closeEvent(QCloseEvent* event) {
    // Any close while busy is refused, the exit item included.
    if (IsBusy()) {  // the running action must end first
        event->ignore();
        return;
    }
    // With the options window shown, closing only closes it through QDialog.
    if (isVisible()) {  // the options window closes; the hub stays
        QDialog::closeEvent(event);
        return;
    }
    // Otherwise the close ends the whole program.
    event->accept();
    QCoreApplication::quit();
}

void TfrmVerbloom::RestartHub() {
    // All hotkeys are dropped before the new hub starts.
    SaSysHotKey1->Clear();
    if (StartNewHub) StartNewHub();
    SetHubClosing(true);
    // The tray icon disappears now, even if the program has to stay until the capture ends or the
    // clipboard changes hands.
    CoolTrayIcon1->SetIconVisible(false);
    // A capture still has to put the user's clipboard text back; it ends
    // the program when it is done.
    if (capturing_)
        restartPending_ = true;
    else
        finishRestart();
}

// Quits at once unless this process still owns clipboard text that only it can serve, which
// happens on X11 with no clipboard manager running.
void TfrmVerbloom::finishRestart() {
    restartPending_ = false;
    // The clipboard's text lives in the program that owns it. Without a
    // clipboard manager to take it over, this program stays (hidden, with
    // no hotkeys) until another program owns the clipboard.
    if (clipboard()->ownsClipboard() && !clipboard()->text().isEmpty() && gui::x11Display() &&
        !gui::clipboardManagerRunning()) {
        // The connection stays until another program takes the clipboard; then the program quits.
        connect(clipboard(), &QClipboard::dataChanged, this, [] {
            if (!clipboard()->ownsClipboard()) QCoreApplication::quit();
        });
        return;
    }
    QCoreApplication::quit();
}

}  // namespace scrivona
