// Lexaro's main window: documents on tabs, each an editor with two rulers;
// the commands on menus and toolbars; files, printing, the look-ups and
// spelling; the status bar; the settings.
#pragma once

#include "wordproc/app/LexaroSettings.h"
#include "wordproc/app/RecentFiles.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace scrivona {

class SettingsStore;
class TEditorClass;
class TFindDialog;
class TLanguageDispatcher;
class TOrthexSpell3;
class TRuler;
class TMILAssociate;
class TfrmOptions;

class TfrmLexaro : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmLexaro(SettingsStore& store, QWidget* parent = nullptr);
    ~TfrmLexaro() override;

    // ---- Components
    QTabWidget* pgcEditTab;
    QLabel* StatusPanels[7];
    QToolBar* MainToolbar;
    QToolBar* ToolsToolbar;
    QToolBar* SearchToolbar;
    QToolBar* FormatToolbar;
    QFontComboBox* cmbFontName;
    QComboBox* cmbFontSize;
    QComboBox* cmbZoom;
    QLineEdit* edtQuickFind;
    QToolButton* btnFontColor;
    QToolButton* btnHighlightColor;
    TOrthexSpell3* OrthexSpell;  // the window's spelling component
    TLanguageDispatcher* siLangDispatcher1;

    // The command of a menu caption ("&Save"), by the caption as the
    // command table lists it, or null.
    QAction* Command(const QString& caption) const;
    // Every command, in menu order.
    const QList<QAction*>& Commands() const { return commands_; }

    // ---- Documents
    int DocumentCount() const;
    TEditorClass* Editor(int index) const;
    TEditorClass* CurrentEditor() const;
    // The current editor; throws "Please open or select a file to perform
    // this action." without one.
    TEditorClass* RequireEditor() const;
    TRuler* HorizontalRuler(TEditorClass* editor) const;
    TRuler* VerticalRuler(TEditorClass* editor) const;

    TEditorClass* NewDocument();
    // Opens an existing file on a new tab; a missing file is reported (and
    // makes no tab). Errors while reading: "Error opening NAME - REASON".
    void OpenFile(const QString& path);
    void OpenFiles(const QStringList& paths);
    // Save: false when the user cancelled or the write failed.
    bool SaveDocument(TEditorClass* editor);
    // Save As; `path` given: that name without asking for one (the
    // read-only and replace questions still come).
    bool SaveDocumentAs(TEditorClass* editor, const QString& path = {});
    bool SaveAll();
    // Closing asks about modified documents; false when the user cancelled.
    bool CloseDocument(int index);
    bool CloseAll();
    void ReloadDocument(TEditorClass* editor);
    void InsertFile(const QString& path);
    // Insert Character and Borders: their dialogs, then the change.
    void InsertCharacter();
    void EditBorders();
    // A later start's command line (from the single-instance hand-over):
    // brings the window to the front and opens the files.
    void HandleStartArguments(const QStringList& arguments);

    // ---- State
    void RefreshCommandStates();
    TRecentFiles Recent;
    TLexaroSettings Settings;
    // Settings, recent files and the window place to the store.
    void WriteSettings();

    // ---- Commands that tests drive directly
    void SetZoomText(const QString& text);
    void SetFontSizeText(const QString& text);
    void ApplyParagraphPreset(int index);
    bool FindNext(const QString& text, int flags = 0);
    // Printing: the printer takes the document's page, then the document is
    // printed on it (every page, or the selection when the printer says so).
    void ApplyPageSetupToPrinter(TEditorClass* editor, QPrinter* printer);
    void PrintEditor(TEditorClass* editor, QPrinter* printer);

    // Message boxes go through here (tests answer them): the text, the icon
    // and the buttons offered; answers the button pressed.
    std::function<QMessageBox::StandardButton(const QString& text, QMessageBox::Icon icon,
                                              QMessageBox::StandardButtons buttons)>
        AskUser;
    // The Save As file dialog: suggested name and filter index (0-based,
    // updated), answers the chosen path or empty.
    std::function<QString(const QString& suggested, int& filterIndex)> AskSaveName;

    // "General O&ptions": the Options dialog, its values applied and written
    // on OK. OnOptionsShown sees the filled dialog before it runs (tests).
    void ShowOptions();
    std::function<void(TfrmOptions&)> OnOptionsShown;
    // The desktop's file associations for Lexaro: its name, description,
    // program and icon.
    static void ConfigureAssociations(TMILAssociate& associate);

    // The time since the process started, for "DEBUG_LoadingTime".
    static double SecondsSinceProcessStart();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TLexaroCommands;
    void CreateCommands();
    void CreateMenusAndToolbars();
    // The captions, menu and toolbar titles in the language now installed.
    void RetranslateUi();
    TEditorClass* CreateEditorTab();
    void WriteDocument(TEditorClass* editor, const QString& path);
    void UpdateTabCaption(TEditorClass* editor);
    void UpdateTitle();
    void UpdateStatusBar();
    void UpdateRecentMenu();
    void OpenRecent(const QString& path);
    void ApplyViewSettings();
    void FirstIdle();
    void StartPendingLiveSpelling();
    QMessageBox::StandardButton Ask(const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons);
    void ShowErrorText(const QString& text);
    bool ConfirmClose(TEditorClass* editor);
    QString SuggestedSaveName(TEditorClass* editor) const;
    void SetupSpelling();

    SettingsStore& store_;
    QList<QAction*> commands_;
    QHash<QString, QAction*> byCaption_;
    std::vector<std::function<void()>> retranslations_;
    QMenu* recentMenu_ = nullptr;
    QMenu* dateTimeMenu_ = nullptr;
    int newCounter_ = 0;
    bool firstIdleDone_ = false;
    bool closing_ = false;
    QString searchText_;
    QPointer<TFindDialog> findDialog_;
    QPointer<TFindDialog> replaceDialog_;
    std::unique_ptr<QPrinter> printer_;
    QColor fontColor_;
    QColor highlightColor_;
    bool updatingControls_ = false;
};

}  // namespace scrivona
