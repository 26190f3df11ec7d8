// The Spell Viewer: the hub's spell-check window for text that comes through
// the clipboard. The clipboard's text (rich text when the clipboard offers
// HTML) is put into a read-only live-spelling pane; the spelling engine walks
// it silently and prompts each misspelled or doubled word, which the window
// shows in bold with its suggestions; the user's commands go back to the
// engine. At the end the corrected text goes back into the clipboard in the
// kind that came in.
//
//     TSpellViewerOptions options;            // HubEngines.h
//     options.Silent = true;
//     bool done = SpellViewerCheckClipboard(engine, options);  // false: cancelled
#pragma once

#include <QDialog>
#include <QString>
#include <QTextCharFormat>

#include <string>
#include <vector>

#include "hub/HubEngines.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace scrivona {

class TDataManagedSpelling;
class TLanguageDispatcher;
class TOrthexRichEdit;
class TOrthexSpell3;
class TOrthexSpell3Base;
class TWindowMagnet;

// Where the window's place is kept (section "SpellViewer").
inline constexpr const char* kSpellViewerKey = "Software\\Morvane\\Verbloom";
inline constexpr const char* kSpellViewerSection = "SpellViewer";

class TfrmSpellViewer : public QDialog {
    Q_OBJECT
public:
    // Without a taskbar button the window is a tool window; with one it is a
    // window of its own on the desktop.
    explicit TfrmSpellViewer(bool NoTaskbarButton = false);
    // Writes the place when the options asked for it.
    ~TfrmSpellViewer() override;

    // Borrows the engine's prompts for this window (the caller saved and
    // restores its UIType and handlers) and takes its captions and commands.
    void AttachSpelling(TOrthexSpell3& Engine);
    // Size limits and place, or the saved place.
    void ApplyOptions(const TSpellViewerOptions& Options);
    // Reads or writes "Top", "Left", "Width", "Height"; reading keeps the
    // window's current values for missing ones.
    void LoadPlacement();
    void SavePlacement();

    // The engine's events.
    void FOrthexSpellCompleteCheck(TOrthexSpell3Base& Sender);
    void FOrthexSpellPromptWord(TOrthexSpell3Base& Sender, const std::string& Word, bool Repeated);
    void FOrthexSpellSpellDialogShow(TOrthexSpell3Base& Sender);
    void FOrthexSpellSpellDialogHide(TOrthexSpell3Base& Sender);

    // The command states of a mode (enabled = not repeated; false while the
    // window is inactive after a deactivation).
    void SetCommandStates(bool Enabled);

    bool RepeatedMode() const { return repeated_; }
    // The word (or doubled text) being prompted, in the engine's code page.
    const std::string& PromptedWord() const { return word_; }
    // Whether the prompted word is shown in bold.
    bool Highlighted() const;

    QLabel* lblSpellCheck;
    TOrthexRichEdit* areText;
    QLabel* lblReplaceWith;
    QLineEdit* edReplacement;
    QLabel* lblSuggestions;
    QListWidget* lbSuggestions;
    QPushButton* btnIgnore;
    QPushButton* btnIgnoreAll;
    QPushButton* btnAdd;
    QPushButton* btnChange;
    QPushButton* btnChangeAll;
    QPushButton* btnAutoCorrect;
    QPushButton* btnUndo;
    QPushButton* btnOptions;
    QPushButton* btnDone;
    QPushButton* btnHelp;
    QPushButton* btnCancel;
    TWindowMagnet* FormMagnet1;
    TLanguageDispatcher* siLangDispatcher1;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void btnIgnoreClick();
    void btnIgnoreAllClick();
    void btnAddClick();
    void btnChangeClick();
    void btnChangeAllClick();
    void btnAutoCorrectClick();
    void btnUndoClick();
    void btnOptionsClick();
    void btnDoneClick();
    void btnCancelClick();
    void edReplacementChange();
    void lbSuggestionsClick();
    void lbSuggestionsDblClick();

    // Prompts the word again (after the options dialog).
    void Prompt(const std::string& Word, bool Repeated);
    // Asks the window manager for the focus once the window is mapped.
    void AskForFocus();
    void Highlight();
    // Puts the highlighted word's style back before a command.
    void RemoveHighlight();
    bool CanAddWords() const;
    // The replacement edit's text in the engine's code page; nothing when the
    // code page cannot hold it.
    bool ReplacementBytes(std::string& Bytes) const;
    QString FromEngine(const std::string& Bytes) const;

    TOrthexSpell3* engine_ = nullptr;
    std::string word_;
    bool repeated_ = false;
    bool savePlacement_ = false;
    bool topmost_ = false;
    bool deactivated_ = false;
    bool noSuggestions_ = false;  // the list holds "(no suggestions)"
    // The highlighted word's start and the style of each of its characters.
    int highlightStart_ = 0;
    std::vector<QTextCharFormat> savedFormats_;
};

// Checks the clipboard's text in a Spell Viewer with `Engine`, whose UIType
// and prompt, completion, show and hide handlers are borrowed for the check
// and restored afterwards (also when it raises). Answers true unless the user
// cancelled; then the clipboard is left as it was.
bool SpellViewerCheckClipboard(TOrthexSpell3& Engine, const TSpellViewerOptions& Options);

// The hub's operation (THubEngines::SpellViewerCheckClipboard): the same with
// the spelling component of the managed module (an engine of its own with the
// suite's settings when there is none).
bool SpellViewerCheckClipboard(TDataManagedSpelling* Spelling, const TSpellViewerOptions& Options);

}  // namespace scrivona
