/*
 * Looks up a word in a thesaurus file and drives the dialog that offers its meanings. CheckParser
 * finds and marks the word at the caret and passes it to ShowThesaurus. ShowThesaurus looks the
 * word up, gets a dialog from OnCreateThesaurusDialog or CreateDialog, hooks the dialog's OnShow
 * and shows it modally. While the dialog is open, its control forwards user commands back to the
 * component, and DialogReplace sets the result that ShowThesaurus returns. FDialog, FDialogCtrl
 * and FResultText serve a single ShowThesaurus call, and FBusy stops calls from nesting.
 */
#include "thesaurus/Roruzuvev3.h"
#include "spelling/PathMacros.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/CodePage.h"
#include "platform/core/Paths.h"

namespace scrivona {

namespace {

// Replaces the first occurrence of Macro in Text by Value.
void ReplaceFirst(std::string& Text, std::string_view Macro, const std::string& Value) {
    // An empty Macro is found at offset 0, so Value is then inserted at the start of Text.
    const std::size_t at = Text.find(Macro);
    if (at != std::string::npos) Text.replace(at, Macro.size(), Value);
}

// The file-name macros of the suite, expanded as the spelling engine expands
// them ("%AppDir%", "%UserName%", environment variables...).
std::string ExpandFileMacros(const std::string& Name) { return ExpandPathMacros(Name); }

// The path of an existing file, matching its name without regard to case.
std::string ResolveFile(const std::string& Path) {
    // Only a missing file starts the case-insensitive search in its folder; when nothing matches,
    // the path comes back as given.
    if (Path.empty() || fileExists(Path)) return Path;
    const std::filesystem::path p(Path);
    const std::string folder = p.has_parent_path() ? p.parent_path().string() : ".";
    const auto found = findFileNoCase(folder, p.filename().string());
    return found ? *found : Path;
}

}  // namespace

// ---------------------------------------------------------------------------

void PlaceDialogNearWord(const TParserRect& WordRect, int Width, int Height, const TParserRect& Monitor, int& Left,
                         int& Top) {
    // The dialog first goes below the word, left-aligned with it, and above the word if it would
    // pass the monitor's bottom. Example: monitor 1000x800, word Left 900, Top 700, Bottom 720,
    // dialog 300x200. Left becomes 700; Top 720 would end at 920, so Top becomes 700-200=500.
    Left = WordRect.Left;
    if (Left + Width > Monitor.Right) Left = Monitor.Right - Width;
    Top = WordRect.Bottom;
    if (Top + Height > Monitor.Bottom) Top = WordRect.Top - Height;  // above the word
    // The right and bottom clamps run last, so on a monitor smaller than the dialog those edges
    // win.
    if (Left < Monitor.Left) Left = Monitor.Left;
    if (Top < Monitor.Top) Top = Monitor.Top;
    if (Left + Width > Monitor.Right) Left = Monitor.Right - Width;
    if (Top + Height > Monitor.Bottom) Top = Monitor.Bottom - Height;
}

// ---------------------------------------------------------------------------
// The dialog control

std::string TThesaurusDialogCtrl::Version() { return TRoruzuvev3Base::Version(); }

// Each command does nothing until a component is attached; FindDialogControl attaches one when the
// control has none.
void TThesaurusDialogCtrl::ContextChosen(int Index) {
    if (FThesaurus) FThesaurus->SelectContext(Index);
}

void TThesaurusDialogCtrl::Lookup(const std::string& Word) {
    if (FThesaurus) FThesaurus->DialogLookup(Word);
}

void TThesaurusDialogCtrl::Replace(const std::string& Word) {
    if (FThesaurus) FThesaurus->DialogReplace(Word);
}

void TThesaurusDialogCtrl::WordDoubleClicked(const std::string& Word) {
    if (FThesaurus) FThesaurus->DialogWordDoubleClick(Word);
}

void TThesaurusDialogCtrl::Close() {
    if (FThesaurus) FThesaurus->DialogClose();
}

std::string TThesaurusDialogCtrl::GetText(TThesaurusLanguageString String) const {
    return FThesaurus ? FThesaurus->GetString(String) : std::string();
}

// FindDialogControl calls this after copying the command flags, so an OnActivate handler sees
// them.
void TThesaurusDialogCtrl::Activate() {
    if (OnActivate) OnActivate(*this);
}

// ---------------------------------------------------------------------------
// The component

TRoruzuvev3Base::TRoruzuvev3Base() : FEngine(std::make_unique<TMainParsingEngine>()) {
    SetFilename("%AppDir%/Thesaurus.qxt");
}

TRoruzuvev3Base::~TRoruzuvev3Base() = default;

std::string TRoruzuvev3Base::Version() { return "3.3.1 Pro"; }

void TRoruzuvev3Base::SetFilename(const std::string& Name) {
    // FFilename keeps the name as given, macros included; only FFile gets the expanded,
    // case-resolved path.
    FFilename = Name;
    FFile.SetFileName(ResolveFile(ExpandFileMacros(Name)));
}

void TRoruzuvev3Base::SetParsingEngine(std::unique_ptr<TParsingEngine> Engine) {
    // A null engine is ignored, so FEngine stays non-null and CheckParser uses it without a check.
    if (Engine) FEngine = std::move(Engine);
}

// With no dialog, ShowThesaurus only calls PromptLookup, so the lookup handlers still run.
std::unique_ptr<TThesaurusDialog> TRoruzuvev3Base::CreateDialog() { return nullptr; }

void TRoruzuvev3Base::BeginWaitCursor() {
    // FCursorSaved pairs the calls: repeated waits show the cursor once, and a restore does
    // nothing unless a wait is pending.
    if (FCursorSaved) return;
    FCursorSaved = true;
    ShowWaitCursor(true);
}

void TRoruzuvev3Base::RestoreCursor() {
    if (!FCursorSaved) return;
    FCursorSaved = false;
    ShowWaitCursor(false);
}

void TRoruzuvev3Base::LookupWord(const std::string& Word, std::string& Replacement) {
    // Resets WordRect so a rectangle left over from an earlier CheckParser does not place this
    // dialog.
    WordRect = TParserRect{};
    ShowThesaurus(Word, Replacement);
}

void TRoruzuvev3Base::ShowThesaurus(const std::string& Word, std::string& Replacement) {
    // A nested call while a dialog is open returns at once and leaves Replacement untouched.
    if (FBusy) return;
    FBusy = true;
    const bool wasLoaded = FFile.Loaded();
    BeginWaitCursor();

    TThesaurusDialog* dialog = nullptr;
    std::unique_ptr<TThesaurusDialog> owned;  // a dialog of CreateDialog
    bool hooked = false;
    // This runs a second time from the cleanup; hooked and the nulled pointers make that run do
    // nothing. The control is detached only when this component is the one attached to it.
    auto forgetDialog = [&] {
        if (hooked) dialog->OnShow = std::move(FDialogOnShow);
        hooked = false;
        if (FDialogCtrl && FDialogCtrl->Thesaurus() == this) FDialogCtrl->SetThesaurus(nullptr);
        FDialogCtrl = nullptr;
        FDialog = nullptr;
    };
    // Also when a handler throws: the dialog is unhooked and forgotten, and
    // the cursor, the file's loaded state and the busy flag are put back.
    struct TCleanup {
        std::function<void()> Run;
        // Runs on every exit: the early return, the normal end, or an exception.
        ~TCleanup() { Run(); }
    } cleanup{[&] {
        forgetDialog();
        RestoreCursor();
        FFile.SetLoaded(wasLoaded);
        FBusy = false;
    }};

    FLastLookup = LookupThesaurusWord(FFile, Word, FMorpher);
    FSelectedList = 0;
    // When the lookup leaves the file unloaded, no dialog appears and Replacement is not assigned.
    if (!FFile.Loaded()) return;

    if (OnCreateThesaurusDialog) {
        // The handler is called with true to supply the dialog and with false at the end; only a
        // dialog from CreateDialog is owned here.
        OnCreateThesaurusDialog(*this, dialog, true);
    } else {
        owned = CreateDialog();
        dialog = owned.get();
    }
    // Cleared first, so a dialog closed without a choice yields an empty Replacement.
    FResultText.clear();

    if (dialog) {
        FDialog = dialog;
        dialog->SetHelp(HelpFile, HelpCtxThesaurusDialog);
        // The dialog's own OnShow is kept and called from DialogShown, after the lookup has been
        // sent to the handlers.
        FDialogOnShow = std::move(dialog->OnShow);
        dialog->OnShow = [this] { DialogShown(); };
        hooked = true;
        FindDialogControl();
        PlaceDialog();
        // Blocks until DialogReplace or DialogClose calls CloseModal.
        dialog->ShowModal();
        dialog->OnShow = std::move(FDialogOnShow);
        hooked = false;
    } else {
        PromptLookup();
    }

    Replacement = FResultText;
    forgetDialog();
    if (dialog && OnCreateThesaurusDialog) OnCreateThesaurusDialog(*this, dialog, false);
}

void TRoruzuvev3Base::DialogShown() {
    PromptLookup();
    if (FDialogOnShow) FDialogOnShow();
    RestoreCursor();
}

void TRoruzuvev3Base::FindDialogControl() {
    FDialogCtrl = FDialog ? FDialog->DialogControl() : nullptr;
    if (!FDialogCtrl) return;
    if (!FDialogCtrl->Thesaurus()) FDialogCtrl->SetThesaurus(this);
    FDialogCtrl->CommandsEnabled = CommandsEnabled;
    FDialogCtrl->CommandsVisible = CommandsVisible;
    FDialogCtrl->Activate();
}

void TRoruzuvev3Base::PlaceDialog() {
    if (!FDialog) return;
    // Left and Top both -1 are taken as no screen position for the word.
    if (WordRect.Left == -1 && WordRect.Top == -1) {
        FDialog->CenterOnOwner();
        return;
    }
    int left = 0, top = 0;
    PlaceDialogNearWord(WordRect, FDialog->Width(), FDialog->Height(),
                        FDialog->MonitorRect(WordRect.Left, WordRect.Bottom), left, top);
    FDialog->MoveTo(left, top);
}

void TRoruzuvev3Base::PromptLookup() {
    auto& contexts = FFile.Contexts();
    // Sorting reorders the file's own context list, so indices later given to SelectContext refer
    // to the sorted order; equal context words keep their file order.
    if (SortedLists)
        std::stable_sort(contexts.begin(), contexts.end(), [](const TThesaurusEntry& a, const TThesaurusEntry& b) {
            return a.ContextWord < b.ContextWord;
        });
    const std::string word = FFile.LastWord();
    if (OnPromptLookup) OnPromptLookup(*this, word, contexts);
    if (FDialogCtrl && FDialogCtrl->OnPromptLookup) FDialogCtrl->OnPromptLookup(*FDialogCtrl, word, contexts);
}

void TRoruzuvev3Base::SelectContext(int Index) {
    auto& contexts = FFile.Contexts();
    // An out-of-range index is ignored and the previous selection stays.
    if (Index < 0 || static_cast<std::size_t>(Index) >= contexts.size()) return;
    auto& entry = contexts[static_cast<std::size_t>(Index)];
    const CodePage cp = FFile.TextCodePage();
    std::size_t list = 0;
    // Categories 1 to 4 name a list directly (category 2 selects list 1). Any other category uses
    // the first list holding the context word, or list 0 when none does.
    if (entry.Category >= 1 && entry.Category <= 4) {
        list = static_cast<std::size_t>(entry.Category - 1);
    } else {
        // The list that holds the meaning's own word. The words may have been
        // brought to the case of the looked-up word ("Glad", "GLAD"), so the
        // comparison is in lower case on both sides.
        const std::string own = cpLower(entry.ContextWord, cp);
        const auto isOwn = [&](const std::string& w) { return cpLower(w, cp) == own; };
        for (std::size_t l = 0; l < 4; ++l)
            if (std::any_of(entry.Lists[l].begin(), entry.Lists[l].end(), isOwn)) {
                list = l;
                break;
            }
    }
    auto& words = entry.Lists[list];
    if (SortedLists)
        std::stable_sort(words.begin(), words.end(), [cp](const std::string& a, const std::string& b) {
            const std::string la = cpLower(a, cp), lb = cpLower(b, cp);
            // Ties that differ only in case, such as "glad" and "Glad", fall back to byte order,
            // so the result is deterministic.
            return la != lb ? la < lb : a < b;
        });
    FSelected = entry;
    // Stored 1-based, so 0 can mean no meaning is chosen.
    FSelectedList = static_cast<int>(list) + 1;
    if (OnPromptContext) OnPromptContext(*this, words);
    if (FDialogCtrl && FDialogCtrl->OnPromptContext) FDialogCtrl->OnPromptContext(*FDialogCtrl, words);
}

bool TRoruzuvev3Base::CheckParser(TControlParser* Parser) {
    if (!Parser) return false;
    FEngine->BeginParse(*Parser, TParsingEngine::ParseFromCaret);
    const std::string word = FEngine->NextWord();
    // No word found from the caret on: nothing is shown and the caller gets false.
    if (word.empty()) return false;
    // The engine leaves the cursor just behind the word, so stepping back word.size() units
    // selects it; its screen box then places the dialog.
    Parser->MarkWordBehind(static_cast<TParserCoord>(word.size()));
    Parser->MarkedWordScreenRect(WordRect);
    std::string replacement;
    ShowThesaurus(word, replacement);
    // An empty replacement leaves the text as it is, yet the method still returns true because a
    // word was found.
    if (!replacement.empty()) {
        if (OnBeforeChange) OnBeforeChange(*this);
        Parser->ReplaceMarkedWord(replacement, 0);
    }
    return true;
}

std::string TRoruzuvev3Base::GetString(TThesaurusLanguageString String) {
    std::string text = ThesaurusLanguageText(UILanguage, String);
    // The handler can change the text before "%name%" is filled in, so its own text may also use
    // the macro.
    if (OnGetString) OnGetString(*this, String, text);
    if (String == TThesaurusLanguageString::lsThesaurus)
        ReplaceFirst(text, "%name%", toUtf8(FFile.ThesaurusName(), FFile.TextCodePage()));
    return text;
}

void TRoruzuvev3Base::DialogLookup(const std::string& Word) {
    FLastLookup = LookupThesaurusWord(FFile, Word, FMorpher);
    // A new lookup drops the chosen meaning, so a later DialogReplace returns the word as given.
    FSelectedList = 0;
    PromptLookup();
}

void TRoruzuvev3Base::DialogReplace(const std::string& Word) {
    FResultText = Word;
    // A word of the chosen meaning's list comes back inflected like the word
    // looked up when the meaning is its base form's.
    if (FMorpher && FSelectedList > 0) {
        const auto& list = FSelected.Lists[static_cast<std::size_t>(FSelectedList - 1)];
        // Only words from the chosen list are inflected; a word the user types is returned
        // unchanged.
        if (std::find(list.begin(), list.end(), Word) != list.end())
            FResultText = InflectReplacement(FLastLookup, FSelected, FSelectedList, Word, FMorpher);
    }
    // Closing with mrOk ends ShowModal, and ShowThesaurus then returns FResultText.
    if (FDialog) FDialog->CloseModal(TModalResult::mrOk);
}

void TRoruzuvev3Base::DialogWordDoubleClick(const std::string& Word) {
    switch (DoubleClickAction) {
        case TDialogDoubleClickAction::dcaLookup: DialogLookup(Word); break;
        case TDialogDoubleClickAction::dcaReplace: DialogReplace(Word); break;
        case TDialogDoubleClickAction::dcaNone: break;
    }
}

void TRoruzuvev3Base::DialogClose() {
    // Cancelling leaves FResultText as ShowThesaurus cleared it, so no replacement is made.
    if (FDialog) FDialog->CloseModal(TModalResult::mrCancel);
}

}  // namespace scrivona
