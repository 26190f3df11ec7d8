// Spelling suggestions for the look-up commands' "did you mean": the suite's
// spelling engine with the shared configuration, read and never written.
#pragma once

#include <string>
#include <vector>

namespace scrivona::cli {

// Suggestions for `word` (code-page bytes), best first; empty when the word is
// spelled correctly or no main dictionary can be opened.
std::vector<std::string> SpellingSuggestions(const std::string& word, int max = 15);

}  // namespace scrivona::cli
