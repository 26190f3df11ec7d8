// The interface-text tables that live outside UIStrings.cpp, one per
// language, in the order of TSpellLanguageString. Only the string table's
// own files include this.
#pragma once

#include "spelling/UIStrings.h"

#include <string_view>

namespace scrivona::uistrings {

extern const std::string_view kRussian[kSpellLanguageStringCount];
extern const std::string_view kFrench[kSpellLanguageStringCount];
extern const std::string_view kItalian[kSpellLanguageStringCount];
extern const std::string_view kBrPortuguese[kSpellLanguageStringCount];
extern const std::string_view kStdPortuguese[kSpellLanguageStringCount];
extern const std::string_view kSpanish[kSpellLanguageStringCount];
extern const std::string_view kCzech[kSpellLanguageStringCount];
extern const std::string_view kPolish[kSpellLanguageStringCount];

}  // namespace scrivona::uistrings
