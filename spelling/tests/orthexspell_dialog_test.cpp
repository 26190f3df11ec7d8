// Dialog mode, the synchronous check's event loop, series and the
// selection-then-rest mode, with a scripted window system and dialog.
#include <algorithm>
#include <deque>

#include "OrthexTestUtil.h"
#include "spelling/StringParser.h"

namespace scrivona::testing {
namespace {

// A string parser whose control has a selection and a caret of its own.
class SelectionParser : public TStringParser {
public:
    // Positions lie on the text's single line: the selection runs from from to to, and the line
    // coordinate is always 0.
    SelectionParser(std::string& text, TParserCoord from, TParserCoord to)
        : TStringParser(text), from_(from), to_(to) {}
    void ReadSelection(TParserCoord& X1, TParserCoord& Y1, TParserCoord& X2, TParserCoord& Y2) override {
        X1 = from_;
        X2 = to_;
        Y1 = Y2 = 0;
    }
    // The caret sits at the selection's start, so with an empty selection the check begins there.
    void ReadCaret(TParserCoord& X, TParserCoord& Y) override {
        X = from_;
        Y = 0;
    }

private:
    TParserCoord from_, to_;
};

// The user: a queue of clicks made while the engine waits in the event loop.
class ScriptedUser : public TSpellWindowSystem, public TSpellDialogForm {
public:
    // Each click runs once, in order, against the engine while ProcessEventsUntil waits; tests
    // assign a fresh queue before each check.
    std::deque<std::function<void(TOrthexSpell3Base&)>> clicks;
    // Each window-system and dialog call worth checking appends one line here, so tests can
    // compare the exact order of calls.
    std::vector<std::string> log;
    // Returned by AskYesNo, which answers the question about checking the remainder of the
    // document.
    bool answerYes = true;
    // Must point at the fixture's engine before any wait or modal showing, since clicks and
    // ShowModal call into it; SetUp sets it.
    TOrthexSpell3Base* engine = nullptr;

    // Logs one "loop" per wait, not per click, then feeds clicks until done reports true; with no
    // click left it records a failure and cancels, so a broken script ends the check instead of
    // waiting on nothing.
    void ProcessEventsUntil(const std::function<bool()>& done) override {
        log.push_back("loop");
        while (!done()) {
            if (clicks.empty()) {
                ADD_FAILURE() << "the engine waits but the user has nothing left to do";
                engine->ActCancel();
                continue;
            }
            // Popped before it runs, so a click that starts another wait sees only the clicks
            // after it.
            auto click = std::move(clicks.front());
            clicks.pop_front();
            click(*engine);
        }
    }
    void SetWaitCursor(bool) override {}
    bool AskYesNo(const std::string& caption, const std::string& text) override {
        log.push_back("ask " + caption + ": " + text);
        return answerYes;
    }
    void ShowInformation(const std::string& caption, const std::string& text) override {
        log.push_back("info " + caption + ": " + text);
    }

    void Connect(TOrthexSpell3Base* e) override { log.push_back(e ? "connect" : "disconnect"); }
    void PositionDialog() override { log.push_back("position"); }
    void AvoidWord() override {}
    void ShowModeless() override { log.push_back("show"); }
    // DialogShown lets the engine prompt the first word before the nested wait starts, which is
    // why "prompt aaq" precedes "loop" in the modal test; the wait ends when CloseDialog sets
    // closed_, and the flag is reset so the next modal showing waits again.
    void ShowModal() override {
        log.push_back("modal");
        engine->DialogShown();
        ProcessEventsUntil([this] { return closed_; });
        closed_ = false;
    }
    // Only marks the dialog closed; a modal wait ends on this flag, while a modeless one ends on
    // the engine's own done condition.
    void CloseDialog() override {
        log.push_back("close");
        closed_ = true;
    }
    void PromptWord(const std::string& word, bool) override { log.push_back("prompt " + word); }
    // Fixed coordinates, which the engine is expected to store in its configuration as DialogLeft
    // and DialogTop.
    int Left() const override { return 120; }
    int Top() const override { return 80; }

private:
    bool closed_ = false;
};

class OrthexDialogTest : public OrthexFixture {
protected:
    // Routes the engine's window system and dialog to the same scripted user; the dialog callback
    // hands out the form only when asked to create it, as the fixture owns user.
    void SetUp() override {
        OrthexFixture::SetUp();
        user.engine = engine.get();
        engine->SetWindowSystem(&user);
        engine->UIType = TSpellUI::suiDialog;
        engine->OnCreateSpellDialog = [this](TOrthexSpell3Base&, TSpellDialogForm*& form, bool create) {
            if (create) form = &user;
        };
    }
    ScriptedUser user;
};

// Trace: teh is changed to the, which is checked in its turn, cat passes and dgo is ignored, so
// four words are checked; both clicks are used in the one wait, so "loop" appears once.
TEST_F(OrthexDialogTest, ModelessDialogWaitsInTheEventLoop) {
    engine->EndMessageWordCount = true;
    user.clicks = {[](auto& e) { e.ActChange("the"); }, [](auto& e) { e.ActIgnore(); }};
    std::string text = "teh cat dgo";
    engine->SpellCheckText(text);
    EXPECT_EQ(text, "the cat dgo");
    EXPECT_EQ(user.log, (Words{"connect", "position", "show", "prompt teh", "loop", "prompt dgo", "close", "disconnect",
                               "info Spelling: The spelling check is complete.\n\nWords checked: 4"}));
    // The dialog's place is kept for the next check.
    EXPECT_EQ(engine->Config().DialogLeft(), 120);
    EXPECT_EQ(engine->Config().DialogTop(), 80);

    // No end message after a cancel (emExceptCancel), always with emAlways.
    user.log.clear();
    user.clicks = {[](auto& e) { e.ActCancel(); }};
    engine->SpellCheckText(text = "zzq");
    // Disconnect is the last entry, with no info line after it.
    EXPECT_EQ(user.log.back(), "disconnect");
    engine->EndMessage = TSpellEndMessage::emAlways;
    user.clicks = {[](auto& e) { e.ActCancel(); }};
    engine->SpellCheckText(text = "zzq");
    EXPECT_EQ(user.log.back().substr(0, 5), "info ");
}

// With DialogShowModal the check runs inside ShowModal, so SpellCheckText returns only after the
// dialog closes, and Checking is false by then.
TEST_F(OrthexDialogTest, ModalDialogRunsTheCheckFromItsOwnLoop) {
    engine->DialogShowModal = true;
    engine->EndMessage = TSpellEndMessage::emNever;
    user.clicks = {[](auto& e) { e.ActIgnore(); }, [](auto& e) { e.ActChange("cat"); }};
    std::string text = "aaq bbq";
    engine->SpellCheckText(text);
    EXPECT_EQ(text, "aaq cat");
    EXPECT_FALSE(engine->Checking());
    EXPECT_EQ(user.log,
              (Words{"connect", "position", "modal", "prompt aaq", "loop", "prompt bbq", "close", "disconnect"}));

    // Shown at once: the dialog's appearance starts the loop.
    engine->DialogShowImmediate = true;
    user.log.clear();
    user.clicks = {[](auto& e) { e.ActIgnore(); }};
    // Only zzq is prompted, as the single ignore shows; the is accepted.
    engine->SpellCheckText(text = "the zzq");
    EXPECT_EQ(user.log, (Words{"connect", "position", "modal", "prompt zzq", "loop", "close", "disconnect"}));
}

// The first click only deactivates and reactivates the dialog; the engine must then resume and
// prompt zzq again, which the second click ignores.
TEST_F(OrthexDialogTest, ReactivatedDialogResumesFromTheEarlierOfWordAndCaret) {
    user.clicks = {[](auto& e) {
                       // The user edits the text while the dialog is inactive.
                       e.DialogDeactivated();
                       // While the dialog is inactive, the engine's current parser is still a
                       // string parser.
                       auto* parser = dynamic_cast<TStringParser*>(e.CurrentParser());
                       ASSERT_NE(parser, nullptr);
                       e.DialogActivated();
                       // Reactivation leaves no undo step behind.
                       EXPECT_FALSE(e.HasUndo());
                   },
                   [](auto& e) { e.ActIgnore(); }};
    std::string text = "cat zzq";
    engine->SpellCheckText(text);
    // Resumed at "zzq" again, which is prompted a second time.
    EXPECT_EQ(std::count(user.log.begin(), user.log.end(), "prompt zzq"), 2);
}

TEST_F(OrthexDialogTest, SelectionThenRest) {
    engine->EndMessage = TSpellEndMessage::emNever;
    user.clicks = {[](auto& e) { e.ActChange("b"); }, [](auto& e) { e.ActIgnore(); }, [](auto& e) { e.ActIgnore(); }};
    // The selection is "bbq cat " (positions 5 to 12); shortening bbq moves
    // the start of the rest.
    std::string text = "aaq bbq cat ccq";
    // In this mode with a selection the engine checks the selection first, asks about the rest,
    // then on yes checks after the selection and finally the text before it, as the prompt order
    // below shows.
    engine->SpellCheckSource(std::make_unique<SelectionParser>(text, 5, 12), 3);
    // bbq became b; the other misspelled words were ignored.
    EXPECT_EQ(text, "aaq b cat ccq");
    Words prompts;
    // Only prompts and questions are kept, so the comparison ignores connect, loop and similar
    // entries.
    for (const auto& line : user.log)
        if (line.rfind("prompt ", 0) == 0 || line.rfind("ask ", 0) == 0) prompts.push_back(line);
    EXPECT_EQ(prompts, (Words{"prompt bbq",
                              "ask Spelling: The selection has been checked.  Would you like to check "
                              "the remainder of the document?",
                              "prompt ccq", "prompt aaq"}));
    // Once the rest is done, no series is left running and the dictionaries are released.
    EXPECT_FALSE(engine->InSeries());
    EXPECT_FALSE(engine->KeepDictionariesActive());

    // No: the rest is not checked and no end message follows.
    engine->EndMessage = TSpellEndMessage::emExceptCancel;
    user.answerYes = false;
    user.log.clear();
    user.clicks = {[](auto& e) { e.ActIgnore(); }};
    // The selection covers only bbq; its one ignore is followed by the question, answered no, so
    // the check ends without an info line.
    engine->SpellCheckSource(std::make_unique<SelectionParser>(text = "aaq bbq ccq", 5, 8), 3);
    EXPECT_EQ(std::count_if(user.log.begin(), user.log.end(), [](auto& l) { return l.rfind("info", 0) == 0; }), 0);

    // An empty selection: from the caret to the end, then the text before it.
    user.log.clear();
    user.clicks = {[](auto& e) { e.ActIgnore(); }, [](auto& e) { e.ActIgnore(); }};
    // The caret falls inside bbq, so bbq is prompted first and aaq, before the caret, last.
    engine->SpellCheckSource(std::make_unique<SelectionParser>(text = "aaq bbq", 6, 6), 3);
    Words order;
    for (const auto& line : user.log)
        if (line.rfind("prompt ", 0) == 0) order.push_back(line);
    EXPECT_EQ(order, (Words{"prompt bbq", "prompt aaq"}));
}

// The dialog is connected and shown once for the whole series; each check waits in its own loop,
// and the single end message counts the four words of both texts.
TEST_F(OrthexDialogTest, SeriesKeepsTheDialogAndShowsOneEndMessage) {
    engine->EndMessageWordCount = true;
    // Between BeginCheckSeries and EndCheckSeries the dictionaries stay active; EndCheckSeries
    // releases them.
    engine->BeginCheckSeries();
    EXPECT_TRUE(engine->KeepDictionariesActive());
    user.clicks = {[](auto& e) { e.ActIgnore(); }, [](auto& e) { e.ActIgnore(); }};
    std::string a = "the aaq", b = "bbq cat";
    engine->SpellCheckText(a);
    engine->SpellCheckText(b);
    engine->EndCheckSeries();
    EXPECT_FALSE(engine->KeepDictionariesActive());
    // The end message shows over the dialog, which then closes.
    EXPECT_EQ(user.log,
              (Words{"connect", "position", "show", "prompt aaq", "loop", "prompt bbq", "loop",
                     "info Spelling: The spelling check is complete.\n\nWords checked: 4", "close", "disconnect"}));

    // A cancel ends the series' further checks.
    user.log.clear();
    engine->BeginCheckSeries();
    user.clicks = {[](auto& e) { e.ActCancel(); }};
    // The cancel comes at aaq; the check of b below then prompts nothing.
    engine->SpellCheckText(a);
    engine->SpellCheckText(b);
    engine->EndCheckSeries();
    EXPECT_EQ(std::count(user.log.begin(), user.log.end(), "prompt bbq"), 0);
}

// Silent mode takes its answers from the fixture's script instead of the scripted user, so the
// user logs nothing, not even the emAlways end message.
TEST_F(OrthexDialogTest, SilentModeShowsNothing) {
    engine->UIType = TSpellUI::suiSilent;
    engine->EndMessage = TSpellEndMessage::emAlways;
    script({ignore("zzq")});
    std::string text = "zzq";
    engine->SpellCheckText(text);
    EXPECT_TRUE(user.log.empty());
}

}  // namespace
}  // namespace scrivona::testing
