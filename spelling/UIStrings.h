// The interface strings of the spelling engine's dialogs, popup and messages.
#pragma once

#include <string_view>

namespace scrivona {

enum class TSpellLanguageString : int {
    lsLiveSpelling, lsLiveCorrect, lsIgnoreUpcase, lsIgnoreNumbers, lsHTML, lsInternet, lsQuoted,
    lsAbbreviations, lsPrimaryOnly, lsRepeated, lsDUalCaps, lsConfirmation, lsRemoveCustomDict,
    lsIgnoreAllChangeAll, lsSpelling, lsSpellingOptions, lsDictionaries, lsIgnoreAllChangeAllTitle,
    lsNewCustomTitle, lsDlgNotFound, lsDlgRepeatedWord, lsDlgReplaceWith, lsDlgSuggestions, lsDlgUndo,
    lsDlgOptions, lsDlgIgnoreAll, lsDlgIgnore, lsDlgChangeAll, lsDlgChange, lsDlgAdd, lsDlgAutoCorrect,
    lsDlgHelp, lsDlgCancel, lsDlgResetDefaults, lsDlgOptionsLabel, lsDlgDictionariesLabel, lsDlgName,
    lsDlgFilename, lsDlgCustomDictionary, lsDlgDictionaries, lsDlgBrowseForMain, lsDlgBrowseForMainTitle,
    lsDlgCustomDictionaries, lsDlgEdit, lsDlgDelete, lsDlgNew, lsDlgOK, lsDlgNewCustom, lsDlgAddedWords,
    lsDlgAddedWordsExplanation, lsDlgIgnoreThisWord, lsDlgAutoCorrectPairs, lsDlgAutoCorrectPairsExplanation,
    lsDlgReplace, lsDlgWith, lsDlgExcludedWords, lsDlgExcludedWordsExplanation, lsDlgExcludeThisWord,
    lsEndMessage, lsWordsChecked, lsEndSelectionMessage, lsMnNoSuggestions, lsMnIgnore, lsMnIgnoreAll,
    lsMnAdd, lsMnChangeAll, lsMnAutoCorrect, lsMnSpelling, lsDlgDone,
};
inline constexpr int kSpellLanguageStringCount = 69;

// The English text of a string ("&" marks the access letter); empty for an
// identifier out of range.
std::string_view EnglishUIString(TSpellLanguageString Id);

}  // namespace scrivona
