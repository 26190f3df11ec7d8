// The spelling settings every program of the suite gives its engine, so that
// all of them (and the `scrivona spell` command) share one configuration:
// the settings store key "Software\Morvane\Verbloom", configuration "Default".
#pragma once

#include <string>
#include <vector>

namespace scrivona {

class TOrthexSpell3Base;

inline constexpr const char* kSuiteSpellingKey = "Software\\Morvane\\Verbloom";
inline constexpr const char* kSuiteSpellingConfigID = "Default";

// Sets the engine's configuration, dictionary, suggestion, dialog and check
// properties to the suite's values. The configuration is not loaded here.
void ConfigureSuiteSpelling(TOrthexSpell3Base& Engine);

// Suggestions for `word` (code-page bytes), best first, from an engine on the
// suite's shared configuration, read and never written (a settings store that
// does not exist yet is not created): the look-ups' "did you mean". Empty when
// the word is spelled correctly or no main dictionary can be opened.
std::vector<std::string> SuiteSpellingSuggestions(const std::string& word, int max = 15);

}  // namespace scrivona
