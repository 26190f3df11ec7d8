// Spelling suggestions for the look-up windows' "did you mean": the suite's
// spelling engine with the shared configuration, read and never written.
#pragma once

#include <string>
#include <vector>

namespace scrivona {

// Suggestions for `word` (code-page bytes), best first; empty when the word is
// spelled correctly or no main dictionary can be opened.
std::vector<std::string> SuiteSpellingSuggestions(const std::string& word, int max = 15);

}  // namespace scrivona
