// "Did you mean" for the definitions database: of a list of spelling
// suggestions, the ones the database holds. The suggestions come from the
// caller (the spelling engine of the command or the window), so the
// definitions engine does not depend on the spelling engine.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/SennicDatabase.h"

namespace scrivona::definitions {

// The first `max` of `suggestions` (best first, code-page bytes) that the
// database has senses for, as written or through a base form, without
// duplicates and without `word` itself. The lists of the last LookupWord are
// left alone, and so is the place of the nearby words (the word's own key is
// made current again). Errors of the file and the index propagate.
std::vector<std::string> DefinitionsSuggestions(TSennicDatabase& db, std::string_view word,
                                                const std::vector<std::string>& suggestions, std::size_t max = 5);

}  // namespace scrivona::definitions
