// The interface strings of the spelling engine's dialogs, popup and messages,
// in the fifteen languages of the engine's dialogs. The texts are UTF-8; "&"
// marks a caption's access letter.
#pragma once

#include <string_view>

#include "spelling/SpellTypes.h"

namespace scrivona {

enum class TSpellLanguageString : int {
    lsLiveSpelling,
    lsLiveCorrect,
    lsIgnoreUpcase,
    lsIgnoreNumbers,
    lsHTML,
    lsInternet,
    lsQuoted,
    lsAbbreviations,
    lsPrimaryOnly,
    lsRepeated,
    lsDUalCaps,
    lsConfirmation,
    lsRemoveCustomDict,
    lsIgnoreAllChangeAll,
    lsSpelling,
    lsSpellingOptions,
    lsDictionaries,
    lsIgnoreAllChangeAllTitle,
    lsNewCustomTitle,
    lsDlgNotFound,
    lsDlgRepeatedWord,
    lsDlgReplaceWith,
    lsDlgSuggestions,
    lsDlgUndo,
    lsDlgOptions,
    lsDlgIgnoreAll,
    lsDlgIgnore,
    lsDlgChangeAll,
    lsDlgChange,
    lsDlgAdd,
    lsDlgAutoCorrect,
    lsDlgHelp,
    lsDlgCancel,
    lsDlgResetDefaults,
    lsDlgOptionsLabel,
    lsDlgDictionariesLabel,
    lsDlgName,
    lsDlgFilename,
    lsDlgCustomDictionary,
    lsDlgDictionaries,
    lsDlgBrowseForMain,
    lsDlgBrowseForMainTitle,
    lsDlgCustomDictionaries,
    lsDlgEdit,
    lsDlgDelete,
    lsDlgNew,
    lsDlgOK,
    lsDlgNewCustom,
    lsDlgAddedWords,
    lsDlgAddedWordsExplanation,
    lsDlgIgnoreThisWord,
    lsDlgAutoCorrectPairs,
    lsDlgAutoCorrectPairsExplanation,
    lsDlgReplace,
    lsDlgWith,
    lsDlgExcludedWords,
    lsDlgExcludedWordsExplanation,
    lsDlgExcludeThisWord,
    lsEndMessage,
    lsWordsChecked,
    lsEndSelectionMessage,
    lsMnNoSuggestions,
    lsMnIgnore,
    lsMnIgnoreAll,
    lsMnAdd,
    lsMnChangeAll,
    lsMnAutoCorrect,
    lsMnSpelling,
    lsDlgDone,
};
inline constexpr int kSpellLanguageStringCount = 69;

// The English text of a string ("&" marks the access letter); empty for an
// identifier out of range.
std::string_view EnglishUIString(TSpellLanguageString Id);

inline constexpr int kSpellLanguageCount = 15;

// The text of Id in Language (UTF-8); empty for an identifier or a language
// out of range.
std::string_view UIString(TSpellLanguageType Language, TSpellLanguageString Id);

// The enumerator name of a language ("ltGerman"); empty out of range.
std::string_view SpellLanguageName(TSpellLanguageType Language);

}  // namespace scrivona
