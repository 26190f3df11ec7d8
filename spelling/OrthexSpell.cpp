// The spell-check driver: construction, properties, dictionaries,
// configuration and the word queries. The checks themselves are in
// OrthexSpellCheck.cpp.
#include "spelling/OrthexSpell.h"

#include <dirent.h>

#include <algorithm>

#include "platform/core/AsciiCase.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "spelling/PathMacros.h"
#include "spelling/WordForms.h"

namespace scrivona {

namespace {

// Look-ups that skip a dictionary holding no entry of the kind asked for;
// most user dictionaries hold no excluded words and no pairs, and this is
// asked for every word of a text.
bool isAdded(TCustomDictionary& d, const std::string& word) { return d.AddedCount() > 0 && d.IsAdded(word); }
bool isExcluded(TCustomDictionary& d, const std::string& word) { return d.ExcludedCount() > 0 && d.IsExcluded(word); }
bool findCorrection(TCustomDictionary& d, const std::string& word, std::string& replacement) {
    return d.PairCount() > 0 && d.FindCorrection(word, replacement);
}

}  // namespace

// The configuration is created first because the custom dictionary set is built on a reference to
// it. The set's name expansion, dictionary creation and registry reads are routed back through
// this object: ExpandConfigID, the host's OnCreateCustomDictionary, and RegistryStore, or the
// user's settings store while RegistryStore is null.
TOrthexSpell3Base::TOrthexSpell3Base() {
    FConfig = std::make_unique<TOrthexConfig>(*this);
    FCustom = std::make_unique<TCustomDictionarySet>(*FConfig);
    FCustom->ExpandName = [this](const std::string& s) { return ExpandConfigID(s); };
    FCustom->OnCreateCustomDictionary = [this](TCustomDictionarySet&, std::unique_ptr<TCustomDictionary>& d) {
        if (OnCreateCustomDictionary) OnCreateCustomDictionary(*this, d);
    };
    FCustom->ReadRegistryString = [this](RegRoot root, const std::string& key, const std::string& name) {
        SettingsStore& store = RegistryStore ? *RegistryStore : SettingsStore::user();
        return store.readString(root, key, name);
    };
    // The code page is copied into the custom set here and again in SetTextCodePage, so the two
    // stay equal.
    FCustom->MSWordCodePage = FCodePage;
    FSuggestions = std::make_unique<TSpellSuggestions>(*this);
    // While the configuration is unloaded, nothing is rebuilt here. RebuildDictionarySet would
    // itself force the load in that state.
    FSuggestions->OnDictionarySettingsChanged = [this] {
        if (FConfig->Loaded()) RebuildDictionarySet();
    };
    FSuggestions->OnAdjustPhoneticsMap = [this](TPhoneticsMap&) {
        if (OnAdjustPhoneticsMap) OnAdjustPhoneticsMap(*this);
    };
    FMain.ExpandName = [this](const std::string& s) { return ExpandConfigID(s); };
    // When the main set picks its primary dictionary, the suggester takes that language. A
    // TMainParsingEngine's French elision is switched to match whether the language is French, and
    // only when it differs. An engine of another type is left untouched.
    FMain.OnPrimarySelected = [this](std::uint32_t languageId) {
        FSuggestions->AdoptLanguage(static_cast<std::int32_t>(languageId));
        if (auto* engine = dynamic_cast<TMainParsingEngine*>(FParsingEngine.get())) {
            const bool french = isFrenchLanguage(languageId);
            if (engine->FrenchElision() != french) engine->SetFrenchElision(french);
        }
    };
    // The engine gets the code page before the rules are hooked to it. At this point the
    // configuration is not loaded, so UpdateDirectories sees only ConfigDictionaryDir.
    auto engine = std::make_unique<TMainParsingEngine>();
    engine->SetCodePage(FCodePage);
    FParsingEngine = std::move(engine);
    WireParsingEngine();
    UpdateDirectories();
}

TOrthexSpell3Base::~TOrthexSpell3Base() {
    // The configuration is written while every property it reads still exists.
    FConfig->Save();
    // The suggestions and then the custom set are closed and freed before the configuration. The
    // custom set was built on a reference to FConfig, so FConfig must outlive it.
    FSuggestions->CloseDictionaries();
    FSuggestions.reset();
    FCustom->Close();
    FCustom.reset();
    FConfig.reset();
}

// ---------------------------------------------------------------------------
// Properties

void TOrthexSpell3Base::SetConfigStorage(TConfigStorage Value) {
    if (Value == FConfigStorage) return;
    // Pending changes go to the storage they were loaded from, not the new one.
    FConfig->Save();
    FConfigStorage = Value;
    // Reload reads the configuration back from the storage now selected, and the result is applied
    // to the engine.
    FConfig->Reload();
}

void TOrthexSpell3Base::SetConfigID(const std::string& Value) {
    if (Value == FConfigID) return;
    FConfig->Save();
    FConfigID = Value;
    FConfig->Reload();
}

void TOrthexSpell3Base::SetConfigFilename(const std::string& Value) {
    if (Value == FConfigFilename) return;
    // The file name matters only while file storage is in use. Otherwise it is just stored, and it
    // takes effect on a later switch to csFile.
    const bool used = FConfigStorage == TConfigStorage::csFile;
    if (used) FConfig->Save();
    FConfigFilename = Value;
    if (used) FConfig->Reload();
}

void TOrthexSpell3Base::SetConfigRegistryKey(const std::string& Value) {
    if (Value == FConfigRegistryKey) return;
    const bool used = FConfigStorage == TConfigStorage::csRegistry;
    if (used) FConfig->Save();
    FConfigRegistryKey = Value;
    if (used) FConfig->Reload();
}

void TOrthexSpell3Base::SetConfigDictionaryDir(const std::vector<std::string>& Value) {
    // There is no equality check: every assignment recomputes the directories and drops the
    // main-dictionary cache.
    FConfigDictionaryDir = Value;
    UpdateDirectories();
}

void TOrthexSpell3Base::SetQuoteChars(const std::string& Value) {
    FQuoteChars = Value;
    // Forced, because the quote characters are not part of the option bits. An unforced rebuild
    // would see the same options and keep the old rules.
    RebuildRules(true);
}

void TOrthexSpell3Base::SetKeepDictionariesActive(bool Value) {
    // The field is set before ReleaseDictionaries, which returns at once while
    // FKeepDictionariesActive is true.
    FKeepDictionariesActive = Value;
    if (!Value) ReleaseDictionaries();
}

// The code page goes to the custom set, to a TMainParsingEngine, and to the built-in rules. Those
// rules are built with FCodePage, so they are rebuilt by force.
void TOrthexSpell3Base::SetTextCodePage(CodePage Value) {
    if (Value == FCodePage) return;
    FCodePage = Value;
    FCustom->MSWordCodePage = Value;
    if (auto* engine = dynamic_cast<TMainParsingEngine*>(FParsingEngine.get())) engine->SetCodePage(Value);
    RebuildRules(true);
}

// ---------------------------------------------------------------------------
// Macros and folders

std::string TOrthexSpell3Base::ExpandPathMacros(const std::string& Name) const {
    return scrivona::ExpandPathMacros(Name);
}

// A name with no "%" left after the path macros is returned as it is, without expanding ConfigID.
// Otherwise "%ConfigID%" is replaced, through ReplaceFirstMacro, by ConfigID with its own path
// macros expanded.
std::string TOrthexSpell3Base::ExpandConfigID(const std::string& Name) const {
    const std::string expanded = scrivona::ExpandPathMacros(Name);
    if (expanded.find('%') == std::string::npos) return expanded;
    return ReplaceFirstMacro(expanded, "%ConfigID%", scrivona::ExpandPathMacros(FConfigID));
}

// Extra folders are added only once the configuration is loaded, because the ExtraFolders getter
// would trigger a load (this runs from the constructor). FDirectories and FMain take the list as
// the custom set returns it, not the raw input. The cache reset makes AvailableMainDictionaries
// scan again.
void TOrthexSpell3Base::UpdateDirectories() {
    std::vector<std::string> dirs = FConfigDictionaryDir;
    if (FConfig->Loaded())
        for (const std::string& folder : FConfig->ExtraFolders()) dirs.push_back(folder);
    FCustom->SetDictionaryDirectories(dirs);
    FDirectories = FCustom->DictionaryDirectories();
    FMain.DictionaryDirs = FDirectories;
    FAvailableMainCache.reset();
}

// ---------------------------------------------------------------------------
// Dictionaries

void TOrthexSpell3Base::RebuildDictionarySet() {
    // Loading the configuration applies it, which comes back here.
    if (!FConfig->Loaded()) {
        FConfig->EnsureLoaded();
        return;
    }
    FMain.Load(FConfig->MainDictionaries());
    FCustom->Rebuild();
    FSuggestions->OpenDictionaries();
    if (OnDictionariesChanged) OnDictionariesChanged(*this);
}

// With Reload, the active custom dictionary's file name is compared before and after the rebuild.
// An absent dictionary counts as an empty name. When the names differ, the undo stack is cleared.
void TOrthexSpell3Base::ApplyConfiguration(bool Reload) {
    UpdateDirectories();
    if (Reload) {
        const TCustomDictionary* before = FCustom->ActiveCustomDictionary();
        const std::string beforeName = before ? before->FileName() : std::string();
        RebuildDictionarySet();
        const TCustomDictionary* after = FCustom->ActiveCustomDictionary();
        if (beforeName != (after ? after->FileName() : std::string())) ClearUndoStack();
    }
    // Rebuilds only when the option bits differ from those the rules were built for.
    // OnAddCustomIgnore is held back until the working flags below are set.
    const bool rebuilt = RebuildRules(false, false);
    const TSpellOptions options = FConfig->Options();
    FPrimaryOnly = options.Contains(TSpellOption::soPrimaryOnly);
    FRepeatedOption = options.Contains(TSpellOption::soRepeated);
    FDualCaps = options.Contains(TSpellOption::soDUalCaps);
    FLiveSpelling = options.Contains(TSpellOption::soLiveSpelling);
    FLiveCorrect = options.Contains(TSpellOption::soLiveCorrect);
    // The host adds its rules seeing the options in force.
    if (rebuilt && OnAddCustomIgnore) OnAddCustomIgnore(*this);
    OptionsAppliedListeners.Fire(*this);
    if (OnConfigChanged) OnConfigChanged(*this);
    ConfigChangedListeners.Fire(*this);
}

std::unique_ptr<TMainDictionary> TOrthexSpell3Base::OpenMainDictionary(const std::string& Name) {
    // Loading first makes the main set's folders include the configured extra folders.
    FConfig->EnsureLoaded();
    return FMain.OpenMainDictionary(Name);
}

std::unique_ptr<TCustomDictionary> TOrthexSpell3Base::OpenCustomDictionary(const std::string& Name) {
    // A name without "/" goes to the set unchanged. A name with a path is expanded, ConfigID
    // included, and mapped through WritableLocation first.
    if (Name.find('/') == std::string::npos) return FCustom->OpenCustomDictionary(Name);
    return FCustom->OpenCustomDictionary(WritableLocation(ExpandConfigID(Name)));
}

std::unique_ptr<TCustomDictionary> TOrthexSpell3Base::OpenMSWordDictionary(const std::string& Path) {
    return FCustom->OpenMSWordDictionary(Path);
}

void TOrthexSpell3Base::SetCustomDictionaryUsed(const std::string& Name, bool Use) {
    FCustom->SetCustomDictionaryUsed(Name, Use);
}

void TOrthexSpell3Base::SetMSWordDictionaryUsed(const std::string& Path, bool Use) {
    FCustom->SetMSWordDictionaryUsed(Path, Use);
}

bool TOrthexSpell3Base::NewCustomDictionary(const std::string& Name) { return FCustom->NewCustomDictionary(Name); }

bool TOrthexSpell3Base::DeleteCustomDictionary(const std::string& Name) {
    return FCustom->DeleteCustomDictionary(Name);
}

bool TOrthexSpell3Base::RenameCustomDictionary(const std::string& OldName, const std::string& NewName) {
    return FCustom->RenameCustomDictionary(OldName, NewName);
}

// Each folder's hits are checked, ignoring case, only against names from earlier folders. For
// example, with folder A holding "a.qxm" and folder B holding "A.QXM" and "b.qxm", the result is
// "a.qxm" and "b.qxm". Two names in one folder that differ only in case are both kept.
const std::vector<std::string>& TOrthexSpell3Base::AvailableMainDictionaries() {
    FConfig->EnsureLoaded();
    if (FAvailableMainCache) return *FAvailableMainCache;
    std::vector<std::string> names;
    for (const std::string& dir : FDirectories) {
        std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.c_str()), ::closedir);
        if (!d) continue;
        std::vector<std::string> here;
        while (const dirent* e = ::readdir(d.get())) {
            const std::string name = e->d_name;
            // The length test drops a file named just ".qxm".
            if (name.size() <= 4 || !endsWithNoCase(name, ".qxm")) continue;
            // Only existing entries that are not directories count.
            if (!fileExists(joinPath(dir, name)) || isDirectory(joinPath(dir, name))) continue;
            const bool known =
                std::any_of(names.begin(), names.end(), [&](const std::string& n) { return equalsNoCase(n, name); });
            if (!known) here.push_back(name);
        }
        names.insert(names.end(), here.begin(), here.end());
    }
    // The comparison ignores case, with a byte comparison to break ties, so the order is fixed.
    // "Apple.qxm" sorts before "apple.qxm" because 'A' is less than 'a'.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int c = compareNoCase(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    FAvailableMainCache = std::move(names);
    return *FAvailableMainCache;
}

const std::vector<std::string>& TOrthexSpell3Base::AvailableCustomDictionaries() {
    FConfig->EnsureLoaded();
    return FCustom->AvailableCustomDictionaries();
}

const std::vector<std::string>& TOrthexSpell3Base::MSWordDictionaries() { return FCustom->MSWordDictionaries(); }

void TOrthexSpell3Base::SelectPrimaryDictionary() {
    FConfig->EnsureLoaded();
    FMain.SelectPrimaryDictionary();
}

void TOrthexSpell3Base::ReleaseDictionaries() {
    if (FKeepDictionariesActive) return;
    // The configuration is saved before the dictionaries are released, so pending changes are
    // written first.
    FConfig->Save();
    FMain.ReleaseDictionaries();
    FCustom->Release();
    FSuggestions->ReleaseDictionaries();
}

void TOrthexSpell3Base::EnsureConfigurationLoaded() { FConfig->EnsureLoaded(); }

void TOrthexSpell3Base::GetSuggestions(const std::string& Word, std::vector<std::string>& List) {
    FSuggestions->GetSuggestions(Word, List);
}

std::uint32_t TOrthexSpell3Base::PrimaryLanguageId() {
    FConfig->EnsureLoaded();
    const TMainDictionary* primary = FMain.Primary();
    // Answers 0 when no primary dictionary is chosen.
    return primary ? primary->LanguageId() : 0;
}

// ---------------------------------------------------------------------------
// Dialogs of the configuration

void TOrthexSpell3Base::OpenOptionsDialog(void* AOwner) {
    if (OnShowConfigDialog) OnShowConfigDialog(*this, AOwner);
    // The primary dictionary is chosen again after the handler returns, even when no handler is
    // assigned.
    SelectPrimaryDictionary();
}

void TOrthexSpell3Base::OpenDictionariesDialog(void* AOwner) {
    if (OnShowCustomDictionariesDialog) OnShowCustomDictionariesDialog(*this, AOwner);
}

void TOrthexSpell3Base::OpenDictionaryEditor(TCustomDictionary* Dictionary, void* AOwner) {
    if (OnShowEditCustomDictionaryDialog) OnShowEditCustomDictionaryDialog(*this, AOwner, Dictionary);
}

void TOrthexSpell3Base::BrowseForDictionaryFolder(void* AOwner) {
    if (OnShowAddDictionaryDir) OnShowAddDictionaryDir(*this, AOwner);
}

// ---------------------------------------------------------------------------
// Ignore rules and the parsing engine

void TOrthexSpell3Base::AddIgnoreRule(std::unique_ptr<TParserIgnore> Rule) {
    if (Rule) FRules.AddIgnoreRule(std::move(Rule));
}

void TOrthexSpell3Base::ClearIgnoreRules() { FRules.ClearIgnoreRules(); }

void TOrthexSpell3Base::WireParsingEngine() { FRules.HookEngine(*FParsingEngine); }

void TOrthexSpell3Base::SetParsingEngine(std::unique_ptr<TParsingEngine> Engine) {
    // A refused engine is freed on return, because the unique_ptr goes out of scope here.
    if (!Engine || FChecking) return;  // the running check walks the old one
    FParsingEngine = std::move(Engine);
    // A new TMainParsingEngine gets the current code page before the rules are hooked to it and
    // rebuilt.
    if (auto* engine = dynamic_cast<TMainParsingEngine*>(FParsingEngine.get())) engine->SetCodePage(FCodePage);
    WireParsingEngine();
    RebuildRules(true);
}

bool TOrthexSpell3Base::RebuildRules(bool Force, bool FireEvent) {
    // Before the configuration is loaded there is nothing to build for: the
    // load applies the options, which builds the rules.
    if (!FConfig->Loaded()) {
        // Clearing the record means the first call after the load builds the rules even without
        // Force.
        FRulesBuiltFor.reset();
        return false;
    }
    const TSpellOptions options = FConfig->Options();
    // For example, an unforced call with options equal to FRulesBuiltFor returns false and leaves
    // the host's rules in place. Any change of option bits clears them and builds them again.
    if (!Force && FRulesBuiltFor == options.Bits()) return false;
    FRules.ClearIgnoreRules();
    TBuiltInIgnoreOptions builtIn;
    builtIn.Internet = options.Contains(TSpellOption::soInternet);
    builtIn.Upcase = options.Contains(TSpellOption::soUpcase);
    builtIn.Numbers = options.Contains(TSpellOption::soNumbers);
    builtIn.HTML = options.Contains(TSpellOption::soHTML);
    builtIn.Quoted = options.Contains(TSpellOption::soQuoted);
    builtIn.Abbreviations = options.Contains(TSpellOption::soAbbreviations);
    FRules.AddBuiltInRules(builtIn, FQuoteChars, FCodePage);
    FRulesBuiltFor = options.Bits();
    // Clearing the rules also removed the host's own rules, so the host is asked to add them
    // again.
    if (FireEvent && OnAddCustomIgnore) OnAddCustomIgnore(*this);
    return true;
}

// ---------------------------------------------------------------------------
// Word queries

std::string TOrthexSpell3Base::CaseFoldForLookup(const std::string& Word) {
    // Examples: cmInitialCaps turns "Paris" into "paris". cmInitialCapsOrUpcase turns "NASA" into
    // "nasa" and "McKay" into "mcKay". cmAnyCase lowers every letter. cmCustom with no handler
    // returns the word unchanged.
    if (Word.empty()) return Word;
    std::string out = Word;
    const auto lowerFirst = [&] { out[0] = static_cast<char>(cpLower(static_cast<unsigned char>(out[0]), FCodePage)); };
    switch (AllowedCases) {
        case TCaseModification::cmNone: break;
        case TCaseModification::cmInitialCaps: lowerFirst(); break;
        case TCaseModification::cmInitialCapsOrUpcase:
            if (cpUpper(Word, FCodePage) == Word)
                out = cpLower(Word, FCodePage);
            else
                lowerFirst();
            break;
        case TCaseModification::cmAnyCase: out = cpLower(Word, FCodePage); break;
        case TCaseModification::cmCustom:
            if (OnCaseModification) OnCaseModification(*this, out);
            break;
    }
    return out;
}

bool TOrthexSpell3Base::IsInMainDictionaries(const std::string& Word) {
    FConfig->EnsureLoaded();
    return FMain.IsInMainDictionaries(Word);
}

// The lookup order is the main dictionaries, the active custom dictionary, the other custom
// dictionaries, the used Word lists, and finally the ignore-all list. The first hit answers true.
bool TOrthexSpell3Base::IsInAnyDictionary(const std::string& Word) {
    if (!FConfig->Loaded()) FConfig->EnsureLoaded();
    if (FMain.IsInMainDictionaries(Word)) return true;
    if (TCustomDictionary* active = FCustom->ActiveCustomDictionary(); active && isAdded(*active, Word)) return true;
    for (const auto& d : FCustom->OtherCustomDictionaries())
        if (isAdded(*d, Word)) return true;
    for (const auto& d : FCustom->UsedMSWordDictionaries())
        if (isAdded(*d, Word)) return true;
    return isAdded(FCustom->IgnoreAllList(), Word);
}

bool TOrthexSpell3Base::AcceptsOnlyPrimaryWords() {
    if (!FConfig->Loaded()) FConfig->EnsureLoaded();
    TMainDictionary* primary = FMain.Primary();
    // Answers true only with exactly one main dictionary, a case rule that is not custom, and a
    // dictionary charset equal to the text code page. On top of that, soPrimaryOnly must be set,
    // or no custom dictionary, Word list or ignore-all list may hold added words.
    if (!primary || FMain.Count() != 1) return false;
    // The suggester compares letters in the dictionary's code page, folding
    // case only: so must the case rule.
    if (AllowedCases == TCaseModification::cmCustom || primary->Charset() != FCodePage) return false;
    if (FPrimaryOnly) return true;
    const auto holdsWords = [](TCustomDictionary& d) { return d.AddedCount() > 0; };
    if (TCustomDictionary* active = FCustom->ActiveCustomDictionary(); active && holdsWords(*active)) return false;
    for (const auto& d : FCustom->OtherCustomDictionaries())
        if (holdsWords(*d)) return false;
    for (const auto& d : FCustom->UsedMSWordDictionaries())
        if (holdsWords(*d)) return false;
    return !holdsWords(FCustom->IgnoreAllList());
}

bool TOrthexSpell3Base::IsPossessiveOfWord(const std::string& Word) {
    FConfig->EnsureLoaded();
    return FMain.IsPossessiveOfWord(Word, [this](std::string_view s) { return CaseFoldForLookup(std::string(s)); });
}

// Examples: "-3.5e+2", ".5" and "5." are numbers, because a digit on either side of the point
// counts. ".", "e5", "1e" and "1e+" are not.
bool TOrthexSpell3Base::IsNumber(std::string_view Word) const {
    // A floating-point number: [sign] digits [. digits] [e [sign] digits],
    // with at least one digit before the exponent. The decimal separator is
    // always ".", whatever the locale, so a text checks the same everywhere.
    std::size_t i = 0;
    if (i < Word.size() && (Word[i] == '+' || Word[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < Word.size() && Word[i] >= '0' && Word[i] <= '9') ++i, ++digits;
    if (i < Word.size() && Word[i] == '.') {
        ++i;
        while (i < Word.size() && Word[i] >= '0' && Word[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < Word.size() && (Word[i] == 'e' || Word[i] == 'E')) {
        ++i;
        if (i < Word.size() && (Word[i] == '+' || Word[i] == '-')) ++i;
        std::size_t exponent = 0;
        while (i < Word.size() && Word[i] >= '0' && Word[i] <= '9') ++i, ++exponent;
        if (exponent == 0) return false;
    }
    return i == Word.size();
}

// Tried in order: the word as written, its case-folded form, the capitalized form of an
// all-capitals word, an English possessive, a number, an English ordinal, any single character,
// and the plain-apostrophe form. The ignore rules come last.
bool TOrthexSpell3Base::IsCorrectlySpelled(const std::string& Word) {
    if (IsInAnyDictionary(Word)) return true;
    const std::string folded = CaseFoldForLookup(Word);
    if (folded != Word && IsInAnyDictionary(folded)) return true;
    // A word in capitals may also be a capitalized word in capitals: "PARIS".
    if ((AllowedCases == TCaseModification::cmInitialCapsOrUpcase || AllowedCases == TCaseModification::cmAnyCase) &&
        Word.size() > 1 && cpUpper(Word, FCodePage) == Word) {
        std::string capitalized = cpLower(Word, FCodePage);
        capitalized[0] = Word[0];
        if (capitalized != folded && IsInAnyDictionary(capitalized)) return true;
    }
    if (FMain.HasEnglish() && IsPossessiveOfWord(Word)) return true;
    if (IsNumber(Word)) return true;
    if (FMain.HasEnglish() && IsEnglishOrdinal(Word)) return true;
    if (Word.size() == 1) return true;
    // "don’t" is looked up as "don't"; the text keeps what was written.
    if (HasTypographicApostrophe(Word)) {
        const std::string plain = WithPlainApostrophes(Word);
        if (!plain.empty() && IsCorrectlySpelled(plain)) return true;
    }
    return FRules.AcceptsWord(Word, FParser);
}

// Only the custom dictionaries and the mapping dictionary are consulted here. The Word lists and
// the ignore-all list are not.
bool TOrthexSpell3Base::IsWordExcluded(const std::string& Word) {
    if (!FConfig->Loaded()) FConfig->EnsureLoaded();
    if (TCustomDictionary* active = FCustom->ActiveCustomDictionary(); active && isExcluded(*active, Word)) return true;
    for (const auto& d : FCustom->OtherCustomDictionaries())
        if (isExcluded(*d, Word)) return true;
    return FSuggestions->MappingDictionary() && FSuggestions->IsMapped(Word);
}

bool TOrthexSpell3Base::LookupAutoReplacement(const std::string& Word, std::string& Replacement) {
    // The first match wins, in this order: the active custom dictionary, the ignore-all list, the
    // other custom dictionaries, the mapping replacements and the learned replacements. With
    // FDualCaps, a dual-capitals correction is used only when the corrected form is itself
    // correctly spelled.
    FConfig->EnsureLoaded();
    if (TCustomDictionary* active = FCustom->ActiveCustomDictionary();
        active && findCorrection(*active, Word, Replacement))
        return true;
    if (findCorrection(FCustom->IgnoreAllList(), Word, Replacement)) return true;
    for (const auto& d : FCustom->OtherCustomDictionaries())
        if (findCorrection(*d, Word, Replacement)) return true;
    if (FSuggestions->LookupMappingReplacement(Word, Replacement)) return true;
    if (FSuggestions->LookupLearnedReplacement(Word, Replacement)) return true;
    if (FDualCaps) {
        if (auto corrected = DualCapitalsCorrection(Word, FCodePage); corrected && IsCorrectlySpelled(*corrected)) {
            Replacement = *corrected;
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Interface strings

std::string TOrthexSpell3Base::GetUIString(TSpellLanguageString Id) {
    std::string text(UIString(UILanguage, Id));
    // The handler may overwrite the built-in text, and whatever it leaves in the string is
    // returned.
    if (OnGetString) OnGetString(*this, Id, text);
    return text;
}

}  // namespace scrivona
