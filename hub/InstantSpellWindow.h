// Vaziver Irezo: the hub's small plain-text editor with live spelling. The
// user types or pastes text; misspelled words are marked while typing, known
// mistakes are corrected as they are typed, and the spelling dialog, the
// thesaurus and the definitions window are one key away (F7, F8, F9). Text is
// opened from and saved to plain-text files, keeping their encoding (UTF-8,
// or Windows-1252 for a file that is not valid UTF-8) and their line ends;
// saving replaces the file through a temporary file and a rename, keeping its
// permissions.
#pragma once

#include "platform/core/SettingsStore.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTextEdit>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPrinter;
class QToolBar;

namespace scrivona {

class TLanguageDispatcher;
class TOrthexLiveRichEdit;
class TOrthexSpell3Base;

// A look-up of the thesaurus or the definitions: the word chosen for `word`,
// or empty text.
using TWordLookup = std::function<QString(const QString& word)>;

// How a text file was stored, so that saving writes it back the same way.
struct TTextFileFormat {
    enum Encoding { Utf8, Windows1252 };
    Encoding encoding = Utf8;
    bool byteOrderMark = false;
    QString lineEnd = QStringLiteral("\n");  // "\n", "\r\n" or "\r": the first found
};

// Decodes a plain-text file's bytes: UTF-8 when they are valid UTF-8, else
// Windows-1252. Line ends become "\n"; `format` tells what they were.
QString DecodeTextFile(const QByteArray& bytes, TTextFileFormat& format);
// Encodes text for a file of `format`. Text that Windows-1252 cannot hold is
// written as UTF-8 (and `format` says so), so no character is lost.
QByteArray EncodeTextFile(const QString& text, TTextFileFormat& format);
// The automatic correction of a typed word (code-page bytes): the engine's
// LookupAutoReplacement; failing that, a word typed with an initial capital
// or in capitals takes the correction of its small-letter form in its own
// case ("Teh" -> "The", "TEH" -> "THE").
bool LookupAutoReplacementInCase(TOrthexSpell3Base& engine, const std::string& word, std::string& replacement);
// Writes `bytes` in place of `path` through a temporary file beside it and a
// rename: the old file stays whole until the new one is complete, and keeps
// its permissions. Throws std::runtime_error with the reason when it fails.
void SaveFileSafely(const QString& path, const QByteArray& bytes);

// The editing control: a QTextEdit in plain-text mode whose context menu is
// the window's popup menu (the live-spelling companion shows the spelling
// popup over a marked word before it), and on which a dropped file is opened
// instead of inserted.
class TInstantSpellEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TInstantSpellEdit(QWidget* parent = nullptr);
    QMenu* PopupMenu = nullptr;

signals:
    void FileDropped(const QString& path);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

class TfrmInstantSpell : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInstantSpell(SettingsStore& store = SettingsStore::user(), QWidget* parent = nullptr);
    ~TfrmInstantSpell() override;

    // The spelling component whose live spelling, corrections and dialog the
    // editor uses (not owned; null switches them off).
    void SetOrthexSpell(TOrthexSpell3Base* spelling);
    TOrthexSpell3Base* OrthexSpell() const { return spelling_; }
    void SetDefinitionsLookup(TWordLookup lookup);
    void SetThesaurusLookup(TWordLookup lookup);

    // Commands.
    void dxbbNewClearClick();
    void dxbbOpenClick();
    void dxbbSaveClick();
    // False when the user cancelled the dialog.
    bool dxbbSaveAsClick();
    void dxbbPrintClick();
    void dxbbFontClick();
    void dxbbSpellCheckClick();
    void dxbbThesaurusClick();
    void dxbbDefinitionsDictionaryClick();

    // Opens `path` after the close-request check; a missing file is reported.
    void OpenFile(const QString& path);
    // Writes the text to `path` and remembers it; throws when it fails.
    void SaveToFile(const QString& path);
    // The close-request check: true when the text may be discarded (saved,
    // not modified, "No Prompt to Save" down, or the user said "No").
    bool CloseQuery();

    QString FileName() const { return fileName_; }
    const TTextFileFormat& FileFormat() const { return format_; }
    bool Showing() const { return showing_; }

    // The file dialogs; tests replace them. Empty text: cancelled.
    std::function<QString()> AskOpenFileName;
    std::function<QString(const QString& current)> AskSaveFileName;
    // The print dialog over `printer`; false when cancelled. Tests replace it.
    std::function<bool(QPrinter& printer)> AskPrinter;

    // Components.
    TInstantSpellEdit* EasyRichEdit1 = nullptr;
    TOrthexLiveRichEdit* LiveSpelling = nullptr;
    QMenuBar* MainMenu = nullptr;
    // Holds the toolbar, which the user can move to any edge of the editor,
    // and the editor; its layout is remembered.
    QMainWindow* BarManager = nullptr;
    QToolBar* ToolBar = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuTools = nullptr;
    QMenu* pmInstantSpell = nullptr;
    QAction* dxbbNewClear = nullptr;
    QAction* dxbbOpen = nullptr;
    QAction* dxbbSave = nullptr;
    QAction* dxbbSaveAs = nullptr;
    QAction* dxbbPromptToSave = nullptr;
    QAction* dxbbPrint = nullptr;
    QAction* dxbbCloseInstantSpell = nullptr;
    QAction* dxbbUndo = nullptr;
    QAction* dxbbCut = nullptr;
    QAction* dxbbCopy = nullptr;
    QAction* dxbbPaste = nullptr;
    QAction* dxbbDelete = nullptr;
    QAction* dxbbSelectAll = nullptr;
    QAction* dxbbFont = nullptr;
    QAction* dxbbSpellCheck = nullptr;
    QAction* dxbbThesaurus = nullptr;
    QAction* dxbbDefinitionsDictionary = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;

private:
    void Retranslate();
    void UpdateEditActions();
    void ReadFont();
    void WriteFont();
    void ReadPlace();
    void WritePlace();
    void ReadToolbars();
    void WriteToolbars();
    void LookUpWordAtCursor(const TWordLookup& lookup);

    SettingsStore& store_;
    TOrthexSpell3Base* spelling_ = nullptr;
    QPointer<QWidget> previousDialogParent_;
    TWordLookup definitionsLookup_;
    TWordLookup thesaurusLookup_;
    TLanguageDispatcher* dispatcher_ = nullptr;
    QString fileName_;
    TTextFileFormat format_;
    bool showing_ = false;
    bool closed_ = false;
};

// Opens Vaziver Irezo modally with the spelling component and the two
// look-ups (either may be empty: its command is hidden) and answers the
// window's result. The hub passes no icon of its own (`useAppIcon` false).
int ShowInstantSpell(TOrthexSpell3Base* spelling, bool useAppIcon, TWordLookup definitionsLookup,
                     TWordLookup thesaurusLookup, QWidget* parent = nullptr);

}  // namespace scrivona
