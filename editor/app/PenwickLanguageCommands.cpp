// The language commands on the editor's text: the spelling dialog over the
// active document or over every document in turn, and the thesaurus and the
// definitions for the selection or the word at the caret.
#include "definitions/ui/DefinitionsWindow.h"
#include "definitions/ui/SennicComponent.h"
#include "editor/app/PenwickWindow.h"
#include "shared/AppFiles.h"
#include "shared/ErrorReport.h"
#include "shared/Suite.h"
#include "spelling/ui/OrthexSpell3.h"
#include "spelling/ui/TextWidgetParsers.h"
#include "thesaurus/ui/ThesaurusComponent.h"

#include <QMessageBox>
#include <QPointer>
#include <QTextCursor>

namespace scrivona {

namespace {

constexpr const char* kThesaurusFile = "Thesaurus.qxt";
constexpr const char* kDefinitionsFile = "Definitions.ydd";

// One look-up at a time in the whole program: a second Thesaurus or
// Definitions while one runs does nothing.
bool lookupBusy = false;

struct TLookupGuard {
    TLookupGuard() { lookupBusy = true; }
    ~TLookupGuard() { lookupBusy = false; }
};

// The chosen word replaces `range` (the selection or the word looked up) in
// one undo step, the caret behind it.
void replaceRange(QPlainTextEdit* editor, QTextCursor range, const QString& word) {
    range.insertText(word);
    editor->setTextCursor(range);
}

// Where `range` shows on the screen (the box of its start and end), so that
// the look-up's dialog keeps clear of it.
TParserRect screenRect(QPlainTextEdit* editor, const QTextCursor& range) {
    QTextCursor start = range, end = range;
    start.setPosition(range.selectionStart());
    end.setPosition(range.selectionEnd());
    const QRect box = editor->cursorRect(start).united(editor->cursorRect(end));
    const QPoint topLeft = editor->viewport()->mapToGlobal(box.topLeft());
    const QPoint bottomRight = editor->viewport()->mapToGlobal(box.bottomRight());
    return TParserRect{topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
}

}  // namespace

void TfrmPenwick::ShowInformation(const QString& text) {
    if (Prompts.Information)
        Prompts.Information(this, text);
    else
        QMessageBox::information(this, kTitle, text, QMessageBox::Ok);
}

void TfrmPenwick::SpellCheck() {
    TDocumentEditor* editor = ActiveEditor();
    if (!editor) return;
    EnsureMainDictionaryFiles(kVerbloomKey);
    orthexSpell_->SetDialogParent(this);
    // Without a selection from the caret to the end, then from the start to
    // the caret; with one, the selection and, if the user agrees, the rest.
    orthexSpell_->SpellCheckSource(std::make_unique<TPlainTextEditParser>(editor), 3);
    if (ActiveEditor() == editor) editor->setFocus();
}

void TfrmPenwick::SpellCheckAll() {
    TEditTab* active = ActiveTab();
    if (!active) return;
    EnsureMainDictionaryFiles(kVerbloomKey);
    const QTextCursor cursor = active->Editor()->textCursor();
    const int selectionStart = cursor.selectionStart();
    const int selectionLength = cursor.selectionEnd() - selectionStart;
    QPointer<TEditTab> remembered = active;

    struct TRestore {
        TOrthexSpell3* engine;
        ~TRestore() { engine->EndMessage = TSpellEndMessage::emExceptCancel; }
    } restore{orthexSpell_};
    orthexSpell_->EndMessage = TSpellEndMessage::emNever;
    orthexSpell_->SetDialogParent(this);

    QList<QPointer<TEditTab>> pages;
    for (int i = 0; i < tabs_->count(); ++i) pages << Tab(i);
    bool cancelled = false;
    for (const QPointer<TEditTab>& page : pages) {
        if (!page) continue;
        tabs_->setCurrentWidget(page);
        RefreshCommands();
        orthexSpell_->SpellCheckSource(std::make_unique<TPlainTextEditParser>(page->Editor()), 2);
        if (orthexSpell_->Cancelled()) {
            cancelled = true;
            break;
        }
    }
    orthexSpell_->EndMessage = TSpellEndMessage::emExceptCancel;
    if (cancelled) ShowInformation(tr("Spell check canceled."));
    if (remembered) {
        tabs_->setCurrentWidget(remembered);
        RefreshCommands();
        TDocumentEditor* editor = remembered->Editor();
        QTextCursor back = editor->textCursor();
        const int length = editor->document()->characterCount() - 1;
        back.setPosition(qMin(selectionStart, length));
        back.setPosition(qMin(selectionStart + selectionLength, length), QTextCursor::KeepAnchor);
        editor->setTextCursor(back);
        editor->setFocus();
    }
    if (!cancelled) ShowInformation(tr("Spell Check All Complete."));
}

TRoruzuvev3* TfrmPenwick::ThesaurusComponent() {
    if (!thesaurus_) {
        thesaurus_ = new TRoruzuvev3(this);
        thesaurus_->setObjectName(QStringLiteral("Roruzuvev31"));
        thesaurus_->DialogOwner = this;
    }
    return thesaurus_;
}

TSennic* TfrmPenwick::DefinitionsComponent() {
    if (!sennic_) {
        sennic_ = new TSennic(this);
        sennic_->setObjectName(QStringLiteral("Sennic1"));
        sennic_->SetCaption(tr("Definitions Dictionary"));
        sennic_->ScreenCentered = false;
        sennic_->SetWinWidth(510);
        sennic_->SetWinHeight(410);
        sennic_->SetWinLeft(static_cast<int>(dictionaryLeft_));
        sennic_->SetWinTop(static_cast<int>(dictionaryTop_));
    }
    return sennic_;
}

void TfrmPenwick::Thesaurus() {
    if (lookupBusy) return;
    TLookupGuard busy;
    TDocumentEditor* editor = ActiveEditor();
    if (!editor) return;
    const std::optional<std::string> file = FindAppDirFile(kThesaurusFile);
    if (!file) throw EFileNotFoundAppDir(kThesaurusFile);
    TRoruzuvev3* thesaurus = ThesaurusComponent();
    if (thesaurus->Filename() != *file) thesaurus->SetFilename(*file);
    // Inflected words ("happier") are looked up by their base form when the
    // definitions database is there to tell it.
    if (const auto definitions = FindAppDirFile(kDefinitionsFile)) thesaurus->UseDefinitionsMorphology(*definitions);

    const QTextCursor range = lookupRangeAt(editor->textCursor());
    editor->setTextCursor(range);  // the user sees what is looked up
    const QString replacement = thesaurus->LookupWordText(range.selectedText(), screenRect(editor, range));
    if (!replacement.isEmpty() && ActiveEditor() == editor) replaceRange(editor, range, replacement);
    if (ActiveEditor() == editor) editor->setFocus();
}

void TfrmPenwick::Definitions() {
    if (lookupBusy) return;
    TLookupGuard busy;
    TDocumentEditor* editor = ActiveEditor();
    if (!editor) return;
    const std::optional<std::string> file = FindAppDirFile(kDefinitionsFile);
    if (!file) throw EFileNotFoundAppDir(kDefinitionsFile);
    TSennic* sennic = DefinitionsComponent();
    sennic->SetDatabaseFile(QString::fromStdString(*file));

    const QTextCursor range = lookupRangeAt(editor->textCursor());
    editor->setTextCursor(range);
    // A word copied with the blank or line end around it is the word.
    sennic->SetLookupWord(range.selectedText().trimmed());
    const bool chosen = sennic->Execute();
    dictionaryLookup_ = sennic->LookupWord();
    dictionaryLeft_ = sennic->WinLeft();
    dictionaryTop_ = sennic->WinTop();
    const QString word = chosen ? sennic->GetSelectedWord() : QString();
    if (!word.isEmpty() && ActiveEditor() == editor) replaceRange(editor, range, word);
    if (ActiveEditor() == editor) editor->setFocus();
}

}  // namespace scrivona
