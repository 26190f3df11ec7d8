// Names and addresses the programs of the suite share.
#pragma once

namespace scrivona {

// The suite's web site and its support page (the About box, the web-site
// menu items and the last line of every error message).
inline constexpr const char* kWebAddress = "https://scrivona.org/";
inline constexpr const char* kSupportAddress = "https://scrivona.org/support/";

// The programs, as files in the program folder.
inline constexpr const char* kVerbloomFile = "verbloom";
inline constexpr const char* kPenwickFile = "penwick";
inline constexpr const char* kLexaroFile = "lexaro";
inline constexpr const char* kVantrelFile = "vantrel";

// Settings keys of the current user shared by the programs.
inline constexpr const char* kVerbloomKey = "Software\\Morvane\\Verbloom";
inline constexpr const char* kSuiteOptionsKey = "\\Software\\Morvane\\Scrivona\\Options";
inline constexpr const char* kLanguageKey = "Software\\Morvane\\Language";
inline constexpr const char* kDialogsKey = "Software\\Morvane\\Dialogs";

}  // namespace scrivona
