// The definitions window and component offscreen, over a small database:
// what the window shows for a word, browsing and its history, narrowing to a
// part of speech or a sense, a word not found, and picking a word.
#include "definitions/SennicDatabase.h"
#include "definitions/WordLookup.h"
#include "definitions/tests/SmallDatabase.h"
#include "definitions/ui/DefinitionsWindow.h"
#include "definitions/ui/HubDefinitions.h"
#include "definitions/ui/SennicComponent.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/AppFiles.h"
#include "shared/DataManagedDefinitions.h"
#include "spelling/SuiteSpelling.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

// Printers in Qt's namespace, so argument-dependent lookup finds them and failed expectations show
// strings and lists as readable text.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join("|").toStdString() << '}'; }
QT_END_NAMESPACE

using namespace scrivona;
using namespace scrivona::definitions;
using scrivona::definitions::testing::TSmallDatabase;
using scrivona::definitions::testing::TSmallSynset;
using scrivona::testing::waitFor;

namespace {

// Indices into kSynsets; relations name their target synset by these positions, so this order has
// to match the vector's.
enum : std::size_t { kLargeAdj, kLargeInfluential, kSmall, kLargeNoun, kSize, kHound, kRun, kSprint };

// "large" has one noun sense and two adjective senses, which gives two groups. "run" has a long
// noun gloss that wraps, "hound" lets "hounds" be found as an inflection, and the small adjective
// sense has no relations at all.
const std::vector<TSmallSynset> kSynsets = {
    {posAdjective,
     {"large", "big"},
     "above average in size or number; \"a large house\"; \"big dogs\"",
     {{relAntonyms, kSmall, 0, 0}, {relSimilar, kSize, 0, 0}}},
    {posAdjective, {"large"}, "fairly large or important in effect", {}},
    {posAdjective, {"small", "little"}, "limited in size", {{relAntonyms, kLargeAdj, 0, 0}}},
    {posNoun, {"large"}, "a garment size for a large person", {{relTypeOf, kSize, 0, 0}}},
    {posNoun, {"size"}, "the physical magnitude of something", {}},
    {posNoun, {"hound", "hunting dog"}, "any of several breeds of dog used for hunting", {}},
    {posNoun,
     {"run"},
     "a score in baseball made by a runner touching all four bases safely; the whole of the runner's way around "
     "the diamond from home plate to home plate again, counted once the runner is back",
     {}},
    {posVerb, {"run", "sprint"}, "move fast by using one's feet", {}},
};

// Group headers are compared by their accessible name, not by the text they display.
QStringList texts(const QList<QLabel*>& labels) {
    QStringList out;
    for (QLabel* l : labels) out << l->accessibleName();
    return out;
}

QStringList items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

QStringList tabs(const QTabBar* bar) {
    QStringList out;
    for (int i = 0; i < bar->count(); ++i) out << bar->tabText(i);
    return out;
}

// The number label of each box made so far, in box order.
QList<TSenseNumberLabel*> numbers(const TSennicForm& form) {
    QList<TSenseNumberLabel*> out;
    for (TDefEdit* box : form.DefEdits()) out << box->NumberLabel;
    return out;
}

// Clicks two pixels in from the widget's top right corner.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() - 2, 2)); }

class DefinitionsWindow : public ::testing::Test {
protected:
    // The window is shown, so visibility and geometry are real when the tests check them.
    void SetUp() override {
        form.SetDatabase(&db);
        form.resize(560, 480);
        form.show();
    }
    // Goes through the typed-word path, which also adds to the history in the combo box.
    void lookUp(const QString& word) {
        form.KeyWord->setEditText(word);
        form.LookupTyped();
    }
    // Declaration order matters: the small database writes its file first, db opens that path, and
    // the form is destroyed before the db it points to.
    TSmallDatabase small{kSynsets};
    TSennicDatabase db{small.Path};
    TSennicForm form;
};

}  // namespace

// Numbering starts again in each group: the noun sense is "1.", and the two adjective senses are
// "1." and "2.".
TEST_F(DefinitionsWindow, ShowsTheSensesGroupedWithTheirRelations) {
    lookUp("large");
    EXPECT_EQ(texts(form.GroupLabels()), (QStringList{"Noun: large", "Adjective: large"}));
    const QList<TDefEdit*> boxes = form.DefEdits();
    ASSERT_EQ(boxes.size(), 3);
    QStringList numbered;
    for (TSenseNumberLabel* n : numbers(form)) numbered << n->text();
    EXPECT_EQ(numbered, (QStringList{"1.", "1.", "2."}));
    // The gloss with a capital, its examples apart on lines of their own,
    // then the sense's words.
    EXPECT_EQ(boxes[1]->toPlainText(), "Above average in size or number\n\"a large house\"\n\"big dogs\"\nbig");
    EXPECT_EQ(boxes[0]->toPlainText(), "A garment size for a large person");
    // The groups and boxes stack downwards without overlapping.
    EXPECT_LT(form.GroupLabels()[0]->geometry().bottom(), boxes[0]->y());
    EXPECT_LT(boxes[0]->geometry().bottom(), form.GroupLabels()[1]->y());

    EXPECT_EQ(items(form.Synonyms), QStringList{"big"});
    // Only the relations the senses have get a tab, after Synonyms; Verb and Adverb stay disabled
    // because "large" has no such senses.
    EXPECT_EQ(tabs(form.ViewTabs), (QStringList{"Synonyms", "Antonyms", "Type of", "Similar"}));
    EXPECT_EQ(form.ViewTabs->currentIndex(), 0);
    EXPECT_TRUE(form.NounButton->isEnabled());
    EXPECT_TRUE(form.AdjButton->isEnabled());
    EXPECT_FALSE(form.VerbButton->isEnabled());
    EXPECT_FALSE(form.AdvButton->isEnabled());

    // A tab shows its words and disables Replace.
    form.Synonyms->setCurrentRow(0);
    EXPECT_TRUE(form.CopyButton->isEnabled());
    form.ViewTabs->setCurrentIndex(1);
    EXPECT_EQ(form.CurrentRelation(), relAntonyms);
    EXPECT_EQ(items(form.Synonyms), (QStringList{"little", "small"}));
    EXPECT_FALSE(form.CopyButton->isEnabled());
}

// 420 pixels is narrow enough that the baseball gloss takes at least three lines.
TEST_F(DefinitionsWindow, AWrappingGlossGetsABoxAndNumberOfItsHeight) {
    form.resize(420, 480);
    lookUp("run");
    const QList<TDefEdit*> boxes = form.DefEdits();
    ASSERT_EQ(boxes.size(), 2);
    const int line = boxes[0]->LineHeight();
    EXPECT_GE(boxes[0]->height(), 3 * line - 2);  // the long gloss wraps
    EXPECT_EQ(boxes[0]->NumberLabel->height(), boxes[0]->height());
    // The verb: one line of gloss, one of words.
    EXPECT_LE(boxes[1]->height(), 2 * line + 4);
    // A wider window wraps it anew into fewer lines.
    const int narrow = form.DefEdits()[0]->height();
    // A new width builds the boxes again, and each number label takes its box's new height.
    form.resize(900, 480);
    EXPECT_LT(form.DefEdits()[0]->height(), narrow);
    EXPECT_EQ(form.DefEdits()[0]->NumberLabel->height(), form.DefEdits()[0]->height());
}

TEST_F(DefinitionsWindow, BrowsesFromWordToWordAndBack) {
    lookUp("large");
    EXPECT_FALSE(form.PreviousBut->isEnabled());
    // A double click in the list looks the word up.
    QListWidgetItem* big = form.Synonyms->item(0);
    // The signal is emitted directly; with the default ldcLookupWord a double click browses to the
    // word.
    emit form.Synonyms->itemDoubleClicked(big);
    EXPECT_EQ(form.CurrentWord(), "big");
    EXPECT_EQ(texts(form.GroupLabels()), QStringList{"Adjective: big"});
    EXPECT_EQ(items(form.Synonyms), QStringList{"large"});
    lookUp("small");
    // The history is large, big, small, so the position is 2, the last index.
    ASSERT_EQ(form.KeyWord->count(), 3);
    EXPECT_TRUE(form.PreviousBut->isEnabled());
    EXPECT_EQ(form.HistoryPosition(), 2);

    click(form.PreviousBut);
    EXPECT_EQ(form.CurrentWord(), "big");
    EXPECT_EQ(form.HistoryPosition(), 1);
    EXPECT_EQ(form.KeyWord->count(), 3);  // stepping back appends nothing
    click(form.PreviousBut);
    EXPECT_EQ(form.CurrentWord(), "large");
    EXPECT_EQ(form.HistoryPosition(), 0);
    EXPECT_FALSE(form.PreviousBut->isEnabled());

    // Looking up the last word of the history again does not repeat it.
    lookUp("small");
    lookUp("small");
    EXPECT_EQ(form.KeyWord->count(), 3);
}

// The link's URL is the word itself; waitFor lets the browse happen after the signal returns.
TEST_F(DefinitionsWindow, AWordUnderADefinitionIsALinkToIt) {
    lookUp("large");
    TDefEdit* box = form.DefEdits()[1];
    emit box->anchorClicked(QUrl(QStringLiteral("big")));
    ASSERT_TRUE(waitFor([&] { return form.CurrentWord() == "big"; }));
    EXPECT_EQ(texts(form.GroupLabels()), QStringList{"Adjective: big"});
}

TEST_F(DefinitionsWindow, NarrowsToAPartOfSpeechOrASense) {
    lookUp("large");
    // One adjective sense: its own words and relations.
    TSenseNumberLabel* second = numbers(form)[2];
    click(second);
    EXPECT_EQ(form.HighlightedSense(), second->SenseIndex());
    // Selecting a sense also sets the database look-up's selection to the same index.
    EXPECT_EQ(db.Lookup().Selected(), second->SenseIndex());
    EXPECT_EQ(second->palette().color(QPalette::WindowText), form.palette().color(QPalette::Highlight));
    // That sense has no other word and no relations in kSynsets, so the list and the tabs are both
    // empty.
    EXPECT_TRUE(form.Synonyms->count() == 0);
    EXPECT_TRUE(tabs(form.ViewTabs).isEmpty());
    // Clicked again: all senses.
    click(second);
    EXPECT_EQ(form.HighlightedSense(), -1);
    EXPECT_EQ(items(form.Synonyms), QStringList{"big"});

    // Nouns only: the relations of the noun.
    click(form.NounButton);
    EXPECT_TRUE(form.NounButton->isChecked());
    // The filter is a bit mask with one bit per part of speech.
    EXPECT_EQ(db.Lookup().Filter(), 1u << posNoun);
    // Without synonyms the one tab there is shows its words.
    EXPECT_EQ(tabs(form.ViewTabs), QStringList{"Type of"});
    EXPECT_EQ(form.CurrentRelation(), relTypeOf);
    EXPECT_EQ(items(form.Synonyms), QStringList{"size"});
    // Adjectives: the toggles are one group.
    click(form.AdjButton);
    EXPECT_FALSE(form.NounButton->isChecked());
    EXPECT_EQ(db.Lookup().Filter(), 1u << posAdjective);
    // The adjectives have no Type of tab, so the relation falls back to the synonyms.
    EXPECT_EQ(form.CurrentRelation(), relSynonyms);  // Type of is gone
    // Back to Nouns, then a click on an adjective sense shows everything again.
    click(form.NounButton);
    click(numbers(form)[1]);
    EXPECT_FALSE(form.NounButton->isChecked());
    EXPECT_EQ(db.Lookup().Filter(), kAllPartsOfSpeech);
    EXPECT_EQ(db.Lookup().Selected(), numbers(form)[1]->SenseIndex());
    // The first adjective sense has big as a synonym, small as an antonym and size as similar.
    EXPECT_EQ(tabs(form.ViewTabs), (QStringList{"Synonyms", "Antonyms", "Similar"}));
    // A toggle releases the selected sense.
    click(form.AdjButton);
    EXPECT_EQ(form.HighlightedSense(), -1);
    EXPECT_EQ(db.Lookup().Selected(), -1);
}

TEST_F(DefinitionsWindow, AWordNotFoundShowsTheNearbyWords) {
    lookUp("lage");
    ASSERT_NE(form.NotFoundLabel(), nullptr);
    EXPECT_EQ(form.NotFoundLabel()->text(), "Word not found: lage");
    EXPECT_TRUE(form.DefEdits().isEmpty());
    EXPECT_TRUE(tabs(form.ViewTabs).isEmpty());
    for (QPushButton* b : {form.NounButton, form.VerbButton, form.AdjButton, form.AdvButton})
        EXPECT_FALSE(b->isEnabled());
    const QStringList nearby = items(form.Synonyms);
    // In this small database every index word counts as nearby, in sorted order.
    EXPECT_EQ(nearby,
              (QStringList{"big", "hound", "hunting dog", "large", "little", "run", "size", "small", "sprint"}));
    ASSERT_NE(form.Synonyms->currentItem(), nullptr);
    // "lage" sorts between "hunting dog" and "large", so the list is placed on "large".
    EXPECT_EQ(form.Synonyms->currentItem()->text(), "large");  // the word's place
    EXPECT_EQ(form.KeyWord->count(), 0);                       // not in the history

    // The user browses to one of them.
    emit form.Synonyms->itemDoubleClicked(form.Synonyms->currentItem());
    EXPECT_EQ(form.CurrentWord(), "large");
    EXPECT_EQ(form.NotFoundLabel(), nullptr);
    EXPECT_EQ(form.DefEdits().size(), 3);

    // What the user typed shows as typed.
    lookUp("<b>x</b>");
    ASSERT_NE(form.NotFoundLabel(), nullptr);
    EXPECT_EQ(form.NotFoundLabel()->textFormat(), Qt::PlainText);

    // With a source of suggestions, they are offered as links.
    form.SuggestWords = [](const QString& word) { return word == "lage" ? QStringList{"large"} : QStringList{}; };
    lookUp("lage");
    // The suggestions label is found by its object name in the scroll area's content widget.
    auto* didYouMean = form.Defs->widget()->findChild<QLabel*>("DidYouMean");
    ASSERT_NE(didYouMean, nullptr);
    emit didYouMean->linkActivated("large");
    EXPECT_TRUE(waitFor([&] { return form.CurrentWord() == "large"; }));
}

TEST_F(DefinitionsWindow, InflectedWordsAreMarkedAndTakenWithoutTheMark) {
    lookUp("hounds");
    EXPECT_EQ(texts(form.GroupLabels()), QStringList{"Noun: hound"});
    // The inflected match's word is marked with a trailing "*".
    ASSERT_EQ(items(form.Synonyms), QStringList{"hunting dog*"});
    form.Synonyms->setCurrentRow(0);
    // GetSelectedWord drops the one trailing "*", and browsing uses the unmarked word too.
    EXPECT_EQ(form.GetSelectedWord(), "hunting dog");
    emit form.Synonyms->itemDoubleClicked(form.Synonyms->item(0));
    EXPECT_EQ(form.CurrentWord(), "hunting dog");
}

TEST_F(DefinitionsWindow, APieceOfADefinitionIsTheSelectedWord) {
    lookUp("large");
    form.Synonyms->setCurrentRow(0);
    EXPECT_EQ(form.GetSelectedWord(), "big");
    // The second adjective box, whose gloss is "fairly large or important in effect".
    TDefEdit* box = form.DefEdits()[2];
    // Activating the window lets the focus really move offscreen; waitFor lets the focus event
    // arrive first.
    form.activateWindow();
    box->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(waitFor([&] { return box->hasFocus(); }));
    // Entering a box deselects the list; nothing is selected in the box yet.
    EXPECT_TRUE(form.Synonyms->selectedItems().isEmpty());
    EXPECT_EQ(form.GetSelectedWord(), "");
    EXPECT_FALSE(form.CopyButton->isEnabled());
    // Select "important" with the keyboard.
    QTextCursor c = box->textCursor();
    const int at = box->toPlainText().indexOf("important");
    c.setPosition(at);
    box->setTextCursor(c);
    // Nine Shift+Right presses select the nine letters of "important".
    for (int i = 0; i < 9; ++i) QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(form.GetSelectedWord(), "important");
    EXPECT_TRUE(form.CopyButton->isEnabled());
    // Enter in the box selects its sense.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(form.HighlightedSense(), box->NumberLabel->SenseIndex());
    // Down on its last line moves to the next box, Up on the first back.
    TDefEdit* first = form.DefEdits()[0];
    first->setFocus();
    ASSERT_TRUE(waitFor([&] { return first->hasFocus(); }));
    QTest::keyClick(first, Qt::Key_Down);
    EXPECT_TRUE(form.DefEdits()[1]->hasFocus());
    QTest::keyClick(form.DefEdits()[1], Qt::Key_Up);
    EXPECT_TRUE(first->hasFocus());
    QTest::keyClick(first, Qt::Key_Up);  // the first box keeps the focus
    EXPECT_TRUE(first->hasFocus());
}

TEST_F(DefinitionsWindow, TheHeightShareCanHideEitherPart) {
    // At 0 the definitions area is hidden and no boxes are made, but the list still fills and
    // takes over half the height.
    form.SetDefinitionsHeightPercent(0);
    lookUp("large");
    EXPECT_FALSE(form.Defs->isVisible());
    EXPECT_TRUE(form.DefEdits().isEmpty());
    EXPECT_EQ(items(form.Synonyms), QStringList{"big"});
    EXPECT_GT(form.Synonyms->height(), form.height() / 2);

    form.SetDefinitionsHeightPercent(100);
    lookUp("small");
    EXPECT_FALSE(form.Synonyms->isVisible());
    EXPECT_EQ(form.DefEdits().size(), 1);
    EXPECT_EQ(items(form.Synonyms), QStringList{"big"});  // not filled any more
    // 250 is clamped to 100.
    form.SetDefinitionsHeightPercent(250);
    EXPECT_EQ(form.DefinitionsHeightPercent(), 100);
}

// The failed look-up throws out of LookupTyped, and the word and boxes from before stay as they
// were.
TEST_F(DefinitionsWindow, ADatabaseErrorKeepsWhatTheWindowShows) {
    lookUp("large");
    TSennicDatabase missing{"/nonexistent/definitions.ydd"};
    form.SetDatabase(&missing);
    form.KeyWord->setEditText("small");
    EXPECT_THROW(form.LookupTyped(), std::system_error);
    EXPECT_EQ(form.CurrentWord(), "large");
    EXPECT_EQ(form.DefEdits().size(), 3);
}

TEST_F(DefinitionsWindow, SpeaksTheLanguageChosen) {
    lookUp("large");
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/scrivona_definitions_ui_de.qm")));
    // Installing a translator sends a language change to the window, so waitFor lets the captions
    // change afterwards.
    QCoreApplication::installTranslator(&german);
    ASSERT_TRUE(waitFor([&] { return form.CopyButton->text() == "&Ersetzen"; }));
    // Only the part-of-speech captions change; the word stays as looked up.
    EXPECT_EQ(texts(form.GroupLabels()), (QStringList{"Substantiv: large", "Adjektiv: large"}));
    EXPECT_EQ(tabs(form.ViewTabs), (QStringList{"Synonyme", "Antonyme", "Art von", "Ähnlich"}));
    form.ViewTabs->setCurrentIndex(1);
    EXPECT_EQ(form.CurrentRelation(), relAntonyms);  // tabs know their relation, not their caption
    QCoreApplication::removeTranslator(&german);
    EXPECT_TRUE(waitFor([&] { return form.CopyButton->text() == "&Replace"; }));
}

// --- The component -------------------------------------------------------------

namespace {

// Acts on the component's window once it shows modally.
void whenShown(const std::function<void(TSennicForm*)>& act) {
    // exec blocks in its own event loop, so a polling timer acts from inside it; it stops and
    // deletes itself before acting so the action runs once.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* form = qobject_cast<TSennicForm*>(QApplication::activeModalWidget());
        // The modal widget can be set before it shows, so the timer keeps polling until the window
        // is visible.
        if (!form || !form->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        act(form);
    });
    timer->start();
}

}  // namespace

// Only cbpCloseAndReturn makes Execute answer true, and only cbpCopyClipboard replaces the
// clipboard text "before" with "big".
TEST(SennicComponent, TheReplaceButtonActions) {
    TSmallDatabase small{kSynsets};
    struct Case {
        TCopyButtonPressAction action;
        bool closes;
        QString clipboard;
    } cases[] = {
        {cbpCloseAndReturn, true, "before"},
        {cbpCopyClipboard, false, "big"},
        {cbpNoAction, false, "before"},
    };
    for (const Case& c : cases) {
        // Each failure is labelled with the action's number.
        SCOPED_TRACE(static_cast<int>(c.action));
        TSennic sennic;
        sennic.SetDatabaseFile(QString::fromStdString(small.Path));
        sennic.SetLookupWord("large");
        sennic.CopyClickAction = c.action;
        QSignalSpy copyClicks(&sennic, &TCustomSennic::OnCopyClick);
        QSignalSpy executes(&sennic, &TCustomSennic::OnExecute);
        QGuiApplication::clipboard()->setText("before");
        bool stillOpen = false;
        whenShown([&](TSennicForm* form) {
            EXPECT_EQ(executes.count(), 1);
            EXPECT_EQ(form->CurrentWord(), "large");
            form->Synonyms->setCurrentRow(0);
            form->CopyButton->click();
            stillOpen = form->isVisible();
            // When Replace left the window open, Close ends exec so that Execute returns.
            if (stillOpen) form->CloseButton->click();
        });
        const bool result = sennic.Execute();
        EXPECT_EQ(result, c.closes);
        EXPECT_EQ(stillOpen, !c.closes);
        EXPECT_EQ(copyClicks.count(), 1);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.clipboard);
        // FreeOnClose defaults to true, so the window is gone after every case.
        EXPECT_EQ(sennic.Form(), nullptr);           // freed on close
        EXPECT_EQ(sennic.GetSelectedWord(), "big");  // also after Cancel
        EXPECT_EQ(sennic.LookupWord(), "large");
    }
}

// FreeOnClose off keeps the window. SetWinLeft(60) turns centring off, so the window opens at 60
// by the default top of 40, with the default 500 by 340 size.
TEST(SennicComponent, AListDoubleClickCanReturnTheWordAndThePlaceIsKept) {
    TSmallDatabase small{kSynsets};
    TSennic sennic;
    sennic.SetDatabaseFile(QString::fromStdString(small.Path));
    sennic.SetLookupWord("large");
    sennic.ListDblClickAction = ldcReturnWord;
    sennic.FreeOnClose = false;
    sennic.SetCaption("Definitions Dictionary");
    sennic.SetWinLeft(60);
    EXPECT_FALSE(sennic.ScreenCentered);
    whenShown([](TSennicForm* form) {
        EXPECT_EQ(form->windowTitle(), "Definitions Dictionary");
        EXPECT_EQ(form->size(), QSize(500, 340));
        EXPECT_EQ(form->pos(), QPoint(60, 40));
        form->Synonyms->setCurrentRow(0);
        // With the default RememberPosition the new size goes back into the component at close.
        form->resize(640, 400);
        emit form->Synonyms->itemDoubleClicked(form->Synonyms->item(0));
    });
    EXPECT_TRUE(sennic.Execute());
    EXPECT_EQ(sennic.GetSelectedWord(), "big");
    EXPECT_EQ(sennic.WinWidth(), 640);
    EXPECT_EQ(sennic.WinHeight(), 400);
    // The window and its history stay for the next showing.
    ASSERT_NE(sennic.Form(), nullptr);
    sennic.SetLookupWord("small");
    whenShown([](TSennicForm* form) {
        // The history holds "large" and "small": a double click that returns a word does not
        // browse to it.
        EXPECT_EQ(form->KeyWord->count(), 2);
        // A kept window with RememberPosition keeps its last size.
        EXPECT_EQ(form->size(), QSize(640, 400));
        form->reject();
    });
    EXPECT_FALSE(sennic.Execute());
}

TEST(SennicComponent, AWordNotFoundOffersTheSpellingSuggestionsTheDatabaseHolds) {
    TSmallDatabase small{{
        {posVerb, {"receive", "get"}, "come into possession of", {}},
        {posNoun, {"recital"}, "a performance of music by a soloist", {}},
    }};
    TSennic sennic;
    sennic.SetDatabaseFile(QString::fromStdString(small.Path));
    sennic.SetLookupWord("recieve");
    QStringList asked;
    sennic.SpellingSuggestions = [&](const std::string& word) {
        asked << QString::fromStdString(word);
        // The database holds only "receive", so among these four just that word is offered, once.
        return word == "recieve" ? std::vector<std::string>{"relieve", "receive", "deceive", "receive"}
                                 : std::vector<std::string>{};
    };
    whenShown([&](TSennicForm* form) {
        auto* didYouMean = form->Defs->widget()->findChild<QLabel*>("DidYouMean");
        if (!form->NotFoundLabel() || !didYouMean) {  // a failure must not leave the window open
            ADD_FAILURE() << "no word-not-found answer";
            form->reject();
            return;
        }
        EXPECT_EQ(form->NotFoundLabel()->text(), "Word not found: recieve");
        // Only what the database holds, once; the nearby words stay beside it.
        EXPECT_EQ(didYouMean->text(), "Did you mean: <a href=\"receive\">receive</a>");
        EXPECT_TRUE(didYouMean->isVisible());
        EXPECT_GT(didYouMean->y(), form->NotFoundLabel()->geometry().bottom());
        // The nearby words are all three index words, in sorted order.
        EXPECT_EQ(items(form->Synonyms), (QStringList{"get", "receive", "recital"}));
        // Saves a picture of the window to the temporary folder.
        form->grab().save(QDir::tempPath() + "/definitions-window-did-you-mean.png");

        emit didYouMean->linkActivated("receive");
        EXPECT_TRUE(waitFor([&] { return form->CurrentWord() == "receive"; }));
        EXPECT_EQ(form->NotFoundLabel(), nullptr);
        EXPECT_EQ(form->DefEdits().size(), 1);
        form->reject();
    });
    sennic.Execute();
    // Once "receive" is found there is nothing to suggest, so the source was asked only for
    // "recieve".
    EXPECT_EQ(asked, QStringList{"recieve"});  // a word found asks for nothing

    // Without a source of suggestions only the nearby words are shown.
    sennic.SpellingSuggestions = nullptr;
    sennic.SetLookupWord("recieve");
    whenShown([&](TSennicForm* form) {
        EXPECT_NE(form->NotFoundLabel(), nullptr);
        EXPECT_EQ(form->Defs->widget()->findChild<QLabel*>("DidYouMean"), nullptr);
        form->reject();
    });
    sennic.Execute();
}

// "recieve" with the bundled database and spelling dictionary: the suite's
// spelling engine offers "receive".
TEST(SennicComponent, DidYouMeanWithTheBundledData) {
    // The folder of the bundled data comes from this environment variable; the test is skipped
    // without it or without either file.
    const QString bin = QString::fromLocal8Bit(qgetenv("SCRIVONA_TEST_BIN_DIR"));
    for (const char* file : {"definitions.ydd", "American.qxm"})
        if (bin.isEmpty() || !QFile::exists(bin + "/" + file)) GTEST_SKIP() << "no bundled " << file;
    // Points the suite's spelling engine at the bundled folder; it is set back on the skip path
    // and at the end.
    OverrideAppDir(bin.toStdString());
    if (SuiteSpellingSuggestions("recieve").empty()) {
        OverrideAppDir(std::nullopt);
        GTEST_SKIP() << "the spelling engine opens no dictionary here";
    }
    TSennic sennic;
    sennic.SetDatabaseFile(bin + "/definitions.ydd");
    sennic.SetLookupWord("recieve");
    whenShown([&](TSennicForm* form) {
        auto* didYouMean = form->Defs->widget()->findChild<QLabel*>("DidYouMean");
        EXPECT_TRUE(didYouMean && didYouMean->text().contains(">receive</a>"));
        form->grab().save(QDir::tempPath() + "/definitions-window-recieve-bundled.png");
        form->reject();
    });
    sennic.Execute();
    OverrideAppDir(std::nullopt);
}

TEST(SennicComponent, TheDatabaseFileCannotChangeWhileOpen) {
    TSmallDatabase small{kSynsets};
    TSennic sennic;
    sennic.SetDatabaseFile(QString::fromStdString(small.Path));
    // Keeps the component's database open for this scope, so changing to a different file name
    // throws.
    TSennicDatabase::TOpenScope open(sennic.Database());
    try {
        sennic.SetDatabaseFile("/elsewhere.ydd");
        ADD_FAILURE() << "nothing thrown";
    } catch (const ESennicError& e) {
        EXPECT_STREQ(e.what(), "Cannot change open database file");
    }
}

// The hub's action: the module's component, its window place kept in the
// module, the picked word answered.
TEST(SennicComponent, TheHubActionUsesTheModulesComponent) {
    scrivona::testing::TempEnvironment env;
    SettingsStore store(env.str("registry.db"));
    TSmallDatabase small{kSynsets};
    TDataManagedDefinitions module(store);
    // The test expects the window at this left and at 40 from the top, under the caption the
    // module supplies.
    module.WinLeft = 70;
    whenShown([](TSennicForm* form) {
        EXPECT_EQ(form->windowTitle(), "Definitions Dictionary");
        EXPECT_EQ(form->pos(), QPoint(70, 40));
        form->Synonyms->setCurrentRow(0);
        form->move(90, 50);
        // With the default Replace action this closes the window, so the hub answers "big" and the
        // moved place goes back into the module.
        form->CopyButton->click();
    });
    EXPECT_EQ(SennicDefinitionsExecute(&module, "large", QString::fromStdString(small.Path)), QString("big"));
    EXPECT_EQ(module.WinLeft, 90);
    EXPECT_EQ(module.WinTop, 50);
    TSennic* sennic = SennicOf(&module);
    EXPECT_EQ(sennic->objectName(), "Sennic1");
    // The component found by name is the same object on every call.
    EXPECT_EQ(sennic, SennicOf(&module));

    whenShown([](TSennicForm* form) {
        EXPECT_EQ(form->CurrentWord(), "");
        EXPECT_TRUE(form->DefEdits().isEmpty());
        form->reject();
    });
    // An empty word opens the window blank; a cancel answers nothing.
    EXPECT_EQ(SennicDefinitionsExecute(&module, "", QString::fromStdString(small.Path)), std::nullopt);
}

int main(int argc, char** argv) {
    // The temporary environment is made before the application and destroyed after it.
    scrivona::testing::TempEnvironment environment;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
