// Live spelling for the suite's Qt text editors: misspelled words on the
// visible lines get a wave underline, known misspellings are corrected while
// the user types, and a right click on a marked word offers the spelling
// popup.
//
// Attaching it to an editor (QTextEdit or QPlainTextEdit):
//
//     auto* live = new TOrthexLiveRichEdit(editor);  // a child of the editor, freed with it
//     live->SetEngine(&spelling);                     // the engine is not owned
//     live->SetLiveSpellingColor(Qt::red);            // optional: colour, options, menu, triggers
//
// That is all: the companion follows the editor's document (also one set
// later with setDocument), its read-only state, its scrolling and its edits,
// and the engine's configuration and listener lists (options applied,
// configuration changed, words skipped by the spelling dialog, popup
// results). `SetEngine(nullptr)` switches it off; deleting it detaches it.
// An engine that is a QObject (TOrthexSpell3) is dropped by the companion
// when it is destroyed; any other engine must outlive it or be unset first.
//
// Underlines are drawn by a paint hook on the editor's viewport after the
// editor's own painting, so the editor's extra selections and syntax
// highlighting stay untouched. Lines are the document's blocks; each block's
// result is kept in a TLineCache and checked again only when its text
// changed, when the engine's dictionaries or options changed, or when a word
// ended at the caret while it was checked (that word is marked once the caret
// leaves it).
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "spelling/CustomDictionary.h"
#include "spelling/ParsingEngine.h"
#include "spelling/SpellTypes.h"
#include "spelling/StringParser.h"

class QContextMenuEvent;
class QPaintEvent;
class QPlainTextEdit;
class QTextBlock;
class QTextDocument;
class QTextCursor;
class QTextEdit;
class QWidget;

namespace scrivona {

class TOrthexSpell3Base;

// One misspelled word of a line: columns are UTF-16 offsets in the block,
// the end just after the word's last character.
struct TSpellingError {
    std::int32_t StartColumn = 0;
    std::int32_t EndColumn = 0;
    friend bool operator==(const TSpellingError&, const TSpellingError&) = default;
};

// The check result of one line (one block of the document).
struct TLineCache {
    QString CheckedText;  // the text at the last check
    std::vector<TSpellingError> Misspellings;
    bool NeedsCheck = true;  // check again at the next drawing
};

// What the companion spent (processor time of its thread), for benchmarks
// and tests.
struct TLiveSpellingStats {
    std::int64_t CheckNanoseconds = 0;  // tokenizing and judging lines
    std::int64_t LinesChecked = 0;
    std::int64_t WordsChecked = 0;
    std::int64_t PaintNanoseconds = 0;  // the marks' part of painting, checks included
    std::int64_t Paints = 0;            // paints with live spelling active
};

class TOrthexLiveRichEdit : public QObject {
    Q_OBJECT
public:
    // Shows the spelling popup for Word below the point (global coordinates)
    // and answers the choice, with the replacement left in Word.
    using TPopupHandler = std::function<TSpellPopupOption(TOrthexSpell3Base& Engine, QWidget* Owner,
                                                          TSpellPopupOptions Options, QPoint At, std::string& Word)>;
    using TWordCheckEvent = std::function<void(TOrthexLiveRichEdit& Sender, const std::string& Word,
                                               TWordCheckType& CheckType, std::string& Replacement)>;

    explicit TOrthexLiveRichEdit(QTextEdit* Editor);
    explicit TOrthexLiveRichEdit(QPlainTextEdit* Editor);
    ~TOrthexLiveRichEdit() override;

    // The editor watched (a QTextEdit or a QPlainTextEdit), or null.
    QAbstractScrollArea* Control() const { return control_; }
    void SetControl(QTextEdit* Editor);
    void SetControl(QPlainTextEdit* Editor);

    TOrthexSpell3Base* Engine() const { return engine_; }
    void SetEngine(TOrthexSpell3Base* Engine);
    // Replaces the tokenizer (null is ignored); wired to the engine's rules.
    void SetParsingEngine(std::unique_ptr<TMainParsingEngine> Engine);
    TMainParsingEngine& ParsingEngine() const { return *parsingEngine_; }

    bool LiveSpelling() const { return liveSpelling_; }
    void SetLiveSpelling(bool Value);
    bool LiveCorrect() const { return liveCorrect_; }
    void SetLiveCorrect(bool Value);
    // Follow soLiveSpelling and soLiveCorrect of the engine's configuration.
    bool LiveSpellingOptions() const { return liveSpellingOptions_; }
    void SetLiveSpellingOptions(bool Value);
    // Live spelling also on a read-only editor.
    bool LiveSpellingReadOnly() const { return liveSpellingReadOnly_; }
    void SetLiveSpellingReadOnly(bool Value);
    QColor LiveSpellingColor() const { return liveSpellingColor_; }
    void SetLiveSpellingColor(const QColor& Value);

    // Popup content.
    TSpellPopupOptions LiveMenuOptions{TSpellPopupOption::spDialog,    TSpellPopupOption::spAutoCorrect,
                                       TSpellPopupOption::spChangeAll, TSpellPopupOption::spAdd,
                                       TSpellPopupOption::spIgnoreAll, TSpellPopupOption::spIgnore,
                                       TSpellPopupOption::spReplace};
    // Characters that end a word for correction while typing (code-page bytes).
    std::string LiveCorrectTriggers = " .,;:\t";
    // Swallow the context menu entirely (no spelling popup, no editor menu).
    bool SuppressContextMenu = false;
    // Fired for every word judged; the handler's changes have no effect.
    TWordCheckEvent OnWordCheck;
    // The spelling popup (by default the engine's own).
    TPopupHandler PopupHandler;
    // The replacement of a word typed (code-page bytes); the engine's
    // LookupAutoReplacement when not set.
    std::function<bool(TOrthexSpell3Base& Engine, const std::string& Word, std::string& Replacement)>
        AutoReplacementHandler;

    // Computed by UpdateState: whether marks are drawn and words corrected.
    bool LiveActive() const { return liveActive_; }
    bool CorrectActive() const { return correctActive_; }
    bool Busy() const { return busy_; }

    // Recomputes LiveActive and CorrectActive from the properties, the
    // engine's configuration and the editor's read-only state.
    void UpdateState();
    // Every cached line is checked again at its next drawing.
    void MarkAllLinesForCheck();
    // The marks of the whole editor are drawn again.
    void Repaint();
    // Whether Word counts as correct after PreviousWord (dictionaries, then
    // the words ignored once from the popup in that context).
    bool IsWordCorrect(const std::string& Word, const std::string& PreviousWord);
    // Replaces every word equal to OldWord (case-sensitive) in the whole text
    // by NewWord, as one undoable edit; the selection stays on its text.
    void ReplaceAllOccurrences(const std::string& OldWord, const std::string& NewWord);
    // Ignore once (10) for the selected word; ignore all (11) and add (12)
    // check every line again.
    void HandleWordAction(int State);
    // Checks the editor with the engine (modes of SpellCheckSource: 0 the
    // selection, 1 from the caret, 2 the whole text, 3 selection then rest).
    void CheckSpelling(int Mode);
    // Shows the spelling popup for the misspelled word at Pos (viewport
    // coordinates) and applies the choice. False when there is no marked
    // word there (the editor's own menu is due).
    bool ShowPopupAt(QPoint Pos);

    // The cached result of a block (null when the block was never drawn).
    const TLineCache* LineCache(int BlockNumber) const;
    std::size_t CachedLineCount() const { return lines_.size(); }
    bool IsIgnoredOnce(const std::string& Word, const std::string& PreviousWord) const;
    TLiveSpellingStats& Stats() { return stats_; }

    // The engine's code-page bytes of Text, one per UTF-16 unit (0x1A for a
    // character the code page cannot hold, each half of a surrogate pair too).
    static std::string ToCodePage(const QString& Text, CodePage Cp);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Attach(QAbstractScrollArea* Control, QTextEdit* Rich, QPlainTextEdit* Plain);
    void Detach();
    void FollowDocument();
    void OnContentsChange(int Position, int CharsRemoved, int CharsAdded);
    void OnCursorPositionChanged();
    void RegisterWithEngine();
    void UnregisterFromEngine();
    void OptionsApplied();
    void ConfigurationChanged();
    void WordSkipped();
    void PopupResultChosen();
    void PaintMarks(QPaintEvent* Event);
    void CheckLine(const QTextBlock& Block, TLineCache& Line, int Caret);
    bool HandleContextMenu(QContextMenuEvent* Event);
    void CorrectWhileTyping(char Key);
    bool IsReadOnly() const;
    // Editor helpers common to both widget kinds.
    QTextCursor TextCursor() const;
    void SetTextCursor(const QTextCursor& Cursor);
    QTextCursor CursorForPosition(QPoint Pos) const;
    QRect CursorRect(const QTextCursor& Cursor) const;
    QWidget* Viewport() const;
    // The layout origin of Block in viewport coordinates.
    QPointF BlockOrigin(const QTextBlock& Block) const;
    QRect BlockBand(const QTextBlock& Block) const;
    // The first block shown at the top of the viewport.
    QTextBlock FirstVisibleBlock() const;
    void UpdateBlock(const QTextBlock& Block);
    QString FromCodePage(const std::string& Bytes) const;
    CodePage TextCodePage() const;
    // Words of a line with their 0-based end columns.
    struct TLineWord {
        std::string Word;
        int Start = 0;
        int End = 0;
        std::string Previous;
    };
    std::vector<TLineWord> Tokenize(const std::string& Bytes);
    void AddIgnoreOnce(const std::string& Word, const std::string& Previous);

    QPointer<QAbstractScrollArea> control_;
    QPointer<QTextEdit> rich_;
    QPointer<QPlainTextEdit> plain_;
    QPointer<QWidget> viewport_;
    QPointer<QTextDocument> document_;
    TOrthexSpell3Base* engine_ = nullptr;
    QMetaObject::Connection engineDestroyed_;
    std::unique_ptr<TMainParsingEngine> parsingEngine_;
    TStringParser lineParser_;
    std::string lineBytes_;

    bool liveSpelling_ = true;
    bool liveCorrect_ = true;
    bool liveSpellingOptions_ = true;
    bool liveSpellingReadOnly_ = false;
    QColor liveSpellingColor_ = Qt::red;
    bool liveActive_ = false;
    bool correctActive_ = false;
    bool busy_ = false;
    bool inUpdateState_ = false;
    bool inPaint_ = false;
    bool rememberIgnored_ = true;
    char pendingKey_ = 0;
    int lastBlockCount_ = 0;

    std::vector<std::unique_ptr<TLineCache>> lines_;
    // Words ignored once, each with the words that preceded its ignored
    // occurrences.
    TCustomDictionary ignoreOnceWords_;
    std::map<std::string, std::set<std::string>> ignoreOnceContexts_;
    TLiveSpellingStats stats_;
};

}  // namespace scrivona
