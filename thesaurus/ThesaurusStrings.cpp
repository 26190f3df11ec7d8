// The texts of the thesaurus dialog in its fifteen languages.
#include <array>

#include "platform/core/AsciiCase.h"
#include "thesaurus/Roruzuvev3.h"

namespace scrivona {

namespace {

using TTexts = std::array<const char*, kThesaurusLanguageStringCount>;

// One row per language in TThesaurusLanguageType order; the columns are
// lsThesaurus, lsDlgLookedUp, lsDlgContexts, lsDlgReplaceWith,
// lsDlgPrevious, lsDlgLookup, lsDlgReplace, lsDlgClose, lsDlgNotFound.
const std::array<TTexts, kThesaurusLanguageCount> kTexts = {{
    // Russian
    {"Тезаурус: %name%", "Синонимы &для:", "Зн&ачения:", "Заменить с&инонимом:", "&Назад", "&Поиск", "&Заменить",
     "Закрыть", "(нет вариантов)"},
    // English
    {"Thesaurus: %name%", "Looked &Up:", "Conte&xts:", "Replace &With:", "&Previous", "&Lookup", "&Replace", "&Close",
     "(not found)"},
    // German
    {"Thesaurus: %name%", "Nachgeschlagen:", "Bedeutungen:", "Ersetzen &mit:", "&Vorherige", "&Nachschlagen",
     "&Ersetzen", "&Schließen", "(nicht gefunden)"},
    // Danish
    {"Ordbog: %name%", "Slået &Op:", "&Betydninger:", "Erstat &Med:", "&Forrige", "&Slå op", "&Erstat", "&Luk",
     "(Ej fundet)"},
    // Dutch
    {"Synoniemenlijst: %name%", "Opgezo&cht:", "Conte&xts:", "Vervangen &door:", "", "V&erwijz", "Ve&rvangen",
     "&Sluiten", "(niet gevonden)"},
    // French
    {"Synonymes: %name%", "Recherc&her:", "Conte&xtes:", "Rempla&cer par:", "Précé&dent", "&Rechercher", "Re&mplacer",
     "F&ermer", "(mot inconnu)"},
    // Italian
    {"", "Termine &ricercato:", "Contes&tos:", "Sostituisc&i con:", "&Precedente", "", "&Sostituisci", "&Chiudi",
     "(non trovato)"},
    // Portuguese (Brazil)
    {"Sinônimos: %name%", "", "Conte&xtos:", "Substituir &por:", "A&nterior", "&Consultar", "&Substituir", "&Fechar",
     "(não encontrado)"},
    // Portuguese (Portugal)
    {"Sinônimos: %name%", "Consult&ado:", "Conte&xtos:", "Substituir &por:", "A&nterior", "&Consultar", "&Substituir",
     "&Fechar", "(não encontrado)"},
    // Spanish
    {"Sinónimos: %name%", "Sinónimos &para:", "Conte&xtos:", "Reempla&zar con:", "&Anterior", "Re&ferencia",
     "&Reemplazar", "&Cerrar", "(no encontrada)"},
    // Swedish
    {"Thesaurus: %name%", "Uppslaget ord:", "Betydelser:", "Ersätt med:", "Tillbaka", "Slå upp", "Ersätt", "Stäng",
     "(inget funnet)"},
    // Afrikaans: no texts
    {"", "", "", "", "", "", "", "", ""},
    // Czech
    {"Thesaurus: %name%", "Nalezeno:", "Konte&xt:", "Zaměnit &čím:", "&Předchozí", "&Vyhledat", "&Zaměnit", "Z&avřít",
     "(nenalezeno)"},
    // Polish
    {"Tezaurus: %name%", "Wysz&ukany:", "&Kontekst:", "Za&mień na:", "&Poprzedni", "&Szukaj", "&Zamień", "Zam&knij",
     "(nie znaleziono)"},
    // Norwegian (Bokmål)
    {"Synonymordbok: %name%", "&Oppslått:", "&Betydninger:", "Erstatt &med synonym:", "&Forrige", "&Slå opp",
     "&Erstatt", "&Lukk", "(ikke funnet)"},
}};

// One name per language, in the same order as the rows of kTexts, so the index of a matching name
// is its language value.
const std::array<const char*, kThesaurusLanguageCount> kNames = {
    "Russian",       "English", "German",  "Danish",    "Dutch", "French", "Italian",      "BrPortuguese",
    "StdPortuguese", "Spanish", "Swedish", "Afrikaans", "Czech", "Polish", "NorwegianBok",
};

}  // namespace

// Returns a copy of the table text. A language or string number outside the table gives an empty
// string. An in-range cell can be empty too (every Afrikaans cell, and some Dutch, Italian and
// Brazilian Portuguese ones), so an empty result does not tell the two cases apart.
std::string ThesaurusLanguageText(TThesaurusLanguageType Language, TThesaurusLanguageString String) {
    const auto language = static_cast<std::size_t>(Language);
    const auto string = static_cast<std::size_t>(String);
    // Every row holds kThesaurusLanguageStringCount texts, so the second test compares against the
    // same count for each language.
    if (language >= kTexts.size() || string >= kTexts[language].size()) return {};
    return kTexts[language][string];
}

// Matches names ignoring ASCII case, after dropping one leading "lt". For example "ltSpanish"
// becomes "Spanish", which is index 9. The prefix is dropped only when something follows it, so
// "lt" alone is compared whole and matches no name; anything unmatched gives nullopt.
std::optional<TThesaurusLanguageType> ThesaurusLanguageFromName(std::string_view Name) {
    if (Name.size() > 2 && equalsNoCase(Name.substr(0, 2), "lt")) Name.remove_prefix(2);
    // A linear search over the names, in which the first match wins.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (equalsNoCase(Name, kNames[i])) return static_cast<TThesaurusLanguageType>(i);
    return std::nullopt;
}

}  // namespace scrivona
