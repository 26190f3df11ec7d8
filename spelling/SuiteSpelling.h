// The spelling settings every program of the suite gives its engine, so that
// all of them (and the `scrivona spell` command) share one configuration:
// the settings store key "Software\Morvane\Verbloom", configuration "Default".
#pragma once

namespace scrivona {

class TOrthexSpell3Base;

inline constexpr const char* kSuiteSpellingKey = "Software\\Morvane\\Verbloom";
inline constexpr const char* kSuiteSpellingConfigID = "Default";

// Sets the engine's configuration, dictionary, suggestion, dialog and check
// properties to the suite's values. The configuration is not loaded here.
void ConfigureSuiteSpelling(TOrthexSpell3Base& Engine);

}  // namespace scrivona
