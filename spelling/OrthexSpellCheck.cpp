// The spell-check driver's checks: starting and completing them, the check
// loop, the user's actions and their undo, series, the selection-then-rest
// mode, the silent scan, and dialog mode.
#include <algorithm>
#include <limits>

#include "spelling/OrthexSpell.h"
#include "spelling/StringParser.h"

namespace scrivona {

namespace {

// Runs interactive spell checks over a text source. A check pulls words from the parsing engine,
// grades each one, applies automatic corrections, and stops at the first word that needs the user.
// A user action then records an undo entry, edits or passes the marked word, and re-enters the
// check loop, until an empty word completes the check. A series keeps counters, dictionaries and
// the dialog alive across several parts; the selection-then-rest mode is one such series. A silent
// scan counts or grades words with a separate tokenizer and no dialog.
constexpr TParserCoord kLargestPosition = std::numeric_limits<TParserCoord>::max();

// Checks a word run against the clock only now and then.
constexpr int kClockEvery = 64;

}  // namespace

// ---------------------------------------------------------------------------
// Starting a check

void TOrthexSpell3Base::SpellCheckText(std::string& S) { SpellCheckSource(std::make_unique<TStringParser>(S), 2); }

void TOrthexSpell3Base::SpellCheckSource(std::unique_ptr<TControlParser> Parser, int Mode) {
    // Refused while a check runs, or after a cancel inside a series, so that a cancelled series
    // starts no further part.
    if (!Parser || FChecking || (FSeries && FCancelled)) return;  // the parser is freed here
    if (Mode == 3) {
        CheckSelectionThenRest(std::move(Parser));
        return;
    }
    // The driver keeps ownership for the whole check; CompleteCheck frees it, and FParser below is
    // only a borrowed pointer into it.
    FOwnedParser = std::move(Parser);
    StartCheck(*FOwnedParser, Mode);
}

void TOrthexSpell3Base::RunCheckPart(TControlParser& Parser, int Mode) {
    // Used for the parts of a series, where the parser stays owned by the caller and a cancel
    // stops the remaining parts.
    if (FChecking || FCancelled) return;
    StartCheck(Parser, Mode);
}

void TOrthexSpell3Base::StartCheck(TControlParser& Parser, int Mode) {
    FChanged = false;
    FCancelled = false;
    FChecking = true;
    FWaiting = false;
    FLoopEverRan = false;
    FConfig->EnsureLoaded();
    FParser = &Parser;
    Parser.ReadCaret(FStartCaretX, FStartCaretY);
    FPreviousWord.clear();
    FCurrentWord.clear();
    FRepeated = false;
    FParsingEngine->BeginParse(Parser, Mode);
    FUndo.clear();
    // Inside a series the word count and primary countdown carry on across parts, so the end
    // message reports the total.
    if (!FSeries) {
        FCheckedWords = 0;
        FMain.ResetPrimaryCountdown();
    }
    // The dialog shows first, then the primary dictionary is chosen. A dialog
    // shown at once and modally starts the loop itself (DialogShown), and
    // chooses the primary dictionary before it.
    FPrimaryPending = true;
    if (DialogShowImmediate) ShowSpellDialog();
    SelectPendingPrimary();
    // If DialogShown already ran the loop from inside a modal dialog, FLoopEverRan is set and the
    // loop is not started a second time here.
    if (FChecking && !FLoopEverRan) RunCheckLoop();
    // With no window system there is nothing to wait in, and the call returns while the check may
    // still wait at a word.
    if (SynchronousCheck) WaitForCheckEnd();
}

void TOrthexSpell3Base::SelectPendingPrimary() {
    if (!FPrimaryPending) return;
    FPrimaryPending = false;
    SelectPrimaryDictionary();
}

void TOrthexSpell3Base::WaitForCheckEnd() {
    // Pumps host events until CompleteCheck clears FChecking; the user's actions arrive as events
    // and drive the loop meanwhile.
    if (FChecking && FWindowSystem) FWindowSystem->ProcessEventsUntil([this] { return !FChecking; });
}

// ---------------------------------------------------------------------------
// The check loop

void TOrthexSpell3Base::RunCheckLoop() {
    FLoopEverRan = true;
    // An action taken from inside the loop (a prompt handler deciding at once)
    // only asks the running loop to go on, so that deciding word after word
    // never nests one loop in another.
    if (FInLoop) {
        // The outer loop sees this flag after CheckLoopBody returns and runs the body again, so a
        // word decided inside a prompt handler is followed by the next one without recursion.
        FContinueLoop = true;
        return;
    }
    FInLoop = true;
    FLoopStart = std::chrono::steady_clock::now();
    do {
        FContinueLoop = false;
        CheckLoopBody();
    } while (FContinueLoop && FChecking);
    FInLoop = false;
}

TWordCheckType TOrthexSpell3Base::Verdict(const std::string& Word, std::string& Replacement) {
    // A misspelled word with a stored automatic replacement is corrected instead of being shown to
    // the user.
    if (!IsCorrectlySpelled(Word))
        return LookupAutoReplacement(Word, Replacement) ? TWordCheckType::wcCorrected : TWordCheckType::wcDenied;
    if (UseExcludeWords && IsWordExcluded(Word))
        return LookupAutoReplacement(Word, Replacement) ? TWordCheckType::wcCorrected : TWordCheckType::wcExcluded;
    if (UseAutoCorrectFirst && LookupAutoReplacement(Word, Replacement)) return TWordCheckType::wcCorrected;
    // Only words that pass the earlier checks update FPreviousWord, so a misspelled word never
    // counts as the first of a repeated pair.
    if (FRepeatedOption) {
        bool repeated = false;
        // The engine has the last say, so two equal words split by punctuation it rejects are not
        // reported.
        if (Word == FPreviousWord && FParsingEngine) repeated = FParsingEngine->ConfirmRepeatedWord(Word);
        FPreviousWord = Word;
        if (repeated) return TWordCheckType::wcRepeated;
    }
    return TWordCheckType::wcAccepted;
}

void TOrthexSpell3Base::CheckLoopBody() {
    int sinceClock = 0;
    while (FChecking) {
        const std::string word = FParsingEngine->NextWord();
        // An empty word marks the end of the parsed range and completes the check.
        if (word.empty()) {
            CompleteCheck();
            return;
        }
        ++FCheckedWords;
        FMain.CountCheckedWord();
        std::string replacement;
        TWordCheckType verdict = Verdict(word, replacement);
        if (OnWordCheck) OnWordCheck(*this, word, verdict, replacement);
        if (!FChecking) return;  // the handler ended the check
        FCurrentWord = word;
        if (verdict == TWordCheckType::wcCorrected) {
            // Marked first, so that the record holds the word's start.
            FParser->MarkWordBehind(static_cast<TParserCoord>(word.size()));
            PushUndo(TSpellAction::saChange, replacement, true);
            ReplaceMarked(replacement, SpellState::AutoCorrect, word.size());
            if (!FChecking) return;
        }
        // Reading the clock only every 64 words keeps the hourglass test cheap; the cursor turns
        // on once the loop has run longer than kHourglassDelayMs.
        if (UseHourglassCursor && !FWaitCursorOn && ++sinceClock >= kClockEvery) {
            sinceClock = 0;
            if (std::chrono::steady_clock::now() - FLoopStart > std::chrono::milliseconds(kHourglassDelayMs))
                SetWaitCursor(true);
        }
        if (verdict == TWordCheckType::wcAccepted || verdict == TWordCheckType::wcCorrected) continue;

        // The word needs the user.
        SetWaitCursor(false);
        FRepeated = verdict == TWordCheckType::wcRepeated;
        // A repeated pair is marked as one span; for "the the" the text is "the the" and 7
        // characters are marked behind the cursor.
        FCurrentWord = FRepeated ? word + " " + word : word;
        FParser->MarkWordBehind(static_cast<TParserCoord>(FCurrentWord.size()));
        FParser->BringMarkedIntoView();
        FWaiting = true;
        ShowSpellDialog();
        // ShowSpellDialog may run a modal dialog whose actions have already moved on, so the word
        // is prompted only if the check is still waiting.
        if (FChecking && FWaiting) {
            SelectPrimaryDictionary();
            const std::string text = FCurrentWord;
            const bool repeated = FRepeated;
            if (FDialog) FDialog->PromptWord(text, repeated);
            if (OnPromptWord && FChecking && FWaiting) OnPromptWord(*this, text, repeated);
        }
        // The loop stops here; ActIgnore, ActChange and the other actions re-enter it through
        // RunCheckLoop.
        return;  // waits for an action
    }
}

// ---------------------------------------------------------------------------
// Changing and passing words

void TOrthexSpell3Base::ReplaceMarked(const std::string& Replacement, int State, std::size_t MarkedLength) {
    if (!FParser) return;
    // OnBeforeChange fires once per check, at its first edit.
    if (!FChanged) {
        FChanged = true;
        if (OnBeforeChange) OnBeforeChange(*this);
    }
    if (OnParserReplaceWord) OnParserReplaceWord(*this, true, Replacement, State);
    if (!FParser) return;  // a handler ended the check
    if (FTrackSelectionEnd) {
        TParserCoord x = 0, y = 0;
        FParser->ReadCursor(x, y);
        // Keeps the tracked selection end in place after an edit on its line: with the end at x=20
        // and a 5-character word changed to 7 characters before it, the end moves to 22.
        if (y == FSelectionEndY && x < FSelectionEndX)
            FSelectionEndX += static_cast<TParserCoord>(Replacement.size()) - static_cast<TParserCoord>(MarkedLength);
    }
    FParser->ReplaceMarkedWord(Replacement, State);
    if (OnParserReplaceWord) OnParserReplaceWord(*this, false, Replacement, State);
}

void TOrthexSpell3Base::PassMarked(int State) {
    if (!FParser) return;
    // The listeners read State and Before as fields, so both are set again before each Fire.
    WordSkippedListeners.State = State;
    WordSkippedListeners.Before = true;
    if (OnParserIgnoreWord) OnParserIgnoreWord(*this, true, State);
    WordSkippedListeners.Fire(*this);
    if (!FParser) return;
    FParser->PassMarkedWord(State);
    WordSkippedListeners.State = State;
    WordSkippedListeners.Before = false;
    if (OnParserIgnoreWord) OnParserIgnoreWord(*this, false, State);
    WordSkippedListeners.Fire(*this);
}

// ---------------------------------------------------------------------------
// Undo

void TOrthexSpell3Base::PushUndo(TSpellAction Action, const std::string& Replacement, bool Automatic) {
    // MaxUndo 0 records nothing; -1 keeps every record.
    if (!FParser || MaxUndo == 0) return;
    TOrthexUndo record;
    FParser->ReadCursor(record.X, record.Y);
    record.Word = FCurrentWord;
    record.Action = Action;
    record.Automatic = Automatic;
    record.Replacement = Replacement;
    // Phase 0 of NotifyUndo tells the parser and host that a record is being stored; they may fill
    // record.Data.
    FParser->NotifyUndo(0, Action, record.Data);
    if (OnParserUndoLast) OnParserUndoLast(*this, 0, Action, record.Data);
    FUndo.push_back(std::move(record));
    if (MaxUndo != -1)
        while (!FUndo.empty() && static_cast<long long>(FUndo.size()) > MaxUndo) FUndo.erase(FUndo.begin());
}

void TOrthexSpell3Base::UndoLast() {
    bool automatic = true;
    // Undoes records from the newest down, going on while the record just undone was automatic, so
    // automatic corrections are removed together with the user action before them: for [change,
    // auto, auto] all three are undone.
    while (automatic && !FUndo.empty() && FParser) {
        // A copy, since ReplaceMarked and the handlers may touch FUndo before the record is
        // popped.
        TOrthexUndo record = FUndo.back();
        automatic = record.Automatic;
        FParser->NotifyUndo(1, record.Action, record.Data);
        if (OnParserUndoLast) OnParserUndoLast(*this, 1, record.Action, record.Data);
        if (!FParser) return;
        TCustomDictionary* active = FCustom->ActiveCustomDictionary();
        const auto revert = [&](int State) {
            const auto length = static_cast<TParserCoord>(record.Replacement.size());
            // The record holds the word's start, so the replacement ends at start plus its length;
            // it is marked from there and swapped back for the original word.
            FParser->PlaceCursor(record.X + length, record.Y, TControlParser::PlaceMove);
            FParser->MarkWordBehind(length);
            ReplaceMarked(record.Word, State, record.Replacement.size());
        };
        switch (record.Action) {
            case TSpellAction::saIgnore: break;
            case TSpellAction::saIgnoreAll: FCustom->IgnoreAllList().RemoveWord(record.Word); break;
            case TSpellAction::saChange: revert(SpellState::UndoChange); break;
            case TSpellAction::saChangeAll:
                FCustom->IgnoreAllList().RemoveCorrectionPair(record.Word);
                revert(SpellState::UndoChangeAll);
                break;
            case TSpellAction::saAdd:
                if (active) active->RemoveWord(record.Word);
                break;
            case TSpellAction::saAutoCorrect:
                if (active) active->RemoveCorrectionPair(record.Word);
                FCustom->IgnoreAllList().RemoveCorrectionPair(record.Word);
                revert(SpellState::UndoAutoCorrect);
                break;
        }
        if (!FParser) return;
        // The cursor goes back to the word's start, so the restored word is checked again.
        FParser->PlaceCursor(record.X, record.Y, TControlParser::PlaceMove);
        if (!FUndo.empty()) FUndo.pop_back();
        FParser->NotifyUndo(2, record.Action, record.Data);
        if (OnParserUndoLast) OnParserUndoLast(*this, 2, record.Action, record.Data);
    }
    // Cleared so the restored word is not taken as a repeat of the word read before the undo.
    FPreviousWord.clear();
}

// ---------------------------------------------------------------------------
// Actions

bool TOrthexSpell3Base::ActionAllowed(bool AtRepeated) const {
    // At a repeated pair only actions that pass AtRepeated (ignore and delete) are accepted.
    return FChecking && FWaiting && FParser && (AtRepeated || !FRepeated);
}

void TOrthexSpell3Base::ActIgnore() {
    if (!ActionAllowed(true)) return;
    PushUndo(TSpellAction::saIgnore, {}, false);
    // FWaiting is cleared before the edit so that handlers called by PassMarked or ReplaceMarked
    // cannot run a second action on the same word.
    FWaiting = false;
    PassMarked(SpellState::Ignore);
    RunCheckLoop();
}

void TOrthexSpell3Base::ActIgnoreRepeat() { ActIgnore(); }

void TOrthexSpell3Base::ActIgnoreAll() {
    if (!ActionAllowed(false)) return;
    PushUndo(TSpellAction::saIgnoreAll, {}, false);
    FWaiting = false;
    FCustom->IgnoreAllList().AddWord(FCurrentWord);
    PassMarked(SpellState::IgnoreAll);
    RunCheckLoop();
}

void TOrthexSpell3Base::ActChange(const std::string& Replacement) {
    if (!ActionAllowed(false)) return;
    const std::string word = FCurrentWord;
    PushUndo(TSpellAction::saChange, Replacement, false);
    FWaiting = false;
    ReplaceMarked(Replacement, SpellState::Change, word.size());
    // Back to the replacement's start, so that it is checked in its turn.
    if (RecheckReplacedWords && FParser)
        for (std::size_t i = 0; i < Replacement.size(); ++i)
            if (!FParser->StepBack()) break;
    LearnCorrection(word, Replacement);
    RunCheckLoop();
}

void TOrthexSpell3Base::ActChangeAll(const std::string& Replacement) {
    if (!ActionAllowed(false)) return;
    const std::string word = FCurrentWord;
    PushUndo(TSpellAction::saChangeAll, Replacement, false);
    FWaiting = false;
    // Adding the pair to the ignore-all list is what changes the word's later occurrences in this
    // check.
    FCustom->IgnoreAllList().AddCorrectionPair(word, Replacement);
    ReplaceMarked(Replacement, SpellState::ChangeAll, word.size());
    LearnCorrection(word, Replacement);
    RunCheckLoop();
}

void TOrthexSpell3Base::ActAdd() {
    if (!ActionAllowed(false)) return;
    PushUndo(TSpellAction::saAdd, {}, false);
    FWaiting = false;
    if (TCustomDictionary* active = FCustom->ActiveCustomDictionary()) active->AddWord(FCurrentWord);
    PassMarked(SpellState::Add);
    RunCheckLoop();
}

void TOrthexSpell3Base::ActAutoCorrect(const std::string& Replacement) {
    if (!ActionAllowed(false)) return;
    const std::string word = FCurrentWord;
    PushUndo(TSpellAction::saAutoCorrect, Replacement, false);
    FWaiting = false;
    if (TCustomDictionary* active = FCustom->ActiveCustomDictionary()) active->AddCorrectionPair(word, Replacement);
    LearnCorrection(word, Replacement);
    ReplaceMarked(Replacement, SpellState::AutoCorrect, word.size());
    RunCheckLoop();
}

void TOrthexSpell3Base::ActDeleteRepeat() {
    if (!ActionAllowed(true) || !FRepeated) return;
    const std::string text = FCurrentWord;
    // The marked text is the word, a space and the word again, so its first half drops the repeat:
    // "the the" has 7 characters and keeps the first 3, "the".
    const std::string single = text.substr(0, text.size() / 2);
    PushUndo(TSpellAction::saChange, single, false);
    FWaiting = false;
    ReplaceMarked(single, SpellState::Change, text.size());
    RunCheckLoop();
}

void TOrthexSpell3Base::ActCancel() {
    // Also between the checks of a series, which then runs no further check.
    FCancelled = true;
    if (FChecking) CompleteCheck();
}

void TOrthexSpell3Base::ActUndo() {
    // Also refused while the check is not waiting, since undo records exist only inside a running
    // check.
    if (FUndo.empty() || !FParser || !FChecking) return;
    UndoLast();
    FWaiting = false;
    RunCheckLoop();
}

void TOrthexSpell3Base::ResumeAfterEdit() {
    if (!FChecking || !FParser) return;
    // The user's edits may have moved the text, so the recorded positions no longer hold and undo
    // history is dropped.
    FUndo.clear();
    TParserCoord x = 0, y = 0, cx = 0, cy = 0;
    FParser->ReadCursor(x, y);
    // The cursor sits behind the marked word; subtracting its length gives its start, clamped at
    // column 0.
    x = std::max<TParserCoord>(0, x - static_cast<TParserCoord>(FCurrentWord.size()));
    FParser->ReadCaret(cx, cy);
    // Resumes at the caret when resuming from the last position is off, or when the caret sits
    // before that position, so text the user edited above it is checked again.
    if (!ResumeFromLastPosition || cy < y || (cy == y && cx < x)) {
        x = cx;
        y = cy;
    }
    FWaiting = false;
    // The engine backs up to the start of the word containing the chosen point, so a word the
    // caret sits inside is read whole.
    FParsingEngine->BackUpToWordStart(x, y);
    RunCheckLoop();
}

void TOrthexSpell3Base::AbortCheck(bool Cancelled) {
    if (!FChecking) return;
    FCancelled = Cancelled;
    CompleteCheck();
}

void TOrthexSpell3Base::LearnCorrection(const std::string& Word, const std::string& Replacement) {
    FSuggestions->LearnCorrection(Word, Replacement);
}

// ---------------------------------------------------------------------------
// Completion

void TOrthexSpell3Base::CompleteCheck() {
    // Guards against running twice, as several handlers can end the check while it is already
    // ending.
    if (!FChecking) return;
    FWaiting = false;
    SetWaitCursor(false);
    if (OnCompleteCheck) OnCompleteCheck(*this);
    // Shown while the parser and dialog still exist, before the cursor moves and the dialog
    // closes.
    ShowEndMessage();
    // A cancelled check leaves the cursor where the user stopped.
    if (!FCancelled && FParser) {
        switch (EndCursorPosition) {
            case TSpellEndPosition::epHome:
                FParser->PlaceCursor(0, 0, TControlParser::PlaceMove);
                FParser->MarkWordBehind(0);
                break;
            case TSpellEndPosition::epOriginal:
                FParser->PlaceCursor(FStartCaretX, FStartCaretY, TControlParser::PlaceMove);
                FParser->MarkWordBehind(0);
                break;
            case TSpellEndPosition::epNoModify: break;
        }
    }
    // The borrowed pointer is cleared before the owned parser is freed, and handlers test it to
    // notice that the check has ended.
    FParser = nullptr;
    FOwnedParser.reset();
    HideSpellDialog();
    FUndo.clear();
    FChecking = false;
    ReleaseDictionaries();
}

// ---------------------------------------------------------------------------
// Series and the selection-then-rest mode

void TOrthexSpell3Base::BeginCheckSeries() {
    FCheckedWords = 0;
    FMain.ResetPrimaryCountdown();
    FSeries = true;
    FCancelled = false;
    // The host's settings are saved here and restored in EndCheckSeries; during the series the
    // dialog stays open and the dictionaries stay loaded between parts.
    FSavedCloseDialog = FCloseDialogAtEnd;
    FSavedKeepActive = FKeepDictionariesActive;
    FCloseDialogAtEnd = false;
    FKeepDictionariesActive = true;
}

void TOrthexSpell3Base::EndCheckSeries() {
    if (!FSeries) return;
    // Cleared first, because ShowEndMessage shows nothing while a series runs.
    FSeries = false;
    if (!FChecking) {
        // The end message shows over the dialog, which then closes as the
        // host's own setting says; the saved settings come back last.
        ShowEndMessage();
        // The host's close setting is put back only for this HideSpellDialog call, then the series
        // value is restored, so the end of the method restores everything in one place.
        const bool seriesClose = FCloseDialogAtEnd;
        FCloseDialogAtEnd = FSavedCloseDialog;
        HideSpellDialog();
        FCloseDialogAtEnd = seriesClose;
    }
    FCloseDialogAtEnd = FSavedCloseDialog;
    SetKeepDictionariesActive(FSavedKeepActive);
}

void TOrthexSpell3Base::CheckSelectionThenRest(std::unique_ptr<TControlParser> Parser) {
    BeginCheckSeries();
    const bool savedSync = SynchronousCheck;
    // Each part has to finish before the next one can place the cursor, so the parts run
    // synchronously.
    SynchronousCheck = true;
    TControlParser& p = *Parser;
    TParserCoord x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    p.ReadSelection(x1, y1, x2, y2);
    // Runs one part; false when the check is still waiting at a word (no
    // window system to wait in), which ends the series here.
    const auto part = [&](int Mode) {
        RunCheckPart(p, Mode);
        return !FChecking;
    };
    bool whole = true;
    // No selection: checks from the caret to the end, then from the text's start up to the caret.
    if (x1 == x2 && y1 == y2) {
        whole = part(TParsingEngine::ParseFromCaret);
        if (whole && !FCancelled) {
            p.PlaceCursor(0, 0, TControlParser::PlaceMove);
            // Limits the second part to the range before the caret, so no word is checked twice.
            p.PlaceCursor(x1, y1, TControlParser::PlaceEndLimit);
            whole = part(TParsingEngine::ParseContinue);
        }
    } else {
        // Edits inside the selection shift its end on the last line, so ReplaceMarked keeps
        // FSelectionEndX current for placing the next part.
        FTrackSelectionEnd = true;
        FSelectionEndX = x2;
        FSelectionEndY = y2;
        whole = part(TParsingEngine::ParseSelection);
        FTrackSelectionEnd = false;
        if (whole && !FCancelled) {
            // Without a window system the rest is checked without asking.
            const bool yes =
                !FWindowSystem || FWindowSystem->AskYesNo(GetUIString(TSpellLanguageString::lsSpelling),
                                                          GetUIString(TSpellLanguageString::lsEndSelectionMessage));
            if (yes) {
                p.PlaceCursor(FSelectionEndX, FSelectionEndY, TControlParser::PlaceMove);
                // The largest coordinate on both axes limits the part only by the text's own end.
                p.PlaceCursor(kLargestPosition, kLargestPosition, TControlParser::PlaceEndLimit);
                whole = part(TParsingEngine::ParseContinue);
                if (whole && !FCancelled) {
                    p.PlaceCursor(0, 0, TControlParser::PlaceMove);
                    p.PlaceCursor(x1, y1, TControlParser::PlaceEndLimit);
                    // Wraps around to the part before the selection, which ends the series once
                    // the text has been read through once.
                    whole = part(TParsingEngine::ParseContinue);
                }
            } else {
                // Declining counts as a cancel, so the end message treats the series as cancelled.
                FCancelled = true;
            }
        }
    }
    // A part still waiting keeps the parser until it completes.
    if (!whole) FOwnedParser = std::move(Parser);
    SynchronousCheck = savedSync;
    EndCheckSeries();
}

// ---------------------------------------------------------------------------
// Silent scans

int TOrthexSpell3Base::CountWordsInText(const std::string& S) {
    // The parser works on a local copy, so the caller's const string is never handed to it and the
    // end cursor placement moves only in the copy.
    std::string copy = S;
    TStringParser parser(copy);
    return SilentScan(parser, TParsingEngine::ParseWholeText, false).Words;
}

int TOrthexSpell3Base::CountWordsInSource(std::unique_ptr<TControlParser> Parser, int Mode) {
    if (!Parser) return 0;
    return SilentScan(*Parser, Mode, false).Words;
}

TSilentScanResult TOrthexSpell3Base::SilentScan(TControlParser& Parser, int Mode, bool CountMisspelled,
                                                bool StopAtFirstMisspelled, const TScanWordEvent& OnWord) {
    TSilentScanResult result;
    // Only a selection or the whole text can be scanned; other modes return a zero result.
    if (Mode != TParsingEngine::ParseSelection && Mode != TParsingEngine::ParseWholeText) return result;
    FConfig->EnsureLoaded();
    TParserCoord caretX = 0, caretY = 0;
    Parser.ReadCaret(caretX, caretY);
    // A fresh tokenizer with the settings of the check's one, wired to the
    // rules; the kept one is reused when it is free.
    std::unique_ptr<TMainParsingEngine> own;
    TMainParsingEngine* scanner = nullptr;
    // A scan started from OnWord inside another scan finds the kept engine busy and uses its own
    // throwaway engine instead.
    if (!FScanEngineBusy) {
        if (!FScanEngine) {
            FScanEngine = std::make_unique<TMainParsingEngine>();
            FRules.HookEngine(*FScanEngine);
        }
        scanner = FScanEngine.get();
        FScanEngineBusy = true;
    } else {
        own = std::make_unique<TMainParsingEngine>();
        FRules.HookEngine(*own);
        scanner = own.get();
    }
    // Clears the busy flag on every way out of the method, exceptions included, and only when the
    // kept engine was taken.
    struct Release {
        bool& busy;
        bool kept;
        ~Release() {
            if (kept) busy = false;
        }
    } release{FScanEngineBusy, !own};
    TMainParsingEngine& engine = *scanner;
    if (engine.TextCodePage() != FCodePage) engine.SetCodePage(FCodePage);
    // The scan splits words the way the interactive check does, so counts and verdicts match; only
    // settings that differ are set, as setters may reset engine state.
    if (auto* main = dynamic_cast<TMainParsingEngine*>(FParsingEngine.get())) {
        if (engine.WordCharacters() != main->WordCharacters()) engine.SetWordCharacters(main->WordCharacters());
        if (engine.NoContinueCharacters() != main->NoContinueCharacters())
            engine.SetNoContinueCharacters(main->NoContinueCharacters());
        if (engine.FrenchElision() != main->FrenchElision()) engine.SetFrenchElision(main->FrenchElision());
        engine.PeriodsInWords = main->PeriodsInWords;
        engine.KeepCutLastWord = main->KeepCutLastWord;
    }
    engine.BeginParse(Parser, Mode);

    // Rules that look at the line (quoted lines) read it from the parser.
    TControlParser* const savedParser = FParser;
    // Restored after the loop, so a scan run during a check leaves the check's parser in place.
    FParser = &Parser;
    const auto started = std::chrono::steady_clock::now();
    bool waitCursor = false;
    std::string previous;
    for (;;) {
        const std::string word = engine.NextWord();
        if (word.empty()) break;
        ++result.Words;
        // Word counts that are multiples of 64 give the cheap clock check; the wait cursor is set
        // directly, leaving FWaitCursorOn to the check loop.
        if (UseHourglassCursor && !waitCursor && (result.Words % kClockEvery) == 0 &&
            std::chrono::steady_clock::now() - started > std::chrono::milliseconds(kHourglassDelayMs)) {
            waitCursor = true;
            if (FWindowSystem) FWindowSystem->SetWaitCursor(true);
        }
        // A plain count needs no grading, which skips the dictionaries altogether.
        if (!CountMisspelled && !OnWord) continue;
        TWordCheckType verdict = TWordCheckType::wcAccepted;
        // Graded like Verdict, without automatic corrections; excluded and repeated words count as
        // misspelled too.
        if (!IsCorrectlySpelled(word)) {
            verdict = TWordCheckType::wcDenied;
        } else if (UseExcludeWords && IsWordExcluded(word)) {
            verdict = TWordCheckType::wcExcluded;
        } else if (FRepeatedOption) {
            if (word == previous && engine.ConfirmRepeatedWord(word)) verdict = TWordCheckType::wcRepeated;
            previous = word;
        }
        const bool misspelled = verdict != TWordCheckType::wcAccepted;
        if (misspelled) ++result.Misspelled;
        // OnWord returning false ends the scan; the word it saw is still counted in Words and
        // Misspelled.
        if (OnWord && !OnWord(word, verdict, Parser)) break;
        if (misspelled && StopAtFirstMisspelled) break;
    }
    FParser = savedParser;
    if (waitCursor && FWindowSystem) FWindowSystem->SetWaitCursor(false);

    // The same end placement as a completed check, applied whether or not the scan stopped early.
    switch (EndCursorPosition) {
        case TSpellEndPosition::epHome:
            Parser.PlaceCursor(0, 0, TControlParser::PlaceMove);
            Parser.MarkWordBehind(0);
            break;
        case TSpellEndPosition::epOriginal:
            Parser.PlaceCursor(caretX, caretY, TControlParser::PlaceMove);
            Parser.MarkWordBehind(0);
            break;
        case TSpellEndPosition::epNoModify: break;
    }
    return result;
}

// ---------------------------------------------------------------------------
// Dialog mode

void TOrthexSpell3Base::SetWaitCursor(bool On) {
    // Repeated calls with the same value do not reach the window system.
    if (On == FWaitCursorOn) return;
    FWaitCursorOn = On;
    if (FWindowSystem) FWindowSystem->SetWaitCursor(On);
}

void TOrthexSpell3Base::ShowSpellDialog() {
    // The silent UI never shows a dialog; prompting is left to OnPromptWord.
    if (UIType == TSpellUI::suiSilent) return;
    if (!FDialog) {
        FDialogDeactivated = false;
        TSpellDialogForm* form = nullptr;
        // The host gets the first chance to supply a dialog; only when it gives none is a default
        // one created and owned here.
        if (OnCreateSpellDialog) OnCreateSpellDialog(*this, form, true);
        if (!form) {
            FOwnedDialog = CreateSpellDialog();
            form = FOwnedDialog.get();
        }
        if (!form) return;  // no dialog: the host prompts through OnPromptWord
        FDialog = form;
        form->Connect(this);
    }
    if (!FDialogShown) {
        FDialogShown = true;
        if (OnSpellDialogShow) OnSpellDialogShow(*this);
        if (!FDialog) return;
        FDialog->PositionDialog();
        // A modal dialog is shown further down, after AvoidWord has moved it off the marked word.
        if (!DialogShowModal) FDialog->ShowModeless();
    }
    FDialog->AvoidWord();
    if (DialogShowModal && !FModalRunning) {
        // The modal dialog runs its own event loop; the user's actions run the
        // check loop from inside it, so the loop does not count as running.
        FModalRunning = true;
        const bool inLoop = FInLoop;
        // Actions taken inside the modal event loop must run the check loop directly, not only set
        // FContinueLoop for an outer loop that is blocked in ShowModal.
        FInLoop = false;
        FDialog->ShowModal();
        FInLoop = inLoop;
        FModalRunning = false;
        // Frees a dialog that HideSpellDialog closed from inside ShowModal, now that it has
        // returned.
        FReleasedDialog.reset();
    }
}

void TOrthexSpell3Base::DialogShown() {
    if (!FChecking || !FDialog) return;
    // The first showing starts the check, after the pending primary dictionary has been chosen.
    if (!FLoopEverRan) {
        SelectPendingPrimary();
        RunCheckLoop();
    } else if (FWaiting && DialogShowModal) {
        SelectPrimaryDictionary();
        const std::string text = FCurrentWord;
        const bool repeated = FRepeated;
        FDialog->PromptWord(text, repeated);
        if (OnPromptWord) OnPromptWord(*this, text, repeated);
    }
}

void TOrthexSpell3Base::DialogActivated() {
    if (!FDialogDeactivated) return;
    FDialogDeactivated = false;
    if (OnDialogActivate) OnDialogActivate(*this);
    // Coming back to the dialog after working in the document resumes the check, since the text
    // may have changed while the dialog was inactive.
    if (FChecking && FWaiting) ResumeAfterEdit();
}

void TOrthexSpell3Base::DialogDeactivated() {
    // Only the change from active to inactive is reported, so DialogActivated acts once per
    // return.
    if (FDialogDeactivated) return;
    FDialogDeactivated = true;
    if (OnDialogDeactivate) OnDialogDeactivate(*this);
}

void TOrthexSpell3Base::HideSpellDialog() {
    if (!FDialog) return;
    // The position is saved even when the dialog stays open, so a later check can show it in the
    // same place.
    if (DialogInitialPos == TSpellDialogInitialPos::ipLastUserPos) {
        FConfig->SetDialogLeft(FDialog->Left());
        FConfig->SetDialogTop(FDialog->Top());
    }
    // A modeless dialog stays open when closing at the end is off, as between the parts of a
    // series.
    if (!FCloseDialogAtEnd && !DialogShowModal) return;
    FDialogShown = false;
    TSpellDialogForm* form = FDialog;
    form->CloseDialog();
    if (OnSpellDialogHide) OnSpellDialogHide(*this);
    // Disconnected before it is freed or handed back, so a late event from it no longer reaches
    // the driver.
    form->Connect(nullptr);
    FDialog = nullptr;
    if (FOwnedDialog) {
        // A modal dialog is closed from inside its own ShowModal: it is freed
        // once that has returned.
        if (FModalRunning)
            FReleasedDialog = std::move(FOwnedDialog);
        else
            FOwnedDialog.reset();
    } else if (OnCreateSpellDialog) {
        // A dialog the host supplied is handed back to it with false, for the host to dispose of.
        OnCreateSpellDialog(*this, form, false);
    }
}

void TOrthexSpell3Base::ShowEndMessage() {
    // Inside a series only the final EndCheckSeries shows the message, once, for all parts.
    if (UIType != TSpellUI::suiDialog || FSeries) return;
    bool due = false;
    switch (EndMessage) {
        case TSpellEndMessage::emNever: break;
        case TSpellEndMessage::emAlways: due = true; break;
        case TSpellEndMessage::emExceptCancel: due = !FCancelled; break;
        // In this mode the message is due only when the dialog was shown during the check.
        case TSpellEndMessage::emNoDialog: due = FDialogShown; break;
    }
    if (!due) return;
    // With closing at the end on, the dialog goes away before the message appears.
    if (FCloseDialogAtEnd) HideSpellDialog();
    if (OnShowEndMessage) {
        OnShowEndMessage(*this);
        return;
    }
    if (!FWindowSystem) return;
    std::string text = GetUIString(TSpellLanguageString::lsEndMessage);
    if (EndMessageWordCount)
        text += "\n\n" + GetUIString(TSpellLanguageString::lsWordsChecked) + " " + std::to_string(FCheckedWords);
    FWindowSystem->ShowInformation(GetUIString(TSpellLanguageString::lsSpelling), text);
}

}  // namespace scrivona
