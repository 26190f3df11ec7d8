/*
 * Adds live spelling marks and correction while typing to a QTextEdit or QPlainTextEdit without
 * subclassing it. The companion filters events on the editor and its viewport. Each viewport paint
 * is first sent on to the editor, then overdrawn with zigzag underlines computed for each visible
 * block. lines_ caches, per block, the text last checked and its misspelt ranges; document edits
 * shift or flag entries, and engine events flag them all. Text is converted to the engine's
 * single-byte code page, one byte per UTF-16 unit, so byte columns equal block positions.
 */
#include "spelling/ui/LiveSpellingCompanion.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPolygon>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <array>
#include <ctime>
#include <iterator>

#include "platform/core/CodePage.h"
#include "spelling/OrthexSpell.h"
#include "spelling/ui/OrthexSpell3.h"
#include "spelling/ui/SpellPopup.h"
#include "spelling/ui/TextWidgetParsers.h"

namespace scrivona {

namespace {

// The byte of every UTF-16 unit in the code page, built once per code page.
const std::array<char, 65536>& codePageTable(CodePage cp) {
    // One 64 KiB table is built per code page used and kept for the life of the program.
    static std::map<CodePage, std::unique_ptr<std::array<char, 65536>>> tables;
    auto& slot = tables[cp];
    if (!slot) {
        slot = std::make_unique<std::array<char, 65536>>();
        for (char32_t u = 0; u < 65536; ++u) {
            // Surrogate halves and the zero unit are never encoded, so they also become the
            // unmappable byte.
            int b = (u >= 0xD800 && u <= 0xDFFF) || u == 0 ? -1 : encodeChar(u, cp);
            (*slot)[u] = b < 0 ? kUnmappableByte : static_cast<char>(b);
        }
    }
    return *slot;
}

// The thread's processor time: what the companion costs, also on a busy
// machine.
std::int64_t nowNs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Seconds and nanoseconds are folded into one count; only differences between two readings are
    // used.
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace

std::string TOrthexLiveRichEdit::ToCodePage(const QString& Text, CodePage Cp) {
    const auto& table = codePageTable(Cp);
    // Exactly one byte per UTF-16 unit: a surrogate pair gives two unmappable bytes, which keeps
    // byte columns equal to QTextBlock positions.
    std::string out(static_cast<std::size_t>(Text.size()), '\0');
    const char16_t* s = reinterpret_cast<const char16_t*>(Text.utf16());
    for (qsizetype i = 0; i < Text.size(); ++i) out[static_cast<std::size_t>(i)] = table[s[i]];
    return out;
}

// ---------------------------------------------------------------------------
// Construction and attachment

namespace {

TSpellPopupOption showSpellPopup(TOrthexSpell3Base& engine, QWidget* owner, TSpellPopupOptions options, QPoint at,
                                 std::string& word) {
    // The engine's own popup where it has one, so that its events and its
    // one-popup-at-a-time rule hold for every host.
    if (auto* qtEngine = dynamic_cast<TOrthexSpell3*>(&engine))
        return qtEngine->ShowSpellingPopup(owner, options, at, word);
    // Any other engine gets a local TSpellPopup that lives only for this call.
    TSpellPopup popup(engine);
    return popup.ShowSpellingPopup(owner, options, at, word);
}

}  // namespace

TOrthexLiveRichEdit::TOrthexLiveRichEdit(QTextEdit* Editor)
    : QObject(Editor), PopupHandler(showSpellPopup), parsingEngine_(std::make_unique<TMainParsingEngine>()) {
    SetControl(Editor);
}

TOrthexLiveRichEdit::TOrthexLiveRichEdit(QPlainTextEdit* Editor)
    : QObject(Editor), PopupHandler(showSpellPopup), parsingEngine_(std::make_unique<TMainParsingEngine>()) {
    SetControl(Editor);
}

TOrthexLiveRichEdit::~TOrthexLiveRichEdit() {
    // Unregistering comes first, while engine_ still points at the engine whose lists hold this.
    UnregisterFromEngine();
    Detach();
}

void TOrthexLiveRichEdit::SetControl(QTextEdit* Editor) { Attach(Editor, Editor, nullptr); }
void TOrthexLiveRichEdit::SetControl(QPlainTextEdit* Editor) { Attach(Editor, nullptr, Editor); }

void TOrthexLiveRichEdit::Attach(QAbstractScrollArea* Control, QTextEdit* Rich, QPlainTextEdit* Plain) {
    // Setting the same control again keeps all state; a different control, or null, detaches first
    // and drops the cache.
    if (Control == control_) return;
    Detach();
    control_ = Control;
    rich_ = Rich;
    plain_ = Plain;
    if (control_) {
        viewport_ = control_->viewport();
        control_->installEventFilter(this);
        // Filtering the viewport lets the companion paint over the text; filtering the control
        // catches keys, context menus and read-only changes.
        viewport_->installEventFilter(this);
        if (rich_) connect(rich_, &QTextEdit::cursorPositionChanged, this, [this] { OnCursorPositionChanged(); });
        if (plain_)
            connect(plain_, &QPlainTextEdit::cursorPositionChanged, this, [this] { OnCursorPositionChanged(); });
        // If the editor dies first, Detach clears every pointer, so later calls find no control.
        connect(control_, &QObject::destroyed, this, [this] { Detach(); });
        FollowDocument();
    }
    UpdateState();
}

void TOrthexLiveRichEdit::Detach() {
    if (viewport_) {
        viewport_->removeEventFilter(this);
        // The viewport is repainted so the old marks disappear.
        viewport_->update();
    }
    if (control_) {
        control_->removeEventFilter(this);
        disconnect(control_, nullptr, this, nullptr);
    }
    // contentsChange is connected on the document, so its signals are cut separately from the
    // control's.
    if (document_) disconnect(document_, nullptr, this, nullptr);
    control_ = nullptr;
    rich_ = nullptr;
    plain_ = nullptr;
    viewport_ = nullptr;
    document_ = nullptr;
    // The cache belongs to the old document and is dropped; the active flags stay off until
    // UpdateState runs again.
    lines_.clear();
    liveActive_ = correctActive_ = false;
}

// The editor's document, followed when the editor is given another one.
void TOrthexLiveRichEdit::FollowDocument() {
    QTextDocument* doc = rich_ ? rich_->document() : plain_ ? plain_->document() : nullptr;
    if (doc == document_) return;
    if (document_) disconnect(document_, nullptr, this, nullptr);
    document_ = doc;
    lines_.clear();
    // lastBlockCount_ is the baseline OnContentsChange uses to find how many blocks an edit added
    // or removed.
    lastBlockCount_ = doc ? doc->blockCount() : 0;
    if (doc) connect(doc, &QTextDocument::contentsChange, this, &TOrthexLiveRichEdit::OnContentsChange);
}

// Blocks behind the change move with it; the changed blocks are checked
// again (their text no longer matches the cache, which is compared anyway).
void TOrthexLiveRichEdit::OnContentsChange(int Position, int CharsRemoved, int CharsAdded) {
    (void)CharsRemoved;
    if (!document_) return;
    const int count = document_->blockCount();
    const QTextBlock first = document_->findBlock(Position);
    const int firstNumber = first.isValid() ? first.blockNumber() : 0;
    const int delta = count - lastBlockCount_;
    lastBlockCount_ = count;
    // Entries after the edited block shift. Example: 10 blocks become 12 after an edit in block 3,
    // so two empty slots go in at index 4 and entries 4 to 9 move to 6 to 11.
    const auto at = static_cast<std::size_t>(firstNumber) + 1;
    if (at < lines_.size()) {
        if (delta > 0) {
            std::vector<std::unique_ptr<TLineCache>> gap(static_cast<std::size_t>(delta));
            lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(gap.begin()),
                          std::make_move_iterator(gap.end()));
        } else if (delta < 0)
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                         lines_.begin() + static_cast<std::ptrdiff_t>(std::min(lines_.size(), at + -delta)));
    }
    const QTextBlock last = document_->findBlock(Position + CharsAdded);
    const int lastNumber = last.isValid() ? last.blockNumber() : firstNumber;
    // Every block from the edit start to the block holding its end is flagged; empty slots are
    // checked on their next paint anyway.
    for (int n = firstNumber; n <= lastNumber && static_cast<std::size_t>(n) < lines_.size(); ++n)
        if (lines_[static_cast<std::size_t>(n)]) lines_[static_cast<std::size_t>(n)]->NeedsCheck = true;
    // A cache longer than the document is cut back, for example after the last blocks were
    // removed.
    if (lines_.size() > static_cast<std::size_t>(count)) lines_.resize(static_cast<std::size_t>(count));
}

// A word left unmarked because it ended at the caret is marked once the
// caret has left it.
void TOrthexLiveRichEdit::OnCursorPositionChanged() {
    if (!liveActive_ || !viewport_ || !document_) return;
    // An empty cache means nothing has been checked yet, so nothing is pending.
    if (lines_.empty()) return;
    const int height = viewport_->height();
    for (QTextBlock b = FirstVisibleBlock(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        if (!layout || layout->lineCount() == 0) break;  // not laid out: below the visible part
        const QRect band = BlockBand(b);
        if (band.top() > height) break;
        const auto n = static_cast<std::size_t>(b.blockNumber());
        // Only visible blocks still flagged, such as one whose word was left unmarked at the
        // caret, are repainted; the paint rechecks them.
        if (n < lines_.size() && lines_[n] && lines_[n]->NeedsCheck) viewport_->update(band);
    }
}

// ---------------------------------------------------------------------------
// The engine

void TOrthexLiveRichEdit::SetEngine(TOrthexSpell3Base* Engine) {
    if (Engine == engine_) return;
    UnregisterFromEngine();
    engine_ = Engine;
    RegisterWithEngine();
    // A new engine may judge words differently, so every cached line is checked again on the next
    // paint.
    MarkAllLinesForCheck();
    UpdateState();
    Repaint();
}

void TOrthexLiveRichEdit::RegisterWithEngine() {
    // With no engine, the parsing engine's skip callbacks and character sets are cleared, so it
    // parses without ignore rules.
    if (!engine_) {
        parsingEngine_->OnInlineSkip = nullptr;
        parsingEngine_->OnWordSkip = nullptr;
        parsingEngine_->InlineSkipChars = nullptr;
        parsingEngine_->WordSkipChars = nullptr;
        return;
    }
    // The listeners are keyed by this, which UnregisterFromEngine uses to remove them.
    engine_->OptionsAppliedListeners.Add(this, [this](TOrthexSpell3Base&) { OptionsApplied(); });
    engine_->ConfigChangedListeners.Add(this, [this](TOrthexSpell3Base&) { ConfigurationChanged(); });
    engine_->WordSkippedListeners.Add(this, [this](TOrthexSpell3Base&) { WordSkipped(); });
    engine_->PopupResultListeners.Add(this, [this](TOrthexSpell3Base&) { PopupResultChosen(); });
    // The engine's ignore rules hook into the parsing engine, and the parser's code page follows
    // the engine's text code page.
    engine_->IgnoreRules().HookEngine(*parsingEngine_);
    parsingEngine_->SetCodePage(engine_->TextCodePage());
    // The engine's base class is destroyed before QObject says so; by then its
    // lists are gone, so the companion only forgets it.
    if (auto* object = dynamic_cast<QObject*>(engine_))
        engineDestroyed_ = connect(object, &QObject::destroyed, this, [this] {
            engine_ = nullptr;
            // The engine is forgotten without touching its lists; the call with a null engine then
            // clears the parsing engine's hooks.
            RegisterWithEngine();
            UpdateState();
        });
}

void TOrthexLiveRichEdit::UnregisterFromEngine() {
    if (!engine_) return;
    // The destroyed connection is cut first so it cannot fire for an engine that was already let
    // go.
    disconnect(engineDestroyed_);
    engine_->OptionsAppliedListeners.Remove(this);
    engine_->ConfigChangedListeners.Remove(this);
    engine_->WordSkippedListeners.Remove(this);
    engine_->PopupResultListeners.Remove(this);
    engine_ = nullptr;
    RegisterWithEngine();
}

void TOrthexLiveRichEdit::SetParsingEngine(std::unique_ptr<TMainParsingEngine> Engine) {
    // A null parsing engine is ignored and the current one stays.
    if (!Engine) return;
    parsingEngine_ = std::move(Engine);
    if (engine_) {
        engine_->IgnoreRules().HookEngine(*parsingEngine_);
        parsingEngine_->SetCodePage(engine_->TextCodePage());
    }
    MarkAllLinesForCheck();
    Repaint();
}

void TOrthexLiveRichEdit::OptionsApplied() {
    // Applied options matter to the state only when the options drive it.
    if (liveSpellingOptions_) UpdateState();
}

void TOrthexLiveRichEdit::ConfigurationChanged() {
    // A configuration change may change verdicts, so visible marks are rebuilt.
    if (liveActive_ && viewport_) {
        MarkAllLinesForCheck();
        Repaint();
    }
    if (engine_ && engine_->MainDictionarySet().Count() > 0) {
        // Elision follows whether the first main dictionary's language id has low byte 0x0C, and
        // is set only when that differs from the current setting.
        const bool french = (engine_->MainDictionarySet()[0].LanguageId() & 0xFF) == 0x0C;
        if (parsingEngine_->FrenchElision() != french) parsingEngine_->SetFrenchElision(french);
    }
}

// The spelling dialog passed a word: ignore all and add clear every mark of
// the word; ignore once on this editor's selected word clears that one.
void TOrthexLiveRichEdit::WordSkipped() {
    // A notification with Before set is passed over; only those without it act.
    if (!liveActive_ || !engine_ || engine_->WordSkippedListeners.Before) return;
    const int state = engine_->WordSkippedListeners.State;
    if (state == SpellState::IgnoreAll || state == SpellState::Add) {
        HandleWordAction(state);
        return;
    }
    const QTextCursor cursor = TextCursor();
    if (!cursor.hasSelection()) return;
    // Ignore once applies here only when this editor's selection, in the code page, is the
    // engine's current word.
    if (ToCodePage(cursor.selectedText(), TextCodePage()) == engine_->CurrentWord()) HandleWordAction(state);
}

void TOrthexLiveRichEdit::PopupResultChosen() {
    if (!liveActive_ || !engine_ || !viewport_) return;
    const TSpellPopupOption result = engine_->PopupResultListeners.Result;
    // Add and ignore all can change verdicts anywhere, so every line is rechecked; other results
    // are applied by the code that showed the popup.
    if (result == TSpellPopupOption::spAdd || result == TSpellPopupOption::spIgnoreAll) {
        MarkAllLinesForCheck();
        Repaint();
    }
}

// ---------------------------------------------------------------------------
// Properties and state

void TOrthexLiveRichEdit::SetLiveSpelling(bool Value) {
    liveSpelling_ = Value;
    UpdateState();
}

void TOrthexLiveRichEdit::SetLiveCorrect(bool Value) {
    liveCorrect_ = Value;
    UpdateState();
}

void TOrthexLiveRichEdit::SetLiveSpellingOptions(bool Value) {
    liveSpellingOptions_ = Value;
    UpdateState();
}

void TOrthexLiveRichEdit::SetLiveSpellingReadOnly(bool Value) {
    liveSpellingReadOnly_ = Value;
    UpdateState();
}

void TOrthexLiveRichEdit::SetLiveSpellingColor(const QColor& Value) {
    if (Value == liveSpellingColor_) return;
    liveSpellingColor_ = Value;
    Repaint();
}

bool TOrthexLiveRichEdit::IsReadOnly() const {
    // With no editor, the companion counts as read-only.
    return rich_ ? rich_->isReadOnly() : plain_ ? plain_->isReadOnly() : true;
}

void TOrthexLiveRichEdit::UpdateState() {
    // Reading the options may load the configuration, whose listeners come
    // back here; the outer call computes with the loaded values.
    if (inUpdateState_) return;
    inUpdateState_ = true;
    bool s = liveSpelling_;
    bool c = liveCorrect_;
    // Under options control, a feature switched on here is offered to the configuration, then
    // follows both the stored option and what is offered.
    if (engine_ && control_ && liveSpellingOptions_) {
        if (liveSpelling_) engine_->ConfigAvailableOptions.Include(TSpellOption::soLiveSpelling);
        if (liveCorrect_) engine_->ConfigAvailableOptions.Include(TSpellOption::soLiveCorrect);
        const TSpellOptions options = engine_->Config().Options();
        s = options.Contains(TSpellOption::soLiveSpelling) &&
            engine_->ConfigAvailableOptions.Contains(TSpellOption::soLiveSpelling);
        c = options.Contains(TSpellOption::soLiveCorrect) &&
            engine_->ConfigAvailableOptions.Contains(TSpellOption::soLiveCorrect);
    }
    inUpdateState_ = false;
    // Read-only editors get marks and correction only when liveSpellingReadOnly_ is set.
    const bool writable = control_ && (liveSpellingReadOnly_ || !IsReadOnly());
    const bool live = s && engine_ && liveSpelling_ && writable;
    // Correction needs no cache, so only a change in spelling repaints and clears lines_. Example:
    // engine set, liveCorrect_ true, but the option off under options control, gives
    // correctActive_ false.
    correctActive_ = c && engine_ && liveCorrect_ && writable;
    if (live != liveActive_) {
        liveActive_ = live;
        // Turning off drops the cache, so a later turn-on checks everything from scratch.
        if (!live) lines_.clear();
        Repaint();
    }
}

void TOrthexLiveRichEdit::MarkAllLinesForCheck() {
    for (auto& line : lines_)
        if (line) line->NeedsCheck = true;
}

void TOrthexLiveRichEdit::Repaint() {
    if (viewport_) viewport_->update();
}

const TLineCache* TOrthexLiveRichEdit::LineCache(int BlockNumber) const {
    // Out-of-range numbers and slots never painted both return null.
    if (BlockNumber < 0 || static_cast<std::size_t>(BlockNumber) >= lines_.size()) return nullptr;
    return lines_[static_cast<std::size_t>(BlockNumber)].get();
}

// Without an engine, text is converted with Windows-1252.
CodePage TOrthexLiveRichEdit::TextCodePage() const { return engine_ ? engine_->TextCodePage() : CodePage::Windows1252; }

QString TOrthexLiveRichEdit::FromCodePage(const std::string& Bytes) const {
    return QString::fromStdString(toUtf8(Bytes, TextCodePage()));
}

// ---------------------------------------------------------------------------
// Word tests

bool TOrthexLiveRichEdit::IsIgnoredOnce(const std::string& Word, const std::string& PreviousWord) const {
    const auto it = ignoreOnceContexts_.find(Word);
    // An ignore-once holds only after the same previous word: a word ignored after "x" stays
    // marked after "y".
    return it != ignoreOnceContexts_.end() && it->second.count(PreviousWord) > 0;
}

bool TOrthexLiveRichEdit::IsWordCorrect(const std::string& Word, const std::string& PreviousWord) {
    if (!engine_) return true;
    TWordCheckType verdict = TWordCheckType::wcAccepted;
    bool correct = true;
    // An accepted word can still be rejected as excluded; a denied word is not tested for
    // exclusion.
    if (!engine_->IsCorrectlySpelled(Word)) {
        verdict = TWordCheckType::wcDenied;
        correct = false;
    } else if (engine_->UseExcludeWords && engine_->IsWordExcluded(Word)) {
        verdict = TWordCheckType::wcExcluded;
        correct = false;
    }
    // The cheap IsAdded test runs before the context map; both depend on rememberIgnored_, which
    // follows the popup options.
    if (!correct && rememberIgnored_ && ignoreOnceWords_.IsAdded(Word) && IsIgnoredOnce(Word, PreviousWord))
        correct = true;
    // OnWordCheck is only told the verdict; its replacement is not used and it cannot change the
    // result.
    if (OnWordCheck) {
        std::string replacement;
        OnWordCheck(*this, Word, verdict, replacement);
    }
    return correct;
}

void TOrthexLiveRichEdit::AddIgnoreOnce(const std::string& Word, const std::string& Previous) {
    ignoreOnceWords_.AddWord(Word);
    ignoreOnceContexts_[Word].insert(Previous);
}

std::vector<TOrthexLiveRichEdit::TLineWord> TOrthexLiveRichEdit::Tokenize(const std::string& Bytes) {
    std::vector<TLineWord> words;
    // The parser binds to the member lineBytes_, so the bytes outlive this parse.
    lineBytes_ = Bytes;
    lineParser_.BindTarget(lineBytes_);
    parsingEngine_->BeginParse(lineParser_, TParsingEngine::ParseWholeText);
    std::string previous;
    for (std::string w = parsingEngine_->NextWord(); !w.empty(); w = parsingEngine_->NextWord()) {
        TParserCoord x = 0, y = 0;
        lineParser_.ReadCursor(x, y);
        // The cursor's x less one is taken as the column just past the word: "cat" with x 8 gives
        // End 7 and Start 4, the half-open range from 4 to 7.
        const int end = static_cast<int>(x) - 1;
        words.push_back({w, end - static_cast<int>(w.size()), end, previous});
        // Each word carries its predecessor as the ignore-once context.
        previous = std::move(w);
    }
    return words;
}

// ---------------------------------------------------------------------------
// Checking and painting

void TOrthexLiveRichEdit::CheckLine(const QTextBlock& Block, TLineCache& Line, int Caret) {
    const std::int64_t start = nowNs();
    // The text is stored first, so painting can detect later edits by comparing against it.
    Line.CheckedText = Block.text();
    Line.Misspellings.clear();
    bool atCaret = false;
    const std::string bytes = ToCodePage(Line.CheckedText, TextCodePage());
    // Lines that the ignore rules skip as a whole get no marks.
    if (!engine_->IgnoreRules().SkipsLine(bytes)) {
        lineBytes_ = bytes;
        lineParser_.BindTarget(lineBytes_);
        parsingEngine_->BeginParse(lineParser_, TParsingEngine::ParseWholeText);
        std::string previous;
        const int blockStart = Block.position();
        for (std::string w = parsingEngine_->NextWord(); !w.empty(); w = parsingEngine_->NextWord()) {
            ++stats_.WordsChecked;
            if (!IsWordCorrect(w, previous)) {
                TParserCoord x = 0, y = 0;
                lineParser_.ReadCursor(x, y);
                const auto end = static_cast<std::int32_t>(x - 1);
                // A misspelling ending exactly at the caret is not marked yet and keeps the line
                // flagged, so the mark appears once the caret leaves.
                if (blockStart + end == Caret)
                    atCaret = true;  // still being typed
                else
                    Line.Misspellings.push_back({end - static_cast<std::int32_t>(w.size()), end});
            }
            // previous stays empty unless ignore-once contexts are in use.
            if (rememberIgnored_) previous = std::move(w);
        }
    }
    Line.NeedsCheck = atCaret;
    ++stats_.LinesChecked;
    // The thread CPU time of the check adds to stats_.
    stats_.CheckNanoseconds += nowNs() - start;
}

QPointF TOrthexLiveRichEdit::BlockOrigin(const QTextBlock& Block) const {
    QTextLayout* layout = Block.layout();
    if (!layout || layout->lineCount() == 0) return {};
    QTextCursor c(Block);
    const QRect r = CursorRect(c);
    const QTextLine line = layout->lineAt(0);
    // The translation from layout to viewport is derived from where the editor draws a cursor at
    // the block's start, less the layout's own x and y for that position.
    return QPointF(r.left() - line.cursorToX(0), r.top() - line.y());
}

QRect TOrthexLiveRichEdit::BlockBand(const QTextBlock& Block) const {
    QTextLayout* layout = Block.layout();
    if (!layout || layout->lineCount() == 0 || !viewport_) return {};
    const QPointF origin = BlockOrigin(Block);
    const QRectF box = layout->boundingRect();
    // The band spans the viewport's full width, plus 2 pixels below for the zigzag.
    return QRect(0, static_cast<int>(origin.y() + box.top()), viewport_->width(), static_cast<int>(box.height()) + 2);
}

QTextBlock TOrthexLiveRichEdit::FirstVisibleBlock() const {
    // QPlainTextEdit, and the case without a document, use the hit test at the viewport's
    // top-left.
    if (!rich_ || !document_) return CursorForPosition(QPoint(0, 0)).block();
    // A QTextEdit lays out a long document in steps, and its hit test can
    // answer a block far below the top meanwhile; asking for a block's box
    // would lay out the document up to it. The blocks' own layouts tell
    // where the laid-out ones lie: the first whose box reaches below the top
    // of the viewport (a block not laid out lies below it).
    const qreal top = rich_->verticalScrollBar()->value();
    // A binary search for the first block whose bottom lies below the scroll value: if blocks 0 to
    // 4 end above it, found becomes 5.
    int lo = 0, hi = document_->blockCount() - 1, found = 0;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const QTextLayout* layout = document_->findBlockByNumber(mid).layout();
        // A block without laid-out lines counts as below the top, which moves the search left.
        if (layout && layout->lineCount() > 0 && layout->position().y() + layout->boundingRect().bottom() <= top) {
            lo = mid + 1;
        } else {
            found = mid;
            hi = mid - 1;
        }
    }
    return document_->findBlockByNumber(found);
}

void TOrthexLiveRichEdit::UpdateBlock(const QTextBlock& Block) {
    // One extra pixel above and below covers rounding in the band.
    if (viewport_) viewport_->update(BlockBand(Block).adjusted(0, -1, 0, 1));
}

void TOrthexLiveRichEdit::PaintMarks(QPaintEvent* Event) {
    // busy_ stops mark painting while ReplaceAllOccurrences edits the document.
    if (!liveActive_ || busy_ || !engine_ || !document_ || !viewport_) return;
    ++stats_.Paints;
    const std::int64_t started = nowNs();
    const auto account = qScopeGuard([&] { stats_.PaintNanoseconds += nowNs() - started; });
    // This is refreshed on each paint, so changes to LiveMenuOptions take effect at the next
    // check.
    rememberIgnored_ = LiveMenuOptions.Contains(TSpellPopupOption::spIgnore);
    // The selection start counts as the caret for the rule about words still being typed.
    const int caret = TextCursor().selectionStart();
    const QRect area = Event->rect();
    const int height = viewport_->height();
    QPainter painter(viewport_);
    painter.setPen(QPen(liveSpellingColor_, 1));
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The cache grows to the block count here; slots are filled lazily below.
    if (lines_.size() < static_cast<std::size_t>(document_->blockCount()))
        lines_.resize(static_cast<std::size_t>(document_->blockCount()));
    for (QTextBlock b = FirstVisibleBlock(); b.isValid(); b = b.next()) {
        if (!b.isVisible()) continue;
        QTextLayout* layout = b.layout();
        if (!layout || layout->lineCount() == 0) break;  // not laid out: below the visible part
        const QPointF origin = BlockOrigin(b);
        const QRectF box = layout->boundingRect();
        const int top = static_cast<int>(origin.y() + box.top());
        if (top > height) break;
        const int bottom = static_cast<int>(origin.y() + box.bottom()) + 2;
        // Blocks outside the paint event's rectangle are skipped, but they do not end the loop.
        if (bottom < area.top() || top > area.bottom()) continue;
        auto& slot = lines_[static_cast<std::size_t>(b.blockNumber())];
        if (!slot) slot = std::make_unique<TLineCache>();
        TLineCache& line = *slot;
        // A line is rechecked when it is flagged or when its text differs from what was checked.
        if (line.NeedsCheck || line.CheckedText != b.text()) CheckLine(b, line, caret);
        for (const TSpellingError& e : line.Misspellings) {
            const int first = layout->lineForTextPosition(e.StartColumn).lineNumber();
            // A misspelling may wrap across visual lines, and each line's part gets its own
            // zigzag; EndColumn - 1 is its last character, kept no lower than StartColumn.
            const int last = layout->lineForTextPosition(std::max(e.StartColumn, e.EndColumn - 1)).lineNumber();
            for (int n = first; n <= last && n >= 0; ++n) {
                const QTextLine tl = layout->lineAt(n);
                const int s = std::max(e.StartColumn, tl.textStart());
                const int en = std::min(e.EndColumn, tl.textStart() + tl.textLength());
                int x1 = static_cast<int>(origin.x() + tl.cursorToX(s));
                int x2 = static_cast<int>(origin.x() + tl.cursorToX(en));
                // Right-to-left text can put x2 left of x1.
                if (x2 < x1) std::swap(x1, x2);
                // A zigzag just under the baseline, 2 pixels high, 2 pixels a step.
                const int y = static_cast<int>(origin.y() + tl.y() + tl.ascent()) + 1;
                QPolygon points;
                // Example: x1 100 and x2 107 give points at 100, 102, 104 and 106, alternating y
                // and y+2, and the last one then moves to 107; a segment gets at most 1024 points.
                for (int k = 0; x1 + 2 * k < x2 && k < 1024; ++k) points << QPoint(x1 + 2 * k, k % 2 ? y + 2 : y);
                if (points.isEmpty()) continue;
                points.last().setX(x2);
                painter.drawPolyline(points);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Events

bool TOrthexLiveRichEdit::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == viewport_ && Event->type() == QEvent::Paint) {
        // The nested paint sent below comes back through here and is let through to the editor.
        if (inPaint_) return false;
        // The document is read again on each paint, which picks up a document the editor was given
        // since the last one.
        FollowDocument();
        // The editor paints first (the event goes through again, to the
        // editor); the marks go on top, in the same paint event.
        inPaint_ = true;
        QCoreApplication::sendEvent(viewport_, Event);
        inPaint_ = false;
        PaintMarks(static_cast<QPaintEvent*>(Event));
        // Returning true keeps Qt from delivering the paint event a second time.
        return true;
    }
    if (Event->type() == QEvent::ContextMenu && (Watched == viewport_ || Watched == control_))
        return HandleContextMenu(static_cast<QContextMenuEvent*>(Event));
    if (Watched != control_) return false;
    switch (Event->type()) {
        case QEvent::KeyPress: {
            const QString text = static_cast<QKeyEvent*>(Event)->text();
            // Only a key text of one UTF-16 unit is remembered, as its code-page byte; any other
            // key clears it.
            pendingKey_ = text.size() == 1 ? ToCodePage(text, TextCodePage())[0] : 0;
            break;
        }
        case QEvent::KeyRelease:
            // Correction waits for the release, so the typed character is in the document;
            // auto-repeat releases are skipped.
            if (pendingKey_ && !static_cast<QKeyEvent*>(Event)->isAutoRepeat()) {
                const char key = pendingKey_;
                pendingKey_ = 0;
                CorrectWhileTyping(key);
            }
            break;
        case QEvent::ReadOnlyChange: UpdateState(); break;
        default: break;
    }
    return false;
}

bool TOrthexLiveRichEdit::HandleContextMenu(QContextMenuEvent* Event) {
    // SuppressContextMenu swallows every context menu, the editor's own included.
    if (SuppressContextMenu) return true;
    // When not live, the editor shows its normal menu.
    if (!liveActive_ || !engine_ || !viewport_) return false;
    QPoint pos;
    if (Event->reason() == QContextMenuEvent::Keyboard) {
        QTextCursor c = TextCursor();
        c.setPosition(c.selectionStart());
        // A menu opened from the keyboard appears at the selection start, one pixel inside the
        // caret's rectangle.
        pos = CursorRect(c).topLeft() + QPoint(1, 1);
    } else {
        pos = viewport_->mapFromGlobal(Event->globalPos());
    }
    // Positions outside the viewport leave the menu to the editor.
    if (!viewport_->rect().contains(pos)) return false;
    return ShowPopupAt(pos);
}

bool TOrthexLiveRichEdit::ShowPopupAt(QPoint Pos) {
    if (!liveActive_ || !engine_ || !document_ || !PopupHandler) return false;
    const QTextCursor at = CursorForPosition(Pos);
    const QTextBlock block = at.block();
    // The column is counted within the block, which matches the byte columns Tokenize gives.
    const int column = at.position() - block.position();
    const std::string bytes = ToCodePage(block.text(), TextCodePage());
    if (engine_->IgnoreRules().SkipsLine(bytes)) return false;
    rememberIgnored_ = LiveMenuOptions.Contains(TSpellPopupOption::spIgnore);
    const std::vector<TLineWord> words = Tokenize(bytes);
    const TLineWord* hit = nullptr;
    for (const TLineWord& w : words) {
        // The previous-word context is used only when ignore once is in the menu.
        const std::string previous = rememberIgnored_ ? w.Previous : std::string();
        if (IsWordCorrect(w.Word, previous)) continue;
        if (w.Start <= column && column <= w.End) {
            hit = &w;
            break;
        }
        // Words come in column order, so once a misspelling ends after the column without
        // containing it, no later word can contain it.
        if (column < w.End) break;
    }
    // A click that is not on a misspelt word leaves the menu to the editor.
    if (!hit) return false;
    // The word becomes the selection, so the user sees what the menu is for.
    QTextCursor word(document_);
    word.setPosition(block.position() + hit->Start);
    word.setPosition(block.position() + hit->End, QTextCursor::KeepAnchor);
    SetTextCursor(word);
    QTextCursor startCursor = word;
    startCursor.setPosition(word.selectionStart());
    QTextCursor endCursor = word;
    endCursor.setPosition(word.selectionEnd());
    // Joining the two caret rectangles gives the word's box, even across a wrap.
    const QRect box = CursorRect(startCursor).united(CursorRect(endCursor));
    const QPoint below = viewport_->mapToGlobal(box.bottomLeft());

    const std::string misspelled = hit->Word;
    const std::string previous = rememberIgnored_ ? hit->Previous : std::string();
    std::string chosen = misspelled;
    // The handler may lead to the companion's destruction; alive, a QPointer, turns null if so.
    const QPointer<QObject> alive(this);
    const TSpellPopupOption result = PopupHandler(*engine_, control_, LiveMenuOptions, below, chosen);
    if (!alive || !document_) return true;
    const auto replaceSelection = [&](const std::string& text) {
        QTextCursor c = TextCursor();
        if (ToCodePage(c.selectedText(), TextCodePage()) != misspelled) return;  // the text changed meanwhile
        c.beginEditBlock();
        c.insertText(FromCodePage(text));
        c.endEditBlock();
        SetTextCursor(c);
    };
    switch (result) {
        case TSpellPopupOption::spDialog: {
            // The selected word in the dialog, placed under it, without an
            // end message; the engine's settings come back when the check
            // has ended (a modeless check runs on after this call).
            TOrthexSpell3Base* engine = engine_;
            const TSpellEndMessage endMessage = engine->EndMessage;
            const TSpellDialogInitialPos initialPos = engine->DialogInitialPos;
            engine->EndMessage = TSpellEndMessage::emNever;
            engine->DialogInitialPos = TSpellDialogInitialPos::ipUnderSelection;
            const auto restore = [engine, endMessage, initialPos] {
                engine->EndMessage = endMessage;
                engine->DialogInitialPos = initialPos;
            };
            CheckSpelling(0);
            // A check that has already ended, or an engine that changed meanwhile, is settled at
            // once; restore runs only while the same engine is still set.
            if (!alive || engine_ != engine || !engine->Checking()) {
                if (alive && engine_ == engine) restore();
                break;
            }
            auto* wait = new QTimer(this);
            // Polls every 50 ms until the check ends or the engine changes, restoring only for the
            // same engine, then deletes itself; as a child of this, the timer also dies with the
            // companion.
            connect(wait, &QTimer::timeout, this, [this, wait, engine, restore] {
                if (engine_ == engine && engine->Checking()) return;
                if (engine_ == engine) restore();
                wait->deleteLater();
            });
            wait->start(50);
            break;
        }
        case TSpellPopupOption::spAutoCorrect:
        case TSpellPopupOption::spReplace: replaceSelection(chosen); break;
        case TSpellPopupOption::spChangeAll:
            replaceSelection(chosen);
            // The selection is replaced first, then every other occurrence in the document.
            ReplaceAllOccurrences(misspelled, chosen);
            break;
        case TSpellPopupOption::spAdd:
        case TSpellPopupOption::spIgnoreAll:
            MarkAllLinesForCheck();
            Repaint();
            break;
        case TSpellPopupOption::spIgnore:
            // Ignore once records the word together with its predecessor and rechecks only this
            // block.
            AddIgnoreOnce(misspelled, previous);
            if (auto* line = lines_.size() > static_cast<std::size_t>(block.blockNumber())
                                 ? lines_[static_cast<std::size_t>(block.blockNumber())].get()
                                 : nullptr)
                line->NeedsCheck = true;
            UpdateBlock(block);
            break;
        case TSpellPopupOption::spCancel: break;
    }
    // The word's box, grown by 2 pixels, is repainted whatever the result.
    if (alive && viewport_) viewport_->update(box.adjusted(-2, -2, 2, 2));
    return true;
}

void TOrthexLiveRichEdit::CheckSpelling(int Mode) {
    if (!engine_ || !control_) return;
    // A fresh parser over the editor is handed to the engine, which takes ownership of it.
    if (rich_)
        engine_->SpellCheckSource(std::make_unique<TTextEditParser>(rich_, TextCodePage()), Mode);
    else if (plain_)
        engine_->SpellCheckSource(std::make_unique<TPlainTextEditParser>(plain_, TextCodePage()), Mode);
}

void TOrthexLiveRichEdit::HandleWordAction(int State) {
    if (!liveActive_ || !document_) return;
    if (State == SpellState::IgnoreAll || State == SpellState::Add) {
        MarkAllLinesForCheck();
        Repaint();
        return;
    }
    if (State != SpellState::Ignore) return;
    const QTextCursor cursor = TextCursor();
    // A selection of 4000 or more characters is not treated as a word.
    if (!cursor.hasSelection() || cursor.selectionEnd() - cursor.selectionStart() >= 4000) return;
    const QTextBlock block = document_->findBlock(cursor.selectionStart());
    const int start = cursor.selectionStart() - block.position();
    const std::string selected = ToCodePage(cursor.selectedText(), TextCodePage());
    const std::vector<TLineWord> words = Tokenize(ToCodePage(block.text(), TextCodePage()));
    for (const TLineWord& w : words) {
        // The word must start exactly at the selection and match it byte for byte; a different
        // word there ends the search.
        if (w.Start != start) continue;
        if (w.Word != selected) return;
        AddIgnoreOnce(w.Word, w.Previous);
        if (static_cast<std::size_t>(block.blockNumber()) < lines_.size() && lines_[block.blockNumber()])
            lines_[block.blockNumber()]->NeedsCheck = true;
        UpdateBlock(block);
        return;
    }
}

void TOrthexLiveRichEdit::ReplaceAllOccurrences(const std::string& OldWord, const std::string& NewWord) {
    // The same word, a nested call while busy, or a missing document or engine does nothing.
    if (OldWord == NewWord || busy_ || !document_ || !engine_) return;
    busy_ = true;
    bool hourglass = false;
    // Busy, the cursor and the edit block are restored on every path.
    const auto restore = qScopeGuard([&] {
        if (hourglass) QGuiApplication::restoreOverrideCursor();
        busy_ = false;
        Repaint();
    });
    QElapsedTimer clock;
    clock.start();
    const QString replacement = FromCodePage(NewWord);
    QTextCursor edit(document_);
    // One edit block over the whole document makes replace-all a single undo step.
    edit.beginEditBlock();
    const auto endEdit = qScopeGuard([&] { edit.endEditBlock(); });
    for (QTextBlock b = document_->begin(); b.isValid(); b = b.next()) {
        // Every block is tokenized in full, so the whole document passes through the parser.
        const std::vector<TLineWord> words = Tokenize(ToCodePage(b.text(), TextCodePage()));
        // Back to front, so the columns of the words before stay true.
        for (auto it = words.rbegin(); it != words.rend(); ++it) {
            if (it->Word != OldWord) continue;
            edit.setPosition(b.position() + it->Start);
            edit.setPosition(b.position() + it->End, QTextCursor::KeepAnchor);
            edit.insertText(replacement);
        }
        // After half a second the wait cursor shows; the guard removes it.
        if (!hourglass && clock.elapsed() > 500) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            hourglass = true;
        }
    }
}

// The word just before the typed trigger character is replaced by its
// auto-correction; the replacement is one step of the editor's undo.
void TOrthexLiveRichEdit::CorrectWhileTyping(char Key) {
    if (!correctActive_ || !engine_ || !document_) return;
    // Only characters listed in LiveCorrectTriggers start a correction.
    if (LiveCorrectTriggers.find(Key) == std::string::npos) return;
    const QTextCursor caret = TextCursor();
    if (caret.hasSelection()) return;
    const QTextBlock block = caret.block();
    const int column = caret.position() - block.position();
    // A column below 2 leaves no room for a word before the trigger.
    if (column < 2) return;
    const std::string bytes = ToCodePage(block.text(), TextCodePage());
    if (bytes[static_cast<std::size_t>(column - 1)] != Key) return;  // the key did not type here
    lineBytes_ = bytes;
    lineParser_.BindTarget(lineBytes_);
    parsingEngine_->BeginParse(lineParser_, TParsingEngine::ParseWholeText);
    // The parser moves back from the trigger's column to a word start, and NextWord then reads
    // that word.
    parsingEngine_->BackUpToWordStart(column - 1, 0);
    const std::string word = parsingEngine_->NextWord();
    if (word.empty()) return;
    TParserCoord x = 0, y = 0;
    lineParser_.ReadCursor(x, y);
    if (x - 1 != column - 1) return;  // the word does not end at the typed character
    rememberIgnored_ = LiveMenuOptions.Contains(TSpellPopupOption::spIgnore);
    // Correct words are left alone unless UseAutoCorrectFirst is set.
    if (IsWordCorrect(word, std::string()) && !engine_->UseAutoCorrectFirst) return;
    std::string replacement;
    // A host's AutoReplacementHandler is used instead of the engine's own lookup.
    const bool found = AutoReplacementHandler ? AutoReplacementHandler(*engine_, word, replacement)
                                              : engine_->LookupAutoReplacement(word, replacement);
    if (!found || replacement == word) return;
    const int end = block.position() + column - 1;
    QTextCursor edit(document_);
    edit.beginEditBlock();
    // end is the trigger's document position, so the word runs from end minus its size up to end:
    // typing "teh " in a block at 0 gives column 4, end 3, and the word at 0 to 3.
    edit.setPosition(end - static_cast<int>(word.size()));
    edit.setPosition(end, QTextCursor::KeepAnchor);
    // The trigger character after the word stays in place.
    edit.insertText(FromCodePage(replacement));
    edit.endEditBlock();
}

// ---------------------------------------------------------------------------
// The two editor kinds

QTextCursor TOrthexLiveRichEdit::TextCursor() const {
    return rich_ ? rich_->textCursor() : plain_ ? plain_->textCursor() : QTextCursor();
}

void TOrthexLiveRichEdit::SetTextCursor(const QTextCursor& Cursor) {
    if (rich_) rich_->setTextCursor(Cursor);
    // Attach sets only one of rich_ and plain_, so only one editor is changed.
    if (plain_) plain_->setTextCursor(Cursor);
}

QTextCursor TOrthexLiveRichEdit::CursorForPosition(QPoint Pos) const {
    return rich_ ? rich_->cursorForPosition(Pos) : plain_ ? plain_->cursorForPosition(Pos) : QTextCursor();
}

QRect TOrthexLiveRichEdit::CursorRect(const QTextCursor& Cursor) const {
    return rich_ ? rich_->cursorRect(Cursor) : plain_ ? plain_->cursorRect(Cursor) : QRect();
}

QWidget* TOrthexLiveRichEdit::Viewport() const { return viewport_; }

}  // namespace scrivona
