// The engine windows that the hub's actions open: the Spell Viewer with the
// spelling component, the thesaurus dialog and the definitions window. The
// hub reaches each through the one operation it calls, so that the windows
// can join as they are built; an operation that is not supplied leaves its
// actions off (their menu items disabled, their hotkeys without effect).
#pragma once

#include <QString>

class QObject;
class QWidget;

#include <functional>
#include <optional>

namespace scrivona {

class TDataManagedDefinitions;
class TDataManagedSpelling;
class TDataManagedThesaurus;

// How the Spell Viewer is placed and behaves; -1 leaves a number unchanged.
struct TSpellViewerOptions {
    int MinWidth = -1, MaxWidth = -1, MinHeight = -1, MaxHeight = -1;
    int Top = -1, Left = -1, Width = -1, Height = -1;
    bool UseSavedPlacement = false;
    bool SavePlacement = false;
    bool NotTopmost = false;
    bool Silent = false;
    bool NoTaskbarButton = false;
};

struct THubEngines {
    // Spell-checks the clipboard's text in the Spell Viewer with the spelling
    // component of `spelling`, and leaves the corrected text in the clipboard
    // (unchanged when cancelled). Answers false when the user cancelled.
    std::function<bool(TDataManagedSpelling* spelling, const TSpellViewerOptions& options)> SpellViewerCheckClipboard;

    // The thesaurus component's LookupWord: shows the thesaurus for `word`
    // and answers the replacement the user chose, empty when none.
    std::function<QString(TDataManagedThesaurus* thesaurus, const QString& word)> ThesaurusLookupWord;

    // The definitions component's Execute, with its LookupWord (possibly
    // empty) and DatabaseFile set as given: answers its GetSelectedWord when
    // Execute returned true, nothing otherwise.
    std::function<std::optional<QString>(TDataManagedDefinitions* definitions, const QString& lookupWord,
                                         const QString& databaseFile)>
        DefinitionsExecute;

    // The spelling component of the spelling module and the thesaurus
    // component of the thesaurus module, made there on first use. Their
    // user-interface language follows the suite's (bound at each pop-up of
    // the tray menu).
    std::function<QObject*(TDataManagedSpelling* spelling)> SpellingComponent;
    std::function<QObject*(TDataManagedThesaurus* thesaurus)> ThesaurusComponent;

    // Opens Vaziver Irezo with the spelling component of `spelling` and the
    // hub's two look-ups (an empty one hides its command); returns when the
    // window has closed.
    std::function<void(TDataManagedSpelling* spelling, std::function<QString(const QString&)> definitionsLookup,
                       std::function<QString(const QString&)> thesaurusLookup)>
        OpenInstantSpell;

    // The spelling component's options dialog (its configuration is written
    // afterwards) and its dictionaries dialog, shown over `owner`.
    std::function<void(TDataManagedSpelling* spelling, QWidget* owner)> OpenSpellingOptions;
    std::function<void(TDataManagedSpelling* spelling, QWidget* owner)> OpenCustomDictionaries;
};

}  // namespace scrivona
