// The spelling popup: its items for a misspelled and a repeated word and for
// each option switched off, what each choice does to the dictionaries, and
// the menu shown for real.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "SpellUiTestUtil.h"
#include "spelling/UIStrings.h"
#include "spelling/ui/SpellPopup.h"

namespace scrivona::testing {
namespace {

using PO = TSpellPopupOption;

// The items of a menu as text: "-" a separator, " (off)" after a disabled
// item, a submenu as "Caption[item|item]".
std::string describe(const QMenu* menu) {
    // Actions are joined with " / ", a submenu lists its items' text joined with "|" inside
    // brackets, and " (off)" follows a disabled action, so a result reads like "&Change All[the] /
    // &Spelling ...".
    std::string out;
    for (QAction* a : menu->actions()) {
        if (!out.empty()) out += " / ";
        if (a->isSeparator()) {
            out += "-";
            continue;
        }
        out += a->text().toStdString();
        if (QMenu* sub = a->menu()) {
            std::string items;
            for (QAction* s : sub->actions()) items += (items.empty() ? "" : "|") + s->text().toStdString();
            out += "[" + items + "]";
        }
        if (!a->isEnabled()) out += " (off)";
    }
    return out;
}

// The item of `tag` (and `caption`, when given), in the menu or a submenu.
QAction* findItem(QMenu* menu, int tag, const QString& caption = {}) {
    // The search is depth first: a submenu's items are tried before anything else, and an action
    // that opens a submenu never matches itself.
    for (QAction* a : menu->actions()) {
        if (QMenu* sub = a->menu())
            if (QAction* hit = findItem(sub, tag, caption)) return hit;
        // An empty caption matches any text, so the first item with the tag wins; a caption picks
        // one of several items that share a tag.
        if (!a->isSeparator() && !a->menu() && a->property(TSpellPopup::kTagProperty).toInt() == tag &&
            (caption.isEmpty() || a->text() == caption))
            return a;
    }
    return nullptr;
}

class SpellPopupTest : public SpellUiFixture {
protected:
    // Shows the popup for `word` through the host's showing step: the items
    // are recorded in `items`, and the item of `pick` (with `caption`, when
    // given) is clicked; none when pick is spCancel.
    PO show(std::string& word, TSpellPopupOptions options, PO pick = PO::spCancel, const QString& caption = {},
            bool repeated = false) {
        // The handler replaces the popup's own showing step, so no real menu opens and the test
        // reads and clicks the built menu directly.
        TSpellPopup& popup = spell->SpellPopup();
        // The handler runs inside ShowSpellingPopup, before show returns, so its references to
        // pick, caption and items are still live when it is called.
        popup.OnPopupDoMenu = [&](TSpellPopup& p, QObject* menu, int, int, int& action, std::string& chosen) {
            auto* m = qobject_cast<QMenu*>(menu);
            ASSERT_NE(m, nullptr);
            items = describe(m);
            // When nothing is picked, action and chosen are left as the handler received them, and
            // the case table expects spCancel back.
            if (pick == PO::spCancel) return;
            QAction* item = findItem(m, static_cast<int>(pick), caption);
            ASSERT_NE(item, nullptr) << items;
            ASSERT_TRUE(item->isEnabled()) << items;
            // The default click handler, as a click on the item runs it.
            item->trigger();
            // action and chosen are what the popup reads after the handler returns: the item's
            // tag, and its word property when it has one, else an empty string.
            action = item->property(TSpellPopup::kTagProperty).toInt();
            const QVariant w = item->property(TSpellPopup::kWordProperty);
            chosen = w.isValid() ? w.toByteArray().toStdString() : std::string();
            (void)p;
        };
        // repeated tells the popup that word is a doubled word and not a misspelling.
        return spell->ShowSpellingPopup(host.get(), options, QPoint(10, 10), word, repeated);
    }

    // An engine whose configuration names no active custom dictionary.
    void withoutActiveDictionary() {
        spell = makeSpell();
        // Clearing the configured name leaves the new engine without an active custom dictionary.
        spell->ConfigDefaultActiveCustom.clear();
    }

    // The description of the last menu shown through show().
    std::string items;
};

const TSpellPopupOptions kAll = TSpellPopup::kAllOptions;

TSpellPopupOptions allBut(PO off) {
    // Copies the full set and drops one option, so allBut(PO::spAdd) builds the menu with every
    // item except Add.
    TSpellPopupOptions o = kAll;
    o.Exclude(off);
    return o;
}

TEST_F(SpellPopupTest, ItemsFollowTheWordTheOptionsAndTheActiveDictionary) {
    struct Case {
        const char* name;
        std::string word;
        TSpellPopupOptions options;
        bool activeDictionary;
        bool repeated;
        std::string expected;
    };
    // Each expected menu uses sugs, so the suggestion appears at the top and inside both submenus.
    const std::string sugs = "the";  // the test dictionary's suggestion for "teh"
    const std::vector<Case> cases = {
        {"misspelled, all", "teh", kAll, true, false,
         "the / - / I&gnore / &Ignore All / &Add / - / &Change All[" + sugs + "] / A&uto Correct[" + sugs +
             "] / &Spelling ..."},
        {"no suggestions", "qxzqxz", kAll, true, false,
         "(no suggestions) (off) / - / I&gnore / &Ignore All / &Add / - / &Spelling ..."},
        {"no active dictionary", "teh", kAll, false, false,
         "the / - / I&gnore / &Ignore All / &Add (off) / - / &Change All[" + sugs + "] / &Spelling ..."},
        {"repeated", "the the", kAll, true, true, "the / - / I&gnore / - / &Spelling ..."},
        {"no options", "teh", {}, true, false, "-"},
        {"replace off: no suggestions, so no submenus", "teh", allBut(PO::spReplace), true, false,
         "I&gnore / &Ignore All / &Add / - / &Spelling ..."},
        {"ignore off", "teh", allBut(PO::spIgnore), true, false,
         "the / - / &Ignore All / &Add / - / &Change All[" + sugs + "] / A&uto Correct[" + sugs + "] / &Spelling ..."},
        {"ignore all off", "teh", allBut(PO::spIgnoreAll), true, false,
         "the / - / I&gnore / &Add / - / &Change All[" + sugs + "] / A&uto Correct[" + sugs + "] / &Spelling ..."},
        {"add off", "teh", allBut(PO::spAdd), true, false,
         "the / - / I&gnore / &Ignore All / - / &Change All[" + sugs + "] / A&uto Correct[" + sugs +
             "] / &Spelling ..."},
        {"change all off", "teh", allBut(PO::spChangeAll), true, false,
         "the / - / I&gnore / &Ignore All / &Add / - / A&uto Correct[" + sugs + "] / &Spelling ..."},
        {"auto correct off", "teh", allBut(PO::spAutoCorrect), true, false,
         "the / - / I&gnore / &Ignore All / &Add / - / &Change All[" + sugs + "] / &Spelling ..."},
        {"dialog off", "teh", allBut(PO::spDialog), true, false,
         "the / - / I&gnore / &Ignore All / &Add / - / &Change All[" + sugs + "] / A&uto Correct[" + sugs + "]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new engine, so the case without an active dictionary does not affect
        // the ones after it.
        if (!c.activeDictionary)
            withoutActiveDictionary();
        else
            spell = makeSpell();
        std::string word = c.word;
        // Nothing is picked, so every popup returns spCancel and leaves the word as given.
        EXPECT_EQ(show(word, c.options, PO::spCancel, {}, c.repeated), PO::spCancel);
        EXPECT_EQ(items, c.expected);
        EXPECT_EQ(word, c.word);
    }
}

TEST_F(SpellPopupTest, CaptionsComeInTheInterfaceLanguage) {
    spell->SetUILanguage(TSpellLanguageType::ltGerman);
    std::string word = "qxzqxz";
    show(word, kAll);
    // The expected menu is built from the German caption table itself, so the test checks that the
    // menu takes its captions from that table.
    auto de = [](TSpellLanguageString id) { return std::string(UIString(TSpellLanguageType::ltGerman, id)); };
    EXPECT_EQ(items, de(TSpellLanguageString::lsMnNoSuggestions) + " (off) / - / " +
                         de(TSpellLanguageString::lsMnIgnore) + " / " + de(TSpellLanguageString::lsMnIgnoreAll) +
                         " / " + de(TSpellLanguageString::lsMnAdd) + " / - / " +
                         de(TSpellLanguageString::lsMnSpelling));
    // Rules out a German entry equal to the English caption, which would let the first check pass
    // without any translation.
    EXPECT_NE(de(TSpellLanguageString::lsMnIgnore), "I&gnore");
}

TEST_F(SpellPopupTest, EachChoiceReturnsItsResultAndStoresWhatItMeans) {
    std::string word = "teh";
    // A plain suggestion replaces the word and teaches the learning dictionary the pair.
    EXPECT_EQ(show(word, kAll, PO::spReplace, "the"), PO::spReplace);
    EXPECT_EQ(word, "the");
    std::string learned;
    ASSERT_NE(spell->Suggestions().LearningDictionary(), nullptr);
    EXPECT_TRUE(spell->Suggestions().LearningDictionary()->FindCorrection("teh", learned));
    EXPECT_EQ(learned, "the");

    word = "teh";
    EXPECT_EQ(show(word, kAll, PO::spChangeAll, "the"), PO::spChangeAll);
    EXPECT_EQ(word, "the");
    std::string replacement;
    // Change All keeps the pair only in the ignore-all list; the active custom dictionary does not
    // get it.
    EXPECT_TRUE(spell->IgnoreAllList().FindCorrection("teh", replacement));
    EXPECT_EQ(replacement, "the");
    EXPECT_FALSE(spell->ActiveCustomDictionary()->FindCorrection("teh", replacement));

    word = "hte";
    EXPECT_EQ(show(word, kAll, PO::spAutoCorrect, "the"), PO::spAutoCorrect);
    EXPECT_EQ(word, "the");
    // Auto Correct stores the pair in the active custom dictionary.
    EXPECT_TRUE(spell->ActiveCustomDictionary()->FindCorrection("hte", replacement));
    EXPECT_EQ(replacement, "the");

    word = "zorbly";
    // Add leaves the word as it is and stores it in the active custom dictionary.
    EXPECT_EQ(show(word, kAll, PO::spAdd), PO::spAdd);
    EXPECT_EQ(word, "zorbly");
    EXPECT_TRUE(spell->ActiveCustomDictionary()->IsAdded("zorbly"));

    word = "quux";
    EXPECT_EQ(show(word, kAll, PO::spIgnoreAll), PO::spIgnoreAll);
    EXPECT_TRUE(spell->IgnoreAllList().IsAdded("quux"));
    // After Ignore All the engine counts the word as correct.
    EXPECT_TRUE(spell->IsCorrectlySpelled("quux"));

    word = "blarg";
    EXPECT_EQ(show(word, kAll, PO::spIgnore), PO::spIgnore);
    // Ignore stores nothing, so the word is still reported as wrong afterwards.
    EXPECT_FALSE(spell->IsCorrectlySpelled("blarg"));
    // The Spelling item only reports spDialog and leaves the word unchanged.
    EXPECT_EQ(show(word, kAll, PO::spDialog), PO::spDialog);
    EXPECT_EQ(word, "blarg");
}

TEST_F(SpellPopupTest, RepeatedWordOffersTheSingleWordAndLearnsNothing) {
    // Both the doubled form and the single word end up as "the".
    for (const std::string given : {"the the", "the"}) {
        std::string word = given;
        EXPECT_EQ(show(word, kAll, PO::spReplace, "the", true), PO::spReplace);
        EXPECT_EQ(word, "the");
    }
    std::string learned;
    // Replacing a repeated word teaches the learning dictionary nothing.
    EXPECT_FALSE(spell->Suggestions().LearningDictionary()->FindCorrection("the the", learned));
}

TEST_F(SpellPopupTest, WithoutActiveDictionaryNothingIsStored) {
    withoutActiveDictionary();
    std::string word = "zorbly";
    // Add is shown disabled; a host's own showing step may still report it.
    spell->SpellPopup().OnPopupDoMenu = [](TSpellPopup&, QObject*, int, int, int& action, std::string&) {
        // This handler reports Add without any click; the popup refuses it, because Add needs an
        // active dictionary.
        action = static_cast<int>(PO::spAdd);
    };
    // The refused choice comes back as spCancel.
    EXPECT_EQ(spell->ShowSpellingPopup(host.get(), kAll, {}, word), PO::spCancel);
    // Auto Correct with a chosen word is refused in the same way: the result is spCancel and the
    // word stays unchanged.
    spell->SpellPopup().OnPopupDoMenu = [](TSpellPopup&, QObject*, int, int, int& action, std::string& chosen) {
        action = static_cast<int>(PO::spAutoCorrect);
        chosen = "the";
    };
    word = "teh";
    EXPECT_EQ(spell->ShowSpellingPopup(host.get(), kAll, {}, word), PO::spCancel);
    EXPECT_EQ(word, "teh");
    // The refused Add did not store "zorbly".
    EXPECT_FALSE(spell->IsCorrectlySpelled("zorbly"));
}

TEST_F(SpellPopupTest, ResultHandlerChangesWhatListenersSignalAndCallerSee) {
    TSpellPopup& popup = spell->SpellPopup();
    // OnPopupResult may rewrite the result word and option before the listeners, the signal or the
    // caller see them.
    popup.OnPopupResult = [](TSpellPopup&, const std::string& misspelled, std::string& result, PO& option) {
        EXPECT_EQ(misspelled, "teh");
        EXPECT_EQ(option, PO::spReplace);
        result = "tea";
        option = PO::spChangeAll;
    };
    PO heard = PO::spCancel;
    int listenerCalls = 0;
    // The listener is registered under this so it can be removed at the end, and it reads the
    // result from the engine's listener list.
    spell->PopupResultListeners.Add(this, [&](TOrthexSpell3Base& e) {
        heard = e.PopupResultListeners.Result;
        ++listenerCalls;
    });
    PO signalled = PO::spCancel;
    QString signalledWord;
    // Chosen carries the option and the word as they are after the handler's changes.
    QObject::connect(&popup, &TSpellPopup::Chosen, [&](PO r, const QString& w) {
        signalled = r;
        signalledWord = w;
    });
    std::string word = "teh";
    // The caller gets the handler's spChangeAll, not the clicked spReplace, and the word "tea"
    // instead of "the".
    EXPECT_EQ(show(word, kAll, PO::spReplace, "the"), PO::spChangeAll);
    EXPECT_EQ(word, "tea");
    EXPECT_EQ(heard, PO::spChangeAll);
    EXPECT_EQ(listenerCalls, 1);
    EXPECT_EQ(signalled, PO::spChangeAll);
    EXPECT_EQ(signalledWord, QStringLiteral("tea"));
    // Removes the listener, whose lambda refers to locals of this test.
    spell->PopupResultListeners.Remove(this);
}

TEST_F(SpellPopupTest, EmptyWordAndSecondPopupAreRefusedWithoutEvents) {
    TSpellPopup& popup = spell->SpellPopup();
    int events = 0;
    popup.OnPopupResult = [&](TSpellPopup&, const std::string&, std::string&, PO&) { ++events; };
    std::string empty;
    // An empty word is refused at once: spCancel comes back and no event fires.
    EXPECT_EQ(spell->ShowSpellingPopup(host.get(), kAll, {}, empty), PO::spCancel);
    EXPECT_EQ(events, 0);

    // While one popup is open, a second one of the same engine (even from
    // another popup object) is refused; the first one runs to its end.
    TSpellPopup other(*spell);
    PO inner = PO::spDialog;
    popup.OnPopupDoMenu = [&](TSpellPopup&, QObject*, int, int, int& action, std::string&) {
        EXPECT_TRUE(TSpellPopup::IsOpen(*spell));
        std::string w = "teh";
        // The engine already has a popup open, so the inner one is refused and returns spCancel.
        inner = other.ShowSpellingPopup(host.get(), kAll, {}, w);
        action = static_cast<int>(PO::spIgnore);
    };
    std::string word = "teh";
    // The outer popup still ends with its own choice, and only it raised an event, so the count is
    // one.
    EXPECT_EQ(spell->ShowSpellingPopup(host.get(), kAll, {}, word), PO::spIgnore);
    EXPECT_EQ(inner, PO::spCancel);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(TSpellPopup::IsOpen(*spell));
    // The menu is gone with the popup.
    EXPECT_TRUE(host->findChildren<QMenu*>().isEmpty());
}

TEST_F(SpellPopupTest, HostMenuWithoutItsOtherStepsShowsNothing) {
    TSpellPopup& popup = spell->SpellPopup();
    QPointer<QObject> supplied;
    // Only the create-menu step is replaced, and it supplies a plain QObject; with no showing step
    // of the host's own, nothing is shown and the result is spCancel.
    popup.OnPopupCreateMenu = [&](TSpellPopup&, QWidget*, QObject*& menu) {
        menu = new QObject;
        supplied = menu;
    };
    std::string word = "teh";
    EXPECT_EQ(spell->ShowSpellingPopup(host.get(), kAll, {}, word), PO::spCancel);
    EXPECT_TRUE(supplied.isNull());  // freed with the popup
}

// The default showing: the menu opens at the point, a click (or Escape)
// ends it, and the choice is the clicked item's.
TEST_F(SpellPopupTest, DefaultMenuIsShownAndClicked) {
    struct Case {
        const char* name;
        QString item;  // empty: Escape
        PO result;
        std::string word;
    };
    for (const Case& c : std::vector<Case>{{"suggestion", "the", PO::spReplace, "the"},
                                           {"submenu item", "Change All/the", PO::spChangeAll, "the"},
                                           {"escape", {}, PO::spCancel, "teh"}}) {
        SCOPED_TRACE(c.name);
        QString shownItems;
        QPoint shownAt;
        // The zero timer fires once ShowSpellingPopup has opened the menu and runs its loop, so
        // the menu can be found as the active popup widget.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            shownAt = menu->pos();
            if (c.item.isEmpty()) {
                QTest::keyClick(menu, Qt::Key_Escape);
                return;
            }
            QMenu* target = menu;
            QString caption = c.item;
            if (caption.contains(QLatin1Char('/'))) {
                // Open the submenu by clicking its item, then click in it.
                const QString subCaption = caption.section(QLatin1Char('/'), 0, 0);
                // Ampersands are removed from each action's text before comparing, so "&Change
                // All" matches "Change All".
                for (QAction* a : menu->actions())
                    if (a->menu() && a->text().remove(QLatin1Char('&')) == subCaption) {
                        menu->setActiveAction(a);
                        // The submenu is opened at its item's top right corner, where a submenu
                        // normally appears beside its item.
                        a->menu()->popup(menu->mapToGlobal(menu->actionGeometry(a).topRight()));
                        target = a->menu();
                    }
                caption = caption.section(QLatin1Char('/'), 1);
            }
            // Clicking the item's centre closes the whole menu with that choice.
            for (QAction* a : target->actions())
                if (a->text() == caption)
                    QTest::mouseClick(target, Qt::LeftButton, {}, target->actionGeometry(a).center());
        });
        std::string word = "teh";
        // The point passed here is where the menu must open, and it is compared with shownAt.
        EXPECT_EQ(spell->ShowSpellingPopup(host.get(), kAll, QPoint(40, 60), word), c.result);
        EXPECT_EQ(word, c.word);
        EXPECT_EQ(shownAt, QPoint(40, 60));
    }
}

}  // namespace
}  // namespace scrivona::testing
