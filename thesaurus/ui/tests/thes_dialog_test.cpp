// The thesaurus dialog driven as a user would (offscreen): its states, the
// history, the keyboard, its languages, the caret look-up, and the hub's
// look-up through the managed thesaurus service.
#include "definitions/tests/SmallDatabase.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/AppFiles.h"
#include "shared/AppLanguage.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"
#include "shared/Suite.h"
#include "spelling/StringParser.h"
#include "spelling/SuiteSpelling.h"
#include "thesaurus/tests/ThesaurusTestUtil.h"
#include "thesaurus/ui/ThesDialog.h"
#include "thesaurus/ui/ThesaurusComponent.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

using namespace scrivona;
using namespace scrivona::testing;
using scrivona::testing::TempEnvironment;
using scrivona::testing::waitFor;

namespace {

using Play = std::function<void(TThesDialog&)>;

QStringList rows(const QTreeWidget* list, int column = 0) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(column);
    return out;
}

QStringList history(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
    return out;
}

QString selected(const QTreeWidget* list) {
    const auto items = list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text(0);
}

QTreeWidgetItem* item(QTreeWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// Runs `play` on the dialog once it shows, while Run (a look-up that shows
// the dialog modally) is under way. A dialog that `play` leaves open is
// closed, so a failing test cannot hang.
template <class Run>
void withDialog(TRoruzuvev3& thes, const Play& play, Run run) {
    bool played = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(waitFor([&] { return thes.ShownDialog() && thes.ShownDialog()->isVisible(); }));
        QPointer<TThesDialog> dialog = thes.ShownDialog();
        play(*dialog);
        played = true;
        if (dialog && dialog->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            dialog->done(QDialog::Rejected);
        }
    });
    run();
    EXPECT_TRUE(played);
}

class ThesDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.file("Thesaurus.qxt");
        WriteBytes(path, FixtureBuilder().Build());
        thes.SetFilename(path);
    }
    QString lookUp(const QString& word, const Play& play) {
        QString result = "<unset>";
        withDialog(thes, play, [&] { result = thes.LookupWordText(word); });
        return result;
    }

    TempFolder folder;
    std::string path;
    TRoruzuvev3 thes;
};

// A thesaurus with base forms whose inflections the morphology knows, and a
// definitions database that carries that morphology.
std::vector<std::uint8_t> InflectionThesaurus() {
    ThesaurusBuilder b;
    b.Name = "Test";
    b.CategoryNames = {"general", "noun", "verb", "adjective", "adverb"};
    auto add = [&](const std::string& head, int category, std::vector<std::string> words) {
        std::array<std::vector<std::string>, 4> lists;
        lists[static_cast<std::size_t>(category - 1)] = words;
        const std::size_t m = b.AddMeaning(head, lists);
        for (const auto& w : words) b.AddReference(w, m, category);
    };
    add("change", 2, {"change", "alter", "modify"});
    add("changed", 3, {"changed", "altered"});
    add("run", 2, {"run", "sprint", "bolt"});
    add("receive", 2, {"receive", "get"});
    return b.Build();
}

const definitions::TInflectionLists kInflections{
    "\r",
    "\rBE,WAS,BEEN,BEING,IS,WERE,AM,ARE\rRUN,RAN,RUN,RUNNING,RUNS\rGET,GOT,GOTTEN,GETTING,GETS\r",
    "\rGLAD,GLADDER,GLADDEST\r",
    "\rHAPPI\r",
    "\rRUN\rGET\r",
};

const std::vector<definitions::testing::TSmallSynset> kDefinitions = {
    {definitions::posVerb, {"change", "alter"}, "cause to be different", {}},
};

class InflectedDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.file("Thesaurus.qxt");
        WriteBytes(path, InflectionThesaurus());
        thes.SetFilename(path);
        thes.SpellingSuggestions = nullptr;
        ASSERT_TRUE(thes.UseDefinitionsMorphology(definitions.Path));
    }
    QString lookUp(const QString& word, const Play& play) {
        QString result = "<unset>";
        withDialog(thes, play, [&] { result = thes.LookupWordText(word); });
        return result;
    }

    TempFolder folder;
    std::string path;
    definitions::testing::TSmallDatabase definitions{kDefinitions, kInflections};
    TRoruzuvev3 thes;
};

}  // namespace

TEST_F(ThesDialogTest, AFoundWordShowsItsMeaningsAndTheChosenWordReplacesIt) {
    const QString result = lookUp("happy", [](TThesDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Thesaurus: Test");
        EXPECT_EQ(d.LookedUpLabel->text(), "Looked &Up:");
        EXPECT_EQ(d.CloseButton->text(), "&Close");
        EXPECT_EQ(history(d.LookupCombo), QStringList{"happy"});
        EXPECT_EQ(d.LookupCombo->currentText(), "happy");
        // Meanings with their kinds; the first is chosen and opens the list
        // of its category (3), with the looked-up word selected.
        EXPECT_EQ(rows(d.ContextLV), (QStringList{"happy", "glad"}));
        EXPECT_EQ(rows(d.ContextLV, 1), (QStringList{"adjective", "general"}));
        EXPECT_TRUE(d.ContextLV->isEnabled());
        EXPECT_EQ(selected(d.ContextLV), "happy");
        EXPECT_EQ(rows(d.WordList), (QStringList{"happy", "glad", "felicitous"}));
        EXPECT_EQ(selected(d.WordList), "happy");
        EXPECT_EQ(d.ReplaceEdit->text(), "");
        EXPECT_FALSE(d.ReplaceButton->isEnabled());
        EXPECT_FALSE(d.LookupButton->isEnabled());
        EXPECT_FALSE(d.PreviousButton->isEnabled());
        EXPECT_EQ(d.focusWidget(), d.WordList);

        // The second meaning has category 0: the list holding its headword.
        d.ContextLV->setCurrentItem(d.ContextLV->topLevelItem(1));
        EXPECT_EQ(rows(d.WordList), (QStringList{"glad", "happy"}));
        EXPECT_EQ(selected(d.WordList), "happy");

        d.WordList->setCurrentItem(item(d.WordList, "glad"));
        EXPECT_EQ(d.ReplaceEdit->text(), "glad");
        EXPECT_TRUE(d.ReplaceButton->isEnabled());
        EXPECT_TRUE(d.LookupButton->isEnabled());
        // Enter in the word list replaces.
        QTest::keyClick(d.WordList, Qt::Key_Return);
    });
    EXPECT_EQ(result, "glad");
    EXPECT_FALSE(thes.Busy());
    EXPECT_EQ(thes.ShownDialog(), nullptr);  // freed with the look-up
}

TEST_F(ThesDialogTest, AWordNotFoundLetsTheUserTypeAnotherAndGoBack) {
    const QString result = lookUp("xyzzy", [](TThesDialog& d) {
        EXPECT_EQ(rows(d.ContextLV), QStringList{"(not found)"});
        EXPECT_FALSE(d.ContextLV->isEnabled());
        EXPECT_EQ(d.WordList->topLevelItemCount(), 0);
        EXPECT_EQ(history(d.LookupCombo), QStringList{"xyzzy"});
        EXPECT_EQ(d.focusWidget(), d.ReplaceEdit);

        // A word typed and Enter: looked up.
        QTest::keyClicks(d.ReplaceEdit, "Glad");
        EXPECT_TRUE(d.LookupButton->isEnabled());
        QTest::keyClick(d.ReplaceEdit, Qt::Key_Return);
        EXPECT_EQ(history(d.LookupCombo), (QStringList{"Glad", "xyzzy"}));
        EXPECT_EQ(rows(d.ContextLV), (QStringList{"Glad", "Happy"}));  // capital first letter kept
        EXPECT_EQ(selected(d.WordList), "Glad");
        EXPECT_TRUE(d.PreviousButton->isEnabled());

        // The same word again, in other case: one entry, on top.
        d.ReplaceEdit->setText("happy");
        d.LookupButton->click();
        d.ReplaceEdit->setText("GLAD");
        d.LookupButton->click();
        EXPECT_EQ(history(d.LookupCombo), (QStringList{"GLAD", "happy", "xyzzy"}));
        EXPECT_EQ(rows(d.WordList), (QStringList{"GLAD", "HAPPY"}));
        EXPECT_EQ(selected(d.WordList), "GLAD");

        // Previous goes back through the history; a history item looks up.
        d.PreviousButton->click();
        EXPECT_EQ(history(d.LookupCombo), (QStringList{"happy", "xyzzy"}));
        EXPECT_EQ(rows(d.ContextLV), (QStringList{"happy", "glad"}));
        d.PreviousButton->click();
        EXPECT_EQ(history(d.LookupCombo), QStringList{"xyzzy"});
        EXPECT_EQ(rows(d.ContextLV), QStringList{"(not found)"});
        EXPECT_FALSE(d.PreviousButton->isEnabled());
        d.ReplaceEdit->setText("zebra");
        d.LookupButton->click();
        emit d.LookupCombo->activated(1);  // "xyzzy" from the list
        EXPECT_TRUE(waitFor([&] { return d.LookupCombo->itemText(0) == "xyzzy"; }));
        EXPECT_EQ(history(d.LookupCombo), (QStringList{"xyzzy", "zebra"}));

        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(result, "");

    // An empty clipboard opens the dialog with no word: nothing in the history.
    lookUp("", [](TThesDialog& d) {
        EXPECT_EQ(d.LookupCombo->count(), 0);
        EXPECT_EQ(d.LookupCombo->currentIndex(), -1);
        EXPECT_EQ(rows(d.ContextLV), QStringList{"(not found)"});
        d.reject();
    });
}

TEST_F(ThesDialogTest, ReplaceWithEditedByHandIsAnsweredAsTyped) {
    struct Case {
        const char* name;
        QString typed;
    };
    // Greek letters are beyond the thesaurus's code page (Windows-1252).
    for (const Case& c : {Case{"plain", "cheerful"}, Case{"beyond the code page", QString::fromUtf8("εύθυμος")}}) {
        SCOPED_TRACE(c.name);
        const QString result = lookUp("happy", [&](TThesDialog& d) {
            d.ReplaceEdit->setFocus();
            d.ReplaceEdit->clear();
            d.ReplaceEdit->insert(c.typed);  // as typed or pasted
            EXPECT_TRUE(d.ReplaceButton->isEnabled());
            d.ReplaceButton->click();
        });
        EXPECT_EQ(result, c.typed);
    }
    // Emptied again: nothing to replace with or look up.
    lookUp("happy", [](TThesDialog& d) {
        d.ReplaceEdit->setText("x");
        d.ReplaceEdit->clear();
        EXPECT_FALSE(d.ReplaceButton->isEnabled());
        EXPECT_FALSE(d.LookupButton->isEnabled());
        d.CloseButton->click();
    });
}

TEST_F(ThesDialogTest, DoubleClickLooksUpOrReplacesAsSet) {
    const auto doubleClick = [](TThesDialog& d, const QString& word) {
        QTreeWidgetItem* it = item(d.WordList, word);
        ASSERT_NE(it, nullptr);
        const QRect r = d.WordList->visualItemRect(it);
        QTest::mouseClick(d.WordList->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(d.WordList->viewport(), Qt::LeftButton, {}, r.center());
    };
    EXPECT_EQ(lookUp("happy",
                     [&](TThesDialog& d) {
                         doubleClick(d, "glad");
                         EXPECT_TRUE(waitFor([&] { return d.LookupCombo->currentText() == "glad"; }));
                         EXPECT_EQ(rows(d.ContextLV), (QStringList{"glad", "happy"}));
                         d.close();  // the window's own close: cancel
                     }),
              "");

    thes.DoubleClickAction = TDialogDoubleClickAction::dcaReplace;
    EXPECT_EQ(lookUp("happy",
                     [&](TThesDialog& d) {
                         doubleClick(d, "felicitous");
                         EXPECT_TRUE(waitFor([&] { return !d.isVisible(); }));
                     }),
              "felicitous");

    thes.DoubleClickAction = TDialogDoubleClickAction::dcaNone;
    lookUp("happy", [&](TThesDialog& d) {
        doubleClick(d, "glad");
        QTest::qWait(50);
        EXPECT_EQ(history(d.LookupCombo), QStringList{"happy"});
        d.reject();
    });
}

TEST_F(ThesDialogTest, TextsFollowTheLanguageAndCommandsHideAndDisable) {
    // The language object sets the property by its enumerator name.
    ASSERT_TRUE(thes.setProperty("UILanguage", "ltGerman"));
    EXPECT_EQ(thes.UILanguage, TThesaurusLanguageType::ltGerman);
    thes.CommandsVisible.Exclude(TThesaurusDialogCommand::tdcLookedUp);
    thes.CommandsEnabled.Exclude(TThesaurusDialogCommand::tdcReplace);
    lookUp("nichts", [](TThesDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Thesaurus: Test");
        EXPECT_EQ(d.ContextsLabel->text(), "Bedeutungen:");
        EXPECT_EQ(d.ReplaceWithLabel->text(), "Ersetzen &mit:");
        EXPECT_EQ(d.LookupButton->text(), "&Nachschlagen");
        EXPECT_EQ(d.CloseButton->text(), "&Schließen");
        EXPECT_EQ(rows(d.ContextLV), QStringList{"(nicht gefunden)"});
        // Without the history the meanings start where it stood.
        EXPECT_FALSE(d.LookupCombo->isVisible());
        EXPECT_EQ(d.ContextsLabel->geometry().top(), d.ReplaceWithLabel->geometry().top());
        d.ReplaceEdit->setText("glad");
        EXPECT_TRUE(d.LookupButton->isEnabled());
        EXPECT_FALSE(d.ReplaceButton->isEnabled());
        d.reject();
    });

    ASSERT_TRUE(thes.setProperty("UILanguage", "ltRussian"));
    thes.CommandsVisible = TThesaurusDialogCommands::All();
    lookUp("happy", [](TThesDialog& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Тезаурус: Test"));
        EXPECT_EQ(d.PreviousButton->text(), QString::fromUtf8("&Назад"));
        EXPECT_TRUE(d.LookupCombo->isVisible());
        EXPECT_GT(d.ContextsLabel->geometry().top(), d.LookupCombo->geometry().top());
        d.reject();
    });
}

// A text source that knows where its marked word is on the screen.
class TPlacedParser : public TStringParser {
public:
    using TStringParser::TStringParser;
    void MarkedWordScreenRect(TParserRect& R) override { R = Word; }
    TParserRect Word;
};

TEST_F(ThesDialogTest, TheWordAtTheCaretIsLookedUpAndReplaced) {
    std::string text = "I feel happy today";
    TPlacedParser parser(text);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A word near the bottom of the screen: the dialog goes above it.
    parser.Word = {screen.left() + 40, screen.bottom() - 30, screen.left() + 80, screen.bottom() - 14};
    parser.PlaceCursor(10, 0, TControlParser::PlaceMove);  // inside "happy"
    bool result = false;
    withDialog(
        thes,
        [&](TThesDialog& d) {
            EXPECT_EQ(d.frameGeometry().left(), parser.Word.Left);
            EXPECT_LE(d.frameGeometry().bottom(), parser.Word.Top);
            EXPECT_EQ(d.LookupCombo->currentText(), "happy");
            d.WordList->setCurrentItem(item(d.WordList, "glad"));
            d.ReplaceButton->click();
        },
        [&] { result = thes.CheckParser(&parser); });
    EXPECT_TRUE(result);
    EXPECT_EQ(text, "I feel glad today");

    parser.PlaceCursor(1, 0, TControlParser::PlaceMove);  // "I": not found, cancelled
    withDialog(
        thes,
        [](TThesDialog& d) {
            EXPECT_EQ(rows(d.ContextLV), QStringList{"(not found)"});
            d.reject();
        },
        [&] { result = thes.CheckParser(&parser); });
    EXPECT_EQ(text, "I feel glad today");
}

// Records the addresses the desktop is asked to open instead of opening them.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST_F(ThesDialogTest, HelpOpensTheHelpPageAtTheDialogsTopic) {
    lookUp("happy", [](TThesDialog& d) {
        EXPECT_FALSE(d.HelpButton->isVisible());  // no help file
        d.reject();
    });

    TempEnvironment env;
    QDir(env.path()).mkpath("app/help");
    QFile page(env.path("app/help/lexaro.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    OverrideAppDir(env.str("app"));
    UrlRecorder recorder;
    thes.HelpFile = "Lexaro.hlp";
    thes.HelpCtxThesaurusDialog = 4100;
    lookUp("happy", [](TThesDialog& d) {
        EXPECT_TRUE(d.HelpButton->isVisible());
        QTest::keyClick(d.WordList, Qt::Key_F1);
        d.HelpButton->click();
        d.reject();
    });
    ASSERT_EQ(recorder.urls.size(), 2);
    EXPECT_EQ(recorder.urls[0].fileName(), "lexaro.html");
    EXPECT_EQ(recorder.urls[0].fragment(), "ctx4100");
    OverrideAppDir(std::nullopt);
}

// The hub's look-up: the component lives in the service's data module, reads
// the program folder's thesaurus and speaks the stored language.
TEST(HubThesaurusLookup, UsesTheModulesComponentInTheStoredLanguage) {
    TempEnvironment env;
    QDir(env.path()).mkpath("app");
    WriteBytes(env.str("app/thesaurus.QXT"), FixtureBuilder().Build());  // found whatever its case
    OverrideAppDir(env.str("app"));
    SettingsStore store(env.str("registry.db"));
    store.writeString(RegRoot::CurrentUser, "Software\\Morvane\\Language\\Options", "Language Code", "1036");
    TSuiteServices services(store, TSuiteServices::Thesaurus);
    TDataManagedThesaurus* module = ManagedThesaurus()->Acquire();

    TRoruzuvev3* thes = ThesaurusComponentOf(module);
    ASSERT_NE(thes, nullptr);
    EXPECT_EQ(ThesaurusComponentOf(module), thes);  // one per module
    EXPECT_EQ(thes->Morpher(), nullptr);            // no definitions database: look-ups as before
    QString result;
    withDialog(
        *thes,
        [](TThesDialog& d) {
            EXPECT_EQ(d.ReplaceWithLabel->text(), "Rempla&cer par:");
            EXPECT_EQ(rows(d.WordList), (QStringList{"Happy", "Glad", "Felicitous"}));
            d.WordList->setCurrentItem(item(d.WordList, "Glad"));
            d.ReplaceButton->click();
        },
        [&] { result = ThesaurusLookupWord(module, "Happy"); });
    EXPECT_EQ(result, "Glad");
    EXPECT_FALSE(thes->ThesaurusFile().Loaded());  // loaded for the look-up only

    // The language changed by the user in between.
    AppLanguage()->SetLanguage(1031);
    withDialog(
        *thes,
        [](TThesDialog& d) {
            EXPECT_EQ(d.ReplaceWithLabel->text(), "Ersetzen &mit:");
            d.reject();
        },
        [&] { result = ThesaurusLookupWord(module, "happy"); });
    EXPECT_EQ(result, "");
    ManagedThesaurus()->ReleaseNow();
    OverrideAppDir(std::nullopt);
}

TEST_F(InflectedDialogTest, AnInflectedWordShowsItsBaseFormsMeaningsAndIsReplacedInflected) {
    // "changed": its own meaning first, then those of "change", marked so.
    QString result = lookUp("changed", [](TThesDialog& d) {
        EXPECT_EQ(rows(d.ContextLV), (QStringList{"changed", "change"}));
        EXPECT_EQ(rows(d.ContextLV, 1), (QStringList{"adjective", "verb (change)"}));
        // The own meaning's words are offered as they stand.
        d.WordList->setCurrentItem(item(d.WordList, "altered"));
        EXPECT_EQ(d.ReplaceEdit->text(), "altered");

        // The base form's words are offered inflected like "changed"; the
        // base form itself is the looked-up word again: nothing to offer.
        d.ContextLV->setCurrentItem(d.ContextLV->topLevelItem(1));
        EXPECT_EQ(rows(d.WordList), (QStringList{"change", "alter", "modify"}));
        d.WordList->setCurrentItem(item(d.WordList, "change"));
        EXPECT_EQ(d.ReplaceEdit->text(), "");
        EXPECT_FALSE(d.ReplaceButton->isEnabled());
        d.WordList->setCurrentItem(item(d.WordList, "alter"));
        EXPECT_EQ(d.ReplaceEdit->text(), "altered");
        // Enter in "Replace With" showing the offered word replaces, not looks up.
        d.ReplaceEdit->setFocus();
        QTest::keyClick(d.ReplaceEdit, Qt::Key_Return);
    });
    EXPECT_EQ(result, "altered");

    // An irregular verb through the exception list, in the typed word's case.
    result = lookUp("Ran", [](TThesDialog& d) {
        EXPECT_EQ(rows(d.ContextLV), QStringList{"Run"});
        EXPECT_EQ(rows(d.ContextLV, 1), QStringList{"verb (Run)"});
        d.WordList->setCurrentItem(item(d.WordList, "Sprint"));
        EXPECT_EQ(d.ReplaceEdit->text(), "Sprinted");
        d.ReplaceButton->click();
    });
    EXPECT_EQ(result, "Sprinted");

    // A double click that replaces gives the inflected form too.
    thes.DoubleClickAction = TDialogDoubleClickAction::dcaReplace;
    result = lookUp("changing", [](TThesDialog& d) {
        emit d.WordList->itemDoubleClicked(item(d.WordList, "modify"), 0);
        EXPECT_TRUE(waitFor([&] { return !d.isVisible(); }));
    });
    EXPECT_EQ(result, "modifying");
}

TEST_F(InflectedDialogTest, WithoutTheDefinitionsDatabaseLookUpsAreTheFilesOwn) {
    EXPECT_FALSE(thes.UseDefinitionsMorphology(folder.file("missing.ydd")));
    EXPECT_EQ(thes.Morpher(), nullptr);
    lookUp("changed", [](TThesDialog& d) {
        EXPECT_EQ(rows(d.ContextLV), QStringList{"changed"});
        d.reject();
    });
    lookUp("ran", [](TThesDialog& d) {
        EXPECT_EQ(rows(d.ContextLV), QStringList{"(not found)"});
        d.reject();
    });
}

TEST_F(InflectedDialogTest, AWordNotFoundOffersTheSuggestionsTheThesaurusHolds) {
    QStringList asked;
    thes.SpellingSuggestions = [&](const std::string& word) {
        asked << QString::fromStdString(word);
        return word == "recieve" ? std::vector<std::string>{"relieve", "receive", "receives", "deceive", "receive"}
                                 : std::vector<std::string>{};
    };
    const QString result = lookUp("recieve", [](TThesDialog& d) {
        EXPECT_EQ(rows(d.ContextLV), QStringList{"(not found)"});
        ASSERT_TRUE(d.DidYouMeanLabel->isVisible());
        // Only the words the thesaurus answers (also through a base form), once each.
        EXPECT_EQ(d.DidYouMeanLabel->text(),
                  "Did you mean: <a href=\"receive\">receive</a>, <a href=\"receives\">receives</a>");
        // Under the meanings once laid out.
        EXPECT_TRUE(waitFor([&] { return d.DidYouMeanLabel->y() > d.ContextLV->geometry().bottom(); }));
        d.grab().save(QDir::tempPath() + "/thesaurus-dialog-did-you-mean.png");

        // A click looks the word up; the offer goes with the word not found.
        emit d.DidYouMeanLabel->linkActivated("receive");
        EXPECT_TRUE(waitFor([&] { return rows(d.ContextLV) == QStringList{"receive"}; }));
        EXPECT_FALSE(d.DidYouMeanLabel->isVisible());
        EXPECT_EQ(history(d.LookupCombo), (QStringList{"receive", "recieve"}));
        d.WordList->setCurrentItem(item(d.WordList, "get"));
        d.ReplaceButton->click();
    });
    EXPECT_EQ(result, "get");
    EXPECT_EQ(asked, QStringList{"recieve"});  // found words ask for no suggestions

    // No suggestion the thesaurus holds: no offer.
    lookUp("xyzzy", [](TThesDialog& d) {
        EXPECT_FALSE(d.DidYouMeanLabel->isVisible());
        d.reject();
    });
}

TEST(HubThesaurusLookup, InflectedWordsGoThroughTheBundledDefinitionsMorphology) {
    TempEnvironment env;
    QDir(env.path()).mkpath("app");
    WriteBytes(env.str("app/Thesaurus.qxt"), InflectionThesaurus());
    definitions::testing::TSmallDatabase definitions{kDefinitions, kInflections};
    ASSERT_TRUE(QFile::copy(QString::fromStdString(definitions.Path), env.path("app/definitions.ydd")));
    OverrideAppDir(env.str("app"));
    SettingsStore store(env.str("registry.db"));
    TSuiteServices services(store, TSuiteServices::Thesaurus);
    TDataManagedThesaurus* module = ManagedThesaurus()->Acquire();
    TRoruzuvev3* thes = ThesaurusComponentOf(module);
    ASSERT_NE(thes, nullptr);
    EXPECT_NE(thes->Morpher(), nullptr);
    QString result;
    withDialog(
        *thes,
        [](TThesDialog& d) {
            d.WordList->setCurrentItem(item(d.WordList, "bolt"));
            d.ReplaceButton->click();
        },
        [&] { result = ThesaurusLookupWord(module, "runs"); });
    EXPECT_EQ(result, "bolts");
    ManagedThesaurus()->ReleaseNow();
    OverrideAppDir(std::nullopt);
}

// The dialog for "bank" with the bundled thesaurus, saved for a look.
TEST(BundledThesaurus, TheDialogForBank) {
    const QByteArray bin = qgetenv("SCRIVONA_TEST_BIN_DIR");
    const std::string file = bin.toStdString() + "/Thesaurus.qxt";
    if (bin.isEmpty() || !QFile::exists(QString::fromStdString(file))) GTEST_SKIP() << "no bundled thesaurus";
    TRoruzuvev3 thes;
    thes.SetFilename(file);
    withDialog(
        thes,
        [](TThesDialog& d) {
            EXPECT_GE(d.ContextLV->topLevelItemCount(), 2);
            EXPECT_TRUE(d.ContextLV->isEnabled());
            EXPECT_GE(d.WordList->topLevelItemCount(), 2);
            QTest::qWait(50);  // the timer's scroll
            d.grab().save(QDir::tempPath() + "/thesaurus-dialog-bank.png");
            d.reject();
        },
        [&] { thes.LookupWordText("bank"); });
}

// "recieve" with the bundled thesaurus, definitions morphology and spelling
// dictionary: the suite's spelling engine offers "receive".
TEST(BundledThesaurus, DidYouMeanWithTheSpellingEngine) {
    const QString bin = QString::fromLocal8Bit(qgetenv("SCRIVONA_TEST_BIN_DIR"));
    for (const char* file : {"Thesaurus.qxt", "definitions.ydd", "American.qxm"})
        if (bin.isEmpty() || !QFile::exists(bin + "/" + file)) GTEST_SKIP() << "no bundled " << file;
    OverrideAppDir(bin.toStdString());
    if (SuiteSpellingSuggestions("recieve").empty()) {
        OverrideAppDir(std::nullopt);
        GTEST_SKIP() << "the spelling engine opens no dictionary here";
    }
    TRoruzuvev3 thes;
    thes.SetFilename((bin + "/Thesaurus.qxt").toStdString());
    EXPECT_TRUE(thes.UseDefinitionsMorphology((bin + "/definitions.ydd").toStdString()));
    withDialog(
        thes,
        [](TThesDialog& d) {
            ASSERT_TRUE(d.DidYouMeanLabel->isVisible());
            EXPECT_TRUE(d.DidYouMeanLabel->text().contains(">receive</a>"));
            EXPECT_TRUE(waitFor([&] { return d.DidYouMeanLabel->y() > d.ContextLV->geometry().bottom(); }));
            d.grab().save(QDir::tempPath() + "/thesaurus-dialog-recieve-bundled.png");
            emit d.DidYouMeanLabel->linkActivated("receive");
            EXPECT_TRUE(waitFor([&] { return d.LookupCombo->itemText(0) == "receive"; }));
            EXPECT_TRUE(d.ContextLV->isEnabled());
            d.reject();
        },
        [&] { thes.LookupWordText("recieve"); });
    // An inflected word through its base form.
    withDialog(
        thes,
        [](TThesDialog& d) {
            EXPECT_GE(d.ContextLV->topLevelItemCount(), 1);
            EXPECT_TRUE(d.ContextLV->isEnabled());
            d.grab().save(QDir::tempPath() + "/thesaurus-dialog-changed-bundled.png");
            d.reject();
        },
        [&] { thes.LookupWordText("changed"); });
    OverrideAppDir(std::nullopt);
}

int main(int argc, char** argv) {
    TempEnvironment environment;  // before anything opens the user's store
    TScrivonaApplication app(argc, argv, QStringLiteral("Scrivona"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "thes_dialog_test.moc"
