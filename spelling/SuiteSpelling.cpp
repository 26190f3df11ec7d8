/*
 * Gives a spelling engine the suite's fixed settings and uses them for a one-off, read-only
 * suggestion look-up. ConfigureSuiteSpelling only assigns properties and loads nothing.
 * SuiteSpellingSuggestions builds a local engine and applies those settings. It then overrides the
 * interface, storage and dictionary settings it needs, and only afterwards loads the
 * configuration, so the overrides are in force when the load runs.
 */
#include "spelling/SuiteSpelling.h"

#include "platform/core/SettingsStore.h"
#include "spelling/OrthexSpell.h"

#include <exception>

#include <unistd.h>

namespace scrivona {

void ConfigureSuiteSpelling(TOrthexSpell3Base& Engine) {
    using O = TSpellOption;
    using C = TSpellDialogCommand;
    Engine.SetConfigStorage(TConfigStorage::csRegistry);
    Engine.SetConfigID(kSuiteSpellingConfigID);
    Engine.SetConfigFilename("%AppDir%/Spell.cfg");
    Engine.SetConfigRegistryKey(kSuiteSpellingKey);
    Engine.SetConfigDictionaryDir({"%AppDir%"});
    // Every option in the default set below is also in this available set.
    Engine.ConfigAvailableOptions = {O::soLiveSpelling, O::soLiveCorrect, O::soUpcase, O::soNumbers,
                                     O::soHTML,         O::soInternet,    O::soQuoted, O::soAbbreviations,
                                     O::soPrimaryOnly,  O::soRepeated};
    Engine.ConfigUseMSWordCustom = true;
    Engine.ConfigDefaultMain = {"american.qxm"};
    Engine.ConfigDefaultCustom = {"default.qxu", "autocorrect.qxu"};
    Engine.ConfigDefaultActiveCustom = "default.qxu";
    Engine.ConfigDefaultOptions = {O::soLiveSpelling, O::soLiveCorrect, O::soHTML, O::soInternet, O::soRepeated};
    Engine.ConfigDefaultUseMSWordCustom = false;
    Engine.SetSuggestionsAutoReplace(false);
    Engine.SetSuggestionsLearning(true);
    Engine.SetSuggestionsLearningDict("%AppDir%/%UserName%_sp.qxl");
    Engine.SetQuoteChars(">");
    Engine.DialogInitialPos = TSpellDialogInitialPos::ipLastUserPos;
    Engine.DialogSelectionAvoid = TSpellDialogAvoidPos::saAvoid;
    Engine.DialogShowImmediate = false;
    Engine.DialogShowModal = false;
    Engine.EndMessage = TSpellEndMessage::emExceptCancel;
    Engine.EndCursorPosition = TSpellEndPosition::epOriginal;
    Engine.EndMessageWordCount = true;
    Engine.MaxUndo = -1;
    Engine.SetMaxSuggestions(-1);
    Engine.SetKeepDictionariesActive(false);
    Engine.SynchronousCheck = true;
    Engine.UseHourglassCursor = true;
    // Every dialog command except Reset Defaults is shown and enabled; both properties take the
    // same set, so the two cannot differ.
    TSpellDialogCommands commands = kAllSpellDialogCommands;
    commands.Exclude(C::sdcResetDefaults);
    Engine.CommandsVisible = commands;
    Engine.CommandsEnabled = commands;
    Engine.SetPhoneticSuggestions(true);
    Engine.SetPhoneticMaxDistance(4);
    Engine.SetPhoneticDivisor(2);
    Engine.SetPhoneticDepth(2);
    Engine.SetMappingAutoReplace(true);
    Engine.UseExcludeWords = true;
    Engine.UseAutoCorrectFirst = true;
    Engine.RecheckReplacedWords = false;
    Engine.ResumeFromLastPosition = true;
    Engine.AllowedCases = TCaseModification::cmInitialCapsOrUpcase;
    Engine.UILanguage = TSpellLanguageType::ltEnglish;
    Engine.UIType = TSpellUI::suiDialog;
}

std::vector<std::string> SuiteSpellingSuggestions(const std::string& word, int max) {
    std::vector<std::string> list;
    try {
        // Each call builds its own engine and loads the configuration anew; nothing is kept
        // between calls.
        TOrthexSpell3Base engine;
        ConfigureSuiteSpelling(engine);
        // These assignments must follow ConfigureSuiteSpelling, which sets the dialog interface
        // and the hourglass cursor; the later assignment wins.
        engine.UIType = TSpellUI::suiSilent;
        engine.UseHourglassCursor = false;
        engine.SetMaxSuggestions(max);
        engine.OnConfigReadString = [](TOrthexSpell3Base&, const std::string& id, const std::string& key,
                                       const std::string& def, std::string& value) {
            // The static flag tests once per process whether the settings store's default path
            // exists. When it does not, every read returns its default and RegIniFile is never
            // constructed, so a store created later in the same process goes unnoticed.
            static const bool exists = ::access(SettingsStore::defaultPath().c_str(), F_OK) == 0;
            value = exists ? RegIniFile(SettingsStore::user(), kSuiteSpellingKey).readString(id, key, def) : def;
        };
        // Only a read callback is given.
        engine.OnConfigWriteString = nullptr;
        // Replaces the registry storage that ConfigureSuiteSpelling chose, so configuration values
        // come through OnConfigReadString.
        engine.SetConfigStorage(TConfigStorage::csCallback);
        engine.SetKeepDictionariesActive(true);
        // Must come after the storage and callback are set, so that the load uses them.
        engine.Config().EnsureLoaded();
        // With no primary main dictionary there is nothing to suggest from, and the empty list is
        // returned.
        if (!engine.MainDictionarySet().Primary()) return list;
        engine.GetSuggestions(word, list);
    } catch (const std::exception&) {
        list.clear();  // "did you mean" is a help, never a failure of the look-up
    }
    return list;
}

}  // namespace scrivona
