// The spell-check driver: the spelling engine as the programs see it.
//
// TOrthexSpell3Base owns the main dictionaries, the custom dictionaries and
// the ignore-all list, the parsing engine with its ignore rules, the
// suggestions, the configuration (TOrthexConfig) and the undo stack. It runs
// checks over a text source (a TControlParser): it walks the words, accepts
// or corrects each one, and stops at each word that needs the user, firing
// OnPromptWord (and, in dialog mode, presenting it in the spelling dialog).
// The user's decision comes back through an action operation (ActIgnore,
// ActChange, ...), which continues the check.
//
// Window-system work (the spelling dialog, the event loop of a synchronous
// check, the wait cursor, message boxes) goes through the interfaces of
// SpellUserInterface.h, which the Qt layer implements. The engine is silent
// (UIType suiSilent) by default.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/CodePage.h"
#include "spelling/ControlParser.h"
#include "spelling/CustomDictionarySet.h"
#include "spelling/EventList.h"
#include "spelling/IgnoreRules.h"
#include "spelling/MainDictionarySet.h"
#include "spelling/OrthexConfig.h"
#include "spelling/ParsingEngine.h"
#include "spelling/SpellTypes.h"
#include "spelling/SpellUserInterface.h"
#include "spelling/Suggestions.h"
#include "spelling/UIStrings.h"

namespace scrivona {

class SettingsStore;

// One entry of the undo stack.
struct TOrthexUndo {
    TParserCoord X = 0;  // parser position of the word's start when the action was taken
    TParserCoord Y = 0;
    std::string Word;  // the word as found in the text
    TSpellAction Action = TSpellAction::saIgnore;
    bool Automatic = false;  // a correction the engine made on its own
    std::string Replacement;
    std::int32_t Data = 0;  // set by the undo hook
};

// The result of a silent scan.
struct TSilentScanResult {
    int Words = 0;
    int Misspelled = 0;
};

class TOrthexSpell3Base : public TSuggestionHost {
public:
    static constexpr const char* kVersion = "3.3.1 Pro";
    // Milliseconds of checking after which the wait cursor is shown.
    static constexpr int kHourglassDelayMs = 1000;

    // ---- Event types (the sender comes first)
    using TNotifyEvent = std::function<void(TOrthexSpell3Base& Sender)>;
    using TWordCheckEvent = std::function<void(TOrthexSpell3Base& Sender, const std::string& Word,
                                               TWordCheckType& CheckType, std::string& Replacement)>;
    using TPromptWordEvent = std::function<void(TOrthexSpell3Base& Sender, const std::string& Word, bool Repeated)>;
    using TParserReplaceWordEvent =
        std::function<void(TOrthexSpell3Base& Sender, bool Before, const std::string& Replacement, int State)>;
    using TParserIgnoreWordEvent = std::function<void(TOrthexSpell3Base& Sender, bool Before, int State)>;
    using TParserUndoLastEvent =
        std::function<void(TOrthexSpell3Base& Sender, int UndoState, TSpellAction UndoAction, std::int32_t& UndoData)>;
    using TCaseModificationEvent = std::function<void(TOrthexSpell3Base& Sender, std::string& Word)>;
    using TCreateCustomDictionaryEvent =
        std::function<void(TOrthexSpell3Base& Sender, std::unique_ptr<TCustomDictionary>& Dictionary)>;
    using TConfigReadStringEvent =
        std::function<void(TOrthexSpell3Base& Sender, const std::string& ConfigID, const std::string& Key,
                           const std::string& Default, std::string& Value)>;
    using TConfigWriteStringEvent = std::function<void(TOrthexSpell3Base& Sender, const std::string& ConfigID,
                                                       const std::string& Key, const std::string& Value)>;
    // Create true: supply a dialog (leave null for the engine's own).
    // Create false: the dialog supplied earlier is given back.
    using TCreateSpellDialogEvent =
        std::function<void(TOrthexSpell3Base& Sender, TSpellDialogForm*& SpellForm, bool Create)>;
    using TGetStringEvent =
        std::function<void(TOrthexSpell3Base& Sender, TSpellLanguageString LanguageString, std::string& Text)>;
    // Owner is the host's parent window (a QWidget* in the Qt layer), or null.
    using TShowDialogEvent = std::function<void(TOrthexSpell3Base& Sender, void* AOwner)>;
    using TShowDictionaryDialogEvent =
        std::function<void(TOrthexSpell3Base& Sender, void* AOwner, TCustomDictionary* Dictionary)>;

    TOrthexSpell3Base();
    ~TOrthexSpell3Base() override;
    TOrthexSpell3Base(const TOrthexSpell3Base&) = delete;
    TOrthexSpell3Base& operator=(const TOrthexSpell3Base&) = delete;

    // ======================================================================
    // Check operations. Modes: 0 selection, 1 from the caret to the end,
    // 2 whole text, 3 selection then the rest.

    // Checks S in place (whole text).
    void SpellCheckText(std::string& S);
    // Checks any text source. The engine owns the parser from here on and
    // frees it when the check ends, or at once when the check is refused
    // (another check running, or a cancelled series).
    void SpellCheckSource(std::unique_ptr<TControlParser> Parser, int Mode);
    // Word counts without changes, events or dialogs (modes 0 and 2; any
    // other mode counts 0).
    int CountWordsInText(const std::string& S);
    int CountWordsInSource(std::unique_ptr<TControlParser> Parser, int Mode);
    // The scan behind the counts. With CountMisspelled it also judges every
    // word: misspelled when not correctly spelled (wcDenied), excluded with
    // UseExcludeWords (wcExcluded), or repeated with soRepeated (wcRepeated);
    // StopAtFirstMisspelled ends the scan at the first. OnWord, when given,
    // sees every word with its verdict, the parser standing behind it, and
    // ends the scan by answering false. The parser stays the caller's.
    using TScanWordEvent = std::function<bool(const std::string& Word, TWordCheckType Verdict, TControlParser& Parser)>;
    TSilentScanResult SilentScan(TControlParser& Parser, int Mode, bool CountMisspelled,
                                 bool StopAtFirstMisspelled = false, const TScanWordEvent& OnWord = {});
    void BeginCheckSeries();
    void EndCheckSeries();
    // Ends the running check now; Cancelled sets the cancelled flag.
    void AbortCheck(bool Cancelled);

    // ======================================================================
    // Actions, while a check waits at a word.
    void ActIgnore();
    void ActIgnoreAll();
    void ActChange(const std::string& Replacement);
    void ActChangeAll(const std::string& Replacement);
    void ActAdd();
    void ActAutoCorrect(const std::string& Replacement);
    void ActUndo();
    void ActIgnoreRepeat();
    void ActDeleteRepeat();
    void ActCancel();
    // Continues after the user edited the text during a modeless check.
    void ResumeAfterEdit();

    // ======================================================================
    // Queries (words are code-page bytes).
    bool IsCorrectlySpelled(const std::string& Word);
    bool IsWordExcluded(const std::string& Word);
    bool LookupAutoReplacement(const std::string& Word, std::string& Replacement);
    std::string CaseFoldForLookup(const std::string& Word) override;
    bool IsInAnyDictionary(const std::string& Word) override;
    bool IsInMainDictionaries(const std::string& Word) override;
    bool IsPossessiveOfWord(const std::string& Word) override;
    // Suggestions for a misspelled word, best first (at most MaxSuggestions).
    void GetSuggestions(const std::string& Word, std::vector<std::string>& List);
    bool HasUndo() const { return !FUndo.empty(); }
    const std::vector<TOrthexUndo>& UndoStack() const { return FUndo; }
    // The language identifier of the first main dictionary, or 0.
    std::uint32_t PrimaryLanguageId();

    // ======================================================================
    // Dictionaries and configuration.
    void RebuildDictionarySet();
    // Run on every configuration change: directories, dictionaries (with
    // Reload), ignore rules, working flags, then the events and listeners.
    virtual void ApplyConfiguration(bool Reload);
    std::string ExpandPathMacros(const std::string& Name) const;
    // Path macros, then "%ConfigID%" (ConfigID with its own macros expanded).
    std::string ExpandConfigID(const std::string& Name) const;
    std::unique_ptr<TMainDictionary> OpenMainDictionary(const std::string& Name);
    std::unique_ptr<TCustomDictionary> OpenCustomDictionary(const std::string& Name) override;
    // A Word word list as a memory-only dictionary of added words; nothing
    // when the file does not exist or cannot be read.
    std::unique_ptr<TCustomDictionary> OpenMSWordDictionary(const std::string& Path);
    void SetCustomDictionaryUsed(const std::string& Name, bool Use);
    void SetMSWordDictionaryUsed(const std::string& Path, bool Use);
    bool NewCustomDictionary(const std::string& Name);
    bool DeleteCustomDictionary(const std::string& Name);
    bool RenameCustomDictionary(const std::string& OldName, const std::string& NewName);
    // The ".qxm" files of the dictionary folders by file name (the first
    // folder holding a name wins), sorted. Cached until the folders change.
    const std::vector<std::string>& AvailableMainDictionaries();
    const std::vector<std::string>& AvailableCustomDictionaries();
    const std::vector<std::string>& MSWordDictionaries();
    void SelectPrimaryDictionary();
    // Unless KeepDictionariesActive: saves the configuration when changed and
    // releases every dictionary file (they reopen on the next lookup).
    void ReleaseDictionaries();
    // The dialogs fire their event; a descendant with built-in dialogs shows
    // its own when no handler is assigned.
    virtual void OpenOptionsDialog(void* AOwner = nullptr);
    virtual void OpenDictionariesDialog(void* AOwner = nullptr);
    virtual void OpenDictionaryEditor(TCustomDictionary* Dictionary, void* AOwner = nullptr);
    virtual void BrowseForDictionaryFolder(void* AOwner = nullptr);
    void AddIgnoreRule(std::unique_ptr<TParserIgnore> Rule);
    void ClearIgnoreRules();
    const TIgnoreRules& IgnoreRules() const { return FRules; }
    // Replaces the parsing engine (null is ignored), wires it to the rules
    // and rebuilds them.
    void SetParsingEngine(std::unique_ptr<TParsingEngine> Engine);
    TParsingEngine& ParsingEngine() const { return *FParsingEngine; }
    void ClearUndoStack() { FUndo.clear(); }

    TOrthexConfig& Config() { return *FConfig; }
    // The suggestion machinery: generator, phonetics map, learning and
    // mapping dictionaries.
    TSpellSuggestions& Suggestions() { return *FSuggestions; }
    TMainDictionarySet& MainDictionarySet() { return FMain; }
    TCustomDictionarySet& CustomDictionarySet() { return *FCustom; }
    TCustomDictionary* ActiveCustomDictionary() const { return FCustom->ActiveCustomDictionary(); }
    TCustomDictionary& IgnoreAllList() { return FCustom->IgnoreAllList(); }
    // The configured dictionary folders followed by the extra ones, expanded.
    const std::vector<std::string>& DictionaryDirectories() const { return FDirectories; }

    // ======================================================================
    // Dialog mode (the Qt layer's dialog comes through CreateSpellDialog or
    // OnCreateSpellDialog).
    // The text of Id in UILanguage (UTF-8), as OnGetString leaves it.
    std::string GetUIString(TSpellLanguageString Id);
    virtual void ShowSpellDialog();
    virtual void HideSpellDialog();
    virtual void ShowEndMessage();
    // The engine's own dialog; none in this class.
    virtual std::unique_ptr<TSpellDialogForm> CreateSpellDialog() { return nullptr; }
    TSpellDialogForm* SpellDialog() const { return FDialog; }
    // Called by the dialog from its show, activation and deactivation events.
    void DialogShown();
    void DialogActivated();
    void DialogDeactivated();
    void SetWindowSystem(TSpellWindowSystem* WindowSystem) { FWindowSystem = WindowSystem; }
    TSpellWindowSystem* WindowSystem() const { return FWindowSystem; }

    // ======================================================================
    // Check state.
    bool Checking() const { return FChecking; }
    bool Cancelled() const { return FCancelled; }
    bool InSeries() const { return FSeries; }
    // The word (or repeated text) the check waits at.
    const std::string& CurrentWord() const { return FCurrentWord; }
    bool CurrentWordRepeated() const { return FRepeated; }
    int CheckedWordCount() const { return FCheckedWords; }
    TControlParser* CurrentParser() const { return FParser; }
    bool WaitingAtWord() const { return FChecking && FWaiting; }

    // ======================================================================
    // Properties with side effects.
    TConfigStorage ConfigStorage() const { return FConfigStorage; }
    void SetConfigStorage(TConfigStorage Value);
    const std::string& ConfigID() const { return FConfigID; }
    void SetConfigID(const std::string& Value);
    const std::string& ConfigFilename() const { return FConfigFilename; }
    void SetConfigFilename(const std::string& Value);
    const std::string& ConfigRegistryKey() const { return FConfigRegistryKey; }
    void SetConfigRegistryKey(const std::string& Value);
    const std::vector<std::string>& ConfigDictionaryDir() const { return FConfigDictionaryDir; }
    void SetConfigDictionaryDir(const std::vector<std::string>& Value);
    const std::string& QuoteChars() const { return FQuoteChars; }
    void SetQuoteChars(const std::string& Value);
    bool KeepDictionariesActive() const { return FKeepDictionariesActive; }
    void SetKeepDictionariesActive(bool Value);
    // The code page of the words the engine is given (case rules, tokenizer).
    CodePage TextCodePage() const { return FCodePage; }
    void SetTextCodePage(CodePage Value);
    bool LiveSpelling() const { return FLiveSpelling; }
    bool LiveCorrect() const { return FLiveCorrect; }
    std::string Version() const { return kVersion; }
    // Suggestions (kept by the suggestion machinery). Changing a property
    // that names or enables a suggestion dictionary reloads the dictionaries.
    bool PhoneticSuggestions() const { return FSuggestions->PhoneticSuggestions(); }
    void SetPhoneticSuggestions(bool Value) { FSuggestions->SetPhoneticSuggestions(Value); }
    int PhoneticMaxDistance() const { return FSuggestions->PhoneticMaxDistance(); }
    void SetPhoneticMaxDistance(int Value) { FSuggestions->SetPhoneticMaxDistance(Value); }
    int PhoneticDivisor() const { return FSuggestions->PhoneticDivisor(); }
    void SetPhoneticDivisor(int Value) { FSuggestions->SetPhoneticDivisor(Value); }
    int PhoneticDepth() const { return FSuggestions->PhoneticDepth(); }
    void SetPhoneticDepth(int Value) { FSuggestions->SetPhoneticDepth(Value); }
    int MaxSuggestions() const { return FSuggestions->MaxSuggestions(); }
    void SetMaxSuggestions(int Value) { FSuggestions->SetMaxSuggestions(Value); }
    bool SuggestionsAutoReplace() const { return FSuggestions->SuggestionsAutoReplace(); }
    void SetSuggestionsAutoReplace(bool Value) { FSuggestions->SetSuggestionsAutoReplace(Value); }
    bool SuggestionsLearning() const { return FSuggestions->SuggestionsLearning(); }
    void SetSuggestionsLearning(bool Value) { FSuggestions->SetSuggestionsLearning(Value); }
    const std::string& SuggestionsLearningDict() const { return FSuggestions->SuggestionsLearningDict(); }
    void SetSuggestionsLearningDict(const std::string& Value) { FSuggestions->SetSuggestionsLearningDict(Value); }
    const std::string& MappingDictionaryName() const { return FSuggestions->MappingDictionaryName(); }
    void SetMappingDictionaryName(const std::string& Value) { FSuggestions->SetMappingDictionaryName(Value); }
    bool MappingAutoReplace() const { return FSuggestions->MappingAutoReplace(); }
    void SetMappingAutoReplace(bool Value) { FSuggestions->SetMappingAutoReplace(Value); }
    // The settings store of csRegistry (the user's store when null).
    SettingsStore* RegistryStore = nullptr;

    // ---- Plain properties, with the engine's defaults
    TSpellOptions ConfigAvailableOptions{TSpellOption::soUpcase, TSpellOption::soNumbers, TSpellOption::soPrimaryOnly,
                                         TSpellOption::soRepeated, TSpellOption::soDUalCaps};
    std::string ConfigUserOption1, ConfigUserOption2, ConfigUserOption3, ConfigUserOption4;
    bool ConfigUseMSWordCustom = true;
    std::vector<std::string> ConfigDefaultMain{"American.qxm"};
    std::vector<std::string> ConfigDefaultCustom;
    std::string ConfigDefaultActiveCustom = "%ConfigID%.qxu";
    TSpellOptions ConfigDefaultOptions{TSpellOption::soLiveSpelling, TSpellOption::soLiveCorrect,
                                       TSpellOption::soInternet,     TSpellOption::soAbbreviations,
                                       TSpellOption::soRepeated,     TSpellOption::soDUalCaps};
    bool ConfigDefaultUseMSWordCustom = false;
    std::string HelpFile;
    int HelpCtxSpellDialog = 0, HelpCtxConfigDialog = 0, HelpCtxDictionariesDialog = 0, HelpCtxDictionaryEditDialog = 0;
    TSpellDialogInitialPos DialogInitialPos = TSpellDialogInitialPos::ipLastUserPos;
    TSpellDialogAvoidPos DialogSelectionAvoid = TSpellDialogAvoidPos::saAvoid;
    bool DialogShowImmediate = false;
    bool DialogShowModal = false;
    TSpellEndMessage EndMessage = TSpellEndMessage::emExceptCancel;
    TSpellEndPosition EndCursorPosition = TSpellEndPosition::epOriginal;
    bool EndMessageWordCount = false;
    int MaxUndo = -1;  // -1 unlimited, 0 none
    bool SynchronousCheck = true;
    bool UseHourglassCursor = true;
    TSpellDialogCommands CommandsVisible = kAllSpellDialogCommands;
    TSpellDialogCommands CommandsEnabled = kAllSpellDialogCommands;
    bool UseExcludeWords = true;
    bool UseAutoCorrectFirst = false;
    bool RecheckReplacedWords = true;
    bool ResumeFromLastPosition = true;
    TCaseModification AllowedCases = TCaseModification::cmInitialCapsOrUpcase;
    TSpellLanguageType UILanguage = TSpellLanguageType::ltEnglish;
    TSpellUI UIType = TSpellUI::suiSilent;

    // ---- Events
    TWordCheckEvent OnWordCheck;
    TPromptWordEvent OnPromptWord;
    TNotifyEvent OnCompleteCheck;
    TNotifyEvent OnBeforeChange;
    TParserReplaceWordEvent OnParserReplaceWord;
    TParserIgnoreWordEvent OnParserIgnoreWord;
    TParserUndoLastEvent OnParserUndoLast;
    TNotifyEvent OnDictionariesChanged;
    TCaseModificationEvent OnCaseModification;
    TNotifyEvent OnAddCustomIgnore;
    // After the phonetics map switched its rule set: the host may adjust it
    // (Suggestions().PhoneticsMap()).
    TNotifyEvent OnAdjustPhoneticsMap;
    TCreateCustomDictionaryEvent OnCreateCustomDictionary;
    TNotifyEvent OnConfigChanged;
    TNotifyEvent OnConfigLoaded;
    TNotifyEvent OnConfigSaved;
    TConfigReadStringEvent OnConfigReadString;
    TConfigWriteStringEvent OnConfigWriteString;
    TCreateSpellDialogEvent OnCreateSpellDialog;
    TNotifyEvent OnSpellDialogShow;
    TNotifyEvent OnSpellDialogHide;
    TNotifyEvent OnPositionDialog;
    TNotifyEvent OnShowEndMessage;
    TNotifyEvent OnDialogActivate;
    TNotifyEvent OnDialogDeactivate;
    TGetStringEvent OnGetString;
    TShowDialogEvent OnShowConfigDialog;
    TShowDialogEvent OnShowCustomDictionariesDialog;
    TShowDictionaryDialogEvent OnShowEditCustomDictionaryDialog;
    TShowDialogEvent OnShowAddDictionaryDir;

    // ---- Listener lists
    TEventList OptionsAppliedListeners;
    TEventList ConfigChangedListeners;
    TParserIgnoreWordEventList WordSkippedListeners;
    TPopupResultEventList PopupResultListeners;

protected:
    // The check loop: runs until a word needs the user or the text ends.
    void RunCheckLoop();
    // Completion of the running check.
    void CompleteCheck();
    // Pushes an undo record for the current word.
    void PushUndo(TSpellAction Action, const std::string& Replacement, bool Automatic);
    void UndoLast();
    // Replaces the marked text (OnBeforeChange once per check, the replace
    // events around it).
    void ReplaceMarked(const std::string& Replacement, int State, std::size_t MarkedLength);
    // Passes the marked text (the skip events and listeners around it).
    void PassMarked(int State);
    // The verdict of the check loop, before OnWordCheck.
    TWordCheckType Verdict(const std::string& Word, std::string& Replacement);
    // Whether an action may run: a check waits at a word, and (unless
    // AtRepeated) the word is not a repeated one.
    bool ActionAllowed(bool AtRepeated) const;
    // Records what the user learned (the replacement of a misspelling).
    void LearnCorrection(const std::string& Word, const std::string& Replacement);
    // Rebuilds the ignore rules when forced or when the options differ from
    // those they were built for; answers whether it did. With FireEvent the
    // host's OnAddCustomIgnore follows at once, else the caller fires it.
    bool RebuildRules(bool Force, bool FireEvent = true);
    void WireParsingEngine();
    // Chooses the primary dictionary once per check start.
    void SelectPendingPrimary();
    void UpdateDirectories();
    void SetWaitCursor(bool On);

    // TSuggestionHost.
    void EnsureConfigurationLoaded() override;
    bool PrimaryOnly() override { return FPrimaryOnly; }
    bool HasEnglishDictionary() override { return FMain.HasEnglish(); }
    TMainDictionary* PrimaryDictionary() override { return FMain.Primary(); }
    bool AcceptsOnlyPrimaryWords() override;

private:
    struct PartRange;
    void StartCheck(TControlParser& Parser, int Mode);
    void CheckSelectionThenRest(std::unique_ptr<TControlParser> Parser);
    void RunCheckPart(TControlParser& Parser, int Mode);
    void WaitForCheckEnd();
    void CheckLoopBody();
    bool IsNumber(std::string_view Word) const;

    std::unique_ptr<TOrthexConfig> FConfig;
    TMainDictionarySet FMain;
    std::unique_ptr<TCustomDictionarySet> FCustom;
    std::unique_ptr<TSpellSuggestions> FSuggestions;
    std::unique_ptr<TParsingEngine> FParsingEngine;
    // The tokenizer of silent scans, kept between scans (a scan started from
    // inside another makes its own).
    std::unique_ptr<TMainParsingEngine> FScanEngine;
    bool FScanEngineBusy = false;
    TIgnoreRules FRules;
    std::optional<std::uint32_t> FRulesBuiltFor;  // option bits the rules were built for
    std::vector<std::string> FDirectories;
    std::optional<std::vector<std::string>> FAvailableMainCache;

    // Properties.
    TConfigStorage FConfigStorage = TConfigStorage::csRegistry;
    std::string FConfigID = "%UserName%";
    std::string FConfigFilename = "%AppDir%/Spell.cfg";
    std::string FConfigRegistryKey = "Software\\Quelmar\\%AppName%";
    std::vector<std::string> FConfigDictionaryDir{"%AppDir%"};
    std::string FQuoteChars = ">";
    bool FKeepDictionariesActive = false;
    CodePage FCodePage = CodePage::Windows1252;
    bool FLiveSpelling = true;
    bool FLiveCorrect = true;
    // Working flags from the options.
    bool FPrimaryOnly = false;
    bool FRepeatedOption = false;
    bool FDualCaps = false;

    // Check state.
    TControlParser* FParser = nullptr;
    std::unique_ptr<TControlParser> FOwnedParser;
    bool FChecking = false;
    bool FCancelled = false;
    bool FChanged = false;
    std::string FCurrentWord;
    std::string FPreviousWord;
    bool FRepeated = false;
    bool FWaiting = false;  // the check stands at a word
    TParserCoord FStartCaretX = 0, FStartCaretY = 0;
    int FCheckedWords = 0;
    bool FSeries = false;
    bool FSavedCloseDialog = true;
    bool FSavedKeepActive = false;
    bool FInLoop = false;
    bool FContinueLoop = false;
    bool FLoopEverRan = false;     // in this check
    bool FPrimaryPending = false;  // the check's primary dictionary is yet to be chosen
    std::chrono::steady_clock::time_point FLoopStart;
    bool FWaitCursorOn = false;
    // Selection then rest: the end of the selection, moved by replacements
    // made on its line before it.
    bool FTrackSelectionEnd = false;
    TParserCoord FSelectionEndX = 0, FSelectionEndY = 0;

    // Dialog state.
    TSpellDialogForm* FDialog = nullptr;
    std::unique_ptr<TSpellDialogForm> FOwnedDialog;
    std::unique_ptr<TSpellDialogForm> FReleasedDialog;  // closed inside its ShowModal
    bool FModalRunning = false;
    bool FDialogShown = false;
    bool FDialogDeactivated = false;
    bool FCloseDialogAtEnd = true;
    TSpellWindowSystem* FWindowSystem = nullptr;

    std::vector<TOrthexUndo> FUndo;
};

}  // namespace scrivona
