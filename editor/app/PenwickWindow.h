// TfrmPenwick: Penwick's main window. Documents on tabs (TEditTab), opening
// (dialog, command line, drops, a second start), saving, reloading, export
// and conversion, the status bar, the enabling of commands, and the window's
// own settings under "Software\Morvane\Penwick".
#pragma once

#include <QAction>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "editor/app/EditTab.h"
#include "editor/dialogs/PageSetup.h"
#include "editor/findinfiles/FindInFilesWindow.h"
#include "editor/options/EdPersistent.h"
#include "editor/options/GenOptionsDialog.h"
#include "editor/syntax/HighlightingSchemes.h"
#include "platform/core/SettingsStore.h"
#include "shared/HelpTopics.h"

class QActionGroup;
class QComboBox;
class QMenu;
class QToolButton;

namespace scrivona {
class TOrthexSpell3;
class TRoruzuvev3;
class TSennic;
}  // namespace scrivona

namespace scrivona {

// The questions and file choices the window puts to the user. Each has a
// default that shows the usual box or dialog; tests answer them instead.
struct TPenwickPrompts {
    // Yes, No or Cancel.
    std::function<QMessageBox::StandardButton(QWidget*, const QString& text)> Confirm;
    // A warning with Yes and No; true for Yes.
    std::function<bool(QWidget*, const QString& text)> WarnYesNo;
    // An error box with OK.
    std::function<void(QWidget*, const QString& text)> Error;
    // The file to save to, or empty when cancelled. `suggested` may be a bare name.
    std::function<QString(QWidget*, const QString& title, const QString& filter, const QString& defaultSuffix,
                          const QString& suggested)>
        SaveFileName;
    // Files to open (existing ones only), or none when cancelled.
    std::function<QStringList(QWidget*, const QString& filter, const QString& folder)> OpenFileNames;
    // A line of text in an input box with `caption` and `prompt`; nothing
    // when cancelled. Unset: the usual input box.
    std::function<std::optional<QString>(QWidget*, const QString& caption, const QString& prompt)> InputText;
    // An information box with OK. Unset: the usual box.
    std::function<void(QWidget*, const QString& text)> Information;

    // One file to open (Insert File), or empty when cancelled.
    std::function<QString(QWidget*, const QString& filter, const QString& folder)> OpenFileName;
    // The characters chosen in the Insert Character dialog, or empty when cancelled.
    std::function<QString(QWidget*, const QFont& editorFont)> InsertCharacters;
};

// A file-dialog filter "Text|*.txt|All|*.*" in Qt's form.
QString QtFileFilter(const std::string& filter);

// When a command is enabled (see TfrmPenwick::CommandRule).
enum class TCommandRule {
    Always,     // whether or not a document is open
    Open,       // a document is open
    Selection,  // the active document has a selection
    CanPaste,   // the active editor can paste
    Modified,   // the active document is modified
    CanRedo,    // the active editor can redo
    FindText,   // a document is open and the shared text to find is not empty
    HasText,    // the active document's text is not empty
    Vantrel,    // the download wizard's program exists
};

class TfrmPenwick : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* kRegistryKey = "Software\\Morvane\\Penwick";
    static inline const QString kTitle = QStringLiteral("Penwick (Scrivona)");

    // `parameters`: the command line's items (without the program).
    explicit TfrmPenwick(SettingsStore& store, const QStringList& parameters = {}, QWidget* parent = nullptr);
    ~TfrmPenwick() override;

    TPenwickPrompts Prompts;

    // What happens when the window is shown: the command line's items opened
    // in order, the active editor focused. Then the first idle runs once.
    void Start();

    // Started at program entry; the loading time shown by the
    // "DEBUG_LoadingTime" setting is measured from here.
    static QElapsedTimer& EntryClock();

    // A second start's items: the window comes to the front and each item is
    // opened; an item that fails ends the hand-over with an error report.
    void HandOver(const QStringList& items);

    // One command-line item or file (see CommandLineItem.h); `quiet` drops
    // the "does not exist" box.
    void OpenDocument(const QString& item, bool quiet);

    TEditTab* ActiveTab() const;
    TDocumentEditor* ActiveEditor() const;
    TSyntaxHighlighter* ActiveParser() const;
    int DocumentCount() const { return tabs_->count(); }
    TEditTab* Tab(int index) const;
    QTabWidget* Tabs() const { return tabs_; }

    void ConfigureEditor(TEditTab* tab);
    void ApplyEditorSettings();
    // The page setup as the settings keep it, and Page Setup: its dialog,
    // then on OK the settings and ApplyEditorSettings.
    TEditorPageSetup StoredPageSetup() const;
    void RunPageSetup();
    void RefreshCommands();
    void RefreshStatus();
    QMessageBox::StandardButton ConfirmSaveChanges(const QString& path);
    void AddRecentFile(const QString& path);

    // Document commands on the active document.
    void CloseDocument();
    // Answers whether every document was closed.
    bool CloseAll();
    bool Save();
    void SaveAll();
    bool SaveAs();
    void Reload();
    void ExportHtml();
    void ExportRtf();
    void ExportUnix();
    void ConvertToUnix();
    void ConvertToPlainText();
    void ConvertToUtf8();
    void OpenWithDialog();
    void NewDocument();
    // The scheme of the Highlighting list (-1: none) for the active document.
    void SetActiveScheme(int schemeIndex);

    // The name Save As suggests for an untitled document's text.
    static QString SuggestedName(const QStringList& firstLines);

    QAction* Command(const QString& objectName) const;
    // The enabling rule and the category ("File", "Edit", ...) of a command by
    // its object name ("dxbbDateTime3" as "dxbbDateTime").
    static TCommandRule CommandRule(const QString& objectName);
    static QString CommandCategory(const QString& objectName);

    // Commands on the active document's text.
    // Quick Find: `fromBox` when the box itself asks (Enter or F2 in it),
    // so the text typed there is searched rather than the selection.
    void QuickFind(bool fromBox = false);
    QComboBox* QuickFindBox() const { return quickFindBox_; }
    bool QuickFindBackward() const;
    void InsertDateTime(int item);  // 1 to 5
    void InsertCharacter();
    void InsertFile();
    void IndentBlock(bool unindent);
    void QuoteBlock();
    void ChangeCase(bool upper);
    void SetBookmark(int number);
    void GotoBookmark(int number);
    // Print: the Print dialog first unless `fromToolbar`.
    void PrintDocument(bool fromToolbar);
    QMenu* DocumentMenu() const { return documentMenu_; }
    // The help topic F1 opens: the status bar's with the mouse pointer on
    // it, else that of the focused control or the nearest one around it
    // (the documents and their tabs: the main window's), else the contents.
    THelpTopic HelpTopicHere() const;

    // "Find in Files": the results window, created on first use with the
    // options dialog opened at once, else brought to the front.
    void FindInFiles();
    TfrmFindInFiles* FindInFilesWindow() const { return findInFiles_; }
    QLabel* StatusPanel(int index) const { return panels_[index]; }
    QLabel* FormatPanel() const { return formatPanel_; }

    bool AutoSaveMode() const { return autoSave_; }
    long long MaxTextLength() const { return maxTextLength_; }
    int MarginOverride() const { return marginOverride_; }
    int GotoLine() const { return gotoLine_; }
    const QStringList& RecentFiles() const { return recent_; }
    const QStringList& AutoOpenFiles() const { return autoOpen_; }
    THighlightingSchemes& Schemes() { return schemes_; }
    TEdPersistent& EditorSettings() { return edPersistent_; }

    // Live spelling for a document's editor, following the engine's
    // configuration.
    void AttachLiveSpelling(TEditTab* tab);
    // The spelling engine the window owns ("OrthexSpell").
    TOrthexSpell3* OrthexSpell() const { return orthexSpell_; }

    // The General Options dialog on `page`; on OK its settings apply to the
    // window and every document.
    void ShowGeneralOptions(TGenOptionsPage page);
    const std::vector<TQuickOpenProject>& QuickOpenProjects() const { return quickOpen_; }

    // Checks the open files against the disk now (the file watcher runs this).
    void CheckFilesOnDisk();

    // The Quick Open projects' menu: each project, then "Add Current Files
    // To New Project..." and "&System Files".
    QMenu* ProjectsMenu() const { return projectsMenu_; }
    // Opens each path of the first project named `name`, in order.
    void OpenProject(const QString& name);
    // Asks for a name and keeps the open files as a new project.
    void AddCurrentFilesToNewProject();

    // The language commands on the active document: the spelling dialog
    // from the caret (or over the selection, then the rest); every document
    // in turn; the thesaurus and the definitions for the selection or the
    // word at the caret, which the chosen word replaces.
    void SpellCheck();
    void SpellCheckAll();
    void Thesaurus();
    void Definitions();
    // The window's own thesaurus and definitions components, made on first use.
    TRoruzuvev3* ThesaurusComponent();
    TSennic* DefinitionsComponent();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A document's name as tabs and the title show it: the file name, or
    // the untitled name.
    static QString FileTitle(const QString& path);
    enum class TSaveFlavour { Command, All, As };

    void CreateCommands();
    void CreateMenus();
    void CreateStatusBar();
    void CreateTextCommands();  // the Insert, Format, bookmark, Quick Find and help commands
    void CreateCommandBars();   // toolbars and the document context menu
    // Every command enabled by its rule; `documentOnly`: only the rules that
    // edits of the active document change (selection, modified, undo...).
    void ApplyCommandStates(bool documentOnly = false);
    void RefreshDateTimeCaptions();
    void RestoreToolBarLayout();
    void SaveToolBarLayout();
    QAction* AddCommand(const char* name, const QString& caption, const QKeySequence& shortcut,
                        std::function<void()> handler, const QString& hint = {});
    void ReadSettings();
    void WriteSettings();
    QStringList ReadList(const char* section) const;
    void WriteList(const char* section, const QStringList& list);
    void FirstIdle();

    void OpenFile(const QString& path);
    void CloseTab(TEditTab* tab);
    bool SaveTab(TEditTab* tab, TSaveFlavour flavour);
    bool SaveTabAs(TEditTab* tab);
    bool WriteTab(TEditTab* tab, const QString& path, bool asUnix = false);
    void LoadTab(TEditTab* tab);
    void LinkScheme(TEditTab* tab, int index);
    void WatchTab(TEditTab* tab);
    void UpdateTabMark(int index);
    void UpdateLockPanels();
    void UpdateHintPanel(const QString& hint);
    void RebuildRecentMenu();
    void CreateListMenus();
    void RebuildProjectsMenu();
    void ShowInformation(const QString& text);
    void RebuildHighlightingMenu();
    void ActivateNeighbour(int step);
    void RaiseWindow();
    QString ExportFileName(const QString& title, const QString& filter, const QString& suffix);

    SettingsStore& store_;
    RegIniFile ini_;
    QStringList parameters_;
    QTabWidget* tabs_;
    QLabel* panels_[7] = {};
    QLabel* formatPanel_ = nullptr;
    QToolButton* closeButton_ = nullptr;
    QToolButton* newButton_ = nullptr;  // the File bar's New and Open, split buttons
    QToolButton* openButton_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* projectsMenu_ = nullptr;
    TRoruzuvev3* thesaurus_ = nullptr;
    TSennic* sennic_ = nullptr;
    QMenu* highlightingMenu_ = nullptr;
    QMenu* newAsMenu_ = nullptr;
    QMenu* tabMenu_ = nullptr;
    QMenu* documentMenu_ = nullptr;
    QComboBox* quickFindBox_ = nullptr;
    QActionGroup* quickFindDirection_ = nullptr;
    QPointer<TfrmFindInFiles> findInFiles_;
    std::set<QAction*> unbuilt_;  // commands whose feature does not exist yet: always disabled
    THighlightingSchemes schemes_;
    TEdPersistent edPersistent_;
    QFileSystemWatcher watcher_;
    QTimer watchTimer_;
    bool checkingFiles_ = false;
    bool checkAgain_ = false;

    QStringList recent_;
    int recentLimit_ = 9;
    int recentWidth_ = 200;
    QStringList autoOpen_;
    std::vector<TQuickOpenProject> quickOpen_;
    TCodeTemplates templates_;
    bool multiLineTabs_ = true;
    bool keepTrailingBlanks_ = false;
    TOrthexSpell3* orthexSpell_ = nullptr;
    bool autoSave_ = false;
    bool closingPermitted_ = true;
    bool firstIdlePending_ = true;
    bool building_ = false;
    int marginOverride_ = -1;
    long long maxTextLength_ = -1;
    int gotoLine_ = 0;
    QString openFolder_, saveFolder_;
    QString dictionaryLookup_;
    long long dictionaryLeft_ = 0, dictionaryTop_ = 0;
};

}  // namespace scrivona
