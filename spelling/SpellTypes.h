// Enumerations and small sets shared by the spell-check driver, its
// configuration and the user-interface layers built on them.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "spelling/ControlParser.h"  // TSpellAction

namespace scrivona {

// A set of enumerators of E whose values are bit numbers below 32.
template <typename E>
class TEnumSet {
public:
    constexpr TEnumSet() = default;
    constexpr TEnumSet(std::initializer_list<E> Members) {
        for (E m : Members) Include(m);
    }
    static constexpr TEnumSet FromBits(std::uint32_t Bits) {
        TEnumSet s;
        s.FBits = Bits;
        return s;
    }
    constexpr bool Contains(E M) const { return (FBits >> static_cast<unsigned>(M)) & 1u; }
    constexpr void Include(E M) { FBits |= 1u << static_cast<unsigned>(M); }
    constexpr void Exclude(E M) { FBits &= ~(1u << static_cast<unsigned>(M)); }
    constexpr void Set(E M, bool On) { On ? Include(M) : Exclude(M); }
    constexpr std::uint32_t Bits() const { return FBits; }
    constexpr bool Empty() const { return FBits == 0; }
    friend constexpr bool operator==(TEnumSet, TEnumSet) = default;

private:
    std::uint32_t FBits = 0;
};

// Spelling options; the number is the bit in the stored 16-bit set.
enum class TSpellOption : int {
    soLiveSpelling = 0,
    soLiveCorrect = 1,
    soUpcase = 2,
    soNumbers = 3,
    soHTML = 4,
    soInternet = 5,
    soQuoted = 6,
    soAbbreviations = 7,
    soPrimaryOnly = 8,
    soRepeated = 9,
    soDUalCaps = 10,
    soUser1 = 11,
    soUser2 = 12,
    soUser3 = 13,
    soUser4 = 14,
};
inline constexpr int kSpellOptionCount = 15;
using TSpellOptions = TEnumSet<TSpellOption>;

// Where the spelling configuration lives.
enum class TConfigStorage : int { csFile = 0, csRegistry = 1, csCallback = 2, csNone = 3 };

// The driver's verdict on one word.
enum class TWordCheckType : int { wcAccepted = 0, wcExcluded = 1, wcCorrected = 2, wcDenied = 3, wcRepeated = 4 };

// Which case variants of a dictionary word are accepted (AllowedCases).
enum class TCaseModification : int {
    cmNone = 0,
    cmInitialCaps = 1,
    cmInitialCapsOrUpcase = 2,
    cmAnyCase = 3,
    cmCustom = 4,
};

// Whether the engine shows its own spelling dialog.
enum class TSpellUI : int { suiDialog = 0, suiSilent = 1 };

// When the end-of-check message is shown.
enum class TSpellEndMessage : int { emNever = 0, emAlways = 1, emExceptCancel = 2, emNoDialog = 3 };

// Where the caret goes when a check ends.
enum class TSpellEndPosition : int { epHome = 0, epOriginal = 1, epNoModify = 2 };

// First placement of the spelling dialog.
enum class TSpellDialogInitialPos : int {
    ipScreenCenter = 0,
    ipUnderSelection = 1,
    ipAvoidControl = 2,
    ipUserDefined = 3,
    ipLastUserPos = 4,
    ipIgnore = 5,
    ipDesktopCenter = 6,
};

// How the spelling dialog keeps clear of the word at each prompt.
enum class TSpellDialogAvoidPos : int { saNone = 0, saAvoid = 1, saAvoidUpDown = 2, saMove = 3, saMoveUpDown = 4 };

// Buttons and parts of the engine's dialogs (CommandsVisible, CommandsEnabled).
enum class TSpellDialogCommand : int {
    sdcIgnore = 0,
    sdcIgnoreAll = 1,
    sdcChange = 2,
    sdcChangeAll = 3,
    sdcAdd = 4,
    sdcAutoCorrect = 5,
    sdcUndo = 6,
    sdcHelp = 7,
    sdcCancel = 8,
    sdcOptions = 9,
    sdcCustomDictionary = 10,
    sdcCustomDictionaries = 11,
    sdcConfigOK = 12,
    sdcAddedEdit = 13,
    sdcAutoCorrectEdit = 14,
    sdcExcludedEdit = 15,
    sdcInternalEdit = 16,
    sdcMainDictFolderBrowse = 17,
    sdcResetDefaults = 18,
};
inline constexpr int kSpellDialogCommandCount = 19;
using TSpellDialogCommands = TEnumSet<TSpellDialogCommand>;
inline constexpr TSpellDialogCommands kAllSpellDialogCommands =
    TSpellDialogCommands::FromBits((1u << kSpellDialogCommandCount) - 1);

// Languages of the engine's dialogs.
enum class TSpellLanguageType : int {
    ltRussian = 0,
    ltEnglish = 1,
    ltGerman = 2,
    ltDanish = 3,
    ltDutch = 4,
    ltFrench = 5,
    ltItalian = 6,
    ltBrPortuguese = 7,
    ltStdPortuguese = 8,
    ltSpanish = 9,
    ltSwedish = 10,
    ltAfrikaans = 11,
    ltCzech = 12,
    ltPolish = 13,
    ltNorwegianBok = 14,
};

// Parts of the spelling popup, and its results.
enum class TSpellPopupOption : int {
    spCancel = 0,
    spDialog = 1,
    spAutoCorrect = 2,
    spChangeAll = 3,
    spAdd = 4,
    spIgnoreAll = 5,
    spIgnore = 6,
    spReplace = 7,
};
using TSpellPopupOptions = TEnumSet<TSpellPopupOption>;

// The State a replacement or a skip is made with (parser, events, listeners).
namespace SpellState {
inline constexpr int Change = 0;
inline constexpr int ChangeAll = 1;
inline constexpr int AutoCorrect = 2;
inline constexpr int UndoChange = 3;
inline constexpr int UndoChangeAll = 4;
inline constexpr int UndoAutoCorrect = 5;
inline constexpr int Ignore = 10;
inline constexpr int IgnoreAll = 11;
inline constexpr int Add = 12;
}  // namespace SpellState

}  // namespace scrivona
