// The thesaurus component: looks a word (or the word at the caret of a text
// source) up in the thesaurus file, lets the user choose a replacement in a
// modal dialog, and hands the choice back.
//
// The engine knows no window system. The dialog is reached through
// TThesaurusDialog, which the user-interface layer implements (the standard
// Qt dialog, or a program's own); the dialog talks back to the component
// only through the TThesaurusDialogCtrl it carries. Without a dialog the
// component still looks the word up and fires OnPromptLookup, so that a
// program can present the result itself (and answer with DialogReplace).
//
// Text: words, lists and replacements are code-page bytes, as in the file;
// the dialog texts of GetString are UTF-8, ready for the user interface.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spelling/ControlParser.h"
#include "spelling/ParsingEngine.h"
#include "thesaurus/ThesaurusFile.h"
#include "thesaurus/ThesaurusLookup.h"

namespace scrivona {

enum class TDialogDoubleClickAction { dcaNone, dcaReplace, dcaLookup };

enum class TThesaurusLanguageType {
    ltRussian,
    ltEnglish,
    ltGerman,
    ltDanish,
    ltDutch,
    ltFrench,
    ltItalian,
    ltBrPortuguese,
    ltStdPortuguese,
    ltSpanish,
    ltSwedish,
    ltAfrikaans,
    ltCzech,
    ltPolish,
    ltNorwegianBok,
};
inline constexpr int kThesaurusLanguageCount = 15;

enum class TThesaurusLanguageString {
    lsThesaurus,
    lsDlgLookedUp,
    lsDlgContexts,
    lsDlgReplaceWith,
    lsDlgPrevious,
    lsDlgLookup,
    lsDlgReplace,
    lsDlgClose,
    lsDlgNotFound,
};
inline constexpr int kThesaurusLanguageStringCount = 9;

enum class TThesaurusDialogCommand { tdcLookedUp, tdcPrevious, tdcLookup, tdcReplace, tdcClose };

// A set of dialog commands.
class TThesaurusDialogCommands {
public:
    constexpr TThesaurusDialogCommands() = default;
    constexpr TThesaurusDialogCommands(std::initializer_list<TThesaurusDialogCommand> Commands) {
        for (const auto c : Commands) Include(c);
    }
    static constexpr TThesaurusDialogCommands All() {
        using C = TThesaurusDialogCommand;
        return {C::tdcLookedUp, C::tdcPrevious, C::tdcLookup, C::tdcReplace, C::tdcClose};
    }
    constexpr bool Contains(TThesaurusDialogCommand C) const { return (FBits & Bit(C)) != 0; }
    constexpr void Include(TThesaurusDialogCommand C) { FBits = static_cast<std::uint8_t>(FBits | Bit(C)); }
    constexpr void Exclude(TThesaurusDialogCommand C) { FBits = static_cast<std::uint8_t>(FBits & ~Bit(C)); }
    friend constexpr bool operator==(TThesaurusDialogCommands, TThesaurusDialogCommands) = default;

private:
    static constexpr std::uint8_t Bit(TThesaurusDialogCommand C) {
        return static_cast<std::uint8_t>(1u << static_cast<int>(C));
    }
    std::uint8_t FBits = 0;
};

// How a modal dialog was closed.
enum class TModalResult { mrNone, mrOk, mrCancel };

// The built-in text of String in Language (UTF-8; empty where the language
// has none).
std::string ThesaurusLanguageText(TThesaurusLanguageType Language, TThesaurusLanguageString String);
// A language by its name: "ltGerman" or "German" (any case).
std::optional<TThesaurusLanguageType> ThesaurusLanguageFromName(std::string_view Name);

// Where a dialog of Width x Height goes so that it keeps clear of the word in
// WordRect, on the monitor whose area is Monitor: below the word (above it
// when there is no room below), its left at the word's left, and kept inside
// the monitor. Rectangles have exclusive Right and Bottom.
void PlaceDialogNearWord(const TParserRect& WordRect, int Width, int Height, const TParserRect& Monitor, int& Left,
                         int& Top);

class TRoruzuvev3Base;

// The non-visual control a thesaurus dialog carries: it forwards the
// dialog's requests to the component it serves and receives the results.
class TThesaurusDialogCtrl {
public:
    TThesaurusDialogCtrl() = default;
    TThesaurusDialogCtrl(const TThesaurusDialogCtrl&) = delete;
    TThesaurusDialogCtrl& operator=(const TThesaurusDialogCtrl&) = delete;

    TRoruzuvev3Base* Thesaurus() const { return FThesaurus; }
    void SetThesaurus(TRoruzuvev3Base* Thesaurus) { FThesaurus = Thesaurus; }
    static std::string Version();

    // Copies of the component's sets, taken when the dialog is shown.
    TThesaurusDialogCommands CommandsEnabled = TThesaurusDialogCommands::All();
    TThesaurusDialogCommands CommandsVisible = TThesaurusDialogCommands::All();

    std::function<void(TThesaurusDialogCtrl& Sender, const std::string& Word,
                       std::vector<TThesaurusEntry>& ContextList)>
        OnPromptLookup;
    std::function<void(TThesaurusDialogCtrl& Sender, std::vector<std::string>& Words)> OnPromptContext;
    std::function<void(TThesaurusDialogCtrl& Sender)> OnActivate;

    // Requests of the dialog; nothing happens without a component.
    void ContextChosen(int Index);
    void Lookup(const std::string& Word);
    void Replace(const std::string& Word);
    void WordDoubleClicked(const std::string& Word);
    void Close();
    // A dialog text; empty without a component.
    std::string GetText(TThesaurusLanguageString String) const;

    // Fires OnActivate.
    void Activate();

private:
    TRoruzuvev3Base* FThesaurus = nullptr;
};

// A thesaurus dialog as the component sees it: the user-interface layer
// implements it.
class TThesaurusDialog {
public:
    virtual ~TThesaurusDialog() = default;

    // The first dialog control on the dialog, or null.
    virtual TThesaurusDialogCtrl* DialogControl() = 0;
    virtual void SetHelp(const std::string& HelpFile, int HelpContext) = 0;
    // Outer size of the dialog.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The area of the monitor that holds the point.
    virtual TParserRect MonitorRect(int X, int Y) const = 0;
    virtual void MoveTo(int Left, int Top) = 0;
    virtual void CenterOnOwner() = 0;
    // Shows the dialog modally: OnShow fires once it is shown; returns when
    // CloseModal is called or the user closes it.
    virtual TModalResult ShowModal() = 0;
    virtual void CloseModal(TModalResult Result) = 0;

    // The dialog's show event.
    std::function<void()> OnShow;
};

class TRoruzuvev3Base {
public:
    TRoruzuvev3Base();
    virtual ~TRoruzuvev3Base();
    TRoruzuvev3Base(const TRoruzuvev3Base&) = delete;
    TRoruzuvev3Base& operator=(const TRoruzuvev3Base&) = delete;

    // --- Properties

    // The thesaurus file; "%AppDir%" and the other path macros are expanded
    // and the file is found whatever the case of its name.
    const std::string& Filename() const { return FFilename; }
    bool SortedLists = false;
    TDialogDoubleClickAction DoubleClickAction = TDialogDoubleClickAction::dcaLookup;
    TThesaurusLanguageType UILanguage = TThesaurusLanguageType::ltEnglish;
    TThesaurusDialogCommands CommandsEnabled = TThesaurusDialogCommands::All();
    TThesaurusDialogCommands CommandsVisible = TThesaurusDialogCommands::All();
    std::string HelpFile;
    int HelpCtxThesaurusDialog = 0;
    static std::string Version();

    // --- Events (the component is the sender)

    // Creates (Create true) and destroys (Create false) a dialog of the
    // program's own instead of CreateDialog.
    std::function<void(TRoruzuvev3Base& Sender, TThesaurusDialog*& ThesaurusForm, bool Create)> OnCreateThesaurusDialog;
    std::function<void(TRoruzuvev3Base& Sender, const std::string& Word, std::vector<TThesaurusEntry>& ContextList)>
        OnPromptLookup;
    std::function<void(TRoruzuvev3Base& Sender, std::vector<std::string>& Words)> OnPromptContext;
    std::function<void(TRoruzuvev3Base& Sender)> OnBeforeChange;
    std::function<void(TRoruzuvev3Base& Sender, TThesaurusLanguageString LanguageString, std::string& Text)>
        OnGetString;

    // --- Operations

    virtual void SetFilename(const std::string& Name);
    // Replaces the parsing engine (and frees the old one); null keeps it.
    virtual void SetParsingEngine(std::unique_ptr<TParsingEngine> Engine);
    virtual void PlaceDialog();
    // Looks Word up and lets the user choose; Replacement gets the choice
    // (empty for none) and stays unchanged when the file cannot be read.
    // A call while one runs is ignored.
    virtual void ShowThesaurus(const std::string& Word, std::string& Replacement);
    virtual void FindDialogControl();
    // Hands the last look-up to OnPromptLookup and the dialog.
    virtual void PromptLookup();
    virtual void DialogShown();
    // Looks up the word at the caret of Parser and replaces it with the
    // choice. False without a parser or a word.
    virtual bool CheckParser(TControlParser* Parser);
    // ShowThesaurus with no word rectangle.
    virtual void LookupWord(const std::string& Word, std::string& Replacement);
    virtual std::string GetString(TThesaurusLanguageString String);
    // Hands the words of meaning Index to OnPromptContext and the dialog.
    virtual void SelectContext(int Index);
    virtual void DialogLookup(const std::string& Word);
    virtual void DialogReplace(const std::string& Word);
    virtual void DialogWordDoubleClick(const std::string& Word);
    virtual void DialogClose();

    // --- State

    TThesaurusFile& ThesaurusFile() { return FFile; }
    TParsingEngine& ParsingEngine() { return *FEngine; }
    // The morphology of the definitions database (TSennicDatabase::Morpher()
    // after LoadIndex; it must outlive its use here), or nullptr. With it a
    // look-up also goes through the word's base forms ("changed" finds
    // "change"), and a word chosen from a meaning of the base form is returned
    // inflected like the looked-up word ("altered"). Without it (the default)
    // look-ups are the file's own.
    void SetMorpher(const definitions::TWordMorpher* Morpher) { FMorpher = Morpher; }
    const definitions::TWordMorpher* Morpher() const { return FMorpher; }
    // The last look-up: the word, the base form that answered, which
    // meanings are the base form's.
    const TThesaurusLookup& LastLookup() const { return FLastLookup; }
    bool Busy() const { return FBusy; }
    // The word's place on the screen; all -1 when unknown.
    TParserRect WordRect;
    TThesaurusDialog* Dialog() const { return FDialog; }
    TThesaurusDialogCtrl* DialogControl() const { return FDialogCtrl; }

protected:
    // The base creates no dialog.
    virtual std::unique_ptr<TThesaurusDialog> CreateDialog();
    // Shows the busy cursor (true) and puts the saved one back (false); the
    // user-interface layer overrides this.
    virtual void ShowWaitCursor(bool On) { (void)On; }

private:
    void BeginWaitCursor();
    void RestoreCursor();

    std::string FFilename;
    TThesaurusFile FFile;
    std::unique_ptr<TParsingEngine> FEngine;
    bool FBusy = false;
    bool FCursorSaved = false;
    TThesaurusDialog* FDialog = nullptr;
    TThesaurusDialogCtrl* FDialogCtrl = nullptr;
    std::function<void()> FDialogOnShow;
    std::string FResultText;
    const definitions::TWordMorpher* FMorpher = nullptr;
    TThesaurusLookup FLastLookup;
    // The meaning last chosen and the list shown of it (1-4), for the
    // inflection of a replacement taken from it.
    TThesaurusEntry FSelected;
    int FSelectedList = 0;
};

}  // namespace scrivona
