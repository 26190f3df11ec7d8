#include "shared/SpellingSuggestions.h"

#include "platform/core/SettingsStore.h"
#include "spelling/OrthexSpell.h"
#include "spelling/SuiteSpelling.h"

namespace scrivona {

std::vector<std::string> SuiteSpellingSuggestions(const std::string& word, int max) {
    std::vector<std::string> list;
    try {
        TOrthexSpell3Base engine;
        ConfigureSuiteSpelling(engine);
        engine.UIType = TSpellUI::suiSilent;
        engine.UseHourglassCursor = false;
        engine.SetMaxSuggestions(max);
        // The shared configuration, read only: a look-up writes no settings.
        engine.OnConfigReadString = [](TOrthexSpell3Base&, const std::string& id, const std::string& key,
                                       const std::string& def, std::string& value) {
            value = RegIniFile(SettingsStore::user(), kSuiteSpellingKey).readString(id, key, def);
        };
        engine.OnConfigWriteString = nullptr;
        engine.SetConfigStorage(TConfigStorage::csCallback);
        engine.SetKeepDictionariesActive(true);
        engine.Config().EnsureLoaded();
        if (!engine.MainDictionarySet().Primary()) return list;
        engine.GetSuggestions(word, list);
    } catch (const std::exception&) {
        list.clear();  // "did you mean" is a help, never a failure of the look-up
    }
    return list;
}

}  // namespace scrivona
