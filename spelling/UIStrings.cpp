/*
 * Holds the interface texts of the spelling engine and resolves them by language and string
 * identifier. English and German are defined here as arrays indexed by TSpellLanguageString.
 * kTables maps each TSpellLanguageType index to one of these arrays, or to nullptr. UIString falls
 * back to English for a null slot, so every in-range language yields text. kLanguageNames maps the
 * same language indexes to enumerator names. Each accessor checks its indexes before touching an
 * array and returns an empty view when one is out of range.
 */
#include "spelling/UIStrings.h"

namespace scrivona {

namespace {

// Entries must follow the order of TSpellLanguageString, since lookups index by the enumerator's
// value. If an identifier has no entry here, the aggregate initialization leaves it as an empty
// view rather than failing to compile. Some captions appear twice because dialog and menu
// identifiers are separate, e.g. "I&gnore" for both lsDlgIgnore and lsMnIgnore.
constexpr std::string_view kEnglish[kSpellLanguageStringCount] = {
    "Check spelling as you type",
    "Correct spelling errors as you type",
    "Ignore words in &UPPERCASE",
    "Ignore words containing numbers",
    "Ignore markup languages (&HTML, XML, etc)",
    "Ignore Internet addresses",
    "Ignore quoted lines",
    "Ignore abbreviations",
    "Suggest from main dictionaries only",
    "Prompt on repeated word",
    "Automatically correct DUal capitals",
    "Confirmation:",
    "Delete this custom dictionary?",
    "(Ignore All / Change All)",
    "Spelling",
    "Spelling Options",
    "Dictionaries",
    "Words added with Ignore All / Change All",
    "New Custom Dictionary",
    "Not Found:",
    "Repeated Word:",
    "&Replace With:",
    "&Suggestions:",
    "&Undo",
    "&Options...",
    "&Ignore All",
    "I&gnore",
    "&Change All",
    "C&hange",
    "&Add",
    "Au&to-Correct",
    "&Help",
    "Cancel",
    "Reset Defaults",
    " O&ptions: ",
    " D&ictionaries: ",
    "Name",
    "Filename",
    "&Custom Dictionary:",
    "&Dictionaries ...",
    "Locate Dictionaries...",
    "Choose Folder Containing Dictionaries",
    " Custom Dictionaries: ",
    "&Edit",
    "&Delete",
    "&New",
    "&OK",
    "&Enter the new custom dictionary name:",
    "Add&ed Words",
    "These words will be considered correct during a spell check operation.",
    "&Ignore this word:",
    "A&uto-Correct Pairs",
    "These words will automatically be corrected when encountered during a spelling check.",
    "&Replace:",
    "&With:",
    "&Excluded Words",
    "These words will always be considered incorrect during a spell check operation.",
    "E&xclude this word:",
    "The spelling check is complete.",
    "Words checked:",
    "The selection has been checked.  Would you like to check the remainder of the document?",
    "(no suggestions)",
    "I&gnore",
    "&Ignore All",
    "&Add",
    "&Change All",
    "A&uto Correct",
    "&Spelling ...",
    "&Done",
};


// Same order as kEnglish, entry for entry; each language places its own "&" access letters, so
// captions are not positionally aligned with English.
constexpr std::string_view kGerman[kSpellLanguageStringCount] = {
    "Rechtschreibung während der Eingabe prüfen",
    "Rechtschreibfehler während der Eingabe korrigieren",
    "Wörter in &GROSSBUCHSTABEN ignorieren",
    "Wörter mit Zahlen ignorieren",
    "Auszeichnungssprachen ignorieren (&HTML, XML usw.)",
    "Internetadressen ignorieren",
    "Zitierte Zeilen ignorieren",
    "Abkürzungen ignorieren",
    "Nur aus Hauptwörterbüchern vorschlagen",
    "Bei doppelten Wörtern nachfragen",
    "ZWei GRoßbuchstaben am Wortanfang korrigieren",
    "Bestätigung:",
    "Dieses Benutzerwörterbuch löschen?",
    "(Alle ignorieren / Alle ändern)",
    "Rechtschreibung",
    "Rechtschreiboptionen",
    "Wörterbücher",
    "Mit „Alle ignorieren“ / „Alle ändern“ hinzugefügte Wörter",
    "Neues Benutzerwörterbuch",
    "Nicht gefunden:",
    "Doppeltes Wort:",
    "&Ersetzen durch:",
    "&Vorschläge:",
    "&Rückgängig",
    "&Optionen...",
    "Alle i&gnorieren",
    "&Ignorieren",
    "Alle än&dern",
    "Ä&ndern",
    "&Hinzufügen",
    "Auto&Korrektur",
    "Hi&lfe",
    "Abbrechen",
    "Standard wiederherstellen",
    " O&ptionen: ",
    " Wö&rterbücher: ",
    "Name",
    "Dateiname",
    "&Benutzerwörterbuch:",
    "&Wörterbücher ...",
    "Wörterbücher suchen...",
    "Ordner mit Wörterbüchern wählen",
    " Benutzerwörterbücher: ",
    "&Bearbeiten",
    "&Löschen",
    "&Neu",
    "&OK",
    "&Name des neuen Benutzerwörterbuchs:",
    "Hinzugefügte &Wörter",
    "Diese Wörter gelten bei der Rechtschreibprüfung als richtig.",
    "Dieses Wort &ignorieren:",
    "Auto&Korrektur-Paare",
    "Diese Wörter werden bei der Rechtschreibprüfung automatisch korrigiert.",
    "&Ersetzen:",
    "&Durch:",
    "&Ausgeschlossene Wörter",
    "Diese Wörter gelten bei der Rechtschreibprüfung immer als falsch.",
    "Dieses Wort aus&schließen:",
    "Die Rechtschreibprüfung ist abgeschlossen.",
    "Geprüfte Wörter:",
    "Die Markierung wurde geprüft.  Möchten Sie den Rest des Dokuments prüfen?",
    "(keine Vorschläge)",
    "&Ignorieren",
    "Alle i&gnorieren",
    "&Hinzufügen",
    "Alle ä&ndern",
    "Auto&Korrektur",
    "&Rechtschreibung ...",
    "&Fertig",
};

// The tables in the order of TSpellLanguageType.
using Table = const std::string_view (*)[kSpellLanguageStringCount];
// Indexed by the TSpellLanguageType value: slot 1 is English, slot 2 German, the rest null. For
// example, ltFrench at index 5 hits nullptr, and UIString then answers in English.
constexpr Table kTables[kSpellLanguageCount] = {
    nullptr,    &kEnglish, &kGerman, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr,    nullptr,   nullptr,  nullptr, nullptr, nullptr, nullptr,
};

// Must list the names in exactly the enum's order, because SpellLanguageName indexes it directly;
// index 5 gives "ltFrench", matching the kTables example.
constexpr std::string_view kLanguageNames[kSpellLanguageCount] = {
    "ltRussian",      "ltEnglish",       "ltGerman",  "ltDanish",  "ltDutch",
    "ltFrench",       "ltItalian",       "ltBrPortuguese", "ltStdPortuguese", "ltSpanish",
    "ltSwedish",      "ltAfrikaans",     "ltCzech",   "ltPolish",  "ltNorwegianBok",
};

}  // namespace

// Reads kEnglish directly, bypassing kTables, so the result is English whatever language is
// selected.
std::string_view EnglishUIString(TSpellLanguageString Id) {
    const int i = static_cast<int>(Id);
    return i >= 0 && i < kSpellLanguageStringCount ? kEnglish[i] : std::string_view();
}

// Both indexes are checked before kTables is read, so an out-of-range language never touches the
// table array. For example, Language 2 with Id 0 returns the first German entry.
std::string_view UIString(TSpellLanguageType Language, TSpellLanguageString Id) {
    const int l = static_cast<int>(Language);
    const int i = static_cast<int>(Id);
    if (l < 0 || l >= kSpellLanguageCount || i < 0 || i >= kSpellLanguageStringCount) return {};
    // A language without its own table answers in English instead of returning empty.
    const Table table = kTables[l] ? kTables[l] : &kEnglish;
    return (*table)[i];
}

// Returns a view into a static array, so it stays valid for the whole program.
std::string_view SpellLanguageName(TSpellLanguageType Language) {
    const int l = static_cast<int>(Language);
    return l >= 0 && l < kSpellLanguageCount ? kLanguageNames[l] : std::string_view();
}

}  // namespace scrivona
