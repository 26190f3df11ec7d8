/*
 * Tests for the thesaurus service: a test subclass of TRoruzuvev3Base gets its dialogs from a
 * swappable factory and counts wait-cursor calls, and each test writes the fixture thesaurus to a
 * temporary folder first. A look-up goes from the typed word to the thesaurus file, then to
 * OnPromptLookup with the meanings, then on a context choice to OnPromptContext with one word
 * list, and ends when Replace, a double-click or Close settles the replacement. The fake dialog's
 * ShowModal runs its own OnShow and then the test's script, so the script acts while the service
 * is busy and the dialog's control is attached.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "spelling/StringParser.h"
#include "thesaurus/Roruzuvev3.h"
#include "thesaurus/tests/ThesaurusTestUtil.h"

using namespace scrivona;
using namespace scrivona::testing;

namespace {

using C = TThesaurusDialogCommand;
using LS = TThesaurusLanguageString;

// A dialog that plays the user: once shown, it runs WhileShown.
class TFakeDialog : public TThesaurusDialog {
public:
    // The control the service works through; DialogControl hands it out only while HasCtrl is
    // true.
    TThesaurusDialogCtrl Ctrl;
    bool HasCtrl = true;
    // The user's part: called inside ShowModal, after OnShow, with the dialog still modal.
    std::function<void(TFakeDialog&)> WhileShown;
    // Set by CloseModal. A script that never closes leaves mrNone, and ShowModal reports that as
    // mrCancel, the same as the user dismissing the dialog.
    TModalResult Result = TModalResult::mrNone;
    int Shows = 0;
    // Counts calls to the handler the constructor installs, so a test can see that the service
    // still calls the dialog's own OnShow and puts it back afterwards.
    int OwnShowHandlerCalls = 0;
    bool Centered = false;
    // Starting at -100, a value no placement inside a monitor from 0 gives, so a test can tell
    // whether MoveTo ran.
    int Left = -100, Top = -100;
    std::string Help;
    int HelpContext = -1;

    TFakeDialog() {
        OnShow = [this] { ++OwnShowHandlerCalls; };
    }
    TThesaurusDialogCtrl* DialogControl() override { return HasCtrl ? &Ctrl : nullptr; }
    void SetHelp(const std::string& File, int Context) override {
        Help = File;
        HelpContext = Context;
    }
    // The fixed 361 by 211 size is what the expected positions below are worked from, such as a
    // top of 740 - 211 = 529.
    int Width() const override { return 361; }
    int Height() const override { return 211; }
    // Every point lies on one 1024 by 768 monitor. The screen parser's word ends at 756, so only
    // 12 pixels are left below it and the dialog has to go above.
    TParserRect MonitorRect(int, int) const override { return {0, 0, 1024, 768}; }
    void MoveTo(int L, int T) override {
        Left = L;
        Top = T;
    }
    void CenterOnOwner() override { Centered = true; }
    TModalResult ShowModal() override {
        ++Shows;
        if (OnShow) OnShow();
        if (WhileShown) WhileShown(*this);
        return Result == TModalResult::mrNone ? TModalResult::mrCancel : Result;
    }
    void CloseModal(TModalResult R) override { Result = R; }
};

class TTestThesaurus : public TRoruzuvev3Base {
public:
    // While unset, CreateDialog returns null and the service falls back to its OnPromptLookup and
    // OnPromptContext events.
    std::function<std::unique_ptr<TThesaurusDialog>()> Factory;
    int CursorOn = 0, CursorOff = 0;

protected:
    std::unique_ptr<TThesaurusDialog> CreateDialog() override { return Factory ? Factory() : nullptr; }
    // On and off are counted apart, so a test can check that every wait cursor turned on was also
    // turned off.
    void ShowWaitCursor(bool On) override { ++(On ? CursorOn : CursorOff); }
};

// A string parser with a place on the screen.
class TScreenParser : public TStringParser {
public:
    using TStringParser::TStringParser;
    // A fixed word rectangle near the bottom of the monitor. A plain TStringParser gives no
    // rectangle, and the dialog is then centred on its owner.
    void MarkedWordScreenRect(TParserRect& R) override { R = {100, 740, 140, 756}; }
};

class ThesaurusServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Path = Folder.file("Thesaurus.qxt");
        WriteBytes(Path, FixtureBuilder().Build());
        Thes.SetFilename(Path);
    }

    // Makes CreateDialog return a fake dialog that runs Play, and records it.
    void UseDialog(std::function<void(TFakeDialog&)> Play) {
        // A new dialog is made for each look-up. Last points into the unique_ptr handed to the
        // service, so it is only good while that dialog exists.
        Thes.Factory = [this, Play] {
            auto d = std::make_unique<TFakeDialog>();
            d->WhileShown = Play;
            // Keeps the prompted word and its meanings; LastWords, from the context prompt, is
            // what later WordDoubleClicked calls pick from.
            d->Ctrl.OnPromptLookup = [this](TThesaurusDialogCtrl&, const std::string& Word,
                                            std::vector<TThesaurusEntry>& Contexts) {
                Prompted.push_back(Word);
                LastContexts = Contexts;
            };
            d->Ctrl.OnPromptContext = [this](TThesaurusDialogCtrl&, std::vector<std::string>& Words) {
                LastWords = Words;
            };
            d->Ctrl.OnActivate = [this](TThesaurusDialogCtrl& Ctrl) {
                Activated = true;
                EXPECT_EQ(Ctrl.Thesaurus(), &Thes);
            };
            Last = d.get();
            return d;
        };
    }

    TempFolder Folder;
    std::string Path;
    TTestThesaurus Thes;
    TFakeDialog* Last = nullptr;
    std::vector<std::string> Prompted;
    std::vector<TThesaurusEntry> LastContexts;
    std::vector<std::string> LastWords;
    bool Activated = false;
};

}  // namespace

TEST_F(ThesaurusServiceTest, DialogRunsTheLookupAndReturnsTheChoice) {
    // With dcaReplace a double-click takes the word as the replacement and closes, rather than
    // looking the word up.
    Thes.DoubleClickAction = TDialogDoubleClickAction::dcaReplace;
    Thes.HelpFile = "thes.html";
    Thes.HelpCtxThesaurusDialog = 42;
    Thes.CommandsVisible.Exclude(C::tdcLookedUp);
    int ownShow = 0;
    UseDialog([&](TFakeDialog& d) {
        ownShow = d.OwnShowHandlerCalls;
        EXPECT_TRUE(Thes.Busy());
        EXPECT_EQ(d.Ctrl.GetText(LS::lsThesaurus), "Thesaurus: Test");
        // Choosing meaning 0 prompts the context with its adjective list in the typed word's case,
        // Happy, Glad, Felicitous, so index 1 is "Glad".
        d.Ctrl.ContextChosen(0);
        d.Ctrl.WordDoubleClicked(LastWords.at(1));  // replaces at once
    });
    std::string replacement = "unchanged";
    Thes.LookupWord("Happy", replacement);

    EXPECT_EQ(replacement, "Glad");
    EXPECT_TRUE(Activated);
    EXPECT_EQ(ownShow, 1);  // the dialog's own show handler still runs
    EXPECT_EQ(Prompted, (std::vector<std::string>{"Happy"}));
    ASSERT_EQ(LastContexts.size(), 2u);
    EXPECT_EQ(LastContexts[0].ContextWord, "Happy");  // a capital first letter carries over
    EXPECT_EQ(LastWords, (std::vector<std::string>{"Happy", "Glad", "Felicitous"}));
    EXPECT_EQ(Thes.CursorOn, 1);
    EXPECT_EQ(Thes.CursorOff, 1);
    EXPECT_FALSE(Thes.Busy());
    // The file was not loaded before LookupWord, so the look-up loads it and unloads it again.
    // Compare the second test, where it was loaded beforehand.
    EXPECT_FALSE(Thes.ThesaurusFile().Loaded());  // loaded for this look-up only
    EXPECT_EQ(Thes.Dialog(), nullptr);
    EXPECT_EQ(Thes.DialogControl(), nullptr);
}

TEST_F(ThesaurusServiceTest, DialogDetailsAndClosing) {
    TFakeDialog* seen = nullptr;
    TThesaurusDialogCtrl* ctrl = nullptr;
    TThesaurusDialogCommands enabled, visible;
    std::string help;
    int helpContext = 0;
    bool centered = false;
    // Only Close is enabled. The check below shows the control takes this set as given, while the
    // visible set stays at All.
    Thes.CommandsEnabled = {C::tdcClose};
    UseDialog([&](TFakeDialog& d) {
        seen = &d;
        ctrl = &d.Ctrl;
        enabled = d.Ctrl.CommandsEnabled;
        visible = d.Ctrl.CommandsVisible;
        help = d.Help;
        helpContext = d.HelpContext;
        centered = d.Centered;
        // A look-up from inside the dialog goes through the same prompt, so Prompted ends as
        // happy, then glad.
        d.Ctrl.Lookup("glad");  // a look-up inside the dialog prompts again
        d.Ctrl.Close();
    });
    Thes.HelpFile = "h";
    Thes.HelpCtxThesaurusDialog = 7;
    Thes.ThesaurusFile().SetLoaded(true);
    std::string replacement = "x";
    Thes.LookupWord("happy", replacement);
    EXPECT_EQ(replacement, "");  // closed without a choice
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(enabled, TThesaurusDialogCommands{C::tdcClose});
    EXPECT_EQ(visible, TThesaurusDialogCommands::All());
    EXPECT_EQ(help, "h");
    EXPECT_EQ(helpContext, 7);
    // No parser was used, so there is no word rectangle and the dialog is centred rather than
    // moved.
    EXPECT_TRUE(centered);  // no word rectangle
    EXPECT_EQ(Prompted, (std::vector<std::string>{"happy", "glad"}));
    EXPECT_TRUE(Thes.ThesaurusFile().Loaded());  // it was loaded before: it stays

    // A word not in the thesaurus still opens the dialog, with no meanings.
    Prompted.clear();
    UseDialog([](TFakeDialog& d) { d.Ctrl.Close(); });
    Thes.LookupWord("sad", replacement);
    EXPECT_EQ(Prompted, (std::vector<std::string>{"sad"}));
    EXPECT_TRUE(LastContexts.empty());
}

TEST_F(ThesaurusServiceTest, WithoutDialogTheProgramPresentsTheResult) {
    std::vector<std::string> heads;
    // No factory is set here, so no dialog is made and this handler alone presents the meanings
    // and chooses.
    Thes.OnPromptLookup = [&](TRoruzuvev3Base& Sender, const std::string& Word,
                              std::vector<TThesaurusEntry>& Contexts) {
        EXPECT_EQ(Word, "glad");
        for (const auto& e : Contexts) heads.push_back(e.ContextWord);
        // Re-entry while a look-up runs is ignored.
        std::string inner = "inner";
        // This runs while the outer look-up is busy, so ShowThesaurus returns at once and inner
        // keeps its value.
        Sender.ShowThesaurus("happy", inner);
        EXPECT_EQ(inner, "inner");
        // Contexts[0] is the "glad" meaning, whose list is glad, happy, so Lists[2][1] gives
        // "happy".
        Sender.DialogReplace(Contexts[0].Lists[2][1]);
    };
    std::string replacement;
    Thes.LookupWord("glad", replacement);
    EXPECT_EQ(heads, (std::vector<std::string>{"glad", "happy"}));
    EXPECT_EQ(replacement, "happy");

    // An unreadable file: nothing is shown and the replacement stays.
    TTestThesaurus missing;
    missing.SetFilename(Folder.file("none.qxt"));
    bool prompted = false;
    missing.OnPromptLookup = [&](auto&, auto&, auto&) { prompted = true; };
    replacement = "kept";
    missing.LookupWord("happy", replacement);
    EXPECT_EQ(replacement, "kept");
    EXPECT_FALSE(prompted);
    // The look-up fails on the missing file, yet the cursor counts still match: a wait cursor is
    // never left on.
    EXPECT_EQ(missing.CursorOn, missing.CursorOff);
}

TEST_F(ThesaurusServiceTest, ProgramDialogIsCreatedAndDestroyedByTheEvent) {
    std::vector<bool> calls;
    TFakeDialog own;
    own.WhileShown = [](TFakeDialog& d) { d.Ctrl.Replace("felicitous"); };
    // The program lends its own dialog on Create true and gets it back on Create false. The dialog
    // is a stack object here, so the service must only borrow it.
    Thes.OnCreateThesaurusDialog = [&](TRoruzuvev3Base&, TThesaurusDialog*& Form, bool Create) {
        calls.push_back(Create);
        if (Create)
            Form = &own;
        else
            EXPECT_EQ(Form, &own);
    };
    std::string replacement;
    Thes.LookupWord("happy", replacement);
    EXPECT_EQ(replacement, "felicitous");
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(own.Ctrl.Thesaurus(), nullptr);  // detached again
    EXPECT_EQ(own.OwnShowHandlerCalls, 1);
    own.OnShow();  // its own handler is back
    EXPECT_EQ(own.OwnShowHandlerCalls, 2);
}

TEST_F(ThesaurusServiceTest, SelectContextPicksTheListAndSorts) {
    ASSERT_TRUE(Thes.ThesaurusFile().Lookup("happy"));
    std::vector<std::string> words;
    Thes.OnPromptContext = [&](TRoruzuvev3Base&, std::vector<std::string>& W) { words = W; };
    // Category 3 gives the adjective list, Lists[2]. Category 0 has no list of its own, so
    // SelectContext uses whichever list holds the context word.
    Thes.SelectContext(0);  // category 3: list 3
    EXPECT_EQ(words, (std::vector<std::string>{"happy", "glad", "felicitous"}));
    Thes.SelectContext(1);  // category 0: the list that holds "glad"
    EXPECT_EQ(words, (std::vector<std::string>{"glad", "happy"}));
    // Looked up with capitals, the lists come back in capitals too: still the list holding "GLAD".
    ASSERT_TRUE(Thes.ThesaurusFile().Lookup("GLAD"));
    Thes.SelectContext(0);
    EXPECT_EQ(words, (std::vector<std::string>{"GLAD", "HAPPY"}));
    ASSERT_TRUE(Thes.ThesaurusFile().Lookup("happy"));
    words = {"untouched"};
    // "happy" has two meanings, so indexes 2 and -1 are out of range: OnPromptContext is not
    // called and words keeps its value.
    Thes.SelectContext(2);
    Thes.SelectContext(-1);
    EXPECT_EQ(words, (std::vector<std::string>{"untouched"}));

    // Sorted: meanings by headword, bytes exactly; words without regard to case.
    Thes.SortedLists = true;
    std::vector<std::string> heads;
    Thes.OnPromptLookup = [&](auto&, auto&, std::vector<TThesaurusEntry>& Contexts) {
        heads.clear();
        for (const auto& e : Contexts) heads.push_back(e.ContextWord);
    };
    // Shows again the result of the file's last look-up, now through the sorting.
    Thes.PromptLookup();
    EXPECT_EQ(heads, (std::vector<std::string>{"glad", "happy"}));
    Thes.ThesaurusFile().Lookup("Zebra");
    Thes.PromptLookup();
    Thes.SelectContext(0);
    EXPECT_EQ(words, (std::vector<std::string>{"Paris", "Zebra"}));
}

TEST_F(ThesaurusServiceTest, CheckParserReplacesTheWordAtTheCaret) {
    std::string text = "I feel happy today";
    TScreenParser parser(text);
    // Column 10 falls inside "happy", which runs from column 7 to 11, so that is the word looked
    // up and replaced.
    parser.PlaceCursor(10, 0, TControlParser::PlaceMove);  // inside "happy"
    int before = 0;
    TParserRect placedFor;
    int left = 0, top = 0;
    // Called once, just before the text changes, so the text is still the old one here. A closed
    // dialog never calls it.
    Thes.OnBeforeChange = [&](TRoruzuvev3Base& Sender) {
        ++before;
        EXPECT_EQ(text, "I feel happy today");
        (void)Sender;
    };
    UseDialog([&](TFakeDialog& d) {
        placedFor = Thes.WordRect;
        left = d.Left;
        top = d.Top;
        d.Ctrl.Replace("glad");
    });
    EXPECT_TRUE(Thes.CheckParser(&parser));
    EXPECT_EQ(text, "I feel glad today");
    EXPECT_EQ(before, 1);
    EXPECT_EQ(placedFor, (TParserRect{100, 740, 140, 756}));
    EXPECT_EQ(left, 100);
    // Placed below the word's left edge if there is room; 756 + 211 is past 768, so the top
    // becomes 740 - 211.
    EXPECT_EQ(top, 740 - 211);  // no room below the word: above it

    // Closed without a choice: the text stays.
    UseDialog([](TFakeDialog& d) { d.Ctrl.Close(); });
    parser.PlaceCursor(1, 0, TControlParser::PlaceMove);
    // A word was found at the caret, so CheckParser still succeeds, but nothing is chosen, so
    // neither the text nor the before-change count moves.
    EXPECT_TRUE(Thes.CheckParser(&parser));
    EXPECT_EQ(text, "I feel glad today");
    EXPECT_EQ(before, 1);

    std::string blank = "   ";
    TStringParser none(blank);
    none.PlaceCursor(4, 0, TControlParser::PlaceMove);
    // With only blanks there is no word to look up, and a null parser is refused the same way.
    EXPECT_FALSE(Thes.CheckParser(&none));
    EXPECT_FALSE(Thes.CheckParser(nullptr));
}

// The dialog opens below the word at its left edge. It is shifted left to end at 1000 when it
// would spill over (1000 - 361 = 639) and goes above the word when below won't fit (700 - 211 =
// 489). With room on neither side, as with a word from 100 to 790, it is kept on screen at top 0,
// and a left edge of -50 becomes 0.
TEST(ThesaurusDialogPlace, KeepsClearOfTheWordInsideTheMonitor) {
    const TParserRect monitor{0, 0, 1000, 800};
    struct Case {
        TParserRect Word;
        int Left, Top;
    } cases[] = {
        {{100, 100, 150, 120}, 100, 120},         // below the word
        {{900, 100, 950, 120}, 1000 - 361, 120},  // moved left to end at the right edge
        {{100, 700, 150, 720}, 100, 700 - 211},   // no room below: above the word
        {{100, 100, 150, 790}, 100, 0},           // no room either way: kept on screen
        {{-50, 100, 10, 120}, 0, 120},            // not left of the monitor
    };
    for (const auto& c : cases) {
        int left = 0, top = 0;
        PlaceDialogNearWord(c.Word, 361, 211, monitor, left, top);
        EXPECT_EQ(left, c.Left) << c.Word.Left << "," << c.Word.Top;
        EXPECT_EQ(top, c.Top) << c.Word.Left << "," << c.Word.Top;
    }
}

TEST_F(ThesaurusServiceTest, DialogTexts) {
    // The name filled into "%name%" comes from the loaded file's header, so the file must be
    // loaded first.
    Thes.ThesaurusFile().SetLoaded(true);
    EXPECT_EQ(Thes.GetString(LS::lsThesaurus), "Thesaurus: Test");
    EXPECT_EQ(Thes.GetString(LS::lsDlgNotFound), "(not found)");
    Thes.UILanguage = TThesaurusLanguageType::ltRussian;
    EXPECT_EQ(Thes.GetString(LS::lsThesaurus), "Тезаурус: Test");
    Thes.UILanguage = TThesaurusLanguageType::ltItalian;
    // Some languages have no text for a string; GetString then gives an empty string, not the
    // English one.
    EXPECT_EQ(Thes.GetString(LS::lsThesaurus), "");
    Thes.UILanguage = TThesaurusLanguageType::ltAfrikaans;
    EXPECT_EQ(Thes.GetString(LS::lsDlgClose), "");
    Thes.UILanguage = TThesaurusLanguageType::ltPolish;
    EXPECT_EQ(Thes.GetString(LS::lsDlgNotFound), "(nie znaleziono)");

    // The event may change any text; only the first "%name%" is filled in.
    Thes.OnGetString = [](TRoruzuvev3Base&, TThesaurusLanguageString S, std::string& Text) {
        if (S == LS::lsThesaurus) Text = "%name% / %name%";
    };
    EXPECT_EQ(Thes.GetString(LS::lsThesaurus), "Test / %name%");

    struct Case {
        TThesaurusLanguageType Language;
        LS String;
        const char* Text;
    } cases[] = {
        {TThesaurusLanguageType::ltGerman, LS::lsDlgClose, "&Schließen"},
        {TThesaurusLanguageType::ltDutch, LS::lsDlgPrevious, ""},
        {TThesaurusLanguageType::ltBrPortuguese, LS::lsDlgLookedUp, ""},
        {TThesaurusLanguageType::ltStdPortuguese, LS::lsDlgLookedUp, "Consult&ado:"},
        {TThesaurusLanguageType::ltCzech, LS::lsDlgReplaceWith, "Zaměnit &čím:"},
        {TThesaurusLanguageType::ltNorwegianBok, LS::lsThesaurus, "Synonymordbok: %name%"},
        {TThesaurusLanguageType::ltSwedish, LS::lsDlgLookup, "Slå upp"},
    };
    for (const auto& c : cases) EXPECT_EQ(ThesaurusLanguageText(c.Language, c.String), c.Text);
    // Both the enum's own name and a plain language name are accepted, the latter in lower case
    // too; an unknown name gives no value.
    EXPECT_EQ(ThesaurusLanguageFromName("ltNorwegianBok"), TThesaurusLanguageType::ltNorwegianBok);
    EXPECT_EQ(ThesaurusLanguageFromName("german"), TThesaurusLanguageType::ltGerman);
    EXPECT_EQ(ThesaurusLanguageFromName("Klingon"), std::nullopt);

    // A control attached to no thesaurus has no texts to give.
    TThesaurusDialogCtrl alone;
    EXPECT_EQ(alone.GetText(LS::lsDlgClose), "");
    EXPECT_EQ(alone.Version(), "3.3.1 Pro");
}

TEST_F(ThesaurusServiceTest, FileNameMacrosAndCase) {
    ::setenv("SCRIVONA_THES_TEST_DIR", Folder.path().c_str(), 1);
    TTestThesaurus other;
    other.SetFilename("%SCRIVONA_THES_TEST_DIR%/THESAURUS.QXT");
    EXPECT_EQ(other.Filename(), "%SCRIVONA_THES_TEST_DIR%/THESAURUS.QXT");
    EXPECT_EQ(other.ThesaurusFile().FileName(), Path);
    EXPECT_TRUE(other.ThesaurusFile().Lookup("happy"));
    ::unsetenv("SCRIVONA_THES_TEST_DIR");

    TTestThesaurus fresh;
    // Defaults of a new service: the file next to the application, a double-click that looks the
    // word up, English texts and unsorted lists.
    EXPECT_EQ(fresh.Filename(), "%AppDir%/Thesaurus.qxt");
    EXPECT_EQ(fresh.DoubleClickAction, TDialogDoubleClickAction::dcaLookup);
    EXPECT_EQ(fresh.UILanguage, TThesaurusLanguageType::ltEnglish);
    EXPECT_FALSE(fresh.SortedLists);
}

TEST_F(ThesaurusServiceTest, WithTheMorphologyAnInflectedWordFindsItsBaseAndGetsAnInflectedReplacement) {
    // These lists hold only glad's comparison forms and the stem HAPPI: enough to take "Happier"
    // back to "happy" and to turn "Glad" into "Gladder".
    const definitions::TWordMorpher morpher(
        definitions::TInflectionLists{"\r", "\r", "\rGLAD,GLADDER,GLADDEST\r", "\rHAPPI\r", "\r"});
    Thes.DoubleClickAction = TDialogDoubleClickAction::dcaReplace;
    UseDialog([&](TFakeDialog& d) {
        d.Ctrl.ContextChosen(0);
        if (LastWords.size() > 1) d.Ctrl.WordDoubleClicked(LastWords[1]);
    });
    std::string replacement;
    Thes.LookupWord("Happier", replacement);
    // Without a morpher "Happier" is not found. The dialog still opens with no meanings, the size
    // check skips the double-click, and the replacement stays empty.
    EXPECT_EQ(replacement, "");  // without the morphology: not found, nothing chosen
    Thes.SetMorpher(&morpher);
    // With the morpher the base form is looked up in the typed word's case, and the chosen word
    // gets the same inflection: Glad becomes Gladder.
    Thes.LookupWord("Happier", replacement);
    EXPECT_EQ(Thes.LastLookup().LookedUp, "Happy");
    EXPECT_EQ(LastWords, (std::vector<std::string>{"Happy", "Glad", "Felicitous"}));
    EXPECT_EQ(replacement, "Gladder");
}
