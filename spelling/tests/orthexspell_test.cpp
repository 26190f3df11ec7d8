// Whole checks through a string parser with scripted answers to the prompts.
#include "OrthexTestUtil.h"

#include <algorithm>
#include <sstream>

#include "spelling/StringParser.h"

namespace scrivona::testing {
namespace {

using TSpellOption::soDUalCaps;
using TSpellOption::soRepeated;

// Helpers on top of OrthexFixture, whose engine, check, script and answer builders these tests
// use.
class OrthexSpellTest : public OrthexFixture {
protected:
    // Returns the engine's active custom dictionary, recording a non-fatal failure when there is
    // none.
    TCustomDictionary& active() {
        TCustomDictionary* d = engine->ActiveCustomDictionary();
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // Replaces the whole option set, so passing {} turns every option off, as RepeatedWords does
    // at its end.
    void setOptions(TSpellOptions options) { engine->Config().SetOptions(options); }
};

// Each case answers the prompts in order and compares the text afterwards: in change each both teh
// are prompted and get different replacements, while change all is answered once and the later teh
// change without a prompt.
TEST_F(OrthexSpellTest, ActionsChangeTheTextAndTheDictionaries) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<Answer> answers;
        std::string result;
    };
    const std::vector<Case> cases = {
        {"ignore", "I saw teh cat", {ignore("teh")}, "I saw teh cat"},
        {"change each", "teh cat teh", {change("teh", "the"), change("teh", "then")}, "the cat then"},
        {"change all", "teh cat teh dgo teh", {changeAll("teh", "the"), ignore("dgo")}, "the cat the dgo the"},
        {"ignore all", "zzq cat zzq", {ignoreAll("zzq")}, "zzq cat zzq"},
        {"add", "qwx qwx", {add("qwx")}, "qwx qwx"},
        {"auto-correct", "acn we acn", {autoCorrect("acn", "can")}, "can we can"},
        // The replacement is checked in its turn.
        {"recheck", "teh cat", {change("teh", "thw"), change("thw", "the")}, "the cat"},
        {"cancel", "aaq bbq", {cancel("aaq")}, "aaq bbq"},
    };
    // A fresh empty user.qxu and a fresh engine per case keep added words, pairs and ignore-all
    // entries of one case out of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeCustomDictionary(tmp.file("user.qxu"), {});
        engine = makeEngine();
        EXPECT_EQ(check(c.text, c.answers), c.result);
    }

    // What Add, Auto-Correct and Ignore All left behind lasts beyond the check.
    makeCustomDictionary(tmp.file("user.qxu"), {});
    engine = makeEngine();
    // One word per kind of lasting action: Add puts qwx in the active custom dictionary,
    // Auto-Correct stores the pair acn to can there, and Ignore All fills the engine's ignore-all
    // list.
    check("qwx zzq acn", {add("qwx"), ignoreAll("zzq"), autoCorrect("acn", "can")});
    EXPECT_TRUE(active().IsAdded("qwx"));
    std::string pair;
    EXPECT_TRUE(active().FindCorrection("acn", pair));
    EXPECT_EQ(pair, "can");
    EXPECT_TRUE(engine->IgnoreAllList().IsAdded("zzq"));
    // No answers are given, so none of the three may be prompted; acn is corrected silently from
    // the stored pair.
    EXPECT_EQ(check("zzq qwx acn", {}), "zzq qwx can");
}

// Undo at yyq must revert the action on the first zzq and prompt it again; the last zzq is then
// prompted too, because nothing of the first action survives to cover it.
TEST_F(OrthexSpellTest, UndoRevertsEachActionAndPromptsTheWordAgain) {
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        std::string result;
    };
    // Each case acts on "zzq", then undoes at "yyq" and ignores every word.
    const std::vector<Case> cases = {
        {"ignore", {ignore("zzq"), undo("yyq"), ignore("zzq"), ignore("yyq"), ignore("zzq")}, "zzq yyq zzq"},
        {"change", {change("zzq", "the"), undo("yyq"), ignore("zzq"), ignore("yyq"), ignore("zzq")}, "zzq yyq zzq"},
        {"change all",
         {changeAll("zzq", "the"), undo("yyq"), ignore("zzq"), ignore("yyq"), ignore("zzq")},
         "zzq yyq zzq"},
        {"ignore all", {ignoreAll("zzq"), undo("yyq"), ignore("zzq"), ignore("yyq"), ignore("zzq")}, "zzq yyq zzq"},
        {"add", {add("zzq"), undo("yyq"), ignore("zzq"), ignore("yyq"), ignore("zzq")}, "zzq yyq zzq"},
        {"auto-correct",
         {autoCorrect("zzq", "the"), undo("yyq"), ignore("zzq"), ignore("yyq"), ignore("zzq")},
         "zzq yyq zzq"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine = makeEngine();
        EXPECT_EQ(check("zzq yyq zzq", c.answers), c.result);
        // Nothing of the undone action is left in the dictionaries.
        std::string r;
        EXPECT_FALSE(active().IsAdded("zzq"));
        EXPECT_FALSE(active().FindCorrection("zzq", r));
        EXPECT_FALSE(engine->IgnoreAllList().IsAdded("zzq"));
        EXPECT_FALSE(engine->IgnoreAllList().FindCorrection("zzq", r));
    }
    // Undo on an empty stack does nothing; the check goes on waiting.
    engine = makeEngine();
    // A custom answer: ActUndo with nothing to undo must leave the engine waiting at the same
    // word, and the ignore then ends the check.
    EXPECT_EQ(check("zzq", {{"zzq",
                             [](TOrthexSpell3Base& e) {
                                 e.ActUndo();
                                 EXPECT_TRUE(e.WaitingAtWord());
                                 e.ActIgnore();
                             }}}),
              "zzq");
}

// Trace: xxq is ignored and acn corrected from the custom pair; Undo at yyq reverts the correction
// and the ignore together, xxq is prompted again and changed, acn is corrected again, and yyq is
// ignored.
TEST_F(OrthexSpellTest, AutomaticCorrectionsAreUndoneWithTheUserActionBeforeThem) {
    makeCustomDictionary(tmp.file("user.qxu"), {}, {}, {{"acn", "can"}});
    engine = makeEngine();
    std::vector<int> pushed;
    // Records the action of each call made with state 0; the expected list holds one entry per
    // step of the trace above, in order.
    engine->OnParserUndoLast = [&](TOrthexSpell3Base&, int state, TSpellAction action, std::int32_t&) {
        if (state == 0) pushed.push_back(static_cast<int>(action));
    };
    // xxq is ignored, acn corrected without a prompt; Undo at yyq reverts both.
    EXPECT_EQ(check("xxq acn yyq", {ignore("xxq"), undo("yyq"), change("xxq", "the"), ignore("yyq")}), "the can yyq");
    EXPECT_EQ(pushed, (std::vector<int>{0, 2, 2, 2, 0}));
}

// The custom dictionary adds zork and excludes color and sat; the ignore-all list also holds the
// pair sat to sit.
TEST_F(OrthexSpellTest, WordVerdicts) {
    makeCustomDictionary(tmp.file("user.qxu"), {"zork"}, {"color", "sat"});
    engine = makeEngine();
    engine->IgnoreAllList().AddCorrectionPair("sat", "sit");
    // color is excluded although the main dictionary has it; sat is excluded
    // with a correction pair, so it is corrected silently.
    EXPECT_EQ(check("The color sat on zork", {ignore("color")}), "The color sit on zork");
    // Without exclusion both color and sat pass as main-dictionary words, so there is no prompt
    // and no silent correction.
    engine->UseExcludeWords = false;
    EXPECT_EQ(check("The color sat", {}), "The color sat");

    // Numbers and single characters need no dictionary.
    engine = makeEngine();
    // An empty main-dictionary set leaves only the built-in rules for numbers and single
    // characters: 7. and 1e5 pass, while 3.5.6, e5, 12a and even cat fail.
    engine->ConfigDefaultMain = {};
    engine->Config().Reload();
    for (const char* word : {"12", "3.5", "-4", "1e5", "x", "7."})
        EXPECT_TRUE(engine->IsCorrectlySpelled(word)) << word;
    for (const char* word : {"3.5.6", "e5", "12a", "cat"}) EXPECT_FALSE(engine->IsCorrectlySpelled(word)) << word;
}

// Each row splits its words on spaces; every accepted word must pass and every refused one fail
// under that row's rule.
TEST_F(OrthexSpellTest, CaseRules) {
    struct Case {
        TCaseModification rule;
        const char* accepted;
        const char* refused;
    };
    const Case cases[] = {
        {TCaseModification::cmNone, "hello", "Hello HELLO"},
        {TCaseModification::cmInitialCaps, "hello Hello", "HELLO hELLO"},
        {TCaseModification::cmInitialCapsOrUpcase, "hello Hello HELLO", "hELLO HeLLO"},
        {TCaseModification::cmAnyCase, "hello Hello HELLO hELLO", "paris"},
    };
    for (const Case& c : cases) {
        engine->AllowedCases = c.rule;
        std::istringstream accepted(c.accepted), refused(c.refused);
        for (std::string w; accepted >> w;) EXPECT_TRUE(engine->IsCorrectlySpelled(w)) << w << " rule " << int(c.rule);
        for (std::string w; refused >> w;) EXPECT_FALSE(engine->IsCorrectlySpelled(w)) << w << " rule " << int(c.rule);
    }
    // A proper name keeps its capital under every rule but custom.
    engine->AllowedCases = TCaseModification::cmCustom;
    EXPECT_FALSE(engine->IsCorrectlySpelled("HELLO"));
    // Under cmCustom the handler rewrites the word before it is judged; lowering HELLO makes it
    // pass.
    engine->OnCaseModification = [](TOrthexSpell3Base&, std::string& w) { w = cpLower(w); };
    EXPECT_TRUE(engine->IsCorrectlySpelled("HELLO"));
}

// The main test dictionary is English: possessives of known words pass, with a capital too, and
// dgo's fails because dgo does.
TEST_F(OrthexSpellTest, PossessivesOfEnglishWords) {
    EXPECT_TRUE(engine->IsCorrectlySpelled("dog's"));
    EXPECT_TRUE(engine->IsCorrectlySpelled("Dog's"));
    EXPECT_TRUE(engine->IsCorrectlySpelled("Paris's"));
    EXPECT_FALSE(engine->IsCorrectlySpelled("dgo's"));
    // Only an English dictionary accepts them.
    compileTo(tmp.file("Test.qxm"), testWords(), 1031, "Test German");
    engine = makeEngine();
    // The plain word still passes, so only the possessive rule is gone.
    EXPECT_FALSE(engine->IsCorrectlySpelled("dog's"));
    EXPECT_TRUE(engine->IsCorrectlySpelled("dog"));
}

TEST_F(OrthexSpellTest, OrdinalsAndTypographicApostrophes) {
    Words words = testWords();
    // Words with apostrophes and full stops are compiled in, so the typographic forms below have
    // entries to match.
    for (const char* w : {"don't", "O'Brien", "it's", "e.g.", "U.S.A."}) words.push_back(w);
    compileTo(tmp.file("Test.qxm"), words, 1033, "Test English");
    engine = makeEngine();
    struct Case {
        const char* word;
        bool accepted;
    };
    // Ordinals: 11th, 12th and 13th take th although they end in 1, 2 and 3, and 112th against
    // 113rd shows the same for larger numbers; mixed-case suffixes and a suffix without a number
    // fail.
    const Case cases[] = {
        {"1st", true},
        {"2nd", true},
        {"3rd", true},
        {"4th", true},
        {"11th", true},
        {"12th", true},
        {"13th", true},
        {"21st", true},
        {"22nd", true},
        {"112th", true},
        {"0th", true},
        {"19TH", true},
        {"2th", false},
        {"1nd", false},
        {"11st", false},
        {"12nd", false},
        {"113rd", false},
        {"1sT", false},
        {"st", false},
        {"1stt", false},
        {"e.g.", true},
        {"U.S.A.", true},
        {"don\x92t", true},  // looked up as "don't"
        {"O\x92"
         "Brien\x92s",
         true},              // and as the possessive "O'Brien's"
        {"Don\x92t", true},  // with the case rules
        {"cat\x92", true},   // a closing quote, as the tokenizer trims a plain one
        {"dno\x92t", false},
        {"\x92\x92", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine->IsCorrectlySpelled(c.word), c.accepted) << c.word;

    // A capitalized word written in capitals, where capitals are allowed.
    engine->AllowedCases = TCaseModification::cmInitialCapsOrUpcase;
    // PARIS passes only where upper case is allowed, as the capitals form of a capitalized
    // dictionary word; PARSI has no such base.
    EXPECT_TRUE(engine->IsCorrectlySpelled("PARIS"));
    EXPECT_FALSE(engine->IsCorrectlySpelled("PARSI"));
    engine->AllowedCases = TCaseModification::cmInitialCaps;
    EXPECT_FALSE(engine->IsCorrectlySpelled("PARIS"));

    // Written back unchanged; suggestions keep the typographic apostrophe.
    EXPECT_EQ(check("I don\x92t see 2nd dno\x92t", {ignore("dno\x92t")}), "I don\x92t see 2nd dno\x92t");
    std::vector<std::string> suggestions;
    // The first suggestion keeps the typographic apostrophe of the input.
    engine->GetSuggestions("dno\x92t", suggestions);
    ASSERT_FALSE(suggestions.empty());
    EXPECT_EQ(suggestions[0], "don\x92t");

    // Ordinal suffixes are English.
    compileTo(tmp.file("Test.qxm"), testWords(), 1031, "Test German");
    engine = makeEngine();
    EXPECT_FALSE(engine->IsCorrectlySpelled("2nd"));
}

// With soRepeated a second the right after the first is prompted as a repeat, and the
// delete-repeat answer removes one of the pair.
TEST_F(OrthexSpellTest, RepeatedWords) {
    setOptions({soRepeated});
    EXPECT_EQ(check("I saw the the cat", {deleteRepeat("the the")}), "I saw the cat");
    EXPECT_EQ(prompts, (Words{"the the (repeated)"}));
    // At a repeated word only Ignore, Undo and the repeat actions work.
    EXPECT_EQ(check("the the cat", {{"the the",
                                     [](TOrthexSpell3Base& e) {
                                         // Neither Change nor Add is taken at a repeated word: the
                                         // engine still waits until ActIgnoreRepeat.
                                         e.ActChange("x");
                                         e.ActAdd();
                                         EXPECT_TRUE(e.WaitingAtWord());
                                         e.ActIgnoreRepeat();
                                     }}}),
              "the the cat");
    // Two spaces, another line or a misspelled word ending the same are no
    // repetition.
    EXPECT_EQ(check("the  the\nthe xthe the", {ignore("xthe")}), "the  the\nthe xthe the");
    // With the option off the pair passes without a prompt.
    setOptions({});
    EXPECT_EQ(check("the the", {}), "the the");
}

// A parsing engine of the host's own, not derived from the built-in one: it
// hands the work to one, with the driver's skip callbacks.
class ForwardingEngine : public TParsingEngine {
public:
    // Keeps the parser, then copies the driver's skip callbacks into the inner engine before
    // starting it, so skips the inner engine finds reach the driver.
    void BeginParse(TControlParser& Parser, int Mode) override {
        FParser = &Parser;
        inner_.OnInlineSkip = OnInlineSkip;
        inner_.OnWordSkip = OnWordSkip;
        inner_.BeginParse(Parser, Mode);
    }
    // Word positions and words come straight from the inner engine.
    void BackUpToWordStart(TParserCoord X, TParserCoord Y) override { inner_.BackUpToWordStart(X, Y); }
    std::string NextWord() override { return inner_.NextWord(); }

private:
    TMainParsingEngine inner_;
};

// The results must match those of RepeatedWords with the built-in engine.
TEST_F(OrthexSpellTest, RepeatedWordsWithAnotherParsingEngine) {
    setOptions({soRepeated});
    engine->SetParsingEngine(std::make_unique<ForwardingEngine>());
    EXPECT_EQ(check("I saw the the cat", {deleteRepeat("the the")}), "I saw the cat");
    EXPECT_EQ(prompts, (Words{"the the (repeated)"}));
    EXPECT_EQ(check("the  the\nthe xthe the", {ignore("xthe")}), "the  the\nthe xthe the");
}

// The host adds its ignore rules after the options are in force, before
// the listeners hear of the change; the rules are built once per options.
TEST_F(OrthexSpellTest, ConfigurationEventsComeInTheirOrder) {
    std::vector<std::string> log;
    engine->OnAddCustomIgnore = [&](TOrthexSpell3Base& e) {
        log.push_back(std::string("add ignore, live spelling ") + (e.LiveSpelling() ? "on" : "off"));
    };
    engine->OptionsAppliedListeners.Add(&log, [&](TOrthexSpell3Base&) { log.push_back("options applied"); });
    engine->OnConfigChanged = [&](TOrthexSpell3Base&) { log.push_back("config changed"); };
    engine->ConfigChangedListeners.Add(&log, [&](TOrthexSpell3Base&) { log.push_back("config listeners"); });
    // The first lookup loads the configuration; its events are then cleared, so the log holds only
    // those of the option change.
    engine->IsCorrectlySpelled("cat");  // loads the configuration
    log.clear();

    // Live spelling is already on when the ignore rules are added, and that handler runs before
    // the options-applied listeners and OnConfigChanged.
    setOptions({TSpellOption::soLiveSpelling});
    EXPECT_EQ(log, (std::vector<std::string>{"add ignore, live spelling on", "options applied", "config changed",
                                             "config listeners"}));
    log.clear();
    // Setting the same options again must not rebuild the ignore rules.
    setOptions({TSpellOption::soLiveSpelling});  // unchanged: no second set of rules
    EXPECT_EQ(std::count(log.begin(), log.end(), "add ignore, live spelling on"), 0);
}

// Off by default, so THe is prompted like any misspelling; with soDUalCaps, THe and HOuse lose
// their second capital silently while the all-capitals TV is left to the prompt.
TEST_F(OrthexSpellTest, DualCapitalsAreCorrectedWhenTheOptionIsSet) {
    EXPECT_EQ(check("THe cat", {ignore("THe")}), "THe cat");
    setOptions({soDUalCaps});
    EXPECT_EQ(check("THe cat HOuse TV", {ignore("TV")}), "The cat House TV");
}

// Trace: the text has the and cat, then 40 times three French words, then l'homme; with elision
// on, l'homme counts as two, so 2 + 120 + 2 = 124 words are checked.
TEST_F(OrthexSpellTest, PrimaryDictionaryFollowsTheHitsAfterOneHundredWords) {
    compileTo(tmp.file("French.qxm"), {"le", "chat", "est", "sur", "homme"}, 1036, "Test French");
    engine = makeEngine();
    engine->ConfigDefaultMain = {"Test.qxm", "French.qxm"};
    auto* parsing = dynamic_cast<TMainParsingEngine*>(&engine->ParsingEngine());
    ASSERT_NE(parsing, nullptr);
    std::vector<std::uint32_t> languages;
    // Records the primary language as each word is checked.
    engine->OnWordCheck = [&](TOrthexSpell3Base& e, const std::string&, TWordCheckType&, std::string&) {
        languages.push_back(e.PrimaryLanguageId());
    };
    std::string text = "the cat ";
    for (int i = 0; i < 40; ++i) text += "le chat est ";
    text += "l'homme";
    check(text, {});
    ASSERT_EQ(languages.size(), 124u);  // l'homme is two words once the French rule is on
    // The first 99 words, indexes 0 to 98, see the English primary; the hundredth, index 99, is
    // checked after the re-selection that the French hits win.
    EXPECT_EQ(languages[98], 1033u);
    EXPECT_EQ(languages[99], 1036u);  // the hundredth word re-selects
    EXPECT_TRUE(parsing->FrenchElision());
    // The French dictionary has become primary, with the parsing engine's elision rule on.
    EXPECT_EQ(engine->MainDictionarySet().Primary()->Title(), "Test French");
}

// Trace: aaq is changed to a, bbq ignored for all, ccq changed to cat.
TEST_F(OrthexSpellTest, EventsAroundChangesAndSkips) {
    int beforeChange = 0;
    std::vector<std::string> events;
    engine->OnBeforeChange = [&](TOrthexSpell3Base&) { ++beforeChange; };
    engine->OnParserReplaceWord = [&](TOrthexSpell3Base&, bool before, const std::string& r, int state) {
        events.push_back((before ? "replace> " : "replace< ") + r + " " + std::to_string(state));
    };
    engine->OnParserIgnoreWord = [&](TOrthexSpell3Base&, bool before, int state) {
        events.push_back((before ? "skip> " : "skip< ") + std::to_string(state));
    };
    std::vector<std::string> heard;
    int listener = 0;
    engine->WordSkippedListeners.Add(&listener, [&](TOrthexSpell3Base& e) {
        heard.push_back(std::to_string(e.WordSkippedListeners.State) + (e.WordSkippedListeners.Before ? "b" : "a"));
    });
    int completed = 0;
    engine->OnCompleteCheck = [&](TOrthexSpell3Base&) { ++completed; };
    check("aaq bbq ccq", {change("aaq", "a"), ignoreAll("bbq"), change("ccq", "cat")});
    // OnBeforeChange fires once for the check although two words are changed.
    EXPECT_EQ(beforeChange, 1);
    EXPECT_EQ(completed, 1);
    // Each replace and skip is reported before and after, with the replacement and a state; the
    // ignore-all skip carries state 11 and the changes 0.
    EXPECT_EQ(events,
              (Words{"replace> a 0", "replace< a 0", "skip> 11", "skip< 11", "replace> cat 0", "replace< cat 0"}));
    // The listener reads the state and Before flag from the list itself, and hears only the one
    // ignore-all skip.
    EXPECT_EQ(heard, (Words{"11b", "11a"}));
}

// The handler overrides the verdict: cat, a correct word, is replaced by dog without a prompt, and
// zzq is accepted, so no answers are needed.
TEST_F(OrthexSpellTest, OnWordCheckMayChangeTheVerdict) {
    engine->OnWordCheck = [](TOrthexSpell3Base&, const std::string& w, TWordCheckType& type, std::string& r) {
        if (w == "cat") {
            type = TWordCheckType::wcCorrected;
            r = "dog";
        } else if (w == "zzq") {
            type = TWordCheckType::wcAccepted;
        }
    };
    EXPECT_EQ(check("the cat zzq", {}), "the dog zzq");
}

TEST_F(OrthexSpellTest, UndoStackLimitAndStates) {
    // With a limit of 1 only the latest step survives: at ccq the stack holds just the ignore of
    // bbq, at X 5 as the parser reports it.
    engine->MaxUndo = 1;
    check("aaq bbq ccq", {ignore("aaq"), ignore("bbq"), {"ccq", [](TOrthexSpell3Base& e) {
                                                             ASSERT_EQ(e.UndoStack().size(), 1u);
                                                             EXPECT_EQ(e.UndoStack()[0].Word, "bbq");
                                                             EXPECT_EQ(e.UndoStack()[0].X, 5);
                                                             e.ActIgnore();
                                                         }}});
    EXPECT_FALSE(engine->HasUndo());  // cleared when the check ends
    // MaxUndo 0 keeps no steps, so even after ignoring aaq there is nothing to undo.
    engine->MaxUndo = 0;
    check("aaq bbq", {ignore("aaq"), {"bbq", [](TOrthexSpell3Base& e) {
                                          EXPECT_FALSE(e.HasUndo());
                                          e.ActIgnore();
                                      }}});
}

// An empty name leaves no active custom dictionary: Add then only lets the first qwx pass, the
// second is prompted again, and the auto-correct still changes it in the text.
TEST_F(OrthexSpellTest, AddWithoutActiveDictionaryOnlyPasses) {
    engine->ConfigDefaultActiveCustom = "";
    engine->Config().EnsureLoaded();
    EXPECT_EQ(engine->ActiveCustomDictionary(), nullptr);
    EXPECT_EQ(check("qwx qwx", {add("qwx"), autoCorrect("qwx", "cat")}), "qwx cat");
}

// Counts live parsers: a nested SpellCheckSource is refused while a check runs, and its parser
// must be destroyed before that call returns.
TEST_F(OrthexSpellTest, ReentrantChecksAreRefusedAndTheirParserFreed) {
    struct CountingParser : TStringParser {
        explicit CountingParser(std::string& s, int& alive) : TStringParser(s), alive_(alive) { ++alive_; }
        ~CountingParser() override { --alive_; }
        int& alive_;
    };
    int alive = 0;
    std::string inner = "zzq";
    script({{"aaq", [&](TOrthexSpell3Base& e) {
                 e.SpellCheckSource(std::make_unique<CountingParser>(inner, alive), 2);
                 EXPECT_EQ(alive, 1);  // only the running check's parser
                 e.ActIgnore();
             }}});
    std::string text = "aaq";
    engine->SpellCheckSource(std::make_unique<CountingParser>(text, alive), 2);
    // The outer parser is freed as well once its check ends.
    EXPECT_EQ(alive, 0);
}

// 50000 prompts are each answered inside OnPromptWord; the check must go on without each answer
// nesting a further prompt, and MaxUndo 0 keeps no undo steps for them.
TEST_F(OrthexSpellTest, ManyPromptsDecidedInTheHandlerDoNotNest) {
    std::string text;
    for (int i = 0; i < 50000; ++i) text += "zzq ";
    int prompts = 0;
    engine->OnPromptWord = [&](TOrthexSpell3Base& e, const std::string&, bool) {
        ++prompts;
        e.ActIgnore();
    };
    engine->MaxUndo = 0;
    engine->SpellCheckText(text);
    EXPECT_EQ(prompts, 50000);
    EXPECT_FALSE(engine->Checking());
}

TEST_F(OrthexSpellTest, SuggestionsLearnedCorrectionsAndTheMappingDictionary) {
    std::vector<std::string> list;
    // The suggestions for teh must include the.
    engine->GetSuggestions("teh", list);
    EXPECT_NE(std::find(list.begin(), list.end(), "the"), list.end());
    // A replacement the user chose is learned; with SuggestionsAutoReplace it
    // is made without asking.
    check("teh", {change("teh", "then")});
    // Choosing then earlier does not by itself change the text: teh is still prompted until
    // SuggestionsAutoReplace is on, after which teh becomes then with no answer.
    EXPECT_EQ(check("teh", {ignore("teh")}), "teh");
    engine->SetSuggestionsAutoReplace(true);
    EXPECT_EQ(check("teh cat", {}), "then cat");
    // A word the mapping dictionary maps counts as excluded and is replaced.
    makeCustomDictionary(tmp.file("map.qxu"), {}, {}, {{"cat", "dog"}});
    engine->SetMappingDictionaryName(tmp.file("map.qxu"));
    EXPECT_TRUE(engine->IsWordExcluded("cat"));
    EXPECT_EQ(check("the cat", {}), "the dog");
}

// Edit candidates are settled by a walk of the main dictionary only while no
// other word can be accepted; words of the user's lists are still offered.
TEST_F(OrthexSpellTest, SuggestionsOfferWordsOfTheUsersLists) {
    // Read through the TSuggestionHost interface the suggestion search uses.
    const auto onlyPrimary = [&] { return static_cast<TSuggestionHost&>(*engine).AcceptsOnlyPrimaryWords(); };
    std::vector<std::string> list;
    engine->GetSuggestions("zzqb", list);
    EXPECT_TRUE(onlyPrimary());
    // One ignore-all word turns off the main-dictionary-only walk, and the next suggestion list
    // offers it; removing the word turns the walk back on.
    engine->IgnoreAllList().AddWord("zzqa");
    EXPECT_FALSE(onlyPrimary());
    engine->GetSuggestions("zzqb", list);
    EXPECT_NE(std::find(list.begin(), list.end(), "zzqa"), list.end());
    engine->IgnoreAllList().RemoveWord("zzqa");
    EXPECT_TRUE(onlyPrimary());
    // A custom case rule also rules out the walk.
    engine->AllowedCases = TCaseModification::cmCustom;
    EXPECT_FALSE(onlyPrimary());
}

// Trace over six words: teh and dgo get verdict 3 and the second the verdict 4, so three words
// count as misspelled; each word reaches the callback with its verdict as a number.
TEST_F(OrthexSpellTest, SilentScanCountsWithoutChanging) {
    setOptions({soRepeated});
    std::string text = "The cat teh the the dgo";
    EXPECT_EQ(engine->CountWordsInText(text), 6);
    TStringParser parser(text);
    std::vector<std::string> seen;
    const auto r =
        engine->SilentScan(parser, 2, true, false, [&](const std::string& w, TWordCheckType v, TControlParser&) {
            seen.push_back(w + ":" + std::to_string(static_cast<int>(v)));
            return true;
        });
    EXPECT_EQ(r.Words, 6);
    EXPECT_EQ(r.Misspelled, 3);
    EXPECT_EQ(seen, (Words{"The:0", "cat:0", "teh:3", "the:0", "the:4", "dgo:3"}));
    EXPECT_EQ(engine->SilentScan(parser, 2, true, true).Misspelled, 1);
    EXPECT_EQ(engine->SilentScan(parser, 1, true).Words, 0);  // only modes 0 and 2
    // None of the scans wrote to the text.
    EXPECT_EQ(text, "The cat teh the the dgo");
}

// Adding the same owner twice keeps only the first handler, so A never runs and Count is 3; b
// removes c and itself while firing, so the first Fire calls a and b, the second only a.
TEST(EventList, ListenersInOrderOnceEachAndRemovableWhileFiring) {
    TOrthexSpell3Base engine;
    engine.SetConfigStorage(TConfigStorage::csNone);
    TEventList list;
    std::string calls;
    int a = 0, b = 0, c = 0;
    list.Add(&a, [&](TOrthexSpell3Base&) { calls += "a"; });
    list.Add(&b, [&](TOrthexSpell3Base&) {
        calls += "b";
        list.Remove(&c);
        list.Remove(&b);
    });
    list.Add(&a, [&](TOrthexSpell3Base&) { calls += "A"; });  // already present
    list.Add(&c, [&](TOrthexSpell3Base&) { calls += "c"; });
    EXPECT_EQ(list.Count(), 3u);
    list.Fire(engine);
    list.Fire(engine);
    EXPECT_EQ(calls, "aba");
    EXPECT_FALSE(list.Contains(&b));
}

}  // namespace
}  // namespace scrivona::testing
