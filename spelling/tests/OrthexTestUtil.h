// A spell-check driver over small dictionaries in a temporary folder, with a
// settings store of its own, and a script of answers to its prompts.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MainDictionaryTestFiles.h"
#include "platform/core/SettingsStore.h"
#include "spelling/CustomDictionary.h"
#include "spelling/OrthexSpell.h"

namespace scrivona::testing {

using Words = std::vector<std::string>;

// English words of the test dictionary.
inline const Words& testWords() {
    // Built on the first call and returned by reference, so every fixture compiles the same list.
    // Entries such as "Paris" and "I" keep their capitals.
    static const Words words = {"a",   "cat",  "can",   "color", "dog", "hello", "Paris", "sat",
                                "saw", "the",  "mat",   "on",    "I",   "we",    "see",   "run",
                                "was", "here", "there", "is",    "big", "small", "house", "then"};
    return words;
}

// Any file at `path` is deleted first, so the dictionary always starts empty instead of merging
// with old content. SetActive(true) makes the attached dictionary usable before the entries are
// added by kind, and Save writes the result.
inline void makeCustomDictionary(const std::string& path, const Words& added, const Words& excluded = {},
                                 const std::vector<std::pair<std::string, std::string>>& pairs = {}) {
    std::filesystem::remove(path);
    TCustomDictionary d;
    d.AttachFile(path);
    d.SetActive(true);
    for (const auto& w : added) d.AddWord(w);
    for (const auto& w : excluded) d.AddExclusion(w);
    for (const auto& [w, r] : pairs) d.AddCorrectionPair(w, r);
    d.Save();
}

// One answer to a prompt: the word expected and what to do.
struct Answer {
    // The word the prompt must name. A mismatch is reported, but the action still runs.
    std::string expected;
    // Runs against the engine while its prompt is open. Each factory below builds one that calls a
    // single Act method.
    std::function<void(TOrthexSpell3Base&)> act;
};

inline Answer ignore(std::string w) {
    return {std::move(w), [](TOrthexSpell3Base& e) { e.ActIgnore(); }};
}
inline Answer ignoreAll(std::string w) {
    return {std::move(w), [](TOrthexSpell3Base& e) { e.ActIgnoreAll(); }};
}
inline Answer add(std::string w) {
    return {std::move(w), [](TOrthexSpell3Base& e) { e.ActAdd(); }};
}
inline Answer undo(std::string w) {
    return {std::move(w), [](TOrthexSpell3Base& e) { e.ActUndo(); }};
}
inline Answer cancel(std::string w) {
    return {std::move(w), [](TOrthexSpell3Base& e) { e.ActCancel(); }};
}
inline Answer change(std::string w, std::string r) {
    // `r` is captured by value, so the replacement lives on after the factory returns.
    return {std::move(w), [r](TOrthexSpell3Base& e) { e.ActChange(r); }};
}
inline Answer changeAll(std::string w, std::string r) {
    return {std::move(w), [r](TOrthexSpell3Base& e) { e.ActChangeAll(r); }};
}
inline Answer autoCorrect(std::string w, std::string r) {
    return {std::move(w), [r](TOrthexSpell3Base& e) { e.ActAutoCorrect(r); }};
}
inline Answer deleteRepeat(std::string w) {
    return {std::move(w), [](TOrthexSpell3Base& e) { e.ActDeleteRepeat(); }};
}

class OrthexFixture : public ::testing::Test {
protected:
    // The order matters: the store and both dictionary files must exist before makeEngine points
    // the engine at them. A failed ASSERT returns from SetUp before any of them is made.
    void SetUp() override {
        ASSERT_FALSE(tmp.path().empty());
        store = std::make_unique<SettingsStore>(tmp.file("registry.db"));
        compileTo(tmp.file("Test.qxm"), testWords(), 1033, "Test English");
        makeCustomDictionary(tmp.file("user.qxu"), {});
        engine = makeEngine();
    }
    // Frees the engine while the store and folder it points at still exist.
    void TearDown() override { engine.reset(); }

    // A silent engine over the temporary folder, configuration not stored.
    std::unique_ptr<TOrthexSpell3Base> makeEngine() {
        auto e = std::make_unique<TOrthexSpell3Base>();
        // The engine gets a raw pointer, so `store` must outlive it.
        e->RegistryStore = store.get();
        e->SetConfigStorage(TConfigStorage::csNone);
        e->SetConfigDictionaryDir({tmp.path()});
        e->ConfigDefaultMain = {"Test.qxm"};
        e->ConfigDefaultActiveCustom = "user.qxu";
        e->ConfigDefaultOptions = {};
        e->UseHourglassCursor = false;
        e->SetSuggestionsLearningDict(tmp.file("learned.qxl"));
        return e;
    }

    // Answers prompts from `answers` in order; a prompt beyond them cancels.
    // Records every prompt as "word" or "word word (repeated)".
    void script(std::vector<Answer> answers) {
        answers_ = std::move(answers);
        next_ = 0;
        prompts.clear();
        // The handler captures `this` and reads answers_ and next_ at each prompt. A prompt
        // flagged as repeated is recorded with the " (repeated)" suffix.
        engine->OnPromptWord = [this](TOrthexSpell3Base& e, const std::string& w, bool repeated) {
            prompts.push_back(repeated ? w + " (repeated)" : w);
            // Past the end of the script the failure is recorded, and cancelling stops the check
            // instead of leaving the prompt unanswered.
            if (next_ >= answers_.size()) {
                ADD_FAILURE() << "unexpected prompt: " << w;
                e.ActCancel();
                return;
            }
            const Answer& a = answers_[next_++];
            // next_ has already been advanced, so the message numbers prompts from 1.
            EXPECT_EQ(w, a.expected) << "prompt " << next_;
            a.act(e);
        };
    }
    // False both when answers are left over and when none were given for prompts that came.
    bool scriptDone() const { return next_ == answers_.size(); }

    // Checks `text` with the script and returns the result.
    std::string check(std::string text, std::vector<Answer> answers) {
        script(std::move(answers));
        // The string returned below is `text` as it stands after SpellCheckText.
        engine->SpellCheckText(text);
        // The check must have ended by the time SpellCheckText returns.
        EXPECT_FALSE(engine->Checking());
        EXPECT_TRUE(scriptDone()) << "answered " << next_ << " of " << answers_.size();
        return text;
    }

    TempFolder tmp;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<TOrthexSpell3Base> engine;
    // Cleared by each call to script and filled by the prompt handler.
    std::vector<std::string> prompts;

private:
    std::vector<Answer> answers_;
    std::size_t next_ = 0;
};

}  // namespace scrivona::testing
